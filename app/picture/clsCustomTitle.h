#pragma once

#include <QString>

namespace graphics {

// The text of one custom analysis: a title template, or a number format when it serves a
// legend number format.
struct clsCustomTitle {
    QString Maintitle;
};

} // namespace graphics
