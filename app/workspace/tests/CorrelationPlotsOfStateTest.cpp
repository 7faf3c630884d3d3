#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/modCorrelationPlotsOfState.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

template <class T>
runtime::Array1<T> OneBased(std::initializer_list<T> values)
{
    return runtime::Array1<T>::FromVector(std::vector<T>(values), 1);
}

// Four samples along the easting of contaminant 1, its slot "OK" and cut-off slot 1 (at 2.5)
// parameterised east-west.
class CorrelationPlotsOfStateTest : public testing::Test {
protected:
    CorrelationPlotsOfStateTest() : sink([this](const QString& t) { messages << t; })
    {
        ProgramState& s = State();
        s.NumberOfContaminants = 1;
        s.CurrentContaminantIndex = 1;
        s.ContaminantIsLogTransformed = runtime::Array1<bool>::FromVector({false, false}, 0);
        s.NumberOfData = 4;
        s.DataX = OneBased<double>({0, 1, 2, 3});
        s.DataY = OneBased<double>({0, 0, 0, 0});
        s.DataZ = OneBased<double>({0, 0, 0, 0});
        s.DataValues = OneBased<double>({1, 3, 2, 4});
        s.VariogramTables.ReDimPreserve(4);
        s.ShowZeroValuedPoints = true;

        s.IndicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
        s.IndicatorCutoffs->Add("1", std::make_shared<clsIndicatorCutoffs>());
        s.IndicatorCutoffs->Item("1")->setCutoffValue(1, 2.5);
        s.VariographyParameterSets = std::make_shared<colSetOfVariographyParameters>();
        s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), "1");
        const auto& cutoffSlots = *s.VariographyParameterSets->Item("1")->VariographyParameterCollection();
        cutoffSlots.Item("1")->setCutoffKey("2.5");
        for (const QString slot : {"0", "1"}) {
            clsVariographyParameters& p = *cutoffSlots.Item(slot);
            p.setMajorDirectionParameterized(true);
            p.setMajorDirectionLagNumber(3);
            p.setMajorDirectionLagLength(1);
            p.setMajorDirectionLagTolerance(.5);
            p.setMajorDirectionHorizontalAngle(90);
            p.setMajorDirectionHorizontalAngleTolerance(22.5);
            p.setMajorDirectionHorizontalBandwidth(10);
            p.setMajorDirectionZAngle(0);
            p.setMajorDirectionZAngleTolerance(90);
            p.setMajorDirectionZBandwidth(10);
        }
    }

    ProgramStateScope scope;
    QStringList messages;
    modModellingMessages::ScopedMessageSink sink;
};

} // namespace

TEST_F(CorrelationPlotsOfStateTest, TheSlotShownIsComputedIntoTheStatesTables)
{
    ProgramState& s = State();
    for (qint32 slot : {0, 1}) {
        SCOPED_TRACE(slot);
        s.CurrentCutoffIndex = slot;
        bool success = true;
        clsErrorReport report;
        modCorrelationPlotsOfState::DevelopCorrelationPlot({}, {}, success, report);
        ASSERT_EQ(report.ErrorID(), 0) << report.MessageText().toStdString();
        EXPECT_EQ(s.VariogramTables.VariogramLagCount[1][std::size_t(slot)], 3);
        EXPECT_EQ(s.DataIsIncluded.UBound(), 4);
    }
    // Slot 0 on the values, slot 1 on the indicators at 2.5 (0 1 0 1).
    EXPECT_DOUBLE_EQ(s.VariogramTables.VariogramValue(1, 1, 0), 1.5);
    EXPECT_DOUBLE_EQ(s.VariogramTables.VariogramValue(1, 1, 1), 0.5);
}

TEST_F(CorrelationPlotsOfStateTest, AContaminantWithoutVariographyFailsOnTheTrail)
{
    State().CurrentContaminantIndex = 2;
    bool success = true;
    clsErrorReport report;
    modCorrelationPlotsOfState::DevelopCorrelationPlot({}, {}, success, report);
    EXPECT_NE(report.ErrorID(), 0);
    EXPECT_FALSE(success);
}
