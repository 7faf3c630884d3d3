/*
 * Three lists of controls, toolbar keys first, then the main window, then the panel, are expanded
 * into one enum whose values run from 0 without a gap, so an id serves directly as an array index.
 * Each entry pairs an identifier with the object name's text, because a name such as SizeBox(2)
 * cannot be an enumerator and is spelled SizeBox_2 instead. ControlName and ControlByName convert
 * between the two forms, and the functions after them turn a toolbar position or an array index
 * into an id. The order of the entries therefore decides the ids, and the text decides which
 * object an id stands for.
 */
#pragma once

// Every control the enablement rules touch, as one fixed registry indexed by a small id, so
// the pass that runs after every command works on an array and allocates nothing. The names
// are the object names of the widgets and actions; an element of a control array carries its
// index ("SizeBox(2)"). Label1 has the indices 0, 1, 2 and 6 to 15 only.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace uilogic {

// The 38 keys of TheMainToolBar, in toolbar order.
#define PLEXA_TOOLBAR_KEYS(X) \
    X(OpenTool, "OpenTool") \
    X(SaveTool, "SaveTool") \
    X(PrintTool, "PrintTool") \
    X(CopyToFileTool, "CopyToFileTool") \
    X(AddToReport, "AddToReport") \
    X(CopyTool, "CopyTool") \
    X(SelectTool, "SelectTool") \
    X(SpaceDefinitionManagerTool, "SpaceDefinitionManagerTool") \
    X(LowerLevelTool, "LowerLevelTool") \
    X(HigherLevelTool, "HigherLevelTool") \
    X(InformationTool, "InformationTool") \
    X(StatisticsTool, "StatisticsTool") \
    X(TableScreenTool, "TableScreenTool") \
    X(DataRiskTool, "DataRiskTool") \
    X(EmptyFilePlot, "EmptyFilePlot") \
    X(DataTool, "DataTool") \
    X(ScreenTool, "ScreenTool") \
    X(PointRiskTool, "PointRiskTool") \
    X(PointDose, "PointDose") \
    X(Variography, "Variography") \
    X(GridTool, "GridTool") \
    X(EstimationTool, "EstimationTool") \
    X(ProbabilityTool, "ProbabilityTool") \
    X(VarianceTool, "VarianceTool") \
    X(RiskTool, "RiskTool") \
    X(DoseMap, "DoseMap") \
    X(PriorMu, "PriorMu") \
    X(PriorSigma, "PriorSigma") \
    X(KavrinBayesianProbabilityMap, "KavrinBayesianProbabilityMap") \
    X(KavrinBayesianVariance, "KavrinBayesianVariance") \
    X(KavrinOrdinaryKrigingProbability, "KavrinOrdinaryKrigingProbability") \
    X(KavrinOrdinaryKrigingVariance, "KavrinOrdinaryKrigingVariance") \
    X(KavrinAlpha, "KavrinAlpha") \
    X(KavrinBeta, "KavrinBeta") \
    X(KavrinPseudoSamples, "KavrinPseudoSamples") \
    X(RemedialTool, "RemedialTool") \
    X(CostTool, "CostTool") \
    X(NewSampleTool, "NewSampleTool")

// The main window's menus and items, its selectors and the two boxes of the map window.
#define PLEXA_MAIN_WINDOW_CONTROLS(X) \
    X(FileMenu, "FileMenu") \
    X(OpenWorkspaceMenu, "OpenWorkspaceMenu") \
    X(CloseMenu, "CloseMenu") \
    X(SaveAsMenu, "SaveAsMenu") \
    X(PageSetupMenu, "PageSetupMenu") \
    X(SaveWorkspace, "SaveWorkspace") \
    X(PrintMenu, "PrintMenu") \
    X(ExitMenu, "ExitMenu") \
    X(ViewMenu, "ViewMenu") \
    X(ControlPanelMenu, "ControlPanelMenu") \
    X(mnuLegendManager, "mnuLegendManager") \
    X(mnuViewThreeD, "mnuViewThreeD") \
    X(GraphicsMenu, "GraphicsMenu") \
    X(ShowHistogramMenu, "ShowHistogramMenu") \
    X(SetCircleRadiusMenu, "SetCircleRadiusMenu") \
    X(SeparatorBar5, "SeparatorBar5") \
    X(PerspectiveMenu, "PerspectiveMenu") \
    X(EastingNorthingMenu, "EastingNorthingMenu") \
    X(EastingDepthMenu, "EastingDepthMenu") \
    X(NorthingDepthMenu, "NorthingDepthMenu") \
    X(LowerLevelMenu, "LowerLevelMenu") \
    X(HigherLevelMenu, "HigherLevelMenu") \
    X(MapsMenu, "MapsMenu") \
    X(DataMenu, "DataMenu") \
    X(DataScreenMenu, "DataScreenMenu") \
    X(PointRiskMenu, "PointRiskMenu") \
    X(mnuPointDose, "mnuPointDose") \
    X(mnuCovararanceModel, "mnuCovararanceModel") \
    X(GridMenu, "GridMenu") \
    X(EstimationMenu, "EstimationMenu") \
    X(ProbabilityMenu, "ProbabilityMenu") \
    X(VarianceMenu, "VarianceMenu") \
    X(RiskMenu, "RiskMenu") \
    X(mnuDoseMap, "mnuDoseMap") \
    X(RemedialMenu, "RemedialMenu") \
    X(CostMenu, "CostMenu") \
    X(NewSampleMenu, "NewSampleMenu") \
    X(mnuSetup, "mnuSetup") \
    X(mnuHumanHealthRiskSetup, "mnuHumanHealthRiskSetup") \
    X(mnuEcologicalRiskSetup, "mnuEcologicalRiskSetup") \
    X(mnuOstrel, "mnuOstrel") \
    X(mnuHumanHealthRisk, "mnuHumanHealthRisk") \
    X(CalculateRBGsMenu, "CalculateRBGsMenu") \
    X(ScreenMenu, "ScreenMenu") \
    X(DataRiskMenu, "DataRiskMenu") \
    X(separatorbar23, "separatorbar23") \
    X(mnuTargetRisk, "mnuTargetRisk") \
    X(ToxicologicalLinkMenu, "ToxicologicalLinkMenu") \
    X(ScenarioParametersMenu, "ScenarioParametersMenu") \
    X(ToxicologicalParametersMenu, "ToxicologicalParametersMenu") \
    X(mnuEcological, "mnuEcological") \
    X(mnuViewBenchmarks, "mnuViewBenchmarks") \
    X(mnuBenchmarkScreen, "mnuBenchmarkScreen") \
    X(mnuCalculateRatios, "mnuCalculateRatios") \
    X(mnuShowBenchmarkHistogram, "mnuShowBenchmarkHistogram") \
    X(mnuShowDailyExposureDose, "mnuShowDailyExposureDose") \
    X(mnuSingleContaminantRematch, "mnuSingleContaminantRematch") \
    X(mnuCustom, "mnuCustom") \
    X(mnuViewCustomValues, "mnuViewCustomValues") \
    X(mnuScreenAgainstCustomValues, "mnuScreenAgainstCustomValues") \
    X(mnuRematchThisContaminant, "mnuRematchThisContaminant") \
    X(GISMenu, "GISMenu") \
    X(LoadDXFMenu, "LoadDXFMenu") \
    X(ShowGISMenu, "ShowGISMenu") \
    X(mnureports, "mnureports") \
    X(mnuNewReport, "mnuNewReport") \
    X(mnuOpenReport, "mnuOpenReport") \
    X(mnuSaveReport, "mnuSaveReport") \
    X(mnuSaveAllReports, "mnuSaveAllReports") \
    X(mnuCloseReport, "mnuCloseReport") \
    X(mnuUpdateReportWindow, "mnuUpdateReportWindow") \
    X(mnuPrintReport, "mnuPrintReport") \
    X(NoteBookMenu, "NoteBookMenu") \
    X(mnuReportName_0, "mnuReportName(0)") \
    X(mnuReportName_1, "mnuReportName(1)") \
    X(mnuReportName_2, "mnuReportName(2)") \
    X(mnuReportName_3, "mnuReportName(3)") \
    X(mnuReportName_4, "mnuReportName(4)") \
    X(mnuReportName_5, "mnuReportName(5)") \
    X(ToolsMenu, "ToolsMenu") \
    X(SelectMenu, "SelectMenu") \
    X(StatisticsMenu, "StatisticsMenu") \
    X(InformationMenu, "InformationMenu") \
    X(SpaceDefinitionManagerMenu, "SpaceDefinitionManagerMenu") \
    X(ContaminantMangerMenu, "ContaminantMangerMenu") \
    X(mnuEditData, "mnuEditData") \
    X(mnuAddANewContaminant, "mnuAddANewContaminant") \
    X(mnuAddProfessionalJudgmentData, "mnuAddProfessionalJudgmentData") \
    X(mnuChangeSoftModel, "mnuChangeSoftModel") \
    X(mnuAddAsNewPrior, "mnuAddAsNewPrior") \
    X(HelpMenu, "HelpMenu") \
    X(ZoomMenu, "ZoomMenu") \
    X(cmbAnalysisType, "cmbAnalysisType") \
    X(cmbMedia, "cmbMedia") \
    X(AnalyteComboBox, "AnalyteComboBox") \
    X(LabelCombo, "LabelCombo") \
    X(pbxColorLegend, "pbxColorLegend") \
    X(GraphicsPictureBox, "GraphicsPictureBox")

// The control panel's governed controls, tab by tab.
#define PLEXA_PANEL_CONTROLS(X) \
    X(Label1_0, "Label1(0)") \
    X(Label1_1, "Label1(1)") \
    X(Label1_2, "Label1(2)") \
    X(Label1_6, "Label1(6)") \
    X(Label1_7, "Label1(7)") \
    X(Label1_8, "Label1(8)") \
    X(Label1_9, "Label1(9)") \
    X(Label1_10, "Label1(10)") \
    X(Label1_11, "Label1(11)") \
    X(Label1_12, "Label1(12)") \
    X(Label1_13, "Label1(13)") \
    X(Label1_14, "Label1(14)") \
    X(Label1_15, "Label1(15)") \
    X(Label2_0, "Label2(0)") \
    X(grdPointInformation, "grdPointInformation") \
    X(DateFrame, "DateFrame") \
    X(optAllDates, "optAllDates") \
    X(optDateRange, "optDateRange") \
    X(cmbRecentDates, "cmbRecentDates") \
    X(Command6, "Command6") \
    X(Command7, "Command7") \
    X(NonDetectFrame, "NonDetectFrame") \
    X(NonDetectOption_0, "NonDetectOption(0)") \
    X(NonDetectOption_1, "NonDetectOption(1)") \
    X(NonDetectOption_2, "NonDetectOption(2)") \
    X(Frame3, "Frame3") \
    X(optDuplicate_0, "optDuplicate(0)") \
    X(optDuplicate_1, "optDuplicate(1)") \
    X(optDuplicate_2, "optDuplicate(2)") \
    X(optDuplicate_3, "optDuplicate(3)") \
    X(optValue_0, "optValue(0)") \
    X(optValue_1, "optValue(1)") \
    X(optValue_2, "optValue(2)") \
    X(IntervaList, "IntervaList") \
    X(cmbIntervalType, "cmbIntervalType") \
    X(cmdNewInterval, "cmdNewInterval") \
    X(cmdEditInterval, "cmdEditInterval") \
    X(cmdDeleteInterval, "cmdDeleteInterval") \
    X(chkIncludeOnlyRegisteredContaminants, "chkIncludeOnlyRegisteredContaminants") \
    X(grdVariographyParameters, "grdVariographyParameters") \
    X(cmbDirection, "cmbDirection") \
    X(Label4, "Label4") \
    X(cmbCutoff, "cmbCutoff") \
    X(Label5, "Label5") \
    X(cmdEditIndicatorCutoffs, "cmdEditIndicatorCutoffs") \
    X(cmbFirstCorrelationModel, "cmbFirstCorrelationModel") \
    X(Label7, "Label7") \
    X(cmbSecondCorrelationModel, "cmbSecondCorrelationModel") \
    X(grdCorrelationModelParameters, "grdCorrelationModelParameters") \
    X(txtNugget, "txtNugget") \
    X(Label6, "Label6") \
    X(cmbInterpolationMethod, "cmbInterpolationMethod") \
    X(GridFrame, "GridFrame") \
    X(SizeBox_0, "SizeBox(0)") \
    X(SizeBox_1, "SizeBox(1)") \
    X(SizeBox_2, "SizeBox(2)") \
    X(SearchDesignFrame, "SearchDesignFrame") \
    X(SearchParametersTextBox_0, "SearchParametersTextBox(0)") \
    X(SearchParametersTextBox_1, "SearchParametersTextBox(1)") \
    X(SearchParametersTextBox_2, "SearchParametersTextBox(2)") \
    X(SearchParametersTextBox_3, "SearchParametersTextBox(3)") \
    X(SearchParametersTextBox_4, "SearchParametersTextBox(4)") \
    X(SearchParametersTextBox_5, "SearchParametersTextBox(5)") \
    X(SearchParametersTextBox_6, "SearchParametersTextBox(6)") \
    X(SearchParametersTextBox_7, "SearchParametersTextBox(7)") \
    X(SearchParametersTextBox_8, "SearchParametersTextBox(8)") \
    X(PowerTextBox, "PowerTextBox") \
    X(chkUseOnlySelectedData, "chkUseOnlySelectedData") \
    X(chkStartEstimationAtDepthZero, "chkStartEstimationAtDepthZero") \
    X(chkAssumeLogNormal, "chkAssumeLogNormal") \
    X(Label3, "Label3") \
    X(CustomCleanupGoalTextBox_1, "CustomCleanupGoalTextBox(1)") \
    X(DecisionFrameworkFrame, "DecisionFrameworkFrame") \
    X(DecisionFrameworkOption_0, "DecisionFrameworkOption(0)") \
    X(DecisionFrameworkOption_1, "DecisionFrameworkOption(1)") \
    X(Label8, "Label8") \
    X(txtPostRemedial, "txtPostRemedial") \
    X(labelConfidence, "labelConfidence") \
    X(RemedialConfidenceTextBox, "RemedialConfidenceTextBox") \
    X(Frame1, "Frame1") \
    X(CostParameterTextBox_0, "CostParameterTextBox(0)") \
    X(fEcoDecisionFrame, "fEcoDecisionFrame") \
    X(optEcoDecisionBenchmarkBased, "optEcoDecisionBenchmarkBased") \
    X(optEcoDecisionDoseBased, "optEcoDecisionDoseBased") \
    X(txtDoseCriteria, "txtDoseCriteria") \
    X(Label15_0, "Label15(0)") \
    X(NumberOfNewSamplesTextBox, "NumberOfNewSamplesTextBox") \
    X(PercentileRankParameterTextBox, "PercentileRankParameterTextBox") \
    X(SamplingDesignFrame, "SamplingDesignFrame") \
    X(cmbJudgementalDesign, "cmbJudgementalDesign") \
    X(NewSamplesOption_1, "NewSamplesOption(1)") \
    X(NewSamplesOption_2, "NewSamplesOption(2)") \
    X(NewSamplesOption_3, "NewSamplesOption(3)") \
    X(NewSamplesOption_4, "NewSamplesOption(4)") \
    X(NewSamplesOption_5, "NewSamplesOption(5)") \
    X(NewSamplesOption_6, "NewSamplesOption(6)") \
    X(NewSampleSeparationCheckbox, "NewSampleSeparationCheckbox") \
    X(NewSampleSeparationDistanceTextBox, "NewSampleSeparationDistanceTextBox") \
    X(chkPrintLayerWithNewSampleLocation, "chkPrintLayerWithNewSampleLocation")

// The ids 0 to 37 are toolbar keys, 38 to 135 main window controls and 136 to 234 panel controls;
// FileMenu is 38 and Label1_0 is 136. An entry inserted in the middle shifts every id after it, so
// an id has a meaning only within one build; anything that must outlive the build has to keep the
// object name. The enum is scoped, so using an id as an index takes an explicit cast:
// std::size_t(Ctl::SaveTool) is 1.
enum class Ctl : std::uint16_t {
// Keeps the identifier and drops the text, so the entry for SizeBox(2) becomes SizeBox_2 and a
// comma. The comma has to come from here, because the lists put nothing between their entries, and
// the last one also separates the panel controls from Count.
#define PLEXA_CONTROL_ID(id, name) id,
    // An identifier used twice, even in two different lists, stops the build here as a redeclared
    // enumerator, so the toolbar's PointDose and the menu's mnuPointDose need different spellings.
    // A repeated name text is not caught this way. Elements of one control array stand next to
    // each other in the lists and so get consecutive ids; a new element belongs directly beside
    // its siblings.
    PLEXA_TOOLBAR_KEYS(PLEXA_CONTROL_ID) PLEXA_MAIN_WINDOW_CONTROLS(PLEXA_CONTROL_ID) PLEXA_PANEL_CONTROLS(PLEXA_CONTROL_ID)
#undef PLEXA_CONTROL_ID
    Count
};

// Count has no value of its own and takes the one after the last entry: 38 + 98 + 99 = 235. An
// array of this size has an element for each control but none for Ctl::Count, the answer for an
// unknown name or a missing label. Compare a looked-up id with Ctl::Count before indexing, or the
// access lands one past the end.
inline constexpr std::size_t ControlCount = std::size_t(Ctl::Count);
// Written by hand, unlike ControlCount, so it must change together with PLEXA_TOOLBAR_KEYS.
// Because the toolbar list is expanded first, the key at position n has the id n - 1: position 1
// is OpenTool with id 0, and position 38 is NewSampleTool with id 37. An id below this number is
// therefore a toolbar key.
inline constexpr int ToolbarKeyCount = 38;
// The report-name items mnuReportName(0) to (5): item 0 is the design-time one.
inline constexpr int ReportNameItemCount = 6;

// The object name of a control ("NewSamplesOption(6)").
const char* ControlName(Ctl control);
// The id of an object name; Ctl::Count when the registry does not hold it.
Ctl ControlByName(const QString& name);

// Key n (1 to 38) of TheMainToolBar; element i of a control array.
Ctl ToolbarKey(int position);
// Counts from 0, unlike ToolbarKey, and ReportNameItemCount is the exclusive upper bound. The six
// items have the ids 111 to 116. A seventh item needs an entry right after mnuReportName_5 and a
// higher count.
Ctl ReportNameItem(int index);
// The ids are consecutive although the indices are not: indices 0 to 2 have the ids 136 to 138,
// index 6 follows with 139, and index 15 has 148. From 6 on, the id is that of Label1_0 plus index
// minus 3; adding the plain index 6 would give 142, which is Label1_9. A loop over 0 to 15 meets
// Ctl::Count three times and has to skip it.
Ctl Label1(int index); // Ctl::Count for the missing indices 3 to 5
// Indices 0 to 2, ids 189 to 191. PanelControl has a string of the same name, as it has for the
// next two functions, so code that includes both headers should qualify the string rather than
// import that namespace, which would make the plain name ambiguous.
Ctl SizeBox(int index);
// Indices 0 to 8, ids 193 to 201. The neighbouring ids belong to other controls, SearchDesignFrame
// before and PowerTextBox after, so stepping past either end by arithmetic on ids gives a valid id
// of the wrong control.
Ctl SearchParametersTextBox(int index);
// Indices 1 to 6, ids 226 to 231, so option n is NewSamplesOption_1 plus n - 1; there is no
// element 0. The panel model reports -1 for a group without a selection, so check its answer
// before passing it on as an index.
Ctl NewSamplesOption(int index);

} // namespace uilogic
