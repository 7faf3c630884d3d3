/*
 * Resets a slot by assigning a freshly built object over it.
 */
#include "app/modelling/parameters/clsVariographyParameters.h"

void clsVariographyParameters::ClearParameters()
{
    // The copy is taken first because the assignment empties the key too.
    const QString key = cutoffKey_;
    *this = clsVariographyParameters();
    cutoffKey_ = key;
}
