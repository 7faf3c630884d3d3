// Builds "Original Data" of 200,000 rows of 12 text columns (name, CAS, easting, northing,
// depth, value, detect, media and four columns of no role), then times the data editor's
// whole-table load, its check of every cell and its write-back.
//   editor_bench [rows]

#include "app/ui/logic/dataentry/DataEditorSession.h"
#include "app/workspace/tables/BatchInserter.h"
#include "platform/dao/Index.h"
#include "platform/dao/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long rows = argc > 1 ? std::atol(argv[1]) : 200000;
    QTemporaryDir folder;
    dao::Database db = dao::DbEngine::OpenWorkingCopy(
        (dao::DbEngine::CreateDatabase(folder.filePath("bench.pxa")).Close(), folder.filePath("bench.pxa")));
    const QStringList names{"Chemical", "CAS", "X", "Y", "Depth", "Result", "Detected", "Medium",
                            "Lab", "Sampler", "Method", "Remark"};
    dao::TableDef table("Original Data");
    for (const QString& name : names)
        table.AppendField(dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true));
    table.AppendField(dao::Field("TableIndexer", dao::FieldType::Long).SetAutoIncrement(true));
    table.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
    db.TableDefs().Append(table);
    {
        dao::Transaction transaction(db);
        BatchInserter inserter(db, "Original Data", names);
        for (long i = 0; i < rows; ++i)
            inserter.Add({QString("Contaminant %1").arg(i % 50), QString("%1-00-0").arg(i % 50),
                          QString::number(1000.5 + i % 997), QString::number(2000.25 + i % 991),
                          QString::number(i % 7), QString::number(0.001 * double(i)), QString(i % 3 ? "1" : "0"),
                          QString("SO"), QString("L%1").arg(i % 11), QString("S%1").arg(i % 13), QString("M1"),
                          QString()});
        inserter.Flush();
        transaction.Commit();
    }

    uilogic::DataEditorSession editor;
    editor.PlexaFile = db;
    editor.RecordSetName = "Original Data";
    editor.NumberOfDataImportColumns = 12;
    editor.PrimaryDataColumn = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 13}, 0);
    editor.FieldIndicesToSuppress = {12};
    editor.WindowHost().Message = [](const QString& text) { std::printf("message: %s\n", qPrintable(text)); };

    auto start = std::chrono::steady_clock::now();
    editor.LoadTheRecordsIntoTheGrid(0, false);
    const double load = SecondsSince(start);

    start = std::chrono::steady_clock::now();
    const bool errors = editor.CheckTheWholeGrid(false, false, false);
    const double check = SecondsSince(start);

    start = std::chrono::steady_clock::now();
    const bool written = editor.UpdateRecordSet(0, {}, {}, {});
    const double writeBack = SecondsSince(start);

    std::printf("%d rows x %d columns\n", editor.Grid().Rows(), editor.Grid().Cols());
    std::printf("load        %.2f s\n", load);
    std::printf("check       %.2f s (errors: %s)\n", check, errors ? "yes" : "no");
    std::printf("write-back  %.2f s (%s)\n", writeBack, written ? "written" : "failed");
    return written && !errors ? 0 : 1;
}
