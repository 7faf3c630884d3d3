/*
 * Tests a store of indicator cutoffs with eleven slots, 0 to 10, and a count that is set
 * separately. Setting the count wipes the slots, so it has to come before the values. A count that
 * doesn't fit the slots is accepted at first and faults when the array is copied out.
 */
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

double Slot(const clsIndicatorCutoffs& c, qint32 slot)
{
    return c.CutoffValue(slot);
}

TEST(clsIndicatorCutoffs, NewObjectReadsZeroUntilTheCountIsSet)
{
    clsIndicatorCutoffs c;
    EXPECT_EQ(c.NumberOfCutoffs(), 0);
    for (qint32 slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(Slot(c, slot), 0.0);
}

TEST(clsIndicatorCutoffs, SettingTheCountWipesEverySlotEvenForTheSameCount)
{
    clsIndicatorCutoffs c;
    c.setNumberOfCutoffs(3);
    c.setCutoffValue(1, 5);
    c.setCutoffValue(2, 10);
    c.setCutoffValue(3, 20);
    c.setNumberOfCutoffs(3);
    EXPECT_EQ(c.NumberOfCutoffs(), 3);
    // Slot 0 and the slots above the count are wiped too, not just 1 to 3.
    for (qint32 slot = 0; slot <= 10; ++slot)
        EXPECT_EQ(Slot(c, slot), -999.0) << slot;
}

TEST(clsIndicatorCutoffs, ReturnTheEntireArray)
{
    clsIndicatorCutoffs c;
    runtime::Array1<double> values;
    c.ReturnTheEntireArray(values);
    EXPECT_EQ(values.LBound(), 0);
    EXPECT_EQ(values.UBound(), 0);
    EXPECT_EQ(values(0), 0.0);

    c.setNumberOfCutoffs(2);
    c.setCutoffValue(1, 5);
    c.setCutoffValue(2, 10);
    c.ReturnTheEntireArray(values);
    // The result runs from 0 to the count. Its slot 0 is 0 although the object holds -999 there,
    // because the copy starts at slot 1.
    EXPECT_EQ(values, runtime::Array1<double>::FromVector({0, 5, 10}, 0));
}

TEST(clsIndicatorCutoffs, SlotsOutsideZeroToTenFault)
{
    clsIndicatorCutoffs c;
    c.setNumberOfCutoffs(1);
    EXPECT_THROW(c.CutoffValue(11), RuntimeFault);
    EXPECT_THROW(c.setCutoffValue(-1, 3), RuntimeFault);
    EXPECT_EQ(c.CutoffValue(0), -999.0);

    // A count the slots cannot carry faults at slot 11, after slots 1 to 10 were copied.
    clsIndicatorCutoffs tooMany;
    tooMany.setNumberOfCutoffs(12);
    tooMany.setCutoffValue(10, 42);
    runtime::Array1<double> values;
    EXPECT_THROW(tooMany.ReturnTheEntireArray(values), RuntimeFault);
    // The caller's array is filled as the copy goes, so after this fault it holds part of the
    // data.
    EXPECT_EQ(values(10), 42.0);

    clsIndicatorCutoffs negative;
    negative.setNumberOfCutoffs(-1);
    runtime::Array1<double> untouched{7.0};
    // A count of -1 faults before the caller's array is touched, unlike the count of 12 above.
    EXPECT_THROW(negative.ReturnTheEntireArray(untouched), RuntimeFault);
    EXPECT_EQ(untouched(1), 7.0);
}

TEST(colIndicatorCutoffs, KeyedByContaminantIndex)
{
    colIndicatorCutoffs col;
    auto c = std::make_shared<clsIndicatorCutoffs>();
    col.Add(QStringLiteral("12"), c);
    EXPECT_EQ(col.Item(QStringLiteral("12")), c);
    // The whole key has to match: "1" doesn't find the object stored under "12".
    EXPECT_THROW(col.Item(QStringLiteral("1")), RuntimeFault);
}

} // namespace
