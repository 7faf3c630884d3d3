#include "platform/gis/OrdinaryKrigingSystem.h"

#include <algorithm>

namespace gis {

namespace {

constexpr double kRelativePivot = 1e-12;
// Indicator kriging alternates between the fields of its cut-offs at every node; beyond
// this many the oldest kept matrix makes room.
constexpr std::size_t kKeptFields = 16;

}  // namespace

OrdinaryKrigingSystem::KeptCovariances& OrdinaryKrigingSystem::keptFor(const CovarianceField& field)
{
    for (KeptCovariances& k : kept_) {
        if (k.field == field.identity())
            return k;
    }
    if (kept_.size() < kKeptFields) {
        kept_.emplace_back();
        kept_.back().field = field.identity();
        return kept_.back();
    }
    KeptCovariances& k = kept_[nextToReplace_];
    nextToReplace_ = (nextToReplace_ + 1) % kKeptFields;
    k.field = field.identity();
    k.selected.clear();
    return k;
}

// The covariances among the data, and the unbiasedness row and column. A pair both of
// whose data were in the kept matrix takes the value computed there: the covariance is
// symmetric to the bit, so the matrix is the one computed afresh.
void OrdinaryKrigingSystem::fillMatrix(const CovarianceField& field, std::span<const std::uint32_t> selected,
                                       const KeptCovariances& kept)
{
    const auto n = static_cast<Eigen::Index>(selected.size());
    const double sill = field.sill();
    if (rowOf_.size() < field.dataCount())
        rowOf_.resize(field.dataCount(), -1);
    for (std::size_t r = 0; r < kept.selected.size(); ++r)
        rowOf_[kept.selected[r]] = static_cast<std::int32_t>(r);
    matrix_.resize(n + 1, n + 1);
    for (Eigen::Index i = 0; i < n; ++i) {
        const std::int32_t keptI = rowOf_[selected[i]];
        for (Eigen::Index j = 0; j < i; ++j) {
            const std::int32_t keptJ = rowOf_[selected[j]];
            const double c = keptI >= 0 && keptJ >= 0 ? kept.matrix(keptI, keptJ)
                                                      : field.betweenData(selected[i], selected[j]);
            matrix_(i, j) = c;
            matrix_(j, i) = c;
        }
        matrix_(i, i) = sill;
        matrix_(i, n) = 1.0;
        matrix_(n, i) = 1.0;
    }
    matrix_(n, n) = 0.0;
    for (const std::uint32_t d : kept.selected)
        rowOf_[d] = -1;
}

bool OrdinaryKrigingSystem::solve(const CovarianceField& field, std::span<const std::uint32_t> selected,
                                  const Point& node)
{
    const auto n = static_cast<Eigen::Index>(selected.size());
    const double sill = field.sill();
    if (n == 0 || !(sill > 0.0))
        return false;

    KeptCovariances& kept = keptFor(field);
    fillMatrix(field, selected, kept);
    rightSide_.resize(n + 1);
    const CovarianceField::Frames nodeFrames = field.framesOf(node);
    for (Eigen::Index i = 0; i < n; ++i)
        rightSide_[i] = field.toPoint(selected[i], nodeFrames);
    rightSide_[n] = 1.0;

    lu_.compute(matrix_);
    // The factorisation works on its own copy, so the matrix is kept for the next node.
    kept.matrix.swap(matrix_);
    kept.selected.assign(selected.begin(), selected.end());
    if (lu_.matrixLU().diagonal().cwiseAbs().minCoeff() < kRelativePivot * sill)
        return false;
    solution_ = lu_.solve(rightSide_);
    if (!solution_.allFinite())
        return false;

    const double weighted = solution_.head(n).dot(rightSide_.head(n));
    variance_ = std::max(0.0, sill - weighted - solution_[n]);
    return true;
}

}  // namespace gis
