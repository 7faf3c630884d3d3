#pragma once

// Keeps a window of the viewer above every other window, or lets it go back among them.

class QWidget;

namespace viewer3d::modWindowOnTop {

// Neither moves nor resizes the window; nothing for none.
void EnabledDisableMakeWindowonTop(QWidget* window, bool enable);

} // namespace viewer3d::modWindowOnTop
