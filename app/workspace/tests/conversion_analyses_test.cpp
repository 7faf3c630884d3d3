#include "ConversionFixture.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/workspace/conversion/modConvertAnalysisTypes.h"
#include "ecological/EcologicalComponent.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "platform/com/ComRegistry.h"

#include <QObject>

using namespace modConvertAnalysisTypes;

namespace {

const QString Summary = "Data Summary";

struct AnalysisConversion : ConversionFixture {
    // Contaminants of a version-1 "Data Summary" with the given scheme flags.
    static OldWorkspaceBuilder::VersionOneSummaryRow Flags(dao::Value ordinary, dao::Value indicator, dao::Value nearest,
                                                           dao::Value inverse)
    {
        OldWorkspaceBuilder::VersionOneSummaryRow row;
        row.name = QStringLiteral("Benzene");
        row.ordinary = ordinary;
        row.indicator = indicator;
        row.nearest = nearest;
        row.inverse = inverse;
        return row;
    }
};

TEST_F(AnalysisConversion, SchemeFlagsBecomeOneCodeTheLastTrueFlagWinning)
{
    const dao::Value T = true, F = false, E;
    old.Miscellaneous(5, {});
    old.VersionOneDataSummary({Flags(T, F, F, T), Flags(F, F, F, F), Flags(E, T, E, E), Flags(T, F, T, F), Flags(T, E, F, F)});
    ConvertVersionOneInterpolationMethods(db);

    EXPECT_EQ(Column(Summary, "Interpolation Method"),
              QStringList({"2", "<null>", "4", "1", "3", "<null>", "<null>", "<null>", "<null>"}));
    for (const QString gone : {"Ordinary", "Indicator", "Nearest", "Inverse"})
        EXPECT_FALSE(FieldNames(Summary).contains(gone)) << gone.toStdString();
}

// Two contaminants in "Original Names" and in "Data Summary", human health set up or not.
void BuildVersionOneAnalyses(OldWorkspaceBuilder& b, bool humanHealth)
{
    b.Miscellaneous(2, {});
    b.SetMiscellaneous(4, "Original File Name", humanHealth ? "True" : "False");
    b.OriginalNames({{"Lead", "7439-92-1"}, {"Zinc", ""}});
    OldWorkspaceBuilder::VersionOneSummaryRow lead, zinc;
    lead.name = QStringLiteral("Lead (total)");
    lead.casNumber = QStringLiteral("7439-92-1");
    lead.riskRegistry = true;
    lead.uniqueId = qint32(88);
    zinc.name = QStringLiteral("Zinc");
    zinc.riskRegistry = false;
    zinc.uniqueId = 2.5;
    b.VersionOneDataSummary({lead, zinc});
}

TEST_F(AnalysisConversion, WithoutHumanHealthOnlyTheGeneralIndexesAreWritten)
{
    BuildVersionOneAnalyses(old, false);
    ConvertVersionOneAnalysisIndexes(db);
    EXPECT_FALSE(db.TableDefs().Contains("Original Names"));
    EXPECT_FALSE(db.TableDefs().Contains("Human Health Indexes"));
    EXPECT_EQ(Column("AnalysisTypeTable", "Setup"), QStringList({"True", "False", "False"}));
    EXPECT_EQ(Column("General Indexes", "Assigned Contaminant Names"), QStringList({"Lead", "Zinc"}));
    EXPECT_EQ(Column("General Indexes", "Assigned CasNumbers"), QStringList({"7439-92-1", ""}));
    EXPECT_EQ(Column("General Indexes", "Officially Assigned"), QStringList({"False", "False"}));
    EXPECT_EQ(Column("General Indexes", "Index"), QStringList({"1", "2"}));
}

TEST_F(AnalysisConversion, HumanHealthIndexesComeFromTheDataSummary)
{
    BuildVersionOneAnalyses(old, true);
    ConvertVersionOneAnalysisIndexes(db);
    EXPECT_EQ(Column("AnalysisTypeTable", "Setup"), QStringList({"True", "True", "False"}));
    EXPECT_EQ(Column("Human Health Indexes", "Assigned Contaminant Names"), QStringList({"Lead (total)", "Zinc"}));
    EXPECT_EQ(Column("Human Health Indexes", "Assigned CasNumbers"), QStringList({"7439-92-1", ""}));
    EXPECT_EQ(Column("Human Health Indexes", "Officially Assigned"), QStringList({"True", "False"}));
    EXPECT_EQ(Column("Human Health Indexes", "Index"), QStringList({"88", "2"}));
}

TEST_F(AnalysisConversion, ATableOfAnalysesThatCannotBeWrittenFailsTheConversion)
{
    old.Miscellaneous(1, {});
    old.OriginalNames({{"Lead", ""}});
    const QString path = db.Name();
    db.Close();
    dao::Database readOnly = dao::DbEngine::OpenDatabase(path, true);
    try {
        ConvertVersionOneAnalysisIndexes(readOnly);
        ADD_FAILURE() << "the conversion went on";
    } catch (const ConversionFault& fault) {
        EXPECT_TRUE(fault.message().endsWith(") creating Analysis Information. Terminating . . .")) << fault.message().toStdString();
    }
}

// N + 4 items fill one table of 200 columns for N = 196 and two for N = 197; table 1 is
// missing and passed over.
TEST_F(AnalysisConversion, PointerTablesOfEveryItemAreDeletedAndMissingOnesPassedOver)
{
    for (const auto& [contaminants, secondDeleted] : {std::pair{196, false}, std::pair{197, true}}) {
        testsupport::TempFolder caseFolder;
        dao::Database caseDb = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
        OldWorkspaceBuilder b(caseDb);
        b.Miscellaneous(contaminants, {});
        b.PointerTable(2, {{1, {1}}});
        b.PointerTable(3, {{1, {1}}});
        DeleteVersionOnePointerTables(caseDb);
        caseDb.TableDefs().Refresh();
        EXPECT_EQ(caseDb.TableDefs().Contains("Pointer Table 2"), !secondDeleted) << contaminants;
        EXPECT_TRUE(caseDb.TableDefs().Contains("Pointer Table 3")) << contaminants;
    }
}

TEST_F(AnalysisConversion, OldFieldsGoAndThePooledRowsFollowTheContaminants)
{
    old.Miscellaneous(2, {});
    old.VersionOneDataSummary({{}, {}});
    RemoveVersionOneDataSummaryFields(db);
    EXPECT_EQ(FieldNames(Summary), QStringList({"Name", "CASNumber", "Ordinary", "Indicator", "Nearest", "Inverse", "ContaminantIsIncluded",
                                           "MediaType", "Log Transformed", "TableIndexer"}));
    EXPECT_EQ(Column(Summary, "TableIndexer"), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(Column(Summary, "Name").mid(6),
              QStringList({"AllBiota", "AllSoft Data", "AllAir", "AllProfessional Judgment", "AllBasic"}));
}

// The pooled rows take the numbers "Geospatial Parameters" gives them, whatever the table's
// length; a row already there is refused rather than doubled.
TEST_F(AnalysisConversion, PooledRowsAreNumberedFromTheContaminantCount)
{
    old.Miscellaneous(3, {});
    old.VersionTwoDataSummary(5);  // two rows short of N + 4
    RemoveVersionTwoDataSummaryFields(db);
    EXPECT_EQ(FieldNames(Summary), QStringList({"Name", "TableIndexer"}));
    EXPECT_EQ(Column(Summary, "TableIndexer"), QStringList({"1", "2", "3", "4", "5", "8", "9", "10", "11", "12"}));

    testsupport::TempFolder caseFolder;
    dao::Database longer = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
    OldWorkspaceBuilder b(longer);
    b.Miscellaneous(3, {});
    b.VersionTwoDataSummary(9);
    const QString message = FaultOf([&] { RemoveVersionTwoDataSummaryFields(longer); });
    EXPECT_TRUE(message.contains("the table \"Data Summary\" already has row 8")) << message.toStdString();
    EXPECT_EQ(longer.TableDefs().Item("Data Summary").Fields().size(), 5u);  // nothing removed
}

// A count no table bears out would size every step of the conversion: refused at once.
TEST_F(AnalysisConversion, AContaminantCountBeyondTheDataSummaryIsRefused)
{
    old.Miscellaneous(2000000000, {});
    old.VersionTwoDataSummary(7);
    const QString message = FaultOf([&] { ConvertVersionOneInterpolationMethods(db); });
    EXPECT_TRUE(message.contains("is 2000000000, but the table \"Data Summary\" has 7 rows")) << message.toStdString();
}

TEST_F(AnalysisConversion, AFieldToRemoveThatIsNotThereFails)
{
    old.Miscellaneous(1, {});
    old.DataSummary({{}});  // no "Point Estimation"
    const QString message = FaultOf([&] { RemoveVersionTwoDataSummaryFields(db); });
    EXPECT_TRUE(message.contains("\"Point Estimation\" of the table \"Data Summary\"")) << message.toStdString();
    EXPECT_TRUE(FieldNames(Summary).contains("NumberOfPointers"));
}

TEST_F(AnalysisConversion, VersionTwoAnalysesKeepNamesFlagsAndFieldsWithWorkingStatistics)
{
    old.VersionTwoAnalysisTypes({{"General", true},
                                 {"Human Health", "False"},
                                 {"Ecological", true},
                                 {"Dioxins", true, qint32(3), qint32(4)},
                                 {"Site B", false, 1.5, qint32(2)}});
    clsAnalysisTypes types;
    ReadVersionTwoAnalysisTypes(db, types);
    ASSERT_EQ(types.Number(), 5);
    EXPECT_EQ(types.Name(4), "Dioxins");
    EXPECT_TRUE(types.Setup(3));
    EXPECT_FALSE(types.Setup(5));
    EXPECT_EQ(types.NamesFieldIndex(4), 3);
    EXPECT_EQ(types.CasNumberFieldIndex(4), 4);
    EXPECT_EQ(types.NamesFieldIndex(5), 2);
    for (qint32 i = 1; i <= 5; ++i) {
        EXPECT_EQ(types.ScreeningStatistic(i), clsAnalysisTypes::MaximumDetectedValue) << i;
        EXPECT_EQ(types.ExposureStatistic(i), clsAnalysisTypes::MinimumOfMaxDetectAndUCL95) << i;
    }

    testsupport::TempFolder caseFolder;
    dao::Database empty = dao::DbEngine::CreateDatabase(caseFolder.file("old.pxa"));
    OldWorkspaceBuilder(empty).VersionTwoAnalysisTypes({{"General", dao::Value()}});
    clsAnalysisTypes unread;
    const QString message = FaultOf([&] { ReadVersionTwoAnalysisTypes(empty, unread); });
    EXPECT_TRUE(message.contains("row 1, field \"Setup\" of the table \"AnalysisTypeTable\" is empty")) << message.toStdString();
}

// The ecological component as the conversion creates it: it records the call and drops what
// the real one would.
class ConversionEcoSetupFake : public QObject, public ecological::IEcologicalRiskSetup {
public:
    static inline int calls = 0;
    static inline bool refuse = false;
    QString InstallationPath() const override { return {}; }
    void setInstallationPath(const QString&) override {}
    bool ResetScenarioParameters() const override { return false; }
    bool ResetToxicologicalParameters() const override { return false; }
    qint32 SetOfMediaTypes(qint32) const override { return 0; }
    void setSetOfMediaTypes(qint32, qint32) override {}
    void setTargetDatabaseForRiskSetup(const dao::Database&) override {}
    bool OfficiallyMatched(qint32) const override { return false; }
    QString ResultantContaminantNames(qint32) const override { return {}; }
    QString ResultantCasNumbers(qint32) const override { return {}; }
    bool SetupCanceled() const override { return false; }
    bool RelinkCanceled() const override { return false; }
    QString ScenarioDatabaseName() const override { return {}; }
    void setScenarioDatabaseName(const QString&) override {}
    QString ChemicalDatabaseName() const override { return {}; }
    void setChemicalDatabaseName(const QString&) override {}
    bool RiskIsNowSetup() const override { return false; }
    bool RiskHasBeenPreviouslySetup() const override { return false; }
    void setRiskHasBeenPreviouslySetup(bool) override {}
    QString SetOfCasNumbers(qint32) const override { return {}; }
    void setSetOfCasNumbers(qint32, const QString&) override {}
    QString SetOfContaminantNames(qint32) const override { return {}; }
    void setSetOfContaminantNames(qint32, const QString&) override {}
    qint32 SubsetRecordsetPointers(qint32) const override { return 0; }
    void CheckEcoVersion(dao::Database&) override {}
    bool DeleteEcoSetup(dao::Database& workspace, bool queryForDelete) override
    {
        ++calls;
        EXPECT_FALSE(queryForDelete);
        if (refuse)
            return false;
        workspace.Execute("DROP TABLE IF EXISTS [Ecological SO Benchmarks]");
        return true;
    }
    void ShowRiskWizard() override {}
    void SingleContaminantRematch(dao::Database&, const QString&, const QString&, bool&, QString&, QString&,
                                  QString&) override
    {
    }
};

struct EcologicalSetupRemoval : ConversionFixture {
    com::ScopedRegistration fake{ecological::kEcologicalRiskSetupClassId,
                                 [] { return std::shared_ptr<QObject>(std::make_shared<ConversionEcoSetupFake>()); }};
    QStringList told;

    EcologicalSetupRemoval()
    {
        ConversionEcoSetupFake::calls = 0;
        ConversionEcoSetupFake::refuse = false;
        old.VersionTwoAnalysisTypes({{"General", true}, {"Human Health", false}, {"Ecological", true}});
        db.Execute("CREATE TABLE [Ecological SO Benchmarks] (x INTEGER)");
        db.Execute("CREATE TABLE [Ecological Indexes] (x INTEGER)");
        db.TableDefs().Refresh();
    }
    std::function<void(const QString&)> Tell()
    {
        return [this](const QString& m) { told << m; };
    }
};

TEST_F(EcologicalSetupRemoval, TheUserIsToldAndTheComponentRemovesItsTables)
{
    DeleteVersionTwoEcologicalSetup(db, Tell());
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Plexa has detected that your Version 2 Plexa file had the ecological risk assessment setup."));
    EXPECT_EQ(ConversionEcoSetupFake::calls, 1);
    db.TableDefs().Refresh();
    EXPECT_FALSE(db.TableDefs().Contains("Ecological SO Benchmarks"));
    EXPECT_FALSE(db.TableDefs().Contains("Ecological Indexes"));
    EXPECT_EQ(Column("AnalysisTypeTable", "Setup"), QStringList({"True", "False", "False"}));
}

TEST_F(EcologicalSetupRemoval, ARemovalThatDidNotRunOrAMissingComponentFails)
{
    ConversionEcoSetupFake::refuse = true;
    QString message = FaultOf([&] { DeleteVersionTwoEcologicalSetup(db, Tell()); });
    EXPECT_TRUE(message.contains("ecological risk set-up could not be removed")) << message.toStdString();
    EXPECT_EQ(Column("AnalysisTypeTable", "Setup").at(2), "True");

    com::ScopedRegistration none(ecological::kEcologicalRiskSetupClassId, {});
    message = FaultOf([&] { DeleteVersionTwoEcologicalSetup(db, Tell()); });
    EXPECT_TRUE(message.contains("ecological risk set-up cannot be removed")) << message.toStdString();
    db.TableDefs().Refresh();
    EXPECT_TRUE(db.TableDefs().Contains("Ecological Indexes"));
}

}  // namespace
