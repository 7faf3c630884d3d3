/*
 * Passes each call on to items_, a keyed collection that does the storing; the one rule added here
 * is the bounds test on positions.
 */
#include "humanhealth/pathways/colRiskFunctions.h"

namespace humanhealth {

colRiskFunctions::Pointer colRiskFunctions::Add(Pointer objNewObject, const QString& sKey)
{
    return items_.Add(sKey, std::move(objNewObject));
}

colRiskFunctions::Pointer colRiskFunctions::Item(const QString& vntIndexKey) const
{
    return items_.Find(vntIndexKey);
}

colRiskFunctions::Pointer colRiskFunctions::Item(int vntIndexKey) const
{
    // Positions start at 1: with three objects, 0 and 4 both give an empty pointer.
    if (vntIndexKey < 1 || vntIndexKey > items_.Count())
        return Pointer();
    return items_.Item(vntIndexKey);
}

int colRiskFunctions::Count() const
{
    return items_.Count();
}

void colRiskFunctions::Remove(const QString& vntIndexKey)
{
    items_.Remove(vntIndexKey);
}

void colRiskFunctions::Remove(int vntIndexKey)
{
    items_.Remove(vntIndexKey);
}

} // namespace humanhealth
