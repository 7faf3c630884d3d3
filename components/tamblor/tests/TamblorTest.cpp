#include "components/tamblor/Tamblor.h"

#include "app/workspace/ProgramState.h"
#include "app/workspace/lifecycle/modStartFolder.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tamblor::Tamblor;

std::unique_ptr<ui::EditableGrid> Grid(const QList<QStringList>& rows, int fixedRows = 1)
{
    auto grid = std::make_unique<ui::EditableGrid>();
    grid->SetCols(rows.isEmpty() ? 0 : int(rows[0].size()));
    grid->SetRows(int(rows.size()));
    grid->SetFixedRows(fixedRows);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->SetTextMatrix(r, c, rows[r][c]);
    return grid;
}

// ---- comma-delimited files

TEST(TamblorCsv, CellsAreQuotedOnlyWhereTheyMustBe)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    const QString out = folder.file("grid.csv");
    answers->AnswerSaveFile(out);
    auto grid = Grid({{"Name", "Value", "Note"}, {"", "1.5", "a, b"}, {"say \"hi\"", "x\"y", "line\nbreak"}});
    Tamblor().WriteGridResultsToFile(grid.get());
    EXPECT_EQ(testsupport::FileBytes(out), QByteArray("\"Name\",Value,Note\r\n"
                                       "\"\",1.5,\"a, b\"\r\n"
                                       "\"say \"\"hi\"\"\",\"x\"\"y\",\"line\nbreak\"\r\n"));
    EXPECT_EQ(answers->Questions()[0].filter, "Comma Delimited(*.csv)|*.csv|All Files(*.*)|*.*");
    EXPECT_EQ(answers->Questions()[0].defaultText, "*.csv");
}

TEST(TamblorCsv, AnExistingFileIsReplacedOnlyOnYes)
{
    testsupport::TempFolder folder;
    const QString out = folder.write("grid.csv", "keep");
    auto grid = Grid({{"a"}});
    {
        ui::ScriptedAnswererGuard answers;
        answers->CancelSaveFile();
        Tamblor().WriteGridResultsToFile(grid.get());
    }
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerSaveFile(out)
            .AnswerMessage(ui::MsgResult::Cancel, out + " already exists.  Do you want to replace it?")
            .AnswerSaveFile(out)
            .AnswerMessage(ui::MsgResult::No);
        Tamblor().WriteGridResultsToFile(grid.get());
    }
    EXPECT_EQ(testsupport::FileBytes(out), "keep");
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerSaveFile(out).AnswerMessage(ui::MsgResult::Yes);
        Tamblor().WriteGridResultsToFile(grid.get());
    }
    EXPECT_EQ(testsupport::FileBytes(out), "\"a\"\r\n");
}

TEST(TamblorCsv, AnUnwritableFileIsToldAndNothingIsLeft)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    const QString out = folder.file("missing/grid.csv");
    answers->AnswerSaveFile(out).AnswerMessage(ui::MsgResult::Ok, "Error writing to the output file.");
    auto grid = Grid({{"a"}});
    Tamblor().WriteGridResultsToFile(grid.get());
    EXPECT_FALSE(QFile::exists(out));
}

// ---- printing

std::unique_ptr<ui::EditableGrid> NumberedGrid(int rows, int fixedRows, int cols = 2)
{
    QList<QStringList> cells;
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cols; ++c)
            row << (r < fixedRows ? QString("H%1.%2").arg(r).arg(c) : QString("r%1").arg(r));
        cells << row;
    }
    auto grid = Grid(cells, fixedRows);
    for (int c = 0; c < cols; ++c)
        grid->SetColWidth(c, 400);
    for (int r = 0; r < rows; ++r)
        grid->SetRowHeight(r, 40);
    return grid;
}

struct PrintedPages {
    QList<QStringList> pages; // the texts of each page
    int ends = 0;
    int kills = 0;
};

PrintedPages Print(ui::EditableGrid& grid, int pageHeight = 3000, const tamblor::GridPrintOptions& options = {})
{
    draw::RecordingSurface printer(2000, pageHeight, true);
    Tamblor().WriteGridResultsToPrinter(&grid, printer, options);
    PrintedPages printed;
    if (!printer.Records().empty())
        printed.pages << QStringList{};
    for (const draw::Record& record : printer.Records()) {
        if (record.event == draw::Event::NewPage)
            printed.pages << QStringList{};
        else if (record.event == draw::Event::Text)
            printed.pages.last() << record.text;
        else if (record.event == draw::Event::EndDocument)
            ++printed.ends;
        else if (record.event == draw::Event::KillDocument)
            ++printed.kills;
    }
    return printed;
}

TEST(TamblorPrint, PagesHold25BodyRowsUnderTheFixedRows)
{
    ui::ScriptedAnswererGuard answers;
    struct Case {
        int rows, fixedRows;
        QList<int> bodyRowsPerPage;
    };
    const Case cases[] = {
        {26, 1, {25}}, {27, 1, {25, 1}}, {1, 1, {}}, {30, 3, {25, 2}}, {28, 3, {25}}, {3, 0, {3}},
    };
    for (const Case& c : cases) {
        auto grid = NumberedGrid(c.rows, c.fixedRows);
        const PrintedPages printed = Print(*grid);
        ASSERT_EQ(printed.pages.size(), c.bodyRowsPerPage.size()) << c.rows << " rows, " << c.fixedRows << " fixed";
        int next = c.fixedRows;
        for (int p = 0; p < printed.pages.size(); ++p) {
            QStringList expected;
            for (int r = 0; r < c.fixedRows; ++r)
                expected << QString("H%1.0").arg(r) << QString("H%1.1").arg(r);
            for (int k = 0; k < c.bodyRowsPerPage[p]; ++k, ++next)
                expected << QString("r%1").arg(next) << QString("r%1").arg(next);
            EXPECT_EQ(printed.pages[p], expected) << "page " << p + 1 << " of " << c.rows << " rows";
        }
        EXPECT_EQ(next, printed.pages.isEmpty() ? c.fixedRows : c.rows);
        EXPECT_EQ(printed.ends, printed.pages.isEmpty() ? 0 : 1);
    }
}

TEST(TamblorPrint, AHeadingSpansTheEmptyHeadingCellsAfterIt)
{
    ui::ScriptedAnswererGuard answers;
    auto grid = NumberedGrid(4, 3, 4);
    for (int c = 0; c < 4; ++c)
        grid->SetTextMatrix(0, c, c == 0 ? "A long heading over three columns" : (c == 3 ? "D" : ""));
    draw::RecordingSurface printer(2000, 3000, true);
    Tamblor().WriteGridResultsToPrinter(grid.get(), printer);
    const QList<QString> texts = printer.Texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts[0], "A long heading over three columns");
    // No rule stands inside the spanned heading: rules of row 0 are at columns 0 and 3 only.
    int rulesInsideTheSpan = 0;
    for (const draw::Record& line : printer.RecordsOf(draw::Event::Line))
        if (line.x1 == line.x2 && (line.x1 == 400 || line.x1 == 800) && line.y1 == 0 && line.y2 == 40)
            ++rulesInsideTheSpan;
    EXPECT_EQ(rulesInsideTheSpan, 0);
}

TEST(TamblorPrint, TooSmallRowsAreToldOnceAndTheJobStillEnds)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Illegal FontSize! try another one");
    // A page so short that no text fits its row.
    auto grid = NumberedGrid(5, 1);
    const PrintedPages printed = Print(*grid, 50);
    EXPECT_EQ(printed.ends, 1);
    EXPECT_EQ(printed.kills, 0);
}

TEST(TamblorPrint, PagesOfAnotherMakeCountRowsBelowAllHeaderRows)
{
    ui::ScriptedAnswererGuard answers;
    tamblor::GridPrintOptions options;
    options.bodyRowsPerPage = 30;
    options.endEmptyDocument = true;
    struct Case {
        int rows, fixedRows;
        int pages;
    };
    // Three header rows above 30 data rows still make one page.
    for (const Case& c : {Case{31, 1, 1}, Case{32, 1, 2}, Case{33, 3, 1}}) {
        auto grid = NumberedGrid(c.rows, c.fixedRows);
        const PrintedPages printed = Print(*grid, 3000, options);
        EXPECT_EQ(printed.pages.size(), c.pages) << c.rows << " rows, " << c.fixedRows << " fixed";
        EXPECT_EQ(printed.ends, 1);
    }
    // A header alone still ends a document, with nothing on it.
    auto header = NumberedGrid(1, 1);
    const PrintedPages printed = Print(*header, 3000, options);
    EXPECT_EQ(printed.ends, 1);
    EXPECT_EQ(printed.pages, QList<QStringList>({QStringList{}}));
}

TEST(TamblorPrint, ATooTallLeftTextCanAbandonTheWholeJob)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Illegal FontSize! try another one");
    tamblor::GridPrintOptions options;
    options.abandonWhenTextTooTall = true;
    auto grid = NumberedGrid(40, 1);
    const PrintedPages printed = Print(*grid, 50, options);
    EXPECT_EQ(printed.kills, 1);
    EXPECT_EQ(printed.ends, 0);
    EXPECT_EQ(printed.pages.size(), 1) << "nothing goes on into the abandoned document";
}

TEST(TamblorPrint, WithoutAPrinterTheJobBecomesAPdfBesideTheWorkspaceNamedInTheStatusBar)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; nothing is printed on it";
    testsupport::TempFolder folder;
    ProgramStateScope state;
    State().WorkspaceFileName = folder.write("site.pxa", "workspace");
    auto sink = std::make_shared<runtime::RecordingProgressSink>();
    runtime::ScopedProgressSink scope(sink);
    ui::ScriptedAnswererGuard answers;
    auto grid = NumberedGrid(30, 1);
    Tamblor().WriteGridResultsToPrinter(grid.get());
    const QString file = folder.file("site table.pdf");
    const QByteArray pdf = testsupport::FileBytes(file);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(page), 2); // 29 body rows: two pages
    EXPECT_EQ(sink->LastStatusText(), "The table was printed to " + QDir::toNativeSeparators(file));
}

TEST(TamblorPrint, PlacementTrimsTextToItsBox)
{
    ui::ScriptedAnswererGuard answers;
    draw::RecordingSurface printer(1000, 1000, true);
    printer.setScale(0, 0, 1000, 1000);
    const double charWidth = printer.TextWidth("x");
    struct Case {
        QString text;
        int fitChars;
        bool centred;
        QString expected;
    };
    const Case cases[] = {
        {"abcdef", 4, false, "abcd"}, {"abcdef", 4, true, "bcde"}, {"abcdef", 3, true, "bcd"},
        {"ab", 1, true, ""},          {"ab", 1, false, "a"},       {"abc", 9, true, "abc"},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        // A box whose room after the margin fits exactly fitChars characters.
        const double width = (c.fitChars * charWidth + 0.01) / 0.95;
        if (c.centred)
            Tamblor().TextCenteredInABox(printer, 0.05, text, 0, width, 0, 500);
        else
            Tamblor().TextLeftJustifiedInABox(printer, 0.05, text, 0, width, 0, 500);
        EXPECT_EQ(text, c.expected) << c.text.toStdString() << " in " << c.fitChars;
    }
}

// ---- recordsets

struct RecordsetFixture : ::testing::Test {
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateDatabase(folder.file("t.sqlite"));

    void SetUp() override
    {
        dao::TableDef t("Samples");
        t.AppendField(dao::Field("Name", dao::FieldType::Text));
        t.AppendField(dao::Field("Value", dao::FieldType::Double));
        t.AppendField(dao::Field("Note", dao::FieldType::Text));
        db.TableDefs().Append(t);
    }
    void Add(const dao::Value& name, const dao::Value& value, const dao::Value& note)
    {
        db.Execute("INSERT INTO [Samples] ([Name], [Value], [Note]) VALUES (?, ?, ?)", {name, value, note});
    }
    dao::Recordset Open() { return db.OpenRecordset("SELECT * FROM [Samples]", dao::RecordsetType::Dynaset); }
};

TEST_F(RecordsetFixture, RecordsFillTheMappedColumnsUnderTheFieldNames)
{
    ui::ScriptedAnswererGuard answers;
    Add("Lead", 1.5, dao::Value::Null());
    Add("Zinc", dao::Value::Null(), "n");
    dao::Recordset rs = Open();
    auto grid = Grid({{"old", "old"}});
    bool ok = false;
    // Name in column 1, Value hidden, Note in column 0.
    Tamblor().PlaceRecordSetIntoAnMSFlexGrid(grid.get(), &rs, 1, 5, {1, -1, 0}, -1, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(grid->Rows(), 3);
    ASSERT_EQ(grid->Cols(), 2);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Note");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Name");
    EXPECT_EQ(grid->TextMatrix(1, 0), "");
    EXPECT_EQ(grid->TextMatrix(1, 1), "Lead");
    EXPECT_EQ(grid->TextMatrix(2, 0), "n");

    // A single shown field is a mapping of one entry.
    Tamblor().PlaceRecordSetIntoAnMSFlexGrid(grid.get(), &rs, 1, 0, {0}, -1, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(grid->Cols(), 1);
    EXPECT_EQ(grid->TextMatrix(2, 0), "Zinc");
}

TEST_F(RecordsetFixture, FillingRefusesWhatCannotBeShown)
{
    Add("Lead", 1.5, "a");
    Add("Zinc", 2.0, "b");
    dao::Recordset rs = Open();
    auto grid = Grid({{"x", "y"}});
    bool ok = true;
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok,
                               "You don't have enough rows to have 3 fixed rows. Providing as many fixed rows as permitted.");
        Tamblor().PlaceRecordSetIntoAnMSFlexGrid(grid.get(), &rs, 3, 0, {0, 1, 2}, -1, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(grid->FixedRows(), 2);
    }
    struct Case {
        std::vector<qint32> mapping;
        QString message;
    };
    const Case cases[] = {
        {{}, "You must provide a mapping array from the recordset to the grid columns.  Terminating . . ."},
        {{-1, -1}, "You must have at least one visible field. Terminating . . ."},
        {{0, 1, 2, 3}, ") has occured while processing the information. Terminating . . ."},
        {{0, 5}, ") has occured while processing the information. Terminating . . ."},
    };
    for (const Case& c : cases) {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, c.message);
        Tamblor().PlaceRecordSetIntoAnMSFlexGrid(grid.get(), &rs, 1, 0, c.mapping, -1, ok);
        EXPECT_FALSE(ok);
    }
}

TEST_F(RecordsetFixture, NoRecordsLeaveTheGridClearedAtItsSize)
{
    ui::ScriptedAnswererGuard answers;
    dao::Recordset rs = Open();
    auto grid = Grid({{"x", "y"}, {"1", "2"}});
    bool ok = false;
    Tamblor().PlaceRecordSetIntoAnMSFlexGrid(grid.get(), &rs, 1, 0, {0, 1}, -1, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
}

TEST_F(RecordsetFixture, WritingBackIsAllOrNothing)
{
    Add("Lead", 1.5, "a");
    Add("Zinc", 2.0, "b");
    auto values = [this] {
        QStringList out;
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Samples] ORDER BY [Name]", dao::RecordsetType::Snapshot);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            out << rs.Fields(0).Value().toString() + "=" + rs.Fields(1).Value().toString();
        return out;
    };
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, " has occured while updating the recordset. Terminating . . .");
        dao::Recordset rs = Open();
        auto grid = Grid({{"Name", "Value"}, {"Lead", "9"}, {"Zinc", "not a number"}});
        bool ok = true;
        Tamblor().UpdateRecordSetWithMSFLexGrid(grid.get(), &rs, {0, 1}, ok);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(values(), (QStringList{"Lead=1.5", "Zinc=2"}));
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerMessage(ui::MsgResult::Ok, " has occured while updating the recordset.");
        dao::Recordset rs = Open();
        auto grid = Grid({{"Name", "Value"}, {"Lead", "9"}});
        bool ok = true;
        Tamblor().UpdateRecordSetWithMSFLexGrid(grid.get(), &rs, {0, 1}, ok);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(values(), (QStringList{"Lead=1.5", "Zinc=2"}));
    {
        ui::ScriptedAnswererGuard answers;
        dao::Recordset rs = Open();
        auto grid = Grid({{"Name", "Value"}, {"Lead", "9"}, {"Zinc", "7"}, {"(new)", ""}});
        bool ok = false;
        Tamblor().UpdateRecordSetWithMSFLexGrid(grid.get(), &rs, {0, 1}, ok);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(values(), (QStringList{"Lead=9", "Zinc=7"}));
}

TEST_F(RecordsetFixture, ABlankCellIsWrittenBackAsNoValue)
{
    Add("Lead", 1.5, "a");
    Add("Zinc", 2.0, "b");
    {
        ui::ScriptedAnswererGuard answers;
        dao::Recordset rs = Open();
        auto grid = Grid({{"Name", "Value", "Note"}, {"Lead", "", " "}, {"Zinc", "0", "c"}});
        bool ok = false;
        Tamblor().UpdateRecordSetWithMSFLexGrid(grid.get(), &rs, {0, 1, 2}, ok);
        EXPECT_TRUE(ok);
    }
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Samples] ORDER BY [Name]", dao::RecordsetType::Snapshot);
    rs.MoveFirst();
    EXPECT_TRUE(rs.Fields(1).Value().isNull());
    EXPECT_TRUE(rs.Fields(2).Value().isNull());
    rs.MoveNext();
    // A typed zero stays a zero.
    EXPECT_FALSE(rs.Fields(1).Value().isNull());
    EXPECT_EQ(rs.Fields(1).Value().toDouble(), 0.0);
}

// ---- tables and workbooks

TEST(TamblorArray, ATableFillsTheGridByRowOrByColumn)
{
    const std::vector<QStringList> table{{"a", "b", "c"}, {"d", "e", "f"}};
    ui::EditableGrid grid;
    bool ok = false;
    Tamblor().PlaceGeneralArrayElementsIntoAMSFlexGrid(table, &grid, false, 1, 5, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 2), "f");
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    Tamblor().PlaceGeneralArrayElementsIntoAMSFlexGrid(table, &grid, true, 1, 1, ok);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "f");
    QString error;
    Tamblor().PlaceGeneralArrayElementsIntoAMSFlexGrid({{"a"}, {"b", "c"}}, &grid, false, 0, 0, ok, &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
}

TEST(TamblorWorkbook, TheBlockGoesWhereTheUserSaysWithFullNumbersFromTheWorkspaceFolder)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    modStartFolder::Forget();
    QDir().mkpath(folder.file("site"));
    State().WorkspaceFileName = folder.file("site/meuse.pxa");
    ui::ScriptedAnswererGuard answers;
    const QString target = folder.file("site/goals.xlsx");
    answers->AnswerSaveFile(target);
    answers->AnswerOpenDocument(true);
    answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as \"" + target + "\".");
    auto grid = Grid({{"Name", "Value"}, {"Lead", "1.5"}, {"Zinc", "2"}});
    grid->SetCellNumber(2, 1, 2.0417, "2.0");
    Tamblor().ExportGridToExcel(grid.get(), 1, 2, 1, 1);
    ASSERT_GE(answers->Questions().size(), 1u);
    EXPECT_EQ(answers->Questions()[0].initialFolder, folder.file("site"));
    EXPECT_EQ(answers->Questions()[0].defaultText, "meuse table.xlsx");
    QProcess unzip;
    unzip.start("unzip", {"-p", target, "xl/worksheets/sheet1.xml"});
    unzip.waitForFinished(30000);
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="A1"( s="\d+")?><v>1.5</v></c>)"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="A2" s="\d+"><v>2.0417</v></c>)"))) << sheet.toStdString();
    // Nothing went into the program folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file("workbooks")));
    // The next export starts where this one went.
    EXPECT_EQ(modStartFolder::StartFolder(), folder.file("site"));
    modStartFolder::Forget();
}

TEST(TamblorWorkbook, AFailedWorkbookIsToldWithItsCause)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile(folder.file("gone/table.xlsx"));
    answers->AnswerMessage(ui::MsgResult::Ok, "gone/table.xlsx\" could not be started");
    auto grid = Grid({{"a"}});
    Tamblor().ExportGridToExcel(grid.get(), 0, 0, 0, 0);

    // A block no sheet holds is refused before the file is asked for.
    answers->AnswerMessage(ui::MsgResult::Ok, "An error (1048577 rows are more than a sheet holds) occured");
    Tamblor().ExportGridToExcel(grid.get(), 0, 1048576, 0, 0);
    ASSERT_EQ(answers->Questions().size(), 3u);
    EXPECT_EQ(answers->Questions().back().kind, ui::QuestionKind::MessageBox);
}

TEST(TamblorRegistry, TheClassesAreCreatedByTheirIdentifiers)
{
    tamblor::RegisterTamblorClasses();
    EXPECT_NE(com::CreateObject<Tamblor>("Tamblor.Tamblor"), nullptr);
    EXPECT_NE(com::Registry::Instance().Create("Tamblor.GridToClipBoard"), nullptr);
}

} // namespace
