#pragma once

// The program's ecological values for maps: benchmark ratios, daily doses of a terrestrial
// receptor and the ecological decision value, each asked of a fresh object of the ecological
// component. The user's choices (benchmark type and value, receptor, pathways) travel in the
// ecological risk parameters both ways, so a call without a query repeats the last choice.

#include "app/modelling/parameters/clsEcologicalRiskParameters.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modEcoRisk {

// Concentration / benchmark of the analyte in the medium; a -1E+20 concentration keeps -1E+20.
// The returned benchmark type and value are stored whatever the outcome. ok is true when a
// benchmark was found and the user did not cancel. A failure of the component is told as
// "An error occured (...) while calculating ecological ratios. Terminating." through failure.
void RetrieveBenchmarkRatioValues(const runtime::Array1<double>& concentrations, dao::Database& database,
                                  qint32 medium, const QString& analyteName, clsEcologicalRiskParameters& parameters,
                                  runtime::Array1<double>& ratios, bool query, bool& ok, QString& failure);

// The daily dose of the stored receptor and pathways at each soil concentration (terrestrial
// doses exist for soil alone, whatever medium is current); -1E+20 stays. The returned choices
// are stored whatever the outcome; ok is false when the user cancelled.
void RetrieveDailyDoseValues(const runtime::Array1<double>& concentrations, dao::Database& database,
                             const QString& analyteName, runtime::Array1<double>& doses, bool query,
                             clsEcologicalRiskParameters& parameters, bool& ok, QString& failure);

// The benchmark value (decision basis 1) or the soil goal of the dose criterion (basis 2), the
// user asked each time; 0 with ok untouched for any other basis.
void RetrieveEcologicalDecisionValue(dao::Database& database, qint32 medium, const QString& analyteName,
                                     clsEcologicalRiskParameters& parameters, double& decisionValue, bool& ok);

} // namespace modEcoRisk
