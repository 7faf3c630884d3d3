#pragma once

// The terrestrial retrievals of the ecological component: the total daily dose of a receptor
// per soil concentration over the pathways the user (or the caller) chose, TRVs by a type or
// by the user's ordered list, hazard ratios and screens, and the soil goal whose dose equals a
// TRV. The registered class of the component's window library is this one with the choice
// dialogs shown on screen.

#include "ecological/IEcoRisk.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"
#include "ecological/terrestrial/PathwayDoses.h"

#include <functional>
#include <memory>

namespace ecological {

// The search for the soil concentration whose dose equals the TRV, from a first estimate P (the
// TRV over the dose at 1): P itself when its dose is within a relative 0.0001 of the TRV,
// otherwise halving a bracket of P / 1000, P and P x 100 (widened when the TRV lies outside it)
// until the middle dose is within a relative 0.00001, for at most 100 iterations. dose fills the
// doses of a list of concentrations and returns false when it could not, which ends the search.
struct GoalSearch {
    enum Outcome { Found, NotFound, DoseFailed } outcome = NotFound;
    double goal = 0;
    int iterations = 0;  // iterations of the bracket search (0: the first estimate held)
};
using DoseOfList = std::function<bool(const runtime::Array1<double>& concentrations, runtime::Array1<double>& doses)>;
GoalSearch SearchGoalForTRV(double trv, double firstEstimate, const DoseOfList& dose);

class EcoRiskRetrieval : public IEcoRisk {
public:
    explicit EcoRiskRetrieval(std::shared_ptr<EcoChoiceDialogs> dialogs);

    void RetrieveDailyDose(const QString& contaminant, const runtime::Array1<double>& concentrations,
                           dao::Database& database, QString& speciesName, QString& sexAge, QString& pathwaysSelected,
                           runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& dailyDoses,
                           bool& retrieveCanceled) override;
    void PlexaRetrieveDailyDose(const QString& contaminant, const runtime::Array1<double>& concentrations,
                                qint32 mediaType, dao::Database& database, QString& speciesName, QString& sexAge,
                                QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                runtime::Array1<double>& dailyDoses, bool& retrieveCanceled,
                                bool queryForDoseType) override;
    void RetrieveDailyRiskRatio(const QString& contaminant, qint32 mediaType,
                                const runtime::Array1<double>& concentrations, dao::Database& database,
                                QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                double& trvValue, QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                runtime::Array1<double>& ratios, bool& retrieveCanceled) override;
    void PlexaRetrieveDailyRiskRatio(const QString& contaminant, qint32 mediaType,
                                     const runtime::Array1<double>& concentrations, dao::Database& database,
                                     QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                     double& trvValue, QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                     runtime::Array1<double>& ratios, bool& retrieveCanceled,
                                     bool queryForRatioType) override;
    void RetrieveDailyRiskScreen(const QString& contaminant, qint32 mediaType,
                                 const runtime::Array1<double>& concentrations, dao::Database& database,
                                 QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                 double& trvValue, QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                                 runtime::Array1<double>& ratios, runtime::Array1<bool>& screens,
                                 bool& retrieveCanceled) override;
    void PlexaRetrieveDailyRiskScreen(const QString& contaminant, qint32 mediaType,
                                      const runtime::Array1<double>& concentrations, dao::Database& database,
                                      QString& speciesName, QString& sexAge, QString& trvType, bool& trvExists,
                                      double& trvValue, QString& pathwaysSelected,
                                      runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& ratios,
                                      runtime::Array1<bool>& screens, bool& retrieveCanceled,
                                      bool queryForScreenType) override;
    void RetrieveTRVType(dao::Database& database, qint32 mediaType, runtime::Array1<QString>& trvTypes,
                         bool& retrieveCanceled) override;
    void PlexaRetrieveDailyDosePRGforGivenTRV(const QString& analyte, qint32 mediaType, dao::Database& database,
                                              QString& speciesName, QString& sexAge, double trvValue,
                                              double& prgValue, bool& prgExists, QString& pathwaysSelected,
                                              runtime::Array1<bool>& pathwayFlags, bool& retrieveCanceled,
                                              bool queryForRatioType) override;
    void RetrieveTRVValue(dao::Database& database, qint32 mediaType, const QString& analyte, const QString& trvType,
                          double& trvValue, bool& trvExists) override;
    void PlexaRetrieveTRVValue(dao::Database& database, qint32 mediaType, const QString& analyte, QString& trvType,
                               double& trvValue, bool& retrieveCanceled, bool& trvExists, bool queryForTRVType,
                               bool showMessages) override;

protected:
    EcoChoiceDialogs& Dialogs() { return *dialogs_; }

private:
    // The TRV of the first chosen type that has one; false when the user cancelled.
    bool ChooseTRV(dao::Database& database, const QString& analyte, QString& trvType, double& trvValue,
                   bool& trvExists, runtime::Array1<QString>& tried, bool& retrieveCanceled);
    // Ratios of the doses to the TRV, from a dose retrieval with the dialog.
    void RatiosWithDialog(const QString& contaminant, const runtime::Array1<double>& concentrations,
                          dao::Database& database, QString& speciesName, QString& sexAge, double trvValue,
                          QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                          runtime::Array1<double>& ratios, bool& retrieveCanceled);
    // The dose of a list of concentrations without a dialog; false when the call refused or a
    // pathway failed. What a failed pathway could not find goes to failure, not to a message, so
    // the caller says it once in its own words.
    bool DoseWithoutDialog(const QString& analyte, const runtime::Array1<double>& concentrations, qint32 mediaType,
                           dao::Database& database, const QString& speciesName, const QString& sexAge,
                           const runtime::Array1<bool>& pathwayFlags, runtime::Array1<double>& doses,
                           QString& failure);
    // The dose for the receptor and pathways the user chooses, with the same failure text.
    void ChosenReceptorDose(const QString& contaminant, const runtime::Array1<double>& concentrations,
                            dao::Database& database, QString& speciesName, QString& sexAge,
                            QString& pathwaysSelected, runtime::Array1<bool>& pathwayFlags,
                            runtime::Array1<double>& dailyDoses, bool& retrieveCanceled, QString& failure);

    std::shared_ptr<EcoChoiceDialogs> dialogs_;
};

}  // namespace ecological
