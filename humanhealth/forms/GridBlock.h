#pragma once

// The block of a grid the Copy and Export buttons of the component's windows take: the whole
// grid, headings included, while a single cell is selected; otherwise the selection from the
// current cell to its end, passed as (row start, row end, column start, column end).

#include "platform/ui/EditableGrid.h"

namespace humanhealth {

template <class Act>
void ForSelectedBlock(const ui::EditableGrid& grid, const Act& act)
{
    if (grid.Row() == grid.RowSel() && grid.Col() == grid.ColSel())
        act(0, grid.Rows() - 1, 0, grid.Cols() - 1);
    else
        act(grid.Row(), grid.RowSel(), grid.Col(), grid.ColSel());
}

} // namespace humanhealth
