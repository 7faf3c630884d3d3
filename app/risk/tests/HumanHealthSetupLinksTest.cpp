#include "app/risk/modHumanHealthSetup.h"
#include "app/risk/tests/FakeRiskSetup.h"
#include "app/workspace/import/modDataSummaryTables.h"

#include <gtest/gtest.h>

namespace {

// The wizard as the program sees it: what was passed in, and registrations to hand back.
class FakeWizard : public FakeRiskSetup<humanhealth::IHumanHealthRiskSetup> {
public:
    std::vector<qint32> pointers;

    bool SetupCanceled() const override { return false; }
    bool RiskIsNowSetup() const override { return true; }
    qint32 SubsetRecordsetPointers(qint32 i) const override { return pointers.at(i - 1); }
};

modHumanHealthSetup::ContaminantLinks Imported(const QStringList& names)
{
    modHumanHealthSetup::ContaminantLinks links;
    const long n = names.size();
    links.names.ReDim(0, n + 9);
    links.casNumbers.ReDim(0, n + 9);
    links.registered.ReDim(0, n + 9);
    links.matchIndexes.ReDim(0, n + 9);
    for (long i = 1; i <= n; ++i) {
        links.names(i) = names[i - 1];
        links.casNumbers(i) = "cas " + names[i - 1];
        links.registered(i) = true;
        links.matchIndexes(i) = i;
    }
    return links;
}

runtime::Array1<long> Media(std::initializer_list<long> media)
{
    return runtime::Array1<long>::FromVector(std::vector<long>(media), 1);
}

TEST(HumanHealthSetupLinks, OnlyTheHumanHealthMediaAreHandedToTheWizard)
{
    FakeWizard wizard;
    EXPECT_EQ(modHumanHealthSetup::PassContaminants(wizard, Imported({"Lead", "Zinc"}), Media({5, 7}), 2), 0);
    EXPECT_TRUE(wizard.names.isEmpty());
    EXPECT_EQ(modHumanHealthSetup::PassContaminants(wizard, Imported({"Lead", "Air", "Zinc"}), Media({2, 6, 4}), 3), 2);
    EXPECT_EQ(wizard.names, (QStringList{"Lead", "Zinc"}));
    EXPECT_EQ(wizard.cas, (QStringList{"cas Lead", "cas Zinc"}));
}

TEST(HumanHealthSetupLinks, RegistrationsBecomeLinksAndOtherMediaKeepTheirImportedNames)
{
    FakeWizard wizard;
    wizard.matched = {true, false};
    wizard.resultNames = {"LEAD", ""};
    wizard.resultCas = {"7439921", ""};
    wizard.pointers = {1, 0};
    const auto links = modHumanHealthSetup::LinksAfterSetup(wizard, Imported({"Lead", "Air", "Zinc"}), Media({2, 6, 3}), 3);
    EXPECT_TRUE(links.registered(1));
    EXPECT_EQ(links.names(1), "LEAD");
    EXPECT_EQ(links.casNumbers(1), "7439921");
    EXPECT_EQ(links.matchIndexes(1), 1);
    EXPECT_FALSE(links.registered(2));
    EXPECT_EQ(links.names(2), "Air");
    EXPECT_EQ(links.casNumbers(2), "cas Air");
    EXPECT_EQ(links.matchIndexes(2), 0);
    EXPECT_FALSE(links.registered(3));
    EXPECT_EQ(links.names(3), "Zinc");
    EXPECT_EQ(links.matchIndexes(3), 0);
}

TEST(HumanHealthSetupLinks, ARelinkMovesTheSharedRowOrTheUnregisteredNamesakes)
{
    runtime::Array1<bool> registered = runtime::Array1<bool>::FromVector({true, true, false, false, true}, 1);
    runtime::Array1<long> matches = runtime::Array1<long>::FromVector({4, 1, 0, 0, 4}, 1);
    runtime::Array1<QString> names = runtime::Array1<QString>::FromVector({"Lead", "Zinc", "Tin", "Tin", "Lead"}, 1);
    // Lead in soil and groundwater share row 4.
    EXPECT_EQ(modHumanHealthSetup::ContaminantsToRelink(1, 5, registered, matches, names), (std::vector<long>{1, 5}));
    // Unregistered Tin: every unregistered contaminant of exactly that name.
    EXPECT_EQ(modHumanHealthSetup::ContaminantsToRelink(3, 5, registered, matches, names), (std::vector<long>{3, 4}));

    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    runtime::Array1<QString> cas = runtime::Array1<QString>::FromVector({"", "", "", "", ""}, 1);
    modDataSummaryTables::CreateAnalysisIndexTable(db, modHumanHealthSetup::kHumanHealthIndexes, names, cas, registered,
                                                   matches, 5);
    modHumanHealthSetup::WriteRelink(db, {3, 4}, "Tin(II)", "7440315", 5, names, cas, registered, matches);
    EXPECT_EQ(names(4), "Tin(II)");
    EXPECT_TRUE(registered(3));
    EXPECT_EQ(matches(3), 5);
    dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Human Health Indexes] WHERE [TableIndexer] = 4");
    EXPECT_EQ(rs.Fields("Assigned Contaminant Names").Value().toString(), "Tin(II)");
    EXPECT_EQ(rs.Fields("Index").Value().toLong(), 5);
    EXPECT_TRUE(rs.Fields("Officially Assigned").Value().toBool());

    // A contaminant without a row leaves the table as it was.
    EXPECT_THROW(modHumanHealthSetup::WriteRelink(db, {1, 9}, "X", "", 7, names, cas, registered, matches), dao::DaoError);
    dao::Recordset first = db.OpenRecordset("SELECT * FROM [Human Health Indexes] WHERE [TableIndexer] = 1");
    EXPECT_EQ(first.Fields("Assigned Contaminant Names").Value().toString(), "Lead");
}

} // namespace
