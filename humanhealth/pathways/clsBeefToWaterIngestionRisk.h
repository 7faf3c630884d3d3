#pragma once

#include "humanhealth/pathways/CattleRiskFunctions.h"
#include "humanhealth/pathways/EquationImage.h"
#include "humanhealth/pathways/clsBeefIngestionRisk.h"

#include <memory>

namespace humanhealth {

// Beef from cattle that drink the site's surface water or groundwater (keys "118".."158",
// "318".."358"): the beef object's terms over the water-to-beef transfer.
class clsBeefToWaterIngestionRisk : public CattleWaterRiskFunction {
public:
    clsBeefToWaterIngestionRisk()
        : CattleWaterRiskFunction(QStringLiteral("Beef Ingestion"), QStringLiteral("Beef Transfer Coefficient"))
    {
    }

    // The collection's beef object, shared; empty until the model links it.
    std::shared_ptr<humanhealth::clsBeefIngestionRisk> clsBeefIngestionRisk() const
    {
        return std::static_pointer_cast<humanhealth::clsBeefIngestionRisk>(DietSide());
    }
    void setClsBeefIngestionRisk(std::shared_ptr<humanhealth::clsBeefIngestionRisk> beef) { SetDietSide(std::move(beef)); }

    // Water drunk by one head of beef cattle, L/day.
    double QuantityOfWaterIngestedByBeefCattle() const { return waterIngested_; }
    void setQuantityOfWaterIngestedByBeefCattle(double value) { waterIngested_ = value; }
    double BeefTransferCoefficient() const { return transferCoefficient_; }
    void setBeefTransferCoefficient(double value) { transferCoefficient_ = value; }

    // "RiskModels/water_rad_ingestion_beef.jpg" or "..._nonrad_..." by this object's flag.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
