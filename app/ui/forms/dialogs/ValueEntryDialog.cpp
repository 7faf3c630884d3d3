/*
 * Asks for one number in a modal box: PrepareValue fills it, exec() waits, and ReadValue parses
 * the text once more. OK keeps the dialog open until the text parses, and the other endings go
 * through Command2_Click, which sets m_wasCanceled.
 */
#include "app/ui/forms/dialogs/ValueEntryDialog.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Marks "no value yet". It is compared exactly, so callers must pass this very number to get an
// empty box.
constexpr double kNoValue = -1E+20;
}

ValueEntryDialog::ValueEntryDialog(const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(label), 0, 0);
    m_text = new QLineEdit;
    m_text->setObjectName("txtValue");
    layout->addWidget(m_text, 0, 1, 1, 2);
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    layout->addWidget(ok, 1, 1);
    layout->addWidget(cancel, 1, 2);
    connect(ok, &QPushButton::clicked, this, &ValueEntryDialog::Command1_Click);
    connect(cancel, &QPushButton::clicked, this, &ValueEntryDialog::Command2_Click);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

void ValueEntryDialog::PrepareValue(double value)
{
    // Clears a cancel left from an earlier question, which would make ReadValue return false.
    m_wasCanceled = false;
    m_text->setText(value == kNoValue ? QString() : runtime::GeneralNumberText(value));
}

bool ValueEntryDialog::ReadValue(double& value) const
{
    if (m_wasCanceled)
        return false;
    return runtime::TryParseNumber(m_text->text(), value);
}

bool ValueEntryDialog::AskForValue(double& value)
{
    PrepareValue(value);
    exec();
    return ReadValue(value);
}

void ValueEntryDialog::Command1_Click()
{
    double value = 0;
    if (m_text->text().isEmpty() || !runtime::TryParseNumber(m_text->text(), value)) {
        ui::MsgBox("You must enter a valid numerical value.");
        return;
    }
    m_wasCanceled = false;
    done(QDialog::Accepted);
}

void ValueEntryDialog::Command2_Click()
{
    m_wasCanceled = true;
    done(QDialog::Rejected);
}

void ValueEntryDialog::UnloadTheForm()
{
    // The flag must be set before close(), which delivers the close event at once; otherwise
    // closeEvent would treat it as Cancel.
    m_unloadRequested = true;
    close();
}

void ValueEntryDialog::closeEvent(QCloseEvent* event)
{
    if (m_unloadRequested) {
        QDialog::closeEvent(event);
        return;
    }
    // The close is refused, and Command2_Click ends exec() through done() instead, so the caller
    // can still read the answer.
    event->ignore();
    Command2_Click();
}
