#include "platform/dao/JetSql.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Value.h"

#include <vector>

namespace dao::JetSql {

namespace {

enum class Tok { Space, Word, Ident, String, Number, Param, Symbol };

struct Token {
    Tok kind;
    QString text;   // as it goes into SQLite
    QString value;  // a name or word without quoting
    int depth = 0;  // parenthesis depth the token stands at
};

[[noreturn]] void syntaxError(const QString& what, const QString& sql)
{
    throw DaoError(err::SyntaxError, QStringLiteral("Syntax error (%1) in query expression '%2'.").arg(what, sql));
}

QString quoteString(const QString& s)
{
    QString out = s;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Reads a quoted run starting after the opening character; a doubled closing character
// stands for itself. Returns the unquoted text and moves i past the closing character.
QString readQuoted(const QString& sql, qsizetype& i, QChar close, const char* what)
{
    QString value;
    for (;;) {
        if (i >= sql.size())
            syntaxError(QStringLiteral("missing %1").arg(QLatin1String(what)), sql);
        const QChar c = sql.at(i++);
        if (c == close) {
            if (i < sql.size() && sql.at(i) == close) {
                value += close;
                ++i;
                continue;
            }
            return value;
        }
        value += c;
    }
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

std::vector<Token> tokenize(const QString& sql)
{
    std::vector<Token> tokens;
    int depth = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < sql.size() && sql.at(i).isSpace())
                ++i;
            tokens.push_back({Tok::Space, sql.mid(start, i - start), QString(), depth});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            ++i;
            const QString value = readQuoted(sql, i, c, "closing quotation mark");
            tokens.push_back({Tok::String, quoteString(value), value, depth});
        } else if (c == QLatin1Char('[') || c == QLatin1Char('`')) {
            ++i;
            const QString name = readQuoted(sql, i, c == QLatin1Char('[') ? QLatin1Char(']') : c, "closing bracket");
            tokens.push_back({Tok::Ident, quoteName(name), name, depth});
        } else if (c == QLatin1Char('#')) {
            ++i;
            const qsizetype end = sql.indexOf(QLatin1Char('#'), i);
            if (end < 0)
                syntaxError(QStringLiteral("missing # after date"), sql);
            const QString literal = sql.mid(i, end - i);
            const auto date = parseDateText(literal);
            if (!date)
                syntaxError(QStringLiteral("date #%1#").arg(literal), sql);
            i = end + 1;
            tokens.push_back({Tok::String, quoteString(detail::dateStorageText(*date)), literal, depth});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < sql.size() && sql.at(i + 1).isDigit())) {
            while (i < sql.size() && (sql.at(i).isDigit() || sql.at(i) == QLatin1Char('.')))
                ++i;
            if (i < sql.size() && (sql.at(i) == QLatin1Char('e') || sql.at(i) == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < sql.size() && (sql.at(j) == QLatin1Char('+') || sql.at(j) == QLatin1Char('-')))
                    ++j;
                if (j < sql.size() && sql.at(j).isDigit()) {
                    i = j;
                    while (i < sql.size() && sql.at(i).isDigit())
                        ++i;
                }
            }
            tokens.push_back({Tok::Number, sql.mid(start, i - start), QString(), depth});
        } else if (isWordChar(c)) {
            while (i < sql.size() && isWordChar(sql.at(i)))
                ++i;
            const QString word = sql.mid(start, i - start);
            tokens.push_back({Tok::Word, word, word, depth});
        } else if (c == QLatin1Char('?')) {
            ++i;
            tokens.push_back({Tok::Param, QStringLiteral("?"), QString(), depth});
        } else {
            ++i;
            if (c == QLatin1Char(')'))
                --depth;
            QString text(c);
            if (c == QLatin1Char('&'))
                text = QStringLiteral("||");
            tokens.push_back({Tok::Symbol, text, QString(c), depth});
            if (c == QLatin1Char('('))
                ++depth;
        }
    }
    return tokens;
}

bool isWord(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token& t, char c)
{
    return t.kind == Tok::Symbol && t.value == QLatin1Char(c);
}

bool isName(const Token& t)
{
    return t.kind == Tok::Ident || t.kind == Tok::Word;
}

// Indexes of the tokens that are not blanks.
std::vector<size_t> significant(const std::vector<Token>& tokens)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind != Tok::Space)
            out.push_back(i);
    return out;
}

QString join(const std::vector<Token>& tokens, size_t from, size_t to)
{
    QString s;
    for (size_t i = from; i < to && i < tokens.size(); ++i)
        s += tokens[i].text;
    return s.trimmed();
}

// True and False as values; not when they are a name (after a '.' or before '(' / '.').
void translateBooleans(std::vector<Token>& tokens)
{
    const auto sig = significant(tokens);
    for (size_t k = 0; k < sig.size(); ++k) {
        Token& t = tokens[sig[k]];
        const bool isTrue = isWord(t, "true");
        if (!isTrue && !isWord(t, "false"))
            continue;
        if (k > 0 && isSymbol(tokens[sig[k - 1]], '.'))
            continue;
        if (k + 1 < sig.size() && (isSymbol(tokens[sig[k + 1]], '.') || isSymbol(tokens[sig[k + 1]], '(')))
            continue;
        t.text = isTrue ? QStringLiteral("-1") : QStringLiteral("0");
    }
}

std::optional<SimpleSelect> findSimpleSelect(const std::vector<Token>& tokens)
{
    const auto sig = significant(tokens);
    if (sig.empty() || !isWord(tokens[sig[0]], "select"))
        return std::nullopt;
    for (size_t idx : sig) {
        const Token& t = tokens[idx];
        if (t.depth != 0)
            continue;
        for (const char* w : {"group", "having", "union", "join", "limit", "distinct", "distinctrow", "top", "into"})
            if (isWord(t, w))
                return std::nullopt;
    }
    size_t k = 1;
    if (k < sig.size() && isWord(tokens[sig[k]], "all"))
        ++k;
    const size_t listStart = k < sig.size() ? sig[k] : tokens.size();
    while (k < sig.size() && !(tokens[sig[k]].depth == 0 && isWord(tokens[sig[k]], "from"))) {
        if (tokens[sig[k]].kind == Tok::Param)
            return std::nullopt;
        ++k;
    }
    if (k >= sig.size())
        return std::nullopt;
    const size_t listEnd = sig[k];
    ++k;
    if (k >= sig.size() || !isName(tokens[sig[k]]))
        return std::nullopt;
    SimpleSelect s;
    s.table = tokens[sig[k]].value;
    s.qualifier = s.table;
    const size_t fromStart = sig[k];
    size_t fromEnd = sig[k] + 1;
    ++k;
    auto clauseWord = [&](const Token& t) {
        return isWord(t, "where") || isWord(t, "order");
    };
    if (k < sig.size() && isWord(tokens[sig[k]], "as"))
        ++k;
    if (k < sig.size() && isName(tokens[sig[k]]) && !clauseWord(tokens[sig[k]])) {
        s.qualifier = tokens[sig[k]].value;
        fromEnd = sig[k] + 1;
        ++k;
    }
    const bool atEnd = k >= sig.size() || (isSymbol(tokens[sig[k]], ';') && k + 1 == sig.size());
    if (!atEnd && !clauseWord(tokens[sig[k]]))
        return std::nullopt;
    s.list = join(tokens, listStart, listEnd);
    s.from = join(tokens, fromStart, fromEnd);
    s.tail = atEnd ? QString() : join(tokens, sig[k], tokens.size());
    return s;
}

}  // namespace

QString quoteName(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString bracket(const QString& name)
{
    QString out = name;
    out.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + out + QLatin1Char(']');
}

Statement translate(const QString& jetSql)
{
    std::vector<Token> tokens = tokenize(jetSql);
    // A trailing ";" ends the statement; anything after it is left for the caller to refuse.
    {
        auto sig = significant(tokens);
        if (!sig.empty() && isSymbol(tokens[sig.back()], ';'))
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(sig.back()));
    }
    translateBooleans(tokens);

    Statement st;
    const auto sig = significant(tokens);
    if (sig.empty())
        syntaxError(QStringLiteral("empty statement"), jetSql);
    const Token& first = tokens[sig[0]];

    if (isWord(first, "select")) {
        st.kind = Kind::Select;
        for (size_t k = 1; k < sig.size(); ++k) {
            const Token& t = tokens[sig[k]];
            if (t.depth != 0)
                continue;
            if (isWord(t, "from"))
                break;
            if (!isWord(t, "into"))
                continue;
            if (k + 1 >= sig.size() || !isName(tokens[sig[k + 1]]))
                syntaxError(QStringLiteral("table name after INTO"), jetSql);
            if (k + 2 < sig.size() && isWord(tokens[sig[k + 2]], "in"))
                throw DaoError(err::NotSupported,
                               QStringLiteral("SELECT ... INTO another database file is not supported."));
            st.kind = Kind::SelectInto;
            st.target = tokens[sig[k + 1]].value;
            // Drops "INTO target" with the blank before it.
            const size_t from = tokens[sig[k] - 1].kind == Tok::Space ? sig[k] - 1 : sig[k];
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                         tokens.begin() + static_cast<std::ptrdiff_t>(sig[k + 1]) + 1);
            break;
        }
        if (st.kind == Kind::Select)
            st.simple = findSimpleSelect(tokens);
    } else if (isWord(first, "insert") && sig.size() > 3 && isWord(tokens[sig[1]], "into") && isName(tokens[sig[2]])
               && isWord(tokens[sig[3]], "select")) {
        st.kind = Kind::InsertSelect;
        st.target = tokens[sig[2]].value;
        tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(sig[3]));
    } else if (isWord(first, "delete") && sig.size() > 1 && !isWord(tokens[sig[1]], "from")) {
        // The dialect names fields (or *) between DELETE and FROM; they mean nothing.
        for (size_t k = 1; k < sig.size(); ++k) {
            if (tokens[sig[k]].depth == 0 && isWord(tokens[sig[k]], "from")) {
                tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(sig[0]) + 1,
                             tokens.begin() + static_cast<std::ptrdiff_t>(sig[k]));
                tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(sig[0]) + 1,
                              Token{Tok::Space, QStringLiteral(" "), QString(), 0});
                break;
            }
        }
    }
    st.sql = join(tokens, 0, tokens.size());
    return st;
}

namespace {

struct PatternItem {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Class } kind;
    QString chars;  // Literal: the character (folded); Class: singles (folded)
    std::vector<std::pair<QChar, QChar>> ranges;
    bool negate = false;
};

QChar fold(QChar c)
{
    return c.toCaseFolded();
}

std::vector<PatternItem> compilePattern(const QString& pattern)
{
    std::vector<PatternItem> items;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('*')) {
            if (items.empty() || items.back().kind != PatternItem::AnyRun)
                items.push_back({PatternItem::AnyRun, {}, {}, false});
        } else if (c == QLatin1Char('?')) {
            items.push_back({PatternItem::AnyOne, {}, {}, false});
        } else if (c == QLatin1Char('#')) {
            items.push_back({PatternItem::Digit, {}, {}, false});
        } else if (c == QLatin1Char('[') && pattern.indexOf(QLatin1Char(']'), i + 1) > i) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            QString body = pattern.mid(i + 1, close - i - 1);
            PatternItem item{PatternItem::Class, {}, {}, false};
            if (body.startsWith(QLatin1Char('!')) && body.size() > 1) {
                item.negate = true;
                body.remove(0, 1);
            }
            for (qsizetype j = 0; j < body.size(); ++j) {
                if (j + 2 < body.size() && body.at(j + 1) == QLatin1Char('-')) {
                    item.ranges.push_back({fold(body.at(j)), fold(body.at(j + 2))});
                    j += 2;
                } else {
                    item.chars += fold(body.at(j));
                }
            }
            items.push_back(item);
            i = close;
        } else {
            items.push_back({PatternItem::Literal, QString(fold(c)), {}, false});
        }
    }
    return items;
}

bool matchOne(const PatternItem& item, QChar c)
{
    const QChar f = fold(c);
    switch (item.kind) {
    case PatternItem::Literal: return item.chars.at(0) == f;
    case PatternItem::AnyOne: return true;
    case PatternItem::Digit: return c.isDigit();
    case PatternItem::Class: {
        bool in = item.chars.contains(f);
        for (const auto& [lo, hi] : item.ranges)
            in = in || (f >= lo && f <= hi);
        return in != item.negate;
    }
    case PatternItem::AnyRun: return true;
    }
    return false;
}

}  // namespace

bool like(const QString& text, const QString& pattern)
{
    const auto items = compilePattern(pattern);
    // Greedy matching that backs up to the last * on a mismatch.
    size_t p = 0;
    qsizetype t = 0;
    std::optional<size_t> starItem;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (p < items.size() && items[p].kind == PatternItem::AnyRun) {
            starItem = p++;
            starText = t;
        } else if (p < items.size() && matchOne(items[p], text.at(t))) {
            ++p;
            ++t;
        } else if (starItem) {
            p = *starItem + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < items.size() && items[p].kind == PatternItem::AnyRun)
        ++p;
    return p == items.size();
}

}  // namespace dao::JetSql
