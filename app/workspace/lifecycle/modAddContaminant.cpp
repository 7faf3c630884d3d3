/*
 * Inserts a contaminant between the existing ones and the nine pooled items, first in the
 * workspace tables and then in the program state. AddANewContaminant drives both halves inside an
 * outer transaction: AddANewContaminantToTables shifts or appends the rows, the count in the state
 * goes up, and AddContaminantToGlobalState reads the new rows back and shifts arrays, media lists
 * and parameter collections. That order matters, because the second half takes its index from the
 * raised count and its parameters from the rows just written. With 3 contaminants the newcomer
 * becomes 4 and the pooled items go from 4..12 to 5..13.
 */
#include "app/workspace/lifecycle/modAddContaminant.h"

#include "app/workspace/modContaminantArrays.h"
#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"
#include "app/workspace/tables/modDatabaseOperations_Cutoffs.h"
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"
#include "app/workspace/tables/modDatabaseOperations_Media.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/tables/modDatabaseOperations_Variography.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Transaction.h"
#include "platform/runtime/NumberText.h"

namespace modAddContaminant {

namespace ops = modDatabaseOperations;
using dao::JetSql::bracket;

namespace {

const QString kTableIndexer = QStringLiteral("TableIndexer");
const QString kGeospatialParameters = QStringLiteral("Geospatial Parameters");
const QString kCutoffTable = QStringLiteral("Cutoff Table");
const QString kDataSummary = QStringLiteral("Data Summary");
const QString kGeneralIndexes = QStringLiteral("General Indexes");
// Stands for a parameter without a value; it also replaces Null when the pooled rows are read, so
// a moved row can turn a Null into -999.
constexpr double kUnset = -999;
// The interpolation scheme a new contaminant starts with (inverse distance).
constexpr qint32 kNewContaminantScheme = 2;

QString Key(long i)
{
    return QString::number(i);
}

// The medium's list yields contaminant indices, and those pick the text to compare: if lists(2,
// medium) is 7, the second comparison is with values(7). A count of 0 compares nothing and gives
// false.
bool ExistsInMedia(long medium, const QString& text, const runtime::Array1<QString>& values, long count,
                   const MediaContaminantArray& lists)
{
    for (long k = 1; k <= count; ++k) {
        if (values(lists(k, medium)) == text)
            return true;
    }
    return false;
}

// The row's position of TableIndexer in a table's field list.
int TableIndexerPosition(const dao::Recordset& rs)
{
    for (int j = 0; j < rs.FieldCount(); ++j) {
        if (rs.Fields(j).Name().compare(kTableIndexer, Qt::CaseInsensitive) == 0)
            return j;
    }
    throw dao::DaoError(dao::err::ItemNotFound, QStringLiteral("The table has no field TableIndexer"));
}

// Looks the key up before the first write, so a table without TableIndexer raises with no field
// set. Every other field gets the same number, whatever it means in that table.
void SetEveryFieldButTableIndexer(dao::Recordset& rs, double value)
{
    const int key = TableIndexerPosition(rs);
    for (int j = 0; j < rs.FieldCount(); ++j) {
        if (j != key)
            rs.SetField(j, dao::Value(value));
    }
}

// The index the next contaminant gets: one past the last row of "General Indexes".
long NextContaminantIndex(dao::Database& db)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                             .arg(bracket(kTableIndexer), bracket(kGeneralIndexes)),
                                         dao::RecordsetType::Snapshot);
    rs.MoveLast();
    return rs.Fields(0).Value().toLong() + 1;
}

} // namespace

bool ContaminantNameExistsInMedia(long medium, const QString& name, const runtime::Array1<QString>& names, long count,
                                  const MediaContaminantArray& mediaTypeContaminantArray)
{
    return ExistsInMedia(medium, name, names, count, mediaTypeContaminantArray);
}

bool CasNumberExistsInMedia(long medium, const QString& casNumber, const runtime::Array1<QString>& casNumbers,
                            long count, const MediaContaminantArray& mediaTypeContaminantArray)
{
    return ExistsInMedia(medium, casNumber, casNumbers, count, mediaTypeContaminantArray);
}

PooledRows ReadPooledRowsAsText(dao::Database& db, const QString& table, long first, double fillValue)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 >= ? ORDER BY %2")
                                             .arg(bracket(table), bracket(table) + "." + bracket(kTableIndexer)),
                                         dao::RecordsetType::Snapshot, {dao::Value(qint32(first))});
    const int key = TableIndexerPosition(rs);
    PooledRows rows;
    rs.MoveFirst();
    for (int i = 1; i <= 9; ++i) {
        if (rs.IsEOF())
            throw dao::DaoError(dao::err::NoCurrentRecord,
                                QStringLiteral("\"%1\" has no row %2").arg(table).arg(first + i - 1));
        std::vector<dao::Value> row;
        for (int j = 0; j < rs.FieldCount(); ++j) {
            const dao::Value value = rs.Fields(j).Value();
            row.push_back(value.isNull() ? dao::Value(fillValue) : value);
        }
        // The raised key travels with the row: the row read as 4 is kept as 5, which must match
        // the row WritePooledRowsAsText later puts it over.
        row[std::size_t(key)] = dao::Value(qint32(row[std::size_t(key)].toLong() + 1));
        rows.push_back(std::move(row));
        rs.MoveNext();
    }
    return rows;
}

void AddRowWithValueInEveryField(dao::Database& db, const QString& table, double value, long tableIndexer)
{
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, table);
    rs.AddNew();
    SetEveryFieldButTableIndexer(rs, value);
    rs.SetField(kTableIndexer, dao::Value(qint32(tableIndexer)));
    rs.Update();
}

void WritePooledRowsAsText(dao::Database& db, const QString& table, const PooledRows& rows, long firstTarget)
{
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows must already exist at each target, since this seeks and edits but adds none. Every
        // field is overwritten, TableIndexer included, so firstTarget has to equal the key stored
        // in the first entry; otherwise a row would change its key.
        modTableBuilder::SeekRow(rs, dao::Value(qint32(firstTarget + long(i))));
        rs.Edit();
        for (std::size_t j = 0; j < rows[i].size(); ++j)
            rs.SetField(int(j), rows[i][j]);
        rs.Update();
    }
}

void SetRowToValueInEveryField(dao::Database& db, const QString& table, double value, long tableIndexer)
{
    dao::Recordset rs = modTableBuilder::OpenIndexed(db, table);
    modTableBuilder::SeekRow(rs, dao::Value(qint32(tableIndexer)));
    rs.Edit();
    SetEveryFieldButTableIndexer(rs, value);
    rs.Update();
}

void AddANewContaminantToTables(const QString& name, const QString& casNumber, dao::Database& db,
                                const clsAnalysisTypes& analysisTypes, long numberOfContaminants, long medium,
                                clsMediaData& media)
{
    const long n = numberOfContaminants;
    if (medium < 1 || medium > 9)
        throw dao::DaoError(dao::err::InvalidArgument, QStringLiteral("Medium %1 is not one of 1 to 9").arg(medium));
    // All media changes go to a copy, which reaches the caller's object only after Commit; an
    // exception before that leaves media as it was.
    clsMediaData newMedia = media;
    dao::Transaction transaction(db);

    // Read before the loop below adds row m to the index tables, or the result would be one too
    // high if "General Indexes" is among them.
    const long m = NextContaminantIndex(db);
    // Both counts have to agree, as m marks the first pooled row in the moves below. With n = 3
    // the last index row must be 3, giving m = 4; a mismatch would shift the wrong rows.
    if (m != n + 1)
        throw dao::DaoError(dao::err::EngineError,
                            QStringLiteral("The workspace lists %1 contaminants in \"General Indexes\" but %2 in "
                                           "\"Miscellaneous\"")
                                .arg(m - 1)
                                .arg(n));

    for (qint32 i = 1; i <= analysisTypes.Number(); ++i) {
        if (!analysisTypes.Setup(i))
            continue;
        dao::Recordset rs = db.OpenRecordset(analysisTypes.Name(i) + QStringLiteral(" Indexes"),
                                             dao::RecordsetType::Table);
        rs.AddNew();
        rs.SetField(kTableIndexer, dao::Value(qint32(m)));
        rs.SetField(QStringLiteral("Officially Assigned"), dao::Value(false));
        rs.SetField(QStringLiteral("Assigned Contaminant Names"), dao::Value(name));
        rs.SetField(QStringLiteral("Assigned CasNumbers"), dao::Value(casNumber));
        rs.SetField(QStringLiteral("Index"), dao::Value(qint32(m)));
        rs.Update();
    }

    // The nine pooled rows are all read before any is overwritten. For m = 4, rows 4..12 are read,
    // row 13 is added to make room, the copies go over 5..13, and row 4, which still holds the
    // first pooled item's values, is reset to -999.
    const PooledRows pooled = ReadPooledRowsAsText(db, kGeospatialParameters, m, kUnset);
    AddRowWithValueInEveryField(db, kGeospatialParameters, kUnset, m + 9);
    WritePooledRowsAsText(db, kGeospatialParameters, pooled, m + 1);
    SetRowToValueInEveryField(db, kGeospatialParameters, kUnset, m);

    // Nothing is moved in this table: row m is simply added. The fill leaves -999 in
    // NumberOfCutoffs too, so the block after it sets that count to 0.
    AddRowWithValueInEveryField(db, kCutoffTable, kUnset, m);
    {
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kCutoffTable);
        modTableBuilder::SeekRow(rs, dao::Value(qint32(m)));
        rs.Edit();
        rs.SetField(QStringLiteral("NumberOfCutoffs"), dao::Value(qint32(0)));
        rs.Update();
    }

    clsCorrelationModels models;
    ops::SetDefaultCorrelationModels(models);
    ops::SaveCorrelationModel(db, qint32(m), models);
    clsSetOfVariographyParameters variography;
    ops::SetDefaultVariographyParameters(variography);
    ops::SaveVariographyParameters(db, qint32(m), variography);

    const TableStatus counted = ops::SaveNumberOfContaminants(db, n + 1);
    if (!counted.ok())
        throw dao::DaoError(dao::err::EngineError, counted.message());
    newMedia.setMediaIsAvailable(qint32(medium), true);
    ops::SaveAvailableMedia(db, newMedia);

    {
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, kDataSummary);
        rs.AddNew();
        rs.SetField(kTableIndexer, dao::Value(qint32(m + 9)));
        rs.Update();
        // The names are collected before row m is edited, because that row (n + 1) still carries
        // the first pooled name. For n = 3 they come from rows 4..12 and are written to 5..13.
        QString pooledNames[9];
        for (int i = 1; i <= 9; ++i) {
            modTableBuilder::SeekRow(rs, dao::Value(qint32(n + i)));
            pooledNames[i - 1] = rs.Fields(QStringLiteral("Name")).Value().toString();
        }
        modTableBuilder::SeekRow(rs, dao::Value(qint32(m)));
        rs.Edit();
        rs.SetField(QStringLiteral("Name"), dao::Value(name));
        rs.SetField(QStringLiteral("CASNumber"), dao::Value(casNumber));
        rs.SetField(QStringLiteral("ContaminantIsIncluded"), dao::Value(true));
        rs.SetField(QStringLiteral("Log Transformed"), dao::Value(false));
        rs.SetField(QStringLiteral("Interpolation Method"), dao::Value(runtime::NumberToText(kNewContaminantScheme)));
        rs.SetField(QStringLiteral("MediaType"), dao::Value(runtime::NumberToText(double(medium))));
        rs.Update();
        for (int i = 1; i <= 9; ++i) {
            modTableBuilder::SeekRow(rs, dao::Value(qint32(m + i)));
            rs.Edit();
            rs.SetField(QStringLiteral("Name"), dao::Value(pooledNames[i - 1]));
            rs.Update();
        }
    }
    transaction.Commit();
    media = newMedia;
}

QString AddContaminantToGlobalState(long medium, const QString& name, const QString& casNumber,
                                    runtime::ProgressSink* progress, ProgramState& s)
{
    const long n = s.NumberOfContaminants;
    if (medium < 1 || medium > 9)
        return QStringLiteral("Medium %1 is not one of 1 to 9.").arg(medium);
    auto status = [&](const QString& text) {
        if (progress)
            progress->SetStatusText(text);
    };

    // What the tables hold for the new contaminant, read before anything in memory changes.
    auto geospatial = std::make_shared<clsGeospatialParameters>();
    double goal = 0, dose = 0, confidence = 0, cost = 0, percentile = 0, postRemediation = 0;
    // Starts from the state's value and is not copied back, so the load cannot change the number
    // of samples requested.
    qint32 newSamples = s.NewSamplesRequested;
    auto cutoffs = std::make_shared<clsIndicatorCutoffs>();
    auto variography = std::make_shared<clsSetOfVariographyParameters>();
    // The temporary collection serves to create an entry for the load to fill; the state's own
    // models stay untouched until all reads have succeeded.
    colStructuralModels scratch;
    auto models = scratch.Add(Key(n));
    try {
        static_cast<void>(ops::LoadGeospatialParameters(s.WorkspaceDatabase, qint32(n), *geospatial, goal, dose,
                                                        confidence, cost, newSamples, percentile, postRemediation));
        ops::LoadIndicatorCutoffs(s.WorkspaceDatabase, qint32(n), *cutoffs);
        ops::LoadVariographyParameters(s.WorkspaceDatabase, qint32(n), *variography);
        ops::LoadCorrelationModel(s.WorkspaceDatabase, qint32(n), models->BasicCorrelationModels());
    } catch (const std::exception& failure) {
        // Returned before the first change to s, so the caller has only the count and media
        // availability to put back.
        return QStringLiteral("The new contaminant's parameters could not be read (%1).")
            .arg(modTableBuilder::FailureDescription(failure));
    }
    geospatial->setChosenInterpolationScheme(kNewContaminantScheme);

    // ReDimPreserve keeps the entries of an array that starts at 0; an unallocated or differently
    // based one is created anew for 0..n + 9.
    if (s.CasNumbers.IsAllocated() && s.CasNumbers.LBound() == 0)
        s.CasNumbers.ReDimPreserve(n + 9);
    else
        s.CasNumbers.ReDim(0, n + 9);
    modContaminantArrays::ResizeContaminantArraysPreserve(s);
    // Needs the arrays already grown, and has to come before the writes at n: until the move,
    // place n belongs to the pooled item of medium 1.
    modContaminantArrays::MovePooledEntriesUp(s);
    s.ContaminantNames(n) = name;
    s.CasNumbers(n) = casNumber;
    s.ContaminantMayBeIncluded(n) = true;
    s.ContaminantIsIncluded(n) = false;
    s.MediaTypeOfContaminant(n) = medium;
    s.CustomCleanupGoals(n) = goal;
    s.EcologicalDoseCriteria(n) = dose;
    s.RemedialConfidenceLevels(n) = confidence;
    s.CostPerBlock(n) = cost;
    s.PercentileRankParameters(n) = percentile;
    s.PostRemediationConcentrations(n) = postRemediation;
    // Shifted just when the array runs from 0 to at least the old last pooled index n + 8. Going
    // downward copies each entry before it is overwritten: for n = 4, 12 goes to 13 first and 4 to
    // 5 last.
    if (s.SoftDataIndexes.IsAllocated() && s.SoftDataIndexes.LBound() == 0 && s.SoftDataIndexes.UBound() >= n + 8) {
        s.SoftDataIndexes.ReDimPreserve(n + 9);
        for (long i = n + 9; i > n; --i)
            s.SoftDataIndexes(i) = s.SoftDataIndexes(i - 1);
        s.SoftDataIndexes(n) = 0;
    }

    // The new position is the one that held the medium's pooled item; the loop below writes that
    // item back one place further on. For n = 4 and a medium 2 with one contaminant so far,
    // position 2 gets 4 and position 3 gets 4 + 2 = 6.
    const long position = ++s.NumberOfMediaContaminants(medium);
    s.MediaTypeContaminantArray(position, medium) = qint32(n);
    for (qint32 m = 1; m <= 9; ++m) {
        s.MediaData->setMediaIsAvailable(m, s.NumberOfMediaContaminants(m) > 0);
        s.MediaTypeContaminantArray(s.NumberOfMediaContaminants(m) + 1, m) = qint32(n + m);
        long included = 0;
        for (long k = 1; k <= s.NumberOfMediaContaminants(m); ++k) {
            if (s.ContaminantIsIncluded(s.MediaTypeContaminantArray(k, m)))
                ++included;
        }
        s.NumberOfIncludedMediaContaminants(m) = included;
    }
    s.ThreeDimensionalFramework = true;

    // The collections are keyed by index: the contaminants before n keep their objects, the
    // new contaminant gets the ones just read, and the pooled items take theirs one key up.
    auto previousOf = [n](long i) { return i > n ? i - 1 : i; };
    // New collections are filled while the old ones are still readable under their old keys;
    // shifting in place in this upward order would overwrite entries not yet moved.
    auto geospatialParameters = std::make_shared<colGeospatialParameters>();
    auto indicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
    auto structuralModels = std::make_shared<colStructuralModels>();
    auto variographySets = std::make_shared<colSetOfVariographyParameters>();
    for (long i = 1; i <= n + 9; ++i) {
        // For n = 4, keys 5..13 look up 4..12 and keys 1..3 look up themselves. Key 4 also finds
        // 4, which is still the first pooled item's object, so isNew has to be tested before the
        // lookup result is used.
        const QString old = Key(previousOf(i));
        const bool isNew = i == n;
        geospatialParameters->Add(Key(i), isNew || !s.GeospatialParameters->Contains(old)
                                              ? (isNew ? geospatial : std::make_shared<clsGeospatialParameters>())
                                              : s.GeospatialParameters->Item(old));
        indicatorCutoffs->Add(Key(i), isNew || !s.IndicatorCutoffs->Contains(old)
                                          ? (isNew ? cutoffs : std::make_shared<clsIndicatorCutoffs>())
                                          : s.IndicatorCutoffs->Item(old));
        auto entry = structuralModels->Add(Key(i));
        const auto& source = isNew ? models
                                   : (s.StructuralModels && s.StructuralModels->Contains(old)
                                          ? s.StructuralModels->Item(old)
                                          : colStructuralModels::Pointer());
        // Models are copied by value into the entry Add created, while the other three collections
        // are given the object itself; with no source the entry stays as created.
        if (source)
            *entry = *source;
        if (isNew)
            variographySets->Add(variography, Key(i));
        else if (s.VariographyParameterSets && s.VariographyParameterSets->Contains(old))
            variographySets->Add(s.VariographyParameterSets->Item(old), Key(i));
        else
            variographySets->Add(std::make_shared<clsSetOfVariographyParameters>(), Key(i));
    }
    status(QStringLiteral("Loading . . . Indicator Parameters."));
    s.GeospatialParameters = geospatialParameters;
    s.IndicatorCutoffs = indicatorCutoffs;
    if (progress)
        progress->SetPercent(70);
    status(QStringLiteral("Loading . . . Correlation Parameters."));
    s.StructuralModels = structuralModels;
    s.VariographyParameterSets = variographySets;
    return {};
}

QString AddANewContaminant(const QString& name, const QString& casNumber, long medium, runtime::ProgressSink* progress,
                           ProgramState& s)
{
    // The tables are committed only once the state could follow them.
    const clsMediaData mediaBefore = *s.MediaData;
    const long countBefore = s.NumberOfContaminants;
    QString problem;
    try {
        // Encloses the transaction that AddANewContaminantToTables commits on its own, so the
        // table changes still depend on the Commit below.
        dao::Transaction transaction(s.WorkspaceDatabase);
        AddANewContaminantToTables(name, casNumber, s.WorkspaceDatabase, *s.AnalysisTypes, countBefore, medium,
                                   *s.MediaData);
        // Has to precede the call below, which reads its index n from this count.
        s.NumberOfContaminants = countBefore + 1;
        problem = AddContaminantToGlobalState(medium, name, casNumber, progress, s);
        if (problem.isEmpty()) {
            transaction.Commit();
            return {};
        }
    } catch (const std::exception& failure) {
        problem = QStringLiteral("Error (%1) adding the contaminant %2.")
                      .arg(modTableBuilder::FailureDescription(failure), name);
    }
    // The call for the tables may already have marked the medium as available, so both the count
    // and the media object are put back.
    s.NumberOfContaminants = countBefore;
    *s.MediaData = mediaBefore;
    return problem + QStringLiteral("  Nothing has been changed.");
}

} // namespace modAddContaminant
