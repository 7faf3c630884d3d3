/*
 * Runs the one sample design the user chose and copies the existing sample values beside its
 * result for posting. Inputs common to the grid-based designs are gathered once, then a switch
 * hands them to the chosen design, which fills out.Found. The uncertainty design first needs a
 * decision criterion, looked up according to the selected analysis and, outside the general one,
 * through the risk bridge. Each step reports through the shared error report, and a failure skips
 * the posting of values.
 */
#include "app/modelling/designs/modNewSampleDesign.h"

#include "app/modelling/designs/modAdaptiveFillDesign.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/designs/modRankedSampleDesigns.h"

namespace modNewSampleDesign {

namespace {

enum Analysis : qint32 { General = 1, HumanHealth = 2, Ecological = 3 };

// The decision criterion of the selected analysis; false after a failure on the trail.
bool FindDecisionCriterion(const NewSampleMapInputs& in, NewSampleMapResults& out, clsErrorReport& report)
{
    const qint32 analysis = in.AnalysisTypes->SelectedAnalysis();
    // A user-defined analysis without its criteria in use matches no branch below: the function
    // then returns true and leaves the criterion as it was.
    const bool custom = modModeling::IsUserDefinedAnalysis(analysis) && in.UseAnalysisCriteria;
    // The general analysis takes its goal from the inputs, so it gets by without a risk bridge;
    // the others read through it and must find it set up.
    if ((analysis == HumanHealth || analysis == Ecological || custom) && !in.Risk->IsSetUp()) {
        report.Stop(RiskBridgeNotSetUpText());
        return false;
    }
    if (analysis == Ecological) {
        if (!in.Risk->RetrieveEcologicalDecisionValue((*in.ContaminantNames)(in.ContaminantIndex),
                                                      out.DecisionCriterion)) {
            report.setErrorLocation(QStringLiteral("DevelopNewSampleMap"));
            report.Stop(QStringLiteral("Unavailable ecological benchmark."));
            return false;
        }
    } else if (analysis == General) {
        out.DecisionCriterion = in.CustomCleanupGoal;
    } else if (analysis == HumanHealth) {
        // The scenario has to be selected before the goal is calculated, and a failed selection
        // must not go on to a calculation.
        in.Risk->SelectHumanHealthScenario(in.ContaminantIndex, report);
        if (report.ErrorID() != 0)
            return false;
        out.DecisionCriterion = in.Risk->CalculatePRGValue(in.ContaminantIndex);
        // Written as a negation so that NaN is refused together with zero and negative goals.
        if (!(out.DecisionCriterion > 0)) {
            const QString message = GoalNotAvailableText(in.Risk->PRGFailure());
            modModellingMessages::ShowMessage(message);
            report.setErrorLocation(QStringLiteral("(NA)"));
            report.Stop(message);
            return false;
        }
    } else if (custom) {
        qint32 field = in.AnalysisTypes->SelectedCriteria(analysis);
        QString fieldName;
        if (!in.Risk->RetrieveCustomCriterionValue(in.ContaminantIndex, field, out.CustomCriterionValue, fieldName)) {
            report.Stop(QStringLiteral("Criteria not available."));
            report.setErrorLocation(QStringLiteral("(NA)"));
            return false;
        }
        out.DecisionCriterion = out.CustomCriterionValue;
    }
    return true;
}

}  // namespace

QString NewJudgmentalDesignName()
{
    // Doubles as a reserved name: a stored design called this would be taken for a new one and
    // never read.
    return QStringLiteral("(New)");
}

void DevelopNewSampleMap(const NewSampleMapInputs& in, NewSampleMapResults& out, clsErrorReport& report)
{
    RunUnderErrorTrail(report, QStringLiteral("DevelopNewSampleMap"), [&] {
        const qint32 method = in.SampleDesignMethod;
        modRankedSampleDesigns::RankedDesignInputs ranked;
        // Depends on the order of the method codes. Adaptive fill is the upper end and
        // dereferences ranked.Grid in the switch, so it has to stay inside this range.
        if (method >= EstimateRank && method <= AdaptiveFill) {
            const QString key = QString::number(in.ContaminantIndex);
            ranked.Grid = in.GeospatialParameters->Item(key).get();
            // Adaptive fill works from distances alone, so the models, cutoffs and log-normal
            // flags are not looked up for it and need not be supplied.
            if (method != AdaptiveFill) {
                ranked.Models = &in.StructuralModels->Item(key)->BasicCorrelationModels();
                ranked.Cutoffs = in.IndicatorCutoffs->Item(key).get();
                ranked.AssumeLogNormal = (*in.AssumeLogNormal)(in.ContaminantIndex);
            }
            ranked.Requested = in.NewSamplesRequested;
            ranked.Data = in.Data;
            ranked.Separation = in.Separation;
            ranked.Selection = in.Selection;
        }
        switch (method) {
        case AdaptiveFill:
            modAdaptiveFillDesign::CalculateAdaptiveFillSampleLocations(in.NewSamplesRequested, *ranked.Grid, in.Data,
                                                                        in.Separation, in.Selection, out.Found,
                                                                        report);
            break;
        case Uncertainty:
            // The criterion is an argument of the ranking, so it must be known first; without one
            // the design is not started.
            if (!FindDecisionCriterion(in, out, report))
                return;
            modRankedSampleDesigns::CalculateUncertaintyRankSampleLocations(ranked, out.DecisionCriterion, out.Found,
                                                                            report);
            break;
        case PercentileRank:
            modRankedSampleDesigns::CalculatePercentileRankSampleLocations(ranked, in.PercentileRankParameter,
                                                                           out.Found, report);
            break;
        case EstimateRank:
            modRankedSampleDesigns::CalculateEstimateRankSampleLocations(
                ranked, in.ContaminantIndex, in.NumberOfContaminants, in.PooledRisk, out.Found, report, &out.Note);
            break;
        case VarianceRank:
            modRankedSampleDesigns::CalculateVarianceRankSampleLocations(ranked, out.Found, report);
            break;
        case Judgmental:
            // A new design ends here with an empty set; a stored one is read into the emptied set.
            out.Found.Clear();
            if (in.JudgmentalDesignName != NewJudgmentalDesignName()) {
                // The reader is a callback that may be unset, and calling it then would raise an
                // exception, so its absence becomes a reported failure.
                if (!in.ReadUserDefinedSampleDesign) {
                    report.Stop(QStringLiteral("The stored sample designs cannot be read."));
                    return;
                }
                in.ReadUserDefinedSampleDesign(in.JudgmentalDesignName, out.Found, report);
            }
            break;
        default: break;
        }
        if (report.ErrorID() != 0)
            return;
        // Reached after any design without an error, even one that placed no samples. All
        // DataCount values are copied, numbered from 1, whether or not the spatial selection
        // includes them.
        out.PostedDataValues.ReDim(1, in.Data.DataCount);
        for (long i = 1; i <= in.Data.DataCount; ++i)
            out.PostedDataValues(i) = (*in.Data.DataValue)(i);
    });
}

}  // namespace modNewSampleDesign
