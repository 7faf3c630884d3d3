#include "app/modelling/parameters/clsStructuralCorrelationParameters.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/modModeling.h"

clsStructuralCorrelationParameters::clsStructuralCorrelationParameters()
{
    const double unset = modModeling::UnsetValue;
    for (qint32 structure = 1; structure <= HighestStructure; ++structure) {
        structureId_[std::size_t(structure)].fill(qint32(unset));
        for (auto* field : {&majorRange_, &minorRange_, &horizontalAngle_, &verticalAngle_, &rotation_,
                            &anisotropy_, &zAnisotropy_, &contribution_})
            (*field)[std::size_t(structure)].fill(unset);
    }
    nugget_.fill(unset);
}

bool clsStructuralCorrelationParameters::CompleteModeling(qint32 slot) const
{
    return complete_[RuntimeFault::CheckSubscript(slot, 0, HighestSlot)];
}

void clsStructuralCorrelationParameters::setCompleteModeling(qint32 slot, bool value)
{
    complete_[RuntimeFault::CheckSubscript(slot, 0, HighestSlot)] = value;
}
