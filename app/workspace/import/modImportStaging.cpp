#include "app/workspace/import/modImportStaging.h"

#include "app/workspace/import/CsvReader.h"
#include "app/workspace/tables/modCommonDatabase.h"
#include "app/workspace/import/modCopyExternalTable.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/query/SampleValueText.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "numerics/numbertext/NumberTextCore.h"
#include "platform/dao/ExternalSource.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/RowSource.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <QDir>
#include <QRegularExpression>
#include <QtAlgorithms>
#include <QtEndian>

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

// The message for a failure while the source is read: the Access reader's own words, which
// name the file and the cause; the general message for the rest.
QString sourceErrorMessage(const QString& path, const dao::DaoError& e)
{
    return dao::IsAccessFile(path) ? e.description() : importErrorMessage(e.description());
}

// Reads the data records (the header skipped) and hands each to row; stops at the first
// record whose number of values differs, with its message.
template <class RowHandler>
bool readDataRecords(CsvReader& reader, const QString& path, long totalColumns, QStringList& messages, RowHandler&& row)
{
    std::vector<QByteArrayView> fields;
    const auto tooLong = [&] {
        messages << RecordTooLongMessage(path, reader.RecordLine(), reader.StoppedInsideQuotes());
        return false;
    };
    const CsvReader::Status header = reader.ReadRecord(fields);
    if (header == CsvReader::Status::RecordTooLong)
        return tooLong();
    if (header == CsvReader::Status::Failed) {
        messages << reader.ErrorText();
        return false;
    }
    if (header != CsvReader::Status::Record)
        return false;  // no header
    for (;;) {
        const CsvReader::Status status = reader.ReadRecord(fields);
        if (status == CsvReader::Status::End)
            return true;
        if (status == CsvReader::Status::RecordTooLong)
            return tooLong();
        if (status == CsvReader::Status::Failed) {
            messages << reader.ErrorText();
            return false;
        }
        if (status == CsvReader::Status::UnterminatedQuote) {
            messages << unterminatedQuoteMessage(reader.RecordLine());
            return false;
        }
        if (long(fields.size()) != totalColumns) {
            messages << fieldCountMessage(reader.RecordLine(), long(fields.size()), totalColumns);
            return false;
        }
        row(fields);
    }
}

// Reads and decodes the data records on a thread of its own while the caller writes them:
// reading the text and inserting the rows take about as long each, so a load takes about
// as long as the slower of the two. The records come in batches, in file order, each value
// in UTF-8; a stop (a bad record) reaches the caller after the records before it.
class RecordFeed {
public:
    struct Batch : StagedRows::Block {
        qint64 endPosition = 0;  // where the reader stood after the batch's last record
    };

    RecordFeed(CsvReader& reader, const QString& path, long columns, const CollectWhileCopying& collect)
        : reader_(reader), path_(path), columns_(columns), collect_(collect), empty_(emptyBatches(columns)),
          thread_([this] { run(); })
    {
    }

    ~RecordFeed() { halt(); }

    RecordFeed(const RecordFeed&) = delete;
    RecordFeed& operator=(const RecordFeed&) = delete;

    // The next batch; false once every record read has been handed over.
    bool Next(Batch& batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !queue_.empty() || finished_; });
        if (queue_.empty())
            return false;
        batch = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
        lock.unlock();
        // The reading thread fills blocks this thread takes: were they taken there, its own
        // heap would grow by all the rows kept, a page at a time, beside this one.
        Batch fresh = emptyBatch(columns_);
        lock.lock();
        empty_.push_back(std::move(fresh));
        changed_.notify_all();
        return true;
    }

    // After Next has returned false: whether the file was read to its end, with the messages
    // of what stopped it otherwise. What failed on the reading thread is raised here.
    bool Complete(QStringList& messages)
    {
        halt();
        messages << messages_;
        if (failure_)
            std::rethrow_exception(failure_);
        return complete_;
    }

    // After Complete: the line each record read begins on.
    RecordLines TakeLines() { return std::move(lines_); }

private:
    static constexpr std::size_t kBatchesAhead = 4;
    struct Stopped {};

    // Blocks of one size, filled to the brim: a block is reserved once and never grows, so
    // the rows kept take little more than their text.
    static Batch emptyBatch(long columns)
    {
        Batch batch;
        batch.text.reserve(StagedRows::kBlockBytes);
        batch.rowEnds.reserve(std::size_t(StagedRows::kBlockBytes / (2 * columns)));
        return batch;
    }

    static std::deque<Batch> emptyBatches(long columns)
    {
        std::deque<Batch> batches;
        for (std::size_t k = 0; k <= kBatchesAhead; ++k)
            batches.push_back(emptyBatch(columns));
        return batches;
    }

    // The bytes a record's values take with their NULs.
    static qsizetype bytesOf(const std::vector<QByteArrayView>& values)
    {
        qsizetype bytes = 0;
        for (const QByteArrayView value : values)
            bytes += value.size() + 1;
        return bytes;
    }

    void run()
    {
        try {
            Batch current;
            // The next empty block, once the writer has handed one back.
            const auto take = [&](std::unique_lock<std::mutex>& lock) {
                changed_.wait(lock, [this] { return !empty_.empty() || stopping_; });
                if (stopping_)
                    throw Stopped();
                current = std::move(empty_.front());
                empty_.pop_front();
            };
            {
                std::unique_lock lock(mutex_);
                take(lock);
            }
            const auto hand = [&] {
                current.endPosition = reader_.Position();
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return queue_.size() < kBatchesAhead || stopping_; });
                if (stopping_)
                    throw Stopped();
                queue_.push_back(std::move(current));
                changed_.notify_all();
                take(lock);
            };
            std::vector<QByteArrayView> row(static_cast<std::size_t>(columns_));
            long records = 0;
            complete_ = readDataRecords(reader_, path_, columns_, messages_, [&](const std::vector<QByteArrayView>& values) {
                const qsizetype bytes = bytesOf(values);
                if (current.Rows() > 0 && current.text.size() + bytes > current.text.capacity())
                    hand();
                // Values hold no NUL: the reader opens no file that does.
                qsizetype at = current.text.size();
                current.text.resize(at + bytes);
                char* out = current.text.data();
                for (const QByteArrayView value : values) {
                    if (!value.isEmpty())
                        std::memcpy(out + at, value.data(), std::size_t(value.size()));
                    at += value.size();
                    out[at++] = '\0';
                }
                current.rowEnds.push_back(quint32(current.text.size()));
                // The record's TableIndexer is its number in the file: the writer numbers
                // the records it is handed in order, from 1.
                ++records;
                lines_.Note(records, reader_.RecordLine());
                if (collect_.collector) {
                    current.Row(current.Rows() - 1, columns_, row.data());
                    const auto value = [&](int position) {
                        return position < 0 ? std::string_view()
                                            : std::string_view(row[std::size_t(position)].data(),
                                                               std::size_t(row[std::size_t(position)].size()));
                    };
                    collect_.collector->Add(value(collect_.name), value(collect_.medium), value(collect_.cas), records);
                }
            });
            if (current.Rows() > 0)
                hand();
        } catch (const Stopped&) {
            // The writer gave up; it reports its own cause.
        } catch (...) {
            failure_ = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

    void halt()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

    CsvReader& reader_;
    const QString path_;
    const long columns_;
    const CollectWhileCopying collect_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queue_;
    bool finished_ = false;
    bool stopping_ = false;
    bool complete_ = false;
    QStringList messages_;
    RecordLines lines_;
    std::deque<Batch> empty_;  // reserved by the writer, for the reading thread to fill
    std::exception_ptr failure_;
    std::thread thread_;  // last: it starts once everything it uses exists
};

enum class Kind { Text, Number, Date };

// One value of a row being appended, held until the statement reads it.
class StagedCell {
public:
    void SetNull() { kind_ = Null; }
    void SetInteger(qint64 value)
    {
        kind_ = Integer;
        integer_ = value;
    }
    void SetDouble(double value)
    {
        kind_ = Double;
        number_ = value;
    }
    void SetText(QByteArrayView text)
    {
        kind_ = Text;
        text_ = text;
    }
    void Give(dao::ColumnValue& value) const
    {
        switch (kind_) {
        case Null: value.SetNull(); break;
        case Integer: value.SetInteger(integer_); break;
        case Double: value.SetDouble(number_); break;
        case Text: value.SetUtf8(text_); break;
        }
    }

private:
    enum Kinds { Null, Integer, Double, Text } kind_ = Null;
    qint64 integer_ = 0;
    double number_ = 0;
    QByteArrayView text_;
};

// Rows made on a thread of their own, a batch at a time, while the statement appends the
// ones made before: finding a row's values and converting them takes about as long as
// appending it. make fills the next row's cells and returns true, or returns false at the
// end; it runs on the making thread only, so what it changes may be read once Finish() has
// returned. What make raises reaches the caller of Next after the rows made before it.
class RowsMadeAhead final : public dao::RowSource {
public:
    RowsMadeAhead(std::size_t fields, std::function<bool(StagedCell*)> make)
        : fields_(fields), make_(std::move(make)), thread_([this] { run(); })
    {
    }
    ~RowsMadeAhead() override { Finish(); }
    RowsMadeAhead(const RowsMadeAhead&) = delete;
    RowsMadeAhead& operator=(const RowsMadeAhead&) = delete;

    bool Next() override
    {
        if (++row_ < current_.rows)
            return true;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !queue_.empty() || finished_; });
        if (queue_.empty()) {
            if (failure_)
                std::rethrow_exception(failure_);
            return false;
        }
        current_ = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
        row_ = 0;
        return current_.rows > 0;
    }

    void Value(int column, dao::ColumnValue& value) override
    {
        current_.cells[row_ * fields_ + std::size_t(column)].Give(value);
    }

    // Stops the making (when it has not ended) and waits for its thread.
    void Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

private:
    static constexpr std::size_t kBatchRows = 512;
    static constexpr std::size_t kBatchesAhead = 4;
    struct Stopped {};
    struct Batch {
        std::vector<StagedCell> cells;
        std::size_t rows = 0;
    };

    void run()
    {
        try {
            for (bool more = true; more;) {
                Batch batch;
                batch.cells.resize(kBatchRows * fields_);
                while (batch.rows < kBatchRows && (more = make_(&batch.cells[batch.rows * fields_])))
                    ++batch.rows;
                if (batch.rows == 0)
                    break;
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return queue_.size() < kBatchesAhead || stopping_; });
                if (stopping_)
                    throw Stopped();
                queue_.push_back(std::move(batch));
                changed_.notify_all();
            }
        } catch (const Stopped&) {
            // The statement gave up; it reports its own cause.
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

    const std::size_t fields_;
    std::function<bool(StagedCell*)> make_;
    Batch current_;
    std::size_t row_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queue_;
    bool finished_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: it starts once everything it uses exists
};

// Called in the statement that copies the rows into "Selected Data" as
// PlexaTypedValue(typed column, staged text, staged row's TableIndexer).
const QString kConversionFunction = QStringLiteral("PlexaTypedValue");
// PlexaPlacement(0, staged row's TableIndexer) is the row's position in "Selected Data",
// PlexaPlacement(1, ...) its contaminant; a row no contaminant lists fails the statement.
// PlexaPlacement(2, ...) is 0 for a row left out for its value, 1 for the others.
const QString kPlacementFunction = QStringLiteral("PlexaPlacement");

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The conversion of the columns typed by role (numbers or dates) while "Selected Data" is
// filled, with what it learns on the way: the extent of the axes and the rows in which a
// value did not convert. The rows arrive in their new order; neither depends on it (a
// number read is never -0, so equal bounds are the same number).
class TypedColumnConversion {
public:
    explicit TypedColumnConversion(std::size_t columns) : isDate_(columns, false), axes_(columns) {}

    void SetIsDate(std::size_t column, bool isDate) { isDate_[column] = isDate; }
    void AddAxis(std::size_t column, int axis) { axes_[column].push_back(axis); }

    // What a typed column's value is stored as: a number, a date's stored text, or Null
    // when it does not convert (the row is then counted).
    struct TypedValue {
        double number = 0;
        const std::string* date = nullptr;
        bool null = true;
    };

    // The value of typed column (from 0) read from text (none for a Null) of the staged row key.
    TypedValue Typed(std::size_t column, std::optional<std::string_view> text, long key)
    {
        TypedValue value;
        if (!text) {
            unconverted_.push_back(key);
            dateFailed_ = dateFailed_ || isDate_[column];
            return value;
        }
        if (isDate_[column]) {
            if (const std::optional<std::string>& date = dateOf(*text)) {
                value.date = &*date;
                value.null = false;
            } else {
                unconverted_.push_back(key);
                dateFailed_ = true;
            }
            return value;
        }
        const std::optional<double> number = numberOf(*text);
        if (!number) {
            unconverted_.push_back(key);
            return value;
        }
        value.number = *number;
        value.null = false;
        for (const int axis : axes_[column]) {
            minimum_[axis] = std::min(minimum_[axis], *number);
            maximum_[axis] = std::max(maximum_[axis], *number);
        }
        return value;
    }

    void Convert(dao::FunctionCall& call)
    {
        const qint64 column = call.Integer(0);
        if (column < 0 || column >= qint64(isDate_.size()))
            throw dao::DaoError(dao::err::InvalidArgument, QStringLiteral("No typed column %1.").arg(column));
        const std::optional<std::string_view> text =
            call.IsNull(1) ? std::nullopt : std::optional<std::string_view>(call.Text(1));
        const TypedValue value = Typed(std::size_t(column), text, long(call.Integer(2)));
        if (value.date)
            call.SetText(*value.date);
        else if (!value.null)
            call.SetDouble(value.number);
    }

    double Minimum(int axis) const { return minimum_[axis]; }
    double Maximum(int axis) const { return maximum_[axis]; }

    // The first and last day among the dates read, when a date column was converted and every
    // one of its values was a date; null dates otherwise. The stored form sorts as the dates do.
    std::pair<QDate, QDate> DateRange() const
    {
        if (dateFailed_ || dates_.empty())
            return {};
        const std::string* first = nullptr;
        const std::string* last = nullptr;
        for (const auto& [text, stored] : dates_) {
            if (!stored)
                continue;
            if (!first || *stored < *first)
                first = &*stored;
            if (!last || *stored > *last)
                last = &*stored;
        }
        if (!first)
            return {};
        const auto day = [](const std::string& stored) {
            return QDate::fromString(QString::fromLatin1(stored.data(), 10), QStringLiteral("yyyy-MM-dd"));
        };
        return {day(*first), day(*last)};
    }

    // The staged rows (TableIndexer) with a value that did not convert, each once, ascending.
    std::vector<long> TakeUnconvertedRows()
    {
        std::vector<long> rows = std::move(unconverted_);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }

private:
    // Sample dates repeat across many rows: each distinct text is read once, into the
    // date's stored form ("yyyy-MM-dd HH:mm:ss").
    const std::optional<std::string>& dateOf(std::string_view text)
    {
        if (const auto known = dates_.find(text); known != dates_.end())
            return known->second;
        QDateTime parsed;
        std::optional<std::string> stored;
        if (runtime::TryParseDateTime(QString::fromUtf8(text.data(), qsizetype(text.size())), parsed))
            stored = parsed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
        return dates_.emplace(std::string(text), std::move(stored)).first->second;
    }

    // Coordinates repeat as well, one location holding the samples of many contaminants;
    // the texts seen are kept up to a bound, past which the rest are parsed as they come.
    std::optional<double> numberOf(std::string_view text)
    {
        // Text with nothing to trim at either end is read as it lies: the usual case, and
        // cheaper than a look in the table of texts seen.
        const auto plain = [](char c) { return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x80; };
        if (!text.empty() && plain(text.front()) && plain(text.back()))
            return numbertext::WholeNumber(text);
        if (const auto known = numbers_.find(text); known != numbers_.end())
            return known->second;
        double number = 0;
        const std::optional<double> parsed =
            runtime::TryParseNumber(QString::fromUtf8(text.data(), qsizetype(text.size())), number)
                ? std::optional(number)
                : std::nullopt;
        if (numbers_.size() < kMostKeptNumbers)
            numbers_.emplace(std::string(text), parsed);
        return parsed;
    }

    static constexpr std::size_t kMostKeptNumbers = 1 << 16;
    std::vector<bool> isDate_;
    std::vector<std::vector<int>> axes_;
    double minimum_[3] = {1e20, 1e20, 1e20};
    double maximum_[3] = {-1e20, -1e20, -1e20};
    std::vector<long> unconverted_;
    bool dateFailed_ = false;  // a value of the date column was Null or not a date
    std::unordered_map<std::string, std::optional<std::string>, TextHash, std::equal_to<>> dates_;
    std::unordered_map<std::string, std::optional<double>, TextHash, std::equal_to<>> numbers_;
};

}  // namespace

void StagedRows::Block::Row(long r, long columns, QByteArrayView* values) const
{
    // Values are short: each NUL is found eight bytes at a time, inline, where a call for
    // each value would cost more than the search. The lowest byte the test marks is the
    // first NUL; the row's own last NUL ends every search.
    const char* at = text.constData() + (r == 0 ? 0 : rowEnds[std::size_t(r - 1)]);
    const char* const end = text.constData() + rowEnds[std::size_t(r)];
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    for (long c = 0; c < columns; ++c) {
        const char* p = at;
        for (;;) {
            if (end - p < 8) {
                while (*p != '\0')
                    ++p;
                break;
            }
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            word = qFromLittleEndian(word);
            const quint64 zero = (word - ones) & ~word & highs;
            if (zero != 0) {
                p += qCountTrailingZeroBits(zero) / 8;
                break;
            }
            p += 8;
        }
        values[c] = QByteArrayView(at, p - at);
        at = p + 1;
    }
}

void StagedRows::Append(Block&& block)
{
    if (block.Rows() <= 0)
        return;
    block.rowEnds.shrink_to_fit();
    firstKeys_.push_back(rows_ + 1);
    rows_ += block.Rows();
    blocks_.push_back(std::move(block));
}

void StagedRows::Row(long key, QByteArrayView* values) const
{
    const auto after = std::upper_bound(firstKeys_.begin(), firstKeys_.end(), key);
    const std::size_t b = std::size_t(after - firstKeys_.begin()) - 1;
    blocks_[b].Row(key - firstKeys_[b], columns_, values);
}

StagingResult ScanImportTextFile(const QString& path, long totalColumns, long& rowCount, const runtime::ProgressReport& progress)
{
    StagingResult result;
    const QString phrase = QStringLiteral("Scanning data ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));
    CsvReader reader;
    if (!reader.Open(path)) {
        result.messages << (reader.ErrorNamesTheFile() ? reader.ErrorText() : importErrorMessage(reader.ErrorText()));
        return result;
    }
    rowCount = 1;
    const qint64 length = std::max<qint64>(1, reader.Length());
    const qint64 step = std::max<qint64>(1, length / 20);
    qint64 nextReport = step;
    const bool complete = readDataRecords(reader, path, totalColumns, result.messages, [&](const std::vector<QByteArrayView>&) {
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
        const std::unique_ptr<dao::ExternalSource> source = dao::OpenExternalSource(path);
        totalColumns = long(source->Table(tableName).Fields().size());
        rowCount = source->RowCount(tableName);
    } catch (const dao::DaoError& e) {
        result.messages << sourceErrorMessage(path, e);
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
                                            const runtime::ProgressReport& progress, const CollectWhileCopying& collect,
                                            StagedRows* keep)
{
    StagingResult result;
    const QString phrase = QStringLiteral("Converting information ");
    progress.Percent(0);
    progress.Label(phrase + QStringLiteral("0%"));
    try {
        if (fileType == modCommonDatabase::ImportFileIsDatabase) {
            const auto report =
                modCopyExternalTable::CopyExternalTable(*dao::OpenExternalSource(path), sourceTableName, db, targetTableName);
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
            result.messages << (reader.ErrorNamesTheFile() ? reader.ErrorText() : importErrorMessage(reader.ErrorText()));
            result.sourceRefused = true;
            return result;
        }
        fieldNames << modTableBuilder::TableIndexer;
        long n = 0;
        const double total = double(std::max<long>(1, rowCount - 1));
        const double length = double(std::max<qint64>(1, reader.Length()));
        const int keyField = int(totalColumns);
        RecordFeed feed(reader, path, totalColumns, collect);
        if (keep) {
            *keep = StagedRows();
            keep->SetColumns(totalColumns);
        }
        // The records as they come from the reading thread, appended by one statement; each
        // batch is kept, once written, when the rows are to be kept.
        struct Records final : dao::RowSource {
            std::function<bool()> next;
            RecordFeed::Batch batch;
            long row = 0;  // of the batch, from 1
            long key = 0;
            std::vector<QByteArrayView> values;
            int keyField = 0;
            bool Next() override { return next(); }
            void Value(int column, dao::ColumnValue& value) override
            {
                if (column == keyField)
                    value.SetInteger(key);
                else
                    value.SetUtf8(values[std::size_t(column)]);
            }
        } records;
        records.keyField = keyField;
        records.values.resize(std::size_t(keyField));
        records.next = [&]() -> bool {
            while (records.row >= records.batch.Rows()) {
                if (keep && records.batch.Rows() > 0)
                    keep->Append(std::move(static_cast<StagedRows::Block&>(records.batch)));
                records.batch = RecordFeed::Batch();
                records.row = 0;
                if (!feed.Next(records.batch))
                    return false;
            }
            records.batch.Row(records.row, keyField, records.values.data());
            ++records.row;
            records.key = ++n;
            if (n % kConversionReportRows == 0)
                progress.PhrasePercent(phrase, std::min(100.0, rowCount > 1 ? double(n) / total * 100.0
                                                                            : double(records.batch.endPosition) / length * 100.0));
            return true;
        };
        dao::AppendRows(db, targetTableName, fieldNames, records);
        const bool complete = feed.Complete(result.messages);
        result.lines = feed.TakeLines();
        if (!complete || n == 0) {
            result.sourceRefused = true;
            return result;
        }
        progress.Percent(100);
        progress.Label(phrase + QStringLiteral("100%"));
        result.ok = true;
    } catch (const dao::DaoError& e) {
        if (e.number() == dao::err::InvalidName)
            result.messages << QStringLiteral(
                "Error number 3125:  One of the field names (can't identify from here) is invalid.  Field names must be "
                "less than 40 characters, must begin with a letter, and may not include punctuation or spaces.");
        else
            result.messages << sourceErrorMessage(path, e);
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

QString ShownColumnName(const QString& name)
{
    static const QRegularExpression derived(QStringLiteral("^Plexa(Depth|Media)\\d+$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = derived.match(name);
    if (!match.hasMatch())
        return name;
    return match.captured(1).compare(QLatin1String("depth"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Depth")
                                                                                         : QStringLiteral("Media");
}

void RecordLines::Note(long key, qint64 line)
{
    const qint64 shift = line - key;
    if (shift != (shifts_.empty() ? 1 : shifts_.back().second))
        shifts_.emplace_back(key, shift);
}

qint64 RecordLines::LineOf(long key) const
{
    const auto after = std::upper_bound(shifts_.begin(), shifts_.end(), key,
                                        [](long k, const std::pair<long, qint64>& shift) { return k < shift.first; });
    return key + (after == shifts_.begin() ? 1 : std::prev(after)->second);
}

namespace {

QString utf8Text(QByteArrayView text) { return QString::fromUtf8(text.data(), text.size()); }

// Marks the rows (by TableIndexer, 1 to largestKey) whose value the data check refuses, and
// counts them and lists the first few in result.
std::vector<bool> RefusedValueRows(dao::Database& db, const StagedRows* staged, long c,
                                   const runtime::Array1<QString>& names, const runtime::Array1<long>& primary,
                                   long largestKey, SelectedDataResult& result)
{
    std::vector<bool> refused;
    const auto column = [&](int role) { return primary(role) >= 1 && primary(role) <= c ? primary(role) : 0L; };
    const long valueColumn = column(ValueRole);
    if (valueColumn == 0)
        return refused;
    refused.assign(std::size_t(largestKey) + 1, false);
    // Most values are plain numbers with nothing to trim: read as they lie, as the check reads
    // them, without a text of their own.
    const auto plain = [](char ch) { return static_cast<unsigned char>(ch) > ' ' && static_cast<unsigned char>(ch) < 0x80; };
    const auto consider = [&](long key, QByteArrayView value, const auto& place) {
        const std::string_view text(value.data(), std::size_t(value.size()));
        if (!text.empty() && plain(text.front()) && plain(text.back()) && numbertext::WholeNumber(text))
            return;
        const QString reason = SampleValueText::Refusal(utf8Text(value));
        if (reason.isEmpty())
            return;
        if (key >= 1 && key <= largestKey)
            refused[std::size_t(key)] = true;
        if (++result.RowsRefused <= kMostListedRows) {
            RefusedValue row = place();
            row.Key = key;
            row.Text = utf8Text(value);
            row.Reason = reason;
            result.RefusedValues.push_back(std::move(row));
        }
    };
    const long nameColumn = column(NameRole);
    const long eastingColumn = column(EastingRole);
    const long northingColumn = column(NorthingRole);
    if (staged) {
        std::vector<QByteArrayView> values(std::size_t(std::max(c, staged->Columns())));
        for (long key = 1; key <= staged->Rows(); ++key) {
            staged->Row(key, values.data());
            consider(key, values[std::size_t(valueColumn - 1)], [&] {
                const auto at = [&](long col) { return col == 0 ? QString() : utf8Text(values[std::size_t(col - 1)]); };
                return RefusedValue{0, at(nameColumn), at(eastingColumn), at(northingColumn), {}, {}};
            });
        }
        return refused;
    }
    QString list = dao::JetSql::bracket(modTableBuilder::TableIndexer) + QStringLiteral(", ")
                   + dao::JetSql::bracket(names(valueColumn));
    for (const long col : {nameColumn, eastingColumn, northingColumn})
        list += QStringLiteral(", ") + (col == 0 ? QStringLiteral("NULL") : dao::JetSql::bracket(names(col)));
    dao::RowReader rows(db, QStringLiteral("SELECT ") + list + QStringLiteral(" FROM ") + dao::JetSql::bracket(kOriginalData)
                                + QStringLiteral(" ORDER BY ") + dao::JetSql::bracket(modTableBuilder::TableIndexer));
    while (rows.Next()) {
        const auto text = [&rows](int i) {
            const std::string_view t = rows.IsNull(i) ? std::string_view() : rows.Text(i);
            return QByteArrayView(t.data(), qsizetype(t.size()));
        };
        consider(long(rows.Integer(0)), text(1), [&] {
            return RefusedValue{0, utf8Text(text(2)), utf8Text(text(3)), utf8Text(text(4)), {}, {}};
        });
    }
    return refused;
}

}  // namespace

QString RefusedValuesMessage(const SelectedDataResult& selected, const QString& path, const RecordLines* lines,
                             const QString& tableName)
{
    if (selected.RowsRefused == 0)
        return {};
    const QString source = lines ? QStringLiteral("the data file ") + QDir::toNativeSeparators(path)
                                 : QStringLiteral("the table %1 of %2").arg(tableName, QDir::toNativeSeparators(path));
    QStringList listed;
    for (const RefusedValue& row : selected.RefusedValues) {
        const QString where = lines ? QStringLiteral("Line %1").arg(lines->LineOf(row.Key))
                                    : QStringLiteral("Row %1").arg(row.Key);
        listed << QStringLiteral("%1: the %2 sample at %3, %4 has the value %5: %6.")
                      .arg(where, SampleValueText::WithCodes(row.Name), row.Easting, row.Northing,
                           SampleValueText::Shown(row.Text), row.Reason);
    }
    if (selected.RowsRefused > long(selected.RefusedValues.size()))
        listed << QStringLiteral("... and %1 more.").arg(selected.RowsRefused - long(selected.RefusedValues.size()));
    return QStringLiteral("%1 row(s) of %2 were not imported, because their value is not a number Plexa can use; "
                          "every other row was imported.\n\n%3\n\nCorrect these values in the file and create the "
                          "workspace again, or enter them with Tools > Edit Data . . .")
        .arg(selected.RowsRefused)
        .arg(source, listed.join(QLatin1Char('\n')));
}

SelectedDataResult ConstructSelectedData(dao::Database& db, long contaminantCount,
                                         const modContaminantScan::ImportedSamples& samples, long& totalColumns,
                                         runtime::Array1<QString>& names, runtime::Array1<long>& primary,
                                         const runtime::ProgressReport& progress, const StagedRows* staged)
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
    // A row whose value the data check refuses is left out: stored, its text would stop every
    // analysis of its contaminant.
    const std::vector<bool> refused = RefusedValueRows(db, staged, c, names, primary, largestKey, result);
    const auto isRefused = [&refused](long key) { return key >= 1 && key < long(refused.size()) && refused[std::size_t(key)]; };
    std::vector<long> newIndex(std::size_t(largestKey) + 1, 0);
    std::vector<long> chemical(std::size_t(largestKey) + 1, 0);
    long written = 0;
    result.ContaminantEnds.assign(1, 0);
    for (long j = 1; j <= contaminantCount; ++j) {
        for (long k = 1; k <= samples.SampleCounts(j); ++k) {
            const long key = samples.SampleRows(j)(k);
            if (isRefused(key))
                continue;
            newIndex[std::size_t(key)] = ++written;
            chemical[std::size_t(key)] = j;
        }
        result.ContaminantEnds.push_back(written);
    }

    // The columns read as numbers or dates, in column order, and the axes each one feeds.
    std::vector<long> typed;
    for (long i = 1; i <= c; ++i)
        if (kinds[std::size_t(i)] != Kind::Text)
            typed.push_back(i);
    const long axisColumn[3] = {primary(EastingRole), primary(NorthingRole), addDepth ? 0 : primary(DepthRole)};
    TypedColumnConversion conversion(typed.size());
    for (std::size_t t = 0; t < typed.size(); ++t) {
        conversion.SetIsDate(t, kinds[std::size_t(typed[t])] == Kind::Date);
        for (int axis = 0; axis < 3; ++axis)
            if (axisColumn[axis] == typed[t])
                conversion.AddAxis(t, axis);
    }

    const auto noContaminant = [](qint64 key) {
        return dao::DaoError(dao::err::InvalidArgument, QStringLiteral("Row %1 of the data belongs to no contaminant.").arg(key));
    };
    const long step = runtime::ProgressReport::ReportStep(written);
    if (staged) {
        // The rows kept from the copy are written in their new order as they stand, so the
        // table is appended to from its first row to its last, with nothing to sort.
        for (long key = 1; key <= staged->Rows(); ++key)
            if (!isRefused(key) && (key > largestKey || newIndex[std::size_t(key)] == 0))
                throw noContaminant(key);
        QStringList fieldNames;
        std::vector<long> textColumns;
        for (long i = 1; i <= c; ++i)
            if (kinds[std::size_t(i)] == Kind::Text) {
                fieldNames << names(i);
                textColumns.push_back(i);
            }
        for (const long column : typed)
            fieldNames << names(column);
        if (addDepth)
            fieldNames << depthName;
        if (addMedia)
            fieldNames << mediaName;
        fieldNames << QStringLiteral("DuplicateID") << QStringLiteral("ChemicalId") << QStringLiteral("ContaminantIsIncluded")
                   << modTableBuilder::TableIndexer;
        // Where each typed column's number goes among the coordinates kept for the duplicate
        // search; -1 for none.
        std::vector<int> coordinateOf(typed.size(), -1);
        bool keepCoordinates = addDepth || axisColumn[2] != 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == 2 && addDepth)
                continue;
            const auto at = std::find(typed.begin(), typed.end(), axisColumn[axis]);
            if (at == typed.end() || coordinateOf[std::size_t(at - typed.begin())] != -1)
                keepCoordinates = false;
            else
                coordinateOf[std::size_t(at - typed.begin())] = axis;
        }
        if (keepCoordinates)
            result.WrittenRows.reserve(std::size_t(written));
        const double empty = std::numeric_limits<double>::quiet_NaN();
        const QByteArray basic = QByteArrayLiteral("Basic");

        // The rows in their new order, each converted once as it is made; one statement
        // appends them all.
        long j = 1;
        long k = 0;
        long position = 0;
        std::vector<QByteArrayView> values(std::size_t(std::max(c, staged->Columns())));
        RowsMadeAhead rows(std::size_t(fieldNames.size()), [&](StagedCell* cells) -> bool {
            for (;;) {
                while (j <= contaminantCount && k >= samples.SampleCounts(j)) {
                    ++j;
                    k = 0;
                }
                if (j > contaminantCount)
                    return false;
                const long key = samples.SampleRows(j)(++k);
                if (isRefused(key))
                    continue;
                // A row listed twice lands once, where its last listing puts it.
                if (newIndex[std::size_t(key)] != ++position || key > staged->Rows())
                    continue;
                staged->Row(key, values.data());
                std::size_t f = 0;
                for (const long column : textColumns)
                    cells[f++].SetText(values[std::size_t(column - 1)]);
                double coordinates[3] = {empty, empty, addDepth ? 0.0 : empty};
                for (std::size_t t = 0; t < typed.size(); ++t, ++f) {
                    const QByteArrayView text = values[std::size_t(typed[t] - 1)];
                    const auto value = conversion.Typed(t, std::string_view(text.data(), std::size_t(text.size())), key);
                    if (value.date)
                        cells[f].SetText(QByteArrayView(value.date->data(), qsizetype(value.date->size())));
                    else if (value.null)
                        cells[f].SetNull();
                    else
                        cells[f].SetDouble(value.number);
                    if (coordinateOf[t] >= 0 && !value.null)
                        coordinates[coordinateOf[t]] = value.number;
                }
                if (keepCoordinates)
                    result.WrittenRows.push_back({position, j, coordinates[0], coordinates[1], coordinates[2]});
                if (addDepth)
                    cells[f++].SetDouble(0.0);
                if (addMedia)
                    cells[f++].SetText(basic);
                cells[f++].SetInteger(0);
                cells[f++].SetInteger(j);
                cells[f++].SetInteger(-1);
                cells[f].SetInteger(position);
                return true;
            }
        });
        // The progress is painted from this thread, as the rows are appended.
        struct Paced final : dao::RowSource {
            RowsMadeAhead& rows;
            const std::function<void(long)> report;
            long appended = 0;
            Paced(RowsMadeAhead& r, std::function<void(long)> f) : rows(r), report(std::move(f)) {}
            bool Next() override
            {
                if (!rows.Next())
                    return false;
                report(++appended);
                return true;
            }
            void Value(int column, dao::ColumnValue& value) override { rows.Value(column, value); }
        } paced(rows, [&](long appended) {
            if (appended % step == 0)
                progress.PhrasePercent(phrase, std::min(100.0, double(appended) / double(written) * 100.0));
        });
        result.RowsWritten = dao::AppendRows(db, kSelectedData, fieldNames, paced);
        rows.Finish();
    } else {
        // One statement copies the rows: it reads "Original Data" in its own order (the staged
        // rows are in source order, the new ones in contaminant order, and looking each row up
        // where it lies costs more than sorting them all), converts the typed columns and places
        // each row through functions of this connection, sorts by the new position and appends.
        struct FunctionsDrop {
            dao::Database& db;
            ~FunctionsDrop()
            {
                try {
                    db.DeleteFunction(kConversionFunction, 3);
                    db.DeleteFunction(kPlacementFunction, 2);
                } catch (...) {
                    // Only the functions are left behind; they go with the connection.
                }
            }
        } dropFunctions{db};
        db.CreateFunction(kConversionFunction, 3, [&conversion](dao::FunctionCall& call) { conversion.Convert(call); });
        // The one statement shows its progress as the rows are placed (the sort and the writing
        // follow); the sink only paints, it never reaches this database.
        long placed = 0;
        db.CreateFunction(kPlacementFunction, 2, [&](dao::FunctionCall& call) {
            const qint64 key = call.Integer(1);
            if (call.Integer(0) == 2) {
                call.SetDouble(isRefused(long(key)) ? 0.0 : 1.0);
                return;
            }
            if (key < 1 || key > largestKey || newIndex[std::size_t(key)] == 0)
                throw noContaminant(key);
            if (call.Integer(0) == 1) {
                call.SetDouble(double(chemical[std::size_t(key)]));
                return;
            }
            call.SetDouble(double(newIndex[std::size_t(key)]));
            if (++placed % step == 0)
                progress.PhrasePercent(phrase, std::min(100.0, double(placed) / double(written) * 100.0));
        });

        const QString key = QStringLiteral("o.") + dao::JetSql::bracket(modTableBuilder::TableIndexer);
        const QString position = QStringLiteral("CAST(") + kPlacementFunction + QStringLiteral("(0, ") + key
                                 + QStringLiteral(") AS INTEGER)");
        QStringList target;
        QStringList source;
        for (long i = 1; i <= c; ++i)
            if (kinds[std::size_t(i)] == Kind::Text) {
                target << dao::JetSql::bracket(names(i));
                source << QStringLiteral("o.") + dao::JetSql::bracket(names(i));
            }
        for (std::size_t t = 0; t < typed.size(); ++t) {
            target << dao::JetSql::bracket(names(typed[t]));
            source << kConversionFunction + QStringLiteral("(%1, o.").arg(t) + dao::JetSql::bracket(names(typed[t]))
                          + QStringLiteral(", ") + key + QStringLiteral(")");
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
        source << QStringLiteral("?")
               << QStringLiteral("CAST(") + kPlacementFunction + QStringLiteral("(1, ") + key + QStringLiteral(") AS INTEGER)")
               << QStringLiteral("?") << position + QStringLiteral(" AS [Position]");
        constants.emplace_back(qint32(0));
        constants.emplace_back(qint32(-1));
        const QString copy = QStringLiteral("INSERT INTO ") + dao::JetSql::bracket(kSelectedData) + QStringLiteral(" (")
                             + target.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                             + source.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + dao::JetSql::bracket(kOriginalData)
                             + QStringLiteral(" AS o WHERE ") + kPlacementFunction + QStringLiteral("(2, ") + key
                             + QStringLiteral(") = 1 ORDER BY [Position]");
        result.RowsWritten = db.Execute(copy, constants);
    }
    progress.PhrasePercent(phrase, 100.0);
    std::vector<long> unconverted = conversion.TakeUnconvertedRows();
    std::tie(result.EarliestDate, result.LatestDate) = conversion.DateRange();
    double minimum[3];
    double maximum[3];
    for (int axis = 0; axis < 3; ++axis) {
        minimum[axis] = conversion.Minimum(axis);
        maximum[axis] = conversion.Maximum(axis);
    }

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
