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

bool hasColumn(const runtime::Array1<long>& primary, long totalColumns, int role)
{
    return primary(role) >= 1 && primary(role) <= totalColumns;
}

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
    int mediaPosition = -1;
    int casPosition = -1;
    int keyPosition = 1;
};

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
    list << dao::JetSql::bracket(modTableBuilder::TableIndexer);
    return std::make_unique<dao::RowReader>(db, QStringLiteral("SELECT ") + list.join(QStringLiteral(", "))
                                                    + QStringLiteral(" FROM ") + dao::JetSql::bracket(kOriginalData)
                                                    + QStringLiteral(" ORDER BY ")
                                                    + dao::JetSql::bracket(modTableBuilder::TableIndexer));
}

long stagedRowCount(dao::Database& db)
{
    dao::Recordset count =
        db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + dao::JetSql::bracket(kOriginalData),
                         dao::RecordsetType::Snapshot);
    return count.Fields(0).Value().toLong();
}

// The medium id of a code: the first of 1..9 whose short code equals it exactly; 0 for none.
qint32 mediumOf(const clsMediaData& media, const QString& code)
{
    for (qint32 k = 1; k <= clsMediaData::NumberOfMedia; ++k)
        if (media.MediaString(k) == code)
            return k;
    return 0;
}

// A staged text as written: Null reads as "".
QString textOf(const dao::RowReader& rows, int column)
{
    const std::string_view text = rows.Text(column);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A contaminant is its name and medium; the key is the name's bytes as stored, then the
// medium, so that a row costs no text of its own unless it brings a new contaminant.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

}  // namespace

ScanResult ScanContaminantNames(dao::Database& db, clsMediaData& media, long totalColumns,
                                const runtime::Array1<long>& primary, ContaminantRegistry& registry,
                                ImportedSamples& samples, const runtime::ProgressReport& progress)
{
    ScanResult result;
    const QString phrase = QStringLiteral("Scanning in contaminants ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));

    // Names are kept as written: an apostrophe can be all that tells two contaminants apart
    // ("4,4'-DDT" and "4,4-DDT"), and every statement binds names as values.
    const StagedColumns columns = stagedColumns(db, totalColumns, primary);

    const long rows = stagedRowCount(db);
    const long step = runtime::ProgressReport::ReportStep(rows);
    const bool byMedia = columns.mediaPosition > 0;
    if (!byMedia)
        media.setMediaIsAvailable(clsMediaData::Basic, true);

    std::vector<QString> names;
    std::vector<qint32> mediaIds;
    std::vector<QString> cas;
    std::vector<long> counts;
    std::vector<std::vector<long>> rowsOf;
    std::unordered_map<std::string, long, KeyHash, std::equal_to<>> found;
    // Each distinct medium code is checked once: its medium, or 0 for a refused code.
    std::unordered_map<std::string, qint32, KeyHash, std::equal_to<>> mediumOfCode;
    std::string key;

    const std::unique_ptr<dao::RowReader> staged = openStagedRows(db, columns);
    long i = 0;
    while (staged->Next()) {
        ++i;
        qint32 medium = clsMediaData::Basic;
        if (byMedia) {
            const std::string_view code = staged->Text(columns.mediaPosition);
            auto known = mediumOfCode.find(code);
            if (known == mediumOfCode.end()) {
                const QString text = textOf(*staged, columns.mediaPosition);
                known = mediumOfCode
                            .emplace(std::string(code),
                                     modImportValidation::IsAcceptedMediaCode(text) ? mediumOf(media, text) : -1)
                            .first;
            }
            if (known->second < 0) {
                // The list comes from the media rule itself, not from the value check by
                // column: a column that also plays another role would be checked by that
                // role's rule and give no list.
                result.messages << QStringLiteral("Row ") + QString::number(long(staged->Integer(columns.keyPosition)))
                                       + QStringLiteral(" of the data has the media identifier \"")
                                       + textOf(*staged, columns.mediaPosition) + QStringLiteral("\".  ")
                                       + modImportValidation::MediaCodeMessage();
                result.ok = false;
                return result;
            }
            medium = known->second;
        }
        const std::string_view name = staged->Text(0);
        key.assign(name);
        key += char(0x1F);
        key += std::to_string(medium);
        const long row = long(staged->Integer(columns.keyPosition));
        const auto it = found.find(key);
        if (it != found.end()) {
            ++counts[std::size_t(it->second - 1)];
            rowsOf[std::size_t(it->second - 1)].push_back(row);
        } else {
            names.push_back(textOf(*staged, 0));
            mediaIds.push_back(medium);
            cas.push_back(columns.casPosition > 0 ? textOf(*staged, columns.casPosition) : QString());
            counts.push_back(1);
            rowsOf.push_back({row});
            found.emplace(key, long(names.size()));
        }
        if (i % step == 0)
            progress.PhrasePercent(phrase, double(i) / double(rows) * 100.0);
    }

    const long n = long(names.size());
    registry.NumberOfContaminants = n;
    registry.ContaminantNames.ReDim(0, n + 9);
    registry.MediaTypeOfContaminant.ReDim(0, n + 9);
    registry.CasNumbers.ReDim(0, n);
    registry.ContaminantIsLogTransformed.ReDim(0, n);
    samples.SampleCounts.ReDim(0, n + 9);
    samples.SampleRows.ReDim(0, n + 9);
    samples.LargestSampleCount = 0;
    for (long j = 1; j <= n; ++j) {
        registry.ContaminantNames(j) = names[std::size_t(j - 1)];
        registry.MediaTypeOfContaminant(j) = mediaIds[std::size_t(j - 1)];
        registry.CasNumbers(j) = cas[std::size_t(j - 1)];
        samples.SampleCounts(j) = counts[std::size_t(j - 1)];
        samples.SampleRows(j) = runtime::Array1<long>::FromVector(rowsOf[std::size_t(j - 1)], 1);
        samples.LargestSampleCount = std::max(samples.LargestSampleCount, samples.SampleCounts(j));
    }
    for (qint32 k = 1; k <= clsMediaData::NumberOfMedia; ++k)
        registry.ContaminantNames(n + k) = QStringLiteral("All") + media.FullMediaName(k);

    progress.Percent(100);
    progress.Label(phrase + QStringLiteral("100%"));
    result.ok = n > 0;
    return result;
}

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
    if (!saved.ok())
        throw dao::DaoError(dao::err::EngineError, saved.message());
    modDatabaseOperations::SaveGlobalBoundaries(db, eastingMinimum, eastingMaximum, northingMinimum, northingMaximum,
                                                depthMinimum, depthMaximum);
    runtime::Array1<double> x = EvenLevels(eastingMinimum, eastingMaximum, 5);
    runtime::Array1<double> y = EvenLevels(northingMinimum, northingMaximum, 5);
    runtime::Array1<double> z = EvenLevels(depthMinimum, depthMaximum, depthMinimum == depthMaximum ? 2 : 5);
    modDatabaseOperations::SaveXLevels(db, x);
    modDatabaseOperations::SaveYLevels(db, y);
    modDatabaseOperations::SaveZLevels(db, z);
    modTableBuilder::IgnoringFailure([&] { modTableBuilder::DeleteTableIfPresent(db, kOriginalData); });
}

}  // namespace modContaminantScan
