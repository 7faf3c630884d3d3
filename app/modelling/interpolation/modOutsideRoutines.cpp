/*
 * Runs the external gridding routines on the current work folder and turns the status they return
 * into a raised fault. Each entry point looks up the folder and passes a call to RunAndCheck,
 * which runs it while the program keeps pulsing and then hands the status to Check. Most input and
 * output passes through files in that folder, so a driver must have written them before it calls.
 */
#include "app/modelling/interpolation/modOutsideRoutines.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/gis/GisRoutines.h"
#include "platform/nubrel/nngridr1.h"
#include "platform/runtime/Progress.h"

namespace modOutsideRoutines {

namespace {

qint32 FaultNumber(numerics::GridRunFault fault)
{
    switch (fault) {
    case numerics::GridRunFault::CannotOpen: return RuntimeFault::FileNotFound;
    case numerics::GridRunFault::EndOfFile: return RuntimeFault::InputPastEndOfFile;
    case numerics::GridRunFault::BadValue: return RuntimeFault::TypeMismatch;
    case numerics::GridRunFault::CannotWrite: return RuntimeFault::PathFileAccessError;
    case numerics::GridRunFault::OutOfMemory: return RuntimeFault::OutOfMemory;
    case numerics::GridRunFault::BadGrid:
    case numerics::GridRunFault::None: break;
    }
    // BadGrid shares this number with any status value the switch does not list, so a failed run
    // still raises a fault.
    return RuntimeFault::InvalidProcedureCall;
}

// Returns quietly on success; otherwise the routine's own message travels with the mapped number.
void Check(const numerics::GridRunStatus& status)
{
    if (!status.ok())
        modInterpolationRuns::RaiseOutsideRoutineFault(FaultNumber(status.fault), status.message);
}

// A gridding run reads and writes its exchange files only, and may take minutes: it runs while
// the windows keep painting and the clocks of the status bar go on.
template <class Run>
void RunAndCheck(Run run)
{
    // Filled inside the pulsed run and read after it. Checking outside the lambda raises the fault
    // from the driver's own call, where its trap can record it.
    numerics::GridRunStatus status;
    runtime::RunWhilePulsing([&] { status = run(); });
    Check(status);
}

}  // namespace

void DoInvDist()
{
    // Looked up before the run starts, which also creates the folder if it is not there; the run
    // then works with this one path throughout.
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoInvDist(folder); });
}

void DoInvDistTiles(std::size_t tiles, const std::function<bool(std::size_t)>& writeParameters,
                    std::vector<std::vector<double>>& estimates)
{
    // writeParameters and estimates are used by reference from within the pulsed run, so nothing a
    // repaint triggers may change estimates or the data writeParameters reads.
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoInvDistTiles(folder, tiles, writeParameters, estimates); });
}

void DoKrig()
{
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoKrig(folder); });
}

void DoIK()
{
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoIK(folder); });
}

void DoPostIK()
{
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoPostIK(folder); });
}

void DoNearNeighbor()
{
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] { return gis::DoNearNeighbor(folder); });
}

void nngridr1(const char* dataFile, const char* outFile, double xmin, double xmax, double xstep, double ymin,
              double ymax, double ystep, std::int32_t option1, std::int32_t option2, std::int32_t option3)
{
    // Unlike the other routines, this one takes its grid and file names as arguments. The two name
    // pointers must stay valid until the call returns.
    const auto folder = modWorkFolder::WorkFolderPath();
    RunAndCheck([&] {
        return nubrel::nngridr1(folder, dataFile, outFile, xmin, xmax, xstep, ymin, ymax, ystep, option1, option2,
                                option3);
    });
}

}  // namespace modOutsideRoutines
