/*
 * Checks how a file name is validated against the disk and what happens when its folder is
 * missing. Answers are queued before ValidateFileName is called, because that call shows the
 * message or dialog and returns once it is answered. The returned bool, State().LastCheckPassed,
 * RequestedDirectory() and the disk itself are then compared.
 */
#include "FormsFixture.h"

#include "app/ui/forms/dialogs/frmNoDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

using ui::MsgResult;

struct OutputFileName : FormsFixture {
    // Answers "Directory not found" with Yes or No and returns the label it showed.
    std::shared_ptr<QString> Answer(bool yes)
    {
        // The dialog appears after Answer has returned, so handler and caller share the string; it
        // stays empty until then.
        auto shown = std::make_shared<QString>();
        WhenShown<frmNoDirectory>([shown, yes](frmNoDirectory* dialog) {
            *shown = dialog->Label1()->text();
            EXPECT_EQ(dialog->windowTitle(), "Directory not found");
            if (yes)
                dialog->Command1_Click();
            else
                dialog->Command2_Click();
        });
        return shown;
    }
};

TEST_F(OutputFileName, NamesAndExistingFoldersAreCheckedWithoutAsking)
{
    // Set to true first, so the check below proves that the refused name cleared the flag.
    State().LastCheckPassed = true;
    answers->AnswerMessage(MsgResult::Ok, "That is not a valid filename.");
    EXPECT_FALSE(frmNoDirectory::ValidateFileName(folder.path() + "/"));
    EXPECT_FALSE(State().LastCheckPassed);

    EXPECT_TRUE(frmNoDirectory::ValidateFileName(folder.file("out.csv")));
    EXPECT_TRUE(State().LastCheckPassed);
    EXPECT_EQ(frmNoDirectory::RequestedDirectory(), folder.path() + "/");
    EXPECT_FALSE(QFileInfo::exists(folder.file("out.csv"))); // the check writes nothing
}

TEST_F(OutputFileName, AMissingFolderIsCreatedOnlyWhenTheUserAgreesAndItsParentExists)
{
    const QString missing = folder.file("results");

    auto label = Answer(false);
    EXPECT_FALSE(frmNoDirectory::ValidateFileName(missing + "/out.csv"));
    EXPECT_EQ(*label, "Directory " + missing + "/ does not exist.  Would you like me to create it?");
    EXPECT_FALSE(State().LastCheckPassed);
    EXPECT_FALSE(QFileInfo(missing).isDir());

    Answer(true);
    EXPECT_TRUE(frmNoDirectory::ValidateFileName(missing + "/out.csv"));
    EXPECT_TRUE(State().LastCheckPassed);
    EXPECT_TRUE(QFileInfo(missing).isDir());

    // Two levels below a missing folder: one level is all that is created.
    const QString deeper = folder.file("a/b");
    // Agreeing is not enough here: a/b needs its parent a, which is absent, so the second message
    // follows and the check fails.
    Answer(true);
    answers->AnswerMessage(MsgResult::Ok, "Drive doesn't exist.");
    EXPECT_FALSE(frmNoDirectory::ValidateFileName(deeper + "\\out.csv"));
    EXPECT_FALSE(State().LastCheckPassed);
    EXPECT_FALSE(QFileInfo::exists(folder.file("a")));
    EXPECT_EQ(frmNoDirectory::RequestedDirectory(), deeper + "\\");
}

} // namespace
