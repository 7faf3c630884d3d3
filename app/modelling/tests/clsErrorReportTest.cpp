/*
 * Exercises the record that modelling procedures share to report failure. RunUnderErrorTrail adds
 * a procedure's name to the location, runs its body, and turns a thrown fault into a number and a
 * description in the record. On success the name comes off again; after a failure the trail stays
 * as it was at the point of failure. Since the fault isn't passed on as an exception, a calling
 * procedure has to look at ErrorID after the call and return when it isn't 0.
 */
#include "app/modelling/clsErrorReport.h"
#include "platform/runtime/RuntimeFault.h"
#include "platform/runtime/Array1.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// A small chain of modelling procedures in the shape every driver follows: each enters the
// trail, calls the next, and returns as soon as the record says a callee failed.
struct Chain {
    int failAt = 0;          // level whose own body raises a fault (0: none)
    int stopAt = 0;          // level that decides to stop by itself
    int bodiesFinished = 0;  // levels that ran their body to the end

    void Level(clsErrorReport& report, int level)
    {
        RunUnderErrorTrail(report, QStringLiteral("Level%1").arg(level), [&] {
            if (level == stopAt) {
                // Stop marks the record as failed, with ErrorID -1; the return after it ends this
                // body before the next level is called.
                report.Stop(QStringLiteral("No data for the map."));
                return;
            }
            if (level == failAt) {
                runtime::Array1<double> a(1, 2);
                a(3) = 1.0; // subscript fault in this procedure's own body
            }
            if (level < 3) {
                Level(report, level + 1);
                // RunUnderErrorTrail has already caught what the callee threw, so this check is
                // what ends the caller. Without it a fault at level 3 would still let levels 2 and
                // 1 count as finished.
                if (report.ErrorID() != 0)
                    return;
            }
            ++bodiesFinished;
        });
    }
};

TEST(clsErrorReport, NewRecordIsEmptyAndResetClearsAFailure)
{
    clsErrorReport report;
    EXPECT_EQ(report.ErrorID(), 0);
    EXPECT_TRUE(report.ErrorDescription().isEmpty());
    EXPECT_TRUE(report.ErrorLocation().isEmpty());

    report.setErrorLocation(QStringLiteral("\\Root\\A"));
    // Location, number and description are filled in first, so that Reset has something to clear
    // in each field.
    report.RecordFault(9, QStringLiteral("Subscript out of range"));
    report.Reset();
    EXPECT_EQ(report.ErrorID(), 0);
    EXPECT_TRUE(report.ErrorDescription().isEmpty());
    EXPECT_TRUE(report.ErrorLocation().isEmpty());
}

TEST(clsErrorReport, SuccessfulChainLeavesTheRootTrail)
{
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("\\TheMainToolBar_ButtonClick"));
    Chain chain;
    chain.Level(report, 1);
    EXPECT_EQ(report.ErrorID(), 0);
    // Three names went on and came off again, which leaves the root set by the caller.
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\TheMainToolBar_ButtonClick"));
    EXPECT_EQ(chain.bodiesFinished, 3);
}

TEST(clsErrorReport, FaultInTheThirdProcedureKeepsTheWholeTrail)
{
    clsErrorReport report;
    report.setErrorLocation(QStringLiteral("MasterGraphControl"));
    Chain chain;
    chain.failAt = 3;
    chain.Level(report, 1);
    EXPECT_EQ(report.ErrorID(), RuntimeFault::SubscriptOutOfRange);
    EXPECT_EQ(report.ErrorDescription(), QStringLiteral("Subscript out of range"));
    EXPECT_EQ(report.ErrorLocation(), QStringLiteral("MasterGraphControl\\Level1\\Level2\\Level3"));
    // Level 3 fails in its own body, and levels 2 and 1 return at their ErrorID check, so none
    // reaches the counter.
    EXPECT_EQ(chain.bodiesFinished, 0);
}

TEST(clsErrorReport, OwnStopEndsTheCallersAndShowsInTheMessage)
{
    clsErrorReport report;
    Chain chain;
    chain.stopAt = 2;
    chain.Level(report, 1);
    EXPECT_EQ(chain.bodiesFinished, 0);
    // The trail ends at Level2, which stopped; Level3 was not entered. With no root set, it begins
    // with the backslash put before the first name.
    EXPECT_EQ(report.MessageText(),
              QStringLiteral("An error has occured (No data for the map.) ErrorId = -1 ErrorLocation = \\Level1\\Level2"));
}

TEST(clsErrorReport, RecordsFaultsOfTheRuntimeLayerUnderTheirNumbers)
{
    struct Case {
        std::function<void()> raise;
        qint32 number;
        const char* description;
    };
    // The text "x" of the standard exceptions must not reach the record: they are mapped to a
    // fixed number and wording. A RuntimeFault keeps what it carries, as -1 with "own text" shows.
    const Case cases[] = {
        {[] { throw std::out_of_range("x"); }, 9, "Subscript out of range"},
        {[] { throw std::overflow_error("x"); }, 6, "Overflow"},
        {[] { throw RuntimeFault::Standard(RuntimeFault::KeyAlreadyAssociated); }, 457,
         "This key is already associated with an element of this collection"},
        {[] { throw RuntimeFault(-1, QStringLiteral("own text")); }, -1, "own text"},
    };
    for (const Case& c : cases) {
        clsErrorReport report;
        EXPECT_FALSE(RunUnderErrorTrail(report, QStringLiteral("P"), c.raise));
        EXPECT_EQ(report.ErrorID(), c.number);
        EXPECT_EQ(report.ErrorDescription(), QString::fromLatin1(c.description));
        EXPECT_EQ(report.ErrorLocation(), QStringLiteral("\\P"));
    }
}

} // namespace
