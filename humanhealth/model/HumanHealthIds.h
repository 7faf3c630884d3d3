#pragma once

// What the human-health identifiers group together: media 1 surface water and 3 groundwater are
// the water media, 2 soil and 4 sediment the soil media; land uses 1 Residential and 3
// Agricultural are the farming ones (their scenarios have vegetables, milk and beef); pathway 9
// is the total of the component pathways.

#include <QtGlobal>

namespace humanhealth {

inline constexpr qint32 kTotalPathwayId = 9;

inline constexpr bool IsWaterMedium(qint32 medium)
{
    return medium == 1 || medium == 3;
}

inline constexpr bool IsSoilMedium(qint32 medium)
{
    return medium == 2 || medium == 4;
}

inline constexpr bool IsFarmingLandUse(qint32 landUse)
{
    return landUse == 1 || landUse == 3;
}

} // namespace humanhealth
