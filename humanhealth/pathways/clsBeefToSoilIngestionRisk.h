#pragma once

#include "humanhealth/pathways/CattleRiskFunctions.h"
#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/clsBeefIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Beef from cattle raised on the site's soil or sediment (keys "218".."258", "418".."458"):
// the beef object's terms over the soil-to-beef transfer, in the medium's concentration unit.
class clsBeefToSoilIngestionRisk : public CattleSoilRiskFunction {
public:
    clsBeefToSoilIngestionRisk()
        : CattleSoilRiskFunction(QStringLiteral("Beef Ingestion"), QStringLiteral("Beef Transfer Coefficient"))
    {
    }

    // The collection's beef object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsBeefIngestionRisk> clsBeefIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsBeefIngestionRisk>(DietSide());
    }
    void setClsBeefIngestionRisk(std::shared_ptr<humanhealth::clsBeefIngestionRisk> beef) { SetDietSide(std::move(beef)); }

    double QuantityOfPastureIngestedByBeefCattle() const { return pastureIngested_; }
    void setQuantityOfPastureIngestedByBeefCattle(double value) { pastureIngested_ = value; }
    double FractionOfTheYearBeefCattleIsOnSite() const { return fractionOfYearOnSite_; }
    void setFractionOfTheYearBeefCattleIsOnSite(double value) { fractionOfYearOnSite_ = value; }
    double FractionOfBeefCattleFeedThatComesFromTheSite() const { return fractionOfFeedFromSite_; }
    void setFractionOfBeefCattleFeedThatComesFromTheSite(double value) { fractionOfFeedFromSite_ = value; }
    double PlantMassLoadingFactorForPasture() const { return plantMassLoading_; }
    void setPlantMassLoadingFactorForPasture(double value) { plantMassLoading_ = value; }
    double QuantityOfSoilIngestedByBeefCattle() const { return soilIngested_; }
    void setQuantityOfSoilIngestedByBeefCattle(double value) { soilIngested_ = value; }
    double SoilToPlantUptakeDryWeight() const { return soilToPlantUptake_; }
    void setSoilToPlantUptakeDryWeight(double value) { soilToPlantUptake_ = value; }
    double BeefTransferCoefficient() const { return transferCoefficient_; }
    void setBeefTransferCoefficient(double value) { transferCoefficient_ = value; }

    // "RiskModels/soil_rad_ingestion_beef.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
