#pragma once

// What "Custom Screen Table" screens: one representative concentration per contaminant with the
// key of its row of the selected custom analysis' values table.

#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class ProgramState;

namespace uilogic {

struct CustomScreenRow {
    double concentration = 0;
    long customIndex = 0;
    QString name;
};

// A gridded result: for one contaminant the largest included block value, for a pooled item
// nothing. Sample data: for one contaminant its included samples under the statistic; for a
// pooled item every registered and included contaminant of the medium, from its samples at the
// locations of the included samples now held.
std::vector<CustomScreenRow> CustomScreenRows(ProgramState& s, bool griddedResult, qint32 statistic);

} // namespace uilogic
