#include "app/workspace/import/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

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

    // A single fault anywhere makes the whole file Latin-1, so the file is checked through
    // before any of it is handed out; each piece is decoded again when it is reached.
    utf8_ = true;
    length_ = 0;
    QString scratch;
    for (qint64 from = 0; from < byteCount_ && utf8_;) {
        const qint64 to = pieceEnd(bytes_, byteCount_, from);
        scratch.resize(0);
        utf8_ = appendPiece(scratch, bytes_, from, to, true);
        if (from == 0)
            length_ -= leadingMarks(scratch);
        length_ += scratch.size();
        from = to;
    }
    if (!utf8_)
        length_ = byteCount_;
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
    error_.clear();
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

// Passes over lines that hold only blanks; false at the end of the text.
bool CsvReader::SkipBlankLines()
{
    const QChar* data = text_.constData();
    const qint64 size = text_.size();
    while (position_ < size) {
        qint64 p = position_;
        while (p < size && isBlank(data[p]))
            ++p;
        if (p < size && data[p] != u'\n' && data[p] != u'\r')
            return true;
        position_ = p;
        if (position_ >= size)
            return false;
        SkipLineEnd();
    }
    return false;
}

CsvReader::Status CsvReader::ReadRecord(QStringList& fields)
{
    // A record is read from the text held; when reading it reached the end of that text
    // while more of the file is left, the record may go on, so it is read again with more.
    for (;;) {
        const qint64 start = position_;
        const qint64 line = line_;
        const Status status = ReadRecordInWindow(fields);
        if (position_ < text_.size() || bytesDecoded_ >= byteCount_)
            return status;
        position_ = start;
        line_ = line;
        DecodeMore();
    }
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
