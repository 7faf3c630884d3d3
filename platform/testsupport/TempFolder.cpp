#include "platform/testsupport/TempFolder.h"

#include <QFile>
#include <stdexcept>

namespace testsupport {

TempFolder::TempFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    hadProgramFolder_ = qEnvironmentVariableIsSet("PLEXA_PROGRAM_FOLDER");
    previousProgramFolder_ = qgetenv("PLEXA_PROGRAM_FOLDER");
    qputenv("PLEXA_PROGRAM_FOLDER", dir_.path().toUtf8());
}

TempFolder::~TempFolder()
{
    if (hadProgramFolder_)
        qputenv("PLEXA_PROGRAM_FOLDER", previousProgramFolder_);
    else
        qunsetenv("PLEXA_PROGRAM_FOLDER");
}

QString TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = file(name);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + p.toStdString());
    f.write(bytes);
    return p;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace testsupport
