#include "viewer3d/Modules/modErrorHandling.h"

#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/Modules/modFileUtilities.h"

#include <QDateTime>
#include <QDir>

namespace viewer3d::modErrorHandling {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The title of the viewer's messages.
const QString kViewerTitle = QStringLiteral("Orvex");

QString& LogName()
{
    static QString name;
    return name;
}

} // namespace

QString ErrorLogFileName() { return LogName(); }

QString ErrorLogPath()
{
    return LogName().isEmpty() ? QString() : QDir(runtime::ProgramFolder()).filePath(LogName());
}

QString UntrappedErrorReport(const QString& modulePath, const QString& procedure, const QString& description,
                             long number, long line)
{
    QString name = procedure;
    const qsizetype bracket = name.indexOf(QLatin1Char('('));
    if (bracket >= 0)
        name = name.left(bracket).trimmed();
    QString report = QStringLiteral("Error ") + QString::number(number);
    if (line != 0)
        report += QStringLiteral(" In Line ") + QString::number(line);
    report += kLineEnd + description + kLineEnd;
    report += QStringLiteral("Form/File Name: ") + modulePath + kLineEnd;
    report += QStringLiteral("Procedure: '") + name + QStringLiteral("'.") + kLineEnd;
    report += QStringLiteral("Error ") + QString::number(number);
    return report;
}

void ReportUntrappedError(const QString& modulePath, const QString& procedure, const QString& description,
                          long number, long line, bool quiet440)
{
    if (LogName().isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        LogName() = QStringLiteral("ErrorFile for run at ") + now.toString(QStringLiteral("hh,mm,ss"))
                    + QStringLiteral(" on ") + now.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(".log");
    }
    const QString report = UntrappedErrorReport(modulePath, procedure, description, number, line);
    bool failed = false;
    QString ignored;
    modFileUtilities::WriteTextToFile(ErrorLogPath(), report + kLineEnd + kLineEnd, failed, ignored, false);
    if (quiet440 && number == 440)
        return;
    const QString text = QStringLiteral("Sorry, but the following untrapped error has occurred in the prototype:     ")
                         + kLineEnd + kLineEnd + report + kLineEnd + kLineEnd
                         + QStringLiteral("The error message will be logged to the file '") + LogName()
                         + QStringLiteral("' in the    ") + kLineEnd + QStringLiteral("directory '")
                         + runtime::ProgramFolder() + QStringLiteral("').") + kLineEnd
                         + QStringLiteral("NOTE: In most cases, you should be able to reload the project and pick up  ")
                         + kLineEnd
                         + QStringLiteral("where you left off, as most of the modifications you make are updated in   ")
                         + kLineEnd + QStringLiteral("the project as soon as they are made.") + kLineEnd + kLineEnd;
    ui::MsgBox(text, ui::MsgButtons::OkOnly, kViewerTitle);
}

} // namespace viewer3d::modErrorHandling
