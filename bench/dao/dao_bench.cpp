// Adds 100,000 rows through AddNew/Update in one transaction on a working copy, the way
// a new workspace's staging table is filled, and prints the time it took.
//   dao_bench [rows]

#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
        const QString path = dir.filePath("bench.tmp");
        dao::DbEngine::CreateDatabase(path).Close();
        dao::Database db = dao::DbEngine::OpenWorkingCopy(path);

        dao::TableDef t("Original Data");
        for (const char* name : {"Name", "CAS", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "Date"})
            t.AppendField(dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);

        const auto start = std::chrono::steady_clock::now();
        {
            dao::Transaction transaction(db);
            dao::Recordset rs = db.OpenRecordset("Original Data", dao::RecordsetType::Dynaset);
            for (int i = 1; i <= rows; ++i) {
                rs.AddNew();
                rs.SetField(0, QStringLiteral("Contaminant %1").arg(i % 37));
                rs.SetField(1, QStringLiteral("7439-92-1"));
                rs.SetField(2, QString::number(1000.0 + i * 0.5));
                rs.SetField(3, QString::number(2000.0 + i * 0.25));
                rs.SetField(4, QStringLiteral("0"));
                rs.SetField(5, QString::number(i * 0.001));
                rs.SetField(6, QStringLiteral("1"));
                rs.SetField(7, QStringLiteral("SO"));
                rs.SetField(8, QStringLiteral("1/2/2003"));
                rs.SetField(9, i);
                rs.Update();
            }
            transaction.Commit();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        auto count = db.OpenRecordset("SELECT Count(*) FROM [Original Data]");
        std::printf("%d rows added through AddNew/Update in one transaction: %.3f s (%.1f us per row); table holds %s\n",
                    rows, seconds, seconds * 1e6 / rows, qPrintable(count.Fields(0).Value().toString()));
    } catch (const dao::DaoError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
