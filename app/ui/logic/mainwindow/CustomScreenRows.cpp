#include "app/ui/logic/mainwindow/CustomScreenRows.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/risk/modRiskFunctions.h"
#include "app/ui/logic/dataentry/StatisticsDisplayRules.h"
#include "app/workspace/ProgramState.h"

#include <algorithm>

namespace uilogic {

namespace {

constexpr double kNoValue = -1E+20;

template <class T>
T EntryOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return i >= a.LBound() && i <= a.UBound() ? a(i) : otherwise;
}

} // namespace

std::vector<CustomScreenRow> CustomScreenRows(ProgramState& s, bool griddedResult, qint32 statistic)
{
    std::vector<CustomScreenRow> rows;
    const long c = s.CurrentContaminantIndex;
    const bool pooled = c > s.NumberOfContaminants;
    const auto row = [&s](long contaminant, double concentration) {
        return CustomScreenRow{concentration, EntryOr(s.ContaminantMatchIndices, contaminant, 0L),
                               EntryOr(s.ContaminantNames, contaminant, QString())};
    };
    if (griddedResult) {
        if (pooled)
            return rows;
        runtime::Array1<double> statistics(1, StatisticCount);
        modModeling::CalculateGridValueStatistics(s.ResultValues, s.IncludeFlags, statistics);
        rows.push_back(row(c, statistics(6)));
        return rows;
    }
    if (!pooled) {
        rows.push_back(row(c, modRiskFunctions::SelectRepresentativeStatistic(EntryOr(s.ContaminantIsLogTransformed, c, false),
                                                            StatisticsOfIncludedSamples(s), statistic)));
        return rows;
    }
    StatisticsTable table;
    ComputeStatistics(s, 2, table);
    runtime::Array1<double> none(1, StatisticCount);
    for (long i = 1; i <= StatisticCount; ++i)
        none(i) = kNoValue;
    for (long contaminant : StatisticsRowItems(s, 2)) {
        if (!EntryOr(s.ContaminantIsRegisteredForCurrentAnalysis, contaminant, false))
            continue;
        const runtime::Array1<double>* statistics = table.Find(contaminant);
        rows.push_back(row(contaminant, modRiskFunctions::SelectRepresentativeStatistic(
                                            EntryOr(s.ContaminantIsLogTransformed, contaminant, false),
                                            statistics ? *statistics : none, statistic)));
    }
    return rows;
}

} // namespace uilogic
