#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/risk/ProgramRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "custom/OstrelComponent.h"
#include "humanhealth/IHumanHealthModel.h"
#include "platform/com/ComRegistry.h"
#include "platform/dao/Database.h"

#include <QObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using runtime::Array1;

// Rows of "Chemical Parameters" by key: ANATYPE, TYPE, VOL_ORG.
struct Bridge : ::testing::Test {
    ProgramStateScope scope;
    QTemporaryDir folder;
    ProgramState& s = State();
    ProgramRiskBridge bridge{&s};

    void SetUp() override
    {
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.filePath("w.mdb"));
        s.WorkspaceDatabase.Execute("CREATE TABLE [Chemical Parameters] (TableIndexer INTEGER, Names TEXT, "
                                    "ANATYPE TEXT, TYPE TEXT, VOL_ORG TEXT)");
        s.WorkspaceDatabase.Execute("INSERT INTO [Chemical Parameters] VALUES "
                                    "(5, 'Benzene', 'Organics', 'Both', 'YES'), "
                                    "(7, 'Lead', 'Inorganics', 'Noncarcinogen', 'NO'), "
                                    "(9, 'Radium', 'Radionuclides', 'Carcinogen', 'Yes')");
    }
    // A soil workspace whose contaminants have these profile keys, registered and included flags.
    void SoilWith(std::vector<long> keys, std::vector<bool> registered, std::vector<bool> included)
    {
        s.NumberOfContaminants = qint32(keys.size());
        s.MediaData = std::make_shared<clsMediaData>();
        s.MediaData->setMediaID(2);
        s.RiskParameters = std::make_shared<clsRiskParameters>();
        s.ContaminantMatchIndices = Array1<long>::FromVector(keys);
        s.ContaminantIsRegisteredForCurrentAnalysis = Array1<bool>::FromVector(registered);
        s.ContaminantIsIncluded = Array1<bool>::FromVector(included);
    }
};

TEST_F(Bridge, ClassesFollowTheIndexOrderWithFalseForAnIndexWithoutItsRow)
{
    RiskBridge::ToxicologicalClasses c;
    QString failure;
    ASSERT_TRUE(bridge.ReadToxicologicalClasses({9, 4, 5, 7}, c, failure)) << failure.toStdString();
    EXPECT_EQ(c.Radionuclide, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(c.Carcinogen, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(c.Noncarcinogen, (std::vector<bool>{false, false, true, true}));
    // "Yes" is not the flag's "YES".
    EXPECT_EQ(c.VolatileOrganic, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(c.Inorganic, (std::vector<bool>{false, false, false, true}));
    // No index: nothing is asked of the database, and nothing is available.
    EXPECT_FALSE(bridge.ReadToxicologicalClasses({}, c, failure));
    EXPECT_FALSE(failure.isEmpty());
}

// A model that answers risk = concentration / 1000 and goal 42, counting its calls; with a
// reason set, it cannot compute and says why, as the model does for an absent input.
class FakeModel : public QObject, public humanhealth::IHumanHealthModel {
public:
    static inline int calls = 0;
    static inline long analyte = 0;
    static inline QString reason;
    static inline std::vector<double> sent;  // the concentrations of the last array
    QStringList ResultNotes() const override { return reason.isEmpty() ? QStringList() : QStringList{reason}; }
    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset>) override { return true; }
    void setScenarioDatabase(dao::Database) override {}
    void ProducePRGValues(qint32, qint32, qint32, qint32, qint32, qint32, const Array1<qint32>&, double, double,
                          const Array1<long>& ids, Array1<double>& goals) override
    {
        analyte = ids(1);
        goals = Array1<double>::FromVector({0, reason.isEmpty() ? 42 : std::nan("")}, 0);
    }
    void ProduceSingleRiskValueForOneOrMoreContaminants(qint32, qint32, qint32, qint32, qint32, qint32,
                                                        const Array1<qint32>&, const Array1<long>&, bool,
                                                        const Array1<double>& c, Array1<double>& r) override
    {
        r = Array1<double>::FromVector({0, reason.isEmpty() ? c(1) / 1000 : std::nan("")}, 0);
    }
    void ProduceMultipleRiskValuesForOneContaminants(qint32, qint32, qint32, qint32, qint32, qint32,
                                                     const Array1<qint32>&, long id, bool,
                                                     const Array1<double>& c, Array1<double>& r) override
    {
        ++calls;
        analyte = id;
        sent = c.ToVector();
        r = Array1<double>(0, c.UBound());
        r(0) = 0;
        for (long i = 1; i <= c.UBound(); ++i)
            r(i) = reason.isEmpty() ? c(i) / 1000 : std::nan("");
    }
    // The answer of the route's check, whatever the scenario.
    static inline RiskCheck check = RiskCheck::Evaluated;
    RiskCheck CheckRiskOfOneContaminant(qint32, qint32, qint32, qint32, qint32, qint32, const Array1<qint32>&,
                                        long id) override
    {
        analyte = id;
        return check;
    }
    void SelfDocument(bool, bool, bool, bool, const QString&, const QString&, qint32, qint32, qint32, qint32, qint32,
                      const Array1<qint32>&, const Array1<long>&) override
    {
    }
    void setToxicologicalIndex(long, long) override {}
};

TEST_F(Bridge, RisksOfAWholeArrayTakeOneCallAndKeepTheMarker)
{
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId, [] { return std::make_shared<FakeModel>(); });
    SoilWith({5, 7}, {true, false}, {false, true});
    FakeModel::calls = 0;
    Array1<double> risks;
    QString failure;
    ASSERT_TRUE(bridge.CalculateRiskValuesForOneContaminant(1, true, Array1<double>::FromVector({2000, -1E+20, 30}),
                                                            risks, failure))
        << failure.toStdString();
    EXPECT_EQ(FakeModel::calls, 1);
    EXPECT_EQ(FakeModel::analyte, 5);
    EXPECT_DOUBLE_EQ(risks(1), 2);
    EXPECT_EQ(risks(2), -1E+20);
    EXPECT_DOUBLE_EQ(risks(3), 0.03);
    EXPECT_DOUBLE_EQ(bridge.CalculatePRGValue(1), 42);
    double one = 0;
    EXPECT_TRUE(bridge.CalculateSingleRiskValue(1, false, 500, one, failure));
    EXPECT_DOUBLE_EQ(one, 0.5);
    // An unregistered contaminant has no profile: no value, the cause said.
    EXPECT_FALSE(bridge.CalculateRiskValuesForOneContaminant(2, true, Array1<double>::FromVector({1}), risks, failure));
    EXPECT_EQ(failure, NoProfileForRiskText());
    EXPECT_EQ(bridge.CalculatePRGValue(2), 0);
}

TEST_F(Bridge, AValueTheModelCannotComputeIsNoValueAndItsReasonIsHandedOn)
{
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId, [] { return std::make_shared<FakeModel>(); });
    SoilWith({5}, {true}, {true});
    FakeModel::reason = "Arsenic, Soil Residential Ingestion: not computed: Fraction Ingested (FI) missing in the "
                        "scenario table \"Residential Soil\".";
    Array1<double> risks;
    QString failure;
    EXPECT_FALSE(bridge.CalculateRiskValuesForOneContaminant(1, true, Array1<double>::FromVector({2000, -1E+20}),
                                                             risks, failure));
    EXPECT_EQ(failure, FakeModel::reason);
    double one = -1;
    failure.clear();
    EXPECT_FALSE(bridge.CalculateSingleRiskValue(1, false, 500, one, failure));
    EXPECT_EQ(failure, FakeModel::reason);
    EXPECT_EQ(bridge.CalculatePRGValue(1), 0);
    EXPECT_EQ(bridge.PRGFailure(), FakeModel::reason);
    FakeModel::reason.clear();
    EXPECT_DOUBLE_EQ(bridge.CalculatePRGValue(1), 42);
    EXPECT_TRUE(bridge.PRGFailure().isEmpty());
}

TEST_F(Bridge, BlockEstimatesBelowZeroGetNoRiskAndAnOrdinaryArrayGoesToTheModelAsItIs)
{
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId, [] { return std::make_shared<FakeModel>(); });
    SoilWith({5}, {true}, {true});
    constexpr double none = -1E+20;
    const struct {
        std::vector<double> estimates, sent, risks;
        qint64 leftOut;
    } cases[] = {
        {{2000, 30, none}, {2000, 30, none}, {2, 0.03, none}, 0},
        // Below zero, and the outside routine's -999 for no estimate: none of them has a risk.
        {{2000, -0.0338160381384454, -999, none, 30}, {2000, none, none, none, 30}, {2, none, none, none, 0.03}, 1},
    };
    for (const auto& c : cases) {
        Array1<double> risks;
        qint64 leftOut = -1;
        QString failure;
        ASSERT_TRUE(bridge.CalculateRiskValuesOfBlockEstimates(1, true, Array1<double>::FromVector(c.estimates), risks,
                                                               leftOut, failure))
            << failure.toStdString();
        EXPECT_EQ(FakeModel::sent, c.sent);
        EXPECT_EQ(leftOut, c.leftOut);
        ASSERT_EQ(risks.UBound(), long(c.risks.size()));
        for (long i = 1; i <= risks.UBound(); ++i)
            EXPECT_DOUBLE_EQ(risks(i), c.risks[std::size_t(i - 1)]) << i;
    }
}

// Only the route's own check leaves a contaminant out of a pooled sum: a value missing, or no
// model to ask, is for the risk call to name.
TEST_F(Bridge, TheRoutesCheckAloneSaysAContaminantIsNotEvaluated)
{
    com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId, [] { return std::make_shared<FakeModel>(); });
    SoilWith({5, 7}, {true, false}, {true, true});
    using Check = humanhealth::IHumanHealthModel::RiskCheck;
    const QString noSlopeFactor = "Arsenic, Soil Residential Ingestion: not evaluated: no Oral Slope Factor (SFo) in "
                                  "the toxicological profile of Arsenic, so the contaminant is not assessed by this "
                                  "route.";
    for (const Check check : {Check::Evaluated, Check::NotEvaluated, Check::NotComputed}) {
        FakeModel::check = check;
        FakeModel::reason = check == Check::Evaluated ? QString() : noSlopeFactor;
        QString reason = "stale";
        EXPECT_EQ(bridge.EvaluatesRisk(1, reason), check != Check::NotEvaluated);
        EXPECT_EQ(FakeModel::analyte, 5);
        EXPECT_EQ(reason, check == Check::NotEvaluated ? noSlopeFactor : QString());
    }
    // Contaminant 2 is not registered: no profile, and its risk call says so.
    QString reason;
    EXPECT_TRUE(bridge.EvaluatesRisk(2, reason));
    FakeModel::check = Check::Evaluated;
    FakeModel::reason.clear();
}

TEST_F(Bridge, IsSetUpUnderASetUpHumanHealthOrEcologicalAnalysis)
{
    s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
    EXPECT_FALSE(bridge.IsSetUp());
    for (qint32 analysis : {2, 3}) {
        s.AnalysisTypes->setSetup(analysis, true);
        s.AnalysisTypes->setSelectedAnalysis(analysis);
        EXPECT_TRUE(bridge.IsSetUp()) << analysis;
        s.AnalysisTypes->setSetup(analysis, false);
        EXPECT_FALSE(bridge.IsSetUp()) << analysis;
    }
}

// The component's value as a script: remembers what it was asked.
struct ScriptedValue : QObject, ostrel::ISingleCustomValue {
    static inline QStringList asked;
    void GetCustomCriteria(dao::Database&, qint32 key, const QString& analysis, qint32 names, qint32 cas,
                           qint32& field, double& value, QString& fieldName, bool& ok) override
    {
        asked << QStringLiteral("%1|%2|%3|%4|%5").arg(key).arg(analysis).arg(names).arg(cas).arg(field);
        field = 4;
        value = 7.5;
        fieldName = "Water";
        ok = true;
    }
};

TEST(ProgramRiskBridgeTest, OnlyASetUpCustomAnalysisAnswersItsCriterion)
{
    com::ScopedRegistration stand(QString::fromLatin1(ostrel::kSingleCustomValueClassId),
                                  [] { return std::shared_ptr<QObject>(std::make_shared<ScriptedValue>()); });
    ProgramState s;
    s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
    s.AnalysisTypes->setNumber(4);
    s.AnalysisTypes->setName(4, "limits");
    s.AnalysisTypes->setNamesFieldIndex(4, 1);
    s.AnalysisTypes->setCasNumberFieldIndex(4, -1);
    s.ContaminantMatchIndices = runtime::Array1<long>(0, 3);
    s.ContaminantMatchIndices(2) = 9;
    ProgramRiskBridge bridge(&s);

    qint32 field = 3;
    double value = 0;
    QString name;
    for (qint32 analysis : {1, 2, 3, 4}) {
        s.AnalysisTypes->setSelectedAnalysis(analysis);
        EXPECT_FALSE(bridge.IsSetUp()) << analysis;
        EXPECT_FALSE(bridge.RetrieveCustomCriterionValue(2, field, value, name)) << analysis;
    }
    s.AnalysisTypes->setSetup(4, true);
    EXPECT_TRUE(bridge.IsSetUp());
    EXPECT_FALSE(bridge.RetrieveCustomCriterionValue(7, field, value, name));  // no such contaminant
    ASSERT_TRUE(bridge.RetrieveCustomCriterionValue(2, field, value, name));
    EXPECT_THAT(ScriptedValue::asked, testing::ElementsAre("9|limits|1|-1|3"));
    EXPECT_EQ(value, 7.5);
    EXPECT_EQ(name, "Water");
    EXPECT_EQ(s.AnalysisTypes->SelectedCriteria(4), 4);
    // Without a human-health component its answers are "not set up".
    QString failure;
    double risk = 0;
    EXPECT_FALSE(bridge.CalculateSingleRiskValue(2, false, 1.0, risk, failure));
    EXPECT_EQ(failure, RiskBridgeNotSetUpText());
}

} // namespace
