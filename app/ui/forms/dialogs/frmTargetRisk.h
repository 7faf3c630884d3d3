#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Target Values": the target health index of noncarcinogens and the target risk of
// carcinogens. One instance per main window; "OK" with valid entries stores them and hides
// the dialog, the close box keeps what was stored. The boxes are filled from the stored values
// each time the dialog is shown, never while the user types.
class frmTargetRisk : public QDialog {
    Q_OBJECT
public:
    // The main window's instance, made on first use.
    static frmTargetRisk* Instance(QWidget* mainWindow);

    // Fills the boxes from the stored values, centres the dialog and shows it modally.
    void ShowTheForm();

    QLineEdit* Text1(int index) const { return index == 0 ? m_index : m_risk; }
    QPushButton* Command1() const { return m_ok; }
    void Command1_Click();

private:
    explicit frmTargetRisk(QWidget* parent);
    QLineEdit* m_index;
    QLineEdit* m_risk;
    QPushButton* m_ok;
};
