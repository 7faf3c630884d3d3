#pragma once

// The human-health model's procedures over the pathway collection: building it, choosing the
// components of a total, and the display forms of a risk value. The procedures that feed the
// pathway objects and evaluate them for one contaminant follow in the same module.

#include "humanhealth/parameters/clsFarmingSoilParameters.h"
#include "humanhealth/parameters/clsFarmingWaterParameters.h"
#include "humanhealth/parameters/clsFoodIngestionParameters.h"
#include "humanhealth/parameters/clsSoilScenarioParameters.h"
#include "humanhealth/parameters/clsWaterScenarioParameters.h"
#include "humanhealth/parameters/colToxicologicalProfiles.h"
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
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace humanhealth {
namespace modRiskFunctions {

// Display names by human-health identifier, element 0 empty: media 1..4, land uses 1..5 and
// pathways 1..9 ("All" the total).
struct RiskNameTables {
    runtime::Array1<QString> media;
    runtime::Array1<QString> landUses;
    runtime::Array1<QString> pathways;
};
// The names every owner of a pathway collection uses.
RiskNameTables StandardRiskNameTables();

// The key of a pathway object: the digits of medium, land use and pathway ("213").
QString RiskFunctionKey(qint32 medium, qint32 landUse, qint32 pathway);
// The keys of the food totals every food chain draws on.
inline constexpr const char* kVegetableTotalKey = "6";
inline constexpr const char* kMilkTotalKey = "7";
inline constexpr const char* kBeefTotalKey = "8";

// Replaces the collection by a new one of 183 objects: the food totals "6", "7", "8", then for
// media 1..4, land uses 1..5 and pathways 1..9 one object each, every key in range present
// (the excavation and external water keys, fish on soil, included), each object under one key
// only and holding that key. Objects take the title "<medium> <land use> <pathway>" from the
// names, except those that keep their own: the food totals, the external exposure of the water
// media ("External Exposure") and the fish of the soil media ("Fish Ingestion"); the totals
// (pathway 9) have none.
void BuildCollectionOfRiskFunctions(std::shared_ptr<colRiskFunctions>& collection, const RiskNameTables& names);

// Marks the components of the total of one medium and land use: every entry's Included is
// cleared, then pathway k of 1..8 of that medium and land use is included when the component
// list (read from 1; unallocated counts as empty) holds k, or, for an empty list, when k is the
// pathway choice. Values outside 1..8 select nothing. A land use of 0 means Residential: the
// caller's variable becomes 1. Never fails: keys without an entry are passed over.
void UpdateRiskFunctionIncludedProperties(colRiskFunctions& collection,
                                          const runtime::Array1<qint32>& componentPathways, qint32& landUse,
                                          qint32 medium, qint32 pathwayChoice);

// The seven scenario parameter sets an evaluation reads, filled by their owner from the
// workspace's scenario tables of one medium. The farming sets hold their farm under its land use:
// the agricultural under 3, the residential under 1.
struct ScenarioParameterSets {
    clsWaterScenarioParameters water;
    clsSoilScenarioParameters soil;
    clsFoodIngestionParameters food;
    clsFarmingSoilParameters agriculturalFarmingSoil;
    clsFarmingWaterParameters agriculturalFarmingWater;
    clsFarmingSoilParameters residentialFarmingSoil;
    clsFarmingWaterParameters residentialFarmingWater;
    // Scenario tables the workspace does not hold (an older workspace without the excavation
    // tables of the water media): their values are absent, and a result that needs them says so.
    QStringList missingTables;
};

// ---- Evaluation of one contaminant. The land use comes before the medium. ----
//
// Each evaluation feeds the whole collection for the profile, then marks the asked entry
// Included (a total, pathway 9, includes exactly the listed components of its medium and land
// use), and asks the entry under the key of medium, land use and pathway. Carcinogenic choice 1
// asks the cancer risk or goal, 2 the hazard or noncancer goal (with the age where the entry has
// child and adult terms: soil and sediment ingestion and the milk chains). The entry's check
// (IRiskFunction::Check) comes first: a result that is not computed, not evaluated or refused is
// not-a-number with the notes that say why; a pathway without exposure gives a risk of 0 and no
// goal. A key without an entry raises a RuntimeFault.

struct RiskOutcome;
RiskOutcome EvaluateRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                         const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                         const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
                         const runtime::Array1<qint32>& componentPathways, double concentration);
RiskOutcome EvaluateGoal(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                         double targetRisk, double targetIndex, const ScenarioParameterSets& sets,
                         const clsToxicologicalProfile& profile, const std::shared_ptr<colRiskFunctions>& collection,
                         const runtime::Array1<qint32>& componentPathways);

// The check of a risk request alone, which no concentration changes: the state a risk of the
// contaminant takes by this route whatever its concentration (computed or no exposure when the
// route evaluates it; not evaluated, not computed or refused otherwise), with the notes that say
// why. The value is not-a-number.
RiskOutcome CheckRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                      const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                      const std::shared_ptr<colRiskFunctions>& collection,
                      const runtime::Array1<qint32>& componentPathways);

// The value of EvaluateRisk: not-a-number when it cannot be used. A negative concentration is
// refused (not-a-number), never read as a risk of 0.
double SingleRisk(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                  const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
                  const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
                  const runtime::Array1<qint32>& componentPathways, double concentration);

// The value of EvaluateGoal: not-a-number when it cannot be used.
double SinglePRG(qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
                 double targetRisk, double targetIndex, const ScenarioParameterSets& sets,
                 const clsToxicologicalProfile& profile, const std::shared_ptr<colRiskFunctions>& collection,
                 const runtime::Array1<qint32>& componentPathways);

// The risks at concentrations 1..n into results 0..n (element 0 = 0), feeding once. Never
// raises: without concentrations the results stay as they came; an element that cannot be
// computed is not-a-number, and the notes (when given) receive each reason once; of the reasons
// that name their concentration, ten of a kind and then how many more (ConcentrationNotes).
void RiskForMultipleRepresentativeConcentrationsOfASingleContaminant(
    qint32 landUse, qint32 medium, qint32 pathway, qint32 carcinogenicChoice, qint32 age,
    const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile,
    const std::shared_ptr<colRiskFunctions>& collection, bool correctedRisk,
    const runtime::Array1<qint32>& componentPathways, const runtime::Array1<double>& concentrations,
    runtime::Array1<double>& results, QStringList* notes = nullptr);

// ---- Feeding. ----
//
// The walks visit, in order, the food totals "6", "8", "7", then for media 1..4 and land uses
// 1..5 the direct pathways (water: ingestion, inhalation, dermal, and fish under land uses 1, 3
// and 4; soil: ingestion, inhalation, dermal, external) and, under land uses 1 and 3 only, the
// beef, milk and vegetable chains (fed from the residential farm under 1, the agricultural one
// under 3, each linked to its food total). Groundwater reads the water sets' second medium kind
// and sediment the soil sets'. A key the walk visits that holds no object of its family raises a
// RuntimeFault and the walk stops there.

// Exposure and toxicity values, then the totals of every medium and land use.
void UpdateCollectionOfRiskFunctions(const std::shared_ptr<colRiskFunctions>& collection,
                                     const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile);
// Exposure values only; the totals are not visited.
void UpdateCollectionOfRiskFunctionsScenarioOnly(const std::shared_ptr<colRiskFunctions>& collection,
                                                 const ScenarioParameterSets& sets);
// Toxicity values only, then the totals.
void UpdateCollectionOfRiskFunctionsToxicologicalOnly(const std::shared_ptr<colRiskFunctions>& collection,
                                                      const clsToxicologicalProfile& profile);

// A total's settings: the collection it looks its components up in, pathways 1..8 (9 less one),
// its land use and medium, the profile's radionuclide flag and, for soil, its saturation limit.
void UpdateCombinedSoilRiskFunctionsParameters(qint32 landUse, qint32 medium, clsCombinedSoilRiskFunctions& combined,
                                               const clsToxicologicalProfile& profile,
                                               const std::shared_ptr<colRiskFunctions>& collection);
void UpdateCombinedWaterRiskFunctionsParameters(qint32 landUse, qint32 medium, clsCombinedWaterFunctions& combined,
                                                const clsToxicologicalProfile& profile,
                                                const std::shared_ptr<colRiskFunctions>& collection);

// One family each: ...Parameters feeds both sides, ...ScenarioParameters the exposure values of
// the land use and medium, ...ToxParameters the profile's values. A food chain is linked to its
// food total by both of its procedures.
void UpdateWaterIngestionParameters(clsWaterIngestionRisk& o, qint32 landUse, qint32 medium,
                                    const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile);
void UpdateWaterIngestionScenarioParameters(clsWaterIngestionRisk& o, qint32 landUse, qint32 medium,
                                            const clsWaterScenarioParameters& water);
void UpdateWaterIngestionToxParameters(clsWaterIngestionRisk& o, const clsToxicologicalProfile& profile);
void UpdateWaterInhalationParameters(clsWaterInhalationRisk& o, qint32 landUse, qint32 medium,
                                     const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile);
void UpdateWaterInhalationScenarioParameters(clsWaterInhalationRisk& o, qint32 landUse, qint32 medium,
                                             const clsWaterScenarioParameters& water);
void UpdateWaterInhalationToxParameters(clsWaterInhalationRisk& o, const clsToxicologicalProfile& profile);
void UpdateWaterDermalParameters(clsWaterDermalRisk& o, qint32 landUse, qint32 medium,
                                 const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile);
void UpdateWaterDermalScenarioParameters(clsWaterDermalRisk& o, qint32 landUse, qint32 medium,
                                         const clsWaterScenarioParameters& water);
void UpdateWaterDermalToxParameters(clsWaterDermalRisk& o, const clsToxicologicalProfile& profile);
void UpdateFishIngestionParameters(clsFishIngestionRisk& o, qint32 landUse, qint32 medium,
                                   const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile);
void UpdateFishIngestionScenarioParameters(clsFishIngestionRisk& o, qint32 landUse, qint32 medium,
                                           const clsWaterScenarioParameters& water);
void UpdateFishIngestionToxParameters(clsFishIngestionRisk& o, const clsToxicologicalProfile& profile);

void UpdateSoilIngestionParameters(clsSoilIngestionRisk& o, qint32 landUse, qint32 medium,
                                   const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile);
void UpdateSoilIngestionScenarioParameters(clsSoilIngestionRisk& o, qint32 landUse, qint32 medium,
                                           const clsSoilScenarioParameters& soil);
void UpdateSoilIngestionToxParameters(clsSoilIngestionRisk& o, const clsToxicologicalProfile& profile);
void UpdateSoilInhalationParameters(clsSoilInhalationRisk& o, qint32 landUse, qint32 medium,
                                    const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile);
void UpdateSoilInhalationScenarioParameters(clsSoilInhalationRisk& o, qint32 landUse, qint32 medium,
                                            const clsSoilScenarioParameters& soil);
void UpdateSoilInhalationToxParameters(clsSoilInhalationRisk& o, const clsToxicologicalProfile& profile);
void UpdateSoilDermalParameters(clsSoilDermalRisk& o, qint32 landUse, qint32 medium,
                                const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile);
void UpdateSoilDermalScenarioParameters(clsSoilDermalRisk& o, qint32 landUse, qint32 medium,
                                        const clsSoilScenarioParameters& soil);
void UpdateSoilDermalToxParameters(clsSoilDermalRisk& o, const clsToxicologicalProfile& profile);
void UpdateSoilExternalParameters(clsSoilExternalRisk& o, qint32 landUse, qint32 medium,
                                  const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile);
void UpdateSoilExternalScenarioParameters(clsSoilExternalRisk& o, qint32 landUse, qint32 medium,
                                          const clsSoilScenarioParameters& soil);
void UpdateSoilExternalToxParameters(clsSoilExternalRisk& o, const clsToxicologicalProfile& profile);

void UpdateVegetableParameters(clsVegetableIngestionRisk& o, const clsFoodIngestionParameters& food,
                               const clsToxicologicalProfile& profile);
void UpdateVegetableScenarioParameters(clsVegetableIngestionRisk& o, const clsFoodIngestionParameters& food);
void UpdateVegetableToxParameters(clsVegetableIngestionRisk& o, const clsToxicologicalProfile& profile);
void UpdateBeefParameters(clsBeefIngestionRisk& o, const clsFoodIngestionParameters& food,
                          const clsToxicologicalProfile& profile);
void UpdateBeefScenarioParameters(clsBeefIngestionRisk& o, const clsFoodIngestionParameters& food);
void UpdateBeefToxParameters(clsBeefIngestionRisk& o, const clsToxicologicalProfile& profile);
void UpdateMilkParameters(clsMilkIngestionRisk& o, const clsFoodIngestionParameters& food,
                          const clsToxicologicalProfile& profile);
void UpdateMilkScenarioParameters(clsMilkIngestionRisk& o, const clsFoodIngestionParameters& food);
void UpdateMilkToxParameters(clsMilkIngestionRisk& o, const clsToxicologicalProfile& profile);

void UpdateVegetableToWaterParameters(clsVegToWaterIngestionRisk& o, const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                      qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                      const clsToxicologicalProfile& profile);
void UpdateVegetableToWaterScenarioParameters(clsVegToWaterIngestionRisk& o,
                                              const std::shared_ptr<clsVegetableIngestionRisk>& total, qint32 landUse,
                                              qint32 medium, const clsFarmingWaterParameters& farm);
void UpdateVegetableToWaterToxParameters(clsVegToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                         const clsToxicologicalProfile& profile);
void UpdateMilkToWaterParameters(clsMilkToWaterIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                 qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                 const clsToxicologicalProfile& profile);
void UpdateMilkToWaterScenarioParameters(clsMilkToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsMilkIngestionRisk>& total, qint32 landUse,
                                         qint32 medium, const clsFarmingWaterParameters& farm);
void UpdateMilkToWaterToxParameters(clsMilkToWaterIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                    const clsToxicologicalProfile& profile);
void UpdateBeefToWaterParameters(clsBeefToWaterIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                 qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                 const clsToxicologicalProfile& profile);
void UpdateBeefToWaterScenarioParameters(clsBeefToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsBeefIngestionRisk>& total, qint32 landUse,
                                         qint32 medium, const clsFarmingWaterParameters& farm);
void UpdateBeefToWaterToxParameters(clsBeefToWaterIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                    const clsToxicologicalProfile& profile);

void UpdateVegetableToSoilParameters(clsVegToSoilIngestionRisk& o, const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                     qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                     const clsToxicologicalProfile& profile);
void UpdateVegetableToSoilScenarioParameters(clsVegToSoilIngestionRisk& o,
                                             const std::shared_ptr<clsVegetableIngestionRisk>& total, qint32 landUse,
                                             qint32 medium, const clsFarmingSoilParameters& farm);
void UpdateVegetableToSoilToxParameters(clsVegToSoilIngestionRisk& o,
                                        const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                        const clsToxicologicalProfile& profile);
void UpdateMilkToSoilParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                const clsToxicologicalProfile& profile);
void UpdateMilkToSoilScenarioParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                        qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm);
void UpdateMilkToSoilToxParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                   const clsToxicologicalProfile& profile);
void UpdateBeefToSoilParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                const clsToxicologicalProfile& profile);
void UpdateBeefToSoilScenarioParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                        qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm);
void UpdateBeefToSoilToxParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                   const clsToxicologicalProfile& profile);

// ---- Profiles and the scenario dialog. ----

// Sets Included of every profile of the collection to the flag.
void SetIncludePropertyToxicologicalProfilesInACollection(colToxicologicalProfiles& profiles, bool included);

// The profiles of an owner built from the recordset's rows: a new collection, one profile per
// row under its TableIndexer, or none (false) when the rows do not make one: no row at all, a
// row whose TableIndexer is Null, or the same TableIndexer twice. Nothing of the failure leaves
// this procedure but the answer.
bool BuildProfilesOfAnOwner(std::shared_ptr<colToxicologicalProfiles>& profiles, dao::Recordset* records);

// Opens the "Risk Scenario" dialog for the contaminants whose profile keys the index list holds
// (from 1) and writes back what the user confirmed: the analyte type, carcinogenic class, land
// use, pathway and age, and the component list when the user chose components (else the list
// stays as it came). The caption ends with the one contaminant's name, or "Pooled Data" for
// several. False, with nothing changed and no dialog shown, when the list is empty, there are no
// profiles, a key has no profile or no dialog can be shown.
bool SetupHumanHealthScenarios(const colToxicologicalProfiles* profiles,
                               const runtime::Array1<qint32>& toxicologicalIndexes, qint32 medium, qint32& analyteType,
                               qint32& carcinogenicClass, qint32& landUse, qint32& pathway, qint32& age,
                               runtime::Array1<qint32>& componentPathways);

// A linear cancer risk above 0.01 replaced by 1 - exp(-risk); smaller ones unchanged.
double CorrectedCarcinogenicRisk(double risk);

// Rounds the value to two significant digits, halves away from zero (0.000346 -> 0.00035,
// -0.0234 -> -0.023, 9.96 -> 10); 0 stays 0.
void Rounding(double& value);

// The text a risk or goal is shown as: empty for a value not above 0 (unset markers included),
// which stays as it is; otherwise the value is rounded in place (Rounding) and written as
// mantissa digit, point, tenths digit unless 0, "E", sign and exponent digits: 3.456E-5 gives
// "3.5E-5", 1E-6 "1.E-6", 3.5 "3.5E+0".
QString FormattedRiskEntry(double& value);

} // namespace modRiskFunctions
} // namespace humanhealth
