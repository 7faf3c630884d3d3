#pragma once

// The terrestrial exposure model: the parameter lookups of a receptor species (one record per
// species, key "CommonName", in the exposure table of a sex/age class) and of an analyte (its
// uptake-model columns in the soil benchmark table, key "Analyte"), the Kow-based uptake
// factors, the log-linear tissue regressions, the foliage, seed, earthworm and small-mammal
// tissue models, the air concentration, the soil-ingestion and inhalation doses and hazards,
// and the list of receptors. Every routine works on a whole list of soil concentrations C(1..n)
// and fills a result list 1..n (grown to cover n when the caller sized it smaller); a parameter
// that is missing (Null, empty, not a number, or no record) makes the routine report ok false
// and never raises. Every parameter is read through the range its editor holds it to (the
// species editor, the contaminant editor, the physical-parameter editor): a stored value outside
// it counts as missing and is noted with its number and the range. Nothing is cached: each call
// reads its parameters afresh.

#include "ecological/data/ConcentrationLists.h"
#include "platform/dao/Database.h"

#include <QString>

namespace modEcoRiskRoutines {

using ecological::Concentrations;

// Species parameter lookups: (database, species, exposure table, value, ok).
void RetrieveFoodIngestionRate(dao::Database& database, const QString& species, const QString& speciesTable,
                               double& value, bool& ok);
void RetrieveFoliageFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                             double& value, bool& ok);
void RetrieveSeedFraction(dao::Database& database, const QString& species, const QString& speciesTable, double& value,
                          bool& ok);
void RetrieveEarthwormFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                               double& value, bool& ok);
void RetrieveMammalFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                            double& value, bool& ok);
void RetrievePreyFoliageFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                                 double& value, bool& ok);
void RetrievePreySeedFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                              double& value, bool& ok);
void RetrievePreyEarthwormFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                                   double& value, bool& ok);
void RetrievePreySoilFraction(dao::Database& database, const QString& species, const QString& speciesTable,
                              double& value, bool& ok);
void RetrieveSoilFraction(dao::Database& database, const QString& species, const QString& speciesTable, double& value,
                          bool& ok);
void RetrieveBodyWeight(dao::Database& database, const QString& species, const QString& speciesTable, double& value,
                        bool& ok);
void RetrieveInhalationRate(dao::Database& database, const QString& species, const QString& speciesTable,
                            double& value, bool& ok);
void RetrieveSurfaceArea(dao::Database& database, const QString& species, const QString& speciesTable, double& value,
                         bool& ok);
void RetrieveAdherenceFactor(dao::Database& database, const QString& species, const QString& speciesTable,
                             double& value, bool& ok);

// The body weight as the doses need it: a weight of 0 or below counts as missing (value 0,
// ok false), so no dose divides by it, and is noted with its number for the missing-value notes.
void RetrieveUsableBodyWeight(dao::Database& database, const QString& species, const QString& speciesTable,
                              double& value, bool& ok);

// "Dermal_ABSF" of the analyte in the contaminant table.
void RetrieveDermalAbsorptionFraction(dao::Database& database, const QString& analyte, const QString& contaminantTable,
                                      double& value, bool& ok);

// "Soil Organic Carbon content" of "Ecological Physical Parameters"; 0 when it cannot be read or
// lies outside 0.0001 to 0.3.
void RetrieveSoilOrganicCarbonFraction(dao::Database& database, double& fraction);

// 10^(1.31 - 0.385 Log Kow). A missing "Log Kow": ok false, factor unchanged.
void RetrievePlantKowBAF(const QString& analyte, dao::Database& database, const QString& contaminantTable,
                         double& factor, bool& ok);
// 10^(Log Kow - 0.6) / (10^(0.983 Log Kow + 0.00028) x foc). A missing "Log Kow", or a soil
// organic carbon fraction that is not above 0: ok false, factor unchanged.
void RetrieveEarthwormKowBAF(const QString& analyte, dao::Database& database, const QString& contaminantTable,
                             double& factor, bool& ok);

// exp(slope x ln X(i) + intercept) where X(i) > 0, else 0. A missing slope: ok false, results
// unchanged; a missing intercept: results 0, ok false.
void RetrieveFoliageRegressionConcentration(const QString& analyte, dao::Database& database, const Concentrations& input,
                                            const QString& contaminantTable, Concentrations& results, bool& ok);
void RetrieveSeedRegressionConcentration(const QString& analyte, dao::Database& database, const Concentrations& input,
                                         const QString& contaminantTable, Concentrations& results, bool& ok);
void RetrieveEarthwormRegressionConcentration(const QString& analyte, dao::Database& database,
                                              const Concentrations& input, const QString& contaminantTable,
                                              Concentrations& results, bool& ok);
void RetrieveSoilMammalRegressionConcentration(const QString& analyte, dao::Database& database,
                                               const Concentrations& input, const QString& contaminantTable,
                                               Concentrations& results, bool& ok);
void RetrieveDietMammalRegressionConcentration(const QString& analyte, dao::Database& database,
                                               const Concentrations& input, const QString& contaminantTable,
                                               Concentrations& results, bool& ok);

// Tissue concentrations by the analyte's model code: 0 BAF x C, 1 Kow-based factor x C,
// 2 regression on C. A missing code reads as 0 and fails the call; a code outside the list
// (another number, or one that is not whole) gives 0 and fails the call too, so no pathway
// reports a zero as a result.
void RetrieveFoliageConcentration(dao::Database& database, const QString& analyte, const Concentrations& soil,
                                  const QString& contaminantTable, Concentrations& results, bool& ok);
void RetrieveSeedConcentration(dao::Database& database, const QString& analyte, const Concentrations& soil,
                               const QString& contaminantTable, Concentrations& results, bool& ok);
void RetrieveEarthwormConcentration(dao::Database& database, const QString& analyte, const Concentrations& soil,
                                    const QString& contaminantTable, Concentrations& results, bool& ok);

// Small-mammal tissue by "Mammal_Model": 0 BAF on soil, 1 regression on soil, 2 BAF on the
// prey diet, 3 regression on the prey diet; unknown codes fail as above.
void RetrieveMammalConcentration(dao::Database& database, const QString& species, const QString& analyte,
                                 const Concentrations& soil, const QString& speciesTable,
                                 const QString& contaminantTable, Concentrations& results, bool& ok);

// Air concentration from "Volatile?", "VF" and "PEF". Volatile (1): C/VF, plus C/PEF when "PEF"
// is above 0; a "VF" not above 0 or a missing "PEF" fails the call, and with neither factor above
// 0 a message names the analyte. Non-volatile (0): C/PEF, and a "PEF" that is missing or not
// above 0 fails the call. A "Volatile?" that is missing or not 0 or 1 fails the call. Each
// value that fails the call is noted.
void RetrieveAirConcentration(dao::Database& database, const QString& analyte, const Concentrations& soil,
                              const QString& contaminantTable, Concentrations& airConcentrations, bool& ok);

// FIR x C(i) x soil fraction; the body weight must be usable but is not in the formula.
void RetrieveSoilIngestionDose(const QString& species, const Concentrations& soil, dao::Database& database,
                               const QString& speciesTable, Concentrations& doses, bool& ok);

// Inhalation rate x Cair(i) / body weight.
void RetrieveInhalationDose(const QString& species, const QString& analyte, const Concentrations& soil,
                            dao::Database& database, const QString& contaminantTable, const QString& speciesTable,
                            Concentrations& doses, bool& ok);

// The soil-ingestion dose over the TRV. A failed dose or a TRV not above 0: ok false with the
// quotients untouched.
void RetrieveSoilIngestionHazards(const QString& species, const Concentrations& soil, double trv,
                                  dao::Database& database, const QString& speciesTable, Concentrations& quotients,
                                  bool& ok);

// The names of "Terrestrial Receptors" in "Ecological Benchmark Hierarchies", from 1. Sets ok
// only to true, when at least one name was read: callers preset it false.
void RetrieveTerrestrialReceptorList(dao::Database& database, runtime::Array1<QString>& species, bool& ok);

}  // namespace modEcoRiskRoutines
