/*
 * Turns a text file of scattered data into a text grid. The names and extents are checked before
 * any file is opened, then the data are read and triangulated, and only then is the output
 * created. Rows are computed a band at a time by several threads into one buffer, which the
 * calling thread then writes out in order, so the thread count does not show in the file.
 * Exceptions from reading, gridding or writing become a status, and an output already created is
 * removed.
 */
#include "platform/nubrel/nngridr1.h"

#include "platform/nubrel/SibsonInterpolator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <exception>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace nubrel {

namespace {

using numerics::gridRunFailure;

// A name of a file inside the work folder: nothing that could reach outside it.
bool isPlainFileName(const char* name)
{
    if (name == nullptr)
        return false;
    const std::string_view text(name);
    return !text.empty() && text != "." && text != ".." && text.find_first_of("/\\:") == std::string_view::npos;
}

// The carriage return is included because the data file is opened in binary mode, where a CRLF
// line keeps it at the end.
bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r';
}

// from_chars takes no leading plus sign, so one is removed first. The whole token has to be used
// up: "1O" stops after the 1 and gives nothing, as do "nan" and numbers beyond the range of a
// double.
std::optional<double> toNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Appends one site for each line with data and stops at the first bad line, reporting its number
// counted from 1. Blank lines are skipped but still counted, so the number matches the position in
// the file.
GridRunStatus readSites(const std::filesystem::path& path, const std::string& name, std::vector<Site>& sites)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return gridRunFailure(GridRunFault::CannotOpen, name, 0, "cannot open the file");
    std::vector<double> numbers;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        numbers.clear();
        for (std::size_t i = 0; i < line.size();) {
            if (isSeparator(line[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < line.size() && !isSeparator(line[end]))
                ++end;
            const std::string_view token(line.data() + i, end - i);
            const std::optional<double> number = toNumber(token);
            if (!number)
                return gridRunFailure(GridRunFault::BadValue, name, lineNumber,
                                      "\"" + std::string(token) + "\" is not a number");
            numbers.push_back(*number);
            i = end;
        }
        if (numbers.empty())
            continue;
        if (numbers.size() < 3)
            return gridRunFailure(GridRunFault::BadValue, name, lineNumber, "a datum needs x, y and a value");
        // Numbers between the second and the last are dropped: "-10 -10 0 100" gives the site
        // (-10, -10) with the value 100.
        sites.push_back({numbers[0], numbers[1], numbers.back()});
    }
    // getline ends the loop both at the end of the file and on a read error; bad() tells them
    // apart, so a half-read file is not gridded.
    if (in.bad())
        return gridRunFailure(GridRunFault::CannotOpen, name, lineNumber, "the file could not be read to its end");
    return {};
}

// Cells along one axis; none when the extent and step do not describe a grid.
std::optional<std::int64_t> cellCount(double low, double high, double step)
{
    if (!std::isfinite(low) || !std::isfinite(high) || !(step > 0.0) || !std::isfinite(step))
        return std::nullopt;
    // From 100 to 115 with a step of 5 there are 3 cells; an extent that is no whole multiple of
    // the step goes to the nearest count. A reversed or empty extent comes out below 1 and gives
    // no grid.
    const double cells = std::round((high - low) / step);
    if (!(cells >= 1.0) || cells > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int64_t>(cells);
}

// The shortest text that reads back to the same double, with the capital exponent letter
// every reader of the exchange files takes ("1.5E-07").
void appendNumber(std::string& text, double value)
{
    std::array<char, 32> buffer{};
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::replace(buffer.data(), end, 'e', 'E');
    text.append(buffer.data(), end);
}

// Runs body(i) for i in [0, count) on up to `threads` threads.
template <class Body>
void parallelFor(std::size_t count, unsigned threads, const Body& body)
{
    std::atomic<std::size_t> next{0};
    std::mutex guard;
    std::exception_ptr failure;
    auto work = [&] {
        // An exception leaving a thread's function would end the program, so it is caught here.
        // The first one is kept for the caller, and setting next to count makes the other threads
        // stop after their current index.
        try {
            for (std::size_t i = next++; i < count; i = next++)
                body(i);
        } catch (...) {
            const std::lock_guard lock(guard);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    {
        // The block ends with the jthread destructors joining the pool, so failure is read only
        // after every thread has finished, and the locals the threads use outlive them.
        std::vector<std::jthread> pool;
        try {
            // Starts at 1 because the calling thread works too; a count of 1 starts no thread.
            for (unsigned t = 1; t < threads && t < count; ++t)
                pool.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads only take longer.
        }
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace

GridRunStatus nngridr1(const std::filesystem::path& folder, const char* dataFile, const char* outFile, double xmin,
                       double xmax, double xstep, double ymin, double ymax, double ystep, std::int32_t, std::int32_t,
                       std::int32_t, unsigned threads)
{
    if (!isPlainFileName(dataFile))
        return gridRunFailure(GridRunFault::CannotOpen, dataFile ? dataFile : "", 0,
                              "the data file must be named without a folder");
    if (!isPlainFileName(outFile))
        return gridRunFailure(GridRunFault::CannotWrite, outFile ? outFile : "", 0,
                              "the output file must be named without a folder");
    const std::optional<std::int64_t> columns = cellCount(xmin, xmax, xstep);
    if (!columns)
        return gridRunFailure(GridRunFault::BadGrid, outFile, 0, "the x extent and step give no columns");
    const std::optional<std::int64_t> rows = cellCount(ymin, ymax, ystep);
    if (!rows)
        return gridRunFailure(GridRunFault::BadGrid, outFile, 0, "the y extent and step give no rows");

    const std::filesystem::path outPath = folder / outFile;
    // Set once the output is open, so a run that fails earlier does not delete a file already
    // there under that name.
    bool created = false;
    // A failed run leaves no output behind, so no reader takes a partial grid for a whole.
    auto discardOutput = [&] {
        // The error_code overload reports a failed removal without throwing. The stream is closed
        // by then: by close() after a write failure, by unwinding in the handlers.
        std::error_code ignored;
        if (created)
            std::filesystem::remove(outPath, ignored);
    };
    try {
        std::vector<Site> sites;
        if (GridRunStatus status = readSites(folder / dataFile, dataFile, sites); !status.ok())
            return status;
        const SibsonInterpolator interpolator(sites);

        // The grid is computed and written a band of rows at a time, so memory does not
        // grow with the grid.
        const auto nx = static_cast<std::size_t>(*columns);
        const auto ny = static_cast<std::size_t>(*rows);
        // About 65536 cells a band, but at least one row and no more than the grid has: 44 columns
        // allow 1489 rows, 100000 columns just one.
        const std::size_t bandRows = std::clamp<std::size_t>((std::size_t{1} << 16) / nx, 1, ny);
        std::vector<double> band(bandRows * nx);
        const unsigned workers = threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());

        std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
        if (!out)
            return gridRunFailure(GridRunFault::CannotWrite, outFile, 0, "cannot create the file");
        created = true;
        std::string text = "natural neighbour grid\ncolumns " + std::to_string(nx) + "\nrows " + std::to_string(ny)
                           + "\nx-min ";
        appendNumber(text, xmin);
        text += "\ny-min ";
        appendNumber(text, ymin);
        text += "\nno-value ";
        appendNumber(text, kNoValue);
        text += '\n';
        out << text;

        // Row r counts from the top: grid row ny - r.
        for (std::size_t first = 0; first < ny && out; first += bandRows) {
            const std::size_t count = std::min(bandRows, ny - first);
            // Each index fills its own nx cells of the band, so the threads need no lock, and the
            // text is made only once all rows of the band are done.
            parallelFor(count, workers, [&](std::size_t i) {
                // With 3 rows the top one gets 2.5; from a ymin of 100 with a step of 5 its
                // centres lie at y = 112.5.
                const double rowFromBottom = static_cast<double>(ny - (first + i)) - 0.5;
                interpolator.row(ymin + rowFromBottom * ystep, xmin, xstep,
                                 std::span<double>(band.data() + i * nx, nx), kNoValue);
            });
            for (std::size_t i = 0; i < count; ++i) {
                text.clear();
                for (std::size_t j = 0; j < nx; ++j) {
                    if (j > 0)
                        text += ' ';
                    appendNumber(text, band[i * nx + j]);
                }
                text += '\n';
                out << text;
            }
        }
        // Closing flushes what is still buffered, so a late write error, such as a full disk,
        // shows in the test that follows, as does one that ended the loop early.
        out.close();
        if (!out) {
            discardOutput();
            return gridRunFailure(GridRunFault::CannotWrite, outFile, 0, "the file could not be written");
        }
        return {};
    } catch (const std::bad_alloc&) {
        discardOutput();
        return gridRunFailure(GridRunFault::OutOfMemory, dataFile, 0, "the data or the grid do not fit into memory");
    } catch (const std::exception& e) {
        // The triangulation refuses data it cannot handle by throwing; the caller gets a
        // status, never an exception.
        discardOutput();
        return gridRunFailure(GridRunFault::BadValue, dataFile, 0, std::string("the data cannot be gridded: ") + e.what());
    }
}

}  // namespace nubrel
