#pragma once

#include <QDialog>

// A window of the new-workspace wizard that the user may leave at any time: closing it (or
// Escape) ends the wizard like its Cancel, with the workspace state reset, until a button
// hands control on to the next window.
class WizardStepDialog : public QDialog {
    Q_OBJECT
public:
    explicit WizardStepDialog(QWidget* parent = nullptr);

    // Ends the wizard: the window goes and the workspace state is reset.
    void QuitConversion();
    void reject() override { QuitConversion(); }

protected:
    // The window goes for good without ending the wizard.
    void HandOn();
    // Closing the window ends the wizard again (after a step that stayed).
    void StayInWizard() { m_quitOnUnload = true; }
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_quitOnUnload = true;
};
