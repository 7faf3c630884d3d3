#pragma once

#include "app/workspace/tables/TableStatus.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace runtime {
class ProgressSink;
}

// The program's space definitions as the map window's Space Definition Manager keeps them:
// up to 30 named definitions, each a stack of up to 30 levels, each level a polygon of up to
// 300 straight lines, each line six values x1, y1, x2, y2 (the end points' easting and
// northing), z-low, z-high (the level's vertical range). Indices count from 1; an index
// beyond these limits is refused with std::out_of_range. A line never written reads 0.
class SpaceDefinitionArrays {
public:
    static constexpr int MaximumDefinitions = 30;
    static constexpr int MaximumLevels = 30;
    static constexpr int MaximumLines = 300;
    static constexpr int ValuesPerLine = 6;

    qint16 NumberOfSpaceDefinitions = 0;

    QString& Name(int definition);
    const QString& Name(int definition) const;
    qint32& LevelCount(int definition);
    qint32 LevelCount(int definition) const;
    qint32& LineCount(int definition, int level);
    qint32 LineCount(int definition, int level) const;
    double& LineValue(int definition, int level, int line, int value);
    double LineValue(int definition, int level, int line, int value) const;

private:
    static std::size_t LevelSlot(int definition, int level);

    std::array<QString, MaximumDefinitions> names_;
    std::array<qint32, MaximumDefinitions> levelCounts_{};
    std::array<qint32, MaximumDefinitions * MaximumLevels> lineCounts_{};
    // The values of each (definition, level), six per line, grown as lines are written.
    std::array<std::vector<double>, MaximumDefinitions * MaximumLevels> lines_;
};

// "Space Definitions" keeps every definition in a Text column of its own, read by position:
// row 1 the number of definitions (first column), row 2 the names, row 3 the level counts,
// rows 3 + l the line counts of level l, and from row L + 4 (L the largest level count)
// each definition's line values, six rows a line, level by level.
namespace modDatabaseOperations {

// Replaces the table with the given definitions, all or nothing: on a failure the previous
// table stays. A definition's column is named by its name, a blank and its number; where
// the database refuses such a name, the refused characters become "_" (a name left without
// characters becomes "Space Definition") and it is shortened to fit, which the reader never
// notices since it reads by position and takes the names from row 2. Reports nothing;
// progress (when given) is set to 20 at the end.
void SaveSpaceDefinitions(dao::Database& db, const SpaceDefinitionArrays& definitions, runtime::ProgressSink* progress);

// Creates the placeholder table that reads as no definitions. A failure (an existing table
// among them) is raised and leaves the database unchanged.
TableStatus CreateSpaceDefinitionsTable(dao::Database& db);

// Reads the table the way opening a workspace does, every failure ignored: a table that
// cannot be opened is replaced by the placeholder and leaves no definitions; a cell that
// cannot be read leaves its value in memory as it was. Definitions, levels and lines beyond
// the limits are skipped, later ones are still read from their rows. The status fails only
// when the placeholder could not be made.
TableStatus LoadSpaceDefinitions(dao::Database& db, SpaceDefinitionArrays& definitions);

}  // namespace modDatabaseOperations
