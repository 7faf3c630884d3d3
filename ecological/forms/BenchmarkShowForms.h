#pragma once

// The benchmark result windows, one per medium: the benchmarks of the selected analytes, the
// ratios of their concentrations to them or Yes/No screens, in the columns of the benchmark
// sources the user ticks; the sediment window recomputes for its organic carbon, the
// surface-water window for its water type, hardness and pH. The creator sets the inputs, opens
// one display (a modal run until the user closes the window) and reads back the reports the
// window appended to and, for sediment and surface water, the constants as last applied.

#include "ecological/benchmarks/BenchmarkWindowLogic.h"
#include "ecological/forms/modGridOutput.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class QToolBar;

namespace ui {
class EditableGrid;
}

namespace ecological {

class frmBenchmarkShow : public QDialog {
    Q_OBJECT
public:
    // media: 1, 2, 4 or 5.
    explicit frmBenchmarkShow(qint32 media, QWidget* parent = nullptr);
    ~frmBenchmarkShow() override;

    // The report hand-over: the lets before the display, the modified list after it.
    com::ReportHandOver& Reports() { return m_reports; }
    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }
    void setHTMLReportID(long report) { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory)
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) { m_reports.setTemporaryFile(index, file); }

    // The boxes to tick when a display opens (box indexes from position 1).
    const runtime::Array1<qint32>& FieldsThatHaveBeenChecked() const { return m_checked; }
    void setFieldsThatHaveBeenChecked(const runtime::Array1<qint32>& boxes) { m_checked = boxes; }
    void setTheRecordSet(dao::Recordset* records) { m_records = records; }
    void setDatabase(dao::Database* database) { m_database = database; }
    const runtime::Array1<double>& Concentrations() const { return m_concentrations; }
    void setConcentrations(const runtime::Array1<double>& values) { m_concentrations = values; }
    const runtime::Array1<QString>& SelectedAnalytes() const { return m_analytes; }
    void setSelectedAnalytes(const runtime::Array1<QString>& names) { m_analytes = names; }

    // The displays: each sets the caption, ticks the boxes given, builds the grid and shows the
    // window modally until the user closes it.
    void ShowTheBenchmarks() { Show(BenchmarkDisplay::Values); }
    void ShowTheRatios() { Show(BenchmarkDisplay::Ratios); }
    void ShowTheScreens() { Show(BenchmarkDisplay::Screens); }
    // Rebuilds the grid for the ticked boxes in the current display.
    void ChangeTheResults();
    // "Analyte" and the captions of the ticked boxes.
    void ReadInFieldsToInclude();
    // Unticks every box, then ticks those of FieldsThatHaveBeenChecked (an index without a box
    // is passed over).
    void SetCheckboxProperties();

    qint32 Media() const { return m_layout.media; }
    BenchmarkDisplay Display() const { return m_display; }
    const runtime::Array1<QString>& ShownFields() const { return m_fields; }

    // The controls a creator or a test touches; touching one loads the window.
    QToolBar* Toolbar1();
    QAction* ToolbarButton(const QString& key);
    QList<QCheckBox*> BenchmarkBoxes();
    QGroupBox* BenchmarkFrame();
    QLabel* VersionLabel();
    ui::EditableGrid* Grid();
    // Why cells of the grid are empty or an analyte has no row, under it; in the grid's place
    // when no analyte has a row; hidden while there is nothing to say.
    QPlainTextEdit* Notes();

signals:
    // Declared for the creating classes; the window itself never raises it.
    void HTMLWasUpdated(long alReportId);

protected:
    // A window of another make (the soil TRV window).
    frmBenchmarkShow(const BenchmarkWindowLayout& layout, QWidget* parent);
    // The site constants the grid is recomputed for.
    virtual modBenchmarkGrids::SiteConditions Site() const { return {}; }
    // Called once, the first time a control is touched or a display opens.
    virtual void Load();
    // The lowest control above the grid (the frame, or a label under it).
    virtual int GridTop() const;
    // Called once the benchmark frame has its boxes and its height.
    virtual void FramePlaced() {}
    void EnsureLoaded();
    // The boxes are those of the benchmark columns the database holds values in, so they are
    // laid out the first time they are needed, once the database is known.
    void EnsureBoxes();
    void resizeEvent(QResizeEvent* event) override;
    // Twips of the window's design in pixels.
    static int Px(int twips) { return twips / 15; }
    // Across, the design is spread a quarter wider: the captions of this font need the room.
    static int PxX(int twips) { return twips / 12; }
    // A top inside a frame, in pixels, below the frame's caption.
    static int PxInFrame(int twips) { return twips / 15 + kFrameCaption; }
    static constexpr int kFrameCaption = 8;

    const BenchmarkWindowLayout& m_layout;

private:
    void Show(BenchmarkDisplay display);
    void PlaceGrid();

    QToolBar* m_toolbar = nullptr;
    QGroupBox* m_frame = nullptr;
    QList<QCheckBox*> m_boxes;
    std::vector<ShownBenchmarkBox> m_shownBoxes;
    bool m_boxesPlaced = false;
    QLabel* m_version = nullptr;
    ui::EditableGrid* m_grid = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QStringList m_noteLines;
    // No analyte asked for has a row in the medium's table: a statement instead of the table.
    bool m_noBenchmark = false;
    modGridOutput::ResultGridOutput m_output;

    com::ReportHandOver m_reports;
    runtime::Array1<qint32> m_checked;
    dao::Recordset* m_records = nullptr;
    dao::Database* m_database = nullptr;
    runtime::Array1<double> m_concentrations;
    runtime::Array1<QString> m_analytes;
    runtime::Array1<QString> m_fields;
    BenchmarkDisplay m_display = BenchmarkDisplay::None;
    bool m_loaded = false;
};

class frmBenchmarkShowSO : public frmBenchmarkShow {
    Q_OBJECT
public:
    explicit frmBenchmarkShowSO(QWidget* parent = nullptr);
};

class frmBenchmarkShowBIO : public frmBenchmarkShow {
    Q_OBJECT
public:
    explicit frmBenchmarkShowBIO(QWidget* parent = nullptr);
};

class frmBenchmarkShowSD : public frmBenchmarkShow {
    Q_OBJECT
public:
    explicit frmBenchmarkShowSD(QWidget* parent = nullptr);

    // Through the organic-carbon range check (0.0001 to 0.3, else its message and 0.01).
    double OrganicCarbonSediment() const { return m_organicCarbon; }
    void setOrganicCarbonSediment(double fraction);

    QLineEdit* txtOrganicCarbon();
    QPushButton* cmdRecalculate();

protected:
    modBenchmarkGrids::SiteConditions Site() const override;
    void Load() override;

private:
    void Recalculate();

    double m_organicCarbon = 0;
    QGroupBox* m_constants = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton* m_recalculate = nullptr;
};

class frmBenchmarkShowSW : public frmBenchmarkShow {
    Q_OBJECT
public:
    explicit frmBenchmarkShowSW(QWidget* parent = nullptr);

    // Each let passes its range check (hardness 25 to 400 else 100, pH up to 14 else 7.8, water
    // type 0 or 1 else 0) with its message.
    double Hardness() const { return m_hardness; }
    void setHardness(double hardness);
    double pH() const { return m_pH; }
    void setpH(double pH);
    qint32 WaterType() const { return m_waterType; }
    void setWaterType(qint32 waterType);

    QLineEdit* txtHardness();
    QLineEdit* txtpH();
    // Index 0 "Total", 1 "Dissolved".
    QRadioButton* optTotalDissolved(int index);
    QPushButton* cmdRecalculate();
    QLabel* lblBolded();

protected:
    modBenchmarkGrids::SiteConditions Site() const override;
    int GridTop() const override;
    void FramePlaced() override;

private:
    void Recalculate();

    double m_hardness = 0;
    double m_pH = 0;
    qint32 m_waterType = 0;
    QLineEdit* m_hardnessText = nullptr;
    QLineEdit* m_pHText = nullptr;
    QRadioButton* m_total = nullptr;
    QRadioButton* m_dissolved = nullptr;
    QPushButton* m_recalculate = nullptr;
    QLabel* m_bolded = nullptr;
};

// The soil TRVs of the selected contaminants, one column per ticked TRV box; no site constants.
class frmTRVShowSO : public frmBenchmarkShow {
    Q_OBJECT
public:
    explicit frmTRVShowSO(QWidget* parent = nullptr);
    void ShowTheTRVs() { ShowTheBenchmarks(); }
};

// A new, not yet loaded window of the medium (1, 2, 4, 5); null for any other code.
std::unique_ptr<frmBenchmarkShow> NewBenchmarkShowWindow(qint32 media, QWidget* parent = nullptr);

}  // namespace ecological
