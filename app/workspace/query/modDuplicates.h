#pragma once

#include "app/workspace/ProgramState.h"
#include "app/workspace/query/DataQueryCriteria.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/Progress.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

// Duplicate samples: samples of one contaminant at the same easting and northing (and depth
// for three-dimensional data). Each "Selected Data" row carries DuplicateID: 0 for a sample
// without a co-located partner, otherwise the group's number, which is the position (in the
// contaminant's TableIndexer order, from 1) of the group's first member. Retrieval resolves
// each group into one sample under the duplicate options.
namespace modDuplicates {

// Numbers the groups of one contaminant's rows: rows is an open, updatable recordset of
// that contaminant's rows in TableIndexer order. Co-location compares the stored Doubles
// exactly; rows with an empty coordinate are in no group. Only rows whose number changes,
// or that hold Null, are written. done is false on entry and true at the end; found tells whether any group
// exists.
void AssignDuplicateIDs(dao::Recordset& rows, bool threeDimensional, const SelectedDataLayout& layout,
                        bool& duplicatesFound, bool& done);

// Co-location is equality of the stored Doubles: the key compares them exactly (and, as the
// database does, 0 equal to -0).
using Location = std::tuple<double, double, double>;

// One contaminant's rows as the search sees them, in TableIndexer order: the key, the stored
// DuplicateID and the location (nothing when a coordinate is empty or outside the query).
struct ContaminantRows {
    std::vector<long> keys;
    std::vector<dao::Value> stored;
    std::vector<std::optional<Location>> locations;
};

// The numbering of FindDuplicateSamples over rows already known: rowsOf(i) gives contaminant
// i's (asked once each, i = 1..N in order; null ends the search), so only one contaminant's
// need exist at a time. The changed numbers are written and the query index built, in one
// transaction.
using ContaminantRowsSource = std::function<const ContaminantRows*(long contaminant)>;
runtime::Array1<bool> NumberDuplicateSamples(dao::Database& db, long numberOfContaminants,
                                             const ContaminantRowsSource& rowsOf, runtime::ProgressSink* progress);

// AssignDuplicateIDs for every contaminant 1..N under the query. Returns flags 0..N, entry i
// true when contaminant i has duplicates. Progress reports "Searching for duplicates ... "
// with the percentage every max(1, 5 % of N) contaminants and "Finished" at the end.
runtime::Array1<bool> FindDuplicateSamples(dao::Database& db, const clsMediaData& media, long numberOfContaminants,
                                           const SelectedDataLayout& layout, bool threeDimensional,
                                           const clsQueryParameters& query, runtime::ProgressSink* progress);

// AssignDuplicateIDs, over all their rows, for the listed contaminants (elements 1..m).
// Returns flags 0..m; a list without elements gives the single entry 0 (false).
runtime::Array1<bool> RefindDuplicatesAfterDataEditing(dao::Database& db, const clsMediaData& media,
                                                       long numberOfContaminants,
                                                       const runtime::Array1<long>& contaminantIndexes,
                                                       const SelectedDataLayout& layout, bool threeDimensional);

// The distinct DuplicateID values of the rows the restriction selects, elements 1..m in
// ascending order (0 among them when plain samples are). A restriction without rows raises
// DaoError 3021.
runtime::Array1<long> ListDuplicateGroupIDs(dao::Database& db, const modDataQuery::DataQueryCriteria& criteria);

// One row of a duplicate group as the reduction needs it. Value and detect qualifier are
// kept as stored and read as numbers only when the row takes part.
struct DuplicateGroupRow {
    long TableIndexer = 0;
    double Easting = 0;
    double Northing = 0;
    double Depth = 0;
    dao::Value Value;
    bool Detected = true;  // the qualifier's reading; true without a detect column
    std::optional<QDateTime> SampleDate;
};

// The rows of a group that take part, and the reduction option actually applied.
struct DuplicateGroupSelection {
    qint32 AppliedOption = 0;
    std::vector<DuplicateGroupRow> Rows;
};

// Which rows of a group (all of its rows, in TableIndexer order) take part under reduction
// option: 0 all; 1 the detected ones, falling back to 0 when none is; 2 the detected ones
// on the latest date among detected dated rows, falling back to 3 when no detected row has
// a date; 3 the rows on the latest date of the group, falling back to 0 when no row has a
// date. Dates compare exactly (date and time). An option outside 0..3 raises DaoError 3001.
DuplicateGroupSelection ChooseDuplicateGroupRows(std::vector<DuplicateGroupRow> rows, qint32 reductionOption);

// The rows of group groupId under the restriction, chosen by ChooseDuplicateGroupRows.
DuplicateGroupSelection SelectDuplicateGroupRecords(dao::Database& db, const modDataQuery::DataQueryCriteria& criteria,
                                                    qint32 reductionOption, long groupId,
                                                    const SelectedDataLayout& layout);

// Every duplicate group under the restriction, by group number, each with all its rows in
// TableIndexer order: one statement for all groups of a retrieval.
std::vector<std::pair<long, std::vector<DuplicateGroupRow>>> ReadDuplicateGroups(
    dao::Database& db, const modDataQuery::DataQueryCriteria& criteria, const SelectedDataLayout& layout);

// The value a sample takes under the non-detect option: a detected value as it is; a
// non-detected one 0 (option 0), half (option 1) or as it is (any other option).
double ApplyNondetectOption(double value, bool detected, qint32 nondetectOption);

struct ReducedSample {
    double Easting = 0;
    double Northing = 0;
    double Depth = 0;
    double Value = 0;
    bool Detected = false;
};

// One sample for the group: the location of its first row taking part; the non-detect option
// applied to each row's value, then value option 0 the largest (detected when a row holding
// it is), 1 the mean (detected when any row is), 2 the smallest (as 0). A value that is
// empty or not a number raises the conversion error; a selection without rows raises
// DaoError 3021; a value option outside 0..2 raises DaoError 3001.
ReducedSample ReduceDuplicateGroup(const DuplicateGroupSelection& selection, qint32 valueOption,
                                   qint32 nondetectOption);

} // namespace modDuplicates
