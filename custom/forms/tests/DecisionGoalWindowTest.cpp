// The decision-goal window as the map products open it: the criterion columns listed, one
// chosen by the user, the contaminant's value read.

#include "custom/forms/OstrelClasses.h"
#include "custom/forms/SingleCustomValue.h"
#include "custom/forms/tests/OstrelFormsTestSupport.h"
#include "custom/tests/OstrelTestSupport.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

using namespace ostrel;

namespace {

void WhenGoalShown(std::function<void(frmAnalysisBasedDecisionGoal*)> answer)
{
    ostreltest::WhenShown<frmAnalysisBasedDecisionGoal>(std::move(answer));
}

struct DecisionGoalWindowTest : testing::Test {
    ostreltest::Workspace ws;
    ui::ScriptedAnswererGuard answers;
    std::shared_ptr<ISingleCustomValue> single;
    qint32 field = 3;
    double value = -5;
    QString name = "before";
    bool ok = true;

    DecisionGoalWindowTest()
    {
        RegisterOstrelClasses();
        ws.db.Execute("CREATE TABLE [limits] ([Name] TEXT, [CAS] TEXT, [Soil] TEXT, [Water] TEXT, [tableindexer2] TEXT, "
                      "[TableIndexer] INTEGER)");
        ws.db.Execute("INSERT INTO [limits] VALUES ('Lead', '7439921', '12.5', NULL, 'x', 1), ('Zinc', '', 'n/a', '3', "
                      "'', 2)");
        single = com::CreateObject<ISingleCustomValue>(QString::fromLatin1(kSingleCustomValueClassId));
    }
    void Get(qint32 key, const QString& table = QStringLiteral("limits"))
    {
        ASSERT_TRUE(single);
        single->GetCustomCriteria(ws.db, key, table, 1, 2, field, value, name, ok);
    }
};

TEST_F(DecisionGoalWindowTest, TheCriterionColumnsAreListedAndTheChosenValueComesBack)
{
    WhenGoalShown([](frmAnalysisBasedDecisionGoal* w) {
        EXPECT_EQ(w->windowTitle(), "Analysis choices for limits");
        EXPECT_EQ(w->Label()->text(), "Select an analysis for limits.");
        ASSERT_EQ(w->List()->count(), 3);
        EXPECT_EQ(w->List()->item(0)->text(), "Soil");
        EXPECT_EQ(w->List()->item(2)->text(), "tableindexer2");
        EXPECT_EQ(w->List()->currentRow(), 1);  // field 3, Water, preselected
        w->List()->setCurrentRow(0);
        w->OkButton()->click();
    });
    Get(1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(field, 2);
    EXPECT_EQ(name, "Soil");
}

TEST_F(DecisionGoalWindowTest, AValueThatIsNoNumberGivesItsMessageAndZero)
{
    const struct {
        qint32 key;
        int row;
        const char* message;
    } cases[] = {{1, 1, "Value in Water doesn't have a value."},
                 {2, 0, "Value in Soil doesn't have a numerical value."},
                 {9, 0, "has occured.  Returning a zero for decision value."}};
    for (const auto& c : cases) {
        answers->AnswerMessage(ui::MsgResult::Ok, QString::fromLatin1(c.message));
        WhenGoalShown([row = c.row](frmAnalysisBasedDecisionGoal* w) {
            w->List()->setCurrentRow(row);
            w->OkButton()->click();
        });
        ok = true;
        Get(c.key);
        EXPECT_FALSE(ok) << c.message;
        EXPECT_EQ(value, 0) << c.message;
    }
}

TEST_F(DecisionGoalWindowTest, CancelAndAMissingTableGiveNoValue)
{
    WhenGoalShown([](frmAnalysisBasedDecisionGoal* w) { w->CancelButton()->click(); });
    Get(1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(field, 3);
    EXPECT_EQ(name, "before");

    answers->AnswerMessage(ui::MsgResult::Ok, "Returning a zero for decision value.");
    ok = true;
    Get(1, "gone");
    EXPECT_FALSE(ok);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(name, "before");
}

} // namespace
