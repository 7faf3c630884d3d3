#pragma once

#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

// Adds many rows to one table quickly: rows are gathered and written a few hundred at a
// time by one INSERT statement each, names bracketed and every value bound. The caller
// gives the values of each row in the order of the field list and calls Flush at the end
// (the destructor does not write, so a failure never writes half a batch unnoticed).
class BatchInserter {
public:
    BatchInserter(dao::Database& db, const QString& tableName, const QStringList& fieldNames);

    // Adds one row; its size must equal the number of fields (std::invalid_argument).
    void Add(std::vector<dao::Value>&& row);
    // Writes the rows gathered so far. Failures are raised (dao::DaoError).
    void Flush();

    long RowsWritten() const { return written_; }

private:
    QString Statement(int rows) const;

    dao::Database& db_;
    QString head_;
    QString rowPlaceholders_;
    int fieldCount_;
    int rowsPerStatement_;
    QString fullStatement_;
    std::vector<dao::Value> pending_;
    int pendingRows_ = 0;
    long written_ = 0;
};
