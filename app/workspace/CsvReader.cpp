/*
 * Reads comma-separated text one record at a time, from a file or a string held whole in memory.
 * Opening sets the text and rewinds the cursor; each ReadRecord call then moves that cursor past
 * one record, until it returns End. Line ends are passed through SkipLineEnd, which keeps the line
 * count right even where a quoted value spans lines.
 */
#include "app/workspace/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString decodeText(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error too, so such a
    // file also takes the Latin-1 path, where each byte gives one character and decoding cannot
    // fail.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}  // namespace

// On failure the text and cursor of an earlier opening stay as they were; only error_ changes.
bool CsvReader::Open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error_ = file.errorString();
        return false;
    }
    OpenText(decodeText(bytes));
    return true;
}

void CsvReader::OpenText(const QString& text)
{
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

// CR LF, a lone CR and a lone LF each count as one line. Callers must stand on a line end or the
// end of the text, since another character would be passed over as well.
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

// The line a, "b ""c""", gives three fields: a, then b "c", then an empty one, because a comma
// outside quotes starts another field even at the end of the line.
CsvReader::Status CsvReader::ReadRecord(QStringList& fields)
{
    fields.clear();
    if (!SkipBlankLines())
        return Status::End;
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
                // Moves the record's line to that of the opening quote. The rest of the text is
                // already consumed, so the next call returns End.
                recordLine_ = fieldLine;
                return Status::UnterminatedQuote;
            }
            // Text after the closing mark (other than blanks) is kept with the value.
            const qint64 restStart = position_;
            // Blanks around this remainder are dropped, so "ab" cd becomes abcd, and quotes in it
            // are ordinary characters.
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
            fields.append(value);
        } else {
            // A quote inside an unquoted field has no special meaning: 5" x 3 stays as it is.
            const qint64 start = position_;
            while (position_ < size && data[position_] != u',' && data[position_] != u'\r' && data[position_] != u'\n')
                ++position_;
            qint64 end = position_;
            while (end > start && isBlank(data[end - 1]))
                --end;
            fields.append(QString(data + start, end - start));
        }
        if (position_ < size && data[position_] == u',') {
            ++position_;
            continue;
        }
        SkipLineEnd();
        return Status::Record;
    }
}

// Only the first record of the text is returned. A blank line or an unclosed quote gives an empty
// list.
QStringList CsvReader::SplitLine(const QString& line)
{
    CsvReader reader;
    reader.OpenText(line);
    QStringList fields;
    if (reader.ReadRecord(fields) != Status::Record)
        return {};
    return fields;
}
