#include "ecological/terrestrial/modResultGrids.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkGrids.h"
#include "ecological/data/modDoseCombiners.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/terrestrial/modEcoRiskRoutines.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <functional>

namespace modResultGrids {

using ecological::Concentrations;

namespace {

constexpr int kTotalBox = 4;

void Widen(runtime::GridContents& grid, int col, const runtime::TextMeasure& measure, const QString& text)
{
    const int width = ColumnWidthFor(measure, text);
    if (width > grid.ColWidth(col))
        grid.SetColWidth(col, width);
}

QString RoundedText(double value)
{
    return runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(value));
}

// The headings row of the dose and hazard grids.
void StartPathwayGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, runtime::GridContents& grid)
{
    grid.Clear();
    QStringList headings{QStringLiteral("Analyte"), QStringLiteral("Concentration")};
    for (int b = 0; b < 5; ++b) {
        if (boxes.ticked.at(std::size_t(b)))
            headings << boxes.captions.at(std::size_t(b));
    }
    grid.SetCols(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) {
        grid.SetText(0, c, headings.at(c));
        grid.SetColWidth(c, ColumnWidthFor(measure, headings.at(c)));
    }
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
}

// The value of analyte i for one pathway (the dose, or the quotient against a TRV).
using PathwayValue = std::function<bool(long i, int pathway, const Concentrations& one, Concentrations& result)>;

// Rows of the dose and hazard grids: per ticked pathway the value or "NA", then the total.
void FillPathwayRows(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, runtime::GridContents& grid,
                     const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                     const PathwayValue& valueOf, bool rounded)
{
    const long n = analytes.IsAllocated() ? analytes.UBound() : 0;
    for (long i = 1; i <= n; ++i) {
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        grid.SetText(row, 0, analytes(i));
        Widen(grid, 0, measure, analytes(i));
        const double concentration = concentrations(i);
        grid.SetText(row, 1, runtime::GeneralNumberText(concentration));
        int col = 2;
        double total = 0;
        for (int p = 0; p < 4; ++p) {
            if (!boxes.ticked.at(std::size_t(p)))
                continue;
            Concentrations result = ecological::Zeros(1);
            if (valueOf(i, p, Concentrations{concentration}, result)) {
                total += result(1);
                const QString text = rounded ? RoundedText(result(1)) : runtime::GeneralNumberText(result(1));
                grid.SetText(row, col, text);
                if (rounded)
                    Widen(grid, col, measure, text);
            } else {
                grid.SetText(row, col, QStringLiteral("NA"));
            }
            ++col;
        }
        if (boxes.ticked.at(kTotalBox)) {
            const QString text = rounded ? RoundedText(total) : runtime::GeneralNumberText(total);
            grid.SetText(row, col, text);
            if (rounded)
                Widen(grid, col, measure, text);
        }
    }
}



}  // namespace

bool IsNumericValue(const dao::Value& value, double& number)
{
    switch (value.type()) {
    case dao::ValueType::Null: return false;
    case dao::ValueType::Text: return runtime::TryParseNumber(value.toString(), number);
    case dao::ValueType::Date: return false;
    default: number = value.toDouble(); return true;
    }
}

int ColumnWidthFor(const runtime::TextMeasure& measure, const QString& text)
{
    return int(std::lround(1.15 * measure(text)));
}

void FillDailyDoseGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                       const QString& contaminantTable, const QString& speciesTable, runtime::GridContents& grid,
                       const QString& species, const runtime::Array1<QString>& analytes,
                       const runtime::Array1<double>& concentrations)
{
    StartPathwayGrid(boxes, measure, grid);
    const PathwayValue dose = [&](long i, int pathway, const Concentrations& one, Concentrations& result) {
        const QString& analyte = analytes(i);
        bool ok = false;
        switch (pathway) {
        case 0:
            modDoseCombiners::RetrieveFoodIngestionDose(species, analyte, one, database, contaminantTable,
                                                        QString::fromLatin1(ecological::kPhysicalParameters),
                                                        speciesTable, result, ok);
            break;
        case 1: modEcoRiskRoutines::RetrieveSoilIngestionDose(species, one, database, speciesTable, result, ok); break;
        case 2:
            modDoseCombiners::RetrieveDermalDose(species, analyte, one, database, contaminantTable, speciesTable,
                                                 result, ok);
            break;
        default:
            modEcoRiskRoutines::RetrieveInhalationDose(species, analyte, one, database, contaminantTable,
                                                       speciesTable, result, ok);
            break;
        }
        return ok;
    };
    FillPathwayRows(boxes, measure, grid, analytes, concentrations, dose, true);
}

void FillHazardRatioGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                         const QString& contaminantTable, const QString& speciesTable, runtime::GridContents& grid,
                         const QString& species, const runtime::Array1<QString>& analytes,
                         const runtime::Array1<double>& concentrations, const runtime::Array1<double>& trvs)
{
    StartPathwayGrid(boxes, measure, grid);
    const PathwayValue quotient = [&](long i, int pathway, const Concentrations& one, Concentrations& result) {
        const QString& analyte = analytes(i);
        const double trv = trvs(i);
        if (!(trv > 0))
            return false;
        bool ok = false;
        switch (pathway) {
        case 0:
            modDoseCombiners::RetrieveFoodIngestionHazards(species, analyte, one, trv, database, contaminantTable,
                                                           QString::fromLatin1(ecological::kPhysicalParameters),
                                                           speciesTable, result, ok);
            break;
        case 1:
            modEcoRiskRoutines::RetrieveSoilIngestionHazards(species, one, trv, database, speciesTable, result, ok);
            break;
        case 2:
            modDoseCombiners::RetrieveDermalHazards(species, analyte, one, trv, database, contaminantTable,
                                                    speciesTable, result, ok);
            break;
        default:
            modDoseCombiners::RetrieveInhalationHazards(species, analyte, one, trv, database, contaminantTable,
                                                        speciesTable, result, ok);
            break;
        }
        return ok;
    };
    FillPathwayRows(boxes, measure, grid, analytes, concentrations, quotient, false);
}

void FillSoilTRVGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                     int fixedRowsWanted, int fixedColsWanted, const runtime::Array1<QString>& fieldsToShow, bool& ok)
{
    // The TRVs are columns of the soil benchmark table, shown as its benchmark values are.
    modBenchmarkGrids::FillSoilBenchmarkGrid(measure, records, grid, fixedRowsWanted, fixedColsWanted, fieldsToShow,
                                             ecological::Soil, ok);
}

}  // namespace modResultGrids
