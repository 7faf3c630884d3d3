#include "lifecycle_fixture.h"
#include "other_program.h"

#include "app/workspace/lifecycle/modWorkspaceFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

using Choice = modWorkspaceFiles::ChangedFileAnswer::Choice;
using modCloseWorkspace::SaveAnswer;

// The user before the question about a file changed since: the answers, in order (none left:
// Cancel), and what was asked.
struct ChangedFileUser {
    std::vector<modWorkspaceFiles::ChangedFileAnswer> answers;
    std::function<void()> whileReading;  // what another program does while the question is read
    QStringList files;
    std::vector<QDateTime> times;

    modWorkspaceFiles::AskAboutChangedFile Ask()
    {
        return [this](const QString& file, const QDateTime& changed) {
            files << file;
            times.push_back(changed);
            if (whileReading)
                std::exchange(whileReading, {})();
            if (answers.empty())
                return modWorkspaceFiles::ChangedFileAnswer{};
            const modWorkspaceFiles::ChangedFileAnswer answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

// Two copies of the program on one workspace: A is the test's state, B a state of its own.
class LifecycleTwoCopies : public LifecycleFixture {
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        CreateAndOpen();
        modGlobalVariables::ReleaseGlobalVariables(State());
        pristine = folder.file("pristine.pxa");
        elsewhere = folder.file("elsewhere.pxa");
        ASSERT_TRUE(QFile::copy(workspace, pristine));
    }
    void TearDown() override
    {
        if (b)
            modGlobalVariables::ReleaseGlobalVariables(*b);
        LifecycleFixture::TearDown();
    }

    // The workspace as it was created, opened by A.
    void OpenAFresh()
    {
        QFile::remove(workspace);
        ASSERT_TRUE(QFile::copy(pristine, workspace));
        ASSERT_TRUE(Open(workspace).Succeeded);
    }
    // B opens path.
    void OpenB(const QString& path)
    {
        if (b)
            modGlobalVariables::ReleaseGlobalVariables(*b);
        b = std::make_unique<ProgramState>();
        b->ProgramVersionText = State().ProgramVersionText;
        modGlobalVariables::InitializeGlobalVariables(*b);
        b->WorkspaceFileName = path;
        const modOpenWorkspace::OpenResult opened = modOpenWorkspace::OpenTheWorkspace({}, *b);
        ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    }

    // Each copy's change is a table of its own in its working copy.
    static void Change(ProgramState& s, const QString& copy)
    {
        s.WorkspaceDatabase.Execute(QStringLiteral("CREATE TABLE [Work of %1] (x)").arg(copy));
    }
    // Whose changes the file holds: "A", "B", "AB" or "".
    static QString ChangesIn(const QString& path)
    {
        dao::Database db = dao::DbEngine::OpenDatabase(path, true);
        QString whose;
        for (const char* copy : {"A", "B"})
            if (db.TableDefs().Contains(QStringLiteral("Work of %1").arg(QLatin1String(copy))))
                whose += QLatin1String(copy);
        db.Close();
        return whose;
    }

    static modSaveWorkspace::SaveResult SaveOf(ProgramState& s, ChangedFileUser& user, runtime::ProgressSink* log = nullptr)
    {
        modSaveWorkspace::SaveRequest request;
        request.Progress = log;
        request.AskAboutChangedFile = user.Ask();
        return modSaveWorkspace::SaveTheWorkspace(request, s);
    }

    QString pristine;
    QString elsewhere;
    std::unique_ptr<ProgramState> b;
};

// A saves, then B: B is asked, naming the file and when A saved it, and nothing is replaced but
// as B answers. A, whose file changed only by its own saves, is never asked.
TEST_F(LifecycleTwoCopies, TheLaterSaveAsksAndKeepsTheEarlierOnesWorkUnlessTold)
{
    const struct {
        const char* name;
        modWorkspaceFiles::ChangedFileAnswer answer;
        QString inWorkspace;   // whose changes the workspace file then holds
        QString inElsewhere;
        QString bFile;         // B's file afterwards
    } cases[] = {
        {"cancel", {Choice::Cancel, {}}, "A", "", workspace},
        {"another file", {Choice::AnotherFile, elsewhere}, "A", "B", elsewhere},
        {"replace", {Choice::Replace, {}}, "B", "", workspace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(elsewhere);
        ASSERT_NO_FATAL_FAILURE(OpenAFresh());
        ASSERT_NO_FATAL_FAILURE(OpenB(workspace));
        Change(State(), "A");
        ChangedFileUser userOfA;
        ASSERT_TRUE(SaveOf(State(), userOfA).Succeeded);
        ASSERT_TRUE(SaveOf(State(), userOfA).Succeeded);
        EXPECT_TRUE(userOfA.files.isEmpty());
        const QDateTime savedByA = QFileInfo(workspace).lastModified();

        Change(*b, "B");
        ChangedFileUser userOfB{{c.answer}};
        LifecycleProgressLog log;
        // Behind the question the status says that nothing is saved yet: not "Finished.".
        QString statusWhileAsked;
        userOfB.whileReading = [&] { statusWhileAsked = log.ended ? log.texts.last() : "a bar standing"; };
        const modSaveWorkspace::SaveResult saved = SaveOf(*b, userOfB, &log);
        ASSERT_EQ(userOfB.files, QStringList{workspace});
        EXPECT_EQ(userOfB.times[0].toSecsSinceEpoch(), savedByA.toSecsSinceEpoch());
        EXPECT_EQ(saved.Succeeded, c.answer.choice != Choice::Cancel);
        EXPECT_EQ(saved.Cancelled, c.answer.choice == Choice::Cancel);
        EXPECT_TRUE(saved.Messages.isEmpty()) << saved.Messages.join('\n').toStdString();
        EXPECT_EQ(ChangesIn(workspace), c.inWorkspace);
        EXPECT_EQ(QFileInfo::exists(elsewhere) ? ChangesIn(elsewhere) : QString(), c.inElsewhere);
        EXPECT_EQ(b->WorkspaceFileName, c.bFile);
        // B keeps its work either way, and a save refused ends on saying so.
        EXPECT_TRUE(b->WorkspaceDatabase.TableDefs().Contains("Work of B"));
        EXPECT_TRUE(log.ended);
        EXPECT_EQ(statusWhileAsked, modSaveWorkspace::ChangedSinceStatusText(workspace));
        EXPECT_EQ(log.texts.last(), c.answer.choice == Choice::Cancel ? modSaveWorkspace::NotSavedStatusText(workspace)
                                                                      : QString("Ready"));
    }
}

// B's Save As onto the file A has open, then A's Save As onto it and A's Save: A is asked. Once A
// has answered and saved, its next save is its own file again and asks nothing.
TEST_F(LifecycleTwoCopies, ASaveAsOntoTheFileAnotherCopyHasOpenMakesThatCopysSaveAsk)
{
    ASSERT_NO_FATAL_FAILURE(OpenAFresh());
    ASSERT_TRUE(QFile::copy(pristine, elsewhere));
    ASSERT_NO_FATAL_FAILURE(OpenB(elsewhere));
    Change(*b, "B");
    ChangedFileUser userOfB;
    modSaveWorkspace::SaveRequest request;
    request.AskAboutChangedFile = userOfB.Ask();
    ASSERT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(workspace, request, *b).Succeeded);
    EXPECT_TRUE(userOfB.files.isEmpty());

    Change(State(), "A");
    ChangedFileUser userOfA{{{Choice::Cancel, {}}, {Choice::Replace, {}}}};
    // A's Save As onto its own file asks as its Save does.
    request.AskAboutChangedFile = userOfA.Ask();
    EXPECT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(workspace, request).Cancelled);
    EXPECT_EQ(ChangesIn(workspace), "B");
    EXPECT_EQ(State().WorkspaceFileName, workspace);
    EXPECT_TRUE(SaveOf(State(), userOfA).Succeeded);
    EXPECT_EQ(ChangesIn(workspace), "A");
    EXPECT_EQ(userOfA.files.size(), 2);
    EXPECT_TRUE(SaveOf(State(), userOfA).Succeeded);
    EXPECT_EQ(userOfA.files.size(), 2);
    // And B, whose file it no longer is, is asked in turn.
    ChangedFileUser againB;
    EXPECT_TRUE(SaveOf(*b, againB).Cancelled);
    EXPECT_EQ(againB.files, QStringList{workspace});
}

// "Save the changes?" Yes on closing or at the end of the program asks too; Cancel there keeps
// the workspace open with its work.
TEST_F(LifecycleTwoCopies, CloseAndExitWithYesAskBeforeReplacingWhatAnotherCopySaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenAFresh());
    ASSERT_NO_FATAL_FAILURE(OpenB(workspace));
    Change(*b, "B");
    ChangedFileUser userOfB;
    ASSERT_TRUE(SaveOf(*b, userOfB).Succeeded);
    EXPECT_TRUE(userOfB.files.isEmpty());

    Change(State(), "A");
    ChangedFileUser userOfA{{{Choice::Cancel, {}}, {Choice::Replace, {}}}};
    modSaveWorkspace::SaveRequest request;
    request.AskAboutChangedFile = userOfA.Ask();
    EXPECT_FALSE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::Yes, request).Closed);
    EXPECT_EQ(userOfA.files, QStringList{workspace});
    EXPECT_EQ(ChangesIn(workspace), "B");
    ASSERT_TRUE(State().WorkspaceDatabase.IsOpen());
    EXPECT_TRUE(State().WorkspaceDatabase.TableDefs().Contains("Work of A"));
    EXPECT_TRUE(modCloseWorkspace::ExitTheProgram(SaveAnswer::Yes, request).Closed);
    EXPECT_EQ(userOfA.files.size(), 2);
    EXPECT_EQ(ChangesIn(workspace), "A");
}

// The comparison is made under the file's lock just before the rename: a file another program
// writes again while the user reads the question is asked about again, and one that is written
// by nobody is saved without a question however often.
TEST_F(LifecycleTwoCopies, AFileChangedAgainWhileTheQuestionIsReadIsAskedAboutAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenAFresh());
    ASSERT_EQ(OtherProgram(workspace).Run("CREATE TABLE [Their Work] (x);"), "");
    Change(State(), "A");
    ChangedFileUser user{{{Choice::Replace, {}}, {Choice::Cancel, {}}}};
    user.whileReading = [&] { OtherProgram(workspace).Run("INSERT INTO [Their Work] VALUES (1);"); };
    EXPECT_TRUE(SaveOf(State(), user).Cancelled);
    EXPECT_EQ(user.files.size(), 2);
    EXPECT_EQ(ChangesIn(workspace), "");
}

// A new workspace made over a file replaces it as the user agreed when choosing it; what
// another program wrote there meanwhile is asked about.
TEST_F(LifecycleTwoCopies, ANewWorkspaceOverAFileChangedSinceItWasChosenAsks)
{
    const QString csv = folder.write("samples.csv", kLifecycleSamples);
    for (const Choice choice : {Choice::Cancel, Choice::Replace}) {
        SCOPED_TRACE(choice == Choice::Cancel ? "cancel" : "replace");
        QFile::remove(workspace);
        ASSERT_TRUE(QFile::copy(pristine, workspace));
        modGlobalVariables::InitializeGlobalVariables(State());
        ASSERT_NO_FATAL_FAILURE(PrepareCreation(workspace, csv));
        State().NotedWorkspaceFile = workspace;
        State().NotedWorkspaceFileState = modWorkspaceFiles::StateOf(workspace);
        ASSERT_EQ(OtherProgram(workspace).Run("CREATE TABLE [Work of B] (x);"), "");
        ChangedFileUser user{{{choice, {}}}};
        modWorkspaceCreation::CreationRequest request;
        request.ImportPath = csv;
        request.AskAboutChangedFile = user.Ask();
        const modWorkspaceCreation::CreationResult created = modWorkspaceCreation::CreateWorkspaceFromData(request);
        EXPECT_EQ(user.files, QStringList{workspace});
        EXPECT_EQ(created.Succeeded, choice == Choice::Replace) << created.Messages.join('\n').toStdString();
        EXPECT_EQ(ChangesIn(workspace), choice == Choice::Replace ? "" : "B");
        modGlobalVariables::ReleaseGlobalVariables(State());
    }
}

// Refused saves end on a status that says the workspace was not saved, the progress ended:
// never "Finished." nor a bar left at its start.
TEST_F(LifecycleTwoCopies, ARefusedSaveEndsOnSayingSo)
{
    ASSERT_NO_FATAL_FAILURE(OpenAFresh());
    OtherProgram writer(workspace);
    ASSERT_EQ(writer.Run("BEGIN IMMEDIATE; CREATE TABLE [Their Work] (x);"), "");
    ChangedFileUser user;
    LifecycleProgressLog log;
    const modSaveWorkspace::SaveResult refused = SaveOf(State(), user, &log);
    EXPECT_FALSE(refused.Succeeded);
    EXPECT_TRUE(refused.Messages.join('\n').contains("is being written by another program"));
    EXPECT_TRUE(log.ended);
    EXPECT_TRUE(log.texts.contains("Finished."));
    EXPECT_EQ(log.texts.last(), modSaveWorkspace::NotSavedStatusText(workspace));
    EXPECT_EQ(log.texts.last(), workspace + " was not saved.");
    ASSERT_EQ(writer.Run("ROLLBACK;"), "");
}

// The open of a file another program holds in an exclusive write waits a moment for it, as a
// save does, with the windows kept painting meanwhile.
TEST_F(LifecycleTwoCopies, AnOpenWaitingForAnotherProgramKeepsTheWindowsPainting)
{
    OtherProgram writer(workspace);
    ASSERT_EQ(writer.Run("PRAGMA cache_size = 10; BEGIN EXCLUSIVE; CREATE TABLE [Their Work] (x);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                         " INSERT INTO [Their Work] SELECT randomblob(300) FROM n;"),
              "");
    const runtime::ScopedPulseOnEveryClockReading everyReading;
    int pulses = 0;
    const runtime::ScopedPulseAction counting([&] { ++pulses; });
    const modOpenWorkspace::OpenResult opened = Open(workspace);
    EXPECT_FALSE(opened.Succeeded);
    EXPECT_TRUE(opened.Messages.join('\n').contains("is being written by another program, so it is not opened now"))
        << opened.Messages.join('\n').toStdString();
    EXPECT_GT(pulses, 20);
    ASSERT_EQ(writer.Run("ROLLBACK;"), "");
}

} // namespace
