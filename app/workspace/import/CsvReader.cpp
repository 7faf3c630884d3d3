#include "app/workspace/import/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace {

char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    return char16_t(uchar(c));
}

template <class Ch>
bool isBlank(Ch c)
{
    const char16_t u = codeOf(c);
    return u == u' ' || u == u'\t';
}

template <class Ch>
bool isLineEnd(Ch c)
{
    const char16_t u = codeOf(c);
    return u == u'\n' || u == u'\r';
}

// A quoted value is built as the text it is read from: decoded text, or the bytes of UTF-8.
void appendRun(QString& value, const QChar* from, qint64 size)
{
    value.append(from, qsizetype(size));
}

void appendRun(QByteArray& value, const char* from, qint64 size)
{
    value.append(from, qsizetype(size));
}

template <class Ch>
using ValueOf = std::conditional_t<std::is_same_v<Ch, char>, QByteArray, QString>;

// A record read straight from the bytes is at most this long; a longer one (rare: no row of
// sample data comes near it) is read from decoded text, which bounds it as it goes.
constexpr qint64 kDirectRecordBytes = qint64(1) << 18;

// Pieces are decoded this many bytes at a time (less, to end on a character's first byte).
constexpr qint64 kPieceBytes = 1 << 18;

// Where the piece of bytes starting at from ends: at most kPieceBytes on, moved back so that
// no UTF-8 sequence is cut (a cut falls before a byte that is not a continuation byte).
qint64 pieceEnd(const char* bytes, qint64 count, qint64 from)
{
    qint64 end = std::min(count, from + kPieceBytes);
    if (end == count)
        return end;
    qint64 back = end;
    while (back > from && end - back < 4 && (uchar(bytes[back]) & 0xC0) == 0x80)
        --back;
    return back > from && (uchar(bytes[back]) & 0xC0) != 0x80 ? back : end;
}

// How many byte-order marks the text starts with that are not part of it: the mark itself
// and, when a file was marked twice over, the second.
qsizetype leadingMarks(const QString& text)
{
    qsizetype n = 0;
    while (n < 2 && n < text.size() && text.at(n) == QChar(0xFEFF))
        ++n;
    return n;
}

// Appends the piece [from, to) to text, as UTF-8 or Latin-1; false when UTF-8 fails.
bool appendPiece(QString& text, const char* bytes, qint64 from, qint64 to, bool utf8)
{
    const QByteArrayView piece(bytes + from, to - from);
    if (!utf8) {
        text.append(QLatin1StringView(piece));
        return true;
    }
    // The byte-order mark is dealt with once, at the start of the file, not at each piece.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const qsizetype old = text.size();
    text.resize(old + decoder.requiredSpace(piece.size()));
    QChar* end = decoder.appendToBuffer(text.data() + old, piece);
    text.resize(end - text.constData());
    return !decoder.hasError();
}

// A byte no Latin-1 text holds: a control character other than tab, the line and page ends
// and the old end-of-file mark some editors still write.
bool isControlByte(uchar b)
{
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A;
}

QString notTextMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("The file %1 is not a text file (%2), so it cannot be read as comma-delimited data.  Choose "
                          "the comma-delimited text file of the samples.")
        .arg(QDir::toNativeSeparators(path), cause);
}

}  // namespace

CsvReader::CsvReader() = default;
CsvReader::~CsvReader() = default;

bool CsvReader::Open(const QString& path)
{
    OpenText(QString());
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error_ = file->errorString();
        return false;
    }
    // Mapped, the file is read straight from the system's cache instead of through a copy.
    const qint64 size = file->size();
    const uchar* mapped = size > 0 ? file->map(0, size) : nullptr;
    if (mapped) {
        bytes_ = reinterpret_cast<const char*>(mapped);
        byteCount_ = size;
    } else {
        readBytes_ = file->readAll();
        if (file->error() != QFileDevice::NoError) {
            error_ = file->errorString();
            readBytes_.clear();
            return false;
        }
        bytes_ = readBytes_.constData();
        byteCount_ = readBytes_.size();
    }
    file_ = std::move(file);

    // A NUL byte is in no text this reads; were it let through, a program or a picture
    // would be refused later for a header it never had.
    if (byteCount_ > 0 && std::memchr(bytes_, 0, std::size_t(byteCount_))) {
        error_ = notTextMessage(path, QStringLiteral("it holds NUL bytes, as programs, pictures and UTF-16 text do"));
        notText_ = true;
        return false;
    }

    // A single fault anywhere makes the whole file Latin-1, so the file is checked through
    // before any of it is handed out. The length in characters (UTF-16 units, for the share
    // read) is counted from the bytes when it is first asked for.
    utf8_ = QByteArrayView(bytes_, byteCount_).isValidUtf8();
    if (utf8_) {
        qint64 marks = 0;
        while (marks < 2 && byteCount_ >= 3 * (marks + 1) && std::memcmp(bytes_ + 3 * marks, "\xEF\xBB\xBF", 3) == 0)
            ++marks;
        contentStart_ = 3 * marks;
        length_ = -1;
        direct_ = true;
        position_ = contentStart_;
        bytesCounted_ = contentStart_;
        unitsCounted_ = 0;
        return true;
    }
    length_ = byteCount_;
    for (qint64 i = 0; i < byteCount_; ++i)
        if (isControlByte(uchar(bytes_[i]))) {
            error_ = notTextMessage(path, QStringLiteral("it is neither UTF-8 nor Latin-1 text"));
            notText_ = true;
            return false;
        }
    DecodeMore();
    return true;
}

// The UTF-16 units of the UTF-8 bytes [from, to): one for each byte that begins a character,
// two for one of four bytes.
qint64 CsvReader::UnitsOf(qint64 from, qint64 to) const
{
    const auto unitsOf = [](uchar b) { return ((b & 0xC0) != 0x80 ? 1 : 0) + (b >= 0xF0 ? 1 : 0); };
    // Eight ASCII bytes (the most common) are eight characters, counted at once.
    qint64 units = 0;
    qint64 i = from;
    for (; i + 8 <= to; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes_ + i, sizeof word);
        if ((word & 0x8080808080808080ull) == 0) {
            units += 8;
            continue;
        }
        for (qint64 k = i; k < i + 8; ++k)
            units += unitsOf(uchar(bytes_[k]));
    }
    for (; i < to; ++i)
        units += unitsOf(uchar(bytes_[i]));
    return units;
}

qint64 CsvReader::Length() const
{
    if (length_ < 0)
        length_ = UnitsOf(0, byteCount_) - contentStart_ / 3;
    return length_;
}

qint64 CsvReader::Position() const
{
    if (!direct_)
        return base_ + position_;
    if (position_ < bytesCounted_) {
        bytesCounted_ = contentStart_;
        unitsCounted_ = 0;
    }
    unitsCounted_ += UnitsOf(bytesCounted_, position_);
    bytesCounted_ = position_;
    return unitsCounted_;
}

// Goes on from the record that starts at byte (on line) as a file read decoded does: the
// piece that holds it decoded, the pieces after it as they are reached.
void CsvReader::DecodeFrom(qint64 byte, qint64 line)
{
    direct_ = false;
    qint64 from = 0;
    qint64 to = pieceEnd(bytes_, byteCount_, 0);
    while (to <= byte && to < byteCount_) {
        from = to;
        to = pieceEnd(bytes_, byteCount_, from);
    }
    text_.clear();
    appendPiece(text_, bytes_, from, to, utf8_);
    qint64 textStart = from;
    if (from == 0) {
        text_.remove(0, leadingMarks(text_));
        textStart = contentStart_;
        base_ = 0;
    } else {
        base_ = UnitsOf(contentStart_, from);
    }
    bytesDecoded_ = to;
    position_ = UnitsOf(textStart, byte);
    line_ = line;
    scan_ = 0;
    scanState_ = Scan::FieldStart;
}

bool CsvReader::DecodeMore()
{
    if (bytesDecoded_ >= byteCount_)
        return false;
    // What has been passed by is dropped, so the text held stays about one piece long.
    text_.remove(0, position_);
    base_ += position_;
    scan_ -= position_;
    position_ = 0;
    const qint64 to = pieceEnd(bytes_, byteCount_, bytesDecoded_);
    appendPiece(text_, bytes_, bytesDecoded_, to, utf8_);
    bytesDecoded_ = to;
    return true;
}

void CsvReader::OpenText(const QString& text)
{
    file_.reset();
    readBytes_.clear();
    bytes_ = nullptr;
    byteCount_ = 0;
    bytesDecoded_ = 0;
    utf8_ = true;
    base_ = 0;
    length_ = text.size();
    text_ = text;
    position_ = 0;
    line_ = 1;
    recordLine_ = 0;
    scan_ = 0;
    scanState_ = Scan::FieldStart;
    error_.clear();
    notText_ = false;
    stoppedInQuotes_ = false;
    direct_ = false;
    contentStart_ = 0;
    unitsCounted_ = 0;
    bytesCounted_ = 0;
}

template <class Ch>
void CsvReader::SkipLineEndIn(const Ch* data, qint64 size)
{
    if (position_ >= size)
        return;
    if (codeOf(data[position_]) == u'\r') {
        ++position_;
        if (position_ < size && codeOf(data[position_]) == u'\n')
            ++position_;
    } else {
        ++position_;
    }
    ++line_;
}

void CsvReader::SkipLineEnd()
{
    SkipLineEndIn(text_.constData(), text_.size());
}

// Passes over lines that hold only blanks, and the blanks that begin the next record (no
// part of its first value); false at the end of the text held, the blanks passed by so the
// next piece goes on from there. A CR at that end waits for the LF that may follow when
// more is to come.
template <class Ch>
bool CsvReader::SkipBlanks(const Ch* data, qint64 size, bool more)
{
    while (position_ < size) {
        qint64 p = position_;
        while (p < size && isBlank(data[p]))
            ++p;
        position_ = p;
        if (p < size && !isLineEnd(data[p]))
            return true;
        if (position_ >= size)
            return false;
        if (codeOf(data[p]) == u'\r' && p + 1 >= size && more)
            return false;
        SkipLineEndIn(data, size);
    }
    return false;
}

bool CsvReader::SkipBlankLines()
{
    return SkipBlanks(text_.constData(), text_.size(), bytesDecoded_ < byteCount_);
}

// Searches on from scan_ for the end of the record that starts at position_, following
// the quoting as ReadRecordInWindow does: true when the line end that ends it is in the
// text held (with what follows a CR, which may be its LF), false when the text held ends
// first.
bool CsvReader::FindRecordEnd()
{
    const QChar* data = text_.constData();
    const qint64 size = text_.size();
    Scan state = scanState_;
    qint64 p = scan_;
    for (; p < size; ++p) {
        const QChar c = data[p];
        if (state == Scan::Quoted) {
            if (c == u'"')
                state = Scan::QuoteInQuoted;
            continue;
        }
        if (state == Scan::QuoteInQuoted && c == u'"') {
            state = Scan::Quoted;  // "" stands for one mark
            continue;
        }
        if (state == Scan::FieldStart && isBlank(c))
            continue;
        if (state == Scan::FieldStart && c == u'"') {
            state = Scan::Quoted;
            continue;
        }
        // Unquoted text, or text after a closing mark.
        if (c == u',') {
            state = Scan::FieldStart;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && p + 1 >= size)
                break;
            scan_ = p;
            scanState_ = state;
            return true;
        } else {
            state = Scan::Unquoted;
        }
    }
    scan_ = p;
    scanState_ = state;
    return false;
}

bool CsvReader::ReadDirect(Status& status)
{
    views_.clear();
    if (!SkipBlanks(bytes_, byteCount_, false)) {
        status = Status::End;
        return true;
    }
    const qint64 start = position_;
    const qint64 line = line_;
    const qint64 limit = std::min(byteCount_, start + kDirectRecordBytes);
    std::size_t quoted = 0;
    status = ParseRecord(
        bytes_, limit, [&](const char* from, qint64 size) { views_.emplace_back(from, qsizetype(size)); },
        [&](QByteArray&& value) {
            if (quoted_.size() <= quoted)
                quoted_.resize(quoted + 1);
            quoted_[quoted] = std::move(value);
            views_.emplace_back(quoted_[quoted]);
            ++quoted;
        });
    if (position_ >= limit && limit < byteCount_) {
        DecodeFrom(start, line);
        return false;
    }
    return true;
}

CsvReader::Status CsvReader::ReadRecord(std::vector<QByteArrayView>& fields)
{
    Status status;
    if (direct_ && ReadDirect(status)) {
        fields.assign(views_.begin(), views_.end());
        return status;
    }
    status = ReadRecord(decoded_);
    fields.clear();
    if (quoted_.size() < std::size_t(decoded_.size()))
        quoted_.resize(std::size_t(decoded_.size()));
    for (qsizetype i = 0; i < decoded_.size(); ++i) {
        quoted_[std::size_t(i)] = decoded_.at(i).toUtf8();
        fields.push_back(decoded_.at(i).isNull() ? QByteArrayView() : QByteArrayView(quoted_[std::size_t(i)]));
    }
    return status;
}

CsvReader::Status CsvReader::ReadRecord(QStringList& fields)
{
    if (direct_) {
        Status status;
        if (ReadDirect(status)) {
            // The strings of the previous record are written over in place, an ASCII value
            // widened where it lies; a value quoted and empty is null, as read from decoded text.
            const qsizetype count = qsizetype(views_.size());
            for (qsizetype i = 0; i < count; ++i) {
                const QByteArrayView value = views_[std::size_t(i)];
                if (i == fields.size())
                    fields.append(QString());
                QString& field = fields[i];
                if (value.isNull()) {
                    field = QString();
                    continue;
                }
                uchar any = 0;
                for (const char c : value)
                    any |= uchar(c);
                if (any >= 0x80) {
                    field = QString::fromUtf8(value);
                    continue;
                }
                field.resize(value.size());
                std::copy(value.begin(), value.end(), field.data());
            }
            fields.resize(count);
            return status;
        }
    }
    for (;;) {
        if (SkipBlankLines())
            break;
        if (!DecodeMore()) {
            fields.clear();
            return Status::End;
        }
    }
    recordLine_ = line_;
    const qint64 line = line_;
    const qint64 start = base_ + position_;
    const auto bounded = [&](Status status) {
        if (status == Status::Record && base_ + position_ - start > MaximumRecordLength + 2) {
            stoppedInQuotes_ = false;
            recordLine_ = line;
            return Status::RecordTooLong;
        }
        return status;
    };

    // Nearly every record ends inside the text held and is read straight away.
    Status status = ReadRecordInWindow(fields);
    if (position_ < text_.size() || bytesDecoded_ >= byteCount_)
        return bounded(status);

    // This one runs on past it: its end is found first, searching each new piece once,
    // and then it is read in one go.
    position_ = start - base_;
    line_ = line;
    scan_ = position_;
    scanState_ = Scan::FieldStart;
    while (!FindRecordEnd() && bytesDecoded_ < byteCount_) {
        if (base_ + scan_ - start > MaximumRecordLength) {
            recordLine_ = line;
            stoppedInQuotes_ = scanState_ == Scan::Quoted;
            return Status::RecordTooLong;
        }
        DecodeMore();
    }
    status = ReadRecordInWindow(fields);
    return bounded(status);
}

CsvReader::Status CsvReader::ReadRecordInWindow(QStringList& fields)
{
    // The strings of the previous record are written over in place: most files hold
    // millions of short values, and taking a fresh buffer for each dominates reading.
    qsizetype count = 0;
    auto put = [&](QStringView value) {
        if (value.isNull() && count < fields.size()) {
            fields[count] = QString();
        } else if (count < fields.size()) {
            QString& field = fields[count];
            field.resize(value.size());
            std::copy(value.begin(), value.end(), field.data());
        } else {
            fields.append(value.toString());
        }
        ++count;
    };
    if (!SkipBlankLines()) {
        fields.clear();
        return Status::End;
    }
    const Status status = ParseRecord(
        text_.constData(), text_.size(), [&](const QChar* from, qint64 size) { put(QStringView(from, size)); },
        [&](QString&& value) { put(value); });
    fields.resize(count);
    return status;
}

// Reads the record that starts at position_ (blanks passed by) from data, up to size:
// each value goes to putText (the text as it lies) or, when quoting changed it, putValue.
template <class Ch, class PutText, class PutValue>
CsvReader::Status CsvReader::ParseRecord(const Ch* data, qint64 size, PutText&& putText, PutValue&& putValue)
{
    recordLine_ = line_;
    for (;;) {
        while (position_ < size && isBlank(data[position_]))
            ++position_;
        if (position_ < size && codeOf(data[position_]) == u'"') {
            const qint64 fieldLine = line_;
            ++position_;
            ValueOf<Ch> value;
            bool closed = false;
            while (position_ < size) {
                const char16_t c = codeOf(data[position_]);
                if (c == u'"') {
                    if (position_ + 1 < size && codeOf(data[position_ + 1]) == u'"') {
                        appendRun(value, data + position_, 1);
                        position_ += 2;
                        continue;
                    }
                    ++position_;
                    closed = true;
                    break;
                }
                if (c == u'\r' || c == u'\n') {
                    // A line end inside quotes belongs to the value, as LF.
                    SkipLineEndIn(data, size);
                    const Ch lineFeed = Ch(u'\n');
                    appendRun(value, &lineFeed, 1);
                    continue;
                }
                const qint64 from = position_;
                while (position_ < size && codeOf(data[position_]) != u'"' && !isLineEnd(data[position_]))
                    ++position_;
                appendRun(value, data + from, position_ - from);
            }
            if (!closed) {
                recordLine_ = fieldLine;
                return Status::UnterminatedQuote;
            }
            // Text after the closing mark (other than blanks) is kept with the value.
            const qint64 restStart = position_;
            while (position_ < size && codeOf(data[position_]) != u',' && !isLineEnd(data[position_]))
                ++position_;
            qint64 restEnd = position_;
            while (restEnd > restStart && isBlank(data[restEnd - 1]))
                --restEnd;
            qint64 restBegin = restStart;
            while (restBegin < restEnd && isBlank(data[restBegin]))
                ++restBegin;
            if (restEnd > restBegin)
                appendRun(value, data + restBegin, restEnd - restBegin);
            putValue(std::move(value));
        } else {
            const qint64 start = position_;
            while (position_ < size && codeOf(data[position_]) != u',' && !isLineEnd(data[position_]))
                ++position_;
            qint64 end = position_;
            while (end > start && isBlank(data[end - 1]))
                --end;
            putText(data + start, end - start);
        }
        if (position_ < size && codeOf(data[position_]) == u',') {
            ++position_;
            continue;
        }
        SkipLineEndIn(data, size);
        return Status::Record;
    }
}

QStringList CsvReader::SplitLine(const QString& line)
{
    CsvReader reader;
    reader.OpenText(line);
    QStringList fields;
    if (reader.ReadRecord(fields) != Status::Record)
        return {};
    return fields;
}
