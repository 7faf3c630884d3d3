/*
 * Shows a message and a progress bar in a window that outlives the user's attempts to close it,
 * because a close counts only after UnloadMessageBox has set m_mayUnload.
 */
#include "app/ui/forms/dialogs/frmGeneralMessageForm.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

frmGeneralMessageForm::frmGeneralMessageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmGeneralMessageForm");
    // An accepted close deletes the window, so it must be created with new and its pointer not
    // used after UnloadMessageBox.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_message = new QLabel;
    m_message->setObjectName("lblMessage");
    m_message->setMinimumWidth(320);
    layout->addWidget(m_message);
    m_bar = new QProgressBar;
    m_bar->setObjectName("ProgressBar");
    layout->addWidget(m_bar);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmGeneralMessageForm::UnloadMessageBox()
{
    m_mayUnload = true;
    close();
}

void frmGeneralMessageForm::closeEvent(QCloseEvent* event)
{
    if (!m_mayUnload) {
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}
