#pragma once

namespace uilogic {

// The double-click gesture on the map picture: ends a polygon being drawn or starts and ends editing.
class PolygonDoubleClick {
public:
    virtual ~PolygonDoubleClick() = default;
    virtual void GraphicsPictureBox_DblClick() = 0;
};

} // namespace uilogic
