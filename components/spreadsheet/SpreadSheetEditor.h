#pragma once

// A recordset edited in a grid: one record per row under a row of field names, some fields as
// fixed columns at the left, some hidden. The user types into an edit box that lies over the
// current cell; the text reaches the cell when the current cell changes, the grid scrolls or
// the host writes the grid back with UpdateRecordSetNow. Grid files, printing, workbooks and
// the clipboard go through the grid functions.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

namespace dao {
class Recordset;
}
namespace ui {
class EditableGrid;
}
namespace tamblor {
class GridToClipBoard;
}

namespace spreadsheet {

inline constexpr const char* kSpreadSheetEditorClassId = "Spreadsheet.SpreadSheetEditor";

class SpreadSheetEditor : public QWidget {
    Q_OBJECT
public:
    explicit SpreadSheetEditor(QWidget* parent = nullptr);
    ~SpreadSheetEditor() override;

    // The cell's text; nothing outside the grid. Writing beyond the grid grows it.
    std::optional<QString> CellValue(qint32 alRow, qint32 alColumn) const;
    void setCellValue(qint32 alRow, qint32 alColumn, const QString& avCellValue);
    void Clear();
    void CopyToClipboard(qint32 alRowStart, qint32 alRowEnd, qint32 alColumnStart, qint32 alColumnEnd);
    void CopyGridContentsToFile();
    // Only a block wholly inside the grid goes to a workbook.
    void ExportGridToExcel(qint32 alRowStart, qint32 alRowEnd, qint32 alColStart, qint32 alColEnd);
    qint32 FixedCols() const;
    void setFixedCols(qint32 value); // ignored unless below the column count
    qint32 FixedRows() const;
    void setFixedRows(qint32 value); // ignored unless below the row count
    // On the program's printer; landscape turns the page.
    void PrintGrid(bool landscape = false);
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool value);
    qint32 Rows() const;
    void setRows(qint32 value); // below 1 ignored; fixed rows shrink to fit
    qint32 Cols() const;
    void setCols(qint32 value);
    qint32 Col() const;
    void setCol(qint32 value); // grows the grid to reach it
    qint32 Row() const;
    void setRow(qint32 value);
    ui::EditableGrid* TheGrid() const { return m_grid; }
    // Writes the grid, the edit box's text included, back into the shown recordset.
    void UpdateRecordSetNow();
    // Shows the recordset; the lists hold field positions from their entry 1 on. The recordset
    // stays the caller's and must outlive its use here.
    void ViewTheRecordSet(dao::Recordset* RecordsetToShow, const std::vector<qint32>& FieldsToBeFixedColumns,
                          const std::vector<qint32>& FieldsToSuppress, qint32 mlNumberOfFixedRows);

    QLineEdit* Text1() const { return m_text; }
    const std::vector<qint32>& FieldToColumnMapping() const { return m_fieldToColumn; }
    const std::vector<qint32>& ColumnToFieldMapping() const { return m_columnToField; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // The box's text into the cell it lies over (never a fixed cell), so that a host checks
    // and writes what the user typed last.
    void CommitEditBox();

private:
    void PlaceTextBoxOverTheCurrentCell();
    void CurrentCellChanged(int row, int col, int previousRow, int previousCol);
    void Scrolled();

    ui::EditableGrid* m_grid;
    QLineEdit* m_text;
    std::unique_ptr<tamblor::GridToClipBoard> m_clipboard;
    dao::Recordset* m_recordset = nullptr;
    std::vector<qint32> m_fixedFields;
    std::vector<qint32> m_suppressedFields;
    std::vector<qint32> m_fieldToColumn;
    std::vector<qint32> m_columnToField;
    bool m_readOnly = false;
    // The cell the edit box holds the text of; -1 when none.
    int m_boxRow = -1;
    int m_boxCol = -1;
    // The user has typed into the box since it was last placed or committed.
    bool m_typed = false;
};

// Registers the control under its identifier; the program calls it at start-up.
void RegisterSpreadSheetClasses();

} // namespace spreadsheet
