#include "platform/ui/GridText.h"

namespace ui {

GridText ParseGridText(const QString& text)
{
    GridText parsed;
    QStringList row;
    QString cell;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\t') {
            row << cell;
            cell.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            row << cell;
            cell.clear();
            parsed.rows << row;
            row.clear();
            ++parsed.lineBreaks;
        } else {
            cell += c;
        }
    }
    parsed.endsWithBreak = !text.isEmpty() && (text.endsWith('\r') || text.endsWith('\n'));
    if (!text.isEmpty() && !parsed.endsWithBreak) {
        row << cell;
        parsed.rows << row;
    }
    return parsed;
}

} // namespace ui
