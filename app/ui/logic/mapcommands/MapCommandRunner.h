#pragma once

// The map-command family, window-free half: the road every map key takes, from the panel's
// check to the picture drawn, and its glue over the program state.

// The road of every map command: a key of the main toolbar (or a menu item that presses one)
// is checked on the control panel, loaded, run by its routine, stored as the picture-content
// code and drawn, and the rules are applied again. The runner works against the interfaces
// below, so the whole road runs in tests against recording fakes; the windows and the state
// glue implement them in the program.
//
// A failed command ends with the null picture carrying the composed error text below its
// fixed failure text, then like every command: rules, "Ready.", default pointer. From the
// start of its gridding to that end, a map that grids one contaminant shows beside the
// "Calculating" text how far the gridding has got and the time gone, through the program's
// progress sink.

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/maps/modMapProducts.h"
#include "app/ui/logic/mainwindow/ToolbarKeys.h"
#include "app/ui/logic/mapwindow/MapWindowGeometry.h"
#include "app/ui/logic/reports/ComponentReportHandOver.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <functional>
#include <memory>

class ProgramState;
class clsVariographyParameters;
class clsGeospatialParameters;
class colGeospatialParameters;
class colUserSamples;

namespace uilogic {

// What every routine of the road gets besides its own inputs: the main window's status bar,
// whether a polygon tool is on (SelectToolIsOn Or SpaceDefinitionToolIsOn), and the command's
// error trail.
struct RoutineCall {
    modMapProducts::StatusText Status;
    bool PolygonToolIsOn = false;
    clsErrorReport& Report;
};

// ---- The control panel.
class MapCommandPanel {
public:
    virtual ~MapCommandPanel() = default;
    // The full check of the step; shows the first fault itself and sets LastCheckPassed.
    virtual void CheckForm(long code) = 0;
    // Loads the entries into the current item's parameters; false when the block grid could
    // not be laid out (the panel has told why).
    virtual bool LoadTheForm(long code) = 0;
    // NumberOfNewSamplesTextBox and the NewSamplesOption set (1..6, 0 when none).
    virtual QString NumberOfNewSamplesText() = 0;
    virtual int SelectedNewSamplesOption() = 0;
};

// The variography of a cut-off key: its parameters (null when the set has none under the
// key) and whether a model under the key exists and is complete.
struct VariographyChoice {
    QString Key;
    std::shared_ptr<const clsVariographyParameters> Parameters;
    bool ModelIsComplete = false;
};

// How the new-sample design is run: the design, the item whose grid and data it works on,
// the item whose panel entries (separation, percentile, use-only-selected) it takes, and a
// grid collection in place of the program's (professional-judgement data: one grid under the
// hard-data link's key), or null.
struct NewSampleMapCall {
    qint32 Design = 0;
    long ContaminantIndex = 0;
    long EntriesIndex = 0;
    std::shared_ptr<colGeospatialParameters> GeospatialParameters;
};

// ---- The map routines of the current item over the program state (not the Bayesian ones).
class MapRoutines {
public:
    virtual ~MapRoutines() = default;
    virtual void DevelopDataPlotMap(RoutineCall& call) = 0;
    virtual void DevelopGridMap(RoutineCall& call, bool& spare) = 0;
    virtual void DevelopEstimationMap(RoutineCall& call, bool& spare) = 0;
    virtual void DevelopVarianceMap(RoutineCall& call, bool& spare) = 0;
    virtual void DevelopProbabilityMap(RoutineCall& call, bool& spare) = 0;
    // hardDataLink: SoftDataLinks of the item (0 for measured data).
    virtual void DevelopRemedialMap(RoutineCall& call, long hardDataLink) = 0;
    virtual void DevelopCostEffectivenessMap(RoutineCall& call, long numberOfCostCurvePoints, bool& spare) = 0;
    virtual void DevelopNewSampleMap(RoutineCall& call, const NewSampleMapCall& design) = 0;

    // The current item's cut-off value of a slot, and the variography of a cut-off key.
    virtual double CutoffValue(long slot) = 0;
    virtual VariographyChoice VariographyFor(const QString& key) = 0;
    virtual void DevelopCorrelationPlot(RoutineCall& call, const VariographyChoice& variography, bool& spare) = 0;
    virtual void DevelopBayesianCorrelationPlot(RoutineCall& call, long hardDataLink, double probabilisticThreshold,
                                                const VariographyChoice& variography, bool& spare) = 0;

    // Refills the state's sample arrays with the samples of the hard-data contaminant;
    // false (with the trail set) when they cannot be read. The count comes back.
    virtual bool RetrieveDataAndExtents(long hardDataLink, long& retrievedCount, clsErrorReport& report) = 0;
    // The block grid of a professional-judgement definition; failures on the trail.
    virtual void SetGridFromProfessionalJudgmentDefinition(const QString& definitionName, clsGeospatialParameters& grid,
                                                           clsErrorReport& report) = 0;
};

// ---- The risk, dose and screening routines (their keys stay hidden until the risk
// components exist).
class RiskMapRoutines {
public:
    virtual ~RiskMapRoutines() = default;
    virtual void DevelopDataScreenMap(RoutineCall& call) = 0;
    virtual void DevelopTotalPointRiskMap(RoutineCall& call) = 0;
    virtual void DevelopPointDoseMap(RoutineCall& call) = 0;
    virtual void DevelopContouredRiskMap(RoutineCall& call) = 0;
    virtual void DevelopContouredEcologicalDoseMap(RoutineCall& call) = 0;
};

// The inputs the prior routines take besides the state's arrays.
struct PriorArguments {
    QString PriorName;
    bool PolygonToolIsOn = false;
};

// The inputs an update routine takes besides the state's arrays; List says which arrays it
// is handed (the basic list, the extended one with the posted values and sample flags, or
// the Bayesian-probability one with the block variances too).
struct BayesianUpdateArguments {
    BayesianArgumentList List = BayesianArgumentList::BasicUpdate;
    QString PriorName;
    long HardDataContaminant = 0;
    bool PolygonToolIsOn = false;
    bool UseOnlySelectedData = false;
    double ProbabilisticThreshold = 0;
};

// ---- The prior and Bayesian-update routines of a professional-judgement item.
class BayesianRoutines {
public:
    virtual ~BayesianRoutines() = default;
    using Status = modMapProducts::StatusText;
    virtual void DevelopAPriorMuMap2(const PriorArguments& a, const Status& status, bool& completion,
                                     clsErrorReport& report) = 0;
    virtual void DevelopAPriorSigmaMap(const PriorArguments& a, const Status& status, bool& completion,
                                       clsErrorReport& report) = 0;
    virtual void DevelopBayesianProbabilityMap(const BayesianUpdateArguments& a, const Status& status,
                                               bool& completion, clsErrorReport& report) = 0;
    virtual void DevelopBayesianVarianceMap(const BayesianUpdateArguments& a, const Status& status, bool& completion,
                                            clsErrorReport& report) = 0;
    virtual void DevelopIterimOKProbabilityMapForBayesianModel(const BayesianUpdateArguments& a, const Status& status,
                                                               bool& completion, clsErrorReport& report) = 0;
    virtual void DevelopIterimOKVarianceMapForBayesianModel(const BayesianUpdateArguments& a, const Status& status,
                                                            bool& completion, clsErrorReport& report) = 0;
    virtual void DevelopIterimAlphaMapForBayesianUpdateModel(const BayesianUpdateArguments& a, const Status& status,
                                                             bool& completion, clsErrorReport& report) = 0;
    virtual void DevelopIterimBetaMapForBayesianUpdateModel(const BayesianUpdateArguments& a, const Status& status,
                                                            bool& completion, clsErrorReport& report) = 0;
    virtual void DevelopIterimPseudoSamplesMapForBayesianUpdateModel(const BayesianUpdateArguments& a,
                                                                     const Status& status, bool& completion,
                                                                     clsErrorReport& report) = 0;
};

// ---- The "Hard Data Support" dialog for the current professional-judgement item: threshold
// and link in and, unless cancelled, out (the threshold is also written into the item's
// definition). Returns false when cancelled.
class HardDataSupport {
public:
    virtual ~HardDataSupport() = default;
    virtual bool ChangeSoftModel(double& probabilisticThreshold, long& hardDataLink, long currentIndex) = 0;
};

// ---- The drawing.
class MapDrawing {
public:
    virtual ~MapDrawing() = default;
    // Draws PictureContent on the map window's picture box; failures become the null picture.
    virtual void MasterGraphControl(bool twoDimensionalOnly) = 0;
    virtual void ClearNullPictureMessage() = 0;
    // Leaves the histogram shown in place of the map picture.
    virtual void ReverseTheHistogramView() = 0;
};

// ---- The map window.
class MapWindowCalls {
public:
    virtual ~MapWindowCalls() = default;
    // Shows the window (modeless) and restores it when minimised.
    virtual void ShowAndRestore() = 0;
    virtual void HideRefreshButton() = 0;
    virtual void RemoveAllJudgementalVertices() = 0;
    virtual void AddJudgementalVertices(long count, const runtime::Array1<double>& x, const runtime::Array1<double>& y,
                                        const runtime::Array1<double>& z, colUserSamples& samples,
                                        bool threeDimensional) = 0;
    virtual void RevealJudgementalVertices(const colUserSamples& samples, double zCrossMin, double zCrossMax) = 0;
    virtual uilogic::PictureScale PictureScale() = 0;
    virtual double RefreshButtonWidth() = 0;
    // Places "Refresh" (left and top in the picture's units) and shows it.
    virtual void ShowRefreshButtonAt(double left, double top) = 0;
};

// ---- The main window.
class MainWindowSide {
public:
    virtual ~MainWindowSide() = default;
    virtual void AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key) = 0;
    virtual void SetupANullPicture(bool& nullPictureShown, const QString& message) = 0;
    // No picture, as after a failure, but an empty box: the user already knows why.
    virtual void SetupAnEmptyPicture(bool& nullPictureShown) = 0;
    virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
    // Status panel 1, refreshed at once.
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetDefaultMousePointer() = 0;
    virtual void setEnableTheAddToReportButton(bool value) = 0;
    // A message box with OK only.
    virtual void Tell(const QString& text) = 0;
    // The status bar the routines write their progress into.
    virtual modMapProducts::StatusText StatusBar() = 0;
};

// What a risk or screening table is handed: whether the picture shown is a contoured map,
// the statistic, the human-health targets (screening table only) and the open reports.
struct RiskTableRequest {
    bool Contoured = false;
    qint32 Statistic = 0;
    double TargetRisk = 0;
    double TargetIndex = 0;
    modDatabaseOperations::OpenReportList Reports;
};


// ---- The risk components' tables and the report hand-over around them.
class RiskTableComponents {
public:
    virtual ~RiskTableComponents() = default;
    // Writes the current report's source to its temporary file; false with the cause when it
    // could not be written.
    virtual bool UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(QString& error) = 0;
    // Replaces the main window's human-health table object by a new one.
    virtual void NewHumanHealthTable() = 0;
    // The component's screening or risk table (modal); the reports it modified come back.
    virtual void PresentScreenTableForSampleData(const RiskTableRequest& request, long& modifiedCount,
                                                 runtime::Array1<long>& modified) = 0;
    virtual void PresentRiskTableForSampleData(const RiskTableRequest& request, long& modifiedCount,
                                               runtime::Array1<long>& modified) = 0;
    // The report viewer loads the current report's temporary file again.
    virtual void LoadTheFile() = 0;
    virtual void mnuBenchmarkScreen_Click() = 0;
    virtual void mnuCalculateRatios_Click() = 0;
    virtual void mnuScreenAgainstCustomValues_Click() = 0;
};

struct MapCommandServices {
    MapCommandPanel& Panel;
    MapRoutines& Routines;
    BayesianRoutines& Bayesian;
    RiskMapRoutines& Risk;
    HardDataSupport& HardData;
    MapDrawing& Drawing;
    MapWindowCalls& MapWindow;
    MainWindowSide& Main;
    RiskTableComponents& Tables;
    // The tool keys (open, save, print, levels, ...) belong to their own commands; without a
    // handler a tool key only gets the common end.
    std::function<void(const QString& key)> ToolKeys;
};

// True for the gridded result pictures 8, 9, 10, 14, 17, 23 to 31 and 33.
bool IsAContouredMap(long pictureContent);

// The toolbar's one handler: runs the command of the key (compared exactly).
void TheMainToolBar_ButtonClick(const QString& key, MapCommandServices& services, ProgramState& s);

// A menu item of the Maps, Human Health or Tools menu presses its key; any other item
// presses nothing.
void MenuItem_Click(const QString& menuItem, MapCommandServices& services, ProgramState& s);

} // namespace uilogic
