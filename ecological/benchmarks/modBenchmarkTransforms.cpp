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

double ConversionNumber(dao::Database& database, const QString& table, const QString& analyte, const QString& field)
{
    double number = 0.0;
    bool ok = false;
    modDatabaseRoutines::RetrieveDoubleByKey(analyte, database, table, kAnalyteKey, field, number, ok);
    return ok ? number : 0.0;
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
    double b = 0.0;
    double m = 0.0;
    if (fromHardness) {
        b = ConversionNumber(database, conversionTable, analyte, fields->b);
        m = ConversionNumber(database, conversionTable, analyte, fields->m);
    } else {
        conversionFactor = ConversionNumber(database, conversionTable, analyte, fields->factor);
    }
    if (IsOneOf(analyte, {"Cadmium", "Lead"})) {
        // A row without the hardness flag keeps its fixed factor instead of a factor of 0
        // from a slope and intercept it does not hold.
        if (fromHardness)
            conversionFactor = b - m * std::log(hardness);
        value = value * conversionFactor;
    } else if (IsOneOf(analyte, {"Chromium III", "Chromium VI", "Copper", "Mercury", "Nickel", "Silver", "Zinc"})) {
        value = value * conversionFactor;
    } else {
        conversionFactor = 1.0;
        modEcoMessages::ShowMessage(QStringLiteral("Case Else in modBenchmarksTransforms.SWDissolvedConversion for ")
                                    + analyte);
    }
}

void SWHardnessConversion(const QString& analyte, const QString& benchmarkType, dao::Database& database,
                          const QString& conversionTable, double hardness, double conversionFactor, double& value)
{
    const auto fields = HardnessFieldsOf(benchmarkType);
    if (!fields)
        return;
    if (!ConversionFlag(database, conversionTable, analyte, QStringLiteral("Benchmark Hardness Dependent")))
        return;
    const double b = ConversionNumber(database, conversionTable, analyte, fields->b);
    const double m = ConversionNumber(database, conversionTable, analyte, fields->m);
    // Only a criterion computed here still lacks the dissolved factor; any other analyte that
    // carries the flag had its table value converted already.
    if (!IsHardnessMetal(analyte))
        return;
    value = std::exp(m * std::log(hardness) + b) * 0.001;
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
