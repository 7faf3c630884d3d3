/*
 * Draws graph pictures such as the histogram and the variogram onto images, PDF pages and a
 * recording picture box, then checks pixels, page counts and reported messages. PictureFixture
 * fills the global ProgramState through GraphState and makes a DrawingContext that points at its
 * own window host and status sink. Three tests call DrawGraphOfCode directly, where a failing
 * build throws; the last goes through MasterGraphControl, where the failure becomes a false
 * return. The state has to be complete, PictureContent included, before the draw is called.
 */
#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/modGraphPictures.h"
#include "app/graphics/tests/GraphStateFixture.h"
#include "app/modelling/modModellingMessages.h"
#include "app/picture/RecordingMapWindowHost.h"
#include "app/picture/clsTitles.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/draw/painter/PaintSurface.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

using namespace graphics;
using graphics::fixtures::GraphState;

namespace {

using draw::ToQColor;

// A graph picture drawn from the state onto `surface` for the recording map window.
struct PictureFixture {
    // The sink's lambda keeps the this pointer, so a fixture must stay where it was built.
    // messages is declared ahead of sink and therefore exists before the first message and
    // outlives the last.
    PictureFixture() : sink([this](const QString& t) { messages << t; })
    {
        // Both flags start opposite to what a graph picture needs, so the checks after drawing
        // prove that the draw itself switched them.
        host.setViewerVisible(true);
        host.pictureBox.setVisible(false);
        // Titles and placements as a workspace gives them.
        for (const QString code : {"2", "5", "12"}) {
            clsTitles& t = *State().TitleFormats->Item(code);
            t.Maintitle.setConcentrationBased(code == "5" ? "Variogram" : code == "2" ? "Data Histogram" : "Cost");
            t.XTitle.setConcentrationBased(code == "5" ? "Lag Distance" : "Concentration");
            t.YTitle.setConcentrationBased(code == "5" ? "Gamma" : "Count");
            t.MainTitleFontName = t.XTitleFontName = t.YTitleFontName = "Arial";
            t.MainTitleFontSize = 12;
            t.XTitleFontSize = t.YTitleFontSize = 9;
            t.MainTitleXPosition = 0.5;
            t.MainTitleYPosition = 0.5;
            clsAxisFormats& a = *State().AxisFormats->Item(code);
            a.YAxisXPosition.GeneralGraph = 0.3;
            a.XAxisYPosition.GeneralGraph = 0.1;
        }
    }
    // The context owns nothing: it holds the addresses of the surface, host and status sink and a
    // raw pointer into the state, so the fixture and the surface must both outlive the drawing.
    DrawingContext context(draw::Surface& surface)
    {
        DrawingContext c;
        c.Surface = &surface;
        c.MapWindow = &host;
        c.Picture = State().PictureProperties.get();
        c.StatusBar = &status;
        return c;
    }
    // The pixel of graph point (x, y) on an image drawn at the graph's scale.
    static QPoint Pixel(draw::Surface& s, double x, double y)
    {
        // ToDevice uses the scale the drawing left on the surface, so call this after the draw.
        // Rounding picks the nearest pixel, where a plain cast would cut 99.7 down to 99.
        const QPointF p = s.ToDevice(QPointF(x, y));
        return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
    }

    GraphState state;
    RecordingMapWindowHost host;
    runtime::RecordingProgressSink status;
    QStringList messages;
    modModellingMessages::ScopedMessageSink sink;
};

} // namespace

TEST(GraphPictures, VariogramWithItsModelOnAnImage)
{
    PictureFixture f;
    ProgramState& s = State();
    s.PictureContent = 5;
    f.state.setModel(1, 100, 100);
    auto& p = f.state.parameters();
    p.setMajorDirectionParameterized(true);
    p.setMajorDirectionCaption("Azimuth 0");
    // Lag and value pairs in graph units; the second, (50, 0.8), is the one whose pixel is read
    // back below.
    f.state.setPoints(1, {{20, 0.4}, {50, 0.8}, {80, 1.05}});
    s.ShowNumberOfPairedPoints = true;

    draw::ImageSurface image(640, 480);
    DrawingContext c = f.context(image);
    ASSERT_TRUE(DrawGraphOfCode(5, *NewCurrentGraphStructure(), c));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("|").toStdString();
    // Drawn in 2-D whatever the 3-D view: the picture box shown, the viewer hidden.
    EXPECT_FALSE(f.host.ViewerVisible());
    EXPECT_TRUE(f.host.pictureBox.Visible());
    const auto graph = CurrentGraphStructure();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->NumberOfLines(), 2);
    // The experimental point at lag 50 is a filled blue marker.
    EXPECT_EQ(image.Image().pixelColor(PictureFixture::Pixel(image, 50, 0.8)), ToQColor(draw::RGB(0, 0, 255)));
    if (const QByteArray dir = qgetenv("PLEXA_GRAPH_PICTURES"); !dir.isEmpty())
        image.Image().save(QString::fromLocal8Bit(dir) + "/variogram.png");
}

TEST(GraphPictures, DataHistogramBarsStandOverTheirClasses)
{
    // The values 1..10 make nine classes of width 1 from 1 to 10: one value in each of
    // [1, 2) .. [8, 9), and 9 and 10 in the last, [9, 10].
    PictureFixture f;
    ProgramState& s = State();
    s.PictureContent = 2;
    s.DataValues.ReDim(1, 10);
    s.DataIsIncluded.ReDim(1, 10);
    for (long i = 1; i <= 10; ++i) {
        // Stored as 10 down to 1, so a histogram that relied on sorted input would get its range
        // or counts wrong.
        s.DataValues(i) = double(11 - i);
        s.DataIsIncluded(i) = true;
    }
    draw::ImageSurface image(640, 480);
    DrawingContext c = f.context(image);
    ASSERT_TRUE(DrawGraphOfCode(2, *NewCurrentGraphStructure(), c));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("|").toStdString();
    const auto colourAt = [&](double x, double y) {
        return image.Image().pixelColor(PictureFixture::Pixel(image, x, y));
    };
    const QColor bar = ToQColor(draw::kBlack), ground(Qt::white);
    for (int lower = 1; lower <= 9; ++lower) {
        // The last class holds 9 and 10 and so stands 2 high: its bar is probed at 2 * 0.5 = 1 and
        // the ground above it at 2.3. The other classes are probed at 0.5 and 1.3.
        const double count = lower == 9 ? 2 : 1;
        // Across the whole class, near both bounds and in the middle, up to its count.
        for (const double x : {lower + 0.1, lower + 0.5, lower + 0.9}) {
            EXPECT_EQ(colourAt(x, count * 0.5), bar) << "class from " << lower << " at " << x;
            EXPECT_EQ(colourAt(x, count + 0.3), ground) << "class from " << lower << " at " << x;
        }
    }
    // Nothing outside the data's range: no bar left of the minimum or right of the maximum.
    EXPECT_EQ(colourAt(0.8, 0.5), ground);
    EXPECT_EQ(colourAt(10.2, 0.5), ground);
    if (const QByteArray dir = qgetenv("PLEXA_GRAPH_PICTURES"); !dir.isEmpty())
        image.Image().save(QString::fromLocal8Bit(dir) + "/histogram.png");
}

TEST(GraphPictures, GraphsPrintToOnePageEachAndContentFailuresReachTheCaller)
{
    testsupport::TempFolder folder;
    for (long code : {2L, 5L, 12L}) {
        PictureFixture f;
        ProgramState& s = State();
        s.PictureContent = code;
        s.DataValues.ReDim(1, 3);
        s.DataIsIncluded.ReDim(1, 3);
        for (long i = 1; i <= 3; ++i) {
            s.DataValues(i) = double(i);
            s.DataIsIncluded(i) = true;
        }
        s.CostCurveLevels.ReDim(1, 2);
        s.CostCurveCosts.ReDim(1, 2);
        s.CostCurveLevels(2) = 10;
        s.CostCurveCosts(1) = 500;
        f.state.setModel(2, 50, 50);
        const QString pdf = folder.file(QStringLiteral("graph%1.pdf").arg(code));
        {
            // The inner block destroys the printer before the PDF is read back; a document still
            // being written could lack its end.
            draw::PrinterSurface printer(pdf);
            DrawingContext c = f.context(printer);
            EXPECT_TRUE(DrawGraphOfCode(code, *NewCurrentGraphStructure(), c)) << code;
            EXPECT_TRUE(printer.FailureText().isEmpty()) << code;
        }
        EXPECT_TRUE(f.messages.isEmpty()) << code;
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << code;
        // A PDF page is an object of type Page, while the page tree has type Pages. The lookahead
        // refuses a following word character, so /Type /Page counts and /Type /Pages does not.
        // Latin-1 turns every byte into one character, so binary data cannot upset the decoding.
        EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression(R"(/Type\s*/Page(?![s\w]))")), 1)
            << code;
    }

    // No correlation model for the cut-off slot: the build fails to the dispatcher.
    PictureFixture f;
    State().PictureContent = 5;
    // GraphState stores its model under the key OK. Pointing the state at cut-off 1 makes the
    // graph look for that cut-off's model, which was not added.
    State().CurrentCutoffIndex = 1;
    State().IndicatorCutoffs->Add("1", std::make_shared<clsIndicatorCutoffs>());
    State().IndicatorCutoffs->Item("1")->setCutoffValue(1, 2.5);
    draw::ImageSurface image(200, 200);
    DrawingContext c = f.context(image);
    EXPECT_ANY_THROW(DrawGraphOfCode(5, *NewCurrentGraphStructure(), c));
}

namespace {

// A main window without a form: it records the calls the tests check and ignores the others.
// ThreeDViewer gives null, so the pictures drawn with it must do without a viewer.
class QuietMainWindow : public DrawingWindows {
public:
    runtime::RecordingProgressSink statusBar;
    bool addToReport = false;
    QStringList nullPictures;

    runtime::ProgressSink* MainStatusBar() override { return &statusBar; }
    void setEnableTheAddToReportButton(bool value) override { addToReport = value; }
    void ControlMenuAndToolBarPropertiesOfMainForm() override {}
    void SetupANullPicture(bool& shown, const QString& message) override
    {
        shown = true;
        nullPictures << message;
    }
    ThreeDView* ThreeDViewer() override { return nullptr; }
    NewSampleDesign NewSampleDesignToShow() override { return {}; }
};

} // namespace

TEST(GraphPictures, TheDispatcherDrawsGraphsFirstAndReportsTheirFailuresByCode)
{
    struct Case {
        long code;
        bool printer;
    };
    testsupport::TempFolder folder;
    for (const Case& c : {Case{2, false}, Case{6, true}, Case{5, true}, Case{12, false}}) {
        SCOPED_TRACE(c.code);
        PictureFixture f;
        ProgramState& s = State();
        // The 3-D view is on and the fixture shows the viewer, yet the viewer must end up hidden,
        // because these graphs are flat.
        s.ThreeDViewIsOn = true;
        s.PictureContent = c.code;
        // Data and results get the same three included values, so a graph finds values whichever
        // of the two it reads.
        s.DataValues = s.ResultValues = runtime::Array1<double>(1, 3);
        s.DataIsIncluded = s.IncludeFlags = runtime::Array1<bool>(1, 3);
        for (long i = 1; i <= 3; ++i) {
            s.DataValues(i) = s.ResultValues(i) = double(i);
            s.DataIsIncluded(i) = s.IncludeFlags(i) = true;
        }
        s.CostCurveLevels = s.CostCurveCosts = runtime::Array1<double>(1, 2);
        f.state.setModel(1, 40, 40);
        QuietMainWindow main;
        const auto before = CurrentGraphStructure();
        std::unique_ptr<draw::PrinterSurface> printer;
        if (c.printer)
            printer = std::make_unique<draw::PrinterSurface>(folder.file(QStringLiteral("%1.pdf").arg(c.code)));
        // The branches have different static types; the cast gives the conditional a common base,
        // and the reference names the chosen surface without a copy.
        draw::Surface& surface = printer ? static_cast<draw::Surface&>(*printer) : f.host.pictureBox;
        EXPECT_TRUE(MasterGraphControl(f.host, surface, &main.statusBar, &f.host.pictureBox, c.printer, main));
        EXPECT_TRUE(main.addToReport);
        ASSERT_TRUE(CurrentGraphStructure());
        EXPECT_NE(CurrentGraphStructure(), before);
        EXPECT_EQ(CurrentGraphStructure()->PictureContent, double(c.code));
        EXPECT_FALSE(f.host.ViewerVisible());
        EXPECT_TRUE(f.messages.isEmpty());
    }

    // A graph whose content fails: the null picture, except for the variogram.
    for (long code : {5L, 12L}) {
        SCOPED_TRACE(code);
        PictureFixture f;
        State().PictureContent = code;
        State().CostCurveCosts = runtime::Array1<double>(1, 2);  // levels missing
        // Breaks code 5, as the line above breaks code 12. Both are applied for both codes, and
        // the next turn's fixture builds the parameter sets anew.
        State().VariographyParameterSets.reset();
        QuietMainWindow main;
        EXPECT_FALSE(MasterGraphControl(f.host, f.host.pictureBox, &main.statusBar, nullptr, false, main));
        EXPECT_EQ(main.nullPictures.size(), code == 5 ? 0 : 1);
    }
}
