#pragma once

#include "app/modelling/clsErrorReport.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// What the modelling steps ask of the risk and custom-analysis bridge. The program hands
// the modelling steps an implementation bound to the open workspace (database, medium,
// scenario choices, reference databases); the steps never reach the risk components
// themselves. A program whose risk components are not set up hands RiskBridgeNotSetUp, and
// every step that needs a risk value then stops with RiskBridgeNotSetUpText.
class RiskBridge {
public:
    virtual ~RiskBridge() = default;

    // False when no risk component stands behind the bridge.
    virtual bool IsSetUp() const = 0;

    // The risk of one contaminant at every concentration (risks become 1-based, as long as
    // the concentrations); a concentration of -1E+20 gives -1E+20. correctedRisk asks for
    // the component's corrected risk, otherwise plain risk. False with a description when
    // the component cannot answer.
    virtual bool CalculateRiskValuesForOneContaminant(qint32 contaminantIndex, bool correctedRisk,
                                                      const runtime::Array1<double>& concentrations,
                                                      runtime::Array1<double>& risks, QString& failure) = 0;

    // The risks of block estimates, for the maps that turn estimates into risks: an estimate
    // below zero (ordinary kriging's negative weights give some) gets no risk, -1E+20, as a
    // block without estimate (-1E+20 or -999) has none, and is counted in leftOut; the other
    // blocks' risks are CalculateRiskValuesForOneContaminant's. The samples' own concentrations
    // are not for this call: a negative sample is refused by name.
    bool CalculateRiskValuesOfBlockEstimates(qint32 contaminantIndex, bool correctedRisk,
                                             const runtime::Array1<double>& estimates, runtime::Array1<double>& risks,
                                             qint64& leftOut, QString& failure);

    // False, with why, when the stored scenario's route does not evaluate the contaminant's risk
    // at all, whatever the concentration (no toxicity value of that kind, a route that does not
    // apply: the risk table's "Not evaluated"). True otherwise, also when its risk cannot be
    // computed for another cause (a value missing or out of range) or the bridge cannot tell: the
    // risk call then says what it finds.
    virtual bool EvaluatesRisk(qint32 contaminantIndex, QString& reason);

    // The same for one concentration.
    virtual bool CalculateSingleRiskValue(qint32 contaminantIndex, bool correctedRisk, double concentration,
                                          double& risk, QString& failure) = 0;

    // The first preliminary remediation goal under the stored scenario; 0 when none can be
    // computed (PRGFailure then says why, where the bridge knows).
    virtual double CalculatePRGValue(qint32 contaminantIndex) = 0;
    // Why the last CalculatePRGValue gave 0: which value is missing or out of range, where, for
    // which contaminant. Empty when it gave a goal or the bridge cannot tell.
    virtual QString PRGFailure() const { return {}; }

    // Lets the user fix the human-health scenario (stored back into the risk parameters the
    // bridge holds); failures go to the error trail.
    virtual void SelectHumanHealthScenario(qint32 contaminantIndex, clsErrorReport& report) = 0;

    // The ecological decision value of the contaminant in the current medium; false when
    // none could be had (also when the user cancelled).
    virtual bool RetrieveEcologicalDecisionValue(const QString& contaminantName, double& value) = 0;

    // The criterion of the selected custom analysis for the contaminant: the user picks one
    // value column (selectedField, in and out, starts at the analysis' stored choice); the
    // value and the column's name come back. False when none is available or the user
    // cancelled.
    virtual bool RetrieveCustomCriterionValue(qint32 contaminantIndex, qint32& selectedField, double& value,
                                              QString& fieldName) = 0;

    // Concentration / benchmark of the contaminant in the current medium under the stored
    // benchmark choice (with query the user first picks the benchmark types; the one used is
    // stored back); ratios become 1-based, as long as the concentrations, -1E+20 stays. False
    // with a description when no benchmark exists or the user cancelled.
    virtual bool RetrieveBenchmarkRatioValues(const QString& contaminantName,
                                              const runtime::Array1<double>& concentrations,
                                              runtime::Array1<double>& ratios, bool query, QString& failure) = 0;

    // The total daily dose of the stored receptor and pathways (soil) at every concentration
    // (with query the user first picks them; the choices are stored back); -1E+20 stays.
    // False with a description when the user cancelled or the component cannot answer.
    virtual bool RetrieveDailyDoseValues(const QString& contaminantName, const runtime::Array1<double>& concentrations,
                                         runtime::Array1<double>& doses, bool query, QString& failure) = 0;

    // The toxicological classes of the rows of "Chemical Parameters" named by their
    // TableIndexer values; the three lists parallel the indexes.
    virtual bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& analysisIndexes,
                                                        std::vector<bool>& radionuclide, std::vector<bool>& carcinogen,
                                                        std::vector<bool>& noncarcinogen, QString& failure) = 0;

    // All five classes of those rows (volatile organic: VOL_ORG "Yes"; inorganic: ANATYPE
    // "Inorganics"). A component that reads only the three above leaves the other two false.
    struct ToxicologicalClasses {
        std::vector<bool> Radionuclide, Carcinogen, Noncarcinogen, VolatileOrganic, Inorganic;
    };
    virtual bool ReadToxicologicalClasses(const std::vector<qint32>& analysisIndexes, ToxicologicalClasses& classes,
                                          QString& failure);
};

// The text of every step that needs a risk value while no risk component is set up.
QString RiskBridgeNotSetUpText();

// What a map says of the blocks it left out for an estimate below zero, kept short for the
// status bar ("12 block estimates below zero left out (no risk)."); empty for none.
QString BlocksBelowZeroLeftOutText(qint64 count);
// The refusal of a map none of whose blocks is left once those below zero are left out.
QString NoBlockLeftText();

// The message of a step that needs a goal the bridge could not compute: the bridge's reason
// (PRGFailure) when it gave one, else the general advice to check the parameters.
QString GoalNotAvailableText(const QString& reason);

// The bridge of a program without risk components: every answer is "not set up".
class RiskBridgeNotSetUp final : public RiskBridge {
public:
    bool IsSetUp() const override { return false; }
    bool CalculateRiskValuesForOneContaminant(qint32, bool, const runtime::Array1<double>&, runtime::Array1<double>&,
                                              QString& failure) override;
    bool CalculateSingleRiskValue(qint32, bool, double, double&, QString& failure) override;
    double CalculatePRGValue(qint32) override { return 0; }
    void SelectHumanHealthScenario(qint32, clsErrorReport& report) override;
    bool RetrieveEcologicalDecisionValue(const QString&, double&) override { return false; }
    bool RetrieveCustomCriterionValue(qint32, qint32&, double&, QString&) override { return false; }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                      QString& failure) override;
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                 QString& failure) override;
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>&, std::vector<bool>&, std::vector<bool>&,
                                                std::vector<bool>&, QString& failure) override;
};

// Carcinogenic risk sums: every value above 0.01 (other than -1E+20) becomes 1 - exp(-r).
void CorrectHighRiskValues(runtime::Array1<double>& risks);

// 1 - exp(-r) for a risk above 0.01, the risk itself otherwise.
double CorrectedRiskValue(double r);
