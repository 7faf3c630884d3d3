#pragma once

// The pictures of the 3-D viewer's toolbar, drawn by the program itself.

#include <QPixmap>

namespace viewer3d {

// The toolbar's picture list, numbered from 1: 1 save (a disk), 2 key help (the arrow keys),
// 3 redraw (a turning arrow), 4 copy (two sheets), 5 print (a printer), 6 default view (a cube
// seen from its corner), 7 options shown (a panel with its arrow up), 8 options hidden (a
// panel with its arrow down). Any other number gives an empty picture.
QPixmap OrvexToolbarImage(int index, int size = 24);
constexpr int kOrvexToolbarImageCount = 8;

} // namespace viewer3d
