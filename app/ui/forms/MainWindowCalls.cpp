/*
 * Carries requests from the panel logic to the main window, to message boxes and to optional
 * callbacks. Requests about toolbar keys, menus and rules go to the main window and do nothing, or
 * answer false, without one. The other requests mostly run a callback if its owner has set it, so
 * a caller need not check which parts of the user interface exist.
 */
#include "app/ui/forms/MainWindowCalls.h"

#include "app/ui/forms/frmNewDefinitionName.h"
#include "app/ui/forms/frmTheMainForm.h"
#include "platform/ui/UiServices.h"

#include <QAction>

MainWindowCalls::MainWindowCalls(frmTheMainForm* main) : m_main(main) {}

// The first action whose name or text matches is triggered and ends the search; otherwise the key
// goes straight to the toolbar's click handler.
void MainWindowCalls::PressToolbarKey(const QString& key)
{
    if (!m_main)
        return;
    // A key is found by its object name, as the toolbar's keys are named, or by its text.
    for (QAction* action : m_main->findChildren<QAction*>()) {
        if (action->objectName() == key || action->text() == key) {
            action->trigger();
            return;
        }
    }
    // Without a toolbar key of that name the command still runs its road.
    m_main->TheMainToolBar_ButtonClick(key);
}

void MainWindowCalls::ApplyRules()
{
    if (m_main)
        m_main->ControlMenuAndToolBarPropertiesOfMainForm();
}

void MainWindowCalls::Redraw(bool twoDimensionalOnly)
{
    if (redraw)
        redraw(twoDimensionalOnly);
}

// Looks by object name alone, and an unknown menu counts as unchecked.
bool MainWindowCalls::MenuIsChecked(const QString& menu) const
{
    if (!m_main)
        return false;
    for (const QAction* action : m_main->findChildren<QAction*>()) {
        if (action->objectName() == menu)
            return action->isChecked();
    }
    return false;
}

void MainWindowCalls::WithdrawAddToReport()
{
    if (withdrawAddToReport)
        withdrawAddToReport();
}

void MainWindowCalls::RefreshControlPanel()
{
    if (refreshControlPanel)
        refreshControlPanel();
}

void MainWindowCalls::TurnOffSpaceDefinitionManagerForNewDataQuery()
{
    if (turnOffSpaceDefinitionManager)
        turnOffSpaceDefinitionManager();
}

void MainWindowCalls::TurnOffSelectToolForNewDataQuery()
{
    if (turnOffSelectTool)
        turnOffSelectTool();
}

// Button sets other than the two with Yes and No show a lone OK. Results other than Yes, No and Ok
// come back as Cancel.
uilogic::QuestionAnswer MainWindowCalls::Ask(const QString& text, uilogic::QuestionButtons buttons)
{
    ui::MsgButtons shown = ui::MsgButtons::OkOnly;
    if (buttons == uilogic::QuestionButtons::YesNo)
        shown = ui::MsgButtons::YesNo;
    else if (buttons == uilogic::QuestionButtons::YesNoCancel)
        shown = ui::MsgButtons::YesNoCancel;
    switch (ui::MsgBox(text, shown)) {
    case ui::MsgResult::Yes:
        return uilogic::QuestionAnswer::Yes;
    case ui::MsgResult::No:
        return uilogic::QuestionAnswer::No;
    case ui::MsgResult::Ok:
        return uilogic::QuestionAnswer::Ok;
    default:
        return uilogic::QuestionAnswer::Cancel;
    }
}

void MainWindowCalls::AskForNewDefinitionName() { frmNewDefinitionName::AskForName(m_main); }

void MainWindowCalls::UpdateSpaceDefinitionForm()
{
    if (updateSpaceDefinitionForm)
        updateSpaceDefinitionForm();
}
