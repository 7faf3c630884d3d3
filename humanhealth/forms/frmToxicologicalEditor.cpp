#include "humanhealth/forms/frmToxicologicalEditor.h"

#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/EditorFields.h"
#include "platform/ui/EditableGrid.h"

namespace humanhealth {

frmToxicologicalEditor::frmToxicologicalEditor(std::shared_ptr<dao::Recordset> table, com::ReportHandOver& reports,
                                               QWidget* parent)
    : ParameterEditorWindow(reports, QStringLiteral("Chemical Parameters"),
                            {QStringLiteral("copy"), QStringLiteral("Export To Excel")}, parent),
      table_(std::move(table))
{
    setObjectName(QStringLiteral("frmToxicologicalEditor"));
    resize(826, 383);
}

void frmToxicologicalEditor::ShowTheForm()
{
    ShowAddToReportWhenReportsExist();
    if (table_ && table_->IsOpen()) {
        // The name, CAS number, analyte type, volatility and health type stay fixed.
        const std::vector<qint32> fixed{0, 0, 1, 2, 3, 4};
        spreadsheet::SpreadSheetEditor* editor = SpreadSheetEditor();
        editor->setReadOnly(false);
        editor->ViewTheRecordSet(table_.get(), fixed, HiddenTableIndexer(*table_), 1);
        shown_ = true;
    }
    exec();
}

std::optional<modEditorEntryChecks::InvalidEntry> frmToxicologicalEditor::FirstInvalidEntry() const
{
    const ui::EditableGrid* grid = SpreadSheetEditor()->TheGrid();
    return modEditorEntryChecks::CheckToxicologicalEntries(
        grid->Rows(), grid->Cols(), [grid](int row, int column) { return grid->TextMatrix(row, column); });
}

} // namespace humanhealth
