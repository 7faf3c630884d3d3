/*
 * Fills the structure arrays with the unset marker and works out per slot whether the model is
 * complete. DetermineCompleteModelingValue reads the ids and nugget, asks
 * CorrelationParametersForSpecificSubModelAreValid about structures 1 and 2 when they are used,
 * and stores the answer that CompleteModeling returns. The flag is not refreshed by the parameter
 * setters, so the determination has to be run again after a change.
 */
#include "app/modelling/parameters/clsStructuralCorrelationParameters.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/modModeling.h"

clsStructuralCorrelationParameters::clsStructuralCorrelationParameters()
{
    const double unset = modModeling::UnsetValue;
    // Starting at 1 leaves structure 0 at its zero initial values.
    for (qint32 structure = 1; structure <= HighestStructure; ++structure) {
        // The ids are integers, so they cannot join the list of double arrays below.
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

namespace {
bool IsSet(double value)
{
    return value != modModeling::UnsetValue;
}
} // namespace

void clsStructuralCorrelationParameters::DetermineCompleteModelingValue(qint32 slot, bool threeDimensional)
{
    // Clearing first means every early return leaves the slot incomplete. It also faults on a bad
    // slot before the lenient getters can read it as 0, which would count as set.
    setCompleteModeling(slot, false);
    const bool firstUsed = IsSet(StructureId(slot, 1));
    const bool secondUsed = IsSet(StructureId(slot, 2));
    if ((!firstUsed && !secondUsed) || !IsSet(Nugget(slot)))
        return;
    if (firstUsed && !CorrelationParametersForSpecificSubModelAreValid(slot, 1, threeDimensional))
        return;
    if (secondUsed && !CorrelationParametersForSpecificSubModelAreValid(slot, 2, threeDimensional))
        return;
    setCompleteModeling(slot, true);
}

bool clsStructuralCorrelationParameters::CorrelationParametersForSpecificSubModelAreValid(qint32 slot, qint32 structure,
                                                                                        bool threeDimensional) const
{
    const bool horizontal = IsSet(MajorRange(slot, structure)) && IsSet(MinorRange(slot, structure)) &&
                            IsSet(Contribution(slot, structure)) && IsSet(HorizontalAngle(slot, structure));
    // For a 2-D model the horizontal values alone decide; the vertical ones may stay unset.
    if (!horizontal || !threeDimensional)
        return horizontal;
    return IsSet(VerticalAngle(slot, structure)) && IsSet(ZAnisotropy(slot, structure)) &&
           IsSet(RotationAboutMajorAxis(slot, structure));
}
