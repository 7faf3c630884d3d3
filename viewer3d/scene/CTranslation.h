#pragma once

// The camera's shift along x, y and z.

#include "viewer3d/scene/CXYZValues.h"
#include "viewer3d/scene/cls3DPoint.h"

namespace viewer3d {

class CTranslation : public CXYZValues {
public:
    CTranslation() : CXYZValues(0) {}

    // Adds the point's coordinates without an event per coordinate; announces the change once
    // when raiseEvent is set and a coordinate changed. Nothing for no point.
    void TranslateByPoint(const cls3DPoint* point, bool raiseEvent);
};

} // namespace viewer3d
