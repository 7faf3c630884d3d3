#pragma once

// The pages of the custom analysis import wizard. Each is modal, hides itself when the user
// leaves it and keeps its result for the set-up to read; the close box counts as Cancel.

#include "custom/OstrelComponent.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ostrel {

// A page whose close box and Escape act as its Cancel.
class OstrelPage : public QDialog {
    Q_OBJECT
public:
    explicit OstrelPage(QWidget* parent = nullptr);
    bool Canceled = true;
    // Centres the page and shows it modally; returns when it has hidden itself.
    void ShowPage();

protected:
    void reject() override;
    void Leave(bool canceled);
};

class frmOstrelStartup : public OstrelPage {
    Q_OBJECT
public:
    explicit frmOstrelStartup(QWidget* parent = nullptr);
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QPushButton* m_next;
    QPushButton* m_cancel;
};

class frmOstrelFileName : public OstrelPage {
    Q_OBJECT
public:
    explicit frmOstrelFileName(TablePicker picker, QWidget* parent = nullptr);
    QString DataFileName;
    qint32 FileType = 0;
    QString ImportTableName;
    QString AnalysisName;

    void Browse();
    void Next();

    QLineEdit* FileNameEntry() const { return m_fileName; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    TablePicker m_picker;
    QLineEdit* m_fileName;
    QPushButton* m_browse;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

class frmOstrelNameAlreadyExists : public OstrelPage {
    Q_OBJECT
public:
    explicit frmOstrelNameAlreadyExists(QWidget* parent = nullptr);
    QString AnalysisName;
    // Empties the entry field.
    void InitializeForm();

    QLineEdit* NameEntry() const { return m_name; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QLineEdit* m_name;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

class frmColumnDefinitionsForOstrel : public OstrelPage {
    Q_OBJECT
public:
    explicit frmColumnDefinitionsForOstrel(QWidget* parent = nullptr);
    // Fills both lists with the column names ("(none)" last of the CAS list) and selects the
    // first entry of each.
    void SetColumnFields(const QStringList& columnNames);
    qint32 NamesColumnIndex() const { return m_namesIndex; }
    qint32 CasNumbersColumnIndex() const { return m_casIndex; }

    QComboBox* NamesList() const { return m_names; }
    QComboBox* CasNumbersList() const { return m_casNumbers; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QStringList m_columnNames;
    qint32 m_namesIndex = 0;
    qint32 m_casIndex = 0;
    QComboBox* m_names;
    QComboBox* m_casNumbers;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

// "Importing information . . .": a label and a bar for a long import.
class frmOstrelProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit frmOstrelProgressForm(QWidget* parent = nullptr);
    QLabel* ProgressLabel() const { return m_label; }
    QProgressBar* ProgressBar() const { return m_bar; }

private:
    QLabel* m_label;
    QProgressBar* m_bar;
};

} // namespace ostrel
