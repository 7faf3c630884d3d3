// The only file that sees the triangulation library: its headers are heavy to compile.
#include "platform/nubrel/SibsonInterpolator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/natural_neighbor_coordinates_2.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace nubrel {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<double, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
using Point = Delaunay::Point;
using VertexHandle = Delaunay::Vertex_handle;
using FaceHandle = Delaunay::Face_handle;
using Coordinate = std::pair<VertexHandle, Kernel::FT>;

// Keeps the vertex of each natural neighbour, which carries the value, rather than its point.
struct KeepVertex {
    using result_type = Coordinate;
    const Coordinate& operator()(const Coordinate& c) const { return c; }
};

// An edge of the convex hull: its two end sites and their values, copied out of the triangulation
// so that nearHull() can interpolate along it.
struct HullEdge {
    double ax, ay, av, bx, by, bv;
};

}  // namespace

// The constructor fills this and the const queries only read it. The hull and the tolerance are
// set only when the triangulation has dimension 2, so callers check hasArea() before query().
struct SibsonInterpolator::Impl {
    Delaunay triangulation;
    std::size_t sites = 0;
    std::vector<HullEdge> hull;
    double tolerance = 0.0;

    // One query; `hint` is a face near the point and becomes the face the point is in.
    std::optional<double> query(double x, double y, FaceHandle& hint, std::vector<Coordinate>& coordinates) const
    {
        const Point p(x, y);
        Delaunay::Locate_type type;
        int index = 0;
        const FaceHandle face = triangulation.locate(p, type, index, hint);
        if (type == Delaunay::OUTSIDE_CONVEX_HULL || type == Delaunay::OUTSIDE_AFFINE_HULL)
            return nearHull(x, y);
        // Updated only for a point inside or on the hull; a point outside has returned above and
        // leaves the last face found for the next query.
        hint = face;
        coordinates.clear();
        // The coordinates come out unnormalised and result.second is their sum, so the weighted
        // sum below is divided by it. Weights of 1 and 3 on the values 10 and 20 give 70 / 4 =
        // 17.5.
        const auto result = CGAL::natural_neighbor_coordinates_2(triangulation, p, std::back_inserter(coordinates),
                                                                 KeepVertex(), face);
        // Written as a negation so that a NaN sum is refused along with zero before it becomes the
        // divisor.
        if (!result.third || !(result.second > 0.0))
            return std::nullopt;
        double sum = 0.0;
        for (const Coordinate& c : coordinates)
            sum += c.second * c.first->info();
        return sum / result.second;
    }

    // A point just outside through rounding (a cell centre computed on a hull edge, say)
    // takes the value on the nearest hull edge, as a point exactly on it would.
    std::optional<double> nearHull(double x, double y) const
    {
        // Starting at the tolerance makes it the limit: an edge farther away sets no value, and
        // the result stays empty if none is near enough.
        double best = tolerance;
        std::optional<double> value;
        for (const HullEdge& e : hull) {
            const double ex = e.bx - e.ax, ey = e.by - e.ay;
            const double length2 = ex * ex + ey * ey;
            // Position along the edge of the point nearest to (x, y), held to the edge's ends. For
            // the edge (0, 0) to (0, 10) and the point (-1e-14, 5), t is 0.5 and the distance
            // 1e-14, so the value is the mean of the two ends. The division relies on the merging,
            // which keeps the ends of an edge distinct.
            const double t = std::clamp(((x - e.ax) * ex + (y - e.ay) * ey) / length2, 0.0, 1.0);
            const double distance = std::hypot(x - (e.ax + t * ex), y - (e.ay + t * ey));
            if (distance <= best) {
                best = distance;
                value = e.av + t * (e.bv - e.av);
            }
        }
        return value;
    }
};

SibsonInterpolator::SibsonInterpolator(std::span<const Site> sites) : impl_(std::make_unique<Impl>())
{
    // Same places next to each other, in their given order within a place, so each mean
    // is summed in the order of the data.
    std::vector<std::size_t> order;
    order.reserve(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // Non-finite sites are dropped here; a NaN would also break the strict ordering that the
        // sort below needs.
        if (std::isfinite(sites[i].x) && std::isfinite(sites[i].y) && std::isfinite(sites[i].value))
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(sites[a].x, sites[a].y) < std::pair(sites[b].x, sites[b].y);
    });
    std::vector<std::pair<Point, double>> merged;
    for (std::size_t i = 0; i < order.size();) {
        const Site& first = sites[order[i]];
        double sum = 0.0;
        std::size_t j = i;
        // The first pass matches its own site, so j - i is at least 1. Values 5 and 7 at one place
        // become a single site with 6.
        for (; j < order.size() && sites[order[j]].x == first.x && sites[order[j]].y == first.y; ++j)
            sum += sites[order[j]].value;
        merged.emplace_back(Point(first.x, first.y), sum / static_cast<double>(j - i));
        i = j;
    }
    impl_->sites = merged.size();
    impl_->triangulation.insert(merged.begin(), merged.end());
    // Without an area there is no hull to collect; returning here also keeps merged.front() below
    // away from an empty list.
    if (impl_->triangulation.dimension() != 2)
        return;

    double xmin = merged.front().first.x(), xmax = xmin, ymin = merged.front().first.y(), ymax = ymin;
    for (const auto& [p, value] : merged) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    // Relative to the longer side of the bounding box: data 10 across accept points up to 1e-8
    // outside.
    impl_->tolerance = 1e-9 * std::max(xmax - xmin, ymax - ymin);
    const Delaunay& t = impl_->triangulation;
    // Each face around the infinite vertex borders one hull edge, whose ends are the face's other
    // two vertices. The circulator comes back to where it began, hence the do-while.
    auto face = t.incident_faces(t.infinite_vertex()), done = face;
    do {
        const int i = face->index(t.infinite_vertex());
        const VertexHandle a = face->vertex(Delaunay::cw(i)), b = face->vertex(Delaunay::ccw(i));
        impl_->hull.push_back({a->point().x(), a->point().y(), a->info(), b->point().x(), b->point().y(), b->info()});
    } while (++face != done);
}

SibsonInterpolator::~SibsonInterpolator() = default;

std::size_t SibsonInterpolator::siteCount() const
{
    return impl_->sites;
}

bool SibsonInterpolator::hasArea() const
{
    return impl_->triangulation.dimension() == 2;
}

std::optional<double> SibsonInterpolator::valueAt(double x, double y) const
{
    if (!hasArea())
        return std::nullopt;
    FaceHandle hint;
    std::vector<Coordinate> coordinates;
    return impl_->query(x, y, hint, coordinates);
}

void SibsonInterpolator::row(double y, double xmin, double xstep, std::span<double> out, double noValue) const
{
    if (!hasArea()) {
        std::fill(out.begin(), out.end(), noValue);
        return;
    }
    FaceHandle hint;
    std::vector<Coordinate> coordinates;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = impl_->query(xmin + (static_cast<double>(i) + 0.5) * xstep, y, hint, coordinates).value_or(noValue);
}

}  // namespace nubrel
