// The 3-D view of a kriging map in the program's main window, as a user opens, turns and closes
// it: the workspace of four contaminants x N samples opened through the main window and the
// kriging map of contaminant 1 drawn on S x S blocks (neither timed), then
//
//   - the 2-D map's resident size and malloc's bytes in use (after malloc_trim), the base the
//     memory rows below are measured from;
//   - one change of the status text through the main window's status sink, before any 3-D view;
//   - View > "View True 3d Model" clicked: the seconds to the first and to the last frame the
//     opening drew, the seconds until the window is idle again, the frames drawn, the longest
//     stretch in which the user-interface thread handled no event, the "Loading" label's texts
//     a timer saw (and whether its dots moved), and the peak resident size above the 2-D map's,
//     in MiB and in bytes a block;
//   - on a grid of several layers, which opens on its isosurface, the Blocks option of the basic
//     options clicked: its frame, as for an option below;
//   - one turn by the Left key sent to the picture: its seconds, frames and longest stretch; then
//     malloc's bytes in use and the resident size after malloc_trim(0) above the 2-D map's;
//   - at a z scale of 20 typed in the Basic Options, the opaque picture before and after alpha 0.5
//     and back to 1: the share of its 8 x 8 pixel cells that differ (the z scale then back to 1);
//   - the blocks seen through at alpha 0.5, set on the open view as the options window sets it:
//     the seconds to its frame, the frames, the longest stretch, the "Drawing" label's texts and
//     the peak above the 2-D map; one turn with it; a drag of ten moves over the picture and three
//     seconds of the Left key held, each as the window system delivers them while the frames are
//     drawn (their seconds to the last frame, the frames drawn and given up, the longest stretch,
//     the peak above the 2-D map, and malloc's bytes in use and the resident size after
//     malloc_trim(0) after it); then alpha 1 again, and malloc's bytes in use and the resident
//     size after malloc_trim(0) above the 2-D map's;
//   - the same with the "Transparency" box of the basic options ticked (the alpha from the
//     value), and the box unticked;
//   - the view switched off with the same menu item: malloc's bytes in use and the resident
//     size after malloc_trim(0), each minus the 2-D map's;
//   - one change of the status text again;
//   - a second opening (seconds, stretch, label) and switching it off;
//   - the next kriging map: its seconds, its stretch, and the status bar's text at its end and
//     after three seconds more.
//
//   view3d_bench [--samples 250000] [--side 2000] [--layers 1]
//
// With --layers L the samples lie between the surface and L metres deep and the blocks are a
// metre high, so that the grid has about L layers.
//
// Run it on a display, under the shared lock when it is large:
//   flock /tmp/plexa-big-run.lock env QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24"
//       build/bench/viewer3d/view3d_bench --samples 250000 --side 2000

#include "../MainWindowMap.h"

#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"
#include "platform/runtime/Progress.h"
#include "platform/testsupport/DisplayInput.h"
#include "platform/ui/ScriptedAnswerer.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPanels.h"
#include "viewer3d/control/OrvexPicture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using namespace bench;

void Row(const char* what, double value, const char* unit)
{
    std::printf("%-52s %12.3f %s\n", what, value, unit);
    std::fflush(stdout);
}

void Text(const char* what, const QString& value)
{
    std::printf("%-52s %12s\n", what, qPrintable(value));
    std::fflush(stdout);
}

// Processes the window's events for a while, as an idle program would.
void RunEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The frames the control draws: each main paint it announces done, with its time, and those it
// gave up.
class FrameWatch {
public:
    explicit FrameWatch(viewer3d::Orvex& orvex)
    {
        QObject::connect(&orvex, &viewer3d::Orvex::AnnounceMessage, [this](viewer3d::Orvex*, const QString& message) {
            if (message.trimmed() == QLatin1String("GIVEN UP PaintMainPictureEvent"))
                ++givenUp_;
            if (message.trimmed() != QLatin1String("DONE PaintMainPictureEvent"))
                return;
            const double t = SecondsSince(start_);
            if (frames_++ == 0)
                first_ = t;
            last_ = t;
        });
    }
    void Start()
    {
        start_ = Clock::now();
        frames_ = 0;
        givenUp_ = 0;
        first_ = last_ = -1;
    }
    int Frames() const { return frames_; }
    int GivenUp() const { return givenUp_; }
    double First() const { return first_; }
    double Last() const { return last_; }

private:
    Clock::time_point start_ = Clock::now();
    int frames_ = 0, givenUp_ = 0;
    double first_ = -1, last_ = -1;
};

// The texts the "Loading" label shows while a timer of the thread looks at it.
class LoadingWatch {
public:
    explicit LoadingWatch(QLabel& label) : label_(label)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }
    void Finish()
    {
        Look();
        timer_.stop();
    }
    int Texts() const { return int(texts_.size()); }
    // More than one row of dots seen.
    bool DotsMoved() const
    {
        int loading = 0;
        for (const QString& text : texts_)
            loading += text.startsWith(QLatin1String("Loading"));
        return loading > 1;
    }
    QString Longest() const { return longest_; }

private:
    void Look()
    {
        if (!label_.isVisible())
            return;
        const QString text = label_.text();
        texts_.insert(text);
        if (text.size() > longest_.size())
            longest_ = text;
    }
    QLabel& label_;
    QTimer timer_;
    QSet<QString> texts_;
    QString longest_;
};

double TrimmedMallocMiB()
{
    malloc_trim(0);
    return MallocInUseMiB();
}

// One change of the status text costs, in milliseconds, painted as the program paints it.
double StatusTextMs(frmTheMainForm& main)
{
    runtime::ProgressSink& bar = *main.StatusBarSink();
    constexpr int changes = 200;
    const auto start = Clock::now();
    for (int k = 1; k <= changes; ++k)
        bar.SetStatusText(QStringLiteral("Calculating . . . %1% (0:0:%2)").arg(k / 2).arg(k / 7), 1);
    return 1000 * SecondsSince(start) / changes;
}

// The peak resident size above the 2-D map's, in MiB and in bytes a block.
void PeakRows(const QByteArray& which, double peakMiB, double blocks)
{
    Row(which + ": peak above the 2-D map", peakMiB, "MiB");
    Row(which + ": peak above the 2-D map a block", peakMiB * double(1 << 20) / blocks, "bytes");
}

struct Opening {
    double firstFrame = 0, lastFrame = 0, idle = 0, stretch = 0, peakMiB = 0;
    int frames = 0, texts = 0;
    bool dotsMoved = false;
    QString longestText;
};

// View > "View True 3d Model" as the user clicks it, until the window is idle again.
Opening OpenOrClose(frmTheMainForm& main, FrameWatch& frames, double baseResident)
{
    QAction* item = main.MenuItem(QStringLiteral("mnuViewThreeD"));
    if (!item || !item->isEnabled())
        Fail(QStringLiteral("View > \"View True 3d Model\" is not there to click"));
    viewer3d::Orvex& orvex = main.MapWindow()->ThreeDViewer();
    QCoreApplication::processEvents();
    ResetPeakResident();
    Opening o;
    LoadingWatch loading(*orvex.lblLoading());
    EventGaps gaps;
    frames.Start();
    const auto start = Clock::now();
    item->trigger();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    o.idle = SecondsSince(start);
    gaps.Finish();
    loading.Finish();
    o.stretch = gaps.LongestSeconds();
    o.frames = frames.Frames();
    o.firstFrame = frames.First();
    o.lastFrame = frames.Last();
    o.texts = loading.Texts();
    o.dotsMoved = loading.DotsMoved();
    o.longestText = loading.Longest();
    o.peakMiB = PeakResidentMiB() - baseResident;
    return o;
}

void PrintOpening(const char* which, const Opening& o, double blocks)
{
    const QByteArray w(which);
    Row(w + ": first frame after the click", o.firstFrame, "s");
    Row(w + ": last frame of the opening", o.lastFrame, "s");
    Row(w + ": window idle again", o.idle, "s");
    Row(w + ": frames drawn", o.frames, "");
    Row(w + ": longest stretch without an event", o.stretch, "s");
    Row(w + ": \"Loading\" texts seen", o.texts, "");
    Text(w + ": the dots moved", o.dotsMoved ? QStringLiteral("yes") : QStringLiteral("no"));
    Text(w + ": longest \"Loading\" text", o.longestText.isEmpty() ? QStringLiteral("-") : o.longestText);
    PeakRows(w, o.peakMiB, blocks);
}

// Processes events until no frame has been drawn for a while, as a user waits for the picture.
void RunUntilDrawn(FrameWatch& frames)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    int seen = -1;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (frames.Frames() != seen) {
            seen = frames.Frames();
            quiet.restart();
        }
    }
}

// The Left key pressed on the picture, until its frame is drawn.
void Turn(const char* which, viewer3d::Orvex& orvex, FrameWatch& frames)
{
    QWidget* picture = orvex.pbxToDrawOn();
    picture->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EventGaps gaps;
    frames.Start();
    QTest::keyClick(picture, Qt::Key_Left);
    RunUntilDrawn(frames);
    gaps.Finish();
    const QByteArray w(which);
    Row(w + ": seconds to its last frame", frames.Last(), "s");
    Row(w + ": frames drawn", frames.Frames(), "");
    Row(w + ": longest stretch without an event", gaps.LongestSeconds(), "s");
}

// Something the options set on the open view, until its frame is drawn: the seconds to that
// frame, the frames, the longest stretch, the label's texts and the peak above the 2-D map.
void SetOnTheView(const char* which, viewer3d::Orvex& orvex, FrameWatch& frames, double baseResident, double blocks,
                  const std::function<void()>& set)
{
    QCoreApplication::processEvents();
    ResetPeakResident();
    LoadingWatch label(*orvex.lblLoading());
    EventGaps gaps;
    frames.Start();
    set();
    RunUntilDrawn(frames);
    gaps.Finish();
    label.Finish();
    const QByteArray w(which);
    const double peak = PeakResidentMiB() - baseResident;
    Row(w + ": seconds to its last frame", frames.Last(), "s");
    Row(w + ": frames drawn", frames.Frames(), "");
    Row(w + ": longest stretch without an event", gaps.LongestSeconds(), "s");
    Text(w + ": longest label text", label.Longest().isEmpty() ? QStringLiteral("-") : label.Longest());
    PeakRows(w, peak, blocks);
}

// Events posted to the picture one after another, `everyMs` apart, as the window system delivers
// a user's moves and keys while frames are drawn; then until the last frame is drawn: its
// seconds, the frames drawn and given up, the longest stretch and the peak above the 2-D map.
void Deliver(const char* which, viewer3d::Orvex& orvex, FrameWatch& frames, double baseResident, double blocks,
             int everyMs, const std::vector<std::function<QEvent*()>>& events)
{
    QWidget* picture = orvex.pbxToDrawOn();
    picture->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ResetPeakResident();
    EventGaps gaps;
    frames.Start();
    std::size_t next = 0;
    QTimer user;
    user.setInterval(everyMs);
    // A user's events come at their own times, however seldom the frame lets the timer run:
    // each tick posts every event that is due by then, as the display would have queued them.
    QElapsedTimer since;
    since.start();
    QObject::connect(&user, &QTimer::timeout, [&] {
        const std::size_t due = std::min(events.size(), std::size_t(since.elapsed() / everyMs) + 1);
        while (next < due)
            QCoreApplication::postEvent(picture, events[next++]());
    });
    user.start();
    while (next < events.size())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    user.stop();
    RunUntilDrawn(frames);
    gaps.Finish();
    const QByteArray w(which);
    const double peak = PeakResidentMiB() - baseResident;
    Row(w + ": seconds to its last frame", frames.Last(), "s");
    Row(w + ": frames drawn", frames.Frames(), "");
    Row(w + ": frames given up", frames.GivenUp(), "");
    Row(w + ": longest stretch without an event", gaps.LongestSeconds(), "s");
    PeakRows(w, peak, blocks);
}

// A drag of ten moves with the left button across the picture, a move every 30 ms.
void Drag(viewer3d::Orvex& orvex, FrameWatch& frames, double baseResident, double blocks)
{
    QWidget* picture = orvex.pbxToDrawOn();
    const QPoint from(picture->width() / 2, picture->height() / 2);
    const auto mouse = [picture](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        return [=]() -> QEvent* {
            return new QMouseEvent(type, QPointF(at), picture->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        };
    };
    std::vector<std::function<QEvent*()>> events{mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton)};
    for (int k = 1; k <= 10; ++k)
        events.push_back(mouse(QEvent::MouseMove, from + QPoint(8 * k, 3 * k), Qt::NoButton, Qt::LeftButton));
    events.push_back(mouse(QEvent::MouseButtonRelease, from + QPoint(80, 30), Qt::LeftButton, Qt::NoButton));
    Deliver("a drag of ten moves at alpha 0.5", orvex, frames, baseResident, blocks, 30, events);
}

// The Left key held for three seconds: the key repeated every 33 ms, then let go.
void HoldKey(viewer3d::Orvex& orvex, FrameWatch& frames, double baseResident, double blocks)
{
    std::vector<std::function<QEvent*()>> events;
    for (int k = 0; k < 90; ++k)
        events.push_back([k]() -> QEvent* { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), k > 0); });
    events.push_back([]() -> QEvent* { return new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier); });
    Deliver("the Left key held 3 s at alpha 0.5", orvex, frames, baseResident, blocks, 33, events);
}

// The share, in percent, of the 8 x 8 pixel cells of two pictures in which they differ.
double DifferingCells(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 100;
    long cells = 0, differing = 0;
    for (int y0 = 0; y0 < a.height(); y0 += 8)
        for (int x0 = 0; x0 < a.width(); x0 += 8) {
            ++cells;
            bool differs = false;
            for (int y = y0; y < std::min(y0 + 8, a.height()) && !differs; ++y)
                for (int x = x0; x < std::min(x0 + 8, a.width()) && !differs; ++x)
                    differs = a.pixel(x, y) != b.pixel(x, y);
            differing += differs;
        }
    return 100.0 * double(differing) / double(cells);
}

// The opaque picture at a z scale of 20, before and after alpha 0.5 and back, the camera kept.
void OpaqueAfterSeeThrough(viewer3d::Orvex& orvex, FrameWatch& frames)
{
    QLineEdit* scale = orvex.Panels().txtZScale;
    const QString before = scale->text();
    scale->setText(QStringLiteral("20"));
    orvex.ApplyZScaleBox();
    RunUntilDrawn(frames);
    const QImage opaque = orvex.pbxToDrawOn()->grabFramebuffer();
    orvex.getCView3D().setAlpha_for_Transparency(0.5);
    RunUntilDrawn(frames);
    orvex.getCView3D().setAlpha_for_Transparency(1.0);
    RunUntilDrawn(frames);
    Row("z scale 20, opaque after alpha 0.5 and back: 8 x 8 cells differing",
        DifferingCells(opaque, orvex.pbxToDrawOn()->grabFramebuffer()), "%");
    scale->setText(before);
    orvex.ApplyZScaleBox();
    RunUntilDrawn(frames);
}

// The user's click on the File menu and a key while a frame seen through is drawn, queued on the
// display as a user's are: a Left key starts the frame; once it says it is drawing, the click; once
// the menu shows, it is closed and the Left key pressed again. The seconds from the click to the
// menu shown, whether the frame was still being drawn then, and whether the last picture drawn is
// the view the second key asked for.
void InputDuringFrame(const char* which, frmTheMainForm& main, viewer3d::Orvex& orvex, FrameWatch& frames)
{
    const QByteArray w(which);
    QMenu* file = nullptr;
    for (QAction* action : main.menuBar()->actions())
        if (action->menu() && action->objectName() == QLatin1String("FileMenu"))
            file = action->menu();
    QWindow* top = main.windowHandle();
    if (!file || !top || !testsupport::DisplayHasInput()) {
        Text(w, QStringLiteral("needs the File menu on an X display"));
        return;
    }
    QWidget* picture = orvex.pbxToDrawOn();
    picture->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    std::vector<double> drawnAt;
    const auto connection = QObject::connect(&orvex, &viewer3d::Orvex::AnnounceMessage, [&](viewer3d::Orvex*, const QString& m) {
        if (m.trimmed() == QLatin1String("DONE PaintMainPictureEvent"))
            drawnAt.push_back(orvex.getCView3D().Rotation().ZAngle());
    });
    enum { Start, MenuAsked, KeyAsked } stage = Start;
    Clock::time_point clicked;
    double menuSeconds = -1;
    bool whileDrawing = false;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const bool drawing = orvex.lblLoading()->isVisible();
        if (stage == Start && drawing) {
            const QMenuBar* bar = main.menuBar();
            const QPoint title = bar->mapTo(&main, bar->actionGeometry(file->menuAction()).center());
            clicked = Clock::now();
            testsupport::QueueButton(top, title, true);
            testsupport::QueueButton(top, title, false);
            stage = MenuAsked;
        } else if (stage == MenuAsked && file->isVisible()) {
            menuSeconds = SecondsSince(clicked);
            whileDrawing = drawing;
            file->close();
            picture->setFocus(Qt::MouseFocusReason);
            testsupport::QueueKey(top, 0xff51, true);
            testsupport::QueueKey(top, 0xff51, false);
            stage = KeyAsked;
        }
    });
    watch.start();
    EventGaps gaps;
    frames.Start();
    QTest::keyClick(picture, Qt::Key_Left);
    QElapsedTimer clock;
    clock.start();
    while (stage != KeyAsked && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    RunUntilDrawn(frames);
    watch.stop();
    gaps.Finish();
    QObject::disconnect(connection);
    const double final = orvex.getCView3D().Rotation().ZAngle();
    Row(w + ": click on File to the menu shown", menuSeconds, "s");
    Text(w + ": the menu showed while the frame was drawn", whileDrawing ? QStringLiteral("yes") : QStringLiteral("no"));
    Text(w + ": the last picture is the view of the last key",
         !drawnAt.empty() && drawnAt.back() == final ? QStringLiteral("yes") : QStringLiteral("no"));
    Row(w + ": whole frames drawn", double(drawnAt.size()), "");
    Row(w + ": longest stretch without an event", gaps.LongestSeconds(), "s");
}

// Malloc's bytes in use and the resident size after malloc_trim(0), above the 2-D map's.
void MemoryAfter(const char* which, double baseMalloc, double baseResident)
{
    const QByteArray w(which);
    Row(w + ": malloc in use above the 2-D map's", TrimmedMallocMiB() - baseMalloc, "MiB");
    Row(w + ": resident above the 2-D map's", ResidentMiB() - baseResident, "MiB");
}

// The "Transparency" box of the basic options clicked as the user clicks it; false where the
// box does not show.
bool ClickTransparency(viewer3d::Orvex& orvex)
{
    auto* box = orvex.findChild<QCheckBox*>(QStringLiteral("chkbox2"));
    if (!box || !box->isVisible())
        return false;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCoreApplication::processEvents();
    return true;
}

int Run(QTemporaryDir& root, long samples, long side, long layers)
{
    auto answers = std::make_shared<ui::ScriptedAnswerer>();
    answers->DeclineUnexpected();
    ui::ScopedServices scope(answers);

    const QString csv = QDir(root.path()).filePath(QStringLiteral("samples.csv"));
    const QString workspace = QDir(root.path()).filePath(QStringLiteral("site.pxa"));
    if (!WriteSamples(csv, samples, layers > 1 ? double(layers) : 0))
        Fail(QStringLiteral("cannot write ") + csv);
    CreateWorkspace(csv, workspace);

    const std::unique_ptr<frmTheMainForm> main = OpenInTheMainWindow(workspace);
    PrepareKrigingMap(*main, side, layers > 1 ? 1.0 : 0);
    const auto mapStart = Clock::now();
    DrawKrigingMap(*main);
    const double mapSeconds = SecondsSince(mapStart);
    RunEventsFor(300);
    const double blocks = double(GridOf(1).NumberOfX()) * double(GridOf(1).NumberOfY()) * double(GridOf(1).NumberOfZ());
    std::printf("%ld samples of four contaminants, the kriging map of the first on %ld x %ld x %ld blocks drawn in "
                "%.1f s, on %s\n\n",
                samples, long(GridOf(1).NumberOfX()), long(GridOf(1).NumberOfY()), long(GridOf(1).NumberOfZ()),
                mapSeconds, qPrintable(QGuiApplication::platformName()));

    const double baseMalloc = TrimmedMallocMiB();
    const double baseResident = ResidentMiB();
    Row("the 2-D map: resident", baseResident, "MiB");
    Row("the 2-D map: malloc in use", baseMalloc, "MiB");
    Row("status text before the first view", StatusTextMs(*main), "ms a change");

    viewer3d::Orvex& orvex = main->MapWindow()->ThreeDViewer();
    FrameWatch frames(orvex);
    const Opening first = OpenOrClose(*main, frames, baseResident);
    if (!State().ThreeDViewIsOn || orvex.isHidden() || !orvex.pbxToDrawOn())
        Fail(QStringLiteral("the 3-D view did not open: ") + main->StatusText());
    const QSize pixels = orvex.pbxToDrawOn()->PixelSize();
    std::printf("the scene picture: %d x %d pixels\n", pixels.width(), pixels.height());
    PrintOpening("first opening", first, blocks);
    // A grid of several layers opens on its isosurface: the blocks are chosen as the basic options
    // choose them.
    if (orvex.getCView3D().bDrawIsoSurface()) {
        auto* option = orvex.findChild<QRadioButton*>(QStringLiteral("optBlocks"));
        if (!option || !option->isVisible())
            Fail(QStringLiteral("the Blocks option of the basic options does not show"));
        SetOnTheView("the Blocks option clicked", orvex, frames, baseResident, blocks,
                     [&] { QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2)); });
        if (orvex.getCView3D().bDrawIsoSurface())
            Fail(QStringLiteral("the view still draws the isosurface"));
    }
    Turn("one turn by the Left key", orvex, frames);
    MemoryAfter("the view open, opaque", baseMalloc, baseResident);
    OpaqueAfterSeeThrough(orvex, frames);

    SetOnTheView("alpha 0.5 set", orvex, frames, baseResident, blocks,
                 [&] { orvex.getCView3D().setAlpha_for_Transparency(0.5); });
    Turn("one turn at alpha 0.5", orvex, frames);
    Drag(orvex, frames, baseResident, blocks);
    MemoryAfter("after the drag", baseMalloc, baseResident);
    HoldKey(orvex, frames, baseResident, blocks);
    MemoryAfter("after the held key", baseMalloc, baseResident);
    InputDuringFrame("input during a frame at alpha 0.5", *main, orvex, frames);
    SetOnTheView("alpha 1 again", orvex, frames, baseResident, blocks,
                 [&] { orvex.getCView3D().setAlpha_for_Transparency(1.0); });
    MemoryAfter("alpha 1 again", baseMalloc, baseResident);

    // The same through the faces one by one: a preset material, which the blocks' texture cannot
    // carry, chosen with the lighting on as the lighting options choose it.
    viewer3d::CLighting& light = orvex.getCView3D().LightingProperties();
    const bool litBefore = light.getIsLightingEnabled();
    SetOnTheView("per face: Emerald chosen on the opaque view", orvex, frames, baseResident, blocks, [&] {
        light.setIsLightingEnabled(true);
        light.setCurrentSelectedmaterialIfbUsematerial(viewer3d::enmMaterial_Emerald);
        light.setbUsePredefinedMaterial(true);
    });
    Turn("per face: one turn under Emerald, opaque", orvex, frames);
    SetOnTheView("per face: alpha 0.5 set", orvex, frames, baseResident, blocks,
                 [&] { orvex.getCView3D().setAlpha_for_Transparency(0.5); });
    Turn("per face: one turn at alpha 0.5", orvex, frames);
    InputDuringFrame("per face: input during a frame at alpha 0.5", *main, orvex, frames);
    SetOnTheView("per face: alpha 1 and Emerald off again", orvex, frames, baseResident, blocks, [&] {
        orvex.getCView3D().setAlpha_for_Transparency(1.0);
        light.setbUsePredefinedMaterial(false);
        light.setIsLightingEnabled(litBefore);
    });
    MemoryAfter("per face: Emerald off again", baseMalloc, baseResident);

    if (orvex.findChild<QCheckBox*>(QStringLiteral("chkbox2")) &&
        orvex.findChild<QCheckBox*>(QStringLiteral("chkbox2"))->isVisible()) {
        SetOnTheView("transparency by value ticked", orvex, frames, baseResident, blocks,
                     [&] { ClickTransparency(orvex); });
        Turn("one turn with transparency by value", orvex, frames);
        SetOnTheView("transparency by value unticked", orvex, frames, baseResident, blocks,
                     [&] { ClickTransparency(orvex); });
        MemoryAfter("transparency by value unticked", baseMalloc, baseResident);
    } else {
        Text("transparency by value", QStringLiteral("the box does not show"));
    }

    OpenOrClose(*main, frames, baseResident);
    RunEventsFor(300);
    if (State().ThreeDViewIsOn)
        Fail(QStringLiteral("the 3-D view did not switch off"));
    Row("switched off: malloc in use above the 2-D map's", TrimmedMallocMiB() - baseMalloc, "MiB");
    Row("switched off: resident above the 2-D map's", ResidentMiB() - baseResident, "MiB");
    Row("status text after the view was switched off", StatusTextMs(*main), "ms a change");

    const Opening second = OpenOrClose(*main, frames, baseResident);
    PrintOpening("second opening", second, blocks);
    OpenOrClose(*main, frames, baseResident);
    RunEventsFor(300);

    // The next map, as the toolbar key draws it.
    EventGaps gaps;
    const auto next = Clock::now();
    DrawKrigingMap(*main);
    QCoreApplication::processEvents();
    const double nextSeconds = SecondsSince(next);
    gaps.Finish();
    Row("the next map: seconds", nextSeconds, "s");
    Row("the next map: longest stretch without an event", gaps.LongestSeconds(), "s");
    Text("the next map: status text at its end", QStringLiteral("\"%1\"").arg(main->StatusText()));
    RunEventsFor(3000);
    Text("the next map: status text 3 s later", QStringLiteral("\"%1\"").arg(main->StatusText()));
    Row("status text after the next map", StatusTextMs(*main), "ms a change");
    std::fflush(stdout);
    // The windows go with the process.
    root.remove();
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    long samples = 250000, side = 2000, layers = 1;
    const char* usage = "usage: view3d_bench [--samples 250000] [--side 2000] [--layers 1]\n";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--samples") == 0)
            samples = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--side") == 0)
            side = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--layers") == 0)
            layers = std::atol(argv[i + 1]);
        else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    if (argc % 2 == 0 || samples < 100 || side < 2 || side > 20000 || layers < 1 || layers > 200) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    runtime::PreferLargePagesForTheHeap();  // as the program's main does
    runtime::ReadTheLocalTimeZoneOnce();
    // The samples, the workspace and the program's folder for its work files, of this run alone.
    QTemporaryDir root;
    if (!root.isValid())
        Fail(QStringLiteral("cannot create a temporary folder"));
    qputenv("PLEXA_PROGRAM_FOLDER", QDir(root.path()).filePath(QStringLiteral("program")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return Run(root, samples, side, layers);
}
