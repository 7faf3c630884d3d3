#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/risk/ProgramRiskBridge.h"
#include "app/workspace/ProgramState.h"
#include "custom/OstrelComponent.h"
#include "platform/com/ComRegistry.h"

#include <gmock/gmock.h>

namespace {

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
    // Every other answer is still "not set up".
    QString failure;
    double risk = 0;
    EXPECT_FALSE(bridge.CalculateSingleRiskValue(2, false, 1.0, risk, failure));
    EXPECT_EQ(failure, RiskBridgeNotSetUpText());
}

} // namespace
