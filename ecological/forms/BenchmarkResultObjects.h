#pragma once

// One object per benchmark view between the screening class and the medium's result window:
// it carries the view's inputs (the selected rows, the workspace, the open reports, the
// concentrations and names for ratios and screens, the medium's site constants) into a fresh
// window, shows it in one display, and carries back the reports appended to and the constants
// as the user last applied them. The window is closed before a show returns.

#include "ecological/forms/BenchmarkShowForms.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

namespace ecological {

class clsEcoBenchmarkResult {
public:
    virtual ~clsEcoBenchmarkResult() = default;

    long NumberOfModifiedReports() const { return m_reports.NumberOfModifiedReports(); }
    bool ModifiedReports(long index, long& report) const { return m_reports.ModifiedReports(index, report); }
    com::ReportHandOver& Reports() { return m_reports; }
    void setHTMLReportID(long report) { m_reports.setCurrentReport(report); }
    void setHTMLReportNames(long index, const QString& name) { m_reports.setReportName(index, name); }
    void setHTMLReportDirectories(long index, const QString& directory)
    {
        m_reports.setReportDirectory(index, directory);
    }
    void setHTMLReportFiles(long index, const QString& file) { m_reports.setTemporaryFile(index, file); }

    void setDatabase(dao::Database* database) { m_database = database; }
    const runtime::Array1<double>& Concentrations() const { return m_concentrations; }
    void setConcentrations(const runtime::Array1<double>& values) { m_concentrations = values; }
    const runtime::Array1<QString>& SelectedAnalytes() const { return m_analytes; }
    void setSelectedAnalytes(const runtime::Array1<QString>& names) { m_analytes = names; }

protected:
    // Feeds the window, shows it in the display and reads it back.
    void ShowIn(frmBenchmarkShow& window, BenchmarkDisplay display);
    // The medium's constants into the window before the reports, and back after the display.
    virtual void GiveSiteConstants(frmBenchmarkShow& /*window*/, BenchmarkDisplay /*display*/) {}
    virtual void ReadSiteConstants(frmBenchmarkShow& /*window*/) {}

    dao::Recordset* m_records = nullptr;

private:
    com::ReportHandOver m_reports;
    dao::Database* m_database = nullptr;
    runtime::Array1<double> m_concentrations;
    runtime::Array1<QString> m_analytes;
};

class clsEcoSWBenchmark : public clsEcoBenchmarkResult {
public:
    // Each let through its range check.
    qint32 WaterType() const { return m_waterType; }
    void setWaterType(qint32 waterType);
    double Hardness() const { return m_hardness; }
    void setHardness(double hardness);
    double pH() const { return m_pH; }
    void setpH(double pH);
    void setSWBenchmarkRecordset(dao::Recordset* records) { m_records = records; }

    void ShowSurfaceWaterBenchmarks(frmBenchmarkShowSW& window) { ShowIn(window, BenchmarkDisplay::Values); }
    void ShowSurfaceWaterRatios(frmBenchmarkShowSW& window) { ShowIn(window, BenchmarkDisplay::Ratios); }
    void ShowSurfaceWaterScreens(frmBenchmarkShowSW& window) { ShowIn(window, BenchmarkDisplay::Screens); }

protected:
    void GiveSiteConstants(frmBenchmarkShow& window, BenchmarkDisplay display) override;
    void ReadSiteConstants(frmBenchmarkShow& window) override;

private:
    qint32 m_waterType = 0;
    double m_hardness = 0;
    double m_pH = 0;
};

class clsEcoSDBenchmark : public clsEcoBenchmarkResult {
public:
    double OrganicCarbonSediment() const { return m_organicCarbon; }
    void setOrganicCarbonSediment(double fraction);
    void setSDBenchmarkRecordset(dao::Recordset* records) { m_records = records; }

    // The value display leaves the window's fraction as its creator set it.
    void ShowSedimentBenchmarks(frmBenchmarkShowSD& window) { ShowIn(window, BenchmarkDisplay::Values); }
    void ShowSedimentRatios(frmBenchmarkShowSD& window) { ShowIn(window, BenchmarkDisplay::Ratios); }
    void ShowSedimentScreens(frmBenchmarkShowSD& window) { ShowIn(window, BenchmarkDisplay::Screens); }

protected:
    void GiveSiteConstants(frmBenchmarkShow& window, BenchmarkDisplay display) override;
    void ReadSiteConstants(frmBenchmarkShow& window) override;

private:
    double m_organicCarbon = 0;
};

class clsEcoSOBenchmark : public clsEcoBenchmarkResult {
public:
    void setSOBenchmarkRecordset(dao::Recordset* records) { m_records = records; }
    void ShowSoilBenchmarks(frmBenchmarkShowSO& window) { ShowIn(window, BenchmarkDisplay::Values); }
    void ShowSoilRatios(frmBenchmarkShowSO& window) { ShowIn(window, BenchmarkDisplay::Ratios); }
    void ShowSoilScreens(frmBenchmarkShowSO& window) { ShowIn(window, BenchmarkDisplay::Screens); }
};

class clsEcoBIOBenchmark : public clsEcoBenchmarkResult {
public:
    void setBIOBenchmarkRecordset(dao::Recordset* records) { m_records = records; }
    void ShowBiotaBenchmarks(frmBenchmarkShowBIO& window) { ShowIn(window, BenchmarkDisplay::Values); }
    void ShowBiotaRatios(frmBenchmarkShowBIO& window) { ShowIn(window, BenchmarkDisplay::Ratios); }
    void ShowBiotaScreens(frmBenchmarkShowBIO& window) { ShowIn(window, BenchmarkDisplay::Screens); }
};

// The soil TRVs of the selected contaminants in the soil TRV window.
class clsEcoSOTRV : public clsEcoBenchmarkResult {
public:
    void setSOTRVRecordset(dao::Recordset* records) { m_records = records; }
    void ShowSoilTRVs(frmTRVShowSO& window) { ShowIn(window, BenchmarkDisplay::Values); }
};

}  // namespace ecological
