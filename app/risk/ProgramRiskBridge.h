#pragma once

// The risk bridge of the program: what the map products and the control panel ask of the risk
// components, answered for the analysis selected in the program's state. A set-up custom
// analysis answers its criterion values through the custom-screening component; for the other
// analyses every answer is still "not set up".

#include "app/modelling/designs/RiskBridge.h"

class ProgramState;

class ProgramRiskBridge final : public RiskBridge {
public:
    explicit ProgramRiskBridge(ProgramState* state = nullptr) : m_state(state) {}

    bool IsSetUp() const override;
    bool CalculateRiskValuesForOneContaminant(qint32 contaminantIndex, bool correctedRisk,
                                              const runtime::Array1<double>& concentrations,
                                              runtime::Array1<double>& risks, QString& failure) override
    {
        return m_notSetUp.CalculateRiskValuesForOneContaminant(contaminantIndex, correctedRisk, concentrations, risks,
                                                               failure);
    }
    bool CalculateSingleRiskValue(qint32 contaminantIndex, bool correctedRisk, double concentration, double& risk,
                                  QString& failure) override
    {
        return m_notSetUp.CalculateSingleRiskValue(contaminantIndex, correctedRisk, concentration, risk, failure);
    }
    double CalculatePRGValue(qint32 contaminantIndex) override { return m_notSetUp.CalculatePRGValue(contaminantIndex); }
    void SelectHumanHealthScenario(qint32 contaminantIndex, clsErrorReport& report) override
    {
        m_notSetUp.SelectHumanHealthScenario(contaminantIndex, report);
    }
    bool RetrieveEcologicalDecisionValue(const QString& contaminantName, double& value) override
    {
        return m_notSetUp.RetrieveEcologicalDecisionValue(contaminantName, value);
    }
    // The user picks a column of the selected custom analysis for the contaminant's row; the
    // column chosen is remembered for the analysis.
    bool RetrieveCustomCriterionValue(qint32 contaminantIndex, qint32& selectedField, double& value,
                                      QString& fieldName) override;
    bool RetrieveBenchmarkRatioValues(const QString& contaminantName, const runtime::Array1<double>& concentrations,
                                      runtime::Array1<double>& ratios, bool query, QString& failure) override
    {
        return m_notSetUp.RetrieveBenchmarkRatioValues(contaminantName, concentrations, ratios, query, failure);
    }
    bool RetrieveDailyDoseValues(const QString& contaminantName, const runtime::Array1<double>& concentrations,
                                 runtime::Array1<double>& doses, bool query, QString& failure) override
    {
        return m_notSetUp.RetrieveDailyDoseValues(contaminantName, concentrations, doses, query, failure);
    }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& analysisIndexes,
                                                std::vector<bool>& radionuclide, std::vector<bool>& carcinogen,
                                                std::vector<bool>& noncarcinogen, QString& failure) override
    {
        return m_notSetUp.ReadToxicologicalClassesOfContaminants(analysisIndexes, radionuclide, carcinogen,
                                                                 noncarcinogen, failure);
    }

private:
    ProgramState& S() const;

    ProgramState* m_state;
    RiskBridgeNotSetUp m_notSetUp;
};
