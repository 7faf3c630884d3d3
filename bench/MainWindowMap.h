#pragma once

// What the benchmarks that work in the program's main window share: the sample file of four
// contaminants over a square site, the workspace created from it as File > New creates one, the
// main window with the workspace opened through it, the kriging map of contaminant 1 on the grid a
// new workspace gets (or on so many blocks a side), and the watch over the user-interface thread
// that tells the longest stretch in which it handled no event.

#include "BenchMemory.h"

#include "app/modelling/interpolation/modGridSpecification.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/picture/MapWindowHost.h"
#include "app/ui/forms/controlpanel/frmControlPanel.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/import/modWorkspaceCreation.h"
#include "app/workspace/modGlobalVariables.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QProcessEnvironment>
#include <QDir>
#include <QTimer>

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The site: a square of this side (metres) from the origin.
constexpr double kSite = 1000.0;
constexpr int kContaminants = 4;

[[noreturn]] inline void Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    std::exit(2);
}

// 4 x n rows: location k (k = 0..n-1) sampled for each contaminant, each 49th location of every
// fifty at the place of the one before it (a duplicate group per contaminant); coordinates to the
// centimetre over the site, depth 0 (or, given a deepest depth, to the centimetre between 0 and
// it), log-normal results, one in nine not detected.
inline bool WriteSamples(const QString& path, long n, double deepest = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937_64 random(98);
    std::uniform_real_distribution<double> coordinate(0.0, kSite);
    std::lognormal_distribution<double> value(3.0, 1.0);
    std::uniform_real_distribution<double> depthOf(0.0, std::max(deepest, 0.0));
    const auto twoDigits = [](int v) { return QByteArray::number(v).rightJustified(2, '0'); };
    QByteArray text = "Contaminant,CAS,Easting,Northing,Depth,Result,Detected,Medium,Sample Date\n";
    QByteArray x, y, depth = "0";
    for (long k = 0; k < n; ++k) {
        if (k % 50 != 49) {
            x = QByteArray::number(coordinate(random), 'f', 2);
            y = QByteArray::number(coordinate(random), 'f', 2);
            if (deepest > 0)
                depth = QByteArray::number(depthOf(random), 'f', 2);
        }
        for (int c = 0; c < kContaminants; ++c) {
            text += "Analyte " + QByteArray::number(c + 1) + ",7440-" + QByteArray::number(20 + c) + "-0," + x + ","
                    + y + "," + depth + "," + QByteArray::number(value(random), 'g', 6) + "," + ((k + c) % 9 == 0 ? "0" : "1")
                    + ",SO," + twoDigits(int(1 + k % 12)) + "/" + twoDigits(int(1 + k % 28)) + "/"
                    + QByteArray::number(2001 + k % 3) + "\n";
        }
        if (text.size() > (1 << 22)) {
            if (file.write(text) != text.size())
                return false;
            text.clear();
        }
    }
    return file.write(text) == text.size();
}

// Creates the workspace from the sample file as File > New does; the seconds it took. The state is
// released again afterwards.
inline double CreateWorkspace(const QString& csv, const QString& workspace)
{
    ProgramState& s = State();
    modGlobalVariables::InitializeGlobalVariables(s);
    s.ProgramVersionText = QStringLiteral("Version 3.1.84");
    s.WorkspaceFileName = workspace;
    qint32 type = 0;
    if (!modImportValidation::CheckImportFileCanBeOpened(csv, type).ok
        || !modImportValidation::CheckNumberOfImportColumns(csv, type, {}, s.TotalNumberOfImportColumns,
                                                            s.ImportColumnNames)
                .ok
        || !modImportValidation::ValidateImportFieldNames(s.ImportColumnNames).ok)
        Fail(QStringLiteral("the sample file's header was refused"));
    s.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    modWorkspaceCreation::CreationRequest request;
    request.ImportType = type;
    request.ImportPath = csv;
    const auto start = Clock::now();
    const auto result = modWorkspaceCreation::CreateWorkspaceFromData(request, s);
    const double seconds = SecondsSince(start);
    if (!result.Succeeded)
        Fail(QStringLiteral("creation failed at %1: %2").arg(result.FailedStep, result.Messages.join(' ')));
    modGlobalVariables::ReleaseGlobalVariables(s);
    return seconds;
}

inline clsGeospatialParameters& GridOf(long item)
{
    return *State().GeospatialParameters->Item(QString::number(item));
}

// The grid derived over the current item's extent as the estimation step derives it, from the
// block size the workspace was created with; or, given a side, from the block size that lays
// about that many blocks a side over the site; given a block height, blocks of that height
// through the samples' depths.
inline void DeriveWorkspaceGrid(clsGeospatialParameters& grid, long side, double height = 0)
{
    ProgramState& s = State();
    if (side > 0) {
        grid.setXSize(kSite / double(side));
        grid.setYSize(kSite / double(side));
    }
    if (height > 0)
        grid.setZSize(height);
    const clsDataSpatialExtent& e = *s.DataSpatialExtent;
    double farX = 0, farY = 0, farZ = 0;
    bool changed = false, succeeded = false;
    modGridSpecification::CalculateGridSpecifications(e.EastingMinimum(), e.EastingMaximum(), e.NorthingMinimum(),
                                                      e.NorthingMaximum(), e.VerticalMinimum(), e.VerticalMaximum(),
                                                      grid, s.StartEstimationAtDepthZero, farX, farY, farZ, changed,
                                                      succeeded);
    if (!succeeded)
        Fail(QStringLiteral("the grid could not be derived"));
}

// A spherical model for ordinary kriging, with a range of a tenth of the site (and, given one, a
// vertical range).
inline void SetOrdinaryKrigingModel(long item, double verticalRange = 0)
{
    clsBasicCorrelationModel& model =
        *State().StructuralModels->Item(QString::number(item))->BasicCorrelationModels().Item(1);
    model.setlsCutoffKey(modModeling::OrdinaryKrigingKey());
    model.setNugget(0.1);
    model.FirstModel().setStructureId(1);
    model.FirstModel().setHorizontalAngle(0);
    model.FirstModel().setMajorRange(kSite / 10);
    model.FirstModel().setMinorRange(kSite / 10);
    model.FirstModel().setContribution(1);
    if (verticalRange > 0) {
        model.FirstModel().setZRange(verticalRange);
        model.FirstModel().setVerticalAngle(0);
        model.FirstModel().setRotationAboutMajorAxis(0);
    }
}

// The program's main window with the workspace opened through it, as File > Open leaves it.
inline std::unique_ptr<frmTheMainForm> OpenInTheMainWindow(const QString& workspace)
{
    std::unique_ptr<frmTheMainForm> main = modStartup::Main();
    main->SetQuitApplicationOnExit(false);
    main->resize(1600, 1200);
    main->show();
    QCoreApplication::processEvents();
    State().WorkspaceFileName = workspace;
    if (!main->OpenTheWorkspace())
        Fail(QStringLiteral("the main window could not open the workspace"));
    main->ShowMapWindow();
    QCoreApplication::processEvents();
    return main;
}

// Readies Maps > Estimation of contaminant 1 by ordinary kriging on the grid a new workspace gets
// (or on `side` blocks a side, when given, and blocks of `height` through the depths) with its
// search and a spherical model.
inline void PrepareKrigingMap(frmTheMainForm& main, long side, double height = 0)
{
    ProgramState& s = State();
    if (s.CurrentContaminantIndex != 1)
        Fail(QStringLiteral("the opened workspace shows item %1").arg(s.CurrentContaminantIndex));
    clsGeospatialParameters& grid = GridOf(1);
    DeriveWorkspaceGrid(grid, side, height);
    grid.setChosenInterpolationScheme(clsGeospatialParameters::OrdinaryKriging);
    // Through the depths, the model and the search reach a few blocks up and down.
    if (height > 0)
        grid.setVerticalSearchRadius(4 * height);
    SetOrdinaryKrigingModel(1, 4 * height);
    main.ControlPanel()->ResetupTheAnalyzeForm();
}

// Maps > Estimation as its toolbar key runs it, after PrepareKrigingMap; fails unless the map
// was drawn.
inline void DrawKrigingMap(frmTheMainForm& main)
{
    main.TheMainToolBar_ButtonClick(QStringLiteral("EstimationTool"));
    const ProgramState& s = State();
    if (s.PictureContent != 8 || s.ANullPictureIsPresent)
        Fail(QStringLiteral("no estimation map: ") + main.MapWindow()->Host().GeneralMessageLabel().caption);
}

// The longest stretch of the user-interface thread without an event while it watches: a timer
// of the thread fires every few milliseconds, and the gap between two of its firings (or the
// start, the end) is a stretch in which the thread handled no event. Events processed with user
// input held back still count: the window paints and its timers run.
class EventGaps {
public:
    explicit EventGaps(int intervalMs = 5) : last_(Clock::now())
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    // Ends the watch: the stretch up to now counts.
    void Finish()
    {
        Tick();
        timer_.stop();
    }
    double LongestSeconds() const { return longest_; }
    long Events() const { return ticks_; }

private:
    void Tick()
    {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
        last_ = now;
        ++ticks_;
    }
    QTimer timer_;
    Clock::time_point last_;
    double longest_ = 0;
    long ticks_ = 0;
};

// Runs on the first `threads` processors this process may use.
inline void KeepToProcessors(int threads)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (threads <= 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    int count = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && count < threads; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++count;
        }
    sched_setaffinity(0, sizeof kept, &kept);
}

// The environment of a command's process: the program folder of its own (made now) and, where
// the session has none, a runtime folder inside it.
inline QProcessEnvironment ChildEnvironment(const QString& programFolder)
{
    QDir().mkpath(programFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PLEXA_PROGRAM_FOLDER"), programFolder);
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        QDir().mkpath(programFolder + QStringLiteral("/runtime"));
        QFile::setPermissions(programFolder + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), programFolder + QStringLiteral("/runtime"));
    }
    return environment;
}

// The bytes malloc holds in use, in MiB (its arenas and its mapped chunks).
inline double MallocInUseMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / double(1 << 20);
}

// Starts the process's high-water mark afresh at its resident size now (Linux), so that a peak
// read later belongs to what ran since.
inline void ResetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

}  // namespace bench
