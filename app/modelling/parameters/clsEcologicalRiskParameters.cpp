/*
 * Reads and writes the pathway flags, with both directions passing through Checked, so index 5 or
 * -1 faults before the array is touched.
 */
#include "app/modelling/parameters/clsEcologicalRiskParameters.h"

#include "platform/runtime/RuntimeFault.h"

std::size_t clsEcologicalRiskParameters::Checked(qint32 index)
{
    return RuntimeFault::CheckSubscript(index, 0, 4);
}

bool clsEcologicalRiskParameters::PathwaysSelected(qint32 index) const
{
    return pathwaysSelected_[Checked(index)];
}

void clsEcologicalRiskParameters::setPathwaysSelected(qint32 index, bool selected)
{
    pathwaysSelected_[Checked(index)] = selected;
}
