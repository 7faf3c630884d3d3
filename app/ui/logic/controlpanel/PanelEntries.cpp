/*
 * Turns stored numbers into box text and box text back into numbers. On the way out -999 means no
 * entry; on the way in a box without a number gives nothing, or the caller's default. Both readers
 * that take a default go through EntryNumber, so they agree on what counts as a number.
 */
#include "app/ui/logic/controlpanel/PanelEntries.h"

#include "app/modelling/parameters/modModeling.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

namespace uilogic {

QString PanelNumberText(double value) { return runtime::GeneralNumberText(value); }

void ShowUnlessUnset(ControlPanelModel& panel, const QString& box, double value)
{
    if (value != modModeling::UnsetValue)
        panel.SetText(box, PanelNumberText(value));
}

void ShowOrEmpty(ControlPanelModel& panel, const QString& box, double value)
{
    panel.SetText(box, value == modModeling::UnsetValue ? QString() : PanelNumberText(value));
}

std::optional<double> EntryNumber(const ControlPanelModel& panel, const QString& box)
{
    double value = 0;
    if (!runtime::TryParseNumber(panel.Text(box), value))
        return std::nullopt;
    return value;
}

double EntryNumberOr(const ControlPanelModel& panel, const QString& box, double otherwise)
{
    return EntryNumber(panel, box).value_or(otherwise);
}

qint32 EntryCountOr(const ControlPanelModel& panel, const QString& box, qint32 otherwise)
{
    const auto value = EntryNumber(panel, box);
    // A box holding 2.5 gives 2 and one holding 3.5 gives 4. The default skips the conversion and
    // comes back untouched.
    return value ? runtime::CLng(*value) : otherwise;
}

} // namespace uilogic
