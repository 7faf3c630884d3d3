#include "FormsFixture.h"

#include "app/ui/forms/judgement/NewPriorDialogsOnScreen.h"
#include "app/ui/forms/dialogs/frmNewPriorName.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using ui::MsgResult;

TEST_F(FormsFixture, NewPriorNameRefusesEmptyAndLongNamesAndTakesAValidOne)
{
    answers->AnswerMessage(MsgResult::Ok, "You must enter a valid name.");
    answers->AnswerMessage(MsgResult::Ok, "Name cannot exceed 40 characters.");
    WhenShown<frmNewPriorName>([](frmNewPriorName* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "New Prior Name");
        EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "New Name");
        EXPECT_TRUE(dialog->Text1()->text().isEmpty());
        dialog->Command1()->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->Text1()->setText(QString(41, QLatin1Char('p')));
        dialog->Command1()->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->Text1()->setText(QString(40, QLatin1Char('p')));
        Keep(dialog, "new-prior-name");
        dialog->Command1()->click();
    });
    NewPriorDialogsOnScreen dialogs;
    QString name;
    EXPECT_TRUE(dialogs.AskNewPriorName(name));
    EXPECT_EQ(name, QString(40, QLatin1Char('p')));
    EXPECT_EQ(answers->PendingAnswers(), 0);
}

TEST_F(FormsFixture, NewPriorNameCancelAndTheCloseBoxLeaveItUnanswered)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        frmNewPriorName dialog;
        dialog.msName = "old";
        WhenShown<frmNewPriorName>([closeBox](frmNewPriorName* shown) {
            shown->Text1()->setText("Typed");
            if (closeBox)
                shown->close();
            else
                shown->Command2()->click();
        });
        dialog.ShowTheForm();
        EXPECT_TRUE(dialog.mbCanceled);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.msName, "old");
    }
    // The program's own question, cancelled, gives no name.
    WhenShown<frmNewPriorName>([](frmNewPriorName* shown) { shown->Command2()->click(); });
    NewPriorDialogsOnScreen dialogs;
    QString name;
    EXPECT_FALSE(dialogs.AskNewPriorName(name));
    EXPECT_TRUE(name.isEmpty());
}

} // namespace
