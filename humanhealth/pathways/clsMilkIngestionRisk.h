#pragma once

#include "humanhealth/pathways/AgeAdjustedIngestionRisk.h"
#include "humanhealth/pathways/EquationImage.h"

namespace humanhealth {

// The human side of the milk pathway: a concentration in milk turned into cancer risk and
// hazard quotient over a child and an adult period. One object under the key "7" serves every
// medium and land use; the milk-from-soil and milk-from-water objects hold it. The ingestion
// rates are kg of milk per day, so a chemical's intake needs no unit factor and a
// radionuclide's carries 1000 (g per kg, the activity being per g).
class clsMilkIngestionRisk : public AgeAdjustedIngestionRisk {
public:
    clsMilkIngestionRisk();

    // The component folder + "/MilkIngestion.jpeg", whatever Radionuclide holds.
    QString IntakeEquation() const override;

    static QList<EquationImage> EquationImages();
};

} // namespace humanhealth
