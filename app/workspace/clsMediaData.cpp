#include "app/workspace/clsMediaData.h"

#include "platform/runtime/RuntimeFault.h"

clsMediaData::clsMediaData()
{
    static const char* const media[NumberOfMedia][2] = {
        {"SW", "Surfacewater"}, {"SO", "Soil"},  {"GW", "Groundwater"},
        {"SD", "Sediment"},     {"BIO", "Biota"}, {"SOFT", "Soft Data"},
        {"AIR", "Air"},         {"PJ", "Professional Judgment"}, {"Basic", "Basic"},
    };
    for (qint32 id = 1; id <= NumberOfMedia; ++id) {
        codes_[std::size_t(id)] = QString::fromLatin1(media[id - 1][0]);
        fullNames_[std::size_t(id)] = QString::fromLatin1(media[id - 1][1]);
    }
}

std::size_t clsMediaData::Checked(qint32 index)
{
    return RuntimeFault::CheckSubscript(index, 0, NumberOfMedia);
}

bool clsMediaData::MediaAreAvailableForEcological() const
{
    return available_[Soil] || available_[SurfaceWater] || available_[Sediment] || available_[Biota];
}

bool clsMediaData::MediaAreAvailableForHumanHealth() const
{
    return available_[Soil] || available_[SurfaceWater] || available_[Sediment] || available_[Groundwater];
}
