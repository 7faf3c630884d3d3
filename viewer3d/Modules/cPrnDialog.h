#pragma once

// The print dialog of the viewer's Print commands.

#include "platform/ui/UiServices.h"

namespace viewer3d {

class cPrnDialog {
public:
    // Asks for the printer through the program's dialog service, starting on the viewer's
    // current printer and, where no printer is installed, on `proposedFile`. True when the user
    // chose OK: the choice is then the viewer's current printer for the rest of the run.
    bool ShowPrinterDialog(const QString& proposedFile);
    // What the user chose in the last dialog.
    const ui::PrintDialogResult& Choice() const { return m_choice; }

    // The printer the viewer prints on: the last one chosen in its dialog, at first the
    // program's printer.
    static QString CurrentPrinterName();

private:
    ui::PrintDialogResult m_choice;
};

} // namespace viewer3d
