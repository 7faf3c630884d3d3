#pragma once

#include "platform/gis/GisRoutines.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gis::testing {

// Parameter files as the drivers write them, one string per line (line n at index n-1),
// so a test changes the lines it is about and leaves the rest as written.
inline std::vector<std::string> KrigingParameterLines()
{
    return {"'temp.dat'", "1 2 3 4", "-1E+20 1E+20", "'kt3d.out'", "0", "'kt3d.dbg'",
            "1 5 1", "1 0 1", "1 1 1", "1 1 1", "1 64", "0", "100", "0 0 0 1 1", "0 2",
            "0 0 0 0 0 0 0 0 0", "0", "0", "4", "'extdrift.dat'", "4", "1 0", "1 10 1", "0 0 0 1 1"};
}

// Two cut-offs sharing a spherical model of range 10.
inline std::vector<std::string> IndicatorParameterLines()
{
    return {"'temp.dat'", "1 2 3 4", "'directik'", "-1E+20 1E+20", "ik3d11.out", "0", "'ik3d.dbg'",
            "1 5 1", "1 0 1", "1 1 1", "1 64", "100", "0 0 0 1 1", "0", "0 0", "1", "2",
            "2 .5 1 0", "1 10 1", "0 0 0 1 1", "3 .75 1 0", "1 10 1", "0 0 0 1 1"};
}

// Three cut-offs 1, 2, 3 over data between 0 and 5; option 1.
inline std::vector<std::string> PostProcessingParameterLines()
{
    return {"ik3d11.out", "'postik.out'", "1 1", "3", "1", "2", "3", "0 1 0", "'temp.dat'", "4 0 0 5", "0 5",
            "1 1", "1 1", "1 1", "100", "0", "1 1", "1 1", "1 1"};
}

// `lines` with line n replaced by text for each (n, text) of `changes`; lines beyond the
// end are added.
inline std::vector<std::string> Changed(std::vector<std::string> lines,
                                        const std::vector<std::pair<int, std::string>>& changes)
{
    for (const auto& [line, text] : changes) {
        if (line > static_cast<int>(lines.size()))
            lines.resize(static_cast<std::size_t>(line));
        lines[static_cast<std::size_t>(line - 1)] = text;
    }
    return lines;
}

class GisFolder : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    std::filesystem::path path(const std::string& name) const { return folder() / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    void writeLines(const std::string& name, const std::vector<std::string>& lines, const char* end = "\n") const
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        write(name, text);
    }
    // Data lines "x y z v" with the CR LF ends of the drivers.
    void writeData(const std::vector<std::array<double, 4>>& records, bool indicatorHeader = false) const
    {
        std::ostringstream text;
        text.precision(17);
        if (indicatorHeader)
            text << "4\r\n";
        for (const auto& r : records)
            text << r[0] << ' ' << r[1] << ' ' << r[2] << ' ' << r[3] << "\r\n";
        write("temp.dat", text.str());
    }

    // Every number of a file, in order, whatever separates them.
    std::vector<double> numbers(const std::string& name) const
    {
        std::ifstream in(path(name));
        std::vector<double> values;
        std::string token;
        for (char c; in.get(c);) {
            if (c == ',' || c == ' ' || c == '\n' || c == '\r') {
                if (!token.empty())
                    values.push_back(std::stod(token));
                token.clear();
            } else {
                token += c;
            }
        }
        if (!token.empty())
            values.push_back(std::stod(token));
        return values;
    }
    std::string text(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A failed run names the file and line and leaves no output.
    void expectFailure(const GridRunStatus& status, GridRunFault fault, const std::string& file, int line,
                       const std::string& output) const
    {
        EXPECT_EQ(status.fault, fault) << status.message;
        EXPECT_EQ(status.file, file) << status.message;
        EXPECT_EQ(status.line, line) << status.message;
        EXPECT_FALSE(status.message.empty());
        EXPECT_FALSE(exists(output));
    }

private:
    testsupport::TempFolder folder_;
};

}  // namespace gis::testing
