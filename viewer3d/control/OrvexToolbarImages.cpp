#include "viewer3d/control/OrvexToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace viewer3d {

namespace toolbarpictures {

// Each picture is drawn on a 24 x 24 grid and scaled to the size asked for.
void DrawSave(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1.2));
    p.setBrush(QColor(60, 100, 180));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(40, 60, 110));
    p.drawRect(QRectF(13, 4.5, 2.5, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 13, 12, 8));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(8, 16), QPointF(16, 16));
    p.drawLine(QPointF(8, 18.5), QPointF(16, 18.5));
}

void DrawKey(QPainter& p, const QRectF& key, double angleDegrees)
{
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(245, 245, 245));
    p.drawRoundedRect(key, 1.5, 1.5);
    p.save();
    p.translate(key.center());
    p.rotate(angleDegrees);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(0, -2.5), QPointF(2.5, 1.5), QPointF(-2.5, 1.5)}));
    p.restore();
}

void DrawKeyHelp(QPainter& p)
{
    DrawKey(p, QRectF(8.5, 3, 7, 7), 0);
    DrawKey(p, QRectF(1, 12, 7, 7), -90);
    DrawKey(p, QRectF(8.5, 12, 7, 7), 180);
    DrawKey(p, QRectF(16, 12, 7, 7), 90);
}

void DrawRedraw(QPainter& p)
{
    p.setPen(QPen(QColor(20, 120, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
    // The arrow head at the arc's end.
    const double a = 60 * M_PI / 180;
    const QPointF end(12 + 8 * std::cos(a), 12 - 8 * std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 120, 40));
    p.drawPolygon(QPolygonF({end + QPointF(-5, -3), end + QPointF(3, -3.5), end + QPointF(0, 4)}));
}

void DrawSheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 140, 200), 1));
    for (double y = r.top() + 3; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void DrawCopy(QPainter& p)
{
    DrawSheet(p, QRectF(2.5, 2.5, 11, 14));
    DrawSheet(p, QRectF(10.5, 7.5, 11, 14));
}

void DrawPrint(QPainter& p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 11, 8));
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(8, 18), QPointF(16, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(QRectF(17.5, 11.5, 2, 2));
}

void DrawDefaultView(QPainter& p)
{
    // A cube seen from a corner: three faces in three shades.
    const QPointF top(12, 2), left(3, 7), right(21, 7), centre(12, 12), bottomLeft(3, 17), bottomRight(21, 17),
        bottom(12, 22);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(250, 200, 80));
    p.drawPolygon(QPolygonF({top, right, centre, left}));
    p.setBrush(QColor(220, 120, 40));
    p.drawPolygon(QPolygonF({left, centre, bottom, bottomLeft}));
    p.setBrush(QColor(170, 70, 30));
    p.drawPolygon(QPolygonF({centre, right, bottomRight, bottom}));
}

void DrawOptions(QPainter& p, bool shown)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(230, 230, 240));
    p.drawRect(QRectF(2.5, 3.5, 19, 17));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2.5, 3.5, 19, 3.5));
    // Three sliders.
    p.setPen(QPen(QColor(110, 110, 110), 1));
    for (double y : {10.0, 13.5, 17.0})
        p.drawLine(QPointF(5, y), QPointF(12, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    for (auto [x, y] : {std::pair{7.0, 10.0}, std::pair{10.0, 13.5}, std::pair{6.0, 17.0}})
        p.drawRect(QRectF(x - 1, y - 1.5, 2, 3));
    // The arrow: up to put the window away, down to bring it out.
    p.setBrush(shown ? QColor(190, 40, 40) : QColor(20, 130, 50));
    const QPolygonF arrow = shown ? QPolygonF({QPointF(17, 9.5), QPointF(21, 15), QPointF(13, 15)})
                                  : QPolygonF({QPointF(13, 10.5), QPointF(21, 10.5), QPointF(17, 16)});
    p.drawPolygon(arrow);
}

} // namespace toolbarpictures

QPixmap OrvexToolbarImage(int index, int size)
{
    if (index < 1 || index > kOrvexToolbarImageCount || size <= 0)
        return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    using namespace toolbarpictures;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    switch (index) {
    case 1: DrawSave(painter); break;
    case 2: DrawKeyHelp(painter); break;
    case 3: DrawRedraw(painter); break;
    case 4: DrawCopy(painter); break;
    case 5: DrawPrint(painter); break;
    case 6: DrawDefaultView(painter); break;
    case 7: DrawOptions(painter, true); break;
    default: DrawOptions(painter, false); break;
    }
    return pixmap;
}

} // namespace viewer3d
