#include "app/reports/ReportPageForDisplay.h"

#include "platform/runtime/Progress.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace reports {

namespace {

enum class Tag { Other, Comment, Table, TableEnd, Row, Cell, CellEnd };

// The elements the page is concerned with by name: whether their start or end begins a new line
// of the page, and whether the viewer's parser gives them content. Any other element is kept by
// its name.
struct KnownElement {
    QLatin1StringView name;
    bool breaksTheLine;
    bool empty;
};
enum Element : int { kTable, kTr, kTd, kTh, kThead, kTbody, kTfoot, kCaption, kP, kLi, kHtml, kHead, kBody, kTitle, kOther = -1 };
constexpr KnownElement kElements[] = {
    {QLatin1StringView("table"), true, false},  {QLatin1StringView("tr"), true, false},
    {QLatin1StringView("td"), true, false},     {QLatin1StringView("th"), true, false},
    {QLatin1StringView("thead"), true, false},  {QLatin1StringView("tbody"), true, false},
    {QLatin1StringView("tfoot"), true, false},  {QLatin1StringView("caption"), true, false},
    {QLatin1StringView("p"), true, false},      {QLatin1StringView("li"), true, false},
    {QLatin1StringView("html"), true, false},   {QLatin1StringView("head"), true, false},
    {QLatin1StringView("body"), true, false},   {QLatin1StringView("title"), true, false},
    {QLatin1StringView("div"), true, false},    {QLatin1StringView("br"), true, true},
    {QLatin1StringView("hr"), true, true},      {QLatin1StringView("ul"), true, false},
    {QLatin1StringView("ol"), true, false},     {QLatin1StringView("dl"), true, false},
    {QLatin1StringView("dt"), true, false},     {QLatin1StringView("dd"), true, false},
    {QLatin1StringView("h1"), true, false},     {QLatin1StringView("h2"), true, false},
    {QLatin1StringView("h3"), true, false},     {QLatin1StringView("h4"), true, false},
    {QLatin1StringView("h5"), true, false},     {QLatin1StringView("h6"), true, false},
    {QLatin1StringView("pre"), true, false},    {QLatin1StringView("blockquote"), true, false},
    {QLatin1StringView("center"), true, false}, {QLatin1StringView("address"), true, false},
    {QLatin1StringView("img"), false, true},    {QLatin1StringView("meta"), false, true},
    {QLatin1StringView("b"), false, false},     {QLatin1StringView("i"), false, false},
    {QLatin1StringView("u"), false, false},     {QLatin1StringView("a"), false, false},
    {QLatin1StringView("font"), false, false},  {QLatin1StringView("span"), false, false},
    {QLatin1StringView("small"), false, false}, {QLatin1StringView("big"), false, false},
    {QLatin1StringView("sub"), false, false},   {QLatin1StringView("sup"), false, false},
    {QLatin1StringView("strong"), false, false}, {QLatin1StringView("em"), false, false},
    {QLatin1StringView("code"), false, false},  {QLatin1StringView("tt"), false, false},
    {QLatin1StringView("nobr"), false, false},  {QLatin1StringView("s"), false, false},
    {QLatin1StringView("style"), false, false}, {QLatin1StringView("link"), false, false},
};

// A character as a tag name or an attribute's key compares it: the ASCII letters in either case
// (a word with other characters is lowered by the toolkit's rules before it is compared).
inline char16_t Folded(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

// Whether word (ASCII, either case) is name (lower case).
bool IsWord(QStringView word, QLatin1StringView name)
{
    if (word.size() != name.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (Folded(word[i]) != char16_t(uchar(name[i].toLatin1())))
            return false;
    return true;
}

// The known element a name is, or kOther.
int ElementOf(QStringView name)
{
    // The names of nearly every tag of a report's tables, at once.
    if (name.size() == 2 && Folded(name[0]) == u't') {
        switch (Folded(name[1])) {
        case u'd':
            return kTd;
        case u'r':
            return kTr;
        case u'h':
            return kTh;
        default:
            return kOther;
        }
    }
    // The known names by their first letter, so that a name is held against a few of them.
    static const std::array<std::vector<int>, 26> byLetter = [] {
        std::array<std::vector<int>, 26> letters;
        for (int e = 0; e < int(std::size(kElements)); ++e)
            letters[std::size_t(kElements[e].name[0].toLatin1() - 'a')].push_back(e);
        return letters;
    }();
    if (name.isEmpty())
        return kOther;
    const char16_t first = Folded(name[0]);
    if (first < u'a' || first > u'z')
        return kOther;
    for (int e : byLetter[std::size_t(first - u'a')])
        if (IsWord(name, kElements[e].name))
            return e;
    return kOther;
}

bool BreaksTheLine(int element) { return element != kOther && kElements[element].breaksTheLine; }

// What a start or an end tag of an element is to the page.
Tag KindOf(int element, bool closes)
{
    switch (element) {
    case kTd:
    case kTh:
        return closes ? Tag::CellEnd : Tag::Cell;
    case kTr:
        return closes ? Tag::Other : Tag::Row;
    case kTable:
        return closes ? Tag::TableEnd : Tag::Table;
    default:
        return Tag::Other;
    }
}
bool IsEmptyElement(int element) { return element != kOther && kElements[element].empty; }

struct Attribute {
    QStringView key; // as written when ASCII (either case), else lowered
    QStringView value;
};

// What the reading of a tag keeps beyond the text it reads: its attributes, and the few words
// that stand otherwise than they are written (a reference, a name outside ASCII), which the
// attributes and the name then view. Kept from tag to tag so that reading one allocates nothing.
struct TagWords {
    std::vector<Attribute> attributes;
    std::vector<QString> decoded;
    void Clear()
    {
        attributes.clear();
        if (!decoded.empty())
            decoded.clear();
    }
};

// A tag as the viewer's parser reads it: where it ends, and for an element's start or end its
// name (a view into the text or into the reading's words) and (for a start) its attributes,
// which stand in the reading's words.
struct TagAt {
    Tag kind = Tag::Other;
    qsizetype end = 0; // one past the tag's '>' (or the text's end)
    QStringView name;  // empty for a comment or a declaration
    int element = kOther;
    bool opens = false;
    bool closes = false;
    // A start tag with a "/" before its '>': an element without content.
    bool empty = false;
    // A value in single quotes, which the viewer's parser has read in more than one way.
    bool singleQuoted = false;
};

// Reads a tag the way the viewer's parser does (after '<' it passes over spaces; a name or a
// value may stand in quotes, and a quoted value may hold a '>'), so that what the page keeps and
// counts is what the viewer lays out. Its words are views into the text: a page's tags cost the
// reading no copies.
class TagReader {
public:
    TagReader(QStringView text, qsizetype at, bool final, TagWords& words)
        : m_text(text), m_pos(at + 1), m_final(final), m_words(words)
    {
        m_words.Clear();
    }

    // False while more text may complete the tag.
    bool Read(TagAt& tag)
    {
        EatSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == u'!') {
            ++m_pos;
            if (!m_final && m_pos + 2 > m_text.size())
                return false;
            if (m_text.mid(m_pos).startsWith(u"--")) {
                const qsizetype close = m_text.indexOf(u"-->", m_pos + 2);
                if (close < 0 && !m_final)
                    return false;
                tag.kind = Tag::Comment;
                tag.end = close < 0 ? m_text.size() : close + 3;
                return true;
            }
            return ToTheEnd(tag);
        }
        if (m_pos < m_text.size() && m_text[m_pos] == u'/') {
            ++m_pos;
            tag.closes = true;
            tag.name = Lowerable(Word()).trimmed();
            tag.element = ElementOf(tag.name);
            tag.kind = KindOf(tag.element, true);
            return ToTheEnd(tag);
        }
        if (!m_final && m_pos >= m_text.size())
            return false;
        tag.opens = true;
        tag.name = Lowerable(Word());
        tag.element = ElementOf(tag.name);
        // The common tag, a name and its '>', is read with no more ado.
        if (m_pos < m_text.size() && m_text[m_pos] == u'>' && !m_incomplete) {
            tag.kind = KindOf(tag.element, false);
            tag.end = m_pos + 1;
            tag.singleQuoted = m_singleQuoted;
            return true;
        }
        if (m_pos < m_text.size() && m_text[m_pos].isSpace())
            Attributes();
        tag.kind = KindOf(tag.element, false);
        for (; m_pos < m_text.size() && m_text[m_pos] != u'>'; ++m_pos)
            if (m_text[m_pos] == u'/')
                tag.empty = true;
        if (m_pos >= m_text.size() && !m_final)
            return false;
        tag.end = std::min(m_pos + 1, m_text.size());
        tag.singleQuoted = m_singleQuoted;
        return !m_incomplete;
    }

private:
    bool ToTheEnd(TagAt& tag)
    {
        const qsizetype close = m_text.indexOf(u'>', m_pos);
        if ((close < 0 && !m_final) || m_incomplete)
            return false;
        tag.end = close < 0 ? m_text.size() : close + 1;
        return true;
    }
    void EatSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace() && m_text[m_pos] != QChar::ParagraphSeparator)
            ++m_pos;
    }
    // A word kept in the reading's words, for a view into it.
    QStringView Decoded(QString word)
    {
        m_words.decoded.push_back(std::move(word));
        return m_words.decoded.back();
    }
    // A name or key as the parser compares it: lowered, which a word of ASCII is left to the
    // comparison to do.
    QStringView Lowerable(QStringView word)
    {
        if (m_wordAscii)
            return word;
        for (QChar c : word)
            if (c.unicode() >= 0x80)
                return Decoded(word.toString().toLower());
        return word;
    }
    // A character reference by number at text[from] (after its '&'): the digit it stands for and
    // where the reference ends; anything else stands as it is written (no name the parser knows
    // stands for a digit, which is all a value is read for here), the '&' alone.
    std::pair<QChar, qsizetype> Entity(qsizetype from) const
    {
        const qsizetype semicolon = m_text.mid(from, std::min<qsizetype>(10, m_text.size() - from)).indexOf(u';');
        if (semicolon > 1 && m_text[from] == u'#') {
            QStringView number = m_text.mid(from + 1, semicolon - 1);
            int base = 10;
            if (!number.isEmpty() && (number[0] == u'x' || number[0] == u'X')) {
                number = number.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = number.toUInt(&ok, base);
            if (ok && code >= u'0' && code <= u'9')
                return {QChar(char16_t(code)), from + semicolon + 1};
        }
        return {QLatin1Char('&'), from};
    }
    // The characters of text[from, to) with their references read.
    QStringView WithReferences(qsizetype from, qsizetype to)
    {
        QString word;
        for (qsizetype i = from; i < to;) {
            const QChar c = m_text[i++];
            if (c != u'&') {
                word += c;
                continue;
            }
            const auto [read, next] = Entity(i);
            word += read;
            i = next;
        }
        return Decoded(std::move(word));
    }
    QStringView Word()
    {
        const qsizetype size = m_text.size();
        if (m_pos < size && (m_text[m_pos] == u'"' || m_text[m_pos] == u'\'')) {
            m_wordAscii = false;
            const QChar quote = m_text[m_pos++];
            m_singleQuoted = m_singleQuoted || quote == u'\'';
            const qsizetype from = m_pos;
            qsizetype to = from;
            bool references = false;
            for (;;) {
                if (m_pos >= size) {
                    m_incomplete = !m_final;
                    to = m_pos;
                    break;
                }
                const QChar c = m_text[m_pos++];
                if (c == quote && (quote == u'"' || m_text[m_pos - 2] != u'\\')) {
                    to = m_pos - 1;
                    break;
                }
                references = references || (c == u'&' && quote == u'"');
            }
            return references ? WithReferences(from, to) : m_text.mid(from, to - from);
        }
        // A word without references (every name, nearly every value) is a view of the text.
        const qsizetype from = m_pos;
        bool references = false;
        char16_t above = 0;
        while (m_pos < size) {
            const QChar c = m_text[m_pos];
            if (c == u'>' || (c == u'/' && m_pos + 1 < size && m_text[m_pos + 1] == u'>') || c == u'<' || c == u'='
                || c.isSpace())
                break;
            references = references || c == u'&';
            above |= c.unicode() & 0xff80;
            ++m_pos;
        }
        m_wordAscii = above == 0 && !references;
        if (m_pos >= size)
            m_incomplete = !m_final;
        return references ? WithReferences(from, m_pos) : m_text.mid(from, m_pos - from);
    }
    void Attributes()
    {
        while (m_pos < m_text.size()) {
            EatSpace();
            if (m_pos >= m_text.size() || m_text[m_pos] == u'>' || m_text[m_pos] == u'/')
                break;
            const QStringView key = Lowerable(Word());
            if (key.isEmpty())
                break;
            QStringView value = u"1";
            EatSpace();
            if (m_pos < m_text.size() && m_text[m_pos] == u'=') {
                ++m_pos;
                EatSpace();
                value = Word();
            }
            if (!value.isEmpty())
                m_words.attributes.push_back({key, value});
        }
    }

    QStringView m_text;
    qsizetype m_pos;
    const bool m_final;
    TagWords& m_words;
    bool m_incomplete = false;
    bool m_singleQuoted = false;
    // The last word read is a view of ASCII characters.
    bool m_wordAscii = false;
};

// The tag that opens at text[at] (a '<'), into tag, once the text holds it whole, or the text is
// final (a tag it never ends runs to its end). False while more text may complete it.
bool ReadTag(QStringView text, qsizetype at, bool final, TagWords& words, TagAt& tag)
{
    // A start or end tag of a name of letters and digits and nothing else, which is nearly every
    // tag of a report, is read at once; it reads as the reader would read it.
    const qsizetype size = text.size();
    qsizetype name = at + 1;
    const bool closes = name < size && text[name] == u'/';
    if (closes)
        ++name;
    qsizetype end = name;
    while (end < size) {
        const char16_t c = text[end].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            break;
        ++end;
    }
    tag = TagAt();
    if (end > name && end < size && text[end] == u'>') {
        words.Clear();
        tag.name = text.mid(name, end - name);
        tag.element = ElementOf(tag.name);
        tag.end = end + 1;
        tag.opens = !closes;
        tag.closes = closes;
        tag.kind = KindOf(tag.element, closes);
        return true;
    }
    return TagReader(text, at, final, words).Read(tag);
}

// A cell holding one word and nothing else: its text runs from the cell's tag to its end tag
// (or to the next cell, row or table end, where the end tag is left out) without a space, a
// line end among them.
bool HoldsOneWord(QStringView text, qsizetype contentStart, TagWords& words)
{
    const qsizetype next = text.indexOf(u'<', contentStart);
    if (next < 0)
        return false;
    TagAt tag;
    ReadTag(text, next, true, words, tag);
    const Tag after = tag.kind;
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
// table's size is known; the row of the table it stands in, among the rows kept.
struct SpanAt {
    qsizetype at = 0;
    int span = 1;
    bool columns = true;
    long row = 1;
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
    // The grid the viewer makes of the cells kept, each where the cells spanning rows above leave
    // it room: for each of its columns the last row a cell holds it to; the column the next cell
    // of the row looks from; the grid's columns so far; the cells left out for the grid's sake.
    std::vector<long> heldUntil;
    int column = 0;
    int gridColumns = 0;
    long gridCellsLeftOut = 0;
};

// An element the viewer's parser holds open, as far as the page is concerned with it: the known
// element it is (or the name of another), and whether it is a table (one the page wrote or one
// the parser makes for rows and cells written outside any).
struct OpenElement {
    int element = kOther;
    QString other;
    bool table = false;
};

// A word of ASCII lowered, any other as it stands (lowered when it was read).
QString Lowered(QStringView word)
{
    QString lowered(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i)
        lowered[i] = QChar(Folded(word[i]));
    return lowered;
}

// Whether a word can be written without quotes (a lowered name or key).
bool IsPlain(const QString& word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u':' || u == u'.' || u == u'-'))
            return false;
    }
    return true;
}

// A start tag as the viewer's parser reads it back, whatever quotes it was written with; the
// spans of a cell left to the caller.
QString StartTag(const TagAt& tag, const std::vector<Attribute>& attributes, const QString& extra)
{
    const auto quoted = [](QStringView word) {
        QString text = word.toString();
        text.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    const QString name = Lowered(tag.name);
    QString text = QLatin1Char('<') + (IsPlain(name) ? name : quoted(name));
    for (const auto& [keyAsWritten, value] : attributes) {
        if ((tag.kind == Tag::Cell)
            && (IsWord(keyAsWritten, QLatin1StringView("colspan")) || IsWord(keyAsWritten, QLatin1StringView("rowspan"))))
            continue;
        const QString key = Lowered(keyAsWritten);
        text += QLatin1Char(' ') + (IsPlain(key) ? key : quoted(key)) + QLatin1Char('=') + quoted(value);
    }
    text += extra;
    if (tag.empty)
        text += QStringLiteral(" /");
    return text + QLatin1Char('>');
}

// The span a cell's attribute gives, as the viewer's parser reads it (the last one written counts).
int SpanOf(const std::vector<Attribute>& attributes, QLatin1StringView key)
{
    int span = 1;
    for (const auto& [name, value] : attributes) {
        if (!IsWord(name, key))
            continue;
        bool ok = false;
        const int read = value.toInt(&ok);
        if (ok)
            span = std::max(1, read);
    }
    return span;
}

bool HasAttribute(const std::vector<Attribute>& attributes, QLatin1StringView key)
{
    return std::any_of(attributes.begin(), attributes.end(), [&](const Attribute& a) { return IsWord(a.key, key); });
}

// Whether a cell's content from contentStart can be judged: the tag after it is in the text, or
// the content runs beyond a line the page keeps whole.
bool CellCanBeJudged(QStringView text, qsizetype contentStart, bool final, qsizetype lineLength, TagWords& words)
{
    if (final)
        return true;
    const qsizetype next = text.indexOf(u'<', contentStart);
    if (next < 0)
        return text.size() - contentStart > lineLength;
    TagAt tag;
    return next - contentStart > lineLength || ReadTag(text, next, false, words, tag);
}

enum class TableSize { Small, Large, NotYetKnown };

// Whether the table whose tag ends at text[from] is small: its own rows (not those of a table
// inside it) counted up to its end, at most rowLimit of them within byteLimit characters of its
// tag's end. A table the text never closes counts as far as the text goes.
TableSize SizeOfTable(QStringView text, qsizetype from, bool final, long rowLimit, qsizetype byteLimit, TagWords& words)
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
        TagAt read;
        if (!ReadTag(text, open, final, words, read))
            return text.size() > limit ? TableSize::Large : TableSize::NotYetKnown;
        const TagAt* tag = &read;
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
            if (!ReadTag(text, open, final, m_words, m_tag))
                return at;
            const TagAt* tag = &m_tag;
            const QStringView tagText = text.mid(open, tag->end - open);
            // What waits for more text is judged before anything is changed.
            bool whole = false;
            if (tag->kind == Tag::Table && Emitting()) {
                const TableSize size =
                    SizeOfTable(text, tag->end, final, m_budget.wholeTableRows, m_budget.wholeTableBytes, m_ahead);
                if (size == TableSize::NotYetKnown)
                    return at;
                whole = size == TableSize::Small;
            }
            if (tag->kind == Tag::Cell && Emitting()
                && !CellCanBeJudged(text, tag->end, final, m_budget.lineLength, m_ahead))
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
        if (m_restFrom > 0) {
            m_page.paragraphsLeftOut = m_paragraphs - m_restFrom + 1;
            m_page.html += Note(QStringLiteral("Paragraphs %1 to %2 of this page (%3 paragraphs, with what stands "
                                               "among them) are not shown here")
                                    .arg(Count(m_restFrom), Count(m_paragraphs), Count(m_page.paragraphsLeftOut)),
                                QStringLiteral("all of it"), QStringLiteral("it whole"), m_wholePage);
        }
        static const QRegularExpression bareSpace(QStringLiteral("&nbsp(?![;A-Za-z0-9])"));
        m_page.html.replace(bareSpace, QStringLiteral("&nbsp;"));
        return std::move(m_page);
    }

private:
    bool Emitting() const { return !m_leavingOutAt && !m_deepAt && !m_cellOutAt && !m_restFrom; }

    void Keep(QStringView piece)
    {
        if (!Emitting())
            return;
        m_page.html += piece;
        if (!m_tables.empty())
            m_keptBytes += piece.size();
        else
            m_keptTextBytes += piece.size();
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
        if (!m_tables.empty() && (m_open.empty() || (m_open.back().element != kTd && m_open.back().element != kTh)))
            return;
        m_page.html += m_notesWaiting;
        m_notesWaiting.clear();
    }

    // Opens an element: a known one, or another by its name.
    void Push(int element, QStringView name, bool table, bool whole = false)
    {
        m_open.push_back({element, element == kOther ? Lowered(name) : QString(), table});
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
            const bool table = m_open.back().table;
            const bool breaks = BreaksTheLine(m_open.back().element);
            const QStringView end = last ? endTag : QStringView();
            if (table)
                EndTable(end);
            else if (last && !end.isEmpty())
                KeepTag(end, breaks);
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
        // make it of millions of cells. A cell spans no further down than the rows kept below it.
        const int columns = std::max(1, table.widestRow);
        for (const SpanAt& span : table.spans) {
            const long rows = std::clamp<long>(table.rowsKept - span.row + 1, 1, 1'000'000);
            const QString bounded = QStringLiteral("%1").arg(std::min<long>(span.span, span.columns ? columns : rows),
                                                              kSpanWidth, 10, QLatin1Char('0'));
            m_page.html.replace(span.at, kSpanWidth, bounded);
        }
        if (table.gridCellsLeftOut > 0 && Emitting()) {
            m_page.html += Note(QStringLiteral("Cells of this table that would make its grid (its rows by its widest "
                                               "row, with the columns and rows its cells span) larger than %1 cells "
                                               "(%2 cells) are not shown here")
                                    .arg(Count(m_budget.gridCells), Count(table.gridCellsLeftOut)),
                                QStringLiteral("every cell"), QStringLiteral("the table whole"), m_wholePage);
        }
        m_page.cellsLeftOut += table.gridCellsLeftOut;
        if (table.cellsLeftOut > 0 && Emitting()) {
            m_page.html += Note(QStringLiteral("Cells beyond the %1th of a row of this table (%2 cells in %3 rows) are "
                                               "not shown here")
                                    .arg(Count(m_budget.rowCells), Count(table.cellsLeftOut), Count(table.rowsCut)),
                                QStringLiteral("every cell"), QStringLiteral("the table whole"), m_wholePage);
        }
        m_page.cellsLeftOut += table.cellsLeftOut;
        m_tables.pop_back();
    }

    // The nearest open element of the known ones; -1 when none is.
    qsizetype Nearest(std::initializer_list<int> elements) const
    {
        for (qsizetype i = qsizetype(m_open.size()) - 1; i >= 0; --i)
            for (int element : elements)
                if (m_open[std::size_t(i)].element == element)
                    return i;
        return -1;
    }
    // The nearest open element the end tag closes; -1 when none is.
    qsizetype Nearest(const TagAt& tag) const
    {
        if (tag.element != kOther)
            return Nearest({tag.element});
        for (qsizetype i = qsizetype(m_open.size()) - 1; i >= 0; --i) {
            const OpenElement& open = m_open[std::size_t(i)];
            if (open.element != kOther || open.other.size() != tag.name.size())
                continue;
            bool same = true;
            for (qsizetype c = 0; c < tag.name.size() && same; ++c)
                same = Folded(tag.name[c]) == open.other[c].unicode();
            if (same)
                return i;
        }
        return -1;
    }

    void Close(const TagAt& tag, QStringView tagText)
    {
        const qsizetype at = tag.name.isEmpty() ? -1 : Nearest(tag);
        if (at < 0) {
            // The parser passes over an end tag of nothing open.
            KeepTag(tagText, BreaksTheLine(tag.element));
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
        // A row adds a row to the grid, as wide as its widest so far.
        const bool gridHasRoom = (table.rowsKept + 1) * std::max(1, table.gridColumns) <= m_budget.gridCells;
        if (table.rows == 1
            || (gridHasRoom
                && (table.whole || (m_keptRows < m_budget.tableRows && m_keptBytes < m_budget.tableBytes)))) {
            ++m_keptRows;
            ++table.rowsKept;
            table.column = 0;
        } else {
            table.firstLeftOut = table.rows;
            m_leavingOutAt = m_tables.size();
        }
    }

    void Open(const TagAt& tag, QStringView tagText, QStringView text, bool whole)
    {
        // A tag without a name opens nothing the parser nests in.
        if (tag.name.isEmpty()) {
            KeepTag(tagText, false);
            return;
        }
        const int element = tag.element;
        // Outside tables the page is read as a table's rows are: so far as a budget of paragraphs
        // (each start that begins a new line in the page's body, a table among them) and of bytes
        // goes.
        if (m_tables.empty() && BreaksTheLine(element) && element != kHtml && element != kHead && element != kBody
            && element != kTitle && (Emitting() || m_restFrom)) {
            // What is left out nested too deep counts to nothing.
            ++m_paragraphs;
            if (!m_restFrom && (m_paragraphs > m_budget.paragraphs || m_keptTextBytes > m_budget.paragraphBytes))
                m_restFrom = m_paragraphs;
        }
        // Where the parser puts the element: a cell in the nearest row, a row in the nearest
        // table (each made for them where there is none), a table's parts in the nearest table;
        // a paragraph or a list item does not open inside one of its own.
        if (tag.kind == Tag::Cell) {
            if (const qsizetype row = Nearest({kTr}); row >= 0) {
                PopTo(std::size_t(row) + 1);
            } else {
                Push(kTable, {}, true);
                Push(kTr, {}, false);
                Row();
            }
        } else if (tag.kind == Tag::Row) {
            if (Nearest({kTable}) < 0)
                Push(kTable, {}, true);
            PopTo(std::size_t(Nearest({kTable, kThead, kTbody, kTfoot})) + 1);
        } else if (element == kThead || element == kTbody || element == kTfoot || element == kCaption) {
            PopTo(std::size_t(Nearest({kTable}) + 1));
        } else if ((element == kP || element == kLi) && !m_open.empty() && m_open.back().element == element) {
            PopTo(m_open.size() - 1);
        }
        const bool cellLeftOut = tag.kind == Tag::Cell && CountCell();
        if (!IsEmptyElement(element) && !tag.empty) {
            Push(element, tag.name, tag.kind == Tag::Table, whole);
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
            KeepTag(StartTag(tag, m_words.attributes, {}), BreaksTheLine(element));
        else
            KeepTag(tagText, BreaksTheLine(element));
        if (tag.kind == Tag::Table && m_tables.size() == 1)
            m_keptBytes = keptBefore;
    }

    // A cell counted in its row: true when it lies beyond the cells a row keeps, or would make
    // the table's grid larger than the budget. The grid is laid as the viewer lays it: a cell
    // takes the first column from where the last ended that no cell above holds with its rows.
    bool CountCell()
    {
        OpenTable& table = m_tables.back();
        ++table.cellsInRow;
        if (!Emitting())
            return false;
        const auto leaveOut = [&table](long& count) {
            ++count;
            if (!table.rowCut) {
                table.rowCut = true;
                ++table.rowsCut;
            }
            return true;
        };
        if (table.cellsInRow > m_budget.rowCells)
            return leaveOut(table.cellsLeftOut);
        const long row = std::max<long>(1, table.rowsKept);
        const std::size_t held = table.heldUntil.size();
        std::size_t column = std::size_t(table.column);
        while (column < held && table.heldUntil[column] >= row)
            ++column;
        const std::size_t end = column + std::size_t(std::min(SpanOf(m_words.attributes, QLatin1StringView("colspan")),
                                                              m_budget.rowCells));
        if (long(end) * row > m_budget.gridCells)
            return leaveOut(table.gridCellsLeftOut);
        const long until = row + SpanOf(m_words.attributes, QLatin1StringView("rowspan")) - 1;
        if (end > held)
            table.heldUntil.resize(end, 0);
        for (std::size_t c = column; c < end; ++c)
            table.heldUntil[c] = std::max(table.heldUntil[c], until);
        table.column = int(end);
        table.gridColumns = std::max(table.gridColumns, int(end));
        table.widestRow = std::max(table.widestRow, table.cellsInRow);
        return false;
    }

    // A cell's start tag: a cell of one word kept on one line; its spans written so that they can
    // be bounded by its table once its size is known.
    void KeepCell(const TagAt& tag, QStringView tagText, QStringView text)
    {
        EndLine();
        const std::vector<Attribute>& attributes = m_words.attributes;
        const bool oneWord = HoldsOneWord(text, tag.end, m_ahead) && !HasAttribute(attributes, QLatin1StringView("style"))
                             && tagText.endsWith(u'>');
        const bool spans = HasAttribute(attributes, QLatin1StringView("colspan"))
                           || HasAttribute(attributes, QLatin1StringView("rowspan"));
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
        OpenTable& table = m_tables.back();
        QString spanText;
        std::vector<SpanAt> spansAt;
        for (const auto& [key, span] :
             {std::pair{QLatin1StringView("colspan"), SpanOf(attributes, QLatin1StringView("colspan"))},
              std::pair{QLatin1StringView("rowspan"), SpanOf(attributes, QLatin1StringView("rowspan"))}}) {
            if (span <= 1)
                continue;
            const QString attribute = QStringLiteral(" %1=\"").arg(key);
            spansAt.push_back({spanText.size() + attribute.size(), span, key == u"colspan", std::max<long>(1, table.rowsKept)});
            spanText += attribute + QString(kSpanWidth, QLatin1Char('0')) + QLatin1Char('"');
        }
        const QString start =
            StartTag(tag, attributes, spanText + (oneWord ? QStringLiteral(" style=\"white-space:pre\"") : QString()));
        const qsizetype at = m_page.html.size() + start.lastIndexOf(spanText);
        Keep(start);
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
    // The paragraphs met outside tables, and the bytes kept there; the first paragraph left out
    // with the rest of the page (0 while none is).
    long m_paragraphs = 0;
    qsizetype m_keptTextBytes = 0;
    long m_restFrom = 0;
    // The tag being read and its words, and the words of those read ahead of it.
    TagAt m_tag;
    TagWords m_words;
    TagWords m_ahead;
};

DisplayPageBuilder::DisplayPageBuilder(const QUrl& wholePage, const DisplayBudget& budget)
    : m_scanner(std::make_unique<DisplayPageScanner>(wholePage, budget))
{
}

DisplayPageBuilder::~DisplayPageBuilder() = default;

void DisplayPageBuilder::Add(QStringView text)
{
    // A piece that begins where nothing waits is passed over as it is: only what waits for the
    // next piece is copied.
    if (m_waiting.isEmpty()) {
        const qsizetype passed = m_scanner->Pass(text, 0, false);
        m_waiting = text.mid(passed).toString();
        return;
    }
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
