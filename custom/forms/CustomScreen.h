#pragma once

// The screening results window and the class the program creates it through.

#include "custom/OstrelComponent.h"
#include "custom/screening/modScreeningGrid.h"

#include <QDialog>
#include <QObject>

#include <memory>
#include <vector>

class QToolBar;

namespace tamblor {
class GridToClipBoard;
}
namespace ui {
class EditableGrid;
}

namespace ostrel {

class frmOstrelTable : public QDialog {
    Q_OBJECT
public:
    explicit frmOstrelTable(QWidget* parent = nullptr);
    ~frmOstrelTable() override;

    com::ReportHandOver Reports;
    long ReportId = 0;

    // Fills the grid from the table and shows the window modally; with no row to screen it
    // says so and shows nothing.
    void ShowScreeningValues(dao::Database& workspace, const QString& tableName,
                             const std::vector<modScreeningGrid::ScreeningRow>& rows, qint32 namesFieldIndex,
                             qint32 casNumberFieldIndex);
    // The toolbar's commands by key ("Print", "Report", "Copy", "CopyToFloppy", "Excel").
    void ToolbarButtonClick(const QString& key);

    ui::EditableGrid* Grid() const { return m_grid; }
    QAction* ToolbarButton(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolBar* m_toolbar;
    ui::EditableGrid* m_grid;
    std::unique_ptr<tamblor::GridToClipBoard> m_clipboard;
};

class CustomScreen : public QObject, public ICustomScreen {
    Q_OBJECT
public:
    com::ReportHandOver& Reports() override { return m_reports; }
    void setCustomValues(const dao::Database& workspace, const QString& tableName) override
    {
        m_workspace = workspace;
        m_table = tableName;
    }
    void setNamesFieldIndex(qint32 index) override { m_namesField = index; }
    void setCASNumberFieldIndex(qint32 index) override { m_casField = index; }
    void setRepresentativeConcentrations(qint32 row, double concentration) override;
    void setCustomIndexes(qint32 row, qint32 key) override;
    qint32 CustomIndexes(qint32 row) const override;
    void setContaminantNames(qint32 row, const QString& name) override;
    void ShowScreeningResults() override;

private:
    modScreeningGrid::ScreeningRow* Row(qint32 row);

    com::ReportHandOver m_reports;
    dao::Database m_workspace;
    QString m_table;
    qint32 m_namesField = 0;
    qint32 m_casField = 0;
    std::vector<modScreeningGrid::ScreeningRow> m_rows;  // row i at index i - 1
};

} // namespace ostrel
