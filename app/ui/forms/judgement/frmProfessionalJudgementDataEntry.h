#pragma once

// The professional-judgement family: the painting window, the new-data-set, soft-data and
// hard-data dialogs, and the Bayesian dialogs' windows.

#include "app/picture/MapWindowHost.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"
#include "platform/runtime/Array1.h"

#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class clsGISDraw;
namespace dao {
class Database;
}
namespace draw {
class ImageSurface;
class PictureBoxWidget;
}
namespace graphics {
class colAxisFormats;
class colTitles;
}
namespace ui {
class WidgetProgressSink;
}

// "Professional Judgement": the window in which a professional-judgement data set is painted,
// one layer at a time. The left picture holds the judged probability that each block exceeds
// the threshold, the right one how certain that judgement is; a stroke sets the blocks under
// the brush at once. "Refresh" redraws both maps and stores the grids in the data set's
// storage table; closing the window stores them too and only hides it.
//
// The window is its own map-window host for the judgement drawing routines: they draw on its
// two picture boxes and lay their legend into the hidden pbxColorLegend, since the class
// swatches serve as the legends here.
class frmProfessionalJudgementDataEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmProfessionalJudgementDataEntry(QWidget* parent = nullptr);
    ~frmProfessionalJudgementDataEntry() override;

    // Fills the window (see Fill) and shows it modally; returns when it is closed.
    void ShowProfessionalJudgementForm(dao::Database& db, const QString& dataName, long plexaFileType,
                                       const clsGeospatialParameters& grid, const clsDataSpatialExtent& extent,
                                       const runtime::Array1<double>& verticalLayers,
                                       const PriorBlockGrid& probabilities, const PriorBlockGrid& standardDeviations,
                                       double threshold,
                                       const runtime::Array1<std::shared_ptr<clsGISDraw>>* gisLayers,
                                       const graphics::colAxisFormats& axisFormats,
                                       const graphics::colTitles& titleFormats);
    // The filling alone: keeps the database, name, grid and formats, copies the layers, the
    // grids and the GIS layers (none: GIS not shown), and makes layer 1 current, which draws
    // both maps.
    void Fill(dao::Database& db, const QString& dataName, long plexaFileType, const clsGeospatialParameters& grid,
              const clsDataSpatialExtent& extent, const runtime::Array1<double>& verticalLayers,
              const PriorBlockGrid& probabilities, const PriorBlockGrid& standardDeviations, double threshold,
              const runtime::Array1<std::shared_ptr<clsGISDraw>>* gisLayers,
              const graphics::colAxisFormats& axisFormats, const graphics::colTitles& titleFormats);
    // Lets the window close for good.
    void UnloadTheForm();

    // Both maps of the current layer.
    void DrawAvailableData();
    // A filled rectangle over the block range in the colour; nothing for an empty range.
    void PaintTheBox(const uilogic::BlockRange& range, draw::Surface& pictureBox, QColor fillColor);
    void DrawABox(double beginningX, double beginningY, double xBlockSize, double yBlockSize,
                  draw::Surface& pictureBox, QColor fillColor);
    // Kept for the callers that know them; they have no effect.
    void CheckForm(bool& ok) { ok = true; }
    void LoadTheForm(long, long) {}
    void DrawCurrentUserProbabilityMap() {}

    // The choices and buttons.
    void lblBrushSize_Click(int index);
    void lblProbabilityColor_Click(int index);
    void lblVarianceColors_Click(int index);
    void cmbDepth_Click();
    // "Refresh": both maps drawn again, then both grids stored.
    void Command1_Click();
    void reject() override;

    // What the window holds.
    const PriorBlockGrid& ProbabilityValues() const { return m_probabilities; }
    const PriorBlockGrid& StandardDeviationValues() const { return m_standardDeviations; }
    long CurrentLayer() const { return m_layer; }
    long BrushSize() const { return m_brushSize; }
    int ProbabilityClass() const { return m_probabilityClass; }
    int CertaintyClass() const { return m_certaintyClass; }
    // The colour a class paints with (the window background for "Erase").
    QColor ProbabilityColor(int index) const;
    QColor CertaintyColor(int index) const;

    draw::PictureBoxWidget* pbxProfessionalJudgementEntry() const { return m_probabilityBox; }
    draw::PictureBoxWidget* pbxProfessionalVariance() const { return m_varianceBox; }
    draw::Surface& pbxColorLegend() const;
    QWidget* shpReferenceCircle() const;
    QWidget* shpVarianceReferenceCircle() const;
    QWidget* shpProbabilityBrush() const;
    QWidget* shpStandardDeviationBrush() const;
    QLabel* lblProbabilityColor(int index) const { return m_probabilitySwatches.at(std::size_t(index)); }
    QLabel* lblVarianceColors(int index) const { return m_certaintySwatches.at(std::size_t(index)); }
    QLabel* lblBrushSize(int index) const { return m_brushSwatches.at(std::size_t(index)); }
    QComboBox* cmbDepth() const { return m_depth; }
    QLineEdit* txtDecisionThreshold() const { return m_threshold; }
    QPushButton* Command1() const { return m_refresh; }
    QStatusBar* StatusBar1() const { return m_statusBar; }
    graphics::MapWindowHost& Host();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class JudgementHost;
    class BrushShape;

    enum class Picture { Probability, Certainty };
    void PictureMouse(Picture picture, QEvent::Type type, const QPointF& pixel, bool buttonDown);
    void Paint(Picture picture, const uilogic::BlockRange& range);
    void ShowBrushOutlines(Picture picture, const uilogic::BlockRange& range);
    void HideBrushOutlines();
    void PlaceOutline(BrushShape& shape, draw::PictureBoxWidget& box, const uilogic::BrushOutline& outline);
    void MarkChoices();
    // Writes both grids into the storage table; tells the user when that fails.
    void StoreTheGrids();

    // Kept for one showing.
    dao::Database* m_db = nullptr;
    QString m_dataName;
    long m_plexaFileType = 0;
    clsGeospatialParameters m_grid;
    clsDataSpatialExtent m_extent;
    runtime::Array1<double> m_verticalLayers;
    PriorBlockGrid m_probabilities;
    PriorBlockGrid m_standardDeviations;
    runtime::Array1<std::shared_ptr<clsGISDraw>> m_gisLayers;
    bool m_gisShown = false;
    const graphics::colAxisFormats* m_axisFormats = nullptr;
    const graphics::colTitles* m_titleFormats = nullptr;
    clsPictureProperties m_picture;
    long m_layer = 1;
    long m_brushSize = 0;
    int m_probabilityClass = 0;
    int m_certaintyClass = 0;
    bool m_painting = false;
    bool m_unloadRequested = false;

    draw::PictureBoxWidget* m_probabilityBox;
    draw::PictureBoxWidget* m_varianceBox;
    std::unique_ptr<draw::ImageSurface> m_legendBox;
    QFrame* m_referenceCircle;
    QFrame* m_varianceReferenceCircle;
    BrushShape* m_probabilityBrush;
    BrushShape* m_standardDeviationBrush;
    std::array<QLabel*, 12> m_probabilitySwatches{};
    std::array<QLabel*, 4> m_certaintySwatches{};
    std::array<QLabel*, 3> m_brushSwatches{};
    QComboBox* m_depth;
    QLineEdit* m_threshold;
    QPushButton* m_refresh;
    QStatusBar* m_statusBar;
    std::unique_ptr<ui::WidgetProgressSink> m_statusSink;
    std::unique_ptr<JudgementHost> m_host;
};

// Prepares the named data set's view from the workspace (its grid, layers and stored values,
// every block unpainted when the storage cannot be read) and opens the painting window on it
// modally. Tells the user and opens nothing when the data set has no definition.
void SetUpTheProfessionalJudgmentView(dao::Database& db, const QString& name, QWidget* parent = nullptr);
