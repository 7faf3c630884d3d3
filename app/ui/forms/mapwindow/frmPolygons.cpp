/*
 * Shows a collection of polygons as thumbnails in a three-column grid with a row scroll bar,
 * beside a drawn explanation of why they need reassigning to layers. The model decides which
 * polygon each thumbnail shows and in what scale; the widgets read it while painting and do not
 * watch it, so a change to the model must be followed by ShowTheThumbnails. Clicks and drops on a
 * thumbnail go through picPolygon_DragDrop, while a drag carries the polygon's number out as text.
 * A shared pointer to the open window lets ShowTheCollection replace the previous one.
 */
#include "app/ui/forms/mapwindow/frmPolygons.h"

#include "app/graphics/clsPolygons.h"
#include "app/ui/forms/mapwindow/MapPictureEvents.h"
#include "app/workspace/ProgramState.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Divides evenly by 3, which gives thumbnail cells of 120 by 120 pixels.
constexpr int kCollectionPixels = 360;
// The QPointer becomes null by itself when the window is destroyed, also when the user closes it,
// so no dangling pointer is left here.
QPointer<frmPolygons>& TheCollection()
{
    static QPointer<frmPolygons> window;
    return window;
}

// The illustration beside the labels: a stack of four layers, a polygonal prism lifted out of
// it and carried to a stack of three, and the question of where it belongs.
class LayeringPicture : public QWidget {
public:
    explicit LayeringPicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName("Picture1");
        setFixedSize(404, 238);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colours[] = {QColor(200, 120, 80), QColor(120, 170, 90), QColor(90, 140, 200), QColor(190, 170, 110)};
        // Draws one layer: a front face of w by h at (x, y), and a lighter top face whose far edge
        // is shifted 20 pixels right and 12 up.
        const auto slab = [&p](double x, double y, double w, double h, const QColor& c) {
            QPainterPath path;
            path.moveTo(x, y);
            path.lineTo(x + w, y);
            path.lineTo(x + w + 20, y - 12);
            path.lineTo(x + 20, y - 12);
            path.closeSubpath();
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(c.lighter(120));
            p.drawPath(path);
            p.setBrush(c);
            p.drawRect(QRectF(x, y, w, h));
        };
        // Both stacks start at 110 and end almost level: four layers of 26 reach 214, three of 34
        // reach 212.
        for (int i = 0; i < 4; ++i)
            slab(20, 110 + i * 26, 110, 26, colours[i]);
        for (int i = 0; i < 3; ++i)
            slab(260, 110 + i * 34, 110, 34, colours[i + 1]);
        // The prism lifted out of the left stack.
        QPolygonF top({{60, 40}, {95, 30}, {115, 45}, {100, 62}, {65, 60}});
        p.setBrush(QColor(250, 230, 60));
        p.drawPolygon(top);
        // Short vertical edges below each corner give the prism its depth; no bottom outline is
        // drawn.
        for (const QPointF& v : top)
            p.drawLine(v, v + QPointF(0, 22));
        p.setPen(QPen(Qt::black, 2));
        // d is the arrow's direction scaled to 8 pixels and n is perpendicular to it, so the head
        // strokes run 8 back and 4 to either side. From (75, 108) to (75, 88), d is (0, -8) and
        // the strokes end at (79, 96) and (71, 96). The minimum of 1.0 avoids dividing by zero
        // when both points coincide.
        const auto arrow = [&p](QPointF a, QPointF b) {
            p.drawLine(a, b);
            const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y())) * 8;
            const QPointF n(-d.y(), d.x());
            p.drawLine(b, b - d + n / 2);
            p.drawLine(b, b - d - n / 2);
        };
        arrow({75, 108}, {75, 88});
        arrow({125, 50}, {255, 112});
        arrow({125, 55}, {255, 146});
        arrow({125, 60}, {255, 180});
        QFont big = font();
        big.setPointSize(28);
        big.setBold(true);
        p.setFont(big);
        p.drawText(QRectF(160, 150, 60, 60), Qt::AlignCenter, QStringLiteral("?"));
    }
};

} // namespace

// One thumbnail: draws its polygon in the collection's common scale and is a drag source; a
// click selects it.
class frmPolygons::Thumbnail : public QWidget {
public:
    Thumbnail(frmPolygons& window, int index, QWidget* parent) : QWidget(parent), m_window(window), m_index(index)
    {
        setObjectName(QStringLiteral("picPolygon%1").arg(index));
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setAcceptDrops(true);
        // Stays hidden until ShowTheThumbnails applies the model's Visible flag.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const uilogic::PolygonCollectionModel& model = m_window.m_model;
        const uilogic::PolygonThumbnail& t = model.Thumbnail(m_index);
        // The border comes before the checks below, so it is drawn even when there is no polygon
        // to show. The rectangle is one pixel smaller to keep its right and bottom lines inside
        // the widget.
        if (t.Bordered) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        // Tag is the polygon's number in the collection, counted from 1; a number outside the
        // collection draws nothing.
        if (!t.Visible || !model.ScaleIsValid() || !model.ThePolygons() || t.Tag < 1 ||
            t.Tag > model.ThePolygons()->Count())
            return;
        const clsPolygon& polygon = *model.ThePolygons()->Item(int(t.Tag));
        const PolygonSides sides = polygon.Sides();
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        // Maps map units linearly to pixels and relies on the ScaleIsValid test above for its
        // divisions. A negative ScaleHeight turns the y axis upwards: with ScaleTop 100,
        // ScaleHeight -100 and a height of 120, y = 75 lands at 0.25 * 120 = 30.
        const auto toDevice = [&](double x, double y) {
            return QPointF((x - model.ScaleLeft()) / model.ScaleWidth() * width(),
                           (y - model.ScaleTop()) / model.ScaleHeight() * height());
        };
        // Column j holds one edge: rows 1 and 2 are its start point, rows 3 and 4 its end point.
        for (qint32 j = 1; j <= sides.UpperLine(); ++j)
            p.drawLine(toDevice(sides(1, j), sides(2, j)), toDevice(sides(3, j), sides(4, j)));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressedAt = event->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Small movements with the button down stay a click; a drag starts only at the platform's
        // drag distance from the press.
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        const uilogic::PolygonThumbnail& t = m_window.m_model.Thumbnail(m_index);
        auto* drag = new QDrag(this);
        // The receiver gets the control name and the polygon's number as text, not the polygon
        // itself.
        drag->setMimeData(mapdrop::ControlDragData(QStringLiteral("picPolygon"), QString::number(t.Tag)));
        drag->setPixmap(grab());
        // exec returns only when the drag has ended; Qt disposes of the drag object.
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A click is a drag that ends where it began.
        if (event->button() == Qt::LeftButton)
            m_window.picPolygon_DragDrop(m_index);
    }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        QString name, tag;
        // Only drags that carry control data are accepted; without this acceptance Qt would not
        // deliver the drop.
        if (mapdrop::ReadControlDragData(event->mimeData(), name, tag))
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        event->acceptProposedAction();
        // The dragged number is not read: a drop acts on the thumbnail it lands on, just as a
        // click there does.
        m_window.picPolygon_DragDrop(m_index);
    }

private:
    frmPolygons& m_window;
    int m_index;
    QPoint m_pressedAt;
};

frmPolygons::frmPolygons(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_model(State())
{
    setObjectName("frmPolygons");
    setWindowTitle("Polygon Collection");
    // Closing destroys the window, so pointers from ShowTheCollection or Loaded must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    // A fixed single border: the window keeps the size its contents give it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_collection = new QWidget;
    m_collection->setObjectName("picPolygonCollection");
    m_collection->setFixedSize(kCollectionPixels, kCollectionPixels);
    m_collection->setAutoFillBackground(true);
    QPalette white = m_collection->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_collection->setPalette(white);
    layout->addWidget(m_collection);
    m_rowScroll = new QScrollBar(Qt::Vertical);
    m_rowScroll->setObjectName("RowScroll");
    m_rowScroll->setFixedHeight(kCollectionPixels);
    m_rowScroll->setPageStep(1);
    layout->addWidget(m_rowScroll);
    auto* right = new QVBoxLayout;
    auto* explain = new QLabel(
        "This particular polygonal structure was created with a different vertical layering scheme and cannot be "
        "applied directly to the current scheme. ");
    explain->setObjectName("Label1_1");
    auto* instruct =
        new QLabel("To assign polygons drawn in the previous scheme to this scheme, drag and drop polygons onto your layers.");
    instruct->setObjectName("Label1_0");
    for (QLabel* label : {explain, instruct}) {
        label->setWordWrap(true);
        label->setMaximumWidth(404);
        right->addWidget(label);
    }
    right->addWidget(new LayeringPicture(this));
    right->addStretch();
    layout->addLayout(right);

    const int w = kCollectionPixels / 3, h = kCollectionPixels / 3;
    // Thumbnails count from 1 and fill the grid row by row: t = 5 gives column 1, row 1, so its
    // cell starts at (120, 120).
    for (int t = 1; t <= uilogic::PolygonCollectionModel::kThumbnails; ++t) {
        m_thumbnails[std::size_t(t)] = new Thumbnail(*this, t, m_collection);
        m_thumbnails[std::size_t(t)]->setGeometry(((t - 1) % 3) * w, ((t - 1) / 3) * h, w, h);
    }
    // The model must take the new row first, because ShowTheThumbnails reads its flags and tags
    // from there.
    connect(m_rowScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_model.RowScroll_Change(value);
        ShowTheThumbnails();
    });
    Form_Load();
}

frmPolygons::~frmPolygons() = default;

void frmPolygons::Form_Load()
{
    m_model.Form_Load();
    setWindowTitle(m_model.Caption());
    // Setting the range and value could emit valueChanged and run the scroll handler halfway
    // through loading; blocked, the thumbnails are refreshed once at the end.
    const QSignalBlocker blocker(m_rowScroll);
    m_rowScroll->setRange(1, m_model.ScrollMaximum());
    m_rowScroll->setValue(1);
    ShowTheThumbnails();
}

void frmPolygons::setThePolygons(std::shared_ptr<clsPolygons> polygons)
{
    // The order matters: the model needs the polygons before it can assign them to thumbnails, and
    // the scroll range is read after that.
    m_model.setThePolygons(std::move(polygons));
    m_model.FillPolygonsIntoThePictureBoxes();
    const QSignalBlocker blocker(m_rowScroll);
    m_rowScroll->setRange(1, m_model.ScrollMaximum());
    ShowTheThumbnails();
}

// Copies visibility and tag from the model to each widget and schedules a repaint, in which the
// widget reads the rest itself.
void frmPolygons::ShowTheThumbnails()
{
    for (int t = 1; t <= uilogic::PolygonCollectionModel::kThumbnails; ++t) {
        Thumbnail* box = m_thumbnails[std::size_t(t)];
        box->setVisible(m_model.Thumbnail(t).Visible);
        box->setProperty("Tag", QString::number(m_model.Thumbnail(t).Tag));
        box->update();
    }
}

QWidget* frmPolygons::picPolygon(int t) const
{
    return t >= 1 && t <= uilogic::PolygonCollectionModel::kThumbnails ? m_thumbnails[std::size_t(t)] : nullptr;
}

void frmPolygons::picPolygon_DragDrop(int t)
{
    m_model.picPolygon_DragDrop(t);
    ShowTheThumbnails();
}

// At most one collection window is tracked: an open one is destroyed first, along with whatever it
// was showing.
frmPolygons* frmPolygons::ShowTheCollection(QWidget* parent)
{
    UnloadTheCollection();
    auto* window = new frmPolygons(parent);
    TheCollection() = window;
    window->show();
    window->raise();
    return window;
}

frmPolygons* frmPolygons::Loaded() { return TheCollection().data(); }

void frmPolygons::UnloadTheCollection()
{
    if (frmPolygons* window = TheCollection().data()) {
        // Cleared before the delete, so Loaded() already gives null while the window is being
        // destroyed. The delete is immediate, so this must not be called from an event handler of
        // the window or its thumbnails.
        TheCollection() = nullptr;
        delete window;
    }
}
