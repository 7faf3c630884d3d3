#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

// Sibson's natural-neighbour interpolation of scattered values in the plane: C0, exact
// at the data, linear functions reproduced, nothing outside the convex hull of the data.
namespace nubrel {

struct Site {
    double x = 0.0;
    double y = 0.0;
    double value = 0.0;
};

class SibsonInterpolator {
public:
    // Sites at the same place are merged into one holding the mean of their values.
    explicit SibsonInterpolator(std::span<const Site> sites);
    ~SibsonInterpolator();
    SibsonInterpolator(const SibsonInterpolator&) = delete;
    SibsonInterpolator& operator=(const SibsonInterpolator&) = delete;

    // Distinct places after merging.
    std::size_t siteCount() const;
    // False with fewer than three distinct places or all of them on one line: then
    // there is no hull to interpolate in.
    bool hasArea() const;

    // The value at (x, y); none outside the hull. A point outside by no more than a
    // rounding error of the data's extent counts as on the hull.
    std::optional<double> valueAt(double x, double y) const;

    // Values at the cell centres (xmin + (i + 1/2)·xstep, y), i = 0..out.size()-1, and
    // `noValue` outside the hull. Each query starts its search where the previous one
    // ended, so a row costs far less than separate calls, and its values depend on no
    // other row's.
    void row(double y, double xmin, double xstep, std::span<double> out, double noValue) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nubrel
