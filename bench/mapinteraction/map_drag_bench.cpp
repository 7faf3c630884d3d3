// Times the feedback of a vertex drag on the map window: each pointer move goes through the
// mouse controller and repaints the overlay over a picture of 100,000 posted samples, which
// is not drawn again. Run by hand: map_drag_bench (without a display it runs offscreen).
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"

#include <QApplication>
#include <QMouseEvent>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int kSamples = 100000;
constexpr int kMoves = 1000;
constexpr int kVertices = 120;

// The windows a drag reaches: only redraws are counted (there must be none).
struct CountingWindows : uilogic::WindowInterface {
    int redraws = 0;
    void PressToolbarKey(const QString&) override {}
    void ApplyRules() override {}
    void Redraw(bool) override { ++redraws; }
    bool MenuIsChecked(const QString&) const override { return false; }
    void WithdrawAddToReport() override {}
    void RefreshControlPanel() override {}
    void TurnOffSpaceDefinitionManagerForNewDataQuery() override {}
    void TurnOffSelectToolForNewDataQuery() override {}
    uilogic::QuestionAnswer Ask(const QString&, uilogic::QuestionButtons) override { return uilogic::QuestionAnswer::Ok; }
    void AskForNewDefinitionName() override {}
    void UpdateSpaceDefinitionForm() override {}
};

struct NoMenus : uilogic::MapPopupMenus {
    void SetItemEnabled(const QString&, bool) override {}
    void SetItemChecked(const QString&, bool) override {}
    void Popup(const QString&) override {}
};

void Send(QWidget* picture, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &event);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProgramStateScope scope;
    ProgramState& s = State();
    s.PictureProperties = std::make_shared<clsPictureProperties>();
    s.PictureProperties->ShowingXY = true;
    s.WorkspaceFileName = QStringLiteral("site.pxa");
    s.PictureContent = 1;

    frmMap map;
    CountingWindows windows;
    NoMenus menus;
    map.setWindows(&windows);
    map.setMenuOpener(&menus);
    map.resize(1600, 1000);
    map.show();
    QCoreApplication::processEvents();
    draw::PictureBoxWidget* picture = map.GraphicsPictureBox();
    QWidget* overlay = picture->findChild<QWidget*>(QStringLiteral("Line1"));

    // The posted samples, drawn once onto the picture as a data map leaves them.
    draw::ImageSurface& surface = picture->Surface();
    const double extent = 1000;
    surface.setScale(0, extent, extent * picture->width() / picture->height(), -extent);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0, extent);
    const auto drawStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kSamples; ++i)
        surface.Circle(along(random), along(random), 2.0, draw::RGB(200, 40, 40));
    surface.Refresh();
    const double drawMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - drawStart).count();

    // A polygon of many vertices, open for editing.
    auto& w = s.WorkingPolygons;
    w.CurrentPolygonLevel = 1;
    const double cx = 500, cy = 500, radius = 300;
    const auto vertex = [&](int k) {
        const double a = 2 * 3.14159265358979 * k / kVertices;
        return QPointF(cx + radius * std::cos(a), cy + radius * std::sin(a));
    };
    for (int k = 1; k <= kVertices; ++k) {
        const QPointF a = vertex(k - 1), b = vertex(k % kVertices);
        w.WorkingPolygon.SetLine(1, k, a.x(), a.y(), b.x(), b.y());
    }
    w.WorkingPolygonLineCount(1) = kVertices;
    map.Host().PositionPolygonLineControls();
    s.SelectToolOn = true;
    s.PolygonIsBeingEdited = true;
    QCoreApplication::processEvents();

    // Pick vertex 1 and drag it about.
    const QPointF start = surface.ToDevice(vertex(0));
    Send(picture, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    if (s.SelectedVertex != 1) {
        std::fprintf(stderr, "the vertex was not picked\n");
        return 1;
    }
    int redrawRequests = 0;
    QObject::connect(&map, &frmMap::RedrawRequested, [&redrawRequests] { ++redrawRequests; });
    const auto dragStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kMoves; ++i) {
        const QPointF at = start + QPointF(200 * std::sin(i / 50.0), 120 * std::cos(i / 70.0) - 120);
        Send(picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        overlay->repaint();
    }
    const double dragMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - dragStart).count();
    Send(picture, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);

    std::printf("picture %d x %d pixels, %d posted samples drawn once in %.1f ms\n", picture->width(),
                picture->height(), kSamples, drawMs);
    std::printf("vertex drag over a polygon of %d vertices: %d moves, %.3f ms per move (controller and overlay "
                "repaint)\n",
                kVertices, kMoves, dragMs / kMoves);
    std::printf("map redraws during the drag: %d\n", windows.redraws + redrawRequests);
    return 0;
}
