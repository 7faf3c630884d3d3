#pragma once

// The main-window family, window-free half: the rule pass and the registry of the controls it
// sets, the selectors, the toolbar keys as data, the commands on the picture shown (levels,
// export, the Maps menu's marks) and what one window asks of another.

// The one rule pass that decides, after every command, mouse gesture and dialog, which menu
// items, toolbar keys, selectors, map-window boxes and control-panel controls are enabled,
// shown, checked or captioned. It keeps no state: the result is a function of a snapshot of
// the program state and of the controls' prior states, so windows only copy it out.

#include "app/ui/logic/mainwindow/RuleControls.h"

#include <QString>

#include <array>
#include <cstdint>

class ProgramState;

namespace uilogic {

class ControlStateModel;
class ControlPanelModel;

// The statistics and export commands come with their own window and writers; a build without
// them keeps "StatisticsTool", "CopyToFileTool" and Tools > "Statistics" hidden whatever else
// the rules decide.
inline constexpr bool StatisticsAndExportCommandsAreBuilt = true;

// The program state the rules read, copied out so the pass touches nothing else.
struct RuleSnapshot {
    bool StatisticsAndExportCommandsBuilt = StatisticsAndExportCommandsAreBuilt;
    bool FileNamed = false;        // WorkspaceFileName is not empty
    qint32 PlexaFileType = 0;      // 1 while a workspace is open
    // The per-contaminant arrays and the current item's parameter object exist. While a
    // workspace is opening they may not; the pass then treats the workspace as not open.
    bool ContaminantDataPresent = false;
    qint32 PictureContent = 0;
    bool ANullPictureIsPresent = false;
    long CurrentContaminantIndex = 0;
    long NumberOfContaminants = 0;
    qint32 Medium = 0;
    qint32 Analysis = 1;
    bool MediaAreAvailableForHumanHealth = false;
    bool MediaAreAvailableForEcological = false;
    bool AnalysisIsSetUp = false;  // Setup(Analysis)
    QString AnalysisName;          // Name(Analysis)
    // Of the current item.
    bool Registered = false;       // ContaminantIsRegisteredForCurrentAnalysis
    long SoftDataIndex = 0;        // SoftDataIndexes
    bool LogTransformed = false;   // ContaminantIsLogTransformed
    qint32 Scheme = 0;             // ChosenInterpolationScheme
    // Some contaminant of the current medium is registered for the analysis.
    bool AnyMatchedInMedium = false;
    bool SelectToolOn = false;
    bool SpaceDefinitionToolOn = false;
    bool SpaceDefinitionIsBeingDrawn = false;
    bool PolygonIsBeingDrawn = false;
    bool PolygonIsBeingEdited = false;
    bool PlacingUserDefinedSamples = false;
    bool JudgementalDesignIsSaved = false;
    bool ThreeDimensionalFramework = false;
    bool DataIsThreeDimensional = false;
    bool ThreeDViewIsOn = false;
    bool ShowBayesianTools = false;
    long DefinedJudgmentBlockCount = 0;
    long NumberOfGISLayers = 0;
    long NumberOfReports = 0;
    long CurrentReportId = 0;
    bool ReportViewerVisible = false;
    bool EnableTheAddToReportButton = false;  // the main window's mbEnableTheAddToReportButton
    bool ShowingXY = false, ShowingXZ = false, ShowingYZ = false, ShowingGIS = false;
    // The import columns of the Time and Detect roles (PrimaryDataColumns(8), (6)) and the
    // number of import columns; a role given "(None)" holds that number + 1.
    long TimeColumn = 0;
    long DetectColumn = 0;
    long TotalNumberOfImportColumns = 0;
};

// The snapshot of a program state; addToReport is the main window's flag.
RuleSnapshot SnapshotOf(const ProgramState& s, bool addToReport);

// One control's Enabled, Visible and Checked: -1 while never set. For keys Checked is the
// pressed state, for check boxes and option buttons the value.
struct RuleControlState {
    std::int8_t Enabled = -1;
    std::int8_t Visible = -1;
    std::int8_t Checked = -1;
    friend bool operator==(const RuleControlState&, const RuleControlState&) = default;
};

struct ControlStates {
    std::array<RuleControlState, ControlCount> Controls{};
    bool CustomCaptionSet = false;
    QString CustomMenuCaption;  // mnuCustom

    RuleControlState& operator[](Ctl c) { return Controls[std::size_t(c)]; }
    const RuleControlState& operator[](Ctl c) const { return Controls[std::size_t(c)]; }
    // A property never set reads as a control's default: enabled, shown, not checked.
    bool IsEnabled(Ctl c) const { return (*this)[c].Enabled != 0; }
    bool IsVisible(Ctl c) const { return (*this)[c].Visible != 0; }
    bool IsChecked(Ctl c) const { return (*this)[c].Checked == 1; }
    friend bool operator==(const ControlStates&, const ControlStates&) = default;
};

// The list facts of controls the rules read besides their states.
struct ControlReadings {
    int AnalyteEntryCount = 0;  // entries of AnalyteComboBox
    int IntervalListIndex = -1; // IntervaList.ListIndex
    int IntervalListCount = 0;  // IntervaList.ListCount
};

struct RuleResult {
    ControlStates Next;
    // "Judgmental" was selected in place of a disabled, selected design: its click handler runs.
    bool DesignFallback = false;
    // The pass changed "Assume lognormal": its click handler runs, and it applies the rules again.
    bool LogNormalChanged = false;
};

// The whole pass over the prior states. A caller runs the handlers the result names and,
// after the log-normal handler, the pass once more; that ends in the states the pass would
// give had it run the handler in its midst, since the handler changes only state the later
// steps read afresh.
RuleResult ControlMenuAndToolBarPropertiesOfMainForm(const RuleSnapshot& snapshot, const ControlStates& prior,
                                                     const ControlReadings& readings);

// Runs the pass in the order that calls the log-normal handler in its midst: at that point
// the pass hands its states so far to nested, which runs the handler (and with it the
// nested pass) and returns the state the rest of the pass reads and the states it continues
// from. Used to confirm that the caller's later handling ends in the same place.
struct NestedLogNormal {
    virtual ~NestedLogNormal() = default;
    virtual void Run(const ControlStates& sofar, RuleSnapshot& snapshot, ControlStates& continueFrom) = 0;
};
RuleResult ControlMenuAndToolBarPropertiesNested(const RuleSnapshot& snapshot, const ControlStates& prior,
                                                 const ControlReadings& readings, NestedLogNormal& nested);

// True for the general and the custom analyses, for human health with media 1 to 4, for
// ecological with media 1, 2, 4 and 5.
bool MediaTypeAndAnalysisTypeAreCompatible(qint32 medium, qint32 analysis);

// The Custom menu's caption for an analysis name: cut to 12 characters and "..." when longer
// than 25.
QString CustomMenuCaption(const QString& analysisName);

// Copies what the pass set into the control-state model the binder reads (by object name),
// and the panel controls' visibility into the panel model, whose halfway load reads it.
void WriteTo(const ControlStates& states, ControlStateModel& model);
void WriteVisibilityTo(const ControlStates& states, ControlPanelModel& panel);

} // namespace uilogic
