#include "app/reports/ReportPageForDisplay.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace reports {

namespace {

enum class Tag { Other, Comment, Table, TableEnd, Row, Cell, CellEnd };

struct TagAt {
    Tag kind = Tag::Other;
    qsizetype end = 0; // one past the tag's '>' (or the text's end)
};

// A character as a tag name compares it: only the ASCII letters have another case there (no
// other character folds to the letters of the names looked for).
inline char16_t Folded(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

// Whether the tag name at text[at] is name (lower case), case aside, and ends there.
bool NameAt(QStringView text, qsizetype at, QLatin1StringView name)
{
    if (at + name.size() > text.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (Folded(text[at + i]) != char16_t(name[i].unicode()))
            return false;
    const qsizetype after = at + name.size();
    return after == text.size() || text[after] == u'>' || text[after] == u'/' || text[after].isSpace();
}

// The tag that opens at text[at] (a '<'), once the text holds it whole: its end ('>', or "-->"
// for a comment) is there, or the text is final (a tag it never ends runs to its end). None
// while more text may complete it.
std::optional<TagAt> ReadTag(QStringView text, qsizetype at, bool final)
{
    const qsizetype size = text.size();
    if (at + 1 >= size || text[at + 1] == u'!') {
        const QStringView rest = text.mid(at);
        if (!final && rest.size() < 4 && QStringView(u"<!--").startsWith(rest))
            return std::nullopt;
        if (rest.startsWith(u"<!--")) {
            const qsizetype close = text.indexOf(u"-->", at + 4);
            if (close < 0 && !final)
                return std::nullopt;
            return TagAt{Tag::Comment, close < 0 ? size : close + 3};
        }
    }
    const qsizetype close = text.indexOf(u'>', at + 1);
    if (close < 0 && !final)
        return std::nullopt;
    TagAt tag{Tag::Other, close < 0 ? size : close + 1};
    const qsizetype name = at + 1;
    // Every name looked for starts with "t" or "/t".
    if (name >= size)
        return tag;
    const char16_t first = Folded(text[name]);
    if (first == u't') {
        if (NameAt(text, name, QLatin1StringView("td")) || NameAt(text, name, QLatin1StringView("th")))
            tag.kind = Tag::Cell;
        else if (NameAt(text, name, QLatin1StringView("tr")))
            tag.kind = Tag::Row;
        else if (NameAt(text, name, QLatin1StringView("table")))
            tag.kind = Tag::Table;
    } else if (first == u'/') {
        if (NameAt(text, name, QLatin1StringView("/td")) || NameAt(text, name, QLatin1StringView("/th")))
            tag.kind = Tag::CellEnd;
        else if (NameAt(text, name, QLatin1StringView("/table")))
            tag.kind = Tag::TableEnd;
    }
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
    const Tag after = ReadTag(text, next, true)->kind;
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
    bool whole = false;    // a small table: every row shown
};

// Whether a cell's content from contentStart can be judged: the tag after it is in the text.
bool CellCanBeJudged(QStringView text, qsizetype contentStart, bool final)
{
    if (final)
        return true;
    const qsizetype next = text.indexOf(u'<', contentStart);
    return next >= 0 && ReadTag(text, next, false).has_value();
}

enum class TableSize { Small, Large, NotYetKnown };

// Whether the table whose tag ends at text[from] is small: its own rows (not those of a table
// inside it) counted up to its end, at most rowLimit of them within byteLimit characters of its
// tag's end. A table the text never closes counts as far as the text goes.
TableSize SizeOfTable(QStringView text, qsizetype from, bool final, long rowLimit, qsizetype byteLimit)
{
    if (rowLimit <= 0)
        return TableSize::Large;
    const qsizetype limit = from + byteLimit;
    long rows = 0;
    int depth = 0;
    qsizetype at = from;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', at);
        if (open < 0 || open >= limit) {
            if (open >= 0 || text.size() > limit)
                return TableSize::Large;
            return final ? TableSize::Small : TableSize::NotYetKnown;
        }
        const std::optional<TagAt> tag = ReadTag(text, open, final);
        if (!tag)
            return text.size() > limit ? TableSize::Large : TableSize::NotYetKnown;
        if (tag->end > limit)
            return TableSize::Large;
        switch (tag->kind) {
        case Tag::Table:
            ++depth;
            break;
        case Tag::TableEnd:
            if (depth == 0)
                return TableSize::Small;
            --depth;
            break;
        case Tag::Row:
            if (depth == 0 && ++rows > rowLimit)
                return TableSize::Large;
            break;
        default:
            break;
        }
        at = tag->end;
    }
}

} // namespace

// One pass over the page's text, from its start to its end, in as many pieces as it comes in.
class DisplayPageScanner {
public:
    DisplayPageScanner(const QUrl& wholePage, const DisplayBudget& budget) : m_wholePage(wholePage), m_budget(budget) {}

    // Passes over text from at as far as it tells what it holds (the whole of it when final);
    // where it stopped.
    qsizetype Pass(QStringView text, qsizetype at, bool final)
    {
        while (at < text.size()) {
            // A page of tens of megabytes takes a moment to pass over.
            runtime::Pulse();
            const qsizetype open = text.indexOf(u'<', at);
            if (open < 0) {
                Keep(text.mid(at));
                return text.size();
            }
            Keep(text.mid(at, open - at));
            at = open;
            const std::optional<TagAt> tag = ReadTag(text, open, final);
            if (!tag)
                return at;
            const QStringView tagText = text.mid(open, tag->end - open);
            switch (tag->kind) {
            case Tag::Table: {
                bool whole = false;
                if (!m_leavingOutAt) {
                    const TableSize size = SizeOfTable(text, tag->end, final, m_budget.wholeTableRows,
                                                       m_budget.wholeTableBytes);
                    if (size == TableSize::NotYetKnown)
                        return at;
                    whole = size == TableSize::Small;
                }
                Keep(tagText);
                m_tables.push_back({0, 0, whole});
                break;
            }
            case Tag::TableEnd:
                if (m_leavingOutAt && m_leavingOutAt == m_tables.size())
                    CloseCutTable(tagText);
                else
                    Keep(tagText);
                if (!m_tables.empty())
                    m_tables.pop_back();
                break;
            case Tag::Row: {
                if (m_tables.empty()) {
                    Keep(tagText);
                    break;
                }
                OpenTable& table = m_tables.back();
                ++table.rows;
                if (m_leavingOutAt)
                    break;
                if (table.whole || table.rows == 1
                    || (m_keptRows < m_budget.tableRows && m_keptBytes < m_budget.tableBytes)) {
                    ++m_keptRows;
                    Keep(tagText);
                } else {
                    table.firstLeftOut = table.rows;
                    m_leavingOutAt = m_tables.size();
                }
                break;
            }
            case Tag::Cell:
                if (!m_leavingOutAt && !CellCanBeJudged(text, tag->end, final))
                    return at;
                // The viewer breaks a line after a point followed by a digit ("3.|7E+0"), and a cell's
                // nowrap does not stop it: its text is kept as it stands, which a word is.
                if (!m_leavingOutAt && HoldsOneWord(text, tag->end) && tagText.endsWith(u'>')
                    && !tagText.contains(QLatin1StringView("style"), Qt::CaseInsensitive)) {
                    Keep(tagText.chopped(1));
                    m_page.html += u" style=\"white-space:pre\">";
                } else {
                    Keep(tagText);
                }
                break;
            case Tag::Comment:
            case Tag::CellEnd:
            case Tag::Other:
                Keep(tagText);
                break;
            }
            at = tag->end;
        }
        return at;
    }

    DisplayPage Finish()
    {
        // A table cut short that the report never closes is closed here, with the tables it lies in.
        if (m_leavingOutAt) {
            while (m_tables.size() > m_leavingOutAt)
                m_tables.pop_back();
            CloseCutTable(u"</table>");
            m_tables.pop_back();
            for (std::size_t i = 0; i < m_tables.size(); ++i)
                m_page.html += QStringLiteral("</table>");
        }
        static const QRegularExpression bareSpace(QStringLiteral("&nbsp(?![;A-Za-z0-9])"));
        m_page.html.replace(bareSpace, QStringLiteral("&nbsp;"));
        return std::move(m_page);
    }

private:
    void Keep(QStringView piece)
    {
        if (m_leavingOutAt)
            return;
        m_page.html += piece;
        if (!m_tables.empty())
            m_keptBytes += piece.size();
    }
    void CloseCutTable(QStringView endTag)
    {
        OpenTable& table = m_tables.back();
        m_leavingOutAt = 0;
        Keep(endTag);
        m_page.html += LeftOutNote(table.firstLeftOut, table.rows, m_wholePage);
        m_page.rowsLeftOut += table.rows - table.firstLeftOut + 1;
    }

    const QUrl m_wholePage;
    const DisplayBudget m_budget;
    DisplayPage m_page;
    std::vector<OpenTable> m_tables;
    long m_keptRows = 0;
    qsizetype m_keptBytes = 0;
    // While a table's rows are left out: the depth of that table, 0 otherwise.
    std::size_t m_leavingOutAt = 0;
};

DisplayPageBuilder::DisplayPageBuilder(const QUrl& wholePage, const DisplayBudget& budget)
    : m_scanner(std::make_unique<DisplayPageScanner>(wholePage, budget))
{
}

DisplayPageBuilder::~DisplayPageBuilder() = default;

void DisplayPageBuilder::Add(QStringView text)
{
    m_waiting += text;
    const qsizetype passed = m_scanner->Pass(m_waiting, 0, false);
    m_waiting.remove(0, passed);
}

DisplayPage DisplayPageBuilder::Finish()
{
    m_scanner->Pass(m_waiting, 0, true);
    m_waiting.clear();
    return m_scanner->Finish();
}

DisplayPage PageForDisplay(const QString& html, const QUrl& wholePage, const DisplayBudget& budget)
{
    DisplayPageScanner scanner(wholePage, budget);
    scanner.Pass(html, 0, true);
    return scanner.Finish();
}

bool ReadReportInPieces(const QString& path, QString* cause,
                        const std::function<void(const QByteArray& piece, qint64 read, qint64 size)>& take)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (cause)
            *cause = path.isEmpty() ? QStringLiteral("the report has no temporary file") : file.errorString();
        return false;
    }
    const qint64 size = file.size();
    qint64 read = 0;
    for (;;) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty()) {
            if (file.error() == QFileDevice::NoError)
                return true;
            if (cause)
                *cause = file.errorString();
            return false;
        }
        read += piece.size();
        take(piece, read, size);
    }
}

bool PageForDisplayOfFile(const QString& path, DisplayPage& page, const QUrl& wholePage, QString* cause,
                          const ReadingProgress& progress, const DisplayBudget& budget)
{
    DisplayPageBuilder builder(wholePage, budget);
    const bool read = ReadReportInPieces(path, cause, [&](const QByteArray& piece, qint64 done, qint64 size) {
        builder.Add(QString::fromLatin1(piece));
        if (progress)
            progress(done, size);
    });
    if (!read)
        return false;
    page = builder.Finish();
    return true;
}

} // namespace reports
