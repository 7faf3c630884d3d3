/*
 * Answers risk questions by handing the scenario, medium and contaminant data of the program state
 * to component objects, and turns what comes back into values or a failure text. Risk and goal
 * calculations start in ModelFor, which makes a model and selects the contaminant's profile on it;
 * NotComputedText then reads that same model's notes when a result is not usable. Ecological
 * questions go to modEcoRisk, and toxicological classes come from a query on the workspace
 * database. The scenario dialog and the custom criterion write the user's choice back to the
 * state, where later calls read it.
 */
#include "app/risk/ProgramRiskBridge.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/risk/modEcoRisk.h"
#include "app/risk/modRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "custom/OstrelComponent.h"
#include "humanhealth/IHumanHealthModel.h"
#include "humanhealth/IHumanHealthScenarioChoices.h"
#include "platform/com/ComRegistry.h"

#include <QStringList>

#include <cmath>
#include <exception>
#include <limits>
#include <map>

namespace {

// Marks a missing value. It is compared with ==, so data that means "no value" must hold exactly
// this number.
constexpr double kNoValue = -1.0e20;

// Reads one entry without trusting the array's size: an unallocated array or an index outside its
// bounds gives the fallback. With bounds 1 to 3, index 4 returns otherwise.
template <class T>
T BridgeEntryOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return a.IsAllocated() && i >= a.LBound() && i <= a.UBound() ? a(i) : otherwise;
}

qint32 Medium(const ProgramState& s) { return s.MediaData ? s.MediaData->MediaID() : 0; }

// A model whose profiles are the contaminant's row; null (with the cause) when it has none.
std::shared_ptr<QObject> ModelFor(ProgramState& s, qint32 contaminant, runtime::Array1<long>& keys, QString& failure)
{
    // The shared pointer owns the component, and the interface pointer from the cast is only a
    // view of it. Callers must therefore keep the returned object for as long as they use the
    // model.
    std::shared_ptr<QObject> object =
        com::Registry::Instance().Create(QString::fromLatin1(humanhealth::kHumanHealthModelClassId));
    // A cast of null gives null, so the one test below covers both a component that was not
    // created and one without this interface.
    auto* model = dynamic_cast<humanhealth::IHumanHealthModel*>(object.get());
    if (!model) {
        failure = RiskBridgeNotSetUpText();
        return {};
    }
    model->setScenarioDatabase(s.WorkspaceDatabase);
    // An exception from the selection becomes a failure text, so callers have only the null result
    // to test.
    try {
        if (!modRiskBridge::SelectToxicologicalProfilesToDocument(
                *model, s.WorkspaceDatabase, contaminant, s.NumberOfContaminants, Medium(s),
                s.NumberOfMediaContaminants, s.MediaTypeContaminantArray, s.ContaminantMatchIndices,
                s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantIsIncluded, keys)) {
            failure = NoProfileForRiskText();
            return {};
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        return {};
    }
    return object;
}

// Without risk parameters the array stays unallocated.
runtime::Array1<qint32> ComponentPathways(const ProgramState& s)
{
    runtime::Array1<qint32> pathways;
    if (s.RiskParameters)
        modRiskBridge::ListComponentPathways(*s.RiskParameters, pathways);
    return pathways;
}

} // namespace

QString NotComputedText(const humanhealth::IHumanHealthModel& model)
{
    const QStringList notes = model.ResultNotes();
    return notes.isEmpty() ? QStringLiteral("The human-health value could not be computed.")
                           : notes.join(QLatin1Char('\n'));
}

QString NoProfileForRiskText()
{
    return QStringLiteral("No human-health profile is matched to this contaminant, so no risk value can be calculated.");
}

// Without a state of its own the bridge looks up the current one at each call, so it follows a
// change of the program's state. Callers fetch the reference once per call and do not keep it.
ProgramState& ProgramRiskBridge::S() const { return state_ ? *state_ : State(); }

bool ProgramRiskBridge::IsSetUp() const
{
    const ProgramState& s_ = S();
    if (!s_.AnalysisTypes)
        return false;
    const qint32 analysis = s_.AnalysisTypes->SelectedAnalysis();
    // Analyses 2 and 3 count whatever Number() says; custom ones run from 4 to Number(). With
    // Number() at 5, analyses 4 and 5 are known, while 1 and 6 are not. Setup is asked only about
    // a known analysis.
    const bool known = analysis == 2 || analysis == 3 || (analysis >= 4 && analysis <= s_.AnalysisTypes->Number());
    return known && s_.AnalysisTypes->Setup(analysis);
}

bool ProgramRiskBridge::RetrieveCustomCriterionValue(qint32 contaminantIndex, qint32& selectedField, double& value,
                                                     QString& fieldName)
{
    // Set before any test, so each early return leaves the no-value mark rather than the caller's
    // old number.
    value = kNoValue;
    ProgramState& s = S();
    // IsSetUp has to come first: it also establishes that AnalysisTypes exists before it is used
    // here. Analyses 2 and 3 can be set up but are not custom ones, so they are refused.
    if (!IsSetUp() || s.AnalysisTypes->SelectedAnalysis() < 4)
        return false;
    const runtime::Array1<long>& keys = s.ContaminantMatchIndices;
    if (contaminantIndex < keys.LBound() || contaminantIndex > keys.UBound())
        return false;
    const auto single = com::CreateObject<ostrel::ISingleCustomValue>(QString::fromLatin1(ostrel::kSingleCustomValueClassId));
    if (!single)
        return false;
    clsAnalysisTypes& types = *s.AnalysisTypes;
    const qint32 analysis = types.SelectedAnalysis();
    bool ok = false;
    // The contaminant is passed by its match key, not by its index in the program. selectedField
    // goes in as the caller's field and is the one stored below.
    single->GetCustomCriteria(s.WorkspaceDatabase, qint32(keys(contaminantIndex)), types.Name(analysis),
                              types.NamesFieldIndex(analysis), types.CasNumberFieldIndex(analysis), selectedField,
                              value, fieldName, ok);
    // Stored only on success, so a call that ends without a value keeps the field remembered
    // before.
    if (ok)
        types.setSelectedCriteria(analysis, selectedField);
    return ok;
}

bool ProgramRiskBridge::CalculateRiskValuesForOneContaminant(qint32 contaminantIndex, bool correctedRisk,
                                                             const runtime::Array1<double>& concentrations,
                                                             runtime::Array1<double>& risks, QString& failure)
{
    ProgramState& s_ = S();
    runtime::Array1<long> keys;
    const std::shared_ptr<QObject> object = ModelFor(s_, contaminantIndex, keys, failure);
    if (!object || !s_.RiskParameters)
        return false;
    // Cannot be null here: ModelFor returns an object only after this same cast has succeeded.
    auto* model = dynamic_cast<humanhealth::IHumanHealthModel*>(object.get());
    const clsRiskParameters& p = *s_.RiskParameters;
    runtime::Array1<double> results;
    // One call for the whole array: the component reads the scenario tables once.
    model->ProduceMultipleRiskValuesForOneContaminants(Medium(s_), p.ScenarioId(), p.RadId(), p.CarcId(), p.AgeId(),
                                                       p.PathwayId(), ComponentPathways(s_), keys(1), correctedRisk,
                                                       concentrations, results);
    // An unallocated result means that nothing was calculated at all; a single value that failed
    // shows up as NaN in the loop below.
    if (!results.IsAllocated()) {
        failure = QStringLiteral("The scenario parameters of this medium could not be read.");
        return false;
    }
    // Concentrations are read from index 1, so the array must start there. An unallocated one
    // gives n = 0, and the loop does not run.
    const long n = concentrations.IsAllocated() ? concentrations.UBound() : 0;
    risks = runtime::Array1<double>(1, n);
    for (long i = 1; i <= n; ++i) {
        // Tested before the result is looked at, so a missing concentration does not stop the
        // step. Concentrations 2, -1E+20, 5 with results 1E-6, NaN, 3E-6 give risks 1E-6, -1E+20,
        // 3E-6.
        if (concentrations(i) == kNoValue) {
            risks(i) = kNoValue;
            continue;
        }
        // A risk that could not be computed is not handed on as a value: the step stops with
        // the model's reasons.
        risks(i) = BridgeEntryOr(results, i, std::numeric_limits<double>::quiet_NaN());
        // NaN stands both for a value the model could not compute and for an entry missing from a
        // result that is too short. On this return the later entries of risks are not filled in,
        // so they must not be used after false.
        if (std::isnan(risks(i))) {
            failure = NotComputedText(*model);
            return false;
        }
    }
    return true;
}

bool ProgramRiskBridge::EvaluatesRisk(qint32 contaminantIndex, QString& reason)
{
    ProgramState& s_ = S();
    runtime::Array1<long> keys;
    // Stays empty whenever the answer is true; only NotEvaluated fills it.
    reason.clear();
    // Without a model the risk call says why; only the route's own check leaves a contaminant out.
    QString unavailable;
    const std::shared_ptr<QObject> object = ModelFor(s_, contaminantIndex, keys, unavailable);
    if (!object || !s_.RiskParameters)
        return true;
    auto* model = dynamic_cast<humanhealth::IHumanHealthModel*>(object.get());
    const clsRiskParameters& p = *s_.RiskParameters;
    using Check = humanhealth::IHumanHealthModel::RiskCheck;
    if (model->CheckRiskOfOneContaminant(Medium(s_), p.ScenarioId(), p.RadId(), p.CarcId(), p.AgeId(), p.PathwayId(),
                                         ComponentPathways(s_), keys(1))
        != Check::NotEvaluated)
        return true;
    // The notes belong to the model that ran the check, so they are read before that object goes
    // out of scope.
    reason = NotComputedText(*model);
    return false;
}

// Does for one concentration what the array version does for many. The number travels as an array
// of one entry, the whole key list is passed, and only the first result is used.
bool ProgramRiskBridge::CalculateSingleRiskValue(qint32 contaminantIndex, bool correctedRisk, double concentration,
                                                 double& risk, QString& failure)
{
    ProgramState& s_ = S();
    runtime::Array1<long> keys;
    const std::shared_ptr<QObject> object = ModelFor(s_, contaminantIndex, keys, failure);
    if (!object || !s_.RiskParameters)
        return false;
    auto* model = dynamic_cast<humanhealth::IHumanHealthModel*>(object.get());
    const clsRiskParameters& p = *s_.RiskParameters;
    runtime::Array1<double> results;
    model->ProduceSingleRiskValueForOneOrMoreContaminants(
        Medium(s_), p.ScenarioId(), p.RadId(), p.CarcId(), p.AgeId(), p.PathwayId(), ComponentPathways(s_), keys,
        correctedRisk, runtime::Array1<double>::FromVector({concentration}), results);
    if (!results.IsAllocated()) {
        failure = QStringLiteral("The scenario parameters of this medium could not be read.");
        return false;
    }
    risk = BridgeEntryOr(results, 1, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(risk)) {
        failure = NotComputedText(*model);
        return false;
    }
    return true;
}

double ProgramRiskBridge::CalculatePRGValue(qint32 contaminantIndex)
{
    ProgramState& s_ = S();
    runtime::Array1<long> keys;
    // Cleared at the start, so PRGFailure() speaks of the latest call only.
    prgFailure_.clear();
    const std::shared_ptr<QObject> object = ModelFor(s_, contaminantIndex, keys, prgFailure_);
    if (!object || !s_.RiskParameters) {
        // The text is still empty when the model was made but the risk parameters are missing; a
        // cause given by ModelFor is kept.
        if (prgFailure_.isEmpty())
            prgFailure_ = RiskBridgeNotSetUpText();
        return 0;
    }
    auto* model = dynamic_cast<humanhealth::IHumanHealthModel*>(object.get());
    const clsRiskParameters& p = *s_.RiskParameters;
    runtime::Array1<double> goals;
    model->ProducePRGValues(Medium(s_), p.ScenarioId(), p.RadId(), p.CarcId(), p.AgeId(), p.PathwayId(),
                            ComponentPathways(s_), p.TargetRisk(), p.TargetIndex(), keys, goals);
    if (!goals.IsAllocated()) {
        prgFailure_ = QStringLiteral("The scenario parameters of this medium could not be read.");
        return 0;
    }
    const double goal = BridgeEntryOr(goals, 1, std::numeric_limits<double>::quiet_NaN());
    // 0 is the failure signal, so only a finite goal above 0 may be returned. A goal of 0.5 is
    // handed on; NaN, infinity, 0 and -0.5 all end as 0 with the model's notes as the reason.
    if (std::isfinite(goal) && goal > 0)
        return goal;
    prgFailure_ = NotComputedText(*model);
    return 0;
}

// Copies the stored scenario into the dialog component, lets the user change it, and copies it
// back. Until the dialog is accepted the risk parameters are only read, so a stop on the way
// leaves them as they were.
void ProgramRiskBridge::SelectHumanHealthScenario(qint32 contaminantIndex, clsErrorReport& report)
{
    ProgramState& s_ = S();
    if (!s_.RiskParameters) {
        report.Stop(RiskBridgeNotSetUpText());
        return;
    }
    std::shared_ptr<QObject> object =
        com::Registry::Instance().Create(QString::fromLatin1(humanhealth::kHumanHealthScenarioChoicesClassId));
    auto* choices = dynamic_cast<humanhealth::IHumanHealthScenarioChoices*>(object.get());
    if (!choices) {
        report.Stop(RiskBridgeNotSetUpText());
        return;
    }
    clsRiskParameters& p = *s_.RiskParameters;
    // The medium goes in but is not read back: the dialog does not change the program's medium.
    choices->setMediaChoice(Medium(s_));
    choices->setAgeChoice(p.AgeId());
    choices->setAnatypeChoice(p.RadId());
    choices->setCarcinogenicChoice(p.CarcId());
    choices->setPathwayChoice(p.PathwayId());
    choices->setScenarioChoice(p.ScenarioId());
    for (qint32 i = 1; i <= p.NumberOfComponentPathways(); ++i)
        choices->setComponentPathways(i, p.ComponentPathways(i));
    runtime::Array1<long> keys;
    // The same selection as in ModelFor, made here on the dialog component, so the dialog and the
    // calculations work from the same profile keys.
    try {
        if (!modRiskBridge::SelectToxicologicalProfilesToDocument(
                *choices, s_.WorkspaceDatabase, contaminantIndex, s_.NumberOfContaminants, Medium(s_),
                s_.NumberOfMediaContaminants, s_.MediaTypeContaminantArray, s_.ContaminantMatchIndices,
                s_.ContaminantIsRegisteredForCurrentAnalysis, s_.ContaminantIsIncluded, keys)) {
            report.Stop(NoProfileForRiskText());
            return;
        }
    } catch (const std::exception& error) {
        report.Stop(QString::fromUtf8(error.what()));
        return;
    }
    for (long i = 1; i <= keys.UBound(); ++i)
        choices->setToxicologicalIndex(qint32(i), qint32(keys(i)));
    // A false answer ends the call without an error in the report and without a change to the
    // parameters.
    if (!choices->ShowScenarioChoices())
        return;
    p.setAgeId(choices->AgeChoice());
    p.setRadId(choices->AnatypeChoice());
    p.setCarcId(choices->CarcinogenicChoice());
    p.setPathwayId(choices->PathwayChoice());
    p.setScenarioId(choices->ScenarioChoice());
    // The count is written before the entries, which run from 1 to the dialog's count and not to
    // the one stored before.
    p.setNumberOfComponentPathways(choices->NumberOfComponentPathways());
    for (qint32 i = 1; i <= choices->NumberOfComponentPathways(); ++i)
        p.setComponentPathways(i, choices->ComponentPathways(i));
}

// False without ecological parameters, and value is then left as the caller had it.
bool ProgramRiskBridge::RetrieveEcologicalDecisionValue(const QString& contaminantName, double& value)
{
    ProgramState& s_ = S();
    if (!s_.EcologicalRiskParameters)
        return false;
    bool ok = false;
    modEcoRisk::RetrieveEcologicalDecisionValue(s_.WorkspaceDatabase, Medium(s_), contaminantName,
                                                *s_.EcologicalRiskParameters, value, ok);
    return ok;
}

// The result and the failure text after the first test are those of modEcoRisk; ok starts as
// false, so success has to be set there.
bool ProgramRiskBridge::RetrieveBenchmarkRatioValues(const QString& contaminantName,
                                                     const runtime::Array1<double>& concentrations,
                                                     runtime::Array1<double>& ratios, bool query, QString& failure)
{
    ProgramState& s_ = S();
    if (!s_.EcologicalRiskParameters) {
        failure = RiskBridgeNotSetUpText();
        return false;
    }
    bool ok = false;
    modEcoRisk::RetrieveBenchmarkRatioValues(concentrations, s_.WorkspaceDatabase, Medium(s_), contaminantName,
                                             *s_.EcologicalRiskParameters, ratios, query, ok, failure);
    return ok;
}

// Works like the benchmark ratios, except that no medium is passed on.
bool ProgramRiskBridge::RetrieveDailyDoseValues(const QString& contaminantName,
                                                const runtime::Array1<double>& concentrations,
                                                runtime::Array1<double>& doses, bool query, QString& failure)
{
    ProgramState& s_ = S();
    if (!s_.EcologicalRiskParameters) {
        failure = RiskBridgeNotSetUpText();
        return false;
    }
    bool ok = false;
    modEcoRisk::RetrieveDailyDoseValues(concentrations, s_.WorkspaceDatabase, contaminantName, doses, query,
                                        *s_.EcologicalRiskParameters, ok, failure);
    return ok;
}

// A narrower form of ReadToxicologicalClasses that leaves out the volatile and inorganic flags.
// The caller's vectors are replaced only after a successful read.
bool ProgramRiskBridge::ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& analysisIndexes,
                                                               std::vector<bool>& radionuclide,
                                                               std::vector<bool>& carcinogen,
                                                               std::vector<bool>& noncarcinogen, QString& failure)
{
    ToxicologicalClasses classes;
    if (!ReadToxicologicalClasses(analysisIndexes, classes, failure))
        return false;
    radionuclide = classes.Radionuclide;
    carcinogen = classes.Carcinogen;
    noncarcinogen = classes.Noncarcinogen;
    return true;
}

// Fills parallel vectors with one entry for each index given, in the caller's order. They are
// emptied first, so a failed read leaves no old classes behind.
bool ProgramRiskBridge::ReadToxicologicalClasses(const std::vector<qint32>& analysisIndexes,
                                                 ToxicologicalClasses& classes, QString& failure)
{
    ProgramState& s_ = S();
    classes = {};
    // Without an index the condition would be empty: nothing is available to read.
    if (analysisIndexes.empty()) {
        failure = QStringLiteral("No contaminant was given, so no toxicological class is available.");
        return false;
    }
    // One mark and one parameter are added together, so their numbers always agree: three indexes
    // give "?, ?, ?" and three bound values.
    QStringList marks;
    std::vector<dao::Value> params;
    for (qint32 index : analysisIndexes) {
        marks << QStringLiteral("?");
        params.emplace_back(index);
    }
    // The query promises no order and returns a row once even if its index was asked for twice.
    // Looking the rows up by index restores the caller's list: for 7, 3, 7 the flags come out for
    // 7, 3 and 7 again.
    std::map<qint32, std::array<QString, 3>> rows;
    try {
        dao::Recordset rs = s_.WorkspaceDatabase.OpenRecordset(
            QStringLiteral("SELECT [ANATYPE], [TYPE], [VOL_ORG], [TableIndexer] FROM [Chemical Parameters] "
                           "WHERE [TableIndexer] IN (%1)")
                .arg(marks.join(QStringLiteral(", "))),
            dao::RecordsetType::Snapshot, params);
        // The field numbers follow the SELECT list, where 3 is [TableIndexer], so a change to that
        // list must be made here too. If an index has several rows, emplace keeps the first.
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.emplace(qint32(rs.Fields(3).Value().toLong()),
                         std::array<QString, 3>{rs.Fields(0).Value().toString(), rs.Fields(1).Value().toString(),
                                                rs.Fields(2).Value().toString()});
        rs.Close();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
        return false;
    }
    // An index without its row has no class: all its flags stay false.
    for (qint32 index : analysisIndexes) {
        const auto row = rows.find(index);
        const bool found = row != rows.end();
        const QString anatype = found ? row->second[0] : QString();
        const QString type = found ? row->second[1] : QString();
        const QString volatileOrganic = found ? row->second[2] : QString();
        // The texts must match exactly, letter case included. "Both" sets two flags: a row with
        // "Inorganics", "Both" and "YES" is carcinogen, noncarcinogen, volatile and inorganic, but
        // not a radionuclide.
        classes.Radionuclide.push_back(anatype == QLatin1String("Radionuclides"));
        classes.Carcinogen.push_back(type == QLatin1String("Carcinogen") || type == QLatin1String("Both"));
        classes.Noncarcinogen.push_back(type == QLatin1String("Noncarcinogen") || type == QLatin1String("Both"));
        classes.VolatileOrganic.push_back(volatileOrganic == QLatin1String("YES"));
        classes.Inorganic.push_back(anatype == QLatin1String("Inorganics"));
    }
    return true;
}
