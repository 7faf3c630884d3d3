#include "platform/dao/Transaction.h"

#include "platform/dao/Connection.h"

namespace dao {

Transaction::Transaction(const Database& db) : conn_(db.conn_)
{
    db.connection().beginTransaction();
    depth_ = conn_->transactionDepth();
    active_ = true;
}

Transaction::~Transaction()
{
    if (!active_ || !conn_->isOpen())
        return;
    try {
        Rollback();
    } catch (const DaoError&) {
        // Nothing more can be done from a destructor; the database keeps its own state.
    }
}

void Transaction::checkInnermost() const
{
    if (!active_ || conn_->transactionDepth() != depth_)
        throw DaoError(err::NoTransaction,
                       QStringLiteral("The transaction is not the innermost open one of its database."));
}

void Transaction::Commit()
{
    checkInnermost();
    conn_->commitTransaction();
    active_ = false;
}

void Transaction::Rollback()
{
    checkInnermost();
    conn_->rollbackTransaction();
    active_ = false;
}

}  // namespace dao
