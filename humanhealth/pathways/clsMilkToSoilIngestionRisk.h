#pragma once

#include "humanhealth/pathways/CattleRiskFunctions.h"
#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Milk from dairy cattle kept on the site's soil or sediment (keys "217".."257",
// "417".."457"): the milk object's terms over the soil-to-milk transfer. The age of the
// noncarcinogenic members (0 or omitted: adult, stored as 2) is passed on to the milk object.
class clsMilkToSoilIngestionRisk : public CattleSoilRiskFunction {
public:
    clsMilkToSoilIngestionRisk()
        : CattleSoilRiskFunction(QStringLiteral("Milk Ingestion"), QStringLiteral("Milk Transfer Coefficient"))
    {
    }

    // The collection's milk object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsMilkIngestionRisk> clsMilkIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsMilkIngestionRisk>(DietSide());
    }
    void setClsMilkIngestionRisk(std::shared_ptr<humanhealth::clsMilkIngestionRisk> milk) { SetDietSide(std::move(milk)); }

    double QuantityOfPastureIngestedByDairyCattle() const { return pastureIngested_; }
    void setQuantityOfPastureIngestedByDairyCattle(double value) { pastureIngested_ = value; }
    double FractionOfTheYearDairyCattleIsOnSite() const { return fractionOfYearOnSite_; }
    void setFractionOfTheYearDairyCattleIsOnSite(double value) { fractionOfYearOnSite_ = value; }
    double FractionOfDairyCattleFeedThatComesFromTheSite() const { return fractionOfFeedFromSite_; }
    void setFractionOfDairyCattleFeedThatComesFromTheSite(double value) { fractionOfFeedFromSite_ = value; }
    double PlantMassLoadingFactorForPasture() const { return plantMassLoading_; }
    void setPlantMassLoadingFactorForPasture(double value) { plantMassLoading_ = value; }
    double QuantityOfSoilIngestedByDairyCattle() const { return soilIngested_; }
    void setQuantityOfSoilIngestedByDairyCattle(double value) { soilIngested_ = value; }
    double MilkTransferCoefficient() const { return transferCoefficient_; }
    void setMilkTransferCoefficient(double value) { transferCoefficient_ = value; }
    double SoilToPlantUptakeDryWeight() const { return soilToPlantUptake_; }
    void setSoilToPlantUptakeDryWeight(double value) { soilToPlantUptake_ = value; }

    // "RiskModels/soil_rad_ingestion_milk.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    bool HasAgeTerms() const override { return true; }
};

} // namespace humanhealth
