#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

// The media table: the nine sample media the system knows, each with a fixed short code
// and full name, whether the open workspace holds data of it, and the current medium.
// Media ids 1 to 9: "SW" Surfacewater, "SO" Soil, "GW" Groundwater, "SD" Sediment, "BIO"
// Biota, "SOFT" Soft Data, "AIR" Air, "PJ" Professional Judgment, "Basic" Basic. Entry 0
// exists and is empty; any index outside 0 to 9 raises a subscript fault.
class clsMediaData {
public:
    enum Medium : qint32 {
        SurfaceWater = 1,
        Soil = 2,
        Groundwater = 3,
        Sediment = 4,
        Biota = 5,
        SoftData = 6,
        Air = 7,
        ProfessionalJudgment = 8,
        Basic = 9,
    };
    static constexpr qint32 NumberOfMedia = 9;

    clsMediaData();

    // Soil, surface water, sediment or biota is available.
    bool MediaAreAvailableForEcological() const;
    // Soil, surface water, sediment or groundwater is available.
    bool MediaAreAvailableForHumanHealth() const;

    const QString& FullMediaName(qint32 index) const { return fullNames_[Checked(index)]; }
    void setFullMediaName(qint32 index, const QString& v) { fullNames_[Checked(index)] = v; }
    bool MediaIsAvailable(qint32 index) const { return available_[Checked(index)]; }
    void setMediaIsAvailable(qint32 index, bool v) { available_[Checked(index)] = v; }
    const QString& MediaString(qint32 index) const { return codes_[Checked(index)]; }
    void setMediaString(qint32 index, const QString& v) { codes_[Checked(index)] = v; }

    qint32 MediaID() const { return mediaId_; }
    void setMediaID(qint32 v) { mediaId_ = v; }

private:
    static std::size_t Checked(qint32 index);

    std::array<QString, NumberOfMedia + 1> codes_;
    std::array<QString, NumberOfMedia + 1> fullNames_;
    std::array<bool, NumberOfMedia + 1> available_{};
    qint32 mediaId_ = 0;
};
