#include "app/ui/forms/dialogs/frmSummedRiskReport.h"

#include "platform/ui/EditableGrid.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QCursor>

#include <cmath>

frmSummedRiskReport::frmSummedRiskReport(QWidget* parent)
    : QDialog(parent), m_table(1), m_grid(new ui::EditableGrid(this))
{
    setWindowTitle(QStringLiteral("Summed Risk Report Summary"));
    setObjectName(QStringLiteral("frmSummedRiskReport"));
    m_grid->setObjectName(QStringLiteral("Grid1"));
    resize(640, 300);
}

void frmSummedRiskReport::setSummedRiskResultsArraySize(long size)
{
    m_table.assign(std::size_t(std::max(0L, size)) + 1, {});
}

void frmSummedRiskReport::setSummedRiskResultsArray(long row, long column, const QString& text)
{
    if (row < 0 || column < 0 || column > 3)
        return;
    if (std::size_t(row) >= m_table.size())
        m_table.resize(std::size_t(row) + 1);
    m_table[std::size_t(row)][std::size_t(column)] = text;
}

void frmSummedRiskReport::Form_Load()
{
    ui::CenterTheForm(this);
    const int rows = std::max(1, int(m_table.size()));
    m_grid->SetRows(rows);
    m_grid->SetCols(3);
    m_grid->SetFixedRows(rows > 1 ? 1 : 0);
    m_grid->SetFixedCols(0);
    m_grid->SetTextMatrix(0, 0, QStringLiteral("Name"));
    m_grid->SetTextMatrix(0, 1, QStringLiteral("Number of Unestimated Blocks"));
    m_grid->SetTextMatrix(0, 2, QStringLiteral("All zero blocks (risk may not be available)"));
    for (int c = 0; c < 3; ++c)
        m_grid->SetColWidth(c, int(std::lround(m_grid->width() * 0.3)));
    for (int r = 1; r < int(m_table.size()); ++r)
        for (int c = 1; c <= 3; ++c)
            m_grid->SetTextMatrix(r, c - 1, m_table[std::size_t(r)][std::size_t(c)]);
    // A row that says why a contaminant was left out is read whole, its lines wrapped.
    m_grid->resizeRowsToContents();
}

void frmSummedRiskReport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!isMinimized())
        m_grid->setGeometry(rect());
}

void frmSummedRiskReport::ShowSummedRiskReport(QWidget* parent, const std::vector<std::array<QString, 3>>& rows)
{
    frmSummedRiskReport window(parent);
    window.setSummedRiskResultsArraySize(long(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            window.setSummedRiskResultsArray(long(r) + 1, c + 1, rows[r][std::size_t(c)]);
    window.m_grid->setGeometry(window.rect());
    window.Form_Load();
    // The map's hourglass gives way to the normal pointer while the summary is read.
    int held = 0;
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
        ++held;
    }
    window.exec();
    for (int i = 0; i < held; ++i)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
