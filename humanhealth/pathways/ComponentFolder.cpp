/*
 * Keeps one process-wide folder setting and builds file paths from it, working the folder out anew
 * on each call, so a changed setting applies to the next path.
 */
#include "humanhealth/pathways/ComponentFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace humanhealth {

namespace {
QString& ComponentFolderSetting()
{
    static QString folder;
    return folder;
}
} // namespace

QString ComponentFolder()
{
    QString folder = ComponentFolderSetting();
    // Without an application object there is no executable folder to ask for, so the current
    // directory stands in.
    if (folder.isEmpty())
        folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    folder = QDir::fromNativeSeparators(folder);
    // "/opt/app//" becomes "/opt/app", while a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

void SetComponentFolder(const QString& folder)
{
    ComponentFolderSetting() = folder;
}

QString RiskModelsPath(const QString& imageName)
{
    return ComponentFolder() + QLatin1Char('/') + QLatin1String(kRiskModelsFolder) + QLatin1Char('/') + imageName;
}

QString ComponentFilePath(const QString& fileName)
{
    return ComponentFolder() + QLatin1Char('/') + fileName;
}

} // namespace humanhealth
