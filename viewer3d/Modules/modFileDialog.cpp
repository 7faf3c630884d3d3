#include "viewer3d/Modules/modFileDialog.h"

#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace viewer3d::modFileDialog {

QString strGetFileNameUseCommonDialog(const QString& defaultExtension, const QString& filter, const QString& title,
                                      bool& cancelled, bool openDialog, const QString& initialFolder,
                                      const QString& defaultName)
{
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 1;
    request.initialFolder = initialFolder;
    request.defaultName = defaultName;
    ui::Services& services = ui::CurrentServices();
    const ui::FileDialogResult result = openDialog ? services.OpenFile(request) : services.SaveFile(request);
    if (result.cancelled || result.fileName.isEmpty()) {
        cancelled = true;
        return {};
    }
    cancelled = false;
    QString name = result.fileName;
    if (!defaultExtension.isEmpty() && QFileInfo(name).suffix().isEmpty()) {
        QString extension = defaultExtension;
        while (extension.startsWith(QLatin1Char('*')) || extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        name += QLatin1Char('.') + extension;
    }
    return name;
}

} // namespace viewer3d::modFileDialog
