#pragma once

// Where the spreadsheet window puts its grid and buttons in a client area: the grid under the
// toolbar over the full width, the buttons half a button height below it and half a button
// height above the bottom edge.

namespace ostrel {

struct SpreadsheetPlacement {
    int controlTop = 0;
    int controlHeight = 0;  // not positive when the window is too small: the grid keeps its height
    int buttonTop = 0;
};

inline SpreadsheetPlacement PlaceSpreadsheet(int clientHeight, int toolbarHeight, int buttonHeight,
                                             int currentControlHeight)
{
    SpreadsheetPlacement p;
    p.controlTop = toolbarHeight;
    p.controlHeight = clientHeight - toolbarHeight - 2 * buttonHeight;
    const int height = p.controlHeight > 0 ? p.controlHeight : currentControlHeight;
    p.buttonTop = p.controlTop + height + buttonHeight / 2;
    return p;
}

} // namespace ostrel
