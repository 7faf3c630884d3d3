#pragma once

// Setting the control panel up for the open workspace and the current contaminant, and the
// operations that fill the main window's medium, analyte and label selectors from it.
//
// The panel's set-up draws its first picture by pressing a main-toolbar key and drives the
// main window's selectors; both sit behind the two interfaces below, which the main window
// and the toolbar runner implement (tests use recording fakes). Selections made here raise no
// click: where a selection from code would run a handler, the set-up calls it itself.

#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QString>
#include <QStringList>

namespace uilogic {

// Presses a key of the main toolbar ("DataTool", "GridTool", "PriorMu") as a click would:
// the whole check, load and draw road of that key runs before it returns.
class ToolbarKeyDispatcher {
public:
    virtual ~ToolbarKeyDispatcher() = default;
    virtual void TheMainToolBar_ButtonClick(const QString& key) = 0;
};

// One drop-down list of the main window: its entries and the selected position (-1 none).
struct SelectorList {
    QStringList Items;
    int ListIndex = -1;

    void Clear()
    {
        Items.clear();
        ListIndex = -1;
    }
    QString Text() const { return ListIndex >= 0 && ListIndex < Items.size() ? Items[ListIndex] : QString(); }
};

// What the panel's set-up and DisableAll need of the main window: its selectors as lists,
// the handlers a selection there runs, and a few commands on its toolbar, menus and the map
// window's picture.
class MainWindowSelectors {
public:
    virtual ~MainWindowSelectors() = default;

    virtual SelectorList& cmbMedia() = 0;
    virtual SelectorList& AnalyteComboBox() = 0;
    virtual SelectorList& LabelCombo() = 0;

    // The handling of a new selection in each list (the list already shows it).
    virtual void cmbMedia_Click() = 0;
    virtual void AnalyteComboBox_Click() = 0;
    virtual void LabelCombo_Click() = 0;
    // Refills the analysis-type selector and selects the current analysis.
    virtual void FillInTheAnalysisTypeComboBox() = 0;
    // Makes the medium current and refills the analyte selector, selecting its first entry.
    virtual void ChangeTheMedia(qint32 mediaId) = 0;

    // The toolbar's "SpaceDefinitionManagerTool" stays pressed until pressed again.
    virtual void MakeSpaceDefinitionKeyACheckButton() = 0;
    // Puts the check mark on a menu item ("EastingNorthingMenu").
    virtual void CheckMenuItem(const QString& menu) = 0;
    // The map window's picture takes mouse input again.
    virtual void EnableGraphicsPictureBox() = 0;
    // The report editor's window list, when that editor exists.
    virtual void SetupReportWindowsMenu() = 0;
    // Disables the main window's and the map window's controls of these object names
    // (menu items, toolbar keys, selectors, "pbxColorLegend"); nothing else changes.
    virtual void DisableControls(const QStringList& names) = 0;
};

// The "Data" tab's handlers that a selection made by the set-up runs: a recent date interval,
// "All", and the level axis.
class DataTabHandlers {
public:
    virtual ~DataTabHandlers() = default;
    virtual void cmbRecentDates_Click() = 0;
    virtual void optAllDates_Click() = 0;
    virtual void cmbIntervalType_Click() = 0;
};

// Everything the set-up reaches beyond the panel.
struct PanelSetupCalls {
    WindowInterface& Windows;
    ToolbarKeyDispatcher& Keys;
    MainWindowSelectors& Main;
    DataTabHandlers& DataTab;
};

// The whole set-up, in its fixed order: the full set-up (selector lists, level axes, "All",
// "(None)", "Judgmental") when State().ControlPanelNeedsSetup asks for it, then the frames,
// levels and view, the interpolation scheme, the entries of the current contaminant, the
// first picture and the rules. Without a current contaminant only the space-definition key
// changes. Within the full set-up a failing step is skipped; in a light set-up a failure ends
// it. Shows nothing.
void SetupAnalyzeForm(ControlPanelModel& panel, ControlStateModel& panelStates, const PanelSetupCalls& calls,
                      ProgramState& s = State());

// Runs the rules, then makes the current item's scheme one of 1 to 5 (anything else becomes
// nearest neighbour).
void DetermineInterpolantEligibility(WindowInterface& windows, ProgramState& s = State());

// Reads the selected analysis's index table ("<name> Indexes") into the names, CAS numbers,
// registered flags and match indices, recomputes the inclusion and refills the analyte list.
// The analysis name is only ever a table name: a table that cannot be read (a name no table
// carries, whatever characters it holds) leaves the four arrays as they were. Selects nothing.
void ChangeTheAnalysisType(SelectorList& analytes, ProgramState& s = State());

// The analyte list: the included contaminants of the current medium by name, then "Pooled
// Data" (not for professional-judgement data, medium 8); State().TableIndexersCorresponding-
// ToAlphabetizedNames follows it entry for entry. A failed sort still leaves the list cleared
// with its pooled entry. Selects nothing.
void FillInTheAnalyteCombobox(SelectorList& analytes, ProgramState& s = State());

// The available media by full name, in media-id order; the first is selected (none when no
// medium is available). Returns whether an entry was selected.
bool FillMediaComboBox(SelectorList& media, const clsMediaData& mediaData);

// The data columns of "Selected Data" (every field but the four the program adds), then
// "Plotted Value" and "(None)". Selects nothing.
void FillInTheLabelComboBox(SelectorList& labels, ProgramState& s = State());

// The "Data" tab's set-ups run by the set-up.
// Fills cmbRecentDates with the recent intervals; selects entry 0 when one was added
// (returns whether it did).
bool FillRecentTimeIntervalComboBox(ControlPanelModel& panel, const runtime::Array1<QString>& recentIntervals);
// Enables the frame and its three options exactly with a detect column and selects the
// stored option, or "Use the full detection limit." without one.
void SetUpNonDetectsFrame(ControlPanelModel& panel, ControlStateModel& panelStates, bool detectColumn,
                          qint32 nondetectChoice);
// Enables the duplicate options the data allow and selects the stored duplicate and value
// options.
void SetUpDuplicatesFrame(ControlPanelModel& panel, ControlStateModel& panelStates, const clsDuplicatesData& duplicates);
// Shows the levels of the axis cmbIntervalType selects in IntervaList (nothing without a
// workspace).
void ShowLevelsOfSelectedAxis(ControlPanelModel& panel, const ProgramState& s = State());

// The names DisableAll disables, window by window.
struct DisableAllControls {
    QStringList Panel;       // the control panel's
    QStringList MainWindow;  // the main window's selectors, toolbar keys and menu items
    QStringList MapWindow;   // the map window's legend box
};
const DisableAllControls& ControlsDisabledByDisableAll();

// Disables the panel's part in its control-state model (and in the parameter grids, which
// then refuse typing) and hands the main and map windows' parts to the main window. Values,
// selections and visibility are left as they are; running it twice is running it once.
void DisableAll(ControlPanelModel& panel, ControlStateModel& panelStates, MainWindowSelectors& main);

// Option names of the "Data" tab that the panel model keeps as separate option buttons.
namespace DataTabControl {
inline const QString optAllDates = QStringLiteral("optAllDates");
inline const QString optDateRange = QStringLiteral("optDateRange");
inline const QString cmbRecentDates = QStringLiteral("cmbRecentDates");
inline const QString NonDetectOption = QStringLiteral("NonDetectOption");
inline const QString optDuplicate = QStringLiteral("optDuplicate");
inline const QString optValue = QStringLiteral("optValue");
inline const QString cmbIntervalType = QStringLiteral("cmbIntervalType");
inline const QString IntervaList = QStringLiteral("IntervaList");
inline const QString SearchDesignFrame = QStringLiteral("SearchDesignFrame");
} // namespace DataTabControl

} // namespace uilogic
