#pragma once

// "HistogramChart": the bar chart of every benchmark (or soil TRV) of one analyte, its value
// axis linear or logarithmic (to base e or 10) as the scale box says, the physical parameters
// the values were computed with in the footnote. The toolbar prints, exports or appends to a
// report the hidden two-column table of the same names and values, copies the chart picture
// and saves it as a bitmap. The creator sets the inputs, calls SetupHistogram (a modal run
// until the user closes the window) and reads back the reports the window appended to.

#include "ecological/benchmarks/modHistogramChart.h"
#include "ecological/forms/modGridOutput.h"
#include "platform/com/ReportHandOver.h"
#include "platform/runtime/Array1.h"

#include <QDialog>
#include <QImage>

class QAction;
class QComboBox;
class QToolBar;

namespace draw {
class PictureBoxWidget;
}
namespace ui {
class EditableGrid;
}

namespace ecological {

class frmHistogramChart : public QDialog {
    Q_OBJECT
public:
    explicit frmHistogramChart(QWidget* parent = nullptr);
    ~frmHistogramChart() override;

    // The report hand-over.
    com::ReportHandOver& Reports() { return m_reports; }
    void setHTMLReportID(long report) { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory)
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) { m_reports.setTemporaryFile(index, file); }
    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }

    // The medium (1 surface water, 2 soil, 4 sediment, 5 biota) decides the footnote.
    qint32 MediaType() const { return m_mediaType; }
    void setMediaType(qint32 mediaType) { m_mediaType = mediaType; }
    // Each let through its range check: water type 0 or 1 (else 0), hardness 25 to 400 (else
    // 100), pH up to 14 (else 7.8), organic carbon 0.0001 to 0.3 (else 0.01), with its message.
    qint32 WaterType() const { return m_waterType; }
    void setWaterType(qint32 waterType);
    double Hardness() const { return m_hardness; }
    void setHardness(double hardness);
    double pH() const { return m_pH; }
    void setpH(double pH);
    double OrganicCarbonSediment() const { return m_organicCarbon; }
    void setOrganicCarbonSediment(double fraction);

    QString Title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString YAxisText() const { return m_axisText; }
    void setYAxisText(const QString& text) { m_axisText = text; }
    const runtime::Array1<QString>& BenchmarkNames() const { return m_names; }
    void setBenchmarkNames(const runtime::Array1<QString>& names) { m_names = names; }
    const runtime::Array1<double>& BenchmarkValues() const { return m_values; }
    void setBenchmarkValues(const runtime::Array1<double>& values) { m_values = values; }

    // The values table for that many rows under its header.
    void LoadFlexGrid(long rowCount);
    // Refuses missing values, missing labels or unequal counts with a message and returns;
    // otherwise builds the chart (scale "Linear"), its footnote and the values table and shows
    // the window modally until it is closed.
    void SetupHistogram();
    // The chart picture on the clipboard and in the file as a bitmap; false after a message
    // naming the file when it could not be written.
    bool SaveHistogramPictureToFile(const QString& path);

    // The footnote the chart shows, and the chart's picture at a size.
    QString Footnote() const { return m_chart.footnote; }
    QImage ChartPicture(QSize size) const;
    modHistogramChart::Scale CurrentScale() const;

    QToolBar* Toolbar1() const { return m_toolbar; }
    QAction* ToolbarButton(const QString& key) const;
    QComboBox* cmbScale() const { return m_scale; }
    draw::PictureBoxWidget* MSChart1() const { return m_picture; }
    ui::EditableGrid* MSFlexGrid1() const { return m_grid; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    void SavePicture();
    void CopyPicture();
    void AddToReport();
    void PlaceControls();

    QToolBar* m_toolbar = nullptr;
    QComboBox* m_scale = nullptr;
    draw::PictureBoxWidget* m_picture = nullptr;
    ui::EditableGrid* m_grid = nullptr;

    com::ReportHandOver m_reports;
    qint32 m_mediaType = 0;
    qint32 m_waterType = 0;
    double m_hardness = 0;
    double m_pH = 0;
    double m_organicCarbon = 0;
    QString m_title;
    QString m_axisText;
    runtime::Array1<QString> m_names;
    runtime::Array1<double> m_values;
    modHistogramChart::Chart m_chart;
    bool m_setUp = false;
};

}  // namespace ecological
