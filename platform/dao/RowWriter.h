#pragma once

#include "platform/dao/Database.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace dao {

namespace detail {
class Connection;
class StatementLease;
}  // namespace detail

// Adds rows to one table through one prepared statement, each value bound as it is given:
// for bulk loads that would otherwise gather a Value of every field of every row. Set every
// field of a row (its position in the field list, from 0), then Insert(); a field not set
// since the last Insert is Null. Failures are raised as DaoError, as Execute raises them.
//   dao::RowWriter rows(db, "Original Data", {"Name", "TableIndexer"});
//   rows.SetText(0, name); rows.SetInteger(1, key); rows.Insert();
class RowWriter {
public:
    RowWriter(const Database& db, const QString& tableName, const QStringList& fieldNames);
    ~RowWriter();
    RowWriter(const RowWriter&) = delete;
    RowWriter& operator=(const RowWriter&) = delete;

    void SetNull(int field);
    void SetInteger(int field, qint64 value);
    void SetDouble(int field, double value);
    void SetText(int field, QStringView text);  // a zero-length text stays text, never Null
    // Text already in UTF-8, read where it lies: the bytes must stay put until Insert().
    void SetUtf8(int field, QByteArrayView text);
    void Insert();

    long RowsWritten() const { return written_; }

private:
    void check(int rc) const;

    std::shared_ptr<detail::Connection> conn_;
    std::unique_ptr<detail::StatementLease> statement_;
    int fieldCount_;
    std::vector<QByteArray> buffers_;  // a text field's value until the row is inserted
    long written_ = 0;
};

}  // namespace dao
