/*
 * Builds the modal window in which the user picks an open report and ticks components, then passes
 * both to the appending code. The constructor lays out the widgets and fills them from the tracker
 * and the report list, which are held by reference and must outlive the dialog. A pick in the
 * combo reaches the tracker at once, while ticks stay in the boxes until the add button reads them
 * back. Both reject and closeEvent refuse until a button handler has set m_dismissing.
 */
#include "app/reports/frmDocumentationOptions.h"

#include "app/reports/modAddToReport.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The form's twips at the usual 15 twips a pixel.
int Px(int twips) { return twips / 15; }

} // namespace

frmDocumentationOptions::frmDocumentationOptions(clsDocumentationTracker& tracker,
                                                 modDatabaseOperations::OpenReportList& reports,
                                                 const modHTMLDocumenter::ReportServices& services,
                                                 QWidget* formThatCalledMe)
    : QDialog(formThatCalledMe), m_tracker(tracker), m_reports(reports), m_services(services),
      m_caller(formThatCalledMe)
{
    setWindowTitle(QStringLiteral("Update Reports"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    setModal(true);
    setFixedSize(Px(3720), Px(7200));

    m_label = new QLabel(QStringLiteral("Select a Report"), this);
    m_label->setGeometry(Px(180), Px(255), Px(1770), Px(225));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("Combo1"));
    m_combo->setGeometry(Px(105), Px(570), Px(3390), Px(315));
    m_frame = new QGroupBox(QStringLiteral("Components of Current Result"), this);
    m_frame->setGeometry(Px(105), Px(1110), Px(3510), Px(5580));
    m_add = new QPushButton(QStringLiteral("Add to Report"), this);
    m_add->setObjectName(QStringLiteral("cmdAddToReport"));
    m_add->setGeometry(Px(240), Px(6765), Px(1455), Px(315));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command1"));
    m_cancel->setGeometry(Px(2010), Px(6765), Px(1395), Px(315));

    // activated fires on a user's pick, not on setCurrentIndex, so filling the combo in
    // SetupTheReportNames leaves the tracker's report alone.
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &frmDocumentationOptions::Combo1_Click);
    connect(m_add, &QPushButton::clicked, this, &frmDocumentationOptions::cmdAddToReport_Click);
    connect(m_cancel, &QPushButton::clicked, this, &frmDocumentationOptions::Command1_Click);

    SetupTheForm();
}

QCheckBox* frmDocumentationOptions::chkDocumentation(long component) const
{
    // Null for a component the result does not offer, since SetupTheForm makes no box for it.
    const auto it = m_boxes.find(component);
    return it == m_boxes.end() ? nullptr : it->second;
}

void frmDocumentationOptions::SetupTheForm()
{
    // The components the result offers, in number order, one under the other.
    int shown = 0;
    for (long k = 1; k <= clsDocumentationTracker::kNumberOfDocumentationOptions; ++k) {
        if (!m_tracker.DocumentationOptionAvailable(k))
            continue;
        // Rows follow the count of boxes shown, not the component number, so skipped components
        // leave no gap. If 1 and 4 are the first two offered, 4 gets the second row at 20 + 18 =
        // 38 pixels. A nineteenth row ends at 20 + 19 * 18 = 362, inside the frame's 372.
        ++shown;
        auto* box = new QCheckBox(m_tracker.DocumentationOptionNames(k), m_frame);
        box->setObjectName(QStringLiteral("chkDocumentation%1").arg(k));
        // Tighter than the template's own height, so that all nineteen fit in the frame.
        box->setGeometry(Px(135), Px(300) + Px(270) * (shown - 1), Px(3510) - 2 * Px(135), Px(270));
        box->setChecked(m_tracker.DocumentationOptionChecked(k));
        box->setEnabled(m_tracker.DocumentationOptionEnabled(k));
        m_boxes[k] = box;
    }
    SetupTheReportNames();
}

void frmDocumentationOptions::SetupTheReportNames()
{
    m_combo->clear();
    for (long i = 1; i <= m_reports.alNumberOfReports; ++i)
        m_combo->addItem(m_reports.asHTMLReportNames(i));
    // Reports count from 1 and combo rows from 0. With no valid current report the combo keeps its
    // own default: the first row, or -1 when the list is empty.
    if (m_reports.alReportId >= 1 && m_reports.alReportId <= m_reports.alNumberOfReports)
        m_combo->setCurrentIndex(int(m_reports.alReportId - 1));
}

void frmDocumentationOptions::ReadTheForm()
{
    // Clearing every component first also drops old ticks on those that have no box here.
    for (long k = 1; k <= clsDocumentationTracker::kNumberOfDocumentationOptions; ++k)
        m_tracker.setDocumentationOptionChecked(k, false);
    // A box the state did not allow is never taken, whatever it shows.
    for (const auto& [k, box] : m_boxes)
        if (box->isChecked() && box->isEnabled())
            m_tracker.setDocumentationOptionChecked(k, true);
}

void frmDocumentationOptions::Combo1_Click(int index)
{
    if (index >= 0 && index < m_reports.alNumberOfReports)
        m_tracker.setReportID(index + 1);
}

void frmDocumentationOptions::cmdAddToReport_Click()
{
    // Hidden first, and the caller repainted at once, so that the dialog does not linger on screen
    // while the components are appended. The hidden boxes still hold their ticks for ReadTheForm.
    hide();
    if (m_caller) {
        m_caller->raise();
        m_caller->activateWindow();
        m_caller->repaint();
    }
    ReadTheForm();
    modHTMLDocumenter::AddChosenComponents(m_tracker, long(m_combo->currentIndex()) + 1, m_reports, m_services);
    m_dismissing = true;
    accept();
}

void frmDocumentationOptions::Command1_Click()
{
    // The ticks are not read back, but a report already picked in the combo stays set in the
    // tracker.
    hide();
    m_dismissing = true;
    QDialog::reject();
}

void frmDocumentationOptions::reject()
{
    // Escape and the frame's close box do not dismiss it; Cancel does.
    if (m_dismissing)
        QDialog::reject();
}

// The frame's close box arrives here and Escape in reject, so both need the same guard.
void frmDocumentationOptions::closeEvent(QCloseEvent* event)
{
    if (m_dismissing)
        event->accept();
    else
        event->ignore();
}
