#include "humanhealth/forms/frmScenarioParameterEditor.h"

#include "components/quillet/IQuillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/GridBlock.h"
#include "humanhealth/forms/frmHTMLRiskOptions.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/parameters/modEditorEntryChecks.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QPalette>
#include <QComboBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace humanhealth {

namespace {

// The field's 0-based position in the recordset, -1 when it has none of that name.
qint32 FieldPosition(const dao::Recordset& recordset, const QString& name)
{
    for (int i = 0; i < recordset.FieldCount(); ++i)
        if (recordset.Fields(i).Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

frmScenarioParameterEditor::frmScenarioParameterEditor(std::vector<Table> tables, com::ReportHandOver& reports,
                                                       QWidget* parent)
    : QDialog(parent), tables_(std::move(tables)), reports_(reports), currentReport_(reports.CurrentReport())
{
    setWindowTitle(QStringLiteral("Scenario Parameters"));
    setObjectName(QStringLiteral("frmScenarioParameterEditor"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Light grey behind the toolbar and chooser; a palette, so the dialogs it opens keep theirs.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    resize(751, 383);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    const std::pair<const char*, const char*> buttons[] = {{"PrintTool", "Print"},
                                                           {"CopyToFloppyTool", "CopyToFloppy"},
                                                           {"AddToReport", "Add To Report"},
                                                           {"copy", "Copy"},
                                                           {"excel", "Export to Excel"}};
    for (const auto& [key, tip] : buttons) {
        QAction* action = toolbar_->addAction(QString::fromLatin1(tip));
        action->setObjectName(QString::fromLatin1(key));
        action->setToolTip(QString::fromLatin1(tip));
        connect(action, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { ButtonClicked(k); });
    }
    layout->addWidget(toolbar_);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setFixedWidth(260);
    auto* comboRow = new QHBoxLayout;
    comboRow->setContentsMargins(3, 0, 0, 0);
    comboRow->addWidget(combo_);
    comboRow->addStretch();
    layout->addLayout(comboRow);
    editor_ = new spreadsheet::SpreadSheetEditor(this);
    layout->addWidget(editor_, 1);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    status_->setFixedHeight(12);
    layout->addWidget(status_);
    connect(combo_, &QComboBox::currentIndexChanged, this, &frmScenarioParameterEditor::ChooserClicked);
}

QAction* frmScenarioParameterEditor::Button(const QString& key) const
{
    for (QAction* action : toolbar_->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

void frmScenarioParameterEditor::ShowTheForm()
{
    // Add To Report only where a report was handed over.
    if (QAction* add = Button(QStringLiteral("AddToReport")))
        add->setVisible(reports_.NumberOfReports() > 0);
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
        if (!CheckScenarioParameters()) {
            reverting_ = true;
            combo_->setCurrentIndex(shownIndex_);
            return;
        }
        editor_->UpdateRecordSetNow();
    }
    ShowTable(index);
}

void frmScenarioParameterEditor::ShowTable(int index)
{
    dao::Recordset& recordset = *tables_[std::size_t(index)].recordset;
    std::vector<qint32> fixed{0};
    for (const char* name : {"Description", "Symbol", "Unit"}) {
        const qint32 at = FieldPosition(recordset, QString::fromLatin1(name));
        if (at >= 0)
            fixed.push_back(at);
    }
    std::vector<qint32> hidden{0};
    const qint32 indexer = FieldPosition(recordset, QStringLiteral("TableIndexer"));
    if (indexer >= 0)
        hidden.push_back(indexer);
    editor_->setReadOnly(false);
    editor_->ViewTheRecordSet(&recordset, fixed, hidden, 1);
    shownName_ = combo_->itemText(index);
    shownIndex_ = index;
    ui::EditableGrid* grid = editor_->TheGrid();
    if (grid->Rows() > 1 && grid->Cols() > 3)
        grid->setCurrentCell(1, 3);
}

bool frmScenarioParameterEditor::CheckScenarioParameters()
{
    // What the user is still typing counts as entered.
    editor_->CommitEditBox();
    ui::EditableGrid* grid = editor_->TheGrid();
    const auto invalid = modEditorEntryChecks::CheckScenarioParameters(
        grid->Rows(), grid->Cols(), [grid](int row, int column) { return grid->TextMatrix(row, column); });
    if (!invalid)
        return true;
    ui::MsgBox(invalid->message, ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
    editor_->setRow(invalid->row);
    return false;
}

void frmScenarioParameterEditor::closeEvent(QCloseEvent* event)
{
    if (!shownName_.isEmpty()) {
        if (!CheckScenarioParameters()) {
            event->ignore();
            return;
        }
        editor_->UpdateRecordSetNow();
        shownName_.clear();
    }
    event->accept();
    // Ends the modal run; the dialog's own close handling would come back here through reject.
    QDialog::reject();
}

void frmScenarioParameterEditor::reject()
{
    close();
}

void frmScenarioParameterEditor::ButtonClicked(const QString& key)
{
    const ui::EditableGrid& grid = *editor_->TheGrid();
    if (key == QLatin1String("PrintTool"))
        editor_->PrintGrid();
    else if (key == QLatin1String("CopyToFloppyTool"))
        editor_->CopyGridContentsToFile();
    else if (key == QLatin1String("copy"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->CopyToClipboard(r1, r2, c1, c2); });
    else if (key == QLatin1String("excel"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->ExportGridToExcel(r1, r2, c1, c2); });
    else if (key == QLatin1String("AddToReport"))
        SelfDocument();
}

void frmScenarioParameterEditor::SelfDocument()
{
    if (reports_.NumberOfReports() < 1) {
        ui::MsgBox(QStringLiteral("You must have at least one available report before using this feature."),
                   ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
        return;
    }
    frmHTMLRiskOptions options(this);
    options.setResults(1);
    options.setModels(4);
    options.setScenarioParameters(4);
    options.setToxicologicalParameters(4);
    for (long i = 1; i <= reports_.NumberOfReports(); ++i)
        options.setAutoDocumentationReportNames(i, reports_.ReportName(i));
    options.setCurrentAutoReportID(currentReport_);
    options.ShowHTMLRiskOptions();
    if (options.Canceled())
        return;
    currentReport_ = options.CurrentAutoReportID();
    if (options.Results() == 1) {
        // What the user is still typing belongs to the table appended.
        editor_->CommitEditBox();
        QString error;
        const auto writer =
            com::CreateObject<quillet::IQuillet>(QString::fromLatin1(quillet::kQuilletClassId), &error);
        if (!writer || !writer->MakeTableFromMSFlexGrid(reports_.TemporaryFile(currentReport_),
                                                        combo_->currentText(), editor_->TheGrid(), &error))
            ui::MsgBox(QStringLiteral("The table could not be added to the report: ") + error, ui::MsgButtons::OkOnly,
                       QString::fromLatin1(kComponentTitle));
    }
    reports_.AddToListOfModifiedReports(currentReport_);
}

} // namespace humanhealth
