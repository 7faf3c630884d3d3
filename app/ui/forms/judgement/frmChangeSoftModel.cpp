#include "app/ui/forms/judgement/frmChangeSoftModel.h"

#include "app/ui/forms/judgement/HardDataLists.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmChangeSoftModel::frmChangeSoftModel(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmChangeSoftModel");
    setWindowTitle("Hard Data Support");
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Hard Data");
    auto* grid = new QGridLayout(frame);
    m_media = new QComboBox;
    m_media->setObjectName("cmbMediaType");
    m_names = new QComboBox;
    m_names->setObjectName("cmbChemicalName");
    m_threshold = new QLineEdit;
    m_threshold->setObjectName("txtThreshold");
    grid->addWidget(new QLabel("Media"), 0, 0);
    grid->addWidget(m_media, 0, 1);
    grid->addWidget(new QLabel("Name"), 1, 0);
    grid->addWidget(m_names, 1, 1);
    grid->addWidget(new QLabel("Threshold"), 2, 0);
    grid->addWidget(m_threshold, 2, 1);
    m_media->setMinimumWidth(220);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &frmChangeSoftModel::OK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmChangeSoftModel::Cancel_Click);
    m_lists = std::make_unique<HardDataLists>(m_media, m_names);
}

frmChangeSoftModel::~frmChangeSoftModel() = default;

long frmChangeSoftModel::HardDataChemicalId() const { return m_lists->Chosen(); }

void frmChangeSoftModel::Fill(double threshold, long link, const modProfessionalJudgmentData::HardDataChoices& choices)
{
    m_threshold->setText(QString::number(threshold, 'g', 15));
    m_lists->Fill(choices, link);
}

bool frmChangeSoftModel::ShowChangeSoftModelForm(double& threshold, long& link,
                                                 const modProfessionalJudgmentData::HardDataChoices& choices)
{
    Fill(threshold, link, choices);
    m_canceled = true;
    modMiscellaneousCode::CenterTheForm(this);
    exec();
    if (m_canceled)
        return false;
    link = m_lists->Chosen();
    runtime::TryParseNumber(m_threshold->text(), threshold);
    return true;
}

bool frmChangeSoftModel::CheckForm()
{
    if (uilogic::EntryIsNumeric(m_threshold->text()))
        return true;
    ui::MsgBox(QStringLiteral("You must enter a valid threshold value."));
    m_threshold->setFocus();
    return false;
}

void frmChangeSoftModel::OK_Click()
{
    if (!CheckForm())
        return;
    m_canceled = false;
    hide();
    done(QDialog::Accepted);
}

void frmChangeSoftModel::Cancel_Click()
{
    m_canceled = true;
    hide();
    done(QDialog::Rejected);
}

void frmChangeSoftModel::UnloadTheForm()
{
    m_unloadRequested = true;
    close();
}

void frmChangeSoftModel::closeEvent(QCloseEvent* event)
{
    if (m_unloadRequested) {
        event->accept();
        return;
    }
    event->ignore();
    Cancel_Click();
}
