#include "FormsFixture.h"

#include "app/ui/forms/newworkspace/frmColumnDefinitionsForm.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmSplash.h"
#include "app/ui/forms/newworkspace/frmWorkspaceCreationStartupScreen.h"
#include "app/ui/forms/newworkspace/frmWorkspaceFileChoiceForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "platform/dao/Database.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/testsupport/Fixtures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

namespace {

using ui::MsgResult;

QString SavePrompt(const QString& path) { return "Would you like to save the changes you made to " + path + "?"; }

struct MainWindow : FormsFixture {
    // Runs the wizard over the sample file into target and returns the created path.
    QString CreateWorkspace(const QString& target)
    {
        main->NewMenu_Click();
        auto* start = Shown<frmWorkspaceCreationStartupScreen>();
        EXPECT_NE(start, nullptr);
        if (!start)
            return {};
        start->Command1_Click(1);
        auto* files = Shown<frmWorkspaceFileChoiceForm>();
        EXPECT_NE(files, nullptr);
        if (!files)
            return {};
        files->Text1(0)->setText(WriteSamples());
        files->Text1(1)->setText(target);
        files->Command2_Click(2);
        auto* columns = Shown<frmColumnDefinitionsForm>();
        EXPECT_NE(columns, nullptr);
        if (!columns)
            return {};
        SubmitTheDataEditorWhenShown();
        columns->Command3_Click(2);
        Flush();
        return State().WorkspaceFileName;
    }

    bool WorkspaceCommandsEnabled() const
    {
        return main->CloseMenu()->isEnabled() || main->SaveWorkspace()->isEnabled() || main->SaveAsMenu()->isEnabled();
    }
};

TEST_F(MainWindow, StartsWithNoWorkspaceAndEverythingThatNeedsOneDisabled)
{
    Start();
    EXPECT_EQ(State().ProgramVersionText, "Version 3.1.84");
    EXPECT_EQ(frmSplash::VersionText(3, 1, 84), "Version 3.1.84");
    EXPECT_EQ(main->windowTitle(), "Plexa");
    EXPECT_TRUE(main->isMaximized());
    EXPECT_FALSE(WorkspaceCommandsEnabled());
    EXPECT_FALSE(main->ControlPanel()->isEnabled());
    EXPECT_TRUE(main->ControlPanelFrame()->isVisible());
    EXPECT_TRUE(main->MapFrame()->isVisible());
    EXPECT_TRUE(main->ControlPanelMenu()->isChecked());
    EXPECT_TRUE(main->GraphicsBoxMenu()->isChecked());
    // No recent-workspace store existed: no items, no separator.
    EXPECT_TRUE(main->RecentWorkspaceItems().isEmpty());
    EXPECT_FALSE(main->Separatorbar0()->isVisible());
    EXPECT_EQ(Shown<frmSplash>(), nullptr);
    EXPECT_EQ(main->ControlPanelFrame()->x(),
              modStartup::ControlPanelLeft(main->MdiArea()->viewport()->width(), main->ControlPanelFrame()->width()));
    EXPECT_EQ(modStartup::ControlPanelLeft(1000, 200), 790);
}

TEST_F(MainWindow, FileAndHelpMenusCarryTheirCaptionsShortcutsAndOrder)
{
    Start();
    // File and View lead the menu bar, Help ends it.
    QStringList captions;
    for (QAction* item : main->menuBar()->actions())
        if (item->isVisible())
            captions << item->text();
    ASSERT_GE(captions.size(), 4);
    EXPECT_EQ(captions.mid(0, 2), (QStringList{"&File", "&View"}));
    EXPECT_EQ(captions.last(), "&Help");
    auto menuOf = [this](const char* name) { return main->MenuItem(name)->menu(); };
    auto itemsOf = [](QMenu* menu) {
        QStringList shown;
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->isVisible())
                shown << item->text() + (item->shortcut().isEmpty() ? "" : " " + item->shortcut().toString());
        return shown;
    };
    QMenu* file = menuOf("FileMenu");
    EXPECT_EQ(itemsOf(file), (QStringList{"New Ctrl+N", "Open Ctrl+O", "Close", "Save Ctrl+S", "Save As . . .",
                                          "Page Setup", "Print Ctrl+P", "Exit"}));
    EXPECT_EQ(itemsOf(menuOf("ViewMenu")),
              (QStringList{"Control Panel", "Graphics Box", "Legend Manager", "View True 3d Model"}));
    // The judgement items of Tools stay hidden while the Bayesian tools are off.
    for (const char* hidden : {"mnuAddProfessionalJudgmentData", "mnuChangeSoftModel", "mnuAddAsNewPrior"})
        EXPECT_FALSE(main->MenuItem(hidden)->isVisible()) << hidden;
    EXPECT_EQ(itemsOf(menuOf("HelpMenu")),
              (QStringList{"Contents and Index", "Plexa Web Site", "Report A Problem", "About Plexa"}));
}

// File > Save of a workspace whose file is a Microsoft Access file (as one opened from it is):
// the file is kept beside it first and the user hears where.
TEST_F(MainWindow, SaveKeepsAnAccessFileBeforeWritingOverIt)
{
    Start();
    const QString created = CreateWorkspace(QDir(folder.path()).filePath("Site"));
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    QFile::remove(created);
    ASSERT_TRUE(QFile::copy(testsupport::AccessFixturePath(), created));
    QFile::setPermissions(created, QFile::ReadOwner | QFile::WriteOwner);
    answers->AnswerMessage(MsgResult::Yes, created + " was changed by another program")
        .AnswerMessage(MsgResult::Ok, "The original file is kept as " + created + ".version3.bak.");
    main->SaveWorkspace()->trigger();
    EXPECT_TRUE(QFile::exists(created + ".version3.bak"));
}

// Another program wrote the file since this one opened it: Save asks first. Cancel keeps both
// and the status says the workspace was not saved; No saves as another file, which the window
// then names; "save the changes?" Yes on closing asks too.
TEST_F(MainWindow, SaveAsksBeforeReplacingWhatAnotherProgramWroteSinceTheOpen)
{
    Start();
    const QString created = CreateWorkspace(QDir(folder.path()).filePath("Site.pxa"));
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    const auto writeTheirs = [](const QString& path) {
        dao::Database theirs = dao::DbEngine::OpenDatabase(path);
        theirs.Execute("CREATE TABLE [Their Work] (x)");
        theirs.Close();
    };
    const auto holdsTheirs = [](const QString& path) {
        dao::Database file = dao::DbEngine::OpenDatabase(path, true);
        const bool theirs = file.TableDefs().Contains("Their Work");
        file.Close();
        return theirs;
    };
    writeTheirs(created);
    const QString question = created + " was changed by another program on ";
    answers->AnswerMessage(MsgResult::Cancel, question);
    main->SaveWorkspace()->trigger();
    EXPECT_EQ(answers->Questions().back().buttons, ui::MsgButtons::YesNoCancel);
    EXPECT_EQ(answers->Questions().back().defaultButton, ui::MsgDefault::Second);
    EXPECT_EQ(main->StatusText(), created + " was not saved.");
    EXPECT_FALSE(main->ControlPanel()->LoadProgressBar()->isVisible());
    EXPECT_TRUE(holdsTheirs(created));

    const QString elsewhere = QDir(folder.path()).filePath("Elsewhere.pxa");
    answers->AnswerMessage(MsgResult::No, question).AnswerSaveFile(elsewhere);
    main->SaveWorkspace()->trigger();
    EXPECT_TRUE(holdsTheirs(created));
    EXPECT_EQ(State().WorkspaceFileName, elsewhere);
    EXPECT_EQ(main->windowTitle(), "Plexa (" + elsewhere + ")");
    EXPECT_EQ(main->RecentWorkspaceItems().value(0), elsewhere);
    EXPECT_EQ(main->StatusText(), State().ReadyStatusText);

    writeTheirs(elsewhere);
    answers->AnswerMessage(MsgResult::Yes, SavePrompt(elsewhere))
        .AnswerMessage(MsgResult::Cancel, elsewhere + " was changed by another program on ");
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_TRUE(holdsTheirs(elsewhere));
    answers->AnswerMessage(MsgResult::Yes, SavePrompt(elsewhere))
        .AnswerMessage(MsgResult::Yes, elsewhere + " was changed by another program on ");
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(holdsTheirs(elsewhere));
}

TEST_F(MainWindow, CreateSaveCloseAndReopenFromTheRecentList)
{
    Start();
    const QString target = QDir(folder.path()).filePath("Site");
    const QString created = CreateWorkspace(target);
    ASSERT_EQ(created, target + ".pxa");
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(main->windowTitle(), "Plexa (" + created + ")");
    EXPECT_TRUE(WorkspaceCommandsEnabled());
    EXPECT_TRUE(main->ControlPanel()->isEnabled());
    EXPECT_EQ(main->RecentWorkspaceItems(), QStringList{created});
    EXPECT_TRUE(main->Separatorbar0()->isVisible());

    main->SaveWorkspace_Click();
    EXPECT_TRUE(QFile::exists(created));

    // Yes at the close prompt saves (after the panel's check) and closes.
    answers->AnswerMessage(MsgResult::Yes, SavePrompt(created));
    const QString workingCopy = State().TemporaryWorkingFile;
    main->CloseMenu_Click();
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(main->windowTitle(), "Plexa");
    EXPECT_FALSE(WorkspaceCommandsEnabled());
    EXPECT_FALSE(main->ControlPanel()->isEnabled());
    // The working copy is gone (a fresh reservation may reuse its name, empty).
    EXPECT_EQ(QFileInfo(workingCopy).size(), 0);

    main->mnuPreviousWorkspaceNames_Click(1);
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(main->windowTitle(), "Plexa (" + created + ")");
    EXPECT_EQ(State().NumberOfContaminants, 2);

    main->resize(1280, 800);
    Flush();
    Keep(main.get(), "main_window_after_open");

    // Cancel at the save prompt of closing the window keeps the program and the workspace.
    answers->AnswerMessage(MsgResult::Cancel, SavePrompt(created));
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_EQ(main->windowTitle(), "Plexa (" + created + ")");

    // No ends the program and removes the working copy.
    const QString openCopy = State().TemporaryWorkingFile;
    answers->AnswerMessage(MsgResult::No, SavePrompt(created));
    EXPECT_TRUE(main->close());
    EXPECT_FALSE(QFile::exists(openCopy));
}

TEST_F(MainWindow, SaveAsWritesBesideRenamesAndKeepsTheNameWhenItFails)
{
    Start();
    const QString created = CreateWorkspace(QDir(folder.path()).filePath("First.pxa"));
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());

    // A file name without extension gets ".pxa" even below a folder with a period.
    QDir(folder.path()).mkdir("v1.2");
    const QString second = QDir(folder.path()).filePath("v1.2/Second");
    answers->AnswerSaveFile(second);
    main->SaveAsMenu_Click();
    EXPECT_EQ(State().WorkspaceFileName, second + ".pxa");
    EXPECT_TRUE(QFile::exists(second + ".pxa"));
    EXPECT_EQ(main->windowTitle(), "Plexa (" + second + ".pxa)");
    // The panel names the file the workspace now lives in, as the caption does.
    EXPECT_TRUE(main->ControlPanel()->WorkspaceCaption()->text().contains(QDir::toNativeSeparators(second + ".pxa")));
    EXPECT_FALSE(main->ControlPanel()->WorkspaceCaption()->text().contains(created));
    EXPECT_EQ(main->RecentWorkspaceItems().value(0), second + ".pxa");

    // An existing target and No: nothing written, the name stays.
    answers->AnswerSaveFile(created).AnswerMessage(MsgResult::No, "File already exists.  Overwrite?");
    main->SaveAsMenu_Click();
    EXPECT_EQ(State().WorkspaceFileName, second + ".pxa");

    // A target in a missing folder fails: reported, and the workspace keeps its file.
    answers->AnswerSaveFile(QDir(folder.path()).filePath("missing/Third.pxa")).AnswerMessage(MsgResult::Ok);
    main->SaveAsMenu_Click();
    EXPECT_EQ(answers->Questions().back().kind, ui::QuestionKind::MessageBox);
    EXPECT_EQ(State().WorkspaceFileName, second + ".pxa");
    EXPECT_EQ(main->windowTitle(), "Plexa (" + second + ".pxa)");
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("missing/Third.pxa")));
}

TEST_F(MainWindow, OpenReportsAMissingFileAndLeavesNoWorkspace)
{
    Start();
    answers->AnswerOpenFile(QDir(folder.path()).filePath("gone.pxa"))
        .AnswerMessage(MsgResult::Ok, "File was not found. Try again.");
    main->OpenWorkspaceMenu_Click();
    EXPECT_FALSE(State().WorkspaceDatabase.IsOpen());
    EXPECT_TRUE(State().WorkspaceFileName.isEmpty());
    EXPECT_FALSE(WorkspaceCommandsEnabled());
    // With no workspace, Exit asks nothing, and the working file reserved for the next
    // workspace does not stay behind.
    const QStringList reserved{"pxa*.tmp"};
    EXPECT_FALSE(QDir(runtime::ProgramFolder()).entryList(reserved, QDir::Files).isEmpty());
    EXPECT_TRUE(main->ExitMenu_Click());
    EXPECT_EQ(QDir(runtime::ProgramFolder()).entryList(reserved, QDir::Files), QStringList());
}

TEST_F(MainWindow, ViewItemsShowAndHideTheirWindows)
{
    Start();
    // Each item's check mark is its window's visibility, whatever changed it.
    main->GraphicsBoxMenu()->trigger();
    EXPECT_FALSE(main->MapFrame()->isVisible());
    EXPECT_FALSE(main->GraphicsBoxMenu()->isChecked());
    main->GraphicsBoxMenu()->trigger();
    EXPECT_TRUE(main->MapFrame()->isVisible());
    EXPECT_TRUE(main->GraphicsBoxMenu()->isChecked());
    main->MapFrame()->close(); // the close box hides the map
    EXPECT_FALSE(main->MapFrame()->isVisible());
    EXPECT_FALSE(main->GraphicsBoxMenu()->isChecked());

    // A workspace closed (the state reset) leaves the map as the user left it.
    modMiscellaneousCode::ResetWorkspaceState();
    EXPECT_FALSE(main->MapFrame()->isVisible());
    EXPECT_FALSE(main->GraphicsBoxMenu()->isChecked());
    main->GraphicsBoxMenu()->trigger();
    modMiscellaneousCode::ResetWorkspaceState();
    EXPECT_TRUE(main->MapFrame()->isVisible());
    EXPECT_TRUE(main->GraphicsBoxMenu()->isChecked());

    // Minimising the main window hides nothing the items stand for.
    main->showMinimized();
    FormsFixture::Flush();
    EXPECT_TRUE(main->GraphicsBoxMenu()->isChecked());
    EXPECT_TRUE(main->ControlPanelMenu()->isChecked());
    main->showMaximized();

    main->ControlPanelFrame()->close(); // the close box hides the panel and unchecks its item
    EXPECT_FALSE(main->ControlPanelFrame()->isVisible());
    EXPECT_FALSE(main->ControlPanelMenu()->isChecked());
    // Without a workspace the rules keep the item disabled; its command still shows the panel.
    EXPECT_FALSE(main->ControlPanelMenu()->isEnabled());
    main->ControlPanelMenu()->setChecked(true);
    main->ControlPanelMenu_Click();
    EXPECT_TRUE(main->ControlPanelFrame()->isVisible());
}

} // namespace
