#include "app/modelling/interpolation/modOutsideRoutines.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/gis/GisRoutines.h"
#include "platform/nubrel/nngridr1.h"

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
    return RuntimeFault::InvalidProcedureCall;
}

void Check(const numerics::GridRunStatus& status)
{
    if (!status.ok())
        modInterpolationRuns::RaiseOutsideRoutineFault(FaultNumber(status.fault), status.message);
}

}  // namespace

void DoInvDist()
{
    Check(gis::DoInvDist(modWorkFolder::WorkFolderPath()));
}

void DoKrig()
{
    Check(gis::DoKrig(modWorkFolder::WorkFolderPath()));
}

void DoIK()
{
    Check(gis::DoIK(modWorkFolder::WorkFolderPath()));
}

void DoPostIK()
{
    Check(gis::DoPostIK(modWorkFolder::WorkFolderPath()));
}

void DoNearNeighbor()
{
    Check(gis::DoNearNeighbor(modWorkFolder::WorkFolderPath()));
}

void nngridr1(const char* dataFile, const char* outFile, double xmin, double xmax, double xstep, double ymin,
              double ymax, double ystep, std::int32_t option1, std::int32_t option2, std::int32_t option3)
{
    Check(nubrel::nngridr1(modWorkFolder::WorkFolderPath(), dataFile, outFile, xmin, xmax, xstep, ymin, ymax, ystep,
                           option1, option2, option3));
}

}  // namespace modOutsideRoutines
