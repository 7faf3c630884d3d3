#pragma once

// "Update Reports": the report to add to and the documentation components of the result, one
// check box per component the result offers, ticked and enabled as its tracker says. "Add to
// Report" writes the ticks back and appends; "Cancel" adds nothing. Only the two buttons
// dismiss it.

#include "app/reports/modReportGenerators.h"
#include "app/workspace/clsDocumentationTracker.h"

#include <QDialog>
#include <QPointer>

#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmDocumentationOptions : public QDialog {
    Q_OBJECT
public:
    frmDocumentationOptions(clsDocumentationTracker& tracker, modDatabaseOperations::OpenReportList& reports,
                            const modHTMLDocumenter::ReportServices& services, QWidget* formThatCalledMe = nullptr);

    void setFormThatCalledMe(QWidget* form) { m_caller = form; }
    clsDocumentationTracker& DocumentationTracker() const { return m_tracker; }

    // The check boxes of the offered components, and the report list.
    void SetupTheForm();
    void SetupTheReportNames();
    // The report chosen and the ticks of the enabled boxes into the tracker.
    void ReadTheForm();

    QComboBox* Combo1() const { return m_combo; }
    QCheckBox* chkDocumentation(long component) const;
    QPushButton* cmdAddToReport() const { return m_add; }
    QPushButton* Command1() const { return m_cancel; }

    void Combo1_Click(int index);
    void cmdAddToReport_Click();
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    clsDocumentationTracker& m_tracker;
    modDatabaseOperations::OpenReportList& m_reports;
    const modHTMLDocumenter::ReportServices& m_services;
    QPointer<QWidget> m_caller;
    QLabel* m_label;
    QComboBox* m_combo;
    QGroupBox* m_frame;
    std::map<long, QCheckBox*> m_boxes;
    QPushButton* m_add;
    QPushButton* m_cancel;
    bool m_dismissing = false;
};
