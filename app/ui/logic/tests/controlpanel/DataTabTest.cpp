/*
 * Drives the handlers of a control panel tab without a real window: a test puts the panel model
 * and the global program state into a known condition, calls a click handler, then checks the
 * state and the order of recorded calls. The workspace fixture ties panel, fake windows and
 * scripted dialogs into one context, and a query started by a handler runs the real query code,
 * whose callbacks land in the same log. Later steps in a test build on what earlier ones left. The
 * point information tests near the end use plain inputs and no workspace.
 */
#include "app/ui/logic/controlpanel/DataTab.h"

#include "FakeWindows.h"

#include "app/ui/logic/controlpanel/PointInformation.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

using namespace uilogic;

namespace {

// The panel's side of the tab: scripted dialog answers, and every call recorded in order.
// A new data query runs the tab's own NewDataQuery, so its whole road is recorded too.
struct RecordingPanel : DataTabCalls, MainWindowSelectors {
    // Points at the log of the fake windows, so that calls to the panel and to the windows appear
    // in one list in the order they happen. Workspace sets this pointer and the next, which has to
    // be done before a handler runs.
    QStringList* calls = nullptr;
    DataTabContext* context = nullptr;
    // Answers are used up from the front, one for each dialog. A test has to queue one before it
    // opens a dialog, since front() on an empty deque is undefined.
    std::deque<std::optional<std::pair<QString, QString>>> dateAnswers;  // nullopt: Cancel
    std::deque<std::optional<double>> levelAnswers;                      // nullopt: Cancel
    QStringList dialogsShown;
    SelectorList media, analytes, labels;

    bool ShowDateChangeForm(const QString& minimumDate, const QString& maximumDate, QString& start,
                            QString& end) override
    {
        dialogsShown << QString("dates %1..%2 from %3..%4").arg(minimumDate, maximumDate, start, end);
        const auto answer = dateAnswers.front();
        dateAnswers.pop_front();
        if (!answer)
            return false;
        start = answer->first;
        end = answer->second;
        return true;
    }
    bool ShowLevelEditor(double& value) override
    {
        dialogsShown << QString("level %1").arg(value);
        const auto answer = levelAnswers.front();
        levelAnswers.pop_front();
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
    void ResetupTheAnalyzeForm() override { *calls << "setup"; }
    void ClearPointInformation() override { *calls << "clear info"; }
    void RetrieveDataAndExtents() override { *calls << "retrieve"; }
    void NewDataQuery() override
    {
        *calls << "query";
        // The entry is logged first, so "query" stands before the calls that the query makes back
        // into this panel. The qualified name is needed because an unqualified one would find this
        // member, which takes no argument.
        uilogic::NewDataQuery(*context);
    }

    SelectorList& cmbMedia() override { return media; }
    SelectorList& AnalyteComboBox() override { return analytes; }
    SelectorList& LabelCombo() override { return labels; }
    void cmbMedia_Click() override {}
    void AnalyteComboBox_Click() override { *calls << "analyte " + analytes.Text(); }
    void LabelCombo_Click() override {}
    void FillInTheAnalysisTypeComboBox() override {}
    void ChangeTheMedia(qint32) override {}
    void MakeSpaceDefinitionKeyACheckButton() override {}
    void CheckMenuItem(const QString&) override {}
    void EnableGraphicsPictureBox() override {}
    void SetupReportWindowsMenu() override {}
    void DisableControls(const QStringList&) override {}
};

// An open soil workspace as the Data tab sees it: contaminant 1 current, columns for every
// role (detect 6 and date 8 among them), data levels on three axes whose outer levels are
// the box the data were retrieved under, and a recent-interval list of the whole range and
// two intervals.
struct Workspace {
    // Members are initialised in the order of declaration. The scope comes before the context
    // because the context binds State(), and the context comes last because it refers to the
    // members above it.
    ProgramStateScope scope;
    testsupport::TempFolder folder;
    ControlPanelModel panel;
    ControlStateModel states;
    FakeWindows windows;
    RecordingPanel calls;
    DataTabContext c{panel, states, windows, calls, calls, State()};

    Workspace()
    {
        calls.calls = &windows.calls;
        calls.context = &c;
        ProgramState& s = State();
        modGlobalVariables::InitializeGlobalVariables(s);
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 1;
        s.WorkspaceFileName = folder.file("site.pxa");
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(s.WorkspaceFileName);
        modDatabaseOperations::CreateNondetectOptionTable(s.WorkspaceDatabase);
        s.PlexaFileType = 1;
        s.MediaData->setMediaID(clsMediaData::Soil);
        s.TotalNumberOfImportColumns = 9;
        // Indexed by role from 0 and holding column numbers from 1: role 6 is column 7 and role 8
        // is column 9. A number above the 9 import columns means that the role has no column,
        // which a later test uses by storing 10.
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        s.MinimumStartingDate = "1/5/2001";
        s.MaximumEndingDate = "6/30/2003";
        SetLevels({0, 50, 100}, {0, 40}, {0, 10});
        modDataManagerUtilities_SetBox();
        // The outer levels must be in the query before they are recorded, because later level
        // changes are compared with this record to decide on a requery: here X 0 to 100, Y 0 to 40
        // and Z 0 to 10.
        modDataQuery::RecordRetrievalBox(*s.QueryParameters);
        s.RecentDateQueries = {"1/5/2001 to 6/30/2003 (All)", "1/1/2002 to 6/30/2002", "7/1/2002 to 12/31/2002"};
        FillRecentTimeIntervalComboBox(panel, s.RecentDateQueries);
        // Runs the handler once so that the query holds the dates of the whole range before a test
        // begins, although it is not restricted by date.
        cmbRecentDates_Click(c);
        panel.SetListIndex(DataTabControl::cmbIntervalType, -1);
        for (const char* axis : {"X Levels", "Y Levels", "Z Levels"})
            panel.AddItem(DataTabControl::cmbIntervalType, axis);
        panel.SetListIndex(DataTabControl::cmbIntervalType, 0);
        cmbIntervalType_Click(c);
        windows.calls.clear();
    }

    static void SetLevels(std::vector<double> x, std::vector<double> y, std::vector<double> z)
    {
        ProgramState& s = State();
        s.XDataLevels = runtime::Array1<double>::FromVector(x);
        s.YDataLevels = runtime::Array1<double>::FromVector(y);
        s.ZDataLevels = runtime::Array1<double>::FromVector(z);
        // The counts are indexed from 0 by axis (X, Y, Z), while the level arrays themselves start
        // at 1.
        s.DataLevelCounts = runtime::Array1<long>::FromVector({long(x.size()), long(y.size()), long(z.size())}, 0);
    }
    // Takes the first and last element of each axis as its bounds, which gives the right box only
    // while the levels are sorted in ascending order.
    static void modDataManagerUtilities_SetBox()
    {
        ProgramState& s = State();
        clsQueryParameters& q = *s.QueryParameters;
        q.setBeginningX(s.XDataLevels(1));
        q.setEndingX(s.XDataLevels(s.XDataLevels.UBound()));
        q.setBeginningY(s.YDataLevels(1));
        q.setEndingY(s.YDataLevels(s.YDataLevels.UBound()));
        q.setBeginningZ(s.ZDataLevels(1));
        q.setEndingZ(s.ZDataLevels(s.ZDataLevels.UBound()));
    }
    void Select(int entry)
    {
        panel.SetListIndex(DataTabControl::cmbRecentDates, entry);
        cmbRecentDates_Click(c);
    }
    QStringList Entries() const { return panel.Items(DataTabControl::cmbRecentDates); }
    int Selected() const { return panel.ListIndex(DataTabControl::cmbRecentDates); }
    int Queries() const { return int(windows.calls.count("query")); }
    static clsQueryParameters& Query() { return *State().QueryParameters; }
    static std::vector<double> Levels(const runtime::Array1<double>& a) { return a.ToVector(); }
};

struct DataTab : ::testing::Test, Workspace {};

// ---------------------------------------------------------------- date query

TEST_F(DataTab, TheWholeRangeEntryRestrictsToTheFirstAndLastSampleDates)
{
    // Selecting an entry stores its dates even while the query is not restricted by date; the
    // restriction decides whether a query follows.
    EXPECT_EQ(Query().StartingDate(), "1/5/2001");
    EXPECT_EQ(Query().EndingDate(), "6/30/2003");
    EXPECT_EQ(Queries(), 0) << "the query is not restricted by date";

    optDateRange_Click(c);
    EXPECT_TRUE(Query().QueryByDate());
    EXPECT_EQ(Queries(), 1);
    Select(1);
    EXPECT_EQ(Query().StartingDate(), "1/1/2002");
    EXPECT_EQ(Queries(), 2) << "another interval while restricted";
    Select(1);
    EXPECT_EQ(Queries(), 2) << "the same interval again";
    Select(0);
    EXPECT_EQ(Query().EndingDate(), "6/30/2003");
    EXPECT_EQ(Queries(), 3);
}

TEST_F(DataTab, IntervalAlwaysQueriesAndAllOnlyWhenTheQueryWasRestricted)
{
    optAllDates_Click(c);
    EXPECT_EQ(Queries(), 0);
    optDateRange_Click(c);
    // A second click on Interval queries again though nothing has changed, unlike the second click
    // on All below.
    optDateRange_Click(c);
    EXPECT_EQ(Queries(), 2);
    optAllDates_Click(c);
    EXPECT_FALSE(Query().QueryByDate());
    EXPECT_EQ(Queries(), 3);
    optAllDates_Click(c);
    EXPECT_EQ(Queries(), 3);

    State().CurrentContaminantIndex = 0;
    optDateRange_Click(c);
    EXPECT_EQ(Queries(), 3) << "no item: nothing";
}

TEST_F(DataTab, AddingAnIntervalStoresItAndQueriesOnlyUnderInterval)
{
    struct Case {
        const char* name;
        bool restricted;
        std::pair<QString, QString> typed;
        int entries;
        int selected;
        int queries;
        // The last two cases type the same interval, once as "07/01/2002" and "2002-12-31". Typed
        // dates are brought to the short form of the list before they are compared, so entry 2 is
        // selected and no fourth entry is added.
        const char* start;
    } cases[] = {
        {"a new interval under All", false, {"3/15/2001", "4/1/2001"}, 4, 3, 0, "3/15/2001"},
        {"a new interval under Interval", true, {"3/15/2001", "4/1/2001"}, 4, 3, 1, "3/15/2001"},
        {"an existing entry", false, {"7/1/2002", "12/31/2002"}, 3, 2, 0, "7/1/2002"},
        {"an existing entry in another form", false, {"07/01/2002", "2002-12-31"}, 3, 2, 0, "7/1/2002"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A workspace for each case keeps an added interval and its logged query out of the counts
        // of the next case.
        Workspace fresh;
        // Set directly rather than through optDateRange_Click, which would start a query and add
        // to the count.
        if (k.restricted)
            fresh.Query().setQueryByDate(true);
        fresh.calls.dateAnswers.push_back(k.typed);
        Command6_Click(fresh.c);
        // The first pair is the range of the samples, the second the dates now in the query. They
        // agree here because the whole-range entry is selected.
        EXPECT_EQ(fresh.calls.dialogsShown, QStringList{"dates 1/5/2001..6/30/2003 from 1/5/2001..6/30/2003"});
        EXPECT_EQ(fresh.Entries().size(), k.entries);
        EXPECT_EQ(fresh.Selected(), k.selected);
        EXPECT_EQ(fresh.Queries(), k.queries);
        const QStringList entries = fresh.Entries();
        EXPECT_EQ(State().RecentDateQueries.ToVector(), std::vector<QString>(entries.begin(), entries.end()));
        EXPECT_EQ(fresh.Query().StartingDate(), k.start) << "short-date text";
    }

    // Under All the new dates wait; choosing Interval then queries with them.
    calls.dateAnswers.push_back(std::pair<QString, QString>{"3/15/2001", "4/1/2001"});
    // This is the fixture's own workspace, whose list still has three entries: the interval
    // becomes the fourth and its dates are stored, but no query runs until Interval is clicked.
    Command6_Click(c);
    EXPECT_EQ(Entries().last(), "3/15/2001 to 4/1/2001");
    EXPECT_EQ(Queries(), 0);
    optDateRange_Click(c);
    EXPECT_EQ(Queries(), 1);
    EXPECT_EQ(Query().StartingDate(), "3/15/2001");

    // Cancel changes nothing.
    calls.dateAnswers.push_back(std::nullopt);
    Command6_Click(c);
    EXPECT_EQ(Entries().size(), 4);
    EXPECT_EQ(Queries(), 1);
}

TEST_F(DataTab, DeletingSelectsTheFollowingOrTheNewLastEntryAndKeepsTheWholeRange)
{
    State().RecentDateQueries = {"1/5/2001 to 6/30/2003 (All)", "1/1/2002 to 6/30/2002", "7/1/2002 to 12/31/2002",
                                 "1/1/2003 to 3/31/2003"};
    FillRecentTimeIntervalComboBox(panel, State().RecentDateQueries);
    Query().setQueryByDate(true);

    Select(3);
    // Entry 3 is the last, so nothing follows it and the selection moves back to 2. Deleting entry
    // 1 further down leaves the index at 1, which then names the interval that had been entry 2.
    Command7_Click(c);
    EXPECT_EQ(Entries().size(), 3);
    EXPECT_EQ(Selected(), 2) << "the new last";
    EXPECT_EQ(Query().StartingDate(), "7/1/2002");

    Select(1);
    Command7_Click(c);
    EXPECT_EQ(Selected(), 1) << "the entry that followed";
    EXPECT_EQ(Query().StartingDate(), "7/1/2002");
    EXPECT_EQ(State().RecentDateQueries.ToVector(),
              (std::vector<QString>{"1/5/2001 to 6/30/2003 (All)", "7/1/2002 to 12/31/2002"}));

    Select(0);
    // Taken after Select(0), because choosing another entry under a date restriction starts a
    // query by itself.
    const int before = Queries();
    Command7_Click(c);
    EXPECT_EQ(Entries().size(), 2) << "the whole range cannot be deleted";
    EXPECT_EQ(Queries(), before);
}

// Date forms with blanks in them are read around " to ", never split at a blank.
TEST_F(DataTab, EntriesAreReadAroundTheirSeparatorNotAtBlanks)
{
    struct Case {
        const char* entry;
        const char* start;
        const char* end;
    } cases[] = {
        {"1/5/2001 to 6/30/2003 (All)", "1/5/2001", "6/30/2003"},
        {"Mar 15 2001 to Apr 1 2001", "3/15/2001", "4/1/2001"},
        {"15 March 2001 to 1 April 2001 (All)", "3/15/2001", "4/1/2001"},
        {"3/15/2001 10:30 AM to 4/1/2001", "3/15/2001", "4/1/2001"},
    };
    for (const Case& k : cases) {
        // The text is cut at " to " and each side is read as a date, which drops a time of day and
        // the "(All)" mark and gives month/day/year: "15 March 2001" becomes "3/15/2001".
        const DateInterval interval = ParseDateInterval(k.entry);
        EXPECT_EQ(interval.StartingDate, k.start) << k.entry;
        EXPECT_EQ(interval.EndingDate, k.end) << k.entry;
    }
}

// ---------------------------------------------------------------- options

TEST_F(DataTab, ANewDataQueryReleasesTheToolsRetrievesSetsUpAndRedraws)
{
    ProgramState& s = State();
    // Both tools are on so that the log shows them released before the point information is
    // cleared and the data are read. The redraw comes last, once the data are in and the form is
    // set up again.
    s.SpaceDefinitionToolOn = true;
    s.SelectToolOn = true;
    optDuplicate_Click(c, 3);
    EXPECT_EQ(s.DuplicatesData->DuplicateReductionOption(), 3);
    EXPECT_EQ(windows.calls, (QStringList{"query", "manager off", "select off", "clear info", "retrieve", "setup",
                                          "key DataTool"}));

    // Professional-judgement data are not retrieved; the prior mean is redrawn.
    windows.calls.clear();
    // With both flags off the releases stay out of the second log, which leaves the missing
    // "retrieve" and the different redraw key as the effect of the media type.
    s.SpaceDefinitionToolOn = false;
    s.SelectToolOn = false;
    s.MediaData->setMediaID(clsMediaData::ProfessionalJudgment);
    optValue_Click(c, 2);
    EXPECT_EQ(s.DuplicatesData->ValueOption(), 2);
    EXPECT_EQ(windows.calls, (QStringList{"query", "clear info", "setup", "key PriorMu"}));
}

TEST_F(DataTab, OptionsStartNoQueryWhileTheirFrameIsSetUp)
{
    ProgramState& s = State();
    modDatabaseOperations::SaveNondetectOption(s.WorkspaceDatabase, 2);
    {
        // The flag holds for the enclosing braces alone. It is how the handler tells a click
        // caused by filling the frame from one that should be acted on.
        ScopedFlag up(panel.SettingUpNonDetectsFrame);
        NonDetectOption_Click(c, 0);
    }
    {
        ScopedFlag up(panel.SettingUpDuplicatesFrame);
        optDuplicate_Click(c, 1);
        optValue_Click(c, 1);
    }
    EXPECT_EQ(Queries(), 0);
    EXPECT_EQ(modDatabaseOperations::ReadNondetectOption(s.WorkspaceDatabase), 2) << "nothing written";
    EXPECT_EQ(s.DuplicatesData->ValueOption(), 0);

    NonDetectOption_Click(c, 1);
    EXPECT_EQ(modDatabaseOperations::ReadNondetectOption(s.WorkspaceDatabase), 1);
    EXPECT_EQ(Queries(), 1);

    // Without a detect column the option is neither written nor queried.
    s.PrimaryDataColumns(6) = s.TotalNumberOfImportColumns + 1;
    // Role 6 now names column 10 of 9 and so counts as absent.
    NonDetectOption_Click(c, 0);
    EXPECT_EQ(modDatabaseOperations::ReadNondetectOption(s.WorkspaceDatabase), 1);
    EXPECT_EQ(Queries(), 1);
}

TEST_F(DataTab, TheFramesOfferWhatTheColumnsAllow)
{
    SetUpNonDetectsFrame(panel, states, false, 0);
    EXPECT_FALSE(states.IsEnabled("NonDetectOption(0)"));
    EXPECT_FALSE(states.IsEnabled("NonDetectFrame"));
    EXPECT_EQ(panel.SelectedOption("NonDetectOption"), 2) << "\"Use the full detection limit.\" shown";

    clsDuplicatesData duplicates;
    duplicates.setDetectOptionIsAvailable(true);
    duplicates.setDateOptionIsAvailable(false);
    duplicates.setDuplicateReductionOption(1);
    SetUpDuplicatesFrame(panel, states, duplicates);
    EXPECT_TRUE(states.IsEnabled("optDuplicate(1)"));
    EXPECT_FALSE(states.IsEnabled("optDuplicate(2)"));
    EXPECT_FALSE(states.IsEnabled("optDuplicate(3)"));
    EXPECT_EQ(panel.SelectedOption("optDuplicate"), 1);
}

TEST_F(DataTab, RegisteredOnlyRebuildsTheListSelectsTheFirstAndRedraws)
{
    ProgramState& s = State();
    // The arrays must have their size before names and flags are assigned, and the media lists are
    // built after that because they are made from those flags.
    modContaminantArrays::DimensionContaminantArrays(s);
    s.ContaminantNames(1) = "Zinc";
    s.ContaminantNames(2) = "Arsenic";
    s.ContaminantIsRegisteredForCurrentAnalysis = runtime::Array1<bool>(0, 11);
    s.ContaminantIsRegisteredForCurrentAnalysis(2) = true;
    for (long i = 1; i <= 2; ++i) {
        s.MediaTypeOfContaminant(i) = clsMediaData::Soil;
        s.ContaminantMayBeIncluded(i) = true;
        s.ContaminantIsIncluded(i) = true;
    }
    modContaminantArrays::BuildMediaContaminantLists(s);
    panel.SetChecked(PanelControl::chkIncludeOnlyRegisteredContaminants, true);
    {
        // While the form is being filled the handler does not take over the check mark, though the
        // box is already checked; the same call outside the braces does.
        ScopedFlag filling(panel.FillingInTheForm);
        chkIncludeOnlyRegisteredContaminants_Click(c);
    }
    EXPECT_FALSE(s.ShowOnlyRegisteredContaminants);
    EXPECT_TRUE(windows.calls.isEmpty());
    chkIncludeOnlyRegisteredContaminants_Click(c);
    EXPECT_TRUE(s.ShowOnlyRegisteredContaminants);
    EXPECT_EQ(calls.analytes.Items.value(0), "Arsenic") << "only the registered contaminant";
    EXPECT_EQ(windows.calls.filter("analyte "), QStringList{"analyte Arsenic"});
    EXPECT_EQ(windows.calls.filter("key "), QStringList{"key DataTool"});
    EXPECT_EQ(windows.calls.count("rules"), 1);
    EXPECT_EQ(Queries(), 0) << "no retrieval of its own";
}

// ---------------------------------------------------------------- data levels

TEST_F(DataTab, LevelOperationsKeepTheArraySorted)
{
    struct Case {
        const char* name;
        std::vector<double> before;
        // Levels are numbered from 1, so ReplaceDataLevelAndSort(-5, 3, a) changes 100, and the
        // sort then brings -5 to the front.
        std::function<void(runtime::Array1<double>&)> change;
        std::vector<double> after;
    } cases[] = {
        {"insert below all", {0, 50, 100}, [](auto& a) { InsertDataLevelInOrder(-10, a); }, {-10, 0, 50, 100}},
        {"insert between", {0, 50, 100}, [](auto& a) { InsertDataLevelInOrder(70, a); }, {0, 50, 70, 100}},
        {"insert above all", {0, 50, 100}, [](auto& a) { InsertDataLevelInOrder(120, a); }, {0, 50, 100, 120}},
        {"replace the last below the first", {0, 50, 100}, [](auto& a) { ReplaceDataLevelAndSort(-5, 3, a); },
         {-5, 0, 50}},
        {"remove the middle", {0, 50, 100}, [](auto& a) { RemoveDataLevel(2, a); }, {0, 100}},
        {"remove the last", {0, 50, 100}, [](auto& a) { RemoveDataLevel(3, a); }, {0, 50}},
    };
    for (const Case& k : cases) {
        auto levels = runtime::Array1<double>::FromVector(k.before);
        k.change(levels);
        EXPECT_EQ(levels.ToVector(), k.after) << k.name;
        // Code such as the box setup above reads the first level at index 1, so an operation that
        // resizes the array has to keep that lower bound.
        EXPECT_EQ(levels.LBound(), 1) << k.name;
    }
}

TEST_F(DataTab, AnEqualLevelIsRefusedOncePerEqualElement)
{
    const auto levels = runtime::Array1<double>::FromVector({0, 2.5, 2.5, 10});
    // The check does not stop at the first match: two levels of 2.5 give two messages but a single
    // false.
    EXPECT_FALSE(CheckNewDataLevelValue(2.5, levels, windows));
    EXPECT_EQ(windows.questions, (QStringList{"Data level value of 2.5 already exists.",
                                              "Data level value of 2.5 already exists."}));
    EXPECT_TRUE(CheckNewDataLevelValue(3, levels, windows));
}

TEST_F(DataTab, ANewLevelRequeriesOnlyWhenTheOuterLevelsLeaveTheRetrievalBox)
{
    struct Case {
        double value;
        std::vector<double> levels;
        // The recorded box has X from 0 to 100. Levels starting at -10 or ending at 120 reach
        // beyond it and need new data, while 70 lies inside and leaves both ends alone.
        bool requery;
    } cases[] = {
        {-10, {-10, 0, 50, 100}, true},
        {70, {0, 50, 70, 100}, false},
        {120, {0, 50, 100, 120}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        Workspace fresh;
        fresh.calls.levelAnswers.push_back(k.value);
        cmdNewInterval_Click(fresh.c);
        EXPECT_EQ(fresh.calls.dialogsShown, QStringList{"level -1e+20"}) << "no value preset";
        EXPECT_EQ(Levels(State().XDataLevels), k.levels);
        EXPECT_EQ(State().DataLevelCounts(0), long(k.levels.size()));
        EXPECT_EQ(fresh.Query().BeginningX(), k.levels.front());
        EXPECT_EQ(fresh.Query().EndingX(), k.levels.back());
        EXPECT_EQ(fresh.panel.ListCount(DataTabControl::IntervaList), int(k.levels.size()));
        EXPECT_EQ(fresh.panel.ListIndex(DataTabControl::IntervaList), -1);
        EXPECT_EQ(fresh.Queries(), k.requery ? 1 : 0);
        EXPECT_EQ(fresh.windows.calls.last(), "key DataTool");
        // A query clears the point information itself, so a count of 1 in each case shows that it
        // is not cleared a second time when a query runs.
        EXPECT_EQ(fresh.windows.calls.count("clear info"), 1);
    }

    // A cancelled or refused value still ends in a redraw.
    calls.levelAnswers.push_back(std::nullopt);
    calls.levelAnswers.push_back(50.0);
    cmdNewInterval_Click(c);
    cmdNewInterval_Click(c);
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(windows.calls.count("key DataTool"), 2);
    EXPECT_EQ(Queries(), 0);
}

// The box the data were retrieved under follows every retrieval, so restoring the outer
// levels after a requery queries again instead of redrawing the other box's data.
TEST_F(DataTab, RestoringTheOuterLevelsAfterARequeryQueriesAgain)
{
    // 120 moves the end of X beyond the recorded 100, which causes the first query. The recording
    // panel only logs "retrieve" and does not record the new box, so the test does that by hand
    // further down.
    calls.levelAnswers.push_back(120.0);
    cmdNewInterval_Click(c);
    ASSERT_EQ(Queries(), 1);
    // What the panel's retrieval does after it read the samples.
    modDataQuery::RecordRetrievalBox(Query());

    // List entries count from 0, so entry 3 is the fourth level, 120. With it gone X ends at 100
    // against a recorded 120, which differs and queries; had the record stayed at 100, no query
    // would follow.
    panel.SetListIndex(DataTabControl::IntervaList, 3);
    cmdDeleteInterval_Click(c);
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{0, 50, 100}));
    EXPECT_EQ(Queries(), 2);
}

TEST_F(DataTab, EditingTheLastLevelBelowTheFirstResorts)
{
    // Entry 2 of the list is level 3 of the array, 100. Replacing it by -5 changes both ends of X,
    // from 0 and 100 to -5 and 50, and still gives one query.
    panel.SetListIndex(DataTabControl::IntervaList, 2);
    calls.levelAnswers.push_back(-5.0);
    cmdEditInterval_Click(c);
    EXPECT_EQ(calls.dialogsShown, QStringList{"level 100"});
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{-5, 0, 50}));
    EXPECT_EQ(Query().BeginningX(), -5);
    EXPECT_EQ(Queries(), 1);

    // Confirming the unchanged value is refused, and still redraws.
    windows.calls.clear();
    panel.SetListIndex(DataTabControl::IntervaList, 1);
    calls.levelAnswers.push_back(0.0);
    cmdEditInterval_Click(c);
    EXPECT_EQ(windows.questions.last(), "Data level value of 0 already exists.");
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{-5, 0, 50}));
    EXPECT_EQ(windows.calls.last(), "key DataTool");
}

TEST_F(DataTab, DeletingDownToTwoLevelsDisablesDelete)
{
    panel.SetListIndex(DataTabControl::IntervaList, 1);
    IntervaList_Click(c);
    EXPECT_TRUE(states.IsEnabled("cmdDeleteInterval"));
    cmdDeleteInterval_Click(c);
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{0, 100}));
    EXPECT_EQ(State().DataLevelCounts(0), 2);
    EXPECT_EQ(Queries(), 0) << "the outer levels stayed";
    panel.SetListIndex(DataTabControl::IntervaList, 0);
    IntervaList_Click(c);
    EXPECT_FALSE(states.IsEnabled("cmdDeleteInterval"));
    EXPECT_TRUE(states.IsEnabled("cmdEditInterval"));
    // Called although the button is disabled: the handler has its own check and does not rely on
    // the button's state.
    cmdDeleteInterval_Click(c);
    EXPECT_EQ(Levels(State().XDataLevels), (std::vector<double>{0, 100})) << "an axis keeps two levels";
}

TEST_F(DataTab, SwitchingTheAxisShowsItsLevelsWithNothingSelected)
{
    panel.SetListIndex(DataTabControl::IntervaList, 1);
    IntervaList_Click(c);
    panel.SetListIndex(DataTabControl::cmbIntervalType, 1);
    cmbIntervalType_Click(c);
    EXPECT_EQ(panel.Items(DataTabControl::IntervaList), (QStringList{"0", "40"}));
    EXPECT_EQ(panel.ListIndex(DataTabControl::IntervaList), -1);
    EXPECT_FALSE(states.IsEnabled("cmdEditInterval"));
    EXPECT_FALSE(states.IsEnabled("cmdDeleteInterval"));

    State().WorkspaceFileName.clear();
    panel.SetListIndex(DataTabControl::cmbIntervalType, 2);
    cmbIntervalType_Click(c);
    // The combo box already stands on Z, but the list and SelectedDataLevelAxis stay with Y, whose
    // index is 1.
    EXPECT_EQ(panel.Items(DataTabControl::IntervaList), (QStringList{"0", "40"})) << "no workspace: nothing";
    EXPECT_EQ(panel.SelectedDataLevelAxis, 1);
}

// ---------------------------------------------------------------- point information

struct PointInformationTable : ::testing::Test {
    runtime::Array1<double> x = runtime::Array1<double>::FromVector({10, 10.4, 30});
    runtime::Array1<double> y = runtime::Array1<double>::FromVector({20, 20.3, 40});
    runtime::Array1<double> z = runtime::Array1<double>::FromVector({1, 2, 5});
    clsPictureProperties view;
};

TEST_F(PointInformationTable, TwoDimensionalDataListTheFirstSampleAndThreeDimensionalEverySampleInTheSlice)
{
    // Samples 1 at (10, 20) and 2 at (10.4, 20.3) both lie within 0.5 of the click on each axis.
    // Two-dimensional data give just the first. In three dimensions the slice decides as well,
    // bounds included: a depth of 2 counts in 0 to 2 and drops out at 1.999.
    EXPECT_EQ(FindSamplesUnderClick(10.2f, 20.1f, 0.5, 0.5, x, y, z, 3, false, view), (std::vector<long>{1}));
    view.ShowingXY = true;
    view.ZCrossMin = 0;
    view.ZCrossMax = 2;
    EXPECT_EQ(FindSamplesUnderClick(10.2f, 20.1f, 0.5, 0.5, x, y, z, 3, true, view), (std::vector<long>{1, 2}));
    view.ZCrossMax = 1.999;
    EXPECT_EQ(FindSamplesUnderClick(10.2f, 20.1f, 0.5, 0.5, x, y, z, 3, true, view), (std::vector<long>{1}))
        << "just outside the slice";
    view.ShowingXY = false;
    view.ShowingYZ = true;
    view.XCrossMin = 29;
    view.XCrossMax = 31;
    // In the YZ view the click is read as northing and depth, and the slice is taken along
    // easting: sample 3 at 30 lies between 29 and 31.
    EXPECT_EQ(FindSamplesUnderClick(40.f, 5.f, 0.1, 0.1, x, y, z, 3, true, view), (std::vector<long>{3}))
        << "northing and depth";
    EXPECT_TRUE(FindSamplesUnderClick(50.f, 50.f, 0.5, 0.5, x, y, z, 3, false, view).empty());
}

// A bound computed in double precision just misses a click that a single-precision bound
// takes in.
TEST_F(PointInformationTable, TheBoundsAreComparedInSinglePrecision)
{
    const auto east = runtime::Array1<double>::FromVector({0.1});
    const auto north = runtime::Array1<double>::FromVector({0.0});
    // The double sum is about 0.30000000000000004 and becomes the float 0.3000000119. The bound,
    // easting 0.1 plus tolerance 0.2, rounds to that same float, and the comparison includes
    // equality, so the click is taken in.
    const float click = float(0.1 + 0.2);
    ASSERT_LT(0.1 + 0.2, double(click)) << "the click lies beyond the double bound";
    EXPECT_EQ(FindSamplesUnderClick(click, 0.f, 0.2, 0.2, east, north, runtime::Array1<double>(), 1, false, view), (std::vector<long>{1}));
}

struct PointGrid : ::testing::Test {
    PointInformationSource source;

    PointGrid()
    {
        source.NumberOfDataColumns = 4;
        source.DataColumnNames = runtime::Array1<QString>::FromVector({"Name", "X", "Y", "Result"});
        // Name 1, CAS none, Easting 2, Northing 3, Depth none, Value 4.
        source.PrimaryColumnIndex = runtime::Array1<long>::FromVector({1, 9, 2, 3, 9, 4, 9, 9, 9}, 0);
        source.ItemName = "Lead";
        source.PictureContent = 1;
        // Point 1 has the stored row with key 7. The 0 of point 2 stands for a group without a row
        // of its own, whose cells come from the arrays below.
        source.TableIndexer = runtime::Array1<long>::FromVector({7, 0});
        source.Easting = runtime::Array1<double>::FromVector({100, 150});
        source.Northing = runtime::Array1<double>::FromVector({200, 250});
        source.Value = runtime::Array1<double>::FromVector({12.5, 30});
        source.PlottedValue = runtime::Array1<double>::FromVector({12.5, 30});
        source.ReadStoredRow = [](long key) -> std::optional<std::vector<dao::Value>> {
            if (key != 7)
                return std::nullopt;
            return std::vector<dao::Value>{"Lead", 100.0, 200.0, dao::Value::Null()};
        };
    }
    static QStringList Column(const PointInformationLayout& l, int col)
    {
        QStringList texts;
        // A blue cell is marked with a trailing "*", so one text comparison covers both content
        // and colour.
        for (const auto& row : l.Rows)
            texts << row[std::size_t(col)].Text + (row[std::size_t(col)].Blue ? "*" : "");
        return texts;
    }
};

TEST_F(PointGrid, AStoredSampleAndAResolvedGroupEachFillTheirBlock)
{
    const PointInformationLayout l = LayoutPointInformation({1, 2}, source);
    // One block holds the data columns, the plotted value and a blank row, 4 + 2 = 6 rows; two
    // blocks and the header row make 13.
    EXPECT_EQ(l.RowCount(), (4 + 2) * 2 + 1);
    EXPECT_EQ(Column(l, 0), (QStringList{"Field", "Name", "X", "Y", "Result", "Plotted Value", "", "Name", "X", "Y",
                                         "Result", "Plotted Value", ""}));
    // The stored row as read (its Null field empty), the group's cells in blue.
    EXPECT_EQ(Column(l, 1), (QStringList{"Value", "Lead", "100", "200", "", "12.5", "", "Lead*", "150*", "250*", "30*",
                                         "30*", ""}));
}

TEST_F(PointGrid, APooledItemReadsPooledOnDataMapsAndBlockGridsOnly)
{
    source.PooledItem = true;
    source.ItemName = "Pooled Data";
    struct Case {
        qint32 picture;
        const char* plotted;
    } cases[] = {{1, "Pooled*"}, {7, "Pooled*"}, {8, "12.5*"}};
    // Point 1 has a stored row, but for a pooled item the cells are blue and come from the arrays,
    // with "Pooled" in place of the value. With picture 8 the plotted number is kept.
    for (const Case& k : cases) {
        source.PictureContent = k.picture;
        const PointInformationLayout l = LayoutPointInformation({1}, source);
        EXPECT_EQ(Column(l, 1), (QStringList{"Value", "Pooled Data*", "100*", "200*", "Pooled*", k.plotted, ""}))
            << k.picture;
    }
}

TEST_F(PointGrid, ColumnsWithoutARoleShowTheGroupPlaceholderAndJudgementDataShowNoRows)
{
    source.NumberOfDataColumns = 5;
    source.DataColumnNames = runtime::Array1<QString>::FromVector({"Name", "X", "Y", "Result", "Lab"});
    const PointInformationLayout group = LayoutPointInformation({2}, source);
    // Row 0 is the header and rows 1 to 5 follow the data columns, so this is the cell of "Lab", a
    // column that no role points to.
    EXPECT_EQ(group.Rows[5][1].Text, "*****");
    EXPECT_TRUE(group.Rows[5][1].Blue);

    source.ProfessionalJudgment = true;
    const PointInformationLayout judgement = LayoutPointInformation({1, 2}, source);
    // Judgement data keep the full row count, (5 + 2) * 2 + 1 = 15, but the first column stays
    // blank below its heading. With no points at all the layout still has 2 rows.
    EXPECT_EQ(judgement.RowCount(), (5 + 2) * 2 + 1);
    EXPECT_EQ(Column(judgement, 0).join(""), "Field");
    EXPECT_EQ(LayoutPointInformation({}, source).RowCount(), 2);
}

TEST(PointOfGridRow, RowsMapToTheirPoint)
{
    const long n = 4;
    struct Case {
        long row;
        // With 4 columns a block has 6 rows, so the expected point is (row - 1) / 6 + 1 in whole
        // numbers: rows 1 to 6 give 1, rows 7 to 12 give 2, and row 13 gives 3.
        long point;
    } cases[] = {{1, 1}, {n + 1, 1}, {n + 2, 1}, {n + 3, 2}, {2 * (n + 2), 2}, {2 * (n + 2) + 1, 3}};
    for (const Case& k : cases)
        EXPECT_EQ(PointOfGridRow(k.row, n), k.point) << k.row;
}

} // namespace

namespace {

TEST(PointInformationApplies, OnlyAPlainClickOnAPictureOfSamples)
{
    struct Case {
        qint32 picture;
        // Points to the flag that the case switches on, or is null for none, so that one table
        // covers both picture types and tool modes.
        bool ProgramState::*mode;
        bool applies;
    } cases[] = {
        {1, nullptr, true},   {7, nullptr, true},   {33, nullptr, true},
        {2, nullptr, false},  {0, nullptr, false},  {1, &ProgramState::SelectToolOn, false},
        {1, &ProgramState::ZoomInMode, false},      {1, &ProgramState::SpaceDefinitionToolOn, false},
        {1, &ProgramState::PlacingUserDefinedSamples, false},
    };
    for (const Case& k : cases) {
        ProgramState fresh;
        fresh.WorkspaceFileName = "site.pxa";
        fresh.PictureContent = k.picture;
        if (k.mode)
            fresh.*k.mode = true;
        EXPECT_EQ(PointInformationApplies(fresh), k.applies) << k.picture;
    }
}

} // namespace
