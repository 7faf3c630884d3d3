#include "numerics/common/FreeFormatReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace numerics {

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\f' || c == '\v';
}

// Splits one line into values. A quoted value ends at its closing quote; a doubled quote
// inside it stands for one quote character.
void splitLine(const std::string& line, int lineNumber, std::vector<FreeFormatValue>& out,
               std::size_t wanted)
{
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && out.size() < wanted) {
        while (i < n && isSeparator(line[i]))
            ++i;
        if (i >= n)
            break;
        FreeFormatValue value;
        value.line = lineNumber;
        const char c = line[i];
        if (c == '\'' || c == '"') {
            ++i;
            while (i < n) {
                if (line[i] == c) {
                    if (i + 1 < n && line[i + 1] == c) {
                        value.text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value.text += line[i++];
            }
            while (!value.text.empty() && value.text.back() == ' ')
                value.text.pop_back();
        } else {
            const std::size_t start = i;
            while (i < n && !isSeparator(line[i]))
                ++i;
            value.text.assign(line, start, i - start);
        }
        out.push_back(std::move(value));
    }
}

std::string_view withoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// from_chars does not take a "D" exponent or a leading "+": the text without them, in
// `buffer` where a "D" had to become an "E" (most texts have none and are not copied).
std::string_view normalisedReal(std::string_view text, std::string& buffer)
{
    text = withoutPlus(text);
    if (text.find_first_of("Dd") == std::string_view::npos)
        return text;
    buffer.assign(text);
    for (char& c : buffer) {
        if (c == 'D' || c == 'd')
            c = 'E';
    }
    return buffer;
}

// The number of the normalised text as a double; empty when it is none.
std::optional<double> normalisedToDouble(std::string_view s)
{
    if (s.empty())
        return std::nullopt;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    double value = 0.0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is refused, but for the 15-digit text
        // of the largest double ("1.79769313486232E+308"), which rounds above it: the program
        // writes the largest double so, and its own reader takes that text for that value.
        long double wide = 0.0L;
        const auto [wideEnd, wideEc] = std::from_chars(first, last, wide);
        constexpr long double largest = std::numeric_limits<double>::max();
        if (wideEc != std::errc())
            return std::nullopt;
        if (std::fabs(wide) >= 1.0L) {
            if (wideEnd != last || std::fabs(wide) > largest * (1 + 1e-14L))
                return std::nullopt;
            wide = wide < 0 ? -largest : largest;
        }
        value = static_cast<double>(wide);
        end = wideEnd;
        ec = std::errc();
    }
    if (ec != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

FreeFormatReader::FreeFormatReader(std::istream& in) : in_(in) {}

bool FreeFormatReader::nextLine(std::string& text)
{
    if (!std::getline(in_, text))
        return false;
    ++line_;
    return true;
}

std::size_t FreeFormatReader::read(std::size_t count, std::vector<FreeFormatValue>& out)
{
    out.clear();
    while (out.size() < count && nextLine(text_))
        splitLine(text_, line_, out, count);
    return out.size();
}

std::optional<std::int32_t> toInt32(std::string_view text)
{
    text = withoutPlus(text);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<double> toDouble(std::string_view text)
{
    std::string buffer;
    return normalisedToDouble(normalisedReal(text, buffer));
}

std::optional<float> toSingle(std::string_view text)
{
    // Read straight into single precision so the value is the nearest single to the
    // decimal text, as a single-precision reader gives it, not a double rounded twice.
    std::string buffer;
    const std::string_view s = normalisedReal(text, buffer);
    // A text that reads whole as a finite single below the largest passes every check of the
    // double below, and the single is the one returned there: one reading serves.
    float single = 0.0f;
    if (const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), single);
        ec == std::errc() && end == s.data() + s.size() && !s.empty()
        && std::fabs(single) < std::numeric_limits<float>::max())
        return single;
    const auto wide = normalisedToDouble(s);
    if (!wide || std::fabs(*wide) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return static_cast<float>(*wide);
    return value;
}

}  // namespace numerics
