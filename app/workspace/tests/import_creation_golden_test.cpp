// A workspace created from a fixed file of samples (duplicates, non-detects, several
// contaminants and media, an unreadable easting) is compared, object by object and value by
// value, with the dump the creation wrote when the dump was made: a faster creation must
// write the very same workspace. PLEXA_UPDATE_GOLDEN=1 writes the dump afresh.

#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "import_fixture.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"

#include <QFile>

namespace {

// Every object of the file with its statement, then every row of every table in rowid
// order, each value with its storage class; numbers in full precision.
QStringList GoldenDumpOf(const QString& path)
{
    QStringList lines;
    dao::Database db = dao::DbEngine::OpenDatabase(path, true);
    for (const char* pragma : {"user_version", "application_id"}) {
        dao::RowReader value(db, QStringLiteral("SELECT * FROM pragma_") + QLatin1String(pragma));
        if (value.Next())
            lines << QLatin1String(pragma) + QStringLiteral(" = ") + QString::number(value.Integer(0));
    }
    QStringList tables;
    {
        dao::RowReader objects(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                                  "ORDER BY type, name"));
        while (objects.Next()) {
            QStringList fields;
            for (int c = 0; c < 4; ++c)
                fields << QString::fromUtf8(objects.Text(c).data(), qsizetype(objects.Text(c).size()));
            lines << QStringLiteral("object ") + fields.join('|');
            if (fields[0] == QLatin1String("table") && !fields[1].startsWith(QLatin1String("sqlite_")))
                tables << fields[1];
        }
    }
    for (const QString& table : tables) {
        lines << QStringLiteral("table ") + table;
        dao::RowReader rows(db, QStringLiteral("SELECT * FROM ") + dao::JetSql::bracket(table)
                                    + QStringLiteral(" ORDER BY rowid"));
        while (rows.Next()) {
            QStringList values;
            for (int c = 0; c < rows.ColumnCount(); ++c) {
                switch (rows.StorageOf(c)) {
                case dao::RowReader::Storage::Null: values << QStringLiteral("null"); break;
                case dao::RowReader::Storage::Integer: values << QStringLiteral("i:") + QString::number(rows.Integer(c)); break;
                case dao::RowReader::Storage::Double:
                    values << QStringLiteral("d:") + QString::number(rows.Double(c), 'g', 17);
                    break;
                case dao::RowReader::Storage::Text:
                    values << QStringLiteral("t:")
                                  + QString::fromUtf8(rows.Text(c).data(), qsizetype(rows.Text(c).size()));
                    break;
                case dao::RowReader::Storage::Blob:
                    values << QStringLiteral("b:")
                                  + QString::fromLatin1(QByteArray(rows.Text(c).data(), qsizetype(rows.Text(c).size())).toHex());
                    break;
                }
            }
            lines << values.join('|');
        }
    }
    db.Close();
    return lines;
}

class CreationGolden : public ImportFixture {
protected:
    // A fresh program state reading csv with the nine roles in column order, and a request
    // for it that writes the workspace name in the test's folder.
    void Prepare(const QString& csv, const QString& name, modWorkspaceCreation::CreationRequest& request)
    {
        modGlobalVariables::ReleaseGlobalVariables(State());
        modGlobalVariables::InitializeGlobalVariables(State());
        ProgramState& s = State();
        s.ProgramVersionText = QStringLiteral("Version 3.1.84");
        s.WorkspaceFileName = folder.file(name);
        qint32 type = 0;
        ASSERT_TRUE(modImportValidation::CheckImportFileCanBeOpened(csv, type).ok);
        ASSERT_TRUE(modImportValidation::CheckNumberOfImportColumns(csv, type, {}, s.TotalNumberOfImportColumns,
                                                                    s.ImportColumnNames)
                        .ok);
        ASSERT_TRUE(modImportValidation::ValidateImportFieldNames(s.ImportColumnNames).ok);
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        request = modWorkspaceCreation::CreationRequest();
        request.ImportType = type;
        request.ImportPath = csv;
    }
};

// Built in memory without a check, "Selected Data" is written from the rows kept from the
// copy; built in a file (a large source), or after a check (which may change the staged rows),
// it is read back from "Original Data", and the contaminants found while copying stand while
// the check changed nothing. Either way the workspace is the same.
TEST_F(CreationGolden, TheCreatedWorkspaceHoldsExactlyWhatItHeldBefore)
{
    struct Case {
        const char* name;
        qint64 largestSourceBuiltInMemory;
        const char* check;  // run on the build while the rows are checked; empty for none
    };
    const Case cases[] = {
        {"in memory", modWorkspaceCreation::CreationRequest().LargestSourceBuiltInMemory, ""},
        {"in a file", 0, ""},
        {"in memory, a check that writes", modWorkspaceCreation::CreationRequest().LargestSourceBuiltInMemory,
         "UPDATE [Original Data] SET [TableIndexer] = [TableIndexer]"},
        {"in memory, a check that writes nothing", modWorkspaceCreation::CreationRequest().LargestSourceBuiltInMemory,
         "UPDATE [Original Data] SET [TableIndexer] = [TableIndexer] WHERE [TableIndexer] < 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString golden = QStringLiteral(PLEXA_WORKSPACE_GOLDEN_DIR);
        modWorkspaceCreation::CreationRequest request;
        ASSERT_NO_FATAL_FAILURE(Prepare(golden + QStringLiteral("/creation_samples.csv"), QStringLiteral("golden.pxa"), request));
        ProgramState& s = State();
        request.TargetRisk = 1E-05;
        request.TargetHealthIndex = 2;
        request.LargestSourceBuiltInMemory = c.largestSourceBuiltInMemory;
        if (*c.check)
            request.ReviewOriginalData = [&](dao::Database& staged, const runtime::Array1<long>&) {
                staged.Execute(QString::fromUtf8(c.check));
                return true;
            };
        const modWorkspaceCreation::CreationResult r = modWorkspaceCreation::CreateWorkspaceFromData(request, s);
        ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();

        QStringList dump{QStringLiteral("contaminants = %1").arg(s.NumberOfContaminants),
                         QStringLiteral("extent = %1 %2 %3 %4 %5 %6, three-dimensional %7")
                             .arg(r.Extent.EastingMinimum, 0, 'g', 17)
                             .arg(r.Extent.EastingMaximum, 0, 'g', 17)
                             .arg(r.Extent.NorthingMinimum, 0, 'g', 17)
                             .arg(r.Extent.NorthingMaximum, 0, 'g', 17)
                             .arg(r.Extent.DepthMinimum, 0, 'g', 17)
                             .arg(r.Extent.DepthMaximum, 0, 'g', 17)
                             .arg(int(r.ThreeDimensional)),
                         QStringLiteral("rows with unconverted values = %1").arg(r.RowsWithUnconvertedValues)};
        for (const QString& warning : r.Warnings)
            dump << QStringLiteral("warning = ") + warning;
        for (const QString& message : r.Messages)
            dump << QStringLiteral("message = ") + message;
        dump << GoldenDumpOf(s.WorkspaceFileName);
        const QString text = dump.join('\n') + '\n';

        QFile file(golden + QStringLiteral("/creation_samples.dump"));
        if (qEnvironmentVariableIsSet("PLEXA_UPDATE_GOLDEN")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
        const QStringList actual = text.split('\n');
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
            ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1 << " of the dump";
        EXPECT_EQ(actual.size(), expected.size());
        QFile::remove(s.WorkspaceFileName);
    }
}

// The rows kept from the copy are held in blocks of a few hundred kilobytes: a file of many
// blocks, with a record longer than a block (a quoted value with commas, doubled marks and
// line breaks), empty and quoted empty values and characters of several bytes, builds the
// same workspace from them as from "Original Data" read back; the rows whose result is empty
// are left out of both alike.
TEST_F(CreationGolden, RowsKeptAcrossManyBlocksBuildTheSameWorkspace)
{
    QByteArray text = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
    const char* names[] = {"Lead", "Zinc", "\"Cadmium \xC3\xA9\xE2\x82\xAC\"", "\"Arsenic \"\"total\"\", As\""};
    for (int i = 0; i < 12000; ++i) {
        QByteArray result = QByteArray::number(0.001 * (i % 1000) + i, 'g', 3 + i % 12);
        if (i % 7 == 0)
            result = "\"\"";
        QByteArray cas = i % 5 == 0 ? QByteArray() : QByteArray("7439-92-1");
        if (i == 5000) {
            cas = "\"";
            while (cas.size() < 300'000)
                cas += "a,b \"\"q\"\"\r\n";
            cas += '"';
        }
        text += QByteArray(names[i % 4]) + "," + cas + ","
                + QByteArray::number(100 + (i % 97) * 0.5) + ", " + QByteArray::number(200 + (i % 89) * 0.25) + ","
                + QByteArray::number(i % 3) + "," + result + "," + (i % 9 == 0 ? "0" : "1") + ","
                + (i % 2 == 0 ? "SO" : "GW") + "," + QByteArray::number(1 + i % 12) + "/5/2003\r\n";
    }
    QFile file(folder.file(QStringLiteral("blocks.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
    file.close();

    QStringList dumps;
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "from the rows kept" : "from \"Original Data\"");
        modWorkspaceCreation::CreationRequest request;
        ASSERT_NO_FATAL_FAILURE(Prepare(file.fileName(), QStringLiteral("blocks.pxa"), request));
        if (!kept)
            request.ReviewOriginalData = [](dao::Database& staged, const runtime::Array1<long>&) {
                staged.Execute(QStringLiteral("UPDATE [Original Data] SET [TableIndexer] = [TableIndexer]"));
                return true;
            };
        const auto r = modWorkspaceCreation::CreateWorkspaceFromData(request, State());
        ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
        EXPECT_EQ(State().NumberOfContaminants, 4);
        dumps << GoldenDumpOf(State().WorkspaceFileName).join('\n');
        QFile::remove(State().WorkspaceFileName);
    }
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_TRUE(dumps[0] == dumps[1]);
    EXPECT_TRUE(dumps[0].contains(QStringLiteral("|t:a,b \"q\"\na,b \"q\"\n")));
}

// Contaminants are found while the text is copied; an edit made while the staged rows are
// checked must still decide them, as the rows stand after it.
TEST_F(CreationGolden, RowsEditedDuringTheCheckDecideTheContaminants)
{
    const QString csv = WriteCsv(QStringLiteral("edited.csv"),
                                 QStringLiteral("Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                                "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                                "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
                                                "Lead,7439-92-1,120,210,2,0.5,0,GW,1/9/2003\n"
                                                "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n"));
    struct Case {
        const char* edit;  // run on the build while the rows are checked; empty for none
        QStringList rows;  // "Selected Data" in TableIndexer order: name/medium/ChemicalId
    };
    const Case cases[] = {
        {"", {"Lead/SO/1", "Zinc/SO/2", "Zinc/SO/2", "Lead/GW/3"}},
        {"UPDATE [Original Data] SET [Chemical] = 'Copper' WHERE [TableIndexer] = 2",
         {"Lead/SO/1", "Copper/SO/2", "Lead/GW/3", "Zinc/SO/4"}},
        {"DELETE FROM [Original Data] WHERE [TableIndexer] = 1", {"Zinc/SO/1", "Zinc/SO/1", "Lead/GW/2"}},
        {"UPDATE [Original Data] SET [Medium] = 'SO' WHERE [TableIndexer] = 3",
         {"Lead/SO/1", "Lead/SO/1", "Zinc/SO/2", "Zinc/SO/2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        modWorkspaceCreation::CreationRequest request;
        ASSERT_NO_FATAL_FAILURE(Prepare(csv, QStringLiteral("edited.pxa"), request));
        ProgramState& s = State();
        request.ReviewOriginalData = [&](dao::Database& staged, const runtime::Array1<long>&) {
            if (*c.edit)
                staged.Execute(QString::fromUtf8(c.edit));
            return true;
        };
        const auto r = modWorkspaceCreation::CreateWorkspaceFromData(request, s);
        ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
        QStringList rows;
        {
            dao::Database created = dao::DbEngine::OpenDatabase(s.WorkspaceFileName, true);
            dao::RowReader read(created, QStringLiteral("SELECT [Chemical], [Medium], [ChemicalId] FROM [Selected Data] "
                                                        "ORDER BY [TableIndexer]"));
            while (read.Next())
                rows << QString::fromUtf8(read.Text(0).data(), qsizetype(read.Text(0).size())) + '/'
                            + QString::fromUtf8(read.Text(1).data(), qsizetype(read.Text(1).size())) + '/'
                            + QString::number(read.Integer(2));
            created.Close();
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(s.NumberOfContaminants, c.rows.last().section('/', 2).toLong());
        QFile::remove(s.WorkspaceFileName);
    }
}

}  // namespace
