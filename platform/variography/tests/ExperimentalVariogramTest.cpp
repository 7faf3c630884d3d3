/*
 * Checks computeExperimentalVariogram in two ways: small samples whose lags are worked out by
 * hand, and random samples compared with plain loops over all pairs. Columns holds the samples,
 * wideLag or the test itself builds the request, and compute runs it and expects success. In each
 * result entry 0 is for coincident pairs and entry k + 1 for the lag centred at k·lagLength, hence
 * the shifted indices. everyPair feeds PairClassifier directly and serves as the reference for the
 * largest test.
 */
#include "platform/variography/ExperimentalVariogram.h"
#include "platform/variography/PairClassifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace variography;

struct Columns {
    std::vector<double> x, y, z, v;
    void add(double px, double py, double pz, double value)
    {
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
        v.push_back(value);
    }
    // The spans look into the vectors of this object: it must outlive them, and a later add may
    // move the storage they point to.
    VariogramData data() const { return {x, y, z, v}; }
};

std::vector<VariogramLag> compute(const Columns& c, const VariogramRequest& r, unsigned threads = 0)
{
    std::vector<VariogramLag> lags;
    const VariogramStatus status = computeExperimentalVariogram(c.data(), r, lags, threads);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value. After a failure the test goes on with an empty vector, so a size check must
    // come before any indexing that should survive that.
    EXPECT_TRUE(status.ok()) << status.message;
    return lags;
}

// One lag centred at 0 that takes every separation up to 1000, so only the direction
// decides whether a pair counts.
VariogramRequest wideLag(const VariogramDirection& d)
{
    VariogramRequest r;
    r.direction = d;
    // Gives two entries: 0 for coincident pairs, 1 for the others up to the reach 0·1 + 1000.
    r.lagCount = 0;
    r.lagLength = 1;
    r.lagTolerance = 1000;
    return r;
}

// Two samples make a single pair, so entry 1 holds either that pair or nothing.
TEST(ExperimentalVariogram, DirectionDecidesWhichPairsCount)
{
    const double s30 = 2.5, c30 = 5 * std::sqrt(3.0) / 2;  // 5 units at 30 degrees east of north
    // Three rows traced. At 30 degrees off, |along| / dxy is cos 30 = 0.866, below cos 22.5 =
    // 0.924, so the pair is refused. The narrow band refuses a pair of length 7.07 at 45 degrees
    // because it lies 7.07·sin 45 = 5 from the axis, more than 1. Falling southward has along =
    // -5, so dz = 5 is turned to -5 and the elevation of -45 matches the dip.
    const struct {
        const char* what;
        double dx, dy, dz;
        VariogramDirection direction;  // azimuth, tolerance, bandwidth, dip, tolerance, bandwidth
        bool counted;
    } cases[] = {
        {"along the azimuth", 0, 5, 0, {0, 22.5, 1e20, 0, 90, 1e20}, true},
        {"against the azimuth", 0, -5, 0, {0, 10, 1e20, 0, 90, 1e20}, true},
        {"30 degrees off, tolerance 22.5", s30, c30, 0, {0, 22.5, 1e20, 0, 90, 1e20}, false},
        {"30 degrees off, tolerance 45", s30, c30, 0, {0, 45, 1e20, 0, 90, 1e20}, true},
        {"azimuth 30 itself", s30, c30, 0, {30, 1, 1e20, 0, 90, 1e20}, true},
        {"beyond the horizontal bandwidth", 1, 5, 0, {0, 90, 0.5, 0, 90, 1e20}, false},
        {"inside the horizontal bandwidth", 1, 5, 0, {0, 90, 2, 0, 90, 1e20}, true},
        {"rising 45 degrees, dip 45", 0, 5, 5, {0, 10, 1e20, 45, 10, 1e20}, true},
        {"rising 45 degrees, dip 0 within 10", 0, 5, 5, {0, 10, 1e20, 0, 10, 1e20}, false},
        {"rising 45 degrees, any dip but a narrow band", 0, 5, 5, {0, 10, 1e20, 0, 90, 1}, false},
        {"falling southward is rising northward", 0, -5, 5, {0, 10, 1e20, -45, 10, 1e20}, true},
        {"falling southward, dip 45", 0, -5, 5, {0, 10, 1e20, 45, 10, 1e20}, false},
        {"vertical pair, dip 90", 0, 0, 5, {0, 10, 1e20, 90, 10, 1e20}, true},
        {"vertical pair, dip -90", 0, 0, 5, {0, 10, 1e20, -90, 10, 1e20}, true},
        {"vertical pair, dip 0 within 10", 0, 0, 5, {0, 10, 1e20, 0, 10, 1e20}, false},
        {"square to the azimuth, nearer sense of the dip", 5, 0, 5, {0, 90, 1e20, -45, 10, 1e20}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Columns data;
        data.add(10, 20, 30, 1);
        data.add(10 + c.dx, 20 + c.dy, 30 + c.dz, 3);
        const auto lags = compute(data, wideLag(c.direction));
        ASSERT_EQ(lags.size(), 2u);
        EXPECT_EQ(lags[1].pairs, c.counted ? 1 : 0);
        // The values 1 and 3 give half of 2² over one pair, 2.
        EXPECT_DOUBLE_EQ(lags[1].value, c.counted ? 2.0 : 0.0);
    }
}

// A steep pair lies near the vertical axis whichever sign its small horizontal offset
// has and whichever sense of the vertical the dip names.
TEST(ExperimentalVariogram, SteepPairsCountForBothSensesOfTheVertical)
{
    // An offset of 0.1 over a rise of 10 has an elevation of about 89.4 degrees, or -89.4 when the
    // offset runs against the azimuth and the pair is turned. Against dip 90 the latter is -179.4
    // off, which wraps to 0.6 and stays within 45; without the wrap half of these combinations
    // would fail.
    for (double azimuth : {0.0, 45.0, 90.0, 180.0, 300.0}) {
        for (double dip : {90.0, -90.0}) {
            for (double offset : {-0.1, 0.1}) {
                for (bool alongX : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "azimuth " << azimuth << ", dip " << dip << ", offset "
                                                    << offset << (alongX ? " in x" : " in y"));
                    Columns data;
                    data.add(0, 0, 0, 1);
                    data.add(alongX ? offset : 0, alongX ? 0 : offset, 10, 3);
                    VariogramRequest r;
                    r.direction = {azimuth, 90, 1e20, dip, 45, 1e20};
                    // The separation is about 10.0005: within 5 of the lag at 10, which is entry
                    // 2, but not of the lag at 0.
                    r.lagCount = 1;
                    r.lagLength = 10;
                    r.lagTolerance = 5;
                    const auto lags = compute(data, r);
                    ASSERT_EQ(lags.size(), 3u);
                    EXPECT_EQ(lags[2].pairs, 1);
                    EXPECT_DOUBLE_EQ(lags[2].value, 2.0);
                }
            }
        }
    }
}

// The classifier enters such a pair in entry 0 and returns before it looks at direction or lags.
// That is why entry 1 stays empty although its lag is centred at 0 and reaches to 1000.
TEST(ExperimentalVariogram, CoincidentPairsGoToTheFirstLagOnlyWhateverTheDirection)
{
    Columns data;
    data.add(0, 0, 0, 1);
    data.add(0, 0, 0, 4);
    data.add(5e-7, 0, 0, 2);  // within the coincidence distance of both
    VariogramRequest r = wideLag({0, 0, 0, 0, 0, 0});  // nothing else would pass
    const auto lags = compute(data, r);
    EXPECT_EQ(lags[0].pairs, 3);
    // The squared differences are 9 for 1 and 4, 1 for 1 and 2, and 4 for 4 and 2; dividing by 6
    // is half the mean over three pairs.
    EXPECT_DOUBLE_EQ(lags[0].value, (9.0 + 1.0 + 4.0) / 6.0);
    // The separations are 0, 5e-7 and 5e-7, so the mean is a third of 1e-6.
    EXPECT_NEAR(lags[0].distance, 1e-6 / 3, 1e-18);
    EXPECT_EQ(lags[1].pairs, 0);
}

// The division proposes the lags 0 to 3 for h = 1.5, and the test |1.5 - k| <= 0.5 keeps 1 and 2,
// which are entries 2 and 3. The numbers 1.5 and 0.5 are exact in binary, so the boundary is hit
// exactly.
TEST(ExperimentalVariogram, APairJoinsEveryLagWithinTheTolerance)
{
    Columns data;
    data.add(0, 0, 0, 0);
    data.add(1.5, 0, 0, 2);
    VariogramRequest r = wideLag({90, 22.5, 10, 0, 90, 10});
    r.lagCount = 3;
    r.lagTolerance = 0.5;  // 1.5 lies on the boundary of the lags at 1 and at 2
    const auto lags = compute(data, r);
    const std::int64_t expected[] = {0, 0, 1, 1, 0};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(lags[k].pairs, expected[k]) << k;
        EXPECT_DOUBLE_EQ(lags[k].distance, expected[k] ? 1.5 : 0.0) << k;
        EXPECT_DOUBLE_EQ(lags[k].value, expected[k] ? 2.0 : 0.0) << k;
    }
}

TEST(ExperimentalVariogram, TrimmingAndTheIndicatorAtOrBelowTheCutoff)
{
    Columns data;
    data.add(0, 0, 0, 2.5);   // exactly at the cut-off: indicator 1
    data.add(1, 0, 0, 3);     // above: indicator 0
    data.add(2, 0, 0, 500);   // trimmed away
    VariogramRequest r = wideLag({90, 22.5, 10, 0, 90, 10});
    // Had the sample of 500 stayed, all three pairs would count, since each lies along x and
    // within the reach; a count of 1 shows that it was dropped.
    r.trimMax = 100;
    r.type = VariogramType::Indicator;
    r.cutoff = 2.5;
    auto lags = compute(data, r);
    EXPECT_EQ(lags[1].pairs, 1);
    // Indicators 1 and 0 differ by 1, so half the square is 0.5. With the values themselves,
    // below, the difference is 0.5 and the result 0.125.
    EXPECT_DOUBLE_EQ(lags[1].value, 0.5);

    r.type = VariogramType::Values;
    lags = compute(data, r);
    EXPECT_EQ(lags[1].pairs, 1);
    EXPECT_DOUBLE_EQ(lags[1].value, 0.125);
}

TEST(ExperimentalVariogram, SameResultForAnyThreadCountAndEveryPairSeen)
{
    // A fixed seed keeps the samples the same from run to run.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> place(0, 100), value(-3, 7);
    Columns data;
    for (int i = 0; i < 1200; ++i)
        data.add(place(random), place(random), 0, value(random));
    VariogramRequest r = wideLag({0, 90, 1e20, 0, 90, 1e20});
    r.lagCount = 12;
    r.lagLength = 10;
    // Neighbouring lags overlap, since 6 is more than half of 10: a separation of 15 is 5 from
    // both 10 and 20 and goes into both. The reach is 12·10 + 6 = 126, short of the site's
    // diagonal of about 141, so some separations can lie beyond every lag.
    r.lagTolerance = 6;

    // A plain count of the same lags over all pairs.
    std::vector<std::int64_t> pairs(r.lagCount + 2, 0);
    std::vector<double> squares(r.lagCount + 2, 0.0);
    for (std::size_t i = 0; i < data.v.size(); ++i) {
        for (std::size_t j = i + 1; j < data.v.size(); ++j) {
            // z is 0 for all samples, so the distance in the plane is the whole distance.
            const double h = std::hypot(data.x[j] - data.x[i], data.y[j] - data.y[i]);
            for (std::int64_t k = 0; k <= r.lagCount; ++k) {
                if (std::fabs(h - k * r.lagLength) <= r.lagTolerance) {
                    ++pairs[k + 1];
                    squares[k + 1] += (data.v[j] - data.v[i]) * (data.v[j] - data.v[i]);
                }
            }
        }
    }

    const auto one = compute(data, r, 1);
    // Starts at 1 because the plain count keeps no entry for coincident pairs.
    for (std::size_t k = 1; k < one.size(); ++k) {
        EXPECT_EQ(one[k].pairs, pairs[k]) << k;
        // The counts must agree exactly, but the sums may be added in another order, so the values
        // agree only to rounding.
        EXPECT_NEAR(one[k].value, 0.5 * squares[k] / pairs[k], 1e-9 * one[k].value) << k;
    }
    for (unsigned threads : {2u, 3u, 8u}) {
        const auto many = compute(data, r, threads);
        for (std::size_t k = 0; k < one.size(); ++k) {
            EXPECT_EQ(many[k].pairs, one[k].pairs);
            // Compared without tolerance on purpose: floating-point sums depend on the order of
            // addition, so a combination order that varied with the threads could show up here.
            EXPECT_EQ(many[k].distance, one[k].distance) << threads << " threads, lag " << k;
            EXPECT_EQ(many[k].value, one[k].value) << threads << " threads, lag " << k;
        }
    }
}

// Every pair of the samples in sample order through the lag and direction tests, as the
// variogram was once computed.
std::vector<VariogramLag> everyPair(const Columns& c, const VariogramRequest& r)
{
    // Builds the reference result with a double loop over the samples in their input order, on one
    // thread and with no selection of pairs by place.
    std::vector<SamplePoint> points;
    for (std::size_t i = 0; i < c.v.size(); ++i) {
        // Trimming looks at the value itself, before it becomes an indicator. A NaN value fails
        // the comparison and is dropped.
        if (c.v[i] >= r.trimMin && c.v[i] <= r.trimMax)
            points.push_back({c.x[i], c.y[i], c.z[i],
                              r.type == VariogramType::Indicator ? (c.v[i] <= r.cutoff ? 1.0 : 0.0) : c.v[i]});
    }
    // WorkOut has the vertical tests evaluated even where their outcome is sure, so a wrong
    // shortcut would show as a difference from this result.
    const PairClassifier classifier(r, SureTests::WorkOut);
    // The classifier writes up to sums[lagCount + 1] and checks no bounds, so the array must have
    // lagCount + 2 elements.
    std::vector<LagSums> sums(static_cast<std::size_t>(r.lagCount) + 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j)
            classifier.add(points[i], points[j], sums.data());
    }
    std::vector<VariogramLag> lags(sums.size());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        // Lags without pairs keep the zeros of their defaults, which also avoids dividing 0 by 0.
        if (sums[k].pairs > 0) {
            const auto n = static_cast<double>(sums[k].pairs);
            lags[k] = {sums[k].distance / n, 0.5 * sums[k].squares / n, sums[k].pairs};
        }
    }
    return lags;
}

// The same pairs in the same lags as every pair in sample order, the means equal to
// rounding, and the same bits on any number of threads: samples over a site, in 2-D and
// 3-D, along anisotropic directions, with repeated places and pairs exactly at the
// largest lag's reach.
TEST(ExperimentalVariogram, SameLagsAsEveryPairInSampleOrder)
{
    // Flat and LevelLattice have only level pairs, Solid has steep ones too. The lattices have
    // whole-number coordinates, which bring repeated places and separations exactly on a lag's
    // boundary.
    enum class Spread { Flat, Solid, Lattice, LevelLattice, LargeCoordinates };
    // The reach is lagCount·lagLength + lagTolerance. For the first lattice it is 4·1 + 1 = 5,
    // which an offset of 3 and 4 meets exactly. Level data with dip 10 within 5 refuses every
    // separate pair, as each lies 10 degrees off, and leaves only entry 0. With no lags and
    // tolerance 0 the reach falls back to the coincidence distance.
    const struct {
        const char* what;
        Spread spread;
        VariogramDirection direction;  // azimuth, tolerance, bandwidth, dip, tolerance, bandwidth
        std::int64_t lagCount;
        double lagLength, lagTolerance;
        VariogramType type;
    } cases[] = {
        {"ten lags over a tenth of the site, any direction", Spread::Flat, {0, 90, 1e20, 0, 90, 1e20}, 10, 1, 0.5,
         VariogramType::Values},
        {"azimuth 30 within 22.5, bandwidth 2, overlapping lags", Spread::Flat, {30, 22.5, 2, 0, 90, 1e20}, 6, 2, 1.5,
         VariogramType::Values},
        {"3-D, azimuth 120 within 15, dip 45 within 20", Spread::Solid, {120, 15, 1e20, 45, 20, 3}, 8, 1.5, 0.75,
         VariogramType::Values},
        {"3-D, vertical", Spread::Solid, {0, 90, 1e20, -90, 30, 1e20}, 5, 2, 1, VariogramType::Indicator},
        {"lattice, pairs at exactly the largest reach", Spread::Lattice, {45, 45, 1e20, 0, 90, 1e20}, 4, 1, 1,
         VariogramType::Values},
        {"3-D, any dip but a vertical band", Spread::Solid, {0, 90, 1e20, 0, 90, 1.5}, 6, 1.5, 0.75,
         VariogramType::Values},
        {"level data, dip 10 within 5: repeated places only", Spread::LevelLattice, {0, 90, 1e20, 10, 5, 1e20}, 5, 1, 0.5,
         VariogramType::Values},
        {"lattice, repeated places only", Spread::Lattice, {0, 90, 1e20, 0, 90, 1e20}, 0, 1, 0, VariogramType::Indicator},
        {"large coordinates", Spread::LargeCoordinates, {160, 30, 4, 0, 90, 1e20}, 10, 1, 0.5, VariogramType::Values},
    };
    for (const auto& c : cases) {
        for (unsigned seed : {7u, 8u}) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            // Seeded anew for each case, so adding or reordering cases leaves the samples of the
            // others unchanged.
            std::mt19937_64 random(seed);
            std::uniform_real_distribution<double> unit(0, 1);
            std::lognormal_distribution<double> value(1, 1);
            Columns data;
            for (int i = 0; i < 2000; ++i) {
                // z is drawn even where the spread ignores it, so a seed gives the same sequence
                // of draws for every spread.
                const double x = unit(random), y = unit(random), z = unit(random);
                switch (c.spread) {
                case Spread::Flat: data.add(100 * x, 100 * y, 0, value(random)); break;
                case Spread::Solid: data.add(60 * x, 60 * y, 15 * z, value(random)); break;
                case Spread::Lattice:
                    data.add(std::floor(40 * x), std::floor(40 * y), std::floor(2 * z), std::round(value(random)));
                    break;
                case Spread::LevelLattice:
                    // 2000 samples fall on 40·40 = 1600 places, so some places must repeat.
                    data.add(std::floor(40 * x), std::floor(40 * y), 0, std::round(value(random)));
                    break;
                case Spread::LargeCoordinates:
                    // Doubles near 4.1 million lie about 5e-10 apart, so these places are stored
                    // more coarsely than those of Flat.
                    data.add(512345.5 + 100 * x, 4123456.25 + 100 * y, 0, value(random));
                    break;
                }
            }
            VariogramRequest r;
            r.direction = c.direction;
            r.lagCount = c.lagCount;
            r.lagLength = c.lagLength;
            r.lagTolerance = c.lagTolerance;
            r.type = c.type;
            // Read only for indicators. It lies near the median of the values, about 2.72, so both
            // indicator values occur often.
            r.cutoff = 2.5;
            // Cuts the long upper tail of the values, roughly 2 in 100, so trimming takes part in
            // the comparison as well.
            r.trimMax = 20;

            const std::vector<VariogramLag> expected = everyPair(data, r);
            const std::vector<VariogramLag> one = compute(data, r, 1);
            ASSERT_EQ(one.size(), expected.size());
            // Guards against an empty comparison: if no pair were counted on either side, all the
            // checks below would pass on zeros.
            std::int64_t counted = 0;
            for (std::size_t k = 0; k < one.size(); ++k) {
                EXPECT_EQ(one[k].pairs, expected[k].pairs) << "lag " << k;
                // The tolerance is relative, so where 0 is expected the result must be exactly 0.
                EXPECT_NEAR(one[k].distance, expected[k].distance, 1e-12 * expected[k].distance) << "lag " << k;
                EXPECT_NEAR(one[k].value, expected[k].value, 1e-12 * expected[k].value) << "lag " << k;
                counted += one[k].pairs;
            }
            EXPECT_GT(counted, 0);
            for (unsigned threads : {2u, 8u}) {
                const std::vector<VariogramLag> many = compute(data, r, threads);
                for (std::size_t k = 0; k < one.size(); ++k) {
                    EXPECT_EQ(many[k].pairs, one[k].pairs) << threads << " threads, lag " << k;
                    // Equal bits are asked for here, unlike against the reference, because the
                    // result must not depend on how the work is split.
                    EXPECT_EQ(many[k].distance, one[k].distance) << threads << " threads, lag " << k;
                    EXPECT_EQ(many[k].value, one[k].value) << threads << " threads, lag " << k;
                }
            }
        }
    }
}

TEST(ExperimentalVariogram, ColumnsOfDifferentLengthsAreRefusedAndTheLagsKept)
{
    Columns data;
    data.add(0, 0, 0, 1);
    data.add(1, 0, 0, 2);
    // Leaves z with one entry against two in the other columns.
    data.z.pop_back();
    // The filling of 7s makes a change visible, and the size does too: this request would give two
    // entries, not three.
    std::vector<VariogramLag> lags(3, VariogramLag{7, 7, 7});
    // Called directly because compute expects success.
    const VariogramStatus status = computeExperimentalVariogram(data.data(), wideLag({}), lags);
    EXPECT_EQ(status.fault, VariogramFault::InvalidParameter);
    ASSERT_EQ(lags.size(), 3u);
    EXPECT_EQ(lags[0].pairs, 7);
}

}  // namespace
