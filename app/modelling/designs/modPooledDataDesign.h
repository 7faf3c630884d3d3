#pragma once

#include "app/modelling/clsErrorReport.h"
#include "app/modelling/designs/modPooledRiskMap.h"
#include "app/modelling/designs/modSampleNodeQualification.h"
#include "platform/dao/Database.h"

#include <QtGlobal>

// New samples for a pooled item: ranked by the risk summed over its contaminants.
namespace modPooledDataDesign {

// Trail "\CalculateSamplesForPooledData". Places up to `requested` samples one by one at the
// qualifying node of highest pooled risk (ties: BreakTieBetweenSampleNodes). After each
// placement the block's estimates of every selected contaminant are read back from
// "Results Table" and fed to the next pooled risk map as an extra datum. A block that some
// selected contaminant has no estimate for, and a pass in which no qualifying node has a
// pooled risk, end the design: the first as a failure on the trail, the second with the
// "no more qualifying" message. pooled carries the pooled risk map's inputs (its picture
// content and added points are set here); data and separation are the pooled item's. note
// (when given) receives what the first pass's sums left out (PooledRiskResults::Note).
void CalculateSamplesForPooledData(qint32 requested, const modPooledRiskMap::PooledRiskInputs& pooled,
                                   const modSampleNodeQualification::DesignSamples& data,
                                   const modSampleNodeQualification::Separation& separation,
                                   const modSampleNodeQualification::SpatialSelection& selection,
                                   modSampleNodeQualification::NewSamples& found, clsErrorReport& report,
                                   QString* note = nullptr);

// Row m of the estimate table from the "Results Table" row of block (ix, iy, iz): field "j"
// for j = 1..n. errorNumber becomes the failure's number (a missing row or field, or an
// empty field, which is a block without estimate); the entries read before it keep their
// new values.
void RetrieveEstimatesFromResultsTable(dao::Database& db, qint32 n, modPooledRiskMap::PointValueTable& estimates,
                                       qint32 iy, qint32 ix, qint32 iz, qint32 m, qint32 numberOfX,
                                       qint32 numberOfY, qint32& errorNumber, QString& errorDescription);

}  // namespace modPooledDataDesign
