#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/risk/modEcologicalSetup.h"
#include "app/risk/tests/FakeRiskSetup.h"
#include "app/workspace/import/modDataSummaryTables.h"
#include "app/workspace/tables/modDatabaseOperations_AnalysisTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace modEcologicalSetup;

// The component as the program sees it: what was passed in, and registrations to hand back.
class FakeEcoSetup : public FakeRiskSetup<ecological::IEcologicalRiskSetup> {
public:
    bool complete = true;
    QStringList dropped;
    bool raiseOnDelete = false;

    qint32 SetOfMediaTypes(qint32) const override { return 0; }
    void setSetOfMediaTypes(qint32, qint32) override {}
    bool SetupCanceled() const override { return !complete; }
    bool RelinkCanceled() const override { return false; }
    bool RiskIsNowSetup() const override { return complete; }
    qint32 SubsetRecordsetPointers(qint32) const override { return 0; }
    void CheckEcoVersion(dao::Database&) override {}
    bool DeleteEcoSetup(dao::Database& workspace, bool) override
    {
        workspace.Execute("DROP TABLE IF EXISTS [Ecological SO Benchmarks]");
        if (raiseOnDelete)
            throw dao::DaoError(3001, "the disk is full");
        return true;
    }
    void SingleContaminantRematch(dao::Database&, const QString&, const QString&, bool&, QString&, QString&,
                                  QString&) override
    {
    }
};

SetupInputs Inputs(const QStringList& names, std::initializer_list<long> media)
{
    SetupInputs in;
    in.n = names.size();
    in.links.names.ReDim(0, in.n + 9);
    in.links.casNumbers.ReDim(0, in.n + 9);
    in.links.registered.ReDim(0, in.n + 9);
    in.links.matchIndexes.ReDim(0, in.n + 9);
    for (long i = 1; i <= in.n; ++i) {
        in.links.names(i) = names[i - 1];
        in.links.casNumbers(i) = QStringLiteral("cas %1").arg(i);
        in.links.matchIndexes(i) = 7;
    }
    in.mediaTypes = runtime::Array1<long>::FromVector(std::vector<long>(media), 1);
    return in;
}

TEST(EcologicalSetupLinks, OneNamePerChemicalGoesInAndEveryMediumTakesTheOutcome)
{
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    FakeEcoSetup wizard;
    wizard.matched = {true, false};
    wizard.resultNames = {"ZINC", ""};
    wizard.resultCas = {"7440666", ""};
    clsAnalysisTypes types;
    types.setExposureStatistic(kEcological, 3);
    bool sinceOpen = false;
    // Zinc in soil and sediment, Lead in groundwater, Tin in biota.
    const SetupInputs in = Inputs({"Zinc", "Lead", "Zinc", "Tin"}, {2, 3, 4, 5});
    const SetupOutcome out = SetupEcologicalRisk(wizard, db, in, types, sinceOpen);
    ASSERT_TRUE(out.ok) << out.failure.toStdString();
    EXPECT_EQ(wizard.names, (QStringList{"Zinc", "Tin"}));
    EXPECT_EQ(wizard.cas, (QStringList{"cas 1", "cas 4"}));
    EXPECT_EQ(out.links.names(3), "ZINC");
    EXPECT_EQ(out.links.matchIndexes(1), 1);
    EXPECT_EQ(out.links.matchIndexes(3), 3);
    EXPECT_EQ(out.links.matchIndexes(2), 0);  // groundwater
    EXPECT_EQ(out.links.names(2), "Lead");
    EXPECT_FALSE(out.links.registered(4));
    EXPECT_TRUE(types.Setup(kEcological));
    EXPECT_EQ(types.ExposureStatistic(kEcological), 20);
    EXPECT_TRUE(sinceOpen);
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Ecological Indexes] WHERE [TableIndexer] = 3");
    EXPECT_EQ(rs.Fields("Assigned Contaminant Names").Value().toString(), "ZINC");
    // The input the caller keeps is untouched.
    EXPECT_EQ(in.links.names(1), "Zinc");

    // A repeated set-up since opening keeps the user's statistic.
    types.setExposureStatistic(kEcological, 3);
    ASSERT_TRUE(SetupEcologicalRisk(wizard, db, in, types, sinceOpen).ok);
    EXPECT_EQ(types.ExposureStatistic(kEcological), 3);
}

TEST(EcologicalSetupLinks, ACancelledWizardChangesNothing)
{
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    FakeEcoSetup wizard;
    wizard.complete = false;
    clsAnalysisTypes types;
    bool sinceOpen = false;
    const SetupOutcome out = SetupEcologicalRisk(wizard, db, Inputs({"Zinc"}, {2}), types, sinceOpen);
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.failure.isEmpty());
    EXPECT_FALSE(types.Setup(kEcological));
    EXPECT_FALSE(sinceOpen);
    EXPECT_FALSE(db.TableDefs().Contains(kEcologicalIndexes));

    // Nothing in an ecological medium: told, and the wizard is not shown.
    FakeEcoSetup unused;
    const SetupOutcome none = SetupEcologicalRisk(unused, db, Inputs({"Lead"}, {3}), types, sinceOpen);
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.failure.startsWith("An error ("));
    EXPECT_TRUE(unused.names.isEmpty());
}

TEST(EcologicalSetupLinks, ARematchMovesEveryContaminantOfTheSameNameAndRecordsTheReplacement)
{
    runtime::Array1<bool> registered = runtime::Array1<bool>::FromVector({true, true, false, true}, 1);
    runtime::Array1<long> matches = runtime::Array1<long>::FromVector({1, 2, 0, 4}, 1);
    runtime::Array1<QString> names = runtime::Array1<QString>::FromVector({"ZINC", "Lead", "Tin", "ZINC"}, 1);
    runtime::Array1<QString> cas = runtime::Array1<QString>::FromVector({"1", "2", "3", "1"}, 1);
    // Zinc of soil and of sediment carry their own indexes but stand on the same benchmark row.
    const std::vector<long> chosen = ContaminantsToRematch(1, 4, registered, names);
    EXPECT_EQ(chosen, (std::vector<long>{1, 4}));
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    modDataSummaryTables::CreateAnalysisIndexTable(db, kEcologicalIndexes, names, cas, registered, matches, 4);
    WriteRematch(db, chosen, "Zinc chloride", "7646857", names, cas, registered, matches);
    EXPECT_EQ(names(4), "Zinc chloride");
    EXPECT_EQ(cas(1), "7646857");
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Ecological Indexes] WHERE [TableIndexer] = 4");
    EXPECT_EQ(rs.Fields("Assigned CasNumbers").Value().toString(), "7646857");
    EXPECT_EQ(rs.Fields("Index").Value().toLong(), 4);
}

TEST(EcologicalSetupLinks, RemovalIsAllOrNothing)
{
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    clsAnalysisTypes types;
    types.setSetup(kEcological, true);
    ASSERT_TRUE(modDatabaseOperations::SaveAnalysisTypeTable(db, types).ok());
    db.Execute("CREATE TABLE [Ecological Indexes] (x TEXT)");
    db.Execute("CREATE TABLE [Ecological SO Benchmarks] (x TEXT)");
    db.TableDefs().Refresh();

    FakeEcoSetup failing;
    failing.raiseOnDelete = true;
    EXPECT_EQ(DeleteEcologicalAnalysisFromWorkspace(failing, db, types), "the disk is full");
    db.TableDefs().Refresh();
    EXPECT_TRUE(db.TableDefs().Contains("Ecological SO Benchmarks"));
    EXPECT_TRUE(types.Setup(kEcological));

    FakeEcoSetup component;
    EXPECT_EQ(DeleteEcologicalAnalysisFromWorkspace(component, db, types), "");
    db.TableDefs().Refresh();
    EXPECT_FALSE(db.TableDefs().Contains(kEcologicalIndexes));
    EXPECT_FALSE(db.TableDefs().Contains("Ecological SO Benchmarks"));
    clsAnalysisTypes reloaded;
    (void)modDatabaseOperations::LoadAnalysisTypeTable(db, reloaded);
    EXPECT_FALSE(reloaded.Setup(kEcological));
}

}  // namespace
