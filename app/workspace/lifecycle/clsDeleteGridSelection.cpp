/*
 * Turns a Delete key press into row removals on the attached grid when the selection covers every
 * non-fixed column, and hands a refusal back as message text.
 */
#include "app/workspace/lifecycle/clsDeleteGridSelection.h"

#include <algorithm>
#include <exception>

QString clsDeleteGridSelection::KeyDownResponse(long keyCode, long firstRowSelection, long lastRowSelection,
                                                long firstColumnSelection, long lastColumnSelection)
{
    if (keyCode != DeleteKeyCode || !grid_)
        return {};
    if (firstColumnSelection != grid_->FixedCols() || lastColumnSelection != grid_->Cols() - 1)
        return {};
    try {
        DeleteRowRange(firstRowSelection, lastRowSelection);
    } catch (const std::exception& failure) {
        return QStringLiteral("Error (") + QString::fromLocal8Bit(failure.what())
               + QStringLiteral(") deleting rows. Terminating.");
    }
    return {};
}

void clsDeleteGridSelection::DeleteRowRange(long a, long b)
{
    const long first = std::min(a, b);
    const long last = std::max(a, b);
    // Rows below move up after each removal, so the index stays at first: ends 5 and 3 give three
    // removals at 3.
    for (long i = 0; i < last - first + 1; ++i)
        grid_->RemoveItem(first);
}
