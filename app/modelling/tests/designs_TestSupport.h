#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/tests/drivers_TestSupport.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace designstest {

using modSampleNodeQualification::DesignSamples;
using modSampleNodeQualification::NewSamples;

// A contaminant's samples with the arrays the designs point into.
struct Samples {
    runtime::Array1<double> values, eastings, northings, depths;
    runtime::Array1<bool> included;
    bool threeD = false;

    Samples(std::initializer_list<double> e, std::initializer_list<double> n, std::initializer_list<double> v)
        : values(v), eastings(e), northings(n), included(driverstest::AllIncluded(long(e.size())))
    {
    }

    DesignSamples Design(bool useOnlySelected = false)
    {
        DesignSamples d;
        d.DataCount = qint32(eastings.Count());
        d.DataEasting = &eastings;
        d.DataNorthing = &northings;
        d.DataDepth = &depths;
        d.DataValue = &values;
        d.DataIsIncluded = &included;
        d.DataIsThreeDimensional = threeD;
        d.UseOnlySelectedData = useOnlySelected;
        return d;
    }
};

// Folds the bits of a value into a running 64-bit FNV-1a digest.
inline std::uint64_t Mix(std::uint64_t hash, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int b = 0; b < 8; ++b) {
        hash ^= (bits >> (8 * b)) & 0xffu;
        hash *= 1099511628211ull;
    }
    return hash;
}

inline constexpr std::uint64_t kDigestStart = 14695981039346656037ull;
inline constexpr double kTiedEast = 512000, kTiedNorth = 4100000;

// 20 x 16 blocks of 10 m far from the origin, so that the differences round; 3 layers of 5 m
// for three-dimensional data.
inline clsGeospatialParameters TiedGrid(bool threeD)
{
    clsGeospatialParameters grid = driverstest::Grid(20, 16, kTiedEast, kTiedNorth);
    grid.setNumberOfZ(threeD ? 3 : 1);
    grid.setZSize(5);
    return grid;
}

// Samples over TiedGrid: on a lattice of 20 m (every node centre equally far from the four
// around it), and scattered ones to the centimetre, one in twenty-five at the place of the
// one before; every third not selected.
inline Samples TiedSite(bool threeD)
{
    std::mt19937 random(41);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> e, n, d;
    for (int j = 0; j <= 8; ++j)
        for (int i = 0; i <= 10; ++i) {
            e.push_back(kTiedEast + 20 * i);
            n.push_back(kTiedNorth + 20 * j);
            d.push_back(5 * (i % 3));
        }
    for (int s = 0; s < 900; ++s) {
        const bool again = s % 25 == 24;
        e.push_back(again ? e.back() : kTiedEast + std::round(u(random) * 20000) / 100);
        n.push_back(again ? n.back() : kTiedNorth + std::round(u(random) * 16000) / 100);
        d.push_back(again ? d.back() : std::round(u(random) * 1500) / 100);
    }
    Samples s({}, {}, {});
    s.eastings = runtime::Array1<double>::FromVector(e);
    s.northings = runtime::Array1<double>::FromVector(n);
    s.depths = runtime::Array1<double>::FromVector(d);
    s.values = runtime::Array1<double>::FromVector(d);
    s.included = driverstest::AllIncluded(long(e.size()));
    for (long k = 2; k <= long(e.size()); k += 3)
        s.included(k) = false;
    s.threeD = threeD;
    return s;
}

// A spherical model of the given range keyed "OK" (slot 0) and two indicator slots.
struct Models {
    colBasicCorrelationModels models;
    clsIndicatorCutoffs cutoffs;

    explicit Models(double range = 50)
    {
        auto set = [range](clsBasicCorrelationModel& m, double contribution) {
            m.setNugget(0);
            auto& s = m.FirstModel();
            s.setStructureId(1);
            s.setMajorRange(range);
            s.setMinorRange(range);
            s.setContribution(contribution);
            s.setHorizontalAngle(0);
        };
        set(*models.Item(1), 1);
        cutoffs.setNumberOfCutoffs(2);
        cutoffs.setCutoffValue(1, 2);
        cutoffs.setCutoffValue(2, 4);
        set(*models.Item(2), .25);
        models.Item(2)->setlsCutoffKey(modModeling::CutoffKey(2));
        set(*models.Item(3), .25);
        models.Item(3)->setlsCutoffKey(modModeling::CutoffKey(4));
    }
};

// A risk bridge with fixed answers: risk = factor(c) * concentration. As the human-health
// component does, it refuses a negative concentration, and a contaminant its route does not
// evaluate has no risk.
class FakeRiskBridge : public RiskBridge {
public:
    std::map<qint32, double> factor;
    double prg = 0;
    bool ecologicalAvailable = false;
    double ecologicalValue = 0;
    int scenarioCalls = 0;
    std::map<qint32, bool> carcinogen;  // by analysis index; absent = noncarcinogen
    // The component's reasons for a contaminant whose risks it cannot compute.
    std::map<qint32, QString> notComputed;
    // The reasons for a contaminant the route does not evaluate.
    std::map<qint32, QString> notEvaluated;
    // Called with each contaminant's concentrations before their risks are worked out.
    std::function<void(qint32 c, const runtime::Array1<double>& conc)> onRisks;

    bool IsSetUp() const override { return true; }
    bool EvaluatesRisk(qint32 c, QString& reason) override
    {
        reason = notEvaluated.count(c) ? notEvaluated.at(c) : QString();
        return reason.isEmpty();
    }
    bool CalculateRiskValuesForOneContaminant(qint32 c, bool, const runtime::Array1<double>& conc,
                                              runtime::Array1<double>& risks, QString& failure) override
    {
        if (onRisks)
            onRisks(c, conc);
        for (const auto* reasons : {&notComputed, &notEvaluated})
            if (reasons->count(c)) {
                failure = reasons->at(c);
                return false;
            }
        risks.ReDim(conc.LBound(), conc.UBound());
        for (long i = conc.LBound(); i <= conc.UBound(); ++i) {
            if (conc(i) < 0 && conc(i) != modModeling::NoValueMarker) {
                failure = QStringLiteral("the concentration %1 is negative; its risk is refused.").arg(conc(i));
                return false;
            }
            risks(i) = conc(i) == modModeling::NoValueMarker ? conc(i) : factor[c] * conc(i);
        }
        return true;
    }
    bool CalculateSingleRiskValue(qint32 c, bool, double conc, double& risk, QString&) override
    {
        risk = factor[c] * conc;
        return true;
    }
    double CalculatePRGValue(qint32) override { return prg; }
    void SelectHumanHealthScenario(qint32, clsErrorReport&) override { ++scenarioCalls; }
    bool RetrieveEcologicalDecisionValue(const QString&, double& value) override
    {
        value = ecologicalValue;
        return ecologicalAvailable;
    }
    bool RetrieveCustomCriterionValue(qint32, qint32&, double&, QString&) override { return false; }
    bool RetrieveBenchmarkRatioValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                      QString&) override
    {
        return false;
    }
    bool RetrieveDailyDoseValues(const QString&, const runtime::Array1<double>&, runtime::Array1<double>&, bool,
                                 QString&) override
    {
        return false;
    }
    bool ReadToxicologicalClassesOfContaminants(const std::vector<qint32>& indexes, std::vector<bool>& rad,
                                                std::vector<bool>& carc, std::vector<bool>& noncarc,
                                                QString&) override
    {
        rad.assign(indexes.size(), false);
        carc.clear();
        noncarc.clear();
        for (qint32 i : indexes) {
            carc.push_back(carcinogen[i]);
            noncarc.push_back(!carcinogen[i]);
        }
        return true;
    }
};

}  // namespace designstest
