#pragma once

#include "platform/gis/VariogramModel.h"

#include <Eigen/Dense>

#include <cstdint>
#include <span>
#include <vector>

namespace gis {

// The ordinary kriging system of one node (weights summing to 1). The covariances among
// the data form a symmetric block that a valid model makes positive definite: it is
// factorised by Cholesky, and the unbiasedness row is solved through its Schur complement.
// A block whose factorisation meets a pivot below 1e-12 of the sill (singular, or not
// positive definite in rounding) goes to LU with partial pivoting of the whole system,
// which decides as it always has. One object per thread: it keeps its matrices between
// nodes, and with them the covariances among the last node's data for each field, which
// the next node (sharing most of its data with its neighbour) takes over instead of
// computing again.
class OrdinaryKrigingSystem {
public:
    // Solves for the weights of the data `selected` toward `node`, which coincides with
    // none of them. False when there are no data, the model has no sill, or a pivot falls
    // below 1e-12 of the sill: the node is then left unestimated.
    bool solve(const CovarianceField& field, std::span<const std::uint32_t> selected, const Point& node);

    // After a successful solve: the weight of the i-th selected datum.
    double weight(std::size_t i) const { return solution_[static_cast<Eigen::Index>(i)]; }

    // The kriging variance: C(0) - sum of weight times covariance to the node - the
    // Lagrange multiplier, never below 0.
    double variance() const { return variance_; }

    // Sum of weight times value over the selected data.
    template <class Value>
    double combine(std::span<const std::uint32_t> selected, Value value) const
    {
        double sum = 0.0;
        for (std::size_t i = 0; i < selected.size(); ++i)
            sum += weight(i) * value(selected[i]);
        return sum;
    }

private:
    // The covariance matrix of the last node solved with one field, and its data.
    struct KeptCovariances {
        std::uint64_t field = 0;
        std::vector<std::uint32_t> selected;
        Eigen::MatrixXd matrix;
    };

    KeptCovariances& keptFor(const CovarianceField& field);
    void fillMatrix(const CovarianceField& field, std::span<const std::uint32_t> selected, const KeptCovariances& kept);
    // Cholesky and Schur complement over matrix_ (the covariance block) and rightSide_;
    // false when a pivot is too small or the result is not finite.
    bool solveByCholesky(double sill);
    // LU of the whole system, the unbiasedness row and column included.
    bool solveByLU(double sill);

    std::vector<KeptCovariances> kept_;
    std::size_t nextToReplace_ = 0;
    std::vector<std::int32_t> rowOf_;  // per datum: its row in the kept matrix in use, or -1
    Eigen::MatrixXd matrix_;   // the covariances among the selected data
    std::vector<double> lower_;  // the Cholesky factor, column by column
    std::vector<double> inverseDiagonal_;
    std::vector<double> toNode_, toOnes_;  // the block's inverse times the covariances to the node, and times ones
    Eigen::MatrixXd system_;   // the whole system, for LU
    Eigen::VectorXd rightSide_;
    Eigen::VectorXd solution_;
    Eigen::PartialPivLU<Eigen::MatrixXd> lu_;
    double variance_ = 0.0;
};

}  // namespace gis
