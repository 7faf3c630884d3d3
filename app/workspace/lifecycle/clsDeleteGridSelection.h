#pragma once

#include <QString>

// What clsDeleteGridSelection needs of an editable grid: the number of fixed (heading)
// columns, the number of columns, and removing a row (the rows below move up). RemoveItem
// throws (std::exception) when the grid refuses.
class FlexGridRows {
public:
    virtual ~FlexGridRows() = default;
    virtual long FixedCols() const = 0;
    virtual long Cols() const = 0;
    virtual void RemoveItem(long row) = 0;
};

// Gives a grid the Delete key: a window creates one object per grid, attaches the grid and
// forwards the grid's key presses with its current selection. Only whole rows are removed,
// and only the grid changes.
class clsDeleteGridSelection {
public:
    static constexpr long DeleteKeyCode = 46;

    FlexGridRows* MSFlexGrid() const { return grid_; }
    void setMSFlexGrid(FlexGridRows* grid) { grid_ = grid; }

    // Removes the selected rows (the two end rows in either order) when the key is Delete and
    // the selection spans every non-fixed column; otherwise does nothing. Returns the message
    // to show when the grid refused a removal ("Error (...) deleting rows. Terminating."); the
    // rows removed before it stay removed. Returns the empty text otherwise.
    QString KeyDownResponse(long keyCode, long firstRowSelection, long lastRowSelection, long firstColumnSelection,
                            long lastColumnSelection);

private:
    void DeleteRowRange(long a, long b);

    FlexGridRows* grid_ = nullptr;
};
