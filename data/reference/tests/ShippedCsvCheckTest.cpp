// Every CSV file the program ships is read as the build reads it, and every value in it must rest
// on a source that gives an address and lie in the range its column allows: a body weight above
// 0, a fraction between 0 and 1, a toxicity value above 0, a frequency of at most 365 days a year.

#include "data/reference/tests/ReferenceFixture.h"

#include "platform/testsupport/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace reference::test {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct Range {
    double low;
    bool lowIncluded;
    double high;

    bool Holds(double v) const { return std::isfinite(v) && (lowIncluded ? v >= low : v > low) && v <= high; }
    QString Text() const
    {
        return QStringLiteral("%1%2, %3]").arg(lowIncluded ? "[" : "(").arg(low).arg(high);
    }
};

constexpr Range kPositive{0, false, kNoLimit};
constexpr Range kNotNegative{0, true, kNoLimit};
constexpr Range kFraction{0, true, 1};

// The range of a scenario value follows from its unit; a lifetime of 0 would divide by 0.
Range ScenarioRange(const CsvTable& csv, std::size_t row)
{
    const QString unit = csv.Cell(row, "Unit");
    if (unit == "kg")
        return kPositive;
    if (unit == "unitless" || unit == "hr/hr")
        return kFraction;
    if (unit == "day/yr")
        return {0, true, 365};
    if (unit == "hr/day")
        return {0, true, 24};
    if (csv.Cell(row, "Symbol") == "LT")
        return kPositive;
    return kNotNegative;
}

// Toxicity values, factors and limits are all positive where they are known; a missing one is an
// empty cell, never 0.
Range ToxicologicalRange(const QString& column)
{
    return column == "AbsorptionFactor" ? Range{0, false, 1} : kPositive;
}

// Only the ecological columns whose meaning fixes a range; regression constants and the
// constants of the hardness equations may be negative.
std::optional<Range> EcologicalRange(const QString& column)
{
    if (column.contains("Fraction") || column == "Dermal_ABSF")
        return kFraction;
    if (column.contains("Body Weight"))
        return kPositive;
    // The wildlife adherence factor is in kg/cm2: a value above 1E-3 was typed in mg/cm2.
    if (column.contains("Adherence Factor"))
        return Range{0, true, 1e-3};
    if (column.contains("Ingestion Rate") || column.contains("Inhalation Rate") || column.contains("Surface Area")
        || column.endsWith("_BAF"))
        return kNotNegative;
    // "NAWQC Acute Hardness b" and its kin are the constants of a criterion's equation.
    if (column.contains("Hardness"))
        return std::nullopt;
    for (const char* benchmark : {"Eco-SSL", "MTCA", "NAWQC", "Canadian", "Wildlife NOAEL"})
        if (column.startsWith(benchmark))
            return kPositive;
    return std::nullopt;
}

using RangeOf = std::function<std::optional<Range>(std::size_t row, const QString& column)>;

// What is wrong with a file: unsourced values, source groups without an address or naming a
// column the table lacks, cells that are not numbers and numbers out of their column's range.
QStringList Problems(const CsvTable& csv, const QStringList& valueColumns, const RangeOf& rangeOf)
{
    QStringList problems;
    const QStringList columns = csv.TableColumns();
    for (std::size_t r = 0; r < csv.rows.size(); ++r) {
        const QString record = QStringLiteral("record %1").arg(r + 2);
        for (const QString& column : UnsourcedValues(csv, r, valueColumns))
            problems << QStringLiteral("%1: %2 has no source").arg(record, column);
        const std::vector<SourceGroup> groups = SourceGroups(csv, r);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const SourceGroup& group = groups[g];
            const bool used = !group.document.isEmpty() || !group.table.isEmpty() || !group.edition.isEmpty()
                              || !group.columns.isEmpty();
            if (used && group.address.trimmed().isEmpty())
                problems << QStringLiteral("%1: source group %2 has no address").arg(record).arg(g + 1);
            for (const QString& column : group.columns)
                if (!columns.contains(column))
                    problems << QStringLiteral("%1: source group %2 names %3, which the table lacks")
                                    .arg(record)
                                    .arg(g + 1)
                                    .arg(column);
        }
        for (const QString& column : valueColumns) {
            dao::Value value;
            try {
                value = NumberCell(csv, r, column);
            } catch (const CsvError& e) {
                problems << QString::fromUtf8(e.what());
                continue;
            }
            if (value.isNull())
                continue;
            const std::optional<Range> range = rangeOf(r, column);
            if (range && !range->Holds(value.toDouble()))
                problems << QStringLiteral("%1: %2 = %3 is outside %4")
                                .arg(record, column)
                                .arg(value.toDouble())
                                .arg(range->Text());
        }
    }
    return problems;
}

QStringList ScenarioProblems(const CsvTable& csv)
{
    return Problems(csv, {"Value"}, [&](std::size_t r, const QString&) { return ScenarioRange(csv, r); });
}

QStringList ToxicologicalProblems(const CsvTable& csv)
{
    return Problems(csv, ToxicologicalValueColumns(csv),
                    [](std::size_t, const QString& column) { return ToxicologicalRange(column); });
}

QStringList EcologicalProblems(const QString& table, const CsvTable& csv)
{
    return Problems(csv, EcologicalValueColumns(table, csv),
                    [](std::size_t, const QString& column) { return EcologicalRange(column); });
}

TEST(ShippedCsvFiles, EveryValueHasAnAddressedSourceAndAPlausibleSize)
{
    for (const QString& table : ScenarioTables()) {
        SCOPED_TRACE(table.toStdString());
        const QStringList problems = ScenarioProblems(ReadCsv(ScenarioCsvPath(CsvFolder(), table)));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    {
        const QStringList problems = ToxicologicalProblems(ReadCsv(ToxicologicalCsvPath(CsvFolder())));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    for (const QString& table : EcologicalTables()) {
        SCOPED_TRACE(table.toStdString());
        const QStringList problems = EcologicalProblems(table, ReadCsv(EcologicalCsvPath(CsvFolder(), table)));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}

QStringList ProblemsOfScenarioText(const QByteArray& lines)
{
    testsupport::TempFolder folder;
    const QString path = folder.file("Scenario.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("TableIndexer,Description,Unit,Symbol,Value,source_document,source_table,source_edition,"
               "source_address,source_columns,source2_document,source2_table,source2_edition,source2_address,"
               "source2_columns\n"
               + lines);
    file.close();
    return ScenarioProblems(ReadCsv(path));
}

TEST(ShippedCsvFiles, TheCheckRefusesWhatWouldPassForAFigure)
{
    const struct {
        const char* line;
        const char* problem;  // empty: the line passes
    } cases[] = {
        {"1,Body weight,kg,BW,80,Doc,T,E,http://a,,,,,,\n", ""},
        {"1,Body weight,kg,BW,,,,,,,,,,,\n", ""},
        {"1,Body weight,kg,BW,0,Doc,T,E,http://a,,,,,,\n", "Value = 0 is outside (0, inf]"},
        {"1,Body weight,kg,BW,-70,Doc,T,E,http://a,,,,,,\n", "Value = -70 is outside (0, inf]"},
        {"1,Fraction ingested,unitless,FI,1.5,Doc,T,E,http://a,,,,,,\n", "Value = 1.5 is outside [0, 1]"},
        {"1,Exposure frequency,day/yr,EF,400,Doc,T,E,http://a,,,,,,\n", "Value = 400 is outside [0, 365]"},
        {"1,Exposure time,hr/day,ET,25,Doc,T,E,http://a,,,,,,\n", "Value = 25 is outside [0, 24]"},
        {"1,Lifetime,yr,LT,0,Doc,T,E,http://a,,,,,,\n", "Value = 0 is outside (0, inf]"},
        {"1,Ingestion rate,mg/day,IR,-1,Doc,T,E,http://a,,,,,,\n", "Value = -1 is outside [0, inf]"},
        {"1,Body weight,kg,BW,80,,,,,,,,,,\n", "Value has no source"},
        {"1,Body weight,kg,BW,80,Doc,T,E,,,,,,,\n", "source group 1 has no address"},
        {"1,Body weight,kg,BW,80,Doc,T,E,http://a,,Doc2,T,E,,Value\n", "source group 2 has no address"},
        {"1,Body weight,kg,BW,80,Doc,T,E,http://a,,Doc2,T,E,http://b,Valeu\n", "names Valeu, which the table lacks"},
        {"1,Body weight,kg,BW,eighty,Doc,T,E,http://a,,,,,,\n", "\"eighty\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QStringList problems = ProblemsOfScenarioText(c.line);
        if (QString(c.problem).isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        } else {
            EXPECT_TRUE(problems.join('\n').contains(c.problem)) << problems.join('\n').toStdString();
        }
    }
}

TEST(ShippedCsvFiles, ToxicityValuesAndFractionsHaveTheirRanges)
{
    EXPECT_FALSE(ToxicologicalRange("OralSlopeFactorSoil").Holds(0));
    EXPECT_FALSE(ToxicologicalRange("OralReferenceDoseWater").Holds(-3E-4));
    EXPECT_TRUE(ToxicologicalRange("OralReferenceDoseWater").Holds(3E-4));
    EXPECT_FALSE(ToxicologicalRange("AbsorptionFactor").Holds(1.3));
    EXPECT_FALSE(EcologicalRange("Soil Fraction")->Holds(1.2));
    EXPECT_FALSE(EcologicalRange("Body Weight (kg)")->Holds(0));
    EXPECT_FALSE(EcologicalRange("Earthworm_Intercept").has_value());
    EXPECT_FALSE(EcologicalRange("NAWQC Chronic Hardness b").has_value());
    EXPECT_FALSE(EcologicalRange("NAWQC- Chronic")->Holds(0));
}

}  // namespace
}  // namespace reference::test
