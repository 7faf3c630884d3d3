#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// Clipboard text of a block of grid cells: cells of a row separated by tabs, rows by a line
// break, which may be CR LF, a lone LF or a lone CR (text from other programs and from older
// copies alike). There is no quoting: a tab or line break always separates.
struct GridText {
    QList<QStringList> rows;   // a final line break adds no empty row
    int lineBreaks = 0;        // how many line breaks the text holds
    bool endsWithBreak = false;
};

// The one reader of grid text; "" gives no rows.
GridText ParseGridText(const QString& text);

} // namespace ui
