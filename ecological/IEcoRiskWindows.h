#pragma once

// What the program asks of the ecological component's terrestrial wildlife model with windows:
// the daily exposure doses of a species at the soil concentrations of the selected
// contaminants, those doses over the contaminants' TRVs, and the soil TRVs themselves. The
// class registered under kEcoRiskClassId offers it beside IEcoRisk.
//
// The report hand-over is that of IEcoBenchmarkWindows: the open reports before a call, the
// reports the window appended to after it (a call replaces the list of the one before).

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace ecological {

class IEcoRiskWindows {
public:
    virtual ~IEcoRiskWindows() = default;

    virtual long NumberOfModifiedReports() const = 0;
    virtual bool ModifiedReports(long index, long& report) const = 0;
    virtual void setHTMLReportID(long report) = 0;
    virtual void setHTMLReportNames(long index, const QString& name) = 0;
    virtual void setHTMLReportDirectories(long index, const QString& directory) = 0;
    virtual void setHTMLReportFiles(long index, const QString& file) = 0;
    // The folder the browse file dialogs start in.
    virtual void setInstallationPath(const QString& path) = 0;

    // Soil (medium 2) only; another medium is refused with a message.
    virtual void ShowDailyExposureDose(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                       const runtime::Array1<double>& concentrations, dao::Database& database) = 0;
    virtual void ShowDailyRiskRatio(qint32 mediaType, const runtime::Array1<QString>& analytes,
                                    const runtime::Array1<double>& concentrations, dao::Database& database) = 0;
    virtual void ShowTRVValues(qint32 mediaType, const runtime::Array1<QString>& analytes,
                               dao::Database& database) = 0;
    // The editor of the species' exposure parameters, which stores what the user saves.
    virtual void SetTerrestrialExposureParameters(dao::Database& database) = 0;
    // The editor of the contaminants' uptake-model parameters, opened on the contaminant named
    // (else the first of the soil benchmark table).
    virtual void SetTerrestrialContaminantParameters(dao::Database& database, const QString& contaminant) = 0;

    // A benchmark database the user picks, then, until the browse window is cancelled, the soil
    // TRV table of the contaminants chosen (or the TRV histogram of one); other media are
    // answered with a message. Opens on mediaType.
    virtual void BrowseTRVTables(qint32 mediaType) = 0;
    virtual void BrowseTRVHistograms(qint32 mediaType) = 0;
    // The bar chart of every soil TRV type of "Soil TRV Choices" that has a TRV for analyte(1).
    virtual void ShowTRVHistogram(dao::Database& database, qint32 mediaType,
                                  const runtime::Array1<QString>& analyte) = 0;
};

}  // namespace ecological
