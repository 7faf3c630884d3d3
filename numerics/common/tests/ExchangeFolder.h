#pragma once

#include "numerics/common/GridRunStatus.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace numerics::testing {

// A fresh folder of exchange files for one gridding test.
class ExchangeFolder : public ::testing::Test {
protected:
    std::filesystem::path folder() const { return folder_.path().toStdString(); }
    std::filesystem::path path(const char* name) const { return folder() / name; }

    void write(const char* name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    std::vector<std::string> lines(const char* name) const
    {
        std::ifstream in(path(name));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    // A failed run names the file and line and leaves no output behind.
    void expectFailure(const GridRunStatus& status, GridRunFault fault, const char* file, int line,
                       const char* output) const
    {
        EXPECT_EQ(status.fault, fault);
        EXPECT_EQ(status.file, file);
        EXPECT_EQ(status.line, line);
        EXPECT_FALSE(status.message.empty());
        EXPECT_FALSE(std::filesystem::exists(path(output)));
    }

    // Runs `exported` with the folder as the current directory.
    template <class Function>
    void inFolder(Function exported) const
    {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder());
        exported();
        std::filesystem::current_path(previous);
    }

private:
    testsupport::TempFolder folder_;
};

}  // namespace numerics::testing
