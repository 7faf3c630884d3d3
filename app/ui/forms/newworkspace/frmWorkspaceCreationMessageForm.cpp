#include "app/ui/forms/newworkspace/frmWorkspaceCreationMessageForm.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

frmWorkspaceCreationMessageForm::frmWorkspaceCreationMessageForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmWorkspaceCreationMessageForm");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Please wait . . .");
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setObjectName("WorkspaceMessageBox");
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(340);
    layout->addWidget(m_label);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmWorkspaceCreationMessageForm::showEvent(QShowEvent* event)
{
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
    QDialog::showEvent(event);
}

void frmWorkspaceCreationMessageForm::closeEvent(QCloseEvent* event) { event->ignore(); }
