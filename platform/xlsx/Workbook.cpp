#include "platform/xlsx/Workbook.h"

#include "platform/files/FilePlacement.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <mutex>

#include <locale.h>
#include <unistd.h>

namespace xlsx {

namespace {

struct BuildFolderSetting {
    std::mutex lock;
    std::function<QString()> folder;
};

BuildFolderSetting& TheBuildFolder()
{
    static BuildFolderSetting setting;
    return setting;
}

QString BuildFolder()
{
    BuildFolderSetting& setting = TheBuildFolder();
    std::function<QString()> folder;
    {
        std::lock_guard<std::mutex> guard(setting.lock);
        folder = setting.folder;
    }
    return folder ? folder() : QDir::tempPath();
}

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The sheet's limits: a block beyond them cannot be shown in one sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

bool IsHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Whether text[i] starts "_xHHHH_", the form in which a workbook's strings carry characters
// XML cannot hold.
bool StartsEscape(const QString& text, qsizetype i)
{
    if (i + 7 > text.size() || text[i] != QLatin1Char('_') || text[i + 1] != QLatin1Char('x') ||
        text[i + 6] != QLatin1Char('_'))
        return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!IsHexDigit(text[k]))
            return false;
    return true;
}

// A text cell as the library takes it (UTF-8). Control characters other than NUL the library
// writes in the "_xHHHH_" form itself.
QByteArray CellText(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
            continue;
        }
        // A NUL would end the library's text there, and the rest cannot stand in XML at all.
        if (c == QChar(0) || c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        // A literal "_xHHHH_" would be read back as the character it names: its "_" is written
        // in that form itself.
        if (StartsEscape(text, i))
            kept += QStringLiteral("_x005F");
        kept += c;
    }
    return kept.toUtf8();
}

// The cell's value as a number, when it is one: the full value behind the text, else the text
// read as a number.
std::optional<double> NumberOf(const Cell& cell)
{
    if (cell.number)
        return cell.number;
    double value = 0;
    if (!cell.text.isEmpty() && runtime::TryParseNumber(cell.text, value))
        return value;
    return std::nullopt;
}

// A value that is no number (of a failed or overflowed computation) is never written: a sheet
// holding "nan" or "inf" is refused or misread by spreadsheet programs, and the value would
// pass on as if it were a result. Its cell stays empty, unless the text shown over it says
// something of its own (a note such as "Not computed"): a text that spells the value ("NaN",
// "Inf", "-Inf") or shows a number in its place is left out with it. A text with no number
// behind it is the user's own and is kept whatever it spells: a sampling location may well be
// called "INF".
bool SpellsOrShowsANumber(const QString& text)
{
    static const QRegularExpression spelling(QStringLiteral(R"(^\s*[+-]?(nan|inf|infinity)\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    double value = 0;
    return spelling.match(text).hasMatch() || runtime::TryParseNumber(text, value);
}

// libxlsxwriter writes every number of the file (the cells, the page margins) through the C
// library's printf, which follows the locale: the program runs in the user's, and under a
// decimal-comma one the cells would read "154,972", which spreadsheet programs refuse or
// "repair". The "C" numeric form is held while the library works, on this thread alone (the
// process's locale, which other threads read meanwhile, is not touched), and the caller's
// form is back however the writing ends.
class CNumericForm {
public:
    CNumericForm()
    {
        if (const locale_t base = duplocale(uselocale(locale_t(0)))) {
            held_ = newlocale(LC_NUMERIC_MASK, "C", base);
            if (!held_)
                freelocale(base);
        }
        if (held_)
            previous_ = uselocale(held_);
    }
    ~CNumericForm()
    {
        if (held_) {
            uselocale(previous_);
            freelocale(held_);
        }
    }
    CNumericForm(const CNumericForm&) = delete;
    CNumericForm& operator=(const CNumericForm&) = delete;

    bool Held() const { return held_ != locale_t(0); }

private:
    locale_t held_ = locale_t(0);
    locale_t previous_ = locale_t(0);
};

// One number format object per format text, as the library wants them shared.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* For(const QString& pattern)
    {
        if (pattern.isEmpty())
            return nullptr;
        auto found = made_.find(pattern);
        if (found != made_.end())
            return *found;
        lxw_format* format = workbook_add_format(book_);
        if (format)
            format_set_num_format(format, pattern.toUtf8().constData());
        made_.insert(pattern, format);
        return format;
    }

private:
    lxw_workbook* book_;
    QHash<QString, lxw_format*> made_;
};

} // namespace

Cells CellsOfTexts(const QList<QStringList>& texts)
{
    Cells rows;
    rows.reserve(texts.size());
    for (const QStringList& line : texts) {
        Row row;
        row.reserve(line.size());
        for (const QString& text : line)
            row << Cell(text);
        rows << row;
    }
    return rows;
}

QString DisplayedNumberFormat(const QString& text)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^[+-]?(\d{1,3}(?:,\d{3})+|\d*)(?:\.(\d*))?(?:([eE])([+-]?)(\d+))?$)"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch m = shape.match(trimmed);
    // A shape without a digit ("", ".", "+e5") is no number the sheet can show.
    if (!m.hasMatch() || std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    const QString whole = m.captured(1);
    QString format = whole.contains(QLatin1Char(',')) ? QStringLiteral("#,##0")
                     : whole.isEmpty()                ? QStringLiteral("#")
                                                      : QStringLiteral("0");
    if (m.capturedStart(2) >= 0)
        format += QLatin1Char('.') + QString(m.captured(2).size(), QLatin1Char('0'));
    if (m.capturedStart(3) >= 0)
        format += m.captured(3) + (m.captured(4).isEmpty() ? QStringLiteral("-") : QStringLiteral("+")) +
                  QString(m.captured(5).size(), QLatin1Char('0'));
    return format;
}

QString BeyondASheet(qint64 rows, qint64 columns)
{
    if (rows > kMaxRows)
        return QStringLiteral("%1 rows are more than a sheet holds").arg(rows);
    if (columns > kMaxCols)
        return QStringLiteral("%1 columns are more than a sheet holds").arg(columns);
    return {};
}

bool WriteWorkbook(const Cells& rows, const QString& path, QString& error)
{
    error.clear();
    const QString shown = QDir::toNativeSeparators(path);
    qsizetype widest = 0;
    for (const Row& row : rows)
        widest = std::max(widest, row.size());
    error = BeyondASheet(rows.size(), widest);
    if (!error.isEmpty())
        return false;
    // A workbook reached through a symbolic link is replaced where it lies.
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isDir()) {
        error = QStringLiteral("\"%1\" is a folder").arg(shown);
        return false;
    }
    // What would refuse the workbook once built refuses it before.
    if (::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0) {
        error = QStringLiteral("the workbook \"%1\" could not be started: %2")
                    .arg(shown, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (target.exists() && !target.isWritable()) {
        error = QStringLiteral("the workbook \"%1\" could not be written: Existing file %2 is not writable").arg(shown, path);
        return false;
    }
    // The workbook is built in the program's work folder, never beside the target: a run
    // ended while it builds (most of the time goes into the build) leaves nothing in the
    // user's folder, and the next start-up sweeps the work folder of a run no longer going.
    const QString buildFolder = BuildFolder();
    QDir().mkpath(buildFolder);
    QTemporaryFile made(QDir(buildFolder).filePath(QStringLiteral("workbook-XXXXXX.xlsx")));
    if (!made.open()) {
        error = QStringLiteral("the workbook \"%1\" could not be started: %2").arg(shown, made.errorString());
        return false;
    }
    made.close();
    const QByteArray fileName = QFile::encodeName(made.fileName());
    lxw_error failure = LXW_NO_ERROR;
    {
        const CNumericForm numbersWithAPoint;
        if (!numbersWithAPoint.Held()) {
            error = QStringLiteral("the workbook \"%1\" could not be started: %2")
                        .arg(shown, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        lxw_workbook* book = workbook_new(fileName.constData());
        if (!book) {
            error = QStringLiteral("the workbook \"%1\" could not be started").arg(shown);
            return false;
        }
        Formats formats(book);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        failure = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
        for (int r = 0; r < rows.size() && failure == LXW_NO_ERROR; ++r) {
            for (int c = 0; c < rows[r].size() && failure == LXW_NO_ERROR; ++c) {
                const Cell& cell = rows[r][c];
                const std::optional<double> number = NumberOf(cell);
                if (number && std::isfinite(*number))
                    failure = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), *number,
                                                     formats.For(DisplayedNumberFormat(cell.text)));
                else if (!cell.text.isEmpty() && (!number || (cell.number && !SpellsOrShowsANumber(cell.text))))
                    failure = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                                     CellText(cell.text).constData(), nullptr);
            }
        }
        const lxw_error closing = workbook_close(book);
        if (failure == LXW_NO_ERROR)
            failure = closing;
    }
    if (failure != LXW_NO_ERROR) {
        error = QStringLiteral("the workbook \"%1\" could not be written: %2")
                    .arg(shown, QString::fromUtf8(lxw_strerror(failure)));
        return false;
    }
    // It then takes the target's place as every other file the program saves does: on the
    // disk first, whole or not at all, an existing file keeping its permissions and a new one
    // getting those the user's files get (the file built is the user's alone).
    std::string cause;
    if (!files::PutInPlace(NativePath(made.fileName()), NativePath(target.absoluteFilePath()),
                           NativePath(runtime::ProgramFolder()), cause)) {
        const QString reason = QString::fromLocal8Bit(cause.c_str());
        error = target.exists() ? QStringLiteral("the file \"%1\" could not be replaced (%2); it may be open in another "
                                                 "program")
                                      .arg(shown, reason)
                                : QStringLiteral("the workbook \"%1\" could not be written: %2").arg(shown, reason);
        return false;
    }
    return true;
}

void SetBuildFolder(std::function<QString()> folder)
{
    BuildFolderSetting& setting = TheBuildFolder();
    std::lock_guard<std::mutex> guard(setting.lock);
    setting.folder = std::move(folder);
}

SaveOutcome SaveWorkbook(const Cells& rows, const QString& startFolder, const QString& defaultName)
{
    SaveOutcome outcome;
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Export to Excel");
    request.filter = QStringLiteral("Excel Workbook (*.xlsx)|*.xlsx|All Files (*.*)|*.*");
    request.filterIndex = 1;
    request.defaultName = defaultName;
    request.initialFolder = startFolder;
    const ui::FileDialogResult chosen = ui::CurrentServices().SaveFile(request);
    if (chosen.cancelled || chosen.fileName.isEmpty()) {
        outcome.cancelled = true;
        return outcome;
    }
    QString path = QDir::fromNativeSeparators(chosen.fileName);
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("xlsx") : QStringLiteral(".xlsx");
    if (!WriteWorkbook(rows, path, outcome.error))
        return outcome;
    outcome.path = path;
    const bool opened = ui::OpenDocument(QUrl::fromLocalFile(path));
    ui::MsgBox(QStringLiteral("The workbook was saved as \"%1\".").arg(QDir::toNativeSeparators(path)) +
                   (opened ? QString() : QStringLiteral("  No program opened it; open it from that folder.")),
               ui::MsgButtons::OkOnly);
    return outcome;
}

} // namespace xlsx
