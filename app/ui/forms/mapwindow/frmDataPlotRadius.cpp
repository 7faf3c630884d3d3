#include "app/ui/forms/mapwindow/frmDataPlotRadius.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"

#include <QGridLayout>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmDataPlotRadius& frmDataPlotRadius::Instance()
{
    static QPointer<frmDataPlotRadius> kept;
    if (!kept)
        kept = new frmDataPlotRadius;
    return *kept;
}

frmDataPlotRadius::frmDataPlotRadius(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmDataPlotRadius");
    setWindowTitle("Set Plot Radius");
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel("Circle Radius", this);
    label->setObjectName("Label1");
    m_radius = new QLineEdit(this);
    m_radius->setObjectName("radiuschoice");
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("Command1");
    m_ok->setDefault(true);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_radius, 0, 1);
    layout->addWidget(m_ok, 1, 0, 1, 2, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &frmDataPlotRadius::Command1_Click);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void frmDataPlotRadius::ShowTheFactor()
{
    const clsPictureProperties* p = State().PictureProperties.get();
    m_radius->setText(p ? runtime::NumberToText(p->RadiusMultiplier) : QString());
}

void frmDataPlotRadius::showEvent(QShowEvent* event)
{
    ShowTheFactor();
    QDialog::showEvent(event);
}

void frmDataPlotRadius::Command1_Click()
{
    double value = 0;
    const QString text = m_radius->text();
    if (text.isEmpty() || !runtime::TryParseNumber(text, value) || !(value > 0)) {
        ui::MsgBox("You must enter a numerical value greater than zero (e.g. 1 or .5).");
        // The box shows the stored factor again once the message has gone.
        ShowTheFactor();
        return;
    }
    if (State().PictureProperties)
        State().PictureProperties->RadiusMultiplier = value;
    accept();
}
