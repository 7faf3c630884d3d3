#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/BenchmarkWindowLogic.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/benchmarks/modHistogramLists.h"
#include "ecological/dialogs/BrowseChoice.h"
#include "ecological/forms/BrowseLoops.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/forms/BenchmarkResultObjects.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/EcologicalClasses.h"
#include "ecological/forms/frmSetPhysicalParameters.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/UiServices.h"

#include <optional>

namespace ecological {

namespace {

const QString kPhysicalTable = QString::fromLatin1(kPhysicalParameters);

// The table of the physical parameters, opened for the write-back; none after its message.
std::optional<dao::Recordset> OpenPhysicalParameters(dao::Database& database)
{
    std::optional<dao::Recordset> table;
    bool ok = false;
    modDatabaseRoutines::OpenRecordsetChecked(kPhysicalTable, table, database, ok);
    if (!ok)
        table.reset();
    return table;
}

// Writes the values the table has rows for and names the rows it lacks in one message.
void WriteBack(dao::Recordset& table, const modBenchmarkRoutines::PhysicalParameterValues& values)
{
    try {
        const QString missing =
            modBenchmarkRoutines::MissingPhysicalParametersMessage(modBenchmarkRoutines::SavePhysicalParameters(table, values));
        if (!missing.isEmpty())
            ui::MsgBox(missing);
    } catch (const dao::DaoError& error) {
        ui::MsgBox(QStringLiteral("The physical parameters could not be saved in \"%1\": %2")
                       .arg(kPhysicalTable, error.description()));
    }
}

// A stored constant without a number reaches a let as a value its range check refuses, so the
// user gets the check's message and the default, which is then stored.
double AsStored(const std::optional<double>& value)
{
    return value.value_or(kSiteConstantNotANumber);
}

qint32 AsStored(const std::optional<qint32>& value)
{
    return value.value_or(qint32(kSiteConstantNotANumber));
}

// The surface-water constants and the sediment fraction as the workspace stores them.
struct StoredConstants {
    std::optional<qint32> waterType;
    std::optional<double> hardness;
    std::optional<double> pH;
    std::optional<double> sediment;
};

StoredConstants ReadWaterAndSedimentConstants(dao::Database& database)
{
    StoredConstants stored;
    modBenchmarkRoutines::RetrieveSurfaceWaterPhysicalParameters(database, stored.waterType, stored.hardness,
                                                                 stored.pH);
    modBenchmarkRoutines::RetrieveSedimentOrganicCarbon(database, stored.sediment);
    return stored;
}

}  // namespace

EcoBenchmarkScreening::EcoBenchmarkScreening() : EcoBenchmarkScreening(std::make_shared<EcoChoiceDialogsOnScreen>()) {}

EcoBenchmarkScreening::EcoBenchmarkScreening(std::shared_ptr<EcoChoiceDialogs> dialogs)
    : BenchmarkRetrieval(std::move(dialogs))
{
}

EcoBenchmarkScreening::~EcoBenchmarkScreening() = default;

void EcoBenchmarkScreening::SetPhysicalParameters(dao::Database& database)
{
    std::optional<dao::Recordset> table = OpenPhysicalParameters(database);
    if (!table) {
        ui::MsgBox(QStringLiteral("Unable to open ") + kPhysicalTable + QStringLiteral(" in ") + database.Name() +
                   QStringLiteral(".  Ecological risk may not be setup or setup inproperly.  Please setup the "
                                  "ecological risk for this file (again if necessary)."));
        return;
    }
    const StoredConstants stored = ReadWaterAndSedimentConstants(database);
    std::optional<double> soil;
    modBenchmarkRoutines::RetrieveSoilOrganicCarbon(database, soil);

    frmSetPhysicalParameters editor;
    editor.setHardness(AsStored(stored.hardness));
    editor.setpH(AsStored(stored.pH));
    editor.setWaterType(AsStored(stored.waterType));
    editor.setOrganicCarbonSediment(AsStored(stored.sediment));
    editor.setOrganicCarbonSoil(AsStored(soil));
    m_reports.HandOnTo(editor.Reports());
    connect(&editor, &frmSetPhysicalParameters::HTMLWasUpdated, this, &EcoBenchmarkScreening::HTMLWasUpdated);
    editor.ShowTheParameters();

    // The editor has no Cancel: what it holds when it closes is written.
    SetWaterType(editor.WaterType());
    SetHardness(editor.Hardness());
    SetpH(editor.pH());
    SetOrganicCarbonSediment(editor.OrganicCarbonSediment());
    SetOrganicCarbonSoil(editor.OrganicCarbonSoil());
    m_reports.GatherModifiedFrom(editor.Reports());
    WriteBack(*table, {WaterType(), Hardness(), this->pH(), OrganicCarbonSediment(), OrganicCarbonSoil()});
}

void EcoBenchmarkScreening::ShowBenchmarkValues(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                                dao::Database& database)
{
    ShowView(BenchmarkDisplay::Values, mediaType, analytes, nullptr, database);
}

void EcoBenchmarkScreening::ShowBenchmarkRatios(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                                const runtime::Array1<double>& concentrations,
                                                dao::Database& database)
{
    ShowView(BenchmarkDisplay::Ratios, mediaType, analytes, &concentrations, database);
}

void EcoBenchmarkScreening::ShowBenchmarkScreens(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                                 const runtime::Array1<double>& concentrations,
                                                 dao::Database& database)
{
    ShowView(BenchmarkDisplay::Screens, mediaType, analytes, &concentrations, database);
}

void EcoBenchmarkScreening::ShowView(BenchmarkDisplay display, qint32 mediaType,
                                     const runtime::Array1<QString>& analytes,
                                     const runtime::Array1<double>* concentrations, dao::Database& database)
{
    std::optional<dao::Recordset> table = OpenPhysicalParameters(database);
    // The workspace values as read; the objects' and windows' lets check their ranges.
    const auto [waterType, hardness, pH, sediment] = ReadWaterAndSedimentConstants(database);
    // Values and screens take all four as read at once; ratios only the medium's, once its
    // rows are found. A constant without a number leaves the object's value as it was.
    if (display != BenchmarkDisplay::Ratios)
        StoreSiteConstantsAsRead(waterType, hardness, pH, sediment);

    const QString benchmarkTable = BenchmarkTableOfMedium(mediaType);
    if (benchmarkTable.isEmpty())
        return;
    std::optional<dao::Recordset> selection;
    bool ok = true;
    modDatabaseRoutines::OpenRecordsetForKeyList(analytes, database, benchmarkTable, QStringLiteral("Analyte"),
                                                 selection, ok);
    if (!ok || !selection)
        return;
    if (display == BenchmarkDisplay::Ratios && mediaType == SurfaceWater)
        StoreSiteConstantsAsRead(waterType, hardness, pH, std::nullopt);
    else if (display == BenchmarkDisplay::Ratios && mediaType == Sediment)
        StoreSiteConstantsAsRead(std::nullopt, std::nullopt, std::nullopt, sediment);
    m_database = &database;
    m_mediaType = mediaType;
    if (concentrations) {
        m_concentrations = *concentrations;
        m_analytes = analytes;
    }
    SiteValues site{AsStored(waterType), AsStored(hardness), AsStored(pH), AsStored(sediment)};
    clsEcoBenchmarkResult& result =
        ShowInMediumWindow(display, mediaType, *selection, database, site, concentrations, analytes);
    selection->Close();
    modBenchmarkRoutines::PhysicalParameterValues written;
    if (mediaType == SurfaceWater) {
        SetWaterType(site.waterType);
        SetHardness(site.hardness);
        SetpH(site.pH);
        written.waterType = WaterType();
        written.hardness = Hardness();
        written.pH = this->pH();
    } else if (mediaType == Sediment) {
        SetOrganicCarbonSediment(site.organicCarbonSediment);
        written.organicCarbonSediment = OrganicCarbonSediment();
    }
    if (table && (written.waterType || written.organicCarbonSediment))
        WriteBack(*table, written);
    m_reports.GatherModifiedFrom(result.Reports());
}

clsEcoBenchmarkResult& EcoBenchmarkScreening::ShowInMediumWindow(BenchmarkDisplay display, qint32 mediaType,
                                                                 dao::Recordset& selection, dao::Database& database,
                                                                 SiteValues& site,
                                                                 const runtime::Array1<double>* concentrations,
                                                                 const runtime::Array1<QString>& analytes)
{
    const auto feed = [&](clsEcoBenchmarkResult& object) {
        object.setDatabase(&database);
        m_reports.HandOnTo(object.Reports());
        object.setSelectedAnalytes(analytes);
        if (concentrations)
            object.setConcentrations(*concentrations);
    };
    switch (mediaType) {
    case SurfaceWater: {
        m_sw = std::make_unique<clsEcoSWBenchmark>();
        feed(*m_sw);
        m_sw->setSWBenchmarkRecordset(&selection);
        m_sw->setWaterType(site.waterType);
        m_sw->setHardness(site.hardness);
        m_sw->setpH(site.pH);
        mfrmBenchmarkShowSW = std::make_unique<frmBenchmarkShowSW>();
        connect(mfrmBenchmarkShowSW.get(), &frmBenchmarkShow::HTMLWasUpdated, this,
                &EcoBenchmarkScreening::HTMLWasUpdated);
        if (display == BenchmarkDisplay::Values)
            m_sw->ShowSurfaceWaterBenchmarks(*mfrmBenchmarkShowSW);
        else if (display == BenchmarkDisplay::Ratios)
            m_sw->ShowSurfaceWaterRatios(*mfrmBenchmarkShowSW);
        else
            m_sw->ShowSurfaceWaterScreens(*mfrmBenchmarkShowSW);
        site.waterType = m_sw->WaterType();
        site.hardness = m_sw->Hardness();
        site.pH = m_sw->pH();
        return *m_sw;
    }
    case Sediment: {
        m_sd = std::make_unique<clsEcoSDBenchmark>();
        feed(*m_sd);
        m_sd->setSDBenchmarkRecordset(&selection);
        m_sd->setOrganicCarbonSediment(site.organicCarbonSediment);
        mfrmBenchmarkShowSD = std::make_unique<frmBenchmarkShowSD>();
        mfrmBenchmarkShowSD->setOrganicCarbonSediment(site.organicCarbonSediment);
        connect(mfrmBenchmarkShowSD.get(), &frmBenchmarkShow::HTMLWasUpdated, this,
                &EcoBenchmarkScreening::HTMLWasUpdated);
        if (display == BenchmarkDisplay::Values)
            m_sd->ShowSedimentBenchmarks(*mfrmBenchmarkShowSD);
        else if (display == BenchmarkDisplay::Ratios)
            m_sd->ShowSedimentRatios(*mfrmBenchmarkShowSD);
        else
            m_sd->ShowSedimentScreens(*mfrmBenchmarkShowSD);
        site.organicCarbonSediment = m_sd->OrganicCarbonSediment();
        return *m_sd;
    }
    case Soil: {
        m_so = std::make_unique<clsEcoSOBenchmark>();
        feed(*m_so);
        m_so->setSOBenchmarkRecordset(&selection);
        mfrmBenchmarkShowSO = std::make_unique<frmBenchmarkShowSO>();
        connect(mfrmBenchmarkShowSO.get(), &frmBenchmarkShow::HTMLWasUpdated, this,
                &EcoBenchmarkScreening::HTMLWasUpdated);
        if (display == BenchmarkDisplay::Values)
            m_so->ShowSoilBenchmarks(*mfrmBenchmarkShowSO);
        else if (display == BenchmarkDisplay::Ratios)
            m_so->ShowSoilRatios(*mfrmBenchmarkShowSO);
        else
            m_so->ShowSoilScreens(*mfrmBenchmarkShowSO);
        return *m_so;
    }
    default: {
        m_bio = std::make_unique<clsEcoBIOBenchmark>();
        feed(*m_bio);
        m_bio->setBIOBenchmarkRecordset(&selection);
        mfrmBenchmarkShowBIO = std::make_unique<frmBenchmarkShowBIO>();
        if (display == BenchmarkDisplay::Values)
            m_bio->ShowBiotaBenchmarks(*mfrmBenchmarkShowBIO);
        else if (display == BenchmarkDisplay::Ratios)
            m_bio->ShowBiotaRatios(*mfrmBenchmarkShowBIO);
        else
            m_bio->ShowBiotaScreens(*mfrmBenchmarkShowBIO);
        return *m_bio;
    }
    }
}

void EcoBenchmarkScreening::BrowseBenchmarkTables(qint32 mediaType)
{
    BrowseUntilCanceled(m_installationPath, m_browsed, m_reports, Dialogs(), BrowseKind::Tables, mediaType,
                        [this](qint32 medium, const runtime::Array1<QString>& analytes) {
        m_mediaType = medium;
        m_analytes = analytes;
        // Nothing chosen: the browse window comes back.
        if (m_analytes.UBound() < 1)
            return;
        std::optional<dao::Recordset> selection;
        bool ok = true;
        modDatabaseRoutines::OpenRecordsetForKeyList(m_analytes, m_browsed, BenchmarkTableOfMedium(m_mediaType),
                                                     QStringLiteral("Analyte"), selection, ok);
        if (!ok || !selection)
            return;
        m_database = &m_browsed;
        // Browsing shows the stored benchmarks under fixed site constants; the picked file's
        // own constants are neither read nor written.
        const ChartPhysicalParameters fixed;
        SiteValues site{fixed.waterType, fixed.hardness, fixed.pH, fixed.organicCarbonSediment};
        const runtime::Array1<QString> none;
        clsEcoBenchmarkResult& result =
            ShowInMediumWindow(BenchmarkDisplay::Values, m_mediaType, *selection, m_browsed, site, nullptr, none);
        selection->Close();
        MergeModifiedReports(m_reports, result.Reports());
    });
}

bool EcoBenchmarkScreening::ChartBenchmarks(dao::Database& database)
{
    std::optional<dao::Recordset> selection;
    bool ok = true;
    modDatabaseRoutines::OpenRecordsetForKeyList(m_analytes, database, BenchmarkTableOfMedium(m_mediaType),
                                                 QStringLiteral("Analyte"), selection, ok);
    if (!ok || !selection)
        return false;
    selection->Close();
    m_database = &database;
    const QString analyte = m_analytes(1);
    runtime::Array1<QString> names;
    runtime::Array1<double> values;
    modHistogramLists::BenchmarkHistogramList(*this, database, m_mediaType, analyte, names, values);
    // The footnote states the parameters the values were transformed with: those the
    // retrievals just read from this database.
    const ChartPhysicalParameters used{WaterType(), Hardness(), pH(), OrganicCarbonSediment()};
    ShowHistogramChart(m_reports, names, values, modHistogramLists::BenchmarkHistogramTitle(m_mediaType, analyte),
                       modHistogramLists::BenchmarkHistogramAxisText(m_mediaType), m_mediaType, used);
    return true;
}

void EcoBenchmarkScreening::ShowBenchmarkHistogram(dao::Database& database, qint32 mediaType,
                                                   const runtime::Array1<QString>& analyte)
{
    m_mediaType = mediaType;
    m_analytes = analyte;
    m_reports.ClearModifiedReports();
    if (BenchmarkTableOfMedium(mediaType).isEmpty())
        return;
    ChartBenchmarks(database);
}

void EcoBenchmarkScreening::BrowseBenchmarkHistograms(qint32 mediaType)
{
    m_mediaType = mediaType;
    BrowseUntilCanceled(m_installationPath, m_browsed, m_reports, Dialogs(), BrowseKind::Histograms, m_mediaType,
                        [this](qint32 medium, const runtime::Array1<QString>& analytes) {
        m_mediaType = medium;
        m_analytes = analytes;
        if (m_analytes.UBound() < 1)
            return;
        ChartBenchmarks(m_browsed);
    });
}

}  // namespace ecological
