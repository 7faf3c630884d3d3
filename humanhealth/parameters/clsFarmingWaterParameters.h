#pragma once

#include "humanhealth/parameters/ScenarioParameterSet.h"

namespace humanhealth {

// The farm food chain fed by surface water (medium kind 1) or groundwater (2): irrigation of
// vegetables and the cattle's drinking water. A driver loads one instance at land use 3 from the
// "Agricultural Farming ..." water tables and one at land use 1 from the residential ones.
class clsFarmingWaterParameters : public LandUseScenarioParameters {
public:
    static constexpr int kRows = 13;
    clsFarmingWaterParameters() : LandUseScenarioParameters(kRows, QStringLiteral("Surfacewater Value"), QStringLiteral("Groundwater Value")) {}

    double AboveGroundExposureTimeForVegetables(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 1); }
    void setAboveGroundExposureTimeForVegetables(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 1, value); }
    double AreaDensityForRootZone(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 2); }
    void setAreaDensityForRootZone(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 2, value); }
    const QString& AreaDensityForRootZoneAttribute(const QString& asInformationType) const { return Attribute(2, asInformationType); }
    void setAreaDensityForRootZoneAttribute(const QString& asInformationType, const QString& text) { SetAttribute(2, asInformationType, text); }
    double InterceptionFraction(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 3); }
    void setInterceptionFraction(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 3, value); }
    const QString& InterceptionFractionAttribute(const QString& asInformationType) const { return Attribute(3, asInformationType); }
    void setInterceptionFractionAttribute(const QString& asInformationType, const QString& text) { SetAttribute(3, asInformationType, text); }
    double IrrigationPeriod(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 4); }
    void setIrrigationPeriod(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 4, value); }
    const QString& IrrigationPeriodAttribute(const QString& asInformationType) const { return Attribute(4, asInformationType); }
    void setIrrigationPeriodAttribute(const QString& asInformationType, const QString& text) { SetAttribute(4, asInformationType, text); }
    double IrrigationRate(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 5); }
    void setIrrigationRate(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 5, value); }
    const QString& IrrigationRateAttribute(const QString& asInformationType) const { return Attribute(5, asInformationType); }
    void setIrrigationRateAttribute(const QString& asInformationType, const QString& text) { SetAttribute(5, asInformationType, text); }
    double LongTermDepositionAndBuildup(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 6); }
    void setLongTermDepositionAndBuildup(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 6, value); }
    const QString& LongTermDepositionAndBuildupAttribute(const QString& asInformationType) const { return Attribute(6, asInformationType); }
    void setLongTermDepositionAndBuildupAttribute(const QString& asInformationType, const QString& text) { SetAttribute(6, asInformationType, text); }
    double PlantMassLoadingFactorForVegetables(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 7); }
    void setPlantMassLoadingFactorForVegetables(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 7, value); }
    const QString& PlantMassLoadingFactorForVegetablesAttribute(const QString& asInformationType) const { return Attribute(7, asInformationType); }
    void setPlantMassLoadingFactorForVegetablesAttribute(const QString& asInformationType, const QString& text) { SetAttribute(7, asInformationType, text); }
    double WetPlantYield(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 8); }
    void setWetPlantYield(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 8, value); }
    double QuantityOfWaterIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 9); }
    void setQuantityOfWaterIngestedByBeefCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 9, value); }
    const QString& QuantityofWaterIngestedByBeefCattleAttribute(const QString& asInformationType) const { return Attribute(9, asInformationType); }
    void setQuantityofWaterIngestedByBeefCattleAttribute(const QString& asInformationType, const QString& text) { SetAttribute(9, asInformationType, text); }
    double QuantityOfWaterIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 10); }
    void setQuantityOfWaterIngestedByDairyCattle(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 10, value); }
    double SoilLeachingRate(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 11); }
    void setSoilLeachingRate(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 11, value); }
    double TranslocationFactor(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 12); }
    void setTranslocationFactor(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 12, value); }
    double WeatherHalfLife(qint32 alScenarioID, qint32 alMediaId) const { return Value(alScenarioID, alMediaId, 13); }
    void setWeatherHalfLife(qint32 alScenarioID, qint32 alMediaId, double value) { SetValue(alScenarioID, alMediaId, 13, value); }
};

} // namespace humanhealth
