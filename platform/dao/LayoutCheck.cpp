#include "platform/dao/LayoutCheck.h"

#include "platform/dao/JetSql.h"
#include "platform/dao/Recordset.h"

namespace dao {

namespace {

bool isKind(FieldType type, ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Any: return true;
    case ColumnKind::Text: return type == FieldType::Text;
    case ColumnKind::Number:
        return type == FieldType::Integer || type == FieldType::Long || type == FieldType::Double;
    case ColumnKind::Boolean: return type == FieldType::Boolean;
    }
    return false;
}

QString typeText(FieldType type)
{
    switch (type) {
    case FieldType::Text: return QStringLiteral("text");
    case FieldType::Boolean: return QStringLiteral("yes/no values");
    case FieldType::Date: return QStringLiteral("dates");
    default: return QStringLiteral("numbers");
    }
}

QString kindText(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text: return QStringLiteral("text");
    case ColumnKind::Number: return QStringLiteral("numbers");
    case ColumnKind::Boolean: return QStringLiteral("yes/no values");
    case ColumnKind::Any: break;
    }
    return QString();
}

bool HoldsARow(const Database& db, const QString& table)
{
    Database reader = db;
    Recordset count = reader.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + JetSql::bracket(table));
    return count.Fields(0).Value().toLong() > 0;
}

}  // namespace

QString ColumnKindProblem(const Field& field, const QString& table, ColumnKind kind)
{
    if (isKind(field.Type(), kind))
        return {};
    return QStringLiteral("the column \"%1\" of the table \"%2\" holds %3 where %4 belong")
        .arg(field.Name(), table, typeText(field.Type()), kindText(kind));
}

QString TableLayoutProblem(const Database& db, const QString& table, const std::vector<ColumnRule>& rules,
                           TableRows rows)
{
    const dao::TableDefs tables = db.TableDefs();
    if (!tables.Contains(table))
        return QStringLiteral("the table \"%1\" is missing").arg(table);
    const TableDef def = tables.Item(table);
    for (const ColumnRule& rule : rules) {
        const Field* found = nullptr;
        for (const Field& field : def.Fields())
            if (field.Name().compare(rule.name, Qt::CaseInsensitive) == 0)
                found = &field;
        if (!found)
            return QStringLiteral("the table \"%1\" has no column \"%2\"").arg(def.Name(), rule.name);
        if (QString problem = ColumnKindProblem(*found, def.Name(), rule.kind); !problem.isEmpty())
            return problem;
    }
    if (rows == TableRows::Required && !HoldsARow(db, def.Name()))
        return QStringLiteral("the table \"%1\" has no rows").arg(def.Name());
    return {};
}

QString IntegrityProblem(const Database& db)
{
    const QStringList problems = db.IntegrityProblems();
    if (problems.isEmpty())
        return {};
    return QStringLiteral("the file is damaged (%1)").arg(problems.join(QStringLiteral("; ")));
}

}  // namespace dao
