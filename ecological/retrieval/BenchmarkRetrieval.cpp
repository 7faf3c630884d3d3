#include "ecological/retrieval/BenchmarkRetrieval.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/benchmarks/modBenchmarkRoutines.h"
#include "ecological/benchmarks/modBenchmarkTransforms.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/data/modScreeningArithmetic.h"


namespace ecological {

using modEcoMessages::ShowMessage;

QString ListOfTypesTried(const runtime::Array1<QString>& types)
{
    QString list;
    for (const QString& type : ToStringList(types))
        list += QLatin1Char(' ') + type + QLatin1Char(',');
    if (list.endsWith(QLatin1Char(',')))
        list.chop(1);
    return list;
}

BenchmarkRetrieval::BenchmarkRetrieval(std::shared_ptr<EcoChoiceDialogs> dialogs) : dialogs_(std::move(dialogs)) {}

void BenchmarkRetrieval::SetWaterType(qint32 value)
{
    waterType_ = modScreeningArithmetic::ValidateWaterType(value);
}

void BenchmarkRetrieval::SetHardness(double value)
{
    hardness_ = modScreeningArithmetic::ValidateHardness(value);
}

void BenchmarkRetrieval::SetpH(double value)
{
    pH_ = modScreeningArithmetic::ValidatePH(value);
}

void BenchmarkRetrieval::SetOrganicCarbonSediment(double value)
{
    organicCarbonSediment_ = modScreeningArithmetic::ValidateOrganicCarbon(value);
}

void BenchmarkRetrieval::SetOrganicCarbonSoil(double value)
{
    organicCarbonSoil_ = modScreeningArithmetic::ValidateOrganicCarbon(value);
}

void BenchmarkRetrieval::RetrieveBenchmarkRatios(double benchmarkValue, const runtime::Array1<double>& concentrations,
                                                 runtime::Array1<double>& ratios)
{
    RatiosOf(QString(), benchmarkValue, concentrations, ratios);
}

void BenchmarkRetrieval::RatiosOf(const QString& analyte, double benchmarkValue,
                                  const runtime::Array1<double>& concentrations, runtime::Array1<double>& ratios)
{
    const long n = concentrations.IsAllocated() ? concentrations.UBound() : 0;
    ratios.ReDim(1, n);
    long negative = 0;
    for (long i = 1; i <= n; ++i) {
        const double c = concentrations(i);
        // The program's marker of a place without an estimate divides like any number; the
        // caller puts the marker back there.
        if (c < 0 && c != kNoEstimate) {
            // A negative ratio would read as far below the benchmark: the place has no ratio.
            ratios(i) = kNoEstimate;
            ++negative;
            continue;
        }
        ratios(i) = c / benchmarkValue;
    }
    if (negative > 0)
        ShowMessage(NegativeConcentrationText(analyte, negative, n));
}

QString NegativeConcentrationText(const QString& analyte, long negative, long count)
{
    const QString of = analyte.isEmpty() ? QString() : QStringLiteral(" of ") + analyte;
    return QStringLiteral("Negative concentration detected (%1 of the %2 values%3).  Their ratios are not computed "
                          "and show as not estimated.")
        .arg(negative)
        .arg(count)
        .arg(of);
}

void BenchmarkRetrieval::RetrieveBenchmarkScreens(double benchmarkValue, const runtime::Array1<double>& concentrations,
                                                  runtime::Array1<bool>& screens)
{
    const long n = concentrations.IsAllocated() ? concentrations.UBound() : 0;
    screens.ReDim(1, n);
    for (long i = 1; i <= n; ++i)
        screens(i) = concentrations(i) > benchmarkValue;
}

void BenchmarkRetrieval::RetrieveBenchmarkType(dao::Database& database, qint32 mediaType,
                                               runtime::Array1<QString>& types, bool& retrieveCanceled)
{
    if (BenchmarkTableOfMedium(mediaType).isEmpty())
        ShowMessage(QStringLiteral("Invalid media type."));
    AskForSourceTypes(*dialogs_, SourceKind::Benchmark, database, mediaType, types, retrieveCanceled);
}

void BenchmarkRetrieval::StoreSiteConstantsAsRead(std::optional<qint32> waterType, std::optional<double> hardness,
                                                  std::optional<double> pH,
                                                  std::optional<double> organicCarbonSediment)
{
    waterType_ = waterType.value_or(waterType_);
    hardness_ = hardness.value_or(hardness_);
    pH_ = pH.value_or(pH_);
    organicCarbonSediment_ = organicCarbonSediment.value_or(organicCarbonSediment_);
}

void BenchmarkRetrieval::RefreshPhysicalParameters(dao::Database& database, qint32 mediaType)
{
    using namespace modScreeningArithmetic;
    // A constant the workspace has no number for is not out of range, it was never entered: it
    // takes its default without the range message, and the user is told once which default.
    QStringList defaults;
    const auto notEntered = [&](const char* row, const QString& value) {
        if (toldNotEntered_.contains(QLatin1String(row)))
            return;
        toldNotEntered_ << QLatin1String(row);
        defaults << QStringLiteral("%1 (%2)").arg(QLatin1String(row), value);
    };
    // The stored number through its setter's range check, or the default when there is none.
    const auto take = [&](const auto& stored, auto set, auto& member, auto fallback, const char* row,
                          const QString& told) {
        if (stored) {
            (this->*set)(*stored);
        } else {
            member = fallback;
            notEntered(row, told);
        }
    };
    if (mediaType == SurfaceWater) {
        std::optional<qint32> waterType;
        std::optional<double> hardness;
        std::optional<double> pH;
        modBenchmarkRoutines::RetrieveSurfaceWaterPhysicalParameters(database, waterType, hardness, pH);
        take(waterType, &BenchmarkRetrieval::SetWaterType, waterType_, kDefaultWaterType,
             modBenchmarkRoutines::kWaterTypeRow, QStringLiteral("0, Total"));
        take(hardness, &BenchmarkRetrieval::SetHardness, hardness_, kDefaultHardness, modBenchmarkRoutines::kHardnessRow,
             QString::number(kDefaultHardness) + QStringLiteral(" mg/L CaCO3"));
        take(pH, &BenchmarkRetrieval::SetpH, pH_, kDefaultPH, modBenchmarkRoutines::kPHRow,
             QString::number(kDefaultPH));
    } else if (mediaType == Sediment) {
        std::optional<double> sediment;
        modBenchmarkRoutines::RetrieveSedimentOrganicCarbon(database, sediment);
        take(sediment, &BenchmarkRetrieval::SetOrganicCarbonSediment, organicCarbonSediment_, kDefaultOrganicCarbon,
             modBenchmarkRoutines::kSedimentCarbonRow, QString::number(kDefaultOrganicCarbon));
    }
    // Soil and biota benchmarks are used as stored: no site constant enters them.
    if (!defaults.isEmpty())
        ShowMessage(NotEnteredConstantsText(defaults));
}

QString NotEnteredConstantsText(const QStringList& constantsWithDefaults)
{
    return QStringLiteral("Not entered in \"%1\", so the default is used: %2.  Enter the site's values under "
                          "Ecological > Configure Ecological Risk > Set Physical Parameters.")
        .arg(QString::fromLatin1(kPhysicalParameters), constantsWithDefaults.join(QStringLiteral(", ")));
}

void BenchmarkRetrieval::RetrieveBenchmarkValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                                const QString& benchmarkType, double& benchmarkValue,
                                                bool& benchmarkExists, bool& benchmarkChanged, bool& /*retrieveCanceled*/)
{
    RefreshPhysicalParameters(database, mediaType);
    const QString table = BenchmarkTableOfMedium(mediaType);
    if (table.isEmpty()) {
        ShowMessage(QStringLiteral("Invalid Media Type."));
        benchmarkValue = 0;
        benchmarkExists = false;
        benchmarkChanged = false;
        return;
    }
    benchmarkValue = 0;
    bool ok = false;
    modDatabaseRoutines::RetrieveDoubleByKey(analyte, database, table, QStringLiteral("Analyte"), benchmarkType,
                                             benchmarkValue, ok);
    benchmarkExists = benchmarkValue > 0;
    benchmarkChanged = false;
    if (!benchmarkExists)
        return;
    const double stored = benchmarkValue;
    if (mediaType == SurfaceWater) {
        double conversionFactor = 1;
        modBenchmarkTransforms::SWBenchmarkConversion(database, analyte, benchmarkType, waterType_, hardness_,
                                                      conversionFactor, pH_, benchmarkValue);
    } else if (mediaType == Sediment) {
        modBenchmarkTransforms::SDOrganicCarbonConversion(database, analyte, benchmarkType, organicCarbonSediment_,
                                                          benchmarkValue);
    }
    benchmarkChanged = benchmarkValue != stored;
    // A transform can turn a stored value into nothing (a conversion factor of 0): a benchmark
    // of 0 would make every ratio a division by zero, so it does not exist.
    benchmarkExists = benchmarkValue > 0;
}

void BenchmarkRetrieval::FindBenchmark(dao::Database& database, qint32 mediaType, const QString& analyte,
                                       QString& benchmarkType, double& benchmarkValue, bool& retrieveCanceled,
                                       bool& benchmarkExists, bool queryForType, bool showMessages)
{
    bool changed = false;
    if (queryForType) {
        runtime::Array1<QString> types;
        RetrieveBenchmarkType(database, mediaType, types, retrieveCanceled);
        if (retrieveCanceled)
            return;
        for (const QString& type : ToStringList(types)) {
            RetrieveBenchmarkValue(database, mediaType, analyte, type, benchmarkValue, benchmarkExists, changed,
                                   retrieveCanceled);
            if (benchmarkExists) {
                benchmarkType = type;
                return;
            }
        }
        ShowMessage(analyte + QStringLiteral(" does not have a benchmark for ") + ListOfTypesTried(types));
        return;
    }
    QStringList offered;
    const QString column = OfferedTypesColumn(SourceKind::Benchmark, mediaType);
    if (column.isEmpty()) {
        ShowMessage(QStringLiteral("Invalid Media Type"));
    } else {
        runtime::Array1<QString> values;
        bool ok = false;
        modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, QString::fromLatin1(kBenchmarkHierarchies), column,
                                                         values, ok);
        if (ok)
            offered = ToStringList(values);
    }
    if (!offered.contains(benchmarkType)) {
        ShowMessage(QStringLiteral("Supplied Benchmark Type (") + benchmarkType
                    + QStringLiteral(") does not match any in database."));
        retrieveCanceled = true;
        return;
    }
    RetrieveBenchmarkValue(database, mediaType, analyte, benchmarkType, benchmarkValue, benchmarkExists, changed,
                           retrieveCanceled);
    if (!benchmarkExists && showMessages)
        ShowMessage(analyte + QStringLiteral(" does not have a benchmark for ") + benchmarkType);
}

void BenchmarkRetrieval::PlexaRetrieveBenchmarkValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                                     QString& benchmarkType, double& benchmarkValue,
                                                     bool& retrieveCanceled, bool& benchmarkExists, bool queryForType,
                                                     bool showMessages)
{
    FindBenchmark(database, mediaType, analyte, benchmarkType, benchmarkValue, retrieveCanceled, benchmarkExists,
                  queryForType, showMessages);
}

void BenchmarkRetrieval::PlexaRetrieveBenchmarkRatios(dao::Database& database, qint32 mediaType,
                                                      const QString& analyte, QString& benchmarkType,
                                                      double& benchmarkValue, bool& retrieveCanceled,
                                                      bool& benchmarkExists,
                                                      const runtime::Array1<double>& concentrations,
                                                      runtime::Array1<double>& ratios, bool queryForType)
{
    FindBenchmark(database, mediaType, analyte, benchmarkType, benchmarkValue, retrieveCanceled, benchmarkExists,
                  queryForType, true);
    if (benchmarkExists && !retrieveCanceled)
        RatiosOf(analyte, benchmarkValue, concentrations, ratios);
}

void BenchmarkRetrieval::PlexaRetrieveBenchmarkScreens(dao::Database& database, qint32 mediaType,
                                                       const QString& analyte, QString& benchmarkType,
                                                       double& benchmarkValue, bool& retrieveCanceled,
                                                       bool& benchmarkExists,
                                                       const runtime::Array1<double>& concentrations,
                                                       runtime::Array1<bool>& screens, bool queryForType)
{
    FindBenchmark(database, mediaType, analyte, benchmarkType, benchmarkValue, retrieveCanceled, benchmarkExists,
                  queryForType, true);
    if (benchmarkExists && !retrieveCanceled)
        RetrieveBenchmarkScreens(benchmarkValue, concentrations, screens);
}

}  // namespace ecological
