#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The windows were laid out in twips, 15 to a pixel.
inline QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Moves a window to the middle of its screen (never above or left of it).
void CenterTheForm(QWidget* window);
// The position CenterTheForm gives a window of that size on a screen of that size.
QPoint CenteredPosition(const QSize& screen, const QSize& window);

} // namespace ui
