#include "app/reports/ReportPageForDisplay.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <vector>

namespace reports {

namespace {

enum class Tag { Other, Comment, Table, TableEnd, Row, Cell, CellEnd };

struct TagAt {
    Tag kind = Tag::Other;
    qsizetype end = 0; // one past the tag's '>' (or the text's end)
};

// Whether the tag name at text[at] is name, case aside, and ends there.
bool NameAt(QStringView text, qsizetype at, QLatin1StringView name)
{
    if (at + name.size() > text.size() || text.mid(at, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype after = at + name.size();
    return after == text.size() || text[after] == u'>' || text[after] == u'/' || text[after].isSpace();
}

// The tag that opens at text[at] (a '<').
TagAt ReadTag(QStringView text, qsizetype at)
{
    if (text.mid(at, 4) == u"<!--") {
        const qsizetype close = text.indexOf(u"-->", at + 4);
        return {Tag::Comment, close < 0 ? text.size() : close + 3};
    }
    const qsizetype close = text.indexOf(u'>', at + 1);
    TagAt tag{Tag::Other, close < 0 ? text.size() : close + 1};
    const qsizetype name = at + 1;
    if (NameAt(text, name, QLatin1StringView("table")))
        tag.kind = Tag::Table;
    else if (NameAt(text, name, QLatin1StringView("/table")))
        tag.kind = Tag::TableEnd;
    else if (NameAt(text, name, QLatin1StringView("tr")))
        tag.kind = Tag::Row;
    else if (NameAt(text, name, QLatin1StringView("td")) || NameAt(text, name, QLatin1StringView("th")))
        tag.kind = Tag::Cell;
    else if (NameAt(text, name, QLatin1StringView("/td")) || NameAt(text, name, QLatin1StringView("/th")))
        tag.kind = Tag::CellEnd;
    return tag;
}

// A cell holding one word and nothing else: its text runs from the cell's tag to its end tag
// (or to the next cell, row or table end, where the end tag is left out) without a space, a
// line end among them.
bool HoldsOneWord(QStringView text, qsizetype contentStart)
{
    const qsizetype next = text.indexOf(u'<', contentStart);
    if (next < 0)
        return false;
    const Tag after = ReadTag(text, next).kind;
    if (after != Tag::CellEnd && after != Tag::Cell && after != Tag::Row && after != Tag::TableEnd)
        return false;
    const QStringView content = text.mid(contentStart, next - contentStart);
    if (content.isEmpty())
        return false;
    for (QChar c : content)
        if (c.isSpace())
            return false;
    return true;
}

QString Count(long n) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(n)); }

QString LeftOutNote(long first, long last, const QUrl& wholePage)
{
    const long leftOut = last - first + 1;
    QString note = QStringLiteral("\n<p><b>");
    note += leftOut == 1 ? QStringLiteral("Row %1 of this table is not shown here").arg(Count(first))
                         : QStringLiteral("Rows %1 to %2 of this table (%3 rows) are not shown here")
                               .arg(Count(first), Count(last), Count(leftOut));
    note += QStringLiteral(", so that the viewer stays quick. The report keeps every row; ");
    if (wholePage.isEmpty()) {
        note += QStringLiteral("open the report file in a web browser to see the table whole.");
    } else {
        note += QStringLiteral("<a href=\"") + wholePage.toString(QUrl::FullyEncoded).toHtmlEscaped()
                + QStringLiteral("\">open the whole report in the web browser</a> to see the table whole");
        if (wholePage.isLocalFile())
            note += QStringLiteral(" (") + QDir::toNativeSeparators(wholePage.toLocalFile()).toHtmlEscaped()
                    + QStringLiteral(")");
        note += QStringLiteral(".");
    }
    note += QStringLiteral("</b></p>");
    return note;
}

struct OpenTable {
    long rows = 0;
    long firstLeftOut = 0; // 0 while no row of it is left out
};

} // namespace

DisplayPage PageForDisplay(const QString& html, const QUrl& wholePage, const DisplayBudget& budget)
{
    const QStringView text(html);
    DisplayPage page;
    QString& out = page.html;
    out.reserve(std::min<qsizetype>(html.size(), 4 * budget.tableBytes) + 4096);

    std::vector<OpenTable> tables;
    long keptRows = 0;
    qsizetype keptBytes = 0;
    // While a table's rows are left out: the depth of that table, 0 otherwise.
    std::size_t leavingOutAt = 0;

    const auto keep = [&](QStringView piece) {
        if (leavingOutAt)
            return;
        out += piece;
        if (!tables.empty())
            keptBytes += piece.size();
    };
    const auto closeCutTable = [&](QStringView endTag) {
        OpenTable& table = tables.back();
        leavingOutAt = 0;
        keep(endTag);
        out += LeftOutNote(table.firstLeftOut, table.rows, wholePage);
        page.rowsLeftOut += table.rows - table.firstLeftOut + 1;
    };

    qsizetype at = 0;
    while (at < text.size()) {
        // A page of tens of megabytes takes a moment to pass over.
        runtime::Pulse();
        const qsizetype open = text.indexOf(u'<', at);
        if (open < 0) {
            keep(text.mid(at));
            break;
        }
        keep(text.mid(at, open - at));
        const TagAt tag = ReadTag(text, open);
        const QStringView tagText = text.mid(open, tag.end - open);
        at = tag.end;
        switch (tag.kind) {
        case Tag::Table:
            keep(tagText);
            tables.push_back({});
            break;
        case Tag::TableEnd:
            if (leavingOutAt && leavingOutAt == tables.size())
                closeCutTable(tagText);
            else
                keep(tagText);
            if (!tables.empty())
                tables.pop_back();
            break;
        case Tag::Row:
            if (tables.empty()) {
                keep(tagText);
                break;
            }
            ++tables.back().rows;
            if (leavingOutAt)
                break;
            if (tables.back().rows == 1 || (keptRows < budget.tableRows && keptBytes < budget.tableBytes)) {
                ++keptRows;
                keep(tagText);
            } else {
                tables.back().firstLeftOut = tables.back().rows;
                leavingOutAt = tables.size();
            }
            break;
        case Tag::Cell:
            // The viewer breaks a line after a point followed by a digit ("3.|7E+0"), and a cell's
            // nowrap does not stop it: its text is kept as it stands, which a word is.
            if (!leavingOutAt && HoldsOneWord(text, tag.end) && tagText.endsWith(u'>')
                && !tagText.contains(QLatin1StringView("style"), Qt::CaseInsensitive)) {
                keep(tagText.chopped(1));
                out += u" style=\"white-space:pre\">";
            } else {
                keep(tagText);
            }
            break;
        case Tag::Comment:
        case Tag::CellEnd:
        case Tag::Other:
            keep(tagText);
            break;
        }
    }
    // A table cut short that the report never closes is closed here, with the tables it lies in.
    if (leavingOutAt) {
        while (tables.size() > leavingOutAt) {
            tables.pop_back();
        }
        closeCutTable(u"</table>");
        tables.pop_back();
        for (std::size_t i = 0; i < tables.size(); ++i)
            out += QStringLiteral("</table>");
    }

    static const QRegularExpression bareSpace(QStringLiteral("&nbsp(?![;A-Za-z0-9])"));
    out.replace(bareSpace, QStringLiteral("&nbsp;"));
    return page;
}

} // namespace reports
