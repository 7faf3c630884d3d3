// Writes a version-2 workspace whose "Selected Data" holds 200,000 samples of 50 contaminants
// in eight text columns (easting and northing as text, no depth or media column), rebuilds it
// into the current layout on a working copy and prints the time the rebuild took.
//   conversion_bench [rows]

#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modConvertVersionTwoSelectedData.h"
#include "platform/dao/Database.h"
#include "platform/dao/RowWriter.h"
#include "platform/dao/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Contaminants = 50;

dao::Field text(const char* name)
{
    return dao::Field(name, dao::FieldType::Text).SetAllowZeroLength(true);
}

void keyed(dao::Database& db, const QString& name, std::vector<dao::Field> fields)
{
    dao::TableDef t(name);
    for (const auto& f : fields)
        t.AppendField(f);
    t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
    db.TableDefs().Append(t);
}

void writeOldWorkspace(dao::Database& db, int rows)
{
    dao::Transaction transaction(db);
    keyed(db, "Miscellaneous", {text("Original File Name"), text("Primary Data Columns"), text("Date"), text("XDataLevels"),
                                text("YDataLevels"), text("ZDataLevels"), dao::Field("TableIndexer", dao::FieldType::Long)});
    {
        // Roles: name 1, CAS 2, easting 3, northing 4, depth none (9), value 5, detect 6, media none.
        const char* roles[] = {"1", "2", "3", "4", "9", "5", "6", "9"};
        dao::RowWriter misc(db, "Miscellaneous", {"Original File Name", "Primary Data Columns", "TableIndexer"});
        for (int r = 1; r <= 13; ++r) {
            if (r == 2)
                misc.SetText(0, QString::number(Contaminants));
            if (r <= 8)
                misc.SetText(1, QString::fromLatin1(roles[r - 1]));
            misc.SetInteger(2, r);
            misc.Insert();
        }
    }
    keyed(db, "Data Summary", {text("Name"), dao::Field("ContaminantIsIncluded", dao::FieldType::Boolean),
                               dao::Field("MediaType", dao::FieldType::Long), dao::Field("TableIndexer", dao::FieldType::Long)});
    {
        dao::RowWriter summary(db, "Data Summary", {"Name", "ContaminantIsIncluded", "MediaType", "TableIndexer"});
        for (int c = 1; c <= Contaminants + 4; ++c) {
            summary.SetText(0, QStringLiteral("Contaminant %1").arg(c));
            summary.SetInteger(1, c % 3 == 0 ? 0 : -1);
            summary.SetInteger(2, c % 2);
            summary.SetInteger(3, c);
            summary.Insert();
        }
    }
    keyed(db, "Selected Data", {text("Name"), text("CAS"), text("Easting"), text("Northing"), text("Value"), text("Detect"),
                                text("Units"), text("Sampled"), dao::Field("ChemicalID", dao::FieldType::Long),
                                dao::Field("TableIndexer", dao::FieldType::Long)});
    dao::RowWriter samples(db, "Selected Data", {"Name", "CAS", "Easting", "Northing", "Value", "Detect", "Units", "Sampled",
                                                 "ChemicalID", "TableIndexer"});
    for (int i = 1; i <= rows; ++i) {
        const int chemical = 1 + i % Contaminants;
        samples.SetText(0, QStringLiteral("Contaminant %1").arg(chemical));
        samples.SetText(1, QStringLiteral("7439-92-1"));
        samples.SetText(2, QString::number(1000.0 + i * 0.5, 'g', 12));
        samples.SetText(3, QString::number(2000.0 + i * 0.25, 'g', 12));
        samples.SetText(4, QString::number(i * 0.001, 'g', 12));
        samples.SetText(5, QStringLiteral("1"));
        samples.SetText(6, QStringLiteral("mg/kg"));
        samples.SetText(7, QStringLiteral("1/2/2003"));
        samples.SetInteger(8, chemical);
        samples.SetInteger(9, i);
        samples.Insert();
    }
    transaction.Commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 200000;
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
        const QString path = dir.filePath("tmp.cvt");
        dao::DbEngine::CreateDatabase(path).Close();
        dao::Database db = dao::DbEngine::OpenWorkingCopy(path);
        writeOldWorkspace(db, rows);

        const auto start = std::chrono::steady_clock::now();
        modConvertVersionTwoSelectedData::RebuildVersionTwoSelectedData(db);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        auto count = db.OpenRecordset("SELECT Count(*) FROM [Selected Data] WHERE [ContaminantIsIncluded] IS NOT NULL");
        std::printf("version-2 \"Selected Data\" of %d samples rebuilt: %.3f s (%.2f us per sample); %s samples linked\n", rows,
                    seconds, seconds * 1e6 / rows, qPrintable(count.Fields(0).Value().toString()));
    } catch (const ConversionFault& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
