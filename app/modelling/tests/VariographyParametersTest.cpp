/*
 * Checks the containers for variogram settings: a set holds a collection of eleven slots, and a
 * slot carries a cutoff key plus numbers, flags and captions for a major and a minor direction. A
 * slot can be reached by position, by collection key or by the cutoff key stored in it, and these
 * three are independent of each other. Lookups hand out the stored object, so a change made
 * through one path is seen through the others.
 */
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/modModeling.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Every number of both directions, read through the getters.
std::vector<double> Numbers(const clsVariographyParameters& v)
{
    // The two lag counts are widened to double so that one loop can compare them with the same
    // cleared value, -999.
    return {double(v.MajorDirectionLagNumber()),      double(v.MinorDirectionLagNumber()),
            v.MajorDirectionLagLength(),              v.MinorDirectionLagLength(),
            v.MajorDirectionLagTolerance(),           v.MinorDirectionLagTolerance(),
            v.MajorDirectionHorizontalAngle(),        v.MinorDirectionHorizontalAngle(),
            v.MajorDirectionHorizontalAngleTolerance(), v.MinorDirectionHorizontalAngleTolerance(),
            v.MajorDirectionHorizontalBandwidth(),    v.MinorDirectionHorizontalBandwidth(),
            v.MajorDirectionZAngle(),                 v.MinorDirectionZAngle(),
            v.MajorDirectionZAngleTolerance(),        v.MinorDirectionZAngleTolerance(),
            v.MajorDirectionZBandwidth(),             v.MinorDirectionZBandwidth()};
}

void ExpectCleared(const clsVariographyParameters& v)
{
    for (double n : Numbers(v))
        EXPECT_EQ(n, -999.0);
    EXPECT_FALSE(v.MajorDirectionParameterized());
    EXPECT_FALSE(v.MinorDirectionParameterized());
    EXPECT_TRUE(v.MajorDirectionCaption().isEmpty());
    EXPECT_TRUE(v.MinorDirectionCaption().isEmpty());
}

TEST(clsSetOfVariographyParameters, NewSetHoldsElevenClearedSlots)
{
    clsSetOfVariographyParameters set;
    EXPECT_FALSE(set.UseOnlySelectedDataForVariogram());
    const auto& col = *set.VariographyParameterCollection();
    ASSERT_EQ(col.Count(), 11);
    EXPECT_EQ(col.Item(1)->CutoffKey(), QStringLiteral("OK"));
    // Collection keys run one behind positions: key "0" is position 1 and key "1" is position 2.
    EXPECT_EQ(col.Item(QStringLiteral("0")), col.Item(1));
    for (qint32 p = 2; p <= 11; ++p)
        EXPECT_EQ(col.Item(p)->CutoffKey(), QStringLiteral("-1E+20"));
    for (const auto& slot : col)
        ExpectCleared(*slot);
}

TEST(colVariographyParameters, LookupByCutoffKey)
{
    colVariographyParameters col;
    // Ten slots share the placeholder cutoff key at this point, and the lookup returns the first
    // of them, position 2.
    EXPECT_EQ(col.VariographyParametersAssociatedWithAKey(modModeling::PlaceholderCutoffKey()), col.Item(QStringLiteral("1")));
    EXPECT_EQ(col.VariographyParametersAssociatedWithAKey(QStringLiteral("OK")), col.Item(QStringLiteral("0")));
    // An unknown cutoff key gives a null pointer and not a fault, so a caller has to test the
    // result.
    EXPECT_EQ(col.VariographyParametersAssociatedWithAKey(QStringLiteral("12.5")), nullptr);
    // Giving slot 2 a real cutoff makes it findable under "12.5" and moves the placeholder search
    // on to position 3. Asking for the placeholder and then writing a key thus takes up free slots
    // in order.
    col.Item(QStringLiteral("1"))->setCutoffKey(modModeling::CutoffKey(12.5));
    EXPECT_EQ(col.VariographyParametersAssociatedWithAKey(QStringLiteral("12.5")), col.Item(2));
    EXPECT_EQ(col.VariographyParametersAssociatedWithAKey(modModeling::PlaceholderCutoffKey()), col.Item(3));
}

TEST(clsVariographyParameters, ClearParametersKeepsTheKey)
{
    clsVariographyParameters v;
    v.setCutoffKey(QStringLiteral("5"));
    v.setMajorDirectionLagNumber(10);
    v.setMinorDirectionZBandwidth(3);
    v.setMajorDirectionParameterized(true);
    v.setMinorDirectionCaption(QStringLiteral("N45E"));
    // The values set above cover both directions and a number, a flag and a caption. Clearing must
    // bring them back to the state of a new slot but leave the cutoff key, by which the slot is
    // found.
    v.ClearParameters();
    ExpectCleared(v);
    EXPECT_EQ(v.CutoffKey(), QStringLiteral("5"));
}

TEST(colSetOfVariographyParameters, AddTakesTheObjectFirst)
{
    colSetOfVariographyParameters col;
    auto set = std::make_shared<clsSetOfVariographyParameters>();
    col.Add(set, QStringLiteral("4"));
    EXPECT_EQ(col.Item(QStringLiteral("4")), set);
    EXPECT_EQ(col.Item(1), set);
    // The second set is a different object, so it is the key alone that makes the collection
    // refuse it.
    EXPECT_THROW(col.Add(std::make_shared<clsSetOfVariographyParameters>(), QStringLiteral("4")), RuntimeFault);

    // The collection of a set can be replaced by one the caller holds.
    auto replacement = std::make_shared<colVariographyParameters>();
    set->setVariographyParameterCollection(replacement);
    // Written after the handover: the set keeps the caller's collection and not a copy, so the 8
    // shows up when read through col.
    replacement->Item(1)->setMajorDirectionLagNumber(8);
    EXPECT_EQ(col.Item(QStringLiteral("4"))->VariographyParameterCollection()->Item(1)->MajorDirectionLagNumber(), 8);
}

} // namespace
