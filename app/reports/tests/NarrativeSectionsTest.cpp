/*
 * Checks the sentences the narrative writers put into a report, either against golden files or as
 * exact text from Written, where | ends each piece. The writers take part of their input as
 * arguments, built by the small helpers, and part from the shared State(), which the fixture fills
 * before each test. Most inputs stay fixed while the codes for picture, analysis or design vary,
 * so a changed sentence points to the choice that caused it.
 */
#include "app/reports/modNarrativeSections.h"
#include "app/reports/tests/ReportGolden.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace doc = modHTMLDocumenter;
using reportstesting::ExpectGolden;
using reportstesting::Written;

clsAnalysisTypes Analysis(qint32 selected)
{
    clsAnalysisTypes a;
    a.setSelectedAnalysis(selected);
    return a;
}

// The ids come in the order scenario, pathway, carcinogenic choice, age: (1, 2, 1, 1) reads
// Res/Inh/Carc/Child. Target risk and target index are the same for every test.
clsRiskParameters Risk(qint32 scenario, qint32 pathway, qint32 carc, qint32 age)
{
    clsRiskParameters r;
    r.setScenarioId(scenario);
    r.setPathwayId(pathway);
    r.setCarcId(carc);
    r.setAgeId(age);
    r.setTargetRisk(1E-06);
    r.setTargetIndex(0.5);
    return r;
}

// Scheme 3 is ordinary kriging and 2 is inverse distance; only kriging brings a confidence
// sentence.
clsGeospatialParameters Scheme(qint32 scheme)
{
    clsGeospatialParameters g;
    g.setChosenInterpolationScheme(scheme);
    return g;
}

// The state the narratives read besides their arguments: a custom criterion in use, current
// ecological parameters whose benchmark name needs escaping, and contaminant 1 kriged on the
// new-sample map.
class Narratives : public ::testing::Test {
protected:
    // A member, so it exists before SetUp touches the state and lasts until the test is over.
    ProgramStateScope scope;
    clsEcologicalRiskParameters eco;

    void SetUp() override
    {
        ProgramState& s = State();
        s.CustomCriterionFieldName = "Residential <soil>";
        s.CustomCriterionValue = 0.25;
        s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
        s.EcologicalRiskParameters->setBenchmarkChoice("EPA R&D");
        s.EcologicalRiskParameters->setBenchmarkValue(12.5);
        // A copy taken after the values are set, so the tests can pass its address even when the
        // state's own object is reset.
        eco = *s.EcologicalRiskParameters;
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 1;
        s.PictureContent = 13;
        s.GeospatialParameters = std::make_shared<colGeospatialParameters>();
        // Keys "1" and "3" get scheme 3 and key "2" gets scheme 2. Key "3" lies one past
        // NumberOfContaminants and belongs to the name Pooled below.
        for (const char* key : {"1", "2", "3"})
            s.GeospatialParameters->Add(key, std::make_shared<clsGeospatialParameters>(Scheme(key[0] == '2' ? 2 : 3)));
        // The empty name at index 0 makes the others line up with the contaminant numbers, so Lead
        // is 1.
        s.ContaminantNames = runtime::Array1<QString>::FromVector({"", "Lead", "Zinc & Co", "Pooled"}, 0);
    }
};

TEST_F(Narratives, DecisionSentencesFollowPictureAnalysisAndFramework)
{
    struct Case {
        const char* golden;
        std::function<void(const QString&)> write;
    };
    // The number before &eco is the picture: 10 is the area of concern, 9 the probability map and
    // 12 cost-benefit. It is an argument, so the PictureContent of 13 in the state does not stand
    // in for it. Analysis takes 1 for general, 2 for human health risk, 3 for ecological and 4 for
    // custom.
    const std::vector<Case> cases{
        // Area of concern, Block, ordinary kriging: BLOCK, confidence, basis, limit in that order.
        {"decision_aoc_block_kriging.html",
         [&](const QString& f) {
             doc::WriteDecisionNarrative(f, 1, 42, Analysis(2), Risk(1, 1, 1, 2), 95, 10, &eco, Scheme(3));
         }},
        // Probability map: no framework; the general analysis has only the limit.
        {"decision_probability_general.html",
         [&](const QString& f) {
             doc::WriteDecisionNarrative(f, 1, -999, Analysis(1), Risk(1, 1, 1, 2), 95, 9, &eco, Scheme(3));
         }},
        // Cost-benefit, ecological: framework and benchmark with its value; no limit.
        {"decision_cost_ecological.html",
         [&](const QString& f) {
             doc::WriteDecisionNarrative(f, 2, 42, Analysis(3), Risk(1, 1, 1, 2), 95, 12, &eco, Scheme(3));
         }},
        // Area of concern under a custom analysis: its criterion, escaped.
        {"decision_aoc_custom.html",
         [&](const QString& f) {
             doc::WriteDecisionNarrative(f, 2, 0.125, Analysis(4), Risk(1, 1, 1, 2), 95, 10, &eco, Scheme(3));
         }},
        // A pooled risk result under the target index.
        {"decision_pooled_index.html",
         [&](const QString& f) { doc::WritePooledDecisionNarrative(f, 2, 0.5, 2, 1, 9, 2, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ExpectGolden(c.golden, c.write);
    }

    // Block framework with inverse distance: no confidence sentence.
    const QByteArray idw = Written([&](const QString& f) {
        doc::WriteDecisionNarrative(f, 1, 42, Analysis(1), Risk(0, 0, 0, 0), 95, 10, &eco, Scheme(2));
    });
    // Finding BLOCK proves that a narrative was written; without it the missing confidence
    // sentence could just mean empty output.
    EXPECT_TRUE(idw.contains("BLOCK"));
    EXPECT_FALSE(idw.contains("confidence"));
    // Other pictures tell nothing.
    EXPECT_TRUE(Written([&](const QString& f) {
                    // The same arguments as the first case except for picture 8, so the picture
                    // alone silences the narrative.
                    doc::WriteDecisionNarrative(f, 1, 42, Analysis(2), Risk(1, 1, 1, 2), 95, 8, &eco, Scheme(3));
                }).isEmpty());
}

TEST_F(Narratives, ScenarioWordsLeaveUnknownIdsEmpty)
{
    // The three slashes are written whatever the ids are, so a word that is missing leaves its
    // place empty: (6, 0, 3, 1) gives ///Child.
    EXPECT_EQ(doc::ScenarioDescription(1, 1, 1, 2), "Res/Ing/Carc/Adult");
    EXPECT_EQ(doc::ScenarioDescription(5, 9, 2, 0), "Exc/All/Noncarc/");
    EXPECT_EQ(doc::ScenarioDescription(6, 0, 3, 1), "///Child");
    // The pooled writer takes its ids in another order. The 0 is the second id after the target
    // value, yet the age is the word left empty, since Res, Ing and Carc are all there.
    const QByteArray pooled = Written([](const QString& f) { doc::WritePooledDecisionNarrative(f, 1, 1E-05, 1, 0, 1, 1, 10); });
    EXPECT_TRUE(pooled.contains("scenario of Res/Ing/Carc/.|")) << pooled.toStdString();
    EXPECT_TRUE(pooled.contains("|The target risk was 1E-05.|"));
}

TEST_F(Narratives, ScreeningValueFollowsTheAnalysisOnlyWhenTheDecisionRestsOnIt)
{
    struct Case {
        qint32 analysis;
        bool analysisBased;
        const char* sentence;
    };
    // The first row has the ecological analysis but a decision that does not rest on it, so the
    // plain limit is told; the third row differs only in the flag and names the benchmark. Numbers
    // lose a leading zero, so 0.75 reads .75.
    for (const Case& c : std::vector<Case>{
             {3, false, "The screening value was a concentration limit of -999."},
             {1, true, "The screening value was a concentration limit of -999."},
             {3, true, "The screening value the ecological benchmark Bench &lt;1&gt; = .75."},
             {5, true, "The screening value was the custom criteria Col &amp; 2 = 3."},
             {2, true, "The screening value is the human health risk scenario of Res/Inh/Carc/Child.  The target risk "
                       "was set at 1E-06 and the target health index was set at .5."},
         }) {
        SCOPED_TRACE(c.sentence);
        const QByteArray text = Written([&](const QString& f) {
            // Each case passes the full set of values, so the sentence can differ only through the
            // analysis and the flag.
            doc::WriteScreeningInformation(f, Analysis(c.analysis), c.analysisBased, -999, "Bench <1>", 0.75,
                                           "Col & 2", 3, Risk(1, 2, 1, 1), 19);
        });
        // Compares the whole output, heading included, so an extra sentence would fail too.
        EXPECT_EQ(text, QByteArray("<p>|<b>|Screening Information|</b>|</p>|<br>|<font size = \"3\">|") + c.sentence
                            + "|</font>|");
    }
}

TEST_F(Narratives, CriterionAndBenchmarkSentencesReadTheCurrentChoices)
{
    // Both writers get the same file, so the golden text holds the criterion first and the
    // benchmark after it.
    ExpectGolden("custom_and_benchmark.html", [](const QString& f) {
        doc::WriteCustomCriteria(f);
        doc::WriteEcologicalBenchmark(f);
    });
    // Without ecological parameters the benchmark's words are empty, not a failure.
    State().EcologicalRiskParameters.reset();
    // The two spaces before the equals sign enclose the empty name, and the value after it is
    // empty as well.
    EXPECT_TRUE(Written([](const QString& f) { doc::WriteEcologicalBenchmark(f); }).contains("|Ecological benchmark is  = .|"));
}

TEST_F(Narratives, SamplingSchemeTellsWhatEachDesignRestedOn)
{
    doc::SamplingSchemeInputs d;
    // Requested and returned counts differ, so a text that mixed them up would not match.
    d.Requested = 10;
    d.Returned = 8;
    d.Percentile = 90;
    d.DecisionValue = 42;
    d.DesignName = "Fence <line>";
    d.Risk = Risk(1, 1, 1, 2);
    d.SeparationDistance = 2.5;
    struct Case {
        const char* golden;
        qint32 design;
        qint32 analysis;
        bool pooled;
        bool separate;
    };
    // Design 3 appears twice, under analysis 2 and 3, to cover both kinds of basis for the same
    // design.
    for (const Case& c : std::vector<Case>{
             {"sampling_uncertainty_hh.html", 3, 2, false, true},
             {"sampling_uncertainty_eco.html", 3, 3, false, false},
             {"sampling_percentile.html", 2, 1, false, false},
             {"sampling_judgemental.html", 6, 1, false, true},
             {"sampling_estimate_pooled.html", 1, 1, true, false},
             {"sampling_adaptive.html", 5, 1, false, false},
         }) {
        SCOPED_TRACE(c.golden);
        d.Design = c.design;
        d.SelectedAnalysis = c.analysis;
        d.Pooled = c.pooled;
        // One d serves all rows, so each varying field is set again on every pass. Without the
        // empty list here, the adaptive row would still carry contaminants 2 and 1 from the pooled
        // row before it.
        d.PooledContaminants = c.pooled ? doc::ContaminantList{2, 1} : doc::ContaminantList{};
        d.Separate = c.separate;
        ExpectGolden(c.golden, [&](const QString& f) { doc::WriteSamplingScheme(f, d); });
    }
}

} // namespace
