#include "app/ui/forms/dialogs/frmNewPriorName.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/lifecycle/modNewPrior.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ui::Twips;

} // namespace

frmNewPriorName::frmNewPriorName(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmNewPriorName");
    setWindowTitle("New Prior Name");
    auto* label = new QLabel("New Name", this);
    label->setObjectName("Label1");
    label->setGeometry(Twips(240, 240, 3855, 375));
    m_text = new QLineEdit(this);
    m_text->setObjectName("Text1");
    m_text->setGeometry(Twips(240, 600, 4455, 375));
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("Command1");
    m_ok->setGeometry(Twips(1080, 1080, 1095, 315));
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("Command2");
    m_cancel->setGeometry(Twips(2520, 1080, 1095, 315));
    connect(m_ok, &QPushButton::clicked, this, &frmNewPriorName::Command1_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmNewPriorName::Command2_Click);
    setFixedSize(5355 / 15, 1485 / 15);
    modMiscellaneousCode::CenterTheForm(this);
}

void frmNewPriorName::ShowTheForm()
{
    m_text->clear();
    m_text->setFocus();
    exec();
}

void frmNewPriorName::UnloadTheForm()
{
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
