/*
 * Drives the commands that edit, add and manage contaminants against a workspace database built
 * from a small CSV source, then compares the tables and program state they leave behind. Most
 * tests pass a fake set of windows that records the calls made on it. Its editor callback does the
 * user's work on the scratch table, by SQL or through a real editor session, before the command
 * writes the result back. The last tests run the commands over the main window, with handlers
 * registered beforehand that click through the real dialogs. Fixture, fake and helpers share the
 * program state and its open database, so the workspace has to be created before the helpers query
 * it.
 */
#include "FormsFixture.h"
#include "RowWrites.h"

#include "app/ui/forms/dataentry/DataCommandsOnScreen.h"
#include "app/ui/forms/dataentry/frmAddANewContaminant.h"
#include "app/ui/forms/dataentry/frmContaminantInclusionForm.h"
#include "app/ui/forms/dataentry/modDataCommands.h"
#include "app/workspace/lifecycle/modDataManagerUtilities.h"
#include "app/ui/logic/dataentry/DataEditorSession.h"
#include "platform/ui/EditableGridView.h"

#include <QDateTime>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <map>

namespace {

using modDataCommands::DataEditorAnswer;
using modDataCommands::DataEditorRequest;
using ui::MsgResult;

// Gives the first column of the query's rows as text, in the order the query returns them, and an
// empty list when there are no rows. Because the comparison is on text, a count of five is
// expected as "5". A query that can return several rows needs an ORDER BY for a stable comparison.
QStringList Column(const QString& sql)
{
    QStringList values;
    auto rs = State().WorkspaceDatabase.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext())
        values << rs.Fields(0).Value().toString();
    return values;
}

// Binds the values in order to the ? placeholders of the statement. It uses the same database
// object as the commands, so an edit made here from an editor callback is what the command finds
// in the scratch table afterwards.
void Execute(const QString& sql, std::initializer_list<dao::Value> values = {})
{
    State().WorkspaceDatabase.Execute(sql, std::vector<dao::Value>(values));
}

// Bound as a date value for SampleDate where a test inserts a scratch row by SQL, so the insert
// doesn't depend on a date text format.
const dao::Value kDate = dao::Value(QDateTime(QDate(2003, 1, 5), QTime(0, 0)));

// The windows as the commands see them: what they were asked, in order, and an editor that
// runs the test's edit on the scratch table.
struct FakeWindows : modDataCommands::DataCommandWindows {
    // Holds one entry per recorded call, in call order, so comparing the whole list checks the
    // sequence and also that no other recorded call was made.
    QStringList calls;
    std::vector<DataEditorRequest> editorRequests;
    // Has to be set before a command opens the editor: calling an empty std::function throws
    // std::bad_function_call. Assigning a new FakeWindows clears it along with the records, which
    // is why the tests set it again after such a reset.
    std::function<DataEditorAnswer(const DataEditorRequest&, int showing)> editor;
    NewContaminantAnswer newContaminant;
    uilogic::SelectorList analytes;
    bool registeredBox = false;

    DataEditorAnswer ShowDataEditor(const DataEditorRequest& request) override
    {
        // The request is stored before the callback runs, so the count passed as "showing" is 1
        // for the first opening and 2 when the command opens the editor again.
        editorRequests.push_back(request);
        calls << "editor";
        return editor(request, int(editorRequests.size()));
    }
    // Leaves no entry in calls, so the expected lists for a new contaminant begin with "editor",
    // or are empty when the command stops before that.
    NewContaminantAnswer AskForNewContaminant(const clsMediaData&) override { return newContaminant; }
    void ShowContaminantManager() override { calls << "manager"; }
    void SetUpTheProfessionalJudgmentView(const QString& name) override { calls << "painting " + name; }
    void PressToolbarKey(const QString& key) override { calls << key; }
    void ApplyRules() override { calls << "rules"; }
    void ClearPointInformationGrid() override { calls << "clear point information"; }
    void ResetupTheAnalyzeForm() override { calls << "reset up panel"; }
    void SetupAnalyzeForm() override
    {
        // Reads the flag at the moment of the call. A command that wants the full set-up must
        // therefore raise it first, which the test sees as "set up panel fully" rather than "set
        // up panel".
        calls << QStringLiteral("set up panel%1").arg(State().ControlPanelNeedsSetup ? " fully" : "");
    }
    // Kept as a value instead of a call entry, so the expected call lists don't mention the box.
    void SetRegisteredOnlyBox(bool checked) override { registeredBox = checked; }
    // Hands out a reference, so the command refills and selects in the fake's own list and the
    // test can inspect the outcome there.
    uilogic::SelectorList& AnalyteComboBox() override { return analytes; }
    void AnalyteComboBox_Click() override { calls << "analyte " + analytes.Text(); }
    void SetWaitPointer(bool) override {}
    runtime::ProgressSink* StatusBar() override { return nullptr; }
};

// Submits with the CAS numbers unchanged.
DataEditorAnswer Submitted(const DataEditorRequest& request)
{
    // An answer left as constructed counts as cancelled, which the cancelling tests rely on; a
    // submission has to clear the flag and supply the CAS numbers itself.
    DataEditorAnswer answer;
    answer.Canceled = false;
    answer.CasNumbers = request.CasNumbers;
    return answer;
}

// Soil: Lead with two co-located samples and one more, Zinc with one; groundwater: Lead.
struct DataCommands : FormsFixture {
    // GoogleTest builds a new fixture object for each test, so records don't carry over between
    // tests; within one test they pile up until windows is assigned anew.
    FakeWindows windows;

    // Replaces the sample rows but not the header, so rows passed in must keep the order chemical,
    // CAS, X, Y, depth, result, detected, medium, date. They also need a soil zinc row, because
    // the soil medium is found through zinc. Callers wrap the call in ASSERT_NO_FATAL_FAILURE,
    // since a failed ASSERT in here returns from this helper and not from the test.
    void StartWithWorkspace(const char* samples = "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                                  "Lead,7439-92-1,100,200,0,10,1,SO,2/5/2003\n"
                                                  "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
                                                  "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n"
                                                  "Lead,7439-92-1,120,210,2,0.5,0,GW,1/9/2003\n")
    {
        Start();
        ProgramState& s = State();
        const QString csv = folder.write(
            "samples.csv", QByteArray("Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n") + samples);
        ASSERT_EQ(CreateAndOpenWorkspace(csv).toStdString(), "");
        // Zinc occurs in soil alone, whereas lead is in soil and groundwater, so zinc's name is
        // enough to find the medium's number. MakeCurrent depends on this value.
        soil = State().MediaTypeOfContaminant(Index("Zinc"));
        // Inclusion decides which contaminants a pooled edit offers. Starting with everything
        // included lets a test exclude just the ones it is about.
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            s.ContaminantIsIncluded(i) = true;
        windows.editor = [](const DataEditorRequest& r, int) { return Submitted(r); };
    }

    // Gives the 1-based index of the first contaminant with this name, or 0 if there is none.
    // Medium 0 matches whichever medium comes first, so lead, which exists in two media, should be
    // looked up with its medium.
    long Index(const QString& name, long medium = 0) const
    {
        const ProgramState& s = State();
        for (long i = 1; i <= s.NumberOfContaminants; ++i)
            if (s.ContaminantNames(i) == name && (medium == 0 || s.MediaTypeOfContaminant(i) == medium))
                return i;
        return 0;
    }
    // Selects a contaminant together with the soil medium. The index may also be that of the pool,
    // which is NumberOfContaminants plus the medium's number: with 3 contaminants the soil pool is
    // 3 + soil. Works only after soil has been set.
    void MakeCurrent(long index)
    {
        State().CurrentContaminantIndex = index;
        State().MediaData->setMediaID(qint32(soil));
    }
    // The scratch table is dropped after a successful write-back and kept after a failed one, so
    // its presence tells the two outcomes apart.
    bool ScratchExists() const
    {
        return State().WorkspaceDatabase.TableDefs().Contains(modDataManagerUtilities::TemporarySelectedDataTable);
    }

    // Stays 0 until StartWithWorkspace has run.
    long soil = 0;
};

TEST_F(DataCommands, EditDataWritesTheEditedContaminantsBackAndDrawsTheDataMap)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long lead = Index("Lead", soil);
    const long zinc = Index("Zinc");
    struct Case {
        const char* what;
        long current;
        bool zincIncluded;
        std::vector<long> offered;
    };
    // The cases share one workspace and build on each other: the easting of 900 and the edited CAS
    // number written by the first are still there for the next. Lead is the first contaminant
    // offered in each, so CasNumbers(1) is lead's.
    const Case cases[] = {
        {"one contaminant", lead, true, {lead}},
        {"pooled soil", s.NumberOfContaminants + soil, true, {lead, zinc}},
        {"pooled soil, zinc excluded", s.NumberOfContaminants + soil, false, {lead}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.ContaminantIsIncluded(zinc) = c.zincIncluded;
        MakeCurrent(c.current);
        // Starts from another picture so that the later check for 1 proves the command changed it.
        s.PictureContent = 8;
        windows = FakeWindows{};
        windows.editor = [&](const DataEditorRequest& r, int) {
            // Moves the soil lead sample with result 8 from easting 150 to 900. That puts it
            // beyond the other samples, so the global maximum must become 900 if the extent is
            // worked out again after the write-back.
            Execute("UPDATE [Temporary Selected Data] SET [X] = 900 WHERE [Result] = '8'");
            DataEditorAnswer answer = Submitted(r);
            answer.CasNumbers(1) = "CAS-EDITED";
            return answer;
        };
        modDataCommands::mnuEditData_Click(windows);

        ASSERT_EQ(windows.editorRequests.size(), 1u);
        EXPECT_EQ(windows.editorRequests[0].ChemicalIdNumbers.ToVector(), c.offered);
        // The order matters: the edit comes first, then the refresh of what depends on the data,
        // and the map is drawn last.
        EXPECT_EQ(windows.calls, (QStringList{"editor", "rules", "clear point information", "reset up panel", "DataTool"}));
        EXPECT_EQ(s.PictureContent, 1);
        EXPECT_DOUBLE_EQ(s.GlobalEastingMaximum, 900);
        EXPECT_EQ(s.CasNumbers(lead), "CAS-EDITED");
        EXPECT_EQ(Column(QStringLiteral("SELECT [CASNumber] FROM [Data Summary] WHERE [TableIndexer] = %1").arg(lead)),
                  QStringList{"CAS-EDITED"});
        // The two samples at (100, 200, 0) form group 1, and the third, alone at its place, has 0.
        EXPECT_EQ(Column(QStringLiteral("SELECT [DuplicateID] FROM [Selected Data] WHERE [ChemicalId] = %1 "
                                        "ORDER BY [TableIndexer]").arg(lead)),
                  (QStringList{"1", "1", "0"}));
        // A pooled edit rewrites the excluded contaminant too, unchanged.
        EXPECT_EQ(Column(QStringLiteral("SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = %1").arg(zinc)),
                  QStringList{"35"});
        EXPECT_FALSE(ScratchExists());
    }
    // The editor hides name, media, CAS and the four trailing fields.
    EXPECT_EQ(windows.editorRequests[0].FieldIndicesToSuppress.ToVector(), (std::vector<long>{0, 9, 10, 11, 12, 7, 1}));
    // The request examined here is the one from the last case, since windows is replaced at the
    // start of each pass.
    EXPECT_EQ(windows.editorRequests[0].MediaName, "SO");
}

// The editor's logic over the request as the window runs it (loaded and checked), the case's
// edit in its grid, then Submit with the CAS box as the case leaves it.
DataEditorAnswer EditInTheEditor(const DataEditorRequest& r,
                                 const std::function<QString(uilogic::DataEditorSession&)>& edit)
{
    // Copies the request field by field into a session without a window, so a test can edit
    // through the editor's own grid and checks. A field added to the request has to be copied here
    // too before it can have an effect in these tests.
    uilogic::DataEditorSession editor;
    editor.PlexaFile = r.PlexaFile;
    editor.ChemicalIdNumbers = r.ChemicalIdNumbers;
    editor.ContaminantNames = r.ContaminantNames;
    editor.CasNumbers = r.CasNumbers;
    editor.NumberOfDataImportColumns = r.NumberOfDataImportColumns;
    editor.AutomaticErrorChecking = true;
    editor.MediaName = r.MediaName;
    editor.RecordSetName = r.RecordSetName;
    editor.PrimaryDataColumn = r.PrimaryDataColumn;
    editor.FieldIndicesToSuppress = r.FieldIndicesToSuppress;
    editor.ByContaminant = true;
    // EXPECT is used because ASSERT can't be used in a function that returns a value; a failed
    // check is reported and the edit goes on.
    EXPECT_TRUE(editor.CheckTheLists());
    editor.LoadForShowing();
    // The callback edits the grid and returns the text of the CAS box. Returning
    // CurrentCasNumber() leaves the number alone, while other text renames it for the whole
    // contaminant.
    const QString cas = edit(editor);
    EXPECT_TRUE(editor.Submit(cas));
    DataEditorAnswer answer;
    answer.Canceled = editor.EditingWasCanceled;
    answer.CasNumbers = editor.CasNumbers;
    return answer;
}

// Everything an edit leaves for the analyses: every row of the data set by contaminant in
// table order (all fields but the row's number), the retrieved samples (each row named by its
// place in that list), the extent, dates and levels.
QStringList WhatTheEditLeaves()
{
    const ProgramState& s = State();
    QStringList picture;
    // Maps a row's TableIndexer to its zero-based place in the ordered list. Expected texts can
    // then name rows without depending on the numbers the table gave them.
    std::map<long, long> place;
    auto rs = State().WorkspaceDatabase.OpenRecordset(
        "SELECT * FROM [Selected Data] ORDER BY [ChemicalId], [TableIndexer]", dao::RecordsetType::Snapshot);
    for (long row = 0; !rs.IsEOF(); rs.MoveNext(), ++row) {
        QStringList fields;
        for (int f = 0; f < rs.FieldCount(); ++f)
            if (rs.Fields(f).Name() == "TableIndexer")
                place[rs.Fields(f).Value().toLong()] = row;
            else
                fields << rs.Fields(f).Value().toString();
        picture << fields.join('|');
    }
    // A sample whose number isn't found in the table is shown as -1. That is how merged samples
    // appear: the pair with results 12.5 and 10 at (100, 200, 0) becomes "sample -1 100 200 0 12.5
    // 1", with the larger value. A single non-detect appears at half its result, so 6 is listed as
    // 3.
    for (long i = 1; i <= s.NumberOfData; ++i)
        picture << QStringLiteral("sample %1 %2 %3 %4 %5 %6")
                       .arg(place.count(s.DataTableIndexer(i)) ? place.at(s.DataTableIndexer(i)) : -1)
                       .arg(s.DataX(i))
                       .arg(s.DataY(i))
                       .arg(s.ThreeDimensionalFramework ? s.DataZ(i) : 0)
                       .arg(s.DataValues(i))
                       .arg(s.DataIsDetected(i));
    // The extent and dates cover the whole data set and not just the edited contaminant. Once the
    // soil lead sample of 1/5/2003 is deleted, the earliest date becomes 1/9/2003, which belongs
    // to the groundwater sample.
    picture << QStringLiteral("extent %1 %2 %3 %4 %5 %6 %7 dates %8 %9 levels %10 %11 %12")
                   .arg(s.GlobalEastingMinimum)
                   .arg(s.GlobalEastingMaximum)
                   .arg(s.GlobalNorthingMinimum)
                   .arg(s.GlobalNorthingMaximum)
                   .arg(s.GlobalVerticalMinimum)
                   .arg(s.GlobalVerticalMaximum)
                   .arg(s.ThreeDimensionalFramework)
                   .arg(s.MinimumStartingDate, s.MaximumEndingDate)
                   .arg(s.XDataLevels.UBound())
                   .arg(s.QueryParameters->BeginningX())
                   .arg(s.QueryParameters->EndingY());
    return picture;
}

TEST_F(DataCommands, AnEditInTheEditorLeavesTheRowsGroupsAndSamplesItLeftBefore)
{
    // Soil lead: a co-located pair, then samples around zinc's; groundwater lead.
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace("Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                               "Lead,7439-92-1,100,200,0,10,1,SO,2/5/2003\n"
                                               "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n"
                                               "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
                                               "Lead,7439-92-1,120,210,2,0.5,0,GW,1/9/2003\n"
                                               "Lead,7439-92-1,300,300,0,6,0,SO,5/1/2003\n"
                                               "Zinc,7440-66-6,100,200,0,30,1,SO,4/2/2003\n"
                                               "Lead,7439-92-1,400,100,1,4,1,SO,6/1/2003\n"));
    ProgramState& s = State();
    const long lead = Index("Lead", soil);
    using Session = uilogic::DataEditorSession;
    // Finds a column by its heading, because the editor hides some fields and grid positions
    // therefore differ from field positions. A heading that isn't there is reported as a failure
    // and column 0 is used so that the test can go on.
    const auto column = [](Session& e, const char* heading) {
        for (int c = 0; c < e.Grid().Cols(); ++c)
            if (e.Grid().Heading(c) == heading)
                return c;
        ADD_FAILURE() << "no column " << heading;
        return 0;
    };
    const auto set = [&](Session& e, int row, std::initializer_list<std::pair<const char*, const char*>> cells) {
        for (const auto& [heading, text] : cells)
            e.Grid().SetValue(row, column(e, heading), text);
    };
    struct Case {
        const char* what;
        long current;  // 0: soil lead
        std::function<QString(Session&)> edit;  // gives the CAS box's text
        // An entry names a row by its result after the write, or by its old result if it was
        // removed. In the data set a row can also be written because its group changed, so the
        // "data" entries may outnumber the "scratch" ones.
        QStringList writes;  // the rows written in the scratch table and the data set, by their Result
        QStringList leaves;
    };
    // The cases run in order on one workspace, each starting from the rows the one before left, so
    // inserting, moving or removing a case changes the expected texts after it. In the row texts
    // the third field from the end is the group: 0 for a sample alone at its place, otherwise the
    // 1-based position, among the contaminant's rows, of the first sample there.
    const std::vector<Case> cases = {
        {"nothing changed", 0, [](Session& e) { return e.CurrentCasNumber(); },
         {},
         {"Lead|7439-92-1|100|200|0|12.5|1|SO|1/5/2003|1|1|-1",
          "Lead|7439-92-1|100|200|0|10|1|SO|2/5/2003|1|1|-1",
          "Lead|7439-92-1|150|250|1|8|1|SO|3/1/2003|0|1|-1",
          "Lead|7439-92-1|300|300|0|6|0|SO|5/1/2003|0|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 2 150 250 1 8 1",
          "sample 3 300 300 0 3 0",
          "sample 4 400 100 1 4 1",
          "sample -1 100 200 0 12.5 1",
          "extent 100 400 100 300 0 2 1 dates 1/5/2003 6/1/2003 levels 5 100 300"}},
        {"one value", 0,
         [&](Session& e) {
             set(e, 2, {{"Result", "9"}});
             return e.CurrentCasNumber();
         },
         {"data changed 9", "scratch changed 9"},
         {"Lead|7439-92-1|100|200|0|12.5|1|SO|1/5/2003|1|1|-1",
          "Lead|7439-92-1|100|200|0|10|1|SO|2/5/2003|1|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|0|1|-1",
          "Lead|7439-92-1|300|300|0|6|0|SO|5/1/2003|0|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 2 150 250 1 9 1",
          "sample 3 300 300 0 3 0",
          "sample 4 400 100 1 4 1",
          "sample -1 100 200 0 12.5 1",
          "extent 100 400 100 300 0 2 1 dates 1/5/2003 6/1/2003 levels 5 100 300"}},
        {"a moved sample joins another", 0,
         [&](Session& e) {
             set(e, 3, {{"X", "150"}, {"Y", "250"}, {"Depth", "1"}});
             // The sample with result 6 moves to the place of the one with 9. That one is third
             // among lead's rows, so both get group 3. The 9 wasn't edited, yet it is written in
             // the data set for its new group. The greatest northing falls from 300 to 260, now
             // that of the zinc sample.
             return e.CurrentCasNumber();
         },
         {"data changed 6", "data changed 9", "scratch changed 6"},
         {"Lead|7439-92-1|100|200|0|12.5|1|SO|1/5/2003|1|1|-1",
          "Lead|7439-92-1|100|200|0|10|1|SO|2/5/2003|1|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-1|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 4 400 100 1 4 1",
          "sample -1 100 200 0 12.5 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/5/2003 6/1/2003 levels 5 100 300"}},
        {"a moved sample leaves its pair", 0,
         [&](Session& e) {
             set(e, 1, {{"X", "101"}});
             // Moving one of a pair dissolves the group: both rows go back to 0 and appear as
             // samples of their own. The scratch table has just the moved row written, the data
             // set also its former partner.
             return e.CurrentCasNumber();
         },
         {"data changed 10", "data changed 12.5", "scratch changed 10"},
         {"Lead|7439-92-1|100|200|0|12.5|1|SO|1/5/2003|0|1|-1",
          "Lead|7439-92-1|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-1|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 0 100 200 0 12.5 1",
          "sample 1 101 200 0 10 1",
          "sample 4 400 100 1 4 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/5/2003 6/1/2003 levels 5 100 300"}},
        {"an added row", 0,
         [&](Session& e) {
             // The new row joins the place of the sample with 12.5, so both get group 1. In the
             // data set it is listed both as added and as changed, being written again after it
             // was added.
             e.Grid().SetRows(e.Grid().Rows() + 1);
             set(e, e.Grid().Rows() - 1,
                 {{"X", "100"}, {"Y", "200"}, {"Depth", "0"}, {"Result", "3"}, {"Detected", "1"},
                  {"SampleDate", "7/1/2003"}});
             return e.CurrentCasNumber();
         },
         {"data added 3", "data changed 12.5", "data changed 3", "scratch added 3"},
         {"Lead|7439-92-1|100|200|0|12.5|1|SO|1/5/2003|1|1|-1",
          "Lead|7439-92-1|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-1|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Lead|7439-92-1|100|200|0|3|1|SO|7/1/2003|1|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 1 101 200 0 10 1",
          "sample 4 400 100 1 4 1",
          "sample -1 100 200 0 12.5 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/5/2003 7/1/2003 levels 5 100 300"}},
        {"a deleted row", 0,
         [&](Session& e) {
             // The record number is 1-based, so this takes out the first row, the one with 12.5.
             // The remaining rows move up by one in the table: the five left are rewritten with
             // the values 10, 9, 6, 4 and 3, and the last row, which held the 3, is removed. Group
             // 3 becomes group 2, since its first sample is now second.
             EXPECT_TRUE(e.DeleteRecord(1));
             return e.CurrentCasNumber();
         },
         {"data changed 10", "data changed 3", "data changed 4", "data changed 6", "data changed 9",
          "data removed 3", "scratch changed 10", "scratch changed 3", "scratch changed 4", "scratch changed 6",
          "scratch changed 9", "scratch removed 3"},
         {"Lead|7439-92-1|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|2|1|-1",
          "Lead|7439-92-1|150|250|1|6|0|SO|5/1/2003|2|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|0|1|-1",
          "Lead|7439-92-1|100|200|0|3|1|SO|7/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 0 101 200 0 10 1",
          "sample 3 400 100 1 4 1",
          "sample 4 100 200 0 3 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/9/2003 7/1/2003 levels 5 100 300"}},
        {"a row inserted ahead of others", 0,
         [&](Session& e) {
             // The grid's row index is zero-based, so the new sample becomes the second row. The
             // first row keeps its place and isn't written. The following rows shift down by one,
             // and the table grows at its end, which is why the row listed as added is the one
             // with 3 and not the new sample with 2.
             e.Grid().InsertRow(1);
             set(e, 1,
                 {{"X", "400"}, {"Y", "100"}, {"Depth", "1"}, {"Result", "2"}, {"Detected", "0"},
                  {"SampleDate", "8/1/2003"}});
             return e.CurrentCasNumber();
         },
         {"data added 3", "data changed 2", "data changed 3", "data changed 4", "data changed 6", "data changed 9",
          "scratch added 3", "scratch changed 2", "scratch changed 4", "scratch changed 6", "scratch changed 9"},
         {"Lead|7439-92-1|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-1|400|100|1|2|0|SO|8/1/2003|2|1|-1",
          "Lead|7439-92-1|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-1|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-1|400|100|1|4|1|SO|6/1/2003|2|1|-1",
          "Lead|7439-92-1|100|200|0|3|1|SO|7/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 0 101 200 0 10 1",
          "sample 5 100 200 0 3 1",
          "sample -1 400 100 1 4 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/9/2003 8/1/2003 levels 5 100 300"}},
        {"a new CAS number", 0, [](Session&) { return QStringLiteral("7439-92-X"); },
         {"data changed 10", "data changed 2", "data changed 3", "data changed 4", "data changed 6",
          "data changed 9", "scratch changed 10", "scratch changed 2", "scratch changed 3", "scratch changed 4",
          "scratch changed 6", "scratch changed 9"},
         {"Lead|7439-92-X|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-X|400|100|1|2|0|SO|8/1/2003|2|1|-1",
          "Lead|7439-92-X|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-X|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-X|400|100|1|4|1|SO|6/1/2003|2|1|-1",
          "Lead|7439-92-X|100|200|0|3|1|SO|7/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|35|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample 0 101 200 0 10 1",
          "sample 5 100 200 0 3 1",
          "sample -1 400 100 1 4 1",
          "sample -1 150 250 1 9 1",
          "extent 100 400 100 260 0 2 1 dates 1/9/2003 8/1/2003 levels 5 100 300"}},
        {"pooled soil, zinc's value", s.NumberOfContaminants + soil,
         [&](Session& e) {
             // Index 1 is zinc, the second contaminant of the pool, so row 0 below is its sample
             // with 35. For a pool the retrieved samples are the distinct places without values:
             // soil's eight rows give five places, each listed with value 0 and detect 0.
             EXPECT_FALSE(e.ChooseContaminant(1, e.CurrentCasNumber()));
             set(e, 0, {{"Result", "31"}});
             return e.CurrentCasNumber();
         },
         {"data changed 31", "scratch changed 31"},
         {"Lead|7439-92-X|101|200|0|10|1|SO|2/5/2003|0|1|-1",
          "Lead|7439-92-X|400|100|1|2|0|SO|8/1/2003|2|1|-1",
          "Lead|7439-92-X|150|250|1|9|1|SO|3/1/2003|3|1|-1",
          "Lead|7439-92-X|150|250|1|6|0|SO|5/1/2003|3|1|-1",
          "Lead|7439-92-X|400|100|1|4|1|SO|6/1/2003|2|1|-1",
          "Lead|7439-92-X|100|200|0|3|1|SO|7/1/2003|0|1|-1",
          "Zinc|7440-66-6|160|260|2|31|1|SO|4/1/2003|0|2|-1",
          "Zinc|7440-66-6|100|200|0|30|1|SO|4/2/2003|0|2|-1",
          "Lead|7439-92-1|120|210|2|0.5|0|GW|1/9/2003|0|3|-1",
          "sample -1 100 200 0 0 0",
          "sample -1 101 200 0 0 0",
          "sample -1 150 250 1 0 0",
          "sample -1 160 260 2 0 0",
          "sample -1 400 100 1 0 0",
          "extent 100 400 100 260 0 2 1 dates 1/9/2003 8/1/2003 levels 5 100 300"}},
    };
    dao::Database& db = s.WorkspaceDatabase;
    // The data set's table lasts through the cases, so one watch set up before the loop is enough.
    WatchRowWrites(db, modDataManagerUtilities::SelectedDataTable, "data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A current index of 0 stands for soil lead; the pooled case gives its own index.
        MakeCurrent(c.current ? c.current : lead);
        windows = FakeWindows{};
        windows.editor = [&](const DataEditorRequest& r, int) {
            // The scratch table is made anew for each edit, with the rows as they stand.
            WatchRowWrites(db, modDataManagerUtilities::TemporarySelectedDataTable, "scratch");
            // Takes and drops the writes recorded so far, so that the comparison after the command
            // covers the edit alone.
            TakeRowWrites(db);
            return EditInTheEditor(r, c.edit);
        };
        modDataCommands::mnuEditData_Click(windows);
        EXPECT_EQ(WhatTheEditLeaves(), c.leaves);
        // Only the rows that differ, and those whose groups changed, are written.
        EXPECT_EQ(Listed(TakeRowWrites(db)), Listed(c.writes));
    }
}

TEST_F(DataCommands, EditDataEndsWithoutChangesWhenCancelledRefusedOrFailing)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long lead = Index("Lead", soil);
    MakeCurrent(lead);
    // Joins easting and row number, so the final comparison notices a moved sample as well as a
    // row that was deleted and added again under another number.
    const QStringList before = Column("SELECT [X] || [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]");
    const QString cas = s.CasNumbers(lead);
    // Submits a scratch table without rows, which makes the command ask whether the user wants to
    // correct it. The answer is registered before the command runs, because the question comes up
    // while it is running.
    auto emptied = [](const DataEditorRequest& r, int) {
        Execute("DELETE FROM [Temporary Selected Data]");
        return Submitted(r);
    };

    // Cancelled.
    windows.editor = [](const DataEditorRequest&, int) { return DataEditorAnswer{}; };
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_EQ(windows.calls, QStringList{"editor"});

    // Submitted empty, and No to the question.
    windows = FakeWindows{};
    windows.editor = emptied;
    answers->AnswerMessage(MsgResult::No, "You must have at least one data point for each contaminant. If you do not "
                                          "add a data point now, no changes will be made. Do you wish to correct them now?");
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_EQ(windows.calls, QStringList{"editor"});

    // A write-back that fails part-way: the user is told, the edits stay in the scratch table.
    Execute("DROP TABLE [Time Intervals]");
    // With the Time Intervals table dropped, the write-back can't finish. This part stands last in
    // the test because the workspace stays without that table.
    windows = FakeWindows{};
    windows.editor = [](const DataEditorRequest& r, int) {
        Execute("UPDATE [Temporary Selected Data] SET [X] = 900");
        DataEditorAnswer answer = Submitted(r);
        answer.CasNumbers(1) = "CAS-EDITED";
        return answer;
    };
    answers->AnswerMessage(MsgResult::Ok, "Nothing has been changed.");
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_EQ(windows.calls, QStringList{"editor"});
    // The CAS number in the program state has to stay as it was along with the tables, even though
    // the answer carried a new one.
    EXPECT_EQ(s.CasNumbers(lead), cas);
    ASSERT_TRUE(ScratchExists());
    EXPECT_EQ(Column("SELECT DISTINCT [X] FROM [Temporary Selected Data]"), QStringList{"900"});

    EXPECT_EQ(Column("SELECT [X] || [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]"), before);
}

TEST_F(DataCommands, AnEmptyTableAfterSubmitReopensTheEditorOnYes)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    MakeCurrent(Index("Zinc"));
    // The first showing empties the table and the second adds one row, so the question comes up
    // once and one prepared answer is enough. The row takes its ChemicalId from the request, which
    // ties it to zinc on the write-back.
    windows.editor = [](const DataEditorRequest& r, int showing) {
        if (showing == 1)
            Execute("DELETE FROM [Temporary Selected Data]");
        else
            Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                    "[ChemicalId], [SampleDate]) VALUES ('Zinc', 5, 6, 0, '7', 'SO', ?, ?)",
                    {dao::Value(qint32(r.ChemicalIdNumbers(1))), kDate});
        return Submitted(r);
    };
    answers->AnswerMessage(MsgResult::Yes, "Do you wish to correct them now?");
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_EQ(windows.editorRequests.size(), 2u);
    EXPECT_EQ(Column(QStringLiteral("SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = %1").arg(Index("Zinc"))),
              QStringList{"7"});
    EXPECT_EQ(windows.calls.last(), "DataTool");
}

TEST_F(DataCommands, EditDataOfAPoolWithoutIncludedContaminantsOrOfJudgementData)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    // The pool's index with both soil contaminants excluded leaves nothing to offer. Groundwater
    // lead is still included but belongs to another medium, so the command ends with the message
    // and doesn't open the editor.
    MakeCurrent(s.NumberOfContaminants + soil);
    s.ContaminantIsIncluded(Index("Lead", soil)) = false;
    s.ContaminantIsIncluded(Index("Zinc")) = false;
    answers->AnswerMessage(MsgResult::Ok, "There are no included contaminants to edit in this medium.");
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_TRUE(windows.calls.isEmpty());

    // Professional-judgement data are painted, then their prior mean map is drawn.
    s.CurrentContaminantIndex = 1;
    // In medium 8 the command opens the painting view instead of the editor. The panel isn't set
    // up again, and the key pressed at the end is PriorMu rather than DataTool.
    s.MediaData->setMediaID(8);
    modDataCommands::mnuEditData_Click(windows);
    EXPECT_EQ(windows.calls, (QStringList{"painting " + s.ContaminantNames(1), "rules", "clear point information", "PriorMu"}));
    EXPECT_EQ(s.PictureContent, 1);
}

TEST_F(DataCommands, NewContaminantAsksOnlyAboutNamesAndCasNumbersOfItsOwnMedium)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    const QString soilName = s.MediaData->FullMediaName(qint32(soil));
    struct Case {
        QString name, cas;
        QString question;  // empty: none is asked
    };
    // Lead, copper with zinc's CAS number, and zinc with its own number cover a match of name, of
    // number and of both, which have different wordings. The last two ask nothing: names are
    // compared by case, so "lead" differs from "Lead", and an empty CAS number matches none.
    const Case cases[] = {
        {"Lead", "1-2-3", "The name Lead already exists for the media type " + soilName + "."},
        {"Copper", "7440-66-6", "The CAS number 7440-66-6 already exists for the media type " + soilName + "."},
        {"Zinc", "7440-66-6", "Both the name Zinc and CAS number 7440-66-6 already exists for the media type " + soilName
                                  + ". Are you sure you want to continue with adding this as a new contaminant?"},
        {"lead", "", {}},
        {"Copper", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.cas.toStdString());
        windows = FakeWindows{};
        windows.newContaminant = {true, soil, c.name, c.cas};
        // Every road ends before anything changes: No to the question, else a cancelled editor.
        windows.editor = [](const DataEditorRequest&, int) { return DataEditorAnswer{}; };
        if (!c.question.isEmpty())
            answers->AnswerMessage(MsgResult::No, c.question);
        modDataCommands::mnuAddANewContaminant_Click(windows);
        // Answering No ends the command before the editor opens, so nothing is recorded; without a
        // question the editor is reached and cancels.
        EXPECT_EQ(windows.calls, c.question.isEmpty() ? QStringList{"editor"} : QStringList{});
        EXPECT_EQ(s.NumberOfContaminants, n);
    }
    // The same name in another medium is no duplicate.
    EXPECT_EQ(modDataCommands::DuplicateContaminantQuestion(false, false, "Lead", "", soilName), QString());
    EXPECT_EQ(Column("SELECT COUNT(*) FROM [Selected Data]"), QStringList{"5"});
}

TEST_F(DataCommands, NewContaminantIsRegisteredWithItsRowsOrNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    MakeCurrent(Index("Zinc"));

    // A registration that fails, and a write-back that fails after the registration: the
    // message, and nothing changed.
    for (const char* table : {"Geospatial Parameters", "Time Intervals"}) {
        SCOPED_TRACE(table);
        windows = FakeWindows{};
        windows.newContaminant = {true, soil, "Copper", "7440-50-8"};
        windows.editor = [](const DataEditorRequest& r, int) {
            // The new contaminant has no index while it is being edited. It is offered under
            // ChemicalId 0, and the inserted row carries the same 0.
            EXPECT_EQ(r.ChemicalIdNumbers.ToVector(), std::vector<long>{0});
            EXPECT_EQ(r.ContaminantNames(1), "Copper");
            Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                    "[ChemicalId], [SampleDate]) VALUES ('Copper', 700, 5, 0, '3', 'SO', 0, ?)",
                    {kDate});
            return Submitted(r);
        };
        Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [Kept]").arg(table));
        answers->AnswerMessage(MsgResult::Ok, "Error (");
        modDataCommands::mnuAddANewContaminant_Click(windows);
        Execute(QStringLiteral("ALTER TABLE [Kept] RENAME TO [%1]").arg(table));
        EXPECT_EQ(s.NumberOfContaminants, n);
        EXPECT_EQ(Column("SELECT COUNT(*) FROM [General Indexes]"), QStringList{QString::number(n)});
        // Data Summary holds nine rows more than there are contaminants. A registration that
        // wasn't taken back would show as one row too many here or in General Indexes.
        EXPECT_EQ(Column("SELECT COUNT(*) FROM [Data Summary]"), QStringList{QString::number(n + 9)});
        EXPECT_EQ(windows.calls, QStringList{"editor"});
        ASSERT_TRUE(ScratchExists());
        // The answer above was matched on the start of the message and this checks its end, so the
        // error text in between may differ for the two tables.
        EXPECT_TRUE(answers->Questions().back().text.endsWith("adding the contaminant Copper.  Nothing has been changed."))
            << answers->Questions().back().text.toStdString();
    }
}

TEST_F(DataCommands, NewContaminantBecomesTheNextIndexAndTheDataMapIsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long n = s.NumberOfContaminants;
    const long zinc = Index("Zinc");
    MakeCurrent(zinc);
    s.PictureContent = 8;
    windows.newContaminant = {true, soil, "Copper", "7440-50-8"};
    windows.editor = [](const DataEditorRequest& r, int) {
        Execute("INSERT INTO [Temporary Selected Data] ([Chemical], [X], [Y], [Depth], [Result], [Medium], "
                "[ChemicalId], [SampleDate]) VALUES ('Copper', 700, 5, 0, '3', 'SO', 0, ?)",
                {kDate});
        return Submitted(r);
    };
    modDataCommands::mnuAddANewContaminant_Click(windows);
    ASSERT_EQ(s.NumberOfContaminants, n + 1);
    EXPECT_EQ(s.ContaminantNames(n + 1), "Copper");
    // The entry after the medium's last contaminant is the pool's index. It moves up with the
    // number of contaminants: with 3 before the command it was 3 + soil, and afterwards it must be
    // 4 + soil.
    EXPECT_EQ(s.MediaTypeContaminantArray(s.NumberOfMediaContaminants(soil) + 1, soil), n + 1 + soil);
    EXPECT_EQ(s.SoftDataIndexes(n + 1), 0);
    // The row was inserted under ChemicalId 0, so finding it under n + 1 shows that the write-back
    // put in the index given at registration.
    EXPECT_EQ(Column(QStringLiteral("SELECT [Chemical] FROM [Selected Data] WHERE [ChemicalId] = %1").arg(n + 1)),
              QStringList{"Copper"});
    EXPECT_EQ(windows.calls, (QStringList{"editor", "set up panel fully", "DataTool"}));
    EXPECT_FALSE(ScratchExists());
}

TEST_F(DataCommands, ContaminantManagerRefreshesInclusionAndDrawsTheFirstAnalyte)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    s.ShowOnlyRegisteredContaminants = true;
    for (long medium : {soil, 8L}) {
        SCOPED_TRACE(medium);
        windows = FakeWindows{};
        // A list with an old entry and a selection shows whether the command really refills it,
        // since "stale" must not survive as the selected text.
        windows.analytes.Items = QStringList{"stale"};
        windows.analytes.ListIndex = 0;
        s.MediaData->setMediaID(qint32(medium));
        // Closing the manager without a change refreshes all the same.
        modDataCommands::ContaminantMangerMenu_Click(windows);
        EXPECT_TRUE(windows.registeredBox);
        // An empty list has no selection, index -1; otherwise the first entry is chosen. The
        // analyte click is expected in both cases, with an empty name for an empty list.
        EXPECT_EQ(windows.analytes.ListIndex, windows.analytes.Items.isEmpty() ? -1 : 0);
        const QString key = medium == 8 ? "PriorMu" : "DataTool";
        EXPECT_EQ(windows.calls, (QStringList{"manager", "analyte " + windows.analytes.Text(), "rules", key}));
    }
    // In soil the list holds its two contaminants (alphabetically) and the pool.
    s.MediaData->setMediaID(qint32(soil));
    // Calls the refresh directly, without the manager window. The list still holds what the pass
    // for medium 8 left, so it has to be filled again for soil.
    modDataCommands::RefreshAfterInclusionChange(windows);
    EXPECT_EQ(windows.analytes.Items.first(), "Lead");
    EXPECT_EQ(windows.analytes.Text(), "Lead");
}

} // namespace

namespace {

// The commands over the main window, with the real editor and dialog answered as a user would.
TEST_F(DataCommands, OnScreenTheEditorIsCancelledOrSubmittedAndANewContaminantTyped)
{
    ASSERT_NO_FATAL_FAILURE(StartWithWorkspace());
    ProgramState& s = State();
    const long zinc = Index("Zinc");
    MakeCurrent(zinc);
    const QStringList keys = Column("SELECT [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]");

    // The handler must be registered before the command is started, because it acts on the editor
    // while the command has it open. In this window Command2 cancels and Command1 submits.
    WhenShown<frmDataEditor>([](frmDataEditor* editor) {
        Keep(editor, "edit-data-editor");
        editor->Command2()->click();
    });
    mnuEditData_Click(*main);
    EXPECT_EQ(Column("SELECT [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]"), keys);

    WhenShown<frmDataEditor>([](frmDataEditor* editor) {
        EXPECT_EQ(editor->Combo1()->currentText(), "Zinc");
        editor->Command1()->click();
    });
    mnuEditData_Click(*main);
    EXPECT_EQ(Column(QStringLiteral("SELECT [Result] FROM [Selected Data] WHERE [ChemicalId] = %1").arg(zinc)),
              QStringList{"35"});
    // Submitted as loaded: every row is left as it was, number and all.
    EXPECT_EQ(Column("SELECT [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]"), keys);
    EXPECT_EQ(s.PictureContent, 1);

    // A new contaminant: named in the dialog, one sample typed into the editor.
    const long n = s.NumberOfContaminants;
    // Both handlers are registered up front, since one command shows the dialog and then the
    // editor. Here Command1 accepts the dialog.
    WhenShown<frmAddANewContaminant>([](frmAddANewContaminant* dialog) {
        dialog->Text1()->setText("Copper");
        dialog->Text2()->setText("7440-50-8");
        Keep(dialog, "new-contaminant");
        dialog->Command1_Click();
    });
    WhenShown<frmDataEditor>([](frmDataEditor* editor) {
        uilogic::DataEditorGridModel& grid = editor->Session().Grid();
        const std::map<QString, QString> values{{"X", "700"},     {"Y", "5"},        {"Depth", "0"},
                                                {"Result", "3"}, {"Detected", "1"}, {"SampleDate", "1/5/2003"}};
        // Fills the editor's first row by heading. Chemical, CAS and Medium aren't typed, so
        // finding "Copper|7440-50-8|SO" in the table later shows that the command supplied them.
        for (int c = 0; c < grid.Cols(); ++c)
            if (values.count(grid.Heading(c)))
                grid.SetValue(0, c, values.at(grid.Heading(c)));
        Keep(editor, "new-contaminant-editor");
        editor->Command1()->click();
    });
    mnuAddANewContaminant_Click(*main);
    ASSERT_EQ(s.NumberOfContaminants, n + 1);
    EXPECT_EQ(Column(QStringLiteral("SELECT [Chemical] || '|' || [CAS] || '|' || [Medium] FROM [Selected Data] "
                                    "WHERE [ChemicalId] = %1").arg(n + 1)),
              QStringList{"Copper|7440-50-8|SO"});
    EXPECT_EQ(s.PictureContent, 1);

    // The Contaminant Manager closed with "OK" and no change: the picture is the data map.
    s.PictureContent = 8;
    WhenShown<frmContaminantInclusionForm>([](frmContaminantInclusionForm* manager) {
        Keep(manager, "contaminant-manager");
        manager->Command2_Click();
    });
    ContaminantMangerMenu_Click(*main);
    EXPECT_EQ(s.PictureContent, 1);
}

// A source without a depth column: the workspace adds a depth column of its own, which the
// editor titles as the user would, and every label of the editor shows its whole caption.
TEST_F(DataCommands, OnScreenTheEditorShowsTheUsersColumnNamesAndWholeLabels)
{
    // Starts without StartWithWorkspace because the source has other columns. The fixture's soil
    // stays 0, so the test sets the current contaminant and its medium itself instead of using
    // MakeCurrent.
    Start();
    const QString csv = folder.write("nodepth.csv", "Chemical,CAS,X,Y,Result,Detected,Medium,SampleDate\n"
                                                    "Lead,7439-92-1,100,200,12.5,1,SO,1/5/2003\n"
                                                    "Lead,7439-92-1,150,250,8,1,SO,3/1/2003\n");
    // name, CAS, easting, northing, (no depth), value, detect, media, date
    ASSERT_EQ(CreateAndOpenWorkspace(csv, {1, 2, 3, 4, 9, 5, 6, 7, 8}).toStdString(), "");
    ProgramState& s = State();
    // Field positions count from 0. The eight source columns take 0 to 7, so the added depth
    // column is at 8, and the editor lists it last, after SampleDate.
    ASSERT_TRUE(s.WorkspaceDatabase.TableDefs().Item("Selected Data").Fields().at(8).Name().startsWith("PlexaDepth"));
    s.CurrentContaminantIndex = 1;
    s.MediaData->setMediaID(qint32(s.MediaTypeOfContaminant(1)));

    QStringList headings;
    WhenShown<frmDataEditor>([&](frmDataEditor* editor) {
        const QAbstractItemModel& grid = editor->Session().Grid();
        for (int c = 0; c < grid.columnCount(); ++c)
            headings << grid.headerData(c, Qt::Horizontal).toString();
        // Compares the text's width in the label's own font with the room inside its margins.
        // Hidden and empty labels are passed over, as are word-wrapped ones, which may use several
        // lines.
        for (const QLabel* label : editor->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
                continue;
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
                << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
        }
        EXPECT_LT(editor->lblCAS()->geometry().right(), editor->Text1()->geometry().left());
        Keep(editor, "edit-data-without-depth");
        editor->Command2()->click();
    });
    mnuEditData_Click(*main);
    // Checked after the command has returned. If the editor had not been shown the list would
    // still be empty, so this also proves that the handler ran.
    EXPECT_EQ(headings, (QStringList{"X", "Y", "Result", "Detected", "SampleDate", "Depth"}));
}

} // namespace
