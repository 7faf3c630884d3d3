/*
 * Finds the samples of an item that lie at the same place and reduces each such group to one
 * sample. Numbering compares locations in NumberDuplicateGroups and stores the result in the
 * DuplicateID column of "Selected Data", where 0 means a sample without a partner. Reduction
 * starts from that column: a group's rows are read, ChooseDuplicateGroupRows picks those that
 * count, and ReduceDuplicateGroup turns them into one value and detect flag. The column is the
 * only link between the two halves, so numbering has to run before groups are read, and again
 * after edits that change which samples share a location.
 */
#include "app/workspace/query/modDuplicates.h"

#include "app/modelling/modStatisticalFunctions.h"
#include "app/workspace/query/SampleValueText.h"
#include "app/workspace/query/modDataQuery.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <utility>
#include <tuple>

namespace modDuplicates {

using modDataQuery::DataQueryCriteria;

namespace {

const QString kDuplicateId = QStringLiteral("[Selected Data].[DuplicateID]");
const QString kTableIndexer = QStringLiteral("[Selected Data].[TableIndexer]");

// Reads group rows from a recordset whose columns are, in order: TableIndexer, DuplicateID,
// easting, northing, depth, value, then the detect qualifier and the date when the data
// have them.
struct GroupRowReader {
    // Both flags must come from the layout that SelectList was given, because they decide at which
    // positions Read looks for the optional columns.
    bool hasDetect = false;
    bool hasDate = false;

    // Read takes the columns back by position, so this order and the indexes there must change
    // together. ReadDuplicateGroups also relies on the DuplicateID being at position 1.
    static QString SelectList(const SelectedDataLayout& layout)
    {
        using R = SelectedDataLayout;
        QString list = kTableIndexer + ", " + kDuplicateId + ", " + layout.QualifiedColumn(R::EastingRole) + ", "
                       + layout.QualifiedColumn(R::NorthingRole) + ", " + layout.QualifiedColumn(R::DepthRole) + ", "
                       + layout.QualifiedColumn(R::ValueRole);
        if (layout.HasColumn(R::DetectRole))
            list += ", " + layout.QualifiedColumn(R::DetectRole);
        if (layout.HasColumn(R::DateRole))
            list += ", " + layout.QualifiedColumn(R::DateRole);
        return list;
    }

    explicit GroupRowReader(const SelectedDataLayout& layout)
        : hasDetect(layout.HasColumn(SelectedDataLayout::DetectRole)),
          hasDate(layout.HasColumn(SelectedDataLayout::DateRole))
    {
    }

    DuplicateGroupRow Read(const dao::Recordset& rs) const
    {
        DuplicateGroupRow row;
        row.TableIndexer = rs.Fields(0).Value().toLong();
        row.Easting = rs.Fields(2).Value().toDouble();
        row.Northing = rs.Fields(3).Value().toDouble();
        const dao::Value depth = rs.Fields(4).Value();
        // An empty depth becomes 0 instead of being converted as a Null.
        row.Depth = depth.isNull() ? 0.0 : depth.toDouble();
        // The value is kept as stored and becomes a number only in ReduceDuplicateGroup, so
        // choosing rows does not depend on it being numeric.
        row.Value = rs.Fields(5).Value();
        // The optional columns follow the six fixed ones: with both present the qualifier is at 6
        // and the date at 7; without a qualifier the date moves up to 6.
        int next = 6;
        if (hasDetect)
            row.Detected = DetectQualifierIsDetected(rs.Fields(next++).Value());
        if (hasDate) {
            const dao::Value date = rs.Fields(next).Value();
            // A row without a date keeps SampleDate unset, which is how RowsOnLatestDate knows to
            // pass over it.
            if (!date.isNull())
                row.SampleDate = date.toDate();
        }
        return row;
    }
};

// Keeps the order of the rows, which matters later: ReduceDuplicateGroup takes the location of the
// reduced sample from the first row kept.
std::vector<DuplicateGroupRow> KeepRows(const std::vector<DuplicateGroupRow>& rows,
                                        bool (*accept)(const DuplicateGroupRow&))
{
    std::vector<DuplicateGroupRow> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), accept);
    return kept;
}

// The rows carrying the latest date among rows; empty when none of them has a date.
std::vector<DuplicateGroupRow> RowsOnLatestDate(const std::vector<DuplicateGroupRow>& rows)
{
    // The comparison includes the time of day: of two samples taken at 09:00 and 14:00 on the
    // latest day, only the 14:00 one is kept. Several rows are kept only when their date and time
    // are equal.
    std::optional<QDateTime> latest;
    for (const auto& row : rows)
        if (row.SampleDate && (!latest || *row.SampleDate > *latest))
            latest = row.SampleDate;
    std::vector<DuplicateGroupRow> kept;
    if (!latest)
        return kept;
    for (const auto& row : rows)
        if (row.SampleDate && *row.SampleDate == *latest)
            kept.push_back(row);
    return kept;
}

} // namespace

namespace {

// Where a row lies; nothing when a coordinate is empty (such a row is in no group).
std::optional<Location> LocationOf(const dao::Value& x, const dao::Value& y, const dao::Value& z)
{
    // Callers working without depths pass 0.0 as z, so an empty stored depth excludes a row only
    // from three-dimensional searches.
    if (x.isNull() || y.isNull() || z.isNull())
        return std::nullopt;
    return Location(x.toDouble(), y.toDouble(), z.toDouble());
}

// The group number of each of one contaminant's rows (given in TableIndexer order): the
// position from 1 of the group's first member, 0 for a row without a co-located partner.
std::vector<long> NumberDuplicateGroups(const std::vector<std::optional<Location>>& locations, bool& duplicatesFound)
{
    // Sorted by location, then position, each group's members lie together with its first
    // member ahead: one sort instead of a tree node per row.
    std::vector<std::pair<Location, std::size_t>> placed;
    placed.reserve(locations.size());
    for (std::size_t position = 0; position < locations.size(); ++position)
        if (locations[position])
            placed.emplace_back(*locations[position], position);
    std::sort(placed.begin(), placed.end());
    // Rows without a location never enter the sorted list, so they keep the 0 set here.
    std::vector<long> assigned(locations.size(), 0);
    for (std::size_t first = 0; first < placed.size();) {
        std::size_t end = first + 1;
        // After the sort no later location can be smaller, so "not less" means "equal" here.
        // Coordinates must match exactly; there is no tolerance.
        while (end < placed.size() && !(placed[first].first < placed[end].first))
            ++end;
        if (end - first >= 2) {
            duplicatesFound = true;
            // The smallest position in the group, counted from 1, becomes its number. For
            // locations A, B, A, empty, B the sorted list is A0, A2, B1, B4 and the numbers are 1,
            // 2, 1, 0, 2. Numbers are therefore unique within one item but not consecutive, and
            // two contaminants can use the same number.
            const long number = long(placed[first].second) + 1;
            for (std::size_t k = first; k < end; ++k)
                assigned[placed[k].second] = number;
        }
        first = end;
    }
    return assigned;
}

// A stored Null is written too: retrieval reads plain samples as DuplicateID 0, so a Null
// would leave the sample out of every analysis.
bool NeedsWriting(const dao::Value& stored, long assigned)
{
    // The Null test comes first so that a Null is never converted and compared as if it were a
    // number.
    return stored.isNull() || long(stored.toLong()) != assigned;
}

} // namespace

// Works in two passes over the same recordset, because a row's number depends on rows that come
// after it: the first collects locations and stored numbers, the second writes. The recordset must
// be updatable, and its order decides the group numbers.
void AssignDuplicateIDs(dao::Recordset& rows, bool threeDimensional, const SelectedDataLayout& layout,
                        bool& duplicatesFound, bool& done)
{
    // Stays false when an error leaves this method early; it becomes true only once every row has
    // been handled, or when there are no rows.
    done = false;
    duplicatesFound = false;
    const QString easting = layout.ColumnName(SelectedDataLayout::EastingRole);
    const QString northing = layout.ColumnName(SelectedDataLayout::NorthingRole);
    const QString depth = layout.ColumnName(SelectedDataLayout::DepthRole);

    bool any = false;
    try {
        rows.MoveFirst();
        any = true;
    } catch (const dao::DaoError& e) {
        // An empty recordset shows itself by this error from MoveFirst and counts as finished
        // work; other database errors go on to the caller.
        if (e.number() != dao::err::NoCurrentRecord)
            throw;
    }
    if (!any) {
        done = true;
        return;
    }
    std::vector<dao::Value> stored;
    std::vector<std::optional<Location>> locations;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        stored.push_back(rows.Fields(QStringLiteral("DuplicateID")).Value());
        // Without depths, samples above one another count as being at the same place, since they
        // all get depth 0.
        locations.push_back(LocationOf(rows.Fields(easting).Value(), rows.Fields(northing).Value(),
                                       threeDimensional ? rows.Fields(depth).Value() : dao::Value(0.0)));
    }
    const std::vector<long> assigned = NumberDuplicateGroups(locations, duplicatesFound);
    std::size_t position = 0;
    // position runs in step with the recordset, so both passes must meet the rows in the same
    // order. The continue below still advances both, as the increment is in the loop header.
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext(), ++position) {
        if (!NeedsWriting(stored[position], assigned[position]))
            continue;
        rows.Edit();
        rows.SetField(QStringLiteral("DuplicateID"), dao::Value(qint32(assigned[position])));
        rows.Update();
    }
    done = true;
}

namespace {

// Used for items outside 1..numberOfContaminants, whose rows are not selected by a single
// ChemicalId. The recordset is opened with the default type, a dynaset, because AssignDuplicateIDs
// edits it.
bool AssignForContaminant(dao::Database& db, const clsMediaData& media, long numberOfContaminants, long contaminant,
                          const clsQueryParameters& query, const SelectedDataLayout& layout, bool threeDimensional)
{
    auto rows =
        modDataQuery::OpenSelectedDataRecordset(db, media, numberOfContaminants, contaminant, query, layout);
    bool found = false;
    bool done = false;
    AssignDuplicateIDs(rows, threeDimensional, layout, found, done);
    rows.Close();
    return found;
}

// The rows of contaminants 1..n under the query, read by one statement. One walk in
// TableIndexer order gives each contaminant's rows in that order too, without a sort.
// Contaminants first..last are read; the others' entries stay empty.
std::vector<ContaminantRows> ReadContaminantRows(dao::Database& db, long first, long last,
                                                 const clsQueryParameters& query, const SelectedDataLayout& layout,
                                                 bool threeDimensional)
{
    using R = SelectedDataLayout;
    // Indexed directly by ChemicalId, hence last + 1 entries with entry 0 unused. Reading only
    // contaminant 7 gives 8 entries, of which only entry 7 can hold rows.
    std::vector<ContaminantRows> rows(std::size_t(last) + 1);
    const auto criteria = modDataQuery::BuildContaminantRangeCriteria(first, last, query, layout);
    // The order by TableIndexer is essential: NumberDuplicateGroups derives group numbers from
    // positions, so another order would give other numbers and needless writes.
    dao::RowReader rs(db, "SELECT [Selected Data].[ChemicalId], " + kTableIndexer + ", " + kDuplicateId + ", "
                              + layout.QualifiedColumn(R::EastingRole) + ", " + layout.QualifiedColumn(R::NorthingRole)
                              + ", " + layout.QualifiedColumn(R::DepthRole) + criteria.FromWhere() + " ORDER BY "
                              + kTableIndexer,
                      criteria.Parameters);
    // Whole numbers and Nulls are read as stored; anything else as a recordset reads it.
    const auto valueAt = [&rs](int column) {
        switch (rs.StorageOf(column)) {
        case dao::RowReader::Storage::Null: return dao::Value();
        case dao::RowReader::Storage::Integer: return dao::Value(static_cast<long long>(rs.Integer(column)));
        default: return rs.Value(column);
        }
    };
    const auto coordinateAt = [&rs](int column) {
        return rs.StorageOf(column) == dao::RowReader::Storage::Double ? dao::Value(rs.Double(column)) : rs.Value(column);
    };
    while (rs.Next()) {
        // A fractional number (stored by plain SQL) is no contaminant's ChemicalId.
        const dao::Value chemical = valueAt(0);
        // Converting such a number to a whole one would file the row under some contaminant it
        // does not belong to. The range criteria alone do not keep it out: 2.5 lies between 1 and
        // 3.
        if (chemical.type() == dao::ValueType::Double)
            continue;
        // The criteria limit ChemicalId to first..last, which keeps this index inside the vector.
        // The three lists of an entry grow together, so one position means the same row in each of
        // them.
        ContaminantRows& of = rows[std::size_t(chemical.toLong())];
        of.keys.push_back(long(rs.Integer(1)));
        // A stored Null has to arrive here as Null, because NeedsWriting treats it differently
        // from a 0.
        of.stored.push_back(valueAt(2));
        of.locations.push_back(LocationOf(coordinateAt(3), coordinateAt(4),
                                          threeDimensional ? coordinateAt(5) : dao::Value(0.0)));
    }
    return rows;
}

} // namespace

namespace {
// Numbers one contaminant's groups and writes the numbers that changed; whether it has a group.
bool NumberAndWriteGroupsOf(dao::Database& db, const ContaminantRows& of)
{
    // Rows are addressed by TableIndexer alone, so that key has to identify a single row of the
    // table.
    const QString update = QStringLiteral("UPDATE [Selected Data] SET [DuplicateID] = ? WHERE [TableIndexer] = ?");
    bool any = false;
    const std::vector<long> assigned = NumberDuplicateGroups(of.locations, any);
    for (std::size_t position = 0; position < assigned.size(); ++position)
        if (NeedsWriting(of.stored[position], assigned[position]))
            db.Execute(update, {dao::Value(qint32(assigned[position])), dao::Value(qint32(of.keys[position]))});
    return any;
}

// Numbers each contaminant's groups, writes the changed numbers and builds the query index;
// the caller holds the transaction.
runtime::Array1<bool> NumberAndWriteDuplicateGroups(dao::Database& db, long numberOfContaminants,
                                                    const ContaminantRowsSource& rowsOf,
                                                    runtime::ProgressSink* progress);
} // namespace

// Reads the rows of all contaminants itself and then shares the numbering with
// NumberDuplicateSamples. The result runs 0..numberOfContaminants and tells for each contaminant
// whether it has at least one group; element 0 stays false.
runtime::Array1<bool> FindDuplicateSamples(dao::Database& db, const clsMediaData&, long numberOfContaminants,
                                           const SelectedDataLayout& layout, bool threeDimensional,
                                           const clsQueryParameters& query, runtime::ProgressSink* progress)
{
    if (progress) {
        progress->SetStatusText(QStringLiteral("Searching for duplicates ... "));
        progress->SetPercent(0);
    }
    // Opened before the rows are read, so that reading, writing and building the index belong to
    // one transaction. An error on the way leaves the method before Commit.
    dao::Transaction transaction(db);
    // Every contaminant's rows come from one statement and only the changed numbers are
    // written, instead of an updatable recordset per contaminant.
    const std::vector<ContaminantRows> rows =
        numberOfContaminants >= 1 ? ReadContaminantRows(db, 1, numberOfContaminants, query, layout, threeDimensional)
                                  : std::vector<ContaminantRows>();
    runtime::Array1<bool> found = NumberAndWriteDuplicateGroups(
        db, numberOfContaminants,
        [&rows](long i) { return std::size_t(i) < rows.size() ? &rows[std::size_t(i)] : nullptr; }, progress);
    transaction.Commit();
    return found;
}

// For a caller that already holds the rows: rowsOf supplies them for each contaminant, in
// TableIndexer order as the numbering expects. Their stored numbers must match the table, since a
// number that appears unchanged is not written.
runtime::Array1<bool> NumberDuplicateSamples(dao::Database& db, long numberOfContaminants,
                                             const ContaminantRowsSource& rowsOf, runtime::ProgressSink* progress)
{
    if (progress) {
        progress->SetStatusText(QStringLiteral("Searching for duplicates ... "));
        progress->SetPercent(0);
    }
    dao::Transaction transaction(db);
    runtime::Array1<bool> found = NumberAndWriteDuplicateGroups(db, numberOfContaminants, rowsOf, progress);
    transaction.Commit();
    return found;
}

namespace {

runtime::Array1<bool> NumberAndWriteDuplicateGroups(dao::Database& db, long numberOfContaminants,
                                                    const ContaminantRowsSource& rowsOf,
                                                    runtime::ProgressSink* progress)
{
    const QString label = QStringLiteral("Searching for duplicates ... ");
    runtime::Array1<bool> found(0, numberOfContaminants);
    // Reports progress about every 5 %: 200 contaminants give a step of 10. The lower bound of 1
    // is needed for small counts, where 3 contaminants would round to 0 and make the remainder
    // below divide by zero.
    const long step = std::max<long>(1, runtime::CLng(0.05 * double(numberOfContaminants)));
    for (long i = 1; i <= numberOfContaminants; ++i) {
        if (progress && i % step == 0) {
            const double percent = double(i) / double(numberOfContaminants) * 100.0;
            progress->SetStatusText(label + runtime::Format(percent, QStringLiteral("###")) + "%");
            progress->SetPercent(int(percent));
        }
        const ContaminantRows* rows = rowsOf(i);
        // A null source ends the numbering. The contaminants from this one on stay false in the
        // result, while the index is still built and the progress still ends at 100.
        if (!rows)
            break;
        found(i) = NumberAndWriteGroupsOf(db, *rows);
    }
    // The index for the queries is built once the numbers are written: without it the rows
    // above are one walk through the table, and the few changed numbers need no upkeep.
    modDataQuery::IndexSelectedDataForQueries(db);
    if (progress) {
        progress->SetStatusText(QStringLiteral("Finished"));
        progress->SetPercent(100);
    }
    return found;
}

} // namespace

// Numbers again only the listed items. The result is parallel to the list, not indexed by
// contaminant: for the list 4, 9 element 1 belongs to 4 and element 2 to 9.
runtime::Array1<bool> RefindDuplicatesAfterDataEditing(dao::Database& db, const clsMediaData& media,
                                                       long numberOfContaminants,
                                                       const runtime::Array1<long>& contaminantIndexes,
                                                       const SelectedDataLayout& layout, bool threeDimensional)
{
    // A query meant to restrict nothing: no date interval, and a box of -1E+20..1E+20 on each
    // axis. A narrower one would number a group from only part of its members and leave the others
    // with old numbers.
    clsQueryParameters everything;
    everything.setQueryByDate(false);
    everything.setStartingDate(QString());
    everything.setEndingDate(QString());
    everything.setBeginningX(-1E+20);
    everything.setBeginningY(-1E+20);
    everything.setBeginningZ(-1E+20);
    everything.setEndingX(1E+20);
    everything.setEndingY(1E+20);
    everything.setEndingZ(1E+20);

    const long m = contaminantIndexes.IsAllocated() ? contaminantIndexes.UBound() : 0;
    runtime::Array1<bool> found(0, std::max<long>(m, 0));
    // One transaction covers the whole list, so Commit is reached only when every listed item has
    // been renumbered.
    dao::Transaction transaction(db);
    for (long k = 1; k <= m; ++k) {
        const long c = contaminantIndexes(k);
        // A contaminant's rows read by one statement, as the whole search reads them; a pooled
        // item's by its recordset.
        if (c >= 1 && c <= numberOfContaminants)
            found(k) = NumberAndWriteGroupsOf(
                db, ReadContaminantRows(db, c, c, everything, layout, threeDimensional)[std::size_t(c)]);
        else
            found(k) = AssignForContaminant(db, media, numberOfContaminants, c, everything, layout, threeDimensional);
    }
    transaction.Commit();
    return found;
}

// The distinct numbers come back ascending in elements 1..n, with element 0 unused. Nothing is
// added to the criteria here, so 0, the mark of plain samples, is listed too unless the criteria
// exclude it.
runtime::Array1<long> ListDuplicateGroupIDs(dao::Database& db, const DataQueryCriteria& criteria)
{
    auto rs = db.OpenRecordset("SELECT DISTINCT " + kDuplicateId + criteria.FromWhere() + " ORDER BY " + kDuplicateId,
                               dao::RecordsetType::Snapshot, criteria.Parameters);
    std::vector<long> ids;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        ids.push_back(rs.Fields(0).Value().toLong());
    rs.Close();
    runtime::Array1<long> list(0, long(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i)
        list(long(i) + 1) = ids[i];
    return list;
}

// Options: 0 takes all rows, 1 the detected ones, 2 the detected ones of the latest date, 3 all of
// the latest date. A choice that finds nothing falls back, 2 to 3, 3 to 0 and 1 to 0. The tests
// below stand in that order so that one pass can follow the whole chain: for two undated rows
// option 2 becomes 3 and then 0.
DuplicateGroupSelection ChooseDuplicateGroupRows(std::vector<DuplicateGroupRow> rows, qint32 reductionOption)
{
    if (reductionOption < 0 || reductionOption > 3)
        throw dao::DaoError(dao::err::InvalidArgument,
                            QStringLiteral("Invalid duplicate reduction option %1").arg(reductionOption));
    DuplicateGroupSelection selection;
    qint32 option = reductionOption;
    if (option == 2) {
        // The latest date is looked up among the detected rows only, so a newer non-detect does
        // not displace an older detect.
        selection.Rows = RowsOnLatestDate(KeepRows(rows, [](const DuplicateGroupRow& r) { return r.Detected; }));
        if (selection.Rows.empty())
            option = 3;
    }
    if (option == 3) {
        // A group without any dated sample has no "most recent" sample: it is reduced over
        // all its rows instead.
        selection.Rows = RowsOnLatestDate(rows);
        if (selection.Rows.empty())
            option = 0;
    }
    if (option == 1) {
        selection.Rows = KeepRows(rows, [](const DuplicateGroupRow& r) { return r.Detected; });
        if (selection.Rows.empty())
            option = 0;
    }
    // Moving the rows out is possible only in this last step; the attempts above still need them
    // complete.
    if (option == 0)
        selection.Rows = std::move(rows);
    // Reports the option that actually produced the rows, which differs from the requested one
    // after a fallback.
    selection.AppliedOption = option;
    return selection;
}

std::vector<std::pair<long, std::vector<DuplicateGroupRow>>> ReadDuplicateGroups(dao::Database& db,
                                                                                 const DataQueryCriteria& criteria,
                                                                                 const SelectedDataLayout& layout)
{
    const GroupRowReader reader(layout);
    // Excludes plain samples. A Null DuplicateID is left out as well, since in SQL a comparison
    // with Null is not true.
    const DataQueryCriteria grouped = criteria.And(kDuplicateId + " <> ?", {dao::Value(qint32(0))});
    auto rs = db.OpenRecordset("SELECT " + GroupRowReader::SelectList(layout) + grouped.FromWhere() + " ORDER BY "
                                   + kDuplicateId + ", " + kTableIndexer,
                               dao::RecordsetType::Snapshot, grouped.Parameters);
    std::vector<std::pair<long, std::vector<DuplicateGroupRow>>> groups;
    // Tested before MoveFirst, which raises an error when there is no record.
    if (rs.IsEOF())
        return groups;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const long id = rs.Fields(1).Value().toLong();
        // A new group starts whenever the number changes. That works only because the statement
        // sorts by DuplicateID; within a group the rows follow in TableIndexer order.
        if (groups.empty() || groups.back().first != id)
            groups.emplace_back(id, std::vector<DuplicateGroupRow>());
        groups.back().second.push_back(reader.Read(rs));
        // A value that is no number is named here, with its row, rather than where the group
        // is reduced.
        const DuplicateGroupRow& row = groups.back().second.back();
        // The result is dropped on purpose: the call is made only for the error it raises.
        static_cast<void>(SampleValueText::StoredValue(db, layout, row.TableIndexer, row.Value, row.Easting, row.Northing));
    }
    return groups;
}

DuplicateGroupSelection SelectDuplicateGroupRecords(dao::Database& db, const DataQueryCriteria& criteria,
                                                    qint32 reductionOption, long groupId,
                                                    const SelectedDataLayout& layout)
{
    // An invalid option is passed on with no rows just to raise its error before the database is
    // queried.
    if (reductionOption < 0 || reductionOption > 3)
        return ChooseDuplicateGroupRows({}, reductionOption);
    const GroupRowReader reader(layout);
    const DataQueryCriteria group = criteria.And(kDuplicateId + " = ?", {dao::Value(qint32(groupId))});
    auto rs = db.OpenRecordset("SELECT " + GroupRowReader::SelectList(layout) + group.FromWhere() + " ORDER BY "
                                   + kTableIndexer,
                               dao::RecordsetType::Snapshot, group.Parameters);
    std::vector<DuplicateGroupRow> rows;
    if (!rs.IsEOF())
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rows.push_back(reader.Read(rs));
    // A group without rows under the criteria gives an empty selection with applied option 0, not
    // an error; ReduceDuplicateGroup is what refuses it.
    return ChooseDuplicateGroupRows(std::move(rows), reductionOption);
}

// Detected values pass unchanged. A non-detect stored as 0.8 becomes 0 under option 0, 0.4 under
// option 1, and stays 0.8 under any other option.
double ApplyNondetectOption(double value, bool detected, qint32 nondetectOption)
{
    if (detected)
        return value;
    if (nondetectOption == 0)
        return 0;
    if (nondetectOption == 1)
        return value / 2;
    return value;
}

ReducedSample ReduceDuplicateGroup(const DuplicateGroupSelection& selection, qint32 valueOption,
                                   qint32 nondetectOption)
{
    // An empty selection has no first row to take the location from, so it is refused before
    // front() is used.
    if (selection.Rows.empty())
        throw dao::DaoError(dao::err::NoCurrentRecord, QStringLiteral("No current record."));
    if (valueOption < 0 || valueOption > 2)
        throw dao::DaoError(dao::err::InvalidArgument, QStringLiteral("Invalid value option %1").arg(valueOption));
    ReducedSample sample;
    // The location comes from the first selected row, which has the lowest TableIndexer when the
    // rows come from the readers above. Without depths in the search the members may differ in
    // depth, and this row's depth is the one kept.
    const DuplicateGroupRow& first = selection.Rows.front();
    sample.Easting = first.Easting;
    sample.Northing = first.Northing;
    sample.Depth = first.Depth;

    const long n = long(selection.Rows.size());
    // Element 0 is only padding, as in the other sample arrays; the rows go into 1..n, hence the k
    // - 1 below.
    runtime::Array1<double> values(0, n);
    runtime::Array1<bool> flags(0, n);
    for (long k = 1; k <= n; ++k) {
        const DuplicateGroupRow& row = selection.Rows[std::size_t(k - 1)];
        flags(k) = row.Detected;
        // The non-detect option is applied to each row before the statistic, not to its result. A
        // detect of 3 and a non-detect of 8 under option 1 enter as 3 and 4, so the 8 no longer
        // dominates.
        values(k) = ApplyNondetectOption(row.Value.toDouble(), row.Detected, nondetectOption);
    }
    // Each function sets both the value and the detect flag of the sample. The range check above
    // leaves only 2 for the default branch.
    switch (valueOption) {
    case 0: modStatisticalFunctions::MaximumWithDetectFlag(values, flags, sample.Value, sample.Detected); break;
    case 1: modStatisticalFunctions::MeanAndAnyDetected(values, flags, sample.Value, sample.Detected); break;
    default: modStatisticalFunctions::MinimumWithDetectFlag(values, flags, sample.Value, sample.Detected); break;
    }
    return sample;
}

} // namespace modDuplicates
