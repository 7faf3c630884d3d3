#include "app/ui/forms/dataentry/frmAddANewContaminant.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/clsMediaData.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmAddANewContaminant::frmAddANewContaminant(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAddANewContaminant");
    setWindowTitle("New Contaminant");
    setModal(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Contaminant Name"), 0, 0);
    m_nameBox = new QLineEdit;
    m_nameBox->setObjectName("Text1");
    layout->addWidget(m_nameBox, 0, 1);
    layout->addWidget(new QLabel("CAS Number (optional)"), 1, 0);
    m_casBox = new QLineEdit;
    m_casBox->setObjectName("Text2");
    layout->addWidget(m_casBox, 1, 1);
    layout->addWidget(new QLabel("Media"), 2, 0);
    m_media = new QComboBox;
    m_media->setObjectName("cmbMediaChoices");
    layout->addWidget(m_media, 2, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &frmAddANewContaminant::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &frmAddANewContaminant::Command2_Click);
    m_nameBox->setMinimumWidth(240);
}

QString frmAddANewContaminant::MediaChoices(long index) const
{
    return (index >= 1 && index <= m_mediaChoices.size()) ? m_mediaChoices[int(index - 1)] : QString();
}

void frmAddANewContaminant::SetMediaChoices(long index, const QString& code)
{
    if (index < 1)
        return;
    while (m_mediaChoices.size() < index)
        m_mediaChoices << QString();
    m_mediaChoices[int(index - 1)] = code;
}

void frmAddANewContaminant::PrepareQuestions()
{
    m_canceled = false;
    m_nameBox->clear();
    m_casBox->clear();
    m_media->clear();
    int selection = -1;
    for (long i = 1; i <= m_mediaChoices.size(); ++i) {
        const QString& code = m_mediaChoices[int(i - 1)];
        if (!Offered(code))
            continue;
        m_media->addItem(code, qlonglong(i));
        if (i == m_mediaChoicesIndex)
            selection = m_media->count() - 1;
    }
    m_media->setCurrentIndex(selection);
}

void frmAddANewContaminant::ShowNewContaminantQuestions()
{
    PrepareQuestions();
    if (m_caller)
        setParent(m_caller, windowFlags());
    modMiscellaneousCode::CenterTheForm(this);
    exec();
}

void frmAddANewContaminant::Command1_Click()
{
    m_canceled = false;
    // Without a name, or while no medium is chosen, the dialog stays for the user to finish.
    if (m_nameBox->text().isEmpty() || m_media->currentIndex() < 0)
        return;
    m_name = m_nameBox->text();
    m_casNumber = m_casBox->text();
    m_mediaChoicesIndex = m_media->currentData().toLongLong();
    hide();
    done(QDialog::Accepted);
}

void frmAddANewContaminant::Command2_Click()
{
    m_canceled = true;
    hide();
    done(QDialog::Rejected);
}

void frmAddANewContaminant::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Command2_Click();
}

NewContaminantAnswer AskForNewContaminant(const clsMediaData& media, QWidget* callingWindow)
{
    frmAddANewContaminant dialog(callingWindow);
    for (qint32 i = 1; i <= clsMediaData::NumberOfMedia; ++i)
        dialog.SetMediaChoices(i, media.MediaString(i));
    dialog.SetMediaChoicesIndex(media.MediaID());
    dialog.SetFormWhoIsCallingMe(callingWindow);
    dialog.ShowNewContaminantQuestions();
    NewContaminantAnswer answer;
    answer.ok = !dialog.Canceled();
    if (answer.ok) {
        answer.name = dialog.ContaminantName();
        answer.casNumber = dialog.CASNumber();
        answer.medium = dialog.MediaChoicesIndex();
    }
    return answer;
}
