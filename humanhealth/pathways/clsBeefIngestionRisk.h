#pragma once

#include "humanhealth/pathways/DietRiskFunction.h"
#include "humanhealth/pathways/EquationImage.h"

namespace humanhealth {

// The human side of the beef pathway: a concentration in beef (mg/kg, or activity per g for a
// radionuclide) turned into cancer risk and hazard quotient. One object under the key "8"
// serves every medium and land use; the beef-from-soil and beef-from-water objects hold it.
class clsBeefIngestionRisk : public DietRiskFunction {
public:
    clsBeefIngestionRisk() : DietRiskFunction(QStringLiteral("Beef Ingestion")) {}

    // Beef eaten per day, kg/day.
    double BeefIngestionRate() const { return IngestionRate(); }
    void setBeefIngestionRate(double value) { SetIngestionRate(value); }

    // The component folder + "/BeefIngestion.jpeg", whatever Radionuclide holds.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
