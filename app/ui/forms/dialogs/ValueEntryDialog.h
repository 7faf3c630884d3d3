#pragma once

// The small dialogs the windows share: value and name prompts, the message window, number
// format, statistic choices, the folder question and the file dialogs.

#include <QDialog>

class QLabel;
class QLineEdit;

// A dialog that asks for one number: a label, a text box, OK and Cancel. OK accepts only a
// number; Cancel and the close box leave it cancelled. The caller makes one dialog per
// question and unloads it after reading the answer.
class ValueEntryDialog : public QDialog {
    Q_OBJECT
public:
    ValueEntryDialog(const QString& caption, const QString& label, QWidget* parent = nullptr);

    // Asks for the value; -1E+20 asks for a new one (empty box). Returns false when cancelled,
    // leaving value as it came.
    bool AskForValue(double& value);
    // The filling alone (before the modal show) and the reading of the answer.
    void PrepareValue(double value);
    bool ReadValue(double& value) const;

    QLineEdit* txtValue() const { return m_text; }
    bool WasCanceled() const { return m_wasCanceled; }
    // "OK": only a number is accepted.
    void Command1_Click();
    // "Cancel".
    void Command2_Click();
    void reject() override { Command2_Click(); }
    void UnloadTheForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* m_text;
    bool m_wasCanceled = false;
    bool m_unloadRequested = false;
};
