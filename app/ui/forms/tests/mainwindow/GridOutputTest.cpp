#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/draw/RecordingSurface.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/ui/EditableGrid.h"
#include "platform/xlsx/Workbook.h"

#include <QAction>
#include <QDir>

namespace {

using draw::Event;
using ui::MsgResult;

// Captions "A", "B" over rows "r0", "r1", ...
std::unique_ptr<ui::EditableGrid> Table(int rows)
{
    auto grid = std::make_unique<ui::EditableGrid>();
    grid->SetCols(2);
    grid->SetRows(rows + 1);
    grid->SetFixedRows(1);
    grid->SetTextMatrix(0, 0, "A");
    grid->SetTextMatrix(0, 1, "B");
    for (int r = 0; r < rows; ++r) {
        grid->SetTextMatrix(r + 1, 0, QString("r%1").arg(r));
        grid->SetTextMatrix(r + 1, 1, QString::number(r * 10));
    }
    return grid;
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

struct GridOutputOfTheInformationWindow : FormsFixture {};

TEST_F(GridOutputOfTheInformationWindow, ExcelWritesANewWorkbookAndOpensIt)
{
    ProgramState& s = State();
    s.PictureContent = 2;
    frmInfoGrid window;
    window.Grid()->SetCols(2);
    window.Grid()->SetRows(3);
    window.Grid()->SetTextMatrix(0, 0, "Chemical");
    window.Grid()->SetTextMatrix(1, 1, "12.5");
    answers->AnswerOpenDocument(true);
    window.Toolbar1_ButtonClick("excel");
    EXPECT_EQ(QDir(xlsx::WorkbookFolder()).entryList({"*.xlsx"}).size(), 1);
    EXPECT_TRUE(answers->Questions().back().text.endsWith(".xlsx"));
}

} // namespace
