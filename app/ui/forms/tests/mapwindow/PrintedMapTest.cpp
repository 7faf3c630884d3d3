#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mapwindow/frmPageSetup.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The estimation map of a 100 x 40 m site (four blocks of 25 x 10 m across, four down), drawn
// on screen and printed from there into PDF files that are rendered as a person would see them.
struct PrintedMap : FormsFixture {
    frmMap* map = nullptr;

    void StartWithWideSite()
    {
        Start();
        graphics::fixtures::BuildEstimationWorkspace();
        ProgramState& s = State();
        s.GeospatialParameters->Item(QStringLiteral("1"))->setXSize(25);
        s.DataSpatialExtent->setEastingMaximum(100);
        s.XDataLevels = runtime::Array1<double>{0, 100};
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        map = main->MapWindow();
        main->MapFrame()->resize(820, 620);
        QCoreApplication::processEvents();
        ASSERT_TRUE(graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(),
                                                 main->StatusBarSink(), nullptr, false, main->Drawing()));
        QCoreApplication::processEvents();
    }

    // File > Print into `name`.pdf, rendered at 100 pixels per inch.
    QImage PrintAndRender(const QString& name)
    {
        const QString pdf = folder.file(name + ".pdf");
        ui::PrintDialogResult choice;
        choice.cancelled = false;
        choice.outputFile = pdf;
        answers->AnswerPrint(choice);
        main->PrintMenu_Click();
        if (!QFile::exists(pdf)) {
            ADD_FAILURE() << "nothing printed";
            return {};
        }
        const QString renderer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (renderer.isEmpty()) {
            ADD_FAILURE() << "pdftoppm (poppler-utils, installed by scripts/setup) is missing";
            return {};
        }
        const QString png = folder.file(name);
        QProcess::execute(renderer, {"-r", "100", "-png", "-singlefile", pdf, png});
        QImage page(png + ".png");
        if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
            page.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
        return page;
    }
};

bool Colourful(QRgb p)
{
    const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
    return high - low > 80;
}

struct Span {
    int first = 0;
    int last = 0;
    int Length() const { return last - first + 1; }
};

// The runs of columns that hold colour, left to right: the map's blocks, then the legend's band.
// A thin black line across the blocks (a band's outline laid over them) does not part a run.
std::vector<Span> ColouredColumns(const QImage& page)
{
    std::vector<Span> runs;
    for (int x = 0; x < page.width(); ++x) {
        bool coloured = false;
        for (int y = 0; y < page.height() && !coloured; ++y)
            coloured = Colourful(page.pixel(x, y));
        if (!coloured)
            continue;
        if (!runs.empty() && runs.back().last >= x - 4)
            runs.back().last = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

std::optional<Span> ColouredRowsWithin(const QImage& page, const Span& columns)
{
    std::optional<Span> rows;
    for (int y = 0; y < page.height(); ++y)
        for (int x = columns.first; x <= columns.last; ++x)
            if (Colourful(page.pixel(x, y))) {
                rows = rows ? Span{rows->first, y} : Span{y, y};
                break;
            }
    return rows;
}

int LowestDarkRow(const QImage& page)
{
    for (int y = page.height() - 1; y >= 0; --y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 100)
                return y;
    return -1;
}

// How far below the blocks the lowest text (the horizontal axis title) stands, in heights of
// the blocks.
double TitleDropOf(const QImage& picture, const Span& blocks)
{
    const auto rows = ColouredRowsWithin(picture, blocks);
    return rows ? double(LowestDarkRow(picture) - rows->last) / rows->Length() : 0;
}

TEST_F(PrintedMap, KeepsTheSitesShapeWithTheLegendBesideIt)
{
    StartWithWideSite();
    const QImage screen = map->GraphicsPictureBox()->Surface().Image();
    const double screenTitleDrop = TitleDropOf(screen, ColouredColumns(screen).front());
    for (const int paperStyle : {2, 1}) {
        SCOPED_TRACE(paperStyle == 2 ? "landscape" : "portrait");
        State().PictureProperties->PaperStyle = paperStyle;
        const QImage page = PrintAndRender(paperStyle == 2 ? "landscape" : "portrait");
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.width() > page.height(), paperStyle == 2) << "the page is turned as Page Setup says";

        const std::vector<Span> columns = ColouredColumns(page);
        ASSERT_GE(columns.size(), 2u) << "the legend's band lies apart from the map";
        const Span blocks = columns.front();
        const Span band = columns.back();
        const auto blockRows = ColouredRowsWithin(page, blocks);
        const auto bandRows = ColouredRowsWithin(page, band);
        ASSERT_TRUE(blockRows && bandRows);
        // 100 m across and 40 m down: the same number of pixels for a metre either way.
        const double acrossPerMetre = blocks.Length() / 100.0;
        const double downPerMetre = blockRows->Length() / 40.0;
        EXPECT_NEAR(acrossPerMetre / downPerMetre, 1.0, 0.01);
        // The map takes a good part of the page, its legend lies to its right, on the page.
        EXPECT_GT(blocks.Length(), page.width() / 2);
        EXPECT_GT(band.first, blocks.last + 5);
        EXPECT_LT(band.last, page.width() - 5);
        EXPECT_GT(bandRows->Length(), blockRows->Length() / 2) << "the band is drawn as high as on screen";
        // The horizontal axis title stands under the axis as on screen, not far down the page.
        EXPECT_NEAR(TitleDropOf(page, blocks), screenTitleDrop, 0.1 * screenTitleDrop);
    }
}

// Page Setup's choices are what the next print uses: the print dialog starts on the printer
// chosen there, and the page comes out in the orientation chosen there.
TEST_F(PrintedMap, PrintsOnThePrinterAndPaperChosenInPageSetup)
{
    StartWithWideSite();
    State().PictureProperties->PaperStyle = 2;
    const QString plotter = QStringLiteral("Plotter on the second floor");
    {
        frmPageSetup dialog;
        // The machine's own printers may be none; the list offers what the system lists.
        dialog.PrinterComboDropDown()->addItem(plotter);
        dialog.PrinterComboDropDown()->setCurrentIndex(dialog.PrinterComboDropDown()->count() - 1);
        dialog.PaperStyleOptionButton(1)->setChecked(true);
        dialog.OKButton()->click();
    }
    const QImage page = PrintAndRender(QStringLiteral("after-page-setup"));
    ui::SetProgramPrinterName({});
    std::vector<ui::Question> printQuestions;
    for (const ui::Question& q : answers->Questions())
        if (q.kind == ui::QuestionKind::Print)
            printQuestions.push_back(q);
    ASSERT_EQ(printQuestions.size(), 1u);
    EXPECT_EQ(printQuestions.front().printerName, plotter);
    EXPECT_FALSE(printQuestions.front().landscape);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.height(), page.width()) << "portrait";
}

} // namespace
