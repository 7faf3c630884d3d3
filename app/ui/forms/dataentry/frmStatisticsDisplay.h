#pragma once

#include "app/ui/logic/dataentry/StatisticsDisplayRules.h"
#include "app/ui/logic/mainwindow/PictureCommands.h"

#include <QDialog>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
namespace ui {
class EditableGrid;
}

// "Statistics": the chosen statistics of the current contaminant, of the result grid shown or
// of every included contaminant of the medium, one row each. "Options" chooses the statistics
// shown, Format > "Number" the number format of the statistic whose heading was clicked last;
// the toolbar prints the grid, writes it to a file, adds it to the current report, copies it
// to the clipboard or exports it to a workbook. Modal.
class frmStatisticsDisplay : public QDialog {
    Q_OBJECT
public:
    explicit frmStatisticsDisplay(QWidget* parent = nullptr);
    ~frmStatisticsDisplay() override;

    // 1 the current item (or the result grid shown), 2 every included contaminant of the medium.
    long GridContent() const { return m_gridContent; }
    void SetGridContent(long content) { m_gridContent = content; }

    // Loads (the marks, "Add To Report" only with an open report, the grid) and shows modally.
    void ShowStatistics();
    // Computes the statistics again and rewrites the grid.
    void FillTheGrid();
    void StatisticsMenu_Click(int statistic);
    void mnuNumber_Click();
    // A click on the heading at grid column col picks the statistic Format > Number formats.
    void HeadingClicked(int col);
    // "PrintTool", "CopyToFloppyTool", "AddToReport", "copy", "ExportToExcel".
    void Toolbar1_ButtonClick(const QString& key);

    ui::EditableGrid* Grid() const { return m_grid; }
    QAction* ToolbarButton(const QString& key) const;
    QAction* StatisticsMenu(int statistic) const { return m_items[statistic - 1]; }
    QAction* NumberMenu() const { return m_number; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The statistic Format > Number acts on; -1 for none. Kept from one showing to the next.
    static long FormatStatistic();

    // The report side, registered by the reports: adds the grid as "StatisticalTable".
    static void SetAddToReport(std::function<void(ui::EditableGrid&)> addToReport);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void WriteResultsToGrid();

    long m_gridContent = 1;
    uilogic::StatisticsTable m_table;
    QMenuBar* m_menuBar;
    QAction* m_items[uilogic::StatisticCount];
    QAction* m_number;
    QToolBar* m_toolbar;
    ui::EditableGrid* m_grid;
};

// The statistics window of the main toolbar's "StatisticsTool" and Tools > "Statistics".
class StatisticsWindowOfMain : public uilogic::StatisticsDisplay {
public:
    StatisticsWindowOfMain(QWidget* parent, std::function<void()> showMapWindow)
        : m_parent(parent), m_showMapWindow(std::move(showMapWindow))
    {
    }
    void ShowStatistics(long gridContent) override;

private:
    QWidget* m_parent;
    std::function<void()> m_showMapWindow;
};
