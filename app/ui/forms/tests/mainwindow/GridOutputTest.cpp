#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/import/CsvReader.h"
#include "app/workspace/lifecycle/modStartFolder.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/ScriptedAnswererGuard.h"
#include "platform/xlsx/Workbook.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPrinterInfo>
#include <QRegularExpression>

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

// Shaping the texts is what a long printout spends its time on: each cell is measured once, the
// width that fits it also centring it.
TEST(GridOutput, EachPrintedTextIsMeasuredOnce)
{
    struct CountingSurface : draw::RecordingSurface {
        using RecordingSurface::RecordingSurface;
        double TextWidth(const QString& text) const override
        {
            ++measured;
            return RecordingSurface::TextWidth(text);
        }
        mutable int measured = 0;
    };
    auto grid = Table(30);
    CountingSurface printer(2000, 3000, true);
    modMiscellaneousCode::PrintGridContents(*grid, printer);
    EXPECT_EQ(printer.RecordsOf(Event::Text).size(), std::size_t(2 * 2 + 30 * 2));
    EXPECT_EQ(printer.measured, int(printer.RecordsOf(Event::Text).size()));
}

// A long output says at the pulses which row or page it is at, then "Ready."; what it writes
// stays what it was.
TEST(GridOutput, LongOutputsSayWhereTheyAreAndWriteWhatTheyAlwaysWrote)
{
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    const auto sink = std::make_shared<runtime::RecordingProgressSink>();
    const runtime::ScopedProgressSink installed(sink);
    auto grid = Table(60);
    QByteArray file = "A,B\r\n";
    QString text = "A\tB\n";
    for (int r = 0; r < 60; ++r) {
        file += QString("\"r%1\",%2\r\n").arg(r).arg(r * 10).toUtf8();
        text += QString("r%1\t%2\n").arg(r).arg(r * 10);
    }
    struct Case {
        const char* said;
        int of;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Writing row", 60,
         [&] {
             QBuffer written;
             written.open(QIODevice::WriteOnly);
             ASSERT_TRUE(modMiscellaneousCode::WriteGridContents(*grid, written));
             EXPECT_EQ(written.data(), file);
         }},
        {"Copying row", 61,
         [&] {
             modMiscellaneousCode::CopyGridContentsToClipboard(*grid);
             EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
         }},
        {"Printing page", 3,
         [&] {
             draw::RecordingSurface printer(2000, 3000, true);
             modMiscellaneousCode::PrintGridContents(*grid, printer);
             EXPECT_EQ(printer.RecordsOf(Event::NewPage).size(), 2u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const std::size_t from = sink->StatusTexts().size();
        c.run();
        const QStringList said = sink->StatusTexts().mid(qsizetype(from));
        ASSERT_GE(said.size(), 2) << said.join('|').toStdString();
        EXPECT_EQ(said.last(), "Ready.");
        const QRegularExpression shape(QString("^%1 (\\d+) of %2 \\. \\. \\.$").arg(c.said).arg(c.of));
        int before = 0;
        for (const QString& line : said.mid(0, said.size() - 1)) {
            const QRegularExpressionMatch m = shape.match(line);
            ASSERT_TRUE(m.hasMatch()) << line.toStdString();
            EXPECT_GT(m.captured(1).toInt(), before) << line.toStdString();
            EXPECT_LE(m.captured(1).toInt(), c.of) << line.toStdString();
            before = m.captured(1).toInt();
        }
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

// A number short of its first digit or its sign reads as another number: where its column has
// too little room on paper it is printed whole in a smaller type, down to half the printer's
// size, and where even that has no room it shows as a row of marks; the next cell is printed in
// the printer's own size again. A name is still shortened at both ends.
TEST(GridOutput, ANumberWithoutRoomIsPrintedSmallerButWholeOrMarkedNeverCut)
{
    struct Case {
        QString text;
        enum { Normal, Smaller, Marked, Shortened } printed;
    };
    const Case cases[] = {
        {"6", Case::Normal},
        {"2.86530288196357", Case::Smaller},
        {"-0.133784367277514", Case::Smaller},
        {"0.0123456789012345", Case::Smaller},
        {"0.00000000000000000000000000000000123", Case::Marked},
        {"Not Estimated at this block", Case::Shortened},
    };
    QList<QStringList> cells{{"Name", "Value"}};
    for (const Case& c : cases)
        cells << QStringList{"Lead", c.text};
    auto grid = Filled(cells);
    grid->SetColWidth(0, 300);
    grid->SetColWidth(1, 30);
    draw::RecordingSurface printer(1200, 1500, true);
    const double size = printer.FontSize();
    modMiscellaneousCode::PrintGridContents(*grid, printer);
    const std::vector<draw::Record> texts = printer.RecordsOf(Event::Text);
    ASSERT_EQ(texts.size(), 2 + 2 * std::size(cases));
    // The value column's room, as the page scales the table.
    const double room = 0.95 * 30;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.text.toStdString());
        SCOPED_TRACE(texts[3 + 2 * k].text.toStdString());
        const draw::Record& name = texts[2 + 2 * k];
        const draw::Record& value = texts[3 + 2 * k];
        EXPECT_EQ(name.fontSize, size);
        printer.setFontSize(value.fontSize);
        EXPECT_LE(printer.TextWidth(value.text), room + 1e-9);
        switch (c.printed) {
        case Case::Normal:
            EXPECT_EQ(value.text, c.text);
            EXPECT_EQ(value.fontSize, size);
            break;
        case Case::Smaller:
            EXPECT_EQ(value.text, c.text);
            EXPECT_LT(value.fontSize, size);
            EXPECT_GE(value.fontSize, size / 2);
            break;
        case Case::Marked:
            EXPECT_FALSE(value.text.isEmpty());
            EXPECT_EQ(value.text, QString(value.text.size(), '#'));
            EXPECT_EQ(value.fontSize, size);
            break;
        case Case::Shortened:
            EXPECT_LT(value.text.size(), c.text.size());
            EXPECT_TRUE(c.text.contains(value.text));
            EXPECT_FALSE(c.text.startsWith(value.text)) << "shortened at its start too";
            EXPECT_EQ(value.fontSize, size);
            break;
        }
    }
}

TEST(GridOutput, TheWorkbookTakesTheCaptionsThenTheChosenBlock)
{
    auto grid = Table(3);
    EXPECT_EQ(modMiscellaneousCode::GridBlockAsRows(*grid, 0, -1, 0, 1), (QList<QStringList>{{"A", "B"}}));
    EXPECT_EQ(modMiscellaneousCode::GridBlockAsRows(*grid, 1, 2, 1, 1),
              (QList<QStringList>{{"B"}, {"10"}, {"20"}}));
}

// A sheet holds 1,048,576 rows of 16,384 columns: a block beyond that is told before anything
// is asked or built, and nothing is written.
TEST(GridOutput, ABlockNoSheetHoldsIsRefusedBeforeTheFileIsAskedFor)
{
    testsupport::TempFolder folder;
    xlsx::SetBuildFolder([path = folder.path()] { return path; });
    ui::ScriptedAnswererGuard answers;
    auto grid = Table(3);
    struct Case {
        long lastRow, lastColumn;
        QString told;
    };
    const Case cases[] = {
        {1048575, 1, "An error occured exporting to excel: 1048577 rows are more than a sheet holds."},
        {2, 16384, "An error occured exporting to excel: 16385 columns are more than a sheet holds."},
    };
    for (const Case& c : cases) {
        answers->AnswerMessage(MsgResult::Ok, c.told);
        modMiscellaneousCode::ExportGridContentsToExcel(*grid, 0, c.lastRow, 0, c.lastColumn);
    }
    ASSERT_EQ(answers->Questions().size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(answers->Questions()[k].kind, ui::QuestionKind::MessageBox);
        EXPECT_EQ(answers->Questions()[k].text, cases[k].told);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    xlsx::SetBuildFolder({});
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
