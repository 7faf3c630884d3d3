#pragma once

// What a histogram of one analyte charts: every benchmark type of the medium's hierarchy (or
// every soil TRV type) that has a value for the analyte, in the hierarchy's order, with the
// value as the retrieval gives it (transformed for the site where the medium has transforms),
// and the chart's title and value-axis text.

#include "ecological/IEcoBenchmarkScreening.h"
#include "ecological/IEcoRisk.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace modHistogramLists {

// The types listed in the medium's column of "Ecological Benchmark Hierarchies" ("Surface
// Water Choices", ...), each asked of the retrieval without a question or a message; a type
// whose value exists (above 0) adds its name and value at the next position from 1. Nothing
// exists: both lists stay unallocated. A list that cannot be read is said by the read and
// gives nothing.
void BenchmarkHistogramList(ecological::IEcoBenchmarkScreening& retrieval, dao::Database& database, qint32 mediaType,
                            const QString& analyte, runtime::Array1<QString>& names, runtime::Array1<double>& values);

// The same over "Soil TRV Choices" and the retrieval's soil TRVs.
void TRVHistogramList(ecological::IEcoRisk& retrieval, dao::Database& database, qint32 mediaType,
                      const QString& analyte, runtime::Array1<QString>& names, runtime::Array1<double>& values);

// "Surface Water Benchmarks for ", "Sediment Benchmarks for ", "Soil Benchmarks for ", "Biota
// Benchmarks for " followed by the analyte; empty for a code that names no medium.
QString BenchmarkHistogramTitle(qint32 mediaType, const QString& analyte);
// "mg/L" for surface water, "mg/kg" for the other media.
QString BenchmarkHistogramAxisText(qint32 mediaType);

inline QString TRVHistogramTitle(const QString& analyte) { return QStringLiteral("Soil TRVs for ") + analyte; }
inline QString TRVHistogramAxisText() { return QStringLiteral("(mg/kg)/day"); }

}  // namespace modHistogramLists
