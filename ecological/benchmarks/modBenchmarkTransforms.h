#pragma once

// Turns a benchmark value read from a benchmark table into the value for the site's
// conditions: the organic-carbon normalisation of organic analytes in sediment, and for
// surface water the total-to-dissolved conversion of nine metals, the hardness-dependent
// criteria of seven metals and the pH-dependent criterion of pentachlorophenol. Soil and
// biota values are used as read. Benchmark types are the names of the benchmark columns;
// analyte and type names are compared exactly.

#include "platform/dao/Database.h"

#include <QString>

namespace modBenchmarkTransforms {

// When the analyte's "Organics" in "Ecological SD Benchmarks" is set: the value times the
// fraction for "Washington NEL" and "Washington MAEL", times (fraction / 0.01) for every other
// type. Otherwise the value stays.
void SDOrganicCarbonConversion(dao::Database& database, const QString& analyte, const QString& benchmarkType,
                               double organicCarbon, double& value);

// The surface-water transform of the ten analytes it knows (callers pass the factor as 1):
// total water (any water type but 1) sets the factor to 1; dissolved water takes the
// dissolved factor of "Ecological SW Conversion Factors"; then the hardness criterion (metals)
// or the pH criterion (pentachlorophenol). When the conversion table cannot be opened its
// message is shown and value and factor stay.
void SWBenchmarkConversion(dao::Database& database, const QString& analyte, const QString& benchmarkType,
                           qint32 waterType, double hardness, double& conversionFactor, double pH, double& value);

// The dissolved factor of the analyte's row of the conversion table, applied to the value. An
// analyte whose row, or the row's factor, the table does not hold keeps its value with a factor
// of 1, and the user is told (NoDissolvedFactorText).
void SWDissolvedConversion(const QString& analyte, const QString& benchmarkType, dao::Database& database,
                           const QString& conversionTable, double hardness, double& conversionFactor, double& value);

// What the user reads when the dissolved factor (the fields named) is not in the table.
QString NoDissolvedFactorText(const QString& analyte, const QString& benchmarkType, const QString& fields,
                              const QString& conversionTable);

// The hardness-dependent criterion, for the analytes whose "Benchmark Hardness Dependent" is
// set, times the dissolved factor. Without the equation's slope and intercept in the table the
// stored value times the factor is used, and the user is told.
void SWHardnessConversion(const QString& analyte, const QString& benchmarkType, dao::Database& database,
                          const QString& conversionTable, double hardness, double conversionFactor, double& value);

// The pH-dependent criterion of pentachlorophenol, in mg/L.
void PentachlorophenolpHConversion(const QString& analyte, const QString& benchmarkType, double pH, double& value);

}  // namespace modBenchmarkTransforms
