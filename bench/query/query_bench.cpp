// Builds a working copy holding 200,000 samples of 50 contaminants (a quarter of each
// contaminant's samples sit at a location shared with another sample), marks the duplicates
// as workspace creation does, then times the retrieval of one contaminant with its groups
// resolved.
//   query_bench [contaminants] [samples per contaminant] [retrievals]

#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/query/modDuplicates.h"
#include "platform/dao/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long contaminants = argc > 1 ? std::atol(argv[1]) : 50;
    const long perContaminant = argc > 2 ? std::atol(argv[2]) : 4000;
    const int retrievals = argc > 3 ? std::atoi(argv[3]) : 20;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
        const QString path = dir.filePath("bench.tmp");
        dao::DbEngine::CreateDatabase(path).Close();
        dao::Database db = dao::DbEngine::OpenWorkingCopy(path);

        dao::TableDef t("Selected Data");
        t.AppendField(dao::Field("Name", dao::FieldType::Text));
        t.AppendField(dao::Field("Easting", dao::FieldType::Double));
        t.AppendField(dao::Field("Northing", dao::FieldType::Double));
        t.AppendField(dao::Field("Depth", dao::FieldType::Double));
        t.AppendField(dao::Field("Value", dao::FieldType::Text));
        t.AppendField(dao::Field("Detect", dao::FieldType::Text));
        t.AppendField(dao::Field("Media", dao::FieldType::Text));
        t.AppendField(dao::Field("SampleDate", dao::FieldType::Date));
        t.AppendField(dao::Field("DuplicateID", dao::FieldType::Long));
        t.AppendField(dao::Field("ChemicalId", dao::FieldType::Long));
        t.AppendField(dao::Field("ContaminantIsIncluded", dao::FieldType::Boolean));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        modDatabaseOperations::CreateNondetectOptionTable(db);

        SelectedDataLayout layout;
        layout.TotalNumberOfImportColumns = 8;
        layout.ImportColumnNames = runtime::Array1<QString>::FromVector(
            {"", "Name", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "SampleDate"}, 0);
        layout.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 9, 2, 3, 4, 5, 6, 7, 8}, 0);

        auto start = std::chrono::steady_clock::now();
        {
            dao::Transaction transaction(db);
            long key = 0;
            const QDate first(2015, 1, 1);
            for (long c = 1; c <= contaminants; ++c) {
                for (long k = 0; k < perContaminant; ++k) {
                    // Every fourth sample repeats the location of the sample before it.
                    const long site = k % 4 == 3 ? k - 1 : k;
                    const double x = 1000.0 + double(site % 100) * 7.5;
                    const double y = 2000.0 + double(site / 100) * 5.25;
                    db.Execute("INSERT INTO [Selected Data] VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                               {QString("C%1").arg(c), x, y, 0.0, QString::number(double(k % 97) / 3.0),
                                QString(k % 5 == 0 ? "0" : "1"), QString("SO"),
                                QDateTime(first.addDays(k % 700), QTime(k % 24, 0)), qint32(0), qint32(c), true,
                                qint32(++key)});
                }
            }
            transaction.Commit();
        }
        std::printf("built %ld samples in %.0f ms\n", contaminants * perContaminant, MillisecondsSince(start));

        clsMediaData media;
        media.setMediaID(clsMediaData::Soil);
        clsQueryParameters query;
        query.setBeginningX(-1E+20);
        query.setBeginningY(-1E+20);
        query.setBeginningZ(-1E+20);
        query.setEndingX(1E+20);
        query.setEndingY(1E+20);
        query.setEndingZ(1E+20);

        start = std::chrono::steady_clock::now();
        modDuplicates::FindDuplicateSamples(db, media, contaminants, layout, false, query, nullptr);
        std::printf("duplicate search over all contaminants: %.0f ms\n", MillisecondsSince(start));

        clsDuplicatesData duplicates;
        for (qint32 option : {0, 3}) {
            duplicates.setDuplicateReductionOption(option);
            long count = 0;
            start = std::chrono::steady_clock::now();
            for (int r = 0; r < retrievals; ++r)
                count = modDataQuery::RetrieveSelectedData(db, media, duplicates, contaminants, contaminants / 2 + 1,
                                                           query, layout, true)
                            .Count;
            std::printf("reduction option %d: %ld samples per retrieval, %.2f ms per retrieval\n", option, count,
                        MillisecondsSince(start) / retrievals);
        }
        db.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
