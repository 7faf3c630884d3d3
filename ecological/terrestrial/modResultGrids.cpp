#include "ecological/terrestrial/modResultGrids.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkGrids.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/terrestrial/PathwayDoses.h"
#include "platform/runtime/NumberText.h"

#include <cmath>
#include <functional>
#include <optional>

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

// The value shown for a pathway's dose of one analyte: the dose itself, or its quotient against
// the analyte's TRV.
using PathwayValue = std::function<double(double dose)>;

void AddNote(QStringList& notes, const QString& note)
{
    if (!notes.contains(note))
        notes << note;
}

// Rows of the dose and hazard grids: per ticked pathway the value or "NA", then the total, which
// is "Not computed" while a ticked pathway is not. Each "NA" has its reason in the notes: the
// value the dose lacks and where to enter it, a negative concentration, or (valueOf absent) no TRV.
void FillPathwayRows(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                     const QString& species, const QString& sexAge, runtime::GridContents& grid,
                     const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                     const std::function<std::optional<PathwayValue>(long i)>& valueOf, bool rounded,
                     QStringList& notes)
{
    std::array<bool, ecological::kPathways> ticked{};
    for (int p = 0; p < ecological::kPathways; ++p)
        ticked.at(std::size_t(p)) = boxes.ticked.at(std::size_t(p));
    const auto text = [rounded](double value) {
        return rounded ? RoundedText(value) : runtime::GeneralNumberText(value);
    };
    const long n = analytes.IsAllocated() ? analytes.UBound() : 0;
    for (long i = 1; i <= n; ++i) {
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        const QString& analyte = analytes(i);
        grid.SetText(row, 0, analyte);
        Widen(grid, 0, measure, analyte);
        // The concentration in the grid's number format, whole in its column: a statistic carries
        // digits no sample had, and a cut text reads as another number.
        const double concentration = concentrations(i);
        const QString concentrationText = text(concentration);
        grid.SetText(row, 1, concentrationText);
        Widen(grid, 1, measure, concentrationText);

        std::optional<ecological::PathwayDoses> doses;
        if (concentration < 0)
            AddNote(notes, ecological::NegativeConcentrationDoseText(
                               analyte + QStringLiteral(": ") + runtime::GeneralNumberText(concentration)));
        else
            doses = ecological::ComputePathwayDoses(database, species, sexAge, analyte, Concentrations{concentration},
                                                    ticked);
        if (doses && doses->anyFailed)
            AddNote(notes, ecological::DoseFailureText(analyte, species, sexAge,
                                                       ecological::DoseFailureCauses(sexAge, *doses)));
        const std::optional<PathwayValue> value = valueOf(i);

        int col = 2;
        double total = 0;
        bool totalComputed = true;
        for (int p = 0; p < ecological::kPathways; ++p) {
            if (!ticked.at(std::size_t(p)))
                continue;
            if (doses && doses->computed.at(std::size_t(p)) && value) {
                const double result = (*value)(doses->doses.at(std::size_t(p))(1));
                total += result;
                const QString shown = text(result);
                grid.SetText(row, col, shown);
                if (rounded)
                    Widen(grid, col, measure, shown);
            } else {
                grid.SetText(row, col, QStringLiteral("NA"));
                totalComputed = false;
            }
            ++col;
        }
        if (boxes.ticked.at(kTotalBox)) {
            // A total without one of the ticked pathways would read as the whole dose, and a
            // total of no pathway at all as no dose.
            const bool anyPathway = col > 2;
            if (!anyPathway)
                AddNote(notes, QStringLiteral("Total: not evaluated, because no pathway is ticked."));
            const QString shown = !anyPathway      ? QStringLiteral("Not evaluated")
                                  : totalComputed ? text(total)
                                                  : QStringLiteral("Not computed");
            grid.SetText(row, col, shown);
            if (rounded || !totalComputed || !anyPathway)
                Widen(grid, col, measure, shown);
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
                       const QString& sexAge, runtime::GridContents& grid, const QString& species,
                       const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                       QStringList& notes)
{
    StartPathwayGrid(boxes, measure, grid);
    notes.clear();
    const PathwayValue dose = [](double value) { return value; };
    FillPathwayRows(boxes, measure, database, species, sexAge, grid, analytes, concentrations,
                    [&](long) { return std::optional<PathwayValue>(dose); }, true, notes);
}

void FillHazardRatioGrid(const PathwayBoxes& boxes, const runtime::TextMeasure& measure, dao::Database& database,
                         const QString& sexAge, runtime::GridContents& grid, const QString& species,
                         const runtime::Array1<QString>& analytes, const runtime::Array1<double>& concentrations,
                         const runtime::Array1<double>& trvs, QStringList& notes)
{
    StartPathwayGrid(boxes, measure, grid);
    notes.clear();
    const auto quotient = [&](long i) -> std::optional<PathwayValue> {
        const double trv = trvs(i);
        if (!(trv > 0)) {
            AddNote(notes, ecological::NoTRVText(analytes(i)));
            return std::nullopt;
        }
        return PathwayValue(
            [trv](double dose) { return modScreeningArithmetic::CalculateScreeningRatio(trv, dose); });
    };
    FillPathwayRows(boxes, measure, database, species, sexAge, grid, analytes, concentrations, quotient, false,
                    notes);
}

void FillSoilTRVGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                     int fixedRowsWanted, int fixedColsWanted, const runtime::Array1<QString>& fieldsToShow, bool& ok)
{
    // The TRVs are columns of the soil benchmark table, shown as its benchmark values are.
    modBenchmarkGrids::FillSoilBenchmarkGrid(measure, records, grid, fixedRowsWanted, fixedColsWanted, fieldsToShow,
                                             ecological::Soil, ok);
}

}  // namespace modResultGrids
