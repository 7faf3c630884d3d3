#pragma once

#include "humanhealth/parameters/ScenarioParameterSet.h"

namespace humanhealth {

// The farm food chain fed by soil (medium kind 1) or sediment (2): cattle on pasture and soil,
// and the plant mass loading factors. A driver loads one instance at land use 3 from
// "Agricultural Farming Soil"/"... Sediment" and one at land use 1 from the residential tables.
class clsFarmingSoilParameters : public LandUseScenarioParameters {
public:
    static constexpr int kRows = 10;
    clsFarmingSoilParameters() : LandUseScenarioParameters(kRows, QStringLiteral("Soil Values"), QStringLiteral("Sediment Values")) {}

    double FractionOfBeefCattlesFoodFromSite(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 1); }
    void setFractionOfBeefCattlesFoodFromSite(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 1, value); }
    const QString& FractionOfBeefCattlesFoodFromSiteAttribute(const QString& asInformationType) const { return Attribute(1, asInformationType); }
    void setFractionOfBeefCattlesFoodFromSiteAttribute(const QString& asInformationType, const QString& text) { SetAttribute(1, asInformationType, text); }
    double FractionOfDairyCattlesFoodFromSite(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 2); }
    void setFractionOfDairyCattlesFoodFromSite(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 2, value); }
    const QString& FractionOfDairyCattlesFoodFromSiteAttribute(const QString& asInformationType) const { return Attribute(2, asInformationType); }
    void setFractionOfDairyCattlesFoodFromSiteAttribute(const QString& asInformationType, const QString& text) { SetAttribute(2, asInformationType, text); }
    double FractionOfYearBeefCattleAreOnSite(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 3); }
    void setFractionOfYearBeefCattleAreOnSite(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 3, value); }
    const QString& FractionOfYearBeefCattleAreOnSiteAttribute(const QString& asInformationType) const { return Attribute(3, asInformationType); }
    void setFractionOfYearBeefCattleAreOnSiteAttribute(const QString& asInformationType, const QString& text) { SetAttribute(3, asInformationType, text); }
    double FractionOfYearDairyCattleAreOnSite(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 4); }
    void setFractionOfYearDairyCattleAreOnSite(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 4, value); }
    double PlantMassLoadingFactorForPasture(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 5); }
    void setPlantMassLoadingFactorForPasture(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 5, value); }
    const QString& PlantMassLoadingFactorForPastureAttribute(const QString& asInformationType) const { return Attribute(5, asInformationType); }
    void setPlantMassLoadingFactorForPastureAttribute(const QString& asInformationType, const QString& text) { SetAttribute(5, asInformationType, text); }
    double PlantMassLoadingFactorForVegetables(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 6); }
    void setPlantMassLoadingFactorForVegetables(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 6, value); }
    const QString& PlantMassLoadingFactorForVegetablesAttribute(const QString& asInformationType) const { return Attribute(6, asInformationType); }
    void setPlantMassLoadingFactorForVegetablesAttribute(const QString& asInformationType, const QString& text) { SetAttribute(6, asInformationType, text); }
    double QuantityOfPastureIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 7); }
    void setQuantityOfPastureIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 7, value); }
    const QString& QuantityOfPastureIngestedbyBeefCattleAttribute(const QString& asInformationType) const { return Attribute(7, asInformationType); }
    void setQuantityOfPastureIngestedbyBeefCattleAttribute(const QString& asInformationType, const QString& text) { SetAttribute(7, asInformationType, text); }
    double QuantityOfPastureIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 8); }
    void setQuantityOfPastureIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 8, value); }
    const QString& QuantityOfPastureIngestedbyDairyCattleAttribute(const QString& asInformationType) const { return Attribute(8, asInformationType); }
    void setQuantityOfPastureIngestedbyDairyCattleAttribute(const QString& asInformationType, const QString& text) { SetAttribute(8, asInformationType, text); }
    double QuantityOfSoilIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 9); }
    void setQuantityOfSoilIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 9, value); }
    const QString& QuantityOfSoilIngestedAttribute(const QString& asInformationType) const { return Attribute(9, asInformationType); }
    void setQuantityOfSoilIngestedAttribute(const QString& asInformationType, const QString& text) { SetAttribute(9, asInformationType, text); }
    double QuantityOfSoilIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 10); }
    void setQuantityOfSoilIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 10, value); }
};

} // namespace humanhealth
