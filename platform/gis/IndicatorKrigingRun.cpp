/*
 * Estimates, at each grid node, the probability that the value is at or below each cut-off, and
 * writes one line of probabilities per node. The run reads its parameters, groups the cut-offs by
 * model, and hands RunKrigingPass a writer that estimates a node and appends its line. The groups
 * and parameters are shared read-only by the workers, while search buffers, the kriging system and
 * the values belong to one worker. The reader and the writer of the parameter file must keep the
 * same line order.
 */
#include "platform/gis/IndicatorKrigingRun.h"

#include "platform/gis/IndicatorDistribution.h"

#include <algorithm>
#include <memory>
#include <new>

namespace gis {

namespace {

constexpr const char* kIndicatorKrigingParameterFile = "ik3d.par";

// The cut-offs grouped by model: cut-offs sharing a model share one kriging system per node.
struct ModelGroup {
    // Shared ownership keeps the field alive for the whole pass, even if KrigingData drops it from
    // its own list meanwhile.
    std::shared_ptr<const CovarianceField> field;
    std::vector<std::size_t> cutoffs;
};

std::vector<ModelGroup> groupByModel(const std::vector<IndicatorCutoff>& cutoffs, const KrigingData& kept)
{
    // `models` runs parallel to `groups` and points into `cutoffs`, which must not change
    // meanwhile. Models are compared by value, so models A, B, A give two groups, with cut-offs 0
    // and 2 in the first and 1 in the second.
    std::vector<ModelGroup> groups;
    std::vector<const VariogramModel*> models;
    for (std::size_t k = 0; k < cutoffs.size(); ++k) {
        const auto same = std::find_if(models.begin(), models.end(),
                                       [&](const VariogramModel* m) { return *m == cutoffs[k].model; });
        if (same == models.end()) {
            models.push_back(&cutoffs[k].model);
            groups.push_back({kept.field(cutoffs[k].model), {k}});
        } else {
            groups[static_cast<std::size_t>(same - models.begin())].cutoffs.push_back(k);
        }
    }
    return groups;
}

// The corrected distribution at one node, or kUnestimated for every cut-off.
void estimateNode(const IndicatorParameters& p, const DataSet& data, const NeighbourSearch& search,
                  const std::vector<ModelGroup>& groups, const Point& node, KrigingWorker& worker, double* out)
{
    const std::size_t k = p.cutoffs.size();
    // Even without cut-offs one value is written, so `out` must have room for at least one.
    if (k == 0) {
        out[0] = kUnestimated;
        return;
    }
    if (!search.select(node, worker.found, worker.selected, &worker.hint)) {
        // Returning here keeps the marker away from the order correction, which would clamp it to
        // [0, 1].
        std::fill(out, out + k, kUnestimated);
        return;
    }
    const std::span<const std::uint32_t> selected(worker.selected);
    // The indicator is 1 at or below the cut-off and 0 above it: for a cut-off of 5, a datum of 5
    // counts as 1 and one of 5.1 as 0.
    const auto indicator = [&](std::size_t cutoff) {
        return [&data, value = p.cutoffs[cutoff].value](std::uint32_t i) { return data.value[i] <= value ? 1.0 : 0.0; };
    };
    // The loop ends at the first cut-off for which CoincidentMean returns false. Values already
    // stored do not matter then, because the groups cover every cut-off and overwrite them all.
    bool coincident = true;
    for (std::size_t c = 0; c < k && coincident; ++c)
        coincident = CoincidentMean(data, selected, node, indicator(c), out[c]);
    if (!coincident) {
        for (const ModelGroup& group : groups) {
            // The solution depends on the field and the positions, not on the data values, so one
            // solve serves the whole group and only the combination is repeated per cut-off. When
            // the system has no solution, the cut-off's global share stands in for the estimate.
            const bool solved = worker.system.solve(*group.field, selected, node);
            for (const std::size_t c : group.cutoffs)
                out[c] = solved ? worker.system.combine(selected, indicator(c)) : p.cutoffs[c].globalCdf;
        }
    }
    // The cut-offs are estimated independently, so a higher one may come out with a lower
    // probability. The correction relies on the increasing order that ReadIndicatorParameters
    // demands.
    CorrectOrderRelations(std::span<double>(out, k));
}

}  // namespace

GridRunStatus ReadIndicatorParameters(const std::filesystem::path& folder, IndicatorParameters& p)
{
    ParameterFile f(folder, kIndicatorKrigingParameterFile);
    std::int32_t count = 0;
    // The reads are chained in the file's line order and stop at the first failure, which leaves
    // the rest of `p` as it was.
    bool read = f.read({&p.dataFile}) && f.readColumns(p.columns)
                && f.skip(1)  // soft indicator file: never written, never opened
                && f.read({&p.minimumValue, &p.maximumValue})
                && f.read({&p.outputFile})  // the tile's file name: the result always goes to "ik3d.out"
                && f.skip(1) && f.skip(1)  // debugging level and debug file
                && f.readGridAxis(p.grid.axes[0]) && f.readGridAxis(p.grid.axes[1])
                && f.readGridAxis(p.grid.axes[2])
                && f.require(p.grid.withinBound(), numerics::gridTooLargeMessage()) && f.readDataLimits(p.search) && f.readSearchRadius(p.search)
                && f.readSearchEllipsoid(p.search) && f.readOctantLimit(p.search)
                && f.skip(2)  // full indicator kriging, every cut-off with its own model
                && f.skip(1)  // ordinary kriging of the indicators
                && f.read({&count}) && f.require(count >= 0, "the number of cut-offs must not be negative");
    p.cutoffs.clear();
    // A block that fails is still appended before the loop ends, so `p` is usable only when the
    // returned status is ok. Equal neighbouring cut-off values are accepted; only a decrease is
    // refused.
    for (std::int32_t k = 0; read && k < count; ++k) {
        IndicatorCutoff cutoff;
        std::int32_t structures = 0;
        double nugget = 0.0;
        read = f.read({&cutoff.value, &cutoff.globalCdf, &structures, &nugget})
               && f.require(p.cutoffs.empty() || cutoff.value >= p.cutoffs.back().value,
                            "the cut-offs must be in increasing order")
               && f.readModel(structures, nugget, cutoff.model);
        p.cutoffs.push_back(std::move(cutoff));
    }
    return read ? GridRunStatus{} : f.status();
}

GridRunStatus WriteIndicatorParameters(const std::filesystem::path& folder, const IndicatorParameters& p,
                                       std::size_t blocks)
{
    using Quoted = ExchangeText::Quoted;
    using Verbatim = ExchangeText::Verbatim;
    ExchangeText text;
    // These lines must stay in the order ReadIndicatorParameters takes them; here the octant limit
    // follows the ellipsoid, unlike in the ordinary kriging file.
    text.line(Quoted{p.dataFile})
        .line(p.columns[0], p.columns[1], p.columns[2], p.columns[3])
        .line(Quoted{"directik"})
        .line(p.minimumValue, p.maximumValue)
        .line(Verbatim{p.outputFile})
        .line(0)
        .line(Quoted{"ik3d.dbg"})
        .axis(p.grid.axes[0])
        .axis(p.grid.axes[1])
        .axis(p.grid.axes[2])
        .line(p.search.minimumData, p.search.maximumData)
        .line(p.search.radius)
        .ellipsoid(p.search)
        .line(p.search.octantLimit)
        .line(Verbatim{"0 0"})
        .line(1)
        .line(static_cast<std::int32_t>(p.cutoffs.size()));
    // The default `blocks` is the largest size_t, so the number of cut-offs alone ends the loop.
    // With three cut-offs and `blocks` 1, the count line says 3 and one block follows.
    for (std::size_t k = 0; k < p.cutoffs.size() && k < blocks; ++k) {
        const IndicatorCutoff& c = p.cutoffs[k];
        text.line(c.value, c.globalCdf, static_cast<std::int32_t>(c.model.structures.size()), c.model.nugget)
            .structures(c.model);
    }
    return WriteExchangeFile(folder, kIndicatorKrigingParameterFile, text.text());
}

GridRunStatus RunIndicatorKriging(const std::filesystem::path& folder, unsigned threads)
{
    // Done before anything can fail, so that an earlier result is not taken for this run's.
    RemoveStaleOutput(folder / kIndicatorOutput);
    try {
        IndicatorParameters p;
        if (GridRunStatus status = ReadIndicatorParameters(folder, p); !status.ok())
            return status;
        // At least one column, to match the single marker estimateNode writes when there are no
        // cut-offs.
        const std::size_t width = std::max<std::size_t>(p.cutoffs.size(), 1);
        return RunKrigingPass(folder, p, kIndicatorOutput, threads, [&](const KrigingData& kept) -> NodeWriter {
            // Grouping happens once per pass, before any node. The writer holds `p` and the data
            // by reference, which works because both outlive the RunKrigingPass call that uses it.
            auto groups = std::make_shared<const std::vector<ModelGroup>>(groupByModel(p.cutoffs, kept));
            return [&p, &data = kept.data(), groups, width](KrigingWorker& worker, const NeighbourSearch& search,
                                                            std::int64_t node, std::string& text) {
                // estimateNode writes through a bare pointer, so the worker's reused buffer must
                // have its full width first.
                worker.values.resize(width);
                estimateNode(p, data, search, *groups, p.grid.node(node), worker, worker.values.data());
                for (std::size_t c = 0; c < width; ++c) {
                    if (c > 0)
                        text += ' ';
                    AppendNumber(text, worker.values[c]);
                }
                text += '\n';
            };
        });
    } catch (const std::bad_alloc&) {
        // Caught apart from the rest because memory need grows with the input, so the caller gets
        // a fault that says so. No exception from the run itself passes these handlers.
        return numerics::gridRunFailure(GridRunFault::OutOfMemory, kIndicatorKrigingParameterFile, 0,
                                        "the data and the grid do not fit into memory");
    } catch (...) {
        return numerics::unexpectedFailure(kIndicatorKrigingParameterFile, std::current_exception());
    }
}

}  // namespace gis
