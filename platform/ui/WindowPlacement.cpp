/*
 * Centres a window on its screen, with the arithmetic kept apart from the widgets.
 */
#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QPoint CenteredPosition(const QSize& screen, const QSize& window)
{
    const float left = float(screen.width() - window.width()) / 2.0f;
    const float top = float(screen.height() - window.height()) / 2.0f;
    // A window 801 wide on a screen 1920 wide gets 559.5, cut to 559; a larger window's negative
    // offset becomes 0.
    return {std::max(0, int(left)), std::max(0, int(top))};
}

void CenterTheForm(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.topLeft() + CenteredPosition(area.size(), window->frameGeometry().size()));
}

} // namespace ui
