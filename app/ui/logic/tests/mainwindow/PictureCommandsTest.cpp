/*
 * Runs the picture commands, from pop-up menus and tool keys to level steps, perspectives, the
 * level dialog and the CSV export, against a real program state and fake windows. The fakes write
 * each request as a text entry into a log, so a test can compare both which calls were made and
 * their order, while changes of mode, level or picture are read from the state. Tool keys reach
 * the fakes through a PictureCommandServices, in which a service may be null. The state fixture
 * prepares the same start for each test, and loops that need an empty log make their own windows
 * inside the loop.
 */
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/mainwindow/LevelStepping.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/ui/logic/mainwindow/PictureCommands.h"
#include "app/ui/logic/mainwindow/SetupExport.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <map>
#include <string>
#include <vector>

using namespace uilogic;

namespace {

// The windows as a log of what the commands asked of them.
struct RecordingWindows : PictureWindows {
    // Entries stand in call order, and several tests compare the whole vector, so a new entry or a
    // changed text in a method below breaks those comparisons.
    std::vector<std::string> log;
    std::map<QString, bool> checks;
    bool gisZoomed = false;
    bool drawSucceeds = true;
    bool csvChosen = true;
    // Points at the fixture's flag when the fixture's own windows are used. Windows made inside a
    // test leave it null, and then the report key is simply not tracked.
    bool* addToReport = nullptr;
    bool shiftLines = true;
    bool traceLine = true;
    bool costLines = false;

    void Log(const std::string& entry) { log.push_back(entry); }
    // Says only that an entry occurred somewhere. Tests that care about order compare the whole
    // log or look at positions, and tests that care about repeats use Count.
    bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    long Count(const std::string& entry) const { return long(std::count(log.begin(), log.end(), entry)); }

    void ShowAndRestore() override { Log("show map"); }
    bool Redraw(bool twoDimensionalOnly) override
    {
        // The two kinds of drawing get different texts, because the level, perspective and
        // histogram commands are expected to ask for the 2-D one and restore, format and the 3-D
        // toggle for the whole picture.
        Log(twoDimensionalOnly ? "redraw 2-D" : "redraw");
        // As the drawing dispatcher does after a whole picture.
        if (drawSucceeds && addToReport)
            *addToReport = true;
        // On a failed drawing the report flag is left as the command set it, which lets a test see
        // whether the command had switched it off beforehand.
        return drawSucceeds;
    }
    void PlaceLegendAtTopLeft() override { Log("legend to corner"); }
    bool GISViewWasZoomed() override { return gisZoomed; }
    void setGISViewWasZoomed(bool value) override { gisZoomed = value; }
    void SetShiftLinesVisible(bool visible) override { shiftLines = visible; }
    void SetTraceLineVisible(bool visible) override { traceLine = visible; }
    void SetCostLinesVisible(bool visible) override { costLines = visible; }
    void UnloadPolygonLineControls() override { Log("unload lines"); }
    void LoadPolygonLineControls() override { Log("load lines"); }
    void RevealJudgementalVertices(double low, double high) override
    {
        // The cast drops decimals, so bounds of 10 and 20 give the entry "reveal 10..20".
        Log("reveal " + std::to_string(int(low)) + ".." + std::to_string(int(high)));
    }
    void ControlMenuAndToolBarPropertiesOfMainForm() override { Log("rules"); }
    void SetStatusText(const QString& text) override { Log("status " + text.toStdString()); }
    void SetDefaultMousePointer() override { Log("pointer"); }
    void setEnableTheAddToReportButton(bool value) override
    {
        // Changes the flag without logging, so the exact log comparisons do not show when the
        // report key is switched.
        if (addToReport)
            *addToReport = value;
    }
    // An item never set is created here as unchecked, so a toggle that starts from the check mark
    // finds it off the first time.
    bool IsChecked(const QString& item) override { return checks[item]; }
    void SetChecked(const QString& item, bool checked) override { checks[item] = checked; }
    void Tell(const QString& text) override { Log("tell " + text.toStdString()); }
    void OpenWorkspaceMenu_Click() override { Log("open"); }
    void SaveWorkspace_Click() override { Log("save"); }
    void PrintThePicture() override { Log("print"); }
    void EditMapTitlesAndFormats(long code) override { Log("map format " + std::to_string(code)); }
    void EditGraphTitlesAndFormats(long code) override { Log("graph format " + std::to_string(code)); }
    void ShowCostLineQuery() override { Log("cost line query"); }
    void ShowPlotRadiusDialog() override { Log("radius dialog"); }
    void CopyPictureToClipboard() override { Log("copy picture"); }
    bool GetCsvOutputFileName(QString& fileName) override
    {
        Log("csv dialog");
        // A cancelled choice leaves the caller's name untouched and reports false; the dialog is
        // logged either way.
        if (csvChosen)
            fileName = "/tmp/out.csv";
        return csvChosen;
    }
};

struct RecordingPolygons : PolygonCommands {
    std::vector<std::string> log;
    void CopyThePolygon() override { log.push_back("copy"); }
    void PasteThePolygon() override { log.push_back("paste"); }
    void InsertAVertex() override { log.push_back("insert"); }
    void SelectToolControl() override { log.push_back("select"); }
    void SpaceDefinitionManagerControl() override { log.push_back("space manager"); }
};

struct RecordingReports : PictureReports {
    std::vector<std::string> log;
    // Must point at the program state before a run in which a new report can be created, because
    // mnuNewReport_Click writes the report count through it.
    ProgramState* state = nullptr;
    bool newReportCreated = true;
    bool viewerShown = false;

    static std::string Name(ReportPicture p)
    {
        // Gives the log a short word for each picture kind; whatever is neither 2-D nor 3-D reads
        // "none", as in "prior 31 2-D none".
        return p == ReportPicture::TwoDimensional ? "2-D" : p == ReportPicture::ThreeDimensional ? "3-D" : "none";
    }
    void AddResultToReport(const QString& key, ReportPicture p) override
    {
        log.push_back("result " + key.toStdString() + " " + Name(p));
    }
    void AddBayesianMapToReport(const QString& key, ReportPicture two, ReportPicture three) override
    {
        log.push_back("bayesian " + key.toStdString() + " " + Name(two) + " " + Name(three));
    }
    void AddPriorMapToReport(const QString& key, ReportPicture two, ReportPicture three) override
    {
        log.push_back("prior " + key.toStdString() + " " + Name(two) + " " + Name(three));
    }
    void AddCorrelationPlotToReport(const QString& key, ReportPicture p) override
    {
        log.push_back("correlation " + key.toStdString() + " " + Name(p));
    }
    bool mnuNewReport_Click() override
    {
        log.push_back("new report");
        // Stands in for the real creation of a report: the command goes on to add its picture only
        // after this call returns true. When creation is refused the count stays as it was.
        if (newReportCreated)
            state->OpenReportList->alNumberOfReports = 1;
        return newReportCreated;
    }
    bool ReportViewerIsShown() override { return viewerShown; }
    void NoteBookMenu_Click() override { log.push_back("show viewer"); }
};

struct RecordingStatistics : StatisticsDisplay {
    // Keeps the argument of each call, so a single expected value also proves that the statistics
    // were shown exactly once.
    std::vector<long> shown;
    void ShowStatistics(long gridContent) override { shown.push_back(gridContent); }
};

struct RecordingWriters : ExportWriters {
    std::vector<std::string> log;
    // Keeps the last export handed over, so its key, threshold and cut-off counter can be checked
    // after SetupExport has returned.
    VariographyExport variography;
    void WriteDataPlotToFile(const QString& f) override { log.push_back("data " + f.toStdString()); }
    void WriteHistogramToFile(const QString& f) override { log.push_back("histogram " + f.toStdString()); }
    void WriteContourGridToFile(const QString& f) override { log.push_back("contour " + f.toStdString()); }
    void WriteBlockStructureToFile(const QString& f) override { log.push_back("blocks " + f.toStdString()); }
    void WriteSampleDesignToFile(const QString& f) override { log.push_back("design " + f.toStdString()); }
    void WriteCostCurveToFile(const QString& f) override { log.push_back("cost " + f.toStdString()); }
    void WriteCostCurveWithConfidenceToFile(const QString& f) override
    {
        log.push_back("cost with confidence " + f.toStdString());
    }
    void WriteVariographyToFile(const VariographyExport& v, const QString& f) override
    {
        variography = v;
        log.push_back("variography " + f.toStdString());
    }
};

// A started program's state with a plan view, two contaminants and a data map.
struct PictureState : ::testing::Test {
    // Declared before the reference below because members are initialised in order of declaration:
    // the scope has to exist by the time State() is called.
    ProgramStateScope scope;
    ProgramState& s = State();
    RecordingWindows windows;
    bool addToReport = false;

    void SetUp() override
    {
        // Runs before the assignments below, so that the values chosen for the tests are the ones
        // that stand.
        modGlobalVariables::InitializeGlobalVariables();
        s.PictureProperties->ShowingXY = true;
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 1;
        s.PictureContent = 1;
        s.ReadyStatusText = "Ready";
        // A new list for each test, so a report counted in one test cannot keep the next from
        // being offered a new one.
        s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
        // The layer arrays are indexed by item number, and the tests read and write entries 1 and
        // 2, so they need room before the first access.
        for (runtime::Array1<long>* layers : {&s.CurrentXLayerIndex, &s.CurrentYLayerIndex, &s.CurrentZLayerIndex})
            layers->ReDim(0, 11);
        // Connects the fake drawing with the report flag, so that a successful Redraw on these
        // windows switches the flag on.
        windows.addToReport = &addToReport;
    }

    // Bound values along easting, northing and depth.
    void Levels(long x, long y, long z) { s.DataLevelCounts = runtime::Array1<long>::FromVector({x, y, z}, 0); }

    void Grid(long item, qint32 nx, qint32 ny, qint32 nz)
    {
        // One grid per item, filed under the item number as text, so two items can have different
        // numbers of layers in the same test.
        auto grid = std::make_shared<clsGeospatialParameters>();
        grid->setNumberOfX(nx);
        grid->setNumberOfY(ny);
        grid->setNumberOfZ(nz);
        s.GeospatialParameters->Add(QString::number(item), grid);
    }
};

// ---- The pop-up menus.

TEST_F(PictureState, ZoomAndShiftModesExcludeEachOtherWithTheirCheckMarksAndLines)
{
    // The calls of this test build on one another without a reset: each block starts from the
    // modes and check marks the previous one left behind.
    ZoomMenu_Click(windows, s);
    EXPECT_TRUE(s.ZoomInMode);
    EXPECT_TRUE(windows.checks["ZoomMenu"]);
    ZoomMenu_Click(windows, s);
    EXPECT_FALSE(s.ZoomInMode);
    EXPECT_FALSE(s.ZoomOutMode);
    EXPECT_FALSE(windows.checks["ZoomMenu"]);
    EXPECT_FALSE(windows.checks["ZoomOutMenu"]);

    ZoomOutMenu_Click(windows, s);
    // Zoom Out is on at this point, so the checks below show one mode replacing the other,
    // together with its check mark.
    ZoomMenu_Click(windows, s);
    EXPECT_TRUE(s.ZoomInMode);
    EXPECT_FALSE(s.ZoomOutMode) << "Zoom In ends Zoom Out";
    EXPECT_FALSE(windows.checks["ZoomOutMenu"]);

    // Shift on ends both zoom modes and shows its two lines.
    ShiftPictureMenu_Click(windows, s);
    EXPECT_TRUE(s.ShiftMode);
    EXPECT_TRUE(windows.checks["ShiftPictureMenu"]);
    EXPECT_FALSE(s.ZoomInMode);
    EXPECT_FALSE(windows.checks["ZoomMenu"]);
    EXPECT_TRUE(windows.shiftLines);

    // Zoom while shifting ends the shift and hides all three lines.
    windows.traceLine = true;
    ZoomOutMenu_Click(windows, s);
    EXPECT_TRUE(s.ZoomOutMode);
    // Besides the mode itself, its check mark and lines must go too; a line left visible would
    // suggest that shifting is still possible.
    EXPECT_FALSE(s.ShiftMode);
    EXPECT_FALSE(windows.checks["ShiftPictureMenu"]);
    EXPECT_FALSE(windows.shiftLines);
    EXPECT_FALSE(windows.traceLine);

    // Shift off hides the trace line.
    ShiftPictureMenu_Click(windows, s);
    // Set by hand because the commands so far have hidden the trace line; without this the check
    // below would pass even if switching off did nothing.
    windows.traceLine = true;
    ShiftPictureMenu_Click(windows, s);
    EXPECT_FALSE(s.ShiftMode);
    EXPECT_FALSE(windows.traceLine);
    EXPECT_FALSE(windows.shiftLines);
}

TEST_F(PictureState, RestoreFitsThePictureAndPlacesThePolygonLinesAgainOnlyInThePlanView)
{
    struct Case {
        qint32 content;
        bool planView;
        bool tool;
        qint32 lines;
        std::vector<std::string> polygonCalls;
    };
    // The first four rows each break one condition for touching the polygon lines: picture 12,
    // picture 11, a view other than the plan, and no tool switched on. The last two meet them all.
    // With 4 lines the controls are unloaded and loaded again; with 0 lines they are unloaded and
    // there is nothing to load.
    const std::vector<Case> cases = {
        {12, true, true, 4, {}},
        {11, true, true, 4, {}},
        {8, false, true, 4, {}},
        {8, true, false, 4, {}},
        {8, true, true, 4, {"unload lines", "load lines"}},
        {1, true, true, 0, {"unload lines"}},
    };
    for (const Case& c : cases) {
        RecordingWindows w;
        s.PictureContent = c.content;
        s.PictureProperties->ShowingXY = c.planView;
        s.PictureProperties->ShowingXZ = !c.planView;
        // Zoom, zoom-in and shift are switched on again for each case, because the command in the
        // previous round has cleared them and the checks would otherwise prove nothing.
        s.PictureProperties->ThePictureIsZoomed = true;
        s.SelectToolOn = c.tool;
        s.ZoomInMode = true;
        s.ShiftMode = true;
        s.WorkingPolygons.CurrentPolygonLevel = 2;
        // The line count is stored under level 2 because that is the current polygon level set
        // just above; a count under another level would not be the one in question.
        s.WorkingPolygons.WorkingPolygonLineCount(2) = c.lines;
        RestoreMenu_Click(w, s);
        const std::string label = std::to_string(c.content);
        EXPECT_FALSE(s.PictureProperties->ThePictureIsZoomed) << label;
        EXPECT_FALSE(s.ZoomInMode || s.ZoomOutMode || s.ShiftMode) << label;
        EXPECT_FALSE(w.shiftLines) << label;
        std::vector<std::string> polygonCalls;
        // Picks out "unload lines" and "load lines" by their common word, so legend, drawing and
        // other entries do not disturb the comparison.
        for (const std::string& e : w.log)
            if (e.find("lines") != std::string::npos)
                polygonCalls.push_back(e);
        EXPECT_EQ(polygonCalls, c.polygonCalls) << label;
        // The legend moves before the picture is fitted again.
        ASSERT_GE(w.log.size(), 2u) << label;
        EXPECT_EQ(w.log[0], "legend to corner") << label;
        EXPECT_EQ(w.log[1], "redraw") << label;
    }
}

TEST_F(PictureState, RestoreForgetsTheGisZoomOnlyOnThePlanViewWithLayers)
{
    for (const bool layers : {false, true}) {
        RecordingWindows w;
        w.gisZoomed = true;
        s.PictureProperties->ShowingGIS = layers;
        RestoreMenu_Click(w, s);
        // Without layers the remembered zoom stays true, and with layers it becomes false, hence
        // the negation.
        EXPECT_EQ(w.gisZoomed, !layers);
    }
}

TEST_F(PictureState, FormatTakesTheGraphRoundTripForGraphsAndHistograms)
{
    // Pictures 12, 2, 6 and 5 go to the graph formats, and 8, 27 and 1 to the map formats. The
    // picture code is passed on unchanged, so 27 must appear as "map format 27".
    const std::vector<std::pair<qint32, std::string>> cases = {
        {12, "graph format 12"}, {8, "map format 8"},  {2, "graph format 2"},  {6, "graph format 6"},
        {5, "graph format 5"},   {27, "map format 27"}, {1, "map format 1"},
    };
    for (const auto& [content, expected] : cases) {
        RecordingWindows w;
        s.PictureContent = content;
        PictureFormat_Click(w, s);
        // Comparing the whole log also fixes the order: the formats are edited first and the
        // picture is drawn afterwards, so the drawing can use the new settings.
        EXPECT_EQ(w.log, (std::vector<std::string>{expected, "redraw"})) << content;
    }
    RecordingWindows w;
    s.PictureContent = 11;
    PictureFormat_Click(w, s);
    EXPECT_EQ(w.log, std::vector<std::string>{"redraw"}) << "the sampling extent has no formats";
}

TEST_F(PictureState, CostLinesFollowTheirCheckMarkAndPolygonItemsNeedTheTools)
{
    mnuCostLinePointerOn_Click(windows);
    EXPECT_TRUE(windows.costLines);
    EXPECT_TRUE(windows.checks["mnuCostLinePointerOn"]);
    // The second click has to read the state left by the first, since the command receives only
    // the windows and no program state.
    mnuCostLinePointerOn_Click(windows);
    EXPECT_FALSE(windows.costLines);
    mnuCostLineQuery_Click(windows);
    EXPECT_TRUE(windows.Logged("cost line query"));

    // With no polygon commands at hand the three items must do nothing; a call through the null
    // pointer would end the test run.
    CopyPolygonMenu_Click(nullptr);
    PastePolygonMenu_Click(nullptr);
    InsertAVertexMenu_Click(nullptr);
    RecordingPolygons polygons;
    CopyPolygonMenu_Click(&polygons);
    PastePolygonMenu_Click(&polygons);
    InsertAVertexMenu_Click(&polygons);
    EXPECT_EQ(polygons.log, (std::vector<std::string>{"copy", "paste", "insert"}));
}

// ---- The tool keys.

TEST_F(PictureState, ToolKeysRunTheirCommandsAfterBringingUpTheMapWindow)
{
    RecordingPolygons polygons;
    RecordingStatistics statistics;
    using Log = std::vector<std::string>;
    // Each log opens with the map window and then the command itself. The closing steps follow in
    // a fixed order: menu rules, idle text, mouse pointer.
    const std::vector<std::pair<const char*, Log>> cases = {
        {"OpenTool", {"show map", "open", "rules", "status Ready", "pointer"}},
        {"SaveTool", {"show map", "save", "rules", "status Ready", "pointer"}},
        // A print's own text stays: it says where the file went.
        {"PrintTool", {"show map", "print", "rules", "pointer"}},
        {"CopyTool", {"show map", "copy picture", "rules", "status Ready", "pointer"}},
    };
    for (const auto& [key, log] : cases) {
        RecordingWindows w;
        // Services are given by position: windows, polygon commands, reports, statistics. The null
        // in third place means that there are no reports here.
        PictureCommandServices sv{w, &polygons, nullptr, &statistics};
        RunToolKey(key, sv, s);
        EXPECT_EQ(w.log, log) << key;
    }
    // The polygon tools toggle without touching the map window.
    for (const char* key : {"SelectTool", "SpaceDefinitionManagerTool"}) {
        RecordingWindows w;
        PictureCommandServices sv{w, &polygons};
        RunToolKey(key, sv, s);
        EXPECT_FALSE(w.Logged("show map")) << key;
        EXPECT_TRUE(w.Logged("status Ready")) << key;
    }
    // The polygon log is shared by both loops, so it also proves that the four keys of the first
    // loop called no polygon command.
    EXPECT_EQ(polygons.log, (std::vector<std::string>{"select", "space manager"}));
    // Without their windows the keys end as usual.
    RecordingWindows w;
    PictureCommandServices bare{w};
    for (const char* key : {"SelectTool", "StatisticsTool", "InformationTool", "AddToReport", "NoSuchKey"})
        RunToolKey(key, bare, s);
    // Five keys, five idle texts: a missing service and an unknown key still pass through the
    // common ending and do not leave the status text or the pointer behind.
    EXPECT_EQ(w.Count("status Ready"), 5);
}

TEST_F(PictureState, StatisticsShowAllContaminantsOnlyForAPooledItemOnTheDataMapOrTheGrid)
{
    struct Case {
        long item;
        qint32 content;
        long expected;
    };
    // With two contaminants, item 3 lies beyond the last single one and is the pooled item. On
    // pictures 1 and 7 it asks for 2, and on 8 and 13 for 1. Items 1 and 2 ask for 1 even on those
    // first two pictures.
    for (const Case& c : std::vector<Case>{{3, 1, 2}, {3, 7, 2}, {3, 8, 1}, {3, 13, 1}, {1, 1, 1}, {2, 7, 1}}) {
        RecordingStatistics statistics;
        PictureCommandServices sv{windows, nullptr, nullptr, &statistics};
        s.CurrentContaminantIndex = c.item;
        s.PictureContent = c.content;
        RunToolKey("StatisticsTool", sv, s);
        EXPECT_EQ(statistics.shown, std::vector<long>{c.expected}) << c.item << " on " << c.content;
    }
}

TEST_F(PictureState, AddToReportHandsThePictureByItsKindAndTheThreeDView)
{
    struct Case {
        qint32 content;
        bool threeD;
        std::string call;
    };
    // The 3-D view counts only for some pictures: 17 and 1 are handed over as 3-D when it is on,
    // while 13, 2 and 5 stay 2-D. The prior and Bayesian maps always pass 2-D first, followed by
    // 3-D or none according to the view.
    const std::vector<Case> cases = {
        {17, true, "result 17 3-D"},        {17, false, "result 17 2-D"},
        {13, true, "result 13 2-D"},        {1, true, "result 1 3-D"},
        {2, true, "result 2 2-D"},          {5, true, "correlation 5 2-D"},
        {30, true, "prior 30 2-D 3-D"},     {31, false, "prior 31 2-D none"},
        {25, true, "bayesian 25 2-D 3-D"},  {29, false, "bayesian 29 2-D none"},
    };
    // One open report keeps the command from offering a new one, and the viewer marked as shown
    // below keeps it from opening that, so each log holds just the hand-over.
    s.OpenReportList->alNumberOfReports = 1;
    for (const Case& c : cases) {
        RecordingReports reports;
        reports.state = &s;
        reports.viewerShown = true;
        RecordingWindows w;
        PictureCommandServices sv{w, nullptr, &reports};
        s.PictureContent = c.content;
        s.ThreeDViewIsOn = c.threeD;
        RunToolKey("AddToReport", sv, s);
        EXPECT_EQ(reports.log, std::vector<std::string>{c.call}) << c.content;
        EXPECT_TRUE(w.Logged("status Ready")) << c.content;
    }
}

TEST_F(PictureState, AddToReportOffersANewReportFirstAndEndsSilentlyWhenNoneIsMade)
{
    RecordingReports reports;
    reports.state = &s;
    reports.newReportCreated = false;
    PictureCommandServices sv{windows, nullptr, &reports};
    s.PictureContent = 8;
    RunToolKey("AddToReport", sv, s);
    EXPECT_EQ(reports.log, std::vector<std::string>{"new report"});
    // A refused report ends the command before the common closing steps, unlike the other keys, so
    // neither the idle text nor the menu rules appear.
    EXPECT_FALSE(windows.Logged("status Ready"));
    EXPECT_FALSE(windows.Logged("rules"));

    reports.log.clear();
    reports.newReportCreated = true;
    RunToolKey("AddToReport", sv, s);
    // The order matters: the report has to exist before the result is added, and the viewer is
    // opened last because it was not shown yet.
    EXPECT_EQ(reports.log, (std::vector<std::string>{"new report", "result 8 2-D", "show viewer"}));
    EXPECT_TRUE(windows.Logged("status Ready"));
}

TEST_F(PictureState, OutputToFileWritesOnlyAfterAChosenFile)
{
    RecordingWriters writers;
    PictureCommandServices sv{windows};
    // Assigned by name so that polygons, reports and statistics can stay unset.
    sv.Writers = &writers;
    windows.csvChosen = false;
    RunToolKey("CopyToFileTool", sv, s);
    EXPECT_TRUE(writers.log.empty());
    // Cancelling the file choice is still a normal end of the command, with the idle text put
    // back.
    EXPECT_TRUE(windows.Logged("status Ready"));
    windows.csvChosen = true;
    RunToolKey("CopyToFileTool", sv, s);
    // The fixture shows picture 1, which belongs to the data writer, and the path is the one the
    // fake dialog supplied.
    EXPECT_EQ(writers.log, std::vector<std::string>{"data /tmp/out.csv"});
}

// ---- Levels.

TEST_F(PictureState, DataLevelsMoveWithinOneToTheCountLessOne)
{
    struct Case {
        long count;
        long level;
        LevelDirection direction;
        long expected;
    };
    const auto H = LevelDirection::Higher;
    const auto L = LevelDirection::Lower;
    // N bound values enclose N - 1 levels, so 5 bounds allow levels 1 to 4: from 3 a step up gives
    // 4, and from 4 it stays at 4. A step down stops at 1. Level 0 is the reset state: up leads to
    // 1, while down leaves it at 0.
    const std::vector<Case> cases = {
        {5, 4, H, 4}, {5, 3, H, 4}, {5, 1, L, 1}, {5, 2, L, 1},
        {1, 0, H, 0}, {1, 1, H, 1},  // one bound value: no level to reach
        {5, 0, H, 1}, {5, 0, L, 0},  // after a reset
    };
    for (const Case& c : cases) {
        // The count under test goes to the depth axis, because the plan view is showing and its
        // levels are slices through depth.
        Levels(3, 3, c.count);
        s.CurrentXYDataLevel = c.level;
        const std::vector<LevelStep> steps = LevelSteps(s, c.direction);
        // A step is returned even when the level cannot move, in which case its target equals the
        // current level, so the first entry can be read for each case.
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].To, c.expected) << c.count << " bounds, level " << c.level;
    }
    // The other views use their own axis.
    Levels(4, 6, 2);
    s.PictureProperties->ShowingXY = false;
    s.PictureProperties->ShowingXZ = true;
    s.CurrentXZDataLevel = 4;
    // The easting-depth view steps along northing: 6 bounds make 5 levels, so 4 can still go up to
    // 5.
    EXPECT_EQ(LevelSteps(s, H)[0].To, 5);
    s.PictureProperties->ShowingXZ = false;
    s.PictureProperties->ShowingYZ = true;
    s.CurrentYZDataLevel = 3;
    // The view across northing and depth steps along easting: 4 bounds make 3 levels, so level 3
    // is already the last.
    EXPECT_EQ(LevelSteps(s, H)[0].To, 3);
}

TEST_F(PictureState, GridLayersReachEveryBlockAndEachItemKeepsItsOwn)
{
    Grid(1, 4, 4, 5);
    Grid(2, 4, 4, 2);
    s.PictureContent = 8;
    s.CurrentZLayerIndex(1) = 1;
    PictureCommandServices sv{windows};
    std::vector<long> reached;
    // Six steps from layer 1 in a grid of 5 give 2, 3, 4, 5 and then 5 twice. Grid layers are
    // blocks and not bounds, so the last one equals the count, whereas data levels stop one short
    // of it.
    for (int i = 0; i < 6; ++i) {
        RunToolKey("HigherLevelTool", sv, s);
        reached.push_back(s.CurrentZLayerIndex(1));
    }
    EXPECT_EQ(reached, (std::vector<long>{2, 3, 4, 5, 5, 5}));
    EXPECT_EQ(s.LastXYLevel, 5);
    s.CurrentContaminantIndex = 2;
    RunToolKey("HigherLevelTool", sv, s);
    RunToolKey("HigherLevelTool", sv, s);
    // Item 2 has only two layers and stops there, while item 1 still has the 5 it reached before;
    // a shared index would have changed both.
    EXPECT_EQ(s.CurrentZLayerIndex(2), 2);
    EXPECT_EQ(s.CurrentZLayerIndex(1), 5);
}

TEST_F(PictureState, LevelKeysOnPicturesWithoutLevelsOnlyEndTheCommand)
{
    Levels(3, 3, 5);
    s.CurrentXYDataLevel = 2;
    for (const qint32 content : {2, 5, 6, 12, 32, 33}) {
        RecordingWindows w;
        PictureCommandServices sv{w};
        s.PictureContent = content;
        RunToolKey("HigherLevelTool", sv, s);
        EXPECT_EQ(s.CurrentXYDataLevel, 2) << content;
        EXPECT_FALSE(w.Logged("redraw 2-D")) << content;
        // The menu rules run twice on picture 2 and once on the others. The exact count is checked
        // so that a change in either path is noticed.
        EXPECT_EQ(w.Count("rules"), content == 2 ? 2 : 1) << content;
        EXPECT_TRUE(w.Logged("status Ready")) << content;
    }
    // At the last level nothing is drawn either.
    s.PictureContent = 1;
    // Five depth bounds make 4 the last level, so the step has nowhere to go and the log holds
    // only the opening and closing steps, without a drawing.
    s.CurrentXYDataLevel = 4;
    RecordingWindows w;
    PictureCommandServices sv{w};
    RunToolKey("HigherLevelTool", sv, s);
    EXPECT_EQ(w.log, (std::vector<std::string>{"show map", "rules", "status Ready", "pointer"}));
}

TEST_F(PictureState, ThePolygonLevelFollowsThePlanViewLevelWhileAToolIsOn)
{
    Levels(3, 3, 6);
    s.SelectToolOn = true;
    s.CurrentXYDataLevel = 1;
    s.WorkingPolygons.CurrentPolygonLevel = 1;
    // Only level 3 is given lines, so the first step, to level 2, meets an empty level and the
    // second step a filled one.
    s.WorkingPolygons.WorkingPolygonLineCount(3) = 5;
    s.PolygonIsBeingEdited = true;
    PictureCommandServices sv{windows};

    RunToolKey("HigherLevelTool", sv, s);
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 2);
    EXPECT_TRUE(s.PolygonIsBeingDrawn) << "a level without lines takes a new polygon";
    // Editing needs an existing polygon, so moving to an empty level replaces the editing flag
    // with the drawing flag.
    EXPECT_FALSE(s.PolygonIsBeingEdited);
    EXPECT_FALSE(windows.Logged("load lines"));

    RunToolKey("HigherLevelTool", sv, s);
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 3);
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
    // Each step takes away the lines of the level it leaves, two in all, but lines are loaded only
    // for level 3, the one that has some.
    EXPECT_EQ(windows.Count("unload lines"), 2);
    EXPECT_EQ(windows.Count("load lines"), 1);

    // A grid keeps the drawing flags as they are.
    Grid(1, 2, 2, 4);
    s.PictureContent = 7;
    s.CurrentZLayerIndex(1) = 1;
    s.PolygonIsBeingDrawn = false;
    RunToolKey("HigherLevelTool", sv, s);
    // The step goes from grid layer 1 to 2, and the polygon level follows from 3 back to 2. Level
    // 2 has no lines, yet the drawing flag stays off, unlike on the data map above.
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 2);
    EXPECT_FALSE(s.PolygonIsBeingDrawn);
}

TEST_F(PictureState, APolygonToolRefusesALevelBeyondThirty)
{
    Levels(3, 3, 40);
    s.SpaceDefinitionToolOn = true;
    // Forty depth bounds make 39 levels, so the picture itself could go on to 31. Only the polygon
    // tool stands in the way, and the refusal must leave both the picture level and the polygon
    // level at 30.
    s.CurrentXYDataLevel = 30;
    s.WorkingPolygons.CurrentPolygonLevel = 30;
    PictureCommandServices sv{windows};
    RunToolKey("HigherLevelTool", sv, s);
    EXPECT_EQ(s.CurrentXYDataLevel, 30);
    EXPECT_EQ(s.WorkingPolygons.CurrentPolygonLevel, 30);
    EXPECT_FALSE(windows.Logged("redraw 2-D"));
    EXPECT_TRUE(windows.Logged("tell Polygons can be drawn on at most 30 levels; this picture has 39 levels."));
    EXPECT_TRUE(windows.Logged("status Ready"));
    // Without a tool the level goes on, as do the other views with a tool.
    s.SpaceDefinitionToolOn = false;
    RunToolKey("HigherLevelTool", sv, s);
    // The same step from the same level succeeds once the tool is off, which shows that the limit
    // belongs to the polygons and not to the picture.
    EXPECT_EQ(s.CurrentXYDataLevel, 31);
}

TEST_F(PictureState, HandPlacedSamplesOfTheNewSliceAreShownAfterTheRedraw)
{
    Levels(3, 3, 4);
    s.CurrentXYDataLevel = 1;
    s.PlacingUserDefinedSamples = true;
    s.PictureProperties->ZCrossMin = 10;
    s.PictureProperties->ZCrossMax = 20;
    PictureCommandServices sv{windows};
    RunToolKey("HigherLevelTool", sv, s);
    // The position is looked up because the drawing is not the first entry; the map window is
    // brought up before it.
    const auto redraw = std::find(windows.log.begin(), windows.log.end(), "redraw 2-D");
    ASSERT_NE(redraw, windows.log.end());
    // The vertices must be shown directly after the drawing, using the slice bounds the state
    // holds by then.
    EXPECT_EQ(*(redraw + 1), "reveal 10..20");
}

// ---- Views, histogram, 3-D.

TEST_F(PictureState, PerspectivesResetDataLevelsAndRedrawOnlyMapsWithThatView)
{
    struct Case {
        qint32 content;
        bool redraws;
        bool resetsLevel;
    };
    // Three groups of pictures: 1, 13 and 18 are redrawn and go back to level 1; 9 and 7 are
    // redrawn but keep data level 3; the remaining ones are not redrawn and keep their level as
    // well.
    for (const Case& c : std::vector<Case>{{1, true, true},   {13, true, true},  {18, true, true}, {9, true, false},
                                           {7, true, false},  {25, false, false}, {19, false, false},
                                           {20, false, false}, {32, false, false}, {33, false, false},
                                           {12, false, false}}) {
        RecordingWindows w;
        s.PictureContent = c.content;
        s.CurrentXZDataLevel = 3;
        // Switched on for each case, so the cleared flag below is the work of the change of
        // perspective, even for pictures that are not redrawn.
        s.PictureProperties->ThePictureIsZoomed = true;
        ChangePerspective(2, w, s);
        EXPECT_TRUE(s.PictureProperties->ShowingXZ);
        EXPECT_FALSE(s.PictureProperties->ShowingXY || s.PictureProperties->ShowingYZ);
        EXPECT_FALSE(s.PictureProperties->ThePictureIsZoomed);
        EXPECT_EQ(w.Logged("redraw 2-D"), c.redraws) << c.content;
        EXPECT_EQ(s.CurrentXZDataLevel, c.resetsLevel ? 1 : 3) << c.content;
        // The menu rules run even where nothing is drawn, because the plane flags have changed in
        // each case.
        EXPECT_TRUE(w.Logged("rules"));
    }
    // Back on the plan view the GIS zoom returns only with layers shown.
    windows.gisZoomed = true;
    s.PictureProperties->ThePictureIsZoomed = false;
    // Perspective 1 is the plan view and 2 the easting-depth view. The remembered zoom is on here,
    // but without layers it must not reach the picture.
    ChangePerspective(1, windows, s);
    EXPECT_FALSE(s.PictureProperties->ThePictureIsZoomed);
    s.PictureProperties->ShowingGIS = true;
    ChangePerspective(1, windows, s);
    EXPECT_TRUE(s.PictureProperties->ThePictureIsZoomed);
    // An unknown perspective changes nothing.
    ChangePerspective(4, windows, s);
    EXPECT_TRUE(s.PictureProperties->ShowingXY);
}

TEST_F(PictureState, ShowHistogramMapsEachPictureToItsHistogram)
{
    // Pictures 1, 7 and 18 lead to histogram 2 and the other codes to 6. Picture 6 maps to itself
    // and still runs the rules and the drawing.
    for (const auto& [content, histogram] : std::vector<std::pair<qint32, qint32>>{
             {1, 2}, {7, 2}, {18, 2}, {8, 6}, {19, 6}, {13, 6}, {32, 6}, {6, 6}}) {
        RecordingWindows w;
        s.PictureContent = content;
        ShowHistogramMenu_Click(w, s);
        EXPECT_EQ(s.PictureContent, histogram) << content;
        EXPECT_EQ(w.log, (std::vector<std::string>{"rules", "redraw 2-D"})) << content;
    }
    RecordingWindows w;
    s.PictureContent = 2;
    ShowHistogramMenu_Click(w, s);
    // Histogram 2 already on show ends the command at once: no rules and no drawing, unlike
    // picture 6 above.
    EXPECT_TRUE(w.log.empty());
}

TEST_F(PictureState, TheThreeDViewTogglesAndTheReportKeyWaitsForAWholeDrawing)
{
    addToReport = true;
    mnuViewThreeD_Click(windows, s);
    EXPECT_TRUE(s.ThreeDViewIsOn);
    EXPECT_TRUE(windows.checks["mnuViewThreeD"]);
    // True again only because the drawing succeeded; the failing case further down shows that the
    // command itself switches the key off first.
    EXPECT_TRUE(addToReport);
    mnuViewThreeD_Click(windows, s);
    EXPECT_FALSE(s.ThreeDViewIsOn);
    EXPECT_EQ(windows.Count("redraw"), 2);
    // Either way the command ends on the idle text, put up before the drawing so that what the
    // drawing says stays.
    EXPECT_EQ(windows.log,
              (std::vector<std::string>{"status Ready", "redraw", "rules", "status Ready", "redraw", "rules"}));

    windows.drawSucceeds = false;
    // Starts as true, so that false afterwards can come only from the command, since a failed fake
    // drawing does not touch the flag.
    addToReport = true;
    mnuViewThreeD_Click(windows, s);
    // The view stays switched on although the drawing failed, and the menu rules still run as the
    // last step.
    EXPECT_TRUE(s.ThreeDViewIsOn);
    EXPECT_FALSE(addToReport) << "a failed hand-off keeps the report key off";
    EXPECT_EQ(windows.log.back(), "rules");
}

TEST_F(PictureState, RadiusDialogIsFollowedByARedrawWhateverItsAnswer)
{
    SetCircleRadiusMenu_Click(windows);
    // The dialog returns no answer to the command, so the drawing follows without a condition, and
    // it must come second to pick up a changed radius.
    EXPECT_EQ(windows.log, (std::vector<std::string>{"radius dialog", "redraw"}));
}

TEST(PictureCommands, ContouredMaps)
{
    for (long code = 0; code <= 34; ++code) {
        // The codes from 0 to 34 are all tried, so gaps count as much as members: 31 and 33 are
        // contoured, but 32 and 34 are not. A new contoured picture has to be added here as well.
        const bool contoured = code == 8 || code == 9 || code == 10 || code == 14 || code == 17 ||
                               (code >= 23 && code <= 31) || code == 33;
        EXPECT_EQ(IsAContouredMap(code), contoured) << code;
    }
}

// ---- The data-level dialog.

struct RecordingLevelsDialog : DataLevelsDialog {
    // Axes are numbered 0 for easting, 1 for northing and 2 for depth, the same order as in
    // DataLevelCounts.
    long counts[3] = {0, 0, 0};
    // Keyed by axis and level number, with levels counted from 1. Reading a level that was never
    // set gives 0.
    std::map<std::pair<int, long>, double> levels;
    double minima[3] = {}, maxima[3] = {};
    std::vector<std::string> log;
    // What the user leaves in the dialog.
    std::function<void(RecordingLevelsDialog&)> edit;

    void SetNumberOfLevels(int axis, long count) override { counts[axis] = count; }
    void SetLevel(int axis, long i, double v) override { levels[{axis, i}] = v; }
    void SetDirectionBounds(int axis, double mn, double mx) override
    {
        minima[axis] = mn;
        maxima[axis] = mx;
    }
    void LaunchDataLevelsForm() override
    {
        log.push_back("launch");
        // Runs the user's part inside the launch call, so the command's filling is complete before
        // it and the reading back comes after it, as with a dialog that blocks until it is closed.
        if (edit)
            edit(*this);
    }
    long NumberOfLevels(int axis) override { return counts[axis]; }
    double Level(int axis, long i) override { return levels[{axis, i}]; }
    void RemoveTheForm() override { log.push_back("remove"); }
};

TEST_F(PictureState, TheDataLevelDialogEditsTheLevelsAndTheViewsStartAtLevelOne)
{
    // Two easting levels, no northing levels and three depth levels: enough to test dropping an
    // axis, filling an empty one and leaving one alone.
    Levels(2, 0, 3);
    s.XDataLevels = runtime::Array1<double>::FromVector({0, 100});
    s.ZDataLevels = runtime::Array1<double>::FromVector({0, 5, 10});
    s.GlobalVerticalMinimum = -1;
    s.GlobalVerticalMaximum = 12;
    s.CurrentXYDataLevel = 2;
    RecordingLevelsDialog dialog;
    dialog.edit = [](RecordingLevelsDialog& d) {
        // These checks run while the dialog is open and so prove what the command filled in: the
        // third depth level and the global vertical bounds.
        EXPECT_EQ(d.Level(2, 3), 10);
        EXPECT_EQ(d.minima[2], -1);
        EXPECT_EQ(d.maxima[2], 12);
        d.counts[0] = 0;  // every easting level dropped
        // The count has to be raised along with the levels, since the count decides how many are
        // read back.
        d.counts[1] = 2;
        d.SetLevel(1, 1, 7);
        d.SetLevel(1, 2, 9);
    };
    SetDataLevelsMenu_Click(dialog, windows, s);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"launch", "remove"}));
    EXPECT_EQ(s.DataLevelCounts(0), 0);
    // An axis left without levels has its array released, not merely its count set to 0, so code
    // that reads it must look at the count first.
    EXPECT_FALSE(s.XDataLevels.IsAllocated());
    EXPECT_EQ(s.DataLevelCounts(1), 2);
    EXPECT_EQ(s.YDataLevels(2), 9);
    // The untouched depth axis comes back with its third value still 10.
    EXPECT_EQ(s.ZDataLevels(3), 10);
    // The level was 2 before the dialog; the bounds may have changed under it, so the view starts
    // again at the first level.
    EXPECT_EQ(s.CurrentXYDataLevel, 1);
    EXPECT_EQ(windows.log, std::vector<std::string>{"redraw 2-D"});
}

// ---- The export set-up.

TEST_F(PictureState, EachPictureGoesToItsWriter)
{
    struct Case {
        qint32 content;
        qint32 framework;
        std::string call;
    };
    // An empty call means that no writer is used. Picture 12 also depends on the decision
    // framework: 1 writes the curve with confidence, 2 the plain curve and 0 nothing.
    const std::vector<Case> cases = {
        {1, 1, "data f"},      {18, 1, "data f"},        {20, 1, "data f"},
        {2, 1, "histogram f"}, {4, 1, "histogram f"},    {6, 1, "histogram f"},
        {9, 1, "contour f"},   {33, 1, "contour f"},     {27, 1, "contour f"},
        {7, 1, "blocks f"},    {13, 1, "design f"},      {12, 1, "cost with confidence f"},
        {12, 2, "cost f"},     {12, 0, ""},              {32, 1, ""},
        {3, 1, ""},            {11, 1, ""},              {21, 1, ""},
    };
    for (const Case& c : cases) {
        RecordingWriters writers;
        s.PictureContent = c.content;
        s.DecisionFramework = c.framework;
        // None of these pictures has anything to tell, so the message callback is left empty.
        // Picture 5, which does use it, has a test of its own below.
        SetupExport("f", writers, s, {});
        EXPECT_EQ(writers.log, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << c.content << "/" << c.framework;
    }
}

TEST_F(PictureState, TheVariographyExportTakesTheSetShownOrTellsThatItIsIncomplete)
{
    s.PictureContent = 5;
    const QString item = "1";
    auto cutoffs = std::make_shared<clsIndicatorCutoffs>();
    // Only cut-off 2 gets a value; it is selected later in the test, after the ordinary kriging
    // set has been covered.
    cutoffs->setCutoffValue(2, 1.5);
    s.IndicatorCutoffs->Add(item, cutoffs);
    std::vector<QString> told;
    // Collects the messages by reference, so they add up over the calls, and the later check looks
    // at the last one.
    const auto tell = [&told](const QString& text) { told.push_back(text); };

    // No variography set and no model yet: nothing is written.
    RecordingWriters writers;
    SetupExport("v.csv", writers, s, tell);
    EXPECT_TRUE(writers.log.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "The variography of the ordinary kriging set is incomplete, so nothing was written to v.csv.");

    // Set and model are both filed under the item's key; with the two in place the same call that
    // was refused before now writes.
    s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), item);
    s.StructuralModels = std::make_shared<colStructuralModels>();
    const auto models = s.StructuralModels->Add(item);
    SetupExport("v.csv", writers, s, tell);
    ASSERT_EQ(writers.log, std::vector<std::string>{"variography v.csv"});
    EXPECT_EQ(writers.variography.Key, modModeling::OrdinaryKrigingKey());
    // No cut-off has been chosen yet, so the counter is 0 and the export carries the ordinary
    // kriging key.
    EXPECT_EQ(writers.variography.CutoffCounter, 0);
    EXPECT_EQ(writers.variography.Picture, s.PictureProperties.get());

    // Cut-off 2 at 1.5: its key and threshold, once both its slots carry the key.
    s.CurrentCutoffIndex = 2;
    const QString key = modModeling::CutoffKey(1.5);
    writers.log.clear();
    SetupExport("v.csv", writers, s, tell);
    // Slot 2 is there but does not yet carry the key for 1.5, so the set counts as incomplete and
    // nothing is written.
    EXPECT_TRUE(writers.log.empty());
    EXPECT_EQ(told.back(), "The variography of the indicator cut-off " + key +
                               " is incomplete, so nothing was written to v.csv.");
    // The key goes into both places, the parameter slot and the correlation model slot, before the
    // export is tried again.
    s.VariographyParameterSets->Item(item)->VariographyParameterCollection()->Item("2")->setCutoffKey(key);
    models->BasicCorrelationModels().Item("2")->setlsCutoffKey(key);
    SetupExport("v.csv", writers, s, tell);
    ASSERT_EQ(writers.log, std::vector<std::string>{"variography v.csv"});
    EXPECT_EQ(writers.variography.Key, key);
    EXPECT_EQ(writers.variography.Threshold, 1.5);
    // The counter is the chosen cut-off index, 2, and the threshold is the value stored for it,
    // 1.5, so the writer receives both the position and the value.
    EXPECT_EQ(writers.variography.CutoffCounter, 2);
    EXPECT_EQ(writers.variography.Parameters->CutoffKey(), key);
}

} // namespace
