/*
 * Holds the name and caption tables and turns object names, toolbar positions and array indices
 * into Ctl ids. The tables and the enum expand the same lists in the same order, so an id serves
 * directly as a table index. Input that matches no control becomes Ctl::Count, which both lookups
 * answer with an empty string.
 */
#include "app/ui/logic/mainwindow/RuleControls.h"

#include <array>

namespace uilogic {

namespace {

constexpr std::array<const char*, ControlCount> Names{
#define PLEXA_CONTROL_NAME(id, name, caption) name,
    PLEXA_TOOLBAR_KEYS(PLEXA_CONTROL_NAME) PLEXA_MAIN_WINDOW_CONTROLS(PLEXA_CONTROL_NAME) PLEXA_PANEL_CONTROLS(PLEXA_CONTROL_NAME)
#undef PLEXA_CONTROL_NAME
};

constexpr std::array<const char*, ControlCount> Captions{
#define PLEXA_CONTROL_CAPTION(id, name, caption) caption,
    PLEXA_TOOLBAR_KEYS(PLEXA_CONTROL_CAPTION) PLEXA_MAIN_WINDOW_CONTROLS(PLEXA_CONTROL_CAPTION) PLEXA_PANEL_CONTROLS(PLEXA_CONTROL_CAPTION)
#undef PLEXA_CONTROL_CAPTION
};

// Needs the count ids from first onward to be consecutive in the enum. The check comes before the
// addition because a larger index would otherwise name an unrelated neighbouring control.
Ctl Offset(Ctl first, int index, int count)
{
    if (index < 0 || index >= count)
        return Ctl::Count;
    return Ctl(int(first) + index);
}

} // namespace

const char* ControlName(Ctl control)
{
    return control < Ctl::Count ? Names[std::size_t(control)] : "";
}

const char* ControlCaption(Ctl control)
{
    return control < Ctl::Count ? Captions[std::size_t(control)] : "";
}

Ctl ControlByName(const QString& name)
{
    // A linear, case-sensitive comparison with the object name, so "SizeBox(2)" is found but
    // "SizeBox_2" is not.
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (name == QLatin1String(Names[i]))
            return Ctl(i);
    return Ctl::Count;
}

Ctl ToolbarKeyControl(int position) { return Offset(Ctl::OpenTool, position - 1, ToolbarKeyCount); }
Ctl ReportNameItem(int index) { return Offset(Ctl::mnuReportName_0, index, ReportNameItemCount); }
Ctl Label1(int index)
{
    if (index >= 0 && index <= 2)
        return Ctl(int(Ctl::Label1_0) + index);
    if (index >= 6 && index <= 15)
        return Ctl(int(Ctl::Label1_6) + index - 6);
    return Ctl::Count;
}
Ctl SizeBox(int index) { return Offset(Ctl::SizeBox_0, index, 3); }
Ctl SearchParametersTextBox(int index) { return Offset(Ctl::SearchParametersTextBox_0, index, 9); }
Ctl NewSamplesOption(int index) { return Offset(Ctl::NewSamplesOption_1, index - 1, 6); }

} // namespace uilogic
