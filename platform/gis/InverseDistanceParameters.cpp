/*
 * Reads and writes the inverse-distance parameter file, one function mirroring the other line by
 * line. Both go through the same structure, so a changed line order has to be changed in both.
 */
#include "platform/gis/InverseDistanceParameters.h"

namespace gis {

namespace {

constexpr const char* kInverseDistanceParameterFile = "id.par";

}  // namespace

GridRunStatus ReadInverseDistanceParameters(const std::filesystem::path& folder, InverseDistanceParameters& p)
{
    ParameterFile f(folder, kInverseDistanceParameterFile);
    auto& c = p.columns;
    // Evaluation stops at the first line that fails, and the status then comes from the reader;
    // fields after that line keep their previous values.
    const bool read = f.read({&p.dataFile}) && f.read({&c[0], &c[1], &c[2], &c[3]}) && f.read({&p.outputFile})
                      && f.read({&p.debugFile}) && f.readGridAxis(p.grid.axes[0]) && f.readGridAxis(p.grid.axes[1])
                      && f.readGridAxis(p.grid.axes[2]) && f.readDataLimits(p.search)
                      && f.readOctantLimit(p.search) && f.readSearchRadius(p.search)
                      && f.readSearchEllipsoid(p.search) && f.read({&p.power});
    return read ? GridRunStatus{} : f.status();
}

GridRunStatus WriteInverseDistanceParameters(const std::filesystem::path& folder, const InverseDistanceParameters& p)
{
    using Quoted = ExchangeText::Quoted;
    ExchangeText text;
    // The octant limit comes before the radius here, whereas the indicator kriging file has it
    // after the ellipsoid.
    text.line(Quoted{p.dataFile})
        .line(p.columns[0], p.columns[1], p.columns[2], p.columns[3])
        .line(Quoted{p.outputFile})
        .line(Quoted{p.debugFile})
        .axis(p.grid.axes[0])
        .axis(p.grid.axes[1])
        .axis(p.grid.axes[2])
        .line(p.search.minimumData, p.search.maximumData)
        .line(p.search.octantLimit)
        .line(p.search.radius)
        .ellipsoid(p.search)
        .line(p.power);
    return WriteExchangeFile(folder, kInverseDistanceParameterFile, text.text());
}

}  // namespace gis
