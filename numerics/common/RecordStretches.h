#pragma once

#include "numerics/common/GridRunStatus.h"
#include "numerics/common/NodeRunner.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <thread>
#include <vector>

namespace numerics {

// The bytes of a data file cut into stretches of whole lines, at most `most` and none below a
// mebibyte (a single stretch for a small file); none is empty unless the bytes are.
inline std::vector<std::string_view> LineStretches(std::string_view bytes, std::size_t most)
{
    constexpr std::size_t kLeastStretch = std::size_t(1) << 20;
    const std::size_t count = std::clamp<std::size_t>(bytes.size() / kLeastStretch, 1, std::max<std::size_t>(most, 1));
    std::vector<std::string_view> stretches;
    std::size_t begin = 0;
    for (std::size_t k = 1; k < count; ++k) {
        const std::size_t cut = bytes.find('\n', std::max(begin, bytes.size() / count * k));
        if (cut == std::string_view::npos || cut + 1 >= bytes.size())
            break;
        stretches.push_back(bytes.substr(begin, cut + 1 - begin));
        begin = cut + 1;
    }
    stretches.push_back(bytes.substr(begin));
    return stretches;
}

// Reads the records of a data file with `read(bytes, part)`, each stretch of a large file on
// a thread of its own (one per core unless `threads` is given); the parts hold the records in
// file order. Every read of a record
// starts on a fresh line, so a stretch read alone gives what the whole file read at once
// gives for its lines, unless a record runs on past the stretch's end, which its reader then
// reports as a failure. A failure of any stretch has the file read again in one piece, and
// that reading's outcome (its failure and the line it names) is the one returned, with its
// one part.
template <class Part, class Read>
GridRunStatus ReadInStretches(std::string_view bytes, std::vector<Part>& parts, Read read, unsigned threads = 0)
{
    const std::vector<std::string_view> stretches = LineStretches(bytes, ResolveThreadCount(threads));
    parts.assign(stretches.size(), Part{});
    if (stretches.size() > 1) {
        std::vector<char> clean(stretches.size(), 0);
        const auto readStretch = [&](std::size_t k) {
            try {
                clean[k] = read(stretches[k], parts[k]).ok() ? 1 : 0;
            } catch (...) {
                // Read again in one piece below, where the fault reaches the caller.
            }
        };
        std::vector<std::thread> threads;
        threads.reserve(stretches.size() - 1);
        for (std::size_t k = 1; k < stretches.size(); ++k)
            threads.emplace_back(readStretch, k);
        readStretch(0);
        for (std::thread& thread : threads)
            thread.join();
        if (std::all_of(clean.begin(), clean.end(), [](char c) { return c != 0; }))
            return {};
        parts.assign(1, Part{});
    }
    return read(bytes, parts.front());
}

}  // namespace numerics
