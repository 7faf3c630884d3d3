#pragma once

#include "platform/gis/ExchangeFiles.h"
#include "platform/gis/NeighbourSearch.h"
#include "platform/gis/OrdinaryKrigingSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gis {

inline constexpr double kUnestimated = -999.0;

// What both kriging parameter files give: the data, the nodes and the neighbourhood.
struct KrigingInputs {
    std::string dataFile;
    std::array<std::int32_t, 4> columns{1, 2, 3, 4};
    double minimumValue = -1e20, maximumValue = 1e20;
    NodeGrid grid;
    SearchParameters search;
};

// What "kt3d.par" asks for. The mean on its line 15 is carried and not used: the estimate
// is ordinary kriging of the values in the data file, whatever scale they are on.
struct KrigingParameters : KrigingInputs {
    std::string outputFile;
    double mean = 0.0;
    VariogramModel model;
};

GridRunStatus ReadKrigingParameters(const std::filesystem::path& folder, KrigingParameters& p);

// Writes "kt3d.par" into the folder. Without `withModel` the file stops before the model's
// lines: what a driver that finds no model leaves behind before it reports the fault.
GridRunStatus WriteKrigingParameters(const std::filesystem::path& folder, const KrigingParameters& p,
                                     bool withModel = true);

// Per-thread buffers of a node's search and kriging system.
struct KrigingWorker {
    std::vector<NeighbourSearch::Candidate> found;
    std::vector<std::uint32_t> selected;
    NeighbourSearch::Hint hint;  // from the last node this thread searched
    OrdinaryKrigingSystem system;
    std::vector<double> values;  // a node's results, where it has several
};

// The mean of `value` over the selected data lying exactly at `node`; false when none does.
template <class Value>
bool CoincidentMean(const DataSet& data, std::span<const std::uint32_t> selected, const Point& node, Value value,
                    double& mean)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (const std::uint32_t i : selected) {
        if (data.position[i] == node) {
            sum += value(i);
            ++count;
        }
    }
    if (count == 0)
        return false;
    mean = sum / static_cast<double>(count);
    return true;
}

// Estimate and variance at one node; both kUnestimated when the node has too few data or
// a singular system. A node at a datum takes the datum's value with a variance of 0.
void KrigeNode(const DataSet& data, const NeighbourSearch& search, const CovarianceField& field, const Point& node,
               KrigingWorker& worker, double out[2]);

// What a kriging pass builds from its data alone: the data, their search tree and the
// covariance field of each model asked of them. The drivers krige a map a tile at a time,
// every tile on the data of the whole map, so a pass takes these over from the pass before
// when it reads the same data file the same way (numerics::KeptDataFile).
class KrigingData {
public:
    KrigingData(DataSet data, const SearchParameters& search, SearchMethod method);
    KrigingData(const KrigingData&) = delete;
    KrigingData& operator=(const KrigingData&) = delete;

    const DataSet& data() const { return data_; }
    const NeighbourSearch& search() const { return search_; }
    // The field of the model over the data, made at its first asking; any number of passes
    // may ask at once.
    std::shared_ptr<const CovarianceField> field(const VariogramModel& model) const;

private:
    // The fields of this many models are kept: indicator kriging asks one per cut-off.
    static constexpr std::size_t kKeptFields = 32;

    DataSet data_;
    NeighbourSearch search_;
    mutable std::mutex mutex_;
    mutable std::vector<std::pair<VariogramModel, std::shared_ptr<const CovarianceField>>> fields_;
};

// Appends the record of one node to `text`.
using NodeWriter =
    std::function<void(KrigingWorker& worker, const NeighbourSearch& search, std::int64_t node, std::string& text)>;

// One kriging pass: reads the data, lets `prepare` set up the node writer over them, and
// writes every node's record to `outputName` in the folder, on `threads` threads.
GridRunStatus RunKrigingPass(const std::filesystem::path& folder, const KrigingInputs& inputs,
                             const std::string& outputName, unsigned threads,
                             const std::function<NodeWriter(const KrigingData& kept)>& prepare,
                             SearchMethod method = SearchMethod::Nearest);

// `method` lets a benchmark set the searches side by side; the output is the same.
GridRunStatus RunOrdinaryKriging(const std::filesystem::path& folder, unsigned threads,
                                 SearchMethod method = SearchMethod::Nearest);

}  // namespace gis
