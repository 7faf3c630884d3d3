#pragma once

#include "humanhealth/pathways/AgeAdjustedIngestionRisk.h"
#include "humanhealth/pathways/EquationImage.h"

namespace humanhealth {

// Incidental ingestion of soil or sediment. The carcinogenic intake adds a child and an adult
// period; the noncarcinogenic terms are one per age, chosen by the age argument. Chemical
// concentrations are in mg/kg (ingestion rates in mg/day, 1E-6 kg per mg), radionuclide
// concentrations in activity per gram (1E-3 g per mg).
class clsSoilIngestionRisk : public AgeAdjustedIngestionRisk {
public:
    clsSoilIngestionRisk();

    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
