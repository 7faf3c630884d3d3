#pragma once

// The widgets of the 3-D viewer's two option panels: the basic options at the right of the
// scene (what to redraw while moving, transparency, blocks or isosurface with the value range
// and the iso level, zoom, z scale) and the lighting options under it, four frames behind a
// tab strip (light, material, fog, lights switched on); and the strip beside the toolbar that
// holds the two check boxes that hide the panels. The control places them and reacts to
// them; nothing here holds a value of the scene.

#include <QColor>
#include <QString>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace viewer3d {

// A packed RGB number (red in the lowest byte) as a colour, and back.
inline QColor ColorOfRGB(long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }
inline long RGBOfColor(const QColor& colour)
{
    return long(colour.red()) + 256L * colour.green() + 65536L * colour.blue();
}

struct OrvexPanelWidgets {
    // Check boxes by their index: 0 "Surface/Points" and 1 "Map" (while moving, draw),
    // 2 "Transparency", 3 "Isosurface" (never shown), 4 "Hide Basic Options",
    // 5 "Fancy Norms" and 7 "Cull Face" (developer runs only), 6 "Hide Lighting Options".
    std::array<QCheckBox*, 8> chkbox{};

    // The strip beside the toolbar with check boxes 4 and 6.
    QWidget* frameIsoSurface = nullptr;

    // The basic options panel and what it holds.
    QWidget* frameBasicControls = nullptr;
    QGroupBox* FrameCheckBoxOptions = nullptr;
    QGroupBox* frameWhenMoving = nullptr;
    QGroupBox* FrameBlocksIsosurface = nullptr;
    QWidget* FrameBlockViewValueRange = nullptr;
    QLineEdit* txtZScale = nullptr;
    QPushButton* cmdZoomIn = nullptr;
    QPushButton* cmdZoomOut = nullptr;
    QRadioButton* optBlocks = nullptr;
    QRadioButton* optIsosurface = nullptr;
    // 0 the maximum (top row), 1 the minimum.
    std::array<QLabel*, 2> lblValuetoView{};
    std::array<QLineEdit*, 2> txtValuetoView{};
    // "Level" beside the two step buttons.
    QLabel* lblLevelStep = nullptr;
    QPushButton* cmdIsoUp = nullptr;
    QPushButton* cmdIsoDown = nullptr;
    QPushButton* cmdSetCurrentIsoLevel = nullptr;
    // The current iso level.
    QLabel* lblIsoLevel = nullptr;
    QLabel* lblCannotShowIsosurface = nullptr;
    QPushButton* cmdBackgroundColor = nullptr;
    // The axis scaling boxes 1 (x), 2 (y), 3 (z); their frame is kept hidden.
    QGroupBox* frameAxisScaling = nullptr;
    std::array<QLineEdit*, 4> txtScaling{};

    // The lighting panel: the tab strip over its four frames, in the order "Light Properties",
    // "Material Properties", "Fog Options", "Lights Enabled".
    QWidget* frameLighting = nullptr;
    QTabWidget* tabstripLighting = nullptr;
    std::array<QWidget*, 4> frameLight{};
    // 0 flat, 1 smooth.
    std::array<QRadioButton*, 2> optShading{};
    // 0 fog; 1 to 3 ambient, diffusive, specular light; 4 to 7 the material's ambient,
    // diffusive, specular and emission colours.
    std::array<QLabel*, 8> lblColor{};
    // The lighting value boxes by index: 3, 4, 8 the lights' alphas, 12 the spot cut-off,
    // 13 shininess, 25, 18, 14, 29 the material's alphas, 31 fog density, 34 fog alpha.
    std::map<int, QLineEdit*> txtLightProp;
    QCheckBox* chkUsePresetmaterial = nullptr;
    QComboBox* cmbPresetMaterials = nullptr;
    // 0 ambient, 1 diffuse, 2 specular, 3 emission.
    std::array<QCheckBox*, 4> chkTrackColorMatrial{};
    QCheckBox* chkEnableShininess = nullptr;
    QCheckBox* chkEnableFog = nullptr;
    // 0 linear, 1 exponential, 2 exponential squared.
    std::array<QRadioButton*, 3> optFogModel{};
    std::array<QCheckBox*, 8> chkEnableLight{};
};

// Creates every widget of the panels as a child of the control, hidden where the control
// starts them hidden; connects nothing.
void BuildOrvexPanels(QWidget* control, OrvexPanelWidgets& w);

// The lighting value box's index for a light component's channel (component 0 ambient,
// 1 diffuse, 2 specular; channel 0 to 3, red to alpha), or 0 where no box stands for it.
int LightComponentBoxIndex(int component, int channel);
// The same for a material property (0 ambient, 1 diffuse, 2 specular, 3 emission).
int MaterialPropertyBoxIndex(int property, int channel);

// A number as a value box shows it, and the reading of a box's text; text that is no number
// gives false.
QString ValueBoxText(double value);
bool ReadValueBox(const QString& text, double& value);

} // namespace viewer3d
