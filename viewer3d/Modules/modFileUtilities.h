#pragma once

// File routines of the viewer that need no window.

#include <QString>

namespace viewer3d::modFileUtilities {

// Writes the text exactly as given (no line break added), appending or overwriting; creates
// the file when missing. Never throws: failed and errorText tell what went wrong.
void WriteTextToFile(const QString& path, const QString& text, bool& failed, QString& errorText, bool overwrite);
// True for an existing regular file that is not hidden; false for folders.
bool FileExists(const QString& path);

} // namespace viewer3d::modFileUtilities
