// A result that is not computed names the missing values its equation reads, and none that it
// does not: the volatilization factor of a chemical that is not volatile, the inhalation rate
// of a unit-risk formula, the other age's values, a radionuclide's body weight.

#include "humanhealth/model/modRiskNotes.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"
#include "humanhealth/pathways/clsMilkToSoilIngestionRisk.h"
#include "humanhealth/pathways/clsSoilDermalRisk.h"
#include "humanhealth/pathways/clsSoilInhalationRisk.h"
#include "humanhealth/pathways/clsWaterIngestionRisk.h"
#include "humanhealth/pathways/clsWaterInhalationRisk.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>

namespace humanhealth {
// Named, so that its helpers stand apart from the other pathway tests built with it.
namespace inputsused {

const double kAbsent = std::numeric_limits<double>::quiet_NaN();

enum class Contaminant { Volatile, NotVolatile, Radionuclide };

template <class T>
using Setters = std::map<QString, std::function<void(T&, double)>>;

// A pathway filled with a whole set of values, then the case's values by symbol.
template <class T>
std::shared_ptr<IRiskFunction> Filled(std::shared_ptr<T> pathway, const QString& key, Contaminant contaminant,
                                      const Setters<T>& setters, const std::map<QString, double>& whole,
                                      const std::map<QString, double>& changed)
{
    pathway->setKey(key);
    pathway->setRadionuclide(contaminant == Contaminant::Radionuclide);
    for (const auto& [symbol, value] : whole)
        setters.at(symbol)(*pathway, value);
    for (const auto& [symbol, value] : changed)
        setters.at(symbol)(*pathway, value);
    return pathway;
}

std::shared_ptr<IRiskFunction> SoilInhalation(Contaminant contaminant, const std::map<QString, double>& changed)
{
    using T = clsSoilInhalationRisk;
    const Setters<T> setters = {
        {"ED", &T::setExposureDuration},        {"EF", &T::setExposureFrequency},
        {"IR", &T::setInhalationRate},          {"LT", &T::setLifeTime},
        {"PEF", &T::setParticulateEmissionFactor}, {"VF", &T::setVolatilizationFactor},
        {"IUR", &T::setInhalationSlopeFactor},  {"RfC", &T::setInhalationReferenceDose},
        {"SRfC", &T::setInhalationSubChronicReferenceDose}, {"CSAT", &T::setSoilSaturationLimit},
    };
    auto pathway = std::make_shared<T>();
    pathway->setVolatile(contaminant == Contaminant::Volatile);
    return Filled(pathway, "212", contaminant, setters,
                  {{"ED", 30}, {"EF", 350}, {"IR", 20}, {"LT", 70}, {"PEF", 1.36E+9}, {"VF", 2000}, {"IUR", 7.8E-6},
                   {"RfC", 0.03}, {"SRfC", 0}, {"CSAT", 500}},
                  changed);
}

std::shared_ptr<IRiskFunction> WaterInhalation(Contaminant contaminant, const std::map<QString, double>& changed)
{
    using T = clsWaterInhalationRisk;
    const Setters<T> setters = {
        {"LT", &T::setLifeTime},          {"ED", &T::setExposureDuration},
        {"EF", &T::setExposureFrequency}, {"IR", &T::setInhalationRate},
        {"IUR", &T::setInhalationSlopeFactor}, {"RfC", &T::setInhalationReferenceDose},
        {"SRfC", &T::setInhalationSubChronicReferenceDose},
    };
    auto pathway = std::make_shared<T>();
    pathway->setVolatile(contaminant == Contaminant::Volatile);
    pathway->setRadionuclideInhalationExposureFactor(1);
    return Filled(pathway, "312", contaminant, setters,
                  {{"LT", 70}, {"ED", 30}, {"EF", 350}, {"IR", 20}, {"IUR", 7.8E-6}, {"RfC", 0.03}, {"SRfC", 0}},
                  changed);
}

std::shared_ptr<IRiskFunction> WaterIngestion(Contaminant contaminant, const std::map<QString, double>& changed)
{
    using T = clsWaterIngestionRisk;
    const Setters<T> setters = {
        {"BW", &T::setBodyWeight},        {"LT", &T::setLifeTime},
        {"ED", &T::setExposureDuration},  {"EF", &T::setExposureFrequency},
        {"IR", &T::setWaterIngestionRate}, {"SFo", &T::setOralSlopeFactor},
        {"RfDo", &T::setOralReferenceDose}, {"SRfDo", &T::setSubChronicOralReferenceDose},
    };
    return Filled(std::make_shared<T>(), "311", contaminant, setters,
                  {{"BW", 70}, {"LT", 70}, {"ED", 30}, {"EF", 350}, {"IR", 2}, {"SFo", 0.5}, {"RfDo", 0.02},
                   {"SRfDo", 0}},
                  changed);
}

std::shared_ptr<IRiskFunction> SoilDermal(Contaminant contaminant, const std::map<QString, double>& changed)
{
    using T = clsSoilDermalRisk;
    const Setters<T> setters = {
        {"BW", &T::setBodyWeight},         {"ED", &T::setExposureDuration},
        {"EF", &T::setExposureFrequency},  {"LT", &T::setLifeTime},
        {"SA", &T::setSurfaceArea},        {"AF", &T::setAdherenceFactor},
        {"SFad", &T::setDermalSlopeFactor}, {"RfDad", &T::setDermalReferenceDose},
        {"SRfDad", &T::setDermalSubchronicReferenceDose}, {"ABS", &T::setAbsorptionFactor},
    };
    return Filled(std::make_shared<T>(), "213", contaminant, setters,
                  {{"BW", 70}, {"ED", 30}, {"EF", 350}, {"LT", 70}, {"SA", 0.5}, {"AF", 0.2}, {"SFad", 0.5},
                   {"RfDad", 0.02}, {"SRfDad", 0}, {"ABS", 0.1}},
                  changed);
}

// Milk from soil over its milk object; the milk object's values are the food chain's too.
std::shared_ptr<IRiskFunction> MilkFromSoil(Contaminant contaminant, const std::map<QString, double>& changed)
{
    using T = clsMilkToSoilIngestionRisk;
    const auto milk = [](void (clsMilkIngestionRisk::*set)(double)) {
        return [set](T& pathway, double value) { (*pathway.clsMilkIngestionRisk().*set)(value); };
    };
    const Setters<T> setters = {
        {"BWa", milk(&clsMilkIngestionRisk::setAdultBodyWeight)},
        {"EDa", milk(&clsMilkIngestionRisk::setAdultExposureDuration)},
        {"IRa", milk(&clsMilkIngestionRisk::setAdultIngestionRate)},
        {"BWc", milk(&clsMilkIngestionRisk::setChildBodyWeight)},
        {"EDc", milk(&clsMilkIngestionRisk::setChildExposureDuration)},
        {"IRc", milk(&clsMilkIngestionRisk::setChildIngestionRate)},
        {"EF", milk(&clsMilkIngestionRisk::setExposureFrequency)},
        {"FI", milk(&clsMilkIngestionRisk::setFractionIngested)},
        {"LT", milk(&clsMilkIngestionRisk::setLifeTime)},
        {"SFo", milk(&clsMilkIngestionRisk::setOralSlopeFactor)},
        {"RfDo", milk(&clsMilkIngestionRisk::setOralReferenceDose)},
        {"SRfDo", milk(&clsMilkIngestionRisk::setOralSubChronicReferenceDose)},
        {"Qp", &T::setQuantityOfPastureIngestedByDairyCattle},
        {"Fp", &T::setFractionOfTheYearDairyCattleIsOnSite},
        {"Fs", &T::setFractionOfDairyCattleFeedThatComesFromTheSite},
        {"MLF", &T::setPlantMassLoadingFactorForPasture},
        {"Qs", &T::setQuantityOfSoilIngestedByDairyCattle},
        {"Fb", &T::setMilkTransferCoefficient},
        {"BvDry", &T::setSoilToPlantUptakeDryWeight},
    };
    auto pathway = std::make_shared<T>();
    auto milkObject = std::make_shared<clsMilkIngestionRisk>();
    milkObject->setRadionuclide(contaminant == Contaminant::Radionuclide);
    pathway->setClsMilkIngestionRisk(milkObject);
    return Filled(pathway, "217", contaminant, setters,
                  {{"BWa", 70}, {"EDa", 24}, {"IRa", 0.3}, {"BWc", 15}, {"EDc", 6}, {"IRc", 0.5}, {"EF", 350},
                   {"FI", 1}, {"LT", 70}, {"SFo", 0.1}, {"RfDo", 0.02}, {"SRfDo", 0}, {"Qp", 11.9}, {"Fp", 1},
                   {"Fs", 1}, {"MLF", 0.25}, {"Qs", 0.4}, {"Fb", 0.01}, {"BvDry", 0.5}},
                  changed);
}

struct InputsCase {
    const char* name;
    std::function<std::shared_ptr<IRiskFunction>(Contaminant, const std::map<QString, double>&)> pathway;
    Contaminant contaminant;
    ResultKind kind;
    qint32 age;
    std::map<QString, double> values;  // by symbol: kAbsent for a missing value
    PathwayState state;
    QStringList named;  // the symbols the check (and so its note) names, in the tables' order
    ResultUse use = ResultUse::Risk;
};

void PrintTo(const InputsCase& c, std::ostream* os)
{
    *os << c.name;
}

class PathwayInputsUsed : public ::testing::TestWithParam<InputsCase> {};

TEST_P(PathwayInputsUsed, TheReasonNamesOnlyWhatTheEquationReads)
{
    const InputsCase& c = GetParam();
    const std::shared_ptr<IRiskFunction> pathway = c.pathway(c.contaminant, c.values);
    const PathwayCheck check = pathway->Check(c.kind, c.age, c.use);
    EXPECT_EQ(int(check.state), int(c.state));
    QStringList named;
    for (const CheckedInput& input : check.inputs)
        named << input.symbol;
    EXPECT_EQ(named.join(QStringLiteral(", ")).toStdString(), c.named.join(QStringLiteral(", ")).toStdString());

    // The note says the same: each named value, and no other value the case left out.
    const QString note = modRiskFunctions::DescribePathwayCheck(check, QStringLiteral("Benzene"),
                                                                modRiskFunctions::StandardRiskNameTables())
                             .join(QLatin1Char('\n'));
    for (const auto& [symbol, value] : c.values) {
        if (!std::isnan(value) && value != 0.0)
            continue;
        const QString shown = QStringLiteral("(") + symbol + QLatin1Char(')');
        EXPECT_EQ(note.contains(shown), c.named.contains(symbol)) << symbol.toStdString() << " in: "
                                                                 << note.toStdString();
    }
}

using enum Contaminant;
constexpr ResultKind kCancer = ResultKind::Cancer;
constexpr ResultKind kHazard = ResultKind::Hazard;
constexpr PathwayState kComputed = PathwayState::Computed;
constexpr PathwayState kNotComputed = PathwayState::NotComputed;
constexpr PathwayState kNotEvaluated = PathwayState::NotEvaluated;
constexpr PathwayState kRefused = PathwayState::Refused;

INSTANTIATE_TEST_SUITE_P(
    Cases, PathwayInputsUsed,
    ::testing::Values(
        // Soil inhalation: a chemical that is not volatile breathes dust, and vapour only where
        // its profile gives a volatilization factor.
        InputsCase{"SoilDustOfANonVolatileNeedsNoVF", SoilInhalation, NotVolatile, kCancer, 0,
                   {{"EF", kAbsent}, {"VF", kAbsent}}, kNotComputed, {"EF"}},
        InputsCase{"SoilVapourOfAVolatileNeedsItsVF", SoilInhalation, Volatile, kCancer, 0,
                   {{"EF", kAbsent}, {"VF", kAbsent}}, kNotComputed, {"EF", "VF"}},
        InputsCase{"SoilNoncancerOfANonVolatileWithAVFIsVapourAlone", SoilInhalation, NotVolatile, kHazard, 0,
                   {{"ED", kAbsent}, {"PEF", kAbsent}}, kNotComputed, {"ED"}},
        InputsCase{"SoilNoncancerOfANonVolatileWithoutAVFIsDustAlone", SoilInhalation, NotVolatile, kHazard, 0,
                   {{"PEF", kAbsent}, {"VF", kAbsent}}, kNotComputed, {"PEF"}},
        InputsCase{"SoilNoncancerOfAVolatileIsBothRoutes", SoilInhalation, Volatile, kHazard, 0,
                   {{"PEF", kAbsent}, {"VF", kAbsent}}, kNotComputed, {"PEF", "VF"}},
        // A unit risk stands for breathing the air: the inhalation rate enters the
        // radionuclide formula alone, which has no averaging time.
        InputsCase{"SoilUnitRiskNeedsNoInhalationRate", SoilInhalation, Volatile, kCancer, 0,
                   {{"IR", kAbsent}, {"LT", kAbsent}}, kNotComputed, {"LT"}},
        InputsCase{"SoilRadionuclideNeedsNoLifetime", SoilInhalation, Radionuclide, kCancer, 0,
                   {{"IR", kAbsent}, {"LT", kAbsent}}, kNotComputed, {"IR"}},
        InputsCase{"WaterVapourNeedsNoInhalationRate", WaterInhalation, Volatile, kHazard, 0,
                   {{"EF", kAbsent}, {"IR", kAbsent}}, kNotComputed, {"EF"}},
        InputsCase{"WaterRadionuclideNeedsNoLifetime", WaterInhalation, Radionuclide, kCancer, 0,
                   {{"LT", kAbsent}, {"IR", kAbsent}}, kNotComputed, {"IR"}},
        InputsCase{"DrinkingRadionuclideNeedsNoBodyWeight", WaterIngestion, Radionuclide, kCancer, 0,
                   {{"BW", kAbsent}, {"IR", kAbsent}}, kNotComputed, {"IR"}},
        // A short exposure is judged by the subchronic dose: the chronic one is not read.
        InputsCase{"AShortExposureNeedsNoChronicDose", WaterIngestion, NotVolatile, kHazard, 0,
                   {{"ED", 5}, {"SRfDo", 0.2}, {"RfDo", kAbsent}, {"IR", kAbsent}}, kNotComputed, {"IR"}},
        // No pathway has a noncancer model of a radionuclide: nothing of it is read, not even
        // a body weight of 0.
        InputsCase{"ARadionuclideHasNoHazard", WaterIngestion, Radionuclide, kHazard, 0, {{"BW", 0}},
                   kNotEvaluated, {}},
        // Dermal contact has no radionuclide model.
        InputsCase{"SoilDermalHasNoRadionuclideModel", SoilDermal, Radionuclide, kCancer, 0, {{"BW", kAbsent}},
                   kNotEvaluated, {}},
        // A food chain reads its food's values as the food's own equation does: the child's
        // hazard the child's values, a radionuclide's risk no body weight.
        InputsCase{"MilkChildHazardNeedsNoAdultValue", MilkFromSoil, NotVolatile, kHazard, 1,
                   {{"BWa", kAbsent}, {"EDc", kAbsent}}, kNotComputed, {"EDc"}},
        InputsCase{"MilkRadionuclideNeedsNoBodyWeight", MilkFromSoil, Radionuclide, kCancer, 0,
                   {{"BWa", kAbsent}, {"Fb", kAbsent}}, kNotComputed, {"Fb"}},
        // The lifetime is the time a chemical's cancer intake is averaged over: 0 would make the
        // intake infinite, not 0, so it is refused wherever the cancer result divides by it, and
        // not read by a hazard or a radionuclide's risk.
        InputsCase{"DrinkingLifetimeOfZeroIsRefused", WaterIngestion, NotVolatile, kCancer, 0, {{"LT", 0}},
                   kRefused, {"LT"}},
        InputsCase{"WaterVapourLifetimeOfZeroIsRefused", WaterInhalation, Volatile, kCancer, 0, {{"LT", 0}},
                   kRefused, {"LT"}},
        InputsCase{"SoilVapourLifetimeOfZeroIsRefused", SoilInhalation, Volatile, kCancer, 0, {{"LT", 0}}, kRefused,
                   {"LT"}},
        InputsCase{"SoilDermalLifetimeOfZeroIsRefused", SoilDermal, NotVolatile, kCancer, 0, {{"LT", 0}}, kRefused,
                   {"LT"}},
        InputsCase{"MilkLifetimeOfZeroIsRefused", MilkFromSoil, NotVolatile, kCancer, 0, {{"LT", 0}}, kRefused,
                   {"LT"}},
        InputsCase{"AHazardReadsNoLifetime", WaterIngestion, NotVolatile, kHazard, 0, {{"LT", 0}}, kComputed, {}},
        InputsCase{"ARadionuclidesRiskReadsNoLifetime", WaterIngestion, Radionuclide, kCancer, 0, {{"LT", 0}},
                   kComputed, {}},
        // A route without a toxicity value for the kind has no model of it: it is not evaluated
        // whatever else it holds, so that it does not stand in the way of the routes that apply.
        InputsCase{"NoOralSlopeFactorIsNotEvaluatedWhateverTheBodyWeight", WaterIngestion, NotVolatile, kCancer, 0,
                   {{"SFo", kAbsent}, {"BW", 0}}, kNotEvaluated, {"SFo"}},
        InputsCase{"NoDermalSlopeFactorIsNotEvaluatedWhateverTheBodyWeight", SoilDermal, NotVolatile, kCancer, 0,
                   {{"SFad", 0}, {"BW", 0}}, kNotEvaluated, {"SFad"}},
        InputsCase{"WithASlopeFactorABodyWeightOfZeroIsRefused", SoilDermal, NotVolatile, kCancer, 0, {{"BW", 0}},
                   kRefused, {"BW"}},
        // The saturation limit caps the goals and enters no risk: a negative one refuses the
        // goals alone.
        InputsCase{"ARiskReadsNoSaturationLimit", SoilInhalation, Volatile, kCancer, 0, {{"CSAT", -1}}, kComputed, {}},
        InputsCase{"AHazardReadsNoSaturationLimit", SoilInhalation, Volatile, kHazard, 0, {{"CSAT", -1}}, kComputed,
                   {}},
        InputsCase{"AGoalReadsTheSaturationLimit", SoilInhalation, Volatile, kHazard, 0, {{"CSAT", -1}}, kRefused,
                   {"CSAT"}, ResultUse::Goal}),
    [](const ::testing::TestParamInfo<InputsCase>& info) { return std::string(info.param.name); });

} // namespace inputsused
} // namespace humanhealth
