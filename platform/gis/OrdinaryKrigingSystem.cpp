#include "platform/gis/OrdinaryKrigingSystem.h"

#include <algorithm>
#include <cmath>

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

// The covariances among the data. A pair both of whose data were in the kept matrix takes
// the value computed there: the covariance is symmetric to the bit, so the matrix is the
// one computed afresh.
void OrdinaryKrigingSystem::fillMatrix(const CovarianceField& field, std::span<const std::uint32_t> selected,
                                       const KeptCovariances& kept)
{
    const auto n = static_cast<Eigen::Index>(selected.size());
    const double sill = field.sill();
    if (rowOf_.size() < field.dataCount())
        rowOf_.resize(field.dataCount(), -1);
    for (std::size_t r = 0; r < kept.selected.size(); ++r)
        rowOf_[kept.selected[r]] = static_cast<std::int32_t>(r);
    matrix_.resize(n, n);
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
    }
    for (const std::uint32_t d : kept.selected)
        rowOf_[d] = -1;
}

namespace {

// A dot product in four running sums: a fixed order of additions whatever the thread or
// the machine, and room for the processor to overlap them.
inline double Dot(const double* __restrict a, const double* __restrict b, std::size_t n)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

// y[i] -= a[i] * f over a run: every element on its own, so the compiler takes two at a time.
inline void SubtractMultiple(double* __restrict y, const double* __restrict a, double f, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] -= a[i] * f;
}

// Two columns' multiples at once, a's first: each element loses them in the order two
// separate passes would take them, to the bit, while the run is read and written once.
inline void SubtractTwoMultiples(double* __restrict y, const double* __restrict a, double f,
                                 const double* __restrict b, double g, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = (y[i] - a[i] * f) - b[i] * g;
}

}  // namespace

// Wider vectors where the processor has them: the same operations in the same order (no
// fused multiply-add), so the weights are the same to the bit on any machine.
__attribute__((target_clones("avx2", "default"))) bool OrdinaryKrigingSystem::solveByCholesky(double sill)
{
    const auto n = static_cast<std::size_t>(matrix_.rows());
    // The lower triangle, column by column, factorised in place: column k of the factor is
    // column k of the block divided by its pivot's root, and every later column loses its
    // multiple of it at once. The right sides go forward with the columns.
    lower_.resize(n * n);
    inverseDiagonal_.resize(n);
    toNode_.resize(n);
    toOnes_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double* column = matrix_.data() + k * n;
        std::copy(column + k, column + n, &lower_[k * n + k]);
        toNode_[k] = rightSide_[static_cast<Eigen::Index>(k)];
        toOnes_[k] = 1.0;
    }
    const double smallest = kRelativePivot * sill;
    // Column k of the factor from its updated block column; false on a pivot too small.
    const auto finish = [&](std::size_t k) {
        double* column = &lower_[k * n];
        const double pivot = column[k];
        if (!(pivot >= smallest))
            return false;
        const double diagonal = std::sqrt(pivot);
        const double inverse = 1.0 / diagonal;
        column[k] = diagonal;
        inverseDiagonal_[k] = inverse;
        for (std::size_t i = k + 1; i < n; ++i)
            column[i] *= inverse;
        toNode_[k] *= inverse;
        toOnes_[k] *= inverse;
        return true;
    };
    // Columns go in pairs: the second of a pair takes the first's multiple and is finished
    // at once, then every later column loses both multiples in one pass. Per element the
    // subtractions come in the order of one column at a time, so the factor is the same.
    std::size_t k = 0;
    for (; k + 1 < n; k += 2) {
        if (!finish(k))
            return false;
        const double* first = &lower_[k * n];
        const std::size_t next = k + 1;
        SubtractMultiple(&lower_[next * n + next], first + next, first[next], n - next);
        toNode_[next] -= first[next] * toNode_[k];
        toOnes_[next] -= first[next] * toOnes_[k];
        if (!finish(next))
            return false;
        const double* second = &lower_[next * n];
        for (std::size_t j = k + 2; j < n; ++j)
            SubtractTwoMultiples(&lower_[j * n + j], first + j, first[j], second + j, second[j], n - j);
        SubtractTwoMultiples(&toNode_[k + 2], first + k + 2, toNode_[k], second + k + 2, toNode_[next], n - k - 2);
        SubtractTwoMultiples(&toOnes_[k + 2], first + k + 2, toOnes_[k], second + k + 2, toOnes_[next], n - k - 2);
    }
    if (k < n && !finish(k))
        return false;
    // Back through the transposed factor: row i of it is column i of the factor.
    for (std::size_t i = n; i-- > 0;) {
        const double* column = &lower_[i * n];
        const std::size_t below = n - i - 1;
        toNode_[i] = (toNode_[i] - Dot(column + i + 1, &toNode_[i + 1], below)) * inverseDiagonal_[i];
        toOnes_[i] = (toOnes_[i] - Dot(column + i + 1, &toOnes_[i + 1], below)) * inverseDiagonal_[i];
    }
    // The weights sum to 1: w = C^-1 c - mu C^-1 1 with mu from 1'w = 1.
    double sumToNode = 0.0, sumToOnes = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sumToNode += toNode_[i];
        sumToOnes += toOnes_[i];
    }
    if (!(sumToOnes > 0.0))
        return false;
    const double multiplier = (sumToNode - 1.0) / sumToOnes;
    solution_.resize(static_cast<Eigen::Index>(n) + 1);
    for (std::size_t i = 0; i < n; ++i)
        solution_[static_cast<Eigen::Index>(i)] = toNode_[i] - multiplier * toOnes_[i];
    solution_[static_cast<Eigen::Index>(n)] = multiplier;
    return solution_.allFinite();
}

bool OrdinaryKrigingSystem::solveByLU(double sill)
{
    const Eigen::Index n = matrix_.rows();
    system_.resize(n + 1, n + 1);
    system_.topLeftCorner(n, n) = matrix_;
    system_.col(n).head(n).setOnes();
    system_.row(n).head(n).setOnes();
    system_(n, n) = 0.0;
    rightSide_[n] = 1.0;
    lu_.compute(system_);
    if (lu_.matrixLU().diagonal().cwiseAbs().minCoeff() < kRelativePivot * sill)
        return false;
    solution_ = lu_.solve(rightSide_);
    return solution_.allFinite();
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

    const bool solved = solveByCholesky(sill) || solveByLU(sill);
    // Neither factorisation changes the matrix, so it is kept for the next node.
    kept.matrix.swap(matrix_);
    kept.selected.assign(selected.begin(), selected.end());
    if (!solved)
        return false;

    const double weighted = solution_.head(n).dot(rightSide_.head(n));
    variance_ = std::max(0.0, sill - weighted - solution_[n]);
    return true;
}

}  // namespace gis
