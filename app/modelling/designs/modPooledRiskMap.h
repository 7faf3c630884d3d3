#pragma once

#include "app/modelling/designs/RiskBridge.h"
#include "app/modelling/clsErrorReport.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsRiskParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "app/modelling/parameters/colIndicatorCutoffs.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/designs/modPooledContaminantSelection.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The pooled risk map: the block-by-block sum of the human-health risks of the contaminants
// a pooled item stands for, each estimated on its own part of the pooled item's grid.
namespace modPooledRiskMap {

// Values by point 1..rows and selected contaminant 1..columns (the new-sample estimate
// table of the pooled-data design). An entry holds a value once one is stored into it; one
// marked absent (a contaminant without estimate at that point) holds none and reads as 0.
class PointValueTable {
public:
    void ReDim(qint32 rows, qint32 columns);
    qint32 Rows() const { return rows_; }
    qint32 Columns() const { return columns_; }
    double operator()(qint32 row, qint32 column) const { return values_.at(Offset(row, column)); }
    void Set(qint32 row, qint32 column, double value);
    void MarkAbsent(qint32 row, qint32 column);
    bool HasValue(qint32 row, qint32 column) const { return present_.at(Offset(row, column)); }

private:
    std::size_t Offset(qint32 row, qint32 column) const;
    qint32 rows_ = 0;
    qint32 columns_ = 0;
    std::vector<double> values_;
    std::vector<bool> present_;
};

// Extra data points written into the contaminants' data (the pooled-data design): points
// 1..Count, their value for selected contaminant j in Values(i, j); a point without a value for
// a contaminant is no datum of it.
struct AddedPoints {
    bool Active = false;
    qint32 Count = 0;
    const runtime::Array1<double>* Eastings = nullptr;
    const runtime::Array1<double>* Northings = nullptr;
    const runtime::Array1<double>* Depths = nullptr;
    const PointValueTable* Values = nullptr;
};

struct PooledRiskInputs {
    dao::Database* Database = nullptr;
    // 17 risk map, 10 area of concern (switches the criterion-risk sums on), 12 cost
    // curve, 13 new-sample design.
    qint32 PictureContent = 0;
    qint32 PooledItemIndex = 0;
    const colGeospatialParameters* GeospatialParameters = nullptr;
    const colStructuralModels* StructuralModels = nullptr;
    const colIndicatorCutoffs* IndicatorCutoffs = nullptr;
    const runtime::Array1<bool>* AssumeLogNormal = nullptr;
    const clsRiskParameters* RiskParameters = nullptr;
    modPooledContaminantSelection::PooledCandidates Candidates;
    modPooledContaminantSelection::PooledSamples Samples;
    // The pooled item's UseOnlySelectedData entry.
    bool UseOnlySelectedData = false;
    // The polygon restriction and the working polygon with the data-level state.
    modSampleNodeQualification::SpatialSelection Polygon;
    // Per contaminant index; read for picture content 10 only.
    const runtime::Array1<double>* CriterionConcentrations = nullptr;
    AddedPoints Added;
    // False leaves the summed point risk out (PointSums and PointFlags stay empty): a caller
    // that maps again over the same samples with only the added points changed has them.
    bool SumPointRisk = true;
    RiskBridge* Risk = nullptr;
    modPooledContaminantSelection::PooledRiskServices* Services = nullptr;
};

struct PooledRiskResults {
    // 1..nx*ny*nz of the pooled item's grid; NoValueMarker at a block to which no contaminant gave
    // a risk (none estimated it, or each estimate there was below zero).
    runtime::Array1<double> BlockSums;
    runtime::Array1<double> CriterionRiskSums;  // likewise; zeros unless content 10
    runtime::Array1<double> PointSums;          // 1..NumberOfSamples
    runtime::Array1<bool> PointFlags;
    bool Success = false;
    // What the map says of itself beside its picture: the contaminants the route does not
    // evaluate, left out of the sums; each contaminant whose own part of the grid leaves blocks
    // of the grid out, with their number; and the blocks left out for an estimate below zero
    // (empty when none of these).
    QString Note;
};

// The picture content whose criterion-risk sums are computed.
inline constexpr qint32 AreaOfConcernPictureContent = 10;

// The stop of a pooled map whose every estimated contaminant failed.
QString NoContaminantEstimatedText();
// "An error occured summing the total point risk.", then on a line of its own the cause when
// one is known (the risk component's reasons: contaminant, pathway and the missing value).
QString PointRiskSumFailedText(const QString& cause = QString());

// Trail "\PooledRiskMap". Selects the contaminants (one the route does not evaluate is left
// out before it is estimated; its summary row says "Not evaluated" and why), rewrites "Results
// Table" (one row per block, column "j" the estimate of the j-th selected contaminant),
// estimates each contaminant on the part of the grid its data (or the working polygon) cover,
// sums the plain risks per block, corrects them once for carcinogens and, unless SumPointRisk is
// false, sums the risk at the samples. A block whose estimate is below zero adds no risk, as a
// block without estimate adds none; its contaminant's summary row counts it. A block to which no
// contaminant added a risk holds NoValueMarker. A contaminant
// without included points stops the run ("No data points were available to complete the
// map."). A contaminant whose estimation fails adds nothing, is named in the summary window and
// the run goes on; the run fails only when no contaminant contributed (the first failure,
// NoBlockLeftText when every estimate left was below zero, or NoContaminantEstimatedText, on the
// trail) or when the point sums failed (PointRiskSumFailedText with their cause). Added points
// join each contaminant's data.
void PooledRiskMap(const PooledRiskInputs& inputs, PooledRiskResults& results, clsErrorReport& report);

// The part of source (same block sizes, blocks aligned) that covers the box: per axis the
// first block whose span holds the minimum and the last whose span holds the maximum (a
// value on a boundary takes both neighbours); an edge beyond the grid takes the grid's
// first or last block. Without layers both depth indices are 1. A block size not above 0
// shows the grid-specification message and gives ok false and all indices 0.
void FitGridToBox(const clsGeospatialParameters& source, double xmin, double xmax, double ymin, double ymax,
                  double zmin, double zmax, qint32& firstX, qint32& firstY, qint32& firstZ, qint32& lastX,
                  qint32& lastY, qint32& lastZ, clsGeospatialParameters& target, bool& ok);

// A scratch grid's copy of a contaminant's search neighbourhood and scheme: the inverse
// distance power, the search radii and angles, the minimum and maximum data, the octant and
// ChosenInterpolationScheme. The grid's own place, counts and block sizes are not touched.
void CopySearchNeighbourhood(const clsGeospatialParameters& from, clsGeospatialParameters& to);

// The sums as a decision reads them (the Area of Concern, the cost curve, the pooled-data design's
// ranking): a block to which no contaminant gave a risk has no risk to clean up or to sample for,
// so it counts as 0 there, where the map shows it without estimate.
void CountBlocksWithoutRiskAsNoRisk(runtime::Array1<double>& sums);

// "h:m:s" without leading zeros.
QString ElapsedTimeText(qint64 seconds);

}  // namespace modPooledRiskMap
