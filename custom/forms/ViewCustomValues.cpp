#include "custom/forms/ViewCustomValues.h"

#include "components/spreadsheet/SpreadSheetEditor.h"
#include "custom/forms/ReportChoice.h"
#include "custom/screening/SpreadsheetLayout.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolBar>

namespace ostrel {

frmGeneralSpreadsheet::frmGeneralSpreadsheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("General Spreadsheet"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(8505 / 15, 4725 / 15);
    m_toolbar = new QToolBar(this);
    const struct {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap picture;
    } buttons[] = {{"PrintTool", "Print", QStyle::SP_FileDialogDetailedView},
                   {"Copy", "Copy To Clipboard", QStyle::SP_FileDialogContentsView},
                   {"CopyToFloppy", "Copy to File", QStyle::SP_DialogSaveButton},
                   {"AddToReport", "Add To Report", QStyle::SP_FileDialogNewFolder},
                   {"ExportToExcel", "Export To Excel", QStyle::SP_ArrowRight}};
    for (const auto& b : buttons) {
        QAction* action = m_toolbar->addAction(style()->standardIcon(b.picture), QString::fromLatin1(b.tip));
        action->setObjectName(QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.tip));
        const QString key = QString::fromLatin1(b.key);
        connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
    }
    m_editor = new spreadsheet::SpreadSheetEditor(this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_ok->setGeometry(2760 / 15, 0, 1215 / 15, 255 / 15 + 8);
    m_cancel->setGeometry(4320 / 15, 0, 1215 / 15, 255 / 15 + 8);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_editor->UpdateRecordSetNow();
        hide();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QAction* frmGeneralSpreadsheet::ToolbarButton(const QString& key) const
{
    return m_toolbar->findChild<QAction*>(key);
}

void frmGeneralSpreadsheet::reject()
{
    // The close box and Escape leave like Cancel: nothing written.
    hide();
}

void frmGeneralSpreadsheet::PlaceControls()
{
    if (isMinimized())
        return;
    m_toolbar->setGeometry(0, 0, width(), m_toolbar->sizeHint().height());
    const SpreadsheetPlacement p =
        PlaceSpreadsheet(height(), m_toolbar->height(), m_ok->height(), m_editor->height());
    if (p.controlHeight > 0)
        m_editor->setGeometry(0, p.controlTop, width(), p.controlHeight);
    m_ok->move(m_ok->x(), p.buttonTop);
    m_cancel->move(m_cancel->x(), p.buttonTop);
}

void frmGeneralSpreadsheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceControls();
}

void frmGeneralSpreadsheet::LaunchTheSpreadSheet()
{
    if (QAction* add = ToolbarButton(QStringLiteral("AddToReport")))
        add->setEnabled(modReportAddition::MayAddToReport(Reports));
    setWindowTitle(UserFormCaption);
    m_editor->setReadOnly(ReadOnly);
    m_editor->ViewTheRecordSet(RecordsetToShow, FieldsToBeFixedColumns, FieldsToSuppress, NumberOfFixedRows);
    ui::CenterTheForm(this);
    PlaceControls();
    exec();
}

void frmGeneralSpreadsheet::ToolbarButtonClick(const QString& key)
{
    ui::EditableGrid* grid = m_editor->TheGrid();
    // A single cell stands for the whole grid, header row and fixed columns included.
    const auto block = [grid](const std::function<void(int, int, int, int)>& act) {
        if (grid->Row() == grid->RowSel() && grid->Col() == grid->ColSel())
            act(0, grid->Rows() - 1, 0, grid->Cols() - 1);
        else
            act(grid->Row(), grid->RowSel(), grid->Col(), grid->ColSel());
    };
    if (key == QLatin1String("ExportToExcel")) {
        block([this](int r1, int r2, int c1, int c2) { m_editor->ExportGridToExcel(r1, r2, c1, c2); });
    } else if (key == QLatin1String("Copy")) {
        block([this](int r1, int r2, int c1, int c2) { m_editor->CopyToClipboard(r1, r2, c1, c2); });
    } else if (key == QLatin1String("AddToReport")) {
        // What the user is still typing belongs to the table appended.
        m_editor->CommitEditBox();
        modReportAddition::AddGridToReport(Reports, ReportId, WindowAdditionSteps(this, grid));
    } else if (key == QLatin1String("CopyToFloppy")) {
        m_editor->CopyGridContentsToFile();
    } else if (key == QLatin1String("PrintTool")) {
        m_editor->PrintGrid();
    }
}

void ViewCustomValues::Set(std::vector<qint32>& list, qint32 index, qint32 value)
{
    if (index < 0)
        return;
    if (std::size_t(index) >= list.size())
        list.resize(std::size_t(index) + 1, 0);
    list[std::size_t(index)] = value;
}

void ViewCustomValues::ViewCustomValuesInASpreadSheet()
{
    frmGeneralSpreadsheet window(QApplication::activeWindow());
    window.RecordsetToShow = m_rows;
    window.FieldsToSuppress = m_suppressed;
    window.FieldsToBeFixedColumns = m_fixed;
    window.UserFormCaption = m_caption;
    // The header row is the one fixed row, whatever the caller asked.
    window.NumberOfFixedRows = 1;
    window.ReadOnly = m_readOnly;
    window.ReportId = m_reports.CurrentReport();
    for (long i = 1; i <= m_reports.NumberOfReports(); ++i) {
        window.Reports.setTemporaryFile(i, m_reports.TemporaryFile(i));
        window.Reports.setReportName(i, m_reports.ReportName(i));
        window.Reports.setReportDirectory(i, m_reports.ReportDirectory(i));
    }
    window.LaunchTheSpreadSheet();
    m_reports.ClearModifiedReports();
    for (long i = 1; i <= window.Reports.NumberOfModifiedReports(); ++i) {
        long report = 0;
        if (window.Reports.ModifiedReports(i, report))
            m_reports.AddToListOfModifiedReports(report);
    }
}

} // namespace ostrel
