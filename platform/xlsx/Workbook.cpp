#include "platform/xlsx/Workbook.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <xlsxwriter.h>

namespace xlsx {

namespace {

// The sheet's limits: a block beyond them cannot be shown in one sheet.
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

QString NewWorkbookPath(const QString& folder)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? QStringLiteral("Workbook %1.xlsx").arg(stamp)
                                    : QStringLiteral("Workbook %1 (%2).xlsx").arg(stamp).arg(n);
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
}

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

} // namespace

QString WorkbookFolder()
{
    const QString folder = QDir(runtime::ProgramFolder()).filePath(QStringLiteral("workbooks"));
    QDir().mkpath(folder);
    return folder;
}

bool WriteNewWorkbook(const Cells& rows, QString& path, QString& error)
{
    path.clear();
    error.clear();
    const QString folder = WorkbookFolder();
    if (!QFileInfo(folder).isDir()) {
        error = QStringLiteral("the folder \"%1\" could not be made").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (rows.size() > kMaxRows) {
        error = QStringLiteral("%1 rows are more than a sheet holds").arg(rows.size());
        return false;
    }
    for (const QStringList& row : rows)
        if (row.size() > kMaxCols) {
            error = QStringLiteral("%1 columns are more than a sheet holds").arg(row.size());
            return false;
        }
    const QString target = NewWorkbookPath(folder);
    const QByteArray fileName = QFile::encodeName(target);
    lxw_workbook* book = workbook_new(fileName.constData());
    if (!book) {
        error = QStringLiteral("the workbook \"%1\" could not be started").arg(QDir::toNativeSeparators(target));
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error failure = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (int r = 0; r < rows.size() && failure == LXW_NO_ERROR; ++r) {
        for (int c = 0; c < rows[r].size() && failure == LXW_NO_ERROR; ++c) {
            const QString& text = rows[r][c];
            if (text.isEmpty())
                continue;
            double number = 0;
            if (runtime::TryParseNumber(text, number))
                failure = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), number, nullptr);
            else
                failure = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), CellText(text).constData(), nullptr);
        }
    }
    const lxw_error closing = workbook_close(book);
    if (failure == LXW_NO_ERROR)
        failure = closing;
    if (failure != LXW_NO_ERROR) {
        QFile::remove(target);
        error = QStringLiteral("the workbook \"%1\" could not be written: %2")
                    .arg(QDir::toNativeSeparators(target), QString::fromUtf8(lxw_strerror(failure)));
        return false;
    }
    path = target;
    return true;
}

bool ShowNewWorkbook(const Cells& rows, QString& error)
{
    QString path;
    if (!WriteNewWorkbook(rows, path, error))
        return false;
    if (!ui::OpenDocument(QUrl::fromLocalFile(path))) {
        error = QStringLiteral("the workbook \"%1\" was written but no program opened it")
                    .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace xlsx
