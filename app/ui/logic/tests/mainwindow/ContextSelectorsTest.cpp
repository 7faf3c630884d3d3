#include "app/ui/logic/mainwindow/ContextSelectors.h"

#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/workspace/clsMediaData.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using uilogic::SelectorList;
using uilogic::SwitchOutcome;

// Contaminants 1 to 5: Lead (1) and Zinc (2) in soil (2), Arsenic (3) in groundwater (3), and
// two professional-judgement items (4, 5) in medium 8. The pooled items follow N = 5.
constexpr long N = 5;

struct RecordingCalls : uilogic::SelectorCalls {
    ProgramState& s;
    QStringList log;
    bool checkPasses = true;
    bool layeringMismatchFor3 = false;  // the layering check refuses item 3
    // What each medium's analyte list shows, and the items behind its entries.
    std::map<qint32, std::pair<QStringList, std::vector<long>>> lists;

    explicit RecordingCalls(ProgramState& state) : s(state) {}

    void HalfwayCheck() override
    {
        log << "HalfwayCheck";
        s.LastCheckPassed = checkPasses;
    }
    void HalfwayLoad() override { log << QString("HalfwayLoad(%1)").arg(s.CurrentContaminantIndex); }
    void RetrieveDataArraysForAnalysis() override
    {
        log << QString("Retrieve(%1)").arg(s.CurrentContaminantIndex);
        s.NumberOfData = 2;
        s.DataIsIncluded.ReDim(0, 2);
    }
    void CheckSpaceDefinitionLayering() override
    {
        log << "CheckLayering";
        s.SpaceDefinitionLayeringMismatch = layeringMismatchFor3 && s.CurrentContaminantIndex == 3;
    }
    void ConfigureSpatialInclusions() override { log << "ConfigureSpatialInclusions"; }
    void Redraw() override { log << "Redraw"; }
    void PressToolbarKey(const QString& key) override { log << "Press(" + key + ")"; }
    void ApplyRules() override { log << "ApplyRules"; }
    void Tell(const QString& message) override { log << "Tell:" + message; }
    void UnloadPolygonLineControls() override { log << "UnloadPolygonLineControls"; }
    void PositionPolygonLineControls() override { log << "PositionPolygonLineControls"; }
    void ResetupTheAnalyzeForm() override { log << QString("Resetup(picture %1)").arg(s.PictureContent); }
    void ShowMultipleModelGrid(const std::vector<long>& items) override
    {
        log << QString("ShowMultipleModelGrid(%1)").arg(items.size());
    }
    void HideMultipleModelGrid() override { log << "HideMultipleModelGrid"; }
    void ClearPointInformationGrid() override {}
    void ChangeTheAnalysisType(SelectorList& analytes) override
    {
        log << "ChangeTheAnalysisType";
        FillInTheAnalyteCombobox(analytes);
        log.removeLast();
    }
    void FillInTheAnalyteCombobox(SelectorList& analytes) override
    {
        const auto& [items, ids] = lists[s.MediaData->MediaID()];
        log << QString("FillAnalytes(%1)").arg(s.MediaData->MediaID());
        analytes.Clear();
        analytes.Items = items;
        s.TableIndexersCorrespondingToAlphabetizedNames.ReDim(0, long(ids.size()));
        for (std::size_t i = 0; i < ids.size(); ++i)
            s.TableIndexersCorrespondingToAlphabetizedNames(long(i) + 1) = ids[i];
    }
    void SetBusyPointer(bool) override {}
};

struct Selectors : ::testing::Test {
    ProgramStateScope scope;
    ProgramState& s = State();
    SelectorList analysisTypes, media, analytes;
    RecordingCalls calls{s};
    uilogic::ContextSelectors selectors{analysisTypes, media, analytes, calls, s};

    void SetUp() override
    {
        s.MediaData = std::make_shared<clsMediaData>();
        for (qint32 m : {2, 3, 8})
            s.MediaData->setMediaIsAvailable(m, true);
        s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
        s.AnalysisTypes->setNumber(4);
        const char* names[] = {"", "General", "Human Health", "Ecological", "Site Custom"};
        for (qint32 a = 1; a <= 4; ++a) {
            s.AnalysisTypes->setSetup(a, true);
            s.AnalysisTypes->setName(a, names[a]);
        }
        s.AnalysisTypes->setSelectedAnalysis(1);
        s.NumberOfContaminants = N;
        // The pooled entry of medium m is item N + m; medium 8 has none.
        calls.lists[2] = {{"Lead", "Zinc", "Pooled Data"}, {1, 2, N + 2}};
        calls.lists[3] = {{"Arsenic", "Pooled Data"}, {3, N + 3}};
        calls.lists[8] = {{"Judgement A", "Judgement B"}, {4, 5}};
        OpenOn(2);
    }

    // The state after a workspace opened on the first item of a medium.
    void OpenOn(qint32 medium)
    {
        s.LastLoadedContaminantIndex = 0;  // as after the release of the former workspace
        s.MediaData->setMediaID(medium);
        media.Items = {"Soil", "Groundwater", "Professional Judgement"};
        media.ListIndex = int(uilogic::ComboBoxIndexFromMediaId(*s.MediaData));
        selectors.PreviousMediaId = medium;
        calls.FillInTheAnalyteCombobox(analytes);
        analytes.ListIndex = 0;
        EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::Switched);
        s.PictureContent = 7;  // a gridded picture is shown
        calls.log.clear();
    }
};

TEST_F(Selectors, ContaminantSwitchChecksStoresRetrievesAndSetsUpInOrder)
{
    analytes.ListIndex = 1;
    EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::Switched);
    EXPECT_EQ(calls.log, (QStringList{"HalfwayCheck", "HalfwayLoad(1)", "Retrieve(2)", "Resetup(picture 1)",
                                      "HideMultipleModelGrid"}));
    EXPECT_EQ(s.CurrentContaminantIndex, 2);
    EXPECT_EQ(s.LastLoadedContaminantIndex, 2);
    EXPECT_EQ(selectors.LastGoodAnalyteListIndex, 1);
    EXPECT_TRUE(s.DataIsIncluded(1) && s.DataIsIncluded(2));

    // The entry already loaded: nothing runs, not even the check.
    calls.log.clear();
    EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::Unchanged);
    EXPECT_TRUE(calls.log.isEmpty());
}

TEST_F(Selectors, SwitchUnderTheSelectToolMarksTheSamplesAndLeavesTheDrawingToTheSetUp)
{
    // The data map is drawn once, by the set-up's key, after the new item's values are made:
    // a drawing before it would post the pooled item's samples with Lead's values.
    s.PolygonIsFinished = true;
    s.SelectToolOn = true;
    analytes.ListIndex = 2;
    EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::Switched);
    EXPECT_EQ(calls.log, (QStringList{"HalfwayCheck", "HalfwayLoad(1)", QString("Retrieve(%1)").arg(N + 2),
                                      "CheckLayering", "ConfigureSpatialInclusions", "PositionPolygonLineControls",
                                      QString("Resetup(picture 1)"), "ShowMultipleModelGrid(2)"}));
}

TEST_F(Selectors, PooledEntrySelectsTheMediumsOwnPooledItem)
{
    struct Case {
        qint32 medium;
        int position;
        long item;
        const char* grid;
    };
    const Case cases[] = {
        {2, 2, N + 2, "ShowMultipleModelGrid(2)"},
        {3, 1, N + 3, "ShowMultipleModelGrid(1)"},
        // Medium 8 lists no pooled entry: its last entry is a real item.
        {8, 1, 5, "HideMultipleModelGrid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        OpenOn(c.medium);
        analytes.ListIndex = c.position;
        EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::Switched);
        EXPECT_EQ(s.CurrentContaminantIndex, c.item);
        EXPECT_EQ(calls.log.last(), c.grid);
        EXPECT_EQ(s.PictureContent, c.medium == 8 ? 30 : 1);
    }
}

TEST_F(Selectors, RefusedContaminantSwitchPutsTheListBackAndKeepsThePicture)
{
    calls.checkPasses = false;
    analytes.ListIndex = 2;
    EXPECT_EQ(selectors.AnalyteComboBox_Click(), SwitchOutcome::RefusedByCheck);
    EXPECT_EQ(calls.log, QStringList{"HalfwayCheck"});
    EXPECT_EQ(analytes.ListIndex, 0);
    EXPECT_EQ(s.CurrentContaminantIndex, 1);
    // The refused choice leaves the code of the picture still on screen.
    EXPECT_EQ(s.PictureContent, 7);
    EXPECT_FALSE(selectors.SuppressAnalyteClick);
}

TEST_F(Selectors, MediumChangeSwitchesToTheFirstItemOrPutsBothListsBack)
{
    media.ListIndex = 1;  // Groundwater
    EXPECT_EQ(selectors.cmbMedia_Click(), SwitchOutcome::Switched);
    EXPECT_EQ(s.MediaData->MediaID(), 3);
    EXPECT_EQ(s.CurrentContaminantIndex, 3);
    EXPECT_EQ(selectors.PreviousMediaId, 3);
    EXPECT_EQ(calls.log, (QStringList{"HalfwayCheck", "FillAnalytes(3)", "HalfwayCheck", "HalfwayLoad(1)", "Retrieve(3)",
                                      "Resetup(picture 1)", "HideMultipleModelGrid"}));

    // The medium's own check fails: nothing changes but the list's position.
    calls.log.clear();
    calls.checkPasses = false;
    s.PictureContent = 7;
    media.ListIndex = 0;
    EXPECT_EQ(selectors.cmbMedia_Click(), SwitchOutcome::RefusedByCheck);
    EXPECT_EQ(media.ListIndex, 1);
    EXPECT_EQ(s.MediaData->MediaID(), 3);
    EXPECT_EQ(analytes.Items, (QStringList{"Arsenic", "Pooled Data"}));
    EXPECT_EQ(s.PictureContent, 7);
}

TEST_F(Selectors, MediumChangeRefusedByTheContaminantCheckRestoresTheFormerMediumAndItsList)
{
    // The panel's entries pass the medium's check but not the contaminant's.
    int checks = 0;
    struct OnceCalls : RecordingCalls {
        int& checks;
        OnceCalls(ProgramState& s, int& n) : RecordingCalls(s), checks(n) {}
        void HalfwayCheck() override
        {
            RecordingCalls::HalfwayCheck();
            s.LastCheckPassed = ++checks == 1;
        }
    } once(s, checks);
    once.lists = calls.lists;
    uilogic::ContextSelectors refusing(analysisTypes, media, analytes, once, s);
    refusing.PreviousMediaId = 2;
    analytes.ListIndex = 1;
    refusing.LastGoodAnalyteListIndex = 1;
    s.LastCheckPassed = true;
    media.ListIndex = 1;
    EXPECT_EQ(refusing.cmbMedia_Click(), SwitchOutcome::RefusedByCheck);
    EXPECT_EQ(s.MediaData->MediaID(), 2);
    EXPECT_EQ(media.ListIndex, 0);
    EXPECT_EQ(analytes.Items, (QStringList{"Lead", "Zinc", "Pooled Data"}));
    EXPECT_EQ(analytes.ListIndex, 1);
    EXPECT_EQ(s.TableIndexersCorrespondingToAlphabetizedNames(2), 2);
    EXPECT_EQ(s.CurrentContaminantIndex, 1);
    EXPECT_EQ(s.PictureContent, 7);
}

TEST_F(Selectors, AnalysisListSkipsAnalysesWithoutMediaAndSelectsByListedPosition)
{
    // No human-health medium: soil is gone, biota (5) suits the ecological analysis.
    s.MediaData->setMediaIsAvailable(2, false);
    s.MediaData->setMediaIsAvailable(3, false);
    s.MediaData->setMediaIsAvailable(5, true);
    EXPECT_EQ(selectors.FillInTheAnalysisTypeComboBox(), SwitchOutcome::Unchanged);
    EXPECT_EQ(analysisTypes.Items, (QStringList{"General", "Ecological", "Site Custom"}));
    EXPECT_EQ(analysisTypes.ListIndex, 0);

    uilogic::SetTheAnalysisTypeFromTheComboBox(*s.AnalysisTypes, *s.MediaData, 2);
    EXPECT_EQ(s.AnalysisTypes->SelectedAnalysis(), 4);
    uilogic::SetTheAnalysisTypeFromTheComboBox(*s.AnalysisTypes, *s.MediaData, 3);
    EXPECT_EQ(s.AnalysisTypes->SelectedAnalysis(), 4);
}

TEST_F(Selectors, AnalysisChangeRefillsSwitchesAndPressesItsKeyOnceAfterTheSwitch)
{
    selectors.FillInTheAnalysisTypeComboBox();
    calls.log.clear();
    // Each analysis lists another first item.
    calls.lists[2] = {{"Zinc", "Pooled Data"}, {2, N + 2}};
    analysisTypes.ListIndex = 2;
    EXPECT_EQ(selectors.cmbAnalysisType_Click(), SwitchOutcome::Switched);
    EXPECT_EQ(s.AnalysisTypes->SelectedAnalysis(), 3);
    EXPECT_EQ(calls.log, (QStringList{"ChangeTheAnalysisType", "HalfwayCheck", "HalfwayLoad(1)", "Retrieve(2)",
                                      "Resetup(picture 1)", "HideMultipleModelGrid", "ApplyRules",
                                      "Press(DataTool)"}));
    // The same analysis again does nothing.
    calls.log.clear();
    EXPECT_EQ(selectors.cmbAnalysisType_Click(), SwitchOutcome::Unchanged);
    EXPECT_TRUE(calls.log.isEmpty());

    OpenOn(8);
    analysisTypes.ListIndex = 0;
    selectors.cmbAnalysisType_Click();
    EXPECT_EQ(calls.log.last(), "Press(PriorMu)");
    EXPECT_EQ(calls.log.count("Press(PriorMu)"), 1);
}

TEST_F(Selectors, LayeringMismatchRefusesAndSwitchesBackWithoutCheckOrStore)
{
    OpenOn(3);
    // Back on soil's Lead with a polygon applied by the Select tool.
    media.ListIndex = 0;
    selectors.cmbMedia_Click();
    s.PolygonIsFinished = true;
    s.SelectToolOn = true;
    s.PictureContent = 1;
    s.CurrentXYDataLevel = 4;
    calls.layeringMismatchFor3 = true;
    calls.log.clear();
    // Arsenic's data are layered otherwise; the medium is changed by the panel's set-up road.
    EXPECT_EQ(selectors.ChangeTheMedia(3), SwitchOutcome::RefusedByLayering);
    EXPECT_EQ(calls.log, (QStringList{"UnloadPolygonLineControls", "FillAnalytes(3)", "HalfwayCheck", "HalfwayLoad(1)",
                                      "Retrieve(3)", "CheckLayering", "Tell:" + uilogic::LayeringRefusalText(),
                                      // The forced switch back to soil's Lead: no check,
                                      // no store, no set-up.
                                      "FillAnalytes(2)", "Retrieve(1)", "CheckLayering",
                                      "ConfigureSpatialInclusions", "Redraw", "PositionPolygonLineControls",
                                      "ConfigureSpatialInclusions", "Redraw"}));
    EXPECT_FALSE(s.ForcedContaminantSwitch);
    EXPECT_EQ(s.MediaData->MediaID(), 2);
    EXPECT_EQ(media.ListIndex, 0);
    EXPECT_EQ(analytes.Items, (QStringList{"Lead", "Zinc", "Pooled Data"}));
    EXPECT_EQ(s.CurrentContaminantIndex, 1);
    EXPECT_EQ(s.LastXYLevel, 4);
}

TEST(SelectorMapping, MediaPositionsAndCompatibility)
{
    clsMediaData media;
    for (qint32 m : {1, 3, 5})
        media.setMediaIsAvailable(m, true);
    media.setMediaID(5);
    EXPECT_EQ(uilogic::ComboBoxIndexFromMediaId(media), 2);
    EXPECT_EQ(uilogic::MediaIdFromComboBoxIndex(1, media), 3);
    EXPECT_EQ(uilogic::MediaIdFromComboBoxIndex(3, media), 0);
    struct Case {
        qint32 medium, analysis;
        bool compatible;
    };
    for (const Case& c : {Case{3, 3, false}, Case{5, 2, false}, Case{9, 1, true}, Case{9, 4, true}, Case{4, 2, true},
                          Case{5, 3, true}})
        EXPECT_EQ(uilogic::MediaTypeAndAnalysisTypeAreCompatible(c.medium, c.analysis), c.compatible)
            << c.medium << "," << c.analysis;
}

} // namespace
