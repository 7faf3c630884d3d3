#include "app/ui/forms/mainwindow/modLegendManagerHost.h"

#include "app/graphics/clsSpatialMapper.h"
#include "app/picture/modLegendEditing.h"
#include "app/workspace/ProgramState.h"

namespace modLegendManagerHost {

LegendManagerSettings ProgramSettings(std::function<void()> redraw)
{
    LegendManagerSettings settings;
    // The workspace's set is replaced whenever the state is reset or a workspace opened.
    settings.Legends = [] { return State().Legends.get(); };
    settings.Apply = [redraw](const QString& key) {
        ProgramState& s = State();
        graphics::AssignLegendKey(s.LegendKeys, s.PictureContent, key);
        if (redraw)
            redraw();
    };
    settings.Delete = [redraw](const QString& deletedKey, const QString& firstKey) {
        ProgramState& s = State();
        if (graphics::ReleaseLegendKey(s.LegendKeys, deletedKey, firstKey, s.PictureContent) && redraw)
            redraw();
    };
    settings.DrawBand = [](graphics::clsMapStructure& map) { graphics::clsSpatialMapper().DrawLegend(map); };
    settings.NameRule = graphics::CheckLegendName;
    // The window is a child of the main window: the main window places it.
    settings.CentreOnLoad = false;
    return settings;
}

} // namespace modLegendManagerHost
