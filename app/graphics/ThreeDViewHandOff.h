#pragma once

// A map picture shown in the 3-D viewer of the map window instead of in 2-D: the data points,
// the block grid, the value range, the legend and the titles go to the viewer, which then asks
// the map window for the block values itself. A viewer call that fails does not stop the
// others; its error goes to the viewer's trace and the host's status.

#include "app/graphics/PictureProcedures.h"
#include "app/picture/ThreeDViewerMembers.h"

#include <functional>

namespace graphics {

class ThreeDViewHandOff final : public ThreeDView {
public:
    // dataAreThreeDimensional tells whether the workspace's samples have depths.
    ThreeDViewHandOff(ThreeDViewerMembers& viewer, std::function<bool()> dataAreThreeDimensional);

    void SendResultToThreeDView(long pictureContent, MapWindowHost& window, clsMapStructure& map,
                                const runtime::Array1<bool>& includeFlags, const runtime::Array1<double>& resultValues,
                                const clsGeospatialParameters& grid, const runtime::Array1<double>& dataResultValues,
                                const runtime::Array1<bool>& dataIncludeFlags, const runtime::Array1<double>& eastings,
                                const runtime::Array1<double>& northings,
                                const runtime::Array1<double>& depths) override;

    ThreeDViewerMembers& Viewer() { return m_viewer; }

    // Shows a failed call's error to the user (the main window's status bar).
    std::function<void(const QString&)> ShowStatus;

private:
    ThreeDViewerMembers& m_viewer;
    std::function<bool()> m_dataAreThreeDimensional;
};

// Pictures of samples only: the viewer offers neither blocks nor an isosurface for them.
bool PictureShowsSamplesOnly(long pictureContent);

} // namespace graphics
