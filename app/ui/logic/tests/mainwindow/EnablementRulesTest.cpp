/*
 * Checks the rule pass that turns a RuleSnapshot, the prior control states and a few control
 * readings into the next enabled, visible and checked state of the main window's controls. The
 * rule tests mostly take an open workspace, change a few snapshot fields, run the pass through
 * Apply and read Next, feeding one result in as the next prior state where carry-over matters.
 * Further tests cover the ends of that path: SnapshotOf, which fills a snapshot from the live
 * program state, and WriteTo and WriteVisibilityTo, which put the result into the models. The
 * snapshot tests work on the global State(), so a LiveWorkspace must be alive while they run.
 */
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/mainwindow/EnablementRules.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/modGlobalVariables.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace uilogic;

namespace {

// An open three-dimensional workspace: general analysis, soil, contaminant 1 of 3, the data
// map shown, ordinary kriging, no tool on.
RuleSnapshot OpenSnapshot()
{
    // Fields not set here keep the defaults of RuleSnapshot, so a test that depends on one of them
    // should set it itself. Changing a value here moves the starting point of nearly every rule
    // test below.
    RuleSnapshot s;
    s.FileNamed = true;
    s.PlexaFileType = 1;
    s.ContaminantDataPresent = true;
    s.PictureContent = 1;
    s.CurrentContaminantIndex = 1;
    s.NumberOfContaminants = 3;
    s.Medium = 2;
    s.Analysis = 1;
    s.AnalysisIsSetUp = true;
    s.AnalysisName = QStringLiteral("General");
    s.Scheme = 3;
    s.ThreeDimensionalFramework = true;
    s.DataIsThreeDimensional = true;
    // Both role columns lie within the 9 import columns, so the workspace counts as having time
    // and detect data. A role of 10, one past the total, would mean that no column plays it.
    s.TimeColumn = 9;
    s.DetectColumn = 7;
    s.TotalNumberOfImportColumns = 9;
    return s;
}

// With the default prior a control that the pass leaves alone comes out in its initial state. A
// test that must tell "left alone" from "switched off" therefore has to pass a prior in which the
// control was on.
RuleResult Apply(const RuleSnapshot& s, const ControlStates& prior = {}, const ControlReadings& readings = {})
{
    return ControlMenuAndToolBarPropertiesOfMainForm(s, prior, readings);
}

// Uses EXPECT rather than ASSERT, so one wrong control does not hide the others in the list. A
// failure is reported at the line in this helper, which is why the message carries the situation
// and the control's name.
void ExpectEnabled(const ControlStates& st, std::initializer_list<Ctl> controls, bool value, const char* where)
{
    for (Ctl c : controls)
        EXPECT_EQ(st.IsEnabled(c), value) << where << ": " << ControlName(c);
}

void ExpectVisible(const ControlStates& st, std::initializer_list<Ctl> controls, bool value, const char* where)
{
    for (Ctl c : controls)
        EXPECT_EQ(st.IsVisible(c), value) << where << ": " << ControlName(c);
}

// The array behind a named initializer_list lives as long as the list itself, here until the
// program ends. The helpers can thus take it by value, which copies only the view and not the
// elements.
const std::initializer_list<Ctl> BayesianKeys = {Ctl::PriorMu, Ctl::PriorSigma, Ctl::KavrinBayesianProbabilityMap,
                                                 Ctl::KavrinBayesianVariance, Ctl::KavrinOrdinaryKrigingProbability,
                                                 Ctl::KavrinOrdinaryKrigingVariance, Ctl::KavrinAlpha,
                                                 Ctl::KavrinBeta, Ctl::KavrinPseudoSamples};

} // namespace

// The answer depends on the pair and not on either number alone: medium 3 goes with analysis 2 but
// not with 3, while medium 5 goes with 3 but not with 2.
TEST(EnablementRules, CompatibilityOfMediumAndAnalysis)
{
    struct Case { int medium, analysis; bool compatible; };
    for (const Case& c : std::vector<Case>{{3, 3, false}, {5, 2, false}, {9, 1, true}, {9, 4, true},
                                           {3, 2, true}, {5, 3, true}, {8, 2, false}})
        EXPECT_EQ(MediaTypeAndAnalysisTypeAreCompatible(c.medium, c.analysis), c.compatible)
            << c.medium << "," << c.analysis;
}

TEST(EnablementRules, RegistryNamesEveryKeyAndArrayElement)
{
    EXPECT_STREQ(ControlName(ToolbarKeyControl(1)), "OpenTool");
    EXPECT_STREQ(ControlName(ToolbarKeyControl(38)), "NewSampleTool");
    // Ctl::Count doubles as the "no such control" answer. Key 38 is the last real key, so 39 gives
    // Count, and so does an index that falls in a gap of a control array, such as Label1(4).
    EXPECT_EQ(ToolbarKeyControl(39), Ctl::Count);
    EXPECT_EQ(Label1(4), Ctl::Count);
    EXPECT_STREQ(ControlName(Label1(15)), "Label1(15)");
    EXPECT_EQ(ControlByName(QStringLiteral("NewSamplesOption(6)")), NewSamplesOption(6));
    // Looking up by name must agree with looking up by index: a well-formed name whose index is
    // not in the array gives Count too, and not a neighbouring element.
    EXPECT_EQ(ControlByName(QStringLiteral("Label1(3)")), Ctl::Count);
}

TEST(EnablementRules, RegistryCarriesTheDesignCaptions)
{
    // Rows where an off-by-one, a tidied spelling or a list entry taken for a caption would show.
    struct Case { Ctl control; const char* caption; };
    // The text is compared character by character, so the blank at the end of "Cost " counts.
    // Controls without a caption, and Ctl::Count itself, must give an empty string; a null pointer
    // would fail, because EXPECT_STREQ tells the two apart.
    for (const Case& c : std::vector<Case>{{Label1(6), "Maj Radius"},
                                           {Label1(12), "Min Radius"},
                                           {Label1(15), "Power"},
                                           {Ctl::Label2_0, "Cost per Block"},
                                           {NewSamplesOption(1), "Estimate Rank"},
                                           {NewSamplesOption(4), "Variance Rank"},
                                           {NewSamplesOption(6), "Judgmental"},
                                           {Ctl::optDuplicate_2, "Use most recent detected value."},
                                           {Ctl::optDuplicate_3, "Use most recent value."},
                                           {Ctl::SearchDesignFrame, "Search Neighorhood"},
                                           {Ctl::Frame1, "Cost "},
                                           {Ctl::chkPrintLayerWithNewSampleLocation, "Show sample depth value"},
                                           {Ctl::mnuOstrel, "Custom . . ."},
                                           {Ctl::HigherLevelMenu, "Higher Level (+)"},
                                           {Ctl::separatorbar23, "Configure Human Health"},
                                           {Ctl::mnuSingleContaminantRematch, "Rematch This Contaminant"},
                                           {Ctl::ZoomMenu, "Zoom In"},
                                           {Ctl::cmbDirection, ""},
                                           {Ctl::cmbFirstCorrelationModel, ""},
                                           {ToolbarKeyControl(1), ""},
                                           {ReportNameItem(0), ""},
                                           {Ctl::Count, ""}})
        EXPECT_STREQ(ControlCaption(c.control), c.caption) << ControlName(c.control);
}

// The snapshot is default-built and not taken from OpenSnapshot, so this also pins down that the
// defaults of RuleSnapshot mean "no workspace".
TEST(EnablementRules, NoWorkspaceLeavesOnlyOpeningAndThePlotOfExtent)
{
    RuleSnapshot s; // nothing named, nothing open
    const ControlStates st = Apply(s).Next;
    // Walks the whole key range instead of a list, so a key added to the toolbar is held to the
    // rule as well: without a workspace it must be disabled unless it is one of the two named
    // here.
    for (int k = 1; k <= ToolbarKeyCount; ++k) {
        const Ctl key = ToolbarKeyControl(k);
        EXPECT_EQ(st.IsEnabled(key), key == Ctl::OpenTool || key == Ctl::EmptyFilePlot) << ControlName(key);
    }
    EXPECT_TRUE(st.IsVisible(Ctl::EmptyFilePlot));
    ExpectVisible(st, {Ctl::DataTool, Ctl::PointRiskTool, Ctl::ScreenTool, Ctl::GridTool, Ctl::EstimationTool,
                       Ctl::VarianceTool, Ctl::ProbabilityTool, Ctl::RiskTool, Ctl::CostTool, Ctl::RemedialTool},
                  false, "no workspace");
    ExpectVisible(st, BayesianKeys, false, "no workspace");
    ExpectEnabled(st, {Ctl::ViewMenu, Ctl::GraphicsMenu, Ctl::mnuSetup, Ctl::MapsMenu, Ctl::ToolsMenu, Ctl::GISMenu,
                       Ctl::mnuHumanHealthRisk, Ctl::mnuEcological, Ctl::mnuCustom, Ctl::mnureports,
                       Ctl::cmbAnalysisType, Ctl::cmbMedia, Ctl::AnalyteComboBox, Ctl::LabelCombo,
                       Ctl::GraphicsPictureBox, Ctl::pbxColorLegend},
                  false, "no workspace");
    // These have to stay usable, since they are the way to a workspace or out of the program.
    ExpectEnabled(st, {Ctl::FileMenu, Ctl::OpenWorkspaceMenu, Ctl::ExitMenu}, true, "no workspace");
    ExpectEnabled(st, {Ctl::Label1_0, Ctl::Label1_2, Ctl::Label1_6, Ctl::Label1_15, Ctl::Label2_0,
                       Ctl::chkUseOnlySelectedData, Ctl::cmbJudgementalDesign, Ctl::IntervaList, Ctl::cmdNewInterval,
                       Ctl::SizeBox_2, Ctl::NewSamplesOption_3, Ctl::Label8, Ctl::cmbInterpolationMethod},
                  false, "no workspace");
    // Opened state: the labels follow Open, the panel's phase-1 controls stay disabled.
    const ControlStates open = Apply(OpenSnapshot()).Next;
    // The counterpart of the disabled list above: the same labels come on once a workspace is
    // open, which shows that they were off for want of one and not permanently.
    ExpectEnabled(open, {Ctl::Label1_0, Ctl::Label1_15, Ctl::Label2_0, Ctl::chkUseOnlySelectedData}, true, "open");
}

// Kriging scheme 3 gives both probability and variance, scheme 4 gives probability only and scheme
// 1 neither. The rank designs follow what they rank by: option 4 needs the variance and option 2
// the probability.
TEST(EnablementRules, SchemeDecidesTheEstimationKeysAndTheRankDesigns)
{
    struct Case { int scheme; bool probability, variance, varianceRank, percentileRank; };
    for (const Case& c : std::vector<Case>{{1, false, false, false, false}, {3, true, true, true, true},
                                           {4, true, false, false, true}}) {
        RuleSnapshot s = OpenSnapshot();
        s.Scheme = c.scheme;
        const ControlStates st = Apply(s).Next;
        // Kept in a named string because the helpers take a const char*; the pointer from c_str()
        // is good only while the string lives.
        const std::string where = "scheme " + std::to_string(c.scheme);
        EXPECT_TRUE(st.IsEnabled(Ctl::EstimationTool)) << where;
        EXPECT_EQ(st.IsEnabled(Ctl::ProbabilityTool), c.probability) << where;
        EXPECT_EQ(st.IsEnabled(Ctl::VarianceTool), c.variance) << where;
        EXPECT_EQ(st.IsEnabled(Ctl::ProbabilityMenu), c.probability) << where;
        EXPECT_EQ(st.IsEnabled(Ctl::NewSamplesOption_4), c.varianceRank) << where;
        EXPECT_EQ(st.IsEnabled(Ctl::NewSamplesOption_2), c.percentileRank) << where;
        // The other side of the rule: data, grid, cost and sampling keys do not depend on the
        // scheme.
        ExpectEnabled(st, {Ctl::DataTool, Ctl::GridTool, Ctl::Variography, Ctl::RemedialTool, Ctl::CostTool,
                           Ctl::NewSampleTool, Ctl::ScreenTool},
                      true, where.c_str());
        // Hidden because OpenSnapshot uses analysis 1, whatever the scheme.
        ExpectVisible(st, {Ctl::PointRiskTool, Ctl::TableScreenTool, Ctl::DataRiskTool}, false, where.c_str());
    }
}

// When the selected sampling design becomes disabled, the pass moves the selection to option 6 and
// reports it in DesignFallback. With scheme 4 and option 4 selected, the variance rank is off, so
// 6 ends up selected; with scheme 3 the same option is enabled and stays.
TEST(EnablementRules, DisabledSelectedDesignGivesWayToJudgmental)
{
    struct Case { int scheme; int selected; bool fallback; int nowSelected; };
    for (const Case& c : std::vector<Case>{{4, 4, true, 6}, {3, 4, false, 4}, {1, 2, true, 6}}) {
        RuleSnapshot s = OpenSnapshot();
        s.Scheme = c.scheme;
        ControlStates prior;
        prior[NewSamplesOption(c.selected)].Checked = 1;
        const RuleResult r = Apply(s, prior);
        EXPECT_EQ(r.DesignFallback, c.fallback) << c.scheme << "/" << c.selected;
        // Checks the six options together, so that after a fallback the old option is cleared and
        // exactly one remains selected.
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(r.Next.IsChecked(NewSamplesOption(i)), i == c.nowSelected) << i;
    }
    // "Judgmental" itself disabled and selected: nothing to fall back to.
    RuleSnapshot pj = OpenSnapshot();
    // Medium 8 without linked soft data disables option 6 as well, so the fallback has no enabled
    // target and must not be reported.
    pj.Medium = 8;
    ControlStates prior;
    prior[Ctl::NewSamplesOption_6].Checked = 1;
    const RuleResult r = Apply(pj, prior);
    EXPECT_FALSE(r.DesignFallback);
    EXPECT_FALSE(r.Next.IsEnabled(Ctl::NewSamplesOption_6));
}

// A pooled item stands for several contaminants and has an index above the number of real ones:
// with 3 contaminants, index 4 is the first. It can have risk results under human health but no
// kriging, so the estimation controls go off while the risk keys stay on.
TEST(EnablementRules, PooledItemUnderHumanHealth)
{
    RuleSnapshot s = OpenSnapshot();
    s.Analysis = 2;
    s.CurrentContaminantIndex = 4; // the first pooled item
    // The item's own registration is off, so the enabled risk keys below cannot come from it; the
    // match somewhere in the medium has to carry them.
    s.Registered = false;
    s.AnyMatchedInMedium = true;
    s.LogTransformed = true;
    ControlStates prior;
    // The box goes in checked and the stored value agrees with it, so a clear box afterwards can
    // only be the doing of the pass.
    prior[Ctl::chkAssumeLogNormal].Checked = 1;
    const RuleResult r = Apply(s, prior);
    const ControlStates& st = r.Next;
    ExpectEnabled(st, {Ctl::PointRiskTool, Ctl::RiskTool, Ctl::DataRiskTool, Ctl::NewSamplesOption_1}, true, "pooled");
    ExpectEnabled(st, {Ctl::Variography, Ctl::EstimationTool, Ctl::ProbabilityTool, Ctl::VarianceTool,
                       Ctl::ScreenTool, Ctl::PointDose, Ctl::DoseMap, Ctl::cmbInterpolationMethod,
                       Ctl::chkAssumeLogNormal, Ctl::cmbDirection, Ctl::grdCorrelationModelParameters},
                  false, "pooled");
    EXPECT_FALSE(st.IsChecked(Ctl::chkAssumeLogNormal));
    // Clearing the box is a change that the caller has to act on, since the stored value still
    // says log-normal. The flag is how the pass reports it.
    EXPECT_TRUE(r.LogNormalChanged);
    // "Estimate Rank" for a pooled item only under human health.
    s.Analysis = 1;
    EXPECT_FALSE(Apply(s).Next.IsEnabled(Ctl::NewSamplesOption_1));
}

// Medium 8 has no measured data of its own, so the data and grid keys are hidden, and sampling
// designs depend on whether soft data is linked through SoftDataIndex.
TEST(EnablementRules, ProfessionalJudgementMediumWithoutSoftData)
{
    RuleSnapshot s = OpenSnapshot();
    s.Medium = 8;
    s.SoftDataIndex = 0;
    const ControlStates st = Apply(s).Next;
    ExpectVisible(st, {Ctl::DataTool, Ctl::GridTool}, false, "medium 8");
    ExpectVisible(st, {Ctl::CostTool, Ctl::RemedialTool}, true, "medium 8");
    ExpectEnabled(st, {Ctl::NewSampleTool, Ctl::NewSamplesOption_6, Ctl::NewSamplesOption_5, Ctl::Frame1,
                       Ctl::cmbInterpolationMethod},
                  false, "medium 8");
    // The cost box stays enabled although its surrounding Frame1 is disabled in the same pass, so
    // the two states must be read separately.
    EXPECT_TRUE(st.IsEnabled(Ctl::CostParameterTextBox_0));
    // Only the link changes here, from 0 to 2, so the design controls that come on do so because
    // of it.
    s.SoftDataIndex = 2;
    ExpectEnabled(Apply(s).Next, {Ctl::NewSampleTool, Ctl::NewSamplesOption_6, Ctl::NewSamplesOption_5}, true,
                  "linked");
}

// Three modes are compared: drawing a polygon, having the drawing tool armed without a polygon
// begun, and placing sample points that are not stored yet. They lock different sets of controls.
TEST(EnablementRules, MouseWorkLocksTheWindow)
{
    RuleSnapshot drawing = OpenSnapshot();
    // Armed and drawing share this first flag. PolygonIsBeingDrawn is what separates an actual
    // drawing from a tool that is merely armed.
    drawing.SpaceDefinitionIsBeingDrawn = true;
    drawing.PolygonIsBeingDrawn = true;
    // Everything the full rules would enable, as the prior state.
    const ControlStates unlocked = Apply(OpenSnapshot()).Next;
    // The prior has these controls switched on, so the pass must switch them off itself; from an
    // empty prior they could be off without any rule having run.
    const ControlStates st = Apply(drawing, unlocked).Next;
    for (int k = 1; k <= ToolbarKeyCount; ++k)
        EXPECT_FALSE(st.IsEnabled(ToolbarKeyControl(k))) << ControlName(ToolbarKeyControl(k));
    ExpectEnabled(st, {Ctl::FileMenu, Ctl::ViewMenu, Ctl::GraphicsMenu, Ctl::MapsMenu, Ctl::ToolsMenu, Ctl::GISMenu,
                       Ctl::mnuCustom, Ctl::mnureports, Ctl::mnuSetup, Ctl::mnuHumanHealthRisk, Ctl::mnuEcological,
                       Ctl::cmbAnalysisType, Ctl::cmbMedia, Ctl::AnalyteComboBox, Ctl::grdPointInformation,
                       Ctl::Frame3, Ctl::SizeBox_0, Ctl::chkAssumeLogNormal, Ctl::PowerTextBox},
                  false, "drawing");

    // Armed only: after S10 only the level items and keys change.
    RuleSnapshot armed = OpenSnapshot();
    armed.SpaceDefinitionIsBeingDrawn = true;
    const ControlStates a = Apply(armed, unlocked).Next;
    // While only armed, the user can still change the level, so these four stay enabled although
    // the ordinary keys, such as DataTool, are locked.
    ExpectEnabled(a, {Ctl::LowerLevelMenu, Ctl::HigherLevelMenu, Ctl::LowerLevelTool, Ctl::HigherLevelTool}, true,
                  "armed");
    EXPECT_FALSE(a.IsEnabled(Ctl::DataTool));
    // Compares the whole state of the control and not just Enabled, because the pass should hand
    // these over from the prior untouched.
    EXPECT_EQ(a[Ctl::mnuCloseReport], unlocked[Ctl::mnuCloseReport]);
    EXPECT_EQ(a[Ctl::ShowHistogramMenu], unlocked[Ctl::ShowHistogramMenu]);
    // The level keys are the exception that arming leaves open, and the 3-D view closes it again,
    // even on the block grid of picture 7.
    armed.ThreeDViewIsOn = true;
    armed.PictureContent = 7;
    EXPECT_FALSE(Apply(armed, unlocked).Next.IsEnabled(Ctl::LowerLevelTool));

    // Placed, unstored judgemental points; then "Refresh" stores them.
    RuleSnapshot placing = OpenSnapshot();
    // Placing needs picture 13 together with the placing flag, and it locks only while
    // JudgementalDesignIsSaved is still false.
    placing.PictureContent = 13;
    placing.PlacingUserDefinedSamples = true;
    const ControlStates p = Apply(placing, unlocked).Next;
    for (int k = 1; k <= ToolbarKeyCount; ++k)
        EXPECT_FALSE(p.IsEnabled(ToolbarKeyControl(k))) << ControlName(ToolbarKeyControl(k));
    EXPECT_FALSE(p.IsEnabled(Ctl::FileMenu));
    // Unlike drawing, placing leaves the analysis menus enabled, so the two locks cannot be merged
    // into one list.
    ExpectEnabled(p, {Ctl::mnuSetup, Ctl::mnuHumanHealthRisk, Ctl::mnuEcological}, true, "placing");
    placing.JudgementalDesignIsSaved = true;
    // The locked result p is the prior here. The controls that come back on show that the pass
    // lifts its own lock and does not depend on somebody restoring the earlier states.
    const ControlStates stored = Apply(placing, p).Next;
    ExpectEnabled(stored, {Ctl::FileMenu, Ctl::SaveTool, Ctl::GridTool, Ctl::SizeBox_0}, true, "stored");
    // Storing the points does not bring back every control: these two stay off while SizeBox_0 is
    // on again.
    EXPECT_FALSE(stored.IsEnabled(Ctl::SizeBox_2));
    EXPECT_FALSE(stored.IsEnabled(Ctl::Label1_2));
}

// The statistics and export keys come with their parts; until then they stay hidden, their
// enabled state left to the rules. "AddToReport" is there.
TEST(EnablementRules, StatisticsAndExportKeysStayHiddenUntilBuilt)
{
    RuleSnapshot s = OpenSnapshot();
    s.PictureContent = 8;
    s.EnableTheAddToReportButton = true;
    // The list is used for the hidden and the shown state alike, so both checks speak of the same
    // controls.
    const std::initializer_list<Ctl> later = {Ctl::StatisticsTool, Ctl::CopyToFileTool, Ctl::StatisticsMenu};
    s.StatisticsAndExportCommandsBuilt = false;
    const ControlStates hidden = Apply(s).Next;
    ExpectVisible(hidden, later, false, "not built");
    EXPECT_TRUE(hidden.IsVisible(Ctl::InformationTool));
    EXPECT_TRUE(hidden.IsVisible(Ctl::AddToReport));
    s.StatisticsAndExportCommandsBuilt = true;
    const ControlStates shown = Apply(s).Next;
    ExpectVisible(shown, later, true, "built");
    // Being unbuilt affects visibility only. Enabled must come out the same in both runs, so that
    // showing the keys later needs no other rule.
    for (Ctl c : later)
        EXPECT_EQ(hidden[c].Enabled, shown[c].Enabled) << ControlName(c);
}

TEST(EnablementRules, PicturesWithoutMapTools)
{
    // On these pictures there is no map to select on, query or step through by level. Picture 13,
    // checked after the loop, has levels and a legend, so it must not be treated like them.
    for (int picture : {2, 5, 12}) {
        RuleSnapshot s = OpenSnapshot();
        s.PictureContent = picture;
        ExpectEnabled(Apply(s).Next,
                      {Ctl::SelectTool, Ctl::SpaceDefinitionManagerTool, Ctl::InformationTool, Ctl::StatisticsTool,
                       Ctl::ShowHistogramMenu, Ctl::PerspectiveMenu, Ctl::LowerLevelMenu, Ctl::HigherLevelTool,
                       Ctl::pbxColorLegend},
                      false, std::to_string(picture).c_str());
    }
    RuleSnapshot samples = OpenSnapshot();
    samples.PictureContent = 13;
    ExpectEnabled(Apply(samples).Next, {Ctl::LowerLevelMenu, Ctl::HigherLevelTool, Ctl::pbxColorLegend}, true, "13");

    // With the 3-D view on the level keys show on the block grid only.
    for (int picture : {3, 7}) {
        // Picture 3 hides the four level controls in the 3-D view and picture 7 shows them. This
        // is about visibility; whether they are enabled is decided separately.
        RuleSnapshot s = OpenSnapshot();
        s.ThreeDViewIsOn = true;
        s.PictureContent = picture;
        const ControlStates st = Apply(s).Next;
        ExpectVisible(st, {Ctl::LowerLevelTool, Ctl::HigherLevelTool, Ctl::LowerLevelMenu, Ctl::HigherLevelMenu},
                      picture == 7, std::to_string(picture).c_str());
    }
    // One polygon key down disables the other.
    ControlStates prior;
    // The key and its menu item are both marked as down, and SelectToolOn is set below, so the
    // prior states and the snapshot tell the same story. The key that is down stays enabled and
    // the other polygon key goes off.
    prior[Ctl::SelectTool].Checked = 1;
    prior[Ctl::EastingNorthingMenu].Checked = 1;
    RuleSnapshot tool = OpenSnapshot();
    tool.SelectToolOn = true;
    const ControlStates st = Apply(tool, prior).Next;
    EXPECT_TRUE(st.IsEnabled(Ctl::SelectTool));
    EXPECT_FALSE(st.IsEnabled(Ctl::SpaceDefinitionManagerTool));
}

// Report items count from 1. With 3 open reports and report 2 current, items 1 to 3 are visible
// and enabled, item 2 alone is checked, and item 0 is never listed.
TEST(EnablementRules, ReportItemsFollowTheOpenReports)
{
    RuleSnapshot s = OpenSnapshot();
    s.NumberOfReports = 3;
    s.CurrentReportId = 2;
    s.ReportViewerVisible = true;
    ControlStates st = Apply(s).Next;
    // Runs over the whole item array, so an item past the number of reports that stays visible is
    // caught too.
    for (int i = 0; i < ReportNameItemCount; ++i) {
        const bool listed = i >= 1 && i <= 3;
        EXPECT_EQ(st.IsVisible(ReportNameItem(i)), listed) << i;
        EXPECT_EQ(st.IsEnabled(ReportNameItem(i)), listed) << i;
        EXPECT_EQ(st.IsChecked(ReportNameItem(i)), i == 2) << i;
    }
    const auto viewerItems = {Ctl::mnuSaveReport, Ctl::mnuSaveAllReports, Ctl::mnuCloseReport,
                              Ctl::mnuUpdateReportWindow, Ctl::mnuPrintReport};
    ExpectEnabled(st, viewerItems, true, "viewer shown");
    s.ReportViewerVisible = false;
    // Starts from st, where the viewer items are enabled, so that hiding the viewer has to disable
    // them actively.
    ExpectEnabled(Apply(s, st).Next, viewerItems, false, "viewer hidden");
}

TEST(EnablementRules, CustomCaptionDataColumnsAndIntervals)
{
    RuleSnapshot s = OpenSnapshot();
    s.Analysis = 4;
    s.AnalysisName = QString(26, QLatin1Char('c'));
    // Marks the first character that must be cut. The 26-letter name is shortened to its first 12
    // letters and three dots, 15 in all; an X in the caption would mean that one letter too many
    // was kept.
    s.AnalysisName[12] = QLatin1Char('X');
    ControlStates st = Apply(s).Next;
    EXPECT_EQ(st.CustomMenuCaption, QString(12, QLatin1Char('c')) + QStringLiteral("..."));
    EXPECT_TRUE(st.IsEnabled(Ctl::mnuCustom));
    EXPECT_TRUE(st.IsVisible(Ctl::mnuCustom));
    // The longest name that still fits: 25 letters go through unshortened, and 26 do not.
    s.AnalysisName = QString(25, QLatin1Char('d'));
    EXPECT_EQ(Apply(s).Next.CustomMenuCaption, s.AnalysisName);

    RuleSnapshot columns = OpenSnapshot();
    // 9 columns in total make this 10, the value that stands for "no such column". Without a time
    // the date controls go off, and with them the two duplicate options that pick the most recent
    // value.
    columns.TimeColumn = columns.TotalNumberOfImportColumns + 1;
    st = Apply(columns).Next;
    ExpectEnabled(st, {Ctl::DateFrame, Ctl::optAllDates, Ctl::optDateRange, Ctl::cmbRecentDates, Ctl::Command6,
                       Ctl::Command7, Ctl::optDuplicate_2, Ctl::optDuplicate_3},
                  false, "no time");
    ExpectEnabled(st, {Ctl::NonDetectFrame, Ctl::optDuplicate_1}, true, "no time");
    columns = OpenSnapshot();
    columns.DetectColumn = columns.TotalNumberOfImportColumns + 1;
    st = Apply(columns).Next;
    // Option 2 takes the most recent detected value and needs both columns, so it is off in this
    // case and in the one above. Option 1 needs only the detect column and option 3 only the time.
    ExpectEnabled(st, {Ctl::NonDetectFrame, Ctl::NonDetectOption_2, Ctl::optDuplicate_1, Ctl::optDuplicate_2}, false,
                  "no detect");
    ExpectEnabled(st, {Ctl::DateFrame, Ctl::optDuplicate_3}, true, "no detect");

    struct Interval { int index, count; bool nullPicture, edit, del, add; };
    // Index -1 means that nothing is selected, so there is nothing to edit or delete. The interval
    // at index 0 can be edited but not deleted. A null picture blocks editing and adding, while
    // deleting stays possible.
    for (const Interval& c : std::vector<Interval>{{0, 2, false, true, false, true}, {-1, 2, false, false, false, true},
                                                   {1, 3, false, true, true, true}, {1, 3, true, false, true, false}}) {
        RuleSnapshot i = OpenSnapshot();
        i.ANullPictureIsPresent = c.nullPicture;
        // ControlReadings is filled by position, with the interval index second and the count
        // third, so reordering its members would change this test without a compile error.
        const ControlStates r = Apply(i, {}, ControlReadings{0, c.index, c.count}).Next;
        EXPECT_EQ(r.IsEnabled(Ctl::cmdEditInterval), c.edit) << c.index << "/" << c.count;
        EXPECT_EQ(r.IsEnabled(Ctl::cmdDeleteInterval), c.del) << c.index << "/" << c.count;
        EXPECT_EQ(r.IsEnabled(Ctl::cmdNewInterval), c.add) << c.index << "/" << c.count;
    }
}

TEST(EnablementRules, EcologicalGroundwaterAndLayers)
{
    RuleSnapshot s = OpenSnapshot();
    s.Analysis = 3;
    s.Medium = 3;
    // The contaminant is registered, so the missing risk keys come from the pair itself: medium 3
    // does not go with analysis 3.
    s.Registered = true;
    ControlStates st = Apply(s).Next;
    ExpectVisible(st, {Ctl::RiskTool, Ctl::DataRiskTool}, false, "eco groundwater");
    ExpectEnabled(st, {Ctl::RiskTool, Ctl::PointRiskTool, Ctl::DataRiskTool, Ctl::mnuViewBenchmarks}, false,
                  "eco groundwater");
    EXPECT_FALSE(st.IsVisible(Ctl::fEcoDecisionFrame));
    // The eco decision controls show for ecological soil only.
    s.Medium = 2;
    st = Apply(s).Next;
    ExpectVisible(st, {Ctl::fEcoDecisionFrame, Ctl::optEcoDecisionBenchmarkBased, Ctl::txtDoseCriteria}, true, "eco soil");
    ExpectEnabled(st, {Ctl::RiskTool, Ctl::mnuViewBenchmarks, Ctl::PointDose, Ctl::DoseMap}, true, "eco soil");

    // Tries the four combinations to show that the GIS menu depends on the layer count alone: a
    // null picture neither disables it when there are 2 layers nor enables it when there are none.
    for (bool nullPicture : {false, true})
        for (long layers : {0L, 2L}) {
            RuleSnapshot g = OpenSnapshot();
            g.ANullPictureIsPresent = nullPicture;
            g.NumberOfGISLayers = layers;
            EXPECT_EQ(Apply(g).Next.IsEnabled(Ctl::ShowGISMenu), layers > 0) << nullPicture << layers;
        }
}

TEST(EnablementRules, BayesianCommandsFollowTheSetting)
{
    // Everything the Bayesian commands need is in place, namely the medium, the linked soft data
    // and the judgment blocks, and only the setting is off. What is hidden in the first run is
    // therefore hidden because of the setting.
    RuleSnapshot s = OpenSnapshot();
    s.Medium = 8;
    s.SoftDataIndex = 1;
    s.DefinedJudgmentBlockCount = 5;
    s.PictureContent = 23;
    ControlStates st = Apply(s).Next;
    ExpectVisible(st, BayesianKeys, false, "setting off");
    ExpectEnabled(st, BayesianKeys, false, "setting off");
    ExpectVisible(st, {Ctl::mnuAddAsNewPrior, Ctl::mnuChangeSoftModel, Ctl::mnuAddProfessionalJudgmentData}, false,
                  "setting off");
    s.ShowBayesianTools = true;
    st = Apply(s).Next;
    ExpectVisible(st, BayesianKeys, true, "setting on");
    ExpectEnabled(st, BayesianKeys, true, "setting on");
    ExpectEnabled(st, {Ctl::mnuAddAsNewPrior, Ctl::mnuAddProfessionalJudgmentData}, true, "setting on");
    // Without defined judgment blocks the prior stays available while the KavrinAlpha command,
    // which depends on them, goes off. The group shares its visibility but not its enabling.
    s.DefinedJudgmentBlockCount = 0;
    st = Apply(s).Next;
    EXPECT_TRUE(st.IsEnabled(Ctl::PriorMu));
    EXPECT_FALSE(st.IsEnabled(Ctl::KavrinAlpha));
    // The setting alone is not enough: with soil as the medium the commands are hidden although it
    // is still on.
    s.Medium = 2;
    ExpectVisible(Apply(s).Next, BayesianKeys, false, "soil");
}

// With a file named but the per-contaminant state not yet there (a workspace opening), the
// pass reads none of it and treats the workspace as not open.
TEST(EnablementRules, OpeningWorkspaceWithoutItsArraysIsNotOpen)
{
    RuleSnapshot s = OpenSnapshot();
    // This one flag makes the difference. The other per-contaminant fields of the snapshot still
    // hold values, and the pass must not act on them.
    s.ContaminantDataPresent = false;
    s.DataIsThreeDimensional = false;
    s.PictureContent = 3;
    // Uses the states of an open workspace, so a control that comes out disabled was disabled by
    // this pass, and one that is equal to its prior was left alone.
    const ControlStates prior = Apply(OpenSnapshot()).Next;
    const ControlStates st = Apply(s, prior).Next;
    EXPECT_TRUE(st.IsEnabled(Ctl::GraphicsPictureBox));
    EXPECT_TRUE(st.IsEnabled(Ctl::SelectTool)); // the reduced rule of a workspace not open
    ExpectEnabled(st, {Ctl::DataTool, Ctl::MapsMenu, Ctl::Label1_0, Ctl::chkUseOnlySelectedData}, false, "opening");
    EXPECT_EQ(st[Ctl::mnuViewBenchmarks], prior[Ctl::mnuViewBenchmarks]);
}

namespace {

// The log-normal handler as the panel runs it: stores the box, refuses the assumption for
// data at or below zero, withdraws the add-to-report flag, and applies the rules again.
struct LogNormalHandler {
    bool refuse = false;
    // Changes the caller's snapshot, which the next pass then reads. The add-to-report flag is
    // dropped even when the assumption is refused or the stored value ends up as it was.
    void Run(bool boxValue, RuleSnapshot& s) const
    {
        s.LogTransformed = boxValue && !refuse;
        s.EnableTheAddToReportButton = false;
    }
};

// Stands in for the order in which the handler fires in the middle of a pass: it gets the states
// computed so far, runs the handler and a full inner pass, and hands back the states from which
// the outer pass goes on.
struct NestedHandler : NestedLogNormal {
    LogNormalHandler handler;
    ControlReadings readings;
    void Run(const ControlStates& sofar, RuleSnapshot& snapshot, ControlStates& continueFrom) override
    {
        ControlStates box = sofar;
        // A refusal must clear the box as well as the stored value. The inner pass then finds the
        // two in agreement and has nothing to report.
        if (handler.refuse)
            box[Ctl::chkAssumeLogNormal].Checked = 0;
        handler.Run(box.IsChecked(Ctl::chkAssumeLogNormal), snapshot);
        // Passing itself on means that a further change of the box would nest once more. This ends
        // because the handler has just stored the value the box shows, so the inner pass sees no
        // difference.
        continueFrom = ControlMenuAndToolBarPropertiesNested(snapshot, box, readings, *this).Next;
    }
};

} // namespace

// Compares two orders of work: handling the box in the midst of the pass, and finishing the pass
// first, then handling the box and running the pass again. Both must give equal states, which is
// what allows a caller to react to LogNormalChanged afterwards.
TEST(EnablementRules, HandlingTheLogNormalBoxAfterThePassEndsWhereTheNestedOrderDoes)
{
    struct Case { bool stored, boxBefore, refuse; int picture; };
    // In the first row the stored value is true and the box is clear, so the pass checks the box
    // and the handler runs. In the last row both are false, so nothing changes and no handler
    // runs. The third row does the same as the first but has the handler refuse.
    for (const Case& c : std::vector<Case>{{true, false, false, 3}, {false, true, false, 3}, {true, false, true, 3},
                                           {true, false, false, 6}, {false, false, false, 3}}) {
        RuleSnapshot s = OpenSnapshot();
        s.LogTransformed = c.stored;
        s.EnableTheAddToReportButton = true;
        s.PictureContent = c.picture;
        ControlStates prior;
        prior[Ctl::chkAssumeLogNormal].Checked = c.boxBefore;

        NestedHandler nested;
        nested.handler.refuse = c.refuse;
        const RuleResult inMidst = ControlMenuAndToolBarPropertiesNested(s, prior, {}, nested);

        RuleSnapshot after = s;
        RuleResult deferred = ControlMenuAndToolBarPropertiesOfMainForm(after, prior, {});
        if (deferred.LogNormalChanged) {
            // The second pass must start from the result of the first with the handler's
            // correction in it. Starting from prior again would bring back the old box and report
            // the change a second time.
            ControlStates box = deferred.Next;
            if (c.refuse)
                box[Ctl::chkAssumeLogNormal].Checked = 0;
            nested.handler.Run(box.IsChecked(Ctl::chkAssumeLogNormal), after);
            deferred = ControlMenuAndToolBarPropertiesOfMainForm(after, box, {});
        }
        EXPECT_FALSE(deferred.LogNormalChanged) << "the second pass finds the box as stored";
        EXPECT_TRUE(deferred.Next == inMidst.Next) << c.stored << c.boxBefore << c.refuse << c.picture;
        // The handler runs exactly when the stored value and the box differ at the start, and
        // running it withdraws the add-to-report flag. The key therefore stays enabled only when
        // the two agreed.
        EXPECT_EQ(deferred.Next.IsEnabled(Ctl::AddToReport), c.stored == c.boxBefore)
            << c.stored << c.boxBefore << c.refuse;
    }
}

TEST(EnablementRules, WrittenStatesCarryTheControlNames)
{
    RuleSnapshot s = OpenSnapshot();
    s.Analysis = 4;
    s.AnalysisName = QStringLiteral("Lead screen");
    ControlStateModel model;
    WriteTo(Apply(s).Next, model);
    // The model is addressed by name, with the index of an array element in brackets. Its fields
    // are optional, so a value that was written can be told from one that never was.
    EXPECT_EQ(model.Of(QStringLiteral("SizeBox(2)")).Enabled, std::optional<bool>(true));
    EXPECT_EQ(model.Of(QStringLiteral("mnuCustom")).Caption, std::optional<QString>(QStringLiteral("Lead screen")));
    // Label1 has no element 3, so nothing may be written under that name; an empty optional is the
    // proof, where a plain false would be ambiguous.
    EXPECT_FALSE(model.Of(QStringLiteral("Label1(3)")).Enabled.has_value());
}

namespace {

// A live program state as an open workspace leaves it: three contaminants with their arrays
// and parameter objects, contaminant 2 current, soil, nothing else set.
struct LiveWorkspace {
    // As a member it is constructed before the constructor body runs, so State() is already the
    // scope's state when the body fills it, and it is released together with the workspace.
    ProgramStateScope scope;

    LiveWorkspace()
    {
        ProgramState& s = State();
        // Has to come first, because the values set below would otherwise be overwritten by the
        // initialization.
        modGlobalVariables::InitializeGlobalVariables(s);
        s.NumberOfContaminants = 3;
        s.CurrentContaminantIndex = 2;
        // Receives only the state, so the number of contaminants has to be set before this call.
        modContaminantArrays::DimensionContaminantArrays(s);
        // Leaves room for nine entries after the real contaminants. With 3 contaminants the upper
        // bound is 12, and the pooled items start at 4. The loop below adds parameter objects
        // under the text keys "1" to "12" to match.
        s.SoftDataIndexes.ReDim(0, s.NumberOfContaminants + 9);
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i)
            s.GeospatialParameters->Add(QString::number(i), std::make_shared<clsGeospatialParameters>());
        s.WorkspaceFileName = QStringLiteral("site.pxa");
        s.PlexaFileType = 1;
        s.MediaData->setMediaID(clsMediaData::Soil);
        s.TotalNumberOfImportColumns = 9;
    }

};

// The add-to-report flag is not part of the program state but an argument of SnapshotOf, so a test
// has to pass it in.
RuleSnapshot Snap(bool addToReport = false) { return SnapshotOf(State(), addToReport); }

// GoogleTest builds a new fixture object for each test, so the tests do not see one another's
// changes to the state.
struct RuleSnapshotOfLiveState : ::testing::Test {
    LiveWorkspace workspace;
};

} // namespace

TEST_F(RuleSnapshotOfLiveState, EachFlagReachesItsOwnSnapshotField)
{
    // One flag raised at a time: a flag not copied, or copied into its neighbour, shows here.
    struct Flag { const char* name; bool ProgramState::*state; bool RuleSnapshot::*snapshot; };
    const std::vector<Flag> flags{
        {"null picture", &ProgramState::ANullPictureIsPresent, &RuleSnapshot::ANullPictureIsPresent},
        {"select tool", &ProgramState::SelectToolOn, &RuleSnapshot::SelectToolOn},
        {"space tool", &ProgramState::SpaceDefinitionToolOn, &RuleSnapshot::SpaceDefinitionToolOn},
        {"armed", &ProgramState::SpaceDefinitionIsBeingDrawn, &RuleSnapshot::SpaceDefinitionIsBeingDrawn},
        {"drawing", &ProgramState::PolygonIsBeingDrawn, &RuleSnapshot::PolygonIsBeingDrawn},
        {"editing", &ProgramState::PolygonIsBeingEdited, &RuleSnapshot::PolygonIsBeingEdited},
        {"placing", &ProgramState::PlacingUserDefinedSamples, &RuleSnapshot::PlacingUserDefinedSamples},
        {"stored", &ProgramState::JudgementalDesignIsSaved, &RuleSnapshot::JudgementalDesignIsSaved},
        {"3-D workspace", &ProgramState::ThreeDimensionalFramework, &RuleSnapshot::ThreeDimensionalFramework},
        {"3-D data", &ProgramState::DataIsThreeDimensional, &RuleSnapshot::DataIsThreeDimensional},
        {"3-D view", &ProgramState::ThreeDViewIsOn, &RuleSnapshot::ThreeDViewIsOn},
        {"Bayesian", &ProgramState::ShowBayesianTools, &RuleSnapshot::ShowBayesianTools},
    };
    for (const Flag& raised : flags) {
        // Clears the whole set first, since the flag raised in the previous round would otherwise
        // still be on and be taken for a wrong copy.
        for (const Flag& f : flags)
            State().*f.state = false;
        State().*raised.state = true;
        const RuleSnapshot r = Snap();
        // Compares addresses, so it is true only for the very row that was raised. This works
        // because both loops go over the same vector by reference; copies would never be equal.
        for (const Flag& f : flags)
            EXPECT_EQ(r.*f.snapshot, &f == &raised) << raised.name << " raised, read " << f.name;
    }
    EXPECT_TRUE(Snap(true).EnableTheAddToReportButton);
    EXPECT_FALSE(Snap(false).EnableTheAddToReportButton);
}

TEST_F(RuleSnapshotOfLiveState, SnapshotReadsTheLiveObjects)
{
    // A case changes the state first and then checks the snapshot taken from it. What a change
    // does not mention stays as LiveWorkspace set it.
    struct Case {
        const char* what;
        std::function<void(ProgramState&)> change;
        std::function<void(const RuleSnapshot&)> expect;
    };
    const std::vector<Case> cases{
        {"the current item's entries, not its neighbours'",
         [](ProgramState& s) {
             // The neighbours of contaminant 2 get values that differ from its own, so reading one
             // place too low or too high would show up as a soft data index of 9, a scheme of 3 or
             // a flag that is on.
             for (long i : {1L, 3L}) {
                 s.ContaminantIsRegisteredForCurrentAnalysis(i) = true;
                 s.SoftDataIndexes(i) = 9;
                 s.ContaminantIsLogTransformed(i) = true;
                 s.GeospatialParameters->Item(QString::number(i))->setChosenInterpolationScheme(3);
             }
             s.SoftDataIndexes(2) = 1;
             s.GeospatialParameters->Item(QStringLiteral("2"))->setChosenInterpolationScheme(4);
         },
         [](const RuleSnapshot& r) {
             EXPECT_TRUE(r.ContaminantDataPresent);
             EXPECT_FALSE(r.Registered);
             EXPECT_FALSE(r.LogTransformed);
             EXPECT_EQ(r.SoftDataIndex, 1);
             EXPECT_EQ(r.Scheme, 4);
             EXPECT_EQ(r.CurrentContaminantIndex, 2);
             EXPECT_EQ(r.NumberOfContaminants, 3);
         }},
        {"no parameter object for the current item",
         [](ProgramState& s) { s.GeospatialParameters->Remove(QStringLiteral("2")); },
         [](const RuleSnapshot& r) { EXPECT_FALSE(r.ContaminantDataPresent); }},
        {"per-contaminant arrays not made yet",
         [](ProgramState& s) { s.SoftDataIndexes.Erase(); },
         [](const RuleSnapshot& r) {
             // Missing arrays have to be reported through this flag and must not raise an error,
             // because a workspace that is being opened passes through this state with its file
             // already named.
             EXPECT_FALSE(r.ContaminantDataPresent);
             EXPECT_TRUE(r.FileNamed);
         }},
        {"a registered contaminant listed under the current medium",
         [](ProgramState& s) {
             // Two contaminants, 1 and 3, are listed for soil. Only 3 is registered, and it is the
             // second in the list, so the search has to go on past the first.
             s.NumberOfMediaContaminants(clsMediaData::Soil) = 2;
             s.MediaTypeContaminantArray(1, clsMediaData::Soil) = 1;
             s.MediaTypeContaminantArray(2, clsMediaData::Soil) = 3;
             s.ContaminantIsRegisteredForCurrentAnalysis(3) = true;
         },
         [](const RuleSnapshot& r) { EXPECT_TRUE(r.AnyMatchedInMedium); }},
        {"a registered contaminant past the medium's count",
         [](ProgramState& s) {
             // Contaminant 3 sits in the second slot, but the count says that only one slot is in
             // use. An entry beyond the count is left over and must not count as a match.
             s.NumberOfMediaContaminants(clsMediaData::Soil) = 1;
             s.MediaTypeContaminantArray(1, clsMediaData::Soil) = 1;
             s.MediaTypeContaminantArray(2, clsMediaData::Soil) = 3;
             s.ContaminantIsRegisteredForCurrentAnalysis(3) = true;
         },
         [](const RuleSnapshot& r) { EXPECT_FALSE(r.AnyMatchedInMedium); }},
        {"a registered contaminant of another medium",
         [](ProgramState& s) {
             // Contaminant 3 is registered and properly listed, but under groundwater while soil
             // is the current medium, so the search must keep to the current medium's list.
             s.NumberOfMediaContaminants(clsMediaData::Groundwater) = 1;
             s.MediaTypeContaminantArray(1, clsMediaData::Groundwater) = 3;
             s.ContaminantIsRegisteredForCurrentAnalysis(3) = true;
         },
         [](const RuleSnapshot& r) { EXPECT_FALSE(r.AnyMatchedInMedium); }},
        {"the medium and the analyses its media serve",
         [](ProgramState& s) {
             s.MediaData->setMediaID(clsMediaData::Groundwater);
             // Groundwater is the only medium made available, and it serves human health but not
             // the ecological analysis, so the two answers differ.
             s.MediaData->setMediaIsAvailable(clsMediaData::Groundwater, true);
         },
         [](const RuleSnapshot& r) {
             EXPECT_EQ(r.Medium, clsMediaData::Groundwater);
             EXPECT_TRUE(r.MediaAreAvailableForHumanHealth);
             EXPECT_FALSE(r.MediaAreAvailableForEcological);
         }},
        {"a custom analysis selected",
         [](ProgramState& s) {
             // The number of analyses is raised first, so that the fourth exists before its name
             // and setup are written and it is selected.
             s.AnalysisTypes->setNumber(4);
             s.AnalysisTypes->setName(4, QStringLiteral("Lead screen"));
             s.AnalysisTypes->setSetup(4, true);
             s.AnalysisTypes->setSelectedAnalysis(4);
         },
         [](const RuleSnapshot& r) {
             EXPECT_EQ(r.Analysis, 4);
             EXPECT_EQ(r.AnalysisName, QStringLiteral("Lead screen"));
             EXPECT_TRUE(r.AnalysisIsSetUp);
         }},
        {"an analysis beyond the known ones",
         [](ProgramState& s) { s.AnalysisTypes->setSelectedAnalysis(7); },
         [](const RuleSnapshot& r) {
             // The number is passed on as it is, but the name and setup of an unknown analysis
             // must not be looked up: they come back empty and false.
             EXPECT_EQ(r.Analysis, 7);
             EXPECT_TRUE(r.AnalysisName.isEmpty());
             EXPECT_FALSE(r.AnalysisIsSetUp);
         }},
        {"time and detect roles read from their own slots",
         [](ProgramState& s) {
             // The lower bound is 0, so the nine values take the slots 0 to 8. The snapshot gives
             // the column number held in a role's slot, not the position of the slot.
             s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 5, 8, 4}, 0);
         },
         [](const RuleSnapshot& r) {
             EXPECT_EQ(r.TimeColumn, 4);
             EXPECT_EQ(r.DetectColumn, 5);
             EXPECT_EQ(r.TotalNumberOfImportColumns, 9);
         }},
        {"no column map: every role is (None)",
         [](ProgramState& s) { s.PrimaryDataColumns.Erase(); },
         [](const RuleSnapshot& r) {
             // One past the 9 import columns, the same "no such column" value that the rule tests
             // above use to switch off the date and detect controls.
             EXPECT_EQ(r.TimeColumn, 10);
             EXPECT_EQ(r.DetectColumn, 10);
         }},
        {"open reports with the viewer shown",
         [](ProgramState& s) {
             s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>();
             s.OpenReportList->alNumberOfReports = 3;
             s.OpenReportList->alReportId = 2;
             // A plain QObject with a dynamic "visible" property is enough, because the snapshot
             // reads the property by name. No window is needed for the test.
             s.ReportViewer = std::make_shared<QObject>();
             s.ReportViewer->setProperty("visible", true);
         },
         [](const RuleSnapshot& r) {
             EXPECT_EQ(r.NumberOfReports, 3);
             EXPECT_EQ(r.CurrentReportId, 2);
             EXPECT_TRUE(r.ReportViewerVisible);
         }},
        {"a report viewer that is hidden",
         [](ProgramState& s) {
             // The viewer object exists here, so its mere presence must not count as being shown.
             s.ReportViewer = std::make_shared<QObject>();
             s.ReportViewer->setProperty("visible", false);
         },
         [](const RuleSnapshot& r) { EXPECT_FALSE(r.ReportViewerVisible); }},
        {"the plane shown and the layers drawn",
         [](ProgramState& s) {
             // The other two plane flags are left alone and are expected to be false, which
             // catches a plane copied into its neighbour's field.
             s.PictureProperties->ShowingXZ = true;
             s.PictureProperties->ShowingGIS = true;
         },
         [](const RuleSnapshot& r) {
             EXPECT_FALSE(r.ShowingXY);
             EXPECT_TRUE(r.ShowingXZ);
             EXPECT_FALSE(r.ShowingYZ);
             EXPECT_TRUE(r.ShowingGIS);
         }},
        {"picture, counts and workspace state",
         [](ProgramState& s) {
             s.PictureContent = 13;
             s.DefinedJudgmentBlockCount = 5;
             s.NumberOfGISLayers = 2;
             s.PlexaFileType = 0;
         },
         [](const RuleSnapshot& r) {
             EXPECT_EQ(r.PictureContent, 13);
             EXPECT_EQ(r.DefinedJudgmentBlockCount, 5);
             EXPECT_EQ(r.NumberOfGISLayers, 2);
             EXPECT_EQ(r.PlexaFileType, 0);
         }},
        {"no workspace file",
         [](ProgramState& s) { s.WorkspaceFileName.clear(); },
         [](const RuleSnapshot& r) { EXPECT_FALSE(r.FileNamed); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case and released at the end of the round, so changes such as erased
        // arrays do not reach the next case. While it lives, State() has to mean this workspace
        // and not the fixture's.
        LiveWorkspace fresh;
        // An exception thrown by a change or by the snapshot would otherwise end the test at that
        // point. Caught here, it counts as a failure of this case, named by the trace, and the
        // remaining cases still run.
        try {
            c.change(State());
            c.expect(Snap());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(EnablementRules, PanelVisibilityIsWrittenOnlyWhereThePassSetIt)
{
    // In the visible field 1 shows, 0 hides and -1 means that the pass set nothing. The two bools
    // give the panel's state before and after the write.
    struct Case { Ctl control; std::int8_t visible; bool panelBefore; bool panelAfter; };
    const std::vector<Case> cases{
        {Ctl::chkStartEstimationAtDepthZero, 1, false, true},
        {Ctl::fEcoDecisionFrame, 0, true, false},
        {Label1(0), 0, true, false},                            // the first panel control
        {Ctl::chkPrintLayerWithNewSampleLocation, 0, true, false}, // the last
        {SizeBox(2), 0, true, false},                           // an element, by its element name
        {Ctl::txtDoseCriteria, -1, false, false},               // never set: the panel keeps its own
        {Ctl::cmbMedia, 0, true, true},                         // a main-window control is not the panel's
    };
    ControlStates states;
    ControlPanelModel panel;
    for (const Case& c : cases) {
        states[c.control].Visible = c.visible;
        // Sets the panel first, mostly to the opposite of what is to be written, so that a value
        // which was not written is seen.
        panel.SetVisible(QLatin1String(ControlName(c.control)), c.panelBefore);
    }
    WriteVisibilityTo(states, panel);
    for (const Case& c : cases)
        EXPECT_EQ(panel.IsVisible(QLatin1String(ControlName(c.control))), c.panelAfter) << ControlName(c.control);
    // Reads the same element through the model's own way of building names, which proves that
    // ControlName and ElementName agree on how "SizeBox(2)" is spelled.
    EXPECT_EQ(panel.IsVisible(ControlStateModel::ElementName(PanelControl::SizeBox, 2)), false);
}

TEST(EnablementRules, PassShowsThePanelControlsOfTheSituation)
{
    // The pass and the write together: the ecological soil frame and the depth-zero box show
    // only where they apply, and a later pass hides what an earlier one showed.
    struct Case { qint32 analysis, medium; bool threeD; bool eco, depthZero; };
    const Ctl eco[] = {Ctl::fEcoDecisionFrame, Ctl::optEcoDecisionBenchmarkBased, Ctl::optEcoDecisionDoseBased,
                       Ctl::txtDoseCriteria};
    // The panel and the prior states live across the cases on purpose, so that a control shown in
    // one case has to be hidden actively in the next.
    ControlPanelModel panel;
    ControlStates prior;
    // The frame needs analysis 3 together with medium 2, and the depth box needs only the
    // three-dimensional workspace. The four rows separate the two: both shown, both hidden, the
    // depth box alone, then the frame alone.
    for (const Case& c : std::vector<Case>{{3, 2, true, true, true}, {1, 2, false, false, false},
                                           {3, 4, true, false, true}, {3, 2, false, true, false}}) {
        RuleSnapshot s = OpenSnapshot();
        s.Analysis = c.analysis;
        s.Medium = c.medium;
        s.ThreeDimensionalFramework = c.threeD;
        // The result replaces the prior, as it does in a running window, where a pass starts from
        // what the last one left.
        prior = Apply(s, prior).Next;
        WriteVisibilityTo(prior, panel);
        for (Ctl control : eco)
            EXPECT_EQ(panel.IsVisible(QLatin1String(ControlName(control))), c.eco)
                << c.analysis << "," << c.medium << ": " << ControlName(control);
        EXPECT_EQ(panel.IsVisible(PanelControl::chkStartEstimationAtDepthZero), c.depthZero)
            << c.analysis << "," << c.medium << "," << c.threeD;
    }
}
