#pragma once

#include "humanhealth/pathways/DietRiskFunction.h"
#include "humanhealth/pathways/EquationImage.h"

namespace humanhealth {

// The diet side of the vegetable pathway: a concentration in home-grown vegetables turned into
// cancer risk and hazard quotient. One object under the key "6" serves every medium and land
// use; the vegetables-from-soil and vegetables-from-water objects hold it.
class clsVegetableIngestionRisk : public DietRiskFunction {
public:
    clsVegetableIngestionRisk() : DietRiskFunction(QStringLiteral("Vegetable Ingestion")) {}

    // Vegetables eaten per day, kg/day.
    double VegetableIngestionRate() const { return IngestionRate(); }
    void setVegetableIngestionRate(double value) { SetIngestionRate(value); }

    // The component folder + "/VegetableIngestion.jpeg", whatever Radionuclide holds.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
