/*
 * Checks the life cycle of the shared program state: naming and reserving the temporary working
 * file, creating the objects with their defaults, and releasing them. InitializeGlobalVariables
 * fills State() and reserves a file in the program folder, which here is the temporary folder. It
 * may be called again without a release in between, and ReleaseGlobalVariables may be called
 * before any creation. Tests that touch the state declare the folder before the scope, so the
 * scope is destroyed first.
 */
#include "app/workspace/modGlobalVariables.h"

#include "platform/testsupport/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace modGlobalVariables;

TEST(StateTemporaryName, FromTheDateTimeText)
{
    // Digits are kept, slashes, colons and spaces are dropped, and letters become their character
    // codes: P is 80 and M is 77, hence the trailing 8077.
    EXPECT_EQ(MakeTemporaryWorkingFileName("12/15/2024 4:48:12 PM"), "pxa12152024448128077.tmp");
    // A dot is not dropped like a slash but turns into its code 46, so 15.12.2024 becomes
    // 154612462024.
    EXPECT_EQ(MakeTemporaryWorkingFileName("15.12.2024 16:48:12"), "pxa154612462024164812.tmp");
    // Without an argument the name varies from run to run, so only its shape can be checked:
    // whatever the date text contains, nothing but digits may stand between the prefix and the
    // extension.
    EXPECT_TRUE(QRegularExpression("^pxa[0-9]+\\.tmp$").match(MakeTemporaryWorkingFileName()).hasMatch());
}

TEST(StateTemporaryName, ReservedExclusivelyWithinOneSecond)
{
    testsupport::TempFolder folder;
    const QDateTime now(QDate(2024, 12, 15), QTime(16, 48, 12));
    const QString first = ReserveTemporaryWorkingFile(folder.path(), now);
    // The same timestamp is passed twice to force a name collision. The process id is identical
    // too, so only the _1 suffix separates the second file from the first.
    const QString second = ReserveTemporaryWorkingFile(folder.path(), now);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    EXPECT_EQ(QFileInfo(first).fileName(), "pxa12152024448128077." + pid + ".tmp");
    EXPECT_EQ(QFileInfo(second).fileName(), "pxa12152024448128077." + pid + "_1.tmp");
    // A reservation is a real file on disk, not just a returned name; that is what makes a later
    // call move on to another suffix.
    EXPECT_TRUE(QFileInfo::exists(first) && QFileInfo::exists(second));
}

TEST(StateGlobalVariables, CreationGivesEveryObjectItsDefaults)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    InitializeGlobalVariables();
    ProgramState& s = State();
    EXPECT_EQ(s.EcologicalRiskParameters->DecisionBasis(), 1);
    EXPECT_EQ(s.DuplicatesData->DuplicateReductionOption(), -1);
    EXPECT_EQ(s.AnalysisTypes->Number(), 3);
    EXPECT_EQ(s.AnalysisTypes->SelectedAnalysis(), 1);
    EXPECT_EQ(s.MediaData->MediaID(), 9);
    EXPECT_TRUE(s.MediaData->MediaIsAvailable(9));
    EXPECT_EQ(s.Legends->Count(), 4);
    EXPECT_EQ(s.LegendKeys.UBound(), 33);
    EXPECT_EQ(s.RiskParameters->PathwayId(), 1);
    EXPECT_EQ(s.RiskParameters->ScenarioId(), 0);
    EXPECT_EQ(s.RiskParameters->TargetRisk(), 1E-06);
    // Only the presence of these objects is checked here, not their contents.
    EXPECT_TRUE(s.VariographyParameterSets && s.QueryParameters && s.DataSpatialExtent && s.TitleFormats
                && s.AxisFormats && s.GeospatialParameters && s.IndicatorCutoffs);
    EXPECT_TRUE(s.AnalysisSetupHasRun(1));
    EXPECT_FALSE(s.AnalysisSetupHasRun(3));
    EXPECT_EQ(s.StatisticalFormats(21), "#.###E-###");
    EXPECT_EQ(s.StatisticNames(18), "Back Transformed UCL95");
    EXPECT_TRUE(s.StatisticIsSelected(20));
    EXPECT_FALSE(s.StatisticIsSelected(3));
    EXPECT_EQ(s.DataLevelCounts(2), 5);
    EXPECT_EQ(s.DataLevelCounts(3), 0);
    EXPECT_EQ(s.XDataLevels.UBound(), 5);
    EXPECT_EQ(s.NumberOfCostCurvePoints, 21);
    EXPECT_EQ(s.NumberOfHistogramClasses, 10);
    EXPECT_EQ(s.ReadyStatusText, "Ready");
    EXPECT_EQ(s.DataValues.UBound(), 1);
    // The lag tables do not share one size: values and distances start with an upper lag of 1,
    // pair counts with 4.
    EXPECT_EQ(s.VariogramTables.VariogramValue.UpperLag(), 1);
    EXPECT_EQ(s.VariogramTables.VariogramLagDistance.UpperLag(), 1);
    EXPECT_EQ(s.VariogramTables.VariogramPairCount.UpperLag(), 4);
    EXPECT_EQ(s.VariogramTables.VariogramLagCount[5][10], 0);
    // Both sides are normalised because the stored folder may differ from the test path in form,
    // such as a trailing separator.
    EXPECT_EQ(QDir::cleanPath(s.ProgramFolder), QDir::cleanPath(folder.path()));
    EXPECT_EQ(s.ToxicologicalProfilesDatabase, QDir(folder.path()).filePath("ToxicologicalProfiles.mdb"));
    EXPECT_EQ(QFileInfo(s.TemporaryWorkingFile).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(s.TemporaryWorkingFile));
}

TEST(StateGlobalVariables, TwoCreationsInARowLeaveOneReservation)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    InitializeGlobalVariables();
    const QString first = State().TemporaryWorkingFile;
    const auto firstQuery = State().QueryParameters;
    InitializeGlobalVariables();
    // Both creations can fall within the same second, so the names are sure to differ only if the
    // new file is reserved while the old one still exists. The old file is then deleted, leaving
    // one file in the folder.
    EXPECT_NE(State().TemporaryWorkingFile, first);
    EXPECT_NE(State().QueryParameters, firstQuery);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST(StateGlobalVariables, EachCreationStartsAFreshPictureState)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    // A default-constructed object has multiplier 0 and paper style 0, while creation sets them to
    // 1 and 2. Comparing both shows that those values come from InitializeGlobalVariables and not
    // from the constructor.
    const clsPictureProperties fresh;
    EXPECT_TRUE(!fresh.ShowingXY && !fresh.ShowingXZ && !fresh.ShowingYZ && !fresh.ThePictureIsZoomed);
    EXPECT_EQ(fresh.RadiusMultiplier, 0);
    EXPECT_EQ(fresh.PaperStyle, 0);
    EXPECT_EQ(fresh.CurrentMainTitle, "");

    InitializeGlobalVariables();
    State().PictureProperties->ShowingGIS = true;
    State().PictureProperties->ZoomScaleWidth = 40;
    State().PictureProperties->RadiusMultiplier = 3;
    // A second creation must discard the changed picture state: the multiplier goes from 3 back to
    // 1 and the zoom width from 40 to 0.
    InitializeGlobalVariables();
    const clsPictureProperties& picture = *State().PictureProperties;
    EXPECT_EQ(picture.RadiusMultiplier, 1);
    EXPECT_EQ(picture.PaperStyle, 2);
    EXPECT_FALSE(picture.ShowingGIS);
    EXPECT_EQ(picture.ZoomScaleWidth, 0);
    ReleaseGlobalVariables();
    EXPECT_FALSE(State().PictureProperties);
}

TEST(StateGlobalVariables, ReleaseClosesDeletesAndEmpties)
{
    testsupport::TempFolder folder;
    ProgramStateScope scope;
    ReleaseGlobalVariables();  // nothing was ever opened
    ProgramState& s = State();
    s.ProgramVersionText = "Version 3.1.84";
    InitializeGlobalVariables();
    s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file("open.pxa"));
    s.NumberOfContaminants = 4;
    s.ContaminantNames.ReDim(0, 13);
    s.NumberOfMediaContaminants(2) = 3;
    const QString working = s.TemporaryWorkingFile;
    // Release empties the state's own database member, so a separate handle is kept to see that
    // the database itself was closed.
    dao::Database handle = s.WorkspaceDatabase;

    ReleaseGlobalVariables();
    EXPECT_FALSE(handle.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(working));
    EXPECT_TRUE(s.TemporaryWorkingFile.isEmpty());
    // The version text was set before creation and outlives the release, unlike the program
    // folder, which is emptied.
    EXPECT_EQ(s.ProgramVersionText, "Version 3.1.84");
    EXPECT_FALSE(s.QueryParameters || s.MediaData || s.Legends || s.AnalysisTypes);
    EXPECT_EQ(s.NumberOfContaminants, 0);
    EXPECT_FALSE(s.ContaminantNames.IsAllocated());
    EXPECT_EQ(s.NumberOfMediaContaminants(2), 0);
    // Release does not simply zero everything: these display flags return to true, the decision
    // framework to 1 and the GIS layers to the range 0 to 1.
    EXPECT_TRUE(s.ShowOnlyRegisteredContaminants);
    EXPECT_TRUE(s.UseDefaultThreeDView && s.ShowNumberOfPairedPoints && s.ShowZeroPairedPoints
                && s.ShowZeroValuedPoints);
    EXPECT_EQ(s.DecisionFramework, 1);
    EXPECT_EQ(s.GISLayers.LBound(), 0);
    EXPECT_EQ(s.GISLayers.UBound(), 1);
    EXPECT_TRUE(s.ProgramFolder.isEmpty());
}
