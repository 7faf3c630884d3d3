#include "viewer3d/Modules/modFileDialog.h"

#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace viewer3d::modFileDialog {

QString strGetFileNameUseCommonDialog(const QString& defaultExtension, const QString& filter, const QString& title,
                                      bool& cancelled, bool openDialog, const QString& initialFolder)
{
    ui::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 1;
    request.initialFolder = initialFolder;
    ui::Services& services = ui::CurrentServices();
    const ui::FileDialogResult result = openDialog ? services.OpenFile(request) : services.SaveFile(request);
    if (result.cancelled || result.fileName.isEmpty()) {
        cancelled = true;
        return {};
    }
    cancelled = false;
    QString name = result.fileName;
    if (!defaultExtension.isEmpty() && QFileInfo(name).suffix().isEmpty()) {
        const QString extension = defaultExtension.startsWith(QLatin1Char('.')) ? defaultExtension.mid(1) : defaultExtension;
        name += QLatin1Char('.') + extension;
    }
    return name;
}

} // namespace viewer3d::modFileDialog
