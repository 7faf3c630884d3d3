#pragma once

#include <QString>

// The file dialogs of the program: an open or save dialog over the UI services, and the
// question for a comma-delimited output file.
namespace modCommonFileFunctions {

// Shows the open (open true) or save dialog in the dialog folder with the default name and
// the "Desc|*.ext|..." filter, its first pair preselected. A default name that ends in a
// folder separator is a folder: the name box starts empty. True with path set to the chosen
// file; on Cancel false and path unchanged.
bool ShowFileDialog(bool open, const QString& defaultName, QString& path, const QString& filter);

// Asks for a comma-delimited output file. An existing file is replaced only after the
// user agrees (No shows the dialog again); a file that cannot be checked is refused with its
// message. True with the path when the caller may write it. The file itself is not touched.
bool GetCsvOutputFileName(QString& path);

} // namespace modCommonFileFunctions
