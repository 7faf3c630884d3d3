/*
 * Runs the risk functions against hand-made arrays and a small temporary database, and compares
 * numbers, texts and calls exactly. The first tests pass arrays straight to the correction and
 * statistic functions. The later ones fill the shared program state in a fixture, hand a recording
 * table to the functions that present a risk, screening or goal table, and then read what that
 * table was given and whether it was shown. A missing number is carried as NotAvailable, so much
 * of the checking is about keeping it apart from a real 0.
 */
#include "app/modelling/designs/RiskBridge.h"
#include "app/risk/modRiskFunctions.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "platform/dao/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using modRiskFunctions::NotAvailable;

TEST(RiskFunctions, CorrectedRiskIsTheExponentialFormAboveOneInAHundredOnly)
{
    EXPECT_DOUBLE_EQ(CorrectedRiskValue(0.01), 0.01);
    EXPECT_DOUBLE_EQ(CorrectedRiskValue(0.02), 1 - std::exp(-0.02));
    // FromVector without a second argument gives an array that is read from index 1, so risks(1)
    // is 0.012. The middle entry checks that the missing mark passes through the correction
    // unchanged.
    runtime::Array1<double> risks = runtime::Array1<double>::FromVector({0.012, NotAvailable, 0.005});
    CorrectHighRiskValues(risks);
    EXPECT_DOUBLE_EQ(risks(1), 1 - std::exp(-0.012));
    EXPECT_EQ(risks(2), NotAvailable);
    EXPECT_DOUBLE_EQ(risks(3), 0.005);
}

TEST(RiskFunctions, RepresentativeStatisticFollowsItsCodeAndIsAbsentWhereTheSamplesHaveNone)
{
    // Entries: 1 mean, 3 UCL95, 6 maximum, 16 maximum detected, 17 mean and 18 UCL95
    // back-transformed, 20 samples, 21 detects.
    runtime::Array1<double> s(1, 21);
    // Entries that are not set below stay missing. A statistic that read the wrong entry would
    // then come out as NotAvailable instead of as a plausible number.
    for (long i = 1; i <= 21; ++i)
        s(i) = NotAvailable;
    s(1) = 2;
    s(3) = 4;
    s(6) = 9;
    s(16) = 7;
    s(17) = 2.5;
    s(18) = 5;
    s(20) = 3;
    s(21) = 2;
    // Assignment gives an independent array here: the changes to noDetect must not reach s, which
    // the cases below still expect to hold 7 at entry 16. Entry 20 stays at 3, so there are
    // samples but no detects.
    runtime::Array1<double> noDetect = s;
    noDetect(16) = NotAvailable;
    noDetect(21) = 0;
    // Every detected value 0: a real 0, not a missing one.
    runtime::Array1<double> zeros = s;
    zeros(16) = 0;
    runtime::Array1<double> empty(1, 21);
    for (long i = 1; i <= 21; ++i)
        empty(i) = NotAvailable;
    // Zero samples is a different reason from zero detects: the same code 16 must report "no
    // included sample" here and "no detected values" for noDetect.
    empty(20) = 0;
    empty(21) = 0;
    // The UCL95 of lognormal values some of which are not above 0 does not exist.
    runtime::Array1<double> noLimit = s;
    noLimit(18) = NotAvailable;
    // Code 20 takes the smaller of the maximum detected value and the UCL95. For s that is min(7,
    // 4) = 4 on plain data and min(7, 5) = 5 on log data, where entry 18 replaces entry 3. For
    // zeros it is min(0, 4) = 0, which must not be taken for a missing value. Code 17 switches
    // between entries 1 and 17 in the same way.
    struct Case {
        const runtime::Array1<double>* statistics;
        bool log;
        qint32 code;
        double expected;
        const char* missing;  // the reason when absent
        // The failure is a cause known to the caller. When given, it takes the place of the
        // general reason, and its closing full stop is dropped: "the values cannot be lognormal."
        // ends up after "Minimum of Max Detect and UCL95: " without the stop.
        QString failure = {};
    } cases[] = {
        {&s, false, 6, 9, ""},
        {&s, false, 16, 7, ""},
        {&s, false, 17, 2, ""},
        {&s, true, 17, 2.5, ""},
        {&s, false, 18, 4, ""},
        {&s, true, 18, 5, ""},
        {&s, false, 20, 4, ""},
        {&s, true, 20, 5, ""},
        {&zeros, false, 16, 0, ""},
        {&zeros, false, 20, 0, ""},
        {&noDetect, false, 16, NotAvailable, "Maximum Detected Value: no detected values"},
        {&noDetect, false, 18, NotAvailable, "UCL95: no detected values"},
        {&noDetect, false, 20, NotAvailable, "Minimum of Max Detect and UCL95: no detected values"},
        {&noDetect, false, 6, 9, ""},
        {&noDetect, false, 17, 2, ""},
        {&empty, false, 6, NotAvailable, "Maximum Value: no included sample"},
        {&empty, false, 16, NotAvailable, "Maximum Detected Value: no included sample"},
        {&empty, false, 17, NotAvailable, "Mean: no included sample"},
        {&empty, false, 20, NotAvailable, "Minimum of Max Detect and UCL95: the data could not be read: no such table",
         "the data could not be read: no such table."},
        {&noLimit, true, 20, NotAvailable, "Minimum of Max Detect and UCL95: the values cannot be lognormal",
         "the values cannot be lognormal."},
        {&s, false, 5, NotAvailable, "no representative statistic of code 5"},
    };
    // The trace line names the code, the log flag and the reason, because a failing comparison
    // inside the loop would not otherwise tell which case it belongs to.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " log " << c.log << " " << c.missing);
        const modRiskFunctions::Representative r =
            modRiskFunctions::RepresentativeStatistic(c.log, *c.statistics, c.code, c.failure);
        // Exact comparison is right here: the statistic is picked from the array and not computed,
        // and NotAvailable has to come back as the very same number.
        EXPECT_EQ(r.Value, c.expected);
        EXPECT_EQ(r.Missing, QString(c.missing));
        // The variant that returns a bare number must agree with the one that also gives a reason,
        // including NotAvailable for the absent cases and for the unknown code 5.
        EXPECT_EQ(modRiskFunctions::SelectRepresentativeStatistic(c.log, *c.statistics, c.code), c.expected);
    }
}

// Block 3 (100) is switched off by its flag and block 4 holds no value, which leaves 1, 3 and 5:
// mean 9 / 3 = 3 and maximum 5. If the excluded block counted, the maximum would be 100.
TEST(RiskFunctions, GridValueIgnoresExcludedAndUnsetBlocks)
{
    const auto values = runtime::Array1<double>::FromVector({1, 3, 100, NotAvailable, 5});
    const auto flags = runtime::Array1<bool>::FromVector({true, true, false, true, true});
    // The start value is none of the expected results, so a call that left its output argument
    // untouched would be noticed.
    double value = -7;
    modRiskFunctions::RepresentativeValueOfResultGrid(values, flags, value, 17);
    EXPECT_DOUBLE_EQ(value, 3);
    modRiskFunctions::RepresentativeValueOfResultGrid(values, flags, value, 6);
    EXPECT_DOUBLE_EQ(value, 5);
    // A grid has no detected and undetected blocks, so code 16 gives the same maximum as code 6.
    modRiskFunctions::RepresentativeValueOfResultGrid(values, flags, value, 16);
    EXPECT_DOUBLE_EQ(value, 5);
    // The one block that is switched on has no value, so nothing is left to average and the result
    // is NotAvailable, not 0 and not the 5 from the call before.
    modRiskFunctions::RepresentativeValueOfResultGrid(values, runtime::Array1<bool>::FromVector({false, false, false,
                                                                                                 true, false}),
                                                      value, 17);
    EXPECT_EQ(value, NotAvailable);
}

// The table as the program sees it: what it was handed and which Show was called.
class FakeTable : public humanhealth::IHumanHealthTable {
public:
    // Maps record which positions were filled as well as with what. An empty map therefore proves
    // that no contaminant reached the table, which an array of zeros could not show.
    std::map<long, long> keys;
    std::map<long, double> concentrations;
    QStringList shown, reportPaths, leftOut;
    // The starting values -1 here and in the next line cannot be mistaken for the report, risk and
    // index values that the tests hand over.
    long current = -1;
    double risk = -1, index = -1;
    qint32 medium = 0;
    std::vector<long> modified;

    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset>) override { return true; }
    long NumberOfModifiedReports() const override { return long(modified.size()); }
    // Reports are asked for by position from 1 up to NumberOfModifiedReports. Any other position
    // returns false and leaves the output argument alone.
    bool ModifiedReports(long i, long& report) const override
    {
        if (i < 1 || i > long(modified.size()))
            return false;
        report = modified[std::size_t(i - 1)];
        return true;
    }
    void setReportDirectories(long, const QString&) override {}
    void setAutoDocumentationReportNames(long, const QString&) override {}
    void setFullReportPath(long, const QString& path) override { reportPaths << path; }
    void setCurrentAutoReportID(long report) override { current = report; }
    // The result, model and parameter counts answer 0 and their setters drop the value, since no
    // test here looks at them.
    long Results() const override { return 0; }
    void setResults(long) override {}
    long Models() const override { return 0; }
    void setModels(long) override {}
    long ScenarioParameters() const override { return 0; }
    void setScenarioParameters(long) override {}
    long ToxicologicalParameters() const override { return 0; }
    void setToxicologicalParameters(long) override {}
    void setScenarioDatabase(dao::Database) override {}
    dao::Database ScenarioDatabase() const override { return {}; }
    void setMediaId(qint32 m) override { medium = m; }
    void setRepresentativeConcentrations(long i, double c) override { concentrations[i] = c; }
    void setToxicologicalIndex(long i, long key) override { keys[i] = key; }
    void setTargetIndex(double v) override { index = v; }
    void setTargetRisk(double v) override { risk = v; }
    void setLeftOutContaminants(const QStringList& entries) override { leftOut = entries; }
    // The three Show methods open nothing. They append a word, so a test can check which table was
    // asked for and also that it was asked for once.
    void ShowTabularPRGs() override { shown << "PRG"; }
    void ShowTabularRisk() override { shown << "Risk"; }
    void ShowTabularScreen() override { shown << "Screen"; }
};

// Three soil contaminants (keys 11, 12, 13): Lead, Zinc and Nickel; Nickel is registered but
// excluded. Samples of Lead: 1, 3 and 5, the last excluded.
struct Tables : ::testing::Test {
    // Members are built in the order they are declared, so the scope exists before State() is
    // called to bind s. Moving it below s would change that order.
    ProgramStateScope scope;
    QTemporaryDir folder;
    ProgramState& s = State();

    void SetUp() override
    {
        // The workspace lives in the temporary folder and gets the chemical table alone. The
        // pooled test further down depends on there being no table of samples to query.
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.filePath("w.mdb"));
        s.WorkspaceDatabase.Execute("CREATE TABLE [Chemical Parameters] (TableIndexer INTEGER, Names TEXT)");
        s.WorkspaceDatabase.Execute(
            "INSERT INTO [Chemical Parameters] VALUES (11, 'Lead'), (12, 'Zinc'), (13, 'Nickel')");
        s.NumberOfContaminants = 3;
        s.MediaData = std::make_shared<clsMediaData>();
        s.MediaData->setMediaID(2);
        s.NumberOfMediaContaminants(2) = 3;
        s.MediaTypeContaminantArray.ReDim(3);
        for (long i = 1; i <= 3; ++i)
            s.MediaTypeContaminantArray(i, 2) = qint32(4 - i); // medium order: Nickel, Zinc, Lead
        s.ContaminantNames = runtime::Array1<QString>::FromVector({"Lead", "Zinc", "Nickel"});
        s.ContaminantMatchIndices = runtime::Array1<long>::FromVector({11, 12, 13});
        s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>::FromVector({true, true, true});
        s.ContaminantIsIncluded = runtime::Array1<bool>::FromVector({true, true, false});
        s.ContaminantIsLogTransformed = runtime::Array1<bool>::FromVector({false, false, false});
        // Index 1 is Lead. With three contaminants, the tests use index 4, one past the last, for
        // the pooled item.
        s.CurrentContaminantIndex = 1;
        s.NumberOfData = 3;
        s.DataX = runtime::Array1<double>::FromVector({0, 1, 2});
        s.DataY = runtime::Array1<double>::FromVector({0, 1, 2});
        s.DataZ = runtime::Array1<double>::FromVector({0, 0, 0});
        s.DataValues = runtime::Array1<double>::FromVector({1, 3, 5});
        s.DataIsDetected = runtime::Array1<bool>::FromVector({true, true, true});
        // The sample of 5 is left out, so the statistics of Lead come from 1 and 3: mean 2,
        // maximum 3. A result of 5 in a test would mean that the flag was ignored.
        s.DataIsIncluded = runtime::Array1<bool>::FromVector({true, true, false});
    }
};

// The medium lists contaminants 3, 2, 1. Nickel (3) is dropped because it is excluded, which
// leaves 2, 1, and the keys must follow in that order: 12 for Zinc, then 11 for Lead. Sorting by
// index or by key would pair concentrations with the wrong profile.
TEST_F(Tables, PooledSelectionKeepsTheMediumOrderOfRegisteredIncludedContaminants)
{
    s.CurrentContaminantIndex = 4;
    EXPECT_EQ(modRiskFunctions::ListRegisteredIncludedContaminantsOfMedium(s), (std::vector<long>{2, 1}));
    FakeTable table;
    runtime::Array1<long> keys;
    ASSERT_TRUE(modRiskFunctions::SetToxicologicalProfilesForContaminants(table, s, keys));
    // The upper bound is the number of contaminants chosen, as the keys are counted from 1.
    EXPECT_EQ(keys.UBound(), 2);
    EXPECT_EQ(keys(1), 12);
    EXPECT_EQ(keys(2), 11);
    // A registered single contaminant is chosen though excluded.
    s.CurrentContaminantIndex = 3;
    ASSERT_TRUE(modRiskFunctions::SetToxicologicalProfilesForContaminants(table, s, keys));
    EXPECT_EQ(keys(1), 13);
    // Nothing qualifies: no query is sent and nothing is available.
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>::FromVector({false, false, false});
    EXPECT_FALSE(modRiskFunctions::SetToxicologicalProfilesForContaminants(table, s, keys));
    FakeTable prg;
    // With no contaminant registered, the table must stay unopened and the user gets a text that
    // says why.
    const auto outcome = modRiskFunctions::PresentPRGTable(prg, s, 1e-6, 1, {});
    EXPECT_FALSE(outcome.Shown);
    EXPECT_TRUE(prg.shown.isEmpty());
    EXPECT_EQ(outcome.Message, modRiskFunctions::NoMatchedContaminantText());
}

// The samples give 3 for code 16. On the grid, 60 is switched off and the last block is unset,
// leaving 2 and 4. The risk table then takes their mean, 3, although code 16 is passed, while the
// screening table takes their maximum, 4.
TEST_F(Tables, TablesTakeTheStatisticOfTheSamplesOrTheMeanAndMaximumOfTheGridShown)
{
    FakeTable risk;
    // The exposure statistic 16 of the included samples 1 and 3.
    auto outcome = modRiskFunctions::PresentRiskTableForSampleData(risk, s, false, 16, {});
    EXPECT_EQ(risk.shown, QStringList{"Risk"});
    EXPECT_EQ(risk.keys, (std::map<long, long>{{1, 11}}));
    EXPECT_DOUBLE_EQ(risk.concentrations.at(1), 3);
    EXPECT_EQ(risk.medium, 2);
    EXPECT_TRUE(outcome.Message.isEmpty());

    s.ResultValues = runtime::Array1<double>::FromVector({2, 4, 60, NotAvailable});
    s.IncludeFlags = runtime::Array1<bool>::FromVector({true, true, false, true});
    FakeTable onGrid;
    modRiskFunctions::PresentRiskTableForSampleData(onGrid, s, true, 16, {});
    EXPECT_DOUBLE_EQ(onGrid.concentrations.at(1), 3);
    FakeTable screen;
    modDatabaseOperations::OpenReportList reports;
    reports.alNumberOfReports = 1;
    reports.alReportId = 1;
    reports.asTemporaryHTMLFiles = runtime::Array1<QString>::FromVector({"/tmp/r1.tmp"});
    // The table reports that report 1 was changed, and the outcome must pass that number back to
    // the caller.
    screen.modified = {1};
    outcome = modRiskFunctions::PresentScreenTableForSampleData(screen, s, true, 16, 1e-5, 0.5, reports);
    EXPECT_EQ(screen.shown, QStringList{"Screen"});
    EXPECT_DOUBLE_EQ(screen.concentrations.at(1), 4);
    EXPECT_DOUBLE_EQ(screen.risk, 1e-5);
    EXPECT_DOUBLE_EQ(screen.index, 0.5);
    EXPECT_EQ(screen.current, 1);
    EXPECT_EQ(screen.reportPaths, QStringList{"/tmp/r1.tmp"});
    // ASSERT stops the test here on a wrong count, so that the next line does not read an element
    // that may not exist.
    ASSERT_EQ(outcome.ModifiedCount, 1);
    EXPECT_EQ(outcome.Modified(1), 1);
}

TEST_F(Tables, AContaminantWithoutAConcentrationIsNotComputedAndNamedWithWhy)
{
    // No included sample of Lead is detected: its maximum detected value does not exist, and a
    // risk at 0 would read as no risk.
    s.DataIsDetected = runtime::Array1<bool>::FromVector({false, false, true});
    // Both kinds of table are tried, each with a fresh recorder: the screening table with code 16
    // and the risk table with code 20. Both depend on detected values, so both must refuse.
    for (const bool screen : {false, true}) {
        SCOPED_TRACE(screen ? "screen" : "risk");
        FakeTable table;
        const auto outcome = screen ? modRiskFunctions::PresentScreenTableForSampleData(table, s, false, 16, 1e-6, 1, {})
                                    : modRiskFunctions::PresentRiskTableForSampleData(table, s, false, 20, {});
        EXPECT_FALSE(outcome.Shown);
        EXPECT_TRUE(table.concentrations.empty());
        const QString statistic = screen ? "Maximum Detected Value" : "Minimum of Max Detect and UCL95";
        EXPECT_EQ(outcome.Message,
                  QString("Not computed for Lead (%1: no detected values): its representative concentration could "
                          "not be had, so it is left out of the table.")
                      .arg(statistic));
        // The table receives the same name and reason as the message, so the omission can also be
        // told where the table is shown.
        EXPECT_EQ(table.leftOut, QStringList{QString("Lead (%1: no detected values)").arg(statistic)});
    }
    // The mean of the same samples exists.
    FakeTable mean;
    // Code 17 needs samples but no detects: (1 + 3) / 2 = 2, although neither included sample is
    // detected.
    EXPECT_TRUE(modRiskFunctions::PresentRiskTableForSampleData(mean, s, false, 17, {}).Shown);
    EXPECT_DOUBLE_EQ(mean.concentrations.at(1), 2);
    EXPECT_TRUE(mean.leftOut.isEmpty());

    // Detected values of 0 are data: the table is shown at 0.
    s.DataIsDetected = runtime::Array1<bool>::FromVector({true, true, true});
    // The excluded sample keeps its 5, so a maximum of 0 also shows that only the included samples
    // were used.
    s.DataValues = runtime::Array1<double>::FromVector({0, 0, 5});
    FakeTable zero;
    EXPECT_TRUE(modRiskFunctions::PresentRiskTableForSampleData(zero, s, false, 16, {}).Shown);
    EXPECT_EQ(zero.concentrations.at(1), 0.0);
}

TEST_F(Tables, PooledContaminantsWhoseSamplesCannotBeReadAreNotComputedWithTheCause)
{
    // The workspace holds no sample table: each contaminant's query fails, and before, each was
    // tabled at 0. The message names the cause, not the working copy.
    s.CurrentContaminantIndex = 4;
    s.DuplicatesData = std::make_shared<clsDuplicatesData>();
    s.QueryParameters = std::make_shared<clsQueryParameters>();
    s.WorkspaceFileName = "/home/user/site.pxa";
    s.TemporaryWorkingFile = s.WorkspaceDatabase.Name();
    FakeTable table;
    const auto outcome = modRiskFunctions::PresentRiskTableForSampleData(table, s, false, 20, {});
    EXPECT_FALSE(outcome.Shown);
    EXPECT_TRUE(table.concentrations.empty());
    // Zinc comes before Lead because the message follows the order of the medium, not the order of
    // the names or indices.
    EXPECT_TRUE(outcome.Message.startsWith("Not computed for Zinc (Minimum of Max Detect and UCL95: the data could not "
                                           "be read: "))
        << outcome.Message.toStdString();
    EXPECT_TRUE(outcome.Message.contains("; Lead (Minimum of Max Detect and UCL95: the data could not be read: "));
    EXPECT_TRUE(outcome.Message.endsWith(": their representative concentrations could not be had, so they are left "
                                         "out of the table."));
    // Database errors often quote a file path; the message must not show the user the name of the
    // temporary working file.
    EXPECT_FALSE(outcome.Message.contains(s.TemporaryWorkingFile)) << outcome.Message.toStdString();
}

TEST_F(Tables, AContaminantWithoutAConcentrationIsLeftOutAndNamed)
{
    // The mean of no included sample does not exist: the table is not opened at -1E+20.
    s.DataIsIncluded = runtime::Array1<bool>::FromVector({false, false, false});
    // The table must stay empty, since a stored missing mark would be computed with like any other
    // number.
    FakeTable table;
    auto outcome = modRiskFunctions::PresentRiskTableForSampleData(table, s, false, 17, {});
    EXPECT_FALSE(outcome.Shown);
    EXPECT_TRUE(table.concentrations.empty());
    EXPECT_TRUE(outcome.Message.contains("Lead"));

    // A pooled item while its gridded result is shown has no concentration of any one contaminant.
    s.CurrentContaminantIndex = 4;
    FakeTable pooled;
    // A grid holds one set of values, which cannot be divided among the pooled contaminants, so
    // the call is refused with a text of its own.
    outcome = modRiskFunctions::PresentScreenTableForSampleData(pooled, s, true, 16, 1e-6, 1, {});
    EXPECT_FALSE(outcome.Shown);
    EXPECT_TRUE(pooled.shown.isEmpty());
    EXPECT_EQ(outcome.Message, modRiskFunctions::PooledGridHasNoConcentrationText());
}

} // namespace
