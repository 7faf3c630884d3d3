#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

class QFile;

// Reads a comma-delimited text file record by record.
//
//   CsvReader reader;
//   if (!reader.Open(path)) ... reader.ErrorText()
//   QStringList fields;
//   while (reader.ReadRecord(fields) == CsvReader::Status::Record) ... reader.RecordLine()
//
// Quoting follows RFC 4180: a field that begins with a double quotation mark runs to the
// closing mark, may hold commas and line ends, and "" inside it stands for one mark; the
// marks are not part of the value. Blanks and tabs around an unquoted field, and around the
// marks of a quoted one, are not part of the value. Lines end with CR LF, LF or CR. A line
// that holds nothing but blanks is no record. The file is read as UTF-8; a file that is not
// valid UTF-8 is read as Latin-1, so plain ASCII and older 8-bit files read as they were
// written. A UTF-8 byte-order mark that begins the file is not part of its text; a U+FEFF
// anywhere else is a character of its value. A file that is neither is not text and does
// not open: one holding a NUL byte (a program, a picture, UTF-16), or one that is not UTF-8
// and holds control bytes no Latin-1 text has.
//
// The file is read a block at a time, never mapped, and every block is checked again as
// the whole file was when it opened. At the end its size and which file its path names are
// compared with those it had then, and a checksum of the bytes read with one of the bytes
// checked; where its times moved all the same (a link made, its mode or extended attributes
// set, a time put back, a rename away and back), its bytes are read once more through the
// open file and decide. A file another program cuts, extends, rewrites (even with its times
// put back) or saves over while it is read ends the reading with Failed, never with a fault
// or with values of neither version; one whose bytes never changed is read whole.
//
// Each record is read once however long it is, and a record longer than
// MaximumRecordLength characters is refused: no row of sample data comes near it, while an
// unclosed quotation mark or a file without line ends would otherwise make all of a large
// file one record.
class CsvReader {
public:
    enum class Status {
        Record,             // fields holds the next record
        End,                // no record is left
        UnterminatedQuote,  // a quoted field runs to the end of the file
        RecordTooLong,      // the record from RecordLine() runs past MaximumRecordLength; reading stops
        Failed              // the file changed or was moved while it was read, or could not be read
                            // on (ErrorText says which, naming it); reading stops
    };

    static constexpr qint64 MaximumRecordLength = qint64(1) << 20;

    CsvReader();
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Opens the file and settles how it is encoded; false (with ErrorText) when it cannot be
    // read. The text is decoded a piece at a time as records are read.
    bool Open(const QString& path);
    // Reads records from text held in memory.
    void OpenText(const QString& text);

    QString ErrorText() const { return error_; }
    // Open failed because the file is not text (ErrorText names the file and why).
    bool NotText() const { return notText_; }
    // Open failed, or reading stopped with Failed, because the file changed or was moved while
    // it was read or the system could not read it on (ErrorText names the file and says which).
    bool ReadFailed() const { return failed_; }
    // ErrorText is a whole message for the user, naming the file (the file is not text, or
    // reading it failed), rather than the system's bare reason.
    bool ErrorNamesTheFile() const { return notText_ || failed_; }
    // With RecordTooLong: whether a quoted value was still open where reading stopped.
    bool StoppedInsideQuotes() const { return stoppedInQuotes_; }

    Status ReadRecord(QStringList& fields);
    // The same record as UTF-8: the values stay valid until the next read or Open.
    Status ReadRecord(std::vector<QByteArrayView>& fields);

    // The 1-based line on which the record last read (or the unterminated field) begins.
    qint64 RecordLine() const { return recordLine_; }
    // How far reading has come, as characters of the text read and its whole length.
    qint64 Position() const;
    qint64 Length() const;

    // The fields of one line of text, read the same way.
    static QStringList SplitLine(const QString& line);

private:
    // Where the search for a record's end stands (see FindRecordEnd).
    enum class Scan { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    Status ReadRecordInWindow(QStringList& fields);
    bool FindRecordEnd();
    bool DecodeMore();
    void SkipLineEnd();
    bool SkipBlankLines();
    // Reads the next record from the bytes of a UTF-8 file as they lie; false when it runs
    // on past kDirectRecordBytes, after which the file is read decoded from that record on.
    bool ReadDirect(Status& status);
    void DecodeFrom(qint64 byte, qint64 line);
    qint64 UnitsOf(qint64 from, qint64 to) const;
    template <class Ch, class PutText, class PutValue>
    Status ParseRecord(const Ch* data, qint64 size, PutText&& putText, PutValue&& putValue);
    template <class Ch>
    bool SkipBlanks(const Ch* data, qint64 size, bool more);
    template <class Ch>
    void SkipLineEndIn(const Ch* data, qint64 size);

    // Reads the file from its start to the size it had when opened, handing each block (cut
    // before a UTF-8 character its end would split) to take; false when it ends sooner or
    // cannot be read.
    template <class Take>
    bool ReadThrough(Take&& take);
    // Holds the file's bytes from from (no further on than those held) on, at least need of
    // them checked or all up to the end; those before from are let go. False when the file
    // changed or could not be read.
    bool Hold(qint64 from, qint64 need);
    const char* ByteAt(qint64 byte) const { return held_.constData() + (byte - heldStart_); }
    bool Fail(const QString& message);
    // At the end of the file: End, or Failed when the file is not as it was opened.
    Status Finished();

    // A running checksum of bytes, whatever blocks they come in: any change to them changes
    // it but by a chance of about one in 2^64 (it guards against accidents, not against a
    // file made to match).
    class Digest {
    public:
        void Add(const char* bytes, qint64 size);
        quint64 Value() const;
        bool operator==(const Digest& other) const { return Value() == other.Value(); }

    private:
        // Eight words at a time, each into a lane of its own, so that they are mixed side by side.
        static constexpr int kLanes = 8;
        static constexpr int kStripe = 8 * kLanes;
        void Mix(const unsigned char* stripe);
        quint64 lanes_[kLanes] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                                  0x082EFA98EC4E6C89ull, 0x452821E638D01377ull, 0xBE5466CF34E90C6Cull,
                                  0xC0AC29B7C97C50DDull, 0x3F84D5B5B5470917ull};
        qint64 length_ = 0;
        unsigned char pending_[kStripe] = {};
        int pendingCount_ = 0;
    };

    // What tells the file apart from another version of it without reading it: its size,
    // the time it was last written (which a program may put back), the time its status last
    // changed (which none can, though much besides its bytes moves it), and which file it is
    // (for one saved in its place by name).
    struct FileState {
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        qint64 changedSeconds = 0;
        qint64 changedNanoseconds = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool named = true;  // whether the path still names a file
        bool operator==(const FileState&) const = default;
    };
    // The state of the open file; with named, which file that path names now, rather than
    // the one open. False when the open file's state cannot be had.
    static bool ReadState(const QFile& file, const QString& named, FileState& state);
    // Whether the open file's bytes, read afresh from its start, are still those checked
    // when it opened; false too when they cannot be read (reading then fails with the cause).
    bool StillAsOpened();

    // A valid UTF-8 file is read straight from its bytes, a record at a time, with no text
    // decoded but the values asked for as text; position_ is then a byte of held_.
    bool direct_ = false;
    qint64 contentStart_ = 0;  // the first byte after the byte-order mark
    std::vector<QByteArray> quoted_;  // the values that quoting changed, for the record read
    std::vector<QByteArrayView> views_;
    QStringList decoded_;
    mutable qint64 unitsCounted_ = 0;  // Position() in direct mode: the characters before
    mutable qint64 bytesCounted_ = 0;  // this byte

    // The text decoded so far and not yet passed by: text_ starts base_ characters into the
    // file's text; the file's bytes are decoded from bytesDecoded_ on.
    QString text_;
    qint64 base_ = 0;
    qint64 length_ = 0;
    std::unique_ptr<QFile> file_;
    QString path_;
    qint64 byteCount_ = 0;  // the file's size when opened
    FileState opened_;      // and all that tells it apart then
    Digest checked_;        // the bytes checked when it opened
    Digest read_;           // and those read since, in order
    // The bytes read: held_ holds those from heldStart_ to heldEnd_, the ones before
    // checkedEnd_ checked as text of the file's encoding.
    QByteArray held_;
    qint64 heldStart_ = 0;
    qint64 heldEnd_ = 0;
    qint64 checkedEnd_ = 0;
    qint64 bytesDecoded_ = 0;
    bool utf8_ = true;
    qint64 position_ = 0;
    qint64 line_ = 1;
    qint64 recordLine_ = 0;
    // The search for the end of a record that runs past the text held: how far it has come
    // (a position in text_) and in what state, so each new piece is searched only once.
    qint64 scan_ = 0;
    Scan scanState_ = Scan::FieldStart;
    QString error_;
    bool notText_ = false;
    bool failed_ = false;
    bool stoppedInQuotes_ = false;
};
