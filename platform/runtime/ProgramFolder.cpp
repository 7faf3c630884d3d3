#include "platform/runtime/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace runtime {

QString ProgramFolder()
{
    QString folder = qEnvironmentVariable("PLEXA_PROGRAM_FOLDER");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

}  // namespace runtime
