/*
 * Covers the settings of an interpolation grid and the collection that keeps such objects. The two
 * search anisotropies are derived from three radii, with 1 as the fallback. The collection finds
 * objects by text key or by position from 1, in order of insertion. Its faults reach an error
 * record through RunUnderErrorTrail: 5 for an absent key, 9 for a position out of range and 457
 * for a key already in use.
 */
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>
#include <memory>

namespace {

TEST(clsGeospatialParameters, NewObjectHoldsZeroAndIsotropicSearch)
{
    clsGeospatialParameters g;
    EXPECT_EQ(g.ChosenInterpolationScheme(), 0);
    EXPECT_EQ(g.NumberOfX(), 0);
    EXPECT_EQ(g.XBegin(), 0.0);
    EXPECT_EQ(g.YSize(), 0.0);
    EXPECT_EQ(g.Octant(), 0);
    EXPECT_EQ(g.SearchRadiusAlongMajorAxis(), 0.0);
    // The radii are still 0 here, so there is no ratio to form and both anisotropies fall back to
    // 1.
    EXPECT_EQ(g.HorizontalSearchAnisotropy(), 1.0);
    EXPECT_EQ(g.VerticalSearchAnisotropy(), 1.0);
}

TEST(clsGeospatialParameters, SearchAnisotropies)
{
    struct Case {
        double major, minor, vertical, horizontalAnisotropy, verticalAnisotropy;
    };
    const double huge = std::numeric_limits<double>::max();
    // The ratios are taken over the major radius: 50 / 100 = 0.5 horizontally and 10 / 100 = 0.1
    // vertically. A negative ratio passes through unchanged, as -999 / 100 = -9.99 shows; it
    // doesn't fall back to 1.
    const Case cases[] = {
        {100, 50, 10, 0.5, 0.1},
        {0, 50, 10, 1, 1},        // division by zero
        {100, 0, 0, 1, 1},        // a zero ratio means isotropic
        {100, -999, 10, -9.99, 0.1},
        {1e-300, huge, 0, 1, 1},  // overflow
    };
    for (const Case& c : cases) {
        clsGeospatialParameters g;
        g.setSearchRadiusAlongMajorAxis(c.major);
        g.setSearchRadiusAlongMinorAxis(c.minor);
        g.setVerticalSearchRadius(c.vertical);
        EXPECT_DOUBLE_EQ(g.HorizontalSearchAnisotropy(), c.horizontalAnisotropy) << c.major << " " << c.minor;
        EXPECT_DOUBLE_EQ(g.VerticalSearchAnisotropy(), c.verticalAnisotropy) << c.major << " " << c.vertical;
    }
}

TEST(clsGeospatialParameters, SchemeDisplayNames)
{
    EXPECT_EQ(clsGeospatialParameters::SchemeDisplayName(1), QStringLiteral("Nearest Neighbor"));
    EXPECT_EQ(clsGeospatialParameters::SchemeDisplayName(5), QStringLiteral("Natural Neighbor"));
    // A new object holds scheme 0, which has no name: the result is an empty string and not a
    // fault.
    EXPECT_TRUE(clsGeospatialParameters::SchemeDisplayName(0).isEmpty());
}

TEST(colGeospatialParameters, StoresTheGivenObjectsByKeyAndPositionInInsertionOrder)
{
    colGeospatialParameters col;
    auto third = std::make_shared<clsGeospatialParameters>();
    auto first = std::make_shared<clsGeospatialParameters>();
    // Key "3" goes in first, so key order and insertion order disagree, and a collection sorted by
    // key would fail below.
    col.Add(QStringLiteral("3"), third);
    col.Add(QStringLiteral("1"), first);
    third->setXSize(25); // the collection holds the object itself, not a copy

    EXPECT_EQ(col.Count(), 2);
    EXPECT_EQ(col.Item(QStringLiteral("3")), third);
    EXPECT_EQ(col.Item(QStringLiteral("3"))->XSize(), 25.0);
    EXPECT_EQ(col.Item(1), third);
    EXPECT_EQ(col.Item(2), first);

    std::vector<std::shared_ptr<clsGeospatialParameters>> walked;
    for (const auto& g : col)
        walked.push_back(g);
    EXPECT_EQ(walked, (std::vector<std::shared_ptr<clsGeospatialParameters>>{third, first}));

    col.Remove(QStringLiteral("3"));
    EXPECT_EQ(col.Count(), 1);
    // Removal closes the gap: the second object moves from position 2 to 1. A position remembered
    // across a Remove can go stale, while a key stays good.
    EXPECT_EQ(col.Item(1), first);
    col.Remove(1);
    EXPECT_EQ(col.Count(), 0);
}

TEST(colGeospatialParameters, AbsentOrDuplicateKeysAreRecordedByTheCallersTrap)
{
    colGeospatialParameters col;
    col.Add(QStringLiteral("1"), std::make_shared<clsGeospatialParameters>());

    struct Case {
        std::function<void()> call;
        qint32 number;
    };
    // Keys are compared as given, without trimming, so " 1" is absent although "1" exists. The
    // argument's type picks the lookup: the text "2" is a missing key (5), the integer 2 a
    // position past the end (9).
    const Case cases[] = {
        {[&] { col.Item(QStringLiteral("2")); }, 5},
        {[&] { col.Item(QStringLiteral(" 1")); }, 5},
        {[&] { col.Item(2); }, 9},
        {[&] { col.Item(0); }, 9},
        {[&] { col.Remove(QStringLiteral("7")); }, 5},
        {[&] { col.Add(QStringLiteral("1"), std::make_shared<clsGeospatialParameters>()); }, 457},
    };
    for (const Case& c : cases) {
        // The record is new for each case, so a number left by the case before can't pass for this
        // one.
        clsErrorReport report;
        RunUnderErrorTrail(report, QStringLiteral("ProduceRawContourMap"), c.call);
        EXPECT_EQ(report.ErrorID(), c.number);
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\ProduceRawContourMap"));
    }
    // The refused Remove and Add left the collection as it was.
    EXPECT_EQ(col.Count(), 1);
}

} // namespace
