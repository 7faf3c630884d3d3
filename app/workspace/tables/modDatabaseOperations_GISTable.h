#pragma once

#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class clsGISDraw;

namespace modDatabaseOperations {

// What the workspace keeps of one GIS line layer.
struct GISLayerEntry {
    QString DXFFile;
    long LayerColor = 0;
    bool LayerOn = true;
    // Set by the reader: the file cannot be opened now. The layer is kept so that the next save
    // does not lose it, but there is nothing to draw.
    bool FileMissing = false;
};

// The layers of "GIS Table" as the open reads them, with a message for each layer that was
// skipped or whose file is missing.
struct GISTableContent {
    bool ShowingGIS = false;
    std::vector<GISLayerEntry> Layers;
    QStringList Messages;
};

// Creates "GIS Table" with its first row (no layers). A failure says why; the table is then
// left as it was.
TableStatus CreateGISTable(dao::Database& db);

// Writes the layer count into row 1 and, when there are layers, the shown flag into row 2 and
// layer j (1-based) into row j, adding the rows that are needed. Failures raise dao::DaoError.
void SaveGISTable(dao::Database& db, long numberOfLayers, bool showingGIS,
                  const runtime::Array1<GISLayerEntry>& layers);
// SaveGISTable from the layer objects 1..numberOfLayers, each giving its DXFFile, LayerColor
// and LayerOn. A missing layer raises RuntimeFault before anything is written.
void SaveGISLayers(dao::Database& db, long numberOfLayers, bool showingGIS,
                   const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers);

// Reads the layers. A workspace without the table raises dao::DaoError (it cannot be opened).
// A row that cannot be read is skipped with a message; a layer whose file is missing is kept,
// marked, with a message.
GISTableContent ReadGISTable(dao::Database& db);

} // namespace modDatabaseOperations
