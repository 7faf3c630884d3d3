/*
 * Checks how the control panel is set up for the current item: which lists are filled, which
 * defaults are chosen, and which handlers are raised in what order. The fixture writes a small
 * workspace into the shared program state, and SetupAnalyzeForm then works on the panel, the
 * control states and a set of call interfaces that are backed by fakes. A test changes the state
 * first, runs the set-up, and then compares the recorded calls and the resulting lists.
 * ControlPanelNeedsSetup in that state decides between a full set-up and a light one. Some tests
 * call a single fill, frame or disable routine directly instead.
 */
#include "app/ui/logic/controlpanel/PanelSetup.h"

#include "CovarianceFixture.h"
#include "FakeWindows.h"

#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/mainwindow/RuleControls.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace uilogic;

namespace {

// The main window, the toolbar runner and the "Data" tab's handlers as the set-up reaches
// them: every call is recorded in order.
struct RecordingMainWindow : ToolbarKeyDispatcher, MainWindowSelectors, DataTabHandlers {
    // The click handlers log the text of their selector at the moment of the call, so an entry
    // such as "media click Soil" also proves that the selection was made before the handler ran.
    QStringList calls;
    // Names passed to DisableControls are kept here and not in calls, each once and in order of
    // first appearance, so disabling controls does not disturb the call sequences the tests
    // compare.
    QStringList disabled;
    SelectorList media, analytes, labels;

    // The key is logged and nothing else happens, so a change of PictureContent seen after a run
    // was not made by this fake toolbar.
    void TheMainToolBar_ButtonClick(const QString& key) override { calls << "key " + key; }
    SelectorList& cmbMedia() override { return media; }
    SelectorList& AnalyteComboBox() override { return analytes; }
    SelectorList& LabelCombo() override { return labels; }
    void cmbMedia_Click() override { calls << "media click " + media.Text(); }
    void AnalyteComboBox_Click() override { calls << "analyte click " + analytes.Text(); }
    void LabelCombo_Click() override { calls << "label click " + labels.Text(); }
    void FillInTheAnalysisTypeComboBox() override { calls << "analysis types"; }
    void ChangeTheMedia(qint32 mediaId) override { calls << QString("change media %1").arg(mediaId); }
    void MakeSpaceDefinitionKeyACheckButton() override { calls << "check button"; }
    void CheckMenuItem(const QString& menu) override { calls << "check " + menu; }
    void EnableGraphicsPictureBox() override { calls << "picture on"; }
    void SetupReportWindowsMenu() override { calls << "report menu"; }
    void DisableControls(const QStringList& names) override
    {
        for (const QString& name : names)
            if (!disabled.contains(name))
                disabled << name;
    }
    void cmbRecentDates_Click() override { calls << "recent dates click"; }
    void optAllDates_Click() override { calls << "all dates click"; }
    void cmbIntervalType_Click() override { calls << "interval type click"; }

    // Picks out the toolbar keys in their order, so a test can check which picture was asked for
    // without spelling out the whole call list.
    QStringList Keys() const { return calls.filter(QRegularExpression("^key ")); }
};

// An open workspace of two contaminants of one medium ("Zinc" and "Arsenic"), contaminant 1
// current, with the tables the set-up reads: "Selected Data" with three data columns and the
// non-detect option.
struct PanelSetup : CovarianceFixture {
    testsupport::TempFolder folder;
    FakeWindows windows;
    RecordingMainWindow main;
    ControlStateModel states;
    // Must stay declared after windows and main, because members are initialised in the order of
    // their declaration. The same main object is passed three times, once for each interface it
    // implements.
    PanelSetupCalls calls{windows, main, main, main};

    PanelSetup()
    {
        ProgramState& s = State();
        modContaminantArrays::DimensionContaminantArrays(s);
        // Parameters are keyed by the index as text. With two contaminants the keys run from "1"
        // to "11", which gives index 3, the pooled item of medium 1, an entry of its own.
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i)
            s.GeospatialParameters->Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
        s.WorkspaceDatabase = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
        s.WorkspaceFileName = folder.file("site.pxa");
        // The non-detect step depends on this table; AFailingStepEndsOnlyALightSetup deletes it to
        // make a step fail.
        modDatabaseOperations::CreateNondetectOptionTable(s.WorkspaceDatabase);
        dao::TableDef data("Selected Data");
        // Seven fields against an import count of three: only "Name", "Easting" and "Value" reach
        // the label list, and the extra fields and the indexer must stay out of it.
        for (const char* name : {"Name", "Easting", "Value", "Extra1", "Extra2", "Extra3", "TableIndexer"})
            data.AppendField(dao::Field(name, dao::FieldType::Text));
        s.WorkspaceDatabase.TableDefs().Append(data);
        s.TotalNumberOfImportColumns = 3;
        // With each role pointing past the three data columns, the set-up finds neither a detect
        // nor a date column. That is why the non-detect frame ends up disabled and the recent
        // dates list empty in the tests below.
        s.PrimaryDataColumns = runtime::Array1<long>(0, 8);
        for (long role = 0; role <= 8; ++role)
            s.PrimaryDataColumns(role) = 4;  // no such column
        // The names are deliberately not in alphabetical order by index, so a sorted list
        // ("Arsenic", "Zinc") can be told apart from one in index order.
        s.ContaminantNames(1) = "Zinc";
        s.ContaminantNames(2) = "Arsenic";
        for (long i = 1; i <= 2; ++i) {
            s.MediaTypeOfContaminant(i) = 1;
            s.ContaminantMayBeIncluded(i) = true;
            s.ContaminantIsIncluded(i) = true;
        }
        // Has to follow the assignment of the media types, since the lists per medium are built
        // from them. A test that moves the contaminants to another medium must call it again.
        modContaminantArrays::BuildMediaContaminantLists(s);
        s.MediaData->setMediaID(1);
        s.MediaData->setMediaIsAvailable(1, true);
        s.MediaData->setFullMediaName(1, "Soil");
        // Leaves "Soil" as the one entry the media list can show.
        s.MediaData->setMediaIsAvailable(clsMediaData::Basic, false);
        s.UserDefinedSampleDesignNames = {"(New)"};
        s.JudgmentalDesignName = "(New)";
    }

    // Dereferences without a check, so the index must be one of those registered in the
    // constructor. Changes made through the reference reach the shared state directly.
    static clsGeospatialParameters& Geo(long index) { return *GeospatialParametersOf(State(), index); }

    void RunSetup() { SetupAnalyzeForm(panel, states, calls); }

    // An index table of an analysis registering the contaminants given.
    void AddIndexTable(const QString& table, std::initializer_list<bool> registered)
    {
        // The five fields are appended in the order in which the INSERT below supplies its values;
        // changing one order without the other would put values into the wrong columns.
        dao::TableDef t(table);
        t.AppendField(dao::Field("Officially Assigned", dao::FieldType::Boolean));
        t.AppendField(dao::Field("Assigned Contaminant Names", dao::FieldType::Text));
        t.AppendField(dao::Field("Assigned CasNumbers", dao::FieldType::Text));
        t.AppendField(dao::Field("Index", dao::FieldType::Long));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        State().WorkspaceDatabase.TableDefs().Append(t);
        qint32 row = 0;
        // Rows are numbered from 1 to match the contaminant indexes. With {false, true} the second
        // row holds true, "Assigned 2", "cas-2", index 20 and indexer 2.
        for (bool r : registered) {
            ++row;
            State().WorkspaceDatabase.Execute(
                "INSERT INTO [" + table + "] VALUES (?, ?, ?, ?, ?)",
                {r, QString("Assigned %1").arg(row), QString("cas-%1").arg(row), qint32(row * 10), row});
        }
    }
};

TEST_F(PanelSetup, WithoutAWorkspaceOnlyTheSpaceDefinitionKeyChanges)
{
    // Index 0 means that there is no current item; the database of the fixture is still open. The
    // set-up then has to leave its flag raised, so that the full set-up still happens once an item
    // is current.
    State().CurrentContaminantIndex = 0;
    State().ControlPanelNeedsSetup = true;
    RunSetup();
    EXPECT_EQ(main.calls, QStringList{"check button"});
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(State().ControlPanelNeedsSetup);
    EXPECT_EQ(State().PictureContent, 0);
    EXPECT_TRUE(states.Controls().empty());
}

TEST_F(PanelSetup, FullSetupFillsTheSelectorsAndChoosesTheDefaults)
{
    State().ControlPanelNeedsSetup = true;
    RunSetup();
    EXPECT_FALSE(State().ControlPanelNeedsSetup);
    // The three import columns come first, followed by two fixed entries, the last of which is the
    // default selection.
    EXPECT_EQ(main.labels.Items, (QStringList{"Name", "Easting", "Value", "Plotted Value", "(None)"}));
    EXPECT_EQ(main.labels.Text(), "(None)");
    EXPECT_EQ(panel.Items(DataTabControl::cmbIntervalType), (QStringList{"X Levels", "Y Levels", "Z Levels"}));
    EXPECT_EQ(panel.ListText(DataTabControl::cmbIntervalType), "X Levels");
    EXPECT_TRUE(panel.IsChecked(DataTabControl::optAllDates));
    EXPECT_EQ(panel.SelectedOption(PanelControl::NewSamplesOption), 6);
    EXPECT_EQ(main.media.Items, QStringList{"Soil"});
    EXPECT_EQ(main.analytes.Items, (QStringList{"Arsenic", "Zinc", "Pooled Data"}));
    // The array runs parallel to the list, counted from 1: position 1 shows "Arsenic", which is
    // contaminant 2, and position 3 shows the pooled entry, index 3. Reading a list position as a
    // contaminant index would pick the wrong item.
    ASSERT_EQ(State().TableIndexersCorrespondingToAlphabetizedNames.UBound(), 3);
    EXPECT_EQ(State().TableIndexersCorrespondingToAlphabetizedNames(1), 2);
    EXPECT_EQ(State().TableIndexersCorrespondingToAlphabetizedNames(3), 2 + 1);  // the medium's pooled item
    // The handlers a selection from code would raise run where the selection is made, and
    // the first picture comes before the rules.
    const QStringList expected{"check button",       "interval type click",  "picture on",        "all dates click",
                               "label click (None)", "analysis types",       "media click Soil",  "analyte click Arsenic",
                               "change media 1",     "report menu",          "key DataTool"};
    EXPECT_EQ(main.calls, expected);
    EXPECT_EQ(windows.calls.last(), "rules");
    EXPECT_EQ(states.Of(DataTabControl::SearchDesignFrame).Caption, QString("Geospatial Model Parameters"));
    EXPECT_EQ(State().PictureContent, 1);
    EXPECT_FALSE(State().ControlPanelSetupSuppressed);
}

// Data without a date column show no date interval, whatever the workspace open before listed.
TEST_F(PanelSetup, DataWithoutDatesListNoIntervalOfTheWorkspaceBefore)
{
    // Puts two old intervals into the list first. If this fill did not work, the checks for an
    // empty list below would prove nothing.
    ASSERT_TRUE(FillRecentTimeIntervalComboBox(panel, {"6/1/2020 to 9/8/2024 (All)", "1/1/2021 to 6/30/2021"}));
    State().ControlPanelNeedsSetup = true;
    RunSetup();
    EXPECT_EQ(panel.ListCount(DataTabControl::cmbRecentDates), 0);
    EXPECT_EQ(panel.ListText(DataTabControl::cmbRecentDates), "");
    EXPECT_TRUE(panel.RecentIntervals.empty());
    EXPECT_FALSE(main.calls.contains("recent dates click"));
}

TEST_F(PanelSetup, ALightSetupLeavesTheSelectorsAlone)
{
    State().ControlPanelNeedsSetup = false;
    // A marker that no fill would produce: if it survives, the label list was neither cleared nor
    // rebuilt.
    main.labels.Items = {"kept"};
    RunSetup();
    EXPECT_EQ(main.labels.Items, QStringList{"kept"});
    EXPECT_TRUE(panel.Items(DataTabControl::cmbIntervalType).isEmpty());
    EXPECT_EQ(main.calls, (QStringList{"check button", "report menu", "key DataTool"}));
    // The non-detect frame is set up on every set-up: no detect column, the full limit.
    EXPECT_EQ(panel.SelectedOption(DataTabControl::NonDetectOption), 2);
    EXPECT_EQ(states.Of("NonDetectFrame").Enabled, std::optional<bool>(false));
}

// A step that fails ends a light set-up; the full set-up skips it and goes on.
TEST_F(PanelSetup, AFailingStepEndsOnlyALightSetup)
{
    // Takes away the table that the non-detect step reads, so that step fails in both runs below.
    State().WorkspaceDatabase.TableDefs().Delete("Nondetect Option");
    State().ControlPanelNeedsSetup = false;
    RunSetup();
    EXPECT_TRUE(main.Keys().isEmpty());
    EXPECT_FALSE(windows.calls.contains("rules"));

    // The window calls need no clearing, because the check just above has shown that they hold no
    // "rules" entry. The one found at the end therefore comes from the full set-up.
    main.calls.clear();
    State().ControlPanelNeedsSetup = true;
    RunSetup();
    EXPECT_EQ(main.Keys(), QStringList{"key DataTool"});
    EXPECT_EQ(main.analytes.Items, (QStringList{"Arsenic", "Zinc", "Pooled Data"}));
    EXPECT_EQ(windows.calls.last(), "rules");
}

TEST_F(PanelSetup, APooledItemShowsNoMethodAndNoSearchEntries)
{
    // Index 3 is the pooled item. A stored scheme 3 and a leftover entry "250" are planted so that
    // the run has something to replace: the scheme becomes 1 and the nine search boxes become
    // empty.
    State().CurrentContaminantIndex = 3;
    Geo(3).setChosenInterpolationScheme(3);
    panel.SetText(ControlStateModel::ElementName(PanelControl::SearchParametersTextBox, 0), "250");
    RunSetup();
    EXPECT_EQ(panel.Items(PanelControl::cmbInterpolationMethod), QStringList{PooledMethodName()});
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(panel.Text(ControlStateModel::ElementName(PanelControl::SearchParametersTextBox, i)), "") << i;
    EXPECT_EQ(Geo(3).ChosenInterpolationScheme(), 1) << "nearest neighbour";
    EXPECT_EQ(states.Of(DataTabControl::SearchDesignFrame).Caption, QString("Registered Contaminants"));
}

TEST_F(PanelSetup, ProfessionalJudgementDrawsThePriorMeanAndOffersNoPooledEntry)
{
    ProgramState& s = State();
    s.MediaTypeOfContaminant(1) = 8;
    s.MediaTypeOfContaminant(2) = 8;
    // The bounds 0 to 9 take in medium 8, to which both contaminants have just been moved. The
    // lists have to be rebuilt afterwards.
    s.NumberOfMediaContaminants = runtime::Array1<long>(0, 9);
    modContaminantArrays::BuildMediaContaminantLists(s);
    s.MediaData->setMediaID(8);
    s.MediaData->setMediaIsAvailable(8, true);
    // Picture 7 with positive block sizes leads to the grid key in the block size test for plan
    // data. Here medium 8 takes precedence, and the key is "PriorMu".
    s.PictureContent = 7;
    Geo(1).setXSize(10);
    Geo(1).setYSize(10);
    s.ControlPanelNeedsSetup = true;
    RunSetup();
    EXPECT_EQ(main.analytes.Items, (QStringList{"Arsenic", "Zinc"}));
    EXPECT_EQ(main.Keys(), QStringList{"key PriorMu"});
}

// The grid picture stays only while its block sizes are positive.
TEST_F(PanelSetup, TheGridPictureNeedsPositiveBlockSizes)
{
    struct Case {
        double x, y, z;
        bool threeDimensional;
        const char* key;
    };
    // The depth size counts only for three-dimensional data: 10, 12, 0 keeps the grid in plan but
    // falls back to the data picture in three dimensions. Zero and negative sizes are treated
    // alike.
    const Case cases[] = {
        {10, 12, 0, false, "key GridTool"},  {0, 12, 0, false, "key DataTool"},  {10, 0, 0, false, "key DataTool"},
        {-999, 12, 0, false, "key DataTool"}, {10, -999, 0, false, "key DataTool"}, {10, 12, 0, true, "key DataTool"},
        {10, 12, -999, true, "key DataTool"}, {10, 12, 2, true, "key GridTool"},
    };
    for (const Case& c : cases) {
        main.calls.clear();
        // Set again for each case, since the run before may have moved on to another picture.
        State().PictureContent = 7;
        State().DataIsThreeDimensional = c.threeDimensional;
        // Starts from the opposite of the expected result, so the check at the end of the loop
        // shows that the set-up really wrote the flag.
        State().LastCheckPassed = !QString(c.key).endsWith("GridTool");
        Geo(1).setXSize(c.x);
        Geo(1).setYSize(c.y);
        Geo(1).setZSize(c.z);
        RunSetup();
        EXPECT_EQ(main.Keys(), QStringList{c.key}) << c.x << " " << c.y << " " << c.z;
        EXPECT_EQ(State().LastCheckPassed, QString(c.key).endsWith("GridTool")) << c.x << " " << c.y << " " << c.z;
    }
}

TEST_F(PanelSetup, AnOutOfRangeSchemeBecomesNearestNeighbourBeforeTheFormIsFilled)
{
    // One value just below the range, one far below and one just above it. The name in the method
    // list shows that the correction came before the list was filled.
    for (qint32 scheme : {0, -999, 6}) {
        Geo(1).setChosenInterpolationScheme(scheme);
        RunSetup();
        EXPECT_EQ(Geo(1).ChosenInterpolationScheme(), 1) << scheme;
        EXPECT_EQ(panel.ListText(PanelControl::cmbInterpolationMethod), "Nearest Neighbor") << scheme;
    }
    Geo(1).setChosenInterpolationScheme(5);
    RunSetup();
    EXPECT_EQ(Geo(1).ChosenInterpolationScheme(), 5) << "natural neighbour stays";
}

TEST_F(PanelSetup, OnlyRegisteredContaminantsOutsideTheGeneralAnalysis)
{
    ProgramState& s = State();
    // The general table registers neither contaminant and the human health table registers only
    // the second, so the two analyses must give different lists if registration is honoured.
    AddIndexTable("General Indexes", {false, false});
    AddIndexTable("Human Health Indexes", {false, true});
    s.ShowOnlyRegisteredContaminants = true;

    // Analysis 1 keeps both contaminants although none is registered and the filter is on. Their
    // names are still taken from the index table.
    s.AnalysisTypes->setSelectedAnalysis(1);
    ChangeTheAnalysisType(main.analytes);
    EXPECT_TRUE(s.ContaminantIsIncluded(1));
    EXPECT_TRUE(s.ContaminantIsIncluded(2));
    EXPECT_EQ(main.analytes.Items, (QStringList{"Assigned 1", "Assigned 2", "Pooled Data"}));

    s.AnalysisTypes->setSelectedAnalysis(2);
    ChangeTheAnalysisType(main.analytes);
    EXPECT_FALSE(s.ContaminantIsIncluded(1));
    EXPECT_TRUE(s.ContaminantIsIncluded(2));
    // The second row supplies the number and the match index as well: 2 * 10 = 20.
    EXPECT_EQ(s.CasNumbers(2), "cas-2");
    EXPECT_EQ(s.ContaminantMatchIndices(2), 20);
    EXPECT_EQ(main.analytes.Items, (QStringList{"Assigned 2", "Pooled Data"}));
    EXPECT_EQ(main.analytes.ListIndex, -1) << "selects nothing";
}

// The analysis name only ever names a table: names that would change an SQL text find no
// table, and the lists stay as they were.
TEST_F(PanelSetup, AnAnalysisNameNeverReachesSqlText)
{
    ProgramState& s = State();
    AddIndexTable("Human Health Indexes", {true, true});
    for (const QString& name : {QString("Odd] Name"), QString("Select * From [Human Health"), QString("Nowhere")}) {
        // Renames analysis 2, so that the existing table no longer matches its name. The selector
        // must then be filled from the contaminants' own names.
        s.AnalysisTypes->setName(2, name);
        s.AnalysisTypes->setSelectedAnalysis(2);
        EXPECT_NO_THROW(ChangeTheAnalysisType(main.analytes)) << name.toStdString();
        EXPECT_EQ(s.ContaminantNames(1), "Zinc") << name.toStdString();
        EXPECT_EQ(main.analytes.Items, (QStringList{"Arsenic", "Zinc", "Pooled Data"})) << name.toStdString();
    }
    EXPECT_TRUE(s.WorkspaceDatabase.TableDefs().Contains("Human Health Indexes"));
}

TEST_F(PanelSetup, NoIncludedContaminantLeavesOnlyThePooledEntry)
{
    ProgramState& s = State();
    s.ContaminantIsIncluded(1) = false;
    s.ContaminantIsIncluded(2) = false;
    FillInTheAnalyteCombobox(main.analytes);
    EXPECT_EQ(main.analytes.Items, QStringList{"Pooled Data"});
    // The pooled entry moves up to position 1 but still stands for index 3, so the array has to
    // shrink along with the list.
    ASSERT_EQ(s.TableIndexersCorrespondingToAlphabetizedNames.UBound(), 1);
    EXPECT_EQ(s.TableIndexersCorrespondingToAlphabetizedNames(1), 3);

    // Medium 8 has no pooled entry, so with no contaminant included nothing is left to list.
    s.MediaData->setMediaID(8);
    FillInTheAnalyteCombobox(main.analytes);
    EXPECT_TRUE(main.analytes.Items.isEmpty());
}

TEST_F(PanelSetup, MediaListHoldsTheAvailableMediaInIdOrder)
{
    clsMediaData media;
    // Leaves this separate object with no available medium. The fill then reports false, but it
    // still has to remove the old entry and the selection.
    media.setMediaIsAvailable(1, false);
    SelectorList list;
    list.Items = {"old"};
    EXPECT_FALSE(FillMediaComboBox(list, media));
    EXPECT_TRUE(list.Items.isEmpty());
    EXPECT_EQ(list.ListIndex, -1);

    // Medium 5 is made available before medium 2, so the expected order cannot come from the order
    // of these calls.
    media.setMediaIsAvailable(5, true);
    media.setFullMediaName(5, "Water");
    media.setMediaIsAvailable(2, true);
    media.setFullMediaName(2, "Sediment");
    EXPECT_TRUE(FillMediaComboBox(list, media));
    EXPECT_EQ(list.Items, (QStringList{"Sediment", "Water"}));
    EXPECT_EQ(list.ListIndex, 0);
}

TEST_F(PanelSetup, LevelsFollowTheFrameworkAndTheAppliedPolygon)
{
    ProgramState& s = State();
    // Three different numbers, so that each check below shows which level was copied and which was
    // left alone.
    s.LastXYLevel = 4;
    s.CurrentZLayerIndex(1) = 9;
    s.CurrentXZDataLevel = 7;

    s.ThreeDimensionalFramework = true;
    s.PolygonIsFinished = true;
    s.PictureContent = 1;
    RunSetup();
    EXPECT_EQ(s.CurrentXYDataLevel, 4);
    EXPECT_EQ(s.CurrentZLayerIndex(1), 9);

    // Under picture 9 the applied polygon's level 4 is also taken over as the Z layer; under
    // picture 1 the layer kept its 9.
    s.PictureContent = 9;
    RunSetup();
    EXPECT_EQ(s.CurrentZLayerIndex(1), 4);

    // Without a finished polygon there is no level to return to, and both data levels go back to
    // 1.
    s.PolygonIsFinished = false;
    RunSetup();
    EXPECT_EQ(s.CurrentXYDataLevel, 1);
    EXPECT_EQ(s.CurrentXZDataLevel, 1);

    s.ThreeDimensionalFramework = false;
    // Raised to 9 again so that the reset to 1 in a two-dimensional framework is visible.
    s.CurrentZLayerIndex(1) = 9;
    RunSetup();
    EXPECT_EQ(s.CurrentZLayerIndex(1), 1);
}

TEST_F(PanelSetup, DataTabFramesFollowTheDataColumns)
{
    // With a detect column the stored option 0 is kept and the buttons are open, in contrast to
    // the forced option 2 of the workspace without such a column.
    SetUpNonDetectsFrame(panel, states, true, 0);
    EXPECT_EQ(panel.SelectedOption(DataTabControl::NonDetectOption), 0);
    EXPECT_EQ(states.Of("NonDetectOption(1)").Enabled, std::optional<bool>(true));

    clsDuplicatesData duplicates;
    // Detect data without dates opens reduction option 1 and closes options 2 and 3.
    duplicates.setDetectOptionIsAvailable(true);
    duplicates.setDateOptionIsAvailable(false);
    duplicates.setDuplicateReductionOption(1);
    duplicates.setValueOption(2);
    SetUpDuplicatesFrame(panel, states, duplicates);
    EXPECT_EQ(states.Of("optDuplicate(1)").Enabled, std::optional<bool>(true));
    EXPECT_EQ(states.Of("optDuplicate(2)").Enabled, std::optional<bool>(false));
    EXPECT_EQ(states.Of("optDuplicate(3)").Enabled, std::optional<bool>(false));
    EXPECT_FALSE(states.Of("optDuplicate(0)").Enabled.has_value()) << "always left alone";
    EXPECT_EQ(panel.SelectedOption(DataTabControl::optDuplicate), 1);
    EXPECT_EQ(panel.SelectedOption(DataTabControl::optValue), 2);

    // An empty array gives false and no selection to work with; a filled one gives true and
    // selects the first interval.
    EXPECT_FALSE(FillRecentTimeIntervalComboBox(panel, runtime::Array1<QString>()));
    EXPECT_TRUE(FillRecentTimeIntervalComboBox(panel, {"2001-01-01 to 2002-01-01 (All)", "2001-01-01 to 2001-06-01"}));
    EXPECT_EQ(panel.ListCount(DataTabControl::cmbRecentDates), 2);
    EXPECT_EQ(panel.ListIndex(DataTabControl::cmbRecentDates), 0);
}

TEST_F(PanelSetup, DisableAllClosesExactlyItsListsAndKeepsTheValues)
{
    // Values are entered before the controls are closed, to show that disabling leaves the
    // contents alone.
    panel.SetText("txtNugget", "0.5");
    panel.SelectOption(PanelControl::NewSamplesOption, 3);
    panel.CorrelationModelGrid().SetCellText(1, 1, "12");
    states.SetEnabled("cmbIntervalType", true);

    DisableAll(panel, states, main);
    // This has to be a copy: a reference would follow the second call and compare the states with
    // themselves.
    const auto once = states.Controls();
    const QStringList mainOnce = main.disabled;
    DisableAll(panel, states, main);
    EXPECT_EQ(states.Controls(), once) << "twice is once";
    EXPECT_EQ(main.disabled, mainOnce);

    for (const char* name : {"SearchParametersTextBox(0)", "NewSamplesOption(3)", "grdCorrelationModelParameters",
                             "DateFrame", "Label15(0)", "cmdEditIndicatorCutoffs"})
        EXPECT_FALSE(states.IsEnabled(name)) << name;
    for (const char* name : {"cmbIntervalType", "IntervaList", "cmdNewInterval", "chkUseOnlySelectedData",
                             "chkPrintLayerWithNewSampleLocation", "cmbJudgementalDesign"})
        EXPECT_TRUE(states.IsEnabled(name)) << name;
    // EditCell stands for typing by the user and is refused once the grid is closed, so the cell
    // keeps the "12" that SetCellText put there.
    EXPECT_FALSE(panel.CorrelationModelGrid().EditCell(1, 1, "99")) << "the grid takes no typing";
    EXPECT_EQ(panel.CorrelationModelGrid().CellText(1, 1), "12");
    EXPECT_EQ(panel.Text("txtNugget"), "0.5");
    EXPECT_EQ(panel.SelectedOption(PanelControl::NewSamplesOption), 3);

    for (const char* name : {"AnalyteComboBox", "SpaceDefinitionManagerTool", "NewSampleTool", "OpenTool", "ZoomMenu",
                             "mnureports", "ExitMenu", "pbxColorLegend"})
        EXPECT_TRUE(main.disabled.contains(name)) << name;
    for (const char* name : {"cmbMedia", "HelpMenu", "mnuLegendManager", "ContaminantMangerMenu"})
        EXPECT_FALSE(main.disabled.contains(name)) << name;
    // The total guards the length of the list: adding or dropping a main window control means
    // changing this sum too.
    EXPECT_EQ(ControlsDisabledByDisableAll().MainWindow.size(), 3 + ToolbarKeyCount + 53);
}

} // namespace
