/*
 * Puts a chain of early returns on the program state in front of the polygon line controls, so the
 * window is touched only once each test has passed.
 */
#include "app/graphics/modMapProducts.h"

#include "app/picture/MapWindowHost.h"
#include "app/workspace/ProgramState.h"

namespace modMapProducts {

void ShowPolygonLinesOnMap(graphics::MapWindowHost& form)
{
    const ProgramState& s = State();
    if (!s.PictureProperties || !s.PictureProperties->ShowingXY)
        return;
    if (!s.SelectToolOn && !s.SpaceDefinitionToolOn)
        return;
    if (!s.PolygonIsFinished && !s.PolygonIsBeingEdited)
        return;
    const modPolygonalCode::WorkingPolygonArrays& polygon = s.WorkingPolygons;
    // A level without lines leaves the controls as they are.
    if (polygon.WorkingPolygonLineCount(polygon.CurrentPolygonLevel) < 1)
        return;
    form.ShowPolygonLineControls(true);
}

} // namespace modMapProducts
