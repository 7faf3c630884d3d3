#pragma once

// What the contaminant modelling parameter editor holds without its widgets: the 24 uptake-model
// columns of a contaminant's record in "Ecological SO Benchmarks" (19 boxes and five option
// groups), which boxes each chosen model opens, the checks before a save, and the output table
// of the editor's toolbar.

#include "ecological/data/modEntryChecks.h"
#include "platform/dao/Database.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ecological {

inline constexpr int kContaminantBoxCount = 19;
inline constexpr int kContaminantGroupCount = 5;

// The boxes in the order of their checks and writes.
enum ContaminantBox {
    BoxVF, BoxDermalABSF, BoxPEF, BoxLogKow,
    BoxFoliageBAF, BoxFoliageSlope, BoxFoliageIntercept,
    BoxSeedBAF, BoxSeedSlope, BoxSeedIntercept,
    BoxEarthwormBAF, BoxEarthwormSlope, BoxEarthwormIntercept,
    BoxSoilMammalBAF, BoxSoilMammalSlope, BoxSoilMammalIntercept,
    BoxDietMammalBAF, BoxDietMammalSlope, BoxDietMammalIntercept,
};

// The option groups in the order of their writes.
enum ContaminantGroup { GroupVolatile, GroupFoliage, GroupSeed, GroupEarthworm, GroupMammal };

struct ContaminantBoxColumn {
    const char* box;     // the object name of the box
    const char* column;  // the column of "Ecological SO Benchmarks"
    modEntryChecks::ValueRange range;  // what the box accepts, and what the dose reads
};
const std::array<ContaminantBoxColumn, kContaminantBoxCount>& ContaminantBoxColumns();
const std::array<const char*, kContaminantGroupCount>& ContaminantGroupColumns();
// The codes a group's buttons store, with their captions: "Volatile?" 0 or 1, "Mammal_Model" 0
// to 3, the plant and earthworm models 0 to 2.
modEntryChecks::ValueRange ContaminantGroupRange(int group);
// The range the editor holds a column of "Ecological SO Benchmarks" to; any number for a
// column it does not edit.
modEntryChecks::ValueRange ContaminantColumnRange(const QString& column);

// The button chosen in each group (its index; none when the stored code is out of range or no
// number). Volatility: button 0 "Volatile" stores 1, button 1 "Non-Volatile" stores 0.
using ContaminantChoices = std::array<std::optional<int>, kContaminantGroupCount>;
using ContaminantTexts = std::array<QString, kContaminantBoxCount>;

struct ContaminantParameters {
    ContaminantTexts boxes;
    ContaminantChoices choices;
    // The Kow-based factors, rounded for reading; empty without a stored "Log Kow".
    QString plantKowFactor;
    QString earthwormKowFactor;
};

ContaminantParameters LoadContaminantParameters(dao::Database& database, const QString& analyte);

// Which boxes the chosen buttons open; a group without a chosen button leaves its boxes
// alone (nothing for them in the result).
std::array<std::optional<bool>, kContaminantBoxCount> ContaminantBoxesEnabled(const ContaminantChoices& choices);

struct ContaminantSaveOutcome {
    ContaminantTexts boxes;  // what the boxes show afterwards
    QStringList messages;
    bool ok = false;  // every box passed and everything was written
};

// "Save Changes": each box passes its check; a rejected entry keeps its stored value (its box
// shows it again after the message); the accepted boxes and the chosen codes are written
// together or not at all. A contaminant without a record writes nothing and says so.
ContaminantSaveOutcome SaveContaminantParameters(dao::Database& database, const QString& analyte,
                                                 const ContaminantTexts& boxes, const ContaminantChoices& choices);

// The output table: 28 rows and 3 columns, each column 1.25 times its widest text.
void FillContaminantSummary(const QString& analyte, const ContaminantParameters& shown,
                            const runtime::TextMeasure& measure, runtime::GridContents& grid);

}  // namespace ecological
