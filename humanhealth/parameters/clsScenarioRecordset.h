#pragma once

#include "platform/dao/Recordset.h"

#include <QString>

#include <memory>

namespace humanhealth {

// One scenario table the parameter editor shows: the open recordset its caller handed over and
// the name under which the editor lists it. The holder shares the recordset and never closes it.
class clsScenarioRecordset {
public:
    // The table's name as listed ("Residential Soil"); empty at creation.
    QString Key;

    const std::shared_ptr<dao::Recordset>& Recordset() const { return recordset_; }
    void setRecordset(std::shared_ptr<dao::Recordset> recordset) { recordset_ = std::move(recordset); }

private:
    std::shared_ptr<dao::Recordset> recordset_;
};

} // namespace humanhealth
