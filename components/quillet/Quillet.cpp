#include "components/quillet/Quillet.h"

#include "components/quillet/PageAddition.h"
#include "components/quillet/PageProgress.h"

#include "platform/com/ComRegistry.h"
#include "platform/draw/painter/FramePictureWidget.h"
#include "platform/draw/painter/JpegPicture.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/WholeWrite.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillet {

namespace {

const QString kNbspCell = QStringLiteral("<td>&nbsp</td>");

// Characters beyond the page's ISO-8859-1 go in as numeric references of their code points.
void AppendReferences(QByteArray& bytes, QStringView text)
{
    for (uint code : text.toUcs4()) {
        if (code < 256)
            bytes.append(char(code));
        else
            bytes.append("&#" + QByteArray::number(code) + ';');
    }
}

bool IsLatin1(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// A line as the page declares it: ISO-8859-1, a character beyond it as a numeric reference.
void AppendLine(QByteArray& bytes, QStringView line)
{
    if (IsLatin1(line)) {
        const qsizetype at = bytes.size();
        bytes.resize(at + line.size());
        char* out = bytes.data() + at;
        for (QChar c : line)
            *out++ = char(c.unicode());
    } else {
        AppendReferences(bytes, line);
    }
    bytes.append("\r\n");
}

// The lines of one call, written to the file as they come in blocks of about a megabyte: a
// table of millions of rows is never held whole, in texts or in bytes. A failed write stops the
// writing; Finish tells it.
class PageLines {
public:
    PageLines(const QString& file, bool truncate) : m_name(file), m_file(file)
    {
        // Unbuffered: the lines are gathered in blocks here already, and a write the disk cuts
        // short must show at once, where its cause can still be had.
        m_opened = m_file.open(QIODevice::Unbuffered
                               | (truncate ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                           : (QIODevice::WriteOnly | QIODevice::Append)));
        if (m_opened)
            m_bytes.reserve(kBlock + 4096);
    }
    // False once nothing more is written (the file did not open or a write failed).
    bool Writing() const { return m_opened && !m_failed; }

    void Line(QStringView line)
    {
        AppendLine(m_bytes, line);
        FlushWhenFull();
    }
    // "<td>", the text with &, <, > and " as entities, "</td>": the line a cell is, without the
    // texts in between.
    void Cell(QStringView text)
    {
        if (!IsLatin1(text)) {
            Line(QString(QStringLiteral("<td>") + EscapeHtml(text.toString()) + QStringLiteral("</td>")));
            return;
        }
        m_bytes.append("<td>", 4);
        for (QChar c : text) {
            switch (c.unicode()) {
            case '&': m_bytes.append("&amp;", 5); break;
            case '<': m_bytes.append("&lt;", 4); break;
            case '>': m_bytes.append("&gt;", 4); break;
            case '"': m_bytes.append("&quot;", 6); break;
            default: m_bytes.append(char(c.unicode()));
            }
        }
        m_bytes.append("</td>\r\n", 7);
        FlushWhenFull();
    }

    bool Finish(QString* error)
    {
        Flush();
        if (!m_opened)
            return Fail(error, m_file.errorString());
        if (m_failed)
            return Fail(error, m_cause);
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            return Fail(error, m_file.errorString());
        if (error)
            error->clear();
        return true;
    }

private:
    static constexpr qsizetype kBlock = 1 << 20;

    void FlushWhenFull()
    {
        if (m_bytes.size() >= kBlock)
            Flush();
    }
    void Flush()
    {
        if (Writing() && !m_bytes.isEmpty() && !runtime::WriteWhole(m_file, m_bytes)) {
            m_failed = true;
            m_cause = m_file.errorString();
        }
        m_bytes.resize(0); // keeps the block's room
    }
    bool Fail(QString* error, const QString& cause) const
    {
        PageAddition::Keep(cause);
        if (error)
            *error = QStringLiteral("The report file \"%1\" could not be written (%2).")
                         .arg(QDir::toNativeSeparators(m_name), cause);
        return false;
    }

    const QString m_name;
    QFile m_file;
    QByteArray m_bytes;
    QString m_cause;
    bool m_opened = false;
    bool m_failed = false;
};

bool WriteLines(const QString& file, const QStringList& lines, bool truncate, QString* error)
{
    PageLines out(file, truncate);
    for (const QString& line : lines)
        out.Line(line);
    return out.Finish(error);
}

// The rows of a table as they are written: the status bar tells how far it has got, and the
// windows paint.
class TableRows {
public:
    explicit TableRows(qint64 rows) : m_progress(QStringLiteral("Writing the report . . ."), rows) {}
    void Next(qint64 row)
    {
        m_progress.Reached(row);
        runtime::Pulse();
    }

private:
    PageProgress m_progress;
};

int TableWidth(int columns)
{
    return std::min(900, 100 * std::max(0, columns));
}

QString TitleLine(const QString& title)
{
    return QStringLiteral("<br><b>") + EscapeHtml(title) + QStringLiteral("</b>");
}

bool IsPicture(QObject* object)
{
    return qobject_cast<draw::PictureBoxWidget*>(object) || qobject_cast<draw::FramePictureWidget*>(object);
}

// A JPEG name is a bare file name inside the report directory.
bool IsBareFileName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." && name != "..";
}

} // namespace

Quillet::Quillet(QObject* parent) : QObject(parent) {}

bool Quillet::StartPage(const QString& asFilename, const QString& asDocumentTitle, QString* error)
{
    const QStringList lines{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + EscapeHtml(asDocumentTitle) + QStringLiteral("</title>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\"content=\"; Text / html; Charset = iso - 8859 - 1; \">"),
        QStringLiteral("</head>"),
        QStringLiteral("<body bgcolor=\"#FFFFFF\">"),
    };
    return WriteLines(asFilename, lines, true, error);
}

bool Quillet::EndPage(const QString& asFilename, QString* error)
{
    return WriteLines(asFilename, {QStringLiteral("</body>"), QStringLiteral("</html>")}, false, error);
}

bool Quillet::AddLineOfText(const QString& asFilename, const QString& asLineOfText, long alSize, bool abBreak,
                            bool abParagraph, bool abBold, bool abItalic, QString* error)
{
    QStringList lines;
    if (abBreak)
        lines << QStringLiteral("<br>");
    if (abParagraph)
        lines << QStringLiteral("<p>");
    if (abBold)
        lines << QStringLiteral("<b>");
    if (abItalic)
        lines << QStringLiteral("<i>");
    if (alSize != 0)
        lines << QStringLiteral("<font size = \"%1\">").arg(alSize);
    // Callers pass markup here: the text goes in as it is.
    lines << asLineOfText;
    if (alSize != 0)
        lines << QStringLiteral("</font>");
    if (abItalic)
        lines << QStringLiteral("</i>");
    if (abBold)
        lines << QStringLiteral("</b>");
    if (abParagraph)
        lines << QStringLiteral("</p>");
    return WriteLines(asFilename, lines, false, error);
}

bool Quillet::MakeTableFromArray(const QString& asFilename, const QString& asTableTitle,
                                 const Array2<QString>& asArray, QString* error)
{
    PageLines out(asFilename, false);
    out.Line(TitleLine(asTableTitle));
    out.Line(QStringLiteral("<table width=%1 border=1>").arg(TableWidth(asArray.UpperCol())));
    TableRows rows(asArray.UpperRow());
    for (int r = 1; r <= asArray.UpperRow() && out.Writing(); ++r) {
        rows.Next(r);
        out.Line(u"<tr>");
        for (int c = 1; c <= asArray.UpperCol(); ++c) {
            const QString& cell = asArray(r, c);
            if (cell.isEmpty())
                out.Line(kNbspCell);
            else
                out.Cell(cell);
        }
        out.Line(u"</tr>");
    }
    out.Line(u"</table>");
    return out.Finish(error);
}

bool Quillet::MakeTableFromDoubleArray(const QString& asFilename, const QString& asTableTitle,
                                       const Array2<double>& adArray, const QStringList& asColumnHeaders,
                                       double adDontShowValue, QString* error)
{
    const int columns = adArray.UpperCol();
    if (asColumnHeaders.size() < columns) {
        if (error)
            *error = QStringLiteral("The table \"%1\" has %2 columns but only %3 column headings.")
                         .arg(asTableTitle)
                         .arg(columns)
                         .arg(asColumnHeaders.size());
        return false;
    }
    PageLines out(asFilename, false);
    out.Line(TitleLine(asTableTitle));
    out.Line(QStringLiteral("<table width=%1 border=1>").arg(TableWidth(columns)));
    out.Line(u"<tr>");
    for (int c = 1; c <= columns; ++c)
        out.Cell(asColumnHeaders[c - 1]);
    out.Line(u"</tr>");
    TableRows rows(adArray.UpperRow());
    for (int r = 1; r <= adArray.UpperRow() && out.Writing(); ++r) {
        rows.Next(r);
        out.Line(u"<tr>");
        for (int c = 1; c <= columns; ++c) {
            const double value = adArray(r, c);
            out.Line(value == adDontShowValue
                         ? kNbspCell
                         : QStringLiteral("<td>") + runtime::GeneralNumberText(value) + QStringLiteral("</td>"));
        }
        out.Line(u"</tr>");
    }
    out.Line(u"</table>");
    return out.Finish(error);
}

bool Quillet::MakeTableFromMSFlexGrid(const QString& asFilename, const QString& asTableTitle, QObject* aMSFlexGrid,
                                      QString* error)
{
    const auto* grid = qobject_cast<ui::EditableGrid*>(aMSFlexGrid);
    if (!grid) {
        if (error)
            error->clear();
        return true;
    }
    const int rows = grid->Rows();
    const int cols = grid->Cols();
    PageLines out(asFilename, false);
    out.Line(TitleLine(asTableTitle));
    out.Line(QStringLiteral("<table width= %1 border= 1 > ").arg(TableWidth(cols)));
    TableRows written(rows);
    for (int r = 0; r < rows && out.Writing(); ++r) {
        written.Next(r);
        out.Line(u"<tr>");
        for (int c = 0; c < cols; ++c)
            out.Cell(grid->TextMatrix(r, c));
        out.Line(u"</tr>");
    }
    out.Line(u"</table>");
    return out.Finish(error);
}

void Quillet::AddResultToHTML(const QString& asReportName, const QString& asReportDirectory, QObject* aobjResultObject,
                              const QString& asJPEGFileName)
{
    auto failed = [](const QString& description) {
        // An addition of several results tells its failure once, for the whole.
        if (PageAddition::Keep(description))
            return;
        ui::MsgBox(QStringLiteral("An error (") + description +
                   QStringLiteral(") occured while saving the result to the report.  The result may have not been "
                                  "successfully placed in the report."));
    };
    if (IsPicture(aobjResultObject)) {
        const QString jpegPath = QDir(asReportDirectory).filePath(asJPEGFileName);
        // Usable only as a new file in an existing directory: an existing picture is never replaced.
        const bool usable = IsBareFileName(asJPEGFileName) && QFileInfo(asReportDirectory).isDir() &&
                            !QFileInfo::exists(jpegPath);
        if (!usable) {
            ui::MsgBox(QStringLiteral("The file name (") + asJPEGFileName +
                       QStringLiteral(") is invalid for exporting image. "));
            return;
        }
        QString errorText;
        draw::SavePictureBoxAsJPEG(qobject_cast<QWidget*>(aobjResultObject), jpegPath, errorText, false);
        if (!errorText.isEmpty()) {
            failed(errorText);
            return;
        }
        QString error;
        if (!AddLineOfText(asReportName, QStringLiteral("<img src = \"") + EscapeHtml(asJPEGFileName) + QStringLiteral("\">"),
                           0, false, true, false, false, &error))
            failed(error);
        return;
    }
    if (auto* grid = qobject_cast<ui::EditableGrid*>(aobjResultObject)) {
        QString error;
        if (!MakeTableFromMSFlexGrid(asReportName, grid->TextMatrix(0, 0), grid, &error))
            failed(error);
    }
}

void RegisterQuilletClasses()
{
    com::Registry::Instance().RegisterType<Quillet>(QString::fromLatin1(kQuilletClassId));
}

} // namespace quillet
