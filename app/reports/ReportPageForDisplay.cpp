#include "app/reports/ReportPageForDisplay.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace reports {

namespace {

enum class Tag { Other, Comment, Table, TableEnd, Row, Cell, CellEnd };

// A tag as the viewer's parser reads it: where it ends, and for an element's start or end its
// name and (for a start) its attributes.
struct TagAt {
    Tag kind = Tag::Other;
    qsizetype end = 0; // one past the tag's '>' (or the text's end)
    QString name;      // lower case; empty for a comment or a declaration
    bool opens = false;
    bool closes = false;
    // A start tag with a "/" before its '>': an element without content.
    bool empty = false;
    // A value in single quotes, which the viewer's parser has read in more than one way.
    bool singleQuoted = false;
    std::vector<std::pair<QString, QString>> attributes;
};

// Reads a tag the way the viewer's parser does (after '<' it passes over spaces; a name or a
// value may stand in quotes, and a quoted value may hold a '>'), so that what the page keeps and
// counts is what the viewer lays out.
class TagReader {
public:
    TagReader(QStringView text, qsizetype at, bool final) : m_text(text), m_pos(at + 1), m_final(final) {}

    std::optional<TagAt> Read()
    {
        TagAt tag;
        EatSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == u'!') {
            ++m_pos;
            if (!m_final && m_pos + 2 > m_text.size())
                return std::nullopt;
            if (m_text.mid(m_pos).startsWith(u"--")) {
                const qsizetype close = m_text.indexOf(u"-->", m_pos + 2);
                if (close < 0 && !m_final)
                    return std::nullopt;
                tag.kind = Tag::Comment;
                tag.end = close < 0 ? m_text.size() : close + 3;
                return tag;
            }
            return ToTheEnd(tag);
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u'/') {
            ++m_pos;
            tag.closes = true;
            tag.name = Word().toLower().trimmed();
            if (tag.name == u"td" || tag.name == u"th")
                tag.kind = Tag::CellEnd;
            else if (tag.name == u"table")
                tag.kind = Tag::TableEnd;
            return ToTheEnd(tag);
        }
        if (!m_final && m_pos >= m_text.size())
            return std::nullopt;
        tag.opens = true;
        tag.name = Word().toLower();
        if (m_pos < m_text.size() && m_text[m_pos].isSpace())
            Attributes(tag);
        if (tag.name == u"td" || tag.name == u"th")
            tag.kind = Tag::Cell;
        else if (tag.name == u"tr")
            tag.kind = Tag::Row;
        else if (tag.name == u"table")
            tag.kind = Tag::Table;
        for (; m_pos < m_text.size() && m_text[m_pos] != u'>'; ++m_pos)
            if (m_text[m_pos] == u'/')
                tag.empty = true;
        if (m_pos >= m_text.size() && !m_final)
            return std::nullopt;
        tag.end = std::min(m_pos + 1, m_text.size());
        tag.singleQuoted = m_singleQuoted;
        return m_incomplete ? std::nullopt : std::optional<TagAt>(std::move(tag));
    }

private:
    std::optional<TagAt> ToTheEnd(TagAt& tag)
    {
        const qsizetype close = m_text.indexOf(u'>', m_pos);
        if ((close < 0 && !m_final) || m_incomplete)
            return std::nullopt;
        tag.end = close < 0 ? m_text.size() : close + 1;
        return std::move(tag);
    }
    void EatSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace() && m_text[m_pos] != QChar::ParagraphSeparator)
            ++m_pos;
    }
    // A character reference by number; anything else stands as it is written (no name the
    // parser knows stands for a digit, which is all a value is read for here).
    QString Entity()
    {
        const qsizetype from = m_pos;
        const qsizetype semicolon = m_text.indexOf(u';', from);
        if (semicolon > from + 1 && semicolon - from <= 9 && m_text[from] == u'#') {
            QStringView number = m_text.mid(from + 1, semicolon - from - 1);
            int base = 10;
            if (!number.isEmpty() && (number[0] == u'x' || number[0] == u'X')) {
                number = number.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = number.toUInt(&ok, base);
            if (ok && code >= u'0' && code <= u'9') {
                m_pos = semicolon + 1;
                return QString(QChar(char16_t(code)));
            }
        }
        return QStringLiteral("&");
    }
    QString Word()
    {
        QString word;
        const qsizetype size = m_text.size();
        if (m_pos < size && (m_text[m_pos] == u'"' || m_text[m_pos] == u'\'')) {
            const QChar quote = m_text[m_pos++];
            m_singleQuoted = m_singleQuoted || quote == u'\'';
            for (;;) {
                if (m_pos >= size) {
                    m_incomplete = !m_final;
                    break;
                }
                const QChar c = m_text[m_pos++];
                if (c == quote && (quote == u'"' || m_text[m_pos - 2] != u'\\'))
                    break;
                if (c == u'&' && quote == u'"')
                    word += Entity();
                else
                    word += c;
            }
            return word;
        }
        // A word without references (every name, nearly every value) is taken in one piece.
        const qsizetype from = m_pos;
        bool references = false;
        while (m_pos < size) {
            const QChar c = m_text[m_pos];
            if (c == u'>' || (c == u'/' && m_pos + 1 < size && m_text[m_pos + 1] == u'>') || c == u'<' || c == u'='
                || c.isSpace())
                break;
            references = references || c == u'&';
            ++m_pos;
        }
        if (m_pos >= size)
            m_incomplete = !m_final;
        if (!references)
            return m_text.mid(from, m_pos - from).toString();
        for (qsizetype i = from; i < m_pos;) {
            const QChar c = m_text[i++];
            if (c != u'&') {
                word += c;
                continue;
            }
            const qsizetype end = m_pos;
            m_pos = i;
            word += Entity();
            i = m_pos;
            m_pos = end;
        }
        return word;
    }
    void Attributes(TagAt& tag)
    {
        while (m_pos < m_text.size()) {
            EatSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] == u'>' || m_text[m_pos] == u'/')
                break;
            const QString key = Word().toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            EatSpace();
            if (m_pos < m_text.size() && m_text[m_pos] == u'=') {
                ++m_pos;
                EatSpace();
                value = Word();
            }
            if (!value.isEmpty())
                tag.attributes.emplace_back(key, value);
        }
    }

    QStringView m_text;
    qsizetype m_pos;
    const bool m_final;
    bool m_incomplete = false;
    bool m_singleQuoted = false;
};

// The tag that opens at text[at] (a '<'), once the text holds it whole, or the text is final (a
// tag it never ends runs to its end). None while more text may complete it.
std::optional<TagAt> ReadTag(QStringView text, qsizetype at, bool final) { return TagReader(text, at, final).Read(); }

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

// A note of what the page leaves out: what, that the report keeps it (keeps: "every row"), and
// where to see it (see: "the table whole").
QString Note(const QString& what, const QString& keeps, const QString& see, const QUrl& wholePage)
{
    QString note = QStringLiteral("\n<p><b>") + what;
    note += QStringLiteral(", so that the viewer stays quick. The report keeps ") + keeps + QStringLiteral("; ");
    if (wholePage.isEmpty()) {
        note += QStringLiteral("open the report file in a web browser to see ") + see + QStringLiteral(".");
    } else {
        note += QStringLiteral("<a href=\"") + wholePage.toString(QUrl::FullyEncoded).toHtmlEscaped()
                + QStringLiteral("\">open the whole report in the web browser</a> to see ") + see;
        if (wholePage.isLocalFile())
            note += QStringLiteral(" (") + QDir::toNativeSeparators(wholePage.toLocalFile()).toHtmlEscaped()
                    + QStringLiteral(")");
        note += QStringLiteral(".");
    }
    note += QStringLiteral("</b></p>");
    return note;
}

QString LeftOutNote(long first, long last, const QUrl& wholePage)
{
    const long leftOut = last - first + 1;
    return Note(leftOut == 1 ? QStringLiteral("Row %1 of this table is not shown here").arg(Count(first))
                             : QStringLiteral("Rows %1 to %2 of this table (%3 rows) are not shown here")
                                   .arg(Count(first), Count(last), Count(leftOut)),
                QStringLiteral("every row"), QStringLiteral("the table whole"), wholePage);
}

// Where the page holds a cell's span, written in a fixed width so that it can be bounded once the
// table's size is known.
struct SpanAt {
    qsizetype at = 0;
    int span = 1;
    bool columns = true;
};
constexpr int kSpanWidth = 10;

struct OpenTable {
    long rows = 0;
    long firstLeftOut = 0; // 0 while no row of it is left out
    bool whole = false;    // a small table: every row shown
    long rowsKept = 0;
    int cellsInRow = 0;    // of the row the page is in, kept or not
    int widestRow = 0;     // the most cells a row kept
    long cellsLeftOut = 0;
    long rowsCut = 0;      // rows some of whose cells are left out
    bool rowCut = false;
    std::vector<SpanAt> spans;
};

// An element the viewer's parser holds open, as far as the page is concerned with it: its name,
// and whether it is a table (one the page wrote or one the parser makes for rows and cells
// written outside any).
struct OpenElement {
    QString name;
    bool table = false;
};

// The elements the viewer's parser never gives content.
bool IsEmptyElement(const QString& name)
{
    return name == u"img" || name == u"hr" || name == u"br" || name == u"meta";
}

// The elements whose start or end begins a new line of the page.
bool BreaksTheLine(const QString& name)
{
    static const QSet<QString> names{"p",  "div", "br",    "hr",    "table", "tr",   "td",  "th",         "thead",
                                     "tbody", "tfoot", "caption", "li", "ul", "ol", "dl", "dt", "dd",
                                     "h1", "h2", "h3", "h4", "h5", "h6", "pre", "blockquote", "center",
                                     "body", "html", "head", "title", "address"};
    return names.contains(name);
}

// A start tag as the viewer's parser reads it back, whatever quotes it was written with; the
// spans of a cell left to the caller.
QString StartTag(const TagAt& tag, const QString& extra)
{
    const auto quoted = [](const QString& word) {
        QString text = word;
        text.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9_:.-]+$"));
    QString text = QLatin1Char('<') + (plain.match(tag.name).hasMatch() ? tag.name : quoted(tag.name));
    for (const auto& [key, value] : tag.attributes) {
        if ((tag.kind == Tag::Cell) && (key == u"colspan" || key == u"rowspan"))
            continue;
        text += QLatin1Char(' ') + (plain.match(key).hasMatch() ? key : quoted(key)) + QLatin1Char('=') + quoted(value);
    }
    text += extra;
    if (tag.empty)
        text += QStringLiteral(" /");
    return text + QLatin1Char('>');
}

// The span a cell's attribute gives, as the viewer's parser reads it (the last one written counts).
int SpanOf(const TagAt& cell, QLatin1StringView key)
{
    int span = 1;
    for (const auto& [name, value] : cell.attributes) {
        if (name != key)
            continue;
        bool ok = false;
        const int read = value.toInt(&ok);
        if (ok)
            span = std::max(1, read);
    }
    return span;
}

bool HasAttribute(const TagAt& tag, QLatin1StringView key)
{
    return std::any_of(tag.attributes.begin(), tag.attributes.end(), [&](const auto& a) { return a.first == key; });
}

// Whether a cell's content from contentStart can be judged: the tag after it is in the text, or
// the content runs beyond a line the page keeps whole.
bool CellCanBeJudged(QStringView text, qsizetype contentStart, bool final, qsizetype lineLength)
{
    if (final)
        return true;
    const qsizetype next = text.indexOf(u'<', contentStart);
    if (next < 0)
        return text.size() - contentStart > lineLength;
    return next - contentStart > lineLength || ReadTag(text, next, false).has_value();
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
// It follows the elements the viewer's parser holds open (closely enough that it never counts
// fewer than the parser nests), so that it knows the tables, rows and cells the viewer makes and
// how deep the page nests.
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
                KeepText(text.mid(at));
                return text.size();
            }
            KeepText(text.mid(at, open - at));
            at = open;
            const std::optional<TagAt> tag = ReadTag(text, open, final);
            if (!tag)
                return at;
            const QStringView tagText = text.mid(open, tag->end - open);
            // What waits for more text is judged before anything is changed.
            bool whole = false;
            if (tag->kind == Tag::Table && Emitting()) {
                const TableSize size =
                    SizeOfTable(text, tag->end, final, m_budget.wholeTableRows, m_budget.wholeTableBytes);
                if (size == TableSize::NotYetKnown)
                    return at;
                whole = size == TableSize::Small;
            }
            if (tag->kind == Tag::Cell && Emitting() && !CellCanBeJudged(text, tag->end, final, m_budget.lineLength))
                return at;
            if (tag->closes)
                Close(*tag, tagText);
            else if (tag->opens)
                Open(*tag, tagText, text, whole);
            else
                KeepTag(tagText, false);
            FlushNotes();
            at = tag->end;
        }
        return at;
    }

    DisplayPage Finish()
    {
        // What the report never closes is closed here: a table cut short with its note.
        PopTo(0);
        EndLine();
        m_page.html += m_notesWaiting;
        static const QRegularExpression bareSpace(QStringLiteral("&nbsp(?![;A-Za-z0-9])"));
        m_page.html.replace(bareSpace, QStringLiteral("&nbsp;"));
        return std::move(m_page);
    }

private:
    bool Emitting() const { return !m_leavingOutAt && !m_deepAt && !m_cellOutAt; }

    void Keep(QStringView piece)
    {
        if (!Emitting())
            return;
        m_page.html += piece;
        if (!m_tables.empty())
            m_keptBytes += piece.size();
    }
    // Text and tags within a line: a line longer than the page keeps is cut, the rest of it left
    // out up to the next tag that breaks the line.
    void KeepText(QStringView text)
    {
        if (text.isEmpty() || !Emitting())
            return;
        if (m_lineCut) {
            m_page.lineCharactersLeftOut += text.size();
            return;
        }
        const qsizetype room = m_budget.lineLength - m_lineLength;
        if (text.size() <= room) {
            m_lineLength += text.size();
            Keep(text);
            return;
        }
        Keep(text.left(std::max<qsizetype>(room, 0)));
        m_page.lineCharactersLeftOut += text.size() - std::max<qsizetype>(room, 0);
        m_lineCut = true;
    }
    void KeepTag(QStringView tagText, bool breaksTheLine)
    {
        if (!Emitting())
            return;
        if (breaksTheLine) {
            EndLine();
            Keep(tagText);
            return;
        }
        if (!m_lineCut && m_lineLength + tagText.size() > m_budget.lineLength) {
            m_lineCut = true;
            m_page.lineCharactersLeftOut += tagText.size();
            return;
        }
        if (m_lineCut) {
            m_page.lineCharactersLeftOut += tagText.size();
            return;
        }
        m_lineLength += tagText.size();
        Keep(tagText);
    }
    void EndLine()
    {
        if (m_lineCut && !m_lineNoted) {
            m_lineNoted = true;
            m_notesWaiting +=
                Note(QStringLiteral("Part of a line of this page longer than %1 characters is not shown here")
                         .arg(Count(long(m_budget.lineLength))),
                     QStringLiteral("all of it"), QStringLiteral("it whole"), m_wholePage);
        }
        m_lineCut = false;
        m_lineLength = 0;
    }

    // A note waits until the page stands where a paragraph may go: outside tables or in a cell.
    void FlushNotes()
    {
        if (m_notesWaiting.isEmpty() || !Emitting())
            return;
        if (!m_tables.empty() && (m_open.empty() || (m_open.back().name != u"td" && m_open.back().name != u"th")))
            return;
        m_page.html += m_notesWaiting;
        m_notesWaiting.clear();
    }

    void Push(const QString& name, bool table, bool whole = false)
    {
        m_open.push_back({name, table});
        if (table)
            m_tables.push_back({0, 0, whole});
        const bool tooDeep = m_open.size() > std::size_t(m_budget.depth)
                             || (table && m_tables.size() > std::size_t(m_budget.tableDepth));
        if (tooDeep && Emitting()) {
            m_deepAt = m_open.size();
            if (!m_deepNoted) {
                m_deepNoted = true;
                m_notesWaiting += Note(QStringLiteral("Part of this page nested more than %1 elements (or %2 tables) "
                                                      "deep is not shown here")
                                           .arg(m_budget.depth)
                                           .arg(m_budget.tableDepth),
                                       QStringLiteral("all of it"), QStringLiteral("it whole"), m_wholePage);
            }
        }
        if (m_deepAt)
            ++m_page.elementsLeftOut;
    }
    // Closes the elements above the first size: those the page closes without their end tag,
    // and last the one whose end tag this is (endTag).
    void PopTo(std::size_t size, QStringView endTag = {})
    {
        while (m_open.size() > size) {
            const bool last = m_open.size() == size + 1;
            const OpenElement element = m_open.back();
            const QStringView end = last ? endTag : QStringView();
            if (element.table)
                EndTable(end);
            else if (last && !end.isEmpty())
                KeepTag(end, BreaksTheLine(element.name));
            m_open.pop_back();
            if (m_deepAt && m_open.size() < m_deepAt)
                m_deepAt = 0;
            if (m_cellOutAt && m_open.size() < m_cellOutAt)
                m_cellOutAt = 0;
        }
    }
    void EndTable(QStringView endTag)
    {
        OpenTable& table = m_tables.back();
        const bool cut = m_leavingOutAt && m_leavingOutAt == m_tables.size();
        if (cut) {
            m_leavingOutAt = 0;
            KeepTag(endTag.isEmpty() ? QStringView(u"</table>") : endTag, true);
            m_page.html += LeftOutNote(table.firstLeftOut, table.rows, m_wholePage);
            m_page.rowsLeftOut += table.rows - table.firstLeftOut + 1;
        } else if (!endTag.isEmpty()) {
            KeepTag(endTag, true);
        }
        // The viewer makes a table's grid of its widest row and its rows: a span beyond them would
        // make it of millions of cells.
        const int columns = std::max(1, table.widestRow);
        const int rows = int(std::clamp<long>(table.rowsKept, 1, 1'000'000));
        for (const SpanAt& span : table.spans) {
            const QString bounded = QStringLiteral("%1").arg(std::min(span.span, span.columns ? columns : rows),
                                                              kSpanWidth, 10, QLatin1Char('0'));
            m_page.html.replace(span.at, kSpanWidth, bounded);
        }
        if (table.cellsLeftOut > 0 && Emitting()) {
            m_page.html += Note(QStringLiteral("Cells beyond the %1th of a row of this table (%2 cells in %3 rows) are "
                                               "not shown here")
                                    .arg(Count(m_budget.rowCells), Count(table.cellsLeftOut), Count(table.rowsCut)),
                                QStringLiteral("every cell"), QStringLiteral("the table whole"), m_wholePage);
        }
        m_page.cellsLeftOut += table.cellsLeftOut;
        m_tables.pop_back();
    }

    // The nearest open element of the name; -1 when none is.
    qsizetype Nearest(std::initializer_list<QStringView> names) const
    {
        for (qsizetype i = qsizetype(m_open.size()) - 1; i >= 0; --i)
            for (QStringView name : names)
                if (m_open[std::size_t(i)].name == name)
                    return i;
        return -1;
    }

    void Close(const TagAt& tag, QStringView tagText)
    {
        const qsizetype at = tag.name.isEmpty() ? -1 : Nearest({tag.name});
        if (at < 0) {
            // The parser passes over an end tag of nothing open.
            KeepTag(tagText, BreaksTheLine(tag.name));
            return;
        }
        PopTo(std::size_t(at), tagText);
    }

    void Row()
    {
        OpenTable& table = m_tables.back();
        ++table.rows;
        table.cellsInRow = 0;
        table.rowCut = false;
        if (!Emitting())
            return;
        if (table.whole || table.rows == 1 || (m_keptRows < m_budget.tableRows && m_keptBytes < m_budget.tableBytes)) {
            ++m_keptRows;
            ++table.rowsKept;
        } else {
            table.firstLeftOut = table.rows;
            m_leavingOutAt = m_tables.size();
        }
    }

    void Open(const TagAt& tag, QStringView tagText, QStringView text, bool whole)
    {
        const QString& name = tag.name;
        // A tag without a name opens nothing the parser nests in.
        if (name.isEmpty()) {
            KeepTag(tagText, false);
            return;
        }
        // Where the parser puts the element: a cell in the nearest row, a row in the nearest
        // table (each made for them where there is none), a table's parts in the nearest table;
        // a paragraph or a list item does not open inside one of its own.
        if (tag.kind == Tag::Cell) {
            if (const qsizetype row = Nearest({u"tr"}); row >= 0) {
                PopTo(std::size_t(row) + 1);
            } else {
                Push(QStringLiteral("table"), true);
                Push(QStringLiteral("tr"), false);
                Row();
            }
        } else if (tag.kind == Tag::Row) {
            if (Nearest({u"table"}) < 0)
                Push(QStringLiteral("table"), true);
            PopTo(std::size_t(Nearest({u"table", u"thead", u"tbody", u"tfoot"})) + 1);
        } else if (name == u"thead" || name == u"tbody" || name == u"tfoot" || name == u"caption") {
            PopTo(std::size_t(Nearest({u"table"}) + 1));
        } else if ((name == u"p" || name == u"li") && !m_open.empty() && m_open.back().name == name) {
            PopTo(m_open.size() - 1);
        }
        const bool cellLeftOut = tag.kind == Tag::Cell && CountCell();
        if (!IsEmptyElement(name) && !tag.empty) {
            Push(name, tag.kind == Tag::Table, whole);
            if (tag.kind == Tag::Row)
                Row();
            if (cellLeftOut)
                m_cellOutAt = m_open.size();
        }
        if (!Emitting())
            return;
        // A table's own start tag counts to the bytes of the tables it stands in only.
        const qsizetype keptBefore = m_keptBytes;
        if (tag.kind == Tag::Cell)
            KeepCell(tag, tagText, text);
        else if (tag.singleQuoted)
            KeepTag(StartTag(tag, {}), BreaksTheLine(name));
        else
            KeepTag(tagText, BreaksTheLine(name));
        if (tag.kind == Tag::Table && m_tables.size() == 1)
            m_keptBytes = keptBefore;
    }

    // A cell counted in its row: true when it lies beyond the cells a row keeps.
    bool CountCell()
    {
        OpenTable& table = m_tables.back();
        ++table.cellsInRow;
        if (!Emitting())
            return false;
        if (table.cellsInRow > m_budget.rowCells) {
            ++table.cellsLeftOut;
            if (!table.rowCut) {
                table.rowCut = true;
                ++table.rowsCut;
            }
            return true;
        }
        table.widestRow = std::max(table.widestRow, table.cellsInRow);
        return false;
    }

    // A cell's start tag: a cell of one word kept on one line; its spans written so that they can
    // be bounded by its table once its size is known.
    void KeepCell(const TagAt& tag, QStringView tagText, QStringView text)
    {
        EndLine();
        const bool oneWord = HoldsOneWord(text, tag.end) && !HasAttribute(tag, QLatin1StringView("style"))
                             && tagText.endsWith(u'>');
        const bool spans =
            HasAttribute(tag, QLatin1StringView("colspan")) || HasAttribute(tag, QLatin1StringView("rowspan"));
        if (!spans && !tag.singleQuoted) {
            // The viewer breaks a line after a point followed by a digit ("3.|7E+0"), and a cell's
            // nowrap does not stop it: its text is kept as it stands, which a word is.
            if (oneWord) {
                Keep(tagText.chopped(1));
                m_page.html += u" style=\"white-space:pre\">";
            } else {
                Keep(tagText);
            }
            return;
        }
        QString spanText;
        std::vector<SpanAt> spansAt;
        for (const auto& [key, span] : {std::pair{QLatin1StringView("colspan"), SpanOf(tag, QLatin1StringView("colspan"))},
                                         std::pair{QLatin1StringView("rowspan"), SpanOf(tag, QLatin1StringView("rowspan"))}}) {
            if (span <= 1)
                continue;
            const QString attribute = QStringLiteral(" %1=\"").arg(key);
            spansAt.push_back({spanText.size() + attribute.size(), span, key == u"colspan"});
            spanText += attribute + QString(kSpanWidth, QLatin1Char('0')) + QLatin1Char('"');
        }
        const QString start = StartTag(tag, spanText + (oneWord ? QStringLiteral(" style=\"white-space:pre\"") : QString()));
        const qsizetype at = m_page.html.size() + start.lastIndexOf(spanText);
        Keep(start);
        OpenTable& table = m_tables.back();
        for (SpanAt& span : spansAt) {
            span.at += at;
            table.spans.push_back(span);
        }
    }

    const QUrl m_wholePage;
    const DisplayBudget m_budget;
    DisplayPage m_page;
    std::vector<OpenTable> m_tables;
    std::vector<OpenElement> m_open;
    long m_keptRows = 0;
    qsizetype m_keptBytes = 0;
    // While a table's rows are left out: the depth of that table, 0 otherwise.
    std::size_t m_leavingOutAt = 0;
    // While an element nested too deep is left out: its depth among the open elements.
    std::size_t m_deepAt = 0;
    // While a cell beyond its row's budget is left out: its depth among the open elements.
    std::size_t m_cellOutAt = 0;
    qsizetype m_lineLength = 0;
    bool m_lineCut = false;
    bool m_lineNoted = false;
    bool m_deepNoted = false;
    QString m_notesWaiting;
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
