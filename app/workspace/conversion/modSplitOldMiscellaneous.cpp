#include "app/workspace/conversion/modSplitOldMiscellaneous.h"

#include "app/workspace/clsMediaData.h"
#include "app/workspace/conversion/ConversionFault.h"
#include "app/workspace/conversion/modOldValues.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Media.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_PrimaryColumns.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"

#include <string_view>

namespace modSplitOldMiscellaneous {

namespace {

const QString DateField = QStringLiteral("Date");
const QString CountField = QStringLiteral("Original File Name");

// The levels of one axis: the count in row 1 of its column, the levels from row 2; with no
// stored levels the two rows of the axis's extent.
void readOldLevels(dao::Database& db, const QString& column, qint32 minimumRow, runtime::Array1<double>& levels)
{
    OldTable old(db, modOldValues::OldSettingsTable);
    old.SeekRow(1);
    const qint32 count = old.Long(column);
    if (count < 0)
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: row 1, field \"%1\" of the table \"%2\" "
                                             "gives %3 levels.")
                                  .arg(column, modOldValues::OldSettingsTable)
                                  .arg(count));
    if (count == 0) {
        levels.ReDim(0, 2);
        old.SeekRow(minimumRow);
        levels[1] = old.Double(DateField);
        old.SeekRow(minimumRow + 1);
        levels[2] = old.Double(DateField);
        return;
    }
    levels.ReDim(0, count);
    for (qint32 i = 1; i <= count; ++i) {
        old.SeekRow(i + 1);
        levels[i] = old.Double(column);
    }
}

// Whether every medium given in "Selected Data" is exactly "Basic" (letter case counts).
bool onlyBasicMedia(dao::Database& db)
{
    runtime::Array1<qint32> roles;
    qint32 count = 0;
    modDatabaseOperations::LoadPrimaryColumns(db, roles, count);
    constexpr int mediaRole = 7;
    const auto fields = db.TableDefs().Item(QStringLiteral("Selected Data")).Fields();
    if (count <= mediaRole || roles[mediaRole] < 1 || roles[mediaRole] > qint32(fields.size()))
        return true;
    const QString field = dao::JetSql::bracket(fields[std::size_t(roles[mediaRole] - 1)].Name());
    dao::RowReader media(db, QStringLiteral("SELECT %1 FROM [Selected Data] WHERE %1 IS NOT NULL").arg(field));
    while (media.Next())
        if (media.Text(0) != std::string_view("Basic"))
            return false;
    return true;
}

}  // namespace

void ReadOldAvailableMedia(dao::Database& db, clsMediaData& media)
{
    for (qint32 id = 1; id <= clsMediaData::NumberOfMedia; ++id)
        media.setMediaIsAvailable(id, false);
    bool onlyBasic = onlyBasicMedia(db);
    if (!onlyBasic) {
        OldTable old(db, modOldValues::OldSettingsTable);
        // The old flags come as surface water, soil, sediment, groundwater; the current ids
        // have groundwater before sediment.
        const std::pair<qint32, qint32> rowToMedium[] = {{9, clsMediaData::SurfaceWater},
                                                         {10, clsMediaData::Soil},
                                                         {11, clsMediaData::Sediment},
                                                         {12, clsMediaData::Groundwater}};
        onlyBasic = true;
        for (const auto& [row, id] : rowToMedium) {
            old.SeekRow(row);
            const bool available = old.Boolean(0);
            media.setMediaIsAvailable(id, available);
            onlyBasic = onlyBasic && !available;
        }
    }
    if (onlyBasic)
        media.setMediaIsAvailable(clsMediaData::Basic, true);
}

void ConvertAvailableMedia(dao::Database& db)
{
    clsMediaData media;
    ReadOldAvailableMedia(db, media);
    modDatabaseOperations::SaveAvailableMedia(db, media);
}

void ConvertGlobalBoundaries(dao::Database& db)
{
    double values[6] = {};
    {
        OldTable old(db, modOldValues::OldSettingsTable);
        for (qint32 row = 2; row <= 7; ++row) {
            old.SeekRow(row);
            values[row - 2] = old.Double(DateField);
        }
    }
    modDatabaseOperations::CreateGlobalBoundariesTable(db);
    modDatabaseOperations::SaveGlobalBoundaries(db, values[0], values[1], values[2], values[3], values[4], values[5]);
}

void ReadOldXLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    readOldLevels(db, QStringLiteral("XDataLevels"), 2, levels);
}

void ReadOldYLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    readOldLevels(db, QStringLiteral("YDataLevels"), 4, levels);
}

void ReadOldZLevels(dao::Database& db, runtime::Array1<double>& levels)
{
    readOldLevels(db, QStringLiteral("ZDataLevels"), 6, levels);
}

void ConvertDataLevels(dao::Database& db)
{
    runtime::Array1<double> x, y, z;
    ReadOldXLevels(db, x);
    ReadOldYLevels(db, y);
    ReadOldZLevels(db, z);
    modDatabaseOperations::SaveXLevels(db, x);
    modDatabaseOperations::SaveYLevels(db, y);
    modDatabaseOperations::SaveZLevels(db, z);
}

void ReadOldMiscellaneousSettings(dao::Database& db, qint32& numberOfContaminants, qint32& paperStyle, double& plotRadius)
{
    OldTable old(db, modOldValues::OldSettingsTable);
    old.SeekRow(1);
    plotRadius = old.Double(DateField);
    old.SeekRow(2);
    numberOfContaminants = old.Long(CountField);
    old.SeekRow(13);
    paperStyle = old.Long(CountField);
}

void SplitOldMiscellaneousTable(dao::Database& db)
{
    dao::Transaction transaction(db);
    ConvertAvailableMedia(db);
    ConvertGlobalBoundaries(db);
    ConvertDataLevels(db);
    qint32 contaminants = 0, paperStyle = 0;
    double plotRadius = 0;
    ReadOldMiscellaneousSettings(db, contaminants, paperStyle, plotRadius);
    db.TableDefs().Delete(modOldValues::OldSettingsTable);
    const TableStatus created = modDatabaseOperations::CreateMiscellaneousTable(db);
    if (!created)
        throw ConversionFault(QStringLiteral("The workspace cannot be converted: the table \"Miscellaneous\" cannot be made "
                                             "(%1).")
                                  .arg(created.message()));
    modDatabaseOperations::SaveMiscellaneous(db, plotRadius, contaminants, paperStyle);
    transaction.Commit();
}

}  // namespace modSplitOldMiscellaneous
