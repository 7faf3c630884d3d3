#pragma once

#include "platform/gis/GeometryTypes.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace gis {

enum class StructureType { Spherical = 1, Exponential = 2, Gaussian = 3 };

// One nested structure as the parameter files give it: type, range (the scale along the
// major axis), sill contribution and the ellipsoid of its anisotropy.
struct Structure {
    StructureType type = StructureType::Spherical;
    double range = 1.0;
    double contribution = 0.0;
    double azimuth = 0.0, dip = 0.0, rotation = 0.0;
    double horizontalRatio = 1.0, verticalRatio = 1.0;

    bool operator==(const Structure&) const = default;
};

struct VariogramModel {
    double nugget = 0.0;
    std::vector<Structure> structures;

    // C(0): the nugget plus every contribution.
    double sill() const;
    bool operator==(const VariogramModel&) const = default;
};

// The variogram of one structure at a distance already scaled by its anisotropy. The
// exponential and gaussian structures take the range as their scale, as the model plot
// draws them, not as a practical range.
inline double StructureVariogram(const Structure& s, double h)
{
    const double r = h / s.range;
    switch (s.type) {
    case StructureType::Spherical:
        return r >= 1.0 ? s.contribution : s.contribution * (1.5 * r - 0.5 * r * r * r);
    case StructureType::Exponential:
        return s.contribution * (1.0 - std::exp(-r));
    case StructureType::Gaussian:
        return s.contribution * (1.0 - std::exp(-r * r));
    }
    return 0.0;
}

// The covariance of a model between the data of one run and toward any point. Each datum's
// position is carried into every structure's anisotropy frame once, so a covariance costs
// a distance and a function per structure.
class CovarianceField {
public:
    static constexpr std::size_t kMaxStructures = 4;
    using Frames = std::array<Point, kMaxStructures>;

    CovarianceField(const VariogramModel& model, const DataSet& data);

    double sill() const { return sill_; }
    double nugget() const { return model_.nugget; }
    std::size_t dataCount() const { return frames_.size(); }
    // Distinct for every field constructed (a copy shares it, as it gives the same
    // covariances), so a kriging system can tell whose covariances it keeps.
    std::uint64_t identity() const { return identity_; }

    // A point carried into every structure's frame, for covarianceToPoint.
    Frames framesOf(const Point& p) const;

    // Between data i and j: C(0) on the diagonal; data at one spot but distinct give
    // C(0) less the nugget, so duplicates keep the system solvable under a nugget.
    double betweenData(std::size_t i, std::size_t j) const;
    // Between datum i and a point away from it.
    double toPoint(std::size_t i, const Frames& point) const;

private:
    double fromFrames(const Frames& a, const Frames& b) const;

    VariogramModel model_;
    std::vector<AxisMatrix> matrices_;
    std::vector<Frames> frames_;
    const DataSet& data_;
    double sill_ = 0.0;
    std::uint64_t identity_ = 0;
};

}  // namespace gis
