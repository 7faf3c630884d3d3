#pragma once

// The public classes of the ecological component as the program creates them by identifier:
// the benchmark and terrestrial retrievals with their choice dialogs shown on screen.

#include "ecological/IEcoBenchmarkWindows.h"
#include "ecological/IEcoRiskWindows.h"
#include "ecological/retrieval/BenchmarkRetrieval.h"
#include "ecological/retrieval/EcoRiskRetrieval.h"
#include "platform/com/ReportHandOver.h"

#include <QObject>

#include <memory>

namespace ecological {

class clsEcoSWBenchmark;
class clsEcoSDBenchmark;
class clsEcoSOBenchmark;
class clsEcoBIOBenchmark;
class frmBenchmarkShowSW;
class frmBenchmarkShowSD;
class frmBenchmarkShowSO;
class frmBenchmarkShowBIO;
class clsEcoBenchmarkResult;
class clsEcoSOTRV;
class frmTRVShowSO;
enum class BenchmarkDisplay;

class EcoBenchmarkScreening : public QObject, public BenchmarkRetrieval, public IEcoBenchmarkWindows {
    Q_OBJECT
public:
    EcoBenchmarkScreening();
    // With the choice and browse dialogs shown through `dialogs` (tests answer them).
    explicit EcoBenchmarkScreening(std::shared_ptr<EcoChoiceDialogs> dialogs);
    ~EcoBenchmarkScreening() override;

    // The program folder, where the browse dialogs start.
    QString InstallationPath() const { return m_installationPath; }
    void setInstallationPath(const QString& path) override { m_installationPath = path; }

    // The report hand-over.
    long NumberOfModifiedReports() const override { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const override { return m_reports.ModifiedReports(index, report); }
    void setHTMLReportID(long report) override { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) override { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory) override
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) override { m_reports.setTemporaryFile(index, file); }

    // The last inputs of a table call.
    void setDatabase(dao::Database* database) { m_database = database; }
    const runtime::Array1<double>& Concentrations() const { return m_concentrations; }
    void setConcentrations(const runtime::Array1<double>& values) { m_concentrations = values; }
    const runtime::Array1<QString>& SelectedAnalytes() const { return m_analytes; }
    void setSelectedAnalytes(const runtime::Array1<QString>& names) { m_analytes = names; }
    qint32 MediaType() const { return m_mediaType; }
    void setMediaType(qint32 media) { m_mediaType = media; }

    void SetPhysicalParameters(dao::Database& database) override;
    void ShowBenchmarkValues(qint32 mediaType, const runtime::Array1<QString>& analytes,
                             dao::Database& database) override;
    void ShowBenchmarkRatios(qint32 mediaType, const runtime::Array1<QString>& analytes,
                             const runtime::Array1<double>& concentrations, dao::Database& database) override;
    void ShowBenchmarkScreens(qint32 mediaType, const runtime::Array1<QString>& analytes,
                              const runtime::Array1<double>& concentrations, dao::Database& database) override;
    void ShowBenchmarkHistogram(dao::Database& database, qint32 mediaType,
                                const runtime::Array1<QString>& analyte) override;
    void BrowseBenchmarkTables(qint32 mediaType) override;
    void BrowseBenchmarkHistograms(qint32 mediaType) override;
    // The database of the last table or chart shown (the picked file while browsing).
    dao::Database* Database() const { return m_database; }

signals:
    // Relayed from the sediment, soil and surface-water windows, which never raise it.
    void HTMLWasUpdated(long alReportId);

private:
    // The site constants a medium's window opens with and, after it, as last applied.
    struct SiteValues {
        qint32 waterType = 0;
        double hardness = 0;
        double pH = 0;
        double organicCarbonSediment = 0;
    };
    void ShowView(BenchmarkDisplay display, qint32 mediaType, const runtime::Array1<QString>& analytes,
                  const runtime::Array1<double>* concentrations, dao::Database& database);
    // The result object and window of the medium for the selected rows, shown in one display;
    // returns the object, whose reports list what the window appended to.
    clsEcoBenchmarkResult& ShowInMediumWindow(BenchmarkDisplay display, qint32 mediaType, dao::Recordset& selection,
                                              dao::Database& database, SiteValues& site,
                                              const runtime::Array1<double>* concentrations,
                                              const runtime::Array1<QString>& analytes);
    // The histogram of the selected analyte in the medium on the database; false when its rows
    // cannot be selected (after the message).
    bool ChartBenchmarks(dao::Database& database);

    com::ReportHandOver m_reports;
    QString m_installationPath;
    dao::Database* m_database = nullptr;
    runtime::Array1<double> m_concentrations;
    runtime::Array1<QString> m_analytes;
    qint32 m_mediaType = 0;
    // The latest result object and window of each medium.
    std::unique_ptr<clsEcoSWBenchmark> m_sw;
    std::unique_ptr<clsEcoSDBenchmark> m_sd;
    std::unique_ptr<clsEcoSOBenchmark> m_so;
    std::unique_ptr<clsEcoBIOBenchmark> m_bio;
    std::unique_ptr<frmBenchmarkShowSW> mfrmBenchmarkShowSW;
    std::unique_ptr<frmBenchmarkShowSD> mfrmBenchmarkShowSD;
    std::unique_ptr<frmBenchmarkShowSO> mfrmBenchmarkShowSO;
    std::unique_ptr<frmBenchmarkShowBIO> mfrmBenchmarkShowBIO;
    // The benchmark database picked for browsing, open while the object lives.
    dao::Database m_browsed;
};

class EcoRisk : public QObject, public EcoRiskRetrieval, public IEcoRiskWindows {
    Q_OBJECT
public:
    EcoRisk();
    explicit EcoRisk(std::shared_ptr<EcoChoiceDialogs> dialogs);
    ~EcoRisk() override;

    QString InstallationPath() const { return m_installationPath; }
    void setInstallationPath(const QString& path) override { m_installationPath = path; }

    long NumberOfModifiedReports() const override { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const override { return m_reports.ModifiedReports(index, report); }
    void setHTMLReportID(long report) override { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) override { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory) override
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) override { m_reports.setTemporaryFile(index, file); }

    // The browse state.
    const runtime::Array1<QString>& SelectedAnalytes() const { return m_analytes; }
    void setSelectedAnalytes(const runtime::Array1<QString>& names) { m_analytes = names; }
    qint32 MediaType() const { return m_mediaType; }
    void setMediaType(qint32 media) { m_mediaType = media; }
    void setDatabase(dao::Database* database) { m_database = database; }

    void ShowDailyExposureDose(qint32 mediaType, const runtime::Array1<QString>& analytes,
                               const runtime::Array1<double>& concentrations, dao::Database& database) override;
    void ShowDailyRiskRatio(qint32 mediaType, const runtime::Array1<QString>& analytes,
                            const runtime::Array1<double>& concentrations, dao::Database& database) override;
    void ShowTRVValues(qint32 mediaType, const runtime::Array1<QString>& analytes, dao::Database& database) override;
    void SetTerrestrialExposureParameters(dao::Database& database) override;
    void SetTerrestrialContaminantParameters(dao::Database& database, const QString& contaminant) override;
    void BrowseTRVTables(qint32 mediaType) override;
    void BrowseTRVHistograms(qint32 mediaType) override;
    void ShowTRVHistogram(dao::Database& database, qint32 mediaType,
                          const runtime::Array1<QString>& analyte) override;
    dao::Database* Database() const { return m_database; }

signals:
    // Declared for the program; never raised.
    void HTMLWasUpdated(long alReportId);

private:
    // The soil TRV window for the selected rows; the object keeps the reports it appended to.
    void ShowSoilTRVRows(dao::Recordset& selection, dao::Database& database);
    // The rows of the contaminants in the soil table of the database can be selected (else
    // the query's message).
    bool SoilRowsExist(const runtime::Array1<QString>& analytes, dao::Database& database);
    // The TRV histogram of the contaminant on the database.
    void ChartTRVs(dao::Database& database, const QString& analyte);

    com::ReportHandOver m_reports;
    QString m_installationPath;
    runtime::Array1<QString> m_analytes;
    qint32 m_mediaType = 0;
    dao::Database* m_database = nullptr;
    std::unique_ptr<clsEcoSOTRV> m_soilTRVs;
    std::unique_ptr<frmTRVShowSO> mfrmTRVShowSO;
    dao::Database m_browsed;
};

// Registers EcoBenchmarkScreening, EcoRisk and EcologicalRiskSetup under their identifiers and lets the component's
// messages reach the user as message boxes; the program calls it at start-up.
void RegisterEcologicalClasses();

}  // namespace ecological
