#include "app/workspace/tables/BatchInserter.h"

#include "platform/dao/JetSql.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Well below the engine's limit of bound values per statement.
constexpr int kValuesPerStatement = 20000;
constexpr int kMostRowsPerStatement = 400;
}  // namespace

BatchInserter::BatchInserter(dao::Database& db, const QString& tableName, const QStringList& fieldNames)
    : db_(db), fieldCount_(int(fieldNames.size()))
{
    if (fieldNames.isEmpty())
        throw std::invalid_argument("BatchInserter needs at least one field");
    QStringList bracketed;
    for (const QString& name : fieldNames)
        bracketed << dao::JetSql::bracket(name);
    head_ = QStringLiteral("INSERT INTO ") + dao::JetSql::bracket(tableName) + QStringLiteral(" (")
            + bracketed.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    QStringList marks;
    for (int i = 0; i < fieldCount_; ++i)
        marks << QStringLiteral("?");
    rowPlaceholders_ = QStringLiteral("(") + marks.join(QStringLiteral(",")) + QStringLiteral(")");
    rowsPerStatement_ = std::clamp(kValuesPerStatement / fieldCount_, 1, kMostRowsPerStatement);
    fullStatement_ = Statement(rowsPerStatement_);
    pending_.reserve(std::size_t(rowsPerStatement_) * std::size_t(fieldCount_));
}

QString BatchInserter::Statement(int rows) const
{
    QString sql = head_;
    sql.reserve(head_.size() + rows * (rowPlaceholders_.size() + 1));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += u',';
        sql += rowPlaceholders_;
    }
    return sql;
}

void BatchInserter::Add(std::vector<dao::Value>&& row)
{
    if (int(row.size()) != fieldCount_)
        throw std::invalid_argument("BatchInserter row has the wrong number of values");
    std::move(row.begin(), row.end(), std::back_inserter(pending_));
    if (++pendingRows_ == rowsPerStatement_)
        Flush();
}

void BatchInserter::Flush()
{
    if (pendingRows_ == 0)
        return;
    const QString sql = pendingRows_ == rowsPerStatement_ ? fullStatement_ : Statement(pendingRows_);
    db_.Execute(sql, pending_);
    written_ += pendingRows_;
    pending_.clear();
    pendingRows_ = 0;
}
