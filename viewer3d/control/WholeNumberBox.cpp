#include "viewer3d/control/WholeNumberBox.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace viewer3d {

namespace {

// The form the viewer's own legend and its isolevel read in.
const QString kViewerENotation = QStringLiteral("0.00E+0");

runtime::NumberForm ValueToViewForm(double minimum, double maximum, const QString& legendFormat,
                                    const runtime::NumberTextFits& fits)
{
    const QString format =
        legendFormat.isEmpty() || !runtime::IsSupportedNumberFormat(legendFormat) ? QString() : legendFormat;
    return runtime::DistinctNumberForm({minimum, maximum}, format, fits);
}

} // namespace

QString ValueToViewText(double value, double minimum, double maximum, const QString& legendFormat)
{
    return ValueToViewForm(minimum, maximum, legendFormat, {}).Text(value);
}

int WidthShowingWhole(const QLineEdit& box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QMargins textMargins = box.textMargins(), contents = box.contentsMargins();
    // A line box keeps 2 px either side of its text and a pixel after it for the cursor; one
    // more for the rounding of the text's width.
    const int textWidth = int(std::ceil(QFontMetricsF(box.font()).horizontalAdvance(text)));
    const int inner = textWidth + 2 * 2 + 2 + textMargins.left() + textMargins.right() + contents.left()
                      + contents.right();
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box.height()), &box).width();
}

QString ViewerENotationText(double value) { return runtime::Format(value, kViewerENotation); }

namespace {

// The widest text the viewer's E notation gives: a minus before the number, a three-digit
// exponent and its sign, of the font's widest digit and wider sign (digits need not all be as
// wide, and a plus is wider than a minus in many fonts).
QString WidestENotationText(const QLineEdit& box)
{
    const QFontMetricsF metrics(box.font());
    const auto wider = [&metrics](QChar a, QChar b) {
        return metrics.horizontalAdvance(b) > metrics.horizontalAdvance(a) ? b : a;
    };
    QChar digit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        digit = wider(digit, QLatin1Char(d));
    const QString d(digit);
    return QStringLiteral("-") + d + QStringLiteral(".") + d + d + QStringLiteral("E")
           + wider(QLatin1Char('-'), QLatin1Char('+')) + d + d + d;
}

// The width the box was given, kept when it first takes a text, so that it narrows back to it
// for a shorter text.
int GivenWidth(QLineEdit& box)
{
    static const char* const kGivenWidth = "wholeTextGivenWidth";
    if (!box.property(kGivenWidth).isValid())
        box.setProperty(kGivenWidth, box.width());
    return box.property(kGivenWidth).toInt();
}

} // namespace

QString ValueToViewTextWithin(const QLineEdit& box, double value, double minimum, double maximum,
                              const QString& legendFormat)
{
    // Each end too long for its box on its own reads in E notation; the other keeps the legend's
    // form where it shows whole.
    const auto anyRoom = [](const QString&) { return true; };
    const QString text = ValueToViewForm(minimum, maximum, legendFormat, anyRoom).Text(value);
    if (runtime::HasRoomForTheDigits(text) && WidthShowingWhole(box, text) <= box.width())
        return text;
    return runtime::DistinctNumberForm({minimum, maximum}, kViewerENotation).Text(value);
}

bool ShowValueKeepingWidth(QLineEdit& box, double value, double minimum, double maximum,
                           const QString& legendFormat)
{
    const int given = box.width();
    const auto widen = [&box](int width) {
        if (width <= box.width())
            return;
        // A box of a fixed width in a layout keeps a fixed width.
        if (box.minimumWidth() == box.maximumWidth())
            box.setFixedWidth(width);
        box.resize(width, box.height());
    };
    widen(WidthShowingWhole(box, WidestENotationText(box)));
    // Only E notation can be wider than the box: it is the form chosen whatever the room.
    widen(WidthShowingWhole(box, ValueToViewTextWithin(box, value, minimum, maximum, legendFormat)));
    box.setText(ValueToViewTextWithin(box, value, minimum, maximum, legendFormat));
    box.setCursorPosition(0);
    return box.width() != given;
}

bool ShowWholeText(QLineEdit& box, const QString& text, const std::vector<QLineEdit*>& alongside)
{
    std::vector<QLineEdit*> boxes{&box};
    boxes.insert(boxes.end(), alongside.begin(), alongside.end());
    for (QLineEdit* each : boxes)
        GivenWidth(*each);
    box.setText(text);
    int width = 0;
    for (QLineEdit* each : boxes)
        width = std::max({width, GivenWidth(*each), WidthShowingWhole(*each, each->text())});
    bool changed = false;
    for (QLineEdit* each : boxes) {
        if (each->width() == width)
            continue;
        changed = true;
        // A box of a fixed width in a layout keeps a fixed width, the one the texts need.
        const bool fixed = each->minimumWidth() == each->maximumWidth();
        each->setMinimumWidth(fixed ? width : 0);
        each->setMaximumWidth(fixed ? width : QWIDGETSIZE_MAX);
        each->resize(width, each->height());
    }
    box.setCursorPosition(0);
    return changed;
}

} // namespace viewer3d
