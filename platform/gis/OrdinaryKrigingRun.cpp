/*
 * Runs ordinary kriging over a grid and provides the pass that the indicator run uses too.
 * RunKrigingPass finds or builds the data with their search tree, asks `prepare` for a node
 * writer, then lets the workers produce text that goes to the output file. Data sets stay in a
 * process-wide store between runs, and each keeps some covariance fields, so a repeated run can
 * skip parsing and building. Shared pointers keep whatever a running pass uses alive when the
 * store moves on.
 */
#include "platform/gis/OrdinaryKrigingRun.h"

#include "numerics/common/KeptDataFile.h"
#include "numerics/common/NodeRunner.h"
#include "numerics/numbertext/NumberTextCore.h"

#include <memory>
#include <new>

namespace gis {

namespace {

constexpr const char* kOrdinaryKrigingParameterFile = "kt3d.par";
constexpr const char* kOrdinaryKrigingDefaultOutput = "kt3d.out";

}  // namespace

GridRunStatus ReadKrigingParameters(const std::filesystem::path& folder, KrigingParameters& p)
{
    ParameterFile f(folder, kOrdinaryKrigingParameterFile);
    std::array<std::int32_t, 3> discretisation{};
    std::int32_t structures = 0;
    double nugget = 0.0;
    // Taken as text, as a dropped value would be: the run needs neither.
    std::string krigingType, mean;
    // The chain follows the file's line order and stops at the first failure. The grid bound and
    // the discretisation are checked as soon as they are read, before later lines are looked at.
    const bool read = f.read({&p.dataFile}) && f.readColumns(p.columns)
                      && f.read({&p.minimumValue, &p.maximumValue}) && f.read({&p.outputFile})
                      && f.skip(1)  // debugging level
                      && f.skip(1)  // debug file: nothing is written to it
                      && f.readGridAxis(p.grid.axes[0]) && f.readGridAxis(p.grid.axes[1])
                      && f.readGridAxis(p.grid.axes[2])
                      && f.require(p.grid.withinBound(), numerics::gridTooLargeMessage())
                      && f.read({&discretisation[0], &discretisation[1], &discretisation[2]})
                      && f.require(discretisation[0] >= 1 && discretisation[1] >= 1 && discretisation[2] >= 1,
                                   "the block discretisation must be at least 1 along each axis")
                      && f.readDataLimits(p.search) && f.readOctantLimit(p.search) && f.readSearchRadius(p.search)
                      && f.readSearchEllipsoid(p.search)
                      && f.read({&krigingType, &mean})  // always ordinary kriging; the mean as text
                      && f.skip(9)  // drift terms, all off
                      && f.skip(1) && f.skip(1) && f.skip(1)  // trend, and two settings without use
                      && f.skip(1) && f.skip(1)  // external drift file (never opened) and its column
                      && f.read({&structures, &nugget}) && f.readModel(structures, nugget, p.model);
    // Text that is not a number gives a mean of 0 instead of failing the read, since the estimate
    // does not use it.
    p.mean = numerics::toDouble(mean).value_or(0.0);
    return read ? GridRunStatus{} : f.status();
}

GridRunStatus WriteKrigingParameters(const std::filesystem::path& folder, const KrigingParameters& p, bool withModel)
{
    using Quoted = ExchangeText::Quoted;
    using Verbatim = ExchangeText::Verbatim;
    ExchangeText text;
    text.line(Quoted{p.dataFile})
        .line(p.columns[0], p.columns[1], p.columns[2], p.columns[3])
        .line(p.minimumValue, p.maximumValue)
        .line(Quoted{p.outputFile})
        .line(0)
        .line(Quoted{"kt3d.dbg"})
        .axis(p.grid.axes[0])
        .axis(p.grid.axes[1])
        .axis(p.grid.axes[2])
        .line(Verbatim{"1 1 1"})  // point estimates: one discretisation point per block
        .line(p.search.minimumData, p.search.maximumData)
        .line(p.search.octantLimit)
        .line(p.search.radius)
        .ellipsoid(p.search)
        .line(0, p.mean)
        .line(Verbatim{"0 0 0 0 0 0 0 0 0"})
        .line(0)
        .line(0)
        .line(4)
        .line(Quoted{"extdrift.dat"})
        .line(4);
    // Without the model the file ends before the line with the structure count and nugget, which
    // ReadKrigingParameters requires.
    if (withModel)
        text.line(static_cast<std::int32_t>(p.model.structures.size()), p.model.nugget).structures(p.model);
    return WriteExchangeFile(folder, kOrdinaryKrigingParameterFile, text.text());
}

void KrigeNode(const DataSet& data, const NeighbourSearch& search, const CovarianceField& field, const Point& node,
               KrigingWorker& worker, double out[2])
{
    // Set first, so that a node with too few data returns with both values marked.
    out[0] = out[1] = kUnestimated;
    if (!search.select(node, worker.found, worker.selected, &worker.hint))
        return;
    const std::span<const std::uint32_t> selected(worker.selected);
    const auto value = [&](std::uint32_t i) { return data.value[i]; };
    // At a node that coincides with data the mean of those data is the estimate, known exactly, so
    // the variance is 0 and no system is solved.
    if (CoincidentMean(data, selected, node, value, out[0])) {
        out[1] = 0.0;
        return;
    }
    if (!worker.system.solve(field, selected, node))
        return;
    // Both calls draw on the solution just left in the worker's system, so they must follow a
    // successful solve for this same node.
    out[0] = worker.system.combine(selected, value);
    out[1] = worker.system.variance();
}

// The search keeps a reference to its data set, so it must be given the member `data_`, already
// filled, and not the moved-from argument. For the same reason the object has to stay where it was
// built.
KrigingData::KrigingData(DataSet data, const SearchParameters& search, SearchMethod method)
    : data_(std::move(data)), search_(data_, search, method)
{
}

// Returns the field for a model, building it on first request. The lock is held while building, so
// two runs that ask for the same model at once share one field instead of building two.
std::shared_ptr<const CovarianceField> KrigingData::field(const VariogramModel& model) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [kept, field] : fields_)
        if (kept == model)
            return field;
    // The oldest entry goes first; being found again does not make an entry younger. Callers that
    // still hold the dropped field keep it alive.
    if (fields_.size() >= kKeptFields)
        fields_.erase(fields_.begin());
    fields_.emplace_back(model, std::make_shared<const CovarianceField>(model, data_));
    return fields_.back().second;
}

namespace {

// What the data of a pass depend on besides the file's bytes.
struct DataReading {
    // Everything here shapes the parsed data or the tree, and all of it is compared. A new setting
    // that affects either must be added, or data built under another setting would be reused. The
    // grid is left out because it changes neither.
    std::array<std::int32_t, 4> columns{};
    double minimumValue = 0.0, maximumValue = 0.0;
    SearchParameters search;
    SearchMethod method = SearchMethod::Nearest;
    bool operator==(const DataReading&) const = default;
};

numerics::KeptDataFile<DataReading, KrigingData>& KeptData()
{
    // Built on first use and kept until the process ends, which lets later runs find the data of
    // earlier ones.
    static numerics::KeptDataFile<DataReading, KrigingData> kept;
    return kept;
}

}  // namespace

GridRunStatus RunKrigingPass(const std::filesystem::path& folder, const KrigingInputs& inputs,
                             const std::string& outputName, unsigned threads,
                             const std::function<NodeWriter(const KrigingData& kept)>& prepare, SearchMethod method)
{
    const DataReading reading{inputs.columns, inputs.minimumValue, inputs.maximumValue, inputs.search, method};
    std::shared_ptr<const KrigingData> kept;
    std::filesystem::path dataPath;
    // A failure to resolve the path is not reported here: `kept` stays null and the ordinary read
    // below decides the status.
    if (numerics::inputInFolder(folder, inputs.dataFile, dataPath).ok())
        kept = KeptData().find(dataPath, reading);
    if (!kept) {
        std::string bytes;
        if (GridRunStatus status = ReadDataFileBytes(folder, inputs.dataFile, bytes); !status.ok())
            return status;
        DataSet data;
        if (GridRunStatus status =
                ParseDataFile(bytes, inputs.dataFile, inputs.columns, inputs.minimumValue, inputs.maximumValue, data);
            !status.ok())
            return status;
        auto built = std::make_shared<const KrigingData>(std::move(data), inputs.search, method);
        // The bytes are handed over only after parsing, which still needs them. They are stored
        // with the reading so that a later find can tell whether the file is the same.
        KeptData().keep(std::move(bytes), reading, built);
        kept = std::move(built);
    }
    std::filesystem::path outputPath;
    if (GridRunStatus status = numerics::pathInFolder(folder, outputName, outputPath); !status.ok())
        return status;
    const NeighbourSearch& search = kept->search();
    // Called once, before the workers start and before the output is opened, so the fields are
    // ready for every node and a failure in it leaves no output begun.
    const NodeWriter writeNode = prepare(*kept);
    OutputFile output;
    if (GridRunStatus status = output.open(outputPath, outputName); !status.ok())
        return status;
    // One worker per thread: buffers, kriging system and search hint carry over from node to node
    // and must not be shared.
    std::vector<KrigingWorker> workers(numerics::ResolveThreadCount(threads));
    // The first callback only appends to the text it is given; the file is touched by the second
    // alone.
    numerics::EstimateNodesInOrder(
        inputs.grid.nodeCount(), workers,
        [&](KrigingWorker& worker, std::int64_t node, std::string& text) { writeNode(worker, search, node, text); },
        [&](const std::string& text) { output.write(text); });
    // Individual writes are not checked above, so the result of closing is what tells the caller
    // whether the output is complete.
    return output.close();
}

GridRunStatus RunOrdinaryKriging(const std::filesystem::path& folder, unsigned threads, SearchMethod method)
{
    // Runs before the parameter file is read, so it goes by the default name and not by
    // `p.outputFile`.
    RemoveStaleOutput(folder / kOrdinaryKrigingDefaultOutput);
    try {
        KrigingParameters p;
        if (GridRunStatus status = ReadKrigingParameters(folder, p); !status.ok())
            return status;
        return RunKrigingPass(folder, p, p.outputFile, threads, [&](const KrigingData& kept) -> NodeWriter {
            auto field = kept.field(p.model);
            // The field is captured by shared pointer, so it lasts as long as the writer. `p` and
            // the data are references to objects that outlive the pass.
            return [&p, &data = kept.data(), field](KrigingWorker& worker, const NeighbourSearch& search,
                                                    std::int64_t index, std::string& text) {
                const Point node = p.grid.node(index);
                double result[2];
                KrigeNode(data, search, *field, node, worker, result);
                // One record per node: its three coordinates, the estimate and the variance,
                // separated by commas. A node without an estimate still gets its line, so the line
                // count equals the node count.
                const double record[5] = {node[0], node[1], node[2], result[0], result[1]};
                for (int f = 0; f < 5; ++f) {
                    if (f > 0)
                        text += ',';
                    numbertext::AppendDoubleField(text, record[f]);
                }
                text += '\n';
            };
        }, method);
    } catch (const std::bad_alloc&) {
        return numerics::gridRunFailure(GridRunFault::OutOfMemory, kOrdinaryKrigingParameterFile, 0,
                                        "the data and the grid do not fit into memory");
    } catch (...) {
        // current_exception is meaningful only inside the handler, so the conversion to a status
        // has to happen here.
        return numerics::unexpectedFailure(kOrdinaryKrigingParameterFile, std::current_exception());
    }
}

}  // namespace gis
