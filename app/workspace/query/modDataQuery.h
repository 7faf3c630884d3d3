#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/query/DataQueryCriteria.h"
#include "app/workspace/query/modSelectedDataLayout.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <vector>

// The data query layer: the samples of one contaminant (or of the pooled item of the current
// medium) under the current query, read from "Selected Data" into parallel arrays
// 0..count (element 0 holds no sample), with the non-detect option and the resolution of
// duplicate groups applied. Stateless: every call works from its arguments and the option
// tables of the open workspace. Database errors are raised (dao::DaoError) to the caller.
namespace modDataQuery {

// The restriction for item chemicalId: a contaminant (1..N) by its ChemicalId; a pooled item
// (above N) as the included contaminants ("Contaminants Currently Included") whose samples
// carry the current medium's short code. Then, when QueryByDate, the date interval from the
// start of StartingDate to the end of EndingDate, and always the query box (bounds
// inclusive) on easting, northing and depth. A query date that is not a date raises
// DaoError 3421.
DataQueryCriteria BuildDataQueryCriteria(const clsMediaData& media, long numberOfContaminants, long chemicalId,
                                         const clsQueryParameters& query, const SelectedDataLayout& layout);

// The rows of contaminants first..last (by ChemicalId) under the query's date interval and
// box, as BuildDataQueryCriteria restricts each of them: one statement for many contaminants.
DataQueryCriteria BuildContaminantRangeCriteria(long firstContaminant, long lastContaminant,
                                                const clsQueryParameters& query, const SelectedDataLayout& layout);
// The same rows, for a reader that passes over most of the table once in its own order: the
// index on the contaminant, which would fetch each row by its key, is not used.
DataQueryCriteria BuildContaminantRangeScanCriteria(long firstContaminant, long lastContaminant,
                                                    const clsQueryParameters& query,
                                                    const SelectedDataLayout& layout);

// The samples of one retrieval, elements 1..Count of each array (no elements when Count is
// 0). Depth is filled only when depths are read. Pooled retrievals give the distinct
// locations only: values 0, flags false, keys 0.
struct RetrievedSamples {
    long Count = 0;
    runtime::Array1<long> TableIndexer;
    runtime::Array1<double> Easting;
    runtime::Array1<double> Northing;
    runtime::Array1<double> Depth;
    runtime::Array1<double> Value;
    runtime::Array1<bool> Detected;
};

// Records the query's box as the box the data now held were retrieved under (its Old
// extents), so that a later level change compares with the data actually held.
void RecordRetrievalBox(clsQueryParameters& query);

// Reads the samples of the item. For a contaminant: plain samples (DuplicateID 0) in
// TableIndexer order with the non-detect option applied, then one sample per duplicate group
// resolved by the options of duplicates (key 0); duplicates.NumberOfData, DuplicateID and
// DuplicateResolvementID describe the rows. Without rows, duplicates is left as it was.
RetrievedSamples RetrieveSelectedData(dao::Database& db, const clsMediaData& media, clsDuplicatesData& duplicates,
                                      long numberOfContaminants, long chemicalId, const clsQueryParameters& query,
                                      const SelectedDataLayout& layout, bool threeDimensionalFramework);

// RetrieveSelectedData, then threeDimensional = whether the eastings, northings and (when
// read) depths all vary; unchanged when there are no samples.
RetrievedSamples RetrieveDataAndExtents(dao::Database& db, const clsMediaData& media, clsDuplicatesData& duplicates,
                                        long numberOfContaminants, long chemicalId, const clsQueryParameters& query,
                                        const SelectedDataLayout& layout, bool threeDimensionalFramework,
                                        bool& threeDimensional);

// RetrieveDataAndExtents, and listedSampleFlags (0..Count) marks the samples that lie exactly
// at one of the listed locations (elements 1.. of the three lists; depth compared only for
// three-dimensional data). A list without elements marks nothing.
RetrievedSamples RetrieveDataMarkingListedPoints(dao::Database& db, const clsMediaData& media,
                                                 clsDuplicatesData& duplicates, long numberOfContaminants,
                                                 long chemicalId, const clsQueryParameters& query,
                                                 const SelectedDataLayout& layout, bool threeDimensionalFramework,
                                                 bool& threeDimensional, runtime::Array1<bool>& listedSampleFlags,
                                                 const runtime::Array1<double>& listedEastings,
                                                 const runtime::Array1<double>& listedNorthings,
                                                 const runtime::Array1<double>& listedDepths);

// Every "Selected Data" row of the item under the query (its fields only), a contaminant's
// in TableIndexer order, a pooled item's by the name column. The caller closes it. A reader
// that passes over the rows once and changes none asks for a forward-only recordset, which
// steps through the statement instead of fetching each row again by its key.
dao::Recordset OpenSelectedDataRecordset(dao::Database& db, const clsMediaData& media, long numberOfContaminants,
                                         long chemicalId, const clsQueryParameters& query,
                                         const SelectedDataLayout& layout,
                                         dao::RecordsetType type = dao::RecordsetType::Dynaset);

// The statement OpenSelectedDataRecordset opens, over the item's criteria (its parameters
// are the criteria's): for a reader of its own.
QString SelectedDataQuery(long numberOfContaminants, long chemicalId, const DataQueryCriteria& criteria,
                          const SelectedDataLayout& layout);

// The row with that TableIndexer, when it also satisfies the query (else an empty recordset).
dao::Recordset OpenSelectedDataRecord(dao::Database& db, const clsMediaData& media, long numberOfContaminants,
                                      long chemicalId, long tableIndexer, const clsQueryParameters& query,
                                      const SelectedDataLayout& layout);

// The earliest and latest date (date part only, short date text) of data column
// dateColumnNumber (1-based) over all rows. No rows, or a date that cannot be read, raises.
void DetermineDataDateRange(dao::Database& db, long dateColumnNumber, QString& earliestDate, QString& latestDate);

// What a professional-judgement data set gives instead of samples.
struct ProfessionalJudgmentGridInformation {
    double Threshold = 0;
    long DefinedBlocks = 0;
    double BlockSizeX = 0;
    double BlockSizeY = 0;
    double BlockSizeZ = 0;
};

// The threshold, the number of blocks whose probability is defined (0 when the storage
// table cannot be read) and the block sizes of one definition.
ProfessionalJudgmentGridInformation RetrieveProfessionalJudgmentGridInformation(dao::Database& db,
                                                                               const QString& definitionName);

// The whole current data set of an item, as every analysis holds it.
struct AnalysisDataArrays {
    bool ThreeDimensional = false;
    long NumberOfData = 0;
    runtime::Array1<long> TableIndexer;
    runtime::Array1<double> Easting;
    runtime::Array1<double> Northing;
    runtime::Array1<double> Depth;
    runtime::Array1<double> Value;
    runtime::Array1<bool> Detected;
    runtime::Array1<bool> IncludeID;
    runtime::Array1<bool> ScreenFlags;
    ProfessionalJudgmentGridInformation ProfessionalJudgment;  // medium 8 only
};

// Fills data with the item's samples (every sample included, no screen flags) and sets
// extent and ThreeDimensional from them. For professional-judgement data (current medium 8)
// the item names a definition (contaminantNames(chemicalId)): its extent and grid
// information are read, the sample arrays are cleared 0..NumberOfData (kept from data) and
// ThreeDimensional is threeDimensionalFramework.
void RetrieveDataArraysForAnalysis(dao::Database& db, long chemicalId, const clsQueryParameters& query,
                                   const SelectedDataLayout& layout, long numberOfContaminants,
                                   const clsMediaData& media, clsDuplicatesData& duplicates,
                                   const runtime::Array1<QString>& contaminantNames, bool threeDimensionalFramework,
                                   AnalysisDataArrays& data, clsDataSpatialExtent& extent);

// The same for the program state: the workspace database, CurrentContaminantIndex and the
// global objects in, the Data... arrays, NumberOfData, DataIsThreeDimensional and
// DataSpatialExtent out; the query's box is recorded as the retrieval's (RecordRetrievalBox)
// unless the item is professional-judgement data. Returns the professional-judgement
// information (zeros otherwise). A retrieval that fails leaves no samples in the state
// (NumberOfData 0, the arrays empty) and raises.
ProfessionalJudgmentGridInformation RetrieveDataArraysForAnalysis(ProgramState& state = State());

// Makes sure "Selected Data" has the index the queries of this layer filter by (contaminant,
// then duplicate group), so that a retrieval reads only the rows of its contaminant.
void IndexSelectedDataForQueries(dao::Database& db);

} // namespace modDataQuery
