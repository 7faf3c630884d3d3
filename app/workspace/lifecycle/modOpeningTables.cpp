/*
 * Fills the program state from tables of the open workspace database, one function per table or
 * derived list. Results go straight into the shared state, and the report and GIS readers also
 * append texts for the user to a message list. Trouble that need not stop the opening becomes a
 * message or a flag, while a raise that is not caught here passes to the caller. Several functions
 * gather their values in locals and assign them to the state at the end, so a raise part-way
 * leaves the earlier values standing.
 */
#include "app/workspace/lifecycle/modOpeningTables.h"

#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/tables/modDatabaseOperations_Environment.h"
#include "app/workspace/tables/modDatabaseOperations_GISTable.h"
#include "app/picture/clsGISDraw.h"
#include "app/picture/modGISLayerExtent.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_SpaceDefinitions.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>

namespace modOpeningTables {

namespace ops = modDatabaseOperations;

namespace {

const QString kSelectedData = QStringLiteral("Selected Data");
const QString kEnvironmentSettings = QStringLiteral("Environment Settings");

// The fields "Selected Data" carries after the import columns: DuplicateID, ChemicalId,
// ContaminantIsIncluded and TableIndexer.
constexpr int kOwnSelectedDataFields = 4;

} // namespace

void ReadReportList(QStringList& messages, ProgramState& s)
{
    auto reports = std::make_shared<ops::OpenReportList>();
    const TableStatus status = ops::ReadHTMLReportsTable(s.WorkspaceDatabase, *reports);
    if (!status.ok() && !status.message().isEmpty())
        messages << status.message();
    // Copies that an earlier run of the program left under its own process name go first.
    QSet<QString> swept;
    // The sweep has to come before the new copies are made below. The set keeps a folder from
    // being swept twice: three reports in two folders cause two sweeps.
    for (long i = 1; i <= reports->alNumberOfReports; ++i) {
        const QString folder = reports->asHTMLReportDirectories(i);
        if (!swept.contains(folder)) {
            swept.insert(folder);
            modWorkspaceFiles::RemoveReportCopiesOfEndedProcesses(folder);
        }
    }
    messages << modOpenReportList::PrepareOpenedReportList(*reports);
    // The state receives the list only after unreadable or uncopyable reports have been taken out
    // of it, so other code does not meet a half-prepared list.
    s.OpenReportList = reports;
}

void ReadNumberFormats(ProgramState& s)
{
    modTableBuilder::IgnoringFailure([&] { ops::LoadNumberFormatTable(s.WorkspaceDatabase, s.StatisticalFormats); });
}

void ReadImportColumns(ProgramState& s)
{
    dao::Recordset table = s.WorkspaceDatabase.OpenRecordset(kSelectedData, dao::RecordsetType::Table);
    // The import columns come first and the program's own fields last, so a table of 14 fields has
    // 10 import columns. A table with fewer than four fields counts as 0 instead of a negative
    // number.
    const long count = std::max(0, table.FieldCount() - kOwnSelectedDataFields);
    runtime::Array1<QString> names(0, count);
    // Names count from 1 but the recordset's fields from 0, so import column 1 is Fields(0). Slot
    // 0 of the array stays empty.
    for (long k = 1; k <= count; ++k)
        names(k) = table.Fields(int(k - 1)).Name();
    table.Close();
    s.TotalNumberOfImportColumns = count;
    s.ImportColumnNames = names;
}

void ReadGISLayers(QStringList& messages, ProgramState& s)
{
    const ops::GISTableContent content = ops::ReadGISTable(s.WorkspaceDatabase);
    messages << content.Messages;
    std::vector<std::shared_ptr<clsGISDraw>> layers;
    for (const ops::GISLayerEntry& stored : content.Layers) {
        // A layer that cannot be created (no viewer layer class) ends the opening.
        auto layer = std::make_shared<clsGISDraw>();
        layer->setDXFFile(stored.DXFFile);
        layer->setLayerColor(draw::Color(stored.LayerColor));
        layer->setLayerOn(stored.LayerOn);
        // A layer whose file is gone stays, unread, so that the next save keeps it; the reader
        // has said so already.
        if (!stored.FileMissing) {
            QString cause;
            // A fault raised while reading is kept only as text for the message. Whether the layer
            // is dropped depends on Translated() below, so a reader that fails without raising is
            // handled too, just without a cause line.
            try {
                layer->Translate();
            } catch (const RuntimeFault& fault) {
                cause = fault.description();
            }
            if (!layer->Translated()) {
                QString message = QStringLiteral("Error interpreting the DXF file ") + stored.DXFFile +
                                  QStringLiteral(".  This layer will not be included.");
                if (!cause.isEmpty())
                    message += QLatin1Char('\n') + cause;
                messages << message;
                s.LastCheckPassed = false;
                continue;
            }
        }
        layers.push_back(std::move(layer));
    }
    // The count is taken after the unreadable layers have been left out, so the kept ones are
    // numbered without gaps: three stored layers with the second unreadable become layers 1 and 2.
    const long count = long(layers.size());
    s.GISLayers = runtime::Array1<std::shared_ptr<clsGISDraw>>::FromVector(layers);
    s.NumberOfGISLayers = count;
    bool anyLayerShown = true;
    bool finished = false;
    // The layers and their count must already be in the state here, because the extent is worked
    // out from both.
    modGISLayerExtent::DetermineExtentOfVisibleGISLayers(s.NumberOfGISLayers, s.GISLayers, s.GISMaximumX,
                                                         s.GISMinimumX, s.GISMaximumY, s.GISMinimumY, anyLayerShown,
                                                         finished);
    // With no layer kept, the flag in memory stands and the stored one is ignored.
    if (count > 0)
        s.PictureProperties->ShowingGIS = content.ShowingGIS;
}

void ReadSpaceDefinitions(ProgramState& s)
{
    // Starting from empty arrays keeps definitions of an earlier load from surviving a failed one.
    s.SpaceDefinitions = SpaceDefinitionArrays{};
    s.LastCheckPassed = ops::LoadSpaceDefinitions(s.WorkspaceDatabase, s.SpaceDefinitions).ok();
}

void BuildMediaContaminantLists(ProgramState& s)
{
    modContaminantArrays::BuildMediaContaminantLists(s);
}

void ReadEnvironmentSettings(ProgramState& s)
{
    dao::Database& db = s.WorkspaceDatabase;
    // The table is opened only to find out whether it exists; the recordset is discarded. Creating
    // it here, before the load below, means the load finds rows to read even in a workspace that
    // had no such table.
    if (!modTableBuilder::IgnoringFailure([&] { db.OpenRecordset(kEnvironmentSettings, dao::RecordsetType::Table); }))
        ops::CreateEnvironmentSettingsTable(db, 1, s.ShowOnlyRegisteredContaminants, s.RiskParameters->TargetRisk(),
                                            s.RiskParameters->TargetIndex());
    // The loader writes through references to these locals, which start with the values in memory.
    // The state is updated only once the loader has returned, so a raise leaves all four settings
    // as they were.
    double radiusMultiplier = s.PictureProperties->RadiusMultiplier;
    bool showOnlyRegistered = s.ShowOnlyRegisteredContaminants;
    double targetRisk = s.RiskParameters->TargetRisk();
    double targetIndex = s.RiskParameters->TargetIndex();
    ops::LoadEnvironmentSettings(db, radiusMultiplier, showOnlyRegistered, targetRisk, targetIndex);
    s.PictureProperties->RadiusMultiplier = radiusMultiplier;
    s.ShowOnlyRegisteredContaminants = showOnlyRegistered;
    s.RiskParameters->setTargetRisk(targetRisk);
    s.RiskParameters->setTargetIndex(targetIndex);
}

} // namespace modOpeningTables
