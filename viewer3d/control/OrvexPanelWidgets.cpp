#include "viewer3d/control/OrvexPanels.h"

#include "platform/runtime/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace viewer3d {

namespace {

QCheckBox* PanelCheckBox(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {})
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    return box;
}

QRadioButton* PanelOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QPushButton* PanelButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A small square button for "+" and "-".
QPushButton* PanelStepButton(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    QPushButton* button = PanelButton(parent, name, caption, tip);
    button->setFixedSize(26, 22);
    return button;
}

QLineEdit* PanelValueBox(QWidget* parent, const QString& name, int width = 60)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

QLabel* PanelLabel(QWidget* parent, const QString& caption, const QString& name = {})
{
    auto* label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A label whose back colour shows a colour; a click on it chooses another.
QLabel* PanelColorLabel(QWidget* parent, int index)
{
    QLabel* label = PanelLabel(parent, QStringLiteral("Color"), QStringLiteral("lblColor%1").arg(index));
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(44, 20);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QLineEdit* PanelLightBox(QWidget* parent, OrvexPanelWidgets& w, int index)
{
    QLineEdit* box = PanelValueBox(parent, QStringLiteral("txtLightProp%1").arg(index), 56);
    w.txtLightProp[index] = box;
    return box;
}

void BuildBasicPanel(QWidget* control, OrvexPanelWidgets& w)
{
    w.frameBasicControls = new QWidget(control);
    w.frameBasicControls->setObjectName("frameBasicControls");
    w.frameBasicControls->setAutoFillBackground(true);

    auto* options = new QGroupBox(QStringLiteral("Basic Options"), w.frameBasicControls);
    options->setObjectName("FrameCheckBoxOptions");
    w.FrameCheckBoxOptions = options;
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    auto* zRow = new QHBoxLayout;
    zRow->addWidget(PanelLabel(options, QStringLiteral("Z-Scale")));
    w.txtZScale = PanelValueBox(options, QStringLiteral("txtZScale"));
    zRow->addWidget(w.txtZScale);
    column->addLayout(zRow);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(PanelLabel(options, QStringLiteral("Zoom")));
    zoomRow->addStretch();
    w.cmdZoomIn = PanelStepButton(options, QStringLiteral("cmdZoomIn"), QStringLiteral("+"),
                                QStringLiteral("Zoom in (Shift+Up will also zoom in)"));
    w.cmdZoomOut = PanelStepButton(options, QStringLiteral("cmdZoomOut"), QStringLiteral("-"),
                                 QStringLiteral("Zoom out (Shift+Down will also zoom out)"));
    zoomRow->addWidget(w.cmdZoomIn);
    zoomRow->addWidget(w.cmdZoomOut);
    column->addLayout(zoomRow);

    w.chkbox[2] = PanelCheckBox(options, QStringLiteral("chkbox2"), QStringLiteral("Transparency"),
                              QStringLiteral("Set transparency of color based on value of block"));
    column->addWidget(w.chkbox[2]);

    w.frameWhenMoving = new QGroupBox(QStringLiteral("When moving, draw"), options);
    w.frameWhenMoving->setObjectName("frameWhenMoving");
    auto* moving = new QVBoxLayout(w.frameWhenMoving);
    moving->setContentsMargins(4, 2, 4, 2);
    moving->setSpacing(1);
    w.chkbox[0] = PanelCheckBox(w.frameWhenMoving, QStringLiteral("chkbox0"), QStringLiteral("Surface/Points"),
                              QStringLiteral("Redraw surface/points every time the view is changed"));
    w.chkbox[1] = PanelCheckBox(w.frameWhenMoving, QStringLiteral("chkbox1"), QStringLiteral("Map"),
                              QStringLiteral("Redraw map every time the view is changed"));
    moving->addWidget(w.chkbox[0]);
    moving->addWidget(w.chkbox[1]);
    column->addWidget(w.frameWhenMoving);

    w.FrameBlocksIsosurface = new QGroupBox(QStringLiteral("Blocks/Isosurface"), options);
    w.FrameBlocksIsosurface->setObjectName("FrameBlocksIsosurface");
    auto* blocks = new QVBoxLayout(w.FrameBlocksIsosurface);
    blocks->setContentsMargins(4, 2, 4, 2);
    blocks->setSpacing(2);
    w.optBlocks = PanelOption(w.FrameBlocksIsosurface, QStringLiteral("optBlocks"), QStringLiteral("Blocks"));
    w.optIsosurface = PanelOption(w.FrameBlocksIsosurface, QStringLiteral("optIsosurface"), QStringLiteral("Isosurface"));
    w.optBlocks->setChecked(true);
    blocks->addWidget(w.optBlocks);
    blocks->addWidget(w.optIsosurface);

    w.FrameBlockViewValueRange = new QWidget(w.FrameBlocksIsosurface);
    w.FrameBlockViewValueRange->setObjectName("FrameBlockViewValueRange");
    auto* range = new QGridLayout(w.FrameBlockViewValueRange);
    range->setContentsMargins(0, 0, 0, 0);
    range->setSpacing(2);
    for (int i = 0; i < 2; ++i) {
        w.lblValuetoView[std::size_t(i)] = PanelLabel(w.FrameBlockViewValueRange, i == 0 ? QStringLiteral("Max")
                                                                                        : QStringLiteral("Min"),
                                                    QStringLiteral("lblValuetoView%1").arg(i));
        w.txtValuetoView[std::size_t(i)] =
            PanelValueBox(w.FrameBlockViewValueRange, QStringLiteral("txtValuetoView%1").arg(i), 52);
        range->addWidget(w.lblValuetoView[std::size_t(i)], i, 0);
        range->addWidget(w.txtValuetoView[std::size_t(i)], i, 1);
    }
    blocks->addWidget(w.FrameBlockViewValueRange);

    auto* isoRow = new QHBoxLayout;
    w.cmdSetCurrentIsoLevel = PanelButton(w.FrameBlocksIsosurface, QStringLiteral("cmdSetCurrentIsoLevel"),
                                        QStringLiteral("Set:"), QStringLiteral("Set the isolevel to a specific value"));
    w.cmdSetCurrentIsoLevel->setFixedHeight(22);
    w.cmdSetCurrentIsoLevel->setMaximumWidth(40);
    w.lblIsoLevel = PanelLabel(w.FrameBlocksIsosurface, QStringLiteral("isolevel"), QStringLiteral("lblIsoLevel"));
    isoRow->addWidget(w.cmdSetCurrentIsoLevel);
    isoRow->addWidget(w.lblIsoLevel, 1);
    blocks->addLayout(isoRow);
    auto* bumpRow = new QHBoxLayout;
    w.lblLevelStep = PanelLabel(w.FrameBlocksIsosurface, QStringLiteral("Level"), QStringLiteral("lblLevelStep"));
    bumpRow->addWidget(w.lblLevelStep);
    bumpRow->addStretch();
    w.cmdIsoUp = PanelStepButton(w.FrameBlocksIsosurface, QStringLiteral("cmdIsoUp"), QStringLiteral("+"),
                               QStringLiteral("Increase the isolevel (typing \"u\" will also do this)"));
    w.cmdIsoDown = PanelStepButton(w.FrameBlocksIsosurface, QStringLiteral("cmdIsoDown"), QStringLiteral("-"),
                                 QStringLiteral("Decrease the isolevel (typing \"d\" will also do this)"));
    bumpRow->addWidget(w.cmdIsoUp);
    bumpRow->addWidget(w.cmdIsoDown);
    blocks->addLayout(bumpRow);
    w.lblCannotShowIsosurface =
        PanelLabel(w.FrameBlocksIsosurface, QStringLiteral("Isosurface cannot be displayed because there is only one z level."),
                 QStringLiteral("lblCannotShowIsosurface"));
    w.lblCannotShowIsosurface->setWordWrap(true);
    w.lblCannotShowIsosurface->hide();
    blocks->addWidget(w.lblCannotShowIsosurface);
    column->addWidget(w.FrameBlocksIsosurface);

    w.chkbox[5] = PanelCheckBox(options, QStringLiteral("chkbox5"), QStringLiteral("Fancy Norms"));
    w.chkbox[7] = PanelCheckBox(options, QStringLiteral("chkbox7"), QStringLiteral("Cull Face"));
    column->addWidget(w.chkbox[5]);
    column->addWidget(w.chkbox[7]);
    w.chkbox[5]->hide();
    w.chkbox[7]->hide();

    // Kept in the panel, never shown: the isosurface switch and the background key (the
    // option buttons and the key "B" do their work), and the per-axis scaling.
    w.chkbox[3] = PanelCheckBox(w.frameBasicControls, QStringLiteral("chkbox3"), QStringLiteral("Isosurface"));
    w.chkbox[3]->hide();
    w.cmdBackgroundColor = PanelButton(w.frameBasicControls, QStringLiteral("cmdBackgroundColor"),
                                     QStringLiteral("Bkgd Color"), QStringLiteral("Set the background color"));
    w.cmdBackgroundColor->hide();
    w.frameAxisScaling = new QGroupBox(QStringLiteral("Axis Scaling"), w.frameBasicControls);
    w.frameAxisScaling->setObjectName("frameAxisScaling");
    auto* scaling = new QHBoxLayout(w.frameAxisScaling);
    for (int i = 1; i <= 3; ++i) {
        w.txtScaling[std::size_t(i)] = PanelValueBox(w.frameAxisScaling, QStringLiteral("txtScaling%1").arg(i), 40);
        scaling->addWidget(w.txtScaling[std::size_t(i)]);
    }
    w.frameAxisScaling->hide();
}

QWidget* PanelLightFrame(QTabWidget* tabs, int index, const QString& caption)
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("frameLight%1").arg(index));
    tabs->addTab(frame, caption);
    return frame;
}

void BuildLightingPanel(QWidget* control, OrvexPanelWidgets& w)
{
    w.frameLighting = new QWidget(control);
    w.frameLighting->setObjectName("frameLighting");
    w.frameLighting->setAutoFillBackground(true);
    w.frameLighting->hide();
    w.tabstripLighting = new QTabWidget(w.frameLighting);
    w.tabstripLighting->setObjectName("tabstripLighting");

    // Light Properties: the three colours of every light with their alphas, the shading and
    // the spot cut-off.
    QWidget* light = PanelLightFrame(w.tabstripLighting, 0, QStringLiteral("Light Properties"));
    w.frameLight[0] = light;
    auto* lightGrid = new QGridLayout(light);
    lightGrid->setContentsMargins(6, 4, 6, 4);
    lightGrid->setVerticalSpacing(2);
    const char* lightNames[] = {"Ambient", "Diffusive", "Specular"};
    const int lightBoxes[] = {3, 4, 8};
    for (int i = 0; i < 3; ++i) {
        lightGrid->addWidget(PanelLabel(light, QString::fromLatin1(lightNames[i])), i, 0);
        w.lblColor[std::size_t(i + 1)] = PanelColorLabel(light, i + 1);
        lightGrid->addWidget(w.lblColor[std::size_t(i + 1)], i, 1);
        lightGrid->addWidget(PanelLabel(light, QStringLiteral("Alpha")), i, 2);
        lightGrid->addWidget(PanelLightBox(light, w, lightBoxes[i]), i, 3);
    }
    auto* shading = new QGroupBox(QStringLiteral("Shading"), light);
    auto* shadingRow = new QHBoxLayout(shading);
    shadingRow->setContentsMargins(4, 0, 4, 0);
    w.optShading[0] = PanelOption(shading, QStringLiteral("optShading0"), QStringLiteral("Flat"));
    w.optShading[1] = PanelOption(shading, QStringLiteral("optShading1"), QStringLiteral("Smooth"));
    shadingRow->addWidget(w.optShading[0]);
    shadingRow->addWidget(w.optShading[1]);
    lightGrid->addWidget(shading, 0, 5, 2, 2);
    lightGrid->addWidget(PanelLabel(light, QStringLiteral("Spotlight Cutoff (0-180)")), 2, 5);
    lightGrid->addWidget(PanelLightBox(light, w, 12), 2, 6);
    lightGrid->setColumnMinimumWidth(4, 16);
    lightGrid->setColumnStretch(7, 1);

    // Material Properties: the four colours with their alphas and whether each follows the
    // colour drawn, a preset material, the shininess.
    QWidget* material = PanelLightFrame(w.tabstripLighting, 1, QStringLiteral("Material Properties"));
    w.frameLight[1] = material;
    auto* materialGrid = new QGridLayout(material);
    materialGrid->setContentsMargins(6, 4, 6, 4);
    materialGrid->setVerticalSpacing(2);
    const char* materialNames[] = {"Ambient Light", "Diffusive Light", "Specular Light", "Emission"};
    const int materialBoxes[] = {25, 18, 14, 29};
    for (int i = 0; i < 4; ++i) {
        materialGrid->addWidget(PanelLabel(material, QString::fromLatin1(materialNames[i])), i, 0);
        w.lblColor[std::size_t(i + 4)] = PanelColorLabel(material, i + 4);
        materialGrid->addWidget(w.lblColor[std::size_t(i + 4)], i, 1);
        materialGrid->addWidget(PanelLabel(material, QStringLiteral("Alpha")), i, 2);
        materialGrid->addWidget(PanelLightBox(material, w, materialBoxes[i]), i, 3);
        w.chkTrackColorMatrial[std::size_t(i)] =
            PanelCheckBox(material, QStringLiteral("chkTrackColorMatrial%1").arg(i), QStringLiteral("Track Color"),
                        QStringLiteral("This colour follows the colour of what is drawn"));
        materialGrid->addWidget(w.chkTrackColorMatrial[std::size_t(i)], i, 4);
    }
    w.chkUsePresetmaterial = PanelCheckBox(material, QStringLiteral("chkUsePresetmaterial"),
                                         QStringLiteral("Use Preset Material"));
    w.cmbPresetMaterials = new QComboBox(material);
    w.cmbPresetMaterials->setObjectName("cmbPresetMaterials");
    w.chkEnableShininess = PanelCheckBox(material, QStringLiteral("chkEnableShininess"), QString());
    materialGrid->setColumnMinimumWidth(5, 16);
    materialGrid->addWidget(w.chkUsePresetmaterial, 0, 6, 1, 2);
    materialGrid->addWidget(w.cmbPresetMaterials, 1, 6, 1, 2);
    auto* shininessRow = new QHBoxLayout;
    shininessRow->addWidget(w.chkEnableShininess);
    shininessRow->addWidget(PanelLabel(material, QStringLiteral("Shininess (1-128)")));
    materialGrid->addLayout(shininessRow, 2, 6);
    materialGrid->addWidget(PanelLightBox(material, w, 13), 2, 7);
    materialGrid->setColumnStretch(8, 1);

    // Fog Options.
    QWidget* fog = PanelLightFrame(w.tabstripLighting, 2, QStringLiteral("Fog Options"));
    w.frameLight[2] = fog;
    auto* fogGrid = new QGridLayout(fog);
    fogGrid->setContentsMargins(6, 4, 6, 4);
    fogGrid->setVerticalSpacing(2);
    w.chkEnableFog = PanelCheckBox(fog, QStringLiteral("chkEnableFog"), QStringLiteral("Enabled"));
    fogGrid->addWidget(w.chkEnableFog, 0, 0);
    auto* model = new QGroupBox(QStringLiteral("Model"), fog);
    auto* modelRow = new QHBoxLayout(model);
    modelRow->setContentsMargins(4, 0, 4, 0);
    const char* models[] = {"Linear", "Exp", "Exp2"};
    for (int i = 0; i < 3; ++i) {
        w.optFogModel[std::size_t(i)] = PanelOption(model, QStringLiteral("optFogModel%1").arg(i), QString::fromLatin1(models[i]));
        modelRow->addWidget(w.optFogModel[std::size_t(i)]);
    }
    fogGrid->addWidget(model, 1, 0, 2, 1);
    fogGrid->setColumnMinimumWidth(1, 16);
    fogGrid->addWidget(PanelLabel(fog, QStringLiteral("Color")), 0, 2);
    w.lblColor[0] = PanelColorLabel(fog, 0);
    fogGrid->addWidget(w.lblColor[0], 0, 3);
    fogGrid->addWidget(PanelLabel(fog, QStringLiteral("Density")), 1, 2);
    fogGrid->addWidget(PanelLightBox(fog, w, 31), 1, 3);
    fogGrid->addWidget(PanelLabel(fog, QStringLiteral("Alpha")), 2, 2);
    fogGrid->addWidget(PanelLightBox(fog, w, 34), 2, 3);
    fogGrid->setColumnStretch(4, 1);

    // Lights Enabled.
    QWidget* lights = PanelLightFrame(w.tabstripLighting, 3, QStringLiteral("Lights Enabled"));
    w.frameLight[3] = lights;
    auto* lightsRow = new QHBoxLayout(lights);
    lightsRow->setContentsMargins(6, 4, 6, 4);
    for (int i = 0; i < 8; ++i) {
        w.chkEnableLight[std::size_t(i)] = PanelCheckBox(lights, QStringLiteral("chkEnableLight%1").arg(i), QString::number(i));
        lightsRow->addWidget(w.chkEnableLight[std::size_t(i)]);
    }
    lightsRow->addStretch();
}

} // namespace

void BuildOrvexPanels(QWidget* control, OrvexPanelWidgets& w)
{
    w.frameIsoSurface = new QWidget(control);
    w.frameIsoSurface->setObjectName("frameIsoSurface");
    auto* strip = new QHBoxLayout(w.frameIsoSurface);
    strip->setContentsMargins(4, 2, 4, 2);
    w.chkbox[4] = PanelCheckBox(w.frameIsoSurface, QStringLiteral("chkbox4"), QStringLiteral("Hide Basic Options"),
                              QStringLiteral("Hide basic options frame"));
    w.chkbox[6] = PanelCheckBox(w.frameIsoSurface, QStringLiteral("chkbox6"), QStringLiteral("Hide Lighting Options"),
                              QStringLiteral("Hide basic options frame"));
    strip->addWidget(w.chkbox[4]);
    strip->addWidget(w.chkbox[6]);
    strip->addStretch();
    w.chkbox[4]->hide();
    w.chkbox[6]->hide();
    w.frameIsoSurface->hide();

    BuildBasicPanel(control, w);
    BuildLightingPanel(control, w);
    // Keys go to the scene: the panel's buttons take no focus; value boxes and check boxes
    // take it only when clicked.
    for (QCheckBox* box : w.chkbox)
        box->setFocusPolicy(Qt::ClickFocus);
}

int LightComponentBoxIndex(int component, int channel)
{
    if (channel != 3)
        return 0;
    switch (component) {
    case 0:
        return 3;
    case 1:
        return 4;
    case 2:
        return 8;
    default:
        return 0;
    }
}

int MaterialPropertyBoxIndex(int property, int channel)
{
    if (channel != 3)
        return 0;
    switch (property) {
    case 0:
        return 25;
    case 1:
        return 18;
    case 2:
        return 14;
    case 3:
        return 29;
    default:
        return 0;
    }
}

QString ValueBoxText(double value) { return runtime::GeneralNumberText(value); }

bool ReadValueBox(const QString& text, double& value) { return runtime::TryParseNumber(text, value); }

} // namespace viewer3d
