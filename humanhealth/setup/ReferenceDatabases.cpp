#include "humanhealth/setup/ReferenceDatabases.h"

#include "humanhealth/layouts/ScenarioLayout.h"
#include "humanhealth/layouts/ToxicologicalLayout.h"
#include "humanhealth/parameters/ConvSPVOneToSPVTwo.h"
#include "platform/dao/AccessSource.h"
#include "platform/dao/Database.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/LayoutCheck.h"
#include "platform/files/FileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cstdio>


namespace humanhealth::setup {

QString CheckTheFileName(const QString& path)
{
    return QString::fromStdString(files::ReferenceFileProblem(path.toStdString()));
}

namespace {

QString ToxicologicalLayoutProblem(const dao::Database& db)
{
    using layouts::kToxicologicalProfilesTable;
    if (QString missing = dao::TableLayoutProblem(db, kToxicologicalProfilesTable, {}); !missing.isEmpty())
        return missing;
    const dao::TableDef table = db.TableDefs().Item(kToxicologicalProfilesTable);
    const std::vector<dao::Field>& fields = table.Fields();
    // The value columns are read by their position: a column gone or added moves every one
    // after it onto the wrong parameter.
    if (int(fields.size()) != layouts::kToxicologicalColumns)
        return QStringLiteral("the table \"%1\" has %2 columns where %3 belong")
            .arg(table.Name())
            .arg(fields.size())
            .arg(layouts::kToxicologicalColumns);
    // Every column, the values too, under its own name in its place: a value column renamed or
    // moved would feed its number to another parameter.
    const std::vector<QString> names = layouts::ToxicologicalColumnNames();
    for (std::size_t position = 0; position + 1 < names.size(); ++position) {
        const QString& name = names[position];
        if (fields[position].Name().compare(name, Qt::CaseInsensitive) == 0)
            continue;
        const bool elsewhere = std::any_of(fields.begin(), fields.end(), [&](const dao::Field& field) {
            return field.Name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!elsewhere)
            return QStringLiteral("the table \"%1\" has no column \"%2\"").arg(table.Name(), name);
        return QStringLiteral("the table \"%1\" has no column \"%2\" in place %3 (it holds \"%4\" there)")
            .arg(table.Name(), name)
            .arg(position + 1)
            .arg(fields[position].Name());
    }
    const dao::Field& indexer = fields.back();
    if (indexer.Name().compare(QLatin1String("TableIndexer"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("the table \"%1\" has no column \"TableIndexer\" last").arg(table.Name());
    if (QString problem = dao::ColumnKindProblem(indexer, table.Name(), dao::ColumnKind::Number); !problem.isEmpty())
        return problem;
    // The values may be kept as numbers or as the text of numbers; a date or yes/no column is
    // no value the pathways can read.
    for (std::size_t position = std::size_t(layouts::ToxicologicalTextColumns().size()); position + 1 < fields.size();
         ++position) {
        const dao::FieldType type = fields[position].Type();
        if (type == dao::FieldType::Date || type == dao::FieldType::Boolean)
            return dao::ColumnKindProblem(fields[position], table.Name(), dao::ColumnKind::Number);
    }
    return dao::TableLayoutProblem(db, kToxicologicalProfilesTable, {}, dao::TableRows::Required);
}

QString ScenarioLayoutProblem(const dao::Database& db)
{
    const std::vector<dao::ColumnRule> rules{{QStringLiteral("TableIndexer"), dao::ColumnKind::Number},
                                             {QStringLiteral("Description"), dao::ColumnKind::Text},
                                             {QStringLiteral("Unit"), dao::ColumnKind::Text},
                                             {QStringLiteral("Symbol"), dao::ColumnKind::Text},
                                             {QStringLiteral("Value"), dao::ColumnKind::Number}};
    QStringList tables = layouts::VersionTwoScenarioTables();
    tables << layouts::kFoodIngestionTable;
    // Every parameter of a scenario is a row: an emptied table would leave the workspace's copy
    // empty, and every pathway reading it without a value.
    for (const QString& table : tables)
        if (QString problem = dao::TableLayoutProblem(db, table, rules, dao::TableRows::Required); !problem.isEmpty())
            return problem;
    return dao::TableLayoutProblem(db, layouts::kScenarioVersionTable,
                                   {{QStringLiteral("Version"), dao::ColumnKind::Any}});
}

QString DatabaseProblem(const QString& path, const QString& kind, QString (*layoutProblem)(const dao::Database&))
{
    QString problem;
    try {
        dao::Database db = dao::DbEngine::OpenDatabase(path, true);
        problem = dao::IntegrityProblem(db);
        if (problem.isEmpty())
            problem = layoutProblem(db);
        db.Close();
    } catch (const dao::DaoError& error) {
        // A file that does not open is told where it is read, in the words of that step; one
        // that opens as damaged is refused here with the rest.
        if (error.number() != dao::err::UnrecognizedFormat)
            return {};
        problem = error.description();
    }
    if (problem.isEmpty())
        return {};
    return QStringLiteral("The %1 database %2 cannot be used: %3. Nothing in the workspace was changed.")
        .arg(kind, QDir::toNativeSeparators(path), problem);
}

} // namespace

QString CheckReferenceDatabases(const QString& toxicological, const QString& scenario)
{
    if (!toxicological.isEmpty())
        if (QString problem = DatabaseProblem(toxicological, QStringLiteral("toxicological"), ToxicologicalLayoutProblem);
            !problem.isEmpty())
            return problem;
    if (!scenario.isEmpty())
        return DatabaseProblem(scenario, QStringLiteral("scenario parameters"), ScenarioLayoutProblem);
    return {};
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
    if (!QDir().mkpath(workFolder))
        return unchanged;
    try {
        // An Access file is read into the scratch database; the converted file that replaces it
        // is one of this program's.
        if (dao::IsAccessFile(path))
            dao::CopyAccessDatabase(path, scratch);
        else if (!QFile::copy(path, scratch))
            return unchanged;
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
