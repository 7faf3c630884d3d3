#include "numerics/varrow/varrow.h"

#include "numerics/varrow/InverseDistanceRun.h"

#include "numerics/common/WorkFolder.h"

#include <fstream>
#include <new>

namespace varrow {

namespace {

GridRunStatus writeOutputs(const std::filesystem::path& folder, const InverseDistanceParameters& parameters,
                           const DataColumns& data, unsigned threads)
{
    std::filesystem::path debugPath, outputPath;
    if (GridRunStatus status = numerics::pathInFolder(folder, parameters.debugFile, debugPath); !status.ok())
        return status;
    if (GridRunStatus status = numerics::pathInFolder(folder, parameters.outputFile, outputPath); !status.ok())
        return status;
    std::ofstream debug(debugPath, std::ios::trunc);
    if (!debug)
        return numerics::gridRunFailure(GridRunFault::CannotWrite, parameters.debugFile, 0, "cannot create the file");
    std::ofstream output(outputPath, std::ios::trunc);
    if (!output)
        return numerics::gridRunFailure(GridRunFault::CannotWrite, parameters.outputFile, 0, "cannot create the file");

    if (data.size() == 1)
        debug << ' ' << " WARNING: there is only one datum " << '\n';

    WriteInverseDistanceGrid(parameters, data, threads, [&](const std::string& lines) {
        output.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    });

    debug.close();
    if (debug.fail())
        return numerics::gridRunFailure(GridRunFault::CannotWrite, parameters.debugFile, 0, "cannot write the file");
    output.close();
    if (output.fail())
        return numerics::gridRunFailure(GridRunFault::CannotWrite, parameters.outputFile, 0, "cannot write the file");
    return {};
}

}  // namespace

GridRunStatus RunInverseDistance(const std::filesystem::path& folder, unsigned threads)
{
    try {
        InverseDistanceParameters parameters;
        if (GridRunStatus status = ReadInverseDistanceParameters(folder, parameters); !status.ok())
            return status;
        std::shared_ptr<const DataColumns> data;
        if (GridRunStatus status = ReadInverseDistanceData(folder, parameters, data); !status.ok())
            return status;
        return writeOutputs(folder, parameters, *data, threads);
    } catch (const std::bad_alloc&) {
        return numerics::gridRunFailure(GridRunFault::OutOfMemory, "id.par", 0,
                                        "the data and the grid do not fit into memory");
    } catch (...) {
        return numerics::unexpectedFailure("id.par", std::current_exception());
    }
}

GridRunStatus RunInverseDistanceTiles(const std::filesystem::path& folder, std::size_t tiles,
                                      const std::function<bool(std::size_t)>& writeParameters,
                                      std::vector<std::vector<double>>& estimates, unsigned threads)
{
    estimates.clear();
    try {
        std::vector<InverseDistanceParameters> parameters(tiles);
        for (std::size_t t = 0; t < tiles; ++t) {
            if (!writeParameters(t))
                return {};
            if (GridRunStatus status = ReadInverseDistanceParameters(folder, parameters[t]); !status.ok())
                return status;
        }
        if (tiles == 0)
            return {};
        std::shared_ptr<const DataColumns> data;
        if (GridRunStatus status = ReadInverseDistanceData(folder, parameters.front(), data); !status.ok())
            return status;
        GridRunStatus status;
        if (EstimateInverseDistanceTiles(parameters, *data, threads, estimates, status)) {
            if (!status.ok())
                return status;
            std::filesystem::path debugPath;
            if (GridRunStatus named = numerics::pathInFolder(folder, parameters.front().debugFile, debugPath);
                !named.ok())
                return named;
            std::ofstream debug(debugPath, std::ios::trunc);
            if (data->size() == 1)
                debug << ' ' << " WARNING: there is only one datum " << '\n';
            debug.close();
            if (!debug)
                return numerics::gridRunFailure(GridRunFault::CannotWrite, parameters.front().debugFile, 0,
                                                "cannot write the file");
            return {};
        }
        // Tiles that differ in more than their grids each get a search of their own.
        estimates.assign(tiles, {});
        for (std::size_t t = 0; t < tiles; ++t) {
            std::shared_ptr<const DataColumns> own;
            if (GridRunStatus read = ReadInverseDistanceData(folder, parameters[t], own); !read.ok())
                return read;
            std::vector<std::vector<double>> one;
            GridRunStatus single;
            EstimateInverseDistanceTiles({parameters[t]}, *own, threads, one, single);
            if (!single.ok())
                return single;
            estimates[t] = std::move(one.front());
        }
        return {};
    } catch (const std::bad_alloc&) {
        return numerics::gridRunFailure(GridRunFault::OutOfMemory, "id.par", 0,
                                        "the data and the grid do not fit into memory");
    } catch (...) {
        return numerics::unexpectedFailure("id.par", std::current_exception());
    }
}

}  // namespace varrow

extern "C" void inversedistance()
{
    // The caller of the exported form learns of a failure from the missing output file.
    varrow::RunInverseDistance(std::filesystem::path("."));
}
