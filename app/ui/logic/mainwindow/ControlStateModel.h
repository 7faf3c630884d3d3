#pragma once

// The state of a window's controls as the rules, the panel logic and the dispatcher decide
// it: per control name (an element of a control array with its index, "SizeBox(2)"), whether
// it is enabled, shown and checked, its value text and its caption. Only what was set is
// held; a binder of the forms copies it to the widgets and actions of that object name.

#include <QString>

#include <map>
#include <optional>

namespace uilogic {

struct ControlState {
    std::optional<bool> Enabled;
    std::optional<bool> Visible;
    std::optional<bool> Checked;
    std::optional<QString> Value;    // the text of a text box or the item of a list
    std::optional<QString> Caption;  // the caption of a button, label, frame or menu item

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

class ControlStateModel {
public:
    // "SizeBox(2)" for element 2 of the control array SizeBox.
    static QString ElementName(const QString& array, int index);

    void SetEnabled(const QString& name, bool value) { m_controls[name].Enabled = value; }
    void SetVisible(const QString& name, bool value) { m_controls[name].Visible = value; }
    void SetChecked(const QString& name, bool value) { m_controls[name].Checked = value; }
    void SetValue(const QString& name, const QString& value) { m_controls[name].Value = value; }
    void SetCaption(const QString& name, const QString& value) { m_controls[name].Caption = value; }

    // The state held for a control: what was never set reads as nothing.
    ControlState Of(const QString& name) const;
    // Enabled and Visible read true, Checked false, when never set (a control's defaults).
    bool IsEnabled(const QString& name) const { return Of(name).Enabled.value_or(true); }
    bool IsVisible(const QString& name) const { return Of(name).Visible.value_or(true); }
    bool IsChecked(const QString& name) const { return Of(name).Checked.value_or(false); }

    const std::map<QString, ControlState>& Controls() const { return m_controls; }
    void Clear() { m_controls.clear(); }

private:
    std::map<QString, ControlState> m_controls;
};

// Holds a guard flag (FillingInTheForm, IgnoreCutoffClick, ...) set for its lifetime and puts
// its previous value back at the end, whichever way the scope is left.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = m_previous; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace uilogic
