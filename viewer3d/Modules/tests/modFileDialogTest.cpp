#include "viewer3d/Modules/modFileDialog.h"

#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

namespace {

using viewer3d::modFileDialog::strGetFileNameUseCommonDialog;

TEST(ViewerFileDialog, ChosenNameGetsTheDefaultExtensionAndCancelGivesNothing)
{
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile("/tmp/picture").CancelSaveFile().AnswerOpenFile("/tmp/scene.jpeg");
    bool cancelled = true;
    EXPECT_EQ(strGetFileNameUseCommonDialog("jpg", "JPEG (*.jpg)|*.jpg", "Save Picture", cancelled, false),
              "/tmp/picture.jpg");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(strGetFileNameUseCommonDialog("jpg", "JPEG (*.jpg)|*.jpg", "Save Picture", cancelled, false), "");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(strGetFileNameUseCommonDialog(".jpg", "JPEG (*.jpg)|*.jpg", "Open", cancelled, true), "/tmp/scene.jpeg");
    ASSERT_EQ(answers->Questions().size(), 3u);
    EXPECT_EQ(answers->Questions()[0].kind, ui::QuestionKind::SaveFile);
    EXPECT_EQ(answers->Questions()[0].title, "Save Picture");
    EXPECT_EQ(answers->Questions()[2].kind, ui::QuestionKind::OpenFile);
}

} // namespace
