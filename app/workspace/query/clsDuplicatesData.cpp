/*
 * Keeps the wording of the reduction options and the per-row lists, which setNumberOfData must
 * size before a row is written; resizing also clears what they held.
 */
#include "app/workspace/query/clsDuplicatesData.h"

#include "platform/runtime/RuntimeFault.h"

clsDuplicatesData::clsDuplicatesData()
{
    explanations_[0] = QStringLiteral("All values were used.");
    explanations_[1] = QStringLiteral("Only detected duplicates were used.");
    explanations_[2] = QStringLiteral("The most recent detected value(s) was used.");
    explanations_[3] = QStringLiteral("Most recent sample date was used regardless of detection.");
}

const QString& clsDuplicatesData::DuplicateResolvementExplanation(qint32 index) const
{
    return explanations_[RuntimeFault::CheckSubscript(index, 0, qint32(explanations_.size()) - 1)];
}

void clsDuplicatesData::setNumberOfData(qint32 n)
{
    // Checked before anything is assigned, so the count and both lists keep agreeing after a
    // refused n.
    if (n < 0)
        throw RuntimeFault::Standard(RuntimeFault::SubscriptOutOfRange);
    numberOfData_ = n;
    resolvement_.ReDim(0, n);
    duplicateId_.ReDim(0, n);
}
