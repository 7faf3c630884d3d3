/*
 * Turns the choices behind a result into finished report sentences. The public functions build a
 * Words object from ids or parameter objects, ask it for values by keyword, and pass each
 * assembled line to Sentence, Heading or one of the plain wrappers, so the order of the calls is
 * the order of the text. Words sends its lookups through graphics::EvaluateTitleKeyword and
 * returns text ready for the report. Most inputs come as arguments, while the custom-criteria,
 * benchmark and sampling functions also read the picture shown from State().
 */
#include "app/reports/modNarrativeSections.h"
#include "app/reports/ReportSectionHelpers.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/picture/modTitleKeywords.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "platform/runtime/NumberText.h"

#include <optional>
#include <variant>

namespace modHTMLDocumenter {

namespace {

using namespace sections;

// Unscoped with a qint32 base, so the names compare directly with the number from
// SelectedAnalysis(). User-defined analyses have no name here; modModeling::IsUserDefinedAnalysis
// recognises them.
enum Analysis : qint32 { General = 1, HumanHealth = 2, Ecological = 3 };

// This wrapper and the two after it only fix the layout arguments of AddLineOfText. None of them
// escapes its text, so user data must already have gone through Words or Escaped.
void Heading(const QString& file, const QString& text)
{
    ReportWriter().AddLineOfText(file, text, 0, false, true, true, false);
}
void PlainBreak(const QString& file, const QString& text)
{
    ReportWriter().AddLineOfText(file, text, 0, true, false, false, false);
}
void PlainSize3(const QString& file, const QString& text)
{
    ReportWriter().AddLineOfText(file, text, 3, false, false, false, false);
}

// The title-keyword values a narrative names, for one set of choices.
class Words {
public:
    // The ids are all qint32, so the compiler does not notice a swapped pair: the order is
    // scenario, pathway, carc, age. Without ecological parameters, ecological_ stays empty and
    // lookups get a null pointer in its place.
    Words(qint32 picture, qint32 scenario, qint32 pathway, qint32 carc, qint32 age, qint32 design = 0,
          const clsEcologicalRiskParameters* ecological = nullptr)
        : picture_(picture), scenario_(scenario), pathway_(pathway), carc_(carc), age_(age), design_(design)
    {
        if (ecological)
            ecological_ = graphics::EcologicalTitleValues{ecological->CommonSpeciesName(),
                                                          ecological->PathwayNamesSelected(), ecological->SexAge(),
                                                          ecological->BenchmarkChoice(), ecological->BenchmarkValue()};
    }
    Words(qint32 picture, const clsRiskParameters& risk, qint32 design = 0,
          const clsEcologicalRiskParameters* ecological = nullptr)
        : Words(picture, risk.ScenarioId(), risk.PathwayId(), risk.CarcId(), risk.AgeId(), design, ecological)
    {
    }

    // A keyword's value as report text: a number in the report's number form, a text escaped.
    QString operator()(const char* keyword) const
    {
        // Each call evaluates the keyword afresh. The pointer to the ecological values points into
        // this object.
        const graphics::TitleKeywordValue value = graphics::EvaluateTitleKeyword(
            QString::fromLatin1(keyword), graphics::kMainTitle, picture_, scenario_, pathway_, carc_, age_, design_,
            ecological_ ? &*ecological_ : nullptr, state_);
        if (const auto* number = std::get_if<double>(&value))
            return Number(*number);
        if (const auto* text = std::get_if<QString>(&value))
            return Escaped(*text);
        // A value that is neither a number nor a text becomes an empty string. The calling
        // sentence is still written, with a gap where the word would be.
        return {};
    }

    // The three slashes are written whatever the keywords return, so a part keeps its position:
    // with no word for the pathway the result has the form "Res//Carc/Adult".
    QString Scenario() const
    {
        return (*this)("Scenario") + QLatin1Char('/') + (*this)("Pathway") + QLatin1Char('/') + (*this)("Carc/Noncarc")
               + QLatin1Char('/') + (*this)("Age");
    }

private:
    qint32 picture_, scenario_, pathway_, carc_, age_, design_;
    // Empty when the caller had no ecological parameters, which is how operator() knows to pass
    // null.
    std::optional<graphics::EcologicalTitleValues> ecological_;
    StateTitleKeywords state_;
};

// The program state keeps ownership and the result may be null. Callers here hand it straight to a
// Words constructor, which tests for null and does not keep the pointer.
const clsEcologicalRiskParameters* CurrentEcologicalParameters()
{
    return State().EcologicalRiskParameters.get();
}

// Begins with the full stop that ends the caller's sentence, so the text before it must stop at
// the scenario words without punctuation of its own.
QString HumanHealthTargets(const clsRiskParameters& risk)
{
    return QStringLiteral(".  The target risk was set at ") + Number(risk.TargetRisk())
           + QStringLiteral(" and the target health index was set at ") + Number(risk.TargetIndex())
           + QStringLiteral(".");
}

// Only 1 selects BLOCK; every other number, 0 included, reads as SITE. A caller for whom other
// numbers are possible has to test before calling.
QString Framework(qint32 decisionFramework)
{
    return decisionFramework == 1 ? QStringLiteral("The BLOCK decision framework was used.")
                                  : QStringLiteral("The SITE decision framework was used.");
}

// The sentence on what a decision rested on, for the human-health, ecological and custom
// analyses; nothing for the general analysis.
void WriteDecisionBasis(const QString& file, qint32 analysis, const Words& words, const clsRiskParameters& risk,
                        bool benchmarkValueToo)
{
    // The flag benchmarkValueToo matters to the ecological sentence alone: with it the text runs
    // "name = value.", without it "name.". The custom sentence gives its value in either case.
    if (analysis == HumanHealth) {
        Sentence(file, QStringLiteral("The basis for decision making is the human health risk scenario of ")
                           + words.Scenario() + HumanHealthTargets(risk));
    } else if (analysis == Ecological) {
        Sentence(file, QStringLiteral("The basis for decision making is the ecological benchmark ")
                           + words("Benchmark Name")
                           + (benchmarkValueToo ? QStringLiteral(" = ") + words("Benchmark Value") : QString())
                           + QStringLiteral("."));
    } else if (modModeling::IsUserDefinedAnalysis(analysis)) {
        Sentence(file, QStringLiteral("The basis for decision making is the custom criteria ")
                           + words("Custom Criteria Name") + QStringLiteral(" = ") + words("Custom Criteria Value")
                           + QStringLiteral("."));
    }
}

} // namespace

QString ScenarioDescription(qint32 scenarioId, qint32 pathwayId, qint32 carcId, qint32 ageId)
{
    // Picture and design are 0 and there are no ecological values, because only the four scenario
    // keywords are looked up.
    return Words(0, scenarioId, pathwayId, carcId, ageId).Scenario();
}

void WriteDecisionNarrative(const QString& file, qint32 decisionFramework, double decisionValue,
                            const clsAnalysisTypes& analysisTypes, const clsRiskParameters& risk,
                            double confidenceLevel, qint32 pictureState,
                            const clsEcologicalRiskParameters* ecological, const clsGeospatialParameters& geospatial)
{
    const qint32 analysis = analysisTypes.SelectedAnalysis();
    const Words words(pictureState, risk, 0, ecological);
    // State 10 passes this test and the next one, so it gets framework, possibly confidence, basis
    // and decision value. State 9 gets only basis and decision value, and state 12 only the
    // framework lines and its own sentence below.
    if (pictureState == 10 || pictureState == 12) {
        Sentence(file, Framework(decisionFramework));
        const qint32 scheme = geospatial.ChosenInterpolationScheme();
        // The confidence level is told only for framework 1 with interpolation scheme 3 or 4.
        // Framework 2 with scheme 3, for example, leaves it out.
        if (decisionFramework == 1 && (scheme == 3 || scheme == 4))
            Sentence(file, QStringLiteral("The confidence level was set at ") + Number(confidenceLevel)
                               + QStringLiteral("."));
    }
    if (pictureState == 9 || pictureState == 10) {
        WriteDecisionBasis(file, analysis, words, risk, false);
        Sentence(file, QStringLiteral("The decision value was a concentration limit of ") + Number(decisionValue)
                           + QStringLiteral("."));
    }
    // A general analysis matches none of the branches, so state 12 then yields the framework
    // sentence alone. The custom branch names the criterion without its value.
    if (pictureState == 12) {
        if (analysis == HumanHealth)
            Sentence(file, QStringLiteral("The framework for cost benefit analysis is the human health risk scenario of ")
                               + words.Scenario() + HumanHealthTargets(risk));
        else if (analysis == Ecological)
            Sentence(file, QStringLiteral("The framework for cost benefit analysis is the ecological benchmark ")
                               + words("Benchmark Name") + QStringLiteral(" = ") + words("Benchmark Value")
                               + QStringLiteral("."));
        else if (modModeling::IsUserDefinedAnalysis(analysis))
            Sentence(file, QStringLiteral("The framework for decision making is the custom criteria ")
                               + words("Custom Criteria Name") + QStringLiteral("."));
    }
}

// Here ageId comes before pathwayId and carcId, unlike the order Words takes; the call below
// rearranges them. Keep both orders in mind when editing either signature.
void WritePooledDecisionNarrative(const QString& file, qint32 decisionFramework, double targetValue,
                                  qint32 scenarioId, qint32 ageId, qint32 pathwayId, qint32 carcId,
                                  qint32 pictureState)
{
    // Only frameworks 1 and 2 exist; anything else names none.
    if (decisionFramework == 1 || decisionFramework == 2)
        Sentence(file, Framework(decisionFramework));
    const Words words(pictureState, scenarioId, pathwayId, carcId, ageId);
    Sentence(file, QStringLiteral("The basis for decision making is the human health risk scenario of ")
                       + words.Scenario() + QStringLiteral("."));
    // A pooled result has a single target, so carcId picks its label: 2 gives "The target index
    // was", any other id "The target risk was".
    Sentence(file, (carcId == 2 ? QStringLiteral("The target index was ") : QStringLiteral("The target risk was "))
                       + Number(targetValue) + QStringLiteral("."));
}

void WriteScreeningInformation(const QString& file, const clsAnalysisTypes& analysisTypes,
                               bool analysisBasedDecision, double concentrationLimit,
                               const QString& benchmarkName, double benchmarkValue, const QString& customName,
                               double customValue, const clsRiskParameters& risk, qint32 pictureState)
{
    Heading(file, QStringLiteral("Screening Information"));
    const qint32 analysis = analysisTypes.SelectedAnalysis();
    // A general analysis has no criterion of its own, so it falls through to the concentration
    // limit even when analysisBasedDecision is true.
    if (analysis != General && analysisBasedDecision) {
        if (analysis == Ecological) {
            Sentence(file, QStringLiteral("The screening value the ecological benchmark ") + Escaped(benchmarkName)
                               + QStringLiteral(" = ") + Number(benchmarkValue) + QStringLiteral("."));
            return;
        }
        if (modModeling::IsUserDefinedAnalysis(analysis)) {
            Sentence(file, QStringLiteral("The screening value was the custom criteria ") + Escaped(customName)
                               + QStringLiteral(" = ") + Number(customValue) + QStringLiteral("."));
            return;
        }
        // Reached by elimination: an analysis that is not general, ecological or user-defined is
        // described as human health without a further test.
        Sentence(file, QStringLiteral("The screening value is the human health risk scenario of ")
                           + Words(pictureState, risk).Scenario() + HumanHealthTargets(risk));
        return;
    }
    Sentence(file, QStringLiteral("The screening value was a concentration limit of ") + Number(concentrationLimit)
                       + QStringLiteral("."));
}

void WriteCustomCriteria(const QString& file)
{
    // The ids are 0 because only the two custom-criteria keywords are asked for.
    const Words words(State().PictureContent, 0, 0, 0, 0);
    Sentence(file, QStringLiteral("The basis for decision making is the custom criteria ")
                       + words("Custom Criteria Name") + QStringLiteral(" = ") + words("Custom Criteria Value")
                       + QStringLiteral("."));
}

void WriteEcologicalBenchmark(const QString& file)
{
    // The last 0 is the design, spelled out so that the ecological parameters land in the argument
    // after it.
    const Words words(State().PictureContent, 0, 0, 0, 0, 0, CurrentEcologicalParameters());
    Sentence(file, QStringLiteral("Ecological benchmark is ") + words("Benchmark Name") + QStringLiteral(" = ")
                       + words("Benchmark Value") + QStringLiteral("."));
}

void WriteSamplingScheme(const QString& file, const SamplingSchemeInputs& d)
{
    ProgramState& s = State();
    const Words words(s.PictureContent, d.Risk, d.Design, CurrentEcologicalParameters());
    Heading(file, QStringLiteral("Sampling Scheme"));
    PlainBreak(file, QStringLiteral("The sampling strategy used was ") + words("Sample Scheme") + QStringLiteral("."));
    Sentence(file, QStringLiteral("The number of requested samples was ") + QString::number(d.Requested)
                       + QStringLiteral(".  The actual number returned was ") + QString::number(d.Returned)
                       + QStringLiteral("."));
    // The design decides which details follow the common lines above. A design without a case,
    // such as 0 or 5, adds none.
    switch (d.Design) {
    case 2:
        PlainSize3(file, QStringLiteral("The percentile value was set at ") + Number(d.Percentile)
                             + QStringLiteral("."));
        WriteInterpolationScheme(file, s);
        break;
    case 1:
    case 4:
        // Pooled is consulted for designs 1 and 4 only. A pooled design without geospatial
        // parameters writes no interpolation lines, since the list version needs the object
        // itself.
        if (d.Pooled && s.GeospatialParameters)
            WriteInterpolationSchemes(d.PooledContaminants, file, *s.GeospatialParameters, s);
        else if (!d.Pooled)
            WriteInterpolationScheme(file, s);
        break;
    case 6:
        Sentence(file, QStringLiteral("The total number samples was ") + QString::number(d.Returned)
                           + QStringLiteral("."));
        Sentence(file, QStringLiteral("The name of the design was ") + Escaped(d.DesignName) + QStringLiteral("."));
        break;
    case 3:
        WriteInterpolationScheme(file, s);
        // The analysis and risk come from the inputs, but the benchmark words come from the
        // current program state through words.
        WriteDecisionBasis(file, d.SelectedAnalysis, words, d.Risk, true);
        PlainBreak(file, QStringLiteral("The decision value was ") + Number(d.DecisionValue) + QStringLiteral("."));
        break;
    default:
        break;
    }
    // Stands after the switch, so the separation distance is told for every design that has
    // Separate set.
    if (d.Separate)
        Sentence(file, QStringLiteral("Samples were separated by a minimum distance of ")
                           + Number(d.SeparationDistance) + QStringLiteral("."));
}

} // namespace modHTMLDocumenter
