#pragma once

#include "humanhealth/pathways/CattleRiskFunctions.h"
#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/clsMilkIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Milk from dairy cattle that drink the site's surface water or groundwater (keys
// "117".."157", "317".."357"): the milk object's terms over the water-to-milk transfer. The age
// of the noncarcinogenic members is passed on to the milk object as in the soil class.
class clsMilkToWaterIngestionRisk : public CattleWaterRiskFunction {
public:
    clsMilkToWaterIngestionRisk()
        : CattleWaterRiskFunction(QStringLiteral("Milk Ingestion"), QStringLiteral("Milk Transfer Coefficient"))
    {
    }

    // The collection's milk object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsMilkIngestionRisk> clsMilkIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsMilkIngestionRisk>(DietSide());
    }
    void setClsMilkIngestionRisk(std::shared_ptr<humanhealth::clsMilkIngestionRisk> milk) { SetDietSide(std::move(milk)); }

    // Water drunk by one head of dairy cattle, L/day.
    double QuantityOfWaterIngestedByDairyCattle() const { return waterIngested_; }
    void setQuantityOfWaterIngestedByDairyCattle(double value) { waterIngested_ = value; }
    double MilkTransferCoefficient() const { return transferCoefficient_; }
    void setMilkTransferCoefficient(double value) { transferCoefficient_ = value; }

    // "RiskModels/water_rad_ingestion_milk.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();

protected:
    bool HasAgeTerms() const override { return true; }
};

} // namespace humanhealth
