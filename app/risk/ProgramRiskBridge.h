#pragma once

// The risk bridge of the running program over its state: human-health goals, risks, the
// scenario dialog and the toxicological classes through the human-health component's classes,
// benchmark ratios, daily doses and the ecological decision value through the ecological
// component, and the criterion values of a set-up custom analysis through the custom-screening
// component. A fresh component object serves each call.

#include "app/modelling/designs/RiskBridge.h"

class ProgramState;

class ProgramRiskBridge final : public RiskBridge {
public:
    // Over the given state, or over the program's current state (State()) at each call.
    explicit ProgramRiskBridge(ProgramState* state = nullptr) : state_(state) {}

    // True while the selected analysis is a set-up human-health, ecological or custom analysis.
    bool IsSetUp() const override;

    bool CalculateRiskValuesForOneContaminant(qint32 contaminantIndex, bool correctedRisk,
                                              const runtime::Array1<double>& concentrations,
                                              runtime::Array1<double>& risks, QString& failure) override;
    bool CalculateSingleRiskValue(qint32 contaminantIndex, bool correctedRisk, double concentration, double& risk,
                                  QString& failure) override;
    // The human-health model's check of the stored scenario for the contaminant, the one the
    // risk table reads; the reason is the model's notes.
    bool EvaluatesRisk(qint32 contaminantIndex, QString& reason) override;
    // 0, with PRGFailure naming what is missing or out of range, when the goal cannot be computed.
    double CalculatePRGValue(qint32 contaminantIndex) override;
    QString PRGFailure() const override { return prgFailure_; }
    void SelectHumanHealthScenario(qint32 contaminantIndex, clsErrorReport& report) override;
    bool RetrieveEcologicalDecisionValue(const QString& contaminantName, double& value) override;
    // The user picks a column of the selected custom analysis for the contaminant's row; the
    // column chosen is remembered for the analysis.
    bool RetrieveCustomCriterionValue(qint32 contaminantIndex, qint32& selectedField, double& value,
                                      QString& fieldName) override;
    bool RetrieveBenchmarkRatioValues(const QString& contaminantName, const runtime::Array1<double>& concentrations,
                                      runtime::Array1<double>& ratios, bool query, QString& failure) override;
    bool RetrieveDailyDoseValues(const QString& contaminantName, const runtime::Array1<double>& concentrations,
                                 runtime::Array1<double>& doses, bool query, QString& failure) override;
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& analysisIndexes,
                                                std::vector<bool>& radionuclide, std::vector<bool>& carcinogen,
                                                std::vector<bool>& noncarcinogen, QString& failure) override;
    bool ReadToxicologicalClasses(const std::vector<qint32>& analysisIndexes, ToxicologicalClasses& classes,
                                  QString& failure) override;

private:
    ProgramState& S() const;
    ProgramState* state_;
    QString prgFailure_;
};

// "No human-health profile is matched to this contaminant, so no risk value can be calculated."
QString NoProfileForRiskText();

namespace humanhealth {
class IHumanHealthModel;
}
// The model's reasons for its last values that are not numbers, one per line.
QString NotComputedText(const humanhealth::IHumanHealthModel& model);
