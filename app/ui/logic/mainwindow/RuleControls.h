/*
 * Defines the controls once, as three X-macro lists of id, object name and caption, from which
 * come the Ctl enum here and the two lookup tables in RuleControls.cpp. Every expansion takes the
 * lists in the same order, so an enum value is also the index into both tables. Callers start from
 * an id, or get one from an object name, a toolbar position or an array index, and pass it to
 * ControlName or ControlCaption. Ctl::Count is both the number of controls and the answer for "no
 * such control", for which those two functions return an empty string.
 */
#pragma once

// Every control the enablement rules touch, as one fixed registry indexed by a small id, so
// the pass that runs after every command works on an array and allocates nothing. The names
// are the object names of the widgets and actions; an element of a control array carries its
// index ("SizeBox(2)"). Label1 has the indices 0, 1, 2 and 6 to 15 only.
//
// Each control also carries the caption it is designed with, so a binder that builds the
// windows from the registry shows the texts users know (spelling slips included: they are
// what users search for). Keys, lists, boxes, grids, separators and the report-name items
// have none: keys show tool tips, lists are filled at run time, and the report items take
// the names of the open reports.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace uilogic {

// The 38 keys of TheMainToolBar, in toolbar order.
#define PLEXA_TOOLBAR_KEYS(X) \
    X(OpenTool, "OpenTool", "") \
    X(SaveTool, "SaveTool", "") \
    X(PrintTool, "PrintTool", "") \
    X(CopyToFileTool, "CopyToFileTool", "") \
    X(AddToReport, "AddToReport", "") \
    X(CopyTool, "CopyTool", "") \
    X(SelectTool, "SelectTool", "") \
    X(SpaceDefinitionManagerTool, "SpaceDefinitionManagerTool", "") \
    X(LowerLevelTool, "LowerLevelTool", "") \
    X(HigherLevelTool, "HigherLevelTool", "") \
    X(InformationTool, "InformationTool", "") \
    X(StatisticsTool, "StatisticsTool", "") \
    X(TableScreenTool, "TableScreenTool", "") \
    X(DataRiskTool, "DataRiskTool", "") \
    X(EmptyFilePlot, "EmptyFilePlot", "") \
    X(DataTool, "DataTool", "") \
    X(ScreenTool, "ScreenTool", "") \
    X(PointRiskTool, "PointRiskTool", "") \
    X(PointDose, "PointDose", "") \
    X(Variography, "Variography", "") \
    X(GridTool, "GridTool", "") \
    X(EstimationTool, "EstimationTool", "") \
    X(ProbabilityTool, "ProbabilityTool", "") \
    X(VarianceTool, "VarianceTool", "") \
    X(RiskTool, "RiskTool", "") \
    X(DoseMap, "DoseMap", "") \
    X(PriorMu, "PriorMu", "") \
    X(PriorSigma, "PriorSigma", "") \
    X(KavrinBayesianProbabilityMap, "KavrinBayesianProbabilityMap", "") \
    X(KavrinBayesianVariance, "KavrinBayesianVariance", "") \
    X(KavrinOrdinaryKrigingProbability, "KavrinOrdinaryKrigingProbability", "") \
    X(KavrinOrdinaryKrigingVariance, "KavrinOrdinaryKrigingVariance", "") \
    X(KavrinAlpha, "KavrinAlpha", "") \
    X(KavrinBeta, "KavrinBeta", "") \
    X(KavrinPseudoSamples, "KavrinPseudoSamples", "") \
    X(RemedialTool, "RemedialTool", "") \
    X(CostTool, "CostTool", "") \
    X(NewSampleTool, "NewSampleTool", "")

// The main window's menus and items, its selectors and the two boxes of the map window.
#define PLEXA_MAIN_WINDOW_CONTROLS(X) \
    X(FileMenu, "FileMenu", "File") \
    X(OpenWorkspaceMenu, "OpenWorkspaceMenu", "Open") \
    X(CloseMenu, "CloseMenu", "Close") \
    X(SaveAsMenu, "SaveAsMenu", "Save As . . .") \
    X(PageSetupMenu, "PageSetupMenu", "Page Setup") \
    X(SaveWorkspace, "SaveWorkspace", "Save") \
    X(PrintMenu, "PrintMenu", "Print") \
    X(ExitMenu, "ExitMenu", "Exit") \
    X(ViewMenu, "ViewMenu", "View") \
    X(ControlPanelMenu, "ControlPanelMenu", "Control Panel") \
    X(mnuLegendManager, "mnuLegendManager", "Legend Manager") \
    X(mnuViewThreeD, "mnuViewThreeD", "View True 3d Model") \
    X(GraphicsMenu, "GraphicsMenu", "Graphics") \
    X(ShowHistogramMenu, "ShowHistogramMenu", "Show Histogram") \
    X(SetCircleRadiusMenu, "SetCircleRadiusMenu", "Set Circle Radius") \
    X(SeparatorBar5, "SeparatorBar5", "") \
    X(PerspectiveMenu, "PerspectiveMenu", "Perspective") \
    X(EastingNorthingMenu, "EastingNorthingMenu", "Easting-Northing") \
    X(EastingDepthMenu, "EastingDepthMenu", "Easting-Depth") \
    X(NorthingDepthMenu, "NorthingDepthMenu", "Northing-Depth") \
    X(LowerLevelMenu, "LowerLevelMenu", "Lower Level (-)") \
    X(HigherLevelMenu, "HigherLevelMenu", "Higher Level (+)") \
    X(MapsMenu, "MapsMenu", "Maps") \
    X(DataMenu, "DataMenu", "Data") \
    X(DataScreenMenu, "DataScreenMenu", "Data Screen") \
    X(PointRiskMenu, "PointRiskMenu", "Point Risk") \
    X(mnuPointDose, "mnuPointDose", "Point Dose") \
    X(mnuCovararanceModel, "mnuCovararanceModel", "Covariance Model") \
    X(GridMenu, "GridMenu", "Grid") \
    X(EstimationMenu, "EstimationMenu", "Estimation") \
    X(ProbabilityMenu, "ProbabilityMenu", "Probability") \
    X(VarianceMenu, "VarianceMenu", "Variance") \
    X(RiskMenu, "RiskMenu", "Risk") \
    X(mnuDoseMap, "mnuDoseMap", "Dose") \
    X(RemedialMenu, "RemedialMenu", "Area of Concern") \
    X(CostMenu, "CostMenu", "Cost") \
    X(NewSampleMenu, "NewSampleMenu", "New Samples") \
    X(mnuSetup, "mnuSetup", "Setup") \
    X(mnuHumanHealthRiskSetup, "mnuHumanHealthRiskSetup", "Human Health Risk") \
    X(mnuEcologicalRiskSetup, "mnuEcologicalRiskSetup", "Ecological Risk") \
    X(mnuOstrel, "mnuOstrel", "Custom . . .") \
    X(mnuHumanHealthRisk, "mnuHumanHealthRisk", "Human Health") \
    X(CalculateRBGsMenu, "CalculateRBGsMenu", "PRG Table") \
    X(ScreenMenu, "ScreenMenu", "PRG Screen Table") \
    X(DataRiskMenu, "DataRiskMenu", "Risk Table") \
    X(separatorbar23, "separatorbar23", "Configure Human Health") \
    X(mnuTargetRisk, "mnuTargetRisk", "Target Risk") \
    X(ToxicologicalLinkMenu, "ToxicologicalLinkMenu", "Rematch This Contaminant") \
    X(ScenarioParametersMenu, "ScenarioParametersMenu", "Scenario Parameters") \
    X(ToxicologicalParametersMenu, "ToxicologicalParametersMenu", "Toxicological Parameters") \
    X(mnuEcological, "mnuEcological", "Ecological") \
    X(mnuViewBenchmarks, "mnuViewBenchmarks", "Benchmark Table") \
    X(mnuBenchmarkScreen, "mnuBenchmarkScreen", "Benchmark Screens") \
    X(mnuCalculateRatios, "mnuCalculateRatios", "Benchmark Ratios") \
    X(mnuShowBenchmarkHistogram, "mnuShowBenchmarkHistogram", "Benchmark Histogram") \
    X(mnuShowDailyExposureDose, "mnuShowDailyExposureDose", "Show Daily Exposure Dose") \
    X(mnuSingleContaminantRematch, "mnuSingleContaminantRematch", "Rematch This Contaminant") \
    X(mnuCustom, "mnuCustom", "Custom") \
    X(mnuViewCustomValues, "mnuViewCustomValues", "Custom Values Table") \
    X(mnuScreenAgainstCustomValues, "mnuScreenAgainstCustomValues", "Custom Screen Table") \
    X(mnuRematchThisContaminant, "mnuRematchThisContaminant", "Rematch This Contaminant") \
    X(GISMenu, "GISMenu", "GIS") \
    X(LoadDXFMenu, "LoadDXFMenu", "Layer Control") \
    X(ShowGISMenu, "ShowGISMenu", "Show Layers") \
    X(mnureports, "mnureports", "Reports") \
    X(mnuNewReport, "mnuNewReport", "New Report") \
    X(mnuOpenReport, "mnuOpenReport", "Open Report") \
    X(mnuSaveReport, "mnuSaveReport", "Save Report") \
    X(mnuSaveAllReports, "mnuSaveAllReports", "Save All Reports") \
    X(mnuCloseReport, "mnuCloseReport", "Close Report") \
    X(mnuUpdateReportWindow, "mnuUpdateReportWindow", "Update Report Window") \
    X(mnuPrintReport, "mnuPrintReport", "Print Report") \
    X(NoteBookMenu, "NoteBookMenu", "Show Report Viewer") \
    X(mnuReportName_0, "mnuReportName(0)", "") \
    X(mnuReportName_1, "mnuReportName(1)", "") \
    X(mnuReportName_2, "mnuReportName(2)", "") \
    X(mnuReportName_3, "mnuReportName(3)", "") \
    X(mnuReportName_4, "mnuReportName(4)", "") \
    X(mnuReportName_5, "mnuReportName(5)", "") \
    X(ToolsMenu, "ToolsMenu", "Tools") \
    X(SelectMenu, "SelectMenu", "Select") \
    X(StatisticsMenu, "StatisticsMenu", "Statistics") \
    X(InformationMenu, "InformationMenu", "Information") \
    X(SpaceDefinitionManagerMenu, "SpaceDefinitionManagerMenu", "Space Definition Manager") \
    X(ContaminantMangerMenu, "ContaminantMangerMenu", "Contaminant Manager") \
    X(mnuEditData, "mnuEditData", "Edit Data . . .") \
    X(mnuAddANewContaminant, "mnuAddANewContaminant", "Add A New Contaminant") \
    X(mnuAddProfessionalJudgmentData, "mnuAddProfessionalJudgmentData", "Add Professional Judgment Data") \
    X(mnuChangeSoftModel, "mnuChangeSoftModel", "Change Hard Data") \
    X(mnuAddAsNewPrior, "mnuAddAsNewPrior", "Add As New Prior") \
    X(HelpMenu, "HelpMenu", "Help") \
    X(ZoomMenu, "ZoomMenu", "Zoom In") \
    X(cmbAnalysisType, "cmbAnalysisType", "") \
    X(cmbMedia, "cmbMedia", "") \
    X(AnalyteComboBox, "AnalyteComboBox", "") \
    X(LabelCombo, "LabelCombo", "") \
    X(pbxColorLegend, "pbxColorLegend", "") \
    X(GraphicsPictureBox, "GraphicsPictureBox", "")

// The control panel's governed controls, tab by tab.
#define PLEXA_PANEL_CONTROLS(X) \
    X(Label1_0, "Label1(0)", "Width") \
    X(Label1_1, "Label1(1)", "Length") \
    X(Label1_2, "Label1(2)", "Depth") \
    X(Label1_6, "Label1(6)", "Maj Radius") \
    X(Label1_7, "Label1(7)", "Min Data") \
    X(Label1_8, "Label1(8)", "Max Data") \
    X(Label1_9, "Label1(9)", "XY Angle") \
    X(Label1_10, "Label1(10)", "Z Angle") \
    X(Label1_11, "Label1(11)", "Rotation") \
    X(Label1_12, "Label1(12)", "Min Radius") \
    X(Label1_13, "Label1(13)", "Octant") \
    X(Label1_14, "Label1(14)", "V Radius") \
    X(Label1_15, "Label1(15)", "Power") \
    X(Label2_0, "Label2(0)", "Cost per Block") \
    X(grdPointInformation, "grdPointInformation", "") \
    X(DateFrame, "DateFrame", "Data Query") \
    X(optAllDates, "optAllDates", "All") \
    X(optDateRange, "optDateRange", "Interval") \
    X(cmbRecentDates, "cmbRecentDates", "") \
    X(Command6, "Command6", "Add") \
    X(Command7, "Command7", "Delete") \
    X(NonDetectFrame, "NonDetectFrame", "Non Detects") \
    X(NonDetectOption_0, "NonDetectOption(0)", "Use zero") \
    X(NonDetectOption_1, "NonDetectOption(1)", "Use half the detection limit.") \
    X(NonDetectOption_2, "NonDetectOption(2)", "Use the full detection limit.") \
    X(Frame3, "Frame3", "Duplicate Data") \
    X(optDuplicate_0, "optDuplicate(0)", "Use all values.") \
    X(optDuplicate_1, "optDuplicate(1)", "Use only detected values.") \
    X(optDuplicate_2, "optDuplicate(2)", "Use most recent detected value.") \
    X(optDuplicate_3, "optDuplicate(3)", "Use most recent value.") \
    X(optValue_0, "optValue(0)", "Use maximum") \
    X(optValue_1, "optValue(1)", "Use average") \
    X(optValue_2, "optValue(2)", "Use minimum") \
    X(IntervaList, "IntervaList", "") \
    X(cmbIntervalType, "cmbIntervalType", "") \
    X(cmdNewInterval, "cmdNewInterval", "New") \
    X(cmdEditInterval, "cmdEditInterval", "Edit") \
    X(cmdDeleteInterval, "cmdDeleteInterval", "Delete") \
    X(chkIncludeOnlyRegisteredContaminants, "chkIncludeOnlyRegisteredContaminants", "Show only registered contaminants.") \
    X(grdVariographyParameters, "grdVariographyParameters", "") \
    X(cmbDirection, "cmbDirection", "") \
    X(Label4, "Label4", "Variogram") \
    X(cmbCutoff, "cmbCutoff", "") \
    X(Label5, "Label5", "Type") \
    X(cmdEditIndicatorCutoffs, "cmdEditIndicatorCutoffs", "Edit") \
    X(cmbFirstCorrelationModel, "cmbFirstCorrelationModel", "") \
    X(Label7, "Label7", "Model") \
    X(cmbSecondCorrelationModel, "cmbSecondCorrelationModel", "") \
    X(grdCorrelationModelParameters, "grdCorrelationModelParameters", "") \
    X(txtNugget, "txtNugget", "") \
    X(Label6, "Label6", "Nugget") \
    X(cmbInterpolationMethod, "cmbInterpolationMethod", "") \
    X(GridFrame, "GridFrame", "Grid Block Size") \
    X(SizeBox_0, "SizeBox(0)", "") \
    X(SizeBox_1, "SizeBox(1)", "") \
    X(SizeBox_2, "SizeBox(2)", "") \
    X(SearchDesignFrame, "SearchDesignFrame", "Search Neighorhood") \
    X(SearchParametersTextBox_0, "SearchParametersTextBox(0)", "") \
    X(SearchParametersTextBox_1, "SearchParametersTextBox(1)", "") \
    X(SearchParametersTextBox_2, "SearchParametersTextBox(2)", "") \
    X(SearchParametersTextBox_3, "SearchParametersTextBox(3)", "") \
    X(SearchParametersTextBox_4, "SearchParametersTextBox(4)", "") \
    X(SearchParametersTextBox_5, "SearchParametersTextBox(5)", "") \
    X(SearchParametersTextBox_6, "SearchParametersTextBox(6)", "") \
    X(SearchParametersTextBox_7, "SearchParametersTextBox(7)", "") \
    X(SearchParametersTextBox_8, "SearchParametersTextBox(8)", "") \
    X(PowerTextBox, "PowerTextBox", "") \
    X(chkUseOnlySelectedData, "chkUseOnlySelectedData", "Use only selected data.") \
    X(chkStartEstimationAtDepthZero, "chkStartEstimationAtDepthZero", "Start Estimation at Depth Zero") \
    X(chkAssumeLogNormal, "chkAssumeLogNormal", "Assume lognormal") \
    X(Label3, "Label3", "General Analysis Goal") \
    X(CustomCleanupGoalTextBox_1, "CustomCleanupGoalTextBox(1)", "") \
    X(DecisionFrameworkFrame, "DecisionFrameworkFrame", "Decision Scale") \
    X(DecisionFrameworkOption_0, "DecisionFrameworkOption(0)", "Block") \
    X(DecisionFrameworkOption_1, "DecisionFrameworkOption(1)", "Site") \
    X(Label8, "Label8", "Post Concentration") \
    X(txtPostRemedial, "txtPostRemedial", "") \
    X(labelConfidence, "labelConfidence", "Block Scale Confidence") \
    X(RemedialConfidenceTextBox, "RemedialConfidenceTextBox", "") \
    X(Frame1, "Frame1", "Cost ") \
    X(CostParameterTextBox_0, "CostParameterTextBox(0)", "") \
    X(fEcoDecisionFrame, "fEcoDecisionFrame", "Eco Decisions") \
    X(optEcoDecisionBenchmarkBased, "optEcoDecisionBenchmarkBased", "Based on Benchmark") \
    X(optEcoDecisionDoseBased, "optEcoDecisionDoseBased", "Based on Dose") \
    X(txtDoseCriteria, "txtDoseCriteria", "") \
    X(Label15_0, "Label15(0)", "Number of New Samples") \
    X(NumberOfNewSamplesTextBox, "NumberOfNewSamplesTextBox", "") \
    X(PercentileRankParameterTextBox, "PercentileRankParameterTextBox", "") \
    X(SamplingDesignFrame, "SamplingDesignFrame", "Sample Design") \
    X(cmbJudgementalDesign, "cmbJudgementalDesign", "") \
    X(NewSamplesOption_1, "NewSamplesOption(1)", "Estimate Rank") \
    X(NewSamplesOption_2, "NewSamplesOption(2)", "Percentile Rank") \
    X(NewSamplesOption_3, "NewSamplesOption(3)", "Uncertainty") \
    X(NewSamplesOption_4, "NewSamplesOption(4)", "Variance Rank") \
    X(NewSamplesOption_5, "NewSamplesOption(5)", "Adaptive Fill") \
    X(NewSamplesOption_6, "NewSamplesOption(6)", "Judgmental") \
    X(NewSampleSeparationCheckbox, "NewSampleSeparationCheckbox", "Separate by at least") \
    X(NewSampleSeparationDistanceTextBox, "NewSampleSeparationDistanceTextBox", "") \
    X(chkPrintLayerWithNewSampleLocation, "chkPrintLayerWithNewSampleLocation", "Show sample depth value")

// An id's value is its place in the joined lists, counted from 0: OpenTool is 0, NewSampleTool is
// 37 and FileMenu, the first entry of the second list, is 38. Inserting, removing or moving an
// entry renumbers the ones after it, so a number kept outside the program could come to mean
// another control, while an unchanged object name still finds its entry through ControlByName.
enum class Ctl : std::uint16_t {
// Keeps only the first argument, so X(SaveTool, "SaveTool", "") becomes the enumerator SaveTool
// and a comma. The id must be a valid identifier, which is why Label1(6) is written Label1_6 here
// while its object name keeps the parentheses. Ids must also be unique across all three lists. A
// repeated id does not compile, but a repeated object name does, and ControlByName would then
// return only the first of the two.
#define PLEXA_CONTROL_ID(id, name, caption) id,
    // The order of the three lists must match the expansions that fill Names and Captions.
    // Swapping two lists in just one place still compiles, since the total stays the same, but
    // pairs ids with the wrong texts. A new entry in an existing list reaches the enum and both
    // tables by itself. A fourth list has to be added to all three expansions: added only here, it
    // would leave null pointers at the end of both tables, because std::array fills missing
    // elements with null.
    PLEXA_TOOLBAR_KEYS(PLEXA_CONTROL_ID) PLEXA_MAIN_WINDOW_CONTROLS(PLEXA_CONTROL_ID) PLEXA_PANEL_CONTROLS(PLEXA_CONTROL_ID)
#undef PLEXA_CONTROL_ID
    Count
};

// Count follows the last control, so its value equals the number of entries and grows with the
// lists. It sizes both tables and bounds the search in ControlByName. Valid ids run from 0 to
// ControlCount - 1. Since Ctl has a fixed underlying type, a cast can also produce a value above
// Count; ControlName and ControlCaption compare with Count before they index, so such a value
// yields an empty string as well.
inline constexpr std::size_t ControlCount = std::size_t(Ctl::Count);
// Written by hand, so it has to change together with PLEXA_TOOLBAR_KEYS. ToolbarKeyControl uses it
// as its upper bound: position 38 becomes offset 37 and gives NewSampleTool, while position 39
// becomes offset 38 and gives Ctl::Count. With a larger number here, position 39 would return
// FileMenu, the first entry of the next list; with a smaller one, the last keys could no longer be
// reached by position.
inline constexpr int ToolbarKeyCount = 38;
// The report-name items mnuReportName(0) to (5): item 0 is the one the menu is built with.
inline constexpr int ReportNameItemCount = 6;

// The object name of a control ("NewSamplesOption(6)").
const char* ControlName(Ctl control);
// The caption a control is built with ("Judgmental"); "" for one that has none.
const char* ControlCaption(Ctl control);
// The id of an object name; Ctl::Count when the registry does not hold it.
Ctl ControlByName(const QString& name);

// Key n (1 to 38) of TheMainToolBar; element i of a control array.
Ctl ToolbarKeyControl(int position);
// The result is mnuReportName_0 plus the index, which works because the six items stand side by
// side in the main window list. ReportNameItem(5) gives mnuReportName_5. For -1 and 6 the range
// check gives Ctl::Count, where plain addition would land on NoteBookMenu and ToolsMenu. A further
// item needs an entry directly after mnuReportName_5 and a higher ReportNameItemCount.
Ctl ReportNameItem(int index);
// The indices have a gap but the ids do not: Label1_6 directly follows Label1_2 in the panel list.
// The two runs are therefore mapped separately, each from its own first id. Label1(2) is Label1_0
// plus 2, and Label1(8) is Label1_6 plus 2, the label captioned "Max Data". Adding 8 to Label1_0
// would give Label1_11 instead, captioned "Rotation". Entries inside either run must stay in
// ascending order with nothing between them.
Ctl Label1(int index); // Ctl::Count for the missing indices 3 to 5
// Takes 0 to 2 and gives Ctl::Count otherwise; without that bound, index 3 would name
// SearchDesignFrame, the entry after SizeBox_2. The length 3 is a literal in RuleControls.cpp, so
// another box needs both an entry right after SizeBox_2 and a change to that literal.
Ctl SizeBox(int index);
// Takes 0 to 8, again with the length as a literal in RuleControls.cpp. The nine entries must stay
// consecutive: if PowerTextBox, which now follows the last one, were moved in front of
// SearchParametersTextBox_4, index 4 would return the power box and the later indices would each
// be one entry off. These boxes have empty captions, so only ControlName tells them apart, as in
// "SearchParametersTextBox(4)".
Ctl SearchParametersTextBox(int index);
// This array counts from 1, so one is subtracted before the range check. NewSamplesOption(1) has
// offset 0 and gives the option captioned "Estimate Rank"; NewSamplesOption(6) has offset 5 and
// gives "Judgmental". Both 0 and 7 give Ctl::Count, since their offsets are -1 and 6. A caller
// that holds a zero-based choice must add one first, or its first choice finds no control and each
// later one names the option before the one meant.
Ctl NewSamplesOption(int index);

} // namespace uilogic
