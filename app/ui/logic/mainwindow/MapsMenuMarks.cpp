#include "app/ui/logic/mainwindow/MapsMenuMarks.h"

#include "app/ui/logic/mainwindow/ToolbarKeys.h"

namespace uilogic {

void AdjustMenuItemsAfterMappingButtonIsPressed(const QString& key, ControlStateModel& menus)
{
    for (const QString& item : MapsItemsInUncheckOrder())
        menus.SetChecked(item, false);
    const QString item = MapsItemCheckedBy(key);
    if (!item.isEmpty())
        menus.SetChecked(item, true);
}

const std::vector<QString>& ControlsDisabledForANullPicture()
{
    static const std::vector<QString> controls = {
        "PrintTool", "CopyToFileTool", "AddToReport", "SelectTool", "SpaceDefinitionManagerTool", "LowerLevelTool",
        "HigherLevelTool", "InformationTool", "StatisticsTool", "TableScreenTool", "DataRiskTool",
        "mnuLegendManager", "ShowHistogramMenu", "PerspectiveMenu", "LowerLevelMenu", "HigherLevelMenu",
        "ScreenMenu", "DataRiskMenu", "ToxicologicalParametersMenu", "mnuBenchmarkScreen", "mnuCalculateRatios",
        "mnuScreenAgainstCustomValues", "LoadDXFMenu", "ShowGISMenu", "SelectMenu", "StatisticsMenu",
        "InformationMenu", "SpaceDefinitionManagerMenu",
    };
    return controls;
}

void SetEnabledAndDisabledPropertiesForANullPicture(ControlStateModel& controls)
{
    for (const QString& name : ControlsDisabledForANullPicture())
        controls.SetEnabled(name, false);
}

} // namespace uilogic
