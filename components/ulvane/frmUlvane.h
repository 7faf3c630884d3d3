#pragma once

// The dialog in which the user picks the reference record that is to stand for one
// contaminant: every record of the table listed by name (and CAS number where the table has
// one), the caller's name preselected, the list narrowed as the user types.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ulvane {

class frmUlvane : public QDialog {
    Q_OBJECT
public:
    explicit frmUlvane(QWidget* parent = nullptr);

    QString SourceDatabaseName;
    QString SourceRecordSetName;
    QString ChemicalName;
    QString CasNumber;
    qint32 FieldWhereMatchingNamesMayBeFound = 0;
    qint32 FieldWhereMatchingCasNumberMayBeFound = -1; // negative: the table has no CAS field

    bool ReplacementWasSelected = false;
    QString ReplacementName;
    qint32 ReplacementIndex = 0;
    QString ReplacementCasNumber;

    // Fills the list, preselects the caller's name and shows the dialog modally; returns once
    // it is hidden. A table that cannot be read is told and no dialog shown.
    void LaunchRelink();
    // The filling and preselection of LaunchRelink, without showing; false (after the
    // message) when the table could not be read.
    bool FillList();

    // Selects the first item that begins with the typed text (letter case ignored), or none;
    // the typed text stays as it is.
    void AdvanceTextWithListBoxOptions();

    void Select();
    void Cancel();

    QLineEdit* Text1() const { return m_text; }
    QListWidget* List1() const { return m_list; }
    QPushButton* SelectButton() const { return m_select; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void reject() override; // closing from the title bar or Escape acts as Cancel
    void showEvent(QShowEvent* event) override;

private:
    void ListSelectionChanged();

    QLabel* m_label;
    QLineEdit* m_text;
    QListWidget* m_list;
    QPushButton* m_select;
    QPushButton* m_cancel;
    bool m_advancing = false;
};

} // namespace ulvane
