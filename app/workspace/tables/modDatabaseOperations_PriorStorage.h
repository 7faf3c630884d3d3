#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// A grid of Doubles indexed (x, y, z) with the bounds 0 to nx, 0 to ny, 0 to nz, as the
// professional-judgement views and the Bayesian map products hold a prior; index 0 along
// any axis is not a block. Every index is checked (std::out_of_range).
class PriorBlockGrid {
public:
    PriorBlockGrid() = default;
    PriorBlockGrid(qint32 nx, qint32 ny, qint32 nz) { ReDim(nx, ny, nz); }

    // Discards the values and makes the bounds 0 to nx, 0 to ny, 0 to nz, every value 0.
    void ReDim(qint32 nx, qint32 ny, qint32 nz);

    qint32 UBoundX() const { return nx_; }
    qint32 UBoundY() const { return ny_; }
    qint32 UBoundZ() const { return nz_; }

    double& operator()(qint32 x, qint32 y, qint32 z) { return values_[Offset(x, y, z)]; }
    double operator()(qint32 x, qint32 y, qint32 z) const { return values_[Offset(x, y, z)]; }

    friend bool operator==(const PriorBlockGrid&, const PriorBlockGrid&) = default;

private:
    std::size_t Offset(qint32 x, qint32 y, qint32 z) const;

    qint32 nx_ = -1;
    qint32 ny_ = -1;
    qint32 nz_ = -1;
    std::vector<double> values_;
};

// The prior of a professional-judgement data set, kept in the table named by the data
// set's name followed by " Storage": per block (numbered x + (y - 1) nx + (z - 1) nx ny,
// easting fastest) its probability and its uncertainty as a standard deviation, -1E+20 for
// an undefined value.
namespace modDatabaseOperations {

// Replace the storage table with one row per block, all or nothing. On a failure (the table
// cannot be made, a value cannot be written, an array too small for the block counts) the
// previous table stays and the message to show the user is
// "An error (<description>) has occurred updating the Plexa file.".
//   SavePriorStorageGrid: the two grids as they are.
//   SavePriorStorageFromEstimate: arrays by block number (1 to nx ny nz); the square root of
//     each variance above 0 is stored, -1E+20 for any other variance.
TableStatus SavePriorStorageGrid(dao::Database& db, const QString& name, const PriorBlockGrid& probabilities,
                                 const PriorBlockGrid& standardDeviations, qint32 nx, qint32 ny, qint32 nz);
TableStatus SavePriorStorageFromEstimate(dao::Database& db, const QString& name,
                                         const runtime::Array1<double>& probabilities,
                                         const runtime::Array1<double>& variances, qint32 nx, qint32 ny, qint32 nz);

// Gives both grids the bounds 0 to nx, 0 to ny, 0 to nz (all 0) and fills every block from
// the table, adding 1 to definedBlocks (not reset here) for each block whose two values are
// both defined. A success means every block was read; any failure (no table, no rows, a
// missing block, an empty value) ends the reading, keeping what was read, with no message.
TableStatus LoadPriorStorage(dao::Database& db, const QString& name, PriorBlockGrid& probabilities,
                             PriorBlockGrid& standardDeviations, qint32 nx, qint32 ny, qint32 nz, qint32& definedBlocks);

// Give the values the bounds 0 to nx ny nz (all 0) and fill them by block number from the
// "Probability" (respectively "Variance") column; failures as LoadPriorStorage.
TableStatus LoadPriorStorageProbability(dao::Database& db, const QString& name, runtime::Array1<double>& values,
                                        qint32 nx, qint32 ny, qint32 nz);
TableStatus LoadPriorStorageVariance(dao::Database& db, const QString& name, runtime::Array1<double>& values,
                                     qint32 nx, qint32 ny, qint32 nz);

}  // namespace modDatabaseOperations
