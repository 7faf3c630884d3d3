#pragma once

// The open and save dialog of the viewer's commands, through the program's dialog service.

#include <QString>

namespace viewer3d::modFileDialog {

// Shows the Open (openDialog) or Save dialog with the filter ("description|pattern|..."),
// title, first folder and the name offered first; a name chosen without an extension gets the
// default one ("jpg", ".jpg" or "*.jpg"). Returns the full path, or "" with cancelled set when
// the user cancelled.
QString strGetFileNameUseCommonDialog(const QString& defaultExtension, const QString& filter, const QString& title,
                                      bool& cancelled, bool openDialog, const QString& initialFolder = {},
                                      const QString& defaultName = {});

} // namespace viewer3d::modFileDialog
