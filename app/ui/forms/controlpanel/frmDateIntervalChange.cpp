#include "app/ui/forms/controlpanel/frmDateIntervalChange.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmDateIntervalChange::frmDateIntervalChange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("frmDateIntervalChange");
    setWindowTitle("Set Date Range");
    auto* layout = new QGridLayout(this);
    m_label = new QLabel;
    m_label->setObjectName("Label1");
    m_label->setWordWrap(true);
    layout->addWidget(m_label, 0, 0, 1, 3);
    layout->addWidget(new QLabel("From"), 1, 0);
    m_from = new QLineEdit;
    m_from->setObjectName("txtFrom");
    layout->addWidget(m_from, 1, 1, 1, 2);
    layout->addWidget(new QLabel("To"), 2, 0);
    m_to = new QLineEdit;
    m_to->setObjectName("txtTo");
    layout->addWidget(m_to, 2, 1, 1, 2);
    m_ok = new QPushButton("OK");
    m_ok->setObjectName("Command1");
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel");
    m_cancel->setObjectName("Command2");
    layout->addWidget(m_ok, 3, 1);
    layout->addWidget(m_cancel, 3, 2);
    connect(m_ok, &QPushButton::clicked, this, &frmDateIntervalChange::Command1_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmDateIntervalChange::Command2_Click);
    // About 3030 x 1935 twips.
    resize(202, 129);
    setMinimumWidth(240);
    modMiscellaneousCode::CenterTheForm(this);
}

bool frmDateIntervalChange::OrderedDates(const QString& fromText, const QString& toText, QString& earlier,
                                         QString& later)
{
    QDate from;
    QDate to;
    if (!runtime::TryParseDate(fromText, from) || !runtime::TryParseDate(toText, to))
        return false;
    if (to < from)
        std::swap(from, to);
    earlier = runtime::ShortDateText(from);
    later = runtime::ShortDateText(to);
    return true;
}

void frmDateIntervalChange::PrepareDates(const QString& minimumDate, const QString& maximumDate, const QString& start,
                                         const QString& end)
{
    m_cancelled = false;
    m_label->setText("Dates range from " + minimumDate + " to " + maximumDate + ".");
    m_from->setText(start);
    m_to->setText(end);
}

bool frmDateIntervalChange::ReadDates(QString& start, QString& end) const
{
    if (m_cancelled)
        return false;
    start = m_from->text();
    end = m_to->text();
    return true;
}

void frmDateIntervalChange::ShowDateChangeForm(const QString& minimumDate, const QString& maximumDate, QString& start,
                                               QString& end, bool& ok)
{
    PrepareDates(minimumDate, maximumDate, start, end);
    exec();
    ok = ReadDates(start, end);
}

void frmDateIntervalChange::Command1_Click()
{
    QString earlier;
    QString later;
    if (!OrderedDates(m_from->text(), m_to->text(), earlier, later)) {
        m_cancelled = true;
        ui::MsgBox("You must enter valid dates such as (mm/dd/yy).");
        return;
    }
    m_cancelled = false;
    m_from->setText(earlier);
    m_to->setText(later);
    done(QDialog::Accepted);
}

void frmDateIntervalChange::Command2_Click()
{
    m_cancelled = true;
    done(QDialog::Rejected);
}

void frmDateIntervalChange::UnloadDateChangeForm()
{
    m_unloadPermitted = true;
    close();
}

void frmDateIntervalChange::closeEvent(QCloseEvent* event)
{
    if (m_unloadPermitted) {
        event->accept();
        return;
    }
    // The close box is Cancel: the dialog hides and its owner still reads and unloads it.
    event->ignore();
    Command2_Click();
}
