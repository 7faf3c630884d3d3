#include "ConversionFixture.h"

#include "app/modelling/interpolation/modWorkFolder.h"
#include "app/workspace/conversion/modConvertOlderWorkspace.h"
#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "humanhealth/IConvSPVOneToSPVTwo.h"
#include "platform/com/ComRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QObject>

using namespace modConvertOlderWorkspace;

namespace {

const QString ProgramVersion = "Version 3.1.84";

QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Old workspaces of both layouts with three contaminants, and a conversion of them that
// records what it shows.
struct ConversionDriver : ConversionFixture {
    runtime::RecordingProgressSink progress;
    QStringList told;

    ConversionCalls Calls()
    {
        ConversionCalls calls;
        calls.Progress = &progress;
        calls.Tell = [this](const QString& m) { told << m; };
        calls.WorkspaceFileName = QStringLiteral("/home/analyst/site.pxa");
        return calls;
    }

    // The file closed, converted as the opening would, and opened again.
    bool Convert(qint32 major)
    {
        const QString path = db.Name();
        db.Close();
        const bool converted = ConvertOlderWorkspace(path, major, ProgramVersion, Calls());
        db = dao::DbEngine::OpenDatabase(path);
        return converted;
    }

    QStringList Statuses() const
    {
        QStringList texts;
        for (const auto& r : progress.Reports())
            if (r.kind == runtime::RecordingProgressSink::Report::Kind::Status)
                texts << r.text;
        return texts;
    }
    // The percentage reported right after a status text.
    double PercentAt(const QString& status) const
    {
        const auto& reports = progress.Reports();
        for (std::size_t i = 0; i + 1 < reports.size(); ++i)
            if (reports[i].kind == runtime::RecordingProgressSink::Report::Kind::Status && reports[i].text == status)
                return reports[i + 1].percent;
        return -1;
    }
    QStringList WorkFolderFiles() const { return QDir(modWorkFolder::WorkFolder()).entryList(QDir::Files); }
};

TEST_F(ConversionDriver, VersionTwoReachesTheCurrentLayout)
{
    old.VersionTwoWorkspace();
    ASSERT_TRUE(Convert(2)) << told.join('\n').toStdString();
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();

    const QStringList fields = FieldNames("Selected Data");
    EXPECT_EQ(fields.indexOf("PlexaDepth1"), 10);
    EXPECT_EQ(fields.indexOf("PlexaMedia1"), 11);
    EXPECT_EQ(Roles().at(8), 13);
    EXPECT_EQ(Column("Selected Data", "DuplicateID"), QStringList(3, "0"));
    EXPECT_EQ(Column("Selected Data", "PlexaMedia1"), QStringList(3, "Basic"));
    EXPECT_EQ(Column("Selected Data", "PlexaDepth1"), QStringList(3, "0"));
    EXPECT_EQ(Column("Data Summary", "Name").mid(7),
              QStringList({"AllBiota", "AllSoft Data", "AllAir", "AllProfessional Judgment", "AllBasic"}));
    EXPECT_EQ(Column("Soft Data Support", "Soft Data Index"), QStringList(3, "0"));
    EXPECT_EQ(Column("Recent Date Queries", "Query String"), QStringList({" to  (All)"}));
    EXPECT_EQ(Column("Time Intervals", "Intervals"), QStringList(4, ""));
    EXPECT_EQ(Column("Duplicate Options", "Value"), QStringList({"1", "0"}));
    EXPECT_EQ(Column("Nondetect Option", "Value"), QStringList({"1"}));
    EXPECT_EQ(Column("Version", "Version"), QStringList({"Version 2.0.11", ProgramVersion}));
    EXPECT_EQ(Column("Miscellaneous", "Value").at(1), "3");
    EXPECT_EQ(Column("Miscellaneous", "Value").size(), 3);
    EXPECT_EQ(Column("Geospatial Parameters", "EcologicalDoseCriteria"), QStringList(12, "-999"));
    for (const QString gone : {"Pooled Data Pointers", "First Variography Table", "First Correlation Modeling Table"})
        EXPECT_FALSE(db.TableDefs().Contains(gone)) << gone.toStdString();
    EXPECT_EQ(Statuses(), QStringList({"Converting . . .", "Updating data structures . . .", "Updating Version . . .",
                                       "Compressing  . . .", "Finished"}));
    EXPECT_EQ(PercentAt("Updating Version . . ."), 80);
    EXPECT_TRUE(WorkFolderFiles().isEmpty()) << WorkFolderFiles().join(' ').toStdString();
}

TEST_F(ConversionDriver, AFailureLeavesTheWorkingFileAsItWasAndNamesTheFile)
{
    old.VersionTwoWorkspace();
    db.TableDefs().Delete("Second Variography Table");
    const QString path = db.Name();
    db.Close();
    const QByteArray before = FileDigest(path);
    EXPECT_FALSE(ConvertOlderWorkspace(path, 2, ProgramVersion, Calls()));
    EXPECT_EQ(FileDigest(path), before);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "An error (/home/analyst/site.pxa: it has no table \"Second Variography Table\") occured while "
                       "converting the version two file.  The version two file remains unchanged.  Terminating "
                       "conversions now.");
    EXPECT_TRUE(WorkFolderFiles().isEmpty());

    // Majors other than 1 and 2 leave everything alone.
    told.clear();
    for (qint32 major : {0, 3})
        EXPECT_FALSE(ConvertOlderWorkspace(path, major, ProgramVersion, Calls()));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(FileDigest(path), before);
}

TEST_F(ConversionDriver, AVersionTwoEcologicalSetUpIsRemovedWithItsMessage)
{
    old.VersionTwoWorkspace();
    db.Execute("UPDATE [AnalysisTypeTable] SET [Setup] = ? WHERE [TableIndexer] = 3", {true});
    EXPECT_TRUE(VersionTwoEcologicalSetUp(db));
    // Without the ecological component the removal cannot run: the conversion fails, naming it.
    com::ScopedRegistration none("Ecological.EcologicalRiskSetup", {});
    EXPECT_FALSE(Convert(2));
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].startsWith("Plexa has detected that your Version 2 Plexa file"));
    EXPECT_TRUE(told[1].contains("ecological risk set-up cannot be removed")) << told[1].toStdString();
}

// The human-health component's converter as the conversion creates it.
class ConversionScenarioFake : public QObject, public humanhealth::IConvSPVOneToSPVTwo {
public:
    static inline int calls = 0;
    humanhealth::ComponentError ConvertRiskScenarioParameters(dao::Database& db) override
    {
        ++calls;
        db.Execute("CREATE TABLE [ScenarioVersion] ([Version] TEXT)");
        db.Execute("INSERT INTO [ScenarioVersion] VALUES ('2.0')");
        return {};
    }
};

TEST_F(ConversionDriver, DuplicateReductionNeedsADetectColumnAmongTheDataFields)
{
    // Twelve fields: eight data fields and the four of the program.
    std::vector<dao::Field> fields;
    for (int i = 1; i <= 10; ++i)
        fields.push_back(OldTextField(QStringLiteral("C%1").arg(i)));
    old.VersionTwoSelectedData(fields, {});
    for (const auto& [detect, reduction] : {std::pair{9, "0"}, std::pair{8, "1"}}) {
        runtime::Array1<qint32> roles(0, 8);
        for (qint32 r = 0; r <= 8; ++r)
            roles(r) = 9;
        roles(6) = detect;
        modDatabaseOperations::CreatePrimaryColumnsTable(db, roles);
        CreateDuplicateOptions(db);
        EXPECT_EQ(Column("Duplicate Options", "Value"), QStringList({reduction, "0"})) << detect;
    }
}

TEST_F(ConversionDriver, SoftDataLinksAndPooledPointersOfSmallFiles)
{
    old.Miscellaneous(0, {});
    InitializeSoftDataSupport(db);
    EXPECT_TRUE(Column("Soft Data Support", "TableIndexer").isEmpty());
    DeletePooledDataPointers(db);  // there is none: nothing happens
    EXPECT_TRUE(db.TableDefs().Contains("Soft Data Support"));
}

// The converted copy cannot be put beside the working file (a folder holds the name it would
// take): the second message, and the working file stays as it was.
TEST_F(ConversionDriver, ACompactionThatFailsLeavesTheWorkingFileAsItWas)
{
    old.VersionTwoWorkspace();
    const QString path = db.Name();
    db.Close();
    const QByteArray before = FileDigest(path);
    ASSERT_TRUE(QDir().mkpath(modWorkspaceFiles::PendingPath(path)));
    EXPECT_FALSE(ConvertOlderWorkspace(path, 2, ProgramVersion, Calls()));
    EXPECT_EQ(FileDigest(path), before);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("An error (/home/analyst/site.pxa: ")) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(") occured while converting the version two file.  Terminating conversions now."))
        << told[0].toStdString();
    EXPECT_TRUE(WorkFolderFiles().isEmpty());
    EXPECT_NE(Statuses().indexOf("Compressing  . . ."), -1);
    EXPECT_EQ(Statuses().indexOf("Finished"), -1);
}

struct VersionOneDriver : ConversionDriver {
    com::ScopedRegistration scenarios{humanhealth::kConvSPVOneToSPVTwoClassId, [] {
        return std::shared_ptr<QObject>(std::make_shared<ConversionScenarioFake>());
    }};

    void ConvertAndCheck(bool humanHealth)
    {
        ConversionScenarioFake::calls = 0;
        old.VersionOneWorkspace(humanHealth);
        ASSERT_TRUE(Convert(1)) << told.join('\n').toStdString();
        EXPECT_EQ(ConversionScenarioFake::calls, humanHealth ? 1 : 0);
        EXPECT_EQ(db.TableDefs().Contains("ScenarioVersion"), humanHealth);
        EXPECT_EQ(Column("Version", "Version"), QStringList({"Version 1.x", ProgramVersion}));
        auto designs = db.OpenRecordset("SELECT [Name] FROM [User Defined Samples]", dao::RecordsetType::Snapshot);
        ASSERT_FALSE(designs.IsEOF());
        EXPECT_EQ(designs.Fields(0).Value().toString(), "(New)");
        designs.MoveNext();
        EXPECT_TRUE(designs.IsEOF());
        designs.Close();
        EXPECT_EQ(PercentAt("Updating analyses. . ."), 30);
        EXPECT_EQ(PercentAt("Updating Geospatial Models. . ."), 40);
        EXPECT_EQ(Column("Data Summary", "Interpolation Method").first(), "3");
        EXPECT_EQ(Column("Duplicate Options", "Value"), QStringList({"1", "0"}));
        for (const QString gone : {"Pointer Table 1", "Original Names", "Analysis Table 1", "Cutoff Table 1"})
            EXPECT_FALSE(db.TableDefs().Contains(gone)) << gone.toStdString();
    }
};

TEST_F(VersionOneDriver, WithoutHumanHealthTheScenarioTablesStayAsTheyAre)
{
    ConvertAndCheck(false);
}

TEST_F(VersionOneDriver, WithHumanHealthTheComponentConvertsTheScenarioTables)
{
    ConvertAndCheck(true);
}

}  // namespace
