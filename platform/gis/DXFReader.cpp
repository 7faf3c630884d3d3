/*
 * Turns a DXF text file into flat line segments in three stages: the bytes are read whole, the
 * groups are checked and rewritten as a smaller DXF text of line work alone, and dxflib parses
 * that text into segments. The three public calls share this path, and a refusal at any stage
 * travels back as a cause that is joined to the file's name. Groups are views into the text read
 * first, so that text has to outlive the checking. Exceptions raised on the way are turned into
 * refusals too.
 */
#include "platform/gis/DXFReader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace gis {

namespace {

using Segment = DXFSegment;

struct Vertex {
    double x = 0, y = 0;
};

// A refusal of the file, with the cause (the file's name is put in front by the caller).
struct Refused {
    // Finishes the sentence that Named() begins, so it starts with a verb and ends with a full
    // stop: "is not a file."
    std::string cause;
};

// The reading's progress in whole percents. Each step of the reading takes its share of the
// way, measured on large files: taking the bytes in, checking the groups, then dxflib.
class Progress {
public:
    // These are points on the way from 0 to 1, not lengths: reading runs from 0 to 0.02, checking
    // from 0.02 to 0.2, and dxflib from 0.2 to 1.
    static constexpr double kRead = 0.02;
    static constexpr double kChecked = 0.2;

    // Keeps a reference, so the callback must outlive this object; an empty one turns reporting
    // off.
    explicit Progress(const DXFProgress& report) : report_(report) {}

    // The step from `start` to `end` of the way is `fraction` done.
    void At(double start, double end, double fraction)
    {
        if (!report_)
            return;
        // A quarter of the checking gives 0.02 + 0.18 * 0.25 = 0.065, which is cut to 6 percent
        // and reported as 0.06.
        const int percent = int((start + (end - start) * std::clamp(fraction, 0.0, 1.0)) * 100);
        // Passing on only a higher percent keeps the reports rising and limits them to 101 for a
        // whole reading, however often At() is called.
        if (percent > last_) {
            last_ = percent;
            report_(percent / 100.0);
        }
    }

private:
    const DXFProgress& report_;
    // Below zero, so that 0 percent is itself reported.
    int last_ = -1;
};

std::string Named(const std::filesystem::path& file) { return "The DXF file '" + file.string() + "'"; }

// The result is a view into the same characters and lives no longer than they do.
std::string_view Trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Makes text from the file fit for a one-line message: control characters become '?', and what
// exceeds 40 bytes is cut and marked with "...". Without the cast, bytes from 0x80 up would be
// negative where char is signed and turn into '?' as well.
std::string Shown(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    std::string shown;
    for (char c : text.substr(0, kLongest))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (text.size() > kLongest)
        shown += "...";
    return shown;
}

// One group: its code, its value as written, and the line of the code in the file.
struct Group {
    int code = 0;
    // Points into the text that ReadText() filled, which must stay in place as long as the group
    // is held.
    std::string_view value;
    long line = 0;
};

// Parses with from_chars, which ignores the locale, so the decimal sign is a point everywhere. It
// takes no leading '+', hence the removal by hand.
std::optional<double> Number(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5m" is no number; "inf" and "nan" do parse and are
    // turned away by isfinite.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// As Number(), for integers: "70.0" is refused because parsing stops at the point, and a value too
// big for long is refused as out of range.
std::optional<long> Whole(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The whole file as text, within the size limit.
std::optional<Refused> ReadText(const std::filesystem::path& file, std::string& text, Progress& progress)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status))
        return Refused{"does not exist."};
    // Checked before the file is opened, since opening a pipe that nobody writes would wait. A
    // symbolic link has already been followed by status().
    if (!std::filesystem::is_regular_file(status))
        return Refused{"is not a file."};
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return Refused{"cannot be read (" + ec.message() + ")."};
    // Comes before the allocation below, so an oversized file costs no memory. The shift by 20
    // turns bytes into megabytes for the message.
    if (size > kDXFMaximumFileBytes)
        return Refused{"is larger than " + std::to_string(kDXFMaximumFileBytes >> 20) + " MB, the largest DXF file read."};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Refused{"cannot be opened for reading."};
    text.assign(size, '\0');
    // Reading 4 MB at a time gives the progress something to report between pieces.
    constexpr std::uintmax_t kPiece = std::uintmax_t(4) << 20;
    // An empty file skips the loop, and with it the division by size; Tokenize() then refuses it
    // for lacking its end marker.
    for (std::uintmax_t done = 0; done < size;) {
        const std::uintmax_t piece = std::min(kPiece, size - done);
        in.read(text.data() + done, std::streamsize(piece));
        // A file that shrank after its size was taken yields a short piece and is refused rather
        // than padded with zero bytes.
        if (in.bad() || std::uintmax_t(in.gcount()) != piece)
            return Refused{"could not be read to its end."};
        done += piece;
        progress.At(0, Progress::kRead, double(done) / double(size));
    }
    return std::nullopt;
}

// Hands each group up to the end marker EOF to `accept`, in order, and stops at the first refusal.
// A file without that marker is incomplete.
template <class Accept>
std::optional<Refused> Tokenize(std::string_view text, Progress& progress, Accept&& accept)
{
    if (text.substr(0, 18) == "AutoCAD Binary DXF")
        return Refused{"is a binary DXF file; only DXF files written as text are read."};
    std::size_t position = 0;
    long lineNumber = 0;
    // Accepts lines ended by "\n" or "\r\n", and a last line with no ending. In that last case
    // position lands one past the size, which is why the test is >= and not ==.
    const auto nextLine = [&](std::string_view& line) {
        if (position >= text.size())
            return false;
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        line = text.substr(position, end - position);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        position = end + 1;
        ++lineNumber;
        return true;
    };
    std::string_view codeLine;
    while (nextLine(codeLine)) {
        const long codeLineNumber = lineNumber;
        if (codeLineNumber % 16384 == 1)
            progress.At(Progress::kRead, Progress::kChecked, double(position) / double(text.size()));
        const std::optional<long> code = Whole(codeLine);
        if (!code || *code < -5 || *code > 1071) {
            // A blank line at the very end is no damage; leaving the loop reports the missing end
            // marker instead, which is the truer cause.
            if (Trimmed(codeLine).empty() && position >= text.size())
                break;
            return Refused{"is not a DXF text file or is damaged: line " + std::to_string(codeLineNumber) + " holds '" +
                           Shown(codeLine) + "' where a group code belongs."};
        }
        std::string_view value;
        if (!nextLine(value))
            return Refused{"is incomplete: it ends after the group code on line " + std::to_string(codeLineNumber) + "."};
        // The end marker is handed over before the loop stops, because LineWork completes an
        // entity only when the next group of code 0 arrives.
        if (auto refused = accept(Group{int(*code), value, codeLineNumber}))
            return refused;
        // Only code 0 ends the file, so a text value "EOF" under another code does not. Whatever
        // follows the marker is not looked at.
        if (*code == 0 && Trimmed(value) == "EOF")
            return std::nullopt;
    }
    return Refused{"is incomplete: it ends before its end marker (EOF)."};
}

// Writes the line work of the ENTITIES section, checked, as a DXF text of its own: only the
// entities and groups that make segments, every number in one plain form and every vertex
// count matching the vertices given. dxflib then reads what was checked and nothing else.
class LineWork {
public:
    LineWork() { out_ << "0\nSECTION\n2\nENTITIES\n"; }

    // Takes the file's groups one by one; only the entity at hand is held.
    std::optional<Refused> Accept(const Group& g)
    {
        // The expectation lasts for one group: a name counts only directly after SECTION, and a
        // later group 2 is ordinary data.
        const bool sectionName = expectSectionName_;
        expectSectionName_ = false;
        if (g.code != 0) {
            if (sectionName && g.code == 2)
                section_ = std::string(Trimmed(g.value));
            else if (!entity_.empty())
                entity_.push_back(g);
            return std::nullopt;
        }
        // A group of code 0 starts something new, so the entity held so far is now complete and
        // can be checked and written.
        if (!entity_.empty()) {
            std::optional<Refused> refused = Entity(entity_);
            entity_.clear();
            if (refused)
                return refused;
        }
        const std::string_view kind = Trimmed(g.value);
        if (kind == "SECTION") {
            section_.clear();
            expectSectionName_ = true;
        } else if (kind == "ENDSEC" || kind == "EOF") {
            // A polyline never runs on past its section, even where its SEQEND is missing.
            EndSequence();
            section_.clear();
        } else if (section_ == "ENTITIES") {
            // Entities of other sections, such as those in BLOCKS, are not held, so their groups
            // are dropped one by one.
            entity_.push_back(g);
        }
        return std::nullopt;
    }

    // How many lines, polylines and vertices the checked text holds: what dxflib will hand on.
    std::size_t Items() const { return items_; }

    // The checked text, once the end marker has been accepted.
    std::string Finish()
    {
        // To be called once, as it appends the closing lines to the text each time.
        EndSequence();
        out_ << "0\nENDSEC\n0\nEOF\n";
        return out_.str();
    }

private:
    using Groups = std::span<const Group>;

    // Returns the first group with this code. Nothing is returned both for an absent value and for
    // an unreadable one; only the latter sets malformed, which lets the caller name the right
    // cause. The flag is never cleared here, so one check can follow several calls.
    static std::optional<double> Find(Groups entity, int code, bool& malformed)
    {
        for (const Group& g : entity.subspan(1))
            if (g.code == code) {
                std::optional<double> value = Number(g.value);
                malformed = malformed || !value;
                return value;
            }
        return std::nullopt;
    }

    // Absent flags count as 0, which means an open line.
    static long Flags(Groups entity, bool& malformed)
    {
        for (const Group& g : entity.subspan(1))
            if (g.code == 70) {
                const std::optional<long> value = Whole(g.value);
                malformed = malformed || !value;
                return value.value_or(0);
            }
        return 0;
    }

    static Refused Damaged(Groups entity, const std::string& what)
    {
        return Refused{"is damaged: the " + std::string(Trimmed(entity[0].value)) + " entity on line " +
                       std::to_string(entity[0].line) + " " + what + "."};
    }

    void WriteNumber(double value)
    {
        // to_chars writes the shortest digits that read back as the same double. The stream's
        // default of six digits would turn 4500000.25 into 4.5e+06 and move the point.
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out_.write(buffer, result.ptr - buffer);
        out_ << '\n';
    }
    void Point(int code, double x, double y)
    {
        out_ << code << '\n';
        WriteNumber(x);
        // The y code is the x code plus 10: 10 goes with 20, and 11 with 21.
        out_ << code + 10 << '\n';
        WriteNumber(y);
    }

    // May be called at any time; without an open polyline it writes nothing.
    void EndSequence()
    {
        if (polylineOpen_)
            out_ << "0\nSEQEND\n";
        polylineOpen_ = false;
    }

    std::optional<Refused> Entity(Groups entity)
    {
        const std::string_view kind = Trimmed(entity[0].value);
        // Any entity other than these two closes an open polyline, so a file that leaves out
        // SEQEND is still read, and later vertices do not join the wrong line.
        if (kind != "VERTEX" && kind != "SEQEND")
            EndSequence();
        bool malformed = false;
        if (kind == "LINE") {
            const auto x1 = Find(entity, 10, malformed), y1 = Find(entity, 20, malformed);
            const auto x2 = Find(entity, 11, malformed), y2 = Find(entity, 21, malformed);
            if (malformed)
                return Damaged(entity, "holds a coordinate that is not a number");
            if (!x1 || !y1 || !x2 || !y2)
                return Damaged(entity, "lacks a coordinate of its ends");
            out_ << "0\nLINE\n";
            ++items_;
            Point(10, *x1, *y1);
            Point(11, *x2, *y2);
        } else if (kind == "LWPOLYLINE") {
            const long flags = Flags(entity, malformed);
            std::vector<Vertex> vertices;
            // Enforces strict pairs: 10, 20, 10, 20 passes, while 10, 10 or a 20 with no 10 before
            // it is refused. No vertex can thus keep the placeholder y of 0.
            bool pendingY = false;
            for (const Group& g : entity.subspan(1)) {
                if (g.code != 10 && g.code != 20)
                    continue;
                const std::optional<double> value = Number(g.value);
                if (!value)
                    return Damaged(entity, "holds a coordinate that is not a number");
                if (g.code == 10) {
                    if (pendingY)
                        return Damaged(entity, "has a vertex without its y coordinate");
                    vertices.push_back(Vertex{*value, 0});
                    pendingY = true;
                } else {
                    if (!pendingY)
                        return Damaged(entity, "has a y coordinate without its vertex");
                    vertices.back().y = *value;
                    pendingY = false;
                }
            }
            if (malformed)
                return Damaged(entity, "holds flags that are not a whole number");
            if (pendingY)
                return Damaged(entity, "has a vertex without its y coordinate");
            if (vertices.empty())
                return std::nullopt;
            // The count comes from the vertices found, not from the file's own group 90. Of the
            // flags only the closed bit stays: 129 becomes 1.
            out_ << "0\nLWPOLYLINE\n90\n" << vertices.size() << "\n70\n" << (flags & 1) << '\n';
            items_ += 1 + vertices.size();
            for (const Vertex& v : vertices)
                Point(10, v.x, v.y);
        } else if (kind == "POLYLINE") {
            const long flags = Flags(entity, malformed);
            if (malformed)
                return Damaged(entity, "holds flags that are not a whole number");
            // Group 66 announces that vertices follow; the point of zeros is a placeholder, as the
            // coordinates come from the VERTEX entities.
            out_ << "0\nPOLYLINE\n66\n1\n70\n" << (flags & 1) << "\n10\n0\n20\n0\n30\n0\n";
            ++items_;
            polylineOpen_ = true;
        } else if (kind == "VERTEX") {
            // A vertex outside a polyline belongs to no line and is dropped without a refusal.
            if (!polylineOpen_)
                return std::nullopt;
            // With flags 16 or 128 the record is skipped below, while 192 (128 + 64) is a mesh's
            // real point and stays.
            const long flags = Flags(entity, malformed);
            const auto x = Find(entity, 10, malformed), y = Find(entity, 20, malformed);
            if (malformed)
                return Damaged(entity, "holds a value that is not a number");
            // Spline frame control points and the face records of a polyface mesh are not
            // points of the line.
            if ((flags & 16) || ((flags & 128) && !(flags & 64)))
                return std::nullopt;
            // Asked only after the skipped kinds are gone, so that those may lack coordinates.
            if (!x || !y)
                return Damaged(entity, "lacks a coordinate");
            out_ << "0\nVERTEX\n";
            ++items_;
            Point(10, *x, *y);
        } else if (kind == "SEQEND") {
            EndSequence();
        }
        return std::nullopt;
    }

    std::ostringstream out_;
    std::size_t items_ = 0;
    bool polylineOpen_ = false;
    std::string section_;
    bool expectSectionName_ = false;
    // Empty again once the end marker is accepted, so no view into the file's text remains after
    // that.
    std::vector<Group> entity_;
};

// Receives what dxflib reads and turns it into segments.
class SegmentCollector : public DL_CreationAdapter {
public:
    // At least 1 item is assumed, which keeps the progress from dividing by zero. The segments and
    // the progress are only referred to and must outlive the collector.
    SegmentCollector(std::vector<Segment>& segments, Progress& progress, std::size_t items)
        : segments_(segments), progress_(progress), items_(std::max<std::size_t>(items, 1))
    {
    }

    void addLine(const DL_LineData& d) override
    {
        Received();
        // An earlier polyline may still be waiting for its end; its segments go in first, which
        // keeps the order of the drawing.
        EndPolyline();
        segments_.push_back(Segment{d.x1, d.y1, d.x2, d.y2});
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        Received();
        EndPolyline();
        polylineOpen_ = true;
        closed_ = (d.flags & 1) != 0;
    }
    void addVertex(const DL_VertexData& d) override
    {
        Received();
        if (polylineOpen_)
            vertices_.push_back(Vertex{d.x, d.y});
    }
    void endSequence() override { EndPolyline(); }

    // Vertices A, B, C give AB and BC, plus CA if closed; a single vertex gives nothing. The state
    // is reset, so a second call adds nothing.
    void EndPolyline()
    {
        if (polylineOpen_) {
            for (std::size_t i = 1; i < vertices_.size(); ++i)
                segments_.push_back(Segment{vertices_[i - 1].x, vertices_[i - 1].y, vertices_[i].x, vertices_[i].y});
            // Two vertices closed onto each other would only draw their edge twice.
            if (closed_ && vertices_.size() >= 3)
                segments_.push_back(Segment{vertices_.back().x, vertices_.back().y, vertices_[0].x, vertices_[0].y});
        }
        polylineOpen_ = false;
        closed_ = false;
        vertices_.clear();
    }

private:
    void Received()
    {
        if (++received_ % 8192 == 0)
            progress_.At(Progress::kChecked, 1, double(received_) / double(items_));
    }

    std::vector<Segment>& segments_;
    Progress& progress_;
    std::size_t items_;
    std::size_t received_ = 0;
    std::vector<Vertex> vertices_;
    bool polylineOpen_ = false;
    bool closed_ = false;
};

// On a refusal segments may already hold part of the drawing, so callers must discard it.
std::optional<Refused> ReadSegments(const std::filesystem::path& file, std::vector<Segment>& segments,
                                    const DXFProgress& report = {})
{
    try {
        Progress progress(report);
        std::string text;
        if (auto refused = ReadText(file, text, progress))
            return refused;
        LineWork lineWork;
        if (auto refused = Tokenize(text, progress, [&](const Group& g) { return lineWork.Accept(g); }))
            return refused;
        // Swapping with an empty string really releases the file's bytes before dxflib starts,
        // where clear() could keep them allocated. It must come after Tokenize(), whose groups
        // point into them.
        std::string().swap(text);
        std::istringstream checked(lineWork.Finish());
        DL_Dxf dxf;
        SegmentCollector collector(segments, progress, lineWork.Items());
        if (!dxf.in(checked, &collector))
            return Refused{"could not be interpreted as a DXF drawing."};
        // The last polyline has no later entity to end it, and its segments would be lost without
        // this call.
        collector.EndPolyline();
        progress.At(Progress::kChecked, 1, 1);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        // Stands before the handler for std::exception, its base class, which would otherwise take
        // it.
        return Refused{"is too large to be read in the memory available."};
    } catch (const std::exception& e) {
        return Refused{std::string("could not be interpreted as a DXF drawing (") + e.what() + ")."};
    } catch (...) {
        return Refused{"could not be interpreted as a DXF drawing."};
    }
}

DXFStatus Failure(const std::filesystem::path& file, const Refused& refused)
{
    return DXFStatus{false, 0, Named(file) + " " + refused.cause};
}

} // namespace

DXFStatus DXFRead(const std::filesystem::path& file, DXFLines& lines, const DXFProgress& progress)
{
    lines = DXFLines{};
    if (auto refused = ReadSegments(file, lines.segments, progress)) {
        lines = DXFLines{};
        return Failure(file, *refused);
    }
    if (!lines.segments.empty()) {
        // Starting from the opposite extremes lets the first segment set all four bounds. lowest()
        // is needed because min() is the smallest positive double. A drawing without lines skips
        // this and still succeeds with a count of 0.
        lines.minX = lines.minY = std::numeric_limits<double>::max();
        lines.maxX = lines.maxY = std::numeric_limits<double>::lowest();
        for (const Segment& s : lines.segments) {
            lines.minX = std::min({lines.minX, s.x1, s.x2});
            lines.maxX = std::max({lines.maxX, s.x1, s.x2});
            lines.minY = std::min({lines.minY, s.y1, s.y2});
            lines.maxY = std::max({lines.maxY, s.y1, s.y2});
        }
    }
    return DXFStatus{true, long(lines.segments.size()), {}};
}

// Counts by a full reading, so it refuses just what DXFRead() refuses. The bounds record that
// DXFLoad() adds is not included: n lines need room for (n + 1) * 4 doubles.
DXFStatus DXFCount(const std::filesystem::path& file)
{
    std::vector<Segment> segments;
    if (auto refused = ReadSegments(file, segments))
        return Failure(file, *refused);
    return DXFStatus{true, long(segments.size()), {}};
}

DXFStatus DXFLoad(const std::filesystem::path& file, std::span<double> records)
{
    DXFLines lines;
    const DXFStatus read = DXFRead(file, lines);
    // With no lines there is no bounds record either: the count is 0 and records stays untouched.
    if (!read.ok || lines.segments.empty())
        return read;
    const std::size_t room = records.size() / 4;
    if (lines.segments.size() + 1 > room)
        return Failure(file, Refused{"holds " + std::to_string(lines.segments.size()) + " lines, more than the " +
                                     std::to_string(room > 0 ? room - 1 : 0) +
                                     " there is room for: it changed since its lines were counted."});
    std::size_t k = 0;
    for (const Segment& s : lines.segments)
        for (const double value : {s.x1, s.y1, s.x2, s.y2})
            records[k++] = value;
    // The bounds go last, directly after the lines, in the order minimum x, minimum y, maximum x,
    // maximum y.
    for (const double value : {lines.minX, lines.minY, lines.maxX, lines.maxY})
        records[k++] = value;
    // Counts records, not lines: 3 lines give 4.
    return DXFStatus{true, long(lines.segments.size() + 1), {}};
}

} // namespace gis
