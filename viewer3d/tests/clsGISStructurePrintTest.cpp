/*
 * Exercises a DXF layer from its defaults through reading a file to drawing and printing its line
 * segments. Most tests write small drawings to a temporary folder, name one with setDXFFile, then
 * call Translate, which fills the segments and extents and marks the layer as read. Order matters:
 * setDXFFile clears that mark, and DrawMap and PrintMap put out nothing until Translate has
 * succeeded. Recording surfaces and a recording progress sink stand in for screen, printer and
 * progress display, so the tests compare exact calls, coordinates and pen settings.
 */
#include "viewer3d/Modules/clsGISStructurePrint.h"
#include "viewer3d/tests/GISLayerFixture.h"

#include "platform/draw/RecordingSurface.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace {

using viewer3d::clsGISStructurePrint;
using viewer3d::testing::LinesDrawing;

TEST(clsGISStructurePrint, NewLayerDefaults)
{
    clsGISStructurePrint layer;
    EXPECT_TRUE(layer.LayerOn());
    EXPECT_EQ(layer.LayerColor(), 0);
    EXPECT_DOUBLE_EQ(layer.AlphaforTransparency(), 1.0);
    EXPECT_DOUBLE_EQ(layer.Z(), 0.0);
    EXPECT_TRUE(layer.DXFFile().isEmpty());
    EXPECT_FALSE(layer.Translated());
    EXPECT_EQ(layer.PictureBox(), nullptr);
}

TEST(clsGISStructurePrint, TranslateReadsSegmentsAndExtentsAndANewFileUnreadsKeepingThem)
{
    testsupport::TempFolder folder;
    // The second segment runs towards smaller values, so the extents must come from both ends of
    // every segment: -3 and 0 are the minima, from different ends of that segment, while 5 and 9
    // come from the first.
    const QString first = folder.write("a.dxf", LinesDrawing({{1, 2, 5, 9}, {-3, 4, 0, 0}}));
    const QString second = folder.write("b.dxf", LinesDrawing({{100, 100, 101, 101}}));
    clsGISStructurePrint layer;
    std::vector<clsGISStructurePrint*> announced;
    QObject::connect(&layer, &clsGISStructurePrint::NewDXFFile, [&](clsGISStructurePrint* l) { announced.push_back(l); });

    layer.setDXFFile(first);
    layer.Translate();
    ASSERT_TRUE(layer.Translated());
    EXPECT_EQ(layer.Segments().size(), 2u);
    EXPECT_EQ((std::array{layer.MinX(), layer.MinY(), layer.MaxX(), layer.MaxY()}), (std::array<double, 4>{-3, 0, 5, 9}));

    // Naming another file only drops the read state. The extents of the previous drawing stay
    // readable until the next Translate, so a caller must check Translated() before taking them as
    // those of the current file.
    layer.setDXFFile(second);
    EXPECT_FALSE(layer.Translated());
    EXPECT_EQ((std::array{layer.MinX(), layer.MinY(), layer.MaxX(), layer.MaxY()}), (std::array<double, 4>{-3, 0, 5, 9}));
    // The signal fires once per setDXFFile, before anything is read, and passes the layer itself.
    EXPECT_EQ(announced, (std::vector<clsGISStructurePrint*>{&layer, &layer}));
    layer.Translate();
    EXPECT_TRUE(layer.Translated());
    EXPECT_DOUBLE_EQ(layer.MaxX(), 101);
}

TEST(clsGISStructurePrint, TranslateFailuresRaiseTheViewersErrorAndDrawingWithoutLinesStaysUnread)
{
    testsupport::TempFolder folder;
    const QString missing = folder.file("gone.dxf");
    // The text stops right after group code 10, so the line's first coordinate has a code but no
    // value and the reader has to give up.
    const QString damaged = folder.write("damaged.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n");
    struct Case {
        QString file;
        QString description; // the beginning of the description
    };
    for (const Case& c : {Case{missing, "Error translating DXF file;File '" + missing + "' does not exist"},
                          Case{damaged, "Could not load file (The DXF file '" + damaged + "'"}}) {
        SCOPED_TRACE(c.file.toStdString());
        clsGISStructurePrint layer;
        layer.setDXFFile(c.file);
        try {
            layer.Translate();
            // Reached only when Translate returns normally, which would otherwise let the case
            // pass without checking anything.
            ADD_FAILURE() << "no error";
        } catch (const graphics::ComponentFault& fault) {
            EXPECT_EQ(fault.number(), qint32(0x80040204u));
            EXPECT_EQ(fault.source(), "clsGISStructurePrint");
            EXPECT_TRUE(fault.description().startsWith(c.description)) << fault.description().toStdString();
            // The text for a damaged file wraps the reader's own message in parentheses, so the
            // closing one must be there. The text for a missing file has no such wrapper and is
            // excused.
            EXPECT_TRUE(fault.description().endsWith(")") || c.file == missing);
        }
        EXPECT_FALSE(layer.Translated());
    }

    // A well-formed drawing that holds only a circle is not an error, yet it yields no segments,
    // so the layer remains unread and callers cannot rely on an exception to notice it.
    clsGISStructurePrint layer;
    layer.setDXFFile(folder.write("circle.dxf", "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n0\nENDSEC\n0\nEOF\n"));
    EXPECT_NO_THROW(layer.Translate());
    EXPECT_FALSE(layer.Translated());
}

// How many times a file is opened while `work` runs, as the kernel tells it. Closings are
// watched too: the kernel merges an event into an identical one just before it.
template <class Work>
int OpensOf(const QString& file, Work&& work)
{
    // Non-blocking mode makes read fail once the queue is empty, which ends the loop below; a
    // blocking descriptor would hang there after the last event.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // The watch must exist before the work runs, since earlier opens are not reported. The -1
    // returned on failure can never equal an expected count.
    if (watcher < 0 || inotify_add_watch(watcher, QFile::encodeName(file).constData(), IN_OPEN | IN_CLOSE) < 0) {
        ADD_FAILURE() << "the file cannot be watched";
        return -1;
    }
    work();
    int opens = 0;
    // The bytes are read in place as inotify_event, so the buffer needs that type's alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(watcher, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens += (event->mask & IN_OPEN) != 0;
            // Events vary in length: a fixed header is followed by len bytes of name, and one read
            // may deliver several of them.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    close(watcher);
    return opens;
}

TEST(clsGISStructurePrint, TranslateReadsTheFileOnceAndShowsProgressOnlyForALargeOne)
{
    testsupport::TempFolder folder;
    std::vector<std::array<double, 4>> many;
    for (int k = 0; k < 5000; ++k)
        many.push_back({k * 1.5, k * 0.25, k * 1.5 + 10, k * 0.25 - 10});
    const QByteArray lines = LinesDrawing(many);
    const QString small = folder.write("small.dxf", lines);
    // The same lines again and again until the file passes the size that shows progress.
    QByteArray repeated = lines.left(lines.indexOf("0\nENDSEC"));
    // Only the LINE entities are repeated. Copying from the start would put the section header in
    // the middle of the entities.
    const QByteArray body = repeated.mid(repeated.indexOf("0\nLINE"));
    while (repeated.size() < viewer3d::kLayerProgressBytes)
        repeated += body;
    const QString large = folder.write("large.dxf", repeated + "0\nENDSEC\n0\nEOF\n");

    for (const QString& file : {small, large}) {
        SCOPED_TRACE(file.toStdString());
        auto sink = std::make_shared<runtime::RecordingProgressSink>();
        // Progress goes to this sink for one pass of the loop, so reports from the small file
        // cannot be counted for the large one.
        runtime::ScopedProgressSink scope(sink);
        clsGISStructurePrint layer;
        layer.setDXFFile(file);
        EXPECT_EQ(OpensOf(file, [&] { layer.Translate(); }), 1);
        ASSERT_TRUE(layer.Translated());
        // The large file holds whole copies of the 5000 lines, so its count is a multiple of 5000.
        // The largest x stays that of the last line, 4999 * 1.5 + 10 = 7508.5, however often it is
        // repeated.
        EXPECT_EQ(layer.Segments().size() % many.size(), 0u);
        EXPECT_DOUBLE_EQ(layer.MaxX(), 4999 * 1.5 + 10);
        if (file == small) {
            EXPECT_TRUE(sink->Reports().empty());
            continue;
        }
        const std::vector<double> percents = sink->Percents();
        // Stops the test here if reports are lacking, because back() on an empty list is
        // undefined.
        ASSERT_GE(percents.size(), 10u);
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        EXPECT_DOUBLE_EQ(percents.back(), 100);
        EXPECT_EQ(sink->StatusTexts().back(), "Loading . . . large.dxf 100%");
        EXPECT_TRUE(sink->Ended());
    }
}

TEST(clsGISStructurePrint, DrawMapDrawsOnlyAReadLayerInItsColourThenRefreshes)
{
    testsupport::TempFolder folder;
    draw::RecordingSurface box(200, 100);
    // Differs from the width of 1 used for the lines, so the final check can tell that DrawMap put
    // the surface's own width back.
    box.setDrawWidth(3);
    clsGISStructurePrint layer;
    layer.setPictureBox(&box);
    layer.setDXFFile(folder.write("a.dxf", LinesDrawing({{0, 0, 1, 1}})));
    // An unread layer leaves the surface wholly untouched: not even a refresh is recorded.
    layer.DrawMap();
    EXPECT_TRUE(box.Records().empty());

    layer.Translate();
    layer.setLayerColor(draw::RGB(0, 128, 255));
    layer.DrawMap();
    ASSERT_EQ(box.Records().size(), 2u);
    const draw::Record& lines = box.Records()[0];
    EXPECT_EQ(lines.event, draw::Event::Lines);
    EXPECT_EQ(lines.color, draw::RGB(0, 128, 255));
    EXPECT_EQ(lines.drawWidth, 1);
    EXPECT_EQ(lines.drawStyle, draw::Pen::Solid);
    EXPECT_EQ(box.Records()[1].event, draw::Event::Refresh);
    EXPECT_EQ(box.DrawWidth(), 3);
}

TEST(clsGISStructurePrint, SegmentsGoToTheSurfaceInBatchesOf8192)
{
    draw::RecordingSurface box;
    clsGISStructurePrint layer;
    struct Case {
        std::size_t segments;
        std::vector<std::size_t> batches;
    };
    // Covers a full batch, one segment over, and several batches with a remainder: 20000 = 8192 +
    // 8192 + 3616.
    for (const Case& c : {Case{8192, {8192}}, Case{8193, {8192, 1}}, Case{20000, {8192, 8192, 3616}}}) {
        SCOPED_TRACE(c.segments);
        std::vector<draw::Segment> segments(c.segments);
        for (std::size_t k = 0; k < segments.size(); ++k)
            segments[k] = draw::Segment{double(k), 0, double(k), 1};
        // The surface is shared by the cases, so old records would be counted again without this.
        box.ClearRecords();
        layer.PrintorDraw(segments, &box, 7, 7);
        std::vector<std::size_t> batches;
        for (const draw::Record& r : box.RecordsOf(draw::Event::Lines))
            batches.push_back(r.segments.size());
        EXPECT_EQ(batches, c.batches);
        // Each segment carries its index as x, so the last x shows that the tail of the list
        // arrived in its place.
        EXPECT_DOUBLE_EQ(box.RecordsOf(draw::Event::Lines).back().segments.back().x1, double(c.segments - 1));
    }
}

TEST(clsGISStructurePrint, PrintMapPutsTheWindowOnThePageYMaxAtTopClippedInBlack)
{
    testsupport::TempFolder folder;
    draw::RecordingSurface printer(400, 200, true);
    // An unusual scale with a negative height, and a width of 4, make it visible whether PrintMap
    // restores what it changes.
    printer.setScale(-5, 60, 110, -70);
    printer.setDrawWidth(4);
    clsGISStructurePrint layer;
    layer.setLayerColor(draw::RGB(255, 0, 0));
    layer.setDXFFile(folder.write("a.dxf", LinesDrawing({{0, 50, 100, 0}, {25, 25, 50, 25}})));
    // The first four numbers are the window, x 0 to 100 and y 0 to 50; the last four are the clip,
    // x 10 to 60 and y 5 to 45.
    layer.PrintMap(&printer, 0, 100, 0, 50, 10, 60, 5, 45);
    EXPECT_TRUE(printer.RecordsOf(draw::Event::Lines).empty()) << "an unread layer prints nothing";

    layer.Translate();
    layer.PrintMap(&printer, 0, 100, 0, 50, 10, 60, 5, 45);
    const std::vector<draw::Record> lines = printer.RecordsOf(draw::Event::Lines);
    ASSERT_EQ(lines.size(), 1u);
    const draw::Record& r = lines[0];
    // The layer is red, but printing ignores its colour.
    EXPECT_EQ(r.color, draw::kBlack);
    EXPECT_EQ(r.drawWidth, 1);
    ASSERT_EQ(r.segments.size(), 2u);
    // The 100 by 50 window fills the 400 by 200 page at 4 units each way, with y measured down
    // from 50. So (0, 50) lands at (0, 0) and (100, 0) at (400, 200).
    EXPECT_EQ((std::array{r.segments[0].x1, r.segments[0].y1, r.segments[0].x2, r.segments[0].y2}),
              (std::array<double, 4>{0, 0, 400, 200}));
    EXPECT_EQ((std::array{r.segments[1].x1, r.segments[1].y1, r.segments[1].x2, r.segments[1].y2}),
              (std::array<double, 4>{100, 100, 200, 100}));
    EXPECT_TRUE(r.clip.on);
    // The clip follows the same mapping: x 10 and 60 become 40 and 240, while y 45 becomes (50 -
    // 45) * 4 = 20 and y 5 becomes 180.
    EXPECT_EQ(r.clip.deviceRect, QRectF(QPointF(40, 20), QPointF(240, 180)));

    // The page is left as it was found.
    EXPECT_FALSE(printer.Clip().on);
    EXPECT_EQ((std::array{printer.ScaleLeft(), printer.ScaleTop(), printer.ScaleWidth(), printer.ScaleHeight()}),
              (std::array<double, 4>{-5, 60, 110, -70}));
    EXPECT_EQ(printer.DrawWidth(), 4);

    // A window whose x limits are both 0 has no width to scale by, and is refused with an error.
    EXPECT_THROW(layer.PrintMap(&printer, 0, 0, 0, 50, 0, 0, 0, 50), RuntimeFault);
}

TEST(clsGISStructurePrint, RegisteredUnderItsClassIdentifier)
{
    com::Registry registry;
    viewer3d::RegisterClasses(registry);
    QString error;
    // Creation goes through the identifier alone, and the cast then proves that the object behind
    // it has the expected type.
    std::shared_ptr<QObject> object = registry.Create(graphics::kGISStructurePrintClassId, &error);
    ASSERT_TRUE(object) << error.toStdString();
    EXPECT_TRUE(std::dynamic_pointer_cast<graphics::clsGISStructurePrint>(object));
}

} // namespace
