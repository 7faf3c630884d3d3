#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "numerics/common/KdTree.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The nodes (block centres) that may still receive a new sample, shared by every new-sample
// design, and the inputs those designs have in common.
namespace modSampleNodeQualification {

// The contaminant's samples as the designs read them (elements 1..DataCount). Depths are
// read only for three-dimensional data.
struct DesignSamples {
    qint32 DataCount = 0;
    const runtime::Array1<double>* DataEasting = nullptr;
    const runtime::Array1<double>* DataNorthing = nullptr;
    const runtime::Array1<double>* DataDepth = nullptr;
    const runtime::Array1<double>* DataValue = nullptr;
    // Rewritten by the designs that set inclusions up (see each design).
    runtime::Array1<bool>* DataIsIncluded = nullptr;
    bool DataIsThreeDimensional = false;
    bool UseOnlySelectedData = false;

    double Easting(long i) const { return (*DataEasting)(i); }
    double Northing(long i) const { return (*DataNorthing)(i); }
    double Depth(long i) const { return (*DataDepth)(i); }
    // A sample that counts as data: every one, or with UseOnlySelectedData the flagged ones.
    bool Counts(long i) const { return !UseOnlySelectedData || (*DataIsIncluded)(i); }
};

// The contaminant's "Separate by at least" setting and its distance.
struct Separation {
    bool SeparateNewSamples = false;
    double NewSampleSeparationDistance = 0;
};

// The selectors of a spatial selection as ConfigureSpatialInclusions takes them; with
// Active false nothing else is read and every node counts as included.
struct SpatialSelection {
    bool Active = false;
    const runtime::Array1<qint32>* LineCounts = nullptr;
    const modPolygonalCode::PolygonLineArray* Lines = nullptr;
    const runtime::Array1<qint32>* LevelBoundaryCounts = nullptr;
    const runtime::Array1<double>* DepthLevels = nullptr;
};

// The new sample locations of a design, in the order found (elements 1..Identified).
// Depths stay 0 for two-dimensional data.
struct NewSamples {
    qint32 Identified = 0;
    runtime::Array1<double> Easting;
    runtime::Array1<double> Northing;
    runtime::Array1<double> Depth;

    void Clear();
    // Grows the three arrays by one and stores the location; Identified follows.
    void Append(double easting, double northing, double depth);
};

// Picture content of the new-sample map.
inline constexpr qint32 NewSamplePictureContent = 13;

// The messages of a design that runs out of nodes.
QString NoQualifyingNodesText();
QString NoMoreQualifyingNodesText(qint32 identified);

// Node (i, j, k) of the grid: its number, x fastest, and its centre.
struct Node {
    qint32 i = 0, j = 0, k = 0;
};
qint64 NodeNumber(const clsGeospatialParameters& grid, const Node& node);
double CentreX(const clsGeospatialParameters& grid, qint32 i);
double CentreY(const clsGeospatialParameters& grid, qint32 j);
double CentreZ(const clsGeospatialParameters& grid, qint32 k);
// NumberOfZ for three-dimensional data, 1 otherwise.
qint32 Layers(const clsGeospatialParameters& grid, bool threeDimensional);

// Every node included (blockIncluded 1..nx*ny*nz all true) or, under a spatial selection,
// ConfigureSpatialInclusions for the new-sample map, which also refreshes DataIsIncluded.
void SetUpBlockInclusion(const clsGeospatialParameters& grid, const DesignSamples& data,
                         const SpatialSelection& selection, runtime::Array1<bool>& blockIncluded,
                         clsErrorReport& report);

// Trail "\IdentifyQualifyingSampleNodes". qualifying becomes one flag per block inclusion
// flag and count the number set: a node qualifies when it is included and, with separation
// on, no counted sample lies nearer than the separation distance to its centre (a sample
// exactly at the distance keeps it).
void IdentifyQualifyingSampleNodes(const clsGeospatialParameters& grid, const runtime::Array1<bool>& blockIncluded,
                                   qint32& count, runtime::Array1<bool>& qualifying, const DesignSamples& data,
                                   const Separation& separation, clsErrorReport& report);

// Trail "\IdentifyNewlyDisqualifiedNodes". After a new sample at (e, n, d): every still
// qualifying node nearer than the distance, or at horizontal distance 0 (its column), drops
// out, so no node (and in three dimensions no column) receives two samples.
void IdentifyNewlyDisqualifiedNodes(const clsGeospatialParameters& grid, bool threeDimensional,
                                    runtime::Array1<bool>& qualifying, double easting, double northing, double depth,
                                    double separationDistance, qint32& count, clsErrorReport& report);

// Stores the centre of the node as the next new sample (depth 0 for two-dimensional data).
void AppendNodeCentre(const clsGeospatialParameters& grid, const Node& node, bool threeDimensional, NewSamples& found);

// IdentifyNewlyDisqualifiedNodes around the last new sample. False when the design ends
// here: a fault on the trail, or no node left while more samples are wanted (after the
// "no more qualifying" message).
bool DisqualifyAroundLastSample(const clsGeospatialParameters& grid, bool threeDimensional,
                                runtime::Array1<bool>& qualifying, double separationDistance, qint32& count,
                                bool moreWanted, const NewSamples& found, clsErrorReport& report);

// Points kept side by side, as the distance passes read them fastest; depths 0 for
// two-dimensional data.
struct PointColumns {
    std::vector<double> X, Y, Z;
    void Add(double easting, double northing, double depth);
    std::size_t Size() const { return X.size(); }
};

// Points in a k-d tree, for the least squared distance from a place to any of them in
// logarithmic time: the very value a pass over every point gives (the squares summed the same
// way, NaNs never winning), whatever order the tree keeps them in.
class NearestPointTree {
public:
    NearestPointTree() = default;
    NearestPointTree(const PointColumns& points, bool threeDimensional);

    // +infinity when there is no point.
    double NearestSquare(double x, double y, double z) const;

private:
    PointColumns points_;  // those with finite coordinates, in the tree's order
    std::vector<numerics::KdTreeNode> nodes_;
    bool threeD_ = false;
};

// Each node's distance from its centre to the nearest sample or new location, 1E+20 when
// there is none (Euclidean, with depth for three-dimensional data). A node is measured
// against the samples once, the first time it is asked for, and after that only against the
// new locations found since: a design places one location at a time, and the nearest
// distance is a minimum, the same whatever order it is taken in. The samples are read at the
// first question; the grid and the new locations must outlive this, and new locations may
// only be appended between questions, as the designs place them.
class NearestSampleDistances {
public:
    // countedOnly: only the samples that count as data (DesignSamples::Counts); otherwise
    // every sample, whatever its flag.
    NearestSampleDistances(const clsGeospatialParameters& grid, const DesignSamples& data, const NewSamples& found,
                           bool countedOnly);

    double Of(const Node& node);

private:
    const clsGeospatialParameters& grid_;
    DesignSamples data_;
    const NewSamples& found_;
    bool countedOnly_;
    // By node number - 1, made on the first question: the nearest squared distance so far
    // (NaN before the node is first measured) and how many new locations it takes in.
    std::vector<double> nearest_;
    std::vector<qint32> newLocationsTaken_;
    // The samples measured against, and the new locations.
    NearestPointTree samples_;
    PointColumns newLocations_;
};

// Of two equally ranked nodes the one nearer its nearest sample (every sample, whatever its
// flag) or new location wins; on equal distances the current best stays. distances counts
// every sample.
Node BreakTieBetweenSampleNodes(const Node& best, const Node& candidate, NearestSampleDistances& distances);

}  // namespace modSampleNodeQualification
