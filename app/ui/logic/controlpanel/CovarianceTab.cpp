/*
 * Keeps the tab's controls in step with the covariance objects of the current contaminant.
 * CovarianceOf turns the contaminant index into three objects, and CovarianceKey turns the cut-off
 * position into the key that picks the variography set and the correlation model among them. Edits
 * stay in the grids until StoreShownCovariance writes them under CurrentCutoffIndex, so the click
 * handlers store first, then move the index, then redraw. Refills of the cut-off list run under
 * IgnoreCutoffClick, which keeps them from being taken for a user's pick.
 */
#include "app/ui/logic/controlpanel/CovarianceTab.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/CorrelationModelGrid.h"
#include "app/ui/logic/controlpanel/VariographyGrid.h"

#include <algorithm>

namespace uilogic {

namespace {

// Without media data the answer is false, so the lists then offer the three general structure
// types.
bool IsProfessionalJudgement(const ProgramState& s)
{
    return s.MediaData && s.MediaData->MediaID() == clsMediaData::ProfessionalJudgment;
}

// Gives null for a missing collection and for an absent key alike, which lets CovarianceOf treat
// both the same way. Contains is asked first, so Item is called just for keys the collection
// holds.
template <class Collection>
typename Collection::Pointer ItemOf(const std::shared_ptr<Collection>& collection, const QString& key)
{
    return collection && collection->Contains(key) ? collection->Item(key) : nullptr;
}

// Changes captions, colours and write protection but not the data cells. In 2-D the vertical cells
// can therefore still show values, though they are locked.
void LayOutCorrelationModelGrid(ParameterGridModel& grid, bool threeDimensional)
{
    const QStringList captions = CorrelationModelRowCaptions();
    for (int row = 0; row < captions.size(); ++row)
        grid.SetCellText(row, 0, captions.at(row));
    grid.Refresh();
    for (int row = 0; row < captions.size(); ++row)
        grid.SetCellReadOnly(row, 0, true);
    // Colour and lock are set for both cases, not just for 2-D, so going from 2-D to 3-D data
    // turns the greyed rows black and editable again.
    for (int row = ZAngleRow; row <= RotationRow; ++row) {
        grid.SetCaptionTextColor(row, 0,
                                 threeDimensional ? ParameterGridModel::BlackCaption : ParameterGridModel::GreyedCaption);
        grid.SetCellReadOnly(row, FirstStructureColumn, !threeDimensional);
        grid.SetCellReadOnly(row, SecondStructureColumn, !threeDimensional);
    }
}

void LayOutVariographyGrid(ParameterGridModel& grid, bool threeDimensional)
{
    const QStringList captions = VariographyRowCaptions();
    for (int row = 0; row < captions.size(); ++row)
        grid.SetCellText(row, 0, captions.at(row));
    for (int row = DipRow; row <= ZBandRow; ++row)
        grid.SetCaptionTextColor(row, 0,
                                 threeDimensional ? ParameterGridModel::BlackCaption : ParameterGridModel::GreyedCaption);
    // The name cells of both directions are locked in 2-D and 3-D alike, unlike the vertical rows
    // below, whose lock depends on the data.
    grid.SetCellReadOnly(VariographyNameRow, MajorDirectionColumn, true);
    grid.SetCellReadOnly(VariographyNameRow, MinorDirectionColumn, true);
    for (int row = DipRow; row <= ZBandRow; ++row) {
        grid.SetCellReadOnly(row, MajorDirectionColumn, !threeDimensional);
        grid.SetCellReadOnly(row, MinorDirectionColumn, !threeDimensional);
    }
    // Runs over the grid's own row count, so column 0 is locked even in rows that were given no
    // caption.
    for (int row = 0; row < grid.Rows(); ++row)
        grid.SetCellReadOnly(row, 0, true);
}

// A list position is the index into ModelTypeMap, so items and codes must be added in the same
// order. "Exponential" is position 1 for professional judgement and position 2 otherwise, which is
// why models hold the code and not the position. No selection is made here;
// FillInCorrelationModelParameters does that later.
void FillModelTypeLists(ControlPanelModel& panel, bool professionalJudgement)
{
    panel.ClearList(PanelControl::cmbFirstCorrelationModel);
    panel.ClearList(PanelControl::cmbSecondCorrelationModel);
    if (professionalJudgement) {
        // Professional-judgement data carry one exponential structure at most.
        panel.ModelTypeMap = {0, clsBaseCorrelationModelParameters::Exponential};
        for (const char* item : {"Not Used", "Exponential"})
            panel.AddItem(PanelControl::cmbFirstCorrelationModel, item);
        // Both lists share one map, so here the map is one entry longer than the second list.
        // TypePosition allows for this by limiting its search to the list's count.
        panel.AddItem(PanelControl::cmbSecondCorrelationModel, "Not Used");
        return;
    }
    panel.ModelTypeMap = {0, clsBaseCorrelationModelParameters::Spherical, clsBaseCorrelationModelParameters::Exponential,
                          clsBaseCorrelationModelParameters::Gaussian};
    for (const QString& list : {PanelControl::cmbFirstCorrelationModel, PanelControl::cmbSecondCorrelationModel}) {
        for (const char* item : {"Not Used", "Spherical", "Exponential", "Gaussian"})
            panel.AddItem(list, item);
    }
}

// Clearing starts at column 1 to spare the captions in column 0. Just the display is emptied; the
// parameter objects are not touched.
void EmptyDataCells(ControlPanelModel& panel)
{
    ParameterGridModel& models = panel.CorrelationModelGrid();
    ParameterGridModel& variography = panel.VariographyGrid();
    models.ClearColumns(1, models.Columns() - 1);
    variography.ClearColumns(1, variography.Columns() - 1);
    models.Refresh();
    variography.Refresh();
    panel.SetText(PanelControl::txtNugget, QString());
}

// FillInConeForm with the state's flags and options for the current cut-off position.
void ShowCovariance(ControlPanelModel& panel, const ProgramState& s, const ContaminantCovariance& covariance)
{
    // The three pointers are dereferenced without a test, so the argument must come from
    // CovarianceOf, whose result has no null member.
    FillInConeForm(panel, s.DataIsThreeDimensional, s.CurrentCutoffIndex, panel.ModelTypeMap, s.ShowNumberOfPairedPoints,
                   s.ShowZeroValuedPoints, s.ShowZeroPairedPoints, *covariance.Cutoffs, *covariance.Models,
                   *covariance.Variography);
}

} // namespace

// All three objects or nothing, so callers test the optional once and then use its members freely.
// Index 3 is looked up as "3" in each collection. The result shares ownership, so the objects live
// at least as long as the caller holds it.
std::optional<ContaminantCovariance> CovarianceOf(const ProgramState& s, long contaminantIndex)
{
    const QString key = QString::number(contaminantIndex);
    ContaminantCovariance covariance{ItemOf(s.IndicatorCutoffs, key), ItemOf(s.StructuralModels, key),
                                     ItemOf(s.VariographyParameterSets, key)};
    if (!covariance.Cutoffs || !covariance.Models || !covariance.Variography)
        return std::nullopt;
    return covariance;
}

// Position 0 is no slot and must not reach CutoffValue; a higher position is used directly as the
// slot number.
QString CovarianceKey(long cutoffCounter, const clsIndicatorCutoffs& cutoffs)
{
    return cutoffCounter == 0 ? modModeling::OrdinaryKrigingKey()
                              : modModeling::CutoffKey(cutoffs.CutoffValue(qint32(cutoffCounter)));
}

std::shared_ptr<clsBasicCorrelationModel> CorrelationModelOfCutoff(const ContaminantCovariance& covariance,
                                                                   long cutoffCounter)
{
    return covariance.Models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(
        CovarianceKey(cutoffCounter, *covariance.Cutoffs));
}

// The order matters: the type lists and ModelTypeMap are filled before ShowCovariance, which
// searches them to select the structure types.
void SetupConeForm(ControlPanelModel& panel, ProgramState& s)
{
    // Held for the whole function. A click raised by refilling cmbCutoff would otherwise make
    // cmbCutoff_Click store half-prepared grids into the objects.
    ScopedFlag ignoreClicks(panel.IgnoreCutoffClick);
    const bool threeDimensional = s.DataIsThreeDimensional;
    LayOutCorrelationModelGrid(panel.CorrelationModelGrid(), threeDimensional);
    FillModelTypeLists(panel, IsProfessionalJudgement(s));
    LayOutVariographyGrid(panel.VariographyGrid(), threeDimensional);

    // Contaminants count from 1. With 5 contaminants, index 6 is not looked up at all, even if the
    // state holds objects for it, and the cells are emptied.
    const bool contaminant = s.CurrentContaminantIndex >= 1 && s.CurrentContaminantIndex <= s.NumberOfContaminants;
    const auto covariance = contaminant ? CovarianceOf(s, s.CurrentContaminantIndex) : std::nullopt;
    if (!covariance) {
        EmptyDataCells(panel);
        return;
    }
    // Moves together with the list position 0 selected on the next line. The early return above
    // leaves the index as it was.
    s.CurrentCutoffIndex = 0;
    FillInCutoffs(panel, *covariance->Cutoffs, 0);
    // Has to be filled before ShowCovariance, because FillInConeForm selects one of its entries.
    panel.ClearList(PanelControl::cmbDirection);
    for (const QString& choice : DirectionChoices())
        panel.AddItem(PanelControl::cmbDirection, choice);
    ShowCovariance(panel, s, *covariance);
}

void FillInCutoffs(ControlPanelModel& panel, const clsIndicatorCutoffs& cutoffs, long position)
{
    panel.ClearList(PanelControl::cmbCutoff);
    panel.AddItem(PanelControl::cmbCutoff, modModeling::OrdinaryKrigingKey());
    // Slots beyond the count hold no cut-off, whatever they read: a set never given its
    // count reads 0 in every slot.
    const qint32 last = std::min(cutoffs.NumberOfCutoffs(), clsIndicatorCutoffs::HighestSlot);
    // cmbCutoff_Click takes the list position as the slot number, so the two must agree. With 5,
    // 10 and 20 in slots 1 to 3, the list shows them at positions 1 to 3, after "OK" at 0. A
    // skipped slot moves the later values up by one position.
    for (qint32 slot = 1; slot <= last; ++slot) {
        if (cutoffs.CutoffValue(slot) != modModeling::UnsetValue)
            panel.AddItem(PanelControl::cmbCutoff, modModeling::CutoffKey(cutoffs.CutoffValue(slot)));
    }
    panel.SetListIndex(PanelControl::cmbCutoff, int(position));
}

void FillInConeForm(ControlPanelModel& panel, bool threeDimensional, long cutoffCounter,
                    const std::vector<qint32>& modelTypeMap, bool showNumberOfPairs, bool includeZeroResults,
                    bool includeZeroPairs, const clsIndicatorCutoffs& cutoffs, const clsCorrelationModels& models,
                    const clsSetOfVariographyParameters& variography)
{
    // One key serves both lookups, so the variography set and the correlation model shown belong
    // to the same cut-off.
    const QString key = CovarianceKey(cutoffCounter, cutoffs);
    const auto parameters = variography.VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(key);

    // Starts from the present selection, which stays when the set is missing or has neither
    // direction parameterized.
    int direction = panel.ListIndex(PanelControl::cmbDirection);
    // Tested before the single directions, because each of their tests would also hold when both
    // are parameterized.
    if (parameters && parameters->MajorDirectionParameterized() && parameters->MinorDirectionParameterized())
        direction = BothDirections;
    else if (parameters && parameters->MinorDirectionParameterized())
        direction = MinorOnly;
    else if (parameters && parameters->MajorDirectionParameterized())
        direction = MajorOnly;
    // A negative index means that nothing is selected yet; the list then falls back to MajorOnly.
    if (direction < 0)
        direction = MajorOnly;
    panel.SetListIndex(PanelControl::cmbDirection, direction);

    ParameterGridModel& grid = panel.VariographyGrid();
    if (parameters) {
        grid.ClearColumns(1, grid.Columns() - 1, VariographyCaptionRow);
        FillInVariographyParameters(panel, *parameters, threeDimensional);
    } else {
        // No set carries the key: the directions show empty, their names too, so the full
        // check refuses the grid instead of a variogram running on nothing.
        grid.ClearColumns(1, grid.Columns() - 1);
    }
    grid.Refresh();

    panel.SetChecked(PanelControl::chkShowNumberOfPairedPoints, showNumberOfPairs);
    panel.SetChecked(PanelControl::chkIncludeZeroResults, includeZeroResults);
    panel.SetChecked(PanelControl::chkIncludeZeroPairs, includeZeroPairs);

    // The raw pointer is valid because the returned shared pointer lives until the end of this
    // call; it must not be kept. Null is allowed here and shows as an empty model.
    FillInCorrelationModelParameters(panel, models.BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(key).get(),
                                     modelTypeMap);
}

// Writes to the set named by CurrentCutoffIndex, not by the selection in cmbCutoff, so it must run
// before that index changes. Entries are stored without a check.
void StoreShownCovariance(const ControlPanelModel& panel, ProgramState& s)
{
    const auto covariance = CovarianceOf(s, s.CurrentContaminantIndex);
    if (!covariance)
        return;
    LoadVariography(panel, *covariance->Variography, s.CurrentCutoffIndex, s.DataIsThreeDimensional, *covariance->Cutoffs,
                    s.ShowNumberOfPairedPoints, s.ShowZeroValuedPoints, s.ShowZeroPairedPoints);
    // A position without a correlation model skips this part alone; the variography above has been
    // handed over already.
    if (const auto model = CorrelationModelOfCutoff(*covariance, s.CurrentCutoffIndex))
        LoadCorrelationModelParameters(panel, *model, s.DataIsThreeDimensional, panel.ModelTypeMap);
}

// Picking the entry already shown also stores and redraws, so a nugget text that is not numeric is
// stored as unset and comes back empty.
void cmbCutoff_Click(ControlPanelModel& panel, ProgramState& s)
{
    if (panel.IgnoreCutoffClick)
        return;
    const auto covariance = CovarianceOf(s, s.CurrentContaminantIndex);
    const int picked = panel.ListIndex(PanelControl::cmbCutoff);
    if (!covariance || picked < 0)
        return;
    // The grids still hold the old set while the list already points at the new one. Going from 0
    // to 2, this stores into the "OK" set; with the index moved first, the old entries would land
    // in cut-off 2.
    StoreShownCovariance(panel, s);
    s.CurrentCutoffIndex = picked;
    ShowCovariance(panel, s, *covariance);
}

void cmdEditIndicatorCutoffs_Click(ControlPanelModel& panel, IndicatorCutoffEditor& editor, WindowInterface& windows,
                                   ProgramState& s)
{
    const auto covariance = CovarianceOf(s, s.CurrentContaminantIndex);
    if (!covariance)
        return;
    // The editor works on the objects and not on the grids, so unsaved entries must reach them
    // before it opens.
    StoreShownCovariance(panel, s);
    editor.ShowCutoffEditor(covariance->Models->BasicCorrelationModels(), *covariance->Cutoffs, *covariance->Variography);
    editor.UnloadTheForm();
    {
        // The inner block limits the flag to the refill. Selecting position 0 would otherwise
        // count as a pick and store the old grids over the editor's results.
        ScopedFlag ignoreClicks(panel.IgnoreCutoffClick);
        FillInCutoffs(panel, *covariance->Cutoffs, 0);
    }
    // Editing may have changed which cut-off a position stands for, so the old index is dropped in
    // favour of 0, whose key does not depend on the cut-off values.
    s.CurrentCutoffIndex = 0;
    ShowCovariance(panel, s, *covariance);

    // Each tool is turned off only if its flag says it is on, and before the toolbar key is
    // pressed.
    if (s.SpaceDefinitionToolOn)
        windows.TurnOffSpaceDefinitionManagerForNewDataQuery();
    if (s.SelectToolOn)
        windows.TurnOffSelectToolForNewDataQuery();
    windows.PressToolbarKey(IsProfessionalJudgement(s) ? QStringLiteral("PriorMu") : QStringLiteral("DataTool"));
}

} // namespace uilogic
