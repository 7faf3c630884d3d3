#include "app/ui/logic/mapcommands/MapCommandRunner.h"

#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/interpolation/modGriddingProgress.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/PanelEntries.h"
#include "app/ui/logic/mapwindow/colUserSamples.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Progress.h"

#include <cmath>
#include <optional>

namespace uilogic {

namespace {

const QString kTrailStart = QStringLiteral("\\TheMainToolBar_ButtonClick");
const QString kInvalidParameter = QStringLiteral("Invalid Parameter.");


long LinkOf(const ProgramState& s)
{
    const long c = s.CurrentContaminantIndex;
    return HasElement(s.SoftDataIndexes, c) ? s.SoftDataIndexes(c) : 0;
}

QString NameOf(const ProgramState& s)
{
    const long c = s.CurrentContaminantIndex;
    return HasElement(s.ContaminantNames, c) ? s.ContaminantNames(c) : QString();
}

qint32 SelectedAnalysis(const ProgramState& s) { return s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 0; }

QString CalculatingText(const ProgramState& s)
{
    return s.CalculatingStatusText.isEmpty() ? QStringLiteral("Calculating . . . ") : s.CalculatingStatusText;
}

// The leading number of a text box, as the panel's number boxes are read; 0 when none.
qint32 LeadingLong(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    while (end < t.size() && t[end].isDigit())
        ++end;
    bool ok = false;
    const qint64 value = t.left(end).toLongLong(&ok);
    return ok && value >= INT32_MIN && value <= INT32_MAX ? qint32(value) : 0;
}

// The maps whose routine grids the current contaminant alone: the estimate, its variance and
// probability, the area of concern and the cost curve, the risk and dose maps. A pooled item's
// maps show their own clock, each contaminant's in turn.
bool GridsOneContaminant(const QString& key, const ProgramState& s)
{
    if (s.CurrentContaminantIndex > s.NumberOfContaminants)
        return false;
    for (const char* gridded :
         {"EstimationTool", "VarianceTool", "ProbabilityTool", "RemedialTool", "CostTool", "RiskTool", "DoseMap"})
        if (KeyIs(key, gridded))
            return true;
    return false;
}

// While a gridded map is worked out and drawn, the status text says how far the gridding has
// got and the time gone since it began: "Calculating . . . 45% (0:0:7)", the share only where
// the driver runs its grid tile by tile. Nothing is added before the gridding begins (a
// question of the routine is not timed); the text is written only when it changes.
class GriddingClock {
public:
    explicit GriddingClock(const QString& calculating) : m_calculating(calculating.trimmed()) {}

private:
    void Show()
    {
        const std::optional<qint64> elapsed = m_watch.ElapsedMilliseconds();
        if (!elapsed)
            return;
        QString text = m_calculating + QLatin1Char(' ');
        if (const std::optional<double> percent = m_watch.Percent())
            text += QString::number(qint64(std::floor(*percent))) + QStringLiteral("% ");
        text += QLatin1Char('(') + modPooledRiskMap::ElapsedTimeText(*elapsed / 1000) + QLatin1Char(')');
        if (text == m_shown)
            return;
        m_shown = text;
        runtime::CurrentProgress().SetStatusText(text, 1);
    }

    QString m_calculating;
    QString m_shown;
    modGriddingProgress::Watch m_watch;
    runtime::ScopedPulseAction m_ticking{[this] { Show(); }};
};

// One command on its road.
class Road {
public:
    Road(const QString& key, MapCommandServices& sv, ProgramState& s) : key_(key), sv_(sv), s_(s)
    {
        report_.setErrorLocation(kTrailStart);
    }

    void RunMapKey();
    void RunEmptyFilePlot();
    void RunTableKey();
    void CommonEnd();

private:
    // Steps 1 to 5: the window, a clean picture, the status text.
    void Prepare();
    // The null picture with the composed text, then the common end.
    void FailureEnding();
    void CheckFailed();
    RoutineCall Call() { return RoutineCall{sv_.Main.StatusBar(), s_.SelectToolOn || s_.SpaceDefinitionToolOn, report_}; }
    // The key's own routine (step 11); false when it ended the command itself.
    bool RunRoutine();
    bool RunVariography();
    bool RunBayesian(const ToolbarKey& entry);
    bool RunRemedial();
    void RunNewSampleDesign();
    void PlaceJudgementalDesign();
    void HandOverToTable(bool screen);

    QString key_;
    MapCommandServices& sv_;
    ProgramState& s_;
    clsErrorReport report_;
    // From the routine's start to the common end, for a map that grids one contaminant.
    std::optional<GriddingClock> clock_;
};

void Road::Prepare()
{
    sv_.MapWindow.ShowAndRestore();
    if (s_.ANullPictureIsPresent)
        sv_.Drawing.ClearNullPictureMessage();
    s_.ANullPictureIsPresent = false;
    sv_.Main.setEnableTheAddToReportButton(false);
    // Only the data screen leaves its mark for the legend; it sets it before its check.
    s_.DataScreenIsShown = KeyIs(key_, "ScreenTool");
    if (s_.PictureContent == 2)
        sv_.Drawing.ReverseTheHistogramView();
    sv_.Main.SetStatusText(CalculatingText(s_));
}

void Road::CommonEnd()
{
    // The map is drawn, or the command failed: nothing writes the time over the end's text.
    clock_.reset();
    sv_.Main.ControlMenuAndToolBarPropertiesOfMainForm();
    sv_.Main.SetStatusText(QStringLiteral("Ready."));
    sv_.Main.SetDefaultMousePointer();
}

void Road::FailureEnding()
{
    // The composed text goes below the null picture's fixed wording: it is the only place the
    // user learns what failed. A stop the user has already read about leaves an empty picture
    // instead of an error page. Then the command ends like any other, so neither the status
    // text nor the pointer is left from the calculation.
    if (report_.AlreadyTold())
        sv_.Main.SetupAnEmptyPicture(s_.ANullPictureIsPresent);
    else
        sv_.Main.SetupANullPicture(s_.ANullPictureIsPresent, report_.MessageText());
    CommonEnd();
}

void Road::CheckFailed()
{
    const bool riskOrDose = KeyIs(key_, "RiskTool") || KeyIs(key_, "DoseMap");
    if (riskOrDose)
        sv_.Main.SetDefaultMousePointer();
    report_.setErrorDescription(riskOrDose ? QStringLiteral("Invalid parameter or request.") : kInvalidParameter);
    report_.setErrorID(0);
    report_.setErrorLocation(QStringLiteral("NA"));
    FailureEnding();
}

void Road::RunMapKey()
{
    Prepare();
    const long code = stepCodeFor(key_, s_);
    sv_.Panel.CheckForm(code);

    if (KeyIs(key_, "Variography") && asksForHardData(key_, s_) && LinkOf(s_) == 0) {
        // Professional-judgement data are plotted against a hard-data contaminant: ask for
        // one first, even when the check failed.
        long link = 0;
        const bool chosen = sv_.HardData.ChangeSoftModel(s_.ProbabilisticThreshold, link, s_.CurrentContaminantIndex);
        if (chosen && HasElement(s_.SoftDataIndexes, s_.CurrentContaminantIndex))
            s_.SoftDataIndexes(s_.CurrentContaminantIndex) = link;
        s_.LastCheckPassed = s_.LastCheckPassed && chosen;
    }
    if (!s_.LastCheckPassed) {
        CheckFailed();
        return;
    }

    s_.PlacingUserDefinedSamples = false;
    sv_.MapWindow.HideRefreshButton();
    sv_.MapWindow.RemoveAllJudgementalVertices();

    // A grid that could not be laid out must not pass as a loaded step: the panel has told
    // why, and the routine would run on an empty grid.
    if (!sv_.Panel.LoadTheForm(code)) {
        s_.LastCheckPassed = false;
        CheckFailed();
        return;
    }
    if (KeyIs(key_, "CostTool"))
        s_.NumberOfCostCurvePoints = NumberOfCostCurvePointsForCostTool;
    if (!MovesCheckMarkAfterParameterTest(key_))
        sv_.Main.AdjustMenuItemsAfterMappingButtonIsPressed(key_);

    if (GridsOneContaminant(key_, s_))
        clock_.emplace(CalculatingText(s_));
    bool goOn = true;
    try {
        goOn = RunRoutine();
    } catch (...) {
        // The glue reports its own faults on the trail; whatever still escapes ends the
        // command the same way.
        report_.RecordCurrentException();
    }
    if (!goOn)
        return;
    if (report_.ErrorID() != 0) {
        FailureEnding();
        return;
    }

    if (KeyIs(key_, "RemedialTool")) {
        if (SelectedAnalysis(s_) == 3)
            s_.EcologicalCleanupGoal = s_.DecisionThreshold;
        if (s_.AreaToRemediate == 0)
            sv_.Main.Tell(QStringLiteral("No area would require remediation under the specified circumstances."));
    }

    s_.PictureContent = code;
    sv_.Drawing.MasterGraphControl(false);
    if (KeyIs(key_, "NewSampleTool") && s_.SampleDesignMethod == 6)
        PlaceJudgementalDesign();
    CommonEnd();
}

bool Road::RunRoutine()
{
    const ToolbarKey& entry = *FindToolbarKey(key_);
    if (entry.Arguments != BayesianArgumentList::None)
        return RunBayesian(entry);
    if (KeyIs(key_, "Variography"))
        return RunVariography();
    if (KeyIs(key_, "RemedialTool"))
        return RunRemedial();

    RoutineCall call = Call();
    bool spare = false;
    if (KeyIs(key_, "DataTool"))
        sv_.Routines.DevelopDataPlotMap(call);
    else if (KeyIs(key_, "GridTool"))
        sv_.Routines.DevelopGridMap(call, spare);
    else if (KeyIs(key_, "EstimationTool"))
        sv_.Routines.DevelopEstimationMap(call, spare);
    else if (KeyIs(key_, "VarianceTool"))
        sv_.Routines.DevelopVarianceMap(call, spare);
    else if (KeyIs(key_, "ProbabilityTool"))
        sv_.Routines.DevelopProbabilityMap(call, spare);
    else if (KeyIs(key_, "CostTool"))
        sv_.Routines.DevelopCostEffectivenessMap(call, s_.NumberOfCostCurvePoints, spare);
    else if (KeyIs(key_, "NewSampleTool"))
        RunNewSampleDesign();
    else if (KeyIs(key_, "ScreenTool"))
        sv_.Risk.DevelopDataScreenMap(call);
    else if (KeyIs(key_, "PointRiskTool"))
        sv_.Risk.DevelopTotalPointRiskMap(call);
    else if (KeyIs(key_, "PointDose"))
        sv_.Risk.DevelopPointDoseMap(call);
    else if (KeyIs(key_, "RiskTool"))
        sv_.Risk.DevelopContouredRiskMap(call);
    else if (KeyIs(key_, "DoseMap"))
        sv_.Risk.DevelopContouredEcologicalDoseMap(call);
    return true;
}

bool Road::RunVariography()
{
    const long slot = s_.CurrentCutoffIndex;
    const QString key =
        slot == 0 ? modModeling::OrdinaryKrigingKey() : modModeling::CutoffKey(sv_.Routines.CutoffValue(slot));
    const VariographyChoice variography = sv_.Routines.VariographyFor(key);
    // A key without parameters or model counts as neither parameterized nor complete.
    const bool parameterized = variography.Parameters && (variography.Parameters->MajorDirectionParameterized() ||
                                                          variography.Parameters->MinorDirectionParameterized());
    if (!parameterized && !variography.ModelIsComplete) {
        report_.Stop(QStringLiteral("Not all variography parameters were valid."));
        return true;
    }
    sv_.Main.AdjustMenuItemsAfterMappingButtonIsPressed(key_);

    RoutineCall call = Call();
    bool spare = false;
    if (CurrentMedium(s_) == 8) {
        const long link = LinkOf(s_);
        if (link == 0) {
            report_.Stop(QStringLiteral("No supporting contaminant selected."));
            return true;
        }
        sv_.Routines.DevelopBayesianCorrelationPlot(call, link, s_.ProbabilisticThreshold, variography, spare);
    } else {
        sv_.Routines.DevelopCorrelationPlot(call, variography, spare);
    }
    return true;
}

bool Road::RunBayesian(const ToolbarKey& entry)
{
    const auto status = sv_.Main.StatusBar();
    const bool polygon = s_.SelectToolOn || s_.SpaceDefinitionToolOn;
    bool completion = false;
    if (entry.Arguments == BayesianArgumentList::Prior) {
        const PriorArguments a{NameOf(s_), polygon};
        if (KeyIs(key_, "PriorMu"))
            sv_.Bayesian.DevelopAPriorMuMap2(a, status, completion, report_);
        else
            sv_.Bayesian.DevelopAPriorSigmaMap(a, status, completion, report_);
        return true;
    }

    const long c = s_.CurrentContaminantIndex;
    if (entry.AsksForHardData && LinkOf(s_) == 0) {
        long link = 0;
        const bool chosen = sv_.HardData.ChangeSoftModel(s_.ProbabilisticThreshold, link, c);
        if (chosen && HasElement(s_.SoftDataIndexes, c))
            s_.SoftDataIndexes(c) = link;
        // "Not Used" leaves no hard data to update with: the same as cancelling, rather than
        // an update over contaminant 0.
        if (!chosen || LinkOf(s_) == 0) {
            report_.Stop(QStringLiteral("No supporting data chosen."));
            return true;
        }
    }

    BayesianUpdateArguments a;
    a.List = entry.Arguments;
    a.PriorName = NameOf(s_);
    a.HardDataContaminant = LinkOf(s_);
    a.PolygonToolIsOn = polygon;
    a.UseOnlySelectedData = HasElement(s_.UseOnlySelectedData, c) && s_.UseOnlySelectedData(c);
    a.ProbabilisticThreshold = s_.ProbabilisticThreshold;
    BayesianRoutines& b = sv_.Bayesian;
    if (KeyIs(key_, "KavrinBayesianProbabilityMap"))
        b.DevelopBayesianProbabilityMap(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinBayesianVariance"))
        b.DevelopBayesianVarianceMap(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinOrdinaryKrigingProbability"))
        b.DevelopIterimOKProbabilityMapForBayesianModel(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinOrdinaryKrigingVariance"))
        b.DevelopIterimOKVarianceMapForBayesianModel(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinAlpha"))
        b.DevelopIterimAlphaMapForBayesianUpdateModel(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinBeta"))
        b.DevelopIterimBetaMapForBayesianUpdateModel(a, status, completion, report_);
    else if (KeyIs(key_, "KavrinPseudoSamples"))
        b.DevelopIterimPseudoSamplesMapForBayesianUpdateModel(a, status, completion, report_);
    return true;
}

bool Road::RunRemedial()
{
    const long link = CurrentMedium(s_) == 8 ? LinkOf(s_) : 0;
    if (CurrentMedium(s_) == 8) {
        long count = 0;
        if (!sv_.Routines.RetrieveDataAndExtents(link, count, report_))
            return true;
        // The hard data replace the samples; the count goes with them, so the routine and
        // the drawing read the same samples.
        s_.NumberOfData = count;
    }
    RoutineCall call = Call();
    sv_.Routines.DevelopRemedialMap(call, link);
    return true;
}

void Road::RunNewSampleDesign()
{
    const long c = s_.CurrentContaminantIndex;
    if (CurrentMedium(s_) != 8) {
        RoutineCall call = Call();
        sv_.Routines.DevelopNewSampleMap(call, {s_.SampleDesignMethod, c, c, nullptr});
        return;
    }
    s_.NewSamplesRequested = LeadingLong(sv_.Panel.NumberOfNewSamplesText());
    const int option = sv_.Panel.SelectedNewSamplesOption();
    if (option >= 1 && option <= 6) {
        // The picture draws every location the arrays hold: they go with the count.
        s_.NewSamples.Clear();
        s_.SampleDesignMethod = option;
    }
    if (s_.SampleDesignMethod != 5 && s_.SampleDesignMethod != 6)
        // The other designs need estimates a judgement item does not have: the picture shows
        // the present state.
        return;

    const long link = LinkOf(s_);
    long count = 0;
    if (!sv_.Routines.RetrieveDataAndExtents(link, count, report_))
        return;
    s_.NumberOfData = count;
    auto grid = std::make_shared<clsGeospatialParameters>();
    sv_.Routines.SetGridFromProfessionalJudgmentDefinition(NameOf(s_), *grid, report_);
    if (report_.ErrorID() != 0)
        return;
    auto grids = std::make_shared<colGeospatialParameters>();
    grids->Add(QString::number(link), grid);
    RoutineCall call = Call();
    sv_.Routines.DevelopNewSampleMap(call, {s_.SampleDesignMethod, link, link, grids});
}

void Road::PlaceJudgementalDesign()
{
    s_.PictureContent = modSampleNodeQualification::NewSamplePictureContent;
    s_.PlacingUserDefinedSamples = true;
    s_.JudgementalDesignIsSaved = true;
    s_.UserSamples = std::make_shared<colUserSamples>();
    // The placing mode is a convenience on top of a drawn picture: whatever fails here leaves
    // the picture as it is.
    try {
        if (s_.NewSamples.Easting.IsAllocated())
            s_.NewSamples.Identified = qint32(s_.NewSamples.Easting.UBound());
        sv_.MapWindow.AddJudgementalVertices(s_.NewSamples.Identified, s_.NewSamples.Easting, s_.NewSamples.Northing,
                                             s_.NewSamples.Depth, *s_.UserSamples, s_.ThreeDimensionalFramework);
        const double zMin = s_.PictureProperties ? s_.PictureProperties->ZCrossMin : 0;
        const double zMax = s_.PictureProperties ? s_.PictureProperties->ZCrossMax : 0;
        sv_.MapWindow.RevealJudgementalVertices(*s_.UserSamples, zMin, zMax);
        double left = 0, top = 0;
        ButtonPlace(sv_.MapWindow.PictureScale(), sv_.MapWindow.RefreshButtonWidth(), left, top);
        sv_.MapWindow.ShowRefreshButtonAt(left, top);
    } catch (...) {
    }
}

void Road::RunEmptyFilePlot()
{
    sv_.MapWindow.ShowAndRestore();
    if (s_.ANullPictureIsPresent)
        sv_.Drawing.ClearNullPictureMessage();
    s_.PictureContent = 11;
    s_.ANullPictureIsPresent = false;
    sv_.Main.setEnableTheAddToReportButton(false);
    s_.DataScreenIsShown = false;
    sv_.Main.SetStatusText(CalculatingText(s_));
    s_.PlacingUserDefinedSamples = false;
    sv_.MapWindow.HideRefreshButton();
    sv_.MapWindow.RemoveAllJudgementalVertices();
    sv_.Drawing.MasterGraphControl(false);
    CommonEnd();
}

void Road::HandOverToTable(bool screen)
{
    RiskTableComponents& t = sv_.Tables;
    // The new object is held first, so its report events reach the main window from here on.
    t.NewHumanHealthTable();
    RiskTableRequest request;
    if (s_.OpenReportList)
        request.Reports = *s_.OpenReportList;
    const qint32 analysis = SelectedAnalysis(s_);
    request.Contoured = IsAContouredMap(s_.PictureContent);
    request.Statistic = screen ? s_.AnalysisTypes->ScreeningStatistic(analysis)
                               : s_.AnalysisTypes->ExposureStatistic(analysis);
    if (screen && s_.RiskParameters) {
        request.TargetRisk = s_.RiskParameters->TargetRisk();
        request.TargetIndex = s_.RiskParameters->TargetIndex();
    }
    ComponentHandOverSteps steps;
    steps.writeTemporaryFile = [&t](QString& error) {
        return t.UpdateHTMLTempFileBeforeTurningControlOverToExternalDll(error);
    };
    steps.run = [&](com::ReportHandOver& reports) {
        long count = 0;
        runtime::Array1<long> modified;
        if (screen)
            t.PresentScreenTableForSampleData(request, count, modified);
        else
            t.PresentRiskTableForSampleData(request, count, modified);
        for (long i = 1; i <= count && modified.IsAllocated() && i <= modified.UBound(); ++i)
            reports.AddToListOfModifiedReports(modified(i));
    };
    steps.reload = [&t] { t.LoadTheFile(); };
    QString error;
    if (!HandOverReportsToComponent(s_.OpenReportList.get(), steps, error))
        sv_.Main.Tell(error);
}

void Road::RunTableKey()
{
    sv_.MapWindow.ShowAndRestore();
    const bool screen = KeyIs(key_, "TableScreenTool");
    const qint32 analysis = SelectedAnalysis(s_);
    if (analysis == 2)
        HandOverToTable(screen);
    else if (analysis == 3)
        screen ? sv_.Tables.mnuBenchmarkScreen_Click() : sv_.Tables.mnuCalculateRatios_Click();
    else if (analysis != 1 && screen)
        sv_.Tables.mnuScreenAgainstCustomValues_Click();
    CommonEnd();
}

} // namespace

bool IsAContouredMap(long pictureContent)
{
    switch (pictureContent) {
    case 8: case 9: case 10: case 14: case 17: case 33:
        return true;
    default:
        return pictureContent >= 23 && pictureContent <= 31;
    }
}

void TheMainToolBar_ButtonClick(const QString& key, MapCommandServices& services, ProgramState& s)
{
    Road road(key, services, s);
    const ToolbarKey* entry = FindToolbarKey(key);
    if (!entry) {
        road.CommonEnd();
        return;
    }
    switch (entry->Road) {
    case KeyRoad::Map:
        road.RunMapKey();
        return;
    case KeyRoad::ShortPlot:
        road.RunEmptyFilePlot();
        return;
    case KeyRoad::Table:
        road.RunTableKey();
        return;
    case KeyRoad::Tool:
        if (services.ToolKeys)
            services.ToolKeys(key);
        else
            road.CommonEnd();
        return;
    }
}

void MenuItem_Click(const QString& menuItem, MapCommandServices& services, ProgramState& s)
{
    const QString key = KeyPressedBy(menuItem);
    if (!key.isEmpty())
        TheMainToolBar_ButtonClick(key, services, s);
}

} // namespace uilogic
