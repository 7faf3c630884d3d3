#pragma once

// What the map products do on the map window itself.

namespace graphics {
class MapWindowHost;
}

namespace modMapProducts {

// Shows the map window's polygon line controls again when the plan view is shown, the Select
// tool or the Space Definition Manager is on, the window's polygon is finished or being edited,
// and the working polygon of the current level has at least one line; otherwise does nothing.
// An index outside the working polygon's levels reaches the caller.
void ShowPolygonLinesOnMap(graphics::MapWindowHost& form);

} // namespace modMapProducts
