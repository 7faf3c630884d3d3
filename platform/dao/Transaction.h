#pragma once

#include "platform/dao/Database.h"

#include <memory>

namespace dao {

// A transaction that rolls back unless committed:
//   { dao::Transaction t(db); ...; t.Commit(); }
// Transactions nest; each undoes only what was done since it began.
class Transaction {
public:
    explicit Transaction(const Database& db);
    // A transaction of the database the recordset reads (3420 when it is closed).
    explicit Transaction(const Recordset& rs);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return active_; }

private:
    void checkInnermost() const;
    std::shared_ptr<detail::Connection> conn_;
    int depth_ = 0;
    bool active_ = false;
};

}  // namespace dao
