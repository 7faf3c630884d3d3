#pragma once

// What the program asks of the ecological component's terrestrial wildlife model: the daily
// dose a receptor takes up per soil concentration, toxicity reference values (TRVs), hazard
// ratios and screens, and the soil concentration whose dose equals a TRV. The component
// registers a class under kEcoRiskClassId that implements it; the program creates one per task.
//
// Pathway flags are positions 1 to 4: food ingestion, soil ingestion, dermal contact,
// inhalation. Concentration and result lists are used from position 1. The plain members
// always ask the user; the Plexa members ask only when their query flag says so.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace ecological {

class IEcoRisk {
public:
    virtual ~IEcoRisk() = default;

    virtual void RetrieveDailyDose(const QString& contaminant, const runtime::Array1<double>& concentrations,
                                   dao::Database& database, QString& speciesName, QString& sexAge,
                                   QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                   runtime::Array1<double>& dailyDoses, bool& retrieveCanceled) = 0;
    virtual void PlexaRetrieveDailyDose(const QString& contaminant, const runtime::Array1<double>& concentrations,
                                        qint32 mediaType, dao::Database& database, QString& speciesName,
                                        QString& sexAge, QString& pathwaysSelected,
                                        runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& dailyDoses,
                                        bool& retrieveCanceled, bool queryForDoseType) = 0;
    virtual void RetrieveDailyRiskRatio(const QString& contaminant, qint32 mediaType,
                                        const runtime::Array1<double>& concentrations, dao::Database& database,
                                        QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                        double& trvValue, QString& pathwaysSelected,
                                        runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& ratios,
                                        bool& retrieveCanceled) = 0;
    virtual void PlexaRetrieveDailyRiskRatio(const QString& contaminant, qint32 mediaType,
                                             const runtime::Array1<double>& concentrations, dao::Database& database,
                                             QString& speciesName, QString& sexAge, QString& trvType,
                                             bool& trvExists, double& trvValue, QString& pathwaysSelected,
                                             runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& ratios,
                                             bool& retrieveCanceled, bool queryForRatioType) = 0;
    virtual void RetrieveDailyRiskScreen(const QString& contaminant, qint32 mediaType,
                                         const runtime::Array1<double>& concentrations, dao::Database& database,
                                         QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                         double& trvValue, QString& pathwaysSelected,
                                         runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& ratios,
                                         runtime::Array1<bool>& screens, bool& retrieveCanceled) = 0;
    virtual void PlexaRetrieveDailyRiskScreen(const QString& contaminant, qint32 mediaType,
                                              const runtime::Array1<double>& concentrations, dao::Database& database,
                                              QString& speciesName, QString& sexAge, QString& trvType,
                                              bool& trvExists, double& trvValue, QString& pathwaysSelected,
                                              runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& ratios,
                                              runtime::Array1<bool>& screens, bool& retrieveCanceled,
                                              bool queryForScreenType) = 0;
    // Asks the user for one TRV type or an ordered list of them.
    virtual void RetrieveTRVType(dao::Database& database, qint32 mediaType, runtime::Array1<QString>& trvTypes,
                                 bool& retrieveCanceled) = 0;
    // The soil concentration whose total daily dose equals the TRV.
    virtual void PlexaRetrieveDailyDosePRGforGivenTRV(const QString& analyte, qint32 mediaType,
                                                      dao::Database& database, QString& speciesName, QString& sexAge,
                                                      double trvValue, double& prgValue, bool& prgExists,
                                                      QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                                      bool& retrieveCanceled, bool queryForRatioType) = 0;
    virtual void RetrieveTRVValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                  const QString& trvType, double& trvValue, bool& trvExists) = 0;
    virtual void PlexaRetrieveTRVValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                       QString& trvType, double& trvValue, bool& retrieveCanceled, bool& trvExists,
                                       bool queryForTRVType, bool showMessages) = 0;
};

}  // namespace ecological
