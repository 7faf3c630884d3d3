/*
 * Gives a wizard window two ways to go: HandOn hides it and deletes it later, while closing it
 * with m_quitOnUnload set goes through QuitConversion, which also resets the workspace state.
 */
#include "app/ui/forms/newworkspace/WizardStepDialog.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"

#include <QCloseEvent>

WizardStepDialog::WizardStepDialog(QWidget* parent) : QDialog(parent) { setAttribute(Qt::WA_DeleteOnClose); }

void WizardStepDialog::HandOn()
{
    m_quitOnUnload = false;
    hide();
    // Deletion waits for the event loop because the call may come from this window's own button or
    // close event.
    deleteLater();
}

void WizardStepDialog::QuitConversion()
{
    HandOn();
    modMiscellaneousCode::ResetWorkspaceState();
}

void WizardStepDialog::closeEvent(QCloseEvent* event)
{
    if (m_quitOnUnload) {
        event->ignore();
        QuitConversion();
        return;
    }
    QDialog::closeEvent(event);
}
