#include "viewer3d/scene/CTranslation.h"

namespace viewer3d {

void CTranslation::TranslateByPoint(const cls3DPoint* point, bool raiseEvent)
{
    if (!point)
        return;
    bool changed = X().SetValueQuietly(X().Value() + point->x());
    changed = y().SetValueQuietly(y().Value() + point->yValue()) || changed;
    changed = Z().SetValueQuietly(Z().Value() + point->z()) || changed;
    if (raiseEvent && changed)
        ValuesChanged();
}

} // namespace viewer3d
