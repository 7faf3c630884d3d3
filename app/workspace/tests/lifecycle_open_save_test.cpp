/*
 * Drives creating, opening, saving, closing and converting workspaces end to end, on real files in
 * a temporary folder. A test usually starts with CreateAndOpen, changes State() or the file on
 * disk, then compares results, messages, progress texts and file digests. State() is shared by the
 * calls under test, while Open rebuilds it before loading, so values seen after Open come from the
 * file and not from memory. Tests that alter the workspace file directly close the workspace first
 * and take the digest after the alteration, so that the digest describes exactly what the next
 * opening meets.
 */
#include "app/workspace/tables/modDatabaseOperations_Version.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "lifecycle_fixture.h"
#include "platform/dao/ExternalSource.h"
#include "platform/testsupport/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using modCloseWorkspace::SaveAnswer;

// Changes settings of every kind the workspace keeps; CheckChangedSettings tells them apart
// from what a fresh workspace holds.
void ChangeSettings(ProgramState& s)
{
    // With the fixture's samples n is 3, so the key n + 2 below is "5", the entry whose name is
    // AllSoil. That puts a pooled item into the round trip beside the individual contaminant "1".
    const long n = s.NumberOfContaminants;
    s.GeospatialParameters->Item("1")->setXSize(12.5);
    s.GeospatialParameters->Item("1")->setInverseDistancePower(3);
    s.GeospatialParameters->Item(QString::number(n + 2))->setXSize(77);
    s.CustomCleanupGoals(1) = 400;
    // Two cut-offs, 5 and 9.5. The check reads the count and the second value, so a save that kept
    // just the first would be noticed.
    s.IndicatorCutoffs->Item("1")->setNumberOfCutoffs(2);
    s.IndicatorCutoffs->Item("1")->setCutoffValue(1, 5);
    s.IndicatorCutoffs->Item("1")->setCutoffValue(2, 9.5);
    s.StructuralModels->Item("1")->BasicCorrelationModels().Item(1)->setNugget(0.25);
    // Variography sets exist for the individual contaminants alone, so the item here must not
    // exceed n; a pooled key such as n + 2 would not do.
    s.VariographyParameterSets->Item("2")->VariographyParameterCollection()->Item(1)->setMajorDirectionLagNumber(7);
    s.TitleFormats->Item(1)->MainTitleFontName = QStringLiteral("Courier");
    s.Legends->Item(1)->setNumberFormat(QStringLiteral("0.00"));
    // The array starts at index 0, where a filler 0 stands; the three levels 90, 130 and 170
    // follow at 1 to 3. The count of 3 set next leaves the filler out.
    s.XDataLevels = runtime::Array1<double>::FromVector({0, 90, 130, 170}, 0);
    s.DataLevelCounts(0) = 3;
    s.QueryParameters->setStartingDate(QStringLiteral("1/1/2003"));
    s.QueryParameters->setEndingDate(QStringLiteral("3/1/2003"));
    // Index 0 is an empty filler and the one query sits at index 1, which is why the check expects
    // an upper bound of 1 for a single query.
    s.RecentDateQueries = runtime::Array1<QString>::FromVector({QString(), QStringLiteral("1/1/2003 - 3/1/2003")}, 0);
    s.PictureProperties->RadiusMultiplier = 2.5;
    s.RiskParameters->setTargetRisk(1E-05);
    s.DuplicatesData->setDuplicateReductionOption(2);
    // Item 2 also serves the failed-save test, which looks up [Log Transformed] for TableIndexer 2
    // in the working copy to see whether this change got through.
    s.ContaminantIsLogTransformed(2) = true;
    s.PlotRadius = 3;
    s.PictureProperties->PaperStyle = 1;
    s.NewSamplesRequested = 9;
    s.SoftDataIndexes(1) = 2;
    // One definition with one level and one line. The counts must agree with the indexes used for
    // the name and the line values below.
    s.SpaceDefinitions.NumberOfSpaceDefinitions = 1;
    s.SpaceDefinitions.Name(1) = QStringLiteral("Pit");
    s.SpaceDefinitions.LevelCount(1) = 1;
    s.SpaceDefinitions.LineCount(1, 1) = 1;
    // Stores 10, 20 and so on up to 60. The check reads the sixth, 10 * 6 = 60, so a line cut
    // short on its way through the file fails.
    for (int v = 1; v <= 6; ++v)
        s.SpaceDefinitions.LineValue(1, 1, 1, v) = 10 * v;
}

// Expects what ChangeSettings wrote, so the two are to be edited together. It serves both a state
// reloaded from the file and one still in memory after a failed save. An ASSERT in here leaves
// this function alone: the calling test is marked as failed but runs on.
void CheckChangedSettings(const ProgramState& s)
{
    // Taken from the state being checked, so after a reopening the key n + 2 also depends on the
    // contaminant count having been loaded correctly.
    const long n = s.NumberOfContaminants;
    EXPECT_DOUBLE_EQ(s.GeospatialParameters->Item("1")->XSize(), 12.5);
    EXPECT_DOUBLE_EQ(s.GeospatialParameters->Item("1")->InverseDistancePower(), 3);
    EXPECT_DOUBLE_EQ(s.GeospatialParameters->Item(QString::number(n + 2))->XSize(), 77);
    EXPECT_DOUBLE_EQ(s.CustomCleanupGoals(1), 400);
    EXPECT_EQ(s.IndicatorCutoffs->Item("1")->NumberOfCutoffs(), 2);
    EXPECT_DOUBLE_EQ(s.IndicatorCutoffs->Item("1")->CutoffValue(2), 9.5);
    EXPECT_DOUBLE_EQ(s.StructuralModels->Item("1")->BasicCorrelationModels().Item(1)->Nugget(), 0.25);
    EXPECT_EQ(s.VariographyParameterSets->Item("2")->VariographyParameterCollection()->Item(1)->MajorDirectionLagNumber(),
              7);
    EXPECT_EQ(s.TitleFormats->Item(1)->MainTitleFontName, "Courier");
    EXPECT_EQ(s.Legends->Item(1)->NumberFormat(), "0.00");
    // Compares the whole array, filler at index 0 included, so a shift by one position fails as
    // well as a wrong level.
    EXPECT_EQ(s.XDataLevels.ToVector(), (std::vector<double>{0, 90, 130, 170}));
    EXPECT_EQ(s.DataLevelCounts(0), 3);
    EXPECT_EQ(s.QueryParameters->StartingDate(), "1/1/2003");
    EXPECT_EQ(s.QueryParameters->EndingDate(), "3/1/2003");
    // Must stop here if the array is shorter, because the next line reads index 1.
    ASSERT_EQ(s.RecentDateQueries.UBound(), 1);
    EXPECT_EQ(s.RecentDateQueries(1), "1/1/2003 - 3/1/2003");
    EXPECT_DOUBLE_EQ(s.PictureProperties->RadiusMultiplier, 2.5);
    // EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so the value has to pass
    // through the file at practically full double precision; rounding to a few decimals would turn
    // 1E-05 into 0.
    EXPECT_DOUBLE_EQ(s.RiskParameters->TargetRisk(), 1E-05);
    EXPECT_EQ(s.DuplicatesData->DuplicateReductionOption(), 2);
    EXPECT_TRUE(s.ContaminantIsLogTransformed(2));
    EXPECT_DOUBLE_EQ(s.PlotRadius, 3);
    EXPECT_EQ(s.PictureProperties->PaperStyle, 1);
    EXPECT_EQ(s.NewSamplesRequested, 9);
    EXPECT_EQ(s.SoftDataIndexes(1), 2);
    // Guards the reads of definition 1 below, which need at least one definition to be there.
    ASSERT_EQ(s.SpaceDefinitions.NumberOfSpaceDefinitions, 1);
    EXPECT_EQ(s.SpaceDefinitions.Name(1), "Pit");
    EXPECT_DOUBLE_EQ(s.SpaceDefinitions.LineValue(1, 1, 1, 6), 60);
}

// Adds a way to make a file look older. GoogleTest builds a new fixture object for each test, with
// its own folder and workspace, so a test may damage its files without affecting the next.
class LifecycleOpenSave : public LifecycleFixture {
protected:
    // Gives the closed workspace's file the version text of a version-2 workspace, with what
    // `more` changes besides.
    void MarkAsVersionTwo(const std::function<void(dao::Database&)>& more = {})
    {
        // Works on the user's file directly and not on the working copy in State(), hence the need
        // for a closed workspace.
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        // Just the version text becomes 2.0.11; the tables keep their current layout. A converter
        // in these tests therefore needs to do no more than write a newer version text for the
        // file to load.
        modDatabaseOperations::CreateVersionTable(db, QStringLiteral("Version 2.0.11"));
        if (more)
            more(db);
        // Closed before returning, since callers go on to take a digest of the file or open it.
        db.Close();
    }
};

// Pins the exact progress of an opening as well as the loaded state. A new group to load, or a
// changed order, has to be entered in the lists below.
TEST_F(LifecycleOpenSave, OpeningLoadsEveryGroupWithTheTextsAndPercentagesInOrder)
{
    // The log is emptied just before the opening inside this call, so the texts compared below
    // belong to the opening alone.
    CreateAndOpen();
    const ProgramState& s = State();
    EXPECT_EQ(s.PlexaFileType, 1);
    EXPECT_EQ(s.NumberOfContaminants, 3);  // lead in soil, lead in groundwater, zinc in soil
    EXPECT_TRUE(s.WorkspaceDatabase.IsOpen());
    // The database held open is the working copy, not the user's file. Edits made through it reach
    // the user's file by way of a save.
    EXPECT_EQ(s.WorkspaceDatabase.Name(), s.TemporaryWorkingFile);
    EXPECT_EQ(openResult.WindowCaption, "Plexa (" + workspace + ")");
    EXPECT_TRUE(openResult.Messages.isEmpty()) << openResult.Messages.join('\n').toStdString();
    EXPECT_EQ(log.texts, (QStringList{"Loading . . . ",
                                      "Loading . . . HTML Reports.",
                                      "Loading . . . Judgemental Sample Designs",
                                      "Loading . . . Miscellaneous Information.",
                                      "Loading . . . GIS Information.",
                                      "Loading . . . Polygon Information.",
                                      "Loading . . . Data Summaries.",
                                      "Loading . . . Id Information.",
                                      "Loading . . . Indicator Parameters.",
                                      "Loading . . . Variography Parameters.",
                                      "Loading . . . Correlation Parameters.",
                                      "Loading . . . Estimation Parameters.",
                                      "Loading . . . Legend Definitions.",
                                      "Loading . . . Environment Settings Information.",
                                      "Loading first item . . .",
                                      "Loading . . . Updating.",
                                      "Finished"}));
    // Ten percentages against seventeen texts: some texts come without a step of the bar, so the
    // two lists cannot be matched entry by entry.
    EXPECT_EQ(log.percents, (std::vector<double>{0, 5, 10, 20, 30, 50, 70, 80, 90, 100}));
    EXPECT_TRUE(log.ended);
    // The first item of the first medium with data (soil): its samples are loaded.
    EXPECT_EQ(s.MediaData->MediaID(), 2);
    // Pooled names lie beyond the individual ones: with 3 contaminants this reads index 5.
    EXPECT_EQ(s.ContaminantNames(s.NumberOfContaminants + 2), "AllSoil");
    EXPECT_EQ(s.ContaminantNames(s.CurrentContaminantIndex), "Lead");
    // Lead in soil has three rows. Two share X 100, Y 200 and depth 0 and differ by date; the
    // third lies at 150, 250. That leaves 2.
    EXPECT_EQ(s.NumberOfData, 2);  // two locations; the duplicate pair counts once
    EXPECT_EQ(s.TableIndexersCorrespondingToAlphabetizedNames.UBound(), 3);  // Lead, Zinc, pooled soil
    // Pooled items have parameters, cut-offs and models, but no variography.
    EXPECT_EQ(s.GeospatialParameters->Count(), 12);
    // The 3 individual contaminants and 9 pooled entries make 12.
    EXPECT_EQ(s.IndicatorCutoffs->Count(), 12);
    EXPECT_EQ(s.StructuralModels->Count(), 12);
    EXPECT_EQ(s.VariographyParameterSets->Count(), 3);
    EXPECT_TRUE(s.DuplicatesData->DateOptionIsAvailable());
}

// The risk group is loaded just for workspaces set up for it, and that flag is read from the file.
// Hence the save, close and reopening before the log is examined.
TEST_F(LifecycleOpenSave, AHumanHealthAnalysisSetUpAddsTheRiskText)
{
    CreateAndOpen();
    State().AnalysisTypes->setSetup(2, true);
    ASSERT_TRUE(Save().Succeeded);
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    ASSERT_TRUE(Open(workspace).Succeeded);
    // indexOf gives -1 for an absent text; the assertion stops the test before mid would cut its
    // slice from a meaningless position.
    const qsizetype summaries = log.texts.indexOf("Loading . . . Data Summaries.");
    ASSERT_GE(summaries, 0);
    EXPECT_EQ(log.texts.mid(summaries, 3), (QStringList{"Loading . . . Data Summaries.",
                                                        "Loading . . . Risk Information.",
                                                        "Loading . . . Id Information."}));
}

// Changes the settings, saves, discards the state, loads the file again and compares. A second
// save follows because writing back freshly loaded values could still lose something the first
// save kept.
TEST_F(LifecycleOpenSave, RoundTripKeepsEveryChangedSetting)
{
    CreateAndOpen();
    ChangeSettings(State());
    const modSaveWorkspace::SaveResult saved = Save();
    ASSERT_TRUE(saved.Succeeded) << saved.Messages.join('\n').toStdString();
    // Save does not empty saveLog, so texts of several saves would pile up in it. This exact
    // comparison holds because it follows the first save of the test.
    EXPECT_EQ(saveLog.texts, (QStringList{"Saving " + workspace, "Updating Reports . . .",
                                          "Updating Number Formats . . .", "Updating GIS . . .",
                                          "Updating Summary . . .", "Updating Space Definitions . . .",
                                          "Updating Various . . .", "Updating Geospatial Parameters . . .",
                                          "Updating Legend Parameters. . .", "Updating Graphics . . .", "Finished.",
                                          "Ready"}));
    // The user goes on working after a save, so the working copy has to be open again when it
    // returns.
    EXPECT_TRUE(State().WorkspaceDatabase.IsOpen());
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(folder.path()).entryList({".*saving*"}, QDir::Files | QDir::Hidden), QStringList{});

    // Noted before closing, since the state afterwards no longer refers to this working copy.
    const QString workingCopy = State().TemporaryWorkingFile;
    // Answering No avoids another save, so what is reopened below was written by the one Save
    // above. QFileInfo reports size 0 for a file that does not exist, which covers a deleted copy
    // as well as an empty reserved one.
    const modCloseWorkspace::CloseResult closed = modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No);
    ASSERT_TRUE(closed.Closed);
    // Deleted (a new state may reserve the same name again, empty).
    EXPECT_EQ(QFileInfo(workingCopy).size(), 0);
    // 0 stands for no workspace open; the opening had set it to 1.
    EXPECT_EQ(State().PlexaFileType, 0);

    const modOpenWorkspace::OpenResult reopened = Open(workspace);
    ASSERT_TRUE(reopened.Succeeded) << reopened.Messages.join('\n').toStdString();
    CheckChangedSettings(State());

    // A second save of an unchanged workspace keeps the same values.
    ASSERT_TRUE(Save().Succeeded);
    // No close is needed in between: Open releases and initializes the global state itself before
    // loading.
    ASSERT_TRUE(Open(workspace).Succeeded);
    CheckChangedSettings(State());
}

// A save that breaks off half way has to be undone in the working copy, leave the user's file
// untouched and keep the unsaved changes in memory. Closing or exiting must then refuse to throw
// those changes away.
TEST_F(LifecycleOpenSave, AFailedTableUpdateLeavesTheFileByteIdenticalAndTheStateIntact)
{
    CreateAndOpen();
    // Taken before any change, as the yardstick for the user's file after each failed attempt
    // below.
    const QByteArray before = Digest(workspace);
    ProgramState& s = State();
    ChangeSettings(s);
    // A table the update writes into row by row, gone from the working copy: the update stops
    // in its sixth group, after the summary and cut-offs have been written.
    s.WorkspaceDatabase.TableDefs().Delete(QStringLiteral("Global Boundaries"));

    const modSaveWorkspace::SaveResult saved = Save();
    EXPECT_FALSE(saved.Succeeded);
    ASSERT_EQ(saved.Messages.size(), 2);
    EXPECT_EQ(saved.Messages[0], "An error occured while updating.  Terminating . . .");
    // The tables are written into the program's own working copy: no other application is to
    // blame, and the message does not send the user looking for one.
    EXPECT_TRUE(saved.Messages[1].startsWith("Error while saving " + workspace
                                             + ".  The workspace's own tables could not be written back"))
        << saved.Messages[1].toStdString();
    EXPECT_FALSE(saved.Messages[1].contains("another application")) << saved.Messages[1].toStdString();
    EXPECT_TRUE(saveLog.texts.contains("Terminated."));
    // The not-saved status has to be the closing text, so that the progress display does not end
    // on something that reads like success.
    EXPECT_EQ(saveLog.texts.last(), modSaveWorkspace::NotSavedStatusText(workspace));
    EXPECT_TRUE(saveLog.ended);
    EXPECT_EQ(Digest(workspace), before);

    // The working copy is open and holds nothing of the failed update.
    ASSERT_TRUE(s.WorkspaceDatabase.IsOpen());
    // ChangeSettings marked item 2 as log transformed, and the summary is written before the group
    // that fails. Finding False here shows that writes already made were rolled back along with
    // the failing one.
    auto summary = s.WorkspaceDatabase.OpenRecordset(
        QStringLiteral("SELECT [Log Transformed] FROM [Data Summary] WHERE [TableIndexer] = 2"));
    EXPECT_FALSE(modTableBuilder::TextAsBoolean(summary.Fields(0).Value()));
    summary.Close();
    // The state still holds the changes, to be saved once the cause is mended.
    CheckChangedSettings(s);

    // Closing with Yes keeps the workspace open and its working copy, since the save fails.
    const modCloseWorkspace::CloseResult closing = modCloseWorkspace::CloseTheWorkspace(SaveAnswer::Yes);
    // The deleted table is still absent, so the save asked for by Yes fails again and the closing
    // is called off.
    EXPECT_FALSE(closing.Closed);
    // A size above 0 shows that the working copy survived; a completed closing would leave 0.
    EXPECT_TRUE(QFileInfo(s.TemporaryWorkingFile).size() > 0);
    EXPECT_EQ(s.PlexaFileType, 1);
    // Leaving the program follows the same rule as closing: a failed save keeps the program and
    // the working copy going.
    const modCloseWorkspace::CloseResult exiting = modCloseWorkspace::ExitTheProgram(SaveAnswer::Yes);
    EXPECT_FALSE(exiting.Closed);
    EXPECT_TRUE(QFileInfo(s.TemporaryWorkingFile).size() > 0);
    EXPECT_EQ(Digest(workspace), before);
}

// A table gone from the file (dropped by plain SQL or another program) while the layer's own
// definitions still list it: the opening drops those definitions, so the save that makes the
// table again succeeds instead of failing on them every time.
TEST_F(LifecycleOpenSave, DefinitionsOfATableGoneFromTheFileNeitherPassNorBlockTheSave)
{
    CreateAndOpen();
    ASSERT_TRUE(Save().Succeeded);  // writes every table group
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    // Counts the field definitions the database layer holds for Legend Keys. It takes the database
    // as an argument because it is asked both of the user's file and of the working copy.
    const auto definitions = [](dao::Database& db) {
        return db.OpenRecordset("SELECT Count(*) FROM [MSysPlexaFields] WHERE [TableName] = 'Legend Keys'",
                                dao::RecordsetType::Snapshot)
            .Fields(0)
            .Value()
            .toLong();
    };
    {
        dao::Database db = dao::DbEngine::OpenDatabase(workspace);
        db.Execute("DROP TABLE [Legend Keys]");
        // Confirms the set-up: without leftover definitions, the rest of the test would pass
        // without exercising anything.
        ASSERT_GT(definitions(db), 0);
        db.Close();
    }
    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    // The opening cleaned the working copy, so the save starts without the stale definitions.
    EXPECT_EQ(definitions(State().WorkspaceDatabase), 0);

    const modSaveWorkspace::SaveResult saved = Save();
    ASSERT_TRUE(saved.Succeeded) << saved.Messages.join('\n').toStdString();
    // Read from the user's file and not from the working copy, to see what the save really put
    // there.
    dao::Database reread = dao::DbEngine::OpenDatabase(workspace, true);
    EXPECT_TRUE(reread.TableDefs().Contains("Legend Keys"));
    EXPECT_TRUE(reread.IntegrityProblems().isEmpty());
    // Released before the next save, which replaces this same file.
    reread.Close();
    // A second save makes the table again over its own definitions.
    EXPECT_TRUE(Save().Succeeded);
}

TEST_F(LifecycleOpenSave, AReadOnlyFileOpensWithAWarningAndIsNeverWritten)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    // Has to come after the closing and before the reopening, because the opening is what notices
    // the missing write permission and reports it.
    QFile::setPermissions(workspace, QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = Digest(workspace);

    const modOpenWorkspace::OpenResult opened = Open(workspace);
    ASSERT_TRUE(opened.Succeeded);
    // A successful opening may carry a message. Callers have to go by Succeeded and cannot take an
    // empty Messages as the sign of success.
    ASSERT_EQ(opened.Messages.size(), 1);
    EXPECT_EQ(opened.Messages[0], workspace + " is read-only.  Your changes can be saved only under another name "
                                              "(Save As . . .).");
    const modSaveWorkspace::SaveResult saved = Save();
    EXPECT_FALSE(saved.Succeeded);
    EXPECT_EQ(Digest(workspace), before);

    // Save As writes another file, which becomes the workspace's.
    const QString other = folder.file(QStringLiteral("copy.pxa"));
    // Save As also moves the workspace to the new name, so later plain saves go to the copy, which
    // can be written.
    ASSERT_TRUE(modSaveWorkspace::SaveTheWorkspaceAs(other).Succeeded);
    EXPECT_EQ(State().WorkspaceFileName, other);
    EXPECT_TRUE(Open(other).Succeeded);
    // Gives the write permission back so that the temporary folder can be removed, since some
    // platforms refuse to delete a read-only file.
    QFile::setPermissions(workspace, QFile::ReadOwner | QFile::WriteOwner);
}

// A workspace opened from a Microsoft Access file is saved in Plexa's own format: the user's
// Access file is kept beside it before the first save replaces it, and the user hears where.
// (The working copy holds the workspace as an opened Access file leaves it; the user's file is
// the Access fixture.)
TEST_F(LifecycleOpenSave, AnAccessFileIsKeptBeforeTheFirstSaveReplacesIt)
{
    struct Case {
        const char* name;
        bool keepingFails;  // the backup's place is taken by a folder
    } cases[] = {{"kept", false}, {"cannot be kept", true}};
    // Both cases run in one fixture and share State(), so each pass creates its own workspace and
    // both branches close it before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives "site kept.mdb" and "site blocked.mdb", so one case cannot find the other's file
        // or backup.
        workspace = folder.file(QString("site %1.mdb").arg(c.keepingFails ? "blocked" : "kept"));
        CreateAndOpen();
        // QFile::copy does not overwrite, so the created workspace has to go before the Access
        // file can take its place.
        QFile::remove(workspace);
        ASSERT_TRUE(QFile::copy(testsupport::AccessFixturePath(), workspace));
        // QFile::copy carries the permissions over, and the fixture may be read-only; the save
        // needs a file it can replace.
        QFile::setPermissions(workspace, QFile::ReadOwner | QFile::WriteOwner);
        // As the open of the Access file notes it.
        State().NotedWorkspaceFileState = modWorkspaceFiles::StateOf(workspace);
        const QByteArray access = Digest(workspace);
        const QString kept = workspace + ".version3.bak";
        QFile::remove(kept);
        if (c.keepingFails)
            ASSERT_TRUE(QDir().mkpath(kept));

        const modSaveWorkspace::SaveResult saved = Save();
        if (c.keepingFails) {
            EXPECT_FALSE(saved.Succeeded);
            ASSERT_EQ(saved.Messages.size(), 1);
            EXPECT_TRUE(saved.Messages[0].startsWith("Error while saving " + workspace + ".  "))
                << saved.Messages[0].toStdString();
            EXPECT_TRUE(saved.Messages[0].contains("The original file could not be kept as " + kept))
                << saved.Messages[0].toStdString();
            // Keeping the backup comes before replacing the file. When the first step fails the
            // second must not happen, or the Access data would be lost.
            EXPECT_EQ(Digest(workspace), access);
            // Removes the folder that blocked the backup, leaving nothing behind for what follows.
            QDir(kept).removeRecursively();
            ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
            continue;
        }
        ASSERT_TRUE(saved.Succeeded) << saved.Messages.join('\n').toStdString();
        // The first comparison ties the message to the function that builds it and shows that it
        // is the sole one; the second pins its wording.
        EXPECT_EQ(saved.Messages, QStringList{modSaveWorkspace::AccessFileKeptMessage(workspace, kept)});
        EXPECT_EQ(saved.Messages[0], workspace + " was a Microsoft Access file and is now saved in Plexa's own "
                                                 "format.  The original file is kept as " + kept + ".");
        EXPECT_EQ(Digest(kept), access);
        // The file keeps its .mdb name although its content is now in Plexa's format, so the
        // extension cannot tell the two apart.
        EXPECT_FALSE(dao::IsAccessFile(workspace));
        // The next save replaces Plexa's own file: nothing more is kept or told.
        const modSaveWorkspace::SaveResult again = Save();
        ASSERT_TRUE(again.Succeeded);
        EXPECT_TRUE(again.Messages.isEmpty()) << again.Messages.join('\n').toStdString();
        // The backup must still be the Access file; a second backup would have overwritten it with
        // a Plexa one.
        EXPECT_EQ(Digest(kept), access);
        ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
        EXPECT_TRUE(Open(workspace).Succeeded);
        ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    }
}

// Files that cannot be opened: one message each, the file unchanged, no state left behind.
TEST_F(LifecycleOpenSave, AFileThatCannotBeOpenedGivesOneMessageAndNoState)
{
    // Supplies one good workspace file, which several cases copy and then damage.
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);

    struct Case {
        const char* name;
        // Run inside the loop, so each file is made right before its opening and a failure in
        // making it is reported under the name of the case.
        std::function<QString()> make;  // returns the path to open
        // "%1" is replaced by the path of the case before the comparison.
        const char* messageStart;
        // Also decides whether the message must end by naming the file that could not be opened.
        // The older layout is the one case with false: it is refused for want of a conversion, not
        // as a broken file.
        bool restartOpen;
    };
    // Damages a copy, so the good workspace stays usable for the remaining cases. The copy is
    // closed before its path is returned, which lets the digest cover the finished file.
    auto copyWith = [&](const QString& name, const std::function<void(dao::Database&)>& change) {
        const QString path = folder.file(name);
        QFile::copy(workspace, path);
        dao::Database db = dao::DbEngine::OpenDatabase(path);
        change(db);
        db.Close();
        return path;
    };
    const std::vector<Case> cases = {
        {"text file", [&] { return folder.write("notes.pxa", "just some text\n"); },
         "'%1' is not a database (unrecognized database format).  Error opening file ", true},
        {"other database",
         [&] {
             const QString path = folder.file("other.pxa");
             dao::Database db = dao::DbEngine::CreateDatabase(path);
             db.Execute("CREATE TABLE [Customers] ([Name] TEXT)");
             db.Close();
             return path;
         },
         "The file is not a Plexa workspace.  Error opening file ", true},
        {"missing Miscellaneous",
         [&] { return copyWith("nomisc.pxa", [](dao::Database& db) { db.TableDefs().Delete("Miscellaneous"); }); }, "",
         true},
        {"missing Primary Columns",
         [&] { return copyWith("nocols.pxa", [](dao::Database& db) { db.TableDefs().Delete("Primary Columns"); }); },
         "The workspace table \"Primary Columns\" is missing or incomplete.  Error opening file ", true},
        {"missing X Levels",
         [&] { return copyWith("nolevels.pxa", [](dao::Database& db) { db.TableDefs().Delete("X Levels"); }); },
         "The workspace table \"X Levels\" is missing or empty.  Error opening file ", true},
        {"older layout",
         [&] {
             // Refused because Open is called below with a default request, which supplies neither
             // a question nor a converter.
             return copyWith("old.pxa", [](dao::Database& db) {
                 modDatabaseOperations::CreateVersionTable(db, QStringLiteral("Version 2.0.11"));
             });
         },
         "This workspace has the layout of Version 2.x.  It opens only by converting it to Version 3", false},
        {"missing file", [&] { return folder.file("absent.pxa"); }, "", true},
        // An Access file is read into the working copy like a workspace the older versions kept
        // in one: one that holds no workspace, or is cut short, is refused naming the user's file.
        {"Access file of no workspace",
         [&] {
             const QString path = folder.file("northwind.mdb");
             QFile::copy(testsupport::AccessFixturePath(), path);
             return path;
         },
         "The file is not a Plexa workspace.  Error opening file ", true},
        {"Access file cut short",
         [&] {
             QFile fixture(testsupport::AccessFixturePath());
             fixture.open(QIODevice::ReadOnly);
             // Keeps at most the first 2048 * 300 = 614400 bytes, enough to be recognised as an
             // Access database but not to be read, as the expected message shows.
             return folder.write("cut.mdb", fixture.read(2048 * 300));
         },
         "The Microsoft Access database \"%1\" cannot be read", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.make();
        // Digest returns an empty array for a file it cannot read, so for the absent file the
        // comparison below finds two empty values and shows that the opening did not create it.
        const QByteArray before = Digest(path);
        const modOpenWorkspace::OpenResult opened = Open(path);
        EXPECT_FALSE(opened.Succeeded);
        ASSERT_EQ(opened.Messages.size(), 1) << opened.Messages.join('\n').toStdString();
        EXPECT_TRUE(opened.Messages[0].startsWith(QString(c.messageStart).replace("%1", path)))
            << opened.Messages[0].toStdString();
        if (c.restartOpen) {
            EXPECT_TRUE(opened.Messages[0].endsWith(".  Error opening file " + path + "."));
        }
        // The working copy is ours: the message names the user's file, in sentences that end once.
        EXPECT_FALSE(opened.Messages[0].contains("pxa") && opened.Messages[0].contains(".tmp"))
            << opened.Messages[0].toStdString();
        // The path is part of the message, so file names used in the cases must not contain two
        // dots in a row either.
        EXPECT_FALSE(opened.Messages[0].contains("..")) << opened.Messages[0].toStdString();
        EXPECT_EQ(opened.RestartOpenCommand, c.restartOpen);
        EXPECT_EQ(Digest(path), before);
        const ProgramState& s = State();
        EXPECT_EQ(s.PlexaFileType, 0);
        EXPECT_EQ(s.NumberOfContaminants, 0);
        // Open sets this name before loading, so finding it empty shows that the failed opening
        // reset the state and did not merely stop.
        EXPECT_TRUE(s.WorkspaceFileName.isEmpty());
        EXPECT_FALSE(s.WorkspaceDatabase.IsOpen());
        EXPECT_EQ(QFileInfo(s.TemporaryWorkingFile).size(), 0);
    }
}

TEST_F(LifecycleOpenSave, AConvertedOlderFileIsKeptAsABackupBeforeItIsReplaced)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    MarkAsVersionTwo();
    // Taken after the version text was changed, since this older file is what the backup has to
    // match.
    const QByteArray original = Digest(workspace);

    modOpenWorkspace::OpenRequest request;
    QString asked;
    request.ConfirmConversion = [&](const QString& question) {
        asked = question;
        return true;
    };
    // The converter gets the path of the working copy, not of the user's file, which explains why
    // the latter can stay intact until loading has succeeded. Writing the given version text is
    // enough here, as the tables already have the current layout.
    request.ConvertOlderWorkspace = [](const QString& workingCopy, qint32 major, const QString& versionText) {
        EXPECT_EQ(major, 2);
        dao::Database db = dao::DbEngine::OpenDatabase(workingCopy);
        modDatabaseOperations::UpdateVersionHistory(db, versionText);
        db.Close();
        return true;
    };
    const modOpenWorkspace::OpenResult opened = Open(workspace, request);
    ASSERT_TRUE(opened.Succeeded) << opened.Messages.join('\n').toStdString();
    EXPECT_EQ(asked, "Plexa will now convert your Version 2.x file to Version 3.  Would you like to continue?");
    // A backup that is absent or unreadable would give an empty digest, so this also proves that
    // the file exists.
    EXPECT_EQ(Digest(opened.BackupOfOlderFile), original);
    EXPECT_NE(Digest(workspace), original);
    // Opens the user's file itself to show that the converted copy was put in its place.
    dao::Database converted = dao::DbEngine::OpenDatabase(workspace, true);
    EXPECT_EQ(modDatabaseOperations::CheckWorkspaceVersion(converted).major, 3);
    converted.Close();

    // No to the question: nothing is loaded and the file stays as it is.
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    MarkAsVersionTwo();
    const QByteArray older = Digest(workspace);
    // Replaces the answer alone; the converter from above stays in the request, so the refusal is
    // what stops the conversion.
    request.ConfirmConversion = [](const QString&) { return false; };
    const modOpenWorkspace::OpenResult refused = Open(workspace, request);
    EXPECT_FALSE(refused.Succeeded);
    // A No from the user is no error: Succeeded is false but there is nothing to report, and a
    // caller can tell it from a failure by that.
    EXPECT_TRUE(refused.Messages.isEmpty());
    EXPECT_EQ(State().PlexaFileType, 0);
    EXPECT_EQ(Digest(workspace), older);
}

// A converted working copy that does not load leaves the user's file as it was: it is put in
// place only once everything has loaded.
TEST_F(LifecycleOpenSave, AConvertedCopyThatDoesNotLoadLeavesTheUsersFileAlone)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    MarkAsVersionTwo();
    const QByteArray original = Digest(workspace);
    modOpenWorkspace::OpenRequest request;
    request.ConfirmConversion = [](const QString&) { return true; };
    request.ConvertOlderWorkspace = [](const QString& workingCopy, qint32, const QString& versionText) {
        dao::Database db = dao::DbEngine::OpenDatabase(workingCopy);
        modDatabaseOperations::UpdateVersionHistory(db, versionText);
        // The converter reports success but leaves a copy without a table the loading needs, so
        // the failure comes after the conversion and before the replacement.
        db.TableDefs().Delete(QStringLiteral("Global Boundaries"));
        db.Close();
        return true;
    };
    const modOpenWorkspace::OpenResult opened = Open(workspace, request);
    EXPECT_FALSE(opened.Succeeded);
    EXPECT_EQ(Digest(workspace), original);
    // No backup either: as nothing was replaced, there was nothing to keep.
    EXPECT_FALSE(QFileInfo::exists(workspace + ".version2.bak"));
}

// The question has to warn of data the conversion removes. Compared with the plain version-2 case,
// one flag in the file differs and one sentence is added.
TEST_F(LifecycleOpenSave, TheQuestionTellsOfAVersionTwoEcologicalSetUp)
{
    CreateAndOpen();
    ASSERT_TRUE(modCloseWorkspace::CloseTheWorkspace(SaveAnswer::No).Closed);
    // Sets the flag of row 3 through the open database of MarkAsVersionTwo, so it is stored before
    // that closes the file. The value true is bound to the question mark.
    MarkAsVersionTwo(
        [](dao::Database& db) { db.Execute("UPDATE [AnalysisTypeTable] SET [Setup] = ? WHERE [TableIndexer] = 3", {true}); });
    const QByteArray original = Digest(workspace);
    modOpenWorkspace::OpenRequest request;
    QString asked;
    // Recording the question and answering No ends the opening there; the wording is all this test
    // needs.
    request.ConfirmConversion = [&](const QString& question) {
        asked = question;
        return false;
    };
    request.ConvertOlderWorkspace = [](const QString&, qint32, const QString&) { return true; };
    EXPECT_FALSE(Open(workspace, request).Succeeded);
    EXPECT_EQ(asked, "Plexa will now convert your Version 2.x file to Version 3.  The ecological risk set-up of this "
                     "workspace will be removed.  Would you like to continue?");
    EXPECT_EQ(Digest(workspace), original);
}

} // namespace
