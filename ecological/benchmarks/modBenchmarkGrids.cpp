#include "ecological/benchmarks/modBenchmarkGrids.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkTransforms.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/data/modTableHelpers.h"
#include "ecological/terrestrial/modResultGrids.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace modBenchmarkGrids {

namespace {

const QString kAnalyte = QStringLiteral("Analyte");

void WidenBenchmarkColumn(runtime::GridContents& grid, int col, const runtime::TextMeasure& measure,
                          const QString& text)
{
    const int width = modResultGrids::ColumnWidthFor(measure, text);
    if (width > grid.ColWidth(col))
        grid.SetColWidth(col, width);
}

// The shown fields' positions in field order, "Analyte" first wherever the table has it.
std::vector<int> ShownFields(const runtime::Array1<QString>& fieldsToShow, const dao::Recordset& records)
{
    runtime::Array1<bool> flags;
    modTableHelpers::FlagFieldsToShow(fieldsToShow, records, flags);
    std::vector<int> shown;
    for (int f = 0; f < records.FieldCount(); ++f) {
        if (!flags(f))
            continue;
        if (records.Fields(f).Name() == kAnalyte)
            shown.insert(shown.begin(), f);
        else
            shown.push_back(f);
    }
    return shown;
}

// The concentration handed in for the analyte: the last match wins; none when no name matches.
std::optional<double> ConcentrationOf(const QString& analyte, const runtime::Array1<double>& concentrations,
                                      const runtime::Array1<QString>& analytes)
{
    std::optional<double> found;
    for (long i = 1; i <= analytes.UBound(); ++i) {
        if (analytes(i) == analyte && i >= concentrations.LBound() && i <= concentrations.UBound())
            found = concentrations(i);
    }
    return found;
}

QString RoundedNumberText(double value)
{
    return runtime::GeneralNumberText(modScreeningArithmetic::RoundForDisplay(value));
}

}  // namespace

void FillBenchmarkGrid(GridKind kind, const runtime::TextMeasure& measure, dao::Database* database,
                       dao::Recordset& records, runtime::GridContents& grid,
                       const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                       int fixedRowsWanted, int fixedColsWanted, const runtime::Array1<QString>& fieldsToShow,
                       qint32 mediaCode, const SiteConditions& site, bool& ok)
{
    ok = false;
    // A large grid meets the same zero benchmark many times: each text is told once.
    modEcoMessages::MessageCollector messages;
    const bool comparing = kind != GridKind::Values;
    const QString unitHeader = mediaCode == ecological::SurfaceWater ? QStringLiteral("Units ")
                                                                     : QStringLiteral("Units    ");
    const QString unit = mediaCode == ecological::SurfaceWater ? QStringLiteral("mg/L") : QStringLiteral("mg/kg");

    const std::vector<int> shown = ShownFields(fieldsToShow, records);
    const bool hasAnalyte = !shown.empty() && records.Fields(shown.front()).Name() == kAnalyte;
    const bool extraColumns = comparing && hasAnalyte;

    grid.Clear();
    std::vector<QString> headings;
    std::vector<int> columnOfField;
    for (int f : shown) {
        columnOfField.push_back(int(headings.size()));
        headings.push_back(records.Fields(f).Name());
        if (extraColumns && headings.size() == 1) {
            headings.push_back(QStringLiteral("Concentration"));
            headings.push_back(unitHeader);
        }
    }
    const int minimum = shown.empty() ? 1 : (extraColumns ? 4 : 2);
    grid.SetCols(std::max<int>(int(headings.size()), minimum));
    for (int c = 0; c < int(headings.size()); ++c) {
        grid.SetText(0, c, headings[std::size_t(c)]);
        grid.SetColWidth(c, modResultGrids::ColumnWidthFor(measure, headings[std::size_t(c)]));
    }

    int analyteField = -1;
    for (int f = 0; f < records.FieldCount(); ++f)
        if (records.Fields(f).Name() == kAnalyte)
            analyteField = f;

    // An analyte without a row in the table leaves an empty selection: the header alone.
    if (modTableHelpers::CountRecords(records) > 0) {
        records.MoveFirst();
        while (!records.IsEOF()) {
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            const QString analyte = analyteField >= 0 ? records.Fields(analyteField).Value().toString() : QString();
            const std::optional<double> concentration =
                comparing ? ConcentrationOf(analyte, concentrations, analytes) : std::nullopt;
            if (extraColumns) {
                if (concentration)
                    grid.SetText(row, 1, runtime::GeneralNumberText(*concentration));
                grid.SetText(row, 2, unit);
            }
            for (std::size_t k = 0; k < shown.size(); ++k) {
                const int field = shown[k];
                const int col = columnOfField[k];
                const dao::Value value = records.Fields(field).Value();
                if (value.isNull())
                    continue;
                double stored = 0;
                const bool numeric = modResultGrids::IsNumericValue(value, stored);
                const QString storedText = numeric && value.type() != dao::ValueType::Text
                                               ? runtime::GeneralNumberText(stored)
                                               : value.toString();
                WidenBenchmarkColumn(grid, col, measure, storedText);
                if (!numeric || records.Fields(field).Name() == kAnalyte) {
                    grid.SetText(row, col, storedText);
                    continue;
                }
                double benchmark = stored;
                const QString type = records.Fields(field).Name();
                if (database && mediaCode == ecological::Sediment) {
                    modBenchmarkTransforms::SDOrganicCarbonConversion(*database, analyte, type,
                                                                      site.organicCarbonSediment, benchmark);
                } else if (database && mediaCode == ecological::SurfaceWater) {
                    double factor = 1.0;
                    modBenchmarkTransforms::SWBenchmarkConversion(*database, analyte, type, site.waterType,
                                                                  site.hardness, factor, site.pH, benchmark);
                }
                if (benchmark != stored)
                    grid.SetBold(row, col, true);
                switch (kind) {
                case GridKind::Values:
                    grid.SetText(row, col, RoundedNumberText(benchmark));
                    break;
                case GridKind::Ratios:
                    if (concentration)
                        grid.SetText(row, col,
                                     RoundedNumberText(modScreeningArithmetic::CalculateScreeningRatio(
                                         benchmark, *concentration)));
                    break;
                case GridKind::Screens:
                    if (concentration)
                        grid.SetText(row, col,
                                     modScreeningArithmetic::ScreenConcentration(benchmark, *concentration)
                                         ? QStringLiteral("Yes")
                                         : QStringLiteral("No"));
                    break;
                }
            }
            records.MoveNext();
        }
    }

    if (grid.Cols() > fixedColsWanted + 1) {
        grid.SetFixedCols(fixedColsWanted);
    } else if (comparing) {
        grid.SetCols(4);
        grid.SetFixedCols(3);
    } else {
        grid.SetFixedCols(1);
    }
    grid.SetFixedRows(grid.Rows() > fixedRowsWanted + 1 ? fixedRowsWanted : 1);
    ok = true;
}

namespace {

const runtime::Array1<double> kNoConcentrations;
const runtime::Array1<QString> kNoAnalytes;

}  // namespace

void FillBiotaBenchmarkGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                            int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                            qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Values, measure, nullptr, records, grid, kNoConcentrations, kNoAnalytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Biota, {}, ok);
}

void FillSoilBenchmarkGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                           int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                           qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Values, measure, nullptr, records, grid, kNoConcentrations, kNoAnalytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Soil, {}, ok);
}

void FillSedimentBenchmarkGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                               double organicCarbonSediment, bool& ok)
{
    SiteConditions site;
    site.organicCarbonSediment = organicCarbonSediment;
    FillBenchmarkGrid(GridKind::Values, measure, mediaCode == ecological::Sediment ? &database : nullptr, records,
                      grid, kNoConcentrations, kNoAnalytes, fixedRows, fixedCols, fieldsToShow, ecological::Sediment,
                      site, ok);
}

void FillSurfaceWaterBenchmarkGrid(const runtime::TextMeasure& measure, dao::Database& database,
                                   dao::Recordset& records, runtime::GridContents& grid, int fixedRows, int fixedCols,
                                   const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                                   double hardness, double pH, bool& ok)
{
    const SiteConditions site{waterType, hardness, pH, 0.01};
    FillBenchmarkGrid(GridKind::Values, measure, mediaCode == ecological::SurfaceWater ? &database : nullptr,
                      records, grid, kNoConcentrations, kNoAnalytes, fixedRows, fixedCols, fieldsToShow,
                      ecological::SurfaceWater, site, ok);
}

void FillBiotaRatioGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                        const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                        int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                        qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Ratios, measure, nullptr, records, grid, concentrations, analytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Biota, {}, ok);
}

void FillSoilRatioGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                       const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                       int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                       qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Ratios, measure, nullptr, records, grid, concentrations, analytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Soil, {}, ok);
}

void FillSedimentRatioGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                           runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                           const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                           const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                           double organicCarbonSediment, bool& ok)
{
    SiteConditions site;
    site.organicCarbonSediment = organicCarbonSediment;
    FillBenchmarkGrid(GridKind::Ratios, measure, mediaCode == ecological::Sediment ? &database : nullptr, records,
                      grid, concentrations, analytes, fixedRows, fixedCols, fieldsToShow, ecological::Sediment, site,
                      ok);
}

void FillSurfaceWaterRatioGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                               const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                               double hardness, double pH, bool& ok)
{
    const SiteConditions site{waterType, hardness, pH, 0.01};
    FillBenchmarkGrid(GridKind::Ratios, measure, mediaCode == ecological::SurfaceWater ? &database : nullptr,
                      records, grid, concentrations, analytes, fixedRows, fixedCols, fieldsToShow,
                      ecological::SurfaceWater, site, ok);
}

void FillBiotaScreeningGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                            const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                            int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                            qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Screens, measure, nullptr, records, grid, concentrations, analytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Biota, {}, ok);
}

void FillSoilScreeningGrid(const runtime::TextMeasure& measure, dao::Recordset& records, runtime::GridContents& grid,
                           const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                           int fixedRows, int fixedCols, const runtime::Array1<QString>& fieldsToShow,
                           qint32 /*mediaCode*/, bool& ok)
{
    FillBenchmarkGrid(GridKind::Screens, measure, nullptr, records, grid, concentrations, analytes, fixedRows,
                      fixedCols, fieldsToShow, ecological::Soil, {}, ok);
}

void FillSedimentScreeningGrid(const runtime::TextMeasure& measure, dao::Database& database, dao::Recordset& records,
                               runtime::GridContents& grid, const runtime::Array1<double>& concentrations,
                               const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                               const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode,
                               double organicCarbonSediment, bool& ok)
{
    SiteConditions site;
    site.organicCarbonSediment = organicCarbonSediment;
    FillBenchmarkGrid(GridKind::Screens, measure, mediaCode == ecological::Sediment ? &database : nullptr, records,
                      grid, concentrations, analytes, fixedRows, fixedCols, fieldsToShow, ecological::Sediment, site,
                      ok);
}

void FillSurfaceWaterScreeningGrid(const runtime::TextMeasure& measure, dao::Database& database,
                                   dao::Recordset& records, runtime::GridContents& grid,
                                   const runtime::Array1<double>& concentrations,
                                   const runtime::Array1<QString>& analytes, int fixedRows, int fixedCols,
                                   const runtime::Array1<QString>& fieldsToShow, qint32 mediaCode, qint32 waterType,
                                   double hardness, double pH, bool& ok)
{
    const SiteConditions site{waterType, hardness, pH, 0.01};
    FillBenchmarkGrid(GridKind::Screens, measure, mediaCode == ecological::SurfaceWater ? &database : nullptr,
                      records, grid, concentrations, analytes, fixedRows, fixedCols, fieldsToShow,
                      ecological::SurfaceWater, site, ok);
}

}  // namespace modBenchmarkGrids
