#include "numerics/common/KeptDataFile.h"
#include "numerics/common/RecordReader.h"
#include "numerics/common/RecordStretches.h"
#include "numerics/common/tests/ExchangeFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using numerics::GridRunStatus;
using numerics::RecordReader;

// Records of two numbers, as the routines read their data files.
GridRunStatus ReadPairs(std::string_view bytes, std::vector<double>& values)
{
    numerics::MemoryInput in(bytes);
    RecordReader reader(in, "temp.dat");
    double a = 0, b = 0;
    for (;;) {
        const auto outcome = reader.next({&a, &b});
        if (outcome == RecordReader::Outcome::Failed)
            return reader.status();
        if (outcome == RecordReader::Outcome::End)
            return {};
        values.push_back(a);
        values.push_back(b);
    }
}

// A file of some megabytes read a stretch at a time on four threads gives what it gives read
// at once, to the value and to the failure and its line: records of one line each, records
// that run on into a second line (a stretch may end inside one), blank lines, a bad value.
TEST(ReadInStretches, GivesWhatTheWholeFileReadAtOnceGives)
{
    const auto file = [](int records, const char* between, int badAt, const char* tail) {
        std::string text;
        for (int i = 0; i < records; ++i) {
            text += std::to_string(i) + between + (i == badAt ? "x" : std::to_string(-i)) + "\r\n";
            if (i % 1000 == 999)
                text += "\n";
        }
        return text + tail;
    };
    const struct {
        const char* what;
        std::string bytes;
        bool inStretches;
    } cases[] = {
        {"a record a line", file(300000, " ", -1, ""), true},
        // Long first lines: a cut lands inside a record, and the file is read again at once.
        {"every record on two lines", file(300000, "                                        \n", -1, ""), false},
        {"a bad value near the end", file(300000, " ", 299990, ""), false},
        {"a file that ends inside a record", file(300000, " ", -1, "7\n"), false},
        {"a last line without its end", file(300000, " ", -1, "7 8"), true},
        {"a small file", file(100, " ", -1, ""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> whole;
        const GridRunStatus wholeStatus = ReadPairs(c.bytes, whole);
        std::vector<std::vector<double>> parts;
        const GridRunStatus status = numerics::ReadInStretches(c.bytes, parts, ReadPairs, 4);
        EXPECT_EQ(status.ok(), wholeStatus.ok());
        EXPECT_EQ(status.fault, wholeStatus.fault);
        EXPECT_EQ(status.line, wholeStatus.line);
        EXPECT_EQ(status.message, wholeStatus.message);
        if (!wholeStatus.ok())
            continue;
        std::vector<double> joined;
        for (const std::vector<double>& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        EXPECT_EQ(joined, whole);
        EXPECT_EQ(parts.size() > 1, c.inStretches);
    }
}

}  // namespace

namespace {

class KeptDataFileTest : public numerics::testing::ExchangeFolder {};

// The kept data are taken over only for a file of the very bytes they were built from, however
// long it is: a byte changed anywhere, a file longer or shorter, and a file that is not there all
// build afresh.
TEST_F(KeptDataFileTest, TakesOverOnlyForTheVeryBytes)
{
    std::string bytes;
    for (int i = 0; bytes.size() < (std::size_t(1) << 20); ++i)
        bytes += std::to_string(i * 7.25) + " " + std::to_string(i % 13) + "\n";
    numerics::KeptDataFile<int, std::string> kept;
    kept.keep(bytes, 3, std::make_shared<const std::string>("built"));
    struct Case {
        const char* what;
        std::string file;
        int reading;
        bool takenOver;
    };
    std::string first = bytes, middle = bytes, last = bytes;
    first[0] = 'x';
    middle[bytes.size() / 2 + 1] ^= 1;
    last.back() = ' ';
    const std::vector<Case> cases{
        {"the same bytes", bytes, 3, true},
        {"read another way", bytes, 4, false},
        {"the first byte changed", first, 3, false},
        {"a byte in the middle changed", middle, 3, false},
        {"the last byte changed", last, 3, false},
        {"one byte more", bytes + "\n", 3, false},
        {"one byte less", bytes.substr(0, bytes.size() - 1), 3, false},
        {"empty", "", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("temp.dat", c.file);
        const auto found = kept.find(path("temp.dat"), c.reading);
        EXPECT_EQ(found != nullptr, c.takenOver);
        EXPECT_EQ(found != nullptr, kept.find(c.file, c.reading) != nullptr);
    }
    EXPECT_EQ(kept.find(path("none.dat"), 3), nullptr);
}

}  // namespace
