/*
 * Decides whether a correlation model can be used: CompleteModelParameters looks at the nugget and
 * which structures are in use, then passes each used structure to StructureIsComplete, which
 * compares its values with the unset marker.
 */
#include "app/modelling/parameters/clsBasicCorrelationModel.h"

#include "app/modelling/parameters/modModeling.h"

using modModeling::UnsetValue;

bool clsBasicCorrelationModel::StructureIsComplete(const clsBaseCorrelationModelParameters& s) const
{
    bool complete = s.Anisotropy() != UnsetValue && s.Contribution() != UnsetValue
        && s.HorizontalAngle() != UnsetValue && s.MajorRange() != UnsetValue && s.MinorRange() != UnsetValue;
    // A 2-D model skips these four, so they may stay unset without making it incomplete.
    if (threeDimensional_) {
        complete = complete && s.ZAnisotropy() != UnsetValue && s.RotationAboutMajorAxis() != UnsetValue
            && s.VerticalAngle() != UnsetValue && s.ZRange() != UnsetValue;
    }
    return complete;
}

bool clsBasicCorrelationModel::CompleteModelParameters() const
{
    // A structure id of -999 marks the structure as unused; its other values are then ignored.
    const bool firstUsed = first_.StructureId() != -999;
    const bool secondUsed = second_.StructureId() != -999;
    bool complete = nugget_ != UnsetValue && (firstUsed || secondUsed);
    if (firstUsed)
        complete = complete && StructureIsComplete(first_);
    if (secondUsed)
        complete = complete && StructureIsComplete(second_);
    return complete;
}
