#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The outside gridding routines as the drivers call them: each runs on the files of this
// process's work folder, and a failure it reports is raised as the run-time fault the
// driver's trap records (the routine's own account as the description), as a missing or
// short output file would be.
namespace modOutsideRoutines {

void DoInvDist();
// Inverse distance of a map's tiles at once: writeParameters(t) writes tile t's parameter
// file (false stops the run); estimates[t] gets tile t's values as its output file would
// carry them.
void DoInvDistTiles(std::size_t tiles, const std::function<bool(std::size_t)>& writeParameters,
                    std::vector<std::vector<double>>& estimates);
void DoKrig();
void DoIK();
void DoPostIK();
void DoNearNeighbor();
void nngridr1(const char* dataFile, const char* outFile, double xmin, double xmax, double xstep, double ymin,
              double ymax, double ystep, std::int32_t option1, std::int32_t option2, std::int32_t option3);

}  // namespace modOutsideRoutines
