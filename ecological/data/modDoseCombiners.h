#pragma once

// The terrestrial dose and hazard combiners: for one receptor species and one analyte, the
// food-ingestion dose, the concentration in the diet of small-mammal prey and the dermal dose
// per soil concentration, and the food-ingestion, dermal and inhalation hazard quotients
// against a toxicity reference value (TRV). Every lookup is made even after one failed; any
// failed lookup or tissue model gives zeros over the whole result and ok false. A value outside
// the range its editor holds it to, and a body weight of 0, count as missing. The combiners show
// no message of their own. The soil concentrations are 0 or more: the dose retrievals and windows
// refuse a negative one first.

#include "ecological/data/ConcentrationLists.h"
#include "platform/dao/Database.h"

#include <QString>

namespace modDoseCombiners {

using ecological::Concentrations;

// FIR x (fS x CS(i) + fF x CF(i) + fM x CM(i) + fE x CE(i)); a tissue model is consulted only
// for a diet fraction above 0. The physical-parameter table is accepted and not read.
void RetrieveFoodIngestionDose(const QString& species, const QString& analyte, const Concentrations& soil,
                               dao::Database& database, const QString& contaminantTable,
                               const QString& physicalParameterTable, const QString& speciesTable,
                               Concentrations& doses, bool& ok);

// pS x CS(i) + pF x CF(i) + pSoil x C(i) + pE x CE(i) over the prey's diet fractions.
void RetrievePreyDietConcentration(const QString& species, const QString& analyte, const Concentrations& soil,
                                   dao::Database& database, const QString& contaminantTable,
                                   const QString& speciesTable, Concentrations& concentrations, bool& ok);

// SA (cm2) x C(i) x AF (kg/cm2) x ABS / BW (kg).
void RetrieveDermalDose(const QString& species, const QString& analyte, const Concentrations& soil,
                        dao::Database& database, const QString& contaminantTable, const QString& speciesTable,
                        Concentrations& doses, bool& ok);

// The pathway's dose over the TRV per concentration. A failed dose, or a TRV not above 0:
// ok false and the hazard list untouched.
void RetrieveFoodIngestionHazards(const QString& species, const QString& analyte, const Concentrations& soil,
                                  double trv, dao::Database& database, const QString& contaminantTable,
                                  const QString& physicalParameterTable, const QString& speciesTable,
                                  Concentrations& hazards, bool& ok);
void RetrieveDermalHazards(const QString& species, const QString& analyte, const Concentrations& soil, double trv,
                           dao::Database& database, const QString& contaminantTable, const QString& speciesTable,
                           Concentrations& hazards, bool& ok);
void RetrieveInhalationHazards(const QString& species, const QString& analyte, const Concentrations& soil,
                               double trv, dao::Database& database, const QString& contaminantTable,
                               const QString& speciesTable, Concentrations& hazards, bool& ok);

// The step every hazard routine shares: given the doses of n concentrations and whether they
// were computed, the quotients dose / TRV (through the screening ratio) with ok true, or ok
// false and the quotients untouched.
void HazardsFromDoses(const Concentrations& doses, bool dosesOk, long n, double trv, Concentrations& hazards,
                      bool& ok);

}  // namespace modDoseCombiners
