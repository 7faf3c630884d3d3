/*
 * Calls gamv3m with a small worked example and checks its three result arrays and its status. Call
 * holds the arguments as doubles, since gamv3m takes them by pointer, and a test changes the
 * fields it is about before run() sizes the arrays, fills them with a marker value and makes the
 * call. Elements still holding the marker afterwards show what gamv3m left alone, both past the
 * last lag and after a refusal.
 */
#include "platform/variography/gamv3m.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using variography::VariogramFault;

constexpr double kUntouched = -12345.0;

// The arguments as the correlation plot passes them, with the worked example's data:
// four values along x, the direction east.
struct Call {
    std::vector<double> x{0, 1, 2, 3}, y{0, 0, 0, 0}, z{0, 0, 0, 0}, v{1, 3, 2, 4};
    double nd = 4, five = 5, m = 4, workLength = 0, four = 4, eight = 8, lagCapacity = 0, eps = 1e-6;
    double azm = 90, atol = 22.5, bandh = 10, dip = 0, dtol = 90, bandv = 10;
    double tmin = -1e20, tmax = 1e20, nlag = 3, xlag = 1, xltol = 0.5;
    double ndir = 1, nvarg = 1, ivtail = 1, ivhead = 1, ivtype = 1, cut = 0;
    double spareLags = 10;  // room the caller leaves beyond the lags
    std::vector<double> dis, gam, np;

    variography::VariogramStatus run()
    {
        // Both sizes are derived here from nlag and spareLags, so a value set in them beforehand
        // is lost. By default they come to 32 * 13 = 416 elements and 13 lags.
        workLength = 32 * (nlag + spareLags);
        lagCapacity = nlag + spareLags;
        // An nlag of -999 makes the product negative, and converting that to an unsigned size is
        // undefined, so the arrays are left empty instead.
        const auto length = static_cast<std::size_t>(workLength > 0 ? workLength : 0);
        dis.assign(length, kUntouched);
        gam.assign(length, kUntouched);
        np.assign(length, kUntouched);
        return variography::gamv3m(x.data(), y.data(), z.data(), v.data(), &nd, &five, &m, &workLength, &four,
                                   &eight, &lagCapacity, &eps, &azm, &atol, &bandh, &dip, &dtol, &bandv, &tmin,
                                   &tmax, &nlag, &xlag, &xltol, &ndir, &nvarg, &ivtail, &ivhead, &ivtype,
                                   dis.data(), gam.data(), np.data(), &cut);
    }
};

using Lag = std::array<double, 3>;  // distance, value, pairs

// For type 1 the value is half the mean squared difference. The data 1, 3, 2, 4 give (4 + 1 + 4) /
// 6 = 1.5 at distance 1, (1 + 1) / 4 = 0.5 at distance 2 and 9 / 2 = 4.5 at distance 3. With the
// cut at 2.5 the data alternate between two classes, so distance 2 gives 0. The first two elements
// are 0 in each case.
TEST(Gamv3m, WorkedExamplesFillElementsOneToNlagPlusTwo)
{
    const struct {
        const char* what;
        double azm, ivtype, cut;
        std::array<Lag, 5> expected;
    } cases[] = {
        {"values along the data", 90, 1, 0, {{{0, 0, 0}, {0, 0, 0}, {1, 1.5, 3}, {2, 0.5, 2}, {3, 4.5, 1}}}},
        {"indicator at 2.5", 90, 10, 2.5, {{{0, 0, 0}, {0, 0, 0}, {1, 0.5, 3}, {2, 0, 2}, {3, 0.5, 1}}}},
        {"the opposite sense is the same direction", 270, 1, 0,
         {{{0, 0, 0}, {0, 0, 0}, {1, 1.5, 3}, {2, 0.5, 2}, {3, 4.5, 1}}}},
        {"square to the data: no pair qualifies", 0, 1, 0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Call call;
        call.azm = c.azm;
        call.ivtype = c.ivtype;
        call.cut = c.cut;
        ASSERT_TRUE(call.run().ok());
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_DOUBLE_EQ(call.dis[k], c.expected[k][0]) << "lag " << k + 1;
            EXPECT_DOUBLE_EQ(call.gam[k], c.expected[k][1]) << "lag " << k + 1;
            EXPECT_EQ(call.np[k], c.expected[k][2]) << "lag " << k + 1;
        }
        // With nlag 3 the results end at index 4; index 5 is the first that must keep the marker.
        EXPECT_EQ(call.dis[5], kUntouched);
        EXPECT_EQ(call.gam[5], kUntouched);
        EXPECT_EQ(call.np[5], kUntouched);
    }
}

TEST(Gamv3m, RefusesEachInvalidParameterAndWritesNothing)
{
    const struct {
        const char* what;
        std::function<void(Call&)> spoil;
    } cases[] = {
        {"an unset lag number", [](Call& c) { c.nlag = -999; }},
        {"a fractional lag number", [](Call& c) { c.nlag = 2.5; }},
        {"an unset lag length", [](Call& c) { c.xlag = -999; }},
        {"a lag length of 0", [](Call& c) { c.xlag = 0; }},
        {"an unset lag tolerance", [](Call& c) { c.xltol = -999; }},
        {"an unset azimuth tolerance", [](Call& c) { c.atol = -999; }},
        {"an unset dip tolerance", [](Call& c) { c.dtol = -999; }},
        {"an unset horizontal bandwidth", [](Call& c) { c.bandh = -999; }},
        {"an unset vertical bandwidth", [](Call& c) { c.bandv = -999; }},
        {"an unknown type", [](Call& c) { c.ivtype = 2; }},
        {"two directions", [](Call& c) { c.ndir = 2; }},
        {"a second variable", [](Call& c) { c.ivhead = 2; }},
        {"a negative data count", [](Call& c) { c.nd = -1; }},
        {"a negative coincidence distance", [](Call& c) { c.eps = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new Call for each case keeps one spoilt argument from reaching the next.
        Call call;
        c.spoil(call);
        const variography::VariogramStatus status = call.run();
        EXPECT_EQ(status.fault, VariogramFault::InvalidParameter);
        EXPECT_FALSE(status.message.empty());
        // The marker was assigned, not computed, so exact comparison is right. For the unset lag
        // number the arrays are empty and only the status is tested.
        for (std::size_t k = 0; k < call.dis.size(); ++k) {
            ASSERT_EQ(call.dis[k], kUntouched);
            ASSERT_EQ(call.gam[k], kUntouched);
            ASSERT_EQ(call.np[k], kUntouched);
        }
    }
}

TEST(Gamv3m, RefusesResultArraysShorterThanTheLags)
{
    Call call;
    call.spareLags = 1.0 / 32;  // 3 + 1/32 lag slots: one short of nlag + 2
    EXPECT_EQ(call.run().fault, VariogramFault::InvalidParameter);
    EXPECT_EQ(call.dis, std::vector<double>(call.dis.size(), kUntouched));
    // Two spare lags give a capacity of 5, exactly nlag + 2, so the closest fit has to be
    // accepted.
    call.spareLags = 2;
    EXPECT_TRUE(call.run().ok());
}

}  // namespace
