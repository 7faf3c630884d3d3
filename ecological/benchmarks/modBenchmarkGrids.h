#pragma once

// The grids of the benchmark result windows, built without a widget: per medium the benchmark
// values of the selected analytes, the ratios of their concentrations to those benchmarks, and
// Yes/No screens against them. Surface-water benchmarks are recomputed for the water type,
// hardness and pH and sediment benchmarks for the organic carbon before they are shown,
// divided into or compared with; a cell whose value the recomputation changed is bold.
//
// The columns are the recordset's fields named in fieldsToShow, in the recordset's field order
// with "Analyte" always first; the ratio and screen grids put "Concentration" and a unit
// column right after it. One row per record, in the recordset's order. Every column is 1.15
// times as wide as its widest text (a value's text as stored, before rounding). A Null
// benchmark gives an empty cell; a text one is shown as it is. A record whose analyte is none
// of those handed in keeps its concentration, ratio and screen cells empty. An empty
// recordset leaves the header row alone. The messages the arithmetic has for single cells
// (a zero benchmark, a negative concentration) are shown once each per build.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>

namespace modBenchmarkGrids {

enum class GridKind { Values, Ratios, Screens };

// The site constants the recomputations take.
struct SiteConditions {
    qint32 waterType = 0;
    double hardness = 100;
    double pH = 7.8;
    double organicCarbonSediment = 0.01;
};

// The one build behind the twelve builders below. mediaCode selects the recomputation (1
// surface water, 4 sediment; any other code none); the unit column reads "mg/L" for 1 and
// "mg/kg" otherwise. concentrations and analytes are used only by ratios and screens.
void FillBenchmarkGrid(GridKind kind, const runtime::TextMeasure& measure, dao::Database* database,
                       dao::Recordset& records, runtime::GridContents& grid,
                       const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                       int fixedRowsWanted, int fixedColsWanted, const runtime::Array1<QString>& fieldsToShow,
                       qint32 mediaCode, const SiteConditions& site, bool& ok);

// Values: columns are the shown fields alone (at least two when one is shown).
void FillBiotaBenchmarkGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                            int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                            qint32 mediaCode, bool& ok);
void FillSoilBenchmarkGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                           int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                           qint32 mediaCode, bool& ok);
void FillSedimentBenchmarkGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                               double organicCarbonSediment, bool& ok);
void FillSurfaceWaterBenchmarkGrid(const runtime::TextMeasure& measure, dao::Database& database,
                                   dao::Recordset& records, runtime::GridContents& grid, int fixedRows, int fixedCols,
                                   const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                                   double hardness, double pH, bool& ok);

// Ratios and screens: "Analyte", "Concentration", the unit, then the shown benchmarks (at
// least four columns).
void FillBiotaRatioGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                        const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                        int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                        bool& ok);
void FillSoilRatioGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                       const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                       int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                       bool& ok);
void FillSedimentRatioGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                           runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                           const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                           const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                           double organicCarbonSediment, bool& ok);
void FillSurfaceWaterRatioGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                               const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                               double hardness, double pH, bool& ok);
void FillBiotaScreeningGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                            const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                            int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                            qint32 mediaCode, bool& ok);
void FillSoilScreeningGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                           const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                           int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                           qint32 mediaCode, bool& ok);
void FillSedimentScreeningGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                               const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                               double organicCarbonSediment, bool& ok);
void FillSurfaceWaterScreeningGrid(const runtime::TextMeasure& measure, dao::Database& database,
                                   dao::Recordset& records, runtime::GridContents& grid,
                                   const runtime::Array1<double>& concentrations,
                                   const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                                   const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                                   double hardness, double pH, bool& ok);

}  // namespace modBenchmarkGrids
