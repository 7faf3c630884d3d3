#pragma once

#include "app/modelling/parameters/CutoffSlotCollection.h"
#include "app/modelling/parameters/clsVariographyParameters.h"

#include <QString>

// The eleven variography slots of one contaminant (see CutoffSlotCollection).
class colVariographyParameters
    : public CutoffSlotCollection<clsVariographyParameters, &clsVariographyParameters::CutoffKey,
                                  &clsVariographyParameters::setCutoffKey> {
public:
    // The first set, in slot order, whose cut-off key equals the key exactly; null when no
    // slot carries it.
    Pointer VariographyParametersAssociatedWithAKey(const QString& cutoffKey) const
    {
        return FindByCutoffKey(cutoffKey);
    }
};
