/*
 * Stores a prior, two values per block, in a table and moves it to and from either
 * three-dimensional grids or arrays by block number. The savers give one shared writer a function
 * that yields a block's pair, and the loaders give one shared reader a function that takes a
 * block's row. Both walk the blocks with the same loop, so the block number is the only link
 * between a row and its place in the grid. The "Variance" column holds standard deviations.
 */
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"

#include "app/workspace/tables/modTableBuilder.h"

#include <cmath>
#include <stdexcept>
#include <string>

void PriorBlockGrid::ReDim(qint32 nx, qint32 ny, qint32 nz)
{
    // A bound of 0 is accepted and leaves only index 0 on that axis, hence no block. The bound -1
    // occurs only before the first ReDim, and then every subscript is refused.
    if (nx < 0 || ny < 0 || nz < 0)
        throw std::out_of_range("Grid bounds below 0");
    nx_ = nx;
    ny_ = ny;
    nz_ = nz;
    // Each axis has one slot more than its blocks, for index 0: 2 by 3 by 1 blocks take 3 * 4 * 2
    // = 24 values.
    values_.assign(std::size_t(nx + 1) * std::size_t(ny + 1) * std::size_t(nz + 1), 0.0);
}

std::size_t PriorBlockGrid::Offset(qint32 x, qint32 y, qint32 z) const
{
    // Each axis is tested by itself, because an x that is too large could still give an offset
    // inside the vector, in the next row of blocks.
    if (x < 0 || x > nx_ || y < 0 || y > ny_ || z < 0 || z > nz_)
        throw std::out_of_range("Subscript (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z)
                                + ") out of range");
    // x runs fastest. With nx = 2 and ny = 3, (1, 2, 1) lies at (1 * 4 + 2) * 3 + 1 = 19.
    return (std::size_t(z) * std::size_t(ny_ + 1) + std::size_t(y)) * std::size_t(nx_ + 1) + std::size_t(x);
}

namespace modDatabaseOperations {

namespace {

// LoadPriorStorage compares with this value exactly, so changing it would make undefined values in
// existing tables count as defined.
constexpr double Undefined = -1E+20;
const QString ProbabilityField = QStringLiteral("Probability");
const QString VarianceField = QStringLiteral("Variance");

QString StorageTableName(const QString& name)
{
    return name + QStringLiteral(" Storage");
}

// Calls visit(x, y, z, n) for every block in block-number order.
template <class Visit>
void ForEachBlock(qint32 nx, qint32 ny, qint32 nz, Visit&& visit)
{
    // Numbers start at 1 and skip index 0, unlike the grid's offsets: with nx = 2 and ny = 3,
    // block (1, 2, 1) is number 3.
    qint32 n = 0;
    for (qint32 z = 1; z <= nz; ++z)
        for (qint32 y = 1; y <= ny; ++y)
            for (qint32 x = 1; x <= nx; ++x)
                visit(x, y, z, ++n);
}

// Replaces the storage table with one row per block, the values given by value(x, y, z, n).
template <class BlockValues>
TableStatus SaveStorage(dao::Database& db, const QString& name, qint32 nx, qint32 ny, qint32 nz,
                        BlockValues&& blockValues)
{
    using namespace modTableBuilder;
    try {
        // All values are collected before the database is touched, so a subscript failure in
        // blockValues leaves the old table alone.
        std::vector<Row> rows;
        ForEachBlock(nx, ny, nz, [&](qint32 x, qint32 y, qint32 z, qint32 n) {
            const auto [probability, variance] = blockValues(x, y, z, n);
            rows.push_back({{ProbabilityField, probability}, {VarianceField, variance}, {TableIndexer, n}});
        });
        ReplaceTable(db,
                     DefineTable(StorageTableName(name),
                                 {DoubleField(ProbabilityField), DoubleField(VarianceField), LongField(TableIndexer)}),
                     rows);
    } catch (const std::exception& failure) {
        return TableStatus::Failure(QStringLiteral("An error (") + FailureDescription(failure)
                                        + QStringLiteral(") has occurred updating the Plexa file."),
                                    failure);
    }
    return {};
}

// Seeks every block's row in block-number order and hands it to read(row, x, y, z, n).
template <class Read>
TableStatus ReadStorage(dao::Database& db, const QString& name, qint32 nx, qint32 ny, qint32 nz, Read&& read)
{
    try {
        dao::Recordset table = modTableBuilder::OpenIndexed(db, StorageTableName(name));
        // Raises on a table without rows, so an empty table is a failure even when the grid has no
        // blocks.
        table.MoveFirst();
        ForEachBlock(nx, ny, nz, [&](qint32 x, qint32 y, qint32 z, qint32 n) {
            // The seek's outcome is not tested here; a missing block ends the reading when the
            // callback asks for a field.
            modTableBuilder::SeekRow(table, n);
            read(table, x, y, z, n);
        });
        table.Close();
    } catch (const std::exception& failure) {
        // What was read so far stays.
        return TableStatus::Failure(QString(), failure);
    }
    return {};
}

// Refuses Null, so that an empty cell ends the reading instead of passing for a number.
double StoredDouble(const dao::Recordset& row, const QString& field)
{
    const dao::Value value = row.Fields(field).Value();
    if (value.isNull())
        throw dao::DaoError(dao::err::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value.toDouble();
}

TableStatus LoadColumn(dao::Database& db, const QString& name, runtime::Array1<double>& values, qint32 nx,
                       qint32 ny, qint32 nz, const QString& field)
{
    if (!modTableBuilder::IgnoringFailure([&] { values.ReDim(0, long(nx) * ny * nz); }))
        return TableStatus::Failure();
    return ReadStorage(db, name, nx, ny, nz,
                       [&](const dao::Recordset& row, qint32, qint32, qint32, qint32 n) { values(n) = StoredDouble(row, field); });
}

}  // namespace

TableStatus SavePriorStorageGrid(dao::Database& db, const QString& name, const PriorBlockGrid& probabilities,
                                 const PriorBlockGrid& standardDeviations, qint32 nx, qint32 ny, qint32 nz)
{
    // The second grid already holds standard deviations, so no root is taken here.
    return SaveStorage(db, name, nx, ny, nz, [&](qint32 x, qint32 y, qint32 z, qint32) {
        return std::pair(probabilities(x, y, z), standardDeviations(x, y, z));
    });
}

TableStatus SavePriorStorageFromEstimate(dao::Database& db, const QString& name,
                                         const runtime::Array1<double>& probabilities,
                                         const runtime::Array1<double>& variances, qint32 nx, qint32 ny, qint32 nz)
{
    return SaveStorage(db, name, nx, ny, nz, [&](qint32, qint32, qint32, qint32 n) {
        const double variance = variances(n);
        // A variance of 4 is stored as 2. Zero, negative and NaN variances all fail the comparison
        // and are stored as undefined.
        return std::pair(probabilities(n), variance > 0 ? std::sqrt(variance) : Undefined);
    });
}

TableStatus LoadPriorStorage(dao::Database& db, const QString& name, PriorBlockGrid& probabilities,
                             PriorBlockGrid& standardDeviations, qint32 nx, qint32 ny, qint32 nz, qint32& definedBlocks)
{
    if (!modTableBuilder::IgnoringFailure([&] {
            probabilities.ReDim(nx, ny, nz);
            standardDeviations.ReDim(nx, ny, nz);
        }))
        return TableStatus::Failure();
    return ReadStorage(db, name, nx, ny, nz, [&](const dao::Recordset& row, qint32 x, qint32 y, qint32 z, qint32) {
        // Each value is put in the grid before the next one is read. If the deviation is Null, the
        // block keeps its probability, its deviation stays 0 and it is not counted.
        const double probability = StoredDouble(row, ProbabilityField);
        probabilities(x, y, z) = probability;
        const double deviation = StoredDouble(row, VarianceField);
        standardDeviations(x, y, z) = deviation;
        if (probability != Undefined && deviation != Undefined)
            ++definedBlocks;
    });
}

TableStatus LoadPriorStorageProbability(dao::Database& db, const QString& name, runtime::Array1<double>& values,
                                        qint32 nx, qint32 ny, qint32 nz)
{
    return LoadColumn(db, name, values, nx, ny, nz, ProbabilityField);
}

TableStatus LoadPriorStorageVariance(dao::Database& db, const QString& name, runtime::Array1<double>& values,
                                     qint32 nx, qint32 ny, qint32 nz)
{
    // Returns the column as stored, that is standard deviations; nothing is squared back into a
    // variance.
    return LoadColumn(db, name, values, nx, ny, nz, VarianceField);
}

}  // namespace modDatabaseOperations
