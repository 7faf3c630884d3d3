#include "humanhealth/forms/ParameterEditorWindow.h"

#include "components/quillet/IQuillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "humanhealth/forms/GridBlock.h"
#include "humanhealth/forms/frmHTMLRiskOptions.h"
#include "humanhealth/model/ComponentServices.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QPalette>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace humanhealth {

ParameterEditorWindow::ParameterEditorWindow(com::ReportHandOver& reports, const QString& caption,
                                             const ButtonTips& tips, QWidget* parent)
    : QDialog(parent), reports_(reports), currentReport_(reports.CurrentReport())
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    // Light grey behind the toolbar; a palette, so the dialogs it opens keep theirs.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    const std::pair<QString, QString> buttons[] = {{QStringLiteral("PrintTool"), QStringLiteral("Print")},
                                                   {QStringLiteral("CopyToFloppyTool"), QStringLiteral("CopyToFloppy")},
                                                   {QStringLiteral("AddToReport"), QStringLiteral("Add To Report")},
                                                   {QStringLiteral("copy"), tips.copy},
                                                   {QStringLiteral("excel"), tips.excel}};
    for (const auto& [key, tip] : buttons) {
        QAction* action = toolbar_->addAction(tip);
        action->setObjectName(key);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, k = key] { ButtonClicked(k); });
    }
    layout->addWidget(toolbar_);
    top_ = new QVBoxLayout;
    top_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top_);
    editor_ = new spreadsheet::SpreadSheetEditor(this);
    layout->addWidget(editor_, 1);
    status_ = new QStatusBar(this);
    status_->setObjectName(QStringLiteral("StatusBar1"));
    status_->setSizeGripEnabled(false);
    status_->setFixedHeight(12);
    layout->addWidget(status_);
}

QAction* ParameterEditorWindow::Button(const QString& key) const
{
    return ui::ActionNamed(*toolbar_, key);
}

void ParameterEditorWindow::ShowAddToReportWhenReportsExist()
{
    if (QAction* add = Button(QStringLiteral("AddToReport")))
        add->setVisible(reports_.NumberOfReports() > 0);
}

bool ParameterEditorWindow::CheckTheGrid()
{
    // What the user is still typing counts as entered.
    editor_->CommitEditBox();
    const auto invalid = FirstInvalidEntry();
    if (!invalid)
        return true;
    ui::MsgBox(invalid->message, ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
    editor_->setRow(invalid->row);
    editor_->setCol(invalid->column);
    return false;
}

void ParameterEditorWindow::closeEvent(QCloseEvent* event)
{
    if (ShowsATable()) {
        if (!CheckTheGrid()) {
            event->ignore();
            return;
        }
        editor_->UpdateRecordSetNow();
    }
    event->accept();
    // Ends the modal run; the dialog's own close handling would come back here through reject.
    QDialog::reject();
}

void ParameterEditorWindow::reject()
{
    close();
}

void ParameterEditorWindow::ButtonClicked(const QString& key)
{
    const ui::EditableGrid& grid = *editor_->TheGrid();
    if (key == QLatin1String("PrintTool"))
        editor_->PrintGrid(PrintsLandscape());
    else if (key == QLatin1String("CopyToFloppyTool"))
        editor_->CopyGridContentsToFile();
    else if (key == QLatin1String("copy"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->CopyToClipboard(r1, r2, c1, c2); });
    else if (key == QLatin1String("excel"))
        ForSelectedBlock(grid, [this](int r1, int r2, int c1, int c2) { editor_->ExportGridToExcel(r1, r2, c1, c2); });
    else if (key == QLatin1String("AddToReport"))
        SelfDocument();
}

void ParameterEditorWindow::SelfDocument()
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
        if (!writer || !writer->MakeTableFromMSFlexGrid(reports_.TemporaryFile(currentReport_), ReportTableTitle(),
                                                        editor_->TheGrid(), &error))
            ui::MsgBox(QStringLiteral("The table could not be added to the report: ") + error, ui::MsgButtons::OkOnly,
                       QString::fromLatin1(kComponentTitle));
    }
    reports_.AddToListOfModifiedReports(currentReport_);
}

} // namespace humanhealth
