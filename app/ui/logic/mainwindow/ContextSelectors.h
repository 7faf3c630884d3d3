#pragma once

// The three selectors of the main window's second toolbar (analysis type, medium,
// contaminant) as one controller without widgets. A choice switches the whole working
// context: the panel's entries for the old item are checked and stored, the new item's data
// are retrieved, the panel is set up again and the picture drawn; a refused choice puts the
// lists back exactly.
//
// The controller works on the selector lists the control panel fills and reads
// (SelectorList), never on widgets, and never waits for a list to report a change made in
// code: where a selection from code must run a handler, it calls that handler itself. The
// window copies the lists to its drop-downs afterwards with their signals blocked.

#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/workspace/ProgramState.h"

#include <QString>

#include <vector>

class clsAnalysisTypes;
class clsMediaData;

namespace uilogic {

// What one selector operation came to.
enum class SwitchOutcome {
    Unchanged,           // the entry already current (or no entry) was chosen: nothing ran
    Switched,            // the new context is current
    RefusedByCheck,      // the panel's check failed: the lists show the former context again
    RefusedByLayering,   // the applied space definition does not fit the new item's layering
};

// Everything a switch reaches beyond the three lists and the program state.
class SelectorCalls {
public:
    virtual ~SelectorCalls() = default;
    // The panel's light check (sets LastCheckPassed, shows its own message) and the store of
    // its entries into the current item's parameter objects.
    virtual void HalfwayCheck() = 0;
    virtual void HalfwayLoad() = 0;
    // The data of CurrentContaminantIndex in the current medium; for professional-judgement
    // data also the item's block grid from its definition.
    virtual void RetrieveDataArraysForAnalysis() = 0;
    // Sets SpaceDefinitionLayeringMismatch for the applied polygons and the current item.
    virtual void CheckSpaceDefinitionLayering() = 0;
    // Marks the samples and blocks inside the applied polygons.
    virtual void ConfigureSpatialInclusions() = 0;
    // Redraws the picture without recomputing it (the map commands' redraw).
    virtual void Redraw() = 0;
    virtual void PressToolbarKey(const QString& key) = 0;
    virtual void ApplyRules() = 0;
    virtual void Tell(const QString& message) = 0;
    virtual void UnloadPolygonLineControls() = 0;
    virtual void PositionPolygonLineControls() = 0;
    // Sets the panel up for the new item; it draws the first picture and applies the rules.
    virtual void ResetupTheAnalyzeForm() = 0;
    // The panel's multiple-model grid: filled with the listed contaminants and shown at 0.95
    // of the search frame's width for a pooled item, hidden otherwise.
    virtual void ShowMultipleModelGrid(const std::vector<long>& listedContaminants) = 0;
    virtual void HideMultipleModelGrid() = 0;
    virtual void ClearPointInformationGrid() = 0;
    // Reads the selected analysis's index table and refills the analyte list (and the
    // state's list of listed items) for it; selects nothing.
    virtual void ChangeTheAnalysisType(SelectorList& analytes) = 0;
    // Refills the analyte list for the current medium; selects nothing.
    virtual void FillInTheAnalyteCombobox(SelectorList& analytes) = 0;
    // The hourglass while a contaminant switch runs.
    virtual void SetBusyPointer(bool busy) = 0;
};

// The analysis numbers the analysis-type list shows, in list order: those set up, without
// Human Health (2) when no medium suits it and without Ecological (3) likewise.
std::vector<qint32> ListedAnalyses(const clsAnalysisTypes& types, const clsMediaData& media);

// The position of the current medium in the media list (available media by code), -1 when
// the current medium is not available.
long ComboBoxIndexFromMediaId(const clsMediaData& media);
// The code of the available medium at a list position (first available at 0); 0 when none.
qint32 MediaIdFromComboBoxIndex(int listIndex, const clsMediaData& media);
// Selects the analysis shown at that list position; leaves the selection when it shows none.
void SetTheAnalysisTypeFromTheComboBox(clsAnalysisTypes& types, const clsMediaData& media, int listIndex);

// The text a space-definition layering refusal shows.
QString LayeringRefusalText();

class ContextSelectors {
public:
    ContextSelectors(SelectorList& analysisTypes, SelectorList& media, SelectorList& analytes, SelectorCalls& calls,
                     ProgramState& s = State());

    // Rebuilds the analysis-type list, selects the current analysis (or the first entry when
    // it is not listed) and runs the analysis handler for that selection.
    SwitchOutcome FillInTheAnalysisTypeComboBox();
    // The handlers of a new selection in each list (the list already shows it).
    SwitchOutcome cmbAnalysisType_Click();
    SwitchOutcome cmbMedia_Click();
    SwitchOutcome AnalyteComboBox_Click();
    // Makes the medium current and switches to the first entry of its analyte list.
    SwitchOutcome ChangeTheMedia(qint32 mediaId);

    // While set, a contaminant selection does nothing (the lists are being put back).
    bool SuppressAnalyteClick = false;
    // The medium current before the last medium change.
    qint32 PreviousMediaId = 0;
    // The analyte list position after the last successful contaminant switch.
    int LastGoodAnalyteListIndex = 0;

private:
    qint32 Medium() const;
    void PutListsBack();
    void RedrawUnderPolygons();

    SelectorList& m_analysisTypes;
    SelectorList& m_media;
    SelectorList& m_analytes;
    SelectorCalls& m_calls;
    ProgramState& m_s;
};

} // namespace uilogic
