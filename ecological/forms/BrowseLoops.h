#pragma once

// The pieces the benchmark and TRV browsers share: the benchmark database the user picks to
// browse, the chart of one analyte's values handed to the chart window, and the merging of a
// pass's modified reports into the whole browse's list.

#include "ecological/dialogs/BrowseChoice.h"
#include "platform/com/ReportHandOver.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <functional>
#include <optional>

namespace ecological {

class EcoChoiceDialogs;

// The open dialog from the folder, offering "eco_toxdata.mdb", then the file opened. False
// when the dialog was cancelled (silently) or the file would not open (after "Cannot open
// database: " and the path).
bool PickBenchmarkDatabase(const QString& installationPath, dao::Database& database);

// The physical parameters a chart states under itself.
struct ChartPhysicalParameters {
    qint32 waterType = 0;
    double hardness = 100;
    double pH = 7.8;
    double organicCarbonSediment = 0.01;
};

// The chart window with the names, values, title and axis text, the medium and, for surface
// water and sediment, the parameters; every toolbar button enabled; the open reports of
// `reports` handed on. Returns when the window is closed (or refused the lists) with the
// reports it appended to added to `reports`' modified list, each once.
void ShowHistogramChart(com::ReportHandOver& reports, const runtime::Array1<QString>& names,
                        const runtime::Array1<double>& values, const QString& title, const QString& axisText,
                        qint32 mediaType, const std::optional<ChartPhysicalParameters>& parameters);

// A browse: the database picked (nothing more when none is), the modified-report list started
// empty, then the browse window of `kind` shown again and again until the user cancels it, each
// medium and analyte list it returns handed to `onChoice`.
void BrowseUntilCanceled(const QString& installationPath, dao::Database& browsed, com::ReportHandOver& reports,
                         EcoChoiceDialogs& dialogs, BrowseKind kind, qint32 mediaType,
                         const std::function<void(qint32 mediaType, const runtime::Array1<QString>& analytes)>& onChoice);

// Each report of `from`'s modified list not yet in `into`'s, in order.
void MergeModifiedReports(com::ReportHandOver& into, const com::ReportHandOver& from);

}  // namespace ecological
