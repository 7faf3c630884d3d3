/*
 * Estimates a grid in one run of an outside routine, either by nearest neighbour or by natural
 * neighbour. Both methods clear the old output file, write the sample data if asked, call the
 * routine, and read its output into a one-based array with one value per block. Each routine marks
 * blocks without an estimate in its own way, and the readers turn these marks into the shared
 * no-value marker before the estimates are checked. The nearest-neighbour run also keeps track of
 * the step it is in, so that a fault caught at the end can be worded for that step.
 */
#include "app/modelling/interpolation/modInterpolationNeighbors.h"

#include "app/modelling/interpolation/OutputFileReader.h"
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/interpolation/modInterpolationDataFile.h"
#include "app/modelling/interpolation/modInterpolationParameterFiles.h"
#include "app/modelling/interpolation/modInterpolationRuns.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/modelling/interpolation/modOutsideRoutines.h"
#include "app/modelling/interpolation/modWorkFolder.h"

namespace modInterpolationNeighbors {

namespace {

// The routine's "no datum" is a huge negative number of its own; anything this low is no
// estimate.
constexpr double NoDatumLimit = -1.0e19;

// The natural-neighbour routine's marker of a cell outside the data.
constexpr double OutsideHull = -9999.0;

// The stage a nearest-neighbour run has reached, which selects the wording and the location
// segment of a fault.
enum class NearestNeighborStep { SettingUp, Library, Results };

// Must be called from within a catch block, because it records the exception being handled. The
// original description is copied before the new text is set, so the message shown still carries
// the cause in brackets.
void RecordNearestNeighborFault(clsErrorReport& report, NearestNeighborStep step)
{
    report.RecordCurrentException();
    const QString fault = report.ErrorDescription();
    QString segment;
    QString text;
    switch (step) {
    case NearestNeighborStep::SettingUp:
        segment = QStringLiteral("\\Settingup");
        text = QStringLiteral("An error (") + fault
            + QStringLiteral(") occured while setting up the model. ") + modInterpolationRuns::WorkFolderHint();
        break;
    case NearestNeighborStep::Library:
        segment = QStringLiteral("\\NNDLL");
        text = QStringLiteral("An error (") + fault
            + QStringLiteral(") occured while accessing Glenmor.dll.  Please check that this dll is not currently in "
                             "use by another application.  Also check that there is sufficient disk space and or RAM "
                             "available.");
        break;
    case NearestNeighborStep::Results:
        segment = QStringLiteral("\\CheckEstimates");
        // A missing or too short output file means the routine stopped before finishing, so these
        // two faults get the advice about exhausted resources. Other faults while reading or
        // checking get the plain text.
        if (report.ErrorID() == RuntimeFault::InputPastEndOfFile || report.ErrorID() == RuntimeFault::FileNotFound)
            text = QStringLiteral("An unexpected error (") + fault
                + QStringLiteral(") occured while processing results.  A common reason for this error is that "
                                 "resources have been exceeded and the interpolation scheme was unable to complete "
                                 "its task (check for a large SWAP file). If this is the problem, save your file, "
                                 "close Plexa and any other applications you may have running.  Wait a few minutes, "
                                 "reload your file and try again.");
        else
            text = QStringLiteral("An unexpected error (") + fault + QStringLiteral(") occured while processing results.");
        break;
    }
    // The segment is added to the location already recorded, so the trail down to the method is
    // kept.
    report.setErrorLocation(report.ErrorLocation() + segment);
    report.setErrorDescription(text);
}

}  // namespace

void NearestNeighborMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report)
{
    runtime::Array1<double>& estimates = result.Estimates;
    bool& success = result.Success;
    clsErrorReport::Trail trail(report, QStringLiteral("NearestNeighborMethod"));
    modInterpolationRuns::DeleteWorkFile(QStringLiteral("nn.out"));
    // The step is moved on just before each stage begins. Setting it later would blame a fault on
    // the stage before.
    NearestNeighborStep step = NearestNeighborStep::SettingUp;
    try {
        if (writeDataFile) {
            modInterpolationDataFile::SetupTheTemporaryDataFile(samples.Values, samples.Eastings, samples.Northings,
                                                                samples.Depths, false, samples.ThreeDimensional, grid,
                                                                report);
            // No exception is raised on this path, so the catch block does not run and success has
            // to be cleared here.
            if (report.ErrorID() != 0) {
                success = false;
                return;
            }
        }
        modInterpolationParameterFiles::WriteNearestNeighborGridFile(grid, qint32(samples.Values.UBound()));
        // The number of blocks is taken from the inclusion flags and not from the grid, so the
        // caller must pass one flag per block. This count also decides how many numbers are read
        // from the output.
        const qint64 count = included.UBound();
        estimates.ReDim(1, count);
        step = NearestNeighborStep::Library;
        modOutsideRoutines::DoNearNeighbor();
        step = NearestNeighborStep::Results;
        ReadNearestNeighborResults(count, estimates);
        // Success is handed over by reference here, whereas the natural-neighbour method assigns
        // the returned result.
        modInterpolationRuns::CheckForUnestimatedValues(estimates, included, showMessages, success,
                                                        result.UnestimatedCount);
    } catch (...) {
        success = false;
        RecordNearestNeighborFault(report, step);
    }
}

void ReadNearestNeighborResults(qint64 count, runtime::Array1<double>& estimates)
{
    OutputFileReader file(modWorkFolder::WorkFile(QStringLiteral("nn.out")));
    for (qint64 i = 1; i <= count; ++i) {
        const double v = file.Next();
        // A limit is used instead of an exact match because the mark is only known to be hugely
        // negative. A value of -3E+19 becomes the marker, while -5000 is kept as an estimate.
        estimates(i) = v <= NoDatumLimit ? modModeling::NoValueMarker : v;
    }
}

QString SingleLayerOnlyText()
{
    return QStringLiteral("Natural neighbor interpolation estimates a single layer of blocks. The number of blocks in "
                          "the vertical direction must be 1. Terminating.");
}

// The upper edges are the start plus the number of blocks times their size: a start of 100 with 50
// blocks of 10 gives 600. The three options are left at the defaults of the struct.
NaturalNeighborCall NaturalNeighborCallArguments(const clsGeospatialParameters& grid)
{
    NaturalNeighborCall call;
    call.dataFile = QStringLiteral("temp.dat");
    call.outFile = QStringLiteral("natn.out");
    call.xmin = grid.XBegin();
    call.xmax = grid.XBegin() + grid.NumberOfX() * grid.XSize();
    call.xstep = grid.XSize();
    call.ymin = grid.yBegin();
    call.ymax = grid.yBegin() + grid.NumberOfY() * grid.YSize();
    call.ystep = grid.YSize();
    return call;
}

void NaturalNeighborMethod(const clsGeospatialParameters& grid, const runtime::Array1<bool>& included,
                           bool writeDataFile, bool showMessages, const SampleSet& samples, GridRunResult& result,
                           clsErrorReport& report)
{
    runtime::Array1<double>& estimates = result.Estimates;
    bool& success = result.Success;
    success = false;
    RunUnderErrorTrail(report, QStringLiteral("NaturalNeighborMethod"), [&] {
        // The refusal comes before any file is deleted or written, so the work folder stays as it
        // was.
        if (grid.NumberOfZ() > 1) {
            report.Stop(SingleLayerOnlyText());
            return;
        }
        modInterpolationRuns::DeleteWorkFile(QStringLiteral("natn.out"));
        if (writeDataFile) {
            // The data are written as two-dimensional whatever the samples say, since the routine
            // works in the plane.
            modInterpolationDataFile::SetupTheTemporaryDataFile(samples.Values, samples.Eastings, samples.Northings,
                                                                samples.Depths, false, false, grid, report);
            if (report.ErrorID() != 0)
                return;
        }
        const NaturalNeighborCall call = NaturalNeighborCallArguments(grid);
        // The byte arrays made by toLatin1 live until the end of this full statement, so the
        // pointers stay valid during the call. Storing the pointers in variables first would leave
        // them dangling. The names carry no folder, yet the output is later read from the work
        // folder, so the routine must resolve them there.
        modOutsideRoutines::nngridr1(call.dataFile.toLatin1().constData(), call.outFile.toLatin1().constData(),
                                     call.xmin, call.xmax, call.xstep, call.ymin, call.ymax, call.ystep, call.option1,
                                     call.option2, call.option3);
        ReadNaturalNeighborResults(grid, estimates);
        success = modInterpolationRuns::EstimatesAreUsable(estimates, included, showMessages,
                                                             result.UnestimatedCount);
    });
}

void ReadNaturalNeighborResults(const clsGeospatialParameters& grid, runtime::Array1<double>& estimates)
{
    const qint32 nx = grid.NumberOfX();
    const qint32 ny = grid.NumberOfY();
    estimates.ReDim(1, qint64(nx) * ny * grid.NumberOfZ());
    OutputFileReader file(modWorkFolder::WorkFile(QStringLiteral("natn.out")));
    // The header has to be skipped by lines, as its contents would otherwise be read as the first
    // estimates.
    file.SkipLines(6);
    // The file starts with the top row while node numbers start with the bottom one, so y counts
    // down. With nx = 4 and ny = 3, the first number goes to node 1 + 4 * 2 = 9 and the last to
    // node 4.
    for (qint32 y = ny; y >= 1; --y)
        for (qint32 x = 1; x <= nx; ++x) {
            const double v = file.Next();
            // The exact comparison works because -9999 has an exact double value. A true estimate
            // of just that value would also be taken for a block without data.
            estimates(modInterpolationRuns::NodeNumber(x, y, 1, nx, ny)) = v == OutsideHull ? modModeling::NoValueMarker : v;
        }
}

}  // namespace modInterpolationNeighbors
