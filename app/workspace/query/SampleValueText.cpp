/*
 * Decides whether a sample's value text reads as a number and words the message when it does not.
 * Refusal tries the number parser first and then looks for the cause, so its result depends on the
 * order of its checks. StoredValue lets the conversion of the stored value decide, and turns to
 * Refusal, Shown and WithCodes just to compose the error it raises. Text is examined by code
 * point, so a character outside the 16-bit range counts as one.
 */
#include "app/workspace/query/SampleValueText.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/RowReader.h"
#include "platform/runtime/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace SampleValueText {

namespace {

constexpr qsizetype kLongestShown = 40;

// A character a message would show as nothing, or as a blank that is not one.
bool doesNotShow(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space: return c != U' ';
    default: return false;
    }
}

QString codeOf(char32_t c)
{
    // Padded to at least four hex digits: a tab gives <U+0009>, a zero-width space <U+200B>, and a
    // code beyond U+FFFF keeps its five or six digits.
    return QStringLiteral("<U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u'>';
}

// The characters of text, each that does not show as its code.
QString withCodes(const QList<uint>& characters)
{
    QString shown;
    for (const uint c : characters) {
        const char32_t one = c;
        shown += doesNotShow(c) ? codeOf(c) : QString::fromUcs4(&one, 1);
    }
    return shown;
}

bool isDash(char32_t c)
{
    // The minus sign, the dashes and the full-width and small hyphen-minus a word processor or
    // a spreadsheet puts where a hyphen-minus was typed.
    return c == U'\u2212' || (c >= U'\u2010' && c <= U'\u2015') || c == U'\uFE63' || c == U'\uFF0D';
}

}  // namespace

QString Refusal(const QString& text)
{
    double number = 0;
    if (runtime::TryParseNumber(text, number))
        return {};
    // trimmed() also drops tabs and no-break spaces at the ends, so the checks below concern what
    // stands inside the text.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("it is empty");
    // Comes before the other causes because such a character cannot be seen in the cell: 1 000
    // typed with a no-break space is reported as <U+00A0>.
    const QList<uint> characters = trimmed.toUcs4();
    for (const uint c : characters)
        if (doesNotShow(c))
            return QStringLiteral("it holds a character that does not show (%1)").arg(codeOf(c));
    // The number grammar, whole: only its size keeps it from being read (a value too small to
    // hold reads as 0).
    static const QRegularExpression numberForm(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    // For example, 1e400 has the form of a number, yet no double holds it.
    if (numberForm.match(trimmed).hasMatch())
        return QStringLiteral("it is too large: beyond the largest number a value can have (about 1.8E+308)");
    for (const uint c : characters)
        if (isDash(c))
            return QStringLiteral("its minus sign is the character %1, not the hyphen-minus (-) numbers are written with")
                .arg(codeOf(c));
    if (trimmed.contains(u','))
        return QStringLiteral("a comma is not read in a number: write it without thousands separators, with a point "
                              "as the decimal mark");
    if (trimmed.contains(u'%'))
        return QStringLiteral("a percent sign is not read in a number: write the value alone, in the units of the "
                              "other values");
    const bool hasDigit = std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    // ND has no digit and <0.5 starts with the less-than sign, so both get the nondetect advice;
    // 12 mg has digits and falls through to the general reason.
    if (!hasDigit || trimmed.startsWith(u'<'))
        return QStringLiteral("it is not a number: a nondetect is entered as its detection limit (or half of it), "
                              "with 0 in the detect qualifier column");
    return QStringLiteral("it is not a number");
}

QString Shown(const QString& text)
{
    // Length is counted in code points before codes are put in, so 40 characters appear whole and
    // 41 are cut, and a surrogate pair is not split.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= kLongestShown)
        return u'"' + withCodes(characters) + u'"';
    return u'"' + withCodes(characters.first(kLongestShown)) + QStringLiteral("...\" (%1 characters in all)")
                                                                 .arg(QLocale(QLocale::English).toString(characters.size()));
}

QString WithCodes(const QString& text) { return withCodes(text.toUcs4()); }

double StoredValue(dao::Database& db, const SelectedDataLayout& layout, long tableIndexer, const dao::Value& value,
                   double easting, double northing)
{
    if (!value.isNull()) {
        try {
            return value.toDouble();
        } catch (const dao::DaoError& e) {
            // Just a failed conversion goes on to the message below; another database error keeps
            // its own number and text.
            if (e.number() != dao::err::TypeConversion)
                throw;
        }
    }
    // Looked up on the failure path alone, so samples that convert cost no extra query.
    QString contaminant;
    try {
        dao::RowReader row(db,
                           QStringLiteral("SELECT ") + layout.QualifiedColumn(SelectedDataLayout::NameRole)
                               + QStringLiteral(" FROM [Selected Data] WHERE [Selected Data].[TableIndexer] = ?"),
                           {dao::Value(qint32(tableIndexer))});
        if (row.Next() && !row.IsNull(0)) {
            const std::string_view name = row.Text(0);
            contaminant = QString::fromUtf8(name.data(), qsizetype(name.size()));
        }
    } catch (const std::exception&) {
        // The message goes without the name rather than not at all.
    }
    const QString text = value.isNull() ? QString() : value.toString();
    const QString reason = value.isNull() ? QStringLiteral("it holds no value") : Refusal(text);
    const QString sample = contaminant.isEmpty() ? QStringLiteral("The sample")
                                                 : QStringLiteral("The ") + WithCodes(contaminant)
                                                       + QStringLiteral(" sample");
    throw dao::DaoError(
        dao::err::TypeConversion,
        QStringLiteral("%1 in row %2 of the data (at %3, %4) has the value %5, which cannot be analysed: %6. "
                       "Correct it with Tools > Edit Data . . .; the other contaminants are analysed as before.")
            .arg(sample)
            .arg(tableIndexer)
            .arg(runtime::GeneralNumberText(easting), runtime::GeneralNumberText(northing), Shown(text),
                 reason.isEmpty() ? QStringLiteral("it is not a number") : reason));
}

}  // namespace SampleValueText
