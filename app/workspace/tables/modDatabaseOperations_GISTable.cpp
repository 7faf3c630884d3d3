/*
 * GIS line layers share one table with two workspace values: Miscellaneous holds the layer count
 * in row 1 and the shown flag in row 2, while the file, colour and on/off columns of row j
 * describe layer j. SaveGISLayers turns layer objects into plain entries and hands them to
 * SaveGISTable, which writes them in one transaction. ReadGISTable trusts the count in row 1,
 * checks the cells of each row and collects messages rather than failing on a bad one.
 */
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"

#include "app/picture/clsGISDraw.h"
#include "app/workspace/tables/modDatabaseOperations_FieldNames.h"
#include "platform/files/FileChecks.h"
#include "platform/runtime/RuntimeFault.h"

#include <QFile>

#include <algorithm>
#include <exception>

namespace modDatabaseOperations {

namespace {

const QString kGISTable = QStringLiteral("GIS Table");
const QString kMiscellaneousField = QStringLiteral("Miscellaneous");
const QString kGISFiles = QStringLiteral("GISFiles");
const QString kLayerColor = QStringLiteral("LayerColor");
const QString kLayerOn = QStringLiteral("LayerOn");

// Flags are kept as the whole number of a Boolean: -1 true, 0 false.
QString FlagText(bool value)
{
    return StoredLongText(value ? -1 : 0);
}

// Turns an absent row into a DaoError, so that the Edit that follows in the callers has a current
// record.
void SeekExistingRow(dao::Recordset& rs, long row)
{
    if (!FindRow(rs, row))
        throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("Row %1 of the table \"GIS Table\" is missing.").arg(row));
}

// False when the cell yields no text or the text is not a stored whole number; callers test the
// result before they use value.
bool ReadWhole(const dao::Recordset& rs, const QString& field, long& value)
{
    const std::optional<QString> text = CellText(rs, field);
    return text && ReadStoredLong(*text, value);
}

} // namespace

TableStatus CreateGISTable(dao::Database& db)
{
    try {
        // The table and its row 1 are committed together, because SaveGISTable requires that row
        // and raises without it.
        dao::Transaction transaction(db);
        db.TableDefs().Append(modTableBuilder::DefineTable(
            kGISTable, {DisplayTextField(kMiscellaneousField), DisplayTextField(kGISFiles), DisplayTextField(kLayerColor),
                        DisplayTextField(kLayerOn), modTableBuilder::LongField(kTableIndexer)}));
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kGISTable);
        rs.AddNew();
        // A count of 0 makes the reader stop after row 1, so no row 2 is needed yet.
        rs.SetField(kMiscellaneousField, StoredLongText(0));
        rs.SetField(kTableIndexer, dao::Value(1L));
        rs.Update();
        rs.Close();
        transaction.Commit();
    } catch (const std::exception& e) {
        return TableStatus::Failure(
            QStringLiteral("The table \"GIS Table\" could not be created (%1).").arg(modTableBuilder::FailureDescription(e)),
            e);
    }
    return {};
}

void SaveGISTable(dao::Database& db, long numberOfLayers, bool showingGIS, const runtime::Array1<GISLayerEntry>& layers)
{
    dao::Transaction transaction(db);
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, kGISTable);
    SeekExistingRow(rs, 1);
    rs.Edit();
    rs.SetField(kMiscellaneousField, StoredLongText(numberOfLayers));
    rs.Update();
    // Without layers just the count changes. Rows left from an earlier, longer list keep their
    // contents, and the reader ignores them because it goes no further than the count.
    if (numberOfLayers >= 1) {
        // Every row up to the larger of 2 and the layer count must exist; add those that do not.
        const long needed = std::max(2L, numberOfLayers);
        // One layer still needs two rows, since row 2 carries the shown flag; five layers need
        // five. A new row gets its key here and its contents below.
        for (long row = 1; row <= needed; ++row) {
            if (FindRow(rs, row))
                continue;
            rs.AddNew();
            rs.SetField(kTableIndexer, dao::Value(row));
            rs.Update();
        }
        SeekExistingRow(rs, 2);
        rs.Edit();
        rs.SetField(kMiscellaneousField, FlagText(showingGIS));
        rs.Update();
        // Rows 1 and 2 are edited a second time for layers 1 and 2. The columns set here are not
        // Miscellaneous, so the count and the flag survive.
        for (long j = 1; j <= numberOfLayers; ++j) {
            const GISLayerEntry& layer = layers(j);
            SeekExistingRow(rs, j);
            rs.Edit();
            rs.SetField(kGISFiles, layer.DXFFile);
            rs.SetField(kLayerColor, StoredLongText(layer.LayerColor));
            rs.SetField(kLayerOn, FlagText(layer.LayerOn));
            rs.Update();
        }
    }
    rs.Close();
    transaction.Commit();
}

void SaveGISLayers(dao::Database& db, long numberOfLayers, bool showingGIS,
                   const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers)
{
    std::vector<GISLayerEntry> entries;
    for (long j = 1; j <= numberOfLayers; ++j) {
        const std::shared_ptr<clsGISDraw>& layer = layers(j);
        if (!layer)
            throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
        entries.push_back(GISLayerEntry{layer->DXFFile(), long(layer->LayerColor()), layer->LayerOn()});
    }
    SaveGISTable(db, numberOfLayers, showingGIS, runtime::Array1<GISLayerEntry>::FromVector(entries));
}

GISTableContent ReadGISTable(dao::Database& db)
{
    GISTableContent content;
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, kGISTable);

    long stored = 0;
    if (!FindRow(rs, 1) || !ReadWhole(rs, kMiscellaneousField, stored)) {
        content.Messages << QStringLiteral("The number of GIS layers could not be read.  No GIS layers are shown.");
        rs.Close();
        return content;
    }
    // A count of zero or less is a workspace without layers, not an error, hence no message.
    if (stored <= 0) {
        rs.Close();
        return content;
    }

    long shown = 0;
    // Any nonzero number counts as true. If the flag is unreadable, the layers are still read and
    // merely hidden.
    if (FindRow(rs, 2) && ReadWhole(rs, kMiscellaneousField, shown))
        content.ShowingGIS = shown != 0;
    else
        content.Messages << QStringLiteral("Whether GIS layers are shown could not be read.  They are hidden.");

    for (long i = 1; i <= stored; ++i) {
        GISLayerEntry layer;
        long colour = 0;
        long on = 0;
        // FindRow must come first, as it makes row i current for the cell reads after it. An empty
        // file name counts as unreadable.
        const bool readable = FindRow(rs, i) && CellText(rs, kGISFiles).value_or(QString()).size() > 0
            && ReadWhole(rs, kLayerColor, colour) && ReadWhole(rs, kLayerOn, on);
        if (!readable) {
            content.Messages << QStringLiteral("GIS layer %1 of this workspace could not be read.  This layer will not be "
                                               "included.")
                                    .arg(i);
            // Skipping closes the gap: with rows 1 to 3 and row 2 unreadable, layer 3 becomes the
            // second entry, and the next save of that list would put it in row 2.
            continue;
        }
        layer.DXFFile = *CellText(rs, kGISFiles);
        layer.LayerColor = colour;
        layer.LayerOn = on != 0;
        if (!files::IsReadableRegularFile(QFile::encodeName(layer.DXFFile).toStdString())) {
            layer.FileMissing = true;
            content.Messages << QStringLiteral("The GIS file %1 cannot be found.  The layer is kept but not drawn.")
                                    .arg(layer.DXFFile);
        }
        content.Layers.push_back(layer);
    }
    // Overrides the stored flag when no layer survived, so that showing is not on with nothing to
    // show.
    if (content.Layers.empty())
        content.ShowingGIS = false;
    rs.Close();
    return content;
}

} // namespace modDatabaseOperations
