#pragma once

// What the program asks of the ecological component's benchmark screening: the benchmark of
// one analyte in one medium, chosen by the user or by a type the caller passes, with ratios and
// screens of concentrations against it. The component registers a class under
// kEcoBenchmarkScreeningClassId that implements it; the program creates one per task.
//
// Arrays are used from position 1. Expected outcomes (a cancelled choice, a benchmark that does
// not exist) come back through the Boolean arguments and the component's messages; outputs a
// step does not reach keep the caller's values.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

namespace ecological {

class IEcoBenchmarkScreening {
public:
    virtual ~IEcoBenchmarkScreening() = default;

    // The site constants; each let passes the value through its range check, which replaces an
    // out-of-range value by its default after a message.
    virtual qint32 WaterType() const = 0;
    virtual void SetWaterType(qint32 value) = 0;
    virtual double Hardness() const = 0;
    virtual void SetHardness(double value) = 0;
    virtual double pH() const = 0;
    virtual void SetpH(double value) = 0;
    virtual double OrganicCarbonSediment() const = 0;
    virtual void SetOrganicCarbonSediment(double value) = 0;
    virtual double OrganicCarbonSoil() const = 0;
    virtual void SetOrganicCarbonSoil(double value) = 0;

    // Ratio of each concentration to the benchmark (which must be above 0), positions 1 to n.
    virtual void RetrieveBenchmarkRatios(double benchmarkValue, const runtime::Array1<double>& concentrations,
                                         runtime::Array1<double>& ratios) = 0;
    // True where the concentration is above the benchmark.
    virtual void RetrieveBenchmarkScreens(double benchmarkValue, const runtime::Array1<double>& concentrations,
                                          runtime::Array1<bool>& screens) = 0;
    // Asks the user for one type or a prioritised list of types of the medium.
    virtual void RetrieveBenchmarkType(dao::Database& database, qint32 mediaType, runtime::Array1<QString>& types,
                                       bool& retrieveCanceled) = 0;
    // The value of one type for one analyte, transformed for the site.
    virtual void RetrieveBenchmarkValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                        const QString& benchmarkType, double& benchmarkValue, bool& benchmarkExists,
                                        bool& benchmarkChanged, bool& retrieveCanceled) = 0;
    // The benchmark for the program: asking the user (queryForType) or by the type passed in.
    virtual void PlexaRetrieveBenchmarkValue(dao::Database& database, qint32 mediaType, const QString& analyte,
                                             QString& benchmarkType, double& benchmarkValue, bool& retrieveCanceled,
                                             bool& benchmarkExists, bool queryForType, bool showMessages) = 0;
    virtual void PlexaRetrieveBenchmarkRatios(dao::Database& database, qint32 mediaType, const QString& analyte,
                                              QString& benchmarkType, double& benchmarkValue, bool& retrieveCanceled,
                                              bool& benchmarkExists, const runtime::Array1<double>& concentrations,
                                              runtime::Array1<double>& ratios, bool queryForType) = 0;
    virtual void PlexaRetrieveBenchmarkScreens(dao::Database& database, qint32 mediaType, const QString& analyte,
                                               QString& benchmarkType, double& benchmarkValue, bool& retrieveCanceled,
                                               bool& benchmarkExists, const runtime::Array1<double>& concentrations,
                                               runtime::Array1<bool>& screens, bool queryForType) = 0;
};

}  // namespace ecological
