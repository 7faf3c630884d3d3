/*
 * Carries the gridding runs' text files between memory and a work folder: parameter records,
 * sample data and results. ParameterFile keeps the first refused value as its failure, so callers
 * can chain reads with && and ask status() at the end. Data files go through ReadDataFileBytes and
 * then ParseDataFile for a run's filtered samples, or through ReadDataFileContents for a plain
 * read-back. On the way out ExchangeText builds the records in memory and WriteExchangeFile passes
 * the text to an OutputFile, which keeps the file only if close() succeeds. Failures come back as
 * a GridRunStatus.
 */
#include "platform/gis/ExchangeFiles.h"

#include "numerics/common/KeptDataFile.h"
#include "numerics/common/NodeRunner.h"
#include "numerics/common/RecordStretches.h"
#include "numerics/numbertext/NumberTextCore.h"

#include <charconv>
#include <sstream>
#include <system_error>

namespace gis {

using numerics::gridRunFailure;

bool NodeGrid::withinBound() const
{
    return numerics::isGridWithinBound(axes[0].count, axes[1].count, axes[2].count);
}

std::int64_t NodeGrid::nodeCount() const
{
    // The bound is tested before multiplying, so three large counts cannot overflow the 64-bit
    // product.
    if (!withinBound())
        return 0;
    return static_cast<std::int64_t>(axes[0].count) * axes[1].count * axes[2].count;
}

// Undoes the x-fastest numbering. On a grid of 4 by 3 by 2 nodes a layer holds 12, so index 17
// gives iz 1 with rest 5, then iy 1 and ix 1. The x and y counts must not be 0, since the code
// divides by them, and the index is not checked against the node count.
Point NodeGrid::node(std::int64_t index) const
{
    const std::int64_t nx = axes[0].count, nxy = nx * axes[1].count;
    const std::int64_t iz = index / nxy, rest = index % nxy;
    const std::int64_t iy = rest / nx, ix = rest % nx;
    return {axes[0].first + static_cast<double>(ix) * axes[0].spacing,
            axes[1].first + static_cast<double>(iy) * axes[1].spacing,
            axes[2].first + static_cast<double>(iz) * axes[2].spacing};
}

// A constructor has no status to return, so a refused name or a failed open sets failed_ and later
// reads return false at once. reader_ is given in_ before the file is opened, which needs in_ to
// be declared ahead of it in the class.
ParameterFile::ParameterFile(const std::filesystem::path& folder, const std::string& name)
    : reader_(in_, name)
{
    std::filesystem::path path;
    if (invalid_ = numerics::inputInFolder(folder, name, path); !invalid_.ok()) {
        failed_ = true;
        return;
    }
    in_.open(path);
    if (!in_) {
        invalid_ = gridRunFailure(GridRunFault::CannotOpen, name, 0, "cannot open the file");
        failed_ = true;
    }
}

// After a failed check no further record is consumed. Failures of the reader itself do not set
// failed_; status() then takes the reader's own status.
bool ParameterFile::read(std::initializer_list<RecordField> fields)
{
    return !failed_ && reader_.read(fields);
}

bool ParameterFile::skip(std::size_t count)
{
    // Taken as text: what is dropped need not be a number, only present.
    std::array<std::string, 9> v;
    // The length of an initializer_list is fixed where it is written, so each width needs its own
    // case. Another width, such as 5, fails the file.
    switch (count) {
    case 1:
        return read({&v[0]});
    case 2:
        return read({&v[0], &v[1]});
    case 3:
        return read({&v[0], &v[1], &v[2]});
    case 4:
        return read({&v[0], &v[1], &v[2], &v[3]});
    case 9:
        return read({&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]});
    default:
        return require(false, "unexpected record width");
    }
}

// Once the file has failed, even a true condition returns false, and a later false one does not
// replace the first message. The line named is the one last read, so a value has to be checked
// before the next record is read.
bool ParameterFile::require(bool condition, const std::string& what)
{
    if (condition || failed_)
        return condition && !failed_;
    invalid_ = gridRunFailure(GridRunFault::BadValue, reader_.fileName(), reader_.linesRead(), what);
    failed_ = true;
    return false;
}

// The && lets the check run only on values just read, so a failed read is not reported as a bad
// count. A count of 0 is accepted.
bool ParameterFile::readGridAxis(GridAxis& axis)
{
    return read({&axis.count, &axis.first, &axis.spacing})
           && require(axis.count >= 0, "the node count must not be negative");
}

bool ParameterFile::readDataLimits(SearchParameters& search)
{
    return read({&search.minimumData, &search.maximumData})
           && require(search.minimumData >= 0, "the minimum of data must not be negative")
           && require(search.maximumData >= 1, "the maximum of data must be at least 1");
}

bool ParameterFile::readOctantLimit(SearchParameters& search)
{
    return read({&search.octantLimit});
}

bool ParameterFile::readSearchRadius(SearchParameters& search)
{
    // Written as "greater than 0", the test also refuses a NaN, for which every comparison is
    // false.
    return read({&search.radius}) && require(search.radius > 0.0, "the search radius must be greater than 0");
}

bool ParameterFile::readSearchEllipsoid(SearchParameters& search)
{
    return read({&search.azimuth, &search.dip, &search.rotation, &search.horizontalRatio, &search.verticalRatio})
           && require(search.horizontalRatio > 0.0 && search.verticalRatio > 0.0,
                      "the search anisotropy must be greater than 0");
}

// The count and nugget are checked before anything else is read, so a failure names their own
// line. Each structure then takes two records. A count of 0 gives a model with a nugget alone. The
// model is filled as reading goes on, so after a false return it may hold only part of the
// structures.
bool ParameterFile::readModel(std::int32_t count, double nugget, VariogramModel& model)
{
    if (!require(count >= 0 && count <= static_cast<std::int32_t>(CovarianceField::kMaxStructures),
                 "the number of structures must lie between 0 and 4")
        || !require(nugget >= 0.0, "the nugget must not be negative"))
        return false;
    model.nugget = nugget;
    model.structures.clear();
    for (std::int32_t s = 0; s < count; ++s) {
        Structure structure;
        std::int32_t type = 0;
        if (!read({&type, &structure.range, &structure.contribution})
            || !require(type >= 1 && type <= 3, "the structure type must be 1, 2 or 3")
            || !require(structure.range > 0.0, "the range must be greater than 0")
            || !require(structure.contribution >= 0.0, "the sill contribution must not be negative"))
            return false;
        structure.type = static_cast<StructureType>(type);
        if (!read({&structure.azimuth, &structure.dip, &structure.rotation, &structure.horizontalRatio,
                   &structure.verticalRatio})
            || !require(structure.horizontalRatio > 0.0 && structure.verticalRatio > 0.0,
                        "the anisotropy must be greater than 0"))
            return false;
        model.structures.push_back(structure);
    }
    return true;
}

bool ParameterFile::readColumns(std::array<std::int32_t, 4>& columns)
{
    if (!read({&columns[0], &columns[1], &columns[2], &columns[3]}))
        return false;
    // Each column is checked by itself: 0 or 5 fails, a repeated number passes. ParseDataFile
    // relies on this range when it uses column - 1 as an index into a record of four.
    bool inRange = true;
    for (const std::int32_t c : columns)
        inRange = inRange && c >= 1 && c <= 4;
    return require(inRange, "the data columns must lie between 1 and 4");
}

namespace {

// True when the line holds exactly one value and it is a number.
bool isLoneNumber(std::string_view line)
{
    // The stream holds this one line, so the reader cannot take its second value from the next
    // record. Asking for two values is enough to tell a header from data.
    std::istringstream in{std::string(line)};
    numerics::FreeFormatReader reader(in);
    std::vector<numerics::FreeFormatValue> values;
    if (reader.read(2, values) != 1)
        return false;
    return numerics::toDouble(values[0].text).has_value();
}

}  // namespace

GridRunStatus ReadDataFileBytes(const std::filesystem::path& folder, const std::string& name, std::string& bytes)
{
    bytes.clear();
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, name, path); !status.ok())
        return status;
    switch (numerics::ReadWholeFile(path, bytes)) {
    case numerics::WholeFile::CannotOpen:
        return gridRunFailure(GridRunFault::CannotOpen, name, 0, "cannot open the data file");
    case numerics::WholeFile::CannotRead:
        return gridRunFailure(GridRunFault::CannotOpen, name, 0, "the data file cannot be read");
    case numerics::WholeFile::Read: break;
    }
    if (bytes.empty())
        return gridRunFailure(GridRunFault::EndOfFile, name, 1, "the data file is empty");
    return {};
}

GridRunStatus ParseDataFile(std::string_view bytes, const std::string& name, const std::array<std::int32_t, 4>& columns,
                            double minimum, double maximum, DataSet& data)
{
    data = {};
    // The header line is read as an empty line rather than dropped, so line numbers stay
    // those of the file.
    const std::size_t firstEnd = bytes.find('\n');
    if (isLoneNumber(bytes.substr(0, firstEnd)))
        bytes.remove_prefix(firstEnd == std::string_view::npos ? bytes.size() : firstEnd);

    // Writes only to its own `part` and just reads what it captures, so one stretch does not
    // depend on another.
    const auto readRecords = [&](std::string_view stretch, DataSet& part) -> GridRunStatus {
        numerics::MemoryInput in(stretch);
        numerics::RecordReader reader(in, name);
        std::array<double, 4> record{};
        for (;;) {
            const auto outcome = reader.next({&record[0], &record[1], &record[2], &record[3]});
            if (outcome == numerics::RecordReader::Outcome::Failed)
                return reader.status();
            if (outcome == numerics::RecordReader::Outcome::End)
                return {};
            // Columns count from 1. With columns 2, 1, 3, 4 the record 10 20 30 5 becomes position
            // (20, 10, 30) and value 5. Both limits are inclusive, so a maximum of 5 keeps it and
            // a maximum of 4 drops it.
            const double value = record[columns[3] - 1];
            if (value < minimum || value > maximum)
                continue;
            part.position.push_back({record[columns[0] - 1], record[columns[1] - 1], record[columns[2] - 1]});
            part.value.push_back(value);
        }
    };
    std::vector<DataSet> parts;
    if (GridRunStatus status = numerics::ReadInStretches(bytes, parts, readRecords); !status.ok())
        return status;
    // The parts are joined only after every stretch has succeeded, so a failure leaves `data`
    // empty. Joining them in sequence keeps position and value paired by index.
    std::size_t total = 0;
    for (const DataSet& part : parts)
        total += part.size();
    data.position.reserve(total);
    data.value.reserve(total);
    for (const DataSet& part : parts) {
        data.position.insert(data.position.end(), part.position.begin(), part.position.end());
        data.value.insert(data.value.end(), part.value.begin(), part.value.end());
    }
    return {};
}

namespace {

// Used for both a new file and an addition, so the two share one layout. Without depths z is not
// written.
void AppendRecords(ExchangeText& text, bool withDepth, std::span<const DataRecord> records)
{
    for (const DataRecord& r : records) {
        if (withDepth)
            text.line(r.x, r.y, r.z, r.value);
        else
            text.line(r.x, r.y, r.value);
    }
}

}  // namespace

GridRunStatus WriteDataFile(const std::filesystem::path& folder, const std::string& name,
                            const DataFileContents& contents)
{
    ExchangeText header;
    if (contents.header != 0)
        header.line(contents.header);
    // The records' numbers are formatted on every core, a stretch of records at a time, and
    // joined in their order: a map's drivers write the data of every sample again for each
    // contaminant and pass, and the text is the same whoever formats it.
    constexpr std::size_t kStretch = 1024;
    const std::span<const DataRecord> records(contents.records);
    // Rounds up so a last partial stretch counts: 2500 records give 3 stretches, the last holding
    // 452.
    const std::size_t stretches = (records.size() + kStretch - 1) / kStretch;
    std::string text = header.text();
    // 48 bytes per record is only a reservation; longer text still fits because the string grows.
    text.reserve(text.size() + 48 * records.size());
    struct Formatter {};
    // One thread is asked for up to 8 stretches, that is 8192 records. Formatter is empty because
    // each stretch builds its text in an ExchangeText of its own.
    std::vector<Formatter> formatters(numerics::ResolveThreadCount(stretches > 8 ? 0 : 1));
    numerics::EstimateNodesInOrder(
        static_cast<std::int64_t>(stretches), formatters,
        [&](Formatter&, std::int64_t stretch, std::string& out) {
            ExchangeText part;
            AppendRecords(part, contents.withDepth,
                          records.subspan(static_cast<std::size_t>(stretch) * kStretch,
                                          std::min(kStretch, records.size() - static_cast<std::size_t>(stretch) * kStretch)));
            out += part.text();
        },
        [&](const std::string& part) { text += part; });
    return WriteExchangeFile(folder, name, text);
}

GridRunStatus AppendDataRecords(const std::filesystem::path& folder, const std::string& name, bool withDepth,
                                std::span<const DataRecord> records)
{
    std::filesystem::path path;
    if (GridRunStatus status = numerics::pathInFolder(folder, name, path); !status.ok())
        return status;
    ExchangeText text;
    AppendRecords(text, withDepth, records);
    // Append mode keeps the samples already there, which OutputFile would truncate. Binary mode
    // keeps the CR LF as built; Windows text mode would add a second CR.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out)
        out.write(text.text().data(), static_cast<std::streamsize>(text.text().size()));
    // Closing flushes the buffer, so the stream is tested afterwards; a failed open or write still
    // shows in fail().
    out.close();
    if (out.fail())
        return gridRunFailure(GridRunFault::CannotWrite, name, 0, "cannot add to the file");
    return {};
}

// Without depths a first line is always taken as a record, never as a header. If a record fails,
// the ones read before it stay in `contents`.
GridRunStatus ReadDataFileContents(const std::filesystem::path& folder, const std::string& name, bool withDepth,
                                   DataFileContents& contents)
{
    contents = {};
    contents.withDepth = withDepth;
    std::filesystem::path path;
    if (GridRunStatus status = numerics::inputInFolder(folder, name, path); !status.ok())
        return status;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return gridRunFailure(GridRunFault::CannotOpen, name, 0, "cannot open the data file");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t firstEnd = text.find('\n');
    if (withDepth && isLoneNumber(std::string_view(text).substr(0, firstEnd))) {
        std::istringstream first(text.substr(0, firstEnd));
        numerics::RecordReader header(first, name);
        if (!header.read({&contents.header}))
            return header.status();
        // Only the text before the line end is cut, so the header becomes an empty line and later
        // failures keep the file's line numbers.
        text.replace(0, firstEnd == std::string::npos ? text.size() : firstEnd, "");
    }
    std::istringstream in(std::move(text));
    numerics::RecordReader reader(in, name);
    for (;;) {
        DataRecord r;
        const auto outcome = withDepth ? reader.next({&r.x, &r.y, &r.z, &r.value}) : reader.next({&r.x, &r.y, &r.value});
        if (outcome == numerics::RecordReader::Outcome::Failed)
            return reader.status();
        if (outcome == numerics::RecordReader::Outcome::End)
            return {};
        contents.records.push_back(r);
    }
}

ExchangeText& ExchangeText::ellipsoid(const SearchParameters& search)
{
    return line(search.azimuth, search.dip, search.rotation, search.horizontalRatio, search.verticalRatio);
}

ExchangeText& ExchangeText::structures(const VariogramModel& model)
{
    for (const Structure& s : model.structures) {
        line(static_cast<std::int32_t>(s.type), s.range, s.contribution);
        line(s.azimuth, s.dip, s.rotation, s.horizontalRatio, s.verticalRatio);
    }
    return *this;
}

// `first` belongs to the line() call and passes through each put, so line(3, 10) gives "3 10" with
// no blank at either end.
void ExchangeText::separate(bool& first)
{
    if (!first)
        text_ += ' ';
    first = false;
}

void ExchangeText::put(bool& first, double value)
{
    separate(first);
    text_ += numbertext::NumberToText(value);
}

void ExchangeText::put(bool& first, std::int32_t value)
{
    put(first, static_cast<std::int64_t>(value));
}

void ExchangeText::put(bool& first, std::int64_t value)
{
    separate(first);
    text_ += std::to_string(value);
}

void ExchangeText::put(bool& first, Quoted value)
{
    separate(first);
    text_ += '\'';
    text_ += value.name;
    text_ += '\'';
}

void ExchangeText::put(bool& first, Verbatim value)
{
    separate(first);
    text_ += value.text;
}

GridRunStatus WriteExchangeFile(const std::filesystem::path& folder, const std::string& name, std::string_view text)
{
    std::filesystem::path path;
    if (GridRunStatus status = numerics::pathInFolder(folder, name, path); !status.ok())
        return status;
    OutputFile file;
    if (GridRunStatus status = file.open(path, name); !status.ok())
        return status;
    // The result is not tested here because the stream remembers a failed write and close()
    // reports it.
    file.write(text);
    return file.close();
}

// open_ is still true only if no close() succeeded. The stream is closed before the removal
// because Windows does not normally delete an open file, and the error_code overload keeps the
// destructor from throwing.
OutputFile::~OutputFile()
{
    if (open_) {
        out_.close();
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

// An existing file is emptied at once, so its old content is lost even if the run fails later.
// open_ is set only after success, so a file that could not be opened is not removed.
GridRunStatus OutputFile::open(const std::filesystem::path& path, std::string name)
{
    path_ = path;
    name_ = std::move(name);
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_)
        return gridRunFailure(GridRunFault::CannotWrite, name_, 0, "cannot create the file");
    open_ = true;
    return {};
}

// Some write errors, such as a full disk, may appear only when the buffer is flushed here. On
// failure open_ stays true, which leaves the removal to the destructor.
GridRunStatus OutputFile::close()
{
    out_.close();
    if (out_.fail())
        return gridRunFailure(GridRunFault::CannotWrite, name_, 0, "cannot write the file");
    open_ = false;
    return {};
}

void AppendNumber(std::string& text, double value)
{
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // the conversion always fits and `ec` needs no test.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

void RemoveStaleOutput(const std::filesystem::path& path)
{
    // A file that does not exist is no error to remove; other errors are dropped as well.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace gis
