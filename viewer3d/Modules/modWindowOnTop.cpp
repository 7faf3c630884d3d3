#include "viewer3d/Modules/modWindowOnTop.h"

#include <QWidget>

namespace viewer3d::modWindowOnTop {

void EnabledDisableMakeWindowonTop(QWidget* window, bool enable)
{
    if (!window)
        return;
    const QRect place = window->geometry();
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, enable);
    // Changing a window flag hides the window; it comes back where it was.
    window->setGeometry(place);
    if (shown)
        window->show();
}

} // namespace viewer3d::modWindowOnTop
