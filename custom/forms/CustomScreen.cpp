#include "custom/forms/CustomScreen.h"

#include "components/tamblor/GridToClipBoard.h"
#include "components/tamblor/Tamblor.h"
#include "custom/forms/ReportChoice.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace ostrel {

frmOstrelTable::frmOstrelTable(QWidget* parent)
    : QDialog(parent), m_clipboard(std::make_unique<tamblor::GridToClipBoard>())
{
    setWindowTitle(QStringLiteral("Custom Analysis"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolbar = new QToolBar;
    const struct {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap picture;
    } buttons[] = {{"CopyToFloppy", "Copy to File", QStyle::SP_DialogSaveButton},
                   {"Copy", "Copy To Clipboard", QStyle::SP_FileDialogContentsView},
                   {"Print", "Print", QStyle::SP_FileDialogDetailedView},
                   {"Report", "Add To Report", QStyle::SP_FileDialogNewFolder},
                   {"Excel", "ExportToExcel", QStyle::SP_ArrowRight}};
    for (const auto& b : buttons) {
        QAction* action = m_toolbar->addAction(style()->standardIcon(b.picture), QString::fromLatin1(b.tip));
        action->setObjectName(QString::fromLatin1(b.key));
        const QString key = QString::fromLatin1(b.key);
        connect(action, &QAction::triggered, this, [this, key] { ToolbarButtonClick(key); });
    }
    layout->addWidget(m_toolbar);
    m_grid = new ui::EditableGrid;
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    m_clipboard->setMSFlexGrid(m_grid);
    resize(12495 / 15, 6855 / 15);
}

frmOstrelTable::~frmOstrelTable() = default;

QAction* frmOstrelTable::ToolbarButton(const QString& key) const
{
    return m_toolbar->findChild<QAction*>(key);
}

bool frmOstrelTable::eventFilter(QObject* watched, QEvent* event)
{
    // The grid's keys: Ctrl+C copies the selected block.
    if (watched == m_grid && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const qint32 code = key->key() == Qt::Key_Control ? 17 : qint32(key->key());
        if (event->type() == QEvent::KeyPress)
            m_clipboard->KeyDownResponse(code, m_grid->Row(), m_grid->RowSel(), m_grid->Col(), m_grid->ColSel());
        else
            m_clipboard->KeyUpResponse(code);
    }
    return QDialog::eventFilter(watched, event);
}

void frmOstrelTable::ShowScreeningValues(dao::Database& workspace, const QString& tableName,
                                         const std::vector<modScreeningGrid::ScreeningRow>& rows,
                                         qint32 namesFieldIndex, qint32 casNumberFieldIndex)
{
    if (rows.empty()) {
        ui::MsgBox(QStringLiteral("There are no contaminants to screen against. Terminating . . ."));
        return;
    }
    if (QAction* report = ToolbarButton(QStringLiteral("Report")))
        report->setEnabled(modReportAddition::MayAddToReport(Reports));
    modScreeningGrid::ScreeningGrid grid;
    try {
        grid = modScreeningGrid::BuildScreeningGrid(workspace, tableName, rows, namesFieldIndex, casNumberFieldIndex);
    } catch (const dao::DaoError& error) {
        ui::MsgBox(QStringLiteral("An error (%1) occured while reading the values of %2.").arg(error.description(), tableName));
        return;
    }
    m_grid->Clear();
    m_grid->SetCols(int(grid.header.size()));
    m_grid->SetRows(int(grid.rows.size()) + 1);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);
    for (int j = 0; j < grid.header.size(); ++j)
        m_grid->SetTextMatrix(0, j, grid.header[j]);
    for (int i = 0; i < int(grid.rows.size()); ++i)
        for (int j = 0; j < grid.rows[std::size_t(i)].size(); ++j)
            m_grid->SetTextMatrix(i + 1, j, grid.rows[std::size_t(i)][j]);
    m_grid->resizeColumnsToContents();
    ui::CenterTheForm(this);
    exec();
}

void frmOstrelTable::ToolbarButtonClick(const QString& key)
{
    if (key == QLatin1String("Print")) {
        tamblor::Tamblor().WriteGridResultsToPrinter(m_grid);
    } else if (key == QLatin1String("Report")) {
        modReportAddition::AddGridToReport(Reports, ReportId, WindowAdditionSteps(this, m_grid));
    } else if (key == QLatin1String("Copy")) {
        m_clipboard->CopyContentsOfAnMSFlexGridToTheClipboard(m_grid, m_grid->Row(), m_grid->RowSel(), m_grid->Col(),
                                                              m_grid->ColSel());
    } else if (key == QLatin1String("CopyToFloppy")) {
        tamblor::Tamblor().WriteGridResultsToFile(m_grid);
    } else if (key == QLatin1String("Excel")) {
        tamblor::Tamblor().ExportGridToExcel(m_grid, m_grid->Row(), m_grid->RowSel(), m_grid->Col(), m_grid->ColSel());
    }
}

modScreeningGrid::ScreeningRow* CustomScreen::Row(qint32 row)
{
    if (row < 1)
        return nullptr;
    if (std::size_t(row) > m_rows.size())
        m_rows.resize(std::size_t(row));
    return &m_rows[std::size_t(row) - 1];
}

void CustomScreen::setRepresentativeConcentrations(qint32 row, double concentration)
{
    if (auto* r = Row(row))
        r->concentration = concentration;
}

void CustomScreen::setCustomIndexes(qint32 row, qint32 key)
{
    if (auto* r = Row(row))
        r->customIndex = key;
}

qint32 CustomScreen::CustomIndexes(qint32 row) const
{
    return row >= 1 && std::size_t(row) <= m_rows.size() ? m_rows[std::size_t(row) - 1].customIndex : 0;
}

void CustomScreen::setContaminantNames(qint32 row, const QString& name)
{
    if (auto* r = Row(row))
        r->contaminantName = name;
}

void CustomScreen::ShowScreeningResults()
{
    if (m_rows.empty()) {
        ui::MsgBox(QStringLiteral("There are no items to screen against the custom values. Terminating . . ."));
        return;
    }
    frmOstrelTable window(QApplication::activeWindow());
    for (long i = 1; i <= m_reports.NumberOfReports(); ++i) {
        window.Reports.setTemporaryFile(i, m_reports.TemporaryFile(i));
        window.Reports.setReportName(i, m_reports.ReportName(i));
    }
    window.ReportId = m_reports.CurrentReport();
    window.ShowScreeningValues(m_workspace, m_table, m_rows, m_namesField, m_casField);
    m_reports.ClearModifiedReports();
    for (long i = 1; i <= window.Reports.NumberOfModifiedReports(); ++i) {
        long report = 0;
        if (window.Reports.ModifiedReports(i, report))
            m_reports.AddToListOfModifiedReports(report);
    }
}

} // namespace ostrel
