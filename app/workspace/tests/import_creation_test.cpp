#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "app/workspace/tables/modDatabaseOperations_Environment.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Media.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "app/workspace/tables/modDatabaseOperations_SampleDesigns.h"
#include "app/workspace/tables/modDatabaseOperations_SoftData.h"
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"
#include "app/workspace/tables/modDatabaseOperations_TimeIntervals.h"
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "import_fixture.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace modWorkspaceCreation;
namespace ops = modDatabaseOperations;

const char* kSamples =
    "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
    "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
    "Lead,7439-92-1,100,200,0,10,0,SO,2/5/2003\n"
    "Lead,7439-92-1,150,250,1,8,1,SO,3/1/2003\n"
    "Lead,7439-92-1,120,210,2,0.5,0,GW,1/9/2003\n"
    "Zinc,7440-66-6,110,220,0,40,1,SO,12/31/2002\n"
    "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n";

class ImportCreation : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        State().ProgramVersionText = QStringLiteral("Version 3.1.84");
        target = folder.file(QStringLiteral("site.pxa"));
    }

    // What the wizard hands over: the checked header and the roles chosen.
    CreationRequest Prepare(const QString& source, qint32 type, const QString& table, std::vector<long> roles)
    {
        ProgramState& s = State();
        s.WorkspaceFileName = target;
        EXPECT_TRUE(modImportValidation::CheckNumberOfImportColumns(source, type, table, s.TotalNumberOfImportColumns,
                                                                    s.ImportColumnNames)
                        .ok);
        EXPECT_TRUE(modImportValidation::ValidateImportFieldNames(s.ImportColumnNames).ok);
        s.PrimaryDataColumns = runtime::Array1<long>::FromVector(roles, 0);
        CreationRequest request;
        request.ImportType = type;
        request.ImportPath = source;
        request.ImportTableName = table;
        request.TargetRisk = 1E-05;
        request.TargetHealthIndex = 2;
        request.Progress = &log;
        return request;
    }

    // Files the program folder holds that are neither empty reservations nor the inputs.
    QStringList LeftoverBuildFiles() const
    {
        QStringList left;
        for (const QFileInfo& f : QDir(folder.path()).entryInfoList({"pxa*.tmp", ".*.new"}, QDir::Files | QDir::Hidden))
            if (f.size() > 0)
                left << f.fileName();
        return left;
    }

    QString target;
    ProgressLog log;
};

TEST_F(ImportCreation, EndToEndEveryTableReadsBack)
{
    const QString csv = WriteCsv("samples.csv", kSamples);
    CreationRequest request = Prepare(csv, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    int reviewed = 0;
    request.ReviewOriginalData = [&](dao::Database& staged, const runtime::Array1<long>&) {
        ++reviewed;
        return staged.TableDefs().Contains("Original Data");
    };
    const CreationResult r = CreateWorkspaceFromData(request);
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_FALSE(r.NotCompleted);
    EXPECT_FALSE(r.ScanFailed);
    EXPECT_EQ(reviewed, 1);
    EXPECT_TRUE(r.Warnings.isEmpty());
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
    EXPECT_TRUE(log.texts.contains("Data Import/Conversion (Finished)"));
    EXPECT_TRUE(log.texts.contains("Creating Data Summaries"));

    const ProgramState& s = State();
    ASSERT_EQ(s.NumberOfContaminants, 3);
    EXPECT_TRUE(s.ThreeDimensionalFramework);
    EXPECT_EQ(s.ContaminantIsIncluded.LBound(), 0);
    EXPECT_EQ(s.ContaminantIsIncluded.UBound(), 12);

    dao::Database ws = dao::DbEngine::OpenDatabase(target, true);
    for (const QString& table : NewWorkspaceTableNames("General"))
        EXPECT_TRUE(ws.TableDefs().Contains(table)) << table.toStdString();
    EXPECT_FALSE(ws.TableDefs().Contains("Original Data"));

    EXPECT_EQ(ops::CheckWorkspaceVersion(ws).text, "Version 3.1.84");
    clsAnalysisTypes types;
    const TableStatus analysis = ops::LoadAnalysisTypeTable(ws, types);
    EXPECT_TRUE(analysis.message().isEmpty());
    EXPECT_TRUE(analysis.ok());
    EXPECT_EQ(types.Number(), 3);
    EXPECT_EQ(ops::ReadNondetectOption(ws), 1);
    EXPECT_TRUE(ops::UserDefinedSampleDesignNameExists(ws, "(New)"));
    double radius = 0;
    long count = 0, paper = 0;
    ops::LoadMiscellaneous(ws, radius, count, paper);
    EXPECT_EQ(count, 3);

    runtime::Array1<qint32> primary;
    qint32 roles = 0;
    ops::LoadPrimaryColumns(ws, primary, roles);
    EXPECT_EQ(primary.ToVector(), (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    QString minDate, maxDate, curStart, curEnd;
    EXPECT_TRUE(ops::LoadTimeIntervals(ws, minDate, maxDate, curStart, curEnd).ok());
    EXPECT_EQ(QStringList({minDate, maxDate, curStart, curEnd}),
              QStringList({"12/31/2002", "4/1/2003", "12/31/2002", "4/1/2003"}));
    runtime::Array1<QString> queries;
    ops::LoadRecentDateQueries(ws, queries);
    EXPECT_EQ(queries.ToVector(), (std::vector<QString>{"", "12/31/2002 to 4/1/2003 (All)"}));

    auto column = [&](const QString& sql) {
        QStringList values;
        auto rs = ws.OpenRecordset(sql, dao::RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            values << rs.Fields(0).Value().toString();
        return values;
    };
    EXPECT_EQ(column("SELECT [ChemicalId] FROM [Selected Data] ORDER BY [TableIndexer]"),
              (QStringList{"1", "1", "1", "2", "3", "3"}));
    const QStringList duplicates = column("SELECT [DuplicateID] FROM [Selected Data] ORDER BY [TableIndexer]");
    ASSERT_EQ(duplicates.size(), 6);
    EXPECT_NE(duplicates[0], "0");
    EXPECT_EQ(duplicates[0], duplicates[1]) << "the two co-located lead soil samples form one group";
    EXPECT_EQ(duplicates.mid(2), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(column("SELECT [Assigned Contaminant Names] FROM [General Indexes] ORDER BY [TableIndexer]"),
              (QStringList{"Lead", "Lead", "Zinc"}));
    EXPECT_EQ(column("SELECT [Name] FROM [Data Summary] ORDER BY [TableIndexer]").size(), 12);
    EXPECT_EQ(column("SELECT [MediaType] FROM [Data Summary] ORDER BY [TableIndexer]").mid(0, 3),
              (QStringList{"2", "3", "2"}));
    for (const char* table : {"Correlation Modeling Table", "Variography Table", "Cutoff Table"})
        EXPECT_EQ(column(QStringLiteral("SELECT [TableIndexer] FROM [%1]").arg(table)).size(), 3) << table;
    EXPECT_EQ(column("SELECT [TableIndexer] FROM [Geospatial Parameters]").size(), 12);
    EXPECT_TRUE(column("SELECT [Name] FROM [Professional Judgment Manager]").isEmpty());

    SpaceDefinitionArrays spaces;
    EXPECT_TRUE(ops::LoadSpaceDefinitions(ws, spaces).ok());
    EXPECT_EQ(spaces.NumberOfSpaceDefinitions, 0);
    EXPECT_TRUE(ops::ReadGISTable(ws).Layers.empty());
    runtime::Array1<long> links;
    EXPECT_TRUE(ops::LoadSoftDataSupport(ws, 3, links).ok());
    EXPECT_EQ(links.ToVector(), std::vector<long>(13, 0));
    clsMediaData media;
    ops::LoadAvailableMedia(ws, media);
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(media.MediaIsAvailable(k), k == 2 || k == 3) << k;

    double e0 = 0, e1 = 0, n0 = 0, n1 = 0, d0 = 0, d1 = 0;
    ops::LoadGlobalBoundaries(ws, e0, e1, n0, n1, d0, d1);
    EXPECT_EQ(std::vector<double>({e0, e1, n0, n1, d0, d1}), (std::vector<double>{100, 160, 200, 260, 0, 2}));
    runtime::Array1<double> x, z;
    ops::LoadXLevels(ws, x);
    ops::LoadZLevels(ws, z);
    EXPECT_EQ(x.ToVector(), (std::vector<double>{0, 100, 115, 130, 145, 160}));
    EXPECT_EQ(z.ToVector(), (std::vector<double>{0, 0, 0.5, 1, 1.5, 2}));

    double multiplier = 0, risk = 0, index = 0;
    bool registeredOnly = false;
    ops::LoadEnvironmentSettings(ws, multiplier, registeredOnly, risk, index);
    EXPECT_EQ(multiplier, 1);
    EXPECT_TRUE(registeredOnly);
    EXPECT_EQ(risk, 1E-05);
    EXPECT_EQ(index, 2);
    clsDuplicatesData options;
    EXPECT_TRUE(ops::LoadDuplicateOptions(ws, options).ok());
    EXPECT_EQ(options.DuplicateReductionOption(), 1);
    EXPECT_EQ(options.ValueOption(), 0);
}

// Every table of a workspace, row by row in key order, as text.
QStringList EveryRow(const QString& path)
{
    QStringList rows;
    dao::Database db = dao::DbEngine::OpenDatabase(path, true);
    for (const QString& table : NewWorkspaceTableNames("General")) {
        dao::RowReader rs(db, "SELECT * FROM " + dao::JetSql::bracket(table) + " ORDER BY rowid");
        while (rs.Next()) {
            QStringList values{table};
            for (int c = 0; c < rs.ColumnCount(); ++c)
                values << rs.Value(c).toString();
            rows << values.join('|');
        }
    }
    db.Close();
    return rows;
}

TEST_F(ImportCreation, ABuildInAFileWritesWhatABuildInMemoryWrites)
{
    const QString csv = WriteCsv("samples.csv", kSamples);
    ASSERT_TRUE(CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9})).Succeeded);
    const QStringList inMemory = EveryRow(target);
    ASSERT_GT(inMemory.size(), 6);

    CreationRequest onDisk = Prepare(csv, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    onDisk.LargestSourceBuiltInMemory = 0;
    bool builtInAFile = false;
    onDisk.ReviewOriginalData = [&](dao::Database& staged, const runtime::Array1<long>&) {
        builtInAFile = staged.Name() != ":memory:" && QFileInfo::exists(staged.Name());
        return true;
    };
    const CreationResult r = CreateWorkspaceFromData(onDisk);
    ASSERT_TRUE(r.Succeeded) << r.Messages.join('\n').toStdString();
    EXPECT_TRUE(builtInAFile);
    EXPECT_EQ(EveryRow(target), inMemory);
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();

    // A failed step and a refused source leave no build file either.
    CreationRequest failing = Prepare(WriteCsv("bad.csv", "n,e,nn,v,m\nA,1,2,3,SO\nB,1,2,3,XX\n"), 3, {},
                                      {1, 6, 2, 3, 6, 4, 6, 5, 6});
    failing.LargestSourceBuiltInMemory = 0;
    EXPECT_EQ(CreateWorkspaceFromData(failing).FailedStep, "Scanning in contaminants");
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
    CreationRequest refused = Prepare(WriteCsv("short.csv", "n,e,nn,v\nA,1,2,3\nB,1,2\n"), 3, {},
                                      {1, 5, 2, 3, 5, 4, 5, 5, 5});
    refused.LargestSourceBuiltInMemory = 0;
    EXPECT_TRUE(CreateWorkspaceFromData(refused).ScanFailed);
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
}

TEST_F(ImportCreation, FourColumnsWithoutDateOrMedia)
{
    const QString csv = WriteCsv("four.csv", "name,easting,northing,value\nA,1,2,3\nB,4,5,6\n");
    const CreationResult r = CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 5, 2, 3, 5, 4, 5, 5, 5}));
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_EQ(State().PrimaryDataColumns.ToVector(), (std::vector<long>{1, 7, 2, 3, 5, 4, 7, 6, 7}));
    EXPECT_FALSE(State().ThreeDimensionalFramework);

    dao::Database ws = dao::DbEngine::OpenDatabase(target, true);
    runtime::Array1<qint32> primary;
    qint32 roles = 0;
    ops::LoadPrimaryColumns(ws, primary, roles);
    EXPECT_EQ(primary.ToVector(), (std::vector<qint32>{1, 7, 2, 3, 5, 4, 7, 6, 7}));
    QString a = "x", b = "x", c = "x", d = "x";
    EXPECT_TRUE(ops::LoadTimeIntervals(ws, a, b, c, d).ok());
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"", "", "", ""}));
    runtime::Array1<QString> queries;
    ops::LoadRecentDateQueries(ws, queries);
    EXPECT_EQ(queries.ToVector(), (std::vector<QString>{"", " to  (All)"}));
    clsDuplicatesData options;
    EXPECT_TRUE(ops::LoadDuplicateOptions(ws, options).ok());
    EXPECT_EQ(options.DuplicateReductionOption(), 0);
    runtime::Array1<double> z;
    ops::LoadZLevels(ws, z);
    EXPECT_EQ(z.ToVector(), (std::vector<double>{0, 0, 0}));
}

// An apostrophe can be all that tells two contaminants apart; every table keeps the name
// as written.
TEST_F(ImportCreation, NamesKeepTheirApostrophesInEveryTable)
{
    const QString csv = WriteCsv("ddt.csv",
                                 "Chemical,CAS,X,Y,Result\n"
                                 "\"4,4'-DDT\",50-29-3,100,200,1.5\n"
                                 "\"4,4-DDT\",789-02-6,110,210,2.5\n"
                                 "\"4,4'-DDT\",50-29-3,120,220,3.5\n");
    const CreationResult r = CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 2, 3, 4, 6, 5, 6, 6, 6}));
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_TRUE(r.Messages.isEmpty()) << r.Messages.join('\n').toStdString();
    ASSERT_EQ(State().NumberOfContaminants, 2);
    EXPECT_EQ(State().ContaminantNames(1), QStringLiteral("4,4'-DDT"));
    EXPECT_EQ(State().ContaminantNames(2), QStringLiteral("4,4-DDT"));

    db.Close();
    db = dao::DbEngine::OpenDatabase(target, true);
    EXPECT_EQ(Column("SELECT [Name] FROM [Data Summary] WHERE [TableIndexer] <= 2 ORDER BY [TableIndexer]"),
              (QStringList{"4,4'-DDT", "4,4-DDT"}));
    EXPECT_EQ(Column("SELECT [Assigned Contaminant Names] FROM [General Indexes] ORDER BY [TableIndexer]"),
              (QStringList{"4,4'-DDT", "4,4-DDT"}));
    EXPECT_EQ(Column("SELECT [Chemical] & '|' & [ChemicalId] FROM [Selected Data] ORDER BY [TableIndexer]"),
              (QStringList{"4,4'-DDT|1", "4,4'-DDT|1", "4,4-DDT|2"}));
}

// Columns may take the names the database also answers to for its row key; the staged
// rows still open, walk and edit one by one in the check of the data.
TEST_F(ImportCreation, ColumnsNamedLikeTheRowKeyImportAndEditRowByRow)
{
    const QString csv = WriteCsv("rowkey.csv",
                                 "Chemical,X,Y,Result,_rowid_,OID,rowid\n"
                                 "Lead,100,200,1.5,9,a,x\n"
                                 "Zinc,110,210,2.5,9,a,x\n"
                                 "Lead,120,220,3.5,b,b,x\n");
    CreationRequest request = Prepare(csv, 3, {}, {1, 8, 2, 3, 8, 4, 8, 8, 8});
    QStringList walked;
    request.ReviewOriginalData = [&](dao::Database& staged, const runtime::Array1<long>&) {
        auto rs = staged.OpenRecordset(QStringLiteral("Original Data"), dao::RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            walked << rs.Fields(QStringLiteral("Chemical")).Value().toString() + u'|'
                          + rs.Fields(QStringLiteral("_rowid_")).Value().toString();
            if (walked.size() == 2) {
                rs.Edit();
                rs.SetField(QStringLiteral("Chemical"), dao::Value(QStringLiteral("Copper")));
                rs.Update();
            }
        }
        return true;
    };
    const CreationResult r = CreateWorkspaceFromData(request);
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_EQ(walked, (QStringList{"Lead|9", "Zinc|9", "Lead|b"}));
    EXPECT_EQ(State().NumberOfContaminants, 2);
    EXPECT_EQ(State().ContaminantNames(2), QStringLiteral("Copper"));

    db.Close();
    db = dao::DbEngine::OpenDatabase(target, true);
    EXPECT_EQ(Column("SELECT [Chemical] & '|' & [_rowid_] & '|' & [OID] FROM [Selected Data] ORDER BY [TableIndexer]"),
              (QStringList{"Lead|9|a", "Lead|b|b", "Copper|9|a"}));
}

TEST_F(ImportCreation, AFailedStepLeavesTheExistingFileAndNoBuildFiles)
{
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the user's earlier workspace");
    old.close();
    const QString csv = WriteCsv("bad.csv", "n,e,nn,v,m\nA,1,2,3,SO\nB,1,2,3,XX\n");
    const CreationResult r = CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 6, 2, 3, 6, 4, 6, 5, 6}));
    EXPECT_FALSE(r.Succeeded);
    EXPECT_TRUE(r.NotCompleted);
    EXPECT_EQ(r.FailedStep, "Scanning in contaminants");
    ASSERT_GE(r.Messages.size(), 2);
    EXPECT_TRUE(r.Messages.first().startsWith("Row 2 of the data has the media identifier \"XX\"."));
    EXPECT_TRUE(State().WorkspaceFileName.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the user's earlier workspace"));
    old.close();
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
}

// The data editor closed during the check of the rows ends the creation as the user's choice,
// not as a failure, and writes nothing: no workspace file, none of the build's files, an
// earlier file at the chosen place as it was; the rows changed in the editor go with the build.
TEST_F(ImportCreation, ACancelledCheckOfTheRowsSaysSoAndWritesNothing)
{
    const QString csv = WriteCsv("ok.csv", "n,e,nn,v\nA,1,2,3\nB,4,5,6\n");
    for (const bool onDisk : {false, true}) {
        for (const bool earlierFile : {false, true}) {
            SCOPED_TRACE(std::string(onDisk ? "built on disk" : "built in memory")
                         + (earlierFile ? ", an earlier file" : ", no earlier file"));
            QFile::remove(target);
            if (earlierFile) {
                QFile old(target);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write("the user's earlier workspace");
            }
            CreationRequest cancelled = Prepare(csv, 3, {}, {1, 5, 2, 3, 5, 4, 5, 5, 5});
            if (onDisk)
                cancelled.LargestSourceBuiltInMemory = 0;
            cancelled.ReviewOriginalData = [](dao::Database& staged, const runtime::Array1<long>&) {
                staged.Execute("UPDATE [Original Data] SET [v] = '9'");
                return false;
            };
            const CreationResult c = CreateWorkspaceFromData(cancelled);
            EXPECT_FALSE(c.Succeeded);
            EXPECT_EQ(c.FailedStep, "Checking the data");
            EXPECT_EQ(c.Messages,
                      QStringList{"The creation of the new workspace was cancelled.  No workspace file was written."});
            EXPECT_TRUE(State().WorkspaceFileName.isEmpty());
            EXPECT_EQ(QFile::exists(target), earlierFile);
            if (earlierFile) {
                QFile old(target);
                ASSERT_TRUE(old.open(QIODevice::ReadOnly));
                EXPECT_EQ(old.readAll(), QByteArray("the user's earlier workspace"));
            }
            EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
        }
    }
}

TEST_F(ImportCreation, AFailedScanReportsTheLineAndRemovesTheBuildDatabase)
{
    const QString csv = WriteCsv("short.csv", "n,e,nn,v\nA,1,2,3\nB,1,2\nC,4,5,6\n");
    const CreationResult r = CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 5, 2, 3, 5, 4, 5, 5, 5}));
    EXPECT_FALSE(r.Succeeded);
    EXPECT_TRUE(r.ScanFailed);
    EXPECT_FALSE(r.NotCompleted);
    ASSERT_EQ(r.Messages.size(), 1);
    EXPECT_TRUE(r.Messages.first().startsWith("Line 3 of the data file has 3 values"));
    EXPECT_EQ(State().WorkspaceFileName, target) << "a failed scan leaves the state";
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(LeftoverBuildFiles().isEmpty());

    // A header without rows is refused the same way, with nothing to say about a line.
    const CreationResult empty =
        CreateWorkspaceFromData(Prepare(WriteCsv("empty.csv", "n,e,nn,v\n"), 3, {}, {1, 5, 2, 3, 5, 4, 5, 5, 5}));
    EXPECT_TRUE(empty.ScanFailed);
    EXPECT_FALSE(empty.NotCompleted);
    EXPECT_TRUE(empty.Messages.isEmpty()) << empty.Messages.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

// Cuts the source short at the first report of the copy, as another program might while the
// workspace is built from it.
class CutWhileCopying final : public runtime::ProgressSink {
public:
    explicit CutWhileCopying(QString path) : path_(std::move(path)) {}
    void SetStatusText(const QString& text, int = 1) override
    {
        if (text.startsWith(QStringLiteral("Converting information")) && ++reports_ == 2)
            cut = QFile::resize(path_, 64 * 1024);
    }
    void SetPercent(double) override {}
    void EndProgress() override {}

    bool cut = false;

private:
    QString path_;
    int reports_ = 0;
};

// A source cut short while the workspace is built from it ends the creation with a message
// naming it; the program goes on, and neither a workspace nor a build file is left, whether
// the build is held in memory or in a file.
TEST_F(ImportCreation, ASourceCutWhileItIsReadEndsTheCreationWithAMessage)
{
    QByteArray text = "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n";
    for (int i = 0; text.size() < 6'000'000; ++i)
        text += "Lead,7439-92-1," + QByteArray::number(100 + i) + ",200,0,12.5,1,SO,1/5/2003\n";
    for (const qint64 largestInMemory : {qint64(64) << 20, qint64(0)}) {
        SCOPED_TRACE(largestInMemory);
        const QString csv = folder.write(QStringLiteral("cut.csv"), text);
        CreationRequest request = Prepare(csv, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        request.LargestSourceBuiltInMemory = largestInMemory;
        CutWhileCopying cutting(csv);
        request.Progress = &cutting;
        const CreationResult r = CreateWorkspaceFromData(request);
        EXPECT_TRUE(cutting.cut);
        EXPECT_FALSE(r.Succeeded);
        EXPECT_TRUE(r.ScanFailed);
        ASSERT_EQ(r.Messages.size(), 1) << r.Messages.join('\n').toStdString();
        EXPECT_TRUE(r.Messages.first().contains(QDir::toNativeSeparators(csv))) << r.Messages.first().toStdString();
        EXPECT_TRUE(r.Messages.first().contains(QStringLiteral("the file changed while it was read")));
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(LeftoverBuildFiles().isEmpty()) << LeftoverBuildFiles().join(' ').toStdString();
    }
}

TEST_F(ImportCreation, FromATableOfAnotherDatabaseReplacingAnExistingFile)
{
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QString source = folder.file("source.db");
    {
        dao::Database src = dao::DbEngine::CreateDatabase(source);
        dao::TableDef t("Samples");
        for (const char* f : {"Name", "plexaCasNumbers"})
            t.AppendField(dao::Field(f, dao::FieldType::Text));
        for (const char* f : {"East", "North", "Conc"})
            t.AppendField(dao::Field(f, dao::FieldType::Double));
        src.TableDefs().Append(t);
        src.Execute("INSERT INTO [Samples] VALUES ('Lead', '7439-92-1', 1, 2, 3.5), ('Zinc', Null, 4, 5, 6)");
        src.Close();
    }
    // plexaCasNumbers is column 2 and plays the CAS role: the columns behind it keep their places.
    const CreationResult r = CreateWorkspaceFromData(Prepare(source, 1, "Samples", {1, 2, 3, 4, 6, 5, 6, 6, 6}));
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_EQ(State().CasNumbers(1), "7439-92-1");
    dao::Database ws = dao::DbEngine::OpenDatabase(target, true);
    auto rs = ws.OpenRecordset("SELECT [East], [Conc] FROM [Selected Data] WHERE [ChemicalId] = 2");
    EXPECT_EQ(rs.Fields(0).Value().toDouble(), 4.0);
    EXPECT_EQ(rs.Fields(1).Value().toString(), "6");
}

// A date that does not convert is counted and reported; it must not cost the whole creation.
TEST_F(ImportCreation, AnUnreadableDateLeavesTheIntervalsEmptyAndCreates)
{
    const QString csv = WriteCsv("dates.csv",
                                 "name,easting,northing,value,when\n"
                                 "A,1,2,3,1/5/2003\n"
                                 "B,4,5,6,not a date\n");
    const CreationResult r = CreateWorkspaceFromData(Prepare(csv, 3, {}, {1, 6, 2, 3, 6, 4, 6, 6, 5}));
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    EXPECT_EQ(r.RowsWithUnconvertedValues, 1);
    EXPECT_FALSE(r.Warnings.isEmpty());

    dao::Database ws = dao::DbEngine::OpenDatabase(target, true);
    QString a = "x", b = "x", c = "x", d = "x";
    EXPECT_TRUE(ops::LoadTimeIntervals(ws, a, b, c, d).ok());
    EXPECT_EQ(QStringList({a, b, c, d}), QStringList({"", "", "", ""}));
}

}  // namespace

namespace {

// A value the data check refuses leaves its row out of the workspace and is named after the
// creation by its line of the file (its row of a table), its sample, its value and why; every
// other row goes in, whether the rows are kept from the copy, read back after the check, or
// built in a file, and whatever the source.
TEST_F(ImportCreation, ARowWhoseValueIsNoNumberIsLeftOutAndNamedWithItsLine)
{
    const QString csv = WriteCsv("refused.csv",
                                 "Chemical,CAS,X,Y,Depth,Result,Detected,Medium,SampleDate\n"
                                 "Lead,7439-92-1,100,200,0,12.5,1,SO,1/5/2003\n"
                                 "\n"
                                 "Zinc,7440-66-6,110,220,0,\"1,000\",1,SO,12/31/2002\n"
                                 "Zinc,7440-66-6,160,260,2,35,1,SO,4/1/2003\n");
    struct Case {
        const char* what;
        qint64 largestInMemory;
        bool reviewed;
    };
    for (const Case c : {Case{"rows kept", qint64(64) << 20, false}, Case{"rows read back", qint64(64) << 20, true},
                         Case{"built in a file", 0, false}}) {
        SCOPED_TRACE(c.what);
        CreationRequest request = Prepare(csv, 3, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        request.LargestSourceBuiltInMemory = c.largestInMemory;
        if (c.reviewed)
            request.ReviewOriginalData = [](dao::Database&, const runtime::Array1<long>&) { return true; };
        const CreationResult r = CreateWorkspaceFromData(request);
        ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
        ASSERT_EQ(r.Warnings.size(), 1);
        EXPECT_TRUE(r.Warnings.first().startsWith(QStringLiteral("1 row(s) of the data file ") + QDir::toNativeSeparators(csv)
                                                  + QStringLiteral(" were not imported")))
            << r.Warnings.first().toStdString();
        EXPECT_TRUE(r.Warnings.first().contains(QStringLiteral(
            "\nLine 4: the Zinc sample at 110, 220 has the value \"1,000\": a comma is not read in a number")))
            << r.Warnings.first().toStdString();
        dao::Database ws = dao::DbEngine::OpenDatabase(target, true);
        dao::RowReader rows(ws, "SELECT [Chemical], [Result] FROM [Selected Data] ORDER BY [TableIndexer]");
        QStringList stored;
        while (rows.Next())
            stored << QString::fromUtf8(rows.Text(0).data(), qsizetype(rows.Text(0).size())) + u'='
                          + QString::fromUtf8(rows.Text(1).data(), qsizetype(rows.Text(1).size()));
        EXPECT_EQ(stored, (QStringList{"Lead=12.5", "Zinc=35"}));
        ws.Close();
        QFile::remove(target);
    }

    const QString source = folder.file("refused.db");
    {
        dao::Database src = dao::DbEngine::CreateDatabase(source);
        dao::TableDef t("Samples");
        for (const char* f : {"Name", "Conc"})
            t.AppendField(dao::Field(f, dao::FieldType::Text));
        for (const char* f : {"East", "North"})
            t.AppendField(dao::Field(f, dao::FieldType::Double));
        src.TableDefs().Append(t);
        src.Execute("INSERT INTO [Samples] VALUES ('Lead', '3.5', 1, 2), ('Zinc', 'ND', 4, 5), ('Zinc', '6', 7, 8)");
        src.Close();
    }
    const CreationResult r = CreateWorkspaceFromData(Prepare(source, 1, "Samples", {1, 5, 3, 4, 5, 2, 5, 5, 5}));
    ASSERT_TRUE(r.Succeeded) << r.FailedStep.toStdString() << ": " << r.Messages.join('\n').toStdString();
    ASSERT_EQ(r.Warnings.size(), 1);
    EXPECT_TRUE(r.Warnings.first().startsWith(QStringLiteral("1 row(s) of the table Samples of ")
                                              + QDir::toNativeSeparators(source) + QStringLiteral(" were not imported")))
        << r.Warnings.first().toStdString();
    EXPECT_TRUE(r.Warnings.first().contains(QStringLiteral("\nRow 2: the Zinc sample at 4, 5 has the value \"ND\"")))
        << r.Warnings.first().toStdString();
}

}  // namespace
