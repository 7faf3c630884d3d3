#include "ecological/benchmarks/modHistogramLists.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modDatabaseRoutines.h"
#include "ecological/dialogs/EcoChoiceDialogs.h"

#include <functional>

namespace modHistogramLists {

namespace {

using ValueOfType = std::function<bool(QString& type, double& value)>;

void GatherList(dao::Database& database, const QString& column, const ValueOfType& valueOf,
                runtime::Array1<QString>& names, runtime::Array1<double>& values)
{
    names = runtime::Array1<QString>();
    values = runtime::Array1<double>();
    if (column.isEmpty())
        return;
    runtime::Array1<QString> types;
    bool read = false;
    modDatabaseRoutines::RetrieveNonEmptyFieldValues(database, QString::fromLatin1(ecological::kBenchmarkHierarchies),
                                                     column, types, read);
    long k = 0;
    for (long t = 1; t <= types.UBound(); ++t) {
        QString type = types(t);
        if (type.isEmpty())
            continue;
        // A type whose value cannot be read adds nothing.
        double value = 0;
        if (!valueOf(type, value))
            continue;
        ++k;
        names.ReDimPreserve(k);
        values.ReDimPreserve(k);
        names(k) = types(t);
        values(k) = value;
    }
}

}  // namespace

void BenchmarkHistogramList(ecological::IEcoBenchmarkScreening& retrieval, dao::Database& database, qint32 mediaType,
                            const QString& analyte, runtime::Array1<QString>& names, runtime::Array1<double>& values)
{
    GatherList(database, ecological::OfferedTypesColumn(ecological::SourceKind::Benchmark, mediaType),
               [&](QString& type, double& value) {
                   bool canceled = false;
                   bool exists = false;
                   retrieval.PlexaRetrieveBenchmarkValue(database, mediaType, analyte, type, value, canceled, exists,
                                                         false, false);
                   return exists;
               },
               names, values);
}

void TRVHistogramList(ecological::IEcoRisk& retrieval, dao::Database& database, qint32 mediaType,
                      const QString& analyte, runtime::Array1<QString>& names, runtime::Array1<double>& values)
{
    GatherList(database, ecological::OfferedTypesColumn(ecological::SourceKind::TRV, mediaType),
               [&](QString& type, double& value) {
                   bool canceled = false;
                   bool exists = false;
                   retrieval.PlexaRetrieveTRVValue(database, mediaType, analyte, type, value, canceled, exists, false,
                                                   false);
                   return exists;
               },
               names, values);
}

QString BenchmarkHistogramTitle(qint32 mediaType, const QString& analyte)
{
    switch (mediaType) {
    case ecological::SurfaceWater: return QStringLiteral("Surface Water Benchmarks for ") + analyte;
    case ecological::Sediment: return QStringLiteral("Sediment Benchmarks for ") + analyte;
    case ecological::Soil: return QStringLiteral("Soil Benchmarks for ") + analyte;
    case ecological::Biota: return QStringLiteral("Biota Benchmarks for ") + analyte;
    default: return {};
    }
}

QString BenchmarkHistogramAxisText(qint32 mediaType)
{
    return mediaType == ecological::SurfaceWater ? QStringLiteral("mg/L") : QStringLiteral("mg/kg");
}

}  // namespace modHistogramLists
