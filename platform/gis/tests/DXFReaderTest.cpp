/*
 * Composes small DXF drawings as text, writes them to a temporary folder and checks what DXFCount,
 * DXFLoad and DXFRead make of them. The text helpers each yield one entity, Drawing wraps them in
 * sections, and Load runs the count first because the caller must size the record buffer from it.
 * The tests cover geometry, extents, progress reports and the refusal of damaged input.
 */
#include "platform/gis/DXFReader.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using gis::DXFCount;
using gis::DXFLoad;

// A DXF text file from "code\nvalue" groups: a HEADER, the given ENTITIES and the end marker.
std::string Drawing(const std::string& entities, const std::string& blocks = {})
{
    std::string text = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
    if (!blocks.empty())
        text += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return text + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// std::to_string writes six decimals, so 0 becomes "0.000000"; the truncation case further down
// searches for that exact text.
std::string Line(double x1, double y1, double x2, double y2)
{
    return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n30\n0.0\n11\n" +
        std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n31\n0.0\n";
}

// Group 90 announces the number of vertices and 70 the closed flag. The zero bulge (42) after each
// vertex keeps the segments straight.
std::string LwPolyline(const std::vector<std::pair<double, double>>& points, bool closed)
{
    std::string text = "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(points.size()) + "\n70\n" + (closed ? "1" : "0") + "\n";
    for (const auto& [x, y] : points)
        text += "10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n42\n0.0\n";
    return text;
}

// The older form, with each vertex as an entity of its own up to SEQEND. The 10/20/30 groups of
// the POLYLINE itself are not a vertex: a reader that took them for one would add a segment from
// the origin.
std::string Polyline(const std::vector<std::pair<double, double>>& points, bool closed)
{
    std::string text = std::string("0\nPOLYLINE\n8\n0\n66\n1\n70\n") + (closed ? "1" : "0") + "\n10\n0\n20\n0\n30\n0\n";
    for (const auto& [x, y] : points)
        text += "0\nVERTEX\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n30\n0\n";
    return text + "0\nSEQEND\n8\n0\n";
}

// Each segment is x1, y1, x2, y2 and the extents are minX, minY, maxX, maxY. Both stay empty when
// the drawing has no segments.
struct Loaded {
    std::vector<std::vector<double>> segments;
    std::vector<double> extents;
};

Loaded Load(const testsupport::TempFolder& folder, const std::string& text)
{
    const QString path = folder.write("drawing.dxf", QByteArray::fromStdString(text));
    const gis::DXFStatus count = DXFCount(path.toStdString());
    EXPECT_TRUE(count.ok) << count.message;
    // Four numbers per segment and four more for the extents, so 3 segments need 16. The -99
    // filler makes an unwritten record show up in the comparisons.
    std::vector<double> records(4 * (count.value + 1), -99);
    const gis::DXFStatus load = DXFLoad(path.toStdString(), records);
    EXPECT_TRUE(load.ok) << load.message;
    Loaded loaded;
    // With nothing loaded there is no extents record, and the slicing below would start before the
    // buffer.
    if (load.value == 0)
        return loaded;
    EXPECT_EQ(load.value, count.value + 1);
    // The last record holds the extents, so the loop stops one short: with 3 records, 0 and 1 are
    // segments and numbers 8 to 11 are the extents.
    for (long k = 0; k + 1 < load.value; ++k)
        loaded.segments.push_back({records.begin() + 4 * k, records.begin() + 4 * k + 4});
    loaded.extents.assign(records.begin() + 4 * (load.value - 1), records.begin() + 4 * load.value);
    return loaded;
}

using Segs = std::vector<std::vector<double>>;

// Segments are expected in file order, and a closed polyline gains one more from its last vertex
// back to its first. Lines mixed with a circle and a text must come through alone.
TEST(DXFReader, SegmentsOfLinesAndPolylines)
{
    testsupport::TempFolder folder;
    struct Case {
        const char* name;
        std::string entities;
        Segs expected;
    };
    const std::vector<Case> cases = {
        {"line", Line(1, 2, 3, 4), {{1, 2, 3, 4}}},
        {"open lwpolyline", LwPolyline({{0, 0}, {1, 0}, {1, 1}}, false), {{0, 0, 1, 0}, {1, 0, 1, 1}}},
        {"closed lwpolyline", LwPolyline({{0, 0}, {1, 0}, {1, 1}}, true), {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 0}}},
        {"closed polyline", Polyline({{5, 5}, {6, 5}, {6, 7}}, true), {{5, 5, 6, 5}, {6, 5, 6, 7}, {6, 7, 5, 5}}},
        {"open polyline then line", Polyline({{5, 5}, {6, 5}}, false) + Line(9, 9, 8, 8), {{5, 5, 6, 5}, {9, 9, 8, 8}}},
        {"other entities ignored", "0\nCIRCLE\n10\n0\n20\n0\n40\n5\n" + Line(1, 1, 2, 2) + "0\nTEXT\n10\n0\n20\n0\n1\nhi\n",
         {{1, 1, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Load(folder, Drawing(c.entities)).segments, c.expected);
    }
}

TEST(DXFReader, OneReadingGivesSegmentsExtentsAndRisingProgressToTheEnd)
{
    testsupport::TempFolder folder;
    std::string entities;
    // Each turn adds one line and one polyline segment, so the line of turn k lands at index 2k.
    for (int k = 0; k < 20000; ++k)
        entities += Line(k, -k, k + 1, 2 * k) + LwPolyline({{0, 0}, {1, 0}}, false);
    const QString path = folder.write("d.dxf", QByteArray::fromStdString(Drawing(entities)));
    std::vector<double> told;
    gis::DXFLines lines;
    const gis::DXFStatus read = gis::DXFRead(path.toStdString(), lines, [&](double f) { told.push_back(f); });
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(read.value, 40000);
    ASSERT_EQ(lines.segments.size(), 40000u);
    // Index 2 is the line of turn 1, which starts at x = 1.
    EXPECT_EQ(lines.segments[2].x1, 1);
    // The last turn, k = 19999, sets three of the extremes: y1 = -19999, x2 = 20000 and y2 =
    // 39998. The smallest x is 0, from the first turn.
    EXPECT_EQ((std::vector<double>{lines.minX, lines.minY, lines.maxX, lines.maxY}),
              (std::vector<double>{0, -19999, 20000, 39998}));
    // Reports must be frequent enough to follow, yet far fewer than the 40000 segments.
    ASSERT_GE(told.size(), 20u);
    EXPECT_LE(told.size(), 101u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), 1.0);

    // This line has no end point. As lines still holds the good drawing, the empty result shows
    // that a failed read clears it.
    const QString bad = folder.write("bad.dxf", QByteArray::fromStdString(Drawing("0\nLINE\n10\n0\n20\n0\n")));
    EXPECT_FALSE(gis::DXFRead(bad.toStdString(), lines).ok);
    EXPECT_TRUE(lines.segments.empty());
}

// The line inside the block reaches to 500 both ways, so reading it would change both the segment
// count and the extents. The extremes come from different ends: x = -1 and y = 7 from the line's
// end, y = -2 from its start, x = 10 from the polyline's first vertex.
TEST(DXFReader, ExtentsCoverEveryEndAndBlocksAreLeftOut)
{
    testsupport::TempFolder folder;
    const std::string block = "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n" + Line(-500, -500, 500, 500) + "0\nENDBLK\n";
    const Loaded loaded = Load(folder, Drawing(Line(3, -2, -1, 7) + LwPolyline({{10, 1}, {4, 0.5}}, false), block));
    EXPECT_EQ(loaded.segments.size(), 2u);
    EXPECT_EQ(loaded.extents, (std::vector<double>{-1, -2, 10, 7}));
}

// There is room for one record, yet the load must report 0 records and not a lone extents record.
TEST(DXFReader, DrawingWithoutLinesFillsNothing)
{
    testsupport::TempFolder folder;
    const QString path = folder.write("empty.dxf", QByteArray::fromStdString(Drawing("0\nCIRCLE\n10\n0\n20\n0\n40\n1\n")));
    EXPECT_EQ(DXFCount(path.toStdString()).value, 0);
    std::vector<double> records(4, -99);
    const gis::DXFStatus load = DXFLoad(path.toStdString(), records);
    EXPECT_TRUE(load.ok);
    EXPECT_EQ(load.value, 0);
}

TEST(DXFReader, BadFilesAreRefusedNamingFileAndCause)
{
    testsupport::TempFolder folder;
    const std::string good = Drawing(Line(0, 0, 1, 1) + LwPolyline({{0, 0}, {2, 2}}, false));
    struct Case {
        const char* name;
        std::string text;
        const char* cause;
    };
    // The first cut keeps "20\n" but not the value after it, and the second drops the four
    // characters "EOF\n". The binary marker is given an explicit length of 22 because it ends in a
    // zero byte.
    const std::vector<Case> cases = {
        {"truncated mid-group", good.substr(0, good.find("20\n0.000000\n42") + 3), "incomplete"},
        {"truncated before EOF", good.substr(0, good.size() - 4), "incomplete"},
        {"not DXF", "hello world\nthis is text\n", "where a group code belongs"},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "junk", "binary DXF"},
        {"coordinate not a number", Drawing("0\nLINE\n10\nabc\n20\n0\n11\n1\n21\n1\n"), "not a number"},
        {"line without end", Drawing("0\nLINE\n10\n0\n20\n0\n"), "lacks a coordinate"},
        // A bulge before any vertex and a vertex count far beyond the vertices given are what
        // make a careless reader write outside its vertex table.
        {"bulge before vertex", Drawing("0\nLWPOLYLINE\n90\n2\n42\n1\n10\n0\n20\n0\n10\n1\n"), "without its y"},
        {"y without x", Drawing("0\nLWPOLYLINE\n90\n2\n20\n1\n10\n0\n20\n0\n"), "without its vertex"},
        {"code out of range", Drawing("99999\nx\n"), "where a group code belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.write("bad.dxf", QByteArray::fromStdString(c.text));
        const gis::DXFStatus count = DXFCount(path.toStdString());
        EXPECT_FALSE(count.ok);
        EXPECT_NE(count.message.find(path.toStdString()), std::string::npos) << count.message;
        EXPECT_NE(count.message.find(c.cause), std::string::npos) << count.message;
        // Room for 16 records, so a refusal here cannot come from a short buffer.
        std::vector<double> records(64, 0);
        EXPECT_FALSE(DXFLoad(path.toStdString(), records).ok);
    }
}

// The count claims 2147483647 vertices but three follow. The closing segment must run from the
// third vertex to the first, so closing has to go by the vertices read and not by the announced
// count.
TEST(DXFReader, HugeVertexCountReadsOnlyTheVerticesGiven)
{
    testsupport::TempFolder folder;
    const Loaded loaded =
        Load(folder, Drawing("0\nLWPOLYLINE\n90\n2147483647\n70\n1\n10\n0\n20\n0\n10\n4\n20\n0\n10\n4\n20\n3\n"));
    EXPECT_EQ(loaded.segments, (Segs{{0, 0, 4, 0}, {4, 0, 4, 3}, {4, 3, 0, 0}}));
}

TEST(DXFReader, MissingFileAndFolderAreRefused)
{
    testsupport::TempFolder folder;
    const gis::DXFStatus missing = DXFCount(folder.file("nowhere.dxf").toStdString());
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("does not exist"), std::string::npos);
    EXPECT_FALSE(DXFCount(folder.path().toStdString()).ok);
}

// Two segments and the extents need 12 numbers and 8 are offered. The untouched -99 values show
// that the refusal comes before anything is written.
TEST(DXFReader, LoadRefusesFewerRecordsThanTheFileNeeds)
{
    testsupport::TempFolder folder;
    const QString path = folder.write("d.dxf", QByteArray::fromStdString(Drawing(Line(0, 0, 1, 1) + Line(1, 1, 2, 2))));
    std::vector<double> records(8, -99); // room for one segment and the extents, the file has two
    const gis::DXFStatus load = DXFLoad(path.toStdString(), records);
    EXPECT_FALSE(load.ok);
    EXPECT_EQ(records, std::vector<double>(8, -99));
}

} // namespace
