#pragma once

// The indicator cut-off editor's changes to one contaminant's cut-offs, keeping every used
// cut-off's variography set and correlation model under its key: a new cut-off takes the
// first free slot of each, a changed one renames its slots, a deleted one gives its slots
// back with their parameters cleared.
//
// A change that cannot keep the keys consistent changes nothing and returns its message; a
// cut-off whose slot is missing (keys left inconsistent by an older file, say) takes the
// first free slot instead.

#include "app/modelling/parameters/clsIndicatorCutoffs.h"
#include "app/modelling/parameters/clsSetOfVariographyParameters.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"

#include <QString>

namespace uilogic {

struct CutoffObjects {
    colBasicCorrelationModels& Models;
    clsIndicatorCutoffs& Cutoffs;
    clsSetOfVariographyParameters& Variography;
};

// The most cut-offs a contaminant can have.
inline constexpr int MaximumCutoffs = 10;

QString SlotUpdateFailedMessage();

// The value rules of a new or changed cut-off, in order: not the no-value marker -1E+20, not
// the unset value -999, not equal to any existing cut-off (the one being changed included).
// Empty when the value may be used, else the message.
QString CheckNewCutoffValue(double value, const clsIndicatorCutoffs& cutoffs);

// Each returns "" when done, else the message (value rules or the slot failure), leaving
// everything as it was. Positions are 1-based, as the list shows the cut-offs.
QString AddCutoff(CutoffObjects objects, double value);
QString EditCutoff(CutoffObjects objects, int position, double value);
QString DeleteCutoff(CutoffObjects objects, int position);

} // namespace uilogic
