#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// New samples for a pooled item: ranked by the risk summed over its contaminants.
namespace modPooledDataDesign {

// A selected contaminant of the pooled item and the new samples (numbers 1..) at whose blocks
// it has no estimate.
struct ContaminantWithoutEstimate {
    QString Name;
    std::vector<qint32> NewSamples;
};

// The status note: "No estimate of B at 2 [and of C at 1] of the 3 new sample locations: no
// extra datum of it [them] there." Empty when missing is.
QString NoEstimateAtNewLocationsNote(const std::vector<ContaminantWithoutEstimate>& missing, qint32 placed);
// The closing message: each such contaminant with the number of those new samples and their
// places, the first ten of them and then how many more.
QString NoEstimateAtNewLocationsText(const std::vector<ContaminantWithoutEstimate>& missing,
                                     const modSampleNodeQualification::NewSamples& found, bool threeD);

// Trail "\CalculateSamplesForPooledData". Places up to `requested` samples one by one at the
// qualifying node of highest pooled risk (ties: BreakTieBetweenSampleNodes). A node to which no
// contaminant gave a risk ranks as a pooled risk of 0, as the Area of Concern and the cost curve
// read it (CountBlocksWithoutRiskAsNoRisk), so every qualifying node is ranked: the design places
// every requested sample that qualifies and ends early, with the "no more qualifying" message,
// only when no node qualifies any more. After each placement the block's estimates of the
// selected contaminants are read back from "Results Table" and fed to the next pooled risk maps
// as an extra datum of each contaminant that has an estimate there; one without an estimate at
// that block gets no datum there. A row that cannot be read ends the design as a failure on the
// trail. When the design ends normally and some contaminant had no estimate at some new sample,
// note gains NoEstimateAtNewLocationsNote and NoEstimateAtNewLocationsText is shown. pooled
// carries the pooled risk map's inputs (its picture content and added points are set here); data
// and separation are the pooled item's.
// note (when given) receives what the first pass's sums left out (PooledRiskResults::Note).
void CalculateSamplesForPooledData(qint32 requested, const modPooledRiskMap::PooledRiskInputs& pooled,
                                   const modSampleNodeQualification::DesignSamples& data,
                                   const modSampleNodeQualification::Separation& separation,
                                   const modSampleNodeQualification::SpatialSelection& selection,
                                   modSampleNodeQualification::NewSamples& found, clsErrorReport& report,
                                   QString* note = nullptr);

// Row m of the estimate table from the "Results Table" row of block (ix, iy, iz): field "j"
// for j = 1..n; an empty field (a block without estimate of that contaminant) marks its entry
// absent. errorNumber becomes the failure's number (a missing row or field); the entries read
// before it keep their new values.
void RetrieveEstimatesFromResultsTable(dao::Database& db, qint32 n, modPooledRiskMap::PointValueTable& estimates,
                                       qint32 iy, qint32 ix, qint32 iz, qint32 m, qint32 numberOfX,
                                       qint32 numberOfY, qint32& errorNumber, QString& errorDescription);

}  // namespace modPooledDataDesign
