#include "app/ui/forms/dialogs/frmNumberFormat.h"

#include "app/ui/forms/dialogs/OkCancelRow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmNumberFormat::frmNumberFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmNumberFormat");
    setWindowTitle("Number Format");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Number Format"));
    label->setObjectName("Label1");
    layout->addWidget(label);
    m_combo = new QComboBox;
    m_combo->setObjectName("Combo1");
    m_combo->setEditable(true);
    // A typed format stays in the box; it is never added to the list.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->addItems({"General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific", "#.#E-###",
                       "#.##E-###", "#.###E-###", "#.####E-###"});
    layout->addWidget(m_combo);
    const OkCancelButtons buttons = AddHidingOkCancelRow(*this, *layout, m_canceled);
    m_ok = buttons.Ok;
    m_cancel = buttons.Cancel;
    setFixedWidth(260);
}

void frmNumberFormat::ShowNumberFormat(QString& format)
{
    m_combo->setEditText(format);
    m_canceled = true;
    exec();
    if (!m_canceled)
        format = m_combo->currentText();
}

void frmNumberFormat::UnloadThisForm()
{
    m_allowUnload = true;
    close();
}

void frmNumberFormat::reject()
{
    m_canceled = true;
    hide();
}

void frmNumberFormat::closeEvent(QCloseEvent* event)
{
    m_canceled = true;
    if (m_allowUnload) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}
