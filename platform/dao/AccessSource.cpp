#include "platform/dao/AccessSource.h"

#include "platform/dao/DaoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <array>
#include <atomic>
#include <cstring>
#include <map>

#ifndef PLEXA_MDB_READER
#define PLEXA_MDB_READER ""
#endif

namespace dao {

namespace {

constexpr int kHeaderStart = 0x18;      // the masked part of the first page begins here
constexpr int kPasswordOffset = 0x42;
constexpr int kCreationDateOffset = 0x72;
constexpr int kFirstPageBytes = kHeaderStart + 128;

// libmdb's column types, as the reader reports them.
enum MdbType { Bool = 1, Byte = 2, Int = 3, LongInt = 4, Money = 5, Float = 6, DoubleType = 7, DateTime = 8,
               Binary = 9, TextType = 10, Ole = 11, Memo = 12, RepId = 15, Numeric = 16 };

std::atomic<int> g_patience{20000};

// The stream cipher the first page is masked with (the key is fixed by the format).
void rc4(unsigned char* data, int length, const std::array<unsigned char, 4>& key)
{
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[std::size_t(i)] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[std::size_t(i)] + key[std::size_t(i % 4)]) & 255;
        std::swap(s[std::size_t(i)], s[std::size_t(j)]);
    }
    for (int n = 0, i = 0, j = 0; n < length; ++n) {
        i = (i + 1) & 255;
        j = (j + s[std::size_t(i)]) & 255;
        std::swap(s[std::size_t(i)], s[std::size_t(j)]);
        data[n] ^= s[std::size_t((s[std::size_t(i)] + s[std::size_t(j)]) & 255)];
    }
}

constexpr std::array<unsigned char, 4> kHeaderKey = {0xc7, 0xda, 0x39, 0x6b};

struct Unmasked {
    JetHeader::Format format = JetHeader::Format::NotJet;
    QByteArray page;  // the first page with its masked part unmasked
    int passwordBytes = 0;
    std::array<unsigned char, 4> passwordMask{};  // Jet 4 masks the password once more
};

Unmasked unmask(const QByteArray& firstPage)
{
    Unmasked u;
    if (firstPage.size() < kFirstPageBytes)
        return u;
    static const QByteArray magic("\x00\x01\x00\x00", 4);
    if (firstPage.left(4) != magic)
        return u;
    const QByteArray signature = firstPage.mid(4, 16);
    if (signature == QByteArray("Standard ACE DB\0", 16)) {
        u.format = JetHeader::Format::Later;
        return u;
    }
    if (signature != QByteArray("Standard Jet DB\0", 16))
        return u;
    quint32 version = 0;
    std::memcpy(&version, firstPage.constData() + 0x14, 4);
    if (version > 1) {
        u.format = JetHeader::Format::Later;
        return u;
    }
    u.format = version == 0 ? JetHeader::Format::Jet3 : JetHeader::Format::Jet4;
    u.page = firstPage.left(kFirstPageBytes);
    rc4(reinterpret_cast<unsigned char*>(u.page.data()) + kHeaderStart, version == 0 ? 126 : 128, kHeaderKey);
    u.passwordBytes = version == 0 ? 20 : 40;
    if (version == 1) {
        double created = 0;
        std::memcpy(&created, u.page.constData() + kCreationDateOffset, 8);
        const qint32 day = created > -2e9 && created < 2e9 ? qint32(created) : 0;
        std::memcpy(u.passwordMask.data(), &day, 4);
    }
    return u;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString damagedMessage(const QString& path, const QString& cause)
{
    return QStringLiteral("The Microsoft Access database \"%1\" cannot be read: %2. The file may be damaged; "
                          "Microsoft Access can try to repair it (Compact and Repair Database).")
        .arg(shown(path), cause);
}

[[noreturn]] void refuseDamaged(const QString& path, const QString& cause)
{
    throw DaoError(err::UnrecognizedFormat, damagedMessage(path, cause));
}

QByteArray unescaped(const QByteArray& field, bool& isNull)
{
    isNull = field == "\\N";
    if (isNull || !field.contains('\\'))
        return field;
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        switch (field.at(++i)) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: out += field.at(i);
        }
    }
    return out;
}

QString textOf(const QByteArray& field)
{
    bool isNull = false;
    return QString::fromUtf8(unescaped(field, isNull));
}

// One run of the reader: its output line by line, each split into its fields (the tag first).
class ReaderRun {
public:
    ReaderRun(const QString& path, const QStringList& arguments) : path_(path)
    {
        const QString program = AccessReaderProgram();
        if (program.isEmpty())
            refuseDamaged(path_, QStringLiteral("the program plexa-mdb-reader, which reads Access files, is not "
                                                "installed beside Plexa"));
        // Whatever the reader's output, it cannot honestly exceed a multiple of the file: every
        // value it writes comes from bytes of the file.
        limit_ = QFileInfo(path).size() * 64 + (1 << 20);
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, QStringList{arguments.first(), path} + arguments.mid(1), QIODevice::ReadOnly);
        if (!process_.waitForStarted(10000))
            refuseDamaged(path_, QStringLiteral("the reader program could not be started (") + process_.errorString()
                                     + QStringLiteral(")"));
    }

    ~ReaderRun()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // The next line; false at the reader's end mark. A line X ends the run with the reader's
    // cause.
    bool Next(QList<QByteArray>& fields)
    {
        for (;;) {
            const qsizetype end = buffer_.indexOf('\n', offset_);
            if (end >= 0) {
                const QByteArray line = buffer_.mid(offset_, end - offset_);
                offset_ = end + 1;
                if (offset_ > (1 << 20)) {
                    buffer_.remove(0, offset_);
                    offset_ = 0;
                }
                fields = line.split('\t');
                if (fields.first() == "E")
                    return false;
                if (fields.first() == "X")
                    fail(fields.size() > 1 ? textOf(fields.at(1)) : QStringLiteral("the reader gave no cause"));
                return true;
            }
            if (buffer_.size() - offset_ > kLineLimit)
                fail(QStringLiteral("the reader wrote a line longer than any row of the file can be"));
            if (process_.state() == QProcess::NotRunning) {
                const QByteArray rest = process_.readAllStandardOutput();
                if (!rest.isEmpty()) {
                    take(rest);
                    continue;
                }
                fail(process_.exitStatus() == QProcess::CrashExit
                         ? QStringLiteral("the reader stopped part way through the file")
                         : QStringLiteral("the reader ended without finishing"));
            }
            if (!process_.waitForReadyRead(g_patience.load()) && process_.state() != QProcess::NotRunning)
                fail(QStringLiteral("the reader found no end in it within %1 seconds").arg(g_patience.load() / 1000.0));
            take(process_.readAllStandardOutput());
        }
    }

    [[noreturn]] void fail(const QString& cause)
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
        refuseDamaged(path_, cause);
    }

private:
    static constexpr qsizetype kLineLimit = 64 << 20;

    void take(const QByteArray& more)
    {
        received_ += more.size();
        if (received_ > limit_)
            fail(QStringLiteral("the reader found more in it than the file can hold"));
        buffer_ += more;
    }

    QString path_;
    QProcess process_;
    QByteArray buffer_;
    qsizetype offset_ = 0;
    qint64 received_ = 0;
    qint64 limit_ = 0;
};

FieldType fieldTypeOf(int mdbType)
{
    switch (mdbType) {
    case Bool: return FieldType::Boolean;
    case Byte:
    case Int: return FieldType::Integer;
    case LongInt: return FieldType::Long;
    case Money:
    case Float:
    case DoubleType:
    case Numeric: return FieldType::Double;
    case DateTime: return FieldType::Date;
    default: return FieldType::Text;
    }
}

// The reader's text of a value as the value of its column's type; a text the type does not
// take stays text, so nothing of the file is lost.
Value valueOf(int mdbType, const QByteArray& field)
{
    bool isNull = false;
    const QByteArray raw = unescaped(field, isNull);
    if (isNull || mdbType == Binary || mdbType == Ole)
        return Value::Null();
    const QString text = QString::fromUtf8(raw);
    bool ok = false;
    switch (mdbType) {
    case Bool:
        return Value(text != QLatin1String("0"));
    case Byte:
    case Int: {
        const int n = text.toInt(&ok);
        if (ok && n >= -32768 && n <= 32767)
            return Value(std::int16_t(n));
        break;
    }
    case LongInt: {
        const qint32 n = text.toInt(&ok);
        if (ok)
            return Value(n);
        break;
    }
    case Money:
    case Float:
    case DoubleType:
    case Numeric: {
        const double d = text.toDouble(&ok);
        if (ok)
            return Value(d);
        break;
    }
    case DateTime:
        if (const auto date = parseDateText(text))
            return Value(*date);
        break;
    default:
        break;
    }
    return Value(text);
}

struct TableLayout {
    TableDef plan;
    std::vector<int> types;
};

// Reads the column and index lines that begin a table's output.
TableLayout readLayout(ReaderRun& run, const QString& name, QList<QByteArray>& fields, bool& more)
{
    TableLayout layout{TableDef(name), {}};
    while ((more = run.Next(fields))) {
        const QByteArray& tag = fields.first();
        if (tag == "C" && fields.size() == 4) {
            const int type = fields.at(2).toInt();
            layout.types.push_back(type);
            Field field(textOf(fields.at(1)), fieldTypeOf(type));
            if (field.Type() == FieldType::Text)
                field.SetAllowZeroLength(true);
            layout.plan.AppendField(field);
        } else if (tag == "I" && fields.size() >= 7 && fields.size() % 2 == 1) {
            Index index(textOf(fields.at(1)));
            index.SetPrimary(fields.at(2) == "1").SetUnique(fields.at(3) == "1").SetIgnoreNulls(fields.at(4) == "1");
            for (qsizetype k = 5; k + 1 < fields.size(); k += 2)
                index.AppendField(textOf(fields.at(k)), fields.at(k + 1) == "1");
            try {
                layout.plan.AppendIndex(index);
            } catch (const DaoError&) {
                // An index the layer cannot hold (a second one of the same name) is left out.
            }
        } else {
            break;
        }
    }
    if (layout.types.empty())
        run.fail(QStringLiteral("the table ") + name + QStringLiteral(" has no columns"));
    return layout;
}

class AccessRows : public ExternalRows {
public:
    AccessRows(const QString& path, const QString& name)
        : name_(name), run_(path, {QStringLiteral("table"), name, QStringLiteral("all")})
    {
        layout_ = readLayout(run_, name, pending_, more_);
        havePending_ = more_;
    }

    bool Next(std::vector<Value>& row) override
    {
        if (!havePending_) {
            if (!more_ || !(more_ = run_.Next(pending_)))
                return false;
        }
        havePending_ = false;
        const std::size_t columns = layout_.types.size();
        if (pending_.first() != "R" || std::size_t(pending_.size()) != columns + 1)
            run_.fail(QStringLiteral("a row of the table ") + name_ + QStringLiteral(" does not match its columns"));
        row.clear();
        row.reserve(columns);
        for (std::size_t i = 0; i < columns; ++i)
            row.push_back(valueOf(layout_.types[i], pending_.at(qsizetype(i + 1))));
        return true;
    }

private:
    QString name_;
    ReaderRun run_;
    TableLayout layout_;
    QList<QByteArray> pending_;
    bool more_ = false;
    bool havePending_ = false;
};

class AccessSource : public ExternalSource {
public:
    explicit AccessSource(const QString& path) : path_(path)
    {
        ReaderRun run(path_, {QStringLiteral("tables")});
        QList<QByteArray> fields;
        while (run.Next(fields))
            if (fields.first() == "T" && fields.size() == 2) {
                const QString name = textOf(fields.at(1));
                if (!name.startsWith(QStringLiteral("MSys")))
                    names_ << name;
            }
    }

    QString Path() const override { return path_; }
    QStringList TableNames() const override { return names_; }

    TableDef Table(const QString& name) override { return layout(name).plan; }

    long RowCount(const QString& name) override
    {
        layout(name);
        ReaderRun run(path_, {QStringLiteral("table"), name, QStringLiteral("count")});
        QList<QByteArray> fields;
        long count = -1;
        while (run.Next(fields))
            if (fields.first() == "N" && fields.size() == 2)
                count = fields.at(1).toLong();
        if (count < 0)
            run.fail(QStringLiteral("the rows of the table ") + name + QStringLiteral(" could not be counted"));
        return count;
    }

    std::unique_ptr<ExternalRows> Rows(const QString& name) override
    {
        layout(name);
        return std::make_unique<AccessRows>(path_, name);
    }

private:
    const TableLayout& layout(const QString& name)
    {
        if (!names_.contains(name))
            throw DaoError(err::ItemNotFound, QStringLiteral("The Microsoft Access database \"%1\" has no table named %2.")
                                                  .arg(shown(path_), name));
        auto found = layouts_.find(name);
        if (found == layouts_.end()) {
            ReaderRun run(path_, {QStringLiteral("table"), name, QStringLiteral("none")});
            QList<QByteArray> fields;
            bool more = false;
            TableLayout read = readLayout(run, name, fields, more);
            found = layouts_.emplace(name, std::move(read)).first;
        }
        return found->second;
    }

    QString path_;
    QStringList names_;
    std::map<QString, TableLayout> layouts_;
};

}  // namespace

JetHeader ParseJetHeader(const QByteArray& firstPage)
{
    const Unmasked u = unmask(firstPage);
    JetHeader header;
    header.format = u.format;
    if (u.page.isEmpty())
        return header;
    const auto anyLeft = [&](const std::array<unsigned char, 4>& mask) {
        for (int i = 0; i < u.passwordBytes; ++i)
            if ((static_cast<unsigned char>(u.page.at(kPasswordOffset + i)) ^ mask[std::size_t(i % 4)]) != 0)
                return true;
        return false;
    };
    // Access 2000 masks every byte of the password field, used or not, with four bytes made of
    // the creation date; the last four bytes of the field, which no password of up to 18
    // characters reaches, hold that mask as it stands. A file counts as protected only when
    // neither reading of the mask leaves the field empty, so that an unprotected file is
    // never refused.
    header.passwordProtected = anyLeft(u.passwordMask);
    if (header.passwordProtected && u.format == JetHeader::Format::Jet4) {
        std::array<unsigned char, 4> stored{};
        for (std::size_t k = 0; k < 4; ++k)
            stored[k] = static_cast<unsigned char>(u.page.at(kPasswordOffset + u.passwordBytes - 4 + int(k)));
        header.passwordProtected = anyLeft(stored);
    }
    return header;
}

JetHeader ReadJetHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseJetHeader(file.read(kFirstPageBytes));
}

QByteArray WithJetPassword(QByteArray firstPage, const QByteArray& password)
{
    Unmasked u = unmask(firstPage);
    if (u.page.isEmpty())
        return firstPage;
    QByteArray stored(u.passwordBytes, '\0');
    const bool wide = u.format == JetHeader::Format::Jet4;
    for (qsizetype i = 0; i < password.size() && (wide ? 2 * i + 1 : i) < stored.size(); ++i)
        stored[wide ? 2 * i : i] = password.at(i);
    for (int i = 0; i < u.passwordBytes; ++i)
        u.page[kPasswordOffset + i] = char(static_cast<unsigned char>(stored.at(i)) ^ u.passwordMask[std::size_t(i % 4)]);
    rc4(reinterpret_cast<unsigned char*>(u.page.data()) + kHeaderStart, wide ? 128 : 126, kHeaderKey);
    firstPage.replace(0, kFirstPageBytes, u.page);
    return firstPage;
}

std::unique_ptr<ExternalSource> OpenAccessSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DaoError(err::CannotOpenFile, QStringLiteral("The Microsoft Access database \"%1\" cannot be opened: %2.")
                                                .arg(shown(path), file.errorString()));
    const JetHeader header = ParseJetHeader(file.read(kFirstPageBytes));
    switch (header.format) {
    case JetHeader::Format::NotJet:
        refuseDamaged(path, QStringLiteral("its first page is not that of an Access database"));
    case JetHeader::Format::Later:
        throw DaoError(err::UnrecognizedFormat,
                       QStringLiteral("The file \"%1\" is a Microsoft Access database of a version later than Access "
                                      "2000 to 2003. Plexa reads Access 97 and Access 2000 to 2003 databases (.mdb): "
                                      "save the database in one of those formats and choose it again.")
                           .arg(shown(path)));
    default:
        break;
    }
    if (header.passwordProtected)
        throw DaoError(err::NotValidPassword,
                       QStringLiteral("The Microsoft Access database \"%1\" is protected by a password, and Plexa reads "
                                      "only databases without one. Remove the password in Microsoft Access and choose "
                                      "the file again.")
                           .arg(shown(path)));
    const qint64 pageSize = header.format == JetHeader::Format::Jet3 ? 2048 : 4096;
    if (file.size() < 2 * pageSize || file.size() % pageSize != 0)
        refuseDamaged(path, QStringLiteral("its size is not a whole number of pages, so it has been cut short or "
                                           "added to"));
    file.close();
    return std::make_unique<AccessSource>(path);
}

void SetAccessReaderPatience(int milliseconds)
{
    g_patience = milliseconds;
}

QString AccessReaderProgram()
{
    const QString name = QStringLiteral("plexa-mdb-reader");
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
    const QString built = QString::fromUtf8(PLEXA_MDB_READER);
    if (!built.isEmpty() && QFileInfo(built).isExecutable())
        return built;
    return {};
}

}  // namespace dao
