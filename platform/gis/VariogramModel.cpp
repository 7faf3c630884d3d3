/*
 * Turns a nested variogram model into covariances by summing contribution minus variogram over the
 * structures. The constructor carries each datum into each structure's frame once, and later calls
 * measure distances between those stored frames. The model is copied, but the data set is held by
 * reference and must outlive the field.
 */
#include "platform/gis/VariogramModel.h"

#include <atomic>

namespace gis {

namespace {

std::atomic<std::uint64_t> lastFieldIdentity{0};

}  // namespace

double VariogramModel::sill() const
{
    double total = nugget;
    for (const Structure& s : structures)
        total += s.contribution;
    return total;
}

CovarianceField::CovarianceField(const VariogramModel& model, const DataSet& data)
    : model_(model), data_(data), sill_(model.sill()), identity_(++lastFieldIdentity)
{
    // framesOf loops over matrices_, so they must be built before the data are carried over.
    for (const Structure& s : model_.structures)
        matrices_.push_back(BuildAxisMatrix(s.azimuth, s.dip, s.rotation, s.horizontalRatio, s.verticalRatio));
    frames_.reserve(data.size());
    for (const Point& p : data.position)
        frames_.push_back(framesOf(p));
}

CovarianceField::Frames CovarianceField::framesOf(const Point& p) const
{
    Frames f{};
    for (std::size_t s = 0; s < matrices_.size(); ++s)
        f[s] = Apply(matrices_[s], p);
    return f;
}

double CovarianceField::fromFrames(const Frames& a, const Frames& b) const
{
    double c = 0.0;
    for (std::size_t s = 0; s < model_.structures.size(); ++s) {
        const Structure& structure = model_.structures[s];
        // A spherical contribution of 2 gives 2 - 1.375 = 0.625 at half its range and 0 from the
        // range on.
        c += structure.contribution - StructureVariogram(structure, std::sqrt(SquaredDistance(a[s], b[s])));
    }
    return c;
}

double CovarianceField::betweenData(std::size_t i, std::size_t j) const
{
    if (i == j)
        return sill_;
    if (data_.position[i] == data_.position[j])
        return sill_ - model_.nugget;
    return fromFrames(frames_[i], frames_[j]);
}

double CovarianceField::toPoint(std::size_t i, const Frames& point) const
{
    return fromFrames(frames_[i], point);
}

}  // namespace gis
