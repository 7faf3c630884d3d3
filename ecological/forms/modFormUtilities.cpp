#include "ecological/forms/modFormUtilities.h"

#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QListWidget>

namespace ecological {

void CenterFormOnScreen(QWidget* window)
{
    ui::CenterTheForm(window);
}

void ShowFileDialogInFolder(bool open, const QString& defaultName, QString& path, const QString& filter, bool& ok,
                            const QString& initialFolder)
{
    ok = false;
    ui::FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    request.defaultName = defaultName.endsWith(QLatin1Char('\\')) ? QString() : defaultName;
    request.initialFolder = initialFolder;
    const ui::FileDialogResult result =
        open ? ui::CurrentServices().OpenFile(request) : ui::CurrentServices().SaveFile(request);
    if (result.cancelled)
        return;
    path = result.fileName;
    ok = true;
}

void RetrieveSelectedListItems(const QListWidget& list, runtime::Array1<QString>& items)
{
    QStringList selected;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            selected << list.item(i)->text();
    }
    items.ReDim(0, long(selected.size()));
    for (int i = 0; i < selected.size(); ++i)
        items(i + 1) = selected.at(i);
}

}  // namespace ecological
