/*
 * Keeps the number, title, position and font settings of six picture objects editable through one
 * shared set of boxes. StartShowing fills the boxes from the fields through SetupTheForm, and each
 * switch to another object first writes the boxes back through ReadInTheFormatItemsFromTheForm.
 * The current object index decides which fields both directions touch, so it may change only
 * between a read-in and the next fill. Font sizes and styles bypass the boxes: FontChosen writes
 * them straight to the fields and CurrentFont reads them from there. Two static helpers find the
 * "|" keyword around a caret in a title.
 */
#include "app/ui/logic/mapwindow/FormatDialogModel.h"

#include "app/workspace/ProgramState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <QLocale>

#include <algorithm>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace uilogic {

// The state is held by reference and must outlive the model. The message callback may be empty; a
// failed read-in is then reported through its result and LastCheckPassed alone.
FormatDialogModel::FormatDialogModel(ProgramState& state, std::function<void(const QString&)> message)
    : s(state), message(std::move(message))
{
}

QStringList FormatDialogModel::NumberFormats()
{
    return {QStringLiteral("General Number"), QStringLiteral("Currency"), QStringLiteral("Fixed"),
            QStringLiteral("Scientific"),     QStringLiteral("Standard"), QStringLiteral("Percent"),
            QStringLiteral("#.#E+##"),        QStringLiteral("#.##E+##"), QStringLiteral("#.###E+##")};
}

// An index outside the six objects gives an empty caption.
QString FormatDialogModel::ObjectCaption(int index)
{
    switch (index) {
    case kPictureTitleObject:
        return QStringLiteral("Picture Title");
    case kHorizontalTitleObject:
        return QStringLiteral("Horizontal Title");
    case kVerticalTitleObject:
        return QStringLiteral("Vertical Title");
    case kHorizontalAxisObject:
        return QStringLiteral("Horizontal Axis");
    case kVerticalAxisObject:
        return QStringLiteral("Vertical Axis");
    case kLegendObject:
        return QStringLiteral("Legend");
    }
    return {};
}

const std::array<int, 6>& FormatDialogModel::ObjectOrder()
{
    // The order on screen differs from the option numbers: top to bottom it is 6, 4, 5, 1, 2, 3.
    // The array is static, so the returned reference stays valid after the call.
    static const std::array<int, 6> order{kPictureTitleObject,   kHorizontalTitleObject, kVerticalTitleObject,
                                          kHorizontalAxisObject, kVerticalAxisObject,    kLegendObject};
    return order;
}

QString FormatDialogModel::PositionText(double value)
{
    // The shortest text that reads back to the very same double, "." as decimal mark.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Uppercasing affects the exponent mark, so 1e-07 is shown as 1E-07.
    return text.toUpper();
}

// The caller fills the fields before this call, since the boxes are copied from them here.
void FormatDialogModel::StartShowing()
{
    mlObjectIndex = kPictureTitleObject;
    // While the flag is set OptionClicked returns at once. An option event raised by filling the
    // form would otherwise read half-filled boxes back into the fields.
    mbSettingUpTheForm = true;
    SetupTheForm();
    mbSettingUpTheForm = false;
}

void FormatDialogModel::SetupTheForm()
{
    FormatControls& c = controls;
    const graphics::FormatFields& f = fields;
    c.checkedOption = mlObjectIndex;
    // A disabled box that the object does not use keeps what the previous object left in it.
    switch (mlObjectIndex) {
    case kPictureTitleObject:
        c.titleEnabled = true, c.numberFormatEnabled = false, c.xPositionEnabled = true, c.yPositionEnabled = true;
        c.title = f.msMainTitle;
        c.xPosition = PositionText(f.mdMainTitleXPosition);
        c.yPosition = PositionText(f.mdMainTitleYPosition);
        c.fontName = f.msMainTitleFontName;
        break;
    case kHorizontalTitleObject:
        c.titleEnabled = true, c.numberFormatEnabled = false, c.xPositionEnabled = true, c.yPositionEnabled = true;
        c.title = f.msXAxisTitle;
        c.xPosition = PositionText(f.mdXTitleXPosition);
        c.yPosition = PositionText(f.mdXTitleYPosition);
        c.fontName = f.msXTitleFontName;
        break;
    case kVerticalTitleObject:
        c.titleEnabled = true, c.numberFormatEnabled = false, c.xPositionEnabled = true, c.yPositionEnabled = true;
        c.title = f.msYAxisTitle;
        c.xPosition = PositionText(f.mdYTitleXPosition);
        c.yPosition = PositionText(f.mdYTitleYPosition);
        c.fontName = f.msYTitleFontName;
        break;
    case kHorizontalAxisObject:
        // The horizontal axis has a Y position alone and the vertical axis below an X position
        // alone; the read-in parses just that one box for each.
        c.titleEnabled = false, c.numberFormatEnabled = true, c.xPositionEnabled = false, c.yPositionEnabled = true;
        c.title.clear();
        c.numberFormat = f.msXAxisNumberFormat;
        c.yPosition = PositionText(f.mdXAxisYPosition);
        c.fontName = f.msXAxisFontName;
        break;
    case kVerticalAxisObject:
        c.titleEnabled = false, c.numberFormatEnabled = true, c.xPositionEnabled = true, c.yPositionEnabled = false;
        c.title.clear();
        c.numberFormat = f.msYAxisNumberFormat;
        c.xPosition = PositionText(f.mdYAxisXPosition);
        c.fontName = f.msYAxisFontName;
        break;
    case kLegendObject:
        c.titleEnabled = false, c.numberFormatEnabled = true, c.xPositionEnabled = false, c.yPositionEnabled = false;
        c.title.clear();
        c.numberFormat = f.msLegendNumberFormat;
        // The legend's X box is disabled but still has to be filled, because the read-in parses it
        // for the legend. Without this line the previous object's X text would be stored as the
        // legend's position.
        c.xPosition = PositionText(f.mdLegendXPosition);
        c.fontName = f.msLegendFontName;
        break;
    }
}

// Parses into a local first, so that text which is not a number leaves the target as it was.
bool FormatDialogModel::ReadPosition(const QString& text, double& target)
{
    double value = 0;
    if (!runtime::TryParseNumber(text, value))
        return false;
    target = value;
    return true;
}

bool FormatDialogModel::ReadInTheFormatItemsFromTheForm()
{
    const FormatControls& c = controls;
    graphics::FormatFields& f = fields;
    // Stays true when the index matches none of the six cases, so such a read-in counts as passed
    // and stores nothing.
    bool ok = true;
    switch (mlObjectIndex) {
    case kPictureTitleObject:
        f.msMainTitle = c.title;
        f.msMainTitleFontName = c.fontName;
        // The title and font name are already stored when the positions are checked. The && stops
        // at the first bad box: with X "abc" and Y "5" neither position changes, while with X "3"
        // and Y "abc" the new X is kept.
        ok = ReadPosition(c.xPosition, f.mdMainTitleXPosition) && ReadPosition(c.yPosition, f.mdMainTitleYPosition);
        break;
    case kHorizontalTitleObject:
        f.msXAxisTitle = c.title;
        f.msXTitleFontName = c.fontName;
        // Y is read before X here, unlike the other two titles, so a bad Y also leaves the stored
        // X untouched.
        ok = ReadPosition(c.yPosition, f.mdXTitleYPosition) && ReadPosition(c.xPosition, f.mdXTitleXPosition);
        break;
    case kVerticalTitleObject:
        f.msYAxisTitle = c.title;
        f.msYTitleFontName = c.fontName;
        ok = ReadPosition(c.xPosition, f.mdYTitleXPosition) && ReadPosition(c.yPosition, f.mdYTitleYPosition);
        break;
    case kHorizontalAxisObject:
        // For both axes the position is checked first, and a bad one leaves the number format and
        // font name unchanged too.
        ok = ReadPosition(c.yPosition, f.mdXAxisYPosition);
        if (ok) {
            f.msXAxisNumberFormat = c.numberFormat;
            f.msXAxisFontName = c.fontName;
        }
        break;
    case kVerticalAxisObject:
        ok = ReadPosition(c.xPosition, f.mdYAxisXPosition);
        if (ok) {
            f.msYAxisNumberFormat = c.numberFormat;
            f.msYAxisFontName = c.fontName;
        }
        break;
    case kLegendObject:
        // The number format is stored even when the position fails; the font name is not.
        f.msLegendNumberFormat = c.numberFormat;
        ok = ReadPosition(c.xPosition, f.mdLegendXPosition);
        if (ok)
            f.msLegendFontName = c.fontName;
        break;
    }
    // The result is recorded before the message is shown, so code run by the callback already sees
    // it.
    s.LastCheckPassed = ok;
    if (!ok && message)
        message(kFormatParametersErrorText);
    return ok;
}

void FormatDialogModel::OptionClicked(int k)
{
    if (mbSettingUpTheForm)
        return;
    controls.checkedOption = k;
    // The read-in must run while mlObjectIndex still names the old object. Changing the index
    // first would write the old object's boxes into the fields of object k.
    if (!ReadInTheFormatItemsFromTheForm())
        return;
    mlObjectIndex = k;
    SetupTheForm();
}

bool FormatDialogModel::OkClicked() { return ReadInTheFormatItemsFromTheForm(); }

// Name, size and style come from the fields, not from the boxes; an index outside the six gives
// the default FormatFont.
FormatFont FormatDialogModel::CurrentFont() const
{
    const graphics::FormatFields& f = fields;
    switch (mlObjectIndex) {
    case kPictureTitleObject:
        return {f.msMainTitleFontName, double(f.mlMainTitleFontSize), f.mbMainTitleFontBold, f.mbMainTitleFontItalic};
    case kHorizontalTitleObject:
        return {f.msXTitleFontName, double(f.mlXTitleFontSize), f.mbXTitleFontBold, f.mbXTitleFontItalic};
    case kVerticalTitleObject:
        return {f.msYTitleFontName, double(f.mlYTitleFontSize), f.mbYTitleFontBold, f.mbYTitleFontItalic};
    case kHorizontalAxisObject:
        return {f.msXAxisFontName, double(f.mlXAxisFontSize), f.mbXAxisBold, f.mbXAxisItalic};
    case kVerticalAxisObject:
        return {f.msYAxisFontName, double(f.mlYAxisFontSize), f.mbYAxisBold, f.mbYAxisItalic};
    case kLegendObject:
        return {f.msLegendFontName, double(f.mlLegendFontSize), f.mbLegendFontbold, f.mbLegendFontItalic};
    }
    return {};
}

void FormatDialogModel::FontChosen(const FormatFont& font)
{
    long size = 0;
    try {
        // The size is converted before anything is stored, so one too large for a long drops the
        // whole choice, name and style included. A size of 8.5 becomes 8 and 9.5 becomes 10.
        size = runtime::CLng(font.size);
    } catch (const std::overflow_error&) {
        return;
    }
    graphics::FormatFields& f = fields;
    const auto store = [&](QString& name, long& points, bool& bold, bool& italic) {
        name = font.name;
        points = size;
        bold = font.bold;
        italic = font.italic;
    };
    switch (mlObjectIndex) {
    case kPictureTitleObject:
        store(f.msMainTitleFontName, f.mlMainTitleFontSize, f.mbMainTitleFontBold, f.mbMainTitleFontItalic);
        break;
    case kHorizontalTitleObject:
        store(f.msXTitleFontName, f.mlXTitleFontSize, f.mbXTitleFontBold, f.mbXTitleFontItalic);
        break;
    case kVerticalTitleObject:
        store(f.msYTitleFontName, f.mlYTitleFontSize, f.mbYTitleFontBold, f.mbYTitleFontItalic);
        break;
    case kHorizontalAxisObject:
        store(f.msXAxisFontName, f.mlXAxisFontSize, f.mbXAxisBold, f.mbXAxisItalic);
        break;
    case kVerticalAxisObject:
        store(f.msYAxisFontName, f.mlYAxisFontSize, f.mbYAxisBold, f.mbYAxisItalic);
        break;
    case kLegendObject:
        store(f.msLegendFontName, f.mlLegendFontSize, f.mbLegendFontbold, f.mbLegendFontItalic);
        break;
    }
    // The box must follow the field, because the next read-in copies the box's font name back and
    // would otherwise restore the old name.
    controls.fontName = font.name;
}

bool FormatDialogModel::WithinAnExpression(const QString& title, int caretPosition)
{
    if (title.isEmpty())
        return false;
    // The caret is limited to the text, so a negative one counts as 0 and one past the end as the
    // end.
    const int n = std::clamp(caretPosition, 0, int(title.size()));
    // An odd number of bars before the caret means one is still open. In "a|bc|d" caret 3 has one
    // bar before it and is inside; caret 5 has two and is outside.
    return title.left(n).count(QLatin1Char('|')) % 2 == 1;
}

void FormatDialogModel::GetTheExpressionString(const QString& TheWholeString, long TheEndingPoint,
                                               QString& TheExpressionString, long& TheExpressionStringLength)
{
    TheExpressionString.clear();
    TheExpressionStringLength = 0;
    // An ending point past the text is cut to its length; one below 1 returns the empty string and
    // length 0 set above.
    const long end = std::min<long>(TheEndingPoint, TheWholeString.size());
    if (end < 1)
        return;
    // The position is 1-based in the loop and serves as the 0-based start of the keyword
    // afterwards. For "a|bc" with end 4 it stops at 2, the bar, giving length 2 and "bc". An end
    // that lies on a bar gives an empty keyword.
    long position = end;
    while (position >= 1 && TheWholeString.at(position - 1) != QLatin1Char('|'))
        --position;
    // Without a "|" at or before the end the walk stops at the start of the text.
    TheExpressionStringLength = end - position;
    TheExpressionString = TheWholeString.mid(position, end - position);
}

} // namespace uilogic
