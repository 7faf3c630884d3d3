#pragma once

// "Chemical Parameters": every row of the workspace's toxicological table in an editable grid,
// the contaminant's texts fixed at the left and its key never shown. The values are checked and
// written back when the window closes; printing is on landscape pages.

#include "humanhealth/forms/ParameterEditorWindow.h"
#include "platform/dao/Recordset.h"

#include <memory>

namespace humanhealth {

class frmToxicologicalEditor : public ParameterEditorWindow {
    Q_OBJECT
public:
    frmToxicologicalEditor(std::shared_ptr<dao::Recordset> table, com::ReportHandOver& reports,
                           QWidget* parent = nullptr);

    // Shows the table and the window modally.
    void ShowTheForm();

protected:
    std::optional<modEditorEntryChecks::InvalidEntry> FirstInvalidEntry() const override;
    bool ShowsATable() const override { return shown_; }
    QString ReportTableTitle() const override { return windowTitle(); }
    bool PrintsLandscape() const override { return true; }

private:
    std::shared_ptr<dao::Recordset> table_;
    bool shown_ = false;
};

} // namespace humanhealth
