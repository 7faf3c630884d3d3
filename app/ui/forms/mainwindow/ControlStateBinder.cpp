/*
 * Copies a model of control states onto the live widgets and actions that carry the same object
 * names. BindControlStates looks each name up below the root and hands the matches to BindWidget
 * or BindAction, which apply only the fields that are set, so an unset field leaves the control as
 * it is.
 */
#include "app/ui/forms/mainwindow/ControlStateBinder.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

namespace {

void BindWidget(const uilogic::ControlState& state, QWidget& widget)
{
    // Without this the setters would emit toggled, textChanged and the like, and connected
    // handlers would take the update for user input. The block ends with the function.
    const QSignalBlocker blocker(&widget);
    if (state.Enabled)
        widget.setEnabled(*state.Enabled);
    if (state.Visible)
        widget.setVisible(*state.Visible);
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        if (state.Checked && button->isCheckable())
            button->setChecked(*state.Checked);
        if (state.Caption)
            button->setText(*state.Caption);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (state.Caption)
            label->setText(*state.Caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        if (state.Caption)
            frame->setTitle(*state.Caption);
        if (state.Checked && frame->isCheckable())
            frame->setChecked(*state.Checked);
    } else if (auto* text = qobject_cast<QLineEdit*>(&widget)) {
        if (state.Value)
            text->setText(*state.Value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(&widget)) {
        if (state.Value)
            rich->setPlainText(*state.Value);
    } else if (auto* list = qobject_cast<QComboBox*>(&widget)) {
        if (state.Value) {
            // A text missing from the list gives -1: a fixed list then shows no selection, while
            // an editable one takes the text as if typed.
            const int index = list->findText(*state.Value);
            if (index >= 0 || !list->isEditable())
                list->setCurrentIndex(index);
            else
                list->setEditText(*state.Value);
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
        // Text that is not a whole number converts to 0, and the spin box then limits it to its
        // own range: with 5 to 50 it shows 5.
        if (state.Value)
            spin->setValue(state.Value->toInt());
    }
}

void BindAction(const uilogic::ControlState& state, QAction& action)
{
    const QSignalBlocker blocker(&action);
    if (state.Enabled)
        action.setEnabled(*state.Enabled);
    if (state.Visible)
        action.setVisible(*state.Visible);
    if (state.Checked && action.isCheckable())
        action.setChecked(*state.Checked);
    if (state.Caption)
        action.setText(*state.Caption);
}

} // namespace

// Returns how many names found at least one match, not how many controls were changed: a name
// shared by two widgets and an action counts once. The root itself is not matched, only what lies
// below it.
int BindControlStates(const uilogic::ControlStateModel& model, QWidget& root)
{
    int found = 0;
    for (const auto& [name, state] : model.Controls()) {
        bool bound = false;
        for (QWidget* widget : root.findChildren<QWidget*>(name)) {
            BindWidget(state, *widget);
            bound = true;
        }
        for (QAction* action : root.findChildren<QAction*>(name)) {
            BindAction(state, *action);
            bound = true;
        }
        found += bound ? 1 : 0;
    }
    return found;
}
