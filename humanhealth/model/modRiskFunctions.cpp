#include "humanhealth/model/modRiskFunctions.h"

#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthIds.h"
#include "humanhealth/model/RiskScenarioDialogState.h"
#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/parameters/modToxicologicalRecords.h"

#include "humanhealth/pathways/clsBeefIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsBeefToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsCombinedSoilRiskFunctions.h"
#include "humanhealth/pathways/clsCombinedWaterFunctions.h"
#include "humanhealth/pathways/clsFishIngestionRisk.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsSoilDermalRisk.h"
#include "humanhealth/pathways/clsSoilExternalRisk.h"
#include "humanhealth/pathways/clsSoilIngestionRisk.h"
#include "humanhealth/pathways/clsSoilInhalationRisk.h"
#include "humanhealth/pathways/clsVegToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsVegToWaterIngestionRisk.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"
#include "humanhealth/pathways/clsWaterDermalRisk.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"
#include "humanhealth/pathways/clsWaterInhalationRisk.h"
#include "humanhealth/pathways/modPathwayRules.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace humanhealth {
namespace modRiskFunctions {

namespace {

runtime::Array1<QString> NameTable(std::initializer_list<const char*> names)
{
    runtime::Array1<QString> table(0, long(names.size()));
    long i = 1;
    for (const char* name : names)
        table(i++) = QString::fromLatin1(name);
    return table;
}

// Beyond the decimal exponents of doubles (the smallest subnormal is about 4.9E-324).
constexpr int kLargestDecimalExponent = 330;

// The nine objects of one medium and land use, pathway 1 first; whether each takes its title
// from the name tables.
struct PathwayObject {
    std::shared_ptr<IRiskFunction> object;
    bool builtTitle;
};

std::vector<PathwayObject> PathwayObjectsOf(qint32 medium)
{
    if (IsWaterMedium(medium))
        return {{std::make_shared<clsWaterIngestionRisk>(), true},
                {std::make_shared<clsWaterInhalationRisk>(), true},
                {std::make_shared<clsWaterDermalRisk>(), true},
                {std::make_shared<clsSoilExternalRisk>(), false},
                {std::make_shared<clsFishIngestionRisk>(), true},
                {std::make_shared<clsVegToWaterIngestionRisk>(), true},
                {std::make_shared<clsMilkToWaterIngestionRisk>(), true},
                {std::make_shared<clsBeefToWaterIngestionRisk>(), true},
                {std::make_shared<clsCombinedWaterFunctions>(), false}};
    return {{std::make_shared<clsSoilIngestionRisk>(), true},
            {std::make_shared<clsSoilInhalationRisk>(), true},
            {std::make_shared<clsSoilDermalRisk>(), true},
            {std::make_shared<clsSoilExternalRisk>(), true},
            {std::make_shared<clsFishIngestionRisk>(), false},
            {std::make_shared<clsVegToSoilIngestionRisk>(), true},
            {std::make_shared<clsMilkToSoilIngestionRisk>(), true},
            {std::make_shared<clsBeefToSoilIngestionRisk>(), true},
            {std::make_shared<clsCombinedSoilRiskFunctions>(), false}};
}

QString NameAt(const runtime::Array1<QString>& table, long i)
{
    return table.IsAllocated() && i >= table.LBound() && i <= table.UBound() ? table(i) : QString();
}

std::shared_ptr<IRiskFunction> Entry(const colRiskFunctions& collection, qint32 medium, qint32 landUse, qint32 pathway)
{
    const QString key = RiskFunctionKey(medium, landUse, pathway);
    auto object = collection.Item(key);
    if (!object)
        throw RuntimeFault(RuntimeFault::InvalidProcedureCall,
                           QStringLiteral("The pathway collection has no entry \"%1\".").arg(key));
    return object;
}

// Soil and sediment ingestion and the milk chains have child and adult terms.
bool TakesAge(qint32 medium, qint32 pathway)
{
    return (pathway == 1 && IsSoilMedium(medium)) || pathway == 7;
}

// A total includes exactly its listed components; a single pathway includes itself and leaves
// the other flags as they were.
void SelectComponents(colRiskFunctions& collection, const runtime::Array1<qint32>& componentPathways, qint32& landUse,
                      qint32 medium, qint32 pathway)
{
    if (pathway == kTotalPathwayId)
        UpdateRiskFunctionIncludedProperties(collection, componentPathways, landUse, medium, 0);
    else
        Entry(collection, medium, landUse, pathway)->setIncluded(true);
}

ResultKind KindOf(qint32 carcinogenicChoice)
{
    return carcinogenicChoice == 1 ? ResultKind::Cancer : ResultKind::Hazard;
}

// The check of the entry for the choice and use, and its notes for the contaminant.
RiskOutcome CheckedOutcome(const IRiskFunction& entry, qint32 medium, qint32 pathway, qint32 carcinogenicChoice,
                           qint32 age, ResultUse use, const ScenarioParameterSets& sets,
                           const clsToxicologicalProfile& profile)
{
    const PathwayCheck check = entry.Check(KindOf(carcinogenicChoice), TakesAge(medium, pathway) ? age : 0, use);
    RiskOutcome outcome;
    outcome.state = check.state;
    outcome.value = std::numeric_limits<double>::quiet_NaN();
    outcome.notes = DescribePathwayCheck(check, profile.Name(), StandardRiskNameTables(), sets.missingTables);
    return outcome;
}

// What a result is asked for and of: its kind, its age and use, and the concentration a risk is
// asked at.
struct Request {
    ResultKind kind;
    qint32 age;
    ResultUse use;
    std::optional<double> concentration;
};

Request RequestOf(qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age, ResultUse use,
                  std::optional<double> concentration = std::nullopt)
{
    return {KindOf(carcinogenicChoice), TakesAge(medium, pathway) ? age : 0, use, concentration};
}

// The note of a risk that names the concentration it was asked at, which a risk at any other
// concentration says anew.
struct NoteOfConcentration {
    ConcentrationNotes::Kind kind = ConcentrationNotes::Kind::Negative;
    QString subject;
    QString text;
};

// A number the entry gave for a usable check: not-a-number (not computed, naming the values that
// made it) when it is not a finite number. A note naming the concentration goes to apart, when
// given, instead of the outcome's notes.
void TakeValue(RiskOutcome& outcome, const VariantResult& result, const IRiskFunction& entry, const Request& request,
               const clsToxicologicalProfile& profile, std::optional<NoteOfConcentration>* apart = nullptr)
{
    if (result.IsNumber() && std::isfinite(result.Value())) {
        outcome.value = result.Value();
        return;
    }
    outcome.state = PathwayState::NotComputed;
    outcome.value = std::numeric_limits<double>::quiet_NaN();
    const PathwayCheck check =
        UncomputedResultCheck(entry, request.kind, request.age, request.use, request.concentration);
    const QStringList lines = DescribePathwayCheck(check, profile.Name(), StandardRiskNameTables());
    const bool namesConcentration =
        std::any_of(check.inputs.cbegin(), check.inputs.cend(), [](const CheckedInput& input) { return input.given; });
    if (apart && namesConcentration && lines.size() == 1)
        *apart = NoteOfConcentration{ConcentrationNotes::Kind::NoNumber,
                                     PathwaySubject(entry.Key(), profile.Name(), StandardRiskNameTables()),
                                     lines.first()};
    else
        outcome.notes << lines;
}

// The risk at one concentration from the entry's check, which no concentration changes: many
// concentrations of one contaminant share one check. With apart, a note that names the
// concentration goes there instead of the outcome's notes (where it would come first for a
// concentration refused, last for a result no number holds).
RiskOutcome RiskOfCheckedEntry(RiskOutcome outcome, const IRiskFunction& entry, qint32 medium, qint32 pathway,
                               qint32 carcinogenicChoice, qint32 age, bool correctedRisk, double concentration,
                               const clsToxicologicalProfile& profile,
                               std::optional<NoteOfConcentration>* apart = nullptr)
{
    const QString problem = ConcentrationProblem(concentration, profile.Name());
    if (!problem.isEmpty()) {
        const bool negative = concentration < 0.0 && !IsUnsetMarker(concentration);
        outcome.state = negative ? PathwayState::Refused : PathwayState::NotComputed;
        outcome.value = std::numeric_limits<double>::quiet_NaN();
        if (negative && apart)
            *apart = NoteOfConcentration{ConcentrationNotes::Kind::Negative, profile.Name(), problem};
        else if (!IsUnsetMarker(concentration))
            outcome.notes.prepend(problem);
        return outcome;
    }
    if (outcome.state == PathwayState::NoExposure)
        outcome.value = 0.0;
    if (outcome.state != PathwayState::Computed)
        return outcome;
    const Request request = RequestOf(medium, pathway, carcinogenicChoice, age, ResultUse::Risk, concentration);
    if (carcinogenicChoice == 1) {
        TakeValue(outcome, correctedRisk ? entry.CorrectedCarcinogenicRisk(concentration)
                                         : entry.UnCorrectedCarcinogenicRisk(concentration),
                  entry, request, profile, apart);
    } else {
        qint32 entryAge = age;
        TakeValue(outcome, TakesAge(medium, pathway) ? entry.NonCarcinogenicRisk(concentration, entryAge)
                                                     : entry.NonCarcinogenicRisk(concentration),
                  entry, request, profile, apart);
    }
    return outcome;
}

RiskOutcome RiskOfEntry(const IRiskFunction& entry, qint32 medium, qint32 pathway, qint32 carcinogenicChoice,
                        qint32 age, bool correctedRisk, double concentration, const ScenarioParameterSets& sets,
                        const clsToxicologicalProfile& profile)
{
    return RiskOfCheckedEntry(CheckedOutcome(entry, medium, pathway, carcinogenicChoice, age, ResultUse::Risk, sets,
                                             profile),
                              entry,
                              medium, pathway, carcinogenicChoice, age, correctedRisk, concentration, profile);
}

RiskOutcome GoalOfEntry(const IRiskFunction& entry, qint32 medium, qint32 pathway, qint32 carcinogenicChoice,
                        qint32 age, double targetRisk, double targetIndex, const ScenarioParameterSets& sets,
                        const clsToxicologicalProfile& profile)
{
    RiskOutcome outcome = CheckedOutcome(entry, medium, pathway, carcinogenicChoice, age, ResultUse::Goal, sets, profile);
    if (outcome.state != PathwayState::Computed)
        return outcome;
    const Request request = RequestOf(medium, pathway, carcinogenicChoice, age, ResultUse::Goal);
    if (carcinogenicChoice == 1) {
        TakeValue(outcome, entry.CarcinogenicPRG(targetRisk), entry, request, profile);
    } else {
        qint32 entryAge = age;
        TakeValue(outcome, TakesAge(medium, pathway) ? entry.NoncarcinogenicPRG(targetIndex, entryAge)
                                                     : entry.NoncarcinogenicPRG(targetIndex),
                  entry, request, profile);
    }
    return outcome;
}

} // namespace

RiskNameTables StandardRiskNameTables()
{
    return {NameTable({"Surfacewater", "Soil", "Groundwater", "Sediment"}),
            NameTable({"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"}),
            NameTable({"Ingestion", "Inhalation", "Dermal", "External", "Fish", "Vegetables", "Milk", "Beef", "All"})};
}

QString RiskFunctionKey(qint32 medium, qint32 landUse, qint32 pathway)
{
    return QString::number(medium) + QString::number(landUse) + QString::number(pathway);
}

void BuildCollectionOfRiskFunctions(std::shared_ptr<colRiskFunctions>& collection, const RiskNameTables& names)
{
    collection = std::make_shared<colRiskFunctions>();
    const std::pair<const char*, std::shared_ptr<IRiskFunction>> totals[] = {
        {kVegetableTotalKey, std::make_shared<clsVegetableIngestionRisk>()},
        {kMilkTotalKey, std::make_shared<clsMilkIngestionRisk>()},
        {kBeefTotalKey, std::make_shared<clsBeefIngestionRisk>()}};
    for (const auto& [key, object] : totals) {
        object->setKey(QString::fromLatin1(key));
        collection->Add(object, object->Key());
    }
    for (qint32 medium = 1; medium <= 4; ++medium) {
        for (qint32 landUse = 1; landUse <= 5; ++landUse) {
            const std::vector<PathwayObject> objects = PathwayObjectsOf(medium);
            for (qint32 pathway = 1; pathway <= 9; ++pathway) {
                const PathwayObject& entry = objects[std::size_t(pathway - 1)];
                if (entry.builtTitle)
                    entry.object->setTitle(NameAt(names.media, medium) + QLatin1Char(' ')
                                           + NameAt(names.landUses, landUse) + QLatin1Char(' ')
                                           + NameAt(names.pathways, pathway));
                entry.object->setKey(RiskFunctionKey(medium, landUse, pathway));
                collection->Add(entry.object, entry.object->Key());
            }
        }
    }
}

void UpdateRiskFunctionIncludedProperties(colRiskFunctions& collection,
                                          const runtime::Array1<qint32>& componentPathways, qint32& landUse,
                                          qint32 medium, qint32 pathwayChoice)
{
    for (const auto& object : collection)
        object->setIncluded(false);
    const long n = componentPathways.IsAllocated() ? componentPathways.UBound() : 0;
    if (landUse == 0)
        landUse = 1;
    for (qint32 k = 1; k <= 8; ++k) {
        bool included = false;
        if (n <= 0) {
            included = k == pathwayChoice;
        } else {
            for (long i = std::max(1L, componentPathways.LBound()); i <= n && !included; ++i)
                included = componentPathways(i) == k;
        }
        if (const auto object = collection.Item(RiskFunctionKey(medium, landUse, k)))
            object->setIncluded(included);
    }
}

void SetIncludePropertyToxicologicalProfilesInACollection(colToxicologicalProfiles& profiles, bool included)
{
    for (const auto& profile : profiles)
        profile->setIncluded(included);
}

bool BuildProfilesOfAnOwner(std::shared_ptr<colToxicologicalProfiles>& profiles, dao::Recordset* records)
{
    profiles.reset();
    if (!records || !records->IsOpen())
        return false;
    try {
        std::shared_ptr<colToxicologicalProfiles> built;
        modToxicologicalRecords::BuildCollectionOfToxicologicalProfilesTableIndexerNotContinuous(built, *records);
        if (!built || built->Count() == 0)
            return false;
        profiles = std::move(built);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool SetupHumanHealthScenarios(const colToxicologicalProfiles* profiles,
                               const runtime::Array1<qint32>& toxicologicalIndexes, qint32 medium, qint32& analyteType,
                               qint32& carcinogenicClass, qint32& landUse, qint32& pathway, qint32& age,
                               runtime::Array1<qint32>& componentPathways)
{
    if (!profiles || !toxicologicalIndexes.IsAllocated() || !CanPresentScenarioDialog())
        return false;
    std::vector<std::shared_ptr<clsToxicologicalProfile>> contaminants;
    try {
        for (long i = toxicologicalIndexes.LBound(); i <= toxicologicalIndexes.UBound(); ++i)
            contaminants.push_back(profiles->Item(QString::number(toxicologicalIndexes(i))));
    } catch (const std::exception&) {
        return false;
    }
    const auto radionuclides = std::count_if(contaminants.begin(), contaminants.end(),
                                             [](const auto& p) { return p->Radionuclide(); });
    const auto others = qsizetype(contaminants.size()) - radionuclides;

    RiskScenarioDialogState state;
    state.ShowMessage = ShowComponentMessage;
    state.AllowBothRadAndNonRadSelection = radionuclides > 0 && others > 0;
    state.MediaId = medium;
    state.RadID = analyteType;
    state.CarcID = carcinogenicClass;
    state.ScenarioId = landUse;
    state.PathwayId = pathway;
    state.AgeID = age;
    // Pooled contaminants stand for no one class: a new profile is neither.
    const clsToxicologicalProfile pooled;
    const bool single = contaminants.size() == 1;
    const clsToxicologicalProfile& reference = single ? *contaminants.front() : pooled;
    state.Caption = QStringLiteral("Human Health Risk Scenario for ")
                    + (single ? reference.Name() : QStringLiteral("Pooled Data"));
    state.Radionuclide = radionuclides > 0;
    state.Carcinogen = reference.Carcinogen();
    state.Noncarcinogen = reference.Noncarcinogen();
    if (componentPathways.IsAllocated()) {
        std::vector<qint32> ids;
        for (long i = std::max(1L, componentPathways.LBound()); i <= componentPathways.UBound(); ++i)
            ids.push_back(componentPathways(i));
        state.setComponentPathwayIDs(ids);
    }
    state.SetupRiskOptions();
    PresentScenarioDialog(state);
    if (state.OK) {
        analyteType = state.RadID;
        carcinogenicClass = state.CarcID;
        landUse = state.ScenarioId;
        pathway = state.PathwayId;
        age = state.AgeID;
        if (state.NumberOfComponentPathways() > 0)
            componentPathways = runtime::Array1<qint32>::FromVector(state.ComponentPathwayIDs());
    }
    return true;
}

namespace {

// Feeds the collection for the profile, marks the asked entry (or a total's components) and
// hands the entry to the evaluation; a choice that is neither cancer nor hazard has no value.
RiskOutcome EvaluateEntry(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice,
                          const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                          const std::shared_ptr<colRiskFunctions>& collection,
                          const runtime::Array1<qint32>& componentPathways,
                          const std::function<RiskOutcome(const IRiskFunction&)>& evaluate)
{
    UpdateCollectionOfRiskFunctions(collection, sets, profile);
    SelectComponents(*collection, componentPathways, landUse, medium, pathway);
    if (carcinogenicChoice != 1 && carcinogenicChoice != 2)
        return {PathwayState::NotEvaluated, std::numeric_limits<double>::quiet_NaN(), {}};
    return evaluate(*Entry(*collection, medium, landUse, pathway));
}

} // namespace

RiskOutcome EvaluateRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                         const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                         const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
                         const runtime::Array1<qint32>& componentPathways, double concentration)
{
    return EvaluateEntry(landUse, medium, pathway, carcinogenicChoice, sets, profile, collection, componentPathways,
                         [&](const IRiskFunction& entry) {
                             return RiskOfEntry(entry, medium, pathway, carcinogenicChoice, age, correctedRisk,
                                                concentration, sets, profile);
                         });
}

RiskOutcome EvaluateGoal(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                         double targetRisk, double targetIndex, const ScenarioParameterSets& sets,
                         const clsToxicologicalProfile& profile, const std::shared_ptr<colRiskFunctions>& collection,
                         const runtime::Array1<qint32>& componentPathways)
{
    return EvaluateEntry(landUse, medium, pathway, carcinogenicChoice, sets, profile, collection, componentPathways,
                         [&](const IRiskFunction& entry) {
                             return GoalOfEntry(entry, medium, pathway, carcinogenicChoice, age, targetRisk,
                                                targetIndex, sets, profile);
                         });
}

RiskOutcome CheckRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                      const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                      const std::shared_ptr<colRiskFunctions>& collection,
                      const runtime::Array1<qint32>& componentPathways)
{
    return EvaluateEntry(landUse, medium, pathway, carcinogenicChoice, sets, profile, collection, componentPathways,
                         [&](const IRiskFunction& entry) {
                             return CheckedOutcome(entry, medium, pathway, carcinogenicChoice, age, ResultUse::Risk,
                                                   sets, profile);
                         });
}

double SingleRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                  const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                  const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
                  const runtime::Array1<qint32>& componentPathways, double concentration)
{
    return EvaluateRisk(landUse, medium, pathway, carcinogenicChoice, age, sets, profile, collection, correctedRisk,
                        componentPathways, concentration)
        .value;
}

double SinglePRG(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                 double targetRisk, double targetIndex, const ScenarioParameterSets& sets,
                 const clsToxicologicalProfile& profile, const std::shared_ptr<colRiskFunctions>& collection,
                 const runtime::Array1<qint32>& componentPathways)
{
    return EvaluateGoal(landUse, medium, pathway, carcinogenicChoice, age, targetRisk, targetIndex, sets, profile,
                        collection, componentPathways)
        .value;
}

void RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(
    qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
    const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
    const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
    const runtime::Array1<qint32>& componentPathways, const runtime::Array1<double>& concentrations,
    runtime::Array1<double>& results, QStringList* notes)
{
    const long n = concentrations.IsAllocated() ? concentrations.UBound() : 0;
    if (n <= 0)
        return;
    const double absent = std::numeric_limits<double>::quiet_NaN();
    results = runtime::Array1<double>(0, n);
    for (long i = 0; i <= n; ++i)
        results(i) = i == 0 ? 0.0 : absent;
    std::shared_ptr<IRiskFunction> entry;
    try {
        SelectComponents(*collection, componentPathways, landUse, medium, pathway);
        UpdateCollectionOfRiskFunctions(collection, sets, profile);
        entry = Entry(*collection, medium, landUse, pathway);
    } catch (const std::exception& error) {
        if (notes)
            *notes << profile.Name() + QStringLiteral(": ") + QString::fromUtf8(error.what());
        return;
    }
    if (carcinogenicChoice != 1 && carcinogenicChoice != 2)
        return;
    // A data set of distinct negative values would give a note per value: those that name their
    // concentration are bounded.
    std::optional<ConcentrationNotes> collected;
    if (notes)
        collected.emplace(*notes);
    const RiskOutcome checked =
        CheckedOutcome(*entry, medium, pathway, carcinogenicChoice, age, ResultUse::Risk, sets, profile);
    for (long i = std::max(1L, concentrations.LBound()); i <= n; ++i) {
        std::optional<NoteOfConcentration> ofConcentration;
        const RiskOutcome outcome = RiskOfCheckedEntry(checked, *entry, medium, pathway, carcinogenicChoice, age,
                                                       correctedRisk, concentrations(i), profile, &ofConcentration);
        results(i) = outcome.value;
        if (!collected)
            continue;
        // In the order the outcome would hold it: a refused concentration before the check's notes.
        const bool first = ofConcentration && ofConcentration->kind == ConcentrationNotes::Kind::Negative;
        if (first)
            collected->Add(ofConcentration->kind, concentrations(i), ofConcentration->subject, ofConcentration->text);
        for (const QString& note : outcome.notes)
            collected->Add(note);
        if (ofConcentration && !first)
            collected->Add(ofConcentration->kind, concentrations(i), ofConcentration->subject, ofConcentration->text);
    }
    if (collected)
        collected->Finish();
}

double CorrectedCarcinogenicRisk(double risk)
{
    return risk > kHighRiskThreshold ? 1.0 - std::exp(-risk) : risk;
}

void Rounding(double& value)
{
    const double a = std::fabs(value);
    if (a == 0.0 || !std::isfinite(a))
        return;
    // The decimal exponent that brings the value into [1, 10).
    // (Every finite double gets there within the range of exponents a double has.)
    int s = 0;
    double x = a;
    while (!(x >= 1.0 && x < 10.0) && std::abs(s) <= kLargestDecimalExponent) {
        s += a < 1.0 ? 1 : -1;
        x = a * std::pow(10.0, s);
    }
    if (!(x >= 1.0 && x < 10.0))
        return;
    // Halves go up on the mantissa's 15-digit text, so a tail of binary noise does not decide.
    const QString digits = runtime::StrText(x);
    if (digits.size() > 4 && digits.at(4).isDigit() && digits.at(4) >= QLatin1Char('5'))
        x += 0.1;
    const double mantissa = runtime::TextToNumber(runtime::StrText(x).left(4));
    const double rounded = mantissa * std::pow(10.0, -s);
    value = value < 0 ? -rounded : rounded;
}

QString FormattedRiskEntry(double& value)
{
    if (!(value > 0.0))
        return QString();
    Rounding(value);
    // The value now has two significant digits, so one decimal of the mantissa holds it exactly.
    const QString scientific = QString::number(value, 'e', 1); // "3.5e-05"
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const QString mantissa = scientific.left(e);
    const int exponent = scientific.mid(e + 1).toInt();
    QString text = mantissa.left(2);
    if (mantissa.size() > 2 && mantissa.at(2) != QLatin1Char('0'))
        text += mantissa.at(2);
    return text + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+"))
           + QString::number(std::abs(exponent));
}

} // namespace modRiskFunctions
} // namespace humanhealth
