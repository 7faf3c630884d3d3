#pragma once

#include <QString>

// What one window asks of another: press a toolbar key, re-apply the enablement rules, redraw,
// refresh the control panel, put a question to the user, show a dialog of the map window. The
// windows implement it (questions through ui::MsgBox), so the logic that makes these calls
// runs in tests against a fake that records them.
namespace uilogic {

// The buttons of a question and the answer, as the message box offers them.
enum class QuestionButtons { OkOnly, YesNo, YesNoCancel };
enum class QuestionAnswer { Ok, Yes, No, Cancel };

class WindowInterface {
public:
    virtual ~WindowInterface() = default;

    // Presses the main toolbar's key with this key text, as a click would.
    virtual void PressToolbarKey(const QString& key) = 0;
    // Re-applies the rules that enable, show and check every command and panel control.
    virtual void ApplyRules() = 0;
    // Redraws the picture now shown without recomputing it; twoDimensionalOnly keeps the
    // drawing in the 2-D picture while the 3-D view is on.
    virtual void Redraw(bool twoDimensionalOnly) = 0;
    // Whether the main window's menu item of this name ("ProbabilityMenu") carries its check
    // mark: the Maps menu marks the kind of picture now shown.
    virtual bool MenuIsChecked(const QString& menu) const = 0;
    // The picture now shown no longer matches its documentation: the add-to-report command
    // stays disabled until the next picture enables it.
    virtual void WithdrawAddToReport() = 0;
    // Makes the control panel show the current state again.
    virtual void RefreshControlPanel() = 0;
    // Release the map window's Space Definition Manager and Select tools before the data are
    // queried or drawn anew (the manager stores or drops its working polygons).
    virtual void TurnOffSpaceDefinitionManagerForNewDataQuery() = 0;
    virtual void TurnOffSelectToolForNewDataQuery() = 0;

    // A message box: the text, its buttons, the answer.
    virtual QuestionAnswer Ask(const QString& text, QuestionButtons buttons) = 0;
    // A message with only OK.
    void Tell(const QString& text) { Ask(text, QuestionButtons::OkOnly); }

    // Shows the new-name dialog of a space definition modally; it writes the accepted name
    // into the slot CurrentSpaceDefinition names and returns only with a name.
    virtual void AskForNewDefinitionName() = 0;
    // Refreshes the Space Definition Manager's list.
    virtual void UpdateSpaceDefinitionForm() = 0;
};

} // namespace uilogic
