#include "platform/dao/ExternalSource.h"

#include "platform/dao/AccessSource.h"
#include "platform/dao/JetSql.h"

namespace dao {

namespace {

class DatabaseRows : public ExternalRows {
public:
    DatabaseRows(const Database& db, const QString& name) : rows_(makeRows(db, name)) {}

    bool Next(std::vector<Value>& row) override
    {
        if (rows_.IsEOF())
            return false;
        const int n = rows_.FieldCount();
        row.clear();
        row.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            row.push_back(rows_.Fields(i).Value());
        rows_.MoveNext();
        return true;
    }

private:
    static Recordset makeRows(const Database& db, const QString& name)
    {
        QStringList fields;
        const TableDef table = db.TableDefs().Item(name);
        for (const Field& field : table.Fields())
            fields << JetSql::bracket(field.Name());
        return Database(db).OpenRecordset(QStringLiteral("SELECT ") + fields.join(QStringLiteral(", "))
                                              + QStringLiteral(" FROM ") + JetSql::bracket(name),
                                          RecordsetType::Snapshot);
    }
    Recordset rows_;
};

class DatabaseSource : public ExternalSource {
public:
    DatabaseSource(const Database& db, bool owned) : db_(db), owned_(owned) {}
    ~DatabaseSource() override
    {
        if (owned_ && db_.IsOpen())
            db_.Close();
    }

    QString Path() const override { return db_.Name(); }
    QStringList TableNames() const override { return db_.TableDefs().Names(); }

    TableDef Table(const QString& name) override
    {
        const TableDef attached = db_.TableDefs().Item(name);
        TableDef plan(attached.Name());
        for (const Field& field : attached.Fields())
            plan.AppendField(field);
        for (const Index& index : attached.Indexes())
            plan.AppendIndex(index);
        return plan;
    }

    long RowCount(const QString& name) override
    {
        Recordset count = db_.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + JetSql::bracket(name),
                                            RecordsetType::Snapshot);
        return count.Fields(0).Value().toLong();
    }

    std::unique_ptr<ExternalRows> Rows(const QString& name) override
    {
        return std::make_unique<DatabaseRows>(db_, name);
    }

private:
    Database db_;
    bool owned_;
};

}  // namespace

bool IsAccessFile(const QString& path)
{
    return ReadJetHeader(path).format != JetHeader::Format::NotJet;
}

std::unique_ptr<ExternalSource> OpenExternalSource(const QString& path)
{
    if (IsAccessFile(path))
        return OpenAccessSource(path);
    return std::make_unique<DatabaseSource>(DbEngine::OpenDatabase(path, true), true);
}

std::unique_ptr<ExternalSource> ExternalSourceOver(const Database& db)
{
    return std::make_unique<DatabaseSource>(db, false);
}

}  // namespace dao
