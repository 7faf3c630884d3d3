#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/query/clsDuplicatesData.h"
#include "platform/runtime/Array1.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QToolBar;
namespace ui {
class EditableGrid;
}

// "Information Retrieval": what lies inside the current selection of the picture shown. A
// data picture lists the included samples of the current contaminant (of every included
// contaminant of the medium at each included location for a pooled item) with every
// imported column; a block picture lists the included blocks with their row, column, layer,
// centre and value. A row of a resolved duplicate group is blue with "*****" in the columns
// the group has no single value for; a click on it opens "Duplicate Data". Modal; made for
// one use by the "InformationTool" key.
class frmInfoGrid : public QDialog {
    Q_OBJECT
public:
    explicit frmInfoGrid(QWidget* parent = nullptr);
    ~frmInfoGrid() override;

    // "Add to Report" enabled only with an open report, the list filled, then shown modally.
    void ShowInformation();
    // Fills the list from the picture shown (State().PictureContent) and the last retrieval.
    void InformationRetrieval();
    void ShowData() {}

    // A click on the grid's cell at (row, col) of the grid (row 0 holds the captions).
    void Grid_Click(int row, int col);
    // The five keys: "PrintTool", "CopyToFloppyTool", "AddToReport", "copy", "excel".
    void Toolbar1_ButtonClick(const QString& key);

    ui::EditableGrid* Grid() const { return m_grid; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    QAction* ToolbarButton(const QString& key) const;
    // The listed sample rows: their duplicate groups and contaminants (data row r from 0).
    const clsDuplicatesData* RowDuplicates() const { return m_rowDuplicates.get(); }
    const runtime::Array1<long>& RowChemicalIds() const { return m_rowChemicalIds; }

    // The report side, registered by the reports when they exist; until then "Add to Report"
    // stays hidden.
    static void SetAddToReport(std::function<void(ui::EditableGrid&)> addToReport);
    // Run when the window closes: refreshes the control panel when it is shown.
    std::function<void()> RefreshControlPanel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillSampleRows(ProgramState& s);
    void FillBlockRows(ProgramState& s);

    std::unique_ptr<clsDuplicatesData> m_rowDuplicates;
    runtime::Array1<long> m_rowChemicalIds;
    // The empty rows that end the list on screen, which its outputs leave out.
    int m_emptyRowsShown = 0;
    QToolBar* m_toolbar;
    ui::EditableGrid* m_grid;
};

// The "InformationTool" key: the map window shown and restored first (showMapWindow), then a
// fresh information window over parent, filled and shown, released when closed; on closing,
// refreshControlPanel. A failure while reading the tables is told.
void ShowInformationWindow(QWidget* parent, const std::function<void()>& showMapWindow = {},
                           const std::function<void()>& refreshControlPanel = {});
