#pragma once

// "Scenario Parameters": one of the exposure-scenario tables at a time in an editable grid,
// chosen in a list; every table is checked before it is written back, on switching to another
// table and on closing. The toolbar prints, saves, copies and exports the grid and appends it
// to an open report.

#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QStatusBar;
class QToolBar;

namespace spreadsheet {
class SpreadSheetEditor;
}

namespace humanhealth {

class frmScenarioParameterEditor : public QDialog {
    Q_OBJECT
public:
    struct Table {
        QString key;
        std::shared_ptr<dao::Recordset> recordset;
    };

    // The tables in chooser order, and the reports (their names and files) to append to.
    frmScenarioParameterEditor(std::vector<Table> tables, com::ReportHandOver& reports, QWidget* parent = nullptr);

    // Shows the first table and the window modally.
    void ShowTheForm();

    QComboBox* Combo1() const { return combo_; }
    spreadsheet::SpreadSheetEditor* SpreadSheetEditor() const { return editor_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    // The toolbar button of the key ("PrintTool", "CopyToFloppyTool", "AddToReport", "copy", "excel").
    QAction* Button(const QString& key) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window the same way, through the check.
    void reject() override;

private:
    void ChooserClicked(int index);
    // True when the grid's values pass; otherwise the user is told and the row made current.
    bool CheckScenarioParameters();
    void ShowTable(int index);
    void ButtonClicked(const QString& key);
    void SelfDocument();

    std::vector<Table> tables_;
    com::ReportHandOver& reports_;
    // The report Add To Report last chose: the preselection of the next one in this window.
    long currentReport_;
    QToolBar* toolbar_;
    QComboBox* combo_;
    spreadsheet::SpreadSheetEditor* editor_;
    QStatusBar* status_;
    QString shownName_;
    int shownIndex_ = -1;
    bool reverting_ = false;
};

} // namespace humanhealth
