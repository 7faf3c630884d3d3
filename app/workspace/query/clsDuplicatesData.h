#pragma once

#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The duplicate-resolution options and, per row of the last reduced data set, the group a
// row stands for and the reduction option actually applied to it.
//
// DuplicateReductionOption: which rows of a group count: 0 all, 1 detected only, 2 the most
// recent detected, 3 the most recent regardless of detection (-1: no workspace loaded).
// ValueOption: how their values combine: 0 maximum, 1 mean, 2 minimum.
class clsDuplicatesData {
public:
    clsDuplicatesData();

    // The explanation of reduction option 0 to 3 (entry 4 is empty); any other index
    // raises a subscript fault.
    const QString& DuplicateResolvementExplanation(qint32 index) const;

    qint32 NumberOfData() const { return numberOfData_; }
    // Stores n and makes both per-row lists 0..n, every entry 0. A negative n raises a
    // subscript fault and changes nothing.
    void setNumberOfData(qint32 n);

    // Per row 0..NumberOfData; before the first NumberOfData every index raises a
    // subscript fault, as does any index outside the lists.
    qint32 DuplicateResolvementID(qint32 row) const { return resolvement_(row); }
    void setDuplicateResolvementID(qint32 row, qint32 v) { resolvement_(row) = v; }
    qint32 DuplicateID(qint32 row) const { return duplicateId_(row); }
    void setDuplicateID(qint32 row, qint32 v) { duplicateId_(row) = v; }

    bool DetectOptionIsAvailable() const { return detectOptionIsAvailable_; }
    void setDetectOptionIsAvailable(bool v) { detectOptionIsAvailable_ = v; }
    bool DateOptionIsAvailable() const { return dateOptionIsAvailable_; }
    void setDateOptionIsAvailable(bool v) { dateOptionIsAvailable_ = v; }
    bool DuplicatesExist() const { return duplicatesExist_; }
    void setDuplicatesExist(bool v) { duplicatesExist_ = v; }
    qint32 ValueOption() const { return valueOption_; }
    void setValueOption(qint32 v) { valueOption_ = v; }
    qint32 DuplicateReductionOption() const { return reductionOption_; }
    void setDuplicateReductionOption(qint32 v) { reductionOption_ = v; }

private:
    std::array<QString, 5> explanations_;
    qint32 numberOfData_ = 0;
    runtime::Array1<qint32> resolvement_;
    runtime::Array1<qint32> duplicateId_;
    bool detectOptionIsAvailable_ = false;
    bool dateOptionIsAvailable_ = false;
    bool duplicatesExist_ = false;
    qint32 valueOption_ = 0;
    qint32 reductionOption_ = 0;
};
