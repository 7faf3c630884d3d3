#include "app/ui/logic/mainwindow/CustomScreenRows.h"
#include "app/workspace/ProgramState.h"

#include <gtest/gtest.h>

namespace {

runtime::Array1<double> Statistics(std::initializer_list<std::pair<int, double>> set)
{
    runtime::Array1<double> s(1, 21);
    for (long i = 1; i <= 21; ++i)
        s(i) = -1E+20;
    for (const auto& [i, v] : set)
        s(i) = v;
    return s;
}

TEST(RepresentativeStatisticTest, EachCodeTakesItsStatistic)
{
    const auto full = Statistics({{1, 4}, {3, 6}, {6, 9}, {16, 8}, {17, 5}, {18, 7}});
    const auto noDetect = Statistics({{1, 4}, {3, 6}, {6, 9}});
    const struct {
        const char* what;
        runtime::Array1<double> s;
        bool log;
        qint32 code;
        double expected;
    } cases[] = {
        {"maximum", full, false, 6, 9},
        {"maximum detect", full, false, 16, 8},
        {"mean", full, false, 17, 4},
        {"back-transformed mean", full, true, 17, 5},
        {"UCL95", full, false, 18, 6},
        {"back-transformed UCL95", full, true, 18, 7},
        {"the smaller of detect and UCL95", full, false, 20, 6},
        {"no detect: UCL95 0", noDetect, false, 18, 0},
        {"no detect: minimum 0", noDetect, false, 20, 0},
        {"no detect: maximum detect 0", noDetect, false, 16, 0},
        {"no sample: the mean as it is", Statistics({}), false, 17, -1E+20},
        {"another code", full, false, 5, -1E+20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uilogic::SelectRepresentativeStatistic(c.log, c.s, c.code), c.expected) << c.what;
}

TEST(CustomScreenRowsTest, AGriddedResultGivesItsLargestIncludedBlockForOneContaminantOnly)
{
    ProgramState s;
    s.NumberOfContaminants = 2;
    s.CurrentContaminantIndex = 2;
    s.ContaminantMatchIndices = runtime::Array1<long>(0, 11);
    s.ContaminantMatchIndices(2) = 5;
    s.ContaminantNames = runtime::Array1<QString>(0, 11);
    s.ContaminantNames(2) = "Zinc";
    s.ResultValues = runtime::Array1<double>(1, 4);
    s.IncludeFlags = runtime::Array1<bool>(1, 4);
    const double values[] = {3, 40, -1E+20, 12};
    const bool included[] = {true, false, true, true};
    for (long i = 1; i <= 4; ++i) {
        s.ResultValues(i) = values[i - 1];
        s.IncludeFlags(i) = included[i - 1];
    }
    const auto rows = uilogic::CustomScreenRows(s, true, 17);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].concentration, 12);
    EXPECT_EQ(rows[0].customIndex, 5);
    EXPECT_EQ(rows[0].name, "Zinc");
    s.CurrentContaminantIndex = 3;
    EXPECT_TRUE(uilogic::CustomScreenRows(s, true, 17).empty());
}

} // namespace
