/*
 * Runs DataEditorSession against small databases made in a temporary folder and checks both sides
 * of an edit: the texts, colours and messages of the grid, and the rows left in the table.
 * EditorFixture holds a sample table edited one contaminant at a time or whole; StagedTable holds
 * a table of texts edited whole. In both, the table name and the hidden fields must be set before
 * a load builds the grid; the tests then change cells and check, paste, submit or switch. Session
 * calls that take a grid row or column count from 1, while the Grid object and field indices count
 * from 0.
 */
#include "app/ui/logic/dataentry/DataEditorSession.h"

#include "platform/dao/Index.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

using uilogic::DataEditorSession;

namespace {

const QColor kErrorRed(255, 0, 0);
// White is a colour set when a failed cell passes again. It differs from a cell never marked,
// whose colour is an invalid QColor.
const QColor kWhite(255, 255, 255);

// A sample table laid out as "Selected Data" is: import columns (name, CAS, easting,
// northing, value, detect, media and a numeric laboratory code of no role), then the
// program's four fields. Contaminant 1 has three rows, contaminant 2 two.
struct EditorFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the folder declared first outlives the database
    // and the editor that use a file in it.
    testsupport::TempFolder folder;
    dao::Database db;
    DataEditorSession editor;
    // Texts the session passes to its Message callback, in order. The callback captures this, so
    // the fixture must stay where it was constructed.
    QStringList messages;

    void SetUp() override
    {
        db = dao::DbEngine::CreateDatabase(folder.file("ws.pxa"));
        // The order of the AppendField calls fixes the field indices used throughout: Name 0, CAS
        // 1, X 2, Y 3, Result 4, Detected 5, Medium 6, Lab 7, DuplicateID 8, ChemicalId 9,
        // ContaminantIsIncluded 10, TableIndexer 11.
        dao::TableDef t("Samples");
        for (const char* name : {"Name", "CAS"})
            t.AppendField(dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true));
        for (const char* name : {"X", "Y", "Result"})
            t.AppendField(dao::Field(name, dao::FieldType::Double));
        for (const char* name : {"Detected", "Medium"})
            t.AppendField(dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true));
        for (const char* name : {"Lab", "DuplicateID", "ChemicalId", "ContaminantIsIncluded"})
            t.AppendField(dao::Field(name, dao::FieldType::Long));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        Add("Lead", "7439-92-1", 1, 2, 10, "1", "SO", 1);
        Add("Lead", "7439-92-1", 3, 4, 20, "0", "SO", 1);
        Add("Lead", "7439-92-1", 5, 6, 30, "1", "SO", 1);
        Add("Zinc", "", 7, 8, 40, "1", "SO", 2);
        Add("Zinc", "", 9, 10, 50, "1", "SO", 2);

        editor.WindowHost().Message = [this](const QString& text) { messages << text; };
        // The editor and the fixture work on the same database, so rows added through db appear at
        // the next load and a write-back can be read through db.
        editor.PlexaFile = db;
        editor.RecordSetName = "Samples";
        // Roles are given as field positions counted from 1, and one more than the number of
        // import columns means that the role has no column. With 8 import columns, 9 marks the
        // absent depth and date, while 5 for the value is field index 4, Result.
        editor.NumberOfDataImportColumns = 8;
        // Name, CAS, easting, northing, (no depth), value, detect, media, (no date)
        editor.PrimaryDataColumn = runtime::Array1<long>::FromVector({1, 2, 3, 4, 9, 5, 6, 7, 9}, 0);
    }

    void Add(const char* name, const char* cas, double x, double y, double value, const char* detect,
             const char* medium, int chemical)
    {
        // Lab and DuplicateID are not named here and stay Null. TableIndexer numbers itself, so
        // the order of the Add calls is the table order the tests rely on.
        db.Execute("INSERT INTO [Samples] ([Name], [CAS], [X], [Y], [Result], [Detected], [Medium], [ChemicalId], "
                   "[ContaminantIsIncluded]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, -1)",
                   {QString(name), QString(cas), x, y, value, QString(detect), QString(medium), std::int32_t(chemical)});
    }

    // By contaminant, as the Edit Data command opens it: name, CAS, media and the program's
    // fields hidden, so the grid shows X, Y, Result, Detected and Lab.
    void ByContaminant()
    {
        editor.ByContaminant = true;
        // These are field indices from 0. What remains is 2, 3, 4, 5 and 7, which become grid
        // columns 1 to 5.
        editor.FieldIndicesToSuppress = {0, 1, 6, 8, 9, 10, 11};
        editor.ChemicalIdNumbers = {1, 2};
        editor.ContaminantNames = {"Lead", "Zinc"};
        editor.CasNumbers = {"7439-92-1", ""};
        // The stored rows have "SO", so a written "SD" shows that the medium was stamped from here
        // and not kept from the row.
        editor.MediaName = "SD";
        // A failed ASSERT leaves only this helper: the load is skipped, but the calling test goes
        // on.
        ASSERT_TRUE(editor.CheckTheLists());
        editor.LoadForShowing();
    }

    // Every row of the table in TableIndexer order, as texts of the given fields.
    std::vector<QStringList> Table(const QStringList& fields = {"Name", "CAS", "X", "Result", "Medium", "ChemicalId"})
    {
        std::vector<QStringList> rows;
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Samples] ORDER BY [TableIndexer]");
        // An empty result returns before MoveFirst, which needs a record to move to.
        if (rs.IsEOF())
            return rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (const QString& f : fields)
                row << rs.Fields(f).Value().toString();
            rows.push_back(row);
        }
        return rows;
    }

    // These three helpers take rows and columns from 1, as the session does, and subtract 1 for
    // the grid. Cell(2, 1) reads Grid().Value(1, 0).
    QString Cell(int row, int col) const { return editor.Grid().Value(row - 1, col - 1); }
    QString Error(int row, int col) const { return editor.Grid().ErrorText(row - 1, col - 1); }
    QColor Color(int row, int col) const { return editor.Grid().BackColor(row - 1, col - 1); }
};

TEST_F(EditorFixture, LoadsOneContaminantInTableOrderWithHiddenFieldsMapped)
{
    ByContaminant();
    EXPECT_EQ(editor.Grid().Rows(), 3);
    ASSERT_EQ(editor.Grid().Cols(), 5);
    EXPECT_EQ(editor.GridColumnNames(1), "X");
    EXPECT_EQ(editor.GridColumnNames(5), "Lab");
    // Grid column 3 is Result, field index 4. Columns count from 1 and fields from 0, so the two
    // numbers differ even where nothing is hidden.
    EXPECT_EQ(editor.ColumnToFieldMapping(3), 4);
    // Zero means that the field has no grid column; it cannot be mistaken for a column, since
    // those start at 1.
    EXPECT_EQ(editor.FieldToColumnMapping(0), 0);
    EXPECT_EQ(editor.FieldToColumnMapping(5), 4);
    EXPECT_EQ(Cell(2, 1), "3");
    EXPECT_EQ(Cell(3, 3), "30");
    EXPECT_EQ(Cell(1, 5), ""); // Null
    EXPECT_EQ(Error(1, 1), "(none)");
    EXPECT_EQ(editor.CurrentCasNumber(), "7439-92-1");

    // A contaminant without rows (one being added) opens with one empty row.
    editor.ChemicalIdNumbers = {0 + 7};
    editor.LoadForShowing();
    EXPECT_EQ(editor.Grid().Rows(), 1);
    // RecordCount counts stored records, not grid rows, so it is 0 while the grid shows one row to
    // type in.
    EXPECT_EQ(editor.RecordCount, 0);
    EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(EditorFixture, TheListsMustMatchBeforeTheWindowShows)
{
    editor.ByContaminant = true;
    // Each refused call adds exactly one message, so the checks run in the order ids, names, equal
    // counts and stop at the first that fails.
    EXPECT_FALSE(editor.CheckTheLists());
    editor.ChemicalIdNumbers = {1, 2};
    EXPECT_FALSE(editor.CheckTheLists());
    editor.ContaminantNames = {"Lead"};
    EXPECT_FALSE(editor.CheckTheLists());
    EXPECT_EQ(messages, (QStringList{"You must first pass the chemical id numbers. Terminating . . .",
                                     "You must first pass contaminant names. Terminating . . .",
                                     "The number of names and the number of id numbers are unequal.  They must "
                                     "correspond one to one.  Terminating . . ."}));
    editor.ContaminantNames = {"Lead", "Zinc"};
    // Unlike the names, a short list of CAS numbers is no refusal. It is lengthened to one entry
    // per contaminant and keeps what it had; CasNumbers counts from 1, so entry 1 is still Lead's.
    editor.CasNumbers = {"7439-92-1"};
    EXPECT_TRUE(editor.CheckTheLists());
    EXPECT_EQ(editor.CasNumbers.Count(), 2);
    EXPECT_EQ(editor.CasNumbers(1), "7439-92-1");
}

TEST_F(EditorFixture, CellRulesByRole)
{
    // Only fields 8 to 11 are hidden, so here a grid column is its field index plus 1: column 6 is
    // Detected, field 5.
    editor.FieldIndicesToSuppress = {8, 9, 10, 11};
    editor.LoadForShowing(); // whole table: every import column shown, name, CAS and media too
    struct Case {
        int column;
        QString value;
        // Only zero against nonzero is compared. The number itself is not checked against the
        // session, which returns just a bool.
        int failsWithCode; // 0 passes
    };
    // All cases use row 1, so a cell carries the mark of the case before it. After "so" fails in
    // column 7, "AIR" must also clear the error text back to "(none)". A single space passes as a
    // name but fails as an easting.
    const Case cases[] = {
        {6, "1.0", 0}, {6, "2", 6},  {6, "", 6},     {6, "x", 6},   // detect
        {7, "so", 7},  {7, "AIR", 0}, {7, "PJ", 7},  {7, "SO", 0},  // media: letter case counts
        {2, "not a CAS number", 0},  {2, "", 0},                     // CAS: never marked
        {1, "", 1},    {1, " ", 0},                                  // name
        {3, " ", 2},   {3, "12.5", 0}, {5, "abc", 5},                // easting, value
        {8, "x", 0},                                                  // a column of no role
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("column %1 value '%2'").arg(c.column).arg(c.value).toStdString());
        // The arguments are the text, the grid column, the grid row and the field index, and true
        // means that the entry failed. The text is passed in directly, so the grid cell need not
        // hold it.
        const bool failed = editor.CheckTheCellEntry(c.value, c.column, 1, editor.ColumnToFieldMapping(c.column));
        EXPECT_EQ(failed, c.failsWithCode != 0);
        if (c.failsWithCode == 0)
            EXPECT_EQ(Error(1, c.column), "(none)");
        else
            EXPECT_NE(Error(1, c.column), "(none)");
    }
}

TEST_F(EditorFixture, DatesAreCheckedWhereTheTableHasADateColumn)
{
    dao::TableDef t("Dated");
    t.AppendField(dao::Field("Name", dao::FieldType::Text));
    t.AppendField(dao::Field("When", dao::FieldType::Text));
    t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
    db.TableDefs().Append(t);
    db.Execute("INSERT INTO [Dated] ([Name], [When]) VALUES ('Lead', '1/2/2003')");
    editor.RecordSetName = "Dated";
    editor.NumberOfDataImportColumns = 2;
    // With two import columns, 3 means no role. The last entry is the date role, which the
    // fixture's own table leaves unassigned; 2 gives it to the field When.
    editor.PrimaryDataColumn = runtime::Array1<long>::FromVector({1, 3, 3, 3, 3, 3, 3, 3, 2}, 0);
    editor.FieldIndicesToSuppress = {2};
    editor.LoadForShowing();
    EXPECT_FALSE(editor.CheckTheCellEntry("1/2/2003", 2, 1, 1));
    // Only the message is checked here: an empty date and an unreadable one have different texts,
    // unlike a detect entry, where both kinds of failure share one.
    editor.CheckTheCellEntry("", 2, 1, 1);
    EXPECT_EQ(Error(1, 2), "Date value is empty.");
    editor.CheckTheCellEntry("yesterday", 2, 1, 1);
    EXPECT_EQ(Error(1, 2), "Invalid Date Entry");
}

TEST_F(EditorFixture, ACellTurnsRedOnFailureAndWhiteOnlyWhenItPassesAgain)
{
    ByContaminant();
    // column 4 is Detected
    EXPECT_FALSE(Color(1, 4).isValid());
    // Column 4 of row 1 is field 5, Detected. The call sets the colour and the error text of that
    // cell, which the next checks read.
    editor.CheckTheCellEntry("2", 4, 1, 5);
    EXPECT_EQ(Color(1, 4), kErrorRed);
    const QString first = Error(1, 4);
    editor.CheckTheCellEntry("", 4, 1, 5); // fails again: stays red with the new message
    EXPECT_EQ(Color(1, 4), kErrorRed);
    EXPECT_EQ(Error(1, 4), first); // same rule, same message
    editor.CheckTheCellEntry("x", 3, 1, 4); // value column: another rule's message
    EXPECT_NE(Error(1, 3), first);
    editor.CheckTheCellEntry("0", 4, 1, 5);
    EXPECT_EQ(Color(1, 4), kWhite);
    EXPECT_EQ(Error(1, 4), "(none)");
    EXPECT_EQ(editor.ErrorMessageFor(1, 3), Error(1, 3));
    // Row 0 lies outside the grid's numbering from 1 and gives no message at all, which is not the
    // same as the text "(none)".
    EXPECT_FALSE(editor.ErrorMessageFor(0, 3));
}

TEST_F(EditorFixture, HiddenRolesAreNeverCheckedAndAGridWithoutRolesReportsNothing)
{
    ByContaminant();
    // Name, CAS and media are hidden by contaminant: blank them in the table, nothing fails.
    db.Execute("UPDATE [Samples] SET [Name] = '', [Medium] = 'bogus'");
    // The table was changed behind the grid, so the rows must be loaded again before the check
    // means anything.
    editor.LoadTheRecordsIntoTheGrid(1, false);
    EXPECT_FALSE(editor.CheckTheWholeGrid(true, true, false));
    EXPECT_EQ(messages.last(), "No errors exist.");

    // Every field but 7 is hidden, which leaves a grid of one column without a role. The text set
    // below does not fit the Long field Lab, yet the check reports nothing, because it goes by
    // role and not by field type.
    editor.FieldIndicesToSuppress = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}; // only Lab shown
    editor.LoadTheRecordsIntoTheGrid(1, false);
    editor.Grid().SetValue(0, 0, "anything");
    EXPECT_FALSE(editor.CheckTheWholeGrid(false, false, false));
}

TEST_F(EditorFixture, WholeGridPassReportsProgressInFivePercentSteps)
{
    // These 37 rows join the 3 of the fixture to make 40, enough for steps of more than one row or
    // cell. They must be added before the load.
    for (int i = 0; i < 37; ++i)
        Add("Lead", "", i, i, i, "1", "SO", 1);
    ByContaminant(); // 40 rows
    runtime::RecordingProgressSink status;
    std::vector<double> windowPercents;
    QStringList captions;
    struct Window : runtime::ProgressSink {
        // The editor receives the window through a unique_ptr, so it may be gone by the time of
        // the checks. The percentages therefore go to a vector of the test, which outlives it.
        std::vector<double>* percents;
        void SetStatusText(const QString&, int) override {}
        void SetPercent(double p) override { percents->push_back(p); }
        void EndProgress() override {}
    };
    editor.WindowHost().StatusBar = &status;
    editor.WindowHost().OpenProgressWindow = [&](const QString& caption) {
        captions << caption;
        auto window = std::make_unique<Window>();
        window->percents = &windowPercents;
        return window;
    };
    // Rows 1 to 40 and columns 1 to 5 are asked for, but Lab has no role, so the work is 4 * 40 =
    // 160 cells. A status every 2 rows gives 20 texts a column, 80 in all, and "Finished" makes
    // 81.
    EXPECT_FALSE(editor.CheckEntriesWithinARange(1, 40, 1, 5, false, true));
    EXPECT_EQ(captions, QStringList{"Checking values ..."});
    // status every round(39 * 0.05) = 2 rows over 4 role columns; progress every round(160 * 0.05) = 8 cells
    EXPECT_EQ(status.StatusTexts().size(), 4 * 20 + 1);
    EXPECT_EQ(status.StatusTexts().first(), "Checking data set - Row: 2 Column: 1");
    EXPECT_EQ(status.LastStatusText(), "Finished");
    // 160 cells in steps of 8 give 20 percentages. Two more calls fall outside the steps, and the
    // last value is 100.
    EXPECT_EQ(windowPercents.size(), 1 + 20 + 1);
    EXPECT_EQ(windowPercents.back(), 100);
}

TEST_F(EditorFixture, PasteMeasuresLinesAndGrowsTheGrid)
{
    ByContaminant(); // 3 rows x 5 columns
    // The row and column are those of the current cell, counted from 1, and each expected cell is
    // given as row, column and text.
    struct Case {
        const char* name;
        QString text;
        long row, column;
        bool ok;
        int rowsAfter;
        std::vector<std::tuple<int, int, QString>> cells;
    };
    // The grid grows only as far as the block needs: two lines pasted at row 3 fill rows 3 and 4,
    // so 3 rows become 4, while three lines at row 1 fit as they are. The last case needs columns
    // 4 to 6 of a grid with 5.
    const Case cases[] = {
        // a spreadsheet block ends its last row too: that end adds no row
        {"crlf at end", "11\t12\r\n21\t22\r\n", 3, 1, true, 4, {{3, 1, "11"}, {3, 2, "12"}, {4, 1, "21"}, {4, 2, "22"}}},
        {"lf at end", "11\t12\n21\t22\n", 3, 1, true, 4, {{3, 1, "11"}, {3, 2, "12"}, {4, 1, "21"}, {4, 2, "22"}}},
        {"cr at end", "11\t12\r21\t22\r", 3, 1, true, 4, {{3, 1, "11"}, {3, 2, "12"}, {4, 1, "21"}, {4, 2, "22"}}},
        {"lf alone", "11\t12\n21\t22\n31\t32", 1, 2, true, 3, {{1, 2, "11"}, {1, 3, "12"}, {2, 2, "21"}, {3, 3, "32"}}},
        {"cr alone", "a\rb", 2, 5, true, 3, {{2, 5, "a"}, {3, 5, "b"}}},
        // an empty line is an empty row, as a spreadsheet copies it
        {"empty row", "a\n\nb\n", 1, 5, true, 3, {{1, 5, "a"}, {2, 5, ""}, {3, 5, "b"}}},
        {"closing tab keeps last cell", "7\t8\t", 1, 1, true, 3, {{1, 1, "7"}, {1, 2, "8"}}},
        {"too wide", "1\t2\t3", 1, 4, false, 3, {{1, 4, "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again undoes the growth and the texts of the case before, so each case starts
        // from 3 rows.
        editor.LoadTheRecordsIntoTheGrid(1, false);
        // This is cell (1, 4), the target of the paste that is too wide. Finding "7" there
        // afterwards shows that a refused paste writes nothing, not even the part that would fit.
        editor.Grid().SetValue(0, 3, "7");
        messages.clear();
        const auto pasted = editor.PasteAndCheckTheClipBoard(c.text, c.row, c.column);
        EXPECT_EQ(pasted.ok, c.ok);
        EXPECT_EQ(editor.Grid().Rows(), c.rowsAfter);
        for (const auto& [r, col, text] : c.cells)
            EXPECT_EQ(Cell(r, col), text) << r << "," << col;
        if (!c.ok)
            EXPECT_EQ(messages, QStringList{"From the current cell, there aren't enough columns to paste the available "
                                            "information."});
    }
}

TEST_F(EditorFixture, ThePastedRowsAreCheckedIncludingTheGrownBlankRow)
{
    ByContaminant();
    // The first line fills row 3. The second is empty and becomes row 4, which the grid must grow
    // for; the line end that closes it adds no fifth row.
    const auto pasted = editor.PasteAndCheckTheClipBoard("1\t2\t3\t1\r\n\r\n", 3, 1);
    // ok says that the block fitted, not that its values passed: it is true here although cells of
    // row 4 fail.
    ASSERT_TRUE(pasted.ok);
    EXPECT_EQ(pasted.rowStart, 3);
    EXPECT_EQ(pasted.rowEnd, 4);
    // The width is that of the widest line, so the blank row is checked over columns 1 to 4 as
    // well.
    EXPECT_EQ(pasted.columnEnd, 4);
    EXPECT_EQ(Error(3, 1), "(none)");
    for (int col : {1, 2, 3, 4}) // the blank row's role cells fail
        EXPECT_EQ(Color(4, col), kErrorRed) << col;
    EXPECT_FALSE(Color(4, 5).isValid()); // Lab has no role
    EXPECT_FALSE(Color(2, 1).isValid()); // rows above the paste are not checked

    // Submit drops the blank last row and writes the rest.
    editor.Grid().SetValue(3, 0, "");
    for (int col = 0; col < 5; ++col)
        editor.Grid().SetValue(3, col, "");
    // Row 4 still has its red marks from the paste, and Submit succeeds only because it drops that
    // blank row. Lead then has 3 rows and Zinc 2, which makes the 5 expected below.
    EXPECT_TRUE(editor.Submit("7439-92-1"));
    EXPECT_EQ(Table().size(), 5u);
}

TEST_F(EditorFixture, CopyJoinsCellsWithTabAndEndsEveryRowWithALineFeed)
{
    ByContaminant();
    // The arguments are first row, first column, last row, last column, both ends included.
    EXPECT_EQ(editor.CopyFromGrid(1, 1, 2, 3), "1\t2\t10\n3\t4\t20\n");
    // what was copied pastes back cell for cell
    editor.PasteContentsOfTheClipBoardToTheSGGRid(editor.CopyFromGrid(1, 1, 2, 3), 2, 2);
    // The block of 2 rows by 3 columns pasted at (2, 2) covers rows 2 to 3 and columns 2 to 4, so
    // its last cell lands here.
    EXPECT_EQ(Cell(3, 4), "20");
}

TEST_F(EditorFixture, WriteBackByContaminantStampsEveryRowAndLeavesOthers)
{
    ByContaminant();
    editor.Grid().SetValue(1, 2, "99"); // Result of the second row
    // The added row gets 1, 2, 3, 4 as X, Y, Result and Detected; its Lab cell stays blank. Name,
    // CAS, medium and id have no grid column by contaminant, so the write-back must supply them.
    editor.Grid().SetRows(4);
    for (int col = 0; col < 4; ++col)
        editor.Grid().SetValue(3, col, QString::number(col + 1));
    // The CAS number and medium differ from those stored, so the expected rows show that they were
    // stamped on the edited row and the added one alike.
    ASSERT_TRUE(editor.UpdateRecordSet(1, "Lead", "CAS-1", "SD"));
    const auto rows = Table();
    ASSERT_EQ(rows.size(), 6u);
    // Lead's rows changed where they stand, the added one after Zinc's.
    EXPECT_EQ(rows[1], (QStringList{"Lead", "CAS-1", "3", "99", "SD", "1"}));
    EXPECT_EQ(rows[3], (QStringList{"Zinc", "", "7", "40", "SO", "2"}));
    EXPECT_EQ(rows[4], (QStringList{"Zinc", "", "9", "50", "SO", "2"}));
    EXPECT_EQ(rows[5], (QStringList{"Lead", "CAS-1", "1", "3", "SD", "1"}));
    // The flag is hidden too, so a count of 6 shows that the added row received -1 like the five
    // stored ones.
    dao::Recordset included = db.OpenRecordset("SELECT Count(*) FROM [Samples] WHERE [ContaminantIsIncluded] = -1");
    EXPECT_EQ(included.Fields(0).Value().toLong(), 6);
}

TEST_F(EditorFixture, AWriteBackThatFailsPartWayLeavesTheTableAsItWas)
{
    // With 1503 rows the failure comes after many have been handled, so the write-back has work to
    // undo and has already reported percentages.
    for (int i = 0; i < 1500; ++i)
        Add("Lead", "", i, i, i, "1", "SO", 1);
    ByContaminant();
    // TableIndexer is compared too: restoring the values under new numbers would not count as
    // leaving the table as it was.
    const auto before = Table({"Name", "X", "Lab", "ChemicalId", "TableIndexer"});
    // Lab has no role, so no cell check objects to this text. It gets through to the write, which
    // is the step under test.
    editor.Grid().SetValue(1400, 4, "not a number"); // Lab is a Long field
    runtime::RecordingProgressSink status;
    editor.WindowHost().StatusBar = &status;
    EXPECT_FALSE(editor.UpdateRecordSet(1, "Lead", "", "SO"));
    EXPECT_EQ(messages, QStringList{"An error occured while updating the dataset. This is likely due to errors that "
                                   "may still exist in your data set."});
    EXPECT_EQ(Table({"Name", "X", "Lab", "ChemicalId", "TableIndexer"}), before);
    EXPECT_EQ(status.StatusTexts().first(), "Updating records...");
    EXPECT_EQ(status.StatusTexts().at(1), "Updating 5%");
    EXPECT_NE(status.LastStatusText(), "Finished.");

    // Submit and a switch then report no success and keep the contaminant and its grid.
    messages.clear();
    // Set beforehand so that the test can see that a failed Submit leaves the flag alone.
    editor.EditingWasCanceled = true;
    EXPECT_FALSE(editor.Submit(""));
    EXPECT_TRUE(editor.EditingWasCanceled);
    // True means that the switch was refused. The position stays 0 and the grid keeps the unsaved
    // text, so the user can still correct it; a reload here would lose the edits.
    EXPECT_TRUE(editor.ChooseContaminant(1, ""));
    EXPECT_EQ(editor.CurrentContaminantPosition, 0);
    EXPECT_EQ(Cell(1401, 5), "not a number");
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(EditorFixture, SwitchingContaminantsChecksWritesBackAndLoads)
{
    ByContaminant();
    EXPECT_FALSE(editor.ChooseContaminant(0, "7439-92-1")); // the one shown: nothing
    EXPECT_TRUE(messages.isEmpty());

    editor.Grid().SetValue(0, 3, "5");
    editor.CheckTheCellEntry("5", 4, 1, 5);
    // The cell marked just above holds the switch back before anything is written.
    EXPECT_TRUE(editor.ChooseContaminant(1, "7439-92-1"));
    EXPECT_EQ(messages, QStringList{"Errors exist in the data. See highlighted cells."});
    EXPECT_EQ(editor.CurrentContaminantPosition, 0);

    // The cell is corrected without calling CheckTheCellEntry. The next switch still succeeds, so
    // ChooseContaminant must check the grid afresh and not rely on the old mark.
    editor.Grid().SetValue(0, 3, "0");
    editor.Grid().SetValue(0, 2, "11");
    // The CAS number passed belongs to the contaminant being left, not to the one chosen. It goes
    // to Lead's entry and Lead's rows, as the checks below show.
    EXPECT_FALSE(editor.ChooseContaminant(1, "new-cas"));
    EXPECT_EQ(editor.CurrentContaminantPosition, 1);
    EXPECT_EQ(editor.ChemicalIdNumber, 2);
    // CasNumbers counts from 1 and CurrentContaminantPosition from 0, so entry 1 is position 0,
    // Lead.
    EXPECT_EQ(editor.CasNumbers(1), "new-cas");
    EXPECT_EQ(editor.Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "7");
    const auto rows = Table();
    EXPECT_EQ(rows[0], (QStringList{"Lead", "new-cas", "1", "11", "SD", "1"}));
}

TEST_F(EditorFixture, WholeTableModeWritesEveryRowBackAndTheLastRowStays)
{
    // Only TableIndexer is hidden, so name, CAS and medium are grid columns and go back from each
    // row's own cells. The first row left after Submit keeps its CAS number and "SO".
    editor.FieldIndicesToSuppress = {11};
    editor.LoadForShowing();
    EXPECT_EQ(editor.Grid().Rows(), 5);
    EXPECT_EQ(editor.Grid().Cols(), 11);
    EXPECT_TRUE(editor.DeleteRecord(1));
    EXPECT_TRUE(editor.Submit(""));
    EXPECT_EQ(Table().size(), 4u);
    EXPECT_EQ(Table()[0], (QStringList{"Lead", "7439-92-1", "3", "20", "SO", "1"}));

    // Four rows are left after the Submit, so three deletions bring the grid to one and the fourth
    // is refused with a message.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(editor.DeleteRecord(1));
    EXPECT_FALSE(editor.DeleteRecord(1));
    EXPECT_EQ(editor.Grid().Rows(), 1);
    EXPECT_EQ(messages, QStringList{"You must have at one sample value. If you wish to eliminate a contaminant from "
                                   "further consideration, use the contaminant manager under the tools menu."});
}

// The staging table of a new workspace in a file of its own, loaded whole: texts that may be
// empty, numbered by TableIndexer, the grid showing all but TableIndexer; only the name has a
// role. The name takes four characters at most, so that a write-back can fail; the third row's
// empty result may be stored as Null instead.
struct StagedTable {
    dao::Database db;
    DataEditorSession editor;
    QStringList messages;

    StagedTable(const QString& path, bool nullResult)
    {
        db = dao::DbEngine::CreateDatabase(path);
        dao::TableDef t("Original Data");
        t.AppendField(dao::Field("Chemical", dao::FieldType::Text).SetAllowZeroLength(true).SetSize(4));
        for (const char* name : {"X", "Result"})
            t.AppendField(dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        // The key before the first bar is not inserted. The rows get 1 to 4 from the
        // auto-increment field, which matches the keys in Stored() only while they are inserted in
        // that order.
        for (const std::string& row : Stored()) {
            // The split keeps empty parts, so "3|Lead|3|" still gives four values and values[3]
            // exists.
            const QStringList values = QString::fromStdString(row).split('|');
            db.Execute("INSERT INTO [Original Data] ([Chemical], [X], [Result]) VALUES (?, ?, ?)",
                       {values[1], values[2],
                        nullResult && values[3].isEmpty() ? dao::Value::Null() : dao::Value(values[3])});
        }
        editor.WindowHost().Message = [this](const QString& text) { messages << text; };
        editor.PlexaFile = db;
        editor.RecordSetName = "Original Data";
        editor.NumberOfDataImportColumns = 3;
        // With three import columns, 4 means no role, so only field 1, Chemical, is checked. X and
        // Result then accept whatever text a case puts there.
        editor.PrimaryDataColumn = runtime::Array1<long>::FromVector({1, 4, 4, 4, 4, 4, 4, 4, 4}, 0);
        editor.FieldIndicesToSuppress = {3};
        editor.LoadForShowing();
    }

    // Key|Chemical|X|Result
    static std::vector<std::string> Stored() { return {"1|Lead|1|10", "2|Zinc|2|20", "3|Lead|3|", "4|Zinc|4|40"}; }

    // Every row in TableIndexer order, as Stored() writes them ("null" for a Null).
    std::vector<std::string> Table()
    {
        std::vector<std::string> rows;
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Original Data] ORDER BY [TableIndexer]",
                                             dao::RecordsetType::ForwardOnly);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row{rs.Fields("TableIndexer").Value().toString()};
            for (const char* f : {"Chemical", "X", "Result"}) {
                // A Null is spelled out because toString alone would make it look like an empty
                // text, and the tests must tell the two apart.
                const dao::Value value = rs.Fields(f).Value();
                row << (value.isNull() ? QString("null") : value.toString());
            }
            rows.push_back(row.join('|').toStdString());
        }
        return rows;
    }
};

// Submit leaves the table as emptying it and appending the grid's rows would: the grid's rows,
// numbered 1 on, an empty cell an empty text; a grid that holds the rows as they are stored
// writes nothing; a write that fails leaves every row as it was.
TEST(StagedTableEditor, SubmitLeavesTheGridsRowsNumberedFromOne)
{
    testsupport::TempFolder folder;
    // The new row is the last one, at index Rows() - 1 once the grid has grown. Three texts fill
    // it, as TableIndexer is hidden.
    const auto append = [](DataEditorSession& e, const QStringList& texts) {
        e.Grid().SetRows(e.Grid().Rows() + 1);
        for (int c = 0; c < texts.size(); ++c)
            e.Grid().SetValue(e.Grid().Rows() - 1, c, texts[c]);
    };
    struct Case {
        const char* what;
        std::function<void(DataEditorSession&)> edit;
        bool submitted;
        std::vector<std::string> rows;  // empty: as stored
        bool nullResult = false;
    };
    // The case with a stored Null lists its rows although nothing was edited: the grid shows the
    // Null as an empty cell, so Submit must write and turn it into an empty text. It therefore
    // cannot be among the cases that expect no write.
    const Case cases[] = {
        {"nothing changed", [](DataEditorSession&) {}, true, {}},
        {"nothing changed, a Null stored", [](DataEditorSession&) {}, true, StagedTable::Stored(), true},
        {"a blank row added, which Submit drops", [](DataEditorSession& e) { e.Grid().SetRows(5); }, true, {}},
        {"a value typed over with the same text",
         [](DataEditorSession& e) { e.Grid().SetValue(1, 2, "20"); },
         true,
         {}},
        {"a value changed",
         [](DataEditorSession& e) { e.Grid().SetValue(1, 2, "25"); },
         true,
         {"1|Lead|1|10", "2|Zinc|2|25", "3|Lead|3|", "4|Zinc|4|40"}},
        {"a value emptied",
         [](DataEditorSession& e) { e.Grid().SetValue(0, 1, ""); },
         true,
         {"1|Lead||10", "2|Zinc|2|20", "3|Lead|3|", "4|Zinc|4|40"}},
        {"a row deleted",
         [](DataEditorSession& e) { e.DeleteRecord(2); },
         true,
         {"1|Lead|1|10", "2|Lead|3|", "3|Zinc|4|40"}},
        {"a row appended",
         [&](DataEditorSession& e) { append(e, {"Cu", "5", "50"}); },
         true,
         {"1|Lead|1|10", "2|Zinc|2|20", "3|Lead|3|", "4|Zinc|4|40", "5|Cu|5|50"}},
        {"the first row deleted and one appended",
         [&](DataEditorSession& e) {
             // Lead's first row goes and Cu comes last, so the row count is unchanged while every
             // row moves up by one: Zinc goes from 2 to 1 and Cu becomes 4.
             e.DeleteRecord(1);
             append(e, {"Cu", "5", "50"});
         },
         true,
         {"1|Zinc|2|20", "2|Lead|3|", "3|Zinc|4|40", "4|Cu|5|50"}},
        {"written back, then changed again",
         [&](DataEditorSession& e) {
             append(e, {"Cu", "5", "50"});
             // After this write the table holds five rows. The Submit that follows must compare
             // the grid with this state and not with the four rows first loaded, or the deletion
             // and the new value would be written wrongly.
             ASSERT_TRUE(e.UpdateRecordSet(0, {}, {}, {}));
             e.DeleteRecord(1);
             // Deleting row 1 leaves four rows, so index 3 is the appended Cu row.
             e.Grid().SetValue(3, 2, "55");
         },
         true,
         {"1|Zinc|2|20", "2|Lead|3|", "3|Zinc|4|40", "4|Cu|5|55"}},
        {"a name too long for its field", [](DataEditorSession& e) { e.Grid().SetValue(2, 0, "Cadmium"); }, false, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A numbered file for each case keeps the edits of one from reaching the next.
        StagedTable staged(folder.file(QString("staged%1.pxa").arg(++n)), c.nullResult);
        c.edit(staged.editor);
        // Taken after the edit, so what the edit itself wrote through UpdateRecordSet is not
        // counted as Submit's work.
        const qint64 changesBefore = staged.db.RowsChanged();
        EXPECT_EQ(staged.editor.Submit(""), c.submitted);
        // An empty list means that the table must be as stored. For an accepted Submit the change
        // counter must stand still as well, since rewriting the same rows would leave equal
        // contents and go unnoticed.
        if (c.rows.empty()) {
            if (c.submitted)
                EXPECT_EQ(staged.db.RowsChanged(), changesBefore);  // nothing written
            EXPECT_EQ(staged.Table(), StagedTable::Stored());
        } else {
            EXPECT_EQ(staged.Table(), c.rows);
        }
        EXPECT_EQ(staged.messages.size(), c.submitted ? 0 : 1);
    }
}

} // namespace

// The rows of a workspace being made: where every failing cell is a value, Submit names their
// rows and asks whether to go on without them (the creation leaves them out); with any other
// failing cell, or in the editor of a workspace, the highlighted cells must be corrected.
TEST(StagedTableEditor, SubmitOffersToLeaveOutRowsWhoseOnlyFaultIsTheirValue)
{
    testsupport::TempFolder folder;
    struct Case {
        const char* what;
        bool mayLeaveOut;
        QString easting;  // of row 2
        bool answer;
        bool asked;
        bool submitted;
    };
    const Case cases[] = {
        {"left out, answered Yes", true, "2", true, true, true},
        {"left out, answered No", true, "2", false, true, false},
        {"an easting fails too", true, "x", true, false, false},
        {"the editor of a workspace", false, "2", true, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagedTable staged(folder.file(QString("leave%1.pxa").arg(++n)), false);
        DataEditorSession& e = staged.editor;
        // Field 2, X, becomes the easting and field 3, Result, the value. The roles are set after
        // the load and count from the next check on.
        e.PrimaryDataColumn = runtime::Array1<long>::FromVector({1, 4, 2, 4, 4, 3, 4, 4, 4}, 0);
        e.RowsOfRefusedValuesMayBeLeftOut = c.mayLeaveOut;
        QStringList questions;
        e.WindowHost().Confirm = [&](const QString& text) {
            questions << text;
            return c.answer;
        };
        // Row 1 now fails on its value, and row 3 fails already because its Result is stored
        // empty. These are the two rows that the question names.
        e.Grid().SetValue(0, 2, "1,000");
        // "2" is what row 2 already holds and changes nothing; "x" adds a failure in a role other
        // than the value, which rules the question out.
        e.Grid().SetValue(1, 1, c.easting);
        EXPECT_EQ(e.Submit(""), c.submitted);
        ASSERT_EQ(questions.size(), c.asked ? 1 : 0);
        // A refusal is told either by the question or by a message, never by both. After the
        // answer No there is no further message.
        EXPECT_EQ(staged.messages.size(), c.asked ? 0 : 1);
        if (c.asked)
            EXPECT_EQ(questions.first(),
                      "2 row(s) hold a value that is not a number:\n\n"
                      "Row 1: Lead, \"1,000\": a comma is not read in a number: write it without thousands separators, "
                      "with a point as the decimal mark.\n"
                      "Row 3: Lead, \"\": it is empty.\n\n"
                      "Leave these rows out of the new workspace and import every other row? Choose No to correct "
                      "them here.");
        // Yes leaves nothing out here: Submit writes all four rows, "1,000" included, as leaving
        // rows out is up to the creation that follows. Without a submit the table keeps its stored
        // rows.
        if (c.submitted)
            EXPECT_EQ(staged.Table(), (std::vector<std::string>{"1|Lead|1|1,000", "2|Zinc|2|20", "3|Lead|3|", "4|Zinc|4|40"}));
        else
            EXPECT_EQ(staged.Table(), StagedTable::Stored());
    }
}
