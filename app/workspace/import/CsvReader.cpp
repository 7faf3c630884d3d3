#include "app/workspace/import/CsvReader.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <type_traits>

#include <sys/stat.h>
#include <unistd.h>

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
constexpr qint64 kPieceBytes = qint64(1) << 18;

// The file is read this many bytes at a time; what is held besides is at most a record read
// straight from the bytes or a piece.
constexpr qint64 kReadBytes = qint64(1) << 18;
constexpr qint64 kHeldBytes = kReadBytes + std::max(kDirectRecordBytes, kPieceBytes) + 8;

bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Where the UTF-8 bytes [0, size) are cut so that no character is split: before the last
// one when its bytes run on past size, else at size.
qint64 characterCut(const char* bytes, qint64 size)
{
    for (qint64 p = size - 1; p >= 0 && p >= size - 3; --p) {
        const uchar b = uchar(bytes[p]);
        if (isContinuation(b))
            continue;
        const qint64 length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        return p + length > size ? p : size;
    }
    return size;
}

// Appends the piece to text, as UTF-8 or Latin-1; false when UTF-8 fails. A U+FEFF that
// begins the piece is a character of the text (the file's own mark is never part of a piece).
bool appendPiece(QString& text, QByteArrayView piece, bool utf8)
{
    if (!utf8) {
        text.append(QLatin1StringView(piece));
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const qsizetype old = text.size();
    text.resize(old + decoder.requiredSpace(piece.size()));
    QChar* end = decoder.appendToBuffer(text.data() + old, piece);
    text.resize(end - text.constData());
    return !decoder.hasError();
}

// The UTF-16 units of UTF-8 bytes: one for each byte that begins a character, two for one
// of four bytes.
qint64 unitsOf(const char* bytes, qint64 size)
{
    const auto units = [](uchar b) { return (isContinuation(b) ? 0 : 1) + (b >= 0xF0 ? 1 : 0); };
    // Eight ASCII bytes (the most common) are eight characters, counted at once.
    qint64 count = 0;
    qint64 i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        if ((word & 0x8080808080808080ull) == 0) {
            count += 8;
            continue;
        }
        for (qint64 k = i; k < i + 8; ++k)
            count += units(uchar(bytes[k]));
    }
    for (; i < size; ++i)
        count += units(uchar(bytes[i]));
    return count;
}

// A byte no Latin-1 text holds: a control character other than tab, the line and page ends
// and the old end-of-file mark some editors still write.
bool isControlByte(uchar b)
{
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A;
}

bool holdsNul(QByteArrayView bytes)
{
    return !bytes.isEmpty() && std::memchr(bytes.data(), 0, std::size_t(bytes.size()));
}

bool holdsControlByte(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return isControlByte(uchar(c)); });
}

QString notTextMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("The file %1 is not a text file (%2), so it cannot be read as comma-delimited data.  Choose "
                          "the comma-delimited text file of the samples.")
        .arg(QDir::toNativeSeparators(path), cause);
}

QString changedMessage(const QString& path)
{
    return QStringLiteral("The file %1 could not be read as comma-delimited data (the file changed while it was read: "
                          "another program cut, extended or rewrote it).  Import it again once no program is "
                          "writing to it.")
        .arg(QDir::toNativeSeparators(path));
}

QString movedMessage(const QString& path)
{
    return QStringLiteral("The file %1 could not be read as comma-delimited data (the file was moved or renamed while "
                          "it was read).  Import it again from the folder and name it has now.")
        .arg(QDir::toNativeSeparators(path));
}

QString unreadableMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("The file %1 could not be read to its end (%2).").arg(QDir::toNativeSeparators(path), cause);
}

constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ull;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4Full;

quint64 rotateLeft(quint64 value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

// For a given lane, each word gives another lane, and for a given word each lane: a word
// changed anywhere changes the lane it falls in to the end.
quint64 mixWord(quint64 lane, quint64 word)
{
    return rotateLeft(lane + word * kPrime2, 31) * kPrime1;
}

// Spreads every bit over the whole value, one to one.
quint64 spread(quint64 value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    value ^= value >> 33;
    return value;
}

}  // namespace

void CsvReader::Digest::Mix(const unsigned char* stripe)
{
    for (int k = 0; k < kLanes; ++k) {
        quint64 word;
        std::memcpy(&word, stripe + 8 * k, sizeof word);
        lanes_[k] = mixWord(lanes_[k], word);
    }
}

void CsvReader::Digest::Add(const char* bytes, qint64 size)
{
    const auto* from = reinterpret_cast<const unsigned char*>(bytes);
    length_ += size;
    if (pendingCount_ > 0) {
        const int taken = int(std::min<qint64>(kStripe - pendingCount_, size));
        std::memcpy(pending_ + pendingCount_, from, std::size_t(taken));
        pendingCount_ += taken;
        from += taken;
        size -= taken;
        if (pendingCount_ < kStripe)
            return;
        Mix(pending_);
        pendingCount_ = 0;
    }
    for (; size >= kStripe; from += kStripe, size -= kStripe)
        Mix(from);
    if (size > 0)
        std::memcpy(pending_, from, std::size_t(size));
    pendingCount_ = int(size);
}

quint64 CsvReader::Digest::Value() const
{
    // The last stripe is filled out with zeros; the length tells them from bytes that are 0.
    Digest last = *this;
    std::memset(last.pending_ + pendingCount_, 0, std::size_t(kStripe - pendingCount_));
    last.Mix(last.pending_);
    quint64 lanes = 0;
    for (int k = 0; k < kLanes; ++k)
        lanes += rotateLeft(last.lanes_[k], 7 * k + 1);
    return spread(lanes ^ spread(quint64(length_) + kPrime1));
}

CsvReader::CsvReader() = default;
CsvReader::~CsvReader() = default;

bool CsvReader::ReadState(const QFile& file, const QString& named, FileState& state)
{
    struct stat st {};
    if (fstat(file.handle(), &st) != 0)
        return false;
    state.size = qint64(st.st_size);
    state.modifiedSeconds = qint64(st.st_mtim.tv_sec);
    state.modifiedNanoseconds = qint64(st.st_mtim.tv_nsec);
    state.changedSeconds = qint64(st.st_ctim.tv_sec);
    state.changedNanoseconds = qint64(st.st_ctim.tv_nsec);
    state.device = quint64(st.st_dev);
    state.inode = quint64(st.st_ino);
    if (!named.isEmpty()) {
        // A path that names no file now names another than the one read.
        struct stat now {};
        state.named = ::stat(QFile::encodeName(named).constData(), &now) == 0;
        state.device = state.named ? quint64(now.st_dev) : 0;
        state.inode = state.named ? quint64(now.st_ino) : 0;
    }
    return true;
}

template <class Take>
bool CsvReader::ReadThrough(Take&& take)
{
    if (!file_->seek(0))
        return Fail(unreadableMessage(path_, file_->errorString()));
    char* block = held_.data();
    qint64 carried = 0;
    for (qint64 read = 0; read < byteCount_;) {
        const qint64 got = file_->read(block + carried, std::min(kReadBytes, byteCount_ - read));
        if (got < 0)
            return Fail(unreadableMessage(path_, file_->errorString()));
        if (got == 0)
            return Fail(changedMessage(path_));
        read += got;
        const qint64 end = carried + got;
        const qint64 cut = read == byteCount_ ? end : characterCut(block, end);
        take(QByteArrayView(block, cut), read - end);
        carried = end - cut;
        std::memmove(block, block + cut, std::size_t(carried));
    }
    return true;
}

bool CsvReader::Open(const QString& path)
{
    OpenText(QString());
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file->errorString();
        return false;
    }
    path_ = path;
    if (!ReadState(*file, QString(), opened_)) {
        error_ = file->errorString();
        return false;
    }
    byteCount_ = opened_.size;
    file_ = std::move(file);
    // Taken here, where the file is opened: the records may well be read on another thread,
    // whose own heap would keep the block after the reader is gone.
    held_.resize(qsizetype(std::min(kHeldBytes, byteCount_ + 8)));

    // The file is read through once to settle what it is: a single fault anywhere makes the
    // whole file Latin-1, so all of it is checked before any of it is handed out. Its length
    // in characters (UTF-16 units, for the share read) is counted on the way.
    bool marked = false;
    bool nul = false;
    qint64 units = 0;
    const bool read = ReadThrough([&](QByteArrayView block, qint64 at) {
        if (at == 0)
            marked = block.startsWith("\xEF\xBB\xBF");
        checked_.Add(block.data(), block.size());
        // A NUL byte is in no text this reads; were it let through, a program or a picture
        // would be refused later for a header it never had.
        nul = nul || holdsNul(block);
        if (utf8_ && !nul) {
            utf8_ = block.isValidUtf8();
            units += unitsOf(block.data(), block.size());
        }
    });
    if (!read)
        return false;
    if (nul) {
        error_ = notTextMessage(path, QStringLiteral("it holds NUL bytes, as programs, pictures and UTF-16 text do"));
        notText_ = true;
        return false;
    }
    if (!utf8_) {
        bool control = false;
        if (!ReadThrough([&](QByteArrayView block, qint64) { control = control || holdsControlByte(block); }))
            return false;
        if (control) {
            error_ = notTextMessage(path, QStringLiteral("it is neither UTF-8 nor Latin-1 text"));
            notText_ = true;
            return false;
        }
    }

    // Only the mark the file begins with is dropped, whatever the encoding found.
    contentStart_ = marked ? 3 : 0;
    read_.Add("\xEF\xBB\xBF", contentStart_);
    heldStart_ = heldEnd_ = checkedEnd_ = contentStart_;
    if (utf8_) {
        length_ = units - (marked ? 1 : 0);
        direct_ = true;
        position_ = 0;
        bytesCounted_ = contentStart_;
        unitsCounted_ = 0;
    } else {
        length_ = byteCount_ - contentStart_;
        bytesDecoded_ = contentStart_;
    }
    return true;
}

bool CsvReader::Fail(const QString& message)
{
    if (!failed_)
        error_ = message;
    failed_ = true;
    return false;
}

bool CsvReader::Hold(qint64 from, qint64 need)
{
    const qint64 wanted = std::min(byteCount_, from + need);
    if (checkedEnd_ >= wanted)
        return true;
    if (failed_)
        return false;
    // What lies before from is passed by: counted for Position() first, then let go.
    if (direct_ && bytesCounted_ < from) {
        unitsCounted_ += UnitsOf(bytesCounted_, from);
        bytesCounted_ = from;
    }
    const qint64 kept = heldEnd_ - from;
    if (kept > 0 && from > heldStart_)
        std::memmove(held_.data(), ByteAt(from), std::size_t(kept));
    heldStart_ = from;
    if (!file_->seek(heldEnd_))
        return Fail(unreadableMessage(path_, file_->errorString()));
    while (checkedEnd_ < wanted) {
        const qint64 room = qint64(held_.size()) - (heldEnd_ - heldStart_);
        const qint64 got = file_->read(held_.data() + (heldEnd_ - heldStart_), std::min(room, byteCount_ - heldEnd_));
        if (got < 0)
            return Fail(unreadableMessage(path_, file_->errorString()));
        if (got == 0)
            return Fail(changedMessage(path_));
        read_.Add(held_.constData() + (heldEnd_ - heldStart_), got);
        heldEnd_ += got;
        // Each block is checked as the whole file was: bytes written over since then must
        // not pass unseen.
        qint64 end = heldEnd_;
        if (utf8_ && heldEnd_ < byteCount_)
            end = std::max(checkedEnd_, heldStart_ + characterCut(held_.constData(), heldEnd_ - heldStart_));
        const QByteArrayView fresh(ByteAt(checkedEnd_), end - checkedEnd_);
        if (holdsNul(fresh) || (utf8_ ? !fresh.isValidUtf8() : holdsControlByte(fresh)))
            return Fail(changedMessage(path_));
        checkedEnd_ = end;
    }
    return true;
}

CsvReader::Status CsvReader::Finished()
{
    if (file_ && !failed_) {
        FileState now;
        if (!ReadState(*file_, path_, now))
            Fail(unreadableMessage(path_, file_->errorString()));
        else if (now.size != opened_.size || !(read_ == checked_))
            Fail(changedMessage(path_));
        // Its bytes as they were, the file is no longer where it was read from.
        else if (!now.named)
            Fail(movedMessage(path_));
        // Another file saved in its place, as many editors save.
        else if (now.device != opened_.device || now.inode != opened_.inode)
            Fail(changedMessage(path_));
        // Much besides a write moves the time of a status change (a link made, the mode or an
        // extended attribute set, a time put back, a rename away and back): there the bytes
        // decide.
        else if (now != opened_ && !StillAsOpened())
            Fail(changedMessage(path_));
    }
    return failed_ ? Status::Failed : Status::End;
}

bool CsvReader::StillAsOpened()
{
    // A block of its own: the values of the last record read may lie in the one held.
    std::vector<char> block(std::size_t(std::clamp<qint64>(byteCount_, 1, kReadBytes)));
    Digest now;
    for (qint64 at = 0; at < byteCount_;) {
        const qint64 wanted = std::min<qint64>(qint64(block.size()), byteCount_ - at);
        const ssize_t got = ::pread(file_->handle(), block.data(), std::size_t(wanted), off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Fail(unreadableMessage(path_, QString::fromLocal8Bit(std::strerror(errno))));
        if (got == 0)
            return false;
        now.Add(block.data(), got);
        at += got;
    }
    return now == checked_;
}

// The UTF-16 units of the held UTF-8 bytes [from, to).
qint64 CsvReader::UnitsOf(qint64 from, qint64 to) const
{
    return to > from ? unitsOf(ByteAt(from), to - from) : 0;
}

qint64 CsvReader::Length() const
{
    return length_;
}

qint64 CsvReader::Position() const
{
    if (!direct_)
        return base_ + position_;
    const qint64 at = heldStart_ + position_;
    unitsCounted_ += UnitsOf(bytesCounted_, at);
    bytesCounted_ = at;
    return unitsCounted_;
}

// Goes on from the record that starts at byte (held, on line) as a file read decoded does,
// a piece at a time from there.
void CsvReader::DecodeFrom(qint64 byte, qint64 line)
{
    base_ = unitsCounted_ + UnitsOf(bytesCounted_, byte);
    direct_ = false;
    text_.clear();
    position_ = 0;
    bytesDecoded_ = byte;
    line_ = line;
    scan_ = 0;
    scanState_ = Scan::FieldStart;
    DecodeMore();
}

bool CsvReader::DecodeMore()
{
    if (bytesDecoded_ >= byteCount_ || failed_)
        return false;
    // What has been passed by is dropped, so the text held stays about one piece long.
    text_.remove(0, position_);
    base_ += position_;
    scan_ -= position_;
    position_ = 0;
    if (!Hold(bytesDecoded_, kPieceBytes))
        return false;
    // The piece ends on a character's first byte.
    qint64 to = std::min(checkedEnd_, bytesDecoded_ + kPieceBytes);
    if (utf8_ && to < checkedEnd_) {
        qint64 back = to;
        while (back > bytesDecoded_ && to - back < 4 && isContinuation(uchar(*ByteAt(back))))
            --back;
        if (back > bytesDecoded_ && !isContinuation(uchar(*ByteAt(back))))
            to = back;
    }
    appendPiece(text_, QByteArrayView(ByteAt(bytesDecoded_), to - bytesDecoded_), utf8_);
    bytesDecoded_ = to;
    return true;
}

void CsvReader::OpenText(const QString& text)
{
    file_.reset();
    path_.clear();
    held_.clear();
    heldStart_ = 0;
    heldEnd_ = 0;
    checkedEnd_ = 0;
    byteCount_ = 0;
    opened_ = FileState();
    checked_ = Digest();
    read_ = Digest();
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
    failed_ = false;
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
    // Blank lines before the record are passed by, however many blocks they take; the
    // record then starts with as much of it held as is read straight from the bytes.
    for (;;) {
        const qint64 at = heldStart_ + position_;
        if (!Hold(at, kDirectRecordBytes)) {
            status = Status::Failed;
            return true;
        }
        position_ = at - heldStart_;
        const bool more = checkedEnd_ < byteCount_;
        if (SkipBlanks(held_.constData(), checkedEnd_ - heldStart_, more))
            break;
        if (!more) {
            status = Finished();
            return true;
        }
    }
    const qint64 at = heldStart_ + position_;
    if (!Hold(at, kDirectRecordBytes)) {
        status = Status::Failed;
        return true;
    }
    position_ = at - heldStart_;
    const qint64 start = position_;
    const qint64 line = line_;
    const qint64 limit = std::min(checkedEnd_ - heldStart_, start + kDirectRecordBytes);
    std::size_t quoted = 0;
    status = ParseRecord(
        held_.constData(), limit, [&](const char* from, qint64 size) { views_.emplace_back(from, qsizetype(size)); },
        [&](QByteArray&& value) {
            if (quoted_.size() <= quoted)
                quoted_.resize(quoted + 1);
            quoted_[quoted] = std::move(value);
            views_.emplace_back(quoted_[quoted]);
            ++quoted;
        });
    if (position_ >= limit && heldStart_ + limit < byteCount_) {
        DecodeFrom(heldStart_ + start, line);
        return false;
    }
    // A quotation mark runs to the end only of the file as it was opened.
    if (status == Status::UnterminatedQuote && Finished() == Status::Failed)
        status = Status::Failed;
    return true;
}

CsvReader::Status CsvReader::ReadRecord(std::vector<QByteArrayView>& fields)
{
    Status status;
    if (failed_) {
        fields.clear();
        return Status::Failed;
    }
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
    if (failed_) {
        fields.clear();
        return Status::Failed;
    }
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
                    // Decoded as a piece is, so a U+FEFF the value begins with stays in it.
                    field.resize(0);
                    appendPiece(field, value, true);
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
            return Finished();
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
        if (status == Status::UnterminatedQuote && Finished() == Status::Failed)
            return Status::Failed;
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
        if (!DecodeMore()) {
            fields.clear();
            return Status::Failed;
        }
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
