#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerics {

// One value of a free-format read, with the line it stood on (counted from 1).
struct FreeFormatValue {
    std::string text;
    int line = 0;
};

// Reads the parameter and data files of the gridding libraries the way they are written:
// every read starts on a fresh line, values are separated by blanks or commas, a text may
// stand between apostrophes, a read that finds too few values on its line goes on to the
// following lines, and values beyond those wanted on the last line are dropped.
class FreeFormatReader {
public:
    explicit FreeFormatReader(std::istream& in);

    // Takes up to `count` values into `out` (replacing its contents), starting on the next
    // line. Returns how many were found before the input ended.
    std::size_t read(std::size_t count, std::vector<FreeFormatValue>& out);

    // Lines consumed so far.
    int linesRead() const { return line_; }

private:
    bool nextLine(std::string& text);

    std::istream& in_;
    int line_ = 0;
    std::string text_;  // the line at hand, its room kept from line to line
};

// Conversions of one value; empty when the text is not a number of that kind. Numbers
// follow the system's number-to-text form (".5", "-.25", "1E+20"); a Fortran-style "D"
// exponent is accepted too. Non-finite values and values outside the type's range are
// refused.
std::optional<std::int32_t> toInt32(std::string_view text);
std::optional<float> toSingle(std::string_view text);
std::optional<double> toDouble(std::string_view text);

}  // namespace numerics
