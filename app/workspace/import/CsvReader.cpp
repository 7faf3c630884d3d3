#include "app/workspace/import/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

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
    // before any of it is handed out; each piece is decoded when it is reached. The length
    // in characters (UTF-16 units, for the share read) is counted from the bytes: one for
    // each byte that begins a character, two for one of four bytes.
    utf8_ = QByteArrayView(bytes_, byteCount_).isValidUtf8();
    if (utf8_) {
        // Eight ASCII bytes (the most common) are eight characters, counted at once.
        const auto unitsOf = [](uchar b) { return ((b & 0xC0) != 0x80 ? 1 : 0) + (b >= 0xF0 ? 1 : 0); };
        qint64 units = 0;
        qint64 i = 0;
        for (; i + 8 <= byteCount_; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes_ + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                units += 8;
                continue;
            }
            for (qint64 k = i; k < i + 8; ++k)
                units += unitsOf(uchar(bytes_[k]));
        }
        for (; i < byteCount_; ++i)
            units += unitsOf(uchar(bytes_[i]));
        qint64 marks = 0;
        while (marks < 2 && byteCount_ >= 3 * (marks + 1) && std::memcmp(bytes_ + 3 * marks, "\xEF\xBB\xBF", 3) == 0)
            ++marks;
        length_ = units - marks;
    }
    if (!utf8_) {
        length_ = byteCount_;
        for (qint64 i = 0; i < byteCount_; ++i)
            if (isControlByte(uchar(bytes_[i]))) {
                error_ = notTextMessage(path, QStringLiteral("it is neither UTF-8 nor Latin-1 text"));
                notText_ = true;
                return false;
            }
    }
    DecodeMore();
    if (utf8_)
        text_.remove(0, leadingMarks(text_));
    return true;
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
}

bool CsvReader::AtLineEnd() const
{
    if (position_ >= text_.size())
        return true;
    const QChar c = text_.at(position_);
    return c == u'\n' || c == u'\r';
}

void CsvReader::SkipLineEnd()
{
    if (position_ >= text_.size())
        return;
    if (text_.at(position_) == u'\r') {
        ++position_;
        if (position_ < text_.size() && text_.at(position_) == u'\n')
            ++position_;
    } else {
        ++position_;
    }
    ++line_;
}

// Passes over lines that hold only blanks, and the blanks that begin the next record (no
// part of its first value); false at the end of the text held, the blanks passed by so the
// next piece goes on from there. A CR at that end waits for the LF that may follow.
bool CsvReader::SkipBlankLines()
{
    const QChar* data = text_.constData();
    const qint64 size = text_.size();
    while (position_ < size) {
        qint64 p = position_;
        while (p < size && isBlank(data[p]))
            ++p;
        position_ = p;
        if (p < size && data[p] != u'\n' && data[p] != u'\r')
            return true;
        if (position_ >= size)
            return false;
        if (data[p] == u'\r' && p + 1 >= size && bytesDecoded_ < byteCount_)
            return false;
        SkipLineEnd();
    }
    return false;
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

CsvReader::Status CsvReader::ReadRecord(QStringList& fields)
{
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
    recordLine_ = line_;
    const QChar* data = text_.constData();
    const qint64 size = text_.size();
    for (;;) {
        while (position_ < size && isBlank(data[position_]))
            ++position_;
        if (position_ < size && data[position_] == u'"') {
            const qint64 fieldLine = line_;
            ++position_;
            QString value;
            bool closed = false;
            while (position_ < size) {
                const QChar c = data[position_];
                if (c == u'"') {
                    if (position_ + 1 < size && data[position_ + 1] == u'"') {
                        value += u'"';
                        position_ += 2;
                        continue;
                    }
                    ++position_;
                    closed = true;
                    break;
                }
                if (c == u'\r' || c == u'\n') {
                    // A line end inside quotes belongs to the value, as LF.
                    SkipLineEnd();
                    value += u'\n';
                    continue;
                }
                value += c;
                ++position_;
            }
            if (!closed) {
                recordLine_ = fieldLine;
                fields.resize(count);
                return Status::UnterminatedQuote;
            }
            // Text after the closing mark (other than blanks) is kept with the value.
            const qint64 restStart = position_;
            while (position_ < size && data[position_] != u',' && data[position_] != u'\r' && data[position_] != u'\n')
                ++position_;
            qint64 restEnd = position_;
            while (restEnd > restStart && isBlank(data[restEnd - 1]))
                --restEnd;
            qint64 restBegin = restStart;
            while (restBegin < restEnd && isBlank(data[restBegin]))
                ++restBegin;
            if (restEnd > restBegin)
                value += QStringView(data + restBegin, restEnd - restBegin);
            put(value);
        } else {
            const qint64 start = position_;
            while (position_ < size && data[position_] != u',' && data[position_] != u'\r' && data[position_] != u'\n')
                ++position_;
            qint64 end = position_;
            while (end > start && isBlank(data[end - 1]))
                --end;
            put(QStringView(data + start, end - start));
        }
        if (position_ < size && data[position_] == u',') {
            ++position_;
            continue;
        }
        SkipLineEnd();
        fields.resize(count);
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
