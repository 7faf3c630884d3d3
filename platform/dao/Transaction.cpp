#include "platform/dao/Transaction.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"

namespace dao {

Transaction::Transaction(const Database& db) : conn_(db.conn_)
{
    db.connection().beginTransaction();
    depth_ = conn_->transactionDepth();
    active_ = true;
}

Transaction::Transaction(const Recordset& rs) : conn_(rs.connectionOf())
{
    if (!conn_ || !conn_->isOpen())
        throw DaoError(err::ObjectClosed, QStringLiteral("The recordset is closed."));
    conn_->beginTransaction();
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
