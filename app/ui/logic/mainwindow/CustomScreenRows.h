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

// The rows to screen, and what the user is told first: a contaminant without a concentration
// (no included sample, no detected value, samples that could not be read) is not screened, since
// a row without a concentration would read as below every value; the message names it and why.
// show is false when there is nothing to screen (every contaminant left out, or a pooled item's
// gridded result, whose blocks hold no one contaminant's concentration).
struct CustomScreenSelection {
    std::vector<CustomScreenRow> rows;
    QString message;
    bool show = true;
};

// A gridded result: for one contaminant the largest included block value. Sample data: for one
// contaminant its included samples under the statistic; for a pooled item every registered and
// included contaminant of the medium, from its samples at the locations of the included samples
// now held.
CustomScreenSelection CustomScreenRows(ProgramState& s, bool griddedResult, qint32 statistic);

} // namespace uilogic
