#pragma once

// What the program and the component's windows share of the ecological component: the class
// identifiers its public classes register under, the media codes and the names of the
// workspace tables its set-up creates.

#include <QString>

namespace ecological {

// Class identifiers of the public classes (created through platform/com).
inline constexpr const char* kEcologicalRiskSetupClassId = "Ecological.EcologicalRiskSetup";
inline constexpr const char* kEcoBenchmarkScreeningClassId = "Ecological.EcoBenchmarkScreening";
inline constexpr const char* kEcoRiskClassId = "Ecological.EcoRisk";

// Media codes of the component.
enum MediaType : qint32 {
    SurfaceWater = 1,  // mg/L
    Soil = 2,          // mg/kg
    Sediment = 4,      // mg/kg
    Biota = 5,         // mg/kg
};

inline constexpr const char* kSurfaceWaterBenchmarks = "Ecological SW Benchmarks";
inline constexpr const char* kSoilBenchmarks = "Ecological SO Benchmarks";
inline constexpr const char* kSedimentBenchmarks = "Ecological SD Benchmarks";
inline constexpr const char* kBiotaBenchmarks = "Ecological BIO Benchmarks";
inline constexpr const char* kSurfaceWaterConversionFactors = "Ecological SW Conversion Factors";
inline constexpr const char* kPhysicalParameters = "Ecological Physical Parameters";
inline constexpr const char* kBenchmarkHierarchies = "Ecological Benchmark Hierarchies";
inline constexpr const char* kBenchmarkVersion = "Ecological Benchmark Version";
// A species exposure table is this prefix followed by a sex/age class.
inline constexpr const char* kExposureParametersPrefix = "Ecological Terrestrial Exposure Parameters ";

// The benchmark table of a medium; empty for a code that names no medium.
inline QString BenchmarkTableOfMedium(qint32 mediaType)
{
    switch (mediaType) {
    case SurfaceWater: return QString::fromLatin1(kSurfaceWaterBenchmarks);
    case Soil: return QString::fromLatin1(kSoilBenchmarks);
    case Sediment: return QString::fromLatin1(kSedimentBenchmarks);
    case Biota: return QString::fromLatin1(kBiotaBenchmarks);
    default: return {};
    }
}

// The sex/age classes in the order the windows offer them.
inline constexpr const char* kSexAgeClasses[] = {"SSL", "Female", "Juvenile", "Male"};

// The species exposure table of a sex/age class. Only the four class words make a table
// name, so a word from a window or a workspace never reaches a statement as anything else:
// any other word gives an empty name and ok false.
inline QString ExposureTableOfClass(const QString& sexAge, bool* ok = nullptr)
{
    for (const char* word : kSexAgeClasses) {
        if (sexAge == QLatin1String(word)) {
            if (ok)
                *ok = true;
            return QString::fromLatin1(kExposureParametersPrefix) + sexAge;
        }
    }
    if (ok)
        *ok = false;
    return {};
}

}  // namespace ecological
