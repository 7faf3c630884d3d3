// Times DrawBlockMap on a full-HD image: one filled box per block, batched DXF segments and
// one circle per sample. Run by hand: map_render_bench [--look folder]
#include "app/graphics/clsSpatialMapper.h"
#include "app/picture/clsGISDraw.h"
#include "app/picture/clsTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/modelling/modModellingMessages.h"
#include "app/workspace/ProgramState.h"
#include "platform/com/ComRegistry.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

using graphics::clsMapStructure;

// The legend is copied out of the collection, so the one returned outlives the local keys and
// legends. The palette is built on that copy, and each call gives a legend of its own.
std::shared_ptr<graphics::clsLegend> DefaultContinuous()
{
    graphics::PictureLegendKeyArray keys;
    graphics::colLegends legends;
    graphics::CreateDefaultLegends(keys, legends);
    auto legend = std::make_shared<graphics::clsLegend>(*legends.Item(QStringLiteral("Default Continuous")));
    legend->BuildTheColorPalette();
    return legend;
}

// A DXF file of `segments` LINE entities over 0..extent: a wavy contour set.
QString WriteDxf(const QString& file, int segments, double extent)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    // 200,000 segments give 200 wavy lines of 1000 segments each, and 3000 give three. Below 1000
    // there is still one line, which the second condition of the inner loop cuts short: 500
    // segments stop it at k = 500.
    const int perLine = 1000;
    const int lines = std::max(1, segments / perLine);
    for (int l = 0; l < lines; ++l) {
        // The half centres each line in its band: with 200 lines over 1000 the bases are 2.5, 7.5
        // and so on up to 997.5. The wave swings 20 either way, so neighbouring lines overlap in
        // height and the outermost ones leave 0..extent a little.
        const double base = extent * (l + 0.5) / lines;
        for (int k = 0; k < perLine && l * perLine + k < segments; ++k) {
            const double x1 = extent * k / perLine, x2 = extent * (k + 1) / perLine;
            const double y1 = base + extent * 0.02 * std::sin(x1 / extent * 12.0);
            const double y2 = base + extent * 0.02 * std::sin(x2 / extent * 12.0);
            // A DXF file puts each group code and its value on lines of their own: 8 is the layer,
            // 10 and 20 the start, 11 and 21 the end. The end of one segment comes from the same
            // expression as the start of the next, so the two are written with the same digits and
            // join up.
            text += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n").arg(x1).arg(y1).arg(x2).arg(y2).toUtf8();
        }
    }
    text += "0\nENDSEC\n0\nEOF\n";
    // The data may still be buffered here; f is closed as the function returns, so the caller can
    // read the path it gets back.
    f.write(text);
    return file;
}

// The defaults are the timed scene. The count of blocks is per side, so 500 means 250,000 blocks.
struct Scene {
    int blocks = 500;
    int samples = 20000;
    int segments = 200000;
    double extent = 1000;
};

// Fills a map of the scene on a surface: estimates that rise to the north-east, samples
// scattered over the site, the layer on; titles, ticks and fonts as the default sets give.
void FillMap(clsMapStructure& map, draw::Surface& surface, const Scene& scene, std::shared_ptr<clsGISDraw> layer,
             bool frame)
{
    map.setPictureBox(&surface);
    map.PictureContent = 8;
    map.PaperStyle = 2;
    const double e = scene.extent;
    map.HorizontalPlotMinimum = map.VerticalPlotMinimum = 0;
    map.HorizontalPlotMaximum = map.VerticalPlotMaximum = e;
    // The window fitted to the surface's shape with a margin for titles and ticks.
    const double aspect = double(surface.Width()) / surface.Height();
    // On 1920 x 1080 with an extent of 1000 the window is 1300 high and 1300 * 1.778 = 2311 wide,
    // so a unit covers as many pixels across as down. A surface taller than it is wide still gets
    // 1.3 extents of width.
    const double height = e * 1.3, width = std::max(e * 1.3, height * aspect);
    map.setScaleLeft(-(width - e) / 2 - (surface.IsPrinter() ? 0 : 0));
    // The top is 1150 for an extent of 1000. The height set below is negative because y grows
    // upwards while the surface is measured down from its top, which puts the bottom at -150.
    map.setScaletop(e + (height - e) / 2);
    map.setScaleWidth(width);
    map.setScaleHeight(-height);
    map.Left = map.ScaleLeft();
    map.Right = map.Left + width;
    map.Top = map.Scaletop();
    map.Bottom = map.Top - height;

    map.setNumberOfHorizontalBlocks(scene.blocks);
    map.setNumberOfVerticalBlocks(scene.blocks);
    // In the timed scene a block is 2 units wide, about 1.7 pixels on the full-HD image.
    map.HorizontalBlockSize = map.VerticalBlockSize = e / scene.blocks;
    for (long j = 1; j <= scene.blocks; ++j)
        for (long k = 1; k <= scene.blocks; ++k) {
            // Blocks are numbered from 1, row after row: with 500 per side, j = 2 and k = 1 give
            // 501, and the last is 250,000.
            const long i = (j - 1) * scene.blocks + k;
            // Leaves out the diagonals where j + k is a multiple of 97, ten of them at 500 blocks
            // per side. With 40 per side j + k ends at 80, so every block is included.
            map.setIncludeTheBlock(i, (j + k) % 97 != 0);
            map.setBlockValue(i, 100.0 * (j + k) / (2.0 * scene.blocks) + 5 * std::sin(k * 0.05) * std::cos(j * 0.07));
        }
    map.Legend = DefaultContinuous();
    map.setDataPlotMinimum(0);
    // The trend ends at 100 and the ripple adds at most 5, so no estimate lies above this limit.
    map.setDataPlotMaximum(105);

    // A fixed seed scatters the samples alike in each run, which keeps times comparable on one
    // standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> where(0, e);
    map.setNumberOfData(scene.samples);
    for (long i = 1; i <= scene.samples; ++i) {
        const double x = where(random), y = where(random);
        map.setDataStructure(i, 1, x);
        map.setDataStructure(i, 2, y);
        // The same trend as the blocks without the ripple: a sample at (250, 750) gets 50.
        map.setDataStructure(i, 4, 100.0 * (x + y) / (2 * e));
        map.setDataStructure(i, 5, i % 10 == 0 ? 0 : -1);
        map.setDataStructure(i, 6, 0);
    }
    map.PlotDataAsCircles_BlocksIfFalse = true;
    // 4 units for an extent of 1000, a radius of about 3.3 pixels in the timed image.
    map.PlotRadius = e / 250;

    auto titles = std::make_shared<graphics::clsTitles>();
    titles->MainTitleFontName = titles->XTitleFontName = titles->YTitleFontName = QStringLiteral("DejaVu Sans");
    titles->MainTitleFontSize = 14;
    titles->MainTitleFontBold = true;
    titles->XTitleFontSize = titles->YTitleFontSize = 10;
    titles->MainTitleXPosition = 0.5;
    titles->MainTitleYPosition = 0.5;
    map.TitleInformation = titles;
    map.Maintitle = QStringLiteral("Lead Estimates (mg/kg)");
    map.XAxisTitle = QStringLiteral("Easting");
    map.YAxisTitle = QStringLiteral("Northing");
    map.XAxisTitleHorizontalPosition = 0.5;
    map.XAxisTitleVerticalPosition = 0.6;
    map.YAxisTitleHorizontalPosition = 0.6;
    map.YAxisTitleVerticalPosition = 0.3;
    map.XAxisVerticalPosition = 0.25;
    map.YAxisHorizontalPosition = 0.15;
    map.LegendFontName = map.XAxisFontName = map.YAxisFontName = QStringLiteral("DejaVu Sans");
    map.LegendFontSize = map.XAxisFontSize = map.YAxisFontSize = 8;
    map.LegendFontType = QStringLiteral("Fixed");
    map.XAxisFontType = map.YAxisFontType = QStringLiteral("0");
    // With frame true the layers start switched off, and the caller sets ShowingGIS before it
    // calls DrawGISLayers. The timed map passes false and has them on from the start.
    map.ShowingGIS = !frame;
    // The array needs its one element, at index 1, before the layer is put in. The layer is
    // shared, so the screen and paper maps of --look hold the same object.
    map.GisStructure.ReDim(1, 1);
    map.GisStructure(1) = std::move(layer);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Stands before the first use of State() and, like the message sink and the registration
    // below, is a named object that lasts until main returns.
    ProgramStateScope scope;
    State().NumberOfContaminants = 1;
    State().CurrentContaminantIndex = 1;
    State().GeneratingGraphicStatusText = QStringLiteral("Generating Graphic . . . ");
    modModellingMessages::ScopedMessageSink messages([](const QString& text) {
        std::printf("message: %s\n", qPrintable(text));
    });
    com::ScopedRegistration viewer{graphics::kGISStructurePrintClassId, viewer3d::GISStructurePrintFactory()};
    QTemporaryDir work;
    const Scene scene;

    auto layer = std::make_shared<clsGISDraw>();
    // The path must be set before Translate, which takes no argument. Both calls come before the
    // clock starts, so writing and translating the DXF file are not in the times.
    layer->setDXFFile(WriteDxf(work.filePath("layer.dxf"), scene.segments, scene.extent));
    layer->Translate();
    layer->setLayerColor(draw::RGB(60, 60, 60));
    layer->setLayerOn(true);

    draw::ImageSurface image(1920, 1080);
    draw::ImageSurface legendBox(80, 600);
    legendBox.setScale(0, 100, 100, -100);
    clsMapStructure map;
    FillMap(map, image, scene, layer, false);
    map.ColorLegendPictureBox = &legendBox;
    map.LegendLeft = 5;
    map.LegendTop = 95;
    map.LegendWidth = 30;
    // Negative because the box is scaled from 100 at its top down to 0: the legend runs from 95 to
    // 5.
    map.LegendHeight = -90;

    // An untimed drawing first, so that one-off costs such as loading fonts do not fall on the
    // first measured run.
    graphics::clsSpatialMapper warmUp;
    warmUp.DrawBlockMap(map);
    (void)image.Image();
    constexpr int kRuns = 5;
    double best = 1e300, total = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        // A new mapper for each run keeps nothing from the one before, but the map, its layer and
        // the image are shared, so each run paints over the last.
        graphics::clsSpatialMapper mapper;
        const bool whole = mapper.DrawBlockMap(map);
        (void)image.Image(); // the painting is finished once the image is read
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, ms);
        total += ms;
        if (!whole)
            std::printf("the map was not drawn whole\n");
    }
    std::printf("DrawBlockMap %d x %d blocks, %d samples, %d segments on 1920 x 1080: best %.1f ms, mean %.1f ms\n",
                scene.blocks, scene.blocks, scene.samples, scene.segments, best, total / kRuns);

    // The count is tested first, so argv[1] and argv[2] are read only when both exist. Without a
    // folder the option does nothing.
    if (argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--look")) {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        Scene small;
        small.blocks = 40;
        small.samples = 60;
        small.segments = 3000;
        auto look = std::make_shared<clsGISDraw>();
        look->setDXFFile(WriteDxf(work.filePath("look.dxf"), small.segments, small.extent));
        look->Translate();
        look->setLayerColor(draw::RGB(90, 90, 90));
        look->setLayerOn(true);

        // On screen: the map, then its GIS layer over it, the legend box beside it.
        draw::ImageSurface screen(900, 700);
        draw::ImageSurface box(110, 420);
        box.setScale(0, 100, 100, -100);
        clsMapStructure m;
        FillMap(m, screen, small, look, true);
        m.ShowLabels = true;
        for (long i = 1; i <= m.NumberOfData(); ++i)
            m.setLabelInformation(i, QStringLiteral("S%1").arg(i));
        m.ColorLegendPictureBox = &box;
        m.LegendLeft = 5;
        m.LegendTop = 95;
        m.LegendWidth = 25;
        m.LegendHeight = -90;
        graphics::clsSpatialMapper mapper;
        mapper.DrawBlockMap(m);
        m.ShowingGIS = true;
        mapper.DrawGISLayers(m);
        QImage picture = screen.Image().copy();
        {
            // The painter has its own block because it must be finished before the picture is
            // saved.
            QPainter p(&picture);
            // The box is 110 wide, so starting at 780 it ends at 890, 10 pixels inside the right
            // edge.
            p.drawImage(QPoint(900 - 120, 140), box.Image());
        }
        picture.save(out.filePath("map.png"));

        draw::PrinterSurface printer(out.filePath("map.pdf"));
        clsMapStructure paper;
        FillMap(paper, printer, small, look, true);
        // On paper the scale is the window widened by 0.2 of it on every side.
        const double e = small.extent;
        // Must follow FillMap, which sets the same members for a screen window. With an extent of
        // 1000 the page spans -200 to 1200 both ways.
        paper.setScaleLeft(-0.2 * e);
        paper.setScaletop(1.2 * e);
        paper.setScaleWidth(1.4 * e);
        paper.setScaleHeight(-1.4 * e);
        // Here the four edges are those of the plotted square, not of the whole window as FillMap
        // leaves them.
        paper.Left = 0;
        paper.Right = e;
        paper.Top = e;
        paper.Bottom = 0;
        // The legend goes on the page itself, so its place is in map units: 1040 to 1080 across,
        // in the right margin, and from 900 down to 300.
        paper.ColorLegendPictureBox = &printer;
        paper.LegendLeft = 1.04 * e;
        paper.LegendTop = 0.9 * e;
        paper.LegendWidth = 0.04 * e;
        paper.LegendHeight = -0.6 * e;
        graphics::clsSpatialMapper printing;
        printing.DrawBlockMap(paper);
        paper.ShowingGIS = true;
        printing.DrawGISLayers(paper);
        // Ends the document only after both the map and the layers are drawn.
        printer.EndDoc();
        std::printf("wrote %s and %s\n", qPrintable(out.filePath("map.png")), qPrintable(out.filePath("map.pdf")));
    }
    return 0;
}
