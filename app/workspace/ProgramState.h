#pragma once

// The program-wide state: every global object and array of the open workspace, held by one
// ProgramState object and reached through State().
//
//   State().NumberOfContaminants, State().ContaminantNames(i), State().QueryParameters->...
//
// Ownership. The process holds one current ProgramState. State() returns it, creating an
// empty one (every object absent, every array without elements, as after
// ReleaseGlobalVariables) on first use. InitializeGlobalVariables and ReleaseGlobalVariables
// (modGlobalVariables) give it its defaults and empty it again.
//
// Tests. A ProgramStateScope installs a fresh, empty ProgramState for its lifetime and puts
// the previous one back when it ends, so every test starts from a known state:
//
//   ProgramStateScope scope;                 // State() is now a fresh object
//   modGlobalVariables::InitializeGlobalVariables();
//
// Names. Every program-wide variable is one member here, named where start-up and the global
// state declare it (or, for a variable they do not declare, where its owning routines keep
// it). Some routines know a variable by another name; these are the same members, never a
// second copy:
//   DataEasting -> DataX, DataNorthing -> DataY, DataDepth -> DataZ, DataValue -> DataValues,
//   NumberOfRetrievedData / DataCount / NumberOfSamples -> NumberOfData,
//   PrimaryColumnIndex -> PrimaryDataColumns, DataColumnNames -> ImportColumnNames,
//   NumberOfDataColumns -> TotalNumberOfImportColumns, PictureContentCode -> PictureContent,
//   CurrentPictureContent -> PictureContent, NullPictureIsShown -> ANullPictureIsPresent,
//   WorkspaceFileMode / WorkspaceState / WorkspaceFileType -> PlexaFileType (1 while a workspace is open).
// Three dimensions:
//   DataHaveDepth / DepthColumnExists / WorkspaceIsThreeDimensional, and the layer-bounds
//   routines' ThreeDimensionalData -> ThreeDimensionalFramework (the workspace has depth);
//   ThreeDimensionalData / DataAreThreeDimensional / ThreeDimensionalPicture, and the
//   loaders' ThreeDimensionalData -> DataIsThreeDimensional (the current data are 3-D).
// Levels and layers:
//   XLevels / XDataLevelBounds -> XDataLevels (likewise Y and Z), LevelCounts / DataLevelCount
//   / NumberOfDataLevels / NumberOfLevelsPerAxis -> DataLevelCounts;
//   CurrentDepthLevel / XYViewLevel -> CurrentXYDataLevel, CurrentNorthingLevel / XZViewLevel
//   -> CurrentXZDataLevel, CurrentEastingLevel / YZViewLevel -> CurrentYZDataLevel;
//   per contaminant: CurrentZLayer / CurrentGridLayer / GridLayer -> CurrentZLayerIndex,
//   CurrentYLayer / CurrentXZGridLayer / GridNorthingSlice -> CurrentYLayerIndex, CurrentXLayer
//   / CurrentYZGridLayer / GridEastingSlice -> CurrentXLayerIndex.
// Contaminant lists:
//   ContaminantsOfMedium / MediumContaminantIndex / alMediaTypeContaminantArray ->
//   MediaTypeContaminantArray, indexed (position, medium) wherever it is written;
//   MediumContaminantCount / NumberOfContaminantsInMedium -> NumberOfMediaContaminants.
// GIS: GISLayerArray / DXFLayers -> GISLayers, GISLayerCount -> NumberOfGISLayers.
// Map interaction (the names of the map window's interaction state):
//   SelectToolIsOn -> SelectToolOn; SpaceDefinitionManagerIsOn / SpaceDefinitionToolIsOn /
//   SpaceDefinitionIsOn -> SpaceDefinitionToolOn; PolygonDrawingInProgress ->
//   PolygonIsBeingDrawn; PolygonEditMode -> PolygonIsBeingEdited; PolygonSelectionApplied /
//   PolygonIsApplied -> PolygonIsFinished; PolygonClipboardIsFilled -> PolygonClipboardFilled;
//   ShiftPictureMode -> ShiftMode; JudgementalSamplingMode / JudgmentalSamplingIsOn ->
//   PlacingUserDefinedSamples; JudgmentalSamplesAreStored -> JudgementalDesignIsSaved;
//   SkipPanelSetupOnPaint -> ControlPanelSetupSuppressed; FullPanelSetupPending ->
//   ControlPanelNeedsSetup; RememberedLevel -> LastXYLevel.
// Data screen: DataScreenActive -> DataScreenIsShown, DataScreenValue -> DecisionValue,
//   ScreenFlags -> DataScreenFlags.
// Decisions: DecisionScale / DecisionScaleCode -> DecisionFramework (1 block, 2 site);
//   UseAnalysisDecisionGoal / AnalysisBasedDecisionAnalysis -> UseAnalysisCriteria;
//   CustomCriteriaValue / CustomCriteriaName -> CustomCriterionValue / CustomCriterionFieldName.
// Working polygons and space definitions:
//   PolygonDrawMode -> SpaceDefinitionIsBeingDrawn; SpaceDefinitionLayeringDiffers ->
//   SpaceDefinitionLayeringMismatch; WorkingPolygon, WorkingPolygonLineCount (WorkingPolygonLines),
//   WorkingPolygonNumberOfLevels (NumberOfPolygonLevels, WorkingPolygonLevelCount) and
//   CurrentPolygonLevel -> the fields of WorkingPolygons;
//   SpaceDefinitionNames / SpaceDefinitionNumberOfLevels (SpaceDefinitionLevelCounts) /
//   SpaceDefinitionLineCount (SpaceDefinitionLineCounts) / SpaceDefinitionLines -> Name,
//   LevelCount, LineCount and LineValue of SpaceDefinitions, and NumberOfSpaceDefinitions is
//   SpaceDefinitions.NumberOfSpaceDefinitions.
// Sample designs:
//   ChosenSampleDesign / NewSampleDesign / NewSampleDesignMethod -> SampleDesignMethod;
//   SelectedSampleDesign / JudgementalDesignName -> JudgmentalDesignName;
//   NewSampleCount (of the control panel) / RequestedNumberOfNewSamples -> NewSamplesRequested;
//   NewSamplesIdentified / NumberOfNewSampleLocations / NumberOfNewSamples (of the map
//   commands) / NewSampleCount (of the map window) -> NewSamples.Identified, and
//   NewSampleEasting / NewSampleX (likewise Northing / Y, Depth / Z) -> NewSamples.Easting
//   (.Northing, .Depth). Mind the traps: NewSampleCount and NumberOfNewSamples mean the
//   requested count in one part and the identified count in another.
//
// Objects of subsystems that do not exist yet are held in typed slots (std::shared_ptr to a
// declared class) that stay empty until their subsystem creates them in
// InitializeGlobalVariables: DocumentationObjects,
// ReportViewer, UserSamples, the GIS layers and the five human-health component objects.
//
// Map products and pictures: PostedValueArray / PlottedDataValues -> DataResultValues, ResultValueArray /
// BlockValueArray -> ResultValues, ResultIncludedArray / BlockIncludeArray -> IncludeFlags,
// SampleIncludedArray / DataIncludeFlags -> DataIsIncluded, SampleXArray / SampleEastings ->
// DataX (likewise Y / Northings, Z / Depths), SampleValues -> DataValues, CleanupGoal ->
// DecisionThreshold, BlocksToCleanCount -> BlocksToRemediate, VolumeToCleanTotal ->
// AreaToRemediate, BayesianSampleCount -> SupportingSampleCount; the map products'
// ThreeDimensionalData -> ThreeDimensionalFramework and ThreeDimensionalPicture ->
// DataIsThreeDimensional; AssumeLogNormal -> ContaminantIsLogTransformed.
// Map commands: SoftDataLinks -> SoftDataIndexes, AreaOfConcernVolume -> AreaToRemediate,
// ScreeningValue -> DecisionValue.
//
// Only the user-interface thread touches the state.

#include "app/picture/colAxisFormats.h"
#include "app/picture/colLegends.h"
#include "app/picture/colTitles.h"
#include "app/picture/modDefaultLegends.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/modelling/interpolation/modVariogram.h"
#include "app/modelling/parameters/clsAnalysisTypes.h"
#include "app/modelling/parameters/clsEcologicalRiskParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colSetOfVariographyParameters.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/query/clsDuplicatesData.h"
#include "app/workspace/clsMediaData.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/query/clsQueryParameters.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"
#include "platform/dao/Database.h"
#include "platform/files/FileState.h"
#include "platform/runtime/Array1.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>

class clsDocumentationObjects;
class clsGISDraw;
class colUserSamples;

// The per-medium contaminant lists: position k (0 to an upper bound that follows the number
// of contaminants) by medium m (0 to 9). Indexed (position, medium), position first, as every caller writes it.
class MediaContaminantArray {
public:
    // Positions 0 to upperPosition for each medium, all 0.
    void ReDim(long upperPosition);
    // Positions 0 to upperPosition, keeping the entries that stay within it.
    void ReDimPreserve(long upperPosition);
    void Erase();
    bool IsAllocated() const { return columns_[0].IsAllocated(); }
    long UBoundPosition() const { return columns_[0].UBound(); }

    qint32& operator()(long position, long medium) { return columns_.at(std::size_t(CheckedMedium(medium)))(position); }
    qint32 operator()(long position, long medium) const
    {
        return columns_.at(std::size_t(CheckedMedium(medium)))(position);
    }

private:
    static long CheckedMedium(long medium);
    std::array<runtime::Array1<qint32>, 10> columns_;
};

class ProgramState {
public:
    // ---- Program lifetime: never touched by release or creation.
    QString ProgramVersionText;

    // ---- Global objects (created by InitializeGlobalVariables).
    std::shared_ptr<clsEcologicalRiskParameters> EcologicalRiskParameters;
    std::shared_ptr<colSetOfVariographyParameters> VariographyParameterSets;
    std::shared_ptr<clsDuplicatesData> DuplicatesData;
    std::shared_ptr<clsQueryParameters> QueryParameters;
    std::shared_ptr<clsDataSpatialExtent> DataSpatialExtent;
    std::shared_ptr<clsPictureProperties> PictureProperties;
    std::shared_ptr<graphics::colLegends> Legends;
    std::shared_ptr<graphics::colTitles> TitleFormats;
    std::shared_ptr<graphics::colAxisFormats> AxisFormats;
    std::shared_ptr<colGeospatialParameters> GeospatialParameters;
    std::shared_ptr<colIndicatorCutoffs> IndicatorCutoffs;
    // The human-health component's objects, created by class identifier.
    std::shared_ptr<QObject> ScenarioParameterEditor;
    std::shared_ptr<QObject> HumanHealthTable;
    std::shared_ptr<QObject> ScenarioChoices;
    std::shared_ptr<QObject> HumanHealthModel;
    std::shared_ptr<QObject> ToxicologicalEditor;
    std::shared_ptr<clsRiskParameters> RiskParameters;
    std::shared_ptr<clsAnalysisTypes> AnalysisTypes;
    std::shared_ptr<clsDocumentationObjects> DocumentationObjects;  // reports
    std::shared_ptr<QObject> ReportViewer;                           // the report viewer window
    std::shared_ptr<clsMediaData> MediaData;

    // Objects released with the state but created elsewhere.
    std::shared_ptr<colStructuralModels> StructuralModels;  // by opening a workspace
    std::shared_ptr<colUserSamples> UserSamples;            // by the judgemental sample tool
    std::shared_ptr<modDatabaseOperations::OpenReportList> OpenReportList;  // by opening a workspace
    dao::Database WorkspaceDatabase;
    // The GIS layers 1..NumberOfGISLayers; each keeps its own file, colour and flag, which
    // the save writes to "GIS Table".
    runtime::Array1<std::shared_ptr<clsGISDraw>> GISLayers;
    long NumberOfGISLayers = 0;
    // The easting and northing bounds of the visible layers as last computed
    // (DetermineExtentOfVisibleGISLayers).
    double GISMinimumX = 0;
    double GISMaximumX = 0;
    double GISMinimumY = 0;
    double GISMaximumY = 0;

    // ---- Workspace settings that opening reads and saving writes back.
    double GlobalEastingMinimum = 0;
    double GlobalEastingMaximum = 0;
    double GlobalNorthingMinimum = 0;
    double GlobalNorthingMaximum = 0;
    double GlobalVerticalMinimum = 0;
    double GlobalVerticalMaximum = 0;
    double PlotRadius = 1;
    // The picture settings stored with the workspace (RadiusMultiplier, PaperStyle, ShowingGIS)
    // live in PictureProperties.
    runtime::Array1<QString> UserDefinedSampleDesignNames;  // 1..n
    runtime::Array1<QString> RecentDateQueries;             // 1..n
    runtime::Array1<long> SoftDataIndexes;                  // 0..N+9
    // The named space definitions; NumberOfSpaceDefinitions is the store's own count.
    SpaceDefinitionArrays SpaceDefinitions;
    qint32 CurrentSpaceDefinition = 0;
    // The working polygons: the copy of a definition (or the selection) that is drawn,
    // edited, shown and applied. Not stored with the workspace.
    modPolygonalCode::WorkingPolygonArrays WorkingPolygons;
    // A new polygon set is pending (drawn level by level until "Finished").
    bool SpaceDefinitionIsBeingDrawn = false;
    // The levels of the definition or of the working polygons do not fit the picture's.
    bool SpaceDefinitionLayeringMismatch = false;
    // The polygon clipboard: x1, y1, x2, y2 of each copied line (lines 0..n, values 0..4).
    runtime::Array1<runtime::Array1<double>> PolygonClipboardLines;
    double PolygonClipboardLineCount = 0;

    // ---- Sample designs. The number of new samples asked for is stored with every
    // contaminant; the locations found by the last design are not stored.
    qint32 NewSamplesRequested = 0;
    // 1 Estimate Rank, 2 Percentile Rank, 3 Uncertainty, 4 Variance Rank, 5 Adaptive Fill,
    // 6 Judgmental.
    qint32 SampleDesignMethod = 0;
    QString JudgmentalDesignName;  // the user-defined design chosen on the control panel
    modSampleNodeQualification::NewSamples NewSamples;
    // The block grid starts at depth 0 instead of the data's vertical minimum.
    bool StartEstimationAtDepthZero = false;
    // The new-sample map writes each new sample's depth beside it ("Show sample depth value").
    bool ShowSampleDepthValue = false;
    // 1 once a human-health scenario was chosen for the pooled item about to be mapped.
    double RiskScenarioIsPossible = 0;

    // ---- Map interaction: picture tools, polygon tools, the judgemental design. A release
    // clears every one except ShiftMode and the zoom-box corners, which keep their values.
    bool ZoomInMode = false;   // the next zoom box zooms in
    bool ZoomOutMode = false;  // the next zoom box zooms out
    bool ShiftMode = false;    // each left-button drag shifts the picture
    bool ZoomBoxIsBeingDrawn = false;
    double ZoomBoxStartX = 0;
    double ZoomBoxStartY = 0;
    double ZoomBoxEndX = 0;
    double ZoomBoxEndY = 0;
    bool SelectToolOn = false;
    bool SpaceDefinitionToolOn = false;
    // The polygon of the current level: drawn click by click, its vertices shown for
    // dragging, or finished and applied.
    bool PolygonIsBeingDrawn = false;
    bool PolygonIsBeingEdited = false;
    bool PolygonIsFinished = false;
    bool PolygonClipboardFilled = false;
    qint16 SelectedVertex = 0;  // vertex picked on the edited polygon, 0 none
    double InsertVertexX = 0;   // where "Insert a Vertex" inserts
    double InsertVertexY = 0;
    // The user-placed design is stored; while false during placing, most commands are off.
    bool JudgementalDesignIsSaved = false;
    // While set, the control panel's repaint does not re-run its full set-up.
    bool ControlPanelSetupSuppressed = false;
    // The control panel has not been painted since it was created: its first paint sets it up.
    bool PanelFirstPaintPending = false;
    // The level index of the last level change (the level keys, the contaminant change); the
    // panel's set-up shows it again while a polygon is applied.
    long LastXYLevel = 0;

    // ---- Workspace file.
    QString WorkspaceFileName;
    // What the file NotedWorkspaceFile was when this program last read or wrote it: a save
    // compares it with the file before it replaces it, so that nothing another program wrote
    // there since is replaced without a question. Empty while no workspace file was read.
    QString NotedWorkspaceFile;
    files::FileState NotedWorkspaceFileState;
    QString TemporaryWorkingFile;
    QString ImportFileName;
    qint32 PlexaFileType = 0;
    QString ProgramFolder;
    QString ToxicologicalProfilesDatabase;
    QString ScenarioParametersDatabase;
    QString RequestedDirectory;  // the folder part of the last checked output-file name

    // ---- Flags and settings.
    bool LastCheckPassed = false;
    bool PlacingUserDefinedSamples = false;
    bool ANullPictureIsPresent = false;
    bool ShowOnlyRegisteredContaminants = false;
    bool UseDefaultThreeDView = false;
    bool ShowNumberOfPairedPoints = false;
    bool ShowZeroPairedPoints = false;
    bool ShowZeroValuedPoints = false;
    bool ControlPanelNeedsSetup = false;
    // Shows the professional-judgement and Bayesian commands; a program setting, off unless set.
    bool ShowBayesianTools = false;
    qint32 DecisionFramework = 0;
    // The control panel has stored its decision entries at least once (never cleared).
    bool DecisionParametersLoaded = false;
    qint32 PictureContent = 0;
    runtime::Array1<bool> AnalysisSetupHasRun;
    double DragOffsetTop = 0;
    double DragOffsetLeft = 0;
    long DataLabelChoice = 0;
    long NumberOfCostCurvePoints = 0;
    long NumberOfHistogramClasses = 0;
    long CurrentCutoffIndex = 0;
    QString LoadingStatusText;
    QString CalculatingStatusText;
    QString GeneratingGraphicStatusText;
    QString ReadyStatusText;
    runtime::Array1<QString> LegendKeys;
    // ---- Screening.
    // The map commands set it for the data screen and clear it for every other map command.
    bool DataScreenIsShown = false;
    // The value the last data screen compared with.
    double DecisionValue = 0;
    // Level lines over the maps, per axis (easting, northing, depth); off until switched on.
    bool ShowXDataLevelLines = false;
    bool ShowYDataLevelLines = false;
    bool ShowZDataLevelLines = false;

    // ---- Statistics window.
    runtime::Array1<QString> StatisticalFormats;
    runtime::Array1<QString> StatisticNames;
    runtime::Array1<bool> StatisticIsSelected;

    // ---- Data levels and date range.
    runtime::Array1<long> DataLevelCounts;
    runtime::Array1<double> XDataLevels;
    runtime::Array1<double> YDataLevels;
    runtime::Array1<double> ZDataLevels;
    // The data level shown as the slice of each view (1-based; the drawing takes 0 or one
    // beyond the levels as 1 and writes the correction back).
    long CurrentXYDataLevel = 0;
    long CurrentXZDataLevel = 0;
    long CurrentYZDataLevel = 0;
    QString MaximumEndingDate;
    QString MinimumStartingDate;

    // ---- The experimental variogram of the last correlation plot (lag position, direction
    // 1 major / 2 minor, cut-off slot 0..10), which the variography graph draws; one owner,
    // filled by the correlation plot step.
    modVariogram::VariogramResultTables VariogramTables;

    // ---- What the last graphs drew, read again by the picture and variography exports: the
    // correlation model at 21 lags (points 1..21 of 0..30; lines 1 major, 2 minor of 0..10),
    // and the classes of the last histogram (1..NumberOfHistogramClasses).
    runtime::Array1<double> ModelLagDistances = runtime::Array1<double>(0, 30);
    std::array<std::array<double, 11>, 31> ModelValues{};
    long NumberOfModelLines = 0;
    runtime::Array1<double> HistogramClassPositions;
    runtime::Array1<long> HistogramClassCounts;
    double HistogramClassWidth = 0;

    // ---- Import columns.
    runtime::Array1<long> PrimaryDataColumns;   // roles 0..8
    runtime::Array1<QString> ImportColumnNames;  // 1..TotalNumberOfImportColumns
    long TotalNumberOfImportColumns = 0;

    // ---- Per-contaminant arrays, indices 0..N+9 (modContaminantArrays).
    long NumberOfContaminants = 0;
    long CurrentContaminantIndex = 0;
    // The item whose data the contaminant selector last loaded (choosing it again does
    // nothing; 0 after a release, so the first choice always loads), and the selector's
    // switch back after a refused choice (no check, no store of the refused item's entries).
    long LastLoadedContaminantIndex = 0;
    bool ForcedContaminantSwitch = false;
    // Fixed lists, media 0..9 (element 0 unused); they always have their ten elements.
    runtime::Array1<long> NumberOfMediaContaminants = runtime::Array1<long>(0, 9);
    runtime::Array1<long> NumberOfIncludedMediaContaminants = runtime::Array1<long>(0, 9);
    MediaContaminantArray MediaTypeContaminantArray;
    runtime::Array1<QString> ContaminantNames;
    runtime::Array1<QString> CasNumbers;
    runtime::Array1<long> MediaTypeOfContaminant;
    runtime::Array1<bool> ContaminantMayBeIncluded;
    runtime::Array1<bool> ContaminantIsIncluded;
    runtime::Array1<bool> ContaminantIsRegisteredForCurrentAnalysis;
    runtime::Array1<long> ContaminantMatchIndices;
    runtime::Array1<bool> ContaminantIsLogTransformed;
    runtime::Array1<double> CustomCleanupGoals;
    runtime::Array1<double> RemedialConfidenceLevels;
    runtime::Array1<double> CostPerBlock;
    runtime::Array1<double> PostRemediationConcentrations;
    runtime::Array1<double> PercentileRankParameters;
    runtime::Array1<double> EcologicalDoseCriteria;
    runtime::Array1<bool> UseOnlySelectedData;
    runtime::Array1<bool> SeparateNewSamples;
    runtime::Array1<double> NewSampleSeparationDistances;
    runtime::Array1<long> CurrentXLayerIndex;
    runtime::Array1<long> CurrentYLayerIndex;
    runtime::Array1<long> CurrentZLayerIndex;
    runtime::Array1<long> TableIndexersCorrespondingToAlphabetizedNames;

    // ---- Samples of the current item (modDataQuery), 0..NumberOfData.
    long NumberOfData = 0;
    bool ThreeDimensionalFramework = false;
    bool DataIsThreeDimensional = false;
    runtime::Array1<long> DataTableIndexer;
    runtime::Array1<double> DataX;
    runtime::Array1<double> DataY;
    runtime::Array1<double> DataZ;
    runtime::Array1<double> DataValues;
    runtime::Array1<bool> DataIsDetected;
    runtime::Array1<bool> DataIsIncluded;
    runtime::Array1<bool> DataScreenFlags;
    // The samples found under the last click for point information (indices into the arrays
    // above, 1..NumberOfIdentifiedData, in the order found); a click in the list reads them.
    runtime::Array1<long> IdentifiedDataIndices;
    long NumberOfIdentifiedData = 0;

    // ---- The product of the last map step, which the drawing and the 3-D view read. Blocks
    // 1..nx*ny*nz of the current grid (easting fastest, then northing, then depth); samples
    // 1..NumberOfData. Unestimated blocks hold -1E+20.
    runtime::Array1<double> ResultValues;
    runtime::Array1<double> VarianceValues;
    runtime::Array1<bool> IncludeFlags;
    runtime::Array1<double> DataResultValues;  // the value posted beside each sample
    // The block estimates the last area-of-concern map decided on (a professional-judgement
    // item's posterior probabilities of exceeding).
    runtime::Array1<double> EstimateValues;
    // The cost-effectiveness curve: cleanup level and cost of each point, 1..n.
    runtime::Array1<double> CostCurveLevels;
    runtime::Array1<double> CostCurveCosts;
    long LastSelectedContaminant = 0;           // last chosen in the contaminant selector
    double DecisionThreshold = 0;               // the cleanup goal the status text shows
    double ProbabilisticThreshold = 0;          // the threshold of the current judgement item
    // The cleanup goal of the last area of concern decided under the ecological analysis.
    double EcologicalCleanupGoal = 0;
    long BlocksToRemediate = 0;
    double AreaToRemediate = 0;
    long SupportingSampleCount = 0;  // hard samples posted on the professional-judgement maps
    // Which supporting hard samples of a professional-judgement item its correlation plot used.
    runtime::Array1<bool> SupportingDataIncludeFlags;
    // Whether decision pictures take the selected analysis' goal rather than concentrations.
    bool UseAnalysisCriteria = false;
    // What the last map product says of itself beside its picture: the blocks its risks left out,
    // the contaminants its sums leave out, the target it was decided at. Every product run over
    // the state clears it first; the status text of a result picture ends with it.
    QString ResultNote;
    // The custom criterion last chosen and the column that supplied it; titles show them.
    QString CustomCriterionFieldName;
    double CustomCriterionValue = 0;

    // ---- What the drawing reads besides the products. The check mark of "View True 3d
    // Model" (ThreeDViewOn / TrueThreeDViewOn): maps go to the 3-D view while it is set.
    bool ThreeDViewIsOn = false;
    // ---- Read by the enablement rules (with ShowBayesianTools above): the defined blocks (not
    // -1E+20) of the current professional-judgement grid, left by its retrieval.
    long DefinedJudgmentBlockCount = 0;
    // Block sizes of the professional-judgement grid, left by the data retrieval for medium 8;
    // data of that medium are posted as blocks of this size.
    double JudgementBlockXSize = 0;
    double JudgementBlockYSize = 0;
    double JudgementBlockZSize = 0;
};

// The current program state.
ProgramState& State();

// Installs a fresh, empty ProgramState for its lifetime; the previous one comes back after.
class ProgramStateScope {
public:
    ProgramStateScope();
    ~ProgramStateScope();
    ProgramStateScope(const ProgramStateScope&) = delete;
    ProgramStateScope& operator=(const ProgramStateScope&) = delete;

private:
    std::unique_ptr<ProgramState> previous_;
};

