#include "app/ui/forms/dialogs/frmTargetRisk.h"

#include "app/ui/logic/mainwindow/TargetValues.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

frmTargetRisk* frmTargetRisk::Instance(QWidget* mainWindow)
{
    auto* found = mainWindow ? mainWindow->findChild<frmTargetRisk*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return found ? found : new frmTargetRisk(mainWindow);
}

frmTargetRisk::frmTargetRisk(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Target Values"));
    setObjectName(QStringLiteral("frmTargetRisk"));
    m_index = new QLineEdit(this);
    m_index->setObjectName(QStringLiteral("Text1_0"));
    m_risk = new QLineEdit(this);
    m_risk->setObjectName(QStringLiteral("Text1_1"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setDefault(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Target Health Index (Noncarcinogens)"), m_index);
    form->addRow(QStringLiteral("Target Risk (Carcinogens)"), m_risk);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &frmTargetRisk::Command1_Click);
}

void frmTargetRisk::ShowTheForm()
{
    const ProgramState& s = State();
    if (s.RiskParameters) {
        m_index->setText(runtime::NumberToText(s.RiskParameters->TargetIndex()));
        m_risk->setText(runtime::NumberToText(s.RiskParameters->TargetRisk()));
    }
    ui::CenterTheForm(this);
    exec();
}

void frmTargetRisk::Command1_Click()
{
    double index = 0, risk = 0;
    if (!uilogic::CheckTargetValues(m_index->text(), m_risk->text(), index, risk)) {
        ui::MsgBox(uilogic::InvalidTargetValuesText());
        return;
    }
    ProgramState& s = State();
    if (s.RiskParameters) {
        s.RiskParameters->setTargetRisk(risk);
        s.RiskParameters->setTargetIndex(index);
    }
    accept();
}
