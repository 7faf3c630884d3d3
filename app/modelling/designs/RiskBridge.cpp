#include "app/modelling/designs/RiskBridge.h"

#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"

#include <cmath>

QString RiskBridgeNotSetUpText()
{
    return QStringLiteral("The risk component is not set up, so no risk value can be calculated.");
}

bool RiskBridgeNotSetUp::CalculateRiskValuesForOneContaminant(qint32, bool, const runtime::Array1<double>&,
                                                              runtime::Array1<double>&, QString& failure)
{
    failure = RiskBridgeNotSetUpText();
    return false;
}

QString BlocksBelowZeroLeftOutText(qint64 count)
{
    if (count <= 0)
        return {};
    const QString blocks = count == 1 ? QStringLiteral(" block estimate") : QStringLiteral(" block estimates");
    return QString::number(count) + blocks
           + QStringLiteral(" below zero left out (no risk).");
}

QString NoBlockLeftText()
{
    return QStringLiteral("No block is left to map: every block estimate is below zero or missing, and a negative "
                          "concentration has no risk.");
}

bool RiskBridge::CalculateRiskValuesOfBlockEstimates(qint32 contaminantIndex, bool correctedRisk,
                                                     const runtime::Array1<double>& estimates,
                                                     runtime::Array1<double>& risks, qint64& leftOut,
                                                     QString& failure)
{
    leftOut = 0;
    bool marked = false;
    for (double e : estimates) {
        if (modInterpolationRuns::IsUnestimated(e))
            marked = marked || e != modModeling::NoValueMarker;
        else if (e < 0)
            ++leftOut;
    }
    // Estimates at or above zero go to the component as they are.
    if (leftOut == 0 && !marked)
        return CalculateRiskValuesForOneContaminant(contaminantIndex, correctedRisk, estimates, risks, failure);
    runtime::Array1<double> kept = estimates;
    for (double& e : kept)
        if (e < 0)
            e = modModeling::NoValueMarker;
    return CalculateRiskValuesForOneContaminant(contaminantIndex, correctedRisk, kept, risks, failure);
}

bool RiskBridge::EvaluatesRisk(qint32, QString& reason)
{
    reason.clear();
    return true;
}

bool RiskBridgeNotSetUp::CalculateSingleRiskValue(qint32, bool, double, double&, QString& failure)
{
    failure = RiskBridgeNotSetUpText();
    return false;
}

bool RiskBridgeNotSetUp::RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>&,
                                                      runtime::Array1<double>&, bool, QString& failure)
{
    failure = RiskBridgeNotSetUpText();
    return false;
}

bool RiskBridgeNotSetUp::RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>&,
                                                 runtime::Array1<double>&, bool, QString& failure)
{
    failure = RiskBridgeNotSetUpText();
    return false;
}

void RiskBridgeNotSetUp::SelectHumanHealthScenario(qint32, clsErrorReport& report)
{
    report.Stop(RiskBridgeNotSetUpText());
}

bool RiskBridgeNotSetUp::ReadToxicologicalClassesOfContaminants(const std::vector<qint32>&, std::vector<bool>&,
                                                                std::vector<bool>&, std::vector<bool>&,
                                                                QString& failure)
{
    failure = RiskBridgeNotSetUpText();
    return false;
}

bool RiskBridge::ReadToxicologicalClasses(const std::vector<qint32>& analysisIndexes, ToxicologicalClasses& classes,
                                          QString& failure)
{
    classes = {};
    if (!ReadToxicologicalClassesOfContaminants(analysisIndexes, classes.Radionuclide, classes.Carcinogen,
                                                classes.Noncarcinogen, failure))
        return false;
    classes.VolatileOrganic.assign(analysisIndexes.size(), false);
    classes.Inorganic.assign(analysisIndexes.size(), false);
    return true;
}

void CorrectHighRiskValues(runtime::Array1<double>& risks)
{
    for (double& r : risks)
        if (r != modModeling::NoValueMarker)
            r = CorrectedRiskValue(r);
}

double CorrectedRiskValue(double r)
{
    return r > 0.01 ? 1 - std::exp(-r) : r;
}

QString GoalNotAvailableText(const QString& reason)
{
    if (reason.isEmpty())
        return QStringLiteral("Risk component could not be calculated or was equal to zero. Check toxicological and "
                              "scenario parameters.");
    return QStringLiteral("No risk-based goal could be calculated:\n") + reason;
}
