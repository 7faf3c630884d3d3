/*
 * Runs the name question and leaves the outcome in msName and mbCanceled. OK passes the text to
 * CheckNewPriorName and stays open while that returns a problem; Cancel, Escape and the close box
 * meet in reject().
 */
#include "app/ui/forms/dialogs/frmNewPriorName.h"

#include "app/ui/forms/dialogs/NamePrompt.h"
#include "app/workspace/lifecycle/modNewPrior.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

frmNewPriorName::frmNewPriorName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmNewPriorName");
    setWindowTitle("New Prior Name");
    const NamePromptControls c = LayOutNamePrompt(*this, "New Name", "Command1", "Command2");
    m_text = c.Text;
    m_ok = c.Ok;
    m_cancel = c.Cancel;
    connect(m_ok, &QPushButton::clicked, this, &frmNewPriorName::Command1_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmNewPriorName::Command2_Click);
}

void frmNewPriorName::ShowTheForm()
{
    // mbCanceled and msName are not reset here. Each ending sets mbCanceled, but a cancelled
    // question leaves msName as it was, so the flag has to be read first.
    m_text->clear();
    m_text->setFocus();
    exec();
}

void frmNewPriorName::UnloadTheForm()
{
    // Set before close(), because closeEvent runs inside that call and refuses the close without
    // it.
    m_unloadRequested = true;
    close();
}

void frmNewPriorName::Command1_Click()
{
    const QString name = m_text->text();
    const QString problem = modNewPrior::CheckNewPriorName(name);
    if (!problem.isEmpty()) {
        ui::MsgBox(problem);
        return;
    }
    msName = name;
    mbCanceled = false;
    accept();
}

void frmNewPriorName::Command2_Click()
{
    reject();
}

void frmNewPriorName::reject()
{
    // Cancel, Escape and the close box all end the question unanswered.
    mbCanceled = true;
    QDialog::reject();
}

void frmNewPriorName::closeEvent(QCloseEvent* event)
{
    if (m_unloadRequested) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box does not unload the dialog: the caller still reads it.
    event->ignore();
    reject();
}
