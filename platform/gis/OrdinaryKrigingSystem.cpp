#include "platform/gis/OrdinaryKrigingSystem.h"

#include <algorithm>

namespace gis {

namespace {

constexpr double kRelativePivot = 1e-12;

}  // namespace

bool OrdinaryKrigingSystem::solve(const CovarianceField& field, std::span<const std::uint32_t> selected,
                                  const Point& node)
{
    const auto n = static_cast<Eigen::Index>(selected.size());
    const double sill = field.sill();
    if (n == 0 || !(sill > 0.0))
        return false;

    matrix_.resize(n + 1, n + 1);
    rightSide_.resize(n + 1);
    const CovarianceField::Frames nodeFrames = field.framesOf(node);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < i; ++j) {
            const double c = field.betweenData(selected[i], selected[j]);
            matrix_(i, j) = c;
            matrix_(j, i) = c;
        }
        matrix_(i, i) = sill;
        matrix_(i, n) = 1.0;
        matrix_(n, i) = 1.0;
        rightSide_[i] = field.toPoint(selected[i], nodeFrames);
    }
    matrix_(n, n) = 0.0;
    rightSide_[n] = 1.0;

    lu_.compute(matrix_);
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
