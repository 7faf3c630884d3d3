#include "app/risk/modRiskFunctions.h"
#include "app/ui/logic/mainwindow/CustomScreenRows.h"
#include "app/workspace/ProgramState.h"

#include <gtest/gtest.h>

namespace {

// Zinc (contaminant 2, key 5 of the values table) of two.
struct CustomScreenRowsTest : ::testing::Test {
    ProgramState s;

    void SetUp() override
    {
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 2;
        s.ContaminantMatchIndices = runtime::Array1<long>(0, 11);
        s.ContaminantMatchIndices(2) = 5;
        s.ContaminantNames = runtime::Array1<QString>(0, 11);
        s.ContaminantNames(2) = "Zinc";
        s.ContaminantIsLogTransformed = runtime::Array1<bool>(0, 11);
    }

    // Zinc's samples: values, detected flags, included flags.
    void Samples(std::vector<double> values, std::vector<bool> detected, std::vector<bool> included)
    {
        s.NumberOfData = long(values.size());
        std::vector<double> zeros(values.size(), 0.0);
        s.DataX = runtime::Array1<double>::FromVector(zeros);
        s.DataY = runtime::Array1<double>::FromVector(zeros);
        s.DataZ = runtime::Array1<double>::FromVector(zeros);
        s.DataValues = runtime::Array1<double>::FromVector(values);
        s.DataIsDetected = runtime::Array1<bool>::FromVector(detected);
        s.DataIsIncluded = runtime::Array1<bool>::FromVector(included);
    }
};

TEST_F(CustomScreenRowsTest, AGriddedResultGivesItsLargestIncludedBlockForOneContaminantOnly)
{
    s.ResultValues = runtime::Array1<double>(1, 4);
    s.IncludeFlags = runtime::Array1<bool>(1, 4);
    const double values[] = {3, 40, -1E+20, 12};
    const bool included[] = {true, false, true, true};
    for (long i = 1; i <= 4; ++i) {
        s.ResultValues(i) = values[i - 1];
        s.IncludeFlags(i) = included[i - 1];
    }
    const auto selection = uilogic::CustomScreenRows(s, true, 17);
    ASSERT_EQ(selection.rows.size(), 1u);
    EXPECT_TRUE(selection.show);
    EXPECT_TRUE(selection.message.isEmpty());
    EXPECT_EQ(selection.rows[0].concentration, 12);
    EXPECT_EQ(selection.rows[0].customIndex, 5);
    EXPECT_EQ(selection.rows[0].name, "Zinc");
    // A pooled item's blocks hold no one contaminant's concentration: nothing is screened, and
    // the user hears why instead of seeing an empty screen.
    s.CurrentContaminantIndex = 3;
    const auto pooled = uilogic::CustomScreenRows(s, true, 17);
    EXPECT_TRUE(pooled.rows.empty());
    EXPECT_FALSE(pooled.show);
    EXPECT_EQ(pooled.message, modRiskFunctions::PooledGridHasNoConcentrationText());
}

TEST_F(CustomScreenRowsTest, AContaminantWithoutTheStatisticIsNotScreenedButNamed)
{
    // A row at 0 would read as below every custom value.
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<bool> detected, included;
        qint32 statistic;
        double concentration;  // -1: not screened
        const char* why;
    } cases[] = {
        {"no detected value", {4, 6}, {false, false}, {true, true}, 16, -1, "Maximum Detected Value: no detected values"},
        {"no included sample", {4, 6}, {true, true}, {false, false}, 6, -1, "Maximum Value: no included sample"},
        {"detected zeros", {0, 0}, {true, true}, {true, true}, 16, 0, ""},
        {"the largest detect", {4, 6, 9}, {true, true, false}, {true, true, true}, 16, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Samples(c.values, c.detected, c.included);
        const auto selection = uilogic::CustomScreenRows(s, false, c.statistic);
        if (c.concentration < 0) {
            EXPECT_TRUE(selection.rows.empty());
            EXPECT_FALSE(selection.show);
            EXPECT_EQ(selection.message, QString("Not computed for Zinc (%1): its representative concentration could "
                                                 "not be had, so it is left out of the table.")
                                             .arg(c.why));
        } else {
            ASSERT_EQ(selection.rows.size(), 1u);
            EXPECT_TRUE(selection.show);
            EXPECT_TRUE(selection.message.isEmpty());
            EXPECT_EQ(selection.rows[0].concentration, c.concentration);
        }
    }
}

} // namespace
