#pragma once

// Small routines every window of the ecological component shares: centring a window on its
// screen as it loads, the open or save file dialog started in a given folder, and the selected
// entries of a list that allows several.

#include "platform/runtime/Array1.h"

#include <QString>

class QListWidget;
class QWidget;

namespace ecological {

// Places the window in the middle of its screen, never above or left of it.
void CenterFormOnScreen(QWidget* window);

// The open (open true) or save dialog from initialFolder, offering defaultName (a name that
// ends in a backslash offers none). A cancelled dialog leaves path as it was and ok false.
void ShowFileDialogInFolder(bool open, const QString& defaultName, QString& path, const QString& filter, bool& ok,
                            const QString& initialFolder);

// The texts of the selected entries in list order at positions 1 to m; position 0 stays empty.
void RetrieveSelectedListItems(const QListWidget& list, runtime::Array1<QString>& items);

}  // namespace ecological
