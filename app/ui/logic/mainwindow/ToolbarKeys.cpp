#include "app/ui/logic/mainwindow/ToolbarKeys.h"

#include "app/workspace/ProgramState.h"

#include <utility>

namespace uilogic {

namespace {

using A = BayesianArgumentList;

ToolbarKey Tool(const char* key, const char* tip) { return {key, tip, -1, {}, KeyRoad::Tool}; }
ToolbarKey Table(const char* key, const char* tip) { return {key, tip, -1, {}, KeyRoad::Table}; }
ToolbarKey Map(const char* key, const char* tip, long code, const char* routine)
{
    return {key, tip, code, routine, KeyRoad::Map};
}
ToolbarKey Prior(const char* key, const char* tip, long code, const char* routine)
{
    return {key, tip, code, routine, KeyRoad::Map, false, A::Prior};
}
ToolbarKey Update(const char* key, const char* tip, long code, const char* routine, A list)
{
    return {key, tip, code, routine, KeyRoad::Map, true, list};
}

} // namespace

const std::vector<ToolbarKey>& ToolbarKeyTable()
{
    static const std::vector<ToolbarKey> table = {
        Tool("OpenTool", "Open"),
        Tool("SaveTool", "Save"),
        Tool("PrintTool", "Print"),
        Tool("CopyToFileTool", "Output To File"),
        Tool("AddToReport", "Add to Report"),
        Tool("CopyTool", "Copy Image"),
        Tool("SelectTool", "Select"),
        Tool("SpaceDefinitionManagerTool", "Space Manager"),
        Tool("LowerLevelTool", "Lower Level"),
        Tool("HigherLevelTool", "Higher Level"),
        Tool("InformationTool", "Information"),
        Tool("StatisticsTool", "Statistics"),
        Table("TableScreenTool", "Risk Screen Table"),
        Table("DataRiskTool", ""),
        {"EmptyFilePlot", "Plot Extent of Sampling Design", 11, {}, KeyRoad::ShortPlot},
        Map("DataTool", "Data", 1, "DevelopDataPlotMap"),
        Map("ScreenTool", "Data Screen", 19, "DevelopDataScreenMap"),
        Map("PointRiskTool", "Point Risk", 18, "DevelopTotalPointRiskMap"),
        Map("PointDose", "Point Dose", 32, "DevelopPointDoseMap"),
        Map("Variography", "Variography", 5, "DevelopCorrelationPlot"),
        Map("GridTool", "Grid", 7, "DevelopGridMap"),
        Map("EstimationTool", "Estimates", 8, "DevelopEstimationMap"),
        Map("ProbabilityTool", "Probability", 9, "DevelopProbabilityMap"),
        Map("VarianceTool", "Variance", 14, "DevelopVarianceMap"),
        Map("RiskTool", "Risk", 17, "DevelopContouredRiskMap"),
        Map("DoseMap", "Dose Map", 33, "DevelopContouredEcologicalDoseMap"),
        Prior("PriorMu", "Prior Probability Map", 30, "DevelopAPriorMuMap2"),
        Prior("PriorSigma", "Prior Variance Map", 31, "DevelopAPriorSigmaMap"),
        Update("KavrinBayesianProbabilityMap", "Bayesian Probability Map Update", 23, "DevelopBayesianProbabilityMap",
               A::BayesianProbability),
        Update("KavrinBayesianVariance", "Bayesian Uncertainty", 24, "DevelopBayesianVarianceMap", A::ExtendedUpdate),
        Update("KavrinOrdinaryKrigingProbability", "Ordinary Kriging Probability", 25,
               "DevelopIterimOKProbabilityMapForBayesianModel", A::ExtendedUpdate),
        Update("KavrinOrdinaryKrigingVariance", "Ordinary Kriging Variance", 26,
               "DevelopIterimOKVarianceMapForBayesianModel", A::ExtendedUpdate),
        Update("KavrinAlpha", "Updated Alpha", 27, "DevelopIterimAlphaMapForBayesianUpdateModel", A::BasicUpdate),
        Update("KavrinBeta", "Updated Beta", 28, "DevelopIterimBetaMapForBayesianUpdateModel", A::BasicUpdate),
        Update("KavrinPseudoSamples", "Pseudo Samples", 29, "DevelopIterimPseudoSamplesMapForBayesianUpdateModel",
               A::BasicUpdate),
        Map("RemedialTool", "Area of Concern", 10, "DevelopRemedialMap"),
        Map("CostTool", "Cost", 12, "DevelopCostEffectivenessMap"),
        Map("NewSampleTool", "New Samples", 13, "DevelopNewSampleMap"),
    };
    return table;
}

QStringList ThemeIconNamesFor(const QString& key)
{
    static const std::vector<std::pair<QString, QStringList>> names = {
        {"OpenTool", {"document-open"}},
        {"SaveTool", {"document-save"}},
        {"PrintTool", {"document-print"}},
        {"CopyToFileTool", {"document-export"}},
        {"AddToReport", {"insert-image"}},
        {"CopyTool", {"edit-copy"}},
        {"SelectTool", {"edit-select", "edit-select-all"}},
        {"SpaceDefinitionManagerTool", {"draw-polygon"}},
        {"LowerLevelTool", {"go-down"}},
        {"HigherLevelTool", {"go-up"}},
        {"InformationTool", {"dialog-information"}},
        {"StatisticsTool", {"view-statistics"}},
        {"TableScreenTool", {"view-form-table", "x-office-spreadsheet"}},
        {"DataRiskTool", {"view-list-details"}},
        {"EmptyFilePlot", {"select-rectangular", "zoom-fit-best"}},
        {"DataTool", {"office-chart-scatter"}},
        {"ScreenTool", {"view-filter"}},
        {"PointRiskTool", {"flag-red"}},
        {"PointDose", {"flag-yellow"}},
        {"Variography", {"office-chart-line"}},
        {"GridTool", {"view-grid"}},
        {"EstimationTool", {"office-chart-area"}},
        // A die: the chance of exceeding the threshold.
        {"ProbabilityTool", {"roll"}},
        {"VarianceTool", {"measure"}},
        {"RiskTool", {"dialog-warning"}},
        {"DoseMap", {"office-chart-pie"}},
        {"PriorMu", {"view-financial-forecast"}},
        {"PriorSigma", {"office-chart-polar"}},
        {"KavrinBayesianProbabilityMap", {"office-chart-area-percentage"}},
        {"KavrinBayesianVariance", {"office-chart-bar-percentage"}},
        {"KavrinOrdinaryKrigingProbability", {"office-chart-area-stacked"}},
        {"KavrinOrdinaryKrigingVariance", {"office-chart-bar-stacked"}},
        {"KavrinAlpha", {"office-chart-line-percentage"}},
        {"KavrinBeta", {"office-chart-line-stacked"}},
        {"KavrinPseudoSamples", {"skg-chart-bubble"}},
        // A broom: the area to clean up.
        {"RemedialTool", {"edit-clear"}},
        {"CostTool", {"wallet-open"}},
        {"NewSampleTool", {"list-add"}},
    };
    for (const auto& [k, list] : names)
        if (k == key)
            return list;
    return {};
}

const ToolbarKey* FindToolbarKey(const QString& key)
{
    for (const ToolbarKey& entry : ToolbarKeyTable())
        if (entry.Key == key)
            return &entry;
    return nullptr;
}

long stepCodeFor(const QString& key, const ProgramState& s)
{
    const ToolbarKey* entry = FindToolbarKey(key);
    if (!entry)
        return -1;
    if (key == QLatin1String("ScreenTool"))
        return s.AnalysisTypes && s.AnalysisTypes->SelectedAnalysis() == 1 ? 20 : 19;
    return entry->PictureContent;
}

QString routineFor(const QString& key, const ProgramState& s)
{
    const ToolbarKey* entry = FindToolbarKey(key);
    if (!entry)
        return {};
    if (key == QLatin1String("Variography") && s.MediaData && s.MediaData->MediaID() == 8)
        return QStringLiteral("DevelopBayesianCorrelationPlot");
    return entry->Routine;
}

bool asksForHardData(const QString& key, const ProgramState& s)
{
    const ToolbarKey* entry = FindToolbarKey(key);
    if (!entry)
        return false;
    return entry->AsksForHardData ||
           (key == QLatin1String("Variography") && s.MediaData && s.MediaData->MediaID() == 8);
}

bool MovesCheckMarkAfterParameterTest(const QString& key) { return key == QLatin1String("Variography"); }

const std::vector<MenuKeyPress>& MenuItemsThatPressKeys()
{
    static const std::vector<MenuKeyPress> items = {
        {"Maps", "DataMenu", "Data", "DataTool"},
        {"Maps", "DataScreenMenu", "Data Screen", "ScreenTool"},
        {"Maps", "PointRiskMenu", "Point Risk", "PointRiskTool"},
        {"Maps", "mnuPointDose", "Point Dose", "PointDose"},
        {"Maps", "mnuCovararanceModel", "Covariance Model", "Variography"},
        {"Maps", "GridMenu", "Grid", "GridTool"},
        {"Maps", "EstimationMenu", "Estimation", "EstimationTool"},
        {"Maps", "ProbabilityMenu", "Probability", "ProbabilityTool"},
        {"Maps", "VarianceMenu", "Variance", "VarianceTool"},
        {"Maps", "RiskMenu", "Risk", "RiskTool"},
        {"Maps", "mnuDoseMap", "Dose", "DoseMap"},
        {"Maps", "RemedialMenu", "Area of Concern", "RemedialTool"},
        {"Maps", "CostMenu", "Cost", "CostTool"},
        {"Maps", "NewSampleMenu", "New Samples", "NewSampleTool"},
        {"Human Health", "ScreenMenu", "PRG Screen Table", "TableScreenTool"},
        {"Human Health", "DataRiskMenu", "Risk Table", "DataRiskTool"},
        {"Tools", "StatisticsMenu", "Statistics", "StatisticsTool"},
        {"Tools", "InformationMenu", "Information", "InformationTool"},
        {"Tools", "SelectMenu", "Select", "SelectTool"},
        {"Tools", "SpaceDefinitionManagerMenu", "Space Definition Manager", "SpaceDefinitionManagerTool"},
    };
    return items;
}

QString KeyPressedBy(const QString& menuItem)
{
    for (const MenuKeyPress& item : MenuItemsThatPressKeys())
        if (item.MenuItem == menuItem)
            return item.Key;
    return {};
}

const std::vector<QString>& MapsItemsInUncheckOrder()
{
    static const std::vector<QString> items = {
        "DataMenu",    "PointRiskMenu", "RiskMenu",      "RemedialMenu",   "ProbabilityMenu", "EstimationMenu",
        "VarianceMenu", "GridMenu",     "CostMenu",      "NewSampleMenu",  "DataScreenMenu",  "mnuCovararanceModel",
    };
    return items;
}

QString MapsItemCheckedBy(const QString& key)
{
    static const std::vector<std::pair<QString, QString>> table = {
        {"Variography", "mnuCovararanceModel"}, {"PointRiskTool", "PointRiskMenu"},
        {"RiskTool", "RiskMenu"},               {"VarianceTool", "VarianceMenu"},
        {"RemedialTool", "RemedialMenu"},       {"ProbabilityTool", "ProbabilityMenu"},
        {"EstimationTool", "EstimationMenu"},   {"CostTool", "CostMenu"},
        {"DataTool", "DataMenu"},               {"ScreenTool", "DataScreenMenu"},
        {"GridTool", "GridMenu"},               {"NewSampleTool", "NewSampleMenu"},
    };
    for (const auto& [k, item] : table)
        if (k == key)
            return item;
    return {};
}

} // namespace uilogic
