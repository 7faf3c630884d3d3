#include "components/quillet/Quillet.h"

#include "platform/com/ComRegistry.h"
#include "platform/draw/painter/FramePictureWidget.h"
#include "platform/draw/painter/JpegPicture.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillet {

namespace {

const QString kNbspCell = QStringLiteral("<td>&nbsp</td>");

// A line as the page declares it: ISO-8859-1, a character beyond it as a numeric reference.
QByteArray EncodeLine(const QString& line)
{
    QByteArray bytes;
    bytes.reserve(line.size() + 2);
    const QList<uint> codes = line.toUcs4();
    for (uint code : codes) {
        if (code < 256)
            bytes.append(char(code));
        else
            bytes.append("&#" + QByteArray::number(code) + ';');
    }
    bytes.append("\r\n");
    return bytes;
}

bool WriteLines(const QString& file, const QStringList& lines, bool truncate, QString* error)
{
    QFile out(file);
    const QIODevice::OpenMode mode = truncate ? (QIODevice::WriteOnly | QIODevice::Truncate)
                                              : (QIODevice::WriteOnly | QIODevice::Append);
    auto fail = [&](const QString& cause) {
        if (error)
            *error = QStringLiteral("The report file \"%1\" could not be written (%2).")
                         .arg(QDir::toNativeSeparators(file), cause);
        return false;
    };
    if (!out.open(mode))
        return fail(out.errorString());
    QByteArray bytes;
    for (const QString& line : lines) {
        runtime::Pulse();
        bytes.append(EncodeLine(line));
    }
    if (out.write(bytes) != bytes.size())
        return fail(out.errorString());
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fail(out.errorString());
    if (error)
        error->clear();
    return true;
}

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
    QStringList lines{TitleLine(asTableTitle),
                      QStringLiteral("<table width=%1 border=1>").arg(TableWidth(asArray.UpperCol()))};
    for (int r = 1; r <= asArray.UpperRow(); ++r) {
        runtime::Pulse();
        lines << QStringLiteral("<tr>");
        for (int c = 1; c <= asArray.UpperCol(); ++c) {
            const QString& cell = asArray(r, c);
            lines << (cell.isEmpty() ? kNbspCell : QStringLiteral("<td>") + EscapeHtml(cell) + QStringLiteral("</td>"));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return WriteLines(asFilename, lines, false, error);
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
    QStringList lines{TitleLine(asTableTitle), QStringLiteral("<table width=%1 border=1>").arg(TableWidth(columns)),
                      QStringLiteral("<tr>")};
    for (int c = 1; c <= columns; ++c)
        lines << QStringLiteral("<td>") + EscapeHtml(asColumnHeaders[c - 1]) + QStringLiteral("</td>");
    lines << QStringLiteral("</tr>");
    for (int r = 1; r <= adArray.UpperRow(); ++r) {
        runtime::Pulse();
        lines << QStringLiteral("<tr>");
        for (int c = 1; c <= columns; ++c) {
            const double value = adArray(r, c);
            lines << (value == adDontShowValue
                          ? kNbspCell
                          : QStringLiteral("<td>") + runtime::GeneralNumberText(value) + QStringLiteral("</td>"));
        }
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return WriteLines(asFilename, lines, false, error);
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
    QStringList lines{TitleLine(asTableTitle), QStringLiteral("<table width= %1 border= 1 > ").arg(TableWidth(cols))};
    for (int r = 0; r < rows; ++r) {
        runtime::Pulse();
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < cols; ++c)
            lines << QStringLiteral("<td>") + EscapeHtml(grid->TextMatrix(r, c)) + QStringLiteral("</td>");
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return WriteLines(asFilename, lines, false, error);
}

void Quillet::AddResultToHTML(const QString& asReportName, const QString& asReportDirectory, QObject* aobjResultObject,
                              const QString& asJPEGFileName)
{
    auto failed = [](const QString& description) {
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
