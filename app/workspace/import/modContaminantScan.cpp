/*
 * Reads the staged rows once in TableIndexer order and sorts them into contaminants. stagedColumns
 * decides which fields are selected and at which position each arrives, openStagedRows builds its
 * statement from that, and ScanContaminantNames feeds the rows to a ContaminantCollector. Add
 * gathers names, media, CAS numbers and row lists in parallel vectors, and Finish copies them into
 * the caller's 1-based arrays. CreateDefaultDataLevels is a separate step that needs the staging
 * table no more and drops it, so a scan has to come before it.
 */
#include "app/workspace/import/modContaminantScan.h"

#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace modContaminantScan {

namespace {

const QString kOriginalData = QStringLiteral("Original Data");

using modImportValidation::CasNumberRole;
using modImportValidation::MediaRole;
using modImportValidation::NameRole;

// A role nobody plays is stored as totalColumns + 1, so the upper bound is what detects it: with 6
// import columns, 7 means none. Zero and negative numbers count as none too.
bool hasColumn(const runtime::Array1<long>& primary, long totalColumns, int role)
{
    return primary(role) >= 1 && primary(role) <= totalColumns;
}

// Relies on the import columns being the first fields of the table, in import order: column 1 is
// field 0. The column must be at least 1, because the subtraction is converted to an unsigned
// index.
QString fieldName(dao::Database& db, long column)
{
    const dao::TableDef table = db.TableDefs().Item(kOriginalData);
    return table.Fields().at(std::size_t(column - 1)).Name();
}

// The rows of "Original Data" in TableIndexer order: name, medium code (when a column
// plays it), CAS number (when a column plays it), TableIndexer last.
struct StagedColumns {
    QString name;
    QString media;  // empty when there is no media column
    QString cas;
    // Positions count from 0 in the SELECT list. The name always takes 0, so a test for > 0 is
    // enough to tell a selected column from an absent one.
    int mediaPosition = -1;
    int casPosition = -1;
    int keyPosition = 1;
};

// Hands out positions in the order openStagedRows lists the fields; the two must change together.
// With both optional columns the medium is 1, the CAS number 2 and the key 3; with only a CAS
// column that is 1 and the key 2; with neither the key is 1.
StagedColumns stagedColumns(dao::Database& db, long totalColumns, const runtime::Array1<long>& primary)
{
    StagedColumns c;
    c.name = fieldName(db, primary(NameRole));
    int next = 1;
    if (hasColumn(primary, totalColumns, MediaRole)) {
        c.media = fieldName(db, primary(MediaRole));
        c.mediaPosition = next++;
    }
    if (hasColumn(primary, totalColumns, CasNumberRole)) {
        c.cas = fieldName(db, primary(CasNumberRole));
        c.casPosition = next++;
    }
    c.keyPosition = next;
    return c;
}

std::unique_ptr<dao::RowReader> openStagedRows(dao::Database& db, const StagedColumns& c)
{
    QStringList list{dao::JetSql::bracket(c.name)};
    if (c.mediaPosition > 0)
        list << dao::JetSql::bracket(c.media);
    if (c.casPosition > 0)
        list << dao::JetSql::bracket(c.cas);
    // The key is selected last to match keyPosition. Ordering by it is what makes the contaminant
    // numbers follow first appearance and keeps each row list ascending.
    list << dao::JetSql::bracket(modTableBuilder::TableIndexer);
    return std::make_unique<dao::RowReader>(db, QStringLiteral("SELECT ") + list.join(QStringLiteral(", "))
                                                    + QStringLiteral(" FROM ") + dao::JetSql::bracket(kOriginalData)
                                                    + QStringLiteral(" ORDER BY ")
                                                    + dao::JetSql::bracket(modTableBuilder::TableIndexer));
}

// The count serves only the progress percentage; the scan itself ends when the reader runs out of
// rows.
long stagedRowCount(dao::Database& db)
{
    dao::Recordset count =
        db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + dao::JetSql::bracket(kOriginalData),
                         dao::RecordsetType::Snapshot);
    return count.Fields(0).Value().toLong();
}

}  // namespace

ContaminantCollector::ContaminantCollector(const clsMediaData& media, bool byMedia, bool withCas)
    : byMedia_(byMedia), withCas_(withCas)
{
    for (qint32 k = 1; k <= clsMediaData::NumberOfMedia; ++k)
        mediaCodes_.push_back(media.MediaString(k));
}

ContaminantCollector::~ContaminantCollector() = default;

// The views need to live only for the call, since whatever is kept is copied. Returns false
// without recording the row once a refusal is set, so the first refusal's message is never
// overwritten.
bool ContaminantCollector::Add(std::string_view name, std::string_view mediumCode, std::string_view casNumber, long row)
{
    if (!refusal_.isEmpty())
        return false;
    qint32 medium = clsMediaData::Basic;
    if (byMedia_) {
        // Looked up by view through the transparent hash, so a code seen before builds no string.
        auto known = mediumOfCode_.find(mediumCode);
        if (known == mediumOfCode_.end()) {
            const QString text = QString::fromUtf8(mediumCode.data(), qsizetype(mediumCode.size()));
            qint32 id = -1;
            if (modImportValidation::IsAcceptedMediaCode(text)) {
                // The medium id of a code: the first of 1..9 whose short code equals it
                // exactly; 0 for none.
                id = 0;
                for (qint32 k = 1; k <= qint32(mediaCodes_.size()) && id == 0; ++k)
                    if (mediaCodes_[std::size_t(k - 1)] == text)
                        id = k;
            }
            // Refused codes are stored as well, as -1. A code that is accepted but matches no
            // medium's short code is stored as 0 and its rows are kept under medium 0.
            known = mediumOfCode_.emplace(std::string(mediumCode), id).first;
        }
        if (known->second < 0) {
            // The list comes from the media rule itself, not from the value check by
            // column: a column that also plays another role would be checked by that
            // role's rule and give no list.
            refusal_ = QStringLiteral("Row ") + QString::number(row) + QStringLiteral(" of the data has the media identifier \"")
                       + QString::fromUtf8(mediumCode.data(), qsizetype(mediumCode.size())) + QStringLiteral("\".  ")
                       + modImportValidation::MediaCodeMessage();
            return false;
        }
        medium = known->second;
    }
    key_.assign(name);
    // What follows the separator is digits only, so the last 0x1F in a key marks where the name
    // ends, and two different pairs of name and medium cannot give the same key.
    key_ += char(0x1F);
    key_ += std::to_string(medium);
    const auto it = found_.find(key_);
    if (it != found_.end()) {
        // found_ holds 1-based contaminant numbers and the vectors count from 0: contaminant 3 has
        // its rows in rowsOf_[2]. The CAS number of a later row is not looked at; the one from the
        // contaminant's first row stands.
        rowsOf_[std::size_t(it->second - 1)].push_back(row);
        return true;
    }
    names_.push_back(QString::fromUtf8(name.data(), qsizetype(name.size())));
    mediaIds_.push_back(medium);
    cas_.push_back(withCas_ ? QString::fromUtf8(casNumber.data(), qsizetype(casNumber.size())) : QString());
    rowsOf_.push_back({row});
    // Must follow the push to names_, whose new size is the number of this contaminant. The four
    // vectors grow together, so one index serves them all.
    found_.emplace(key_, long(names_.size()));
    return true;
}

ScanResult ContaminantCollector::Finish(clsMediaData& media, ContaminantRegistry& registry, ImportedSamples& samples)
{
    ScanResult result;
    // Leaves before anything is written, so after a refusal the registry, the samples and the
    // media availability are as the caller passed them.
    if (!refusal_.isEmpty()) {
        result.messages << refusal_;
        return result;
    }
    if (!byMedia_)
        media.setMediaIsAvailable(clsMediaData::Basic, true);
    const long n = long(names_.size());
    registry.NumberOfContaminants = n;
    // The nine extra elements hold the pooled items; CAS numbers and log flags have none. The loop
    // over the media below writes up to n + NumberOfMedia, so that constant and this 9 have to
    // agree.
    registry.ContaminantNames.ReDim(0, n + 9);
    registry.MediaTypeOfContaminant.ReDim(0, n + 9);
    registry.CasNumbers.ReDim(0, n);
    registry.ContaminantIsLogTransformed.ReDim(0, n);
    samples.SampleCounts.ReDim(0, n + 9);
    samples.SampleRows.ReDim(0, n + 9);
    // Reset because the caller's structure may still hold the maximum of an earlier scan.
    samples.LargestSampleCount = 0;
    for (long j = 1; j <= n; ++j) {
        const std::size_t at = std::size_t(j - 1);
        registry.ContaminantNames(j) = names_[at];
        registry.MediaTypeOfContaminant(j) = mediaIds_[at];
        registry.CasNumbers(j) = cas_[at];
        samples.SampleCounts(j) = long(rowsOf_[at].size());
        samples.SampleRows(j) = runtime::Array1<long>::FromVector(rowsOf_[at], 1);
        samples.LargestSampleCount = std::max(samples.LargestSampleCount, samples.SampleCounts(j));
    }
    // With 12 contaminants the pooled names go to items 13 onwards, medium 1 first. Only their
    // names are set here, not a medium or sample rows.
    for (qint32 k = 1; k <= clsMediaData::NumberOfMedia; ++k)
        registry.ContaminantNames(n + k) = QStringLiteral("All") + media.FullMediaName(k);
    // No contaminants gives ok false with no message, which is how a caller can tell an empty
    // table from a refused code.
    result.ok = n > 0;
    return result;
}

ScanResult ScanContaminantNames(dao::Database& db, clsMediaData& media, long totalColumns,
                                const runtime::Array1<long>& primary, ContaminantRegistry& registry,
                                ImportedSamples& samples, const runtime::ProgressReport& progress)
{
    const QString phrase = QStringLiteral("Scanning in contaminants ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));

    // Names are kept as written: an apostrophe can be all that tells two contaminants apart
    // ("4,4'-DDT" and "4,4-DDT"), and every statement binds names as values.
    const StagedColumns columns = stagedColumns(db, totalColumns, primary);

    const long rows = stagedRowCount(db);
    const long step = runtime::ProgressReport::ReportStep(rows);
    // The flags come from the same positions that choose the arguments of Add below, so the empty
    // view passed for an absent column is never used as a value.
    ContaminantCollector collector(media, columns.mediaPosition > 0, columns.casPosition > 0);
    const std::unique_ptr<dao::RowReader> staged = openStagedRows(db, columns);
    long i = 0;
    while (staged->Next()) {
        ++i;
        const std::string_view none;
        if (!collector.Add(staged->Text(0), columns.mediaPosition > 0 ? staged->Text(columns.mediaPosition) : none,
                           columns.casPosition > 0 ? staged->Text(columns.casPosition) : none,
                           long(staged->Integer(columns.keyPosition))))
            break;
        // With 200 rows and a step of 50, row 50 reports 25 percent. An empty table never enters
        // the loop, so the division by rows is not reached with zero.
        if (i % step == 0)
            progress.PhrasePercent(phrase, double(i) / double(rows) * 100.0);
    }
    ScanResult result = collector.Finish(media, registry, samples);
    // An empty table also runs to 100%; after a refusal the display stays at the last percentage
    // reported.
    if (result.ok || result.messages.isEmpty()) {
        progress.Percent(100);
        progress.Label(phrase + QStringLiteral("100%"));
    }
    return result;
}

// From 0 to 100 with n = 5 the levels are 0, 25, 50, 75 and 100. A single level is the minimum,
// which avoids dividing by n - 1 = 0. Element 0 is not assigned.
runtime::Array1<double> EvenLevels(double minimum, double maximum, long n)
{
    runtime::Array1<double> levels(0, n);
    for (long i = 1; i <= n; ++i)
        levels(i) = n > 1 ? minimum + (maximum - minimum) * double(i - 1) / double(n - 1) : minimum;
    return levels;
}

void CreateDefaultDataLevels(dao::Database& db, long numberOfContaminants, double depthMinimum, double depthMaximum,
                             double eastingMinimum, double eastingMaximum, double northingMinimum,
                             double northingMaximum)
{
    const auto saved = modDatabaseOperations::SaveNumberOfContaminants(db, numberOfContaminants);
    // This save reports failure through its result, so it is turned into an exception here and
    // nothing after it runs.
    if (!saved.ok())
        throw dao::DaoError(dao::err::EngineError, saved.message());
    // The order of the ranges differs from this function's own parameters: easting, northing, then
    // depth. All are doubles, so the compiler would not notice a swap.
    modDatabaseOperations::SaveGlobalBoundaries(db, eastingMinimum, eastingMaximum, northingMinimum, northingMaximum,
                                                depthMinimum, depthMaximum);
    runtime::Array1<double> x = EvenLevels(eastingMinimum, eastingMaximum, 5);
    runtime::Array1<double> y = EvenLevels(northingMinimum, northingMaximum, 5);
    // When minimum and maximum depth are equal, both levels have that same depth: 3 and 3 give 3,
    // 3.
    runtime::Array1<double> z = EvenLevels(depthMinimum, depthMaximum, depthMinimum == depthMaximum ? 2 : 5);
    modDatabaseOperations::SaveXLevels(db, x);
    modDatabaseOperations::SaveYLevels(db, y);
    modDatabaseOperations::SaveZLevels(db, z);
    // Dropped last, so an exception from one of the saves above leaves the staged rows in place.
    modTableBuilder::IgnoringFailure([&] { modTableBuilder::DeleteTableIfPresent(db, kOriginalData); });
}

}  // namespace modContaminantScan
