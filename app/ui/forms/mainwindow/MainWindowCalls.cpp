#include "app/ui/forms/mainwindow/MainWindowCalls.h"

#include "app/ui/forms/dialogs/frmNewDefinitionName.h"
#include "app/ui/forms/mapwindow/frmSpaceDefinition.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "platform/ui/UiServices.h"

#include <QAction>

MainWindowCalls::MainWindowCalls(frmTheMainForm* main) : m_main(main) {}

void MainWindowCalls::PressToolbarKey(const QString& key)
{
    if (!m_main)
        return;
    // A key of the toolbar runs its command whatever the rules last made of its button: the
    // program presses keys the user may not (the panel's set-up draws its first picture so).
    if (m_main->ToolbarKey(key)) {
        m_main->TheMainToolBar_ButtonClick(key);
        return;
    }
    // Any other name is an action of the window's, found by its object name or its text.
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
    else if (m_main)
        m_main->RedrawPicture(twoDimensionalOnly);
}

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
    else if (m_main)
        m_main->WithdrawAddToReport();
}

void MainWindowCalls::RefreshControlPanel()
{
    if (refreshControlPanel)
        refreshControlPanel();
    else if (m_main && m_main->ControlPanelIsLoaded())
        m_main->RefreshControlPanel();
}

void MainWindowCalls::TurnOffSpaceDefinitionManagerForNewDataQuery()
{
    if (turnOffSpaceDefinitionManager)
        turnOffSpaceDefinitionManager();
    else if (m_main)
        m_main->TurnOffSpaceDefinitionManagerForNewDataQuery();
}

void MainWindowCalls::TurnOffSelectToolForNewDataQuery()
{
    if (turnOffSelectTool)
        turnOffSelectTool();
    else if (m_main)
        m_main->TurnOffSelectToolForNewDataQuery();
}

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
    else if (frmSpaceDefinition* manager = frmSpaceDefinition::Loaded())
        manager->UpdateSpaceDefinitionForm();
}
