#include "viewer3d/Modules/modFileUtilities.h"

#include <QFile>
#include <QFileInfo>

namespace viewer3d::modFileUtilities {

void WriteTextToFile(const QString& path, const QString& text, bool& failed, QString& errorText, bool overwrite)
{
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | (overwrite ? QIODevice::Truncate : QIODevice::Append);
    failed = false;
    errorText.clear();
    if (!file.open(mode)) {
        failed = true;
        errorText = file.errorString();
        return;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        failed = true;
        errorText = file.errorString();
    }
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace viewer3d::modFileUtilities
