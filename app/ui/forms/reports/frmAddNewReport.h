#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

// "Add New Report": asks for a report's file name and the folder it goes into, makes the
// report's own folder there and starts its page (an existing report file is left as it is),
// and hands both back. Closing it with Cancel or its close box cancels.
class frmAddNewReport : public QDialog {
    Q_OBJECT
public:
    explicit frmAddNewReport(QWidget* parent = nullptr);

    QLineEdit* txtReportName() const { return m_name; }
    // The folder the report's own folder is made in, and the button that asks for it.
    QLineEdit* txtFolder() const { return m_folder; }
    QPushButton* cmdChooseFolder() const { return m_choose; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCanceled() const { return m_cancel; }

    // The directories of the open reports, from 1; writing the number resizes them.
    long NumberOfExistingReportNames() const { return long(m_directories.size()); }
    void setNumberOfExistingReportNames(long count);
    QString ReportDirectories(long alIndex) const;
    void setReportDirectories(long alIndex, const QString& directory);

    bool Cancelled() const { return m_cancelled; }
    QString NewReportDirectory() const { return m_newDirectory; }
    QString NewReportName() const { return m_newName; }

    void cmdOK_Click();
    void cmdCanceled_Click();
    void cmdChooseFolder_Click();

    // The close box and Escape cancel as Cancel does.
    void reject() override;

private:
    void Cancel();

    QLineEdit* m_name = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_choose = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QStringList m_directories;
    bool m_cancelled = true;
    QString m_newDirectory;
    QString m_newName;
};
