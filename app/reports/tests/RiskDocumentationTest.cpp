#include "app/reports/modRiskDocumentation.h"
#include "app/reports/tests/HumanHealthModelStub.h"
#include "app/risk/modRiskBridge.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "humanhealth/IHumanHealthModel.h"
#include "platform/com/ComRegistry.h"

#include <gtest/gtest.h>

#include <QObject>

namespace {

struct Call {
    QList<QVariant> flags;
    QString directory, file;
    std::vector<qint32> ids;
    std::vector<qint32> pathways;
    std::vector<long> indexes;
    std::vector<long> profileRows;
    bool hadDatabase = false;
};

Call* lastCall = nullptr;

class FakeModel : public HumanHealthModelStub {
public:
    dao::Database db;
    std::shared_ptr<dao::Recordset> profiles;
    void setScenarioDatabase(dao::Database database) override { db = database; }
    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> p) override
    {
        profiles = std::move(p);
        return true;
    }
    void SelfDocument(bool riskFlag, bool models, bool scenario, bool toxicology, const QString& directory,
                      const QString& file, qint32 mediaId, qint32 scenarioId, qint32 analyteType, qint32 carcId,
                      qint32 pathwayId, const runtime::Array1<qint32>& pathways,
                      const runtime::Array1<long>& indexes) override
    {
        Call& c = *lastCall;
        c.flags = {riskFlag, models, scenario, toxicology};
        c.directory = directory;
        c.file = file;
        c.ids = {mediaId, scenarioId, analyteType, carcId, pathwayId};
        for (long i = 1; i <= pathways.UBound(); ++i)
            c.pathways.push_back(pathways(i));
        for (long i = 1; i <= indexes.UBound(); ++i)
            c.indexes.push_back(indexes(i));
        for (profiles->MoveFirst(); !profiles->IsEOF(); profiles->MoveNext())
            c.profileRows.push_back(profiles->Fields("TableIndexer").Value().toLong());
        c.hadDatabase = db.IsOpen();
    }
};

class RiskDocumentation : public ::testing::Test {
protected:
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    clsRiskParameters risk;
    clsMediaData media;
    runtime::Array1<long> perMedium = runtime::Array1<long>(0, 9);
    MediaContaminantArray ofMedium;
    runtime::Array1<long> analysisIndexes = runtime::Array1<long>(0, 13);
    runtime::Array1<bool> matched = runtime::Array1<bool>(0, 13);
    runtime::Array1<bool> included = runtime::Array1<bool>(0, 13);

    void SetUp() override
    {
        std::vector<modTableBuilder::Row> rows;
        for (long i = 1; i <= 5; ++i)
            rows.push_back({{"TableIndexer", dao::Value(i)}, {"Name", dao::Value(QString("P%1").arg(i))}});
        modTableBuilder::CreateTable(db,
                                     modTableBuilder::DefineTable("Chemical Parameters",
                                                                  {modTableBuilder::LongField("TableIndexer"),
                                                                   modTableBuilder::TextField("Name")}),
                                     rows);
        risk.setScenarioId(4);
        risk.setRadId(2);
        risk.setCarcId(1);
        risk.setPathwayId(7);
        risk.setNumberOfComponentPathways(2);
        risk.setComponentPathways(1, 11);
        risk.setComponentPathways(2, 12);
        media.setMediaID(2);
        perMedium(2) = 3;
        ofMedium.ReDim(3);
        ofMedium(1, 2) = 3;
        ofMedium(2, 2) = 1;
        ofMedium(3, 2) = 2;
        for (long c = 1; c <= 3; ++c) {
            analysisIndexes(c) = 6 - c; // 5, 4, 3
            included(c) = true;
        }
        matched(1) = matched(3) = true;
    }

    Call Run(long current)
    {
        Call call;
        lastCall = &call;
        modHTMLDocumenter::WriteRiskDocumentation(true, false, true, true, "/site", "/site/tmp1.html", risk, db, current,
                                                  3, perMedium, ofMedium, media, analysisIndexes, matched, included);
        lastCall = nullptr;
        return call;
    }
};

TEST_F(RiskDocumentation, TheModelGetsTheArgumentsInOrder)
{
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                  [] { return std::make_shared<FakeModel>(); });
    const Call pooled = Run(5);
    EXPECT_EQ(pooled.flags, (QList<QVariant>{true, false, true, true}));
    EXPECT_EQ(pooled.directory, "/site");
    EXPECT_EQ(pooled.file, "/site/tmp1.html");
    EXPECT_EQ(pooled.ids, (std::vector<qint32>{2, 4, 2, 1, 7}));
    EXPECT_EQ(pooled.pathways, (std::vector<qint32>{11, 12}));
    EXPECT_EQ(pooled.indexes, (std::vector<long>{3, 5})); // medium order: contaminant 3, then 1
    EXPECT_EQ(pooled.profileRows, (std::vector<long>{3, 5}));
    EXPECT_TRUE(pooled.hadDatabase);

    const Call one = Run(3);
    EXPECT_EQ(one.indexes, (std::vector<long>{3}));
    EXPECT_EQ(one.profileRows, (std::vector<long>{3}));
    // An unmatched contaminant has nothing to document.
    EXPECT_TRUE(Run(2).flags.isEmpty());
}

// Any human-health object that takes profiles gets the same rows; one that cannot read them
// stops the documentation.
TEST_F(RiskDocumentation, TheProfileRowsServeEveryHumanHealthObject)
{
    struct ProfileTaker : humanhealth::IToxicologicalProfileTable {
        bool accept = true;
        std::vector<long> rows;
        bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> p) override
        {
            for (p->MoveFirst(); !p->IsEOF(); p->MoveNext())
                rows.push_back(p->Fields("TableIndexer").Value().toLong());
            return accept;
        }
    } taker;
    runtime::Array1<long> indexes;
    EXPECT_TRUE(modRiskBridge::SelectToxicologicalProfilesToDocument(taker, db, 5, 3, 2, perMedium, ofMedium,
                                                                     analysisIndexes, matched, included, indexes));
    EXPECT_EQ(taker.rows, (std::vector<long>{3, 5}));
    taker.accept = false;
    EXPECT_FALSE(modRiskBridge::SelectToxicologicalProfilesToDocument(taker, db, 3, 3, 2, perMedium, ofMedium,
                                                                      analysisIndexes, matched, included, indexes));

    struct RefusingModel : FakeModel {
        bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset>) override { return false; }
    };
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                  [] { return std::make_shared<RefusingModel>(); });
    EXPECT_TRUE(Run(5).flags.isEmpty());
}

TEST_F(RiskDocumentation, WithoutTheComponentNothingIsWritten)
{
    com::ScopedRegistration absent(humanhealth::kHumanHealthModelClassId, nullptr);
    EXPECT_TRUE(Run(5).flags.isEmpty());
}

} // namespace
