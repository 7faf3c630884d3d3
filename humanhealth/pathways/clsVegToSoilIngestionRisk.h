#pragma once

#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/FoodChainRiskFunction.h"
#include "humanhealth/pathways/clsVegetableIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Vegetables grown in the site's soil or sediment (keys "216".."256", "416".."456"): the
// vegetable object's terms over the soil-to-vegetable transfer MLF + BvWet (root uptake and
// soil carried on the plants), in the medium's concentration unit.
class clsVegToSoilIngestionRisk : public FoodChainRiskFunction {
public:
    clsVegToSoilIngestionRisk() : FoodChainRiskFunction(QStringLiteral("Vegetable Ingestion")) {}

    // The collection's vegetable object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsVegetableIngestionRisk> clsVegetableIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsVegetableIngestionRisk>(DietSide());
    }
    void setClsVegetableIngestionRisk(std::shared_ptr<humanhealth::clsVegetableIngestionRisk> vegetables)
    {
        SetDietSide(std::move(vegetables));
    }

    double PlantMassLoadingFactorForVegetables() const { return plantMassLoading_; }
    void setPlantMassLoadingFactorForVegetables(double value) { plantMassLoading_ = value; }
    double SoilToPlantUptakeWetWeight() const { return soilToPlantUptake_; }
    void setSoilToPlantUptakeWetWeight(double value) { soilToPlantUptake_ = value; }

    // "RiskModels/soil_rad_ingestion_produce.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    // MLF + BvWet, for chemicals and radionuclides alike.
    double CarcinogenicTransfer() const override;
    double NoncarcinogenicTransfer() const override;
    long double WideTransfer(ResultKind kind) const override;
    QList<ParameterAttributeRow> ScenarioRows() const override;
    QList<ParameterAttributeRow> ToxicologicalRows() const override;

private:
    double soilToPlantUptake_ = 0.0;
    double plantMassLoading_ = 0.0;
};

} // namespace humanhealth
