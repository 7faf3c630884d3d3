#include "app/workspace/query/clsQueryParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct BoundMember {
    const char* name;
    std::function<double(const clsQueryParameters&)> get;
    std::function<void(clsQueryParameters&, double)> set;
};

#define MEMBER(N) BoundMember{#N, [](const clsQueryParameters& q) { return q.N(); }, [](clsQueryParameters& q, double v) { q.set##N(v); }}

const std::vector<BoundMember> Bounds = {
    MEMBER(BeginningX),          MEMBER(BeginningY),          MEMBER(BeginningZ),
    MEMBER(EndingX),             MEMBER(EndingY),             MEMBER(EndingZ),
    MEMBER(OldMinimumStartingX), MEMBER(OldMinimumStartingY), MEMBER(OldMinimumStartingZ),
    MEMBER(OldMaximumEndingX),   MEMBER(OldMaximumEndingY),   MEMBER(OldMaximumEndingZ),
};

TEST(clsQueryParameters, FreshInstance)
{
    clsQueryParameters q;
    EXPECT_FALSE(q.QueryByDate());
    EXPECT_TRUE(q.StartingDate().isEmpty());
    EXPECT_TRUE(q.EndingDate().isEmpty());
    for (const auto& m : Bounds)
        EXPECT_EQ(m.get(q), 0.0) << m.name;
}

TEST(clsQueryParameters, EveryMemberKeepsItsOwnValueExactly)
{
    // Each bound gets a different value, so a member wired to another one's field shows.
    clsQueryParameters q;
    const double values[] = {1e20, -1e20, -12.5, 0.1, 3e-300, -999, 7, 8, 9, 10, 11, 12};
    for (std::size_t i = 0; i < Bounds.size(); ++i)
        Bounds[i].set(q, values[i]);
    for (std::size_t i = 0; i < Bounds.size(); ++i)
        EXPECT_EQ(Bounds[i].get(q), values[i]) << Bounds[i].name;

    QString start = QStringLiteral("3/1/2001");
    q.setStartingDate(start);
    q.setEndingDate(QStringLiteral("12/31/2001"));
    q.setQueryByDate(true);
    start[0] = QLatin1Char('4'); // the stored text is a copy
    EXPECT_EQ(q.StartingDate(), QStringLiteral("3/1/2001"));
    EXPECT_EQ(q.EndingDate(), QStringLiteral("12/31/2001"));
    EXPECT_TRUE(q.QueryByDate());
}

} // namespace
