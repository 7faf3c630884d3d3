#include "humanhealth/setup/ReferenceDatabases.h"

#include "humanhealth/parameters/ConvSPVOneToSPVTwo.h"
#include "platform/dao/Database.h"
#include "platform/files/FileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>


namespace humanhealth::setup {

QString CheckTheFileName(const QString& path)
{
    return QString::fromStdString(files::ReferenceFileProblem(path.toStdString()));
}

bool IsVersionOneScenarioDatabase(const QString& path, QString* openError)
{
    try {
        dao::Database db = dao::DbEngine::OpenDatabase(path, true);
        const bool hasVersion = db.TableDefs().Contains(QStringLiteral("ScenarioVersion"));
        db.Close();
        return !hasVersion;
    } catch (const dao::DaoError& error) {
        if (openError)
            *openError = error.description();
        return true;
    }
}

QString ConvertVersionOneScenarioFile(const QString& path, const QString& workFolder)
{
    const QFileInfo target(path);
    const QString stem = QStringLiteral("svo%1").arg(QCoreApplication::applicationPid());
    const QString scratch = QDir(workFolder).filePath(stem + QStringLiteral(".convert"));
    const QString beside = target.absoluteDir().filePath(QStringLiteral(".%1.%2.converted").arg(target.fileName(), stem));
    QFile::remove(scratch);
    QFile::remove(beside);
    const QString unchanged =
        QStringLiteral("An error occured while converting the scenario parameters. The version one file remains unchanged.");
    if (!QDir().mkpath(workFolder) || !QFile::copy(path, scratch))
        return unchanged;
    try {
        dao::Database copy = dao::DbEngine::OpenDatabase(scratch);
        ConvSPVOneToSPVTwo converter;
        const ComponentError error = converter.ConvertRiskScenarioParameters(copy);
        if (error.Failed()) {
            copy.Close();
            QFile::remove(scratch);
            return unchanged;
        }
        copy.CompactInto(beside);
        copy.Close();
    } catch (const dao::DaoError& error) {
        QFile::remove(scratch);
        QFile::remove(beside);
        return QStringLiteral("An error (%1) occured while converting the version one file.  Terminating conversions now.")
            .arg(error.description());
    }
    QFile::remove(scratch);
    // The rename is the only step that touches the user's file: it leaves either the old file
    // or the whole converted one.
    if (std::rename(QFile::encodeName(beside).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(beside);
        return QStringLiteral("An error (the converted file could not replace %1) occured while converting the version one "
                              "file.  Terminating conversions now.")
            .arg(QDir::toNativeSeparators(path));
    }
    return {};
}

} // namespace humanhealth::setup
