#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/import/CsvReader.h"
#include "app/workspace/lifecycle/modStartFolder.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"
#include "platform/xlsx/Workbook.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinterInfo>

namespace {

using draw::Event;
using ui::MsgResult;

// The first row captions, the others data rows.
std::unique_ptr<ui::EditableGrid> Filled(const QList<QStringList>& rows)
{
    auto grid = std::make_unique<ui::EditableGrid>();
    grid->SetCols(int(rows[0].size()));
    grid->SetRows(int(rows.size()));
    grid->SetFixedRows(1);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->SetTextMatrix(r, c, rows[r][c]);
    return grid;
}

// Captions "A", "B" over rows "r0", "r1", ...
std::unique_ptr<ui::EditableGrid> Table(int rows)
{
    QList<QStringList> cells = {{"A", "B"}};
    for (int r = 0; r < rows; ++r)
        cells << QStringList{QString("r%1").arg(r), QString::number(r * 10)};
    return Filled(cells);
}

// Captions over data rows, with the cells that a delimited file must quote.
std::unique_ptr<ui::EditableGrid> AwkwardTable()
{
    return Filled({
        {"Name", "Mass, kg", "Note"},
        {"Lead \"Pb\", total", "1.5", ""},
        {"", "x\"y", "a, \"b\""},
        {" zinc", "2", "line\nbreak"},
    });
}

TEST(GridOutput, TheFileReadsBackCellForCell)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    const QString out = folder.file("grid.csv");
    answers->AnswerSaveFile(out);
    auto grid = AwkwardTable();
    modMiscellaneousCode::WriteGridContentsToFile(*grid);
    EXPECT_EQ(testsupport::FileBytes(out), QByteArray("Name,\"Mass, kg\",Note\r\n"
                                                      "\"Lead \"\"Pb\"\", total\",1.5,\r\n"
                                                      "\"\",\"x\"\"y\",\"a, \"\"b\"\"\"\r\n"
                                                      "\" zinc\",2,\"line\nbreak\"\r\n"));
    CsvReader reader;
    ASSERT_TRUE(reader.Open(out)) << reader.ErrorText().toStdString();
    QStringList fields;
    for (int row = 0; row < grid->Rows(); ++row) {
        ASSERT_EQ(reader.ReadRecord(fields), CsvReader::Status::Record) << row;
        EXPECT_EQ(fields, (QStringList{grid->TextMatrix(row, 0), grid->TextMatrix(row, 1), grid->TextMatrix(row, 2)}))
            << row;
    }
    EXPECT_EQ(reader.ReadRecord(fields), CsvReader::Status::End);
}

TEST(GridOutput, TheClipboardTakesEveryRowTabSeparatedEachEndedByALineFeed)
{
    auto grid = Table(2);
    modMiscellaneousCode::CopyGridContentsToClipboard(*grid);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A\tB\nr0\t0\nr1\t10\n");
}

TEST(GridOutput, PrintsEveryRowOnceInPagesOfTwentyFiveUnderTheCaptions)
{
    struct Case {
        int rows;
        int newPages;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{25, 0}, Case{26, 1}, Case{51, 2}}) {
        SCOPED_TRACE(c.rows);
        auto grid = Table(c.rows);
        draw::RecordingSurface printer(2000, 3000, true);
        modMiscellaneousCode::PrintGridContents(*grid, printer);
        EXPECT_EQ(printer.RecordsOf(Event::NewPage).size(), std::size_t(c.newPages));
        QStringList rowsPrinted;
        int captions = 0;
        for (const draw::Record& text : printer.RecordsOf(Event::Text)) {
            if (text.fontBold)
                ++captions;
            else if (text.text.startsWith('r'))
                rowsPrinted << text.text;
        }
        QStringList expected;
        for (int r = 0; r < c.rows; ++r)
            expected << QString("r%1").arg(r);
        EXPECT_EQ(rowsPrinted, expected);
        EXPECT_EQ(captions, 2 * ((c.rows + 24) / 25));
    }
    // A short last page is scaled as a page of 25 rows: its one row sits at the top.
    auto grid = Table(26);
    draw::RecordingSurface printer(2000, 3000, true);
    modMiscellaneousCode::PrintGridContents(*grid, printer);
    const double height = 26 * grid->RowHeight(1);
    EXPECT_NEAR(printer.ScaleHeight(), 1.2 * height, 1e-9);

    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS")) {
        auto look = Table(5);
        look->SetTextMatrix(0, 1, "A rather long caption text");
        draw::ImageSurface page(850, 1100);
        page.Cls();
        modMiscellaneousCode::PrintGridContents(*look, page);
        page.Image().save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/grid-page.png");
    }
}

TEST(GridOutput, FittingShortensATextAtItsEndAndStartAlternately)
{
    draw::RecordingSurface printer(1000, 1000, true);
    printer.setScale(0, 0, 1000, 1000);
    const double four = printer.TextWidth("CDEF");
    struct Case {
        QString text;
        double width;
        QString fitted;
    };
    const Case cases[] = {
        {"ABCDEFGH", four / 0.95 + 1e-6, "CDEF"},
        {"ABCDEFGH", 100 * four, "ABCDEFGH"},
        {"AB", four / 10, ""},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        modMiscellaneousCode::FitTextInPrintCell(printer, 0.05, text, 10, 10 + c.width, 0, 40);
        EXPECT_EQ(text, c.fitted);
    }
}

TEST(GridOutput, TheWorkbookTakesTheCaptionsThenTheChosenBlock)
{
    auto grid = Table(3);
    EXPECT_EQ(modMiscellaneousCode::GridBlockAsRows(*grid, 0, -1, 0, 1), (QList<QStringList>{{"A", "B"}}));
    EXPECT_EQ(modMiscellaneousCode::GridBlockAsRows(*grid, 1, 2, 1, 1),
              (QList<QStringList>{{"B"}, {"10"}, {"20"}}));
}

TEST(GridOutput, TheClipboardQuotesACellHoldingATabOrALineBreak)
{
    auto grid = Table(2);
    grid->SetTextMatrix(1, 0, "Lead\tzinc");
    grid->SetTextMatrix(2, 1, "two\nlines");
    const QString text = modMiscellaneousCode::GridContentsAsText(*grid);
    EXPECT_TRUE(text.contains("\"Lead\tzinc\"\t")) << text.toStdString();
    EXPECT_TRUE(text.contains("\t\"two\nlines\"\n")) << text.toStdString();
}

struct GridOutputOfTheInformationWindow : FormsFixture {};

TEST_F(GridOutputOfTheInformationWindow, ExcelSavesWhereTheUserSaysBesideTheWorkspaceAndSaysWhere)
{
    ProgramState& s = State();
    s.PictureContent = 2;
    modStartFolder::Forget();
    testsupport::TempFolder site;
    s.WorkspaceFileName = site.file("meuse.pxa");
    frmInfoGrid window;
    window.Grid()->SetCols(2);
    window.Grid()->SetRows(3);
    window.Grid()->SetTextMatrix(0, 0, "Chemical");
    window.Grid()->SetTextMatrix(1, 1, "12.5");
    const QString target = site.file("stats.xlsx");
    answers->AnswerSaveFile(target);
    answers->AnswerOpenDocument(true);
    answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as \"" + target + "\".");
    window.Toolbar1_ButtonClick("excel");
    EXPECT_EQ(answers->Questions().front().initialFolder, site.path());
    EXPECT_EQ(answers->Questions().front().defaultText, "meuse table.xlsx");
    EXPECT_TRUE(QFileInfo::exists(target));
    modStartFolder::Forget();
}

TEST_F(GridOutputOfTheInformationWindow, PrintingWithoutAPrinterWritesAPdfBesideTheWorkspaceAndSaysWhere)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; nothing is printed on it";
    Start();
    State().WorkspaceFileName = folder.write("site.pxa", "workspace");
    folder.write("site table.pdf", "an earlier printout");
    frmInfoGrid window;
    window.Grid()->SetCols(2);
    window.Grid()->SetRows(3);
    window.Grid()->SetTextMatrix(0, 0, "Chemical");
    window.Grid()->SetTextMatrix(1, 0, "Lead");
    window.Toolbar1_ButtonClick("PrintTool");
    const QString pdf = folder.file("site table (2).pdf");
    EXPECT_TRUE(testsupport::FileBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(testsupport::FileBytes(folder.file("site table.pdf")), "an earlier printout");
    EXPECT_EQ(main->StatusText(), "The table was printed to " + QDir::toNativeSeparators(pdf));
    main->show();
    Keep(main.get(), "grid-printed-without-printer");
}

} // namespace
