#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"

#include "app/workspace/query/clsDataSpatialExtent.h"

namespace modProfessionalJudgmentDefinitions {

namespace {

const QString ManagerTable = QStringLiteral("Professional Judgment Manager");

// The definitions of that name in table order; the Text field compares without regard to
// letter case, as table names do.
dao::Recordset SelectDefinition(dao::Database& db, const QString& name)
{
    return db.OpenRecordset(QStringLiteral("SELECT * FROM [Professional Judgment Manager] WHERE [Name] = ?"),
                            dao::RecordsetType::Dynaset, {name});
}

dao::Value Required(const dao::Recordset& row, const char* field)
{
    const dao::Value value = row.Fields(QString::fromLatin1(field)).Value();
    if (value.isNull())
        throw dao::DaoError(dao::err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value;
}

}  // namespace

bool ProfessionalJudgmentDefinitionExists(dao::Database& db, const QString& name)
{
    dao::Recordset found = SelectDefinition(db, name);
    return !found.IsEOF();
}

void AddProfessionalJudgmentDefinition(dao::Database& db, const QString& name, double threshold,
                                       const clsDataSpatialExtent& extent, qint32 eastingResolution,
                                       qint32 northingResolution, qint32 verticalResolution)
{
    if (ProfessionalJudgmentDefinitionExists(db, name))
        throw dao::DaoError(dao::err::DuplicateKey,
                            QStringLiteral("A professional judgment data set named %1 already exists.").arg(name));
    dao::Recordset table = db.OpenRecordset(ManagerTable, dao::RecordsetType::Table);
    table.AddNew();
    table.SetField(QStringLiteral("Name"), name);
    table.SetField(QStringLiteral("Threshold"), threshold);
    table.SetField(QStringLiteral("EastingMinimum"), extent.EastingMinimum());
    table.SetField(QStringLiteral("EastingMaximum"), extent.EastingMaximum());
    table.SetField(QStringLiteral("NorthingMinimum"), extent.NorthingMinimum());
    table.SetField(QStringLiteral("NorthingMaximum"), extent.NorthingMaximum());
    table.SetField(QStringLiteral("VerticalMinimum"), extent.VerticalMinimum());
    table.SetField(QStringLiteral("VerticalMaximum"), extent.VerticalMaximum());
    table.SetField(QStringLiteral("EastingBlockResolution"), eastingResolution);
    table.SetField(QStringLiteral("NorthingBlockResolution"), northingResolution);
    table.SetField(QStringLiteral("VerticalBlockResolution"), verticalResolution);
    table.Update();
    table.Close();
}

void UpdateProfessionalJudgmentThreshold(dao::Database& db, const QString& name, double threshold)
{
    dao::Recordset found = SelectDefinition(db, name);
    if (found.IsEOF())
        return;
    found.Edit();
    found.SetField(QStringLiteral("Threshold"), threshold);
    found.Update();
    found.Close();
}

void ReadProfessionalJudgmentDefinition(dao::Database& db, const QString& name, clsDataSpatialExtent& extent,
                                        qint32& eastingResolution, qint32& northingResolution,
                                        qint32& verticalResolution, double& threshold)
{
    dao::Recordset found = SelectDefinition(db, name);
    found.MoveFirst();
    // Everything is read before anything is set, so a failure leaves the arguments as they were.
    const double eastingMinimum = Required(found, "EastingMinimum").toDouble();
    const double eastingMaximum = Required(found, "EastingMaximum").toDouble();
    const double northingMinimum = Required(found, "NorthingMinimum").toDouble();
    const double northingMaximum = Required(found, "NorthingMaximum").toDouble();
    const double verticalMinimum = Required(found, "VerticalMinimum").toDouble();
    const double verticalMaximum = Required(found, "VerticalMaximum").toDouble();
    const qint32 nx = Required(found, "EastingBlockResolution").toLong();
    const qint32 ny = Required(found, "NorthingBlockResolution").toLong();
    const qint32 nz = Required(found, "VerticalBlockResolution").toLong();
    const double storedThreshold = Required(found, "Threshold").toDouble();
    found.Close();

    extent.setEastingMinimum(eastingMinimum);
    extent.setEastingMaximum(eastingMaximum);
    extent.setNorthingMinimum(northingMinimum);
    extent.setNorthingMaximum(northingMaximum);
    extent.setVerticalMinimum(verticalMinimum);
    extent.setVerticalMaximum(verticalMaximum);
    eastingResolution = nx;
    northingResolution = ny;
    verticalResolution = nz;
    threshold = storedThreshold;
}

}  // namespace modProfessionalJudgmentDefinitions
