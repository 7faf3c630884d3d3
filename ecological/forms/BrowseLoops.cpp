#include "ecological/forms/BrowseLoops.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"
#include "ecological/forms/frmHistogramChart.h"
#include "ecological/forms/modFormUtilities.h"

#include <QAction>

namespace ecological {

bool PickBenchmarkDatabase(const QString& installationPath, dao::Database& database)
{
    QString path;
    bool picked = false;
    ShowFileDialogInFolder(true, QStringLiteral("eco_toxdata.mdb"), path,
                           QStringLiteral("Benchmark database (*.mdb)|*.mdb|All Files (*.*)|*.*"), picked,
                           installationPath);
    if (!picked)
        return false;
    bool opened = false;
    modDatabaseRoutines::OpenDatabaseFile(path, database, opened);
    return opened;
}

void ShowHistogramChart(com::ReportHandOver& reports, const runtime::Array1<QString>& names,
                        const runtime::Array1<double>& values, const QString& title, const QString& axisText,
                        qint32 mediaType, const std::optional<ChartPhysicalParameters>& parameters)
{
    frmHistogramChart chart;
    chart.setBenchmarkNames(names);
    chart.setBenchmarkValues(values);
    chart.setTitle(title);
    chart.setYAxisText(axisText);
    for (const char* key : {"PrintTool", "CopyToFloppyTool", "excel", "copy", "AddToReport"})
        if (QAction* button = chart.ToolbarButton(QString::fromLatin1(key)))
            button->setEnabled(true);
    chart.setMediaType(mediaType);
    if (parameters && mediaType == SurfaceWater) {
        chart.setHardness(parameters->hardness);
        chart.setpH(parameters->pH);
        chart.setWaterType(parameters->waterType);
    } else if (parameters && mediaType == Sediment) {
        chart.setOrganicCarbonSediment(parameters->organicCarbonSediment);
    }
    reports.HandOnTo(chart.Reports());
    chart.SetupHistogram();
    MergeModifiedReports(reports, chart.Reports());
    chart.close();
}

void MergeModifiedReports(com::ReportHandOver& into, const com::ReportHandOver& from)
{
    for (long i = 1; i <= from.NumberOfModifiedReports(); ++i) {
        long report = 0;
        if (from.ModifiedReports(i, report))
            into.AddToListOfModifiedReports(report);
    }
}

void BrowseUntilCanceled(const QString& installationPath, dao::Database& browsed, com::ReportHandOver& reports,
                         EcoChoiceDialogs& dialogs, BrowseKind kind, qint32 mediaType,
                         const std::function<void(qint32 mediaType, const runtime::Array1<QString>& analytes)>& onChoice)
{
    if (!PickBenchmarkDatabase(installationPath, browsed))
        return;
    reports.ClearModifiedReports();
    BrowseChoice choice(kind, browsed, mediaType);
    for (;;) {
        dialogs.ShowBrowseChoice(choice);
        if (choice.BrowseCanceled())
            return;
        onChoice(choice.MediaType(), choice.SelectedAnalytes());
    }
}

}  // namespace ecological
