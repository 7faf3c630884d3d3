/*
 * Checks which setting changes affect the automatic documentation of a given picture, and when a
 * finished report update makes the viewer load files again. The first test is a table of direct
 * calls with their expected answers. The second needs no real window, because a fake viewer
 * records the load requests it receives; its steps share that record, so their order matters.
 */
#include "app/ui/logic/reports/ReportRelevance.h"

#include <gtest/gtest.h>

using namespace uilogic;

namespace {
constexpr qint32 kInverseDistance = 2;
constexpr qint32 kVarianceRank = 4;
// Has the same value as kVarianceRank but a different meaning: this one is passed as an analysis,
// the other as a sample design.
constexpr qint32 kCustomAnalysis = 4;
} // namespace

TEST(ReportRelevance, WhichChangesTouchThePictureShown)
{
    struct Case {
        const char* what;
        bool affected;
        bool expected;
    };
    // The calls run while this array is being built, so the loop below only compares stored
    // answers. Some rows differ in a single argument to pin what decides: 9 with analysis 2 is
    // affected when risk-based and unaffected when not.
    const Case cases[] = {
        {"estimation by inverse distance, log-normal change",
         AChangeInAssumeLogNormalWouldAffectAutoDocumentation(8, kInverseDistance, 0), false},
        {"estimation by inverse distance, interpolation change", InterpolationChangeWouldAffectAutoDocumetation(8, 0),
         true},
        {"new samples by Adaptive Fill, interpolation change",
         InterpolationChangeWouldAffectAutoDocumetation(13, kAdaptiveFillDesign), false},
        {"new samples by Variance Rank, interpolation change",
         InterpolationChangeWouldAffectAutoDocumetation(13, kVarianceRank), true},
        {"area of concern by kriging, log-normal change",
         AChangeInAssumeLogNormalWouldAffectAutoDocumentation(10, kOrdinaryKriging, 0), false},
        {"area of concern by kriging, interpolation change", InterpolationChangeWouldAffectAutoDocumetation(10, 0), true},
        {"estimation by kriging, log-normal change",
         AChangeInAssumeLogNormalWouldAffectAutoDocumentation(8, kOrdinaryKriging, 0), true},
        {"variography change under indicator kriging",
         ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(14, kIndicatorKriging, 0), true},
        {"variography change under inverse distance",
         ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(14, kInverseDistance, 0), false},
        {"data plot, interpolation change", InterpolationChangeWouldAffectAutoDocumetation(1, 0), false},
        {"risk map, general analysis, not risk-based", AChangeInRiskWouldAffectAutoDocumentation(17, false, 1), true},
        {"probability, human health, risk-based", AChangeInRiskWouldAffectAutoDocumentation(9, true, 2), true},
        {"probability, human health, not risk-based", AChangeInRiskWouldAffectAutoDocumentation(9, false, 2), false},
        {"probability, ecological, risk-based", AChangeInRiskWouldAffectAutoDocumentation(9, true, 3), false},
        {"data screen, custom analysis, risk-based",
         AChangeInOstrelWouldAffectAutoDocumentation(19, true, kCustomAnalysis), true},
        {"data screen, custom analysis, not risk-based",
         AChangeInOstrelWouldAffectAutoDocumentation(19, false, kCustomAnalysis), false},
        {"data screen, human health, risk-based", AChangeInOstrelWouldAffectAutoDocumentation(19, true, 2), false},
        {"risk map, custom analysis", AChangeInOstrelWouldAffectAutoDocumentation(17, true, kCustomAnalysis), false},
    };
    // EXPECT_EQ does not stop the test, so one run reports each wrong row by its text.
    for (const Case& c : cases)
        EXPECT_EQ(c.affected, c.expected) << c.what;
}

namespace {

// Keeps both kinds of load in one list, so a test can check their order as well as their files.
struct FakeViewer : ReportViewerWindow {
    QStringList loads;
    void LoadReportPage(const QString& file) override { loads << "page " + file; }
    void LoadHtmlSource(const QString& file) override { loads << "source " + file; }
};

} // namespace

TEST(ReportRelevance, OnlyAnUpdateOfTheCurrentReportReloadsTheViewer)
{
    modDatabaseOperations::OpenReportList reports;
    reports.alNumberOfReports = 2;
    reports.alReportId = 2;
    // Reports count from 1, so the empty element 0 keeps report 2's file at index 2.
    reports.asTemporaryHTMLFiles = runtime::Array1<QString>::FromVector({"", "/r/one.htm", "/r/two.htm"}, 0);
    FakeViewer viewer;

    // Report 1 is in the list, but report 2 is the current one, so nothing is loaded.
    EXPECT_FALSE(ReportWasUpdated(1, &viewer, reports));
    EXPECT_TRUE(viewer.loads.isEmpty());

    EXPECT_TRUE(ReportWasUpdated(2, &viewer, reports));
    EXPECT_EQ(viewer.loads, (QStringList{"page /r/two.htm", "source /r/two.htm"}));

    EXPECT_FALSE(ReportWasUpdated(2, nullptr, reports));  // no viewer window: nothing to do
    UpdateAutoDocumentation(7, &viewer, reports);          // a report the list does not hold
    // The two loads are those of the earlier update; neither call above added one.
    EXPECT_EQ(viewer.loads.size(), 2);
}
