#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modHistogramLists.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/dialogs/BrowseChoice.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/forms/BenchmarkResultObjects.h"
#include "ecological/forms/BrowseLoops.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/forms/TerrestrialResultForms.h"
#include "ecological/forms/frmSetTerrModelingContaminantParameters.h"
#include "ecological/forms/frmSetTerrSpeciesExposureParameters.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"

#include <optional>

namespace ecological {

namespace {

// The soil table and the physical parameters open, and the species offered; false after the
// database's message when a table cannot be opened.
bool PrepareDoseWindow(dao::Database& database, runtime::Array1<QString>& species)
{
    for (const char* table : {kSoilBenchmarks, kPhysicalParameters}) {
        std::optional<dao::Recordset> opened;
        bool ok = false;
        modDatabaseRoutines::OpenRecordsetChecked(QString::fromLatin1(table), opened, database, ok);
        if (!ok)
            return false;
        opened->Close();
    }
    bool ok = false;
    modEcoRiskRoutines::RetrieveTerrestrialReceptorList(database, species, ok);
    return true;
}

void ShowDoseWindow(frmShowTerrExposure& window, com::ReportHandOver& reports, dao::Database& database,
                    const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                    const runtime::Array1<QString>& species)
{
    window.setDatabase(&database);
    window.setContaminantChoices(analytes);
    window.setConcentrations(concentrations);
    window.setSpeciesChoices(species);
    reports.HandOnTo(window.Reports());
    window.ShowTheWindow();
    reports.GatherModifiedFrom(window.Reports());
}

const QString kInvalidDoseMedium = QStringLiteral("Invalid media for showing daily exposure dose.");

}  // namespace

EcoRisk::EcoRisk() : EcoRisk(std::make_shared<EcoChoiceDialogsOnScreen>()) {}

EcoRisk::EcoRisk(std::shared_ptr<EcoChoiceDialogs> dialogs) : EcoRiskRetrieval(std::move(dialogs)) {}

EcoRisk::~EcoRisk() = default;

void EcoRisk::ShowDailyExposureDose(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                    const runtime::Array1<double>& concentrations, dao::Database& database)
{
    if (mediaType != Soil) {
        modEcoMessages::ShowMessage(kInvalidDoseMedium);
        return;
    }
    runtime::Array1<QString> species;
    if (!PrepareDoseWindow(database, species))
        return;
    frmShowTerrDailyExposureDose window;
    connect(&window, &frmShowTerrExposure::HTMLWasUpdated, this, &EcoRisk::HTMLWasUpdated);
    ShowDoseWindow(window, m_reports, database, analytes, concentrations, species);
}

void EcoRisk::ShowDailyRiskRatio(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                 const runtime::Array1<double>& concentrations, dao::Database& database)
{
    if (mediaType != Soil) {
        modEcoMessages::ShowMessage(kInvalidDoseMedium);
        return;
    }
    runtime::Array1<QString> species;
    if (!PrepareDoseWindow(database, species))
        return;
    runtime::Array1<QString> types;
    bool canceled = false;
    RetrieveTRVType(database, mediaType, types, canceled);
    if (canceled)
        return;
    // Each contaminant takes the TRV of the first listed type that has one; 0 where none does.
    runtime::Array1<double> trvs(1, std::max(analytes.UBound(), 0L));
    for (long i = 1; i <= analytes.UBound(); ++i) {
        for (long t = 1; t <= types.UBound(); ++t) {
            double value = 0;
            bool exists = false;
            RetrieveTRVValue(database, mediaType, analytes(i), types(t), value, exists);
            if (exists) {
                trvs(i) = value;
                break;
            }
        }
    }
    frmShowTerrRiskRatio window;
    window.setTRVs(trvs);
    ShowDoseWindow(window, m_reports, database, analytes, concentrations, species);
}

void EcoRisk::ShowTRVValues(qint32 mediaType, const runtime::Array1<QString>& analytes, dao::Database& database)
{
    m_database = &database;
    switch (mediaType) {
    case SurfaceWater: modEcoMessages::ShowMessage(QStringLiteral("No TRVs available for surface water.")); return;
    case Sediment: modEcoMessages::ShowMessage(QStringLiteral("No TRV values available for sediment.")); return;
    case Biota: modEcoMessages::ShowMessage(QStringLiteral("No TRVs available for biota.")); return;
    case Soil: break;
    default: return;
    }
    std::optional<dao::Recordset> selection;
    bool ok = true;
    modDatabaseRoutines::OpenRecordsetForKeyList(analytes, database, QString::fromLatin1(kSoilBenchmarks),
                                                 QStringLiteral("Analyte"), selection, ok);
    if (!ok || !selection)
        return;
    ShowSoilTRVRows(*selection, database);
    selection->Close();
    m_reports.GatherModifiedFrom(m_soilTRVs->Reports());
}

void EcoRisk::ShowSoilTRVRows(dao::Recordset& selection, dao::Database& database)
{
    m_soilTRVs = std::make_unique<clsEcoSOTRV>();
    m_reports.HandOnTo(m_soilTRVs->Reports());
    m_soilTRVs->setSOTRVRecordset(&selection);
    m_soilTRVs->setDatabase(&database);
    mfrmTRVShowSO = std::make_unique<frmTRVShowSO>();
    m_soilTRVs->ShowSoilTRVs(*mfrmTRVShowSO);
}

bool EcoRisk::SoilRowsExist(const runtime::Array1<QString>& analytes, dao::Database& database)
{
    std::optional<dao::Recordset> selection;
    bool ok = true;
    modDatabaseRoutines::OpenRecordsetForKeyList(analytes, database, QString::fromLatin1(kSoilBenchmarks),
                                                 QStringLiteral("Analyte"), selection, ok);
    if (selection)
        selection->Close();
    return ok && selection;
}

void EcoRisk::ChartTRVs(dao::Database& database, const QString& analyte)
{
    runtime::Array1<QString> names;
    runtime::Array1<double> values;
    modHistogramLists::TRVHistogramList(*this, database, m_mediaType, analyte, names, values);
    ShowHistogramChart(m_reports, names, values, modHistogramLists::TRVHistogramTitle(analyte),
                       modHistogramLists::TRVHistogramAxisText(), m_mediaType, std::nullopt);
}

void EcoRisk::BrowseTRVTables(qint32 mediaType)
{
    BrowseUntilCanceled(m_installationPath, m_browsed, m_reports, Dialogs(), BrowseKind::Tables, mediaType,
                        [this](qint32 medium, const runtime::Array1<QString>& analytes) {
        m_mediaType = medium;
        m_analytes = analytes;
        switch (m_mediaType) {
        case SurfaceWater: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for surface water.")); return;
        case Sediment: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for sediment.")); return;
        case Biota: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for Biota.")); return;
        default: break;
        }
        if (m_analytes.UBound() < 1)
            return;
        std::optional<dao::Recordset> selection;
        bool ok = true;
        modDatabaseRoutines::OpenRecordsetForKeyList(m_analytes, m_browsed, QString::fromLatin1(kSoilBenchmarks),
                                                     QStringLiteral("Analyte"), selection, ok);
        if (!ok || !selection)
            return;
        m_database = &m_browsed;
        ShowSoilTRVRows(*selection, m_browsed);
        selection->Close();
        MergeModifiedReports(m_reports, m_soilTRVs->Reports());
    });
}

void EcoRisk::BrowseTRVHistograms(qint32 mediaType)
{
    m_mediaType = mediaType;
    BrowseUntilCanceled(m_installationPath, m_browsed, m_reports, Dialogs(), BrowseKind::Histograms, m_mediaType,
                        [this](qint32 medium, const runtime::Array1<QString>& analytes) {
        m_mediaType = medium;
        m_analytes = analytes;
        switch (m_mediaType) {
        case SurfaceWater:
            modEcoMessages::ShowMessage(QStringLiteral("There are currently no TRVs for surface water."));
            return;
        case Sediment: modEcoMessages::ShowMessage(QStringLiteral("There are currently no TRVs for sediment.")); return;
        case Biota: modEcoMessages::ShowMessage(QStringLiteral("There are currently no TRVs for biota.")); return;
        default: break;
        }
        if (m_analytes.UBound() < 1 || !SoilRowsExist(m_analytes, m_browsed))
            return;
        m_database = &m_browsed;
        ChartTRVs(m_browsed, m_analytes(1));
    });
}

void EcoRisk::ShowTRVHistogram(dao::Database& database, qint32 mediaType, const runtime::Array1<QString>& analyte)
{
    m_mediaType = mediaType;
    m_analytes = analyte;
    m_reports.ClearModifiedReports();
    switch (mediaType) {
    case SurfaceWater: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for surface water.")); return;
    case Sediment: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for sediment.")); return;
    case Biota: modEcoMessages::ShowMessage(QStringLiteral("No TRVs for biota.")); return;
    case Soil: break;
    default: return;
    }
    if (analyte.UBound() < 1 || !SoilRowsExist(analyte, database))
        return;
    m_database = &database;
    ChartTRVs(database, analyte(1));
}

void EcoRisk::SetTerrestrialExposureParameters(dao::Database& database)
{
    std::optional<dao::Recordset> first;
    bool ok = false;
    modDatabaseRoutines::OpenRecordsetChecked(ExposureTableOfClass(QStringLiteral("SSL")), first, database, ok);
    if (!ok)
        return;
    first->Close();
    runtime::Array1<QString> species;
    ok = false;
    modEcoRiskRoutines::RetrieveTerrestrialReceptorList(database, species, ok);
    if (!ok || species.UBound() < 1)
        return;
    frmSetTerrSpeciesExposureParameters editor;
    editor.setDatabase(&database);
    editor.setSpeciesChoices(species);
    m_reports.HandOnTo(editor.Reports());
    editor.ShowTheEditor();
    m_reports.GatherModifiedFrom(editor.Reports());
}

void EcoRisk::SetTerrestrialContaminantParameters(dao::Database& database, const QString& contaminant)
{
    const QString table = QString::fromLatin1(kSoilBenchmarks);
    std::optional<dao::Recordset> opened;
    bool opens = false;
    modDatabaseRoutines::OpenRecordsetChecked(table, opened, database, opens);
    if (opened)
        opened->Close();
    runtime::Array1<QString> names;
    bool read = false;
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, table, QStringLiteral("Analyte"), names, read);
    if (!opens || !read)
        return;
    frmSetTerrModelingContaminantParameters editor;
    editor.setDatabase(&database);
    editor.setContaminantChoices(names);
    editor.setContaminantSelected(contaminant);
    m_reports.HandOnTo(editor.Reports());
    editor.ShowTheEditor();
    m_reports.GatherModifiedFrom(editor.Reports());
}

}  // namespace ecological
