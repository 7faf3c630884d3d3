#pragma once

#include <QRect>

class QWidget;

namespace legendmanager {

// The windows were laid out in twips, 15 to a pixel.
QRect Twips(int left, int top, int width, int height);

// Moves a window to the middle of its screen (never above or left of it).
void CenterTheForm(QWidget* window);

} // namespace legendmanager
