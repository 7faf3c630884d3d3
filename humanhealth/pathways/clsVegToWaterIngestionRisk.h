#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/FoodChainRiskFunction.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Vegetables irrigated with the site's surface water or groundwater (keys "116".."156",
// "316".."356"): the vegetable object's terms over the water-to-vegetable transfer, the sum
// of three routes: root uptake from the soil where the irrigation water builds up, that soil
// resuspended onto the plants, and irrigation water deposited on the plants.
class clsVegToWaterIngestionRisk : public FoodChainRiskFunction {
public:
    clsVegToWaterIngestionRisk() : FoodChainRiskFunction(QStringLiteral("Vegetable Ingestion")) {}

    // The collection's vegetable object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsVegetableIngestionRisk> clsVegetableIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsVegetableIngestionRisk>(DietSide());
    }
    void setClsVegetableIngestionRisk(std::shared_ptr<humanhealth::clsVegetableIngestionRisk> vegetables)
    {
        SetDietSide(std::move(vegetables));
    }

    // Ir, L/(m2-day).
    double IrrigationRate() const { return irrigationRate_; }
    void setIrrigationRate(double value) { irrigationRate_ = value; }
    // F, the fraction of the year irrigated.
    double IrrigationPeriod() const { return irrigationPeriod_; }
    void setIrrigationPeriod(double value) { irrigationPeriod_ = value; }
    // BvWet, kg/kg.
    double SoilToPlantUptakeWetWeight() const { return soilToPlantUptake_; }
    void setSoilToPlantUptakeWetWeight(double value) { soilToPlantUptake_ = value; }
    // Radioactive half-life in days (radionuclides only).
    double HalfLife() const { return halfLife_; }
    void setHalfLife(double value) { halfLife_ = value; }
    // SLR, 1/day.
    double SoilLeachingRate() const { return soilLeachingRate_; }
    void setSoilLeachingRate(double value) { soilLeachingRate_ = value; }
    // Tb, days.
    double LongTermDepositionAndBuildup() const { return longTermDepositionAndBuildup_; }
    void setLongTermDepositionAndBuildup(double value) { longTermDepositionAndBuildup_ = value; }
    // P, kg/m2.
    double AreaDensityForRootZone() const { return areaDensityForRootZone_; }
    void setAreaDensityForRootZone(double value) { areaDensityForRootZone_ = value; }
    // MLF of vegetables.
    double PlantMassLoadingFactor() const { return plantMassLoadingFactor_; }
    void setPlantMassLoadingFactor(double value) { plantMassLoadingFactor_ = value; }
    // Yv, kg/m2.
    double WetPlantYield() const { return wetPlantYield_; }
    void setWetPlantYield(double value) { wetPlantYield_ = value; }
    // Tv, days.
    double AboveGroundExposureTime() const { return aboveGroundExposureTime_; }
    void setAboveGroundExposureTime(double value) { aboveGroundExposureTime_ = value; }
    // Tw, days.
    double WeatheringHalfLife() const { return weatheringHalfLife_; }
    void setWeatheringHalfLife(double value) { weatheringHalfLife_ = value; }
    // T.
    double TranslocationFactor() const { return translocationFactor_; }
    void setTranslocationFactor(double value) { translocationFactor_ = value; }
    // If.
    double InterceptionFraction() const { return interceptionFraction_; }
    void setInterceptionFraction(double value) { interceptionFraction_ = value; }

    // The three routes; not-a-number when one cannot be computed, so that the sum fails with it
    // rather than standing for the other routes alone.
    double RootUptakeFromIrrigation() const;
    double ResuspensionFromIrrigation() const;
    double AerialDepositionFromIrrigation() const;

    // "RiskModels/water_rad_ingestion_produce.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    // The sum of the routes; for a radionuclide times 0.001, which undoes the vegetable
    // object's 1000 since the water's activity is per litre.
    double CarcinogenicTransfer() const override;
    // The sum of the routes for a chemical; 0 for a radionuclide.
    double NoncarcinogenicTransfer() const override;
    QList<ParameterAttributeRow> ScenarioRows() const override;
    QList<ParameterAttributeRow> ToxicologicalRows() const override;
    // The routes divide by the root zone's area density and by the plant yield, and a
    // radionuclide's decay constant by its half-life.
    bool MustBePositive(const QString& symbol) const override;
    // A radionuclide's half-life, which the documentation tables do not show; nothing for a
    // chemical, which has no decay term.
    QList<CheckedInput> UndocumentedInputs() const override;

private:
    double RouteSum() const;
    // Build-up in the root zone over Tb with leaching (and decay for a radionuclide),
    // per unit area density, for a plant factor (BvWet for uptake, MLF for resuspension).
    double RootZoneRoute(double plantFactor) const;

    double irrigationRate_ = 0.0;
    double irrigationPeriod_ = 0.0;
    double soilToPlantUptake_ = 0.0;
    double halfLife_ = 0.0;
    double soilLeachingRate_ = 0.0;
    double longTermDepositionAndBuildup_ = 0.0;
    double areaDensityForRootZone_ = 0.0;
    double plantMassLoadingFactor_ = 0.0;
    double wetPlantYield_ = 0.0;
    double aboveGroundExposureTime_ = 0.0;
    double weatheringHalfLife_ = 0.0;
    double translocationFactor_ = 0.0;
    double interceptionFraction_ = 0.0;
};

} // namespace humanhealth
