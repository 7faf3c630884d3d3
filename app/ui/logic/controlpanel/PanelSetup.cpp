/*
 * Brings the control panel and the main window's selectors in line with the open workspace, and
 * can disable both. SetupAnalyzeForm is the entry point: it runs a fixed chain of steps, and
 * FullSetup joins in only while ControlPanelNeedsSetup is up. The steps share their results
 * through ProgramState, so their order matters: lists are refilled before a row is picked, and the
 * interpolation scheme is corrected before the form shows it. The remaining functions each fill
 * one list or frame and can also be called on their own.
 */
#include "app/ui/logic/controlpanel/PanelSetup.h"

#include "app/modelling/maps/modMapProducts.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/controlpanel/DataTab.h"
#include "app/ui/logic/controlpanel/GeospatialTab.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/controlpanel/PanelFill.h"
#include "app/ui/logic/mainwindow/RuleControls.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/query/modNameSorting.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/dao/DaoError.h"

#include <exception>
#include <functional>

namespace uilogic {

namespace {

// The program adds four fields of its own to the imported columns of "Selected Data".
constexpr int FieldsAddedToSelectedData = 4;

QString Element(const QString& array, int i) { return ControlStateModel::ElementName(array, i); }

// Runs one step of the set-up; a tolerant step's failure is dropped and the next step runs.
bool Step(bool tolerant, const std::function<void()>& step)
{
    // With tolerant set, a failure still returns true, so a caller that returns on false goes on
    // to the next step. Only std::exception is caught; anything else passes through to the caller.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return tolerant;
    }
}

void SelectFirst(SelectorList& list)
{
    // An empty list gets -1, so a caller can tell from ListIndex whether there is a row to act on.
    list.ListIndex = list.Items.isEmpty() ? -1 : 0;
}

// The key of the first picture: the block grid stays only when its block sizes are set.
QString FirstPictureKey(ProgramState& s)
{
    const qint32 medium = CurrentMedium(s);
    if (medium == modProfessionalJudgmentData::kProfessionalJudgmentMedium)
        return QStringLiteral("PriorMu");
    if (s.PictureContent != modMapProducts::GridPictureContent)
        return QStringLiteral("DataTool");
    // The verdict goes into the shared program state as well as into the returned key. The two
    // returns above leave the previous verdict as it was.
    s.LastCheckPassed = false;
    if (const auto p = GeospatialParametersOf(s, s.CurrentContaminantIndex)) {
        // An unset size (-999) is no block size: only positive sizes make a grid.
        const bool horizontal = p->XSize() > 0 && p->YSize() > 0;
        // The vertical size counts only for 3-D data: sizes 10, 10 and -999 give the grid for 2-D
        // data and the data picture for 3-D data.
        if (horizontal && (!s.DataIsThreeDimensional || p->ZSize() > 0))
            s.LastCheckPassed = true;
    }
    return s.LastCheckPassed ? QStringLiteral("GridTool") : QStringLiteral("DataTool");
}

// Chooses the levels the pictures start on. In a three-dimensional framework with a finished
// polygon the last XY level is taken up again; otherwise the levels start at 1.
void SetLevels(ProgramState& s)
{
    const long c = s.CurrentContaminantIndex;
    if (s.ThreeDimensionalFramework && s.PolygonIsFinished) {
        // These two picture contents keep their level in one program-wide value. The others keep
        // it per contaminant, so the write needs the element check.
        if (s.PictureContent == 1 || s.PictureContent == 18)
            s.CurrentXYDataLevel = s.LastXYLevel;
        else if (HasElement(s.CurrentZLayerIndex, c))
            s.CurrentZLayerIndex(c) = s.LastXYLevel;
    } else if (s.ThreeDimensionalFramework) {
        s.CurrentXYDataLevel = 1;
        s.CurrentXZDataLevel = 1;
        s.CurrentYZDataLevel = 1;
    } else {
        s.CurrentXYDataLevel = 1;
        if (HasElement(s.CurrentZLayerIndex, c))
            s.CurrentZLayerIndex(c) = 1;
    }
}

// Refills what depends on the workspace as a whole. An exception before ControlPanelNeedsSetup is
// lowered leaves through the caller's strict Step and keeps the flag up, so the next
// SetupAnalyzeForm tries the full set-up again.
void FullSetup(ControlPanelModel& panel, ControlStateModel& panelStates, const PanelSetupCalls& calls, ProgramState& s)
{
    MainWindowSelectors& main = calls.Main;
    // Until the flag is lowered a failure ends the set-up, as in a light set-up.
    const long timeColumn = HasElement(s.PrimaryDataColumns, 8) ? s.PrimaryDataColumns(8) : s.TotalNumberOfImportColumns + 1;
    // Data without dates have no interval: the list keeps nothing of a workspace open before.
    if (timeColumn > s.TotalNumberOfImportColumns)
        FillRecentTimeIntervalComboBox(panel, runtime::Array1<QString>());
    else if (FillRecentTimeIntervalComboBox(panel, s.RecentDateQueries))
        calls.DataTab.cmbRecentDates_Click();
    // The order of the three rows is fixed: ShowLevelsOfSelectedAxis reads rows 0, 1 and 2 as X, Y
    // and Z.
    panel.ClearList(DataTabControl::cmbIntervalType);
    for (const char* axis : {"X Levels", "Y Levels", "Z Levels"})
        panel.AddItem(DataTabControl::cmbIntervalType, QString::fromLatin1(axis));
    panel.SetListIndex(DataTabControl::cmbIntervalType, 0);
    calls.DataTab.cmbIntervalType_Click();
    main.EnableGraphicsPictureBox();
    FillInTheLabelComboBox(main.LabelCombo(), s);
    panel.SetChecked(DataTabControl::optAllDates, true);
    panel.SetChecked(DataTabControl::optDateRange, false);
    calls.DataTab.optAllDates_Click();
    SelectorList& labels = main.LabelCombo();
    // The row of "(None)": with 10 imported columns, rows 0 to 9 are the columns, row 10 is
    // "Plotted Value" and row 11 is "(None)". The range test below guards against a table whose
    // field count does not match the import count.
    const int none = int(s.TotalNumberOfImportColumns) + 1;
    if (none >= 0 && none < labels.Items.size()) {
        labels.ListIndex = none;
        main.LabelCombo_Click();
    }
    panel.SelectOption(PanelControl::NewSamplesOption, 6);
    // Lowered before the selectors are refilled, so a failure in one of those steps does not bring
    // the full set-up back on the next call.
    s.ControlPanelNeedsSetup = false;

    // From here every failing step is skipped: the selectors are refilled whatever fails.
    Step(true, [&] { main.FillInTheAnalysisTypeComboBox(); });
    // SetupAnalyzeForm fills the form again later, for whichever contaminant is current once the
    // selector handlers have run.
    Step(true, [&] {
        if (const auto p = GeospatialParametersOf(s, s.CurrentContaminantIndex))
            FillInTheForm(panel, *p, calls.Windows, s);
    });
    Step(true, [&] {
        if (s.MediaData && FillMediaComboBox(main.cmbMedia(), *s.MediaData))
            main.cmbMedia_Click();
    });
    // Refills the analyte list, so it has to come before the step that selects its first row.
    Step(true, [&] { ChangeTheAnalysisType(main.AnalyteComboBox(), s); });
    Step(true, [&] {
        SelectorList& analytes = main.AnalyteComboBox();
        if (!analytes.Items.isEmpty()) {
            // Assigning ListIndex only sets the row, so the handler is called explicitly. An empty
            // list skips both.
            analytes.ListIndex = 0;
            main.AnalyteComboBox_Click();
        }
    });
    Step(true, [&] {
        if (s.MediaData)
            main.ChangeTheMedia(s.MediaData->MediaID());
    });
    Step(true, [&] {
        ScopedFlag settingUp(panel.SettingUpDuplicatesFrame);
        if (s.DuplicatesData)
            SetUpDuplicatesFrame(panel, panelStates, *s.DuplicatesData);
    });
}

} // namespace

// Makes sure the current contaminant's scheme is one of the known methods. The rules are applied
// first, and the scheme is read only after they have run.
void DetermineInterpolantEligibility(WindowInterface& windows, ProgramState& s)
{
    windows.ApplyRules();
    const auto p = GeospatialParametersOf(s, s.CurrentContaminantIndex);
    if (!p)
        return;
    const qint32 scheme = p->ChosenInterpolationScheme();
    // The known schemes form one unbroken range from InverseDistance to NaturalNeighbor, so two
    // comparisons catch any value outside it, such as one never set.
    if (scheme < clsGeospatialParameters::InverseDistance || scheme > clsGeospatialParameters::NaturalNeighbor)
        p->setChosenInterpolationScheme(clsGeospatialParameters::NearestNeighbor);
}

// Runs a light or a full set-up through the same chain. In a light one the first failing step ends
// the function; in a full one a failing step is skipped, except in the strict part of FullSetup.
// The work is done by handlers and rules that change the program state, so later steps read that
// state afresh instead of relying on earlier copies.
void SetupAnalyzeForm(ControlPanelModel& panel, ControlStateModel& panelStates, const PanelSetupCalls& calls,
                      ProgramState& s)
{
    // Comes before the contaminant test, so it happens even when nothing else can be set up.
    calls.Main.MakeSpaceDefinitionKeyACheckButton();
    if (s.CurrentContaminantIndex <= 0)
        return;
    // Copied once, because FullSetup lowers the flag on its way. Reading the flag again later
    // would turn the remaining steps of a full set-up strict.
    const bool full = s.ControlPanelNeedsSetup;
    auto step = [&](const std::function<void()>& f) { return Step(full, f); };

    if (!step([&] { SetupConeForm(panel, s); }))
        return;
    // Strict even in a full set-up: what escapes FullSetup comes from the part before its flag is
    // lowered, and the steps below are not run on a half-prepared panel.
    if (full && !Step(false, [&] { FullSetup(panel, panelStates, calls, s); }))
        return;
    if (!step([&] {
            const qint32 option = modDatabaseOperations::ReadNondetectOption(s.WorkspaceDatabase);
            // A missing element counts as a column just past the imported ones: with 10 columns it
            // gives 11, and the test 10 >= 11 then disables the frame.
            const long detectColumn =
                HasElement(s.PrimaryDataColumns, 6) ? s.PrimaryDataColumns(6) : s.TotalNumberOfImportColumns + 1;
            ScopedFlag settingUp(panel.SettingUpNonDetectsFrame);
            SetUpNonDetectsFrame(panel, panelStates, s.TotalNumberOfImportColumns >= detectColumn, option);
        }))
        return;
    if (!step([&] { calls.Main.SetupReportWindowsMenu(); }))
        return;
    if (!step([&] { SetLevels(s); }))
        return;
    if (!step([&] {
            if (s.PictureProperties) {
                s.PictureProperties->ShowingXY = true;
                s.PictureProperties->ShowingXZ = false;
                s.PictureProperties->ShowingYZ = false;
            }
            if (s.PictureContent == 0)
                s.PictureContent = 1;
            s.ControlPanelSetupSuppressed = true;
        }))
        return;
    // Comes before the form is filled, so the method list and the mode tests below find a scheme
    // within the known range.
    if (!step([&] { DetermineInterpolantEligibility(calls.Windows, s); }))
        return;
    // Read here, not at the top, so that a contaminant picked by the selector handlers during a
    // full set-up is the one that gets filled and captioned.
    const long c = s.CurrentContaminantIndex;
    const bool pooled = c > s.NumberOfContaminants;
    if (!step([&] {
            const auto p = GeospatialParametersOf(s, c);
            if (!p)
                return;
            FillInTheForm(panel, *p, calls.Windows, s);
            // A pooled item offers only "Not applicable", so it gets the nearest-neighbour mode
            // whatever scheme is stored, and none of the tests below run.
            if (pooled) {
                NearestNeighborMode(calls.Windows, s);
                return;
            }
            // Each test reads the scheme afresh: a mode may change it.
            if (p->ChosenInterpolationScheme() == clsGeospatialParameters::OrdinaryKriging)
                OrdinaryMode(calls.Windows, s);
            if (p->ChosenInterpolationScheme() == clsGeospatialParameters::IndicatorKriging)
                IndicatorMode(calls.Windows, s);
            if (p->ChosenInterpolationScheme() == clsGeospatialParameters::InverseDistance)
                InverseDistanceMode(calls.Windows, s);
            if (p->ChosenInterpolationScheme() == clsGeospatialParameters::NearestNeighbor)
                NearestNeighborMode(calls.Windows, s);
        }))
        return;
    // Lowered only once the form is filled and the interpolation mode is set, as both run handlers
    // or rules that are meant to see it raised.
    s.ControlPanelSetupSuppressed = false;
    if (!step([&] {
            if (s.DataIsThreeDimensional && s.PictureProperties) {
                if (s.PictureProperties->ShowingXY)
                    calls.Main.CheckMenuItem(QStringLiteral("EastingNorthingMenu"));
                if (s.PictureProperties->ShowingXZ)
                    calls.Main.CheckMenuItem(QStringLiteral("EastingDepthMenu"));
                if (s.PictureProperties->ShowingYZ)
                    calls.Main.CheckMenuItem(QStringLiteral("NorthingDepthMenu"));
            }
        }))
        return;
    panelStates.SetCaption(DataTabControl::SearchDesignFrame, pooled ? QStringLiteral("Registered Contaminants")
                                                                     : QStringLiteral("Geospatial Model Parameters"));
    // The key is worked out inside the step, so a failure while choosing the picture is treated
    // like a failure while showing it. It comes after the form fill because the choice depends on
    // the current contaminant's parameters.
    if (!step([&] { calls.Keys.TheMainToolBar_ButtonClick(FirstPictureKey(s)); }))
        return;
    // Applied once more at the end, since the picture key and the steps before it may have changed
    // what the rules depend on.
    if (!step([&] { calls.Windows.ApplyRules(); }))
        return;
    // Takes over the text the list really shows. A stored name that matched no design is thereby
    // replaced by that of the first entry, which the fill selected instead.
    s.JudgmentalDesignName = panel.ListText(PanelControl::cmbJudgementalDesign);
}

// Switches the contaminant lists to the selected analysis, then rebuilds the inclusion flags and
// the analyte list from them. The last two run even if the index table could not be read, and then
// work on the lists as they stood.
void ChangeTheAnalysisType(SelectorList& analytes, ProgramState& s)
{
    if (s.AnalysisTypes) {
        // The table is named after the analysis: one called "Soil" reads "Soil Indexes".
        const QString tableName = s.AnalysisTypes->Name(s.AnalysisTypes->SelectedAnalysis()) + QStringLiteral(" Indexes");
        // Read into copies: a table that cannot be read must not leave half-filled lists.
        runtime::Array1<QString> names = s.ContaminantNames;
        runtime::Array1<QString> cas;
        runtime::Array1<bool> registered;
        runtime::Array1<long> matches;
        try {
            modNameSorting::ReadAnalysisIndexTable(s.WorkspaceDatabase, tableName, names, cas, registered, matches);
            s.ContaminantNames = names;
            s.CasNumbers = cas;
            s.ContaminantIsRegisteredForCurrentAnalysis = registered;
            s.ContaminantMatchIndices = matches;
        } catch (const dao::DaoError&) {
            // No index table of that name: the lists stay as they were.
        }
    }
    // Has to follow the read above, because the inclusion flags are derived from the registration
    // flags it replaces. Without analysis types the analysis number defaults to 1.
    modOpenWorkspace::SetContaminantIsIncludedArray(
        s.WorkspaceDatabase, s.ShowOnlyRegisteredContaminants, s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 1,
        s.ContaminantIsRegisteredForCurrentAnalysis, s.ContaminantMayBeIncluded, s.ContaminantIsIncluded,
        s.NumberOfContaminants);
    FillInTheAnalyteCombobox(analytes, s);
}

// Fills the analyte list and the array of contaminant indexes behind it side by side. The two must
// stay in step, because a picked row is turned into a contaminant by its position.
void FillInTheAnalyteCombobox(SelectorList& analytes, ProgramState& s)
{
    runtime::Array1<QString> names;
    runtime::Array1<long> ids;
    try {
        ids = modOpenWorkspace::AnalyteSelectorItems(s, &names);
    } catch (const std::exception&) {
        // Bounds of 0 to 0 leave only an unused element 0, so the loop below adds no rows, while
        // an appended pooled item lands at position 1.
        ids = runtime::Array1<long>(0, 0);
        names = runtime::Array1<QString>(0, 0);
    }
    analytes.Clear();
    const qint32 medium = CurrentMedium(s);
    // The selector items end with the medium's pooled item whenever a contaminant is listed;
    // with none listed it still offers the pooled item.
    if (medium != modProfessionalJudgmentData::kProfessionalJudgmentMedium && ids.UBound() < 1 && medium >= 1 && medium <= 9 &&
        s.MediaTypeContaminantArray.IsAllocated()) {
        // The pooled item sits right after the medium's contaminants: with 4 contaminants it is at
        // position 5.
        const long pooledPosition = s.NumberOfMediaContaminants(medium) + 1;
        if (pooledPosition <= s.MediaTypeContaminantArray.UBoundPosition()) {
            ids.Append(s.MediaTypeContaminantArray(pooledPosition, medium));
            names.Append(QStringLiteral("Pooled Data"));
        }
    }
    for (long i = 1; i <= ids.UBound(); ++i)
        analytes.Items << names(i);
    // Elements count from 1 and rows from 0, so row 0 belongs to element 1.
    s.TableIndexersCorrespondingToAlphabetizedNames = ids;
}

// Returns true when a medium was listed and selected; the caller then runs the selection handler,
// which is not run here. Rows are not medium numbers: if only media 2 and 5 are available, they
// take rows 0 and 1.
bool FillMediaComboBox(SelectorList& media, const clsMediaData& mediaData)
{
    media.Clear();
    for (qint32 id = 1; id <= 9; ++id)
        if (mediaData.MediaIsAvailable(id))
            media.Items << mediaData.FullMediaName(id);
    SelectFirst(media);
    return media.ListIndex == 0;
}

void FillInTheLabelComboBox(SelectorList& labels, ProgramState& s)
{
    labels.Clear();
    const dao::TableDef table = s.WorkspaceDatabase.TableDefs().Item(QStringLiteral("Selected Data"));
    const auto& fields = table.Fields();
    // The program's own fields are taken to be the last ones: 14 fields give 10 labels. The cast
    // to int comes before the subtraction, so a table with fewer than four fields gives a negative
    // bound and no labels.
    for (int i = 0; i < int(fields.size()) - FieldsAddedToSelectedData; ++i)
        labels.Items << fields[std::size_t(i)].Name();
    // FullSetup works out the row of "(None)" from this order, so an entry added here has to be
    // matched there.
    labels.Items << QStringLiteral("Plotted Value") << QStringLiteral("(None)");
}

// Returns true when an interval was listed and selected, and leaves running the handler to the
// caller.
bool FillRecentTimeIntervalComboBox(ControlPanelModel& panel, const runtime::Array1<QString>& recentIntervals)
{
    panel.ClearList(DataTabControl::cmbRecentDates);
    // Cleared together with the list and filled in the same loop, so that row r of the list always
    // matches RecentIntervals[r].
    panel.RecentIntervals.clear();
    // An array that was never allocated counts as empty, and the loop does not run.
    const long upper = recentIntervals.IsAllocated() ? recentIntervals.UBound() : 0;
    for (long i = 1; i <= upper; ++i) {
        if (i >= recentIntervals.LBound()) {
            panel.AddItem(DataTabControl::cmbRecentDates, recentIntervals(i));
            // Each entry is read into its dates once, here; a selection takes them as read.
            panel.RecentIntervals.push_back(ParseDateInterval(recentIntervals(i)));
        }
    }
    if (panel.ListCount(DataTabControl::cmbRecentDates) == 0)
        return false;
    panel.SetListIndex(DataTabControl::cmbRecentDates, 0);
    return true;
}

void SetUpNonDetectsFrame(ControlPanelModel& panel, ControlStateModel& panelStates, bool detectColumn,
                          qint32 nondetectChoice)
{
    panelStates.SetEnabled(QStringLiteral("NonDetectFrame"), detectColumn);
    for (int i = 0; i <= 2; ++i)
        panelStates.SetEnabled(Element(DataTabControl::NonDetectOption, i), detectColumn);
    // Without a detect column the stored choice is ignored and option 2 is shown. The same happens
    // to a choice outside 0 to 2: a stored 5 selects 2.
    const qint32 option = detectColumn && nondetectChoice >= 0 && nondetectChoice <= 2 ? nondetectChoice : 2;
    panel.SelectOption(DataTabControl::NonDetectOption, option);
}

void SetUpDuplicatesFrame(ControlPanelModel& panel, ControlStateModel& panelStates, const clsDuplicatesData& duplicates)
{
    const bool detect = duplicates.DetectOptionIsAvailable();
    const bool date = duplicates.DateOptionIsAvailable();
    panelStates.SetEnabled(Element(DataTabControl::optDuplicate, 1), detect);
    // This option needs both kinds of data; options 1 and 3 each need only one.
    panelStates.SetEnabled(Element(DataTabControl::optDuplicate, 2), detect && date);
    panelStates.SetEnabled(Element(DataTabControl::optDuplicate, 3), date);
    panel.SelectOption(DataTabControl::optDuplicate, duplicates.DuplicateReductionOption());
    panel.SelectOption(DataTabControl::optValue, duplicates.ValueOption());
}

// Shows the data levels of the axis picked in the interval list. Does nothing until a workspace
// file is named.
void ShowLevelsOfSelectedAxis(ControlPanelModel& panel, const ProgramState& s)
{
    if (s.WorkspaceFileName.isEmpty())
        return;
    const int axis = panel.ListIndex(DataTabControl::cmbIntervalType);
    // Remembered even when the row is none of the three axes. The level list then keeps its old
    // content, because the function returns before refilling it.
    panel.SelectedDataLevelAxis = axis;
    const runtime::Array1<double>* levels = axis == 0 ? &s.XDataLevels
                                          : axis == 1 ? &s.YDataLevels
                                          : axis == 2 ? &s.ZDataLevels
                                                      : nullptr;
    if (!levels)
        return;
    PopulateDataIntervalListBox(panel, *levels);
}

// Built on the first call and returned by reference ever after, so callers share one unchanging
// set of names.
const DisableAllControls& ControlsDisabledByDisableAll()
{
    static const DisableAllControls lists = [] {
        DisableAllControls l;
        l.Panel = QStringList{
            // frames
            "GridFrame", "SearchDesignFrame", "DecisionFrameworkFrame", "Frame1", "SamplingDesignFrame", "DateFrame",
            "NonDetectFrame", "Frame3", "fEcoDecisionFrame",
            // labels
            "Label5", "Label4", "Label7", "Label6", "Label3", "Label15(0)",
            // text boxes
            "txtNugget", "txtPostRemedial", "txtDoseCriteria", "SizeBox(0)", "SizeBox(1)", "SizeBox(2)",
            "PowerTextBox", "RemedialConfidenceTextBox", "CustomCleanupGoalTextBox(1)", "CostParameterTextBox(0)",
            "NumberOfNewSamplesTextBox", "PercentileRankParameterTextBox", "NewSampleSeparationDistanceTextBox",
            // option buttons
            "optAllDates", "optDateRange", "NonDetectOption(0)", "NonDetectOption(1)", "NonDetectOption(2)",
            "optDuplicate(0)", "optDuplicate(1)", "optDuplicate(2)", "optDuplicate(3)", "optValue(0)", "optValue(1)",
            "optValue(2)", "optEcoDecisionBenchmarkBased", "optEcoDecisionDoseBased", "DecisionFrameworkOption(0)",
            "DecisionFrameworkOption(1)",
            // check boxes
            "chkIncludeOnlyRegisteredContaminants", "chkAssumeLogNormal", "NewSampleSeparationCheckbox",
            // drop-down lists
            "cmbRecentDates", "cmbInterpolationMethod", "cmbCutoff", "cmbDirection", "cmbFirstCorrelationModel",
            "cmbSecondCorrelationModel",
            // command buttons
            "Command6", "Command7", "cmdEditIndicatorCutoffs",
            // grids
            "grdCorrelationModelParameters", "grdVariographyParameters", "grdPointInformation"};
        // The search boxes are numbered 0 to 8, while the new-sample options below run from 1 to
        // 6.
        for (int i = 0; i <= 8; ++i)
            l.Panel << Element(PanelControl::SearchParametersTextBox, i);
        for (int i = 1; i <= 6; ++i)
            l.Panel << Element(PanelControl::NewSamplesOption, i);

        l.MainWindow = QStringList{"cmbAnalysisType", "AnalyteComboBox", "LabelCombo"};
        for (int key = 1; key <= ToolbarKeyCount; ++key)
            l.MainWindow << QString::fromLatin1(ControlName(ToolbarKeyControl(key)));
        l.MainWindow << QStringList{
            "FileMenu", "OpenWorkspaceMenu", "CloseMenu", "SaveWorkspace", "SaveAsMenu", "PageSetupMenu", "PrintMenu",
            "ExitMenu", "ViewMenu", "ControlPanelMenu", "GraphicsMenu", "ShowHistogramMenu", "SetCircleRadiusMenu",
            "PerspectiveMenu", "EastingNorthingMenu", "EastingDepthMenu", "NorthingDepthMenu", "LowerLevelMenu",
            "HigherLevelMenu", "MapsMenu", "DataMenu", "PointRiskMenu", "GridMenu", "EstimationMenu",
            "ProbabilityMenu", "VarianceMenu", "RiskMenu", "RemedialMenu", "CostMenu", "NewSampleMenu", "mnuSetup",
            "mnuHumanHealthRiskSetup", "mnuEcologicalRiskSetup", "mnuOstrel", "mnuHumanHealthRisk", "ScreenMenu",
            "DataRiskMenu", "mnuTargetRisk", "ToxicologicalLinkMenu", "ScenarioParametersMenu",
            "ToxicologicalParametersMenu", "mnuEcological", "mnuCustom", "GISMenu", "LoadDXFMenu", "ShowGISMenu",
            "mnureports", "ToolsMenu", "SelectMenu", "StatisticsMenu", "InformationMenu",
            "SpaceDefinitionManagerMenu", "ZoomMenu"};
        l.MapWindow = QStringList{"pbxColorLegend"};
        return l;
    }();
    return lists;
}

void DisableAll(ControlPanelModel& panel, ControlStateModel& panelStates, MainWindowSelectors& main)
{
    const DisableAllControls& lists = ControlsDisabledByDisableAll();
    for (const QString& name : lists.Panel)
        panelStates.SetEnabled(name, false);
    // These two grids carry an enabled state of their own besides the one kept by name, so both
    // have to be switched off.
    panel.VariographyGrid().SetEnabled(false);
    panel.CorrelationModelGrid().SetEnabled(false);
    // The map window's control goes through the same call as the main window's, so the two lists
    // are joined.
    main.DisableControls(lists.MainWindow + lists.MapWindow);
}

} // namespace uilogic
