// The program's sample-bound commands on a workspace of four contaminants x N samples, timed at
// several N: each command's seconds, its growth exponent between consecutive sizes and its peak
// resident memory.
//
//   scale_bench [--sizes 10000,50000,250000] [--only name,name,...] [--threads 4]
//               [--limit-seconds 120] [--list]
//
// For each N a comma-delimited file of 4 x N rows is written (every location sampled for the four
// contaminants, one location in fifty sampled twice) and a workspace is created from it as
// File > New creates one; then every command runs in a process of its own, started as the
// program starts, on a fresh opening of that workspace. The process opens the workspace (not
// timed), prepares what the command needs (not timed) and times the command alone; its peak is
// the process's own resident high-water mark (VmHWM), so it holds the opened workspace as well
// as what the command took. Processes run on at most --threads processors.
//
// A command whose time at the smaller N predicts more than the limit at the next N (its growth
// so far, or 2 before there is one) is reported as "skipped (predicted ...)" and not run; a
// process still running at three times the limit is stopped and reported as such.

#include "../BenchMemory.h"
#include "../MainWindowMap.h"

#include "app/modelling/designs/modNewSampleDesign.h"
#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/modelling/interpolation/modInterpolationDispatch.h"
#include "app/modelling/maps/modDecisionMaps.h"
#include "app/modelling/modModellingMessages.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/reports/frmDocumentationOptions.h"
#include "app/reports/ReportViewerCommands.h"
#include "app/reports/modAddToReport.h"
#include "app/reports/modResultSections.h"
#include "app/risk/ProgramRiskBridge.h"
#include "app/risk/modRiskFunctions.h"
#include "app/ui/forms/dataentry/frmDataEditor.h"
#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/dataentry/modDataCommands.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/picture/MapWindowHost.h"
#include "app/graphics/MasterGraphControl.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/ui/logic/dataentry/StatisticsDisplayRules.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/maps/StatePooledRiskServices.h"
#include "app/workspace/maps/modCorrelationPlotsOfState.h"
#include "app/workspace/maps/modDecisionMapsOfState.h"
#include "app/workspace/maps/modMapProductsOfState.h"
#include "app/workspace/maps/modRiskMapsOfState.h"
#include "app/workspace/modGlobalVariables.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "app/workspace/lifecycle/modOpenWorkspace.h"
#include "app/workspace/lifecycle/modSaveWorkspace.h"
#include "app/workspace/query/modDataQuery.h"
#include "app/workspace/query/modDuplicates.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/tests/fixtures/ScenarioDatabases.h"
#include "humanhealth/tests/fixtures/ToxicologicalTables.h"
#include "platform/com/ComRegistry.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/EditableGridView.h"
#include "platform/ui/ScriptedAnswerer.h"
#include "platform/variography/ExperimentalVariogram.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStatusBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTimer>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::DeriveWorkspaceGrid;
using bench::Fail;
using bench::GridOf;
using bench::kContaminants;
using bench::KeepToProcessors;
using bench::kSite;
using bench::OpenInTheMainWindow;
using bench::SecondsSince;
using bench::SetOrdinaryKrigingModel;
using bench::WriteSamples;
// The description texts in Commands() spell this count out as "5 new samples", so a change here
// must be made there too.
constexpr int kNewSamples = 5;        // the designs' new samples
// This is RunDesign's default, the same at every N, so the growth of those rows comes from the
// samples and not from the nodes. "adaptive-fill-growing" passes a side of its own instead.
constexpr int kDesignNodesPerSide = 100;  // the designs' grid, 100 x 100 nodes over the site

// ---------------------------------------------------------------------------------------------
// The commands

struct Command {
    // The same text serves as the value of --only, as the word after --command in the child's
    // arguments and as the key of RunAll's prediction times. RunCommand needs a branch for it; a
    // name without one ends in its last Fail.
    const char* name;
    // The rows it prints, in order (a command timed in two steps prints two).
    std::vector<const char*> rows;
    const char* what;
};

// The order of the table is the order of the runs at each size, so "create" has to stay first: the
// commands after it open the workspace it writes. The row names must match, letter for letter,
// those passed to Report by the child, because RunAll looks the seconds up by them and prints "no
// time" for a row it does not find.
const std::vector<Command>& Commands()
{
    // Being static, the vector is built on the first call and stays put until the program ends.
    // FindCommand and RunAll hand out and keep pointers into it, which a vector built anew on each
    // call would leave dangling.
    static const std::vector<Command> commands{
        {"create", {"create"}, "File > New: the workspace created from the 4 x N-row file"},
        {"open-save", {"open", "save"}, "File > Open of the workspace, then File > Save"},
        {"retrieval", {"retrieval"}, "the samples of one contaminant retrieved under the query"},
        {"pooled-retrieval", {"pooled-retrieval"}, "the pooled item's locations retrieved under the query"},
        {"duplicates", {"duplicates"}, "the search for co-located samples of every contaminant"},
        {"statistics", {"statistics"}, "the Statistics window's 21 statistics (UCL95 among them) of one contaminant"},
        {"editor", {"editor-load", "editor-write"},
         "Edit Data on one contaminant: the editor loaded and shown, then submitted and written back"},
        {"editor-one-cell", {"editor-one-cell"},
         "Edit Data on one contaminant with one result changed: from its Submit to the end of the write-back"},
        {"inverse-distance", {"inverse-distance"}, "inverse distance of one contaminant on N blocks"},
        {"kriging", {"kriging"}, "ordinary kriging of one contaminant on N blocks"},
        {"inverse-distance-default", {"inverse-distance-default"},
         "inverse distance of one contaminant on N blocks, the search a new workspace gets"},
        {"kriging-default", {"kriging-default"},
         "ordinary kriging of one contaminant on N blocks, the search a new workspace gets"},
        {"nearest-neighbour", {"nearest-neighbour"}, "nearest-neighbour gridding of one contaminant on N blocks"},
        {"variogram", {"variogram"},
         "the experimental variogram of one contaminant, ten lags spanning a tenth of the site"},
        {"variogram-window", {"variogram-window"},
         "Maps > Variography of one contaminant, 15 lags of a hundredth of the site north and east, and the longest "
         "stretch without a pulse"},
        {"site-decision", {"site-decision"}, "the site-scale Area of Concern decision over N block estimates"},
        {"adaptive-fill", {"adaptive-fill"}, "the adaptive-fill design of 5 new samples, 100 x 100 nodes"},
        {"adaptive-fill-growing", {"adaptive-fill-growing"},
         "the adaptive-fill design of 5 new samples on about N nodes (ceil(sqrt N) a side)"},
        {"risk-notes", {"risk-notes"}, "a human-health risk map of N distinct negative block estimates"},
        {"pooled-concentrations", {"pooled-concentrations"},
         "the Risk Table's representative concentrations on the pooled item"},
        {"pooled-statistics", {"pooled-statistics"}, "the Statistics window on the pooled item"},
        {"pooled-point-risk", {"pooled-point-risk"}, "the pooled total point-risk at the pooled item's locations"},
        {"pooled-report-table", {"pooled-report-table"}, "a report's data table of the pooled item"},
        {"pooled-risk-map", {"pooled-risk-map"},
         "Maps > Risk of the pooled item on N blocks, each contaminant by inverse distance, about 48 samples searched"},
        {"pooled-risk-map-default", {"pooled-risk-map-default"},
         "Maps > Risk of the pooled item on N blocks, each contaminant by inverse distance, a new workspace's search"},
        {"pooled-risk-map-default-grid", {"pooled-risk-map-default-grid"},
         "Maps > Risk of the pooled item on the grid and search a new workspace gets, each contaminant by inverse "
         "distance (--default-grid-side: that many blocks a side instead)"},
        {"pooled-report", {"pooled-report-add", "pooled-report-show"},
         "Add to Report of the pooled data map with Data ticked: the report written, then shown in the viewer"},
        {"kriging-map-default-grid", {"kriging-map-default-grid"},
         "Maps > Estimation by ordinary kriging in the main window on a new workspace's grid, with the longest "
         "stretch between pulses"},
        {"status-text", {"status-text"},
         "200 changes of the status bar's main text in the main window with its map window shown, each painted as "
         "the program paints it"},
        {"pooled-area-of-concern-kriged", {"pooled-area-of-concern-kriged"},
         "Maps > Area of Concern of the pooled item of one contaminant by ordinary kriging in the main window on a "
         "new workspace's grid, with the longest stretch between pulses"},
        {"pooled-area-of-concern-kriged-site", {"pooled-area-of-concern-kriged-site"},
         "the same decided at the site scale"},
        {"pooled-design", {"pooled-design"},
         "the estimate-rank design of 5 new samples on the pooled item, 100 x 100 nodes"},
        {"information-samples", {"information-samples"}, "Tools > Information on every sample of one contaminant"},
        {"information-pooled", {"information-pooled"}, "Tools > Information on every location of the pooled item"},
    };
    return commands;
}

// An exact, case-sensitive search that gives null for an unknown name. ParseOptions uses it to
// refuse a misspelt --only before any workspace is written.
const Command* FindCommand(const QString& name)
{
    for (const Command& c : Commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The sample file


// ---------------------------------------------------------------------------------------------
// What a command process reports

// A command's timed steps, printed for the parent as "seconds <row> <value>".
void Report(const char* row, double seconds)
{
    // RunChild splits the line at spaces and takes it only when it has exactly three words, so a
    // row name may not contain a space. A row "open" of 1.5 seconds is sent as "seconds open
    // 1.500000".
    std::printf("seconds %s %.6f\n", row, seconds);
    // Standard output is a pipe here and so is buffered. The process ends through _Exit, which
    // need not write out what is still buffered, and a process stopped by the parent would lose it
    // as well.
    std::fflush(stdout);
}

// A step timed as the mean of this many runs (one when not given).
void Runs(const char* row, int runs)
{
    // RunAll multiplies the mean by this count to learn how long the clock really ran. A mean of
    // 0.002 s over 125 runs is a span of 0.25 s, long enough for a growth to be given although the
    // mean alone is not.
    std::printf("runs %s %d\n", row, runs);
    std::fflush(stdout);
}

// The text must be a single line, because the parent reads the output line by line and drops a
// line without a known first word. Several notes of one process are joined with "; " in the order
// they were sent.
void Note(const QString& text)
{
    std::printf("note %s\n", qPrintable(text));
    std::fflush(stdout);
}



// ---------------------------------------------------------------------------------------------
// The workspace as the commands find it

void CreateWorkspace(const QString& csv, const QString& workspace)
{
    // The seconds are those the helper returns; nothing is timed here. The file size is read after
    // it, when the workspace has been written.
    Report("create", bench::CreateWorkspace(csv, workspace));
    Note(QStringLiteral("%1 contaminants, %2 MiB")
             .arg(kContaminants)
             .arg(double(QFileInfo(workspace).size()) / double(1 << 20), 0, 'f', 1));
}

// Opens the workspace into the program state; the seconds it took.
double OpenWorkspace(const QString& workspace)
{
    // Prepares the state, opens the file into it and ends the process when the open fails.
    // RunOpenSave reports the returned seconds as a row, while RunCommand drops them because for
    // the other commands the opening is preparation.
    ProgramState& s = State();
    modGlobalVariables::InitializeGlobalVariables(s);
    s.ProgramVersionText = QStringLiteral("Version 3.1.84");
    s.WorkspaceFileName = workspace;
    // The clock starts after the globals are initialised and the file name is set, so the result
    // covers OpenTheWorkspace alone.
    const auto start = Clock::now();
    const modOpenWorkspace::OpenResult opened = modOpenWorkspace::OpenTheWorkspace({}, s);
    const double seconds = SecondsSince(start);
    if (!opened.Succeeded)
        Fail(QStringLiteral("the workspace could not be opened: ") + opened.Messages.join(' '));
    // Later code loops over contaminants 1 to kContaminants and takes an item above
    // NumberOfContaminants for the pooled one. A workspace with another count would break both, so
    // it is refused here.
    if (s.NumberOfContaminants != kContaminants)
        Fail(QStringLiteral("the workspace holds %1 contaminants").arg(s.NumberOfContaminants));
    return seconds;
}

// The pooled item stands one place past the medium's own contaminants in the list: with four soil
// contaminants it is read from entry 5. The value returned is an item index, which RunStatistics
// and RunDesign recognise as pooled because it is above NumberOfContaminants.
long PooledItemOfSoil(const ProgramState& s)
{
    return s.MediaTypeContaminantArray(s.NumberOfMediaContaminants(clsMediaData::Soil) + 1, clsMediaData::Soil);
}

// Makes the item current and retrieves its samples as the analyte selector does, every sample
// included.
void SelectItem(long item)
{
    // Everything the timed code later reads about "the current item" is put in place here, so the
    // call has to come before the clock starts. It replaces the data arrays of whatever item was
    // current before.
    ProgramState& s = State();
    // The medium and the index are set first because the retrieval is given nothing but the state
    // and has to find there which item is meant.
    s.MediaData->setMediaID(clsMediaData::Soil);
    s.CurrentContaminantIndex = item;
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    // This loop can only follow the retrieval, which sets NumberOfData. Samples are numbered from
    // 1.
    for (long i = 1; i <= s.NumberOfData; ++i)
        s.DataIsIncluded(i) = true;
    s.PictureContent = 1;
    // An empty item would give a time that means nothing, and SetSearch would divide by a count of
    // zero, so the process ends here.
    if (s.NumberOfData < 1)
        Fail(QStringLiteral("item %1 has no samples").arg(item));
}

// The four contaminants registered for human health: soil noncarcinogens with an oral
// reference dose, the scenario tables in the workspace, the component registered.
void RegisterForHumanHealth()
{
    ProgramState& s = State();
    // A registration that was a plain local would be over when this function returns, before the
    // timed command needs the component. Being static it lasts as long as the process, and a
    // second call does not register again.
    static const com::ScopedRegistration model(humanhealth::kHumanHealthModelClassId,
                                               [] { return std::make_shared<humanhealth::HumanHealthModel>(); });
    // The tables go into the database of the opened workspace itself, so this call needs
    // OpenWorkspace, or the main window's opening, to have come first.
    humanhealth::fixtures::BuildVersionTwoScenarioDatabase(s.WorkspaceDatabase);
    std::vector<humanhealth::fixtures::ToxicologicalRow> rows;
    // Contaminant c gets a dose of 0.001 x c, that is 0.001, 0.002, 0.003 and 0.004, so the four
    // differ and a mix-up among them would change the results.
    for (qint32 c = 1; c <= kContaminants; ++c)
        rows.push_back(humanhealth::fixtures::ProfileRow(c, s.ContaminantNames(c), QString(), "Metals", "NO",
                                                         "Noncarcinogen", {{3, 0.001 * c}}));
    // The workspace may already hold a table of this name. It is dropped so that the one created
    // next contains just the rows built above.
    if (s.WorkspaceDatabase.TableDefs().Contains(humanhealth::fixtures::kChemicalParametersTable))
        s.WorkspaceDatabase.TableDefs().Delete(humanhealth::fixtures::kChemicalParametersTable);
    humanhealth::fixtures::CreateToxicologicalTable(s.WorkspaceDatabase, rows,
                                                    humanhealth::fixtures::kChemicalParametersTable);
    // A new object replaces the risk parameters the workspace came with, so the scenario does not
    // depend on what was stored there.
    s.RiskParameters = std::make_shared<clsRiskParameters>();
    s.RiskParameters->setScenarioId(1);
    s.RiskParameters->setRadId(2);
    s.RiskParameters->setCarcId(2);
    s.RiskParameters->setAgeId(2);
    s.RiskParameters->setPathwayId(1);
    // The rows above were numbered by contaminant, hence contaminant c is matched to row c. Every
    // contaminant is also switched to included here, so a caller that wants fewer must exclude
    // them after this call, as RunPooledAreaOfConcernKriged does.
    for (long c = 1; c <= kContaminants; ++c) {
        s.ContaminantMatchIndices(c) = c;
        s.ContaminantIsRegisteredForCurrentAnalysis(c) = true;
        s.ContaminantIsIncluded(c) = true;
    }
}

// Blocks of the site for an item: side x side of them.
void SetGrid(clsGeospatialParameters& grid, long side)
{
    // The grid starts at the origin and is one layer deep. side is narrowed to 32 bits and must be
    // at least 1, since the block size is found by dividing by it.
    grid.setNumberOfX(qint32(side));
    grid.setNumberOfY(qint32(side));
    grid.setNumberOfZ(1);
    grid.setXBegin(0);
    grid.setyBegin(0);
    grid.setZBegin(0);
    // The block size follows from the side, so the grid covers the whole site whatever the count:
    // with 100 blocks a side each is a hundredth of the site wide, with 500 a five-hundredth.
    grid.setXSize(kSite / double(side));
    grid.setYSize(kSite / double(side));
    grid.setZSize(1);
}

// A search neighbourhood holding about 48 of n samples spread over the site, 1 to 16 of them
// used.
void SetSearch(clsGeospatialParameters& grid, long n, qint32 scheme)
{
    // With n samples over an area of kSite squared, a circle of radius r holds about n x pi x r^2
    // / kSite^2 of them; setting that to 48 and solving for r gives this line. For n = 10,000 the
    // radius is about 3.9% of the site's side, for 250,000 about 0.78%. The search work per block
    // thus stays level as n grows, and the growth shown is that of the command. n must be above
    // zero.
    const double radius = std::sqrt(48.0 * kSite * kSite / (3.141592653589793 * double(n)));
    grid.setChosenInterpolationScheme(scheme);
    grid.setMinimumData(1);
    grid.setMaximumData(16);
    grid.setSearchRadiusAlongMajorAxis(radius);
    grid.setSearchRadiusAlongMinorAxis(radius);
    grid.setVerticalSearchRadius(radius);
    grid.setInverseDistancePower(2);
}


// Rounding up makes the square at least n: 10,000 gives 100 a side and exactly 10,000 blocks,
// 50,000 gives 224 a side and 50,176 blocks.
long BlocksPerSide(long n)
{
    return long(std::ceil(std::sqrt(double(n))));
}

// ---------------------------------------------------------------------------------------------
// The commands' processes

void RunOpenSave(const QString& workspace)
{
    // Saving writes the user's file: this process saves a copy of its own.
    const QString copy = QFileInfo(workspace).absolutePath() + QStringLiteral("/saved-copy.pxa");
    // QFile::copy does not overwrite, so a copy left from before would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(workspace, copy))
        Fail(QStringLiteral("the workspace could not be copied"));
    Report("open", OpenWorkspace(copy));
    ProgramState& s = State();
    // Nothing is edited between the open and this save, so the row times the saving of a workspace
    // just as it was opened.
    const auto start = Clock::now();
    const modSaveWorkspace::SaveResult saved = modSaveWorkspace::SaveTheWorkspace({}, s);
    const double seconds = SecondsSince(start);
    if (!saved.Succeeded)
        Fail(QStringLiteral("saving failed: ") + saved.Messages.join(' '));
    Report("save", seconds);
    // Both rows have been reported by now, so neither the release of the state nor the removal of
    // the copy is part of a time.
    modGlobalVariables::ReleaseGlobalVariables(s);
    QFile::remove(copy);
}

// SelectItem is not used here, because it would already have done the retrieval that is to be
// timed. The medium and the index are set by hand instead, and the clock covers the one call.
void RunRetrieval(long item, const char* row)
{
    ProgramState& s = State();
    s.MediaData->setMediaID(clsMediaData::Soil);
    s.CurrentContaminantIndex = item;
    const auto start = Clock::now();
    modDataQuery::RetrieveDataArraysForAnalysis(s);
    Report(row, SecondsSince(start));
    Note(QStringLiteral("%1 samples").arg(s.NumberOfData));
}

// Runs on the opened workspace without an item being selected, since the search goes through the
// contaminants itself. The layout is taken from the state before the clock starts.
void RunDuplicates()
{
    ProgramState& s = State();
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    const auto start = Clock::now();
    const runtime::Array1<bool> found = modDuplicates::FindDuplicateSamples(
        s.WorkspaceDatabase, *s.MediaData, s.NumberOfContaminants, layout, s.DataIsThreeDimensional,
        *s.QueryParameters, nullptr);
    Report("duplicates", SecondsSince(start));
    // The result holds one flag per contaminant, numbered from 1, so this counts contaminants and
    // not samples.
    long with = 0;
    for (long c = 1; c <= s.NumberOfContaminants; ++c)
        with += found(c) ? 1 : 0;
    Note(QStringLiteral("%1 contaminants with co-located samples").arg(with));
}

void RunStatistics(long item, const char* row)
{
    ProgramState& s = State();
    SelectItem(item);
    // Contaminants are numbered up to NumberOfContaminants and the pooled item lies above them, so
    // the comparison tells the two apart. It decides the mode handed to ComputeStatistics, 2 for
    // the pooled item and 1 for a contaminant.
    const bool pooled = item > s.NumberOfContaminants;
    uilogic::StatisticsTable table;
    // The samples were retrieved by SelectItem before this point, so the row holds the statistics
    // alone.
    const auto start = Clock::now();
    uilogic::ComputeStatistics(s, pooled ? 2 : 1, table);
    Report(row, SecondsSince(start));
    Note(QStringLiteral("%1 rows of statistics").arg(table.RowCount()));
}

// The data command's windows: the editor is the program's, shown offscreen, edited by `edit`
// (when given) as a user types, and submitted once shown; the rest does nothing.
class EditorWindows final : public modDataCommands::DataCommandWindows {
public:
    // Set when the poll first finds the editor visible, which ends the loading time. The poll
    // looks every 5 ms, so it can lag the real showing by about that much.
    Clock::time_point shown;
    // Taken after the edit callback and just before the click, so the time spent typing falls in
    // neither of the editor's rows.
    Clock::time_point submitted;
    // Stays 0 when the editor never showed. The callers take that as a failure, and must test it
    // before they use the two time points, which would then still be at the clock's epoch.
    long rows = 0;
    // May be left empty, in which case the editor is submitted unchanged. It runs inside the
    // editor's own event loop, while ShowDataEditor is still on the stack.
    std::function<void(frmDataEditor&)> edit;

    // Copies the request into a real editor, arms a timer and shows the editor, which holds
    // control until it closes. The timer does the user's part from inside that loop: it notes the
    // time, edits and clicks Submit. Only after ShowEditor returns is the answer read from the
    // editor.
    modDataCommands::DataEditorAnswer ShowDataEditor(const modDataCommands::DataEditorRequest& r) override
    {
        frmDataEditor editor;
        editor.SetPlexaFile(r.PlexaFile);
        for (long p = 1; p <= r.ChemicalIdNumbers.Count(); ++p) {
            editor.SetChemicalIdNumbers(p, r.ChemicalIdNumbers(p));
            editor.SetContaminantNames(p, r.ContaminantNames(p));
            editor.SetCasNumbers(p, r.CasNumbers(p));
        }
        editor.SetNamesColumnIndex(r.NamesColumnIndex);
        editor.SetMediaColumnIndex(r.MediaColumnIndex);
        editor.SetEastingColumn(r.EastingColumn);
        editor.SetNorthingColumn(r.NorthingColumn);
        editor.SetVerticalColumn(r.VerticalColumn);
        editor.SetDetectColumn(r.DetectColumn);
        editor.SetCasNumberColumn(r.CasNumberColumn);
        editor.SetNumberOfDataImportColumns(r.NumberOfDataImportColumns);
        editor.SetAutomaticErrorChecking(true);
        editor.SetMediaName(r.MediaName);
        editor.SetRecordSetName(r.RecordSetName);
        // The loop goes by the array's own bounds, because the roles need not start at 1 as the
        // contaminants above do.
        for (long role = r.PrimaryDataColumn.LBound(); role <= r.PrimaryDataColumn.UBound(); ++role)
            editor.SetPrimaryDataColumn(role, r.PrimaryDataColumn(role));
        for (long i = 1; i <= r.FieldIndicesToSuppress.Count(); ++i)
            editor.SetFieldIndicesToSuppress(i, r.FieldIndicesToSuppress(i));
        editor.SetByContaminant(true);
        // Submitted from the event loop of its modal showing once it shows (its load may run
        // events of its own before).
        QTimer poll;
        poll.setInterval(5);
        // The lambda reaches the local variables by reference. That holds because ShowEditor does
        // not return before the editor is done, and because the connection has the editor as its
        // context and ends with it.
        QObject::connect(&poll, &QTimer::timeout, &editor, [&] {
            // A timer event may arrive while the editor is still loading. Nothing is recorded
            // then, and the next event tries again.
            if (!editor.isVisible())
                return;
            // The timer is stopped before the edit and the click, since either may run events, and
            // another timeout would then submit a second time.
            poll.stop();
            shown = Clock::now();
            rows = editor.Grid()->Rows();
            if (edit)
                edit(editor);
            submitted = Clock::now();
            // click() runs the submit handler before it returns. An editor still visible
            // afterwards has turned the submit down, so the process fails at once instead of
            // waiting in the modal loop until the parent stops it.
            editor.Command1()->click();
            if (editor.isVisible())
                Fail(QStringLiteral("the data editor refused the submit"));
        });
        poll.start();
        editor.ShowEditor();
        modDataCommands::DataEditorAnswer answer;
        answer.Canceled = editor.EditingWasCanceled();
        // At least one element is allocated even for a request without contaminants, so the array
        // does not get the bounds 1 to 0.
        answer.CasNumbers.ReDim(1, std::max<long>(r.ChemicalIdNumbers.Count(), 1));
        for (long p = 1; p <= r.ChemicalIdNumbers.Count(); ++p)
            answer.CasNumbers(p) = editor.CasNumbers(p);
        // The answer has been copied out by this point; the unloading comes last because the
        // editor is what the answer is read from.
        editor.UnloadDataEditor();
        return answer;
    }
    // The overrides from here on stand in for a main window that this process does not have: they
    // do nothing or give an empty answer, so the edit command can call them freely.
    NewContaminantAnswer AskForNewContaminant(const clsMediaData&) override { return {}; }
    void ShowContaminantManager() override {}
    void SetUpTheProfessionalJudgmentView(const QString&) override {}
    void PressToolbarKey(const QString&) override {}
    void ApplyRules() override {}
    void ClearPointInformationGrid() override {}
    void ResetupTheAnalyzeForm() override {}
    void SetupAnalyzeForm() override {}
    void SetRegisteredOnlyBox(bool) override {}
    // The command is given a reference, so a real list has to stand behind it. The member lives as
    // long as the windows object.
    uilogic::SelectorList& AnalyteComboBox() override { return selector_; }
    void AnalyteComboBox_Click() override {}
    void SetWaitPointer(bool) override {}
    // With no status bar to write to, the editor rows hold no painting of progress text.
    runtime::ProgressSink* StatusBar() override { return nullptr; }

private:
    uilogic::SelectorList selector_;
};

void RunEditor()
{
    SelectItem(1);
    EditorWindows windows;
    const auto start = Clock::now();
    // This one call contains the whole sequence: it reaches ShowDataEditor, where the timer
    // submits the editor, and comes back once the write-back is done. That is why the time points
    // inside it are taken by EditorWindows.
    modDataCommands::mnuEditData_Click(windows, State());
    const auto end = Clock::now();
    if (windows.rows == 0)
        Fail(QStringLiteral("the data editor was not shown"));
    // The span between shown and submitted belongs to neither row. With a start at 0 s, the editor
    // shown and submitted at 1.2 s and the end at 3.0 s, the load is 1.2 s and the write 1.8 s.
    Report("editor-load", std::chrono::duration<double>(windows.shown - start).count());
    Report("editor-write", std::chrono::duration<double>(end - windows.submitted).count());
    Note(QStringLiteral("%1 grid rows, %2 samples after the write-back").arg(windows.rows).arg(State().NumberOfData));
}

// The grid column (from 0) headed `heading`.
int GridColumnHeaded(const ui::EditableGridView& grid, const QString& heading)
{
    // The headings are compared without regard to case, and the first match wins.
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        if (grid.model()->headerData(c, Qt::Horizontal).toString().compare(heading, Qt::CaseInsensitive) == 0)
            return c;
    // Fail does not return, which is why the function can end here without a value.
    Fail(QStringLiteral("the data editor has no column %1").arg(heading));
}

// Edit Data on contaminant 1 with one result changed as a user types it: the cell edited in the
// grid's own editor and left, then Submit.
void RunEditorOneCell()
{
    SelectItem(1);
    EditorWindows windows;
    // The check at the end looks for this number among the samples, so it should be one that the
    // sample file is unlikely to contain. It has few enough digits to come back unchanged from
    // text to number.
    const QString typed = QStringLiteral("12345.678");
    int row = -1;
    QString before;
    // EditorWindows calls this before it sets submitted, so finding the cell, typing and
    // committing are not timed.
    windows.edit = [&](frmDataEditor& editor) {
        ui::EditableGridView& grid = *editor.Grid();
        // The middle row, counted from 0: of 10,200 rows it is row 5,100, which the note gives as
        // 5,101.
        row = grid.Rows() / 2;
        const int column = GridColumnHeaded(grid, QStringLiteral("Result"));
        before = grid.TextMatrix(row, column);
        const QModelIndex cell = grid.model()->index(row, column);
        grid.setCurrentIndex(cell);
        // The cast picks the public one-argument edit of the Qt base class, which a function named
        // edit in a derived view would hide.
        static_cast<QAbstractItemView&>(grid).edit(cell);
        // The open cell editor is found through its index. The cast gives null when no editor
        // opened or when it is not a line edit, and both end the process.
        auto* box = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
        if (!box)
            Fail(QStringLiteral("the data editor's cell did not open for typing"));
        box->setText(typed);
        // setText changes only the line edit. The commit carries the text into the grid, and the
        // comparison after it shows that the grid kept exactly what was typed.
        grid.CommitPendingEdit();
        if (grid.TextMatrix(row, column) != typed)
            Fail(QStringLiteral("the data editor did not keep the typed value"));
    };
    modDataCommands::mnuEditData_Click(windows, State());
    const auto end = Clock::now();
    if (windows.rows == 0)
        Fail(QStringLiteral("the data editor was not shown"));
    Report("editor-one-cell", std::chrono::duration<double>(end - windows.submitted).count());
    const ProgramState& s = State();
    // The state's samples were retrieved anew after the write-back, so finding the number among
    // them shows that the edit went all the way through. The comparison can be exact because both
    // sides come from the same decimal text. The search runs after the time is reported.
    bool found = false;
    for (long i = 1; i <= s.NumberOfData && !found; ++i)
        found = s.DataValues(i) == typed.toDouble();
    if (!found)
        Fail(QStringLiteral("the changed result is not among the samples retrieved after the write-back"));
    Note(QStringLiteral("%1 grid rows, row %2's result %3 -> %4, %5 samples after the write-back")
             .arg(windows.rows)
             .arg(row + 1)
             .arg(before, typed)
             .arg(s.NumberOfData));
}

// The bits of the values folded into an FNV-1a digest, to tell between builds whether a map
// gives the same results.
constexpr std::uint64_t kDigestStart = 14695981039346656037ull;

// The running digest is passed in, so several arrays can be chained into one value; their order
// then matters.
std::uint64_t Digest(std::uint64_t digest, const runtime::Array1<double>& values)
{
    // An unallocated array leaves the digest as it came, since the test for it stands before
    // UBound is asked for.
    for (long i = values.LBound(); values.IsAllocated() && i <= values.UBound(); ++i) {
        std::uint64_t bits = 0;
        // The bits are copied, not a rounded text, so a difference in the last bit of one value
        // shows. For the same reason 0.0 and -0.0 count as different.
        std::memcpy(&bits, &values(i), sizeof bits);
        // The bytes are taken from the lowest up by shifting, which makes the digest independent
        // of the machine's byte order. The product wraps modulo 2^64, as unsigned arithmetic does.
        for (int b = 0; b < 8; ++b) {
            digest ^= (bits >> (8 * b)) & 0xffu;
            digest *= 1099511628211ull;
        }
    }
    return digest;
}

// An array that was never allocated gives kDigestStart itself, so a digest equal to it in a note
// means that no values were there.
qulonglong ValuesDigest(const runtime::Array1<double>& values) { return Digest(kDigestStart, values); }

// Of every estimate and variance of a gridding.
qulonglong EstimatesDigest(const GridRunResult& result)
{
    // The estimates come first and the variances continue from their digest, so a change in either
    // array changes the one number printed.
    return Digest(Digest(kDigestStart, result.Estimates), result.Variances);
}

// The search neighbourhood in a note's words.
QString SearchText(const clsGeospatialParameters& grid)
{
    return QStringLiteral("radius %1 m, %2 to %3 data")
        .arg(grid.SearchRadiusAlongMajorAxis(), 0, 'f', 1)
        .arg(grid.MinimumData())
        .arg(grid.MaximumData());
}

// A gridding of contaminant 1 by the scheme on about N blocks, through the program's drivers
// and their exchange files; with the search of about 48 samples, or with the one the workspace
// was created with.
void RunGridding(qint32 scheme, const char* row, bool workspaceSearch = false)
{
    // Builds the grid, the model and the samples untimed, then runs the program's gridding once.
    // Working directly on the dispatcher, it hands over everything as arguments and receives the
    // estimates in arrays of its own.
    ProgramState& s = State();
    SelectItem(1);
    // This is a copy, so the grid and search set below do not reach the parameters held by the
    // state.
    clsGeospatialParameters grid = GridOf(1);
    // The count is that of the retrieved samples, repeats included: 10,200 samples give 101 blocks
    // a side, or 10,201 blocks.
    SetGrid(grid, BlocksPerSide(s.NumberOfData));
    // With the workspace's search only the scheme is set, and the radius and data counts stay as
    // they were created. Otherwise SetSearch overwrites them, and its radius shrinks as the
    // samples get denser.
    if (workspaceSearch)
        grid.setChosenInterpolationScheme(scheme);
    else
        SetSearch(grid, s.NumberOfData, scheme);
    // The model is fixed here and not fitted, so a kriging time does not depend on a variogram.
    // The other schemes are handed the same model, which keeps the call alike for all of them.
    colBasicCorrelationModels models;
    auto& model = *models.Item(1);
    model.setNugget(0.1);
    model.FirstModel().setStructureId(1);
    model.FirstModel().setMajorRange(kSite / 10);
    model.FirstModel().setMinorRange(kSite / 10);
    model.FirstModel().setContribution(1);
    clsIndicatorCutoffs cutoffs;
    // One factor is widened before the multiplication, because the product of two 32-bit counts
    // can pass 32 bits: 50,000 a side is already 2.5 thousand million blocks.
    const long blocks = long(grid.NumberOfX()) * grid.NumberOfY();
    runtime::Array1<bool> included(1, blocks);
    for (bool& b : included)
        b = true;
    const SampleSet samples{s.DataValues, s.DataX, s.DataY, s.DataZ, false, {}};
    GridRunResult result;
    // The result arrays get one entry per block, numbered from 1, before the clock starts.
    result.Estimates.ReDim(1, blocks);
    result.Variances.ReDim(1, blocks);
    clsErrorReport report;
    const auto start = Clock::now();
    modInterpolationDispatch::ProduceRawContourMap(grid, included, models, cutoffs, false, 0, 0, true, false, samples,
                                                   result, report);
    Report(row, SecondsSince(start));
    // The gridding tells of an error through the report. The seconds have been sent by now, but
    // RunAll ignores them when the process fails.
    if (report.ErrorID() != 0)
        Fail(QStringLiteral("the gridding failed: ") + report.ErrorDescription());
    Note(QStringLiteral("%1 samples, %2 x %3 blocks, %4, %5 unestimated, digest %6")
             .arg(s.NumberOfData)
             .arg(grid.NumberOfX())
             .arg(grid.NumberOfY())
             .arg(SearchText(grid))
             .arg(result.UnestimatedCount)
             .arg(EstimatesDigest(result), 16, 16, QLatin1Char('0')));
}

void RunVariogram(int threads)
{
    ProgramState& s = State();
    SelectItem(1);
    const std::size_t n = std::size_t(s.NumberOfData);
    // The third coordinate stays at zero throughout, so the distances are those in the plane.
    std::vector<double> x(n), y(n), z(n, 0.0), v(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The state's arrays count from 1 and the vectors from 0, hence the shift by one.
        x[i] = s.DataX(long(i) + 1);
        y[i] = s.DataY(long(i) + 1);
        v[i] = s.DataValues(long(i) + 1);
    }
    variography::VariogramRequest request;
    // Ten lags of a hundredth of the site reach a tenth of it. With a tolerance of half a lag each
    // one ends where the next begins, so no distance between them is left out.
    request.lagCount = 10;
    request.lagLength = kSite / 100;
    request.lagTolerance = kSite / 200;
    std::vector<variography::VariogramLag> lags;
    // At the smallest sizes one computation takes less than the hundredth of a second a growth
    // is given from: it is repeated until the runs together take a quarter of a second, and
    // their mean is the time.
    int runs = 0;
    const auto start = Clock::now();
    do {
        // The lags are emptied for each repeat, so the pairs counted below are those of a single
        // run.
        lags.clear();
        // The thread count is held at zero or above before it is made unsigned, where a negative
        // number would turn into a huge one.
        const variography::VariogramStatus status =
            variography::computeExperimentalVariogram({x, y, z, v}, request, lags, unsigned(std::max(threads, 0)));
        if (!status.ok())
            Fail(QString::fromStdString(status.message));
        ++runs;
    } while (SecondsSince(start) < 0.25);
    // A computation of 3 ms is repeated about 84 times and the total divided by that count; one of
    // 0.3 s runs once, because the loop tests the time after the work.
    Report("variogram", SecondsSince(start) / runs);
    Runs("variogram", runs);
    // The number of pairs can grow with the square of the samples, so it is summed in 64 bits.
    std::int64_t pairs = 0;
    for (const auto& lag : lags)
        pairs += lag.pairs;
    Note(QStringLiteral("%1 samples, %2 pairs in %3 lags, %4 threads, mean of %5 runs")
             .arg(n)
             .arg(pairs)
             .arg(lags.size())
             .arg(threads)
             .arg(runs));
}

// Takes the time of every pulse that paints: the windows of a command are painted from these.
class PulseClock final : public runtime::ProgressSink {
public:
    void SetStatusText(const QString&, int) override {}
    void SetPercent(double) override {}
    void EndProgress() override {}
    // This is the one call recorded. Texts and percentages are ignored, because what counts is how
    // long the windows would have gone unpainted.
    void KeepPainting() override { pulses.push_back(Clock::now()); }

    std::vector<Clock::time_point> pulses;

    // The longest time from `start` to `end` in which no pulse came.
    double LongestStretch(Clock::time_point start, Clock::time_point end) const
    {
        // The stretches before the first pulse and after the last count too. With a start at 0,
        // pulses at 1 and 4 and an end at 6, the stretches are 1, 3 and 2, and the result is 3.
        // Without any pulse it is the whole time from start to end.
        double longest = 0;
        Clock::time_point last = start;
        for (const Clock::time_point pulse : pulses) {
            longest = std::max(longest, std::chrono::duration<double>(pulse - last).count());
            last = pulse;
        }
        return std::max(longest, std::chrono::duration<double>(end - last).count());
    }
};

// Maps > Variography of contaminant 1 as the map command runs it on the user-interface thread:
// slot 0, 15 lags of a hundredth of the site (2,000 m on a site of 200 km) north and east,
// 22.5 degrees either way, each lag's tolerance half its length.
void RunVariogramWindow()
{
    ProgramState& s = State();
    SelectItem(1);
    // The current parameters are looked up without arguments, so the contaminant and the slot have
    // to be set in the state first.
    s.CurrentCutoffIndex = 0;
    // DevelopCorrelationPlot is not handed these parameters; what is set below reaches it through
    // the object shared with the state. A null pointer means there is no such set to change.
    const std::shared_ptr<clsVariographyParameters> p = modCorrelationPlotsOfState::CurrentVariographyParameters();
    if (!p)
        Fail(QStringLiteral("contaminant 1 has no variography set of slot 0"));
    const double lag = kSite / 100;
    p->setMajorDirectionParameterized(true);
    p->setMajorDirectionLagNumber(15);
    p->setMajorDirectionLagLength(lag);
    p->setMajorDirectionLagTolerance(lag / 2);
    p->setMajorDirectionHorizontalAngle(0);
    p->setMajorDirectionHorizontalAngleTolerance(22.5);
    // The bandwidth is far wider than the site, so the angle tolerance alone decides which pairs
    // belong to the direction.
    p->setMajorDirectionHorizontalBandwidth(1e6);
    p->setMajorDirectionZAngle(0);
    p->setMajorDirectionZAngleTolerance(90);
    p->setMajorDirectionZBandwidth(1e6);
    // The second direction has the settings of the first except for its horizontal angle of 90
    // degrees. The two must be kept alike for their pair counts to be comparable.
    p->setMinorDirectionParameterized(true);
    p->setMinorDirectionLagNumber(15);
    p->setMinorDirectionLagLength(lag);
    p->setMinorDirectionLagTolerance(lag / 2);
    p->setMinorDirectionHorizontalAngle(90);
    p->setMinorDirectionHorizontalAngleTolerance(22.5);
    p->setMinorDirectionHorizontalBandwidth(1e6);
    p->setMinorDirectionZAngle(0);
    p->setMinorDirectionZAngleTolerance(90);
    p->setMinorDirectionZBandwidth(1e6);
    // The clock is shared with the sink's scope and read again at the end, after the run.
    auto clock = std::make_shared<PulseClock>();
    // The sink has to be in place before the run starts, and it stays installed until the function
    // returns.
    const runtime::ScopedProgressSink painting(clock);
    modModellingMessages::ScopedMessageSink quiet([](const QString& text) { Note(text); });
    // A clean trail is the success signal; the flag only goes false.
    bool success = true;
    clsErrorReport report;
    const auto start = Clock::now();
    modCorrelationPlotsOfState::DevelopCorrelationPlot({}, modMapProductsOfState::WorkingPolygon{}, success, report);
    const auto end = Clock::now();
    Report("variogram-window", std::chrono::duration<double>(end - start).count());
    if (report.ErrorID() != 0 || !success)
        Fail(QStringLiteral("the variogram failed: ") + report.ErrorDescription());
    // The kept lags' pair counts, and a digest of their distances and values, to compare builds.
    const modVariogram::VariogramResultTables& t = s.VariogramTables;
    QStringList pairs;
    runtime::Array1<double> lags;
    // Directions count from 1. Distance and value are appended in turn for each kept lag, so the
    // digest covers both. A direction without lags adds nothing to it and leaves its list of
    // counts empty.
    for (qint32 direction = 1; direction <= 2; ++direction) {
        QStringList counts;
        for (qint32 k = 1; k <= t.VariogramLagCount[std::size_t(direction)][0]; ++k) {
            counts << QString::number(t.VariogramPairCount(k, direction, 0));
            lags.Append(t.VariogramLagDistance(k, direction, 0));
            lags.Append(t.VariogramValue(k, direction, 0));
        }
        pairs << counts.join(QLatin1Char(' '));
    }
    Note(QStringLiteral("%1 samples, pairs north %2, east %3, lags digest %4; longest stretch without a pulse %5 s, "
                        "%6 pulses")
             .arg(s.NumberOfData)
             .arg(pairs.value(0), pairs.value(1))
             .arg(ValuesDigest(lags), 16, 16, QLatin1Char('0'))
             .arg(clock->LongestStretch(start, end), 0, 'f', 3)
             .arg(clock->pulses.size()));
}

// N block estimates, log-normal, every 97th not estimated; the site scale remediates the highest
// until the average is at half the mean.
void RunSiteDecision(long n)
{
    // The seed is fixed, so repeated runs at one N decide over the same estimates and their counts
    // can be compared.
    std::mt19937 random(3);
    std::lognormal_distribution<double> concentration(3, 1);
    runtime::Array1<double> estimates(1, n), variances(1, n), post(1, n);
    runtime::Array1<bool> included(1, n);
    double sum = 0;
    for (long b = 1; b <= n; ++b) {
        // For n = 10,000 this leaves 103 blocks without an estimate. They are kept out of the sum
        // below, since the marker is not a concentration.
        estimates(b) = b % 97 == 0 ? modModeling::NoValueMarker : concentration(random);
        if (estimates(b) != modModeling::NoValueMarker)
            sum += estimates(b);
        variances(b) = 1;
        post(b) = 0.5;
        included(b) = true;
    }
    clsGeospatialParameters grid;
    // The grid is set up with one block and then stretched to a row of n. Its blocks all have the
    // same size, so none weighs more than another by its area.
    SetGrid(grid, 1);
    grid.setNumberOfX(qint32(n));
    long count = 0;
    double area = 0;
    runtime::Array1<double> flags;
    modModellingMessages::ScopedMessageSink quiet([](const QString& text) { Note(text); });
    const auto start = Clock::now();
    modDecisionMaps::FlagBlocksForRemediation(modDecisionMaps::SiteScale, false, grid, 0.9, included, estimates,
                                              variances, false, 0.5 * sum / double(n), post, count, area, flags);
    Report("site-decision", SecondsSince(start));
    Note(QStringLiteral("%1 blocks, %2 to remediate").arg(n).arg(count));
}

// The new-sample design of the item by the method, on nodesPerSide x nodesPerSide nodes.
void RunDesign(long item, qint32 method, const char* row, long nodesPerSide = kDesignNodesPerSide)
{
    // Serves a single contaminant and the pooled item alike. The pooled item needs the risk
    // registration and an extra set of inputs; the rest of the preparation is shared, and none of
    // it is timed.
    ProgramState& s = State();
    if (item > s.NumberOfContaminants)
        RegisterForHumanHealth();
    SelectItem(item);
    // The pooled item is worked out from its contaminants, each with parameters of its own, so all
    // of them get the same nodes and the same search.
    for (long c = 1; c <= s.NumberOfContaminants; ++c) {
        SetGrid(GridOf(c), nodesPerSide);
        SetSearch(GridOf(c), s.NumberOfData, clsGeospatialParameters::InverseDistance);
    }
    // The loop above stops at the last contaminant and does not reach the pooled item, which gets
    // its grid here. For a single contaminant this repeats what the loop has set.
    SetGrid(GridOf(item), nodesPerSide);
    SetSearch(GridOf(item), s.NumberOfData, clsGeospatialParameters::InverseDistance);

    // The bridge and the services are declared before the inputs that refer to them, so they
    // outlive those inputs.
    ProgramRiskBridge bridge(&s);
    StatePooledRiskServices services;
    // Stays empty for a single contaminant, which becomes a null PooledRisk further down.
    std::optional<modPooledRiskMap::PooledRiskInputs> pooled;
    if (item > s.NumberOfContaminants)
        pooled.emplace(modDecisionMapsOfState::PooledInputsOfState({&bridge, &services, {}}, {}));
    // Most of these fields are addresses in the state or of the locals above, not copies. The
    // state's arrays must therefore stay as they are until the design has been developed.
    modNewSampleDesign::NewSampleMapInputs i;
    i.SampleDesignMethod = method;
    i.GeospatialParameters = s.GeospatialParameters.get();
    i.StructuralModels = s.StructuralModels.get();
    i.IndicatorCutoffs = s.IndicatorCutoffs.get();
    i.ContaminantIndex = qint32(item);
    i.NumberOfContaminants = qint32(s.NumberOfContaminants);
    i.Data.DataCount = qint32(s.NumberOfData);
    i.Data.DataEasting = &s.DataX;
    i.Data.DataNorthing = &s.DataY;
    i.Data.DataDepth = &s.DataZ;
    i.Data.DataValue = &s.DataValues;
    i.Data.DataIsIncluded = &s.DataIsIncluded;
    i.Data.DataIsThreeDimensional = s.DataIsThreeDimensional;
    i.ContaminantNames = &s.ContaminantNames;
    i.AssumeLogNormal = &s.ContaminantIsLogTransformed;
    i.NewSamplesRequested = kNewSamples;
    i.AnalysisTypes = s.AnalysisTypes.get();
    i.Risk = &bridge;
    i.PooledRisk = pooled ? &*pooled : nullptr;
    modNewSampleDesign::NewSampleMapResults out;
    clsErrorReport report;
    modModellingMessages::ScopedMessageSink quiet([](const QString& text) { Note(text); });
    const auto start = Clock::now();
    modNewSampleDesign::DevelopNewSampleMap(i, out, report);
    Report(row, SecondsSince(start));
    if (report.ErrorID() != 0)
        Fail(QStringLiteral("the design failed: ") + report.ErrorDescription());
    QStringList found;
    // The loop goes by the number of places found, which need not be the number asked for.
    for (long k = 1; k <= out.Found.Identified; ++k)
        found << QStringLiteral("(%1, %2)").arg(out.Found.Easting(k)).arg(out.Found.Northing(k));
    // Both places marked %2 are filled by the one argument, since the grid is square.
    Note(QStringLiteral("%1 samples, %2 x %2 nodes, new samples at %3")
             .arg(s.NumberOfData)
             .arg(nodesPerSide)
             .arg(found.join(' ')));
}

void RunRiskNotes(long n)
{
    // No item is selected, because the estimates are made up here and no samples are needed. The
    // registration is, since the bridge works on contaminant 1's risk.
    ProgramState& s = State();
    RegisterForHumanHealth();
    runtime::Array1<double> estimates(1, n);
    // The values run -0.001, -0.002, -0.003 and so on, no two alike, so a text built for one block
    // cannot serve another.
    for (long b = 1; b <= n; ++b)
        estimates(b) = -0.001 * double(b);
    ProgramRiskBridge bridge(&s);
    runtime::Array1<double> risks;
    QString failure;
    const auto start = Clock::now();
    // A false result is the expected outcome and does not end the process; the note tells whether
    // the values were computed or refused. The lines are counted as the newlines plus one.
    const bool ok = bridge.CalculateRiskValuesForOneContaminant(1, true, estimates, risks, failure);
    Report("risk-notes", SecondsSince(start));
    // Negative estimates are refused one by one: each refusal is a note of its own.
    Note(QStringLiteral("%1 block estimates, %2").arg(n).arg(ok ? QStringLiteral("computed")
                                                              : QStringLiteral("refused with %1 note lines")
                                                                    .arg(failure.count(QLatin1Char('\n')) + 1)));
}

void RunPooledConcentrations()
{
    ProgramState& s = State();
    RegisterForHumanHealth();
    SelectItem(PooledItemOfSoil(s));
    const auto start = Clock::now();
    const modRiskFunctions::SelectionConcentrations selection = modRiskFunctions::ConcentrationsOfSelection(s, false, 17, 17);
    Report("pooled-concentrations", SecondsSince(start));
    QStringList values;
    // A mean that could not be formed is shown by its stated reason, so the list still has one
    // entry per contaminant in the selection.
    for (const auto& v : selection.Values)
        values << (v.Available() ? QString::number(v.Value, 'g', 6) : v.Missing);
    Note(QStringLiteral("%1 locations, means %2").arg(s.NumberOfData).arg(values.join(QStringLiteral(", "))));
}

void RunPooledPointRisk()
{
    ProgramState& s = State();
    RegisterForHumanHealth();
    SelectItem(PooledItemOfSoil(s));
    ProgramRiskBridge bridge(&s);
    StatePooledRiskServices services;
    // The inputs are gathered before the clock starts, so the row times the summing over the
    // contaminants alone.
    const modPooledRiskMap::PooledRiskInputs inputs =
        modDecisionMapsOfState::PooledInputsOfState({&bridge, &services, {}}, {});
    bool ok = false;
    QString failure;
    const auto start = Clock::now();
    // The results go straight into the state's DataResultValues, from which the sum below is
    // taken. Failure is told through ok and the text.
    modPooledContaminantSelection::SumPointRiskOverContaminants(
        *inputs.RiskParameters, inputs.Candidates, inputs.Samples, inputs.Polygon, modMapProductsOfState::CurrentGrid(),
        bridge, services, s.DataResultValues, s.DataIsIncluded, ok, failure);
    Report("pooled-point-risk", SecondsSince(start));
    if (!ok)
        Fail(QStringLiteral("the point risks failed: ") + failure);
    // Only samples still marked as included enter the sum. It is printed with eight digits, as a
    // quick check that two runs agree.
    double sum = 0;
    for (long i = 1; i <= s.NumberOfData; ++i)
        if (s.DataIsIncluded(i))
            sum += s.DataResultValues(i);
    Note(QStringLiteral("%1 locations, summed risk %2").arg(s.NumberOfData).arg(sum, 0, 'g', 8));
}

// The environment variable by which the bench hands --default-grid-side to a command's process.
constexpr char kDefaultGridSideVariable[] = "PLEXA_BENCH_DEFAULT_GRID_SIDE";

// How the pooled risk map's blocks are laid: about N of them, or as a new workspace lays them.
enum class PooledGrid { AboutN, WorkspaceDefault };


// Maps > Risk (contoured) of the pooled item under the human-health analysis, every contaminant
// by inverse distance: on about N blocks with the search of about 48 samples or the one the
// workspace was created with, or on the grid and with the search the workspace was created with.
void RunPooledRiskMap(long n, bool workspaceSearch, const char* row, PooledGrid layout = PooledGrid::AboutN)
{
    // Prepares the state untimed and then runs the map command's routine. The layout decides the
    // blocks and workspaceSearch decides the neighbourhood, independently of each other.
    ProgramState& s = State();
    RegisterForHumanHealth();
    s.AnalysisTypes->setSelectedAnalysis(2);
    const long pooled = PooledItemOfSoil(s);
    SelectItem(pooled);
    // An unset variable reads as 0, which leaves the side to the workspace's own block size.
    const long forcedSide = qEnvironmentVariableIntValue(kDefaultGridSideVariable);
    for (long c = 1; c <= s.NumberOfContaminants; ++c) {
        clsGeospatialParameters& grid = GridOf(c);
        // With the workspace's layout the contaminants keep the grids they were created with, and
        // the pooled item alone gets a derived one below.
        if (layout == PooledGrid::AboutN)
            SetGrid(grid, BlocksPerSide(n));
        if (workspaceSearch)
            grid.setChosenInterpolationScheme(clsGeospatialParameters::InverseDistance);
        else
            SetSearch(grid, n, clsGeospatialParameters::InverseDistance);
    }
    if (layout == PooledGrid::AboutN)
        SetGrid(GridOf(pooled), BlocksPerSide(n));
    else
        DeriveWorkspaceGrid(GridOf(pooled), forcedSide);
    GridOf(pooled).setChosenInterpolationScheme(clsGeospatialParameters::InverseDistance);
    // The text comes from contaminant 1 because the search of the contaminants is what was set
    // above; the pooled item was given a scheme but no radius.
    const QString search = SearchText(GridOf(1));
    ProgramRiskBridge bridge(&s);
    long summaryRows = 0;
    // The callback writes to summaryRows through a reference, so the variable is declared ahead of
    // the services and outlives them. Each call replaces the count.
    StatePooledRiskServices services(
        [&](const std::vector<std::array<QString, 3>>& rows) { summaryRows = long(rows.size()); });
    bool success = false;
    clsErrorReport report;
    const auto start = Clock::now();
    modRiskMapsOfState::DevelopContouredRiskMap(modMapProductsOfState::WorkingPolygon{}, bridge,
                                                [](const QString& text) { Note(text); }, success, report, &services);
    Report(row, SecondsSince(start));
    if (report.ErrorID() != 0 || !success)
        Fail(QStringLiteral("the pooled risk map failed: ") + report.ErrorDescription());
    // The results may be unallocated, so the loop tests for that before it asks for the upper
    // bound. The sum is a readable check, and the two digests in the note are the strict one.
    double sum = 0;
    for (long b = s.ResultValues.LBound(); s.ResultValues.IsAllocated() && b <= s.ResultValues.UBound(); ++b)
        sum += s.ResultValues(b);
    Note(QStringLiteral("%1 locations, %2 x %3 blocks%4, %5, %6 contaminants summed, block risk summed %7, digests %8 %9")
             .arg(s.NumberOfData)
             .arg(GridOf(pooled).NumberOfX())
             .arg(GridOf(pooled).NumberOfY())
             .arg(layout == PooledGrid::AboutN ? QString()
                                               : QStringLiteral(" of %1 m").arg(GridOf(pooled).XSize(), 0, 'g', 6))
             .arg(search)
             .arg(summaryRows)
             .arg(sum, 0, 'g', 10)
             .arg(ValuesDigest(s.ResultValues), 16, 16, QLatin1Char('0'))
             .arg(ValuesDigest(s.DataResultValues), 16, 16, QLatin1Char('0')));
}

// The questions of a command's process, answered as declined.
ui::ScriptedAnswerer*& TheAnswerer()
{
    // The pointer is null until main sets it in a command's process. It does not own the answerer,
    // which main keeps alive around RunCommand. Returning a reference is what lets main assign it.
    static ui::ScriptedAnswerer* answerer = nullptr;
    return answerer;
}

// The longest stretch of the user-interface thread without a pulse while it lives: every pulse
// of the thread (which paints the windows) is timed, and so are the start and the end.
class PulseGaps {
public:
    // The first stretch starts here, so the object has to be made right before the work it
    // watches.
    PulseGaps() : last_(Clock::now()) {}
    // Closes the last stretch, from the latest pulse to now, without counting as a pulse. If it
    // were not called, a long wait at the end of the work would go unseen.
    void Finish() { Tick(); }
    double LongestSeconds() const { return longest_; }
    long Pulses() const { return pulses_; }

private:
    // Measures from the previous tick and moves the mark on, so only the longest gap is stored and
    // not the pulses themselves.
    void Tick()
    {
        const Clock::time_point now = Clock::now();
        const double gap = std::chrono::duration<double>(now - last_).count();
        longest_ = std::max(longest_, gap);
        last_ = now;
    }
    Clock::time_point last_;
    double longest_ = 0;
    long pulses_ = 0;
    // Declared last so that it is set up after the values it changes and taken down before them.
    // It holds the address of this object, which must therefore stay where it is.
    runtime::ScopedPulseAction action_{[this] {
        ++pulses_;
        Tick();
    }};
};

// How often the main text of the status bar changed to a gridding's progress ("Calculating . . .
// 45% (0:0:7)") while the object lived, and the longest stretch between two such changes, from the
// first of them to the last.
class ProgressTextChanges {
public:
    explicit ProgressTextChanges(QStatusBar* bar)
    {
        // The lambda holds this object's address and the connection has no context object to end
        // it, so the destructor has to cut it.
        connection_ = QObject::connect(bar, &QStatusBar::messageChanged, [this](const QString& text) {
            // Other messages of the status bar are passed over, among them a "Calculating" text
            // without the elapsed time in brackets.
            if (!text.startsWith(QStringLiteral("Calculating")) || !text.endsWith(QLatin1Char(')')))
                return;
            const Clock::time_point now = Clock::now();
            // The first change only sets the mark. With changes at 2, 3 and 7 seconds the result
            // is 4; the two seconds before the first are not counted, and a single change gives 0.
            if (changes_ > 0)
                longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
            last_ = now;
            ++changes_;
        });
    }
    ~ProgressTextChanges() { QObject::disconnect(connection_); }
    long Changes() const { return changes_; }
    double LongestSeconds() const { return longest_; }

private:
    QMetaObject::Connection connection_;
    Clock::time_point last_;
    long changes_ = 0;
    double longest_ = 0;
};


// Maps > Estimation of contaminant 1 by ordinary kriging in the program's main window, on the grid
// a new workspace gets (or --default-grid-side blocks a side) with its search: from the key to the
// picture drawn, with the longest stretch between pulses of the user-interface thread.
void RunKrigingMapOnTheDefaultGrid(const QString& workspace)
{
    const std::unique_ptr<frmTheMainForm> main = OpenInTheMainWindow(workspace);
    ProgramState& s = State();
    // The grid and the model are set before the clock starts, so the row covers the drawing
    // command alone.
    bench::PrepareKrigingMap(*main, qEnvironmentVariableIntValue(kDefaultGridSideVariable));
    const auto start = Clock::now();
    PulseGaps gaps;
    // Held in an optional so that the watch on the status bar can be ended by hand below, before
    // the note is made.
    std::optional<ProgressTextChanges> texts(main->statusBar());
    bench::DrawKrigingMap(*main);
    // Called as soon as the map is drawn, so the reporting that follows does not lengthen the last
    // stretch.
    gaps.Finish();
    Report("kriging-map-default-grid", SecondsSince(start));
    // Both values are copied out first, because the reset destroys the object that holds them.
    const long changes = texts->Changes();
    const double longestTextGap = texts->LongestSeconds();
    texts.reset();
    Note(QStringLiteral("%1 samples, %2 x %3 blocks of %4 m, %5, longest stretch without a pulse %6 s (%7 pulses), "
                        "progress text changed %8 times, at most %9 s apart, on %10, digest %11")
             .arg(s.NumberOfData)
             .arg(GridOf(1).NumberOfX())
             .arg(GridOf(1).NumberOfY())
             .arg(GridOf(1).XSize(), 0, 'g', 6)
             .arg(SearchText(GridOf(1)))
             .arg(gaps.LongestSeconds(), 0, 'f', 3)
             .arg(gaps.Pulses())
             .arg(changes)
             .arg(longestTextGap, 0, 'f', 3)
             .arg(QGuiApplication::platformName())
             .arg(Digest(Digest(kDigestStart, s.ResultValues), s.VarianceValues), 16, 16, QLatin1Char('0')));
}

// What a change of the status bar's main text costs in the program's main window with the
// workspace and its map window shown: each change goes through the main window's status sink,
// which paints it at once, as a gridding's progress is written at a pulse.
void RunStatusTextChanges(const QString& workspace)
{
    const std::unique_ptr<frmTheMainForm> main = OpenInTheMainWindow(workspace);
    runtime::ProgressSink& statusBar = *main->StatusBarSink();
    // The note divides the total by this count: 0.5 s for the 200 comes to 2.50 ms each.
    constexpr int changes = 200;
    const auto start = Clock::now();
    // The numbers climb as a gridding's would: k = 150 writes "75% (0:0:21)" and the last one
    // "100% (0:0:28)".
    for (int k = 1; k <= changes; ++k)
        statusBar.SetStatusText(QStringLiteral("Calculating . . . %1% (0:0:%2)").arg(k / 2).arg(k / 7), 1);
    const double seconds = SecondsSince(start);
    Report("status-text", seconds);
    Note(QStringLiteral("%1 changes, %2 ms each, on %3")
             .arg(changes)
             .arg(1000 * seconds / changes, 0, 'f', 2)
             .arg(QGuiApplication::platformName()));
}

// Maps > Area of Concern of "Pooled Data" under the human-health analysis, the pooled item of
// contaminant 1 alone, by ordinary kriging on the grid a new workspace gets (or
// --default-grid-side blocks a side) with its search, decided at the block scale the workspace
// was created with or at the site scale: the map command's routine and the drawing of its
// picture in the program's main window, with the longest stretch between pulses of the
// user-interface thread. The control panel's check, which asks for the scenario in a window of
// the risk component, is left out.
void RunPooledAreaOfConcernKriged(const QString& workspace, bool siteScale, const char* row)
{
    const std::unique_ptr<frmTheMainForm> main = OpenInTheMainWindow(workspace);
    ProgramState& s = State();
    // This includes all contaminants, so it has to come before the loop that leaves contaminant 1
    // as the only one.
    RegisterForHumanHealth();
    s.AnalysisTypes->setSelectedAnalysis(2);
    s.AnalysisTypes->setSetup(2, true);
    for (long c = 2; c <= s.NumberOfContaminants; ++c)
        s.ContaminantIsIncluded(c) = false;
    const long pooled = PooledItemOfSoil(s);
    // Setting the index from code does not make a combo box emit activated, which Qt sends for a
    // user's choice. It is emitted by hand so that the window's own handler selects the item.
    QComboBox* selector = main->AnalyteSelector();
    selector->setCurrentIndex(selector->findText(QStringLiteral("Pooled Data")));
    emit selector->activated(selector->currentIndex());
    // Also catches a missing "Pooled Data" entry, for which findText gives -1 and nothing is
    // chosen.
    if (s.CurrentContaminantIndex != pooled)
        Fail(QStringLiteral("the pooled item could not be chosen"));
    // The pooled item gets the grid, while the kriging scheme and model go to contaminant 1, whose
    // samples are the ones estimated.
    DeriveWorkspaceGrid(GridOf(pooled), qEnvironmentVariableIntValue(kDefaultGridSideVariable));
    GridOf(1).setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    SetOrdinaryKrigingModel(1);
    // Without siteScale the framework is left as the workspace was created.
    if (siteScale)
        s.DecisionFramework = 2;
    ProgramRiskBridge bridge(&s);
    runtime::ProgressSink& statusBar = *main->StatusBarSink();
    // The two interfaces take panel and text in opposite order, and this swaps them. The decision
    // routine and the pooled services report through the same function.
    const auto status = [&statusBar](int panel, const QString& text) { statusBar.SetStatusText(text, panel); };
    long summaryRows = 0;
    StatePooledRiskServices services([&](const std::vector<std::array<QString, 3>>& rows) { summaryRows = long(rows.size()); },
                                     status);
    clsErrorReport report;
    frmMap* map = main->MapWindow();
    const auto start = Clock::now();
    PulseGaps gaps;
    modDecisionMapsOfState::DevelopRemedialMap(status, modMapProductsOfState::WorkingPolygon{}, {&bridge, &services, {}},
                                               report);
    // Tested before the drawing, since there is no map to draw after an error. The answerer's
    // failures are added because a question this process declined may be the cause.
    if (report.ErrorID() != 0)
        Fail(QStringLiteral("the area of concern failed: ") + report.ErrorDescription() + " "
             + TheAnswerer()->Failures().join(' '));
    // The drawing call is not told what to draw, so the choice is made through the state just
    // before it.
    s.PictureContent = 10;
    const bool drawn = graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), &statusBar,
                                                    nullptr, false, main->Drawing());
    // Computing and drawing lie between the same start and end, so a stall in either shows up as
    // the longest stretch.
    gaps.Finish();
    Report(row, SecondsSince(start));
    if (!drawn)
        Fail(QStringLiteral("the area of concern was not drawn: ") + map->Host().GeneralMessageLabel().caption);
    Note(QStringLiteral("%1 locations, %2 x %3 blocks of %4 m, %5 blocks to remediate, longest stretch without a pulse "
                        "%6 s (%7 pulses), digest %8")
             .arg(s.NumberOfData)
             .arg(GridOf(pooled).NumberOfX())
             .arg(GridOf(pooled).NumberOfY())
             .arg(GridOf(pooled).XSize(), 0, 'g', 6)
             .arg(s.BlocksToRemediate)
             .arg(gaps.LongestSeconds(), 0, 'f', 3)
             .arg(gaps.Pulses())
             .arg(ValuesDigest(s.ResultValues), 16, 16, QLatin1Char('0')));
}

// Add to Report of the pooled data map with Data ticked, into a report the viewer has open and
// shows: its dialog confirmed as shown (the report written, "pooled-report-add"), then the viewer
// showing the report appended to ("pooled-report-show", until its page is laid out).
void RunPooledReport(const QString& workspace)
{
    ProgramState& s = State();
    SelectItem(PooledItemOfSoil(s));
    s.PictureContent = 1;
    // The viewer is handed to the state and not deleted here; it is used up to the end of the
    // function.
    auto* viewer = new frmEditHTMLReport;
    frmEditHTMLReport::HoldInState(viewer);
    viewer->Load();
    // The size is fixed because the width decides how the page's lines break, and so how much
    // layout the second row has to do.
    viewer->resize(1000, 800);
    viewer->show();
    const QString folder = QFileInfo(workspace).absolutePath() + QStringLiteral("/report");
    // A folder left from an earlier run is cleared, so the report is created in an empty one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // Reports > New Report, its dialog answered with the folder and name.
    const reports::NewReportOutcome created = reports::CreateNewReport(folder, QStringLiteral("site"));
    // An empty message is the sign of success.
    if (!created.message.isEmpty())
        Fail(QStringLiteral("no new report: ") + created.message);
    bool opened = false;
    viewer->Commands().UpdateNewReportInformation(created.report.directory, created.report.name, opened);
    // Exactly one report must be open, because the file read at the end is asked for by the number
    // 1.
    if (!opened || !s.OpenReportList || s.OpenReportList->alNumberOfReports != 1)
        Fail(QStringLiteral("no report could be opened in the viewer"));
    // Every component is ticked as the workspace opens, Data among them.
    const QString key = QString::number(s.PictureContent);

    ProgramRiskBridge bridge(&s);
    // All three start at the clock's epoch, which the checks after the call take to mean that the
    // moment was never reached.
    Clock::time_point confirmed, showing, shown;
    modHTMLDocumenter::ReportServices services;
    services.MapWindowCaption = [] { return QStringLiteral("Pooled Data"); };
    services.Risk = &bridge;
    services.ViewerSource = viewer;
    // Called by AddResultToReport once the report is to be shown. The moment of the call ends the
    // first row and begins the second.
    services.ShowReport = [&](long report) {
        showing = Clock::now();
        viewer->Commands().ReloadReport(report);
        // Whatever the viewer lays out of the page it is given is laid out before it counts as
        // shown.
        QCoreApplication::processEvents();
        // A text document lays itself out bit by bit. Asking for its size makes it finish, which
        // is the only reason for the call; the value is dropped.
        for (QTextEdit* page : viewer->findChildren<QTextEdit*>())
            static_cast<void>(page->document()->documentLayout()->documentSize());
        shown = Clock::now();
    };
    // AddResultToReport stays inside the modal dialog until it is answered, so the answer has to
    // come from a timer that runs in the dialog's own loop.
    QTimer poll;
    poll.setInterval(5);
    bool ticked = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null while there is no modal window or it is another one, and the timer
        // then tries again.
        auto* dialog = qobject_cast<frmDocumentationOptions*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the click, which may run further events and would otherwise bring the
        // timer back in.
        poll.stop();
        // The tick is read before the click, while the dialog is still open, but tested only after
        // the command has returned.
        ticked = s.DocumentationObjects->Item(key)->DocumentationOptionChecked(clsDocumentationTracker::DataComponent);
        confirmed = Clock::now();
        dialog->cmdAddToReport()->click();
    });
    poll.start();
    modHTMLDocumenter::AddResultToReport(key, *s.OpenReportList, *s.DocumentationObjects, nullptr, nullptr, services);
    if (confirmed == Clock::time_point())
        Fail(QStringLiteral("the documentation options were not offered"));
    if (!ticked)
        Fail(QStringLiteral("Data was not ticked in the documentation options"));
    if (showing == Clock::time_point())
        Fail(QStringLiteral("the viewer was not given the report to show"));
    // The dialog's own opening is left out, because the clock starts at its confirmation. A
    // confirmation at 0.1 s, a call to show at 0.9 s and a finished layout at 2.4 s give 0.8 s and
    // 1.5 s.
    Report("pooled-report-add", std::chrono::duration<double>(showing - confirmed).count());
    Report("pooled-report-show", std::chrono::duration<double>(shown - showing).count());
    QFile file(s.OpenReportList->asTemporaryHTMLFiles(1));
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("the report file could not be read"));
    const QByteArray html = file.readAll();
    // Rows are counted in both spellings of the tag, as the file may use either.
    Note(QStringLiteral("%1 locations, %2 MiB of HTML, %3 table rows")
             .arg(s.NumberOfData)
             .arg(double(html.size()) / double(1 << 20), 0, 'f', 1)
             .arg(html.count("<tr") + html.count("<TR")));
}

void RunPooledReportTable()
{
    ProgramState& s = State();
    SelectItem(PooledItemOfSoil(s));
    long count = 0;
    modHTMLDocumenter::ContaminantList list;
    // The list of contaminants is gathered before the clock starts, so the row times the building
    // of the table alone.
    modHTMLDocumenter::ListIncludedContaminantsOfMedium(count, list, s);
    modHTMLDocumenter::TextTable table;
    const auto start = Clock::now();
    modHTMLDocumenter::BuildPooledDataTable(list, table, s);
    Report("pooled-report-table", SecondsSince(start));
    Note(QStringLiteral("%1 contaminants, %2 rows").arg(count).arg(table.UpperRow()));
}

void RunInformation(long item, const char* row)
{
    SelectItem(item);
    // The window is built untimed and is not shown, so the row holds the filling of its grid and
    // no painting.
    frmInfoGrid window;
    const auto start = Clock::now();
    window.InformationRetrieval();
    Report(row, SecondsSince(start));
    // The cells' texts and colours folded into a digest, to compare between builds.
    const ui::EditableGrid& grid = *window.Grid();
    std::uint64_t digest = kDigestStart;
    // Works as Digest does, but on bytes of any length, and closes each piece with the byte 0xff.
    // That byte does not occur in UTF-8, so the cells "ab" and "c" give another digest than "a"
    // and "bc".
    const auto fold = [&digest](QByteArrayView bytes) {
        for (const char b : bytes) {
            digest ^= std::uint8_t(b);
            digest *= 1099511628211ull;
        }
        digest ^= 0xffu;
        digest *= 1099511628211ull;
    };
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            fold(grid.TextMatrix(r, c).toUtf8());
            // The colour is kept in a variable because its bytes are folded in by address. They
            // enter in the machine's own order, so these digests compare between runs on the same
            // kind of machine.
            const QRgb colour = grid.CellForeColor(r, c).rgba();
            fold(QByteArrayView(reinterpret_cast<const char*>(&colour), sizeof colour));
        }
    Note(QStringLiteral("%1 grid rows, digest %2").arg(grid.Rows()).arg(digest, 16, 16, QLatin1Char('0')));
}

// Runs one command and does not return: it ends in _Exit, or in Fail when something went wrong.
// The commands handled first open the workspace their own way or must not find it open; the others
// share one untimed opening.
int RunCommand(const QString& name, const QString& csv, const QString& workspace, long n, int threads)
{
    // Comes first, so that the opening and any threads started later keep to the same processors.
    KeepToProcessors(threads);
    if (name == QLatin1String("kriging-map-default-grid")) {
        RunKrigingMapOnTheDefaultGrid(workspace);
    } else if (name == QLatin1String("status-text")) {
        RunStatusTextChanges(workspace);
    } else if (name == QLatin1String("pooled-area-of-concern-kriged")) {
        RunPooledAreaOfConcernKriged(workspace, false, "pooled-area-of-concern-kriged");
    } else if (name == QLatin1String("pooled-area-of-concern-kriged-site")) {
        RunPooledAreaOfConcernKriged(workspace, true, "pooled-area-of-concern-kriged-site");
    } else if (name == QLatin1String("create")) {
        CreateWorkspace(csv, workspace);
    } else if (name == QLatin1String("open-save")) {
        RunOpenSave(workspace);
    } else {
        // The seconds are dropped, as the opening counts as preparation here.
        OpenWorkspace(workspace);
        // What the opened workspace alone took, for the commands that compare their peak with it.
        const double openedPeak = bench::PeakResidentMiB();
        ProgramState& s = State();
        if (name == QLatin1String("retrieval"))
            RunRetrieval(1, "retrieval");
        else if (name == QLatin1String("pooled-retrieval"))
            RunRetrieval(PooledItemOfSoil(s), "pooled-retrieval");
        else if (name == QLatin1String("duplicates"))
            RunDuplicates();
        else if (name == QLatin1String("statistics"))
            RunStatistics(1, "statistics");
        else if (name == QLatin1String("editor"))
            RunEditor();
        else if (name == QLatin1String("inverse-distance"))
            RunGridding(clsGeospatialParameters::InverseDistance, "inverse-distance");
        else if (name == QLatin1String("kriging"))
            RunGridding(clsGeospatialParameters::OrdinaryKriging, "kriging");
        else if (name == QLatin1String("inverse-distance-default"))
            RunGridding(clsGeospatialParameters::InverseDistance, "inverse-distance-default", true);
        else if (name == QLatin1String("kriging-default"))
            RunGridding(clsGeospatialParameters::OrdinaryKriging, "kriging-default", true);
        else if (name == QLatin1String("editor-one-cell"))
            RunEditorOneCell();
        else if (name == QLatin1String("nearest-neighbour"))
            RunGridding(clsGeospatialParameters::NearestNeighbor, "nearest-neighbour");
        else if (name == QLatin1String("variogram"))
            RunVariogram(threads);
        else if (name == QLatin1String("variogram-window"))
            RunVariogramWindow();
        else if (name == QLatin1String("site-decision"))
            RunSiteDecision(n);
        else if (name == QLatin1String("adaptive-fill"))
            RunDesign(1, modNewSampleDesign::AdaptiveFill, "adaptive-fill");
        else if (name == QLatin1String("adaptive-fill-growing"))
            RunDesign(1, modNewSampleDesign::AdaptiveFill, "adaptive-fill-growing", BlocksPerSide(n));
        else if (name == QLatin1String("pooled-risk-map"))
            RunPooledRiskMap(n, false, "pooled-risk-map");
        else if (name == QLatin1String("pooled-risk-map-default"))
            RunPooledRiskMap(n, true, "pooled-risk-map-default");
        else if (name == QLatin1String("pooled-risk-map-default-grid"))
            RunPooledRiskMap(n, true, "pooled-risk-map-default-grid", PooledGrid::WorkspaceDefault);
        else if (name == QLatin1String("pooled-report"))
            RunPooledReport(workspace);
        else if (name == QLatin1String("risk-notes"))
            RunRiskNotes(n);
        else if (name == QLatin1String("pooled-concentrations"))
            RunPooledConcentrations();
        else if (name == QLatin1String("pooled-statistics"))
            RunStatistics(PooledItemOfSoil(s), "pooled-statistics");
        else if (name == QLatin1String("pooled-point-risk"))
            RunPooledPointRisk();
        else if (name == QLatin1String("pooled-report-table"))
            RunPooledReportTable();
        else if (name == QLatin1String("pooled-design")) {
            RunDesign(PooledItemOfSoil(s), modNewSampleDesign::EstimateRank, "pooled-design");
            // With 300 MiB after the opening and 450 MiB after the design the note says 1.50
            // times. The ratio cannot be below 1.
            Note(QStringLiteral("the opened workspace's peak %1 MiB, the design's %2 times it")
                     .arg(openedPeak, 0, 'f', 1)
                     .arg(bench::PeakResidentMiB() / openedPeak, 0, 'f', 2));
        }
        else if (name == QLatin1String("information-samples"))
            RunInformation(1, "information-samples");
        else if (name == QLatin1String("information-pooled"))
            RunInformation(PooledItemOfSoil(s), "information-pooled");
        else
            Fail(QStringLiteral("no command ") + name);
    }
    // Sent last, so the peak also covers what the command's own checks and notes took. A process
    // that fails does not get here, and the parent then has no peak to show.
    std::printf("peak %.1f\n", bench::PeakResidentMiB());
    std::fflush(stdout);
    // The state's objects go with the process.
    std::_Exit(0);
}

// ---------------------------------------------------------------------------------------------
// The parent: sizes, commands, predictions and the table

struct Options {
    // RunAll relies on ascending sizes without repeats, since each growth and prediction is made
    // from the size before. ParseOptions sorts what the user gives.
    std::vector<long> sizes{10000, 50000, 250000};
    // Empty means all commands. "create" runs in either case.
    std::vector<QString> only;
    int threads = 4;
    // In seconds. It is compared with the predicted time, and three times its value is what a
    // running process is allowed in total, opening and preparation included.
    double limit = 120;
    long defaultGridSide = 0;  // 0: the block size the workspace was created with
};

struct Outcome {
    std::map<std::string, double> seconds;  // by row
    std::map<std::string, int> runs;        // by row, when its seconds are a mean of several runs
    // Negative until the child has reported one; RunAll then leaves the column blank.
    double peak = -1;
    QString note;
    // Empty means the process ended well. RunAll tells skipped, stopped and failed apart by the
    // first word, so those words must stay as they are.
    QString refusal;  // "skipped (predicted ...)", "failed: ...", "stopped after ..."
};

// The exponent p in t ~ n^p. From 1 s at 10,000 to 5 s at 50,000 it is 1, to 25 s it is 2. Both
// times must be above zero and the two sizes must differ.
double Growth(double t1, double t2, long n1, long n2)
{
    return std::log(t2 / t1) / std::log(double(n2) / double(n1));
}

// The time the command is expected to take at n, from its times so far; nothing before it ran.
std::optional<double> Predicted(const std::vector<std::pair<long, double>>& times, long n)
{
    if (times.empty())
        return std::nullopt;
    const auto [n2, t2] = times.back();
    // With a single time to go by, quadratic growth is assumed: 2 s at 10,000 predicts 2 x 25 = 50
    // s at 50,000.
    double growth = 2;
    if (times.size() >= 2) {
        const auto [n1, t1] = times[times.size() - 2];
        // A time of zero has no usable logarithm, so the assumed growth of 2 stays. Otherwise the
        // growth is held at 1 or more, so that a noisy pair of times does not predict less than
        // proportional growth.
        if (t1 > 0 && t2 > 0)
            growth = std::max(1.0, Growth(t1, t2, n1, n2));
    }
    return t2 * std::pow(double(n) / double(n2), growth);
}

// Starts this same program again for one command, waits for it within the limit and turns its
// lines of output into an Outcome. A failure is returned as the refusal text and does not stop the
// bench.
Outcome RunChild(const Options& options, const Command& command, const QString& csv, const QString& workspace,
                 const QString& programFolder, long n)
{
    Outcome outcome;
    QProcess process;
    QProcessEnvironment environment = bench::ChildEnvironment(programFolder);
    // Left out when no side was asked for; a command that finds the variable unset reads 0.
    if (options.defaultGridSide > 0)
        environment.insert(QLatin1String(kDefaultGridSideVariable), QString::number(options.defaultGridSide));
    // The windows are drawn offscreen unless the user has named another platform, which is kept.
    // The notes of the main-window commands name the platform for that reason.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    // With the program's own name these make the seven arguments that main tests for, in the order
    // in which it reads them.
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--command"), QLatin1String(command.name), csv, workspace, QString::number(n),
                   QString::number(options.threads)});
    const auto start = Clock::now();
    // The wait is given in milliseconds as an int, so the seconds are capped at 2,000,000: times
    // 1000 that still fits in 32 bits. A limit of 120 gives 360,000 ms.
    const int stopAfter = int(std::min(3 * options.limit, 2e6) * 1000);
    if (!process.waitForFinished(stopAfter)) {
        process.kill();
        // Waits without a limit until the killed process is gone, so that what it printed before
        // can be read below.
        process.waitForFinished(-1);
        outcome.refusal = QStringLiteral("stopped after %1 s").arg(SecondsSince(start), 0, 'f', 0);
    }
    // The output of a stopped process is read as well. Its notes and peak are kept, while RunAll
    // disregards its seconds because of the refusal.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (line.startsWith("seconds ") && words.size() == 3)
            outcome.seconds[words[1].toStdString()] = words[2].toDouble();
        else if (line.startsWith("runs ") && words.size() == 3)
            outcome.runs[words[1].toStdString()] = std::max(1, words[2].toInt());
        else if (line.startsWith("peak ") && words.size() == 2)
            outcome.peak = words[1].toDouble();
        else if (line.startsWith("note "))
            outcome.note += (outcome.note.isEmpty() ? QString() : QStringLiteral("; ")) + QString::fromUtf8(line.mid(5));
    }
    // A killed process has not exited normally either, so the test for an empty refusal keeps
    // "stopped after" from being overwritten.
    if (outcome.refusal.isEmpty() && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        outcome.refusal = QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError()).trimmed();
    // The folder is removed after each command, so the next one at this size does not find what
    // this one left.
    QDir(programFolder).removeRecursively();
    return outcome;
}

QString SecondsText(double seconds)
{
    // Short times get three decimals and longer ones a single one: 0.0421 is shown as 0.042 and
    // 123.46 as 123.5.
    return seconds < 10 ? QString::number(seconds, 'f', 3) : QString::number(seconds, 'f', 1);
}

// Goes through the sizes in ascending order and, at each, through the commands in table order,
// printing a line as soon as a row is known. The summary is printed from the stored cells at the
// end. Returns 1 when a command failed or was stopped, and 0 otherwise, skipped commands included.
int RunAll(const Options& options)
{
    // Removes itself with all it holds on every way out of this function, the early returns among
    // them.
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    std::vector<const Command*> commands;
    // The workspace every command opens is created first at each size, whatever else is asked.
    for (const Command& c : Commands())
        if (std::strcmp(c.name, "create") == 0 || options.only.empty()
            || std::find(options.only.begin(), options.only.end(), QLatin1String(c.name)) != options.only.end())
            commands.push_back(&c);
    std::printf("four contaminants x N samples over a %.0f m square site; each command in a process of its own on "
                "at most %d processors; time limit %.0f s\n",
                kSite, options.threads, options.limit);
    std::printf("seconds: the command alone (the opening of the workspace and its preparation not counted); growth: "
                "log(t2/t1)/log(n2/n1) from the size before; peak: the process's VmHWM in MiB (the opened workspace "
                "and the command)\n\n");
    // The widths are repeated in the line printed per row below, and the columns line up only
    // while the two agree.
    std::printf("%-26s %8s %12s %7s %9s  %s\n", "command", "N", "seconds", "growth", "peak MiB", "");
    std::fflush(stdout);

    // Per row: the (n, seconds) it took and the clock's span over its runs there; per command
    // the sums its predictions go by.
    std::map<std::string, std::vector<std::pair<long, double>>> rowTimes;
    // The clock's whole span at the last size the row ran at: the mean times its runs.
    std::map<std::string, double> rowSpan;
    std::map<std::string, std::vector<std::pair<long, double>>> commandTimes;
    std::map<std::string, std::map<long, QString>> table;
    std::map<std::string, std::pair<long, double>> lastPeak;  // the largest N it ran at, and its peak there
    bool failedAny = false;

    for (const long n : options.sizes) {
        const QString folder = QDir(root.path()).filePath(QStringLiteral("n%1").arg(n));
        QDir().mkpath(folder);
        const QString csv = QDir(folder).filePath(QStringLiteral("samples.csv"));
        const QString workspace = QDir(folder).filePath(QStringLiteral("site.pxa"));
        if (!WriteSamples(csv, n)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(csv));
            return 1;
        }
        // "create" is the first of these, so the workspace exists when the others start.
        for (const Command* command : commands) {
            Outcome outcome;
            const bool creation = std::strcmp(command->name, "create") == 0;
            // The first look-up at the smallest size makes an empty list, for which there is no
            // prediction, so each command runs at least once.
            const auto predicted = Predicted(commandTimes[command->name], n);
            // The creation is exempt from the limit, because without its workspace nothing else at
            // this size could run.
            if (!creation && predicted && *predicted > options.limit)
                outcome.refusal = QStringLiteral("skipped (predicted %1 s)").arg(*predicted, 0, 'f', 0);
            else
                outcome = RunChild(options, *command, csv, workspace, QDir(folder).filePath(QStringLiteral("program")), n);
            // The prediction goes by the command as a whole, so the rows are added up: the opening
            // and the saving together, for instance.
            double total = 0;
            for (const char* row : command->rows) {
                const auto at = outcome.seconds.find(row);
                QString growth;
                QString shown;
                if (at != outcome.seconds.end() && outcome.refusal.isEmpty()) {
                    const double t = at->second;
                    const auto repeated = outcome.runs.find(row);
                    const double span = t * (repeated != outcome.runs.end() ? repeated->second : 1);
                    total += t;
                    auto& times = rowTimes[row];
                    // Below a hundredth of a second the clock's noise would be the growth (of a
                    // mean of runs, the runs together count).
                    if (!times.empty() && rowSpan[row] >= 0.01 && span >= 0.01)
                        growth = QString::number(Growth(times.back().second, t, times.back().first, n), 'f', 2);
                    times.emplace_back(n, t);
                    rowSpan[row] = span;
                    shown = SecondsText(t);
                    table[row][n] = shown + (growth.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(growth));
                    // Overwritten at each size, so the summary ends up with the peak of the
                    // largest size that was timed.
                    lastPeak[row] = {n, outcome.peak};
                } else {
                    // A process that ended well without reporting this row has "no time". The
                    // summary counts that as failed, since it is neither skipped nor stopped.
                    shown = outcome.refusal.isEmpty() ? QStringLiteral("no time") : outcome.refusal;
                    table[row][n] = outcome.refusal.startsWith(QLatin1String("skipped")) ? QStringLiteral("skipped")
                                    : outcome.refusal.startsWith(QLatin1String("stopped")) ? QStringLiteral("stopped")
                                                                                            : QStringLiteral("failed");
                }
                const bool timed = at != outcome.seconds.end() && outcome.refusal.isEmpty();
                // A reason can be longer than the seconds column, so it is printed in the last
                // column, where a timed row has its note.
                std::printf("%-26s %8ld %12s %7s %9s  %s\n", row, n, timed ? qPrintable(shown) : "",
                            qPrintable(growth), outcome.peak >= 0 ? qPrintable(QString::number(outcome.peak, 'f', 1)) : "",
                            timed ? qPrintable(outcome.note) : qPrintable(shown));
            }
            // A time is kept for predictions only when all the rows came, since a partial sum
            // would predict too little. A skipped command is not a failure, but it adds no time
            // either, so later predictions still start from the last size it ran at.
            if (outcome.refusal.isEmpty() && outcome.seconds.size() == command->rows.size())
                commandTimes[command->name].emplace_back(n, total);
            else if (!outcome.refusal.startsWith(QLatin1String("skipped")))
                failedAny = true;
            std::fflush(stdout);
            // Ends the whole bench and not just this size.
            if (creation && !outcome.refusal.isEmpty()) {
                std::printf("no workspace of N = %ld: the commands cannot run\n", n);
                return 1;
            }
        }
        // The folder is removed before the next size, so the disk has to hold the files of one
        // size at a time.
        QDir(folder).removeRecursively();
    }

    // The whole at a glance: seconds (growth from the size before) per size.
    std::printf("\n%-26s", "summary");
    for (const long n : options.sizes)
        std::printf(" %20ld", n);
    std::printf("  %s\n", "peak MiB (at N)");
    for (const Command* command : commands)
        for (const char* row : command->rows) {
            std::printf("%-26s", row);
            for (const long n : options.sizes)
                std::printf(" %20s", qPrintable(table[row][n]));
            // A row that was never timed has no entry, and its peak is left blank.
            const auto peak = lastPeak.find(row);
            std::printf("  %s\n", peak != lastPeak.end() ? qPrintable(QStringLiteral("%1 (%2)")
                                                                         .arg(peak->second.second, 0, 'f', 1)
                                                                         .arg(peak->second.first))
                                                         : "");
        }
    return failedAny ? 1 : 0;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    // Apart from --list every option takes the argument after it as its value, so the loop goes
    // forward by two for each.
    for (int i = 1; i < argc; ++i) {
        const QString option = QString::fromLocal8Bit(argv[i]);
        if (option == QLatin1String("--list")) {
            for (const Command& c : Commands())
                std::printf("%-26s %s\n", c.name, c.what);
            // Ends the program from inside the parsing, so nothing is run and later arguments are
            // not looked at.
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", argv[i]);
            return false;
        }
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (option == QLatin1String("--sizes")) {
            // The given sizes replace the defaults and are not added to them.
            options.sizes.clear();
            for (const QString& size : value.split(',', Qt::SkipEmptyParts)) {
                bool ok = false;
                const long n = size.toLong(&ok);
                if (!ok || n < 100 || n > 10000000) {
                    std::fprintf(stderr, "a size must be a whole number from 100 to 10000000: %s\n", qPrintable(size));
                    return false;
                }
                options.sizes.push_back(n);
            }
            // Sorted and without repeats, "50000,10000,10000" becomes 10,000 and 50,000. Growth
            // divides by the logarithm of the ratio of two sizes, which is zero for equal ones.
            std::sort(options.sizes.begin(), options.sizes.end());
            options.sizes.erase(std::unique(options.sizes.begin(), options.sizes.end()), options.sizes.end());
            // A value of commas alone leaves no size at all; main then prints the usage.
            if (options.sizes.empty())
                return false;
        } else if (option == QLatin1String("--only")) {
            for (const QString& name : value.split(',', Qt::SkipEmptyParts)) {
                if (!FindCommand(name)) {
                    std::fprintf(stderr, "no command %s (--list lists them)\n", qPrintable(name));
                    return false;
                }
                // A name given twice does no harm, since RunAll only asks whether a command is in
                // the list. A further --only adds to the names so far.
                options.only.push_back(name);
            }
        } else if (option == QLatin1String("--threads")) {
            bool ok = false;
            options.threads = value.toInt(&ok);
            if (!ok || options.threads < 1 || options.threads > 1024) {
                std::fprintf(stderr, "--threads takes a count from 1\n");
                return false;
            }
        } else if (option == QLatin1String("--limit-seconds")) {
            bool ok = false;
            options.limit = value.toDouble(&ok);
            // Written as "not above zero" so that a value that is not a number, for which every
            // comparison is false, is refused too.
            if (!ok || !(options.limit > 0)) {
                std::fprintf(stderr, "--limit-seconds takes a positive number\n");
                return false;
            }
        } else if (option == QLatin1String("--default-grid-side")) {
            bool ok = false;
            options.defaultGridSide = value.toLong(&ok);
            if (!ok || options.defaultGridSide < 1 || options.defaultGridSide > 100000) {
                std::fprintf(stderr, "--default-grid-side takes a count of blocks from 1\n");
                return false;
            }
        } else {
            // The value has already been stepped over, so the option's own name is one place back.
            std::fprintf(stderr, "unknown option %s\n", argv[i - 1]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The bench starts itself in this form from RunChild. Any other set of arguments is taken as
    // options.
    if (argc == 7 && std::strcmp(argv[1], "--command") == 0) {
        // A command's process ends with the bench that started it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Done before the application object is made, so that the heap's growth from there on
        // falls under it.
        runtime::PreferLargePagesForTheHeap();  // as the program's main does
        runtime::ReadTheLocalTimeZoneOnce();
        // The commands make windows and widgets, which need a full QApplication. The parent only
        // starts processes and prints, and gets by with a QCoreApplication.
        QApplication app(argc, argv);
        auto answers = std::make_shared<ui::ScriptedAnswerer>();
        answers->DeclineUnexpected();
        // Has to stay in scope around RunCommand: a question asked with no one there to answer
        // would hold the process until the parent stops it.
        ui::ScopedServices scope(answers);
        TheAnswerer() = answers.get();
        return RunCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), std::atol(argv[5]), std::atoi(argv[6]));
    }
    QCoreApplication app(argc, argv);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: scale_bench [--sizes 10000,50000,250000] [--only name,...] [--threads 4] "
                             "[--limit-seconds 120] [--default-grid-side 2000] [--list]\n");
        // A wrong command line ends with 2, which keeps it apart from the 1 of a run in which
        // something failed.
        return 2;
    }
    return RunAll(options);
}
