#pragma once

// The open and save dialog of the viewer's commands, through the program's dialog service.

#include <QString>

namespace viewer3d::modFileDialog {

// Shows the Open (openDialog) or Save dialog with the filter ("description|pattern|..."),
// title and first folder; a name chosen without an extension gets the default one. Returns
// the full path, or "" with cancelled set when the user cancelled.
QString strGetFileNameUseCommonDialog(const QString& defaultExtension, const QString& filter, const QString& title,
                                      bool& cancelled, bool openDialog, const QString& initialFolder = {});

} // namespace viewer3d::modFileDialog
