#include "humanhealth/forms/frmScenarioParameterEditor.h"

#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/EditorFields.h"
#include "platform/ui/EditableGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace humanhealth {

frmScenarioParameterEditor::frmScenarioParameterEditor(std::vector<Table> tables, com::ReportHandOver& reports,
                                                       QWidget* parent)
    : ParameterEditorWindow(reports, QStringLiteral("Scenario Parameters"),
                            {QStringLiteral("Copy"), QStringLiteral("Export to Excel")}, parent),
      tables_(std::move(tables))
{
    setObjectName(QStringLiteral("frmScenarioParameterEditor"));
    resize(751, 383);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setFixedWidth(260);
    auto* comboRow = new QHBoxLayout;
    comboRow->setContentsMargins(3, 0, 0, 0);
    comboRow->addWidget(combo_);
    comboRow->addStretch();
    TopArea()->addLayout(comboRow);
    connect(combo_, &QComboBox::currentIndexChanged, this, &frmScenarioParameterEditor::ChooserClicked);
}

void frmScenarioParameterEditor::ShowTheForm()
{
    ShowAddToReportWhenReportsExist();
    combo_->blockSignals(true);
    combo_->clear();
    for (const Table& table : tables_)
        combo_->addItem(table.key);
    combo_->setCurrentIndex(-1);
    combo_->blockSignals(false);
    if (!tables_.empty())
        combo_->setCurrentIndex(0);
    exec();
}

void frmScenarioParameterEditor::ChooserClicked(int index)
{
    if (reverting_) {
        reverting_ = false;
        return;
    }
    if (index < 0 || index >= int(tables_.size()))
        return;
    if (!shownName_.isEmpty()) {
        if (!CheckTheGrid()) {
            reverting_ = true;
            combo_->setCurrentIndex(shownIndex_);
            return;
        }
        SpreadSheetEditor()->UpdateRecordSetNow();
    }
    ShowTable(index);
}

void frmScenarioParameterEditor::ShowTable(int index)
{
    dao::Recordset& recordset = *tables_[std::size_t(index)].recordset;
    std::vector<qint32> fixed{0};
    for (const char* name : {"Description", "Symbol", "Unit"}) {
        const qint32 at = FieldLocationGivenFieldName(recordset, QString::fromLatin1(name));
        if (at >= 0)
            fixed.push_back(at);
    }
    spreadsheet::SpreadSheetEditor* editor = SpreadSheetEditor();
    editor->setReadOnly(false);
    editor->ViewTheRecordSet(&recordset, fixed, HiddenTableIndexer(recordset), 1);
    shownName_ = combo_->itemText(index);
    shownIndex_ = index;
    ui::EditableGrid* grid = editor->TheGrid();
    if (grid->Rows() > 1 && grid->Cols() > 3)
        grid->setCurrentCell(1, 3);
}

std::optional<modEditorEntryChecks::InvalidEntry> frmScenarioParameterEditor::FirstInvalidEntry() const
{
    const ui::EditableGrid* grid = SpreadSheetEditor()->TheGrid();
    return modEditorEntryChecks::CheckScenarioParameters(
        grid->Rows(), grid->Cols(), [grid](int row, int column) { return grid->TextMatrix(row, column); });
}

QString frmScenarioParameterEditor::ReportTableTitle() const
{
    return combo_->currentText();
}

} // namespace humanhealth
