/*
 * Builds one radio button per statistic code and runs the choice as a modal question. Clicks only
 * record a code in m_lastSelected; ShowStatisticalOptions hands it to the caller after OK. Every
 * way out hides the dialog and leaves its answer in m_canceled.
 */
#include "app/ui/forms/dialogs/StatisticalOptionsDialog.h"

#include "app/ui/forms/dialogs/OkCancelRow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Caption(int code)
{
    switch (code) {
    case 6:
        return QStringLiteral("Maximum Value");
    case 16:
        return QStringLiteral("Maximum Detected Value**");
    case 17:
        return QStringLiteral("Mean**");
    case 18:
        return QStringLiteral("UCL95**");
    // Code 20 is the one entry of Codes without a case of its own, so it takes its caption here.
    default:
        return QStringLiteral("Minimum of Max Detect and UCL95**");
    }
}

} // namespace

StatisticalOptionsDialog::StatisticalOptionsDialog(const QString& objectName, const QString& caption,
                                                   const QString& topLabel, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QLabel(topLabel);
    top->setObjectName("Label1");
    top->setWordWrap(true);
    layout->addWidget(top);
    auto* group = new QButtonGroup(this);
    for (int code : Codes) {
        auto* option = new QRadioButton(Caption(code));
        option->setObjectName(QStringLiteral("optStatisticalOptions(%1)").arg(code));
        group->addButton(option, code);
        m_options[code] = option;
        layout->addWidget(option);
        // The code is captured by value, so each button keeps its own. The clicked signal comes
        // from the user only, not from setChecked.
        connect(option, &QRadioButton::clicked, this, [this, code] { m_lastSelected = code; });
    }
    auto* note = new QLabel(QStringLiteral("**If a detection ID field has been specified during setup, then these values "
                                           "will be zero when current calculation contains no detected data."));
    note->setObjectName("Label2");
    note->setWordWrap(true);
    layout->addWidget(note);
    const OkCancelButtons buttons = AddHidingOkCancelRow(*this, *layout, m_canceled);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    setFixedWidth(360);
}

QRadioButton* StatisticalOptionsDialog::optStatisticalOptions(int code) const
{
    const auto found = m_options.find(code);
    return found == m_options.end() ? nullptr : found->second;
}

void StatisticalOptionsDialog::ShowStatisticalOptions(qint32& current, qint32& newCode, bool detectionFieldIsAvailable,
                                                      bool& canceled)
{
    // at() finds both entries because the constructor fills the map from Codes.
    m_options.at(16)->setEnabled(detectionFieldIsAvailable);
    m_options.at(20)->setEnabled(detectionFieldIsAvailable);
    // With 20 stored and no detection field, option 20 is disabled and both codes become 6. This
    // happens before the dialog is shown, so it holds even after Cancel.
    if (QRadioButton* option = optStatisticalOptions(current); option && !option->isEnabled()) {
        current = 6;
        newCode = 6;
    }
    // Checking the option below emits no clicked signal, so the starting code is recorded here; OK
    // without a click returns it.
    m_lastSelected = current;
    if (QRadioButton* option = optStatisticalOptions(current))
        option->setChecked(true);
    // Preset to cancelled, so that only the OK button can turn the answer into an accepted one.
    m_canceled = true;
    exec();
    canceled = m_canceled;
    if (!canceled)
        newCode = m_lastSelected;
}

void StatisticalOptionsDialog::reject()
{
    m_canceled = true;
    hide();
}

void StatisticalOptionsDialog::closeEvent(QCloseEvent* event)
{
    // The dialog is never unloaded through its close box: it counts as Cancel.
    event->ignore();
    m_canceled = true;
    hide();
}
