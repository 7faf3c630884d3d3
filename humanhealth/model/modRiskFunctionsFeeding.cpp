// The feeding of the pathway objects: exposure values from the scenario parameter sets of
// their medium and land use, toxicity values from one contaminant's profile. Values pass
// unchanged: every pathway class applies its own units and constants.

#include "humanhealth/model/modRiskFunctions.h"

#include "humanhealth/model/HumanHealthIds.h"

#include "platform/runtime/RuntimeFault.h"

namespace humanhealth {
namespace modRiskFunctions {

namespace {

// The second index of the water sets: surface water 1, groundwater 2.
qint32 WaterType(qint32 medium)
{
    return medium == 1 ? 1 : medium == 3 ? 2 : 0;
}

// The second index of the soil sets: soil 1, sediment 2.
qint32 SoilType(qint32 medium)
{
    return medium == 2 ? 1 : medium == 4 ? 2 : 0;
}

template <class T>
std::shared_ptr<T> Fetch(const colRiskFunctions& collection, const QString& key)
{
    auto object = std::dynamic_pointer_cast<T>(collection.Item(key));
    if (!object)
        throw RuntimeFault(RuntimeFault::ObjectNotSet,
                           QStringLiteral("The pathway collection holds no object of the expected kind under \"%1\".").arg(key));
    return object;
}

enum class Side { Both, Scenario, Toxicological };

// One visit of a direct pathway or a food total: its scenario procedure, its toxicological
// procedure, or both, as the walk asks.
template <class Scenario, class Toxicological>
void Feed(Side side, Scenario&& scenario, Toxicological&& toxicological)
{
    if (side != Side::Toxicological)
        scenario();
    if (side != Side::Scenario)
        toxicological();
}

// The visits of steps 1 and 2, in their order; the profile is read only when the side takes
// toxicological values.
void Walk(const colRiskFunctions& c, Side side, const ScenarioParameterSets* sets, const clsToxicologicalProfile* profile)
{
    const auto vegetables = Fetch<clsVegetableIngestionRisk>(c, QString::fromLatin1(kVegetableTotalKey));
    const auto milk = Fetch<clsMilkIngestionRisk>(c, QString::fromLatin1(kMilkTotalKey));
    const auto beef = Fetch<clsBeefIngestionRisk>(c, QString::fromLatin1(kBeefTotalKey));

    Feed(side, [&] { UpdateVegetableScenarioParameters(*vegetables, sets->food); },
         [&] { UpdateVegetableToxParameters(*vegetables, *profile); });
    Feed(side, [&] { UpdateBeefScenarioParameters(*beef, sets->food); },
         [&] { UpdateBeefToxParameters(*beef, *profile); });
    Feed(side, [&] { UpdateMilkScenarioParameters(*milk, sets->food); },
         [&] { UpdateMilkToxParameters(*milk, *profile); });

    for (qint32 m = 1; m <= 4; ++m) {
        for (qint32 l = 1; l <= 5; ++l) {
            const auto key = [&](qint32 d) { return RiskFunctionKey(m, l, d); };
            const bool farming = IsFarmingLandUse(l);
            if (IsWaterMedium(m)) {
                const auto ingestion = Fetch<clsWaterIngestionRisk>(c, key(1));
                Feed(side, [&] { UpdateWaterIngestionScenarioParameters(*ingestion, l, m, sets->water); },
                     [&] { UpdateWaterIngestionToxParameters(*ingestion, *profile); });
                const auto inhalation = Fetch<clsWaterInhalationRisk>(c, key(2));
                Feed(side, [&] { UpdateWaterInhalationScenarioParameters(*inhalation, l, m, sets->water); },
                     [&] { UpdateWaterInhalationToxParameters(*inhalation, *profile); });
                const auto dermal = Fetch<clsWaterDermalRisk>(c, key(3));
                Feed(side, [&] { UpdateWaterDermalScenarioParameters(*dermal, l, m, sets->water); },
                     [&] { UpdateWaterDermalToxParameters(*dermal, *profile); });
                if (l == 1 || l == 3 || l == 4) {
                    const auto fish = Fetch<clsFishIngestionRisk>(c, key(5));
                    Feed(side, [&] { UpdateFishIngestionScenarioParameters(*fish, l, m, sets->water); },
                         [&] { UpdateFishIngestionToxParameters(*fish, *profile); });
                }
                if (farming) {
                    const clsFarmingWaterParameters* farm =
                        sets ? (l == 1 ? &sets->residentialFarmingWater : &sets->agriculturalFarmingWater) : nullptr;
                    const auto beefChain = Fetch<clsBeefToWaterIngestionRisk>(c, key(8));
                    Feed(side, [&] { UpdateBeefToWaterScenarioParameters(*beefChain, beef, l, m, *farm); },
                         [&] { UpdateBeefToWaterToxParameters(*beefChain, beef, *profile); });
                    const auto milkChain = Fetch<clsMilkToWaterIngestionRisk>(c, key(7));
                    Feed(side, [&] { UpdateMilkToWaterScenarioParameters(*milkChain, milk, l, m, *farm); },
                         [&] { UpdateMilkToWaterToxParameters(*milkChain, milk, *profile); });
                    const auto vegetableChain = Fetch<clsVegToWaterIngestionRisk>(c, key(6));
                    Feed(side, [&] { UpdateVegetableToWaterScenarioParameters(*vegetableChain, vegetables, l, m, *farm); },
                         [&] { UpdateVegetableToWaterToxParameters(*vegetableChain, vegetables, *profile); });
                }
            } else {
                const auto ingestion = Fetch<clsSoilIngestionRisk>(c, key(1));
                Feed(side, [&] { UpdateSoilIngestionScenarioParameters(*ingestion, l, m, sets->soil); },
                     [&] { UpdateSoilIngestionToxParameters(*ingestion, *profile); });
                const auto inhalation = Fetch<clsSoilInhalationRisk>(c, key(2));
                Feed(side, [&] { UpdateSoilInhalationScenarioParameters(*inhalation, l, m, sets->soil); },
                     [&] { UpdateSoilInhalationToxParameters(*inhalation, *profile); });
                const auto dermal = Fetch<clsSoilDermalRisk>(c, key(3));
                Feed(side, [&] { UpdateSoilDermalScenarioParameters(*dermal, l, m, sets->soil); },
                     [&] { UpdateSoilDermalToxParameters(*dermal, *profile); });
                const auto external = Fetch<clsSoilExternalRisk>(c, key(4));
                Feed(side, [&] { UpdateSoilExternalScenarioParameters(*external, l, m, sets->soil); },
                     [&] { UpdateSoilExternalToxParameters(*external, *profile); });
                if (farming) {
                    const clsFarmingSoilParameters* farm =
                        sets ? (l == 1 ? &sets->residentialFarmingSoil : &sets->agriculturalFarmingSoil) : nullptr;
                    const auto beefChain = Fetch<clsBeefToSoilIngestionRisk>(c, key(8));
                    Feed(side, [&] { UpdateBeefToSoilScenarioParameters(*beefChain, beef, l, m, *farm); },
                         [&] { UpdateBeefToSoilToxParameters(*beefChain, beef, *profile); });
                    const auto milkChain = Fetch<clsMilkToSoilIngestionRisk>(c, key(7));
                    Feed(side, [&] { UpdateMilkToSoilScenarioParameters(*milkChain, milk, l, m, *farm); },
                         [&] { UpdateMilkToSoilToxParameters(*milkChain, milk, *profile); });
                    const auto vegetableChain = Fetch<clsVegToSoilIngestionRisk>(c, key(6));
                    Feed(side, [&] { UpdateVegetableToSoilScenarioParameters(*vegetableChain, vegetables, l, m, *farm); },
                         [&] { UpdateVegetableToSoilToxParameters(*vegetableChain, vegetables, *profile); });
                }
            }
        }
    }
}

// Step 3: the totals of every medium and land use take the collection and the profile.
void UpdateCombinedObjects(const std::shared_ptr<colRiskFunctions>& collection, const clsToxicologicalProfile& profile)
{
    for (qint32 m = 1; m <= 4; ++m)
        for (qint32 l = 1; l <= 5; ++l) {
            if (IsWaterMedium(m))
                UpdateCombinedWaterRiskFunctionsParameters(
                    l, m, *Fetch<clsCombinedWaterFunctions>(*collection, RiskFunctionKey(m, l, 9)), profile, collection);
            else
                UpdateCombinedSoilRiskFunctionsParameters(
                    l, m, *Fetch<clsCombinedSoilRiskFunctions>(*collection, RiskFunctionKey(m, l, 9)), profile,
                    collection);
        }
}

} // namespace

// Walks.

void UpdateCollectionOfRiskFunctions(const std::shared_ptr<colRiskFunctions>& collection,
                                     const ScenarioParameterSets& sets, const clsToxicologicalProfile& profile)
{
    Walk(*collection, Side::Both, &sets, &profile);
    UpdateCombinedObjects(collection, profile);
}

void UpdateCollectionOfRiskFunctionsScenarioOnly(const std::shared_ptr<colRiskFunctions>& collection,
                                                 const ScenarioParameterSets& sets)
{
    Walk(*collection, Side::Scenario, &sets, nullptr);
}

void UpdateCollectionOfRiskFunctionsToxicologicalOnly(const std::shared_ptr<colRiskFunctions>& collection,
                                                      const clsToxicologicalProfile& profile)
{
    Walk(*collection, Side::Toxicological, nullptr, &profile);
    UpdateCombinedObjects(collection, profile);
}

// Totals.

namespace {

void UpdateCombinedParameters(qint32 landUse, qint32 medium, CombinedPathwayTotal& combined,
                              const clsToxicologicalProfile& profile, const std::shared_ptr<colRiskFunctions>& collection)
{
    combined.setRiskFunctionsToCombine(collection);
    // The total walks pathways 1 to 8, one fewer than this.
    combined.setNumberOfPathways(9);
    combined.setScenarioId(landUse);
    combined.setMediaId(medium);
    combined.setRadionuclide(profile.Radionuclide());
}

} // namespace

void UpdateCombinedSoilRiskFunctionsParameters(qint32 landUse, qint32 medium, clsCombinedSoilRiskFunctions& combined,
                                               const clsToxicologicalProfile& profile,
                                               const std::shared_ptr<colRiskFunctions>& collection)
{
    UpdateCombinedParameters(landUse, medium, combined, profile, collection);
    combined.setSoilSaturationLimit(profile.SoilSaturation());
}

void UpdateCombinedWaterRiskFunctionsParameters(qint32 landUse, qint32 medium, clsCombinedWaterFunctions& combined,
                                                const clsToxicologicalProfile& profile,
                                                const std::shared_ptr<colRiskFunctions>& collection)
{
    UpdateCombinedParameters(landUse, medium, combined, profile, collection);
}

// Direct pathways of the water media.

void UpdateWaterIngestionParameters(clsWaterIngestionRisk& o, qint32 landUse, qint32 medium,
                                    const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile)
{
    UpdateWaterIngestionScenarioParameters(o, landUse, medium, water);
    UpdateWaterIngestionToxParameters(o, profile);
}

void UpdateWaterIngestionScenarioParameters(clsWaterIngestionRisk& o, qint32 l, qint32 medium,
                                            const clsWaterScenarioParameters& water)
{
    const qint32 t = WaterType(medium);
    o.setBodyWeight(water.BodyWeight(l, t));
    o.setExposureDuration(water.ExposureDuration(l, t));
    o.setExposureFrequency(water.ExposureFrequency(l, t));
    o.setLifeTime(water.LifeTime(l, t));
    o.setWaterIngestionRate(water.WaterIngestionRate(l, t));
}

void UpdateWaterIngestionToxParameters(clsWaterIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseWater());
    o.setOralSlopeFactor(p.OralSlopeFactorWater());
    o.setRadionuclide(p.Radionuclide());
    o.setSubChronicOralReferenceDose(p.OralSubChronicReferenceDoseWater());
}

void UpdateWaterInhalationParameters(clsWaterInhalationRisk& o, qint32 landUse, qint32 medium,
                                     const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile)
{
    UpdateWaterInhalationScenarioParameters(o, landUse, medium, water);
    UpdateWaterInhalationToxParameters(o, profile);
}

void UpdateWaterInhalationScenarioParameters(clsWaterInhalationRisk& o, qint32 l, qint32 medium,
                                             const clsWaterScenarioParameters& water)
{
    const qint32 t = WaterType(medium);
    o.setExposureDuration(water.ExposureDuration(l, t));
    o.setExposureFrequency(water.ExposureFrequency(l, t));
    o.setInhalationRate(water.InhalationRate(l, t));
    o.setLifeTime(water.LifeTime(l, t));
}

void UpdateWaterInhalationToxParameters(clsWaterInhalationRisk& o, const clsToxicologicalProfile& p)
{
    o.setInhalationReferenceDose(p.InhalationReferenceDoseWater());
    o.setInhalationSlopeFactor(p.InhalationSlopeFactorWater());
    o.setInhalationSubChronicReferenceDose(p.InhalationSubChronicReferenceDoseWater());
    o.setRadionuclide(p.Radionuclide());
    o.setRadionuclideInhalationExposureFactor(p.RadionuclideWaterInhalationExposureFactor());
    o.setVolatile(p.VolatileOrganic());
}

void UpdateWaterDermalParameters(clsWaterDermalRisk& o, qint32 landUse, qint32 medium,
                                 const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile)
{
    UpdateWaterDermalScenarioParameters(o, landUse, medium, water);
    UpdateWaterDermalToxParameters(o, profile);
}

void UpdateWaterDermalScenarioParameters(clsWaterDermalRisk& o, qint32 l, qint32 medium,
                                         const clsWaterScenarioParameters& water)
{
    const qint32 t = WaterType(medium);
    o.setBodyWeight(water.BodyWeight(l, t));
    o.setExposureDuration(water.ExposureDuration(l, t));
    o.setExposureFrequency(water.ExposureFrequency(l, t));
    o.setExposureTime(water.ExposureTime(l, t));
    o.setSurfaceArea(water.SurfaceArea(l, t));
    o.setLifeTime(water.LifeTime(l, t));
}

void UpdateWaterDermalToxParameters(clsWaterDermalRisk& o, const clsToxicologicalProfile& p)
{
    o.setDermalReferenceDose(p.DermalReferenceDoseWater());
    o.setDermalSlopeFactor(p.DermalSlopeFactorWater());
    o.setDermalSubchronicReferenceDose(p.DermalSubchronicReferenceDoseWater());
    o.setPermeabilityConstant(p.PermeabilityConstant());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateFishIngestionParameters(clsFishIngestionRisk& o, qint32 landUse, qint32 medium,
                                   const clsWaterScenarioParameters& water, const clsToxicologicalProfile& profile)
{
    UpdateFishIngestionScenarioParameters(o, landUse, medium, water);
    UpdateFishIngestionToxParameters(o, profile);
}

void UpdateFishIngestionScenarioParameters(clsFishIngestionRisk& o, qint32 l, qint32 medium,
                                           const clsWaterScenarioParameters& water)
{
    const qint32 t = WaterType(medium);
    o.setBodyWeight(water.BodyWeight(l, t));
    o.setExposureDuration(water.ExposureDuration(l, t));
    o.setFishExposureFrequency(water.FishExposureFrequency(l, t));
    o.setLifeTime(water.LifeTime(l, t));
    o.setFishIngestionRate(water.FishIngestionRate(l, t));
    o.setFractionIngested(water.FractionIngested(l, t));
}

void UpdateFishIngestionToxParameters(clsFishIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseDiet());
    o.setOralSlopeFactor(p.OralSlopeFactorDiet());
    o.setRadionuclide(p.Radionuclide());
    o.setSubChronicOralReferenceDose(p.OralSubChronicReferenceDoseDiet());
    o.setBioaccumulationFactor(p.FishBioaccumulationFactor());
}

// Direct pathways of the soil media.

void UpdateSoilIngestionParameters(clsSoilIngestionRisk& o, qint32 landUse, qint32 medium,
                                   const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile)
{
    UpdateSoilIngestionScenarioParameters(o, landUse, medium, soil);
    UpdateSoilIngestionToxParameters(o, profile);
}

void UpdateSoilIngestionScenarioParameters(clsSoilIngestionRisk& o, qint32 l, qint32 medium,
                                           const clsSoilScenarioParameters& soil)
{
    const qint32 t = SoilType(medium);
    o.setAdultBodyWeight(soil.AdultBodyWeight(l, t));
    o.setAdultExposureDuration(soil.AdultExposureDuration(l, t));
    o.setAdultIngestionRate(soil.AdultIngestionRate(l, t));
    o.setChildBodyWeight(soil.ChildBodyWeight(l, t));
    o.setChildExposureDuration(soil.ChildExposureDuration(l, t));
    o.setChildIngestionRate(soil.ChildIngestionRate(l, t));
    o.setExposureFrequency(soil.ExposureFrequency(l, t));
    o.setFractionIngested(soil.FractionIngested(l, t));
    o.setLifeTime(soil.LifeTime(l, t));
}

void UpdateSoilIngestionToxParameters(clsSoilIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseSoil());
    o.setOralSlopeFactor(p.OralSlopeFactorSoil());
    o.setOralSubChronicReferenceDose(p.OralSubChronicReferenceDoseSoil());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateSoilInhalationParameters(clsSoilInhalationRisk& o, qint32 landUse, qint32 medium,
                                    const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile)
{
    UpdateSoilInhalationScenarioParameters(o, landUse, medium, soil);
    UpdateSoilInhalationToxParameters(o, profile);
}

void UpdateSoilInhalationScenarioParameters(clsSoilInhalationRisk& o, qint32 l, qint32 medium,
                                            const clsSoilScenarioParameters& soil)
{
    const qint32 t = SoilType(medium);
    o.setExposureDuration(soil.ExposureDuration(l, t));
    o.setExposureFrequency(soil.ExposureFrequency(l, t));
    o.setInhalationRate(soil.InhalationRate(l, t));
    o.setLifeTime(soil.LifeTime(l, t));
}

void UpdateSoilInhalationToxParameters(clsSoilInhalationRisk& o, const clsToxicologicalProfile& p)
{
    o.setInhalationReferenceDose(p.InhalationReferenceDoseSoil());
    o.setInhalationSlopeFactor(p.InhalationSlopeFactorSoil());
    o.setInhalationSubChronicReferenceDose(p.InhalationSubChronicReferenceDoseSoil());
    o.setParticulateEmissionFactor(p.ParticulateEmissionFactor());
    o.setRadionuclide(p.Radionuclide());
    o.setVolatilizationFactor(p.VolatilizationFactor());
    o.setVolatile(p.VolatileOrganic());
    o.setSoilSaturationLimit(p.SoilSaturation());
}

void UpdateSoilDermalParameters(clsSoilDermalRisk& o, qint32 landUse, qint32 medium,
                                const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile)
{
    UpdateSoilDermalScenarioParameters(o, landUse, medium, soil);
    UpdateSoilDermalToxParameters(o, profile);
}

void UpdateSoilDermalScenarioParameters(clsSoilDermalRisk& o, qint32 l, qint32 medium,
                                        const clsSoilScenarioParameters& soil)
{
    const qint32 t = SoilType(medium);
    // The adult's body weight and skin area, but the general exposure duration.
    o.setAdherenceFactor(soil.AdherenceFactor(l, t));
    o.setBodyWeight(soil.AdultBodyWeight(l, t));
    o.setExposureDuration(soil.ExposureDuration(l, t));
    o.setExposureFrequency(soil.ExposureFrequency(l, t));
    o.setLifeTime(soil.LifeTime(l, t));
    o.setSurfaceArea(soil.AdultSurfaceArea(l, t));
}

void UpdateSoilDermalToxParameters(clsSoilDermalRisk& o, const clsToxicologicalProfile& p)
{
    o.setAbsorptionFactor(p.AbsorptionFactor());
    o.setDermalReferenceDose(p.DermalReferenceDoseSoil());
    o.setDermalSlopeFactor(p.DermalSlopeFactorSoil());
    o.setDermalSubchronicReferenceDose(p.DermalSubchronicReferenceDoseSoil());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateSoilExternalParameters(clsSoilExternalRisk& o, qint32 landUse, qint32 medium,
                                  const clsSoilScenarioParameters& soil, const clsToxicologicalProfile& profile)
{
    UpdateSoilExternalScenarioParameters(o, landUse, medium, soil);
    UpdateSoilExternalToxParameters(o, profile);
}

void UpdateSoilExternalScenarioParameters(clsSoilExternalRisk& o, qint32 l, qint32 medium,
                                          const clsSoilScenarioParameters& soil)
{
    const qint32 t = SoilType(medium);
    o.setExposureDuration(soil.ExposureDuration(l, t));
    o.setExposureFrequency(soil.ExposureFrequency(l, t));
    o.setGammaExposureFactor(soil.GammaExposureTimeFactor(l, t));
    o.setGammaShieldingFactor(soil.GammaShieldingFactor(l, t));
}

void UpdateSoilExternalToxParameters(clsSoilExternalRisk& o, const clsToxicologicalProfile& p)
{
    o.setExternalSlopeFactor(p.ExternalSlopeFactor());
    o.setRadionuclide(p.Radionuclide());
}

// Food totals.

void UpdateVegetableParameters(clsVegetableIngestionRisk& o, const clsFoodIngestionParameters& food,
                               const clsToxicologicalProfile& profile)
{
    UpdateVegetableScenarioParameters(o, food);
    UpdateVegetableToxParameters(o, profile);
}

void UpdateVegetableScenarioParameters(clsVegetableIngestionRisk& o, const clsFoodIngestionParameters& food)
{
    o.setBodyWeight(food.BodyWeight());
    o.setExposureDuration(food.ExposureDuration());
    o.setExposureFrequency(food.ExposureFrequency());
    o.setFractionIngested(food.FractionIngestedVegetable());
    o.setLifeTime(food.LifeTime());
    o.setVegetableIngestionRate(food.VegetableIngestionRate());
}

void UpdateVegetableToxParameters(clsVegetableIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseDiet());
    o.setOralSlopeFactor(p.OralSlopeFactorDiet());
    o.setRadionuclide(p.Radionuclide());
    o.setSubChronicOralReferenceDose(p.OralSubChronicReferenceDoseDiet());
}

void UpdateBeefParameters(clsBeefIngestionRisk& o, const clsFoodIngestionParameters& food,
                          const clsToxicologicalProfile& profile)
{
    UpdateBeefScenarioParameters(o, food);
    UpdateBeefToxParameters(o, profile);
}

void UpdateBeefScenarioParameters(clsBeefIngestionRisk& o, const clsFoodIngestionParameters& food)
{
    o.setBeefIngestionRate(food.BeefIngestionRate());
    o.setBodyWeight(food.BodyWeight());
    o.setExposureDuration(food.ExposureDuration());
    o.setExposureFrequency(food.ExposureFrequency());
    o.setFractionIngested(food.FractionIngestedBeef());
    o.setLifeTime(food.LifeTime());
}

void UpdateBeefToxParameters(clsBeefIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseDiet());
    o.setOralSlopeFactor(p.OralSlopeFactorDiet());
    o.setRadionuclide(p.Radionuclide());
    o.setSubChronicOralReferenceDose(p.OralSubChronicReferenceDoseDiet());
}

void UpdateMilkParameters(clsMilkIngestionRisk& o, const clsFoodIngestionParameters& food,
                          const clsToxicologicalProfile& profile)
{
    UpdateMilkScenarioParameters(o, food);
    UpdateMilkToxParameters(o, profile);
}

void UpdateMilkScenarioParameters(clsMilkIngestionRisk& o, const clsFoodIngestionParameters& food)
{
    o.setAdultBodyWeight(food.AdultBodyWeight());
    o.setAdultExposureDuration(food.AdultExposureDuration());
    o.setAdultIngestionRate(food.MilkIngestionRateAdult());
    o.setChildBodyWeight(food.ChildBodyWeight());
    o.setChildExposureDuration(food.ChildExposureDuration());
    o.setChildIngestionRate(food.MilkIngestionRateChild());
    o.setExposureFrequency(food.ExposureFrequency());
    o.setFractionIngested(food.FractionIngestedMilk());
    o.setLifeTime(food.LifeTime());
}

void UpdateMilkToxParameters(clsMilkIngestionRisk& o, const clsToxicologicalProfile& p)
{
    o.setOralReferenceDose(p.OralReferenceDoseDiet());
    o.setOralSlopeFactor(p.OralSlopeFactorDiet());
    o.setRadionuclide(p.Radionuclide());
    o.setOralSubChronicReferenceDose(p.OralSubChronicReferenceDoseDiet());
}

// Food chains of the water media.

void UpdateVegetableToWaterParameters(clsVegToWaterIngestionRisk& o, const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                      qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                      const clsToxicologicalProfile& profile)
{
    UpdateVegetableToWaterScenarioParameters(o, total, landUse, medium, farm);
    UpdateVegetableToWaterToxParameters(o, total, profile);
}

void UpdateVegetableToWaterScenarioParameters(clsVegToWaterIngestionRisk& o,
                                              const std::shared_ptr<clsVegetableIngestionRisk>& total, qint32 l,
                                              qint32 medium, const clsFarmingWaterParameters& farm)
{
    const qint32 t = WaterType(medium);
    o.setClsVegetableIngestionRisk(total);
    o.setAboveGroundExposureTime(farm.AboveGroundExposureTimeForVegetables(l, t));
    o.setAreaDensityForRootZone(farm.AreaDensityForRootZone(l, t));
    o.setInterceptionFraction(farm.InterceptionFraction(l, t));
    o.setIrrigationPeriod(farm.IrrigationPeriod(l, t));
    o.setIrrigationRate(farm.IrrigationRate(l, t));
    o.setPlantMassLoadingFactor(farm.PlantMassLoadingFactorForVegetables(l, t));
    o.setSoilLeachingRate(farm.SoilLeachingRate(l, t));
    o.setTranslocationFactor(farm.TranslocationFactor(l, t));
    o.setWeatheringHalfLife(farm.WeatherHalfLife(l, t));
    o.setWetPlantYield(farm.WetPlantYield(l, t));
    o.setLongTermDepositionAndBuildup(farm.LongTermDepositionAndBuildup(l, t));
}

void UpdateVegetableToWaterToxParameters(clsVegToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                         const clsToxicologicalProfile& p)
{
    o.setClsVegetableIngestionRisk(total);
    o.setHalfLife(p.HalfLife());
    o.setSoilToPlantUptakeWetWeight(p.BvWet());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateMilkToWaterParameters(clsMilkToWaterIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                 qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                 const clsToxicologicalProfile& profile)
{
    UpdateMilkToWaterScenarioParameters(o, total, landUse, medium, farm);
    UpdateMilkToWaterToxParameters(o, total, profile);
}

void UpdateMilkToWaterScenarioParameters(clsMilkToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsMilkIngestionRisk>& total, qint32 l, qint32 medium,
                                         const clsFarmingWaterParameters& farm)
{
    o.setClsMilkIngestionRisk(total);
    o.setQuantityOfWaterIngestedByDairyCattle(farm.QuantityOfWaterIngestedByDairyCattle(l, WaterType(medium)));
}

void UpdateMilkToWaterToxParameters(clsMilkToWaterIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                    const clsToxicologicalProfile& p)
{
    o.setClsMilkIngestionRisk(total);
    o.setRadionuclide(p.Radionuclide());
    o.setMilkTransferCoefficient(p.MilkBioaccumulationFactor());
}

void UpdateBeefToWaterParameters(clsBeefToWaterIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                 qint32 landUse, qint32 medium, const clsFarmingWaterParameters& farm,
                                 const clsToxicologicalProfile& profile)
{
    UpdateBeefToWaterScenarioParameters(o, total, landUse, medium, farm);
    UpdateBeefToWaterToxParameters(o, total, profile);
}

void UpdateBeefToWaterScenarioParameters(clsBeefToWaterIngestionRisk& o,
                                         const std::shared_ptr<clsBeefIngestionRisk>& total, qint32 l, qint32 medium,
                                         const clsFarmingWaterParameters& farm)
{
    o.setClsBeefIngestionRisk(total);
    o.setQuantityOfWaterIngestedByBeefCattle(farm.QuantityOfWaterIngestedByBeefCattle(l, WaterType(medium)));
}

void UpdateBeefToWaterToxParameters(clsBeefToWaterIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                    const clsToxicologicalProfile& p)
{
    o.setClsBeefIngestionRisk(total);
    o.setRadionuclide(p.Radionuclide());
    o.setBeefTransferCoefficient(p.BeefBioaccumulationFactor());
}

// Food chains of the soil media.

void UpdateVegetableToSoilParameters(clsVegToSoilIngestionRisk& o, const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                     qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                     const clsToxicologicalProfile& profile)
{
    UpdateVegetableToSoilScenarioParameters(o, total, landUse, medium, farm);
    UpdateVegetableToSoilToxParameters(o, total, profile);
}

void UpdateVegetableToSoilScenarioParameters(clsVegToSoilIngestionRisk& o,
                                             const std::shared_ptr<clsVegetableIngestionRisk>& total, qint32 l,
                                             qint32 medium, const clsFarmingSoilParameters& farm)
{
    o.setClsVegetableIngestionRisk(total);
    o.setPlantMassLoadingFactorForVegetables(farm.PlantMassLoadingFactorForVegetables(l, SoilType(medium)));
}

void UpdateVegetableToSoilToxParameters(clsVegToSoilIngestionRisk& o,
                                        const std::shared_ptr<clsVegetableIngestionRisk>& total,
                                        const clsToxicologicalProfile& p)
{
    o.setClsVegetableIngestionRisk(total);
    o.setSoilToPlantUptakeWetWeight(p.BvWet());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateMilkToSoilParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                const clsToxicologicalProfile& profile)
{
    UpdateMilkToSoilScenarioParameters(o, total, landUse, medium, farm);
    UpdateMilkToSoilToxParameters(o, total, profile);
}

void UpdateMilkToSoilScenarioParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                        qint32 l, qint32 medium, const clsFarmingSoilParameters& farm)
{
    const qint32 t = SoilType(medium);
    o.setClsMilkIngestionRisk(total);
    o.setFractionOfDairyCattleFeedThatComesFromTheSite(farm.FractionOfDairyCattlesFoodFromSite(l, t));
    o.setFractionOfTheYearDairyCattleIsOnSite(farm.FractionOfYearDairyCattleAreOnSite(l, t));
    o.setPlantMassLoadingFactorForPasture(farm.PlantMassLoadingFactorForPasture(l, t));
    o.setQuantityOfPastureIngestedByDairyCattle(farm.QuantityOfPastureIngestedByDairyCattle(l, t));
    o.setQuantityOfSoilIngestedByDairyCattle(farm.QuantityOfSoilIngestedByDairyCattle(l, t));
}

void UpdateMilkToSoilToxParameters(clsMilkToSoilIngestionRisk& o, const std::shared_ptr<clsMilkIngestionRisk>& total,
                                   const clsToxicologicalProfile& p)
{
    o.setClsMilkIngestionRisk(total);
    o.setMilkTransferCoefficient(p.MilkBioaccumulationFactor());
    o.setSoilToPlantUptakeDryWeight(p.BvDry());
    o.setRadionuclide(p.Radionuclide());
}

void UpdateBeefToSoilParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                qint32 landUse, qint32 medium, const clsFarmingSoilParameters& farm,
                                const clsToxicologicalProfile& profile)
{
    UpdateBeefToSoilScenarioParameters(o, total, landUse, medium, farm);
    UpdateBeefToSoilToxParameters(o, total, profile);
}

void UpdateBeefToSoilScenarioParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                        qint32 l, qint32 medium, const clsFarmingSoilParameters& farm)
{
    const qint32 t = SoilType(medium);
    o.setClsBeefIngestionRisk(total);
    o.setFractionOfBeefCattleFeedThatComesFromTheSite(farm.FractionOfBeefCattlesFoodFromSite(l, t));
    o.setFractionOfTheYearBeefCattleIsOnSite(farm.FractionOfYearBeefCattleAreOnSite(l, t));
    o.setPlantMassLoadingFactorForPasture(farm.PlantMassLoadingFactorForPasture(l, t));
    o.setQuantityOfPastureIngestedByBeefCattle(farm.QuantityOfPastureIngestedByBeefCattle(l, t));
    o.setQuantityOfSoilIngestedByBeefCattle(farm.QuantityOfSoilIngestedByBeefCattle(l, t));
}

void UpdateBeefToSoilToxParameters(clsBeefToSoilIngestionRisk& o, const std::shared_ptr<clsBeefIngestionRisk>& total,
                                   const clsToxicologicalProfile& p)
{
    o.setClsBeefIngestionRisk(total);
    o.setBeefTransferCoefficient(p.BeefBioaccumulationFactor());
    o.setSoilToPlantUptakeDryWeight(p.BvDry());
    o.setRadionuclide(p.Radionuclide());
}

} // namespace modRiskFunctions
} // namespace humanhealth
