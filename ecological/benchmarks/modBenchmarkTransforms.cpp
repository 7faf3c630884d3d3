#include "ecological/benchmarks/modBenchmarkTransforms.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEcoMessages.h"

#include <cmath>
#include <optional>

namespace modBenchmarkTransforms {

namespace {

const QString kPentachlorophenol = QStringLiteral("Pentachlorophenol");
const QString kAnalyteKey = QStringLiteral("Analyte");

bool IsOneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == QLatin1String(candidate))
            return true;
    return false;
}

// The metals whose criterion is computed from hardness.
bool IsHardnessMetal(const QString& analyte)
{
    return IsOneOf(analyte, {"Cadmium", "Chromium III", "Copper", "Lead", "Nickel", "Silver", "Zinc"});
}

bool ConversionFlag(dao::Database& database, const QString& table, const QString& analyte, const QString& field)
{
    bool flag = false;
    bool ok = false;
    modDatabaseRoutines::RetrieveBooleanByKey(analyte, database, table, kAnalyteKey, field, flag, ok);
    return ok && flag;
}

// Nothing when the analyte has no row or the field is empty: a figure the table does not hold is
// never read as 0.
std::optional<double> ConversionNumber(dao::Database& database, const QString& table, const QString& analyte,
                                       const QString& field)
{
    double number = 0.0;
    bool ok = false;
    modDatabaseRoutines::RetrieveDoubleByKey(analyte, database, table, kAnalyteKey, field, number, ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QString Quoted(const QString& field)
{
    return QLatin1Char('"') + field + QLatin1Char('"');
}

// The fields that hold a surface-water type's dissolved factor: fixed, slope, intercept.
struct DissolvedFields {
    QString factor, m, b;
};
std::optional<DissolvedFields> DissolvedFieldsOf(const QString& benchmarkType)
{
    if (IsOneOf(benchmarkType, {"NAWQC- Acute", "EPA R4- Acute"}))
        return DissolvedFields{QStringLiteral("Acute CF"), QStringLiteral("Acute CF m"), QStringLiteral("Acute CF b")};
    if (IsOneOf(benchmarkType, {"NAWQC- Chronic", "EPA R4- Chronic"}))
        return DissolvedFields{QStringLiteral("Chronic CF"), QStringLiteral("Chronic CF m"),
                               QStringLiteral("Chronic CF b")};
    return std::nullopt;
}

// The fields that hold a surface-water type's hardness criterion: slope and intercept.
struct HardnessFields {
    QString m, b;
};
std::optional<HardnessFields> HardnessFieldsOf(const QString& benchmarkType)
{
    if (benchmarkType == QLatin1String("NAWQC- Acute"))
        return HardnessFields{QStringLiteral("NAWQC Acute Hardness m"), QStringLiteral("NAWQC Acute Hardness b")};
    if (benchmarkType == QLatin1String("NAWQC- Chronic"))
        return HardnessFields{QStringLiteral("NAWQC Chronic Hardness m"), QStringLiteral("NAWQC Chronic Hardness b")};
    if (benchmarkType == QLatin1String("EPA R4- Acute"))
        return HardnessFields{QStringLiteral("EPAR4 Acute Hardness m"), QStringLiteral("EPAR4 Acute Hardness b")};
    if (benchmarkType == QLatin1String("EPA R4- Chronic"))
        return HardnessFields{QStringLiteral("EPAR4 Chronic Hardness m"), QStringLiteral("EPAR4 Chronic Hardness b")};
    return std::nullopt;
}

}  // namespace

void SDOrganicCarbonConversion(dao::Database& database, const QString& analyte, const QString& benchmarkType,
                               double organicCarbon, double& value)
{
    if (!ConversionFlag(database, QString::fromLatin1(ecological::kSedimentBenchmarks), analyte,
                        QStringLiteral("Organics")))
        return;
    if (IsOneOf(benchmarkType, {"Washington NEL", "Washington MAEL"}))
        value = value * organicCarbon;
    else
        value = value * (organicCarbon / 0.01);
}

void SWBenchmarkConversion(dao::Database& database, const QString& analyte, const QString& benchmarkType,
                           qint32 waterType, double hardness, double& conversionFactor, double pH, double& value)
{
    if (!IsOneOf(analyte, {"Cadmium", "Chromium III", "Chromium VI", "Copper", "Lead", "Mercury", "Nickel", "Silver",
                           "Zinc", "Pentachlorophenol"}))
        return;
    const QString table = QString::fromLatin1(ecological::kSurfaceWaterConversionFactors);
    {
        std::optional<dao::Recordset> factors;
        bool ok = false;
        modDatabaseRoutines::OpenRecordsetChecked(table, factors, database, ok);
        if (!ok)
            return;
    }
    const bool pentachlorophenol = analyte == kPentachlorophenol;
    if (waterType != 1)
        conversionFactor = 1.0;
    else if (!pentachlorophenol)
        SWDissolvedConversion(analyte, benchmarkType, database, table, hardness, conversionFactor, value);
    if (!pentachlorophenol)
        SWHardnessConversion(analyte, benchmarkType, database, table, hardness, conversionFactor, value);
    else
        PentachlorophenolpHConversion(analyte, benchmarkType, pH, value);
}

void SWDissolvedConversion(const QString& analyte, const QString& benchmarkType, dao::Database& database,
                           const QString& conversionTable, double hardness, double& conversionFactor, double& value)
{
    const auto fields = DissolvedFieldsOf(benchmarkType);
    if (!fields) {
        conversionFactor = 1.0;
        return;
    }
    const bool fromHardness =
        ConversionFlag(database, conversionTable, analyte, QStringLiteral("CF Hardness Dependent"));
    std::optional<double> factor;
    QString needed;
    if (fromHardness && IsOneOf(analyte, {"Cadmium", "Lead"})) {
        const std::optional<double> b = ConversionNumber(database, conversionTable, analyte, fields->b);
        const std::optional<double> m = ConversionNumber(database, conversionTable, analyte, fields->m);
        if (b && m)
            factor = *b - *m * std::log(hardness);
        needed = Quoted(fields->m) + QStringLiteral(" and ") + Quoted(fields->b);
    } else if (fromHardness) {
        // The other metals flagged so keep the factor the caller passed.
        factor = conversionFactor;
    } else {
        factor = ConversionNumber(database, conversionTable, analyte, fields->factor);
        needed = Quoted(fields->factor);
    }
    // A factor the table does not hold would make the benchmark 0, below every concentration.
    if (!factor || !(*factor > 0)) {
        conversionFactor = 1.0;
        modEcoMessages::ShowMessage(NoDissolvedFactorText(analyte, benchmarkType, needed, conversionTable));
        return;
    }
    conversionFactor = *factor;
    value = value * conversionFactor;
}

QString NoDissolvedFactorText(const QString& analyte, const QString& benchmarkType, const QString& fields,
                              const QString& conversionTable)
{
    return QStringLiteral("%1 has no dissolved/total conversion factor (%2) in \"%3\" of the benchmark database, so "
                          "its %4 benchmark is used as a total value, not converted to dissolved.")
        .arg(analyte, fields, conversionTable, benchmarkType);
}

void SWHardnessConversion(const QString& analyte, const QString& benchmarkType, dao::Database& database,
                          const QString& conversionTable, double hardness, double conversionFactor, double& value)
{
    const auto fields = HardnessFieldsOf(benchmarkType);
    if (!fields)
        return;
    if (!ConversionFlag(database, conversionTable, analyte, QStringLiteral("Benchmark Hardness Dependent")))
        return;
    // Only a criterion computed here still lacks the dissolved factor; any other analyte that
    // carries the flag had its table value converted already.
    if (!IsHardnessMetal(analyte))
        return;
    const std::optional<double> b = ConversionNumber(database, conversionTable, analyte, fields->b);
    const std::optional<double> m = ConversionNumber(database, conversionTable, analyte, fields->m);
    if (!b || !m) {
        // exp(0) would put a criterion of 0.001 mg/L in the stored value's place.
        modEcoMessages::ShowMessage(
            QStringLiteral("%1 has no hardness equation (%2 and %3) in \"%4\" of the benchmark database, so its %5 "
                           "benchmark is taken from the table, not adjusted to the site's hardness.")
                .arg(analyte, Quoted(fields->m), Quoted(fields->b), conversionTable, benchmarkType));
        // The stored value already carries the dissolved factor, where one applies.
        return;
    }
    value = std::exp(*m * std::log(hardness) + *b) * 0.001;
    value = conversionFactor * value;
}

void PentachlorophenolpHConversion(const QString& analyte, const QString& benchmarkType, double pH, double& value)
{
    if (analyte != kPentachlorophenol) {
        modEcoMessages::ShowMessage(
            QStringLiteral("Invalid call of Pentachlorophenol pH Conversion, improper chemical"));
        return;
    }
    double constant = 0.0;
    if (benchmarkType == QLatin1String("NAWQC- Acute"))
        constant = 4.869;
    else if (benchmarkType == QLatin1String("NAWQC- Chronic"))
        constant = 5.134;
    else if (benchmarkType == QLatin1String("EPA R4- Acute"))
        constant = 4.83;
    else if (benchmarkType == QLatin1String("EPA R4- Chronic"))
        constant = 5.29;
    else
        return;
    value = std::exp(1.005 * pH - constant) * 0.001;
}

}  // namespace modBenchmarkTransforms
