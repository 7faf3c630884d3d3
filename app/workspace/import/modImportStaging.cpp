#include "app/workspace/import/modImportStaging.h"

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/import/CsvReader.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/import/modCopyExternalTable.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/JetSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace modImportStaging {

namespace {

using namespace modImportValidation;

const QString kOriginalData = QStringLiteral("Original Data");
const QString kSelectedData = QStringLiteral("Selected Data");
constexpr long kConversionReportRows = 500;
constexpr long kMostListedRows = 10;

QString fieldCountMessage(qint64 line, long found, long expected)
{
    return QStringLiteral("Line %1 of the data file has %2 values, but its header names %3 columns.  Every row needs "
                          "one value for each column (a value that holds a comma must be enclosed in double quotation "
                          "marks).  This problem needs to be fixed outside of Plexa.")
        .arg(line)
        .arg(found)
        .arg(expected);
}

QString unterminatedQuoteMessage(qint64 line)
{
    return QStringLiteral("The double quotation mark that opens a value on line %1 of the data file is never closed.  "
                          "This problem needs to be fixed outside of Plexa.")
        .arg(line);
}

QString importErrorMessage(const QString& description)
{
    return QStringLiteral("An error (") + description + QStringLiteral(") has occured in importing the data.");
}

// Reads the data records (the header skipped) and hands each to row; stops at the first
// record whose number of values differs, with its message.
template <class RowHandler>
bool readDataRecords(CsvReader& reader, const QString& path, long totalColumns, QStringList& messages, RowHandler&& row)
{
    QStringList fields;
    const auto tooLong = [&] {
        messages << RecordTooLongMessage(path, reader.RecordLine(), reader.StoppedInsideQuotes());
        return false;
    };
    const CsvReader::Status header = reader.ReadRecord(fields);
    if (header == CsvReader::Status::RecordTooLong)
        return tooLong();
    if (header != CsvReader::Status::Record)
        return false;  // no header
    for (;;) {
        const CsvReader::Status status = reader.ReadRecord(fields);
        if (status == CsvReader::Status::End)
            return true;
        if (status == CsvReader::Status::RecordTooLong)
            return tooLong();
        if (status == CsvReader::Status::UnterminatedQuote) {
            messages << unterminatedQuoteMessage(reader.RecordLine());
            return false;
        }
        if (fields.size() != totalColumns) {
            messages << fieldCountMessage(reader.RecordLine(), long(fields.size()), totalColumns);
            return false;
        }
        row(fields);
    }
}

enum class Kind { Text, Number, Date };

}  // namespace

StagingResult ScanImportTextFile(const QString& path, long totalColumns, long& rowCount, const runtime::ProgressReport& progress)
{
    StagingResult result;
    const QString phrase = QStringLiteral("Scanning data ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));
    CsvReader reader;
    if (!reader.Open(path)) {
        result.messages << (reader.NotText() ? reader.ErrorText() : importErrorMessage(reader.ErrorText()));
        return result;
    }
    rowCount = 1;
    const qint64 length = std::max<qint64>(1, reader.Length());
    const qint64 step = std::max<qint64>(1, length / 20);
    qint64 nextReport = step;
    const bool complete = readDataRecords(reader, path, totalColumns, result.messages, [&](const QStringList&) {
        ++rowCount;
        if (reader.Position() >= nextReport) {
            progress.PhrasePercent(phrase, double(reader.Position()) / double(length) * 100.0);
            nextReport = reader.Position() + step;
        }
    });
    progress.Percent(100);
    progress.Label(phrase + QStringLiteral("100%"));
    result.ok = complete && rowCount > 1;
    return result;
}

StagingResult ScanImportDatabaseTable(const QString& path, const QString& tableName, long& totalColumns,
                                      long& rowCount, const runtime::ProgressReport& progress)
{
    StagingResult result;
    progress.Label(QStringLiteral("Scanning data 0%"));
    try {
        dao::Database source = dao::DbEngine::OpenDatabase(path, true);
        totalColumns = long(source.TableDefs().Item(tableName).Fields().size());
        dao::Recordset count = source.OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM ") + dao::JetSql::bracket(tableName), dao::RecordsetType::Snapshot);
        rowCount = count.Fields(0).Value().toLong();
        count.Close();
        source.Close();
    } catch (const dao::DaoError& e) {
        result.messages << importErrorMessage(e.description());
        return result;
    }
    progress.Percent(100);
    progress.Label(QStringLiteral("Scanning data 100%"));
    result.ok = rowCount > 0;
    return result;
}

StagingResult ConvertImportIntoOriginalData(dao::Database& db, const QString& path, const QString& sourceTableName,
                                            long totalColumns, const runtime::Array1<QString>& names, long rowCount,
                                            qint32 fileType, const QString& targetTableName,
                                            const runtime::ProgressReport& progress)
{
    StagingResult result;
    const QString phrase = QStringLiteral("Converting information ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));
    try {
        if (fileType == modCommonDatabase::ImportFileIsDatabase) {
            dao::Database source = dao::DbEngine::OpenDatabase(path, true);
            const auto report = modCopyExternalTable::CopyExternalTable(source, sourceTableName, db, targetTableName);
            source.Close();
            result.messages << report.notices;
            if (!report.copied) {
                result.messages << importErrorMessage(QStringLiteral("the table ") + sourceTableName
                                                      + QStringLiteral(" is a system table"));
                return result;
            }
            result.ok = true;
            return result;
        }

        std::vector<dao::Field> fields;
        QStringList fieldNames;
        for (long i = 1; i <= totalColumns; ++i) {
            fields.push_back(modTableBuilder::TextField(names(i), true));
            fieldNames << names(i);
        }
        fields.push_back(modTableBuilder::LongField(modTableBuilder::TableIndexer).SetAutoIncrement(true));
        modTableBuilder::DeleteTableIfPresent(db, targetTableName);
        db.TableDefs().Append(modTableBuilder::DefineTable(targetTableName, fields));

        CsvReader reader;
        if (!reader.Open(path)) {
            result.messages << (reader.NotText() ? reader.ErrorText() : importErrorMessage(reader.ErrorText()));
            return result;
        }
        fieldNames << modTableBuilder::TableIndexer;
        BatchInserter inserter(db, targetTableName, fieldNames);
        long n = 0;
        const double total = double(std::max<long>(1, rowCount - 1));
        const bool complete = readDataRecords(reader, path, totalColumns, result.messages, [&](const QStringList& values) {
            std::vector<dao::Value> row;
            row.reserve(std::size_t(totalColumns) + 1);
            for (const QString& v : values)
                row.emplace_back(v);
            row.emplace_back(qint32(++n));
            inserter.Add(std::move(row));
            if (n % kConversionReportRows == 0)
                progress.PhrasePercent(phrase, std::min(100.0, double(n) / total * 100.0));
        });
        inserter.Flush();
        if (!complete)
            return result;
        progress.Percent(100);
        progress.Label(phrase + QStringLiteral("100%"));
        result.ok = true;
    } catch (const dao::DaoError& e) {
        if (e.number() == dao::err::InvalidName)
            result.messages << QStringLiteral(
                "Error number 3125:  One of the field names (can't identify from here) is invalid.  Field names must be "
                "less than 40 characters, must begin with a letter, and may not include punctuation or spaces.");
        else
            result.messages << importErrorMessage(e.description());
    } catch (const std::exception& e) {
        result.messages << importErrorMessage(modTableBuilder::FailureDescription(e));
    }
    return result;
}

QString DerivedColumnName(const QString& stem, const runtime::Array1<QString>& names, long totalColumns)
{
    for (long n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        bool taken = false;
        for (long i = 1; i <= totalColumns && !taken; ++i)
            taken = names(i).compare(candidate, Qt::CaseInsensitive) == 0;
        if (!taken)
            return candidate;
    }
}

SelectedDataResult ConstructSelectedData(dao::Database& db, long contaminantCount,
                                         const modContaminantScan::ImportedSamples& samples, long& totalColumns,
                                         runtime::Array1<QString>& names, runtime::Array1<long>& primary,
                                         const runtime::ProgressReport& progress)
{
    SelectedDataResult result;
    if (contaminantCount <= 0) {
        result.ok = true;
        return result;
    }
    const QString phrase = QStringLiteral("Constructing selected samples database ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));

    const long c = totalColumns;
    const bool addDepth = primary(DepthRole) > c;
    const bool addMedia = primary(MediaRole) > c;
    const QString depthName = addDepth ? DerivedColumnName(QStringLiteral("PlexaDepth"), names, c) : QString();
    const QString mediaName = addMedia ? DerivedColumnName(QStringLiteral("PlexaMedia"), names, c) : QString();

    // The type of each import column, by its role.
    std::vector<Kind> kinds(std::size_t(c) + 1, Kind::Text);
    for (const int role : {EastingRole, NorthingRole, DepthRole})
        if (primary(role) >= 1 && primary(role) <= c)
            kinds[std::size_t(primary(role))] = Kind::Number;
    if (primary(DateRole) >= 1 && primary(DateRole) <= c)
        kinds[std::size_t(primary(DateRole))] = Kind::Date;

    std::vector<dao::Field> fields;
    for (long i = 1; i <= c; ++i) {
        switch (kinds[std::size_t(i)]) {
        case Kind::Date: fields.emplace_back(names(i), dao::FieldType::Date); break;
        case Kind::Number: fields.push_back(modTableBuilder::DoubleField(names(i))); break;
        case Kind::Text: fields.push_back(modTableBuilder::TextField(names(i), true)); break;
        }
    }
    if (addDepth)
        fields.push_back(modTableBuilder::DoubleField(depthName));
    if (addMedia)
        fields.push_back(modTableBuilder::TextField(mediaName, true));
    fields.push_back(modTableBuilder::LongField(QStringLiteral("DuplicateID")));
    fields.push_back(modTableBuilder::LongField(QStringLiteral("ChemicalId")));
    fields.push_back(modTableBuilder::LongField(QStringLiteral("ContaminantIsIncluded")));
    fields.push_back(modTableBuilder::LongField(modTableBuilder::TableIndexer).SetAutoIncrement(true));
    modTableBuilder::DeleteTableIfPresent(db, kSelectedData);
    db.TableDefs().Append(modTableBuilder::DefineTable(kSelectedData, fields));

    // Where each staged row goes: its running number in contaminant order and its contaminant.
    long largestKey = 0;
    for (long j = 1; j <= contaminantCount; ++j)
        for (long k = 1; k <= samples.SampleCounts(j); ++k)
            largestKey = std::max(largestKey, samples.SampleRows(j)(k));
    std::vector<long> newIndex(std::size_t(largestKey) + 1, 0);
    std::vector<long> chemical(std::size_t(largestKey) + 1, 0);
    long written = 0;
    for (long j = 1; j <= contaminantCount; ++j)
        for (long k = 1; k <= samples.SampleCounts(j); ++k) {
            const long key = samples.SampleRows(j)(k);
            newIndex[std::size_t(key)] = ++written;
            chemical[std::size_t(key)] = j;
        }

    // The columns read as numbers or dates, in column order.
    std::vector<long> typed;
    QStringList typedRead;
    for (long i = 1; i <= c; ++i)
        if (kinds[std::size_t(i)] != Kind::Text) {
            typed.push_back(i);
            typedRead << dao::JetSql::bracket(names(i));
        }

    double minimum[3] = {1e20, 1e20, 1e20};
    double maximum[3] = {-1e20, -1e20, -1e20};
    const long axisColumn[3] = {primary(EastingRole), primary(NorthingRole), addDepth ? 0 : primary(DepthRole)};
    std::vector<long> unconverted;
    // Sample dates repeat across many rows; each distinct text is read once.
    // The value bound is the date's stored form ("yyyy-MM-dd HH:mm:ss"), made once per text.
    QHash<QString, std::optional<QString>> dates;
    // Coordinates repeat as well, one location holding the samples of many contaminants;
    // the texts seen are kept up to a bound, past which the rest are parsed as they come.
    QHash<QString, std::optional<double>> numbers;
    constexpr qsizetype kMostKeptNumbers = 1 << 16;
    const auto numberOf = [&](const QString& text) -> std::optional<double> {
        if (const auto known = numbers.constFind(text); known != numbers.constEnd())
            return known.value();
        double number = 0;
        const std::optional<double> parsed =
            runtime::TryParseNumber(text, number) ? std::optional(number) : std::nullopt;
        if (numbers.size() < kMostKeptNumbers)
            numbers.insert(text, parsed);
        return parsed;
    };

    // First the typed values of every staged row that has a place, converted; by new index
    // (the original row's key, then its typed values).
    const std::size_t width = typed.size();
    std::vector<long> keyAt(std::size_t(written) + 1, 0);
    std::vector<dao::Value> typedValues((std::size_t(written) + 1) * width);
    {
        dao::Recordset staged = db.OpenRecordset(
            QStringLiteral("SELECT ") + dao::JetSql::bracket(modTableBuilder::TableIndexer)
                + (typedRead.isEmpty() ? QString() : QStringLiteral(", ") + typedRead.join(QStringLiteral(", ")))
                + QStringLiteral(" FROM ") + dao::JetSql::bracket(kOriginalData) + QStringLiteral(" ORDER BY ")
                + dao::JetSql::bracket(modTableBuilder::TableIndexer),
            dao::RecordsetType::ForwardOnly);
        for (; !staged.IsEOF(); staged.MoveNext()) {
            const long key = staged.Fields(0).Value().toLong();
            if (key < 1 || key > largestKey || newIndex[std::size_t(key)] == 0)
                continue;
            const std::size_t place = std::size_t(newIndex[std::size_t(key)]);
            dao::Value* row = typedValues.data() + place * width;
            bool lost = false;
            for (std::size_t t = 0; t < typed.size(); ++t) {
                const long i = typed[t];
                const dao::Value v = staged.Fields(int(t + 1)).Value();
                if (kinds[std::size_t(i)] == Kind::Number) {
                    const std::optional<double> parsed = v.isNull() ? std::nullopt : numberOf(v.toString());
                    if (parsed) {
                        const double number = *parsed;
                        row[t] = dao::Value(number);
                        for (int axis = 0; axis < 3; ++axis)
                            if (axisColumn[axis] == i) {
                                minimum[axis] = std::min(minimum[axis], number);
                                maximum[axis] = std::max(maximum[axis], number);
                            }
                    } else {
                        lost = true;
                    }
                    continue;
                }
                std::optional<QString> date;
                if (!v.isNull()) {
                    const QString text = v.toString();
                    auto known = dates.constFind(text);
                    if (known == dates.constEnd()) {
                        QDateTime parsed;
                        known = dates.insert(text, runtime::TryParseDateTime(text, parsed)
                                                       ? std::optional(parsed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                                       : std::nullopt);
                    }
                    date = known.value();
                }
                if (date)
                    row[t] = dao::Value(*date);
                else
                    lost = true;
            }
            keyAt[place] = key;
            if (lost)
                unconverted.push_back(key);
        }
    }

    // Then the rows in their new order. A statement per row is slow, so the converted values
    // wait in a scratch table beside the row each comes from; each group of rows is then
    // copied in one statement that takes the text columns across from the staged table as
    // stored (exactly as a per-row copy would). The scratch columns have no declared type, so
    // the values keep the type they were bound with until they reach "Selected Data".
    const QString order = QStringLiteral("Selection Order");
    const auto scratch = [&](const QString& name) { return QStringLiteral("s.") + dao::JetSql::bracket(name); };
    QStringList scratchColumns{QStringLiteral("[Position] INTEGER PRIMARY KEY"), QStringLiteral("[SourceKey]"),
                               QStringLiteral("[ChemicalId]")};
    QStringList scratchNames{QStringLiteral("Position"), QStringLiteral("SourceKey"), QStringLiteral("ChemicalId")};
    for (std::size_t t = 0; t < width; ++t) {
        scratchNames << QStringLiteral("Value%1").arg(t + 1);
        scratchColumns << dao::JetSql::bracket(scratchNames.back());
    }
    db.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + dao::JetSql::bracket(order));
    db.Execute(QStringLiteral("CREATE TEMP TABLE ") + dao::JetSql::bracket(order) + QStringLiteral(" (")
               + scratchColumns.join(QStringLiteral(", ")) + QStringLiteral(")"));
    struct ScratchDrop {
        dao::Database& db;
        QString name;
        ~ScratchDrop()
        {
            try {
                db.Execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + dao::JetSql::bracket(name));
            } catch (...) {
                // Only a scratch table is left behind; it goes with the connection.
            }
        }
    } dropScratch{db, order};
    {
        BatchInserter fill(db, order, scratchNames);
        std::vector<dao::Value> row;
        for (long position = 1; position <= written; ++position) {
            const long key = keyAt[std::size_t(position)];
            if (key == 0)
                continue;
            row.clear();
            row.reserve(width + 3);
            row.emplace_back(qint32(position));
            row.emplace_back(qint32(key));
            row.emplace_back(qint32(chemical[std::size_t(key)]));
            const auto first = typedValues.begin() + std::ptrdiff_t(std::size_t(position) * width);
            std::move(first, first + std::ptrdiff_t(width), std::back_inserter(row));
            fill.Add(std::move(row));
        }
        fill.Flush();
    }

    QStringList target;
    QStringList source;
    for (long i = 1; i <= c; ++i)
        if (kinds[std::size_t(i)] == Kind::Text) {
            target << dao::JetSql::bracket(names(i));
            source << QStringLiteral("o.") + dao::JetSql::bracket(names(i));
        }
    for (std::size_t t = 0; t < width; ++t) {
        target << dao::JetSql::bracket(names(typed[t]));
        source << scratch(scratchNames[int(t) + 3]);
    }
    std::vector<dao::Value> constants;
    if (addDepth) {
        target << dao::JetSql::bracket(depthName);
        source << QStringLiteral("?");
        constants.emplace_back(0.0);
    }
    if (addMedia) {
        target << dao::JetSql::bracket(mediaName);
        source << QStringLiteral("?");
        constants.emplace_back(QStringLiteral("Basic"));
    }
    // DuplicateID is 0 until the duplicate search puts the sample into a group: retrieval
    // reads the plain samples as those with DuplicateID 0.
    target << QStringLiteral("[DuplicateID]") << QStringLiteral("[ChemicalId]") << QStringLiteral("[ContaminantIsIncluded]")
           << dao::JetSql::bracket(modTableBuilder::TableIndexer);
    source << QStringLiteral("?") << scratch(QStringLiteral("ChemicalId")) << QStringLiteral("?")
           << scratch(QStringLiteral("Position"));
    constants.emplace_back(qint32(0));
    constants.emplace_back(qint32(-1));
    const QString copy = QStringLiteral("INSERT INTO ") + dao::JetSql::bracket(kSelectedData) + QStringLiteral(" (")
                         + target.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                         + source.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + dao::JetSql::bracket(order)
                         + QStringLiteral(" AS s INNER JOIN ") + dao::JetSql::bracket(kOriginalData)
                         + QStringLiteral(" AS o ON o.") + dao::JetSql::bracket(modTableBuilder::TableIndexer)
                         + QStringLiteral(" = s.[SourceKey] WHERE s.[Position] BETWEEN ? AND ? ORDER BY s.[Position]");
    const long step = runtime::ProgressReport::ReportStep(written);
    long done = 0;
    long copiedThrough = 0;
    std::vector<dao::Value> parameters;
    const auto copyThrough = [&](long last) {
        parameters = constants;
        parameters.emplace_back(qint32(copiedThrough + 1));
        parameters.emplace_back(qint32(last));
        result.RowsWritten += db.Execute(copy, parameters);
        copiedThrough = last;
    };
    for (long position = 1; position <= written; ++position) {
        if (keyAt[std::size_t(position)] == 0)
            continue;
        if (++done % step == 0) {
            copyThrough(position);
            progress.PhrasePercent(phrase, double(done) / double(written) * 100.0);
        }
    }
    if (copiedThrough < written)
        copyThrough(written);

    // The column list now describes "Selected Data".
    const long newCount = c + (addDepth ? 1 : 0) + (addMedia ? 1 : 0);
    if (newCount != c) {
        if (names.IsAllocated() && names.LBound() == 0)
            names.ReDimPreserve(newCount);
        else {
            runtime::Array1<QString> grown(0, newCount);
            for (long i = 1; i <= c; ++i)
                grown(i) = names(i);
            names = grown;
        }
        for (long role = primary.LBound(); role <= primary.UBound(); ++role)
            if (primary(role) > c)
                primary(role) = newCount + 1;
        long next = c;
        if (addDepth) {
            names(++next) = depthName;
            primary(DepthRole) = next;
        }
        if (addMedia) {
            names(++next) = mediaName;
            primary(MediaRole) = next;
        }
        totalColumns = newCount;
    }

    DataExtent& e = result.Extent;
    e.EastingMinimum = minimum[0];
    e.EastingMaximum = maximum[0];
    e.NorthingMinimum = minimum[1];
    e.NorthingMaximum = maximum[1];
    e.DepthMinimum = minimum[2] == 1e20 ? 0 : minimum[2];
    e.DepthMaximum = maximum[2] == -1e20 ? 0 : maximum[2];
    result.ThreeDimensional = e.DepthMinimum != e.DepthMaximum;
    if (e.EastingMinimum == e.EastingMaximum) {
        e.EastingMinimum -= 0.01;
        e.EastingMaximum += 0.01;
    }
    if (e.NorthingMinimum == e.NorthingMaximum) {
        e.NorthingMinimum -= 0.01;
        e.NorthingMaximum += 0.01;
    }

    result.RowsWithUnconvertedValues = long(unconverted.size());
    if (!unconverted.empty()) {
        std::sort(unconverted.begin(), unconverted.end());
        const std::size_t listed = std::min<std::size_t>(unconverted.size(), kMostListedRows);
        unconverted.resize(listed);
        result.UnconvertedRowNumbers = runtime::Array1<long>::FromVector(unconverted, 1);
        QStringList rows;
        for (const long r : unconverted)
            rows << QString::number(r);
        result.Warning = QStringLiteral("%1 row(s) of the data hold an easting, northing, depth or date value that "
                                        "could not be read; those values were left empty (rows %2%3).")
                             .arg(result.RowsWithUnconvertedValues)
                             .arg(rows.join(QStringLiteral(", ")))
                             .arg(result.RowsWithUnconvertedValues > long(listed) ? QStringLiteral(", ...")
                                                                                   : QString());
    }
    progress.Percent(100);
    progress.Label(QStringLiteral("Finished."));
    result.ok = true;
    return result;
}

}  // namespace modImportStaging
