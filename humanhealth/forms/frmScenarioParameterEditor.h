#pragma once

// "Scenario Parameters": one of the exposure-scenario tables at a time in an editable grid,
// chosen in a list; every table is checked before it is written back, on switching to another
// table and on closing. The toolbar prints, saves, copies and exports the grid and appends it
// to an open report.

#include "humanhealth/forms/ParameterEditorWindow.h"
#include "platform/dao/Database.h"

#include <memory>
#include <vector>

class QComboBox;

namespace humanhealth {

class frmScenarioParameterEditor : public ParameterEditorWindow {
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

protected:
    std::optional<modEditorEntryChecks::InvalidEntry> FirstInvalidEntry() const override;
    bool ShowsATable() const override { return !shownName_.isEmpty(); }
    QString ReportTableTitle() const override;

private:
    void ChooserClicked(int index);
    void ShowTable(int index);

    std::vector<Table> tables_;
    QComboBox* combo_;
    QString shownName_;
    int shownIndex_ = -1;
    bool reverting_ = false;
};

} // namespace humanhealth
