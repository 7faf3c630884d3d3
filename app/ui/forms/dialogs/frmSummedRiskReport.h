#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

namespace ui {
class EditableGrid;
}

// "Summed Risk Report Summary": after a pooled risk map, one row per contaminant it summed:
// the name, the number of its unestimated blocks (or why it was left out), and "Yes" when all
// its blocks were zero. Each row is as tall as its text.
// The table's rows 1..n and columns 1..3 hold the texts; the grid fills the window.
class frmSummedRiskReport : public QDialog {
    Q_OBJECT
public:
    explicit frmSummedRiskReport(QWidget* parent = nullptr);

    // A new empty table of rows 0..size.
    void setSummedRiskResultsArraySize(long size);
    // The text at (row, column); a row past the table grows it, keeping what it holds.
    void setSummedRiskResultsArray(long row, long column, const QString& text);
    // Lays the table into the grid (header row, fixed when there are rows under it).
    void Form_Load();

    ui::EditableGrid* Grid1() const { return m_grid; }

    // Shows the rows modally in a new window, with the normal pointer while it is open.
    static void ShowSummedRiskReport(QWidget* parent, const std::vector<std::array<QString, 3>>& rows);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<std::array<QString, 4>> m_table;
    ui::EditableGrid* m_grid;
};
