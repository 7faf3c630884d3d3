#pragma once

#include "app/modelling/parameters/CutoffSlotCollection.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"

#include <QString>

// The eleven correlation-model slots of one contaminant (see CutoffSlotCollection).
class colBasicCorrelationModels
    : public CutoffSlotCollection<clsBasicCorrelationModel, &clsBasicCorrelationModel::lsCutoffKey,
                                  &clsBasicCorrelationModel::setlsCutoffKey> {
public:
    // The first model, in slot order, whose cut-off key equals the key exactly; null when
    // no slot carries it.
    Pointer BasicModelAssociatedWithCutoffKey(const QString& cutoffKey) const { return FindByCutoffKey(cutoffKey); }
};
