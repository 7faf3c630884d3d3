#include "platform/ui/ScriptedAnswerer.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using ui::MsgButtons;
using ui::MsgResult;

TEST(ScriptedAnswerer, AnswersInOrderAndRecordsEachQuestion)
{
    ui::ScriptedAnswererGuard answerer;
    answerer->AnswerMessage(MsgResult::No, "save")
        .AnswerInput("12.5")
        .AnswerOpenFile("/data/site.pxa", 2)
        .CancelColor()
        .AnswerFont({"Arial", 10, true, false, false, false});

    EXPECT_EQ(ui::MsgBox("Do you want to save changes?", MsgButtons::YesNoCancel, "Plexa", ui::MsgIcon::Question,
                         ui::MsgDefault::Second),
              MsgResult::No);
    EXPECT_EQ(ui::InputBox("Enter new level", {}, "3"), "12.5");
    const auto file = ui::CurrentServices().OpenFile({"Open", "Workspace|*.pxa|All Files|*.*", 1, "a.pxa", {}});
    EXPECT_FALSE(file.cancelled);
    EXPECT_EQ(file.fileName, "/data/site.pxa");
    EXPECT_EQ(file.filterIndex, 2);
    EXPECT_FALSE(ui::CurrentServices().ChooseColor({"Colour", Qt::red}).has_value());
    const auto font = ui::CurrentServices().ChooseFont({});
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->name, "Arial");

    const auto& asked = answerer->Questions();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[0].kind, ui::QuestionKind::MessageBox);
    EXPECT_EQ(asked[0].text, "Do you want to save changes?");
    EXPECT_EQ(asked[0].title, "Plexa");
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(asked[0].icon, ui::MsgIcon::Question);
    EXPECT_EQ(asked[0].defaultButton, ui::MsgDefault::Second);
    EXPECT_EQ(asked[1].defaultText, "3");
    EXPECT_EQ(asked[2].kind, ui::QuestionKind::OpenFile);
    EXPECT_EQ(asked[2].filter, "Workspace|*.pxa|All Files|*.*");
    EXPECT_EQ(asked[2].defaultText, "a.pxa");
    EXPECT_EQ(asked[3].kind, ui::QuestionKind::Color);
}

TEST(ScriptedAnswerer, FolderQuestionIsAnsweredOrCancelledAndRecordsItsFirstFolder)
{
    ui::ScriptedAnswererGuard answerer;
    answerer->AnswerFolder("/data/reports").CancelFolder();
    EXPECT_EQ(ui::CurrentServices().ChooseFolder({"Report folder", "/data"}), std::optional<QString>("/data/reports"));
    EXPECT_FALSE(ui::CurrentServices().ChooseFolder({"Report folder", {}}).has_value());
    ASSERT_EQ(answerer->Questions().size(), 2u);
    EXPECT_EQ(answerer->Questions()[0].kind, ui::QuestionKind::Folder);
    EXPECT_EQ(answerer->Questions()[0].title, "Report folder");
    EXPECT_EQ(answerer->Questions()[0].defaultText, "/data");
}

TEST(ScriptedAnswerer, CancelledInputBoxGivesEmptyText)
{
    ui::ScriptedAnswererGuard answerer;
    answerer->CancelInput();
    EXPECT_EQ(ui::InputBox("Enter a name", {}, "default"), "");
}

TEST(ScriptedAnswerer, UnexpectedQuestionThrowsAndIsRecorded)
{
    ui::ScriptedAnswerer answerer;
    answerer.AnswerInput("x");
    ui::ScopedServices scope(std::shared_ptr<ui::Services>(&answerer, [](ui::Services*) {}));
    EXPECT_THROW(ui::MsgBox("Delete the layer?", MsgButtons::YesNo), ui::UnexpectedQuestion);
    ASSERT_EQ(answerer.Failures().size(), 1);
    EXPECT_TRUE(answerer.Failures()[0].contains("Delete the layer?"));
    EXPECT_TRUE(answerer.Failures()[0].contains("input box"));
    EXPECT_EQ(answerer.PendingAnswers(), 1);

    EXPECT_EQ(ui::InputBox("Name"), "x");
    EXPECT_THROW(ui::OpenDocument(QUrl("https://example.org")), ui::UnexpectedQuestion);
    EXPECT_TRUE(answerer.Failures()[1].contains("no answer is left"));
}

TEST(ScriptedAnswerer, DeclinedQuestionsCancelWhereTheyCan)
{
    ui::ScriptedAnswerer answerer;
    answerer.DeclineUnexpected();
    EXPECT_EQ(answerer.MessageBox({"Save?", {}, MsgButtons::YesNoCancel}), MsgResult::Cancel);
    EXPECT_EQ(answerer.MessageBox({"Done.", {}, MsgButtons::OkOnly}), MsgResult::Ok);
    EXPECT_EQ(answerer.MessageBox({"Go on?", {}, MsgButtons::YesNo}), MsgResult::No);
    const auto file = answerer.SaveFile({"Save", "Text|*.txt", 1, {}, {}});
    EXPECT_TRUE(file.cancelled);
    EXPECT_FALSE(answerer.InputBox({"Level", {}, {}}).has_value());
    EXPECT_TRUE(answerer.ChoosePrinter({}).cancelled);
    EXPECT_EQ(answerer.Failures().size(), 6);
}

TEST(ScriptedAnswerer, AnswersThatDoNotFitTheQuestionFail)
{
    ui::ScriptedAnswerer answerer;
    answerer.DeclineUnexpected();
    answerer.AnswerMessage(MsgResult::Yes).AnswerMessage(MsgResult::Ok, "finished");
    EXPECT_EQ(answerer.MessageBox({"Done.", {}, MsgButtons::OkOnly}), MsgResult::Ok);
    EXPECT_EQ(answerer.MessageBox({"An error occurred.", {}, MsgButtons::OkCancel}), MsgResult::Cancel);
    ASSERT_EQ(answerer.Failures().size(), 2);
    EXPECT_TRUE(answerer.Failures()[0].contains("offers no Yes button"));
    EXPECT_TRUE(answerer.Failures()[1].contains("\"finished\" was expected"));
}

TEST(ScriptedAnswerer, GuardFailsTheTestForUnusedAnswersAndUnexpectedQuestions)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ui::ScriptedAnswererGuard guard;
            guard->AnswerMessage(MsgResult::Ok);
        },
        "never asked");
    EXPECT_NONFATAL_FAILURE(
        {
            ui::ScriptedAnswererGuard guard;
            guard->DeclineUnexpected();
            ui::MsgBox("Surprise");
        },
        "Unexpected message box \"Surprise\"");
}

TEST(ScriptedAnswerer, ScopedServicesRestoresThePreviousService)
{
    auto outer = std::make_shared<ui::ScriptedAnswerer>();
    ui::ScopedServices outerScope(outer);
    {
        auto inner = std::make_shared<ui::ScriptedAnswerer>();
        ui::ScopedServices innerScope(inner);
        EXPECT_EQ(&ui::CurrentServices(), inner.get());
    }
    EXPECT_EQ(&ui::CurrentServices(), outer.get());
}

} // namespace
