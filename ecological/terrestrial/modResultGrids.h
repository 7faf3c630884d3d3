#pragma once

// The tables of the terrestrial result windows, built without a widget: the daily dose and the
// hazard quotient of each analyte per ticked pathway, and the soil TRVs of selected analytes.
// Every column is 1.15 times as wide as its widest measured text. A pathway that cannot be
// computed for an analyte shows "NA", and the analyte's total then shows "Not computed"; the
// rest is still filled. A negative concentration has no dose.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <array>

namespace modResultGrids {

// The five pathway boxes of a result window: food ingestion, soil ingestion, dermal contact,
// inhalation and the total, with their captions (the column headings).
struct PathwayBoxes {
    std::array<bool, 5> ticked{};
    std::array<QString, 5> captions;
};

// True with the number for a value that is one, or a text that reads as one.
bool IsNumericValue(const dao::Value& value, double& number);

// The width a column takes for a text: 1.15 times its measure, rounded.
int ColumnWidthFor(const runtime::TextMeasure& measure, const QString& text);

// "Analyte", "Concentration", then per ticked box the rounded dose of that analyte alone, for
// the species in the exposure table of the sex/age class. notes: one line per analyte with an
// "NA", giving the reason as the dose retrievals give it.
void FillDailyDoseGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                       const QString& sexAge, runtime::GridContents& grid, const QString& species,
                       const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                       QStringList& notes);

// The same with the unrounded hazard quotient against each analyte's TRV (trvs(i) for analyte
// i); a TRV not above 0 makes every pathway "NA" and is noted too.
void FillHazardRatioGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                         const QString& sexAge, runtime::GridContents& grid, const QString& species,
                         const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                         const runtime::Array1<double>& trvs, QStringList& notes);

// One column per field of the recordset named in fieldsToShow (in the recordset's field order,
// at least two columns when one is shown) and one row per record; numbers rounded for display.
void FillSoilTRVGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                     int fixedRowsWanted, int fixedColsWanted, const runtime::Array1<QString>& fieldsToShow,
                     bool& ok);

}  // namespace modResultGrids
