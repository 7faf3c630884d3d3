#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <utility>

namespace ui {

namespace {

QString TitleOrProgramName(const QString& title)
{
    if (!title.isEmpty())
        return title;
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Plexa") : name;
}

QMessageBox::StandardButton StandardButtonOf(MsgResult result)
{
    switch (result) {
    case MsgResult::Ok: return QMessageBox::Ok;
    case MsgResult::Cancel: return QMessageBox::Cancel;
    case MsgResult::Abort: return QMessageBox::Abort;
    case MsgResult::Retry: return QMessageBox::Retry;
    case MsgResult::Ignore: return QMessageBox::Ignore;
    case MsgResult::Yes: return QMessageBox::Yes;
    case MsgResult::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// How long the desktop's opener is watched: one that finds no program for the document gives
// up well within it, while one that started a program either returns at once or stays with it.
constexpr int kOpenerWatchMilliseconds = 3000;

} // namespace

bool OpenWithTheDesktop(const QUrl& url, const QString& opener)
{
    const QString program = opener.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : opener;
    // Without the desktop's opener, Qt's own way is all there is, and it says only whether it
    // could ask.
    if (program.isEmpty())
        return QDesktopServices::openUrl(url);
    // Owned by the application, so that a program the opener waits on outlives this call.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start();
    if (!process->waitForStarted(5000))
        return false;
    // An opener that fails at once (no browser, no program for the file) is a document not shown.
    if (process->waitForFinished(kOpenerWatchMilliseconds))
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    return true;
}

namespace {

FileDialogResult RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = ToQtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    const QFileInfo defaultName(request.defaultName);
    QString folder = request.initialFolder;
    if (!request.defaultName.isEmpty() && defaultName.isAbsolute())
        folder = defaultName.absolutePath();
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    if (!request.defaultName.isEmpty())
        dialog.selectFile(defaultName.fileName());

    FileDialogResult result;
    result.filterIndex = request.filterIndex;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.cancelled = false;
    result.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        result.filterIndex = int(chosen) + 1;
    return result;
}

// The Qt dialogs.
class QtServices final : public Services {
public:
    MsgResult MessageBox(const MessageBoxRequest& request) override
    {
        QMessageBox box(QtIconOf(request.icon), TitleOrProgramName(request.title), request.text, QMessageBox::NoButton,
                        QApplication::activeWindow());
        const QList<MsgResult> offered = ButtonsOf(request.buttons);
        for (MsgResult r : offered)
            box.addButton(StandardButtonOf(r));
        const int defaultIndex = std::min(int(request.defaultButton), int(offered.size()) - 1);
        box.setDefaultButton(StandardButtonOf(offered[defaultIndex]));
        if (offered.contains(MsgResult::Cancel))
            box.setEscapeButton(StandardButtonOf(MsgResult::Cancel));
        else if (offered.size() == 1)
            box.setEscapeButton(StandardButtonOf(offered.front()));
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (MsgResult r : offered)
            if (StandardButtonOf(r) == clicked)
                return r;
        // Closed without a button: the answer a message box gives to its close box.
        return offered.contains(MsgResult::Cancel) ? MsgResult::Cancel : offered.back();
    }

    std::optional<QString> InputBox(const InputBoxRequest& request) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), TitleOrProgramName(request.title),
                                                   request.prompt, QLineEdit::Normal, request.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    FileDialogResult OpenFile(const FileDialogRequest& request) override
    {
        return RunFileDialog(request, QFileDialog::AcceptOpen);
    }

    FileDialogResult SaveFile(const FileDialogRequest& request) override
    {
        return RunFileDialog(request, QFileDialog::AcceptSave);
    }

    std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override
    {
        const QString chosen = QFileDialog::getExistingDirectory(
            QApplication::activeWindow(), request.title,
            request.initialFolder.isEmpty() ? QDir::currentPath() : request.initialFolder);
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }

    std::optional<QColor> ChooseColor(const ColorDialogRequest& request) override
    {
        const QColor chosen = QColorDialog::getColor(request.initial, QApplication::activeWindow(), request.title);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }

    std::optional<FontChoice> ChooseFont(const FontDialogRequest& request) override
    {
        QFont initial(request.initial.name);
        if (request.initial.size > 0)
            initial.setPointSizeF(request.initial.size);
        initial.setBold(request.initial.bold);
        initial.setItalic(request.initial.italic);
        initial.setUnderline(request.initial.underline);
        initial.setStrikeOut(request.initial.strikeout);
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), request.title);
        if (!ok)
            return std::nullopt;
        FontChoice choice;
        choice.name = font.family();
        choice.size = font.pointSizeF();
        choice.bold = font.bold();
        choice.italic = font.italic();
        choice.underline = font.underline();
        choice.strikeout = font.strikeOut();
        return choice;
    }

    PrintDialogResult ChoosePrinter(const PrintDialogRequest& request) override
    {
        QPrinter printer;
        if (!request.printerName.isEmpty())
            printer.setPrinterName(request.printerName);
        printer.setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setCopyCount(request.copies);
        // Qt's dialog starts on the printer's output file, else on "print.pdf" in the home folder.
        if (!request.proposedFile.isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
            printer.setOutputFileName(request.proposedFile);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (request.fromPage > 0) {
            dialog.setMinMax(request.minPage, request.maxPage);
            printer.setFromTo(request.fromPage, request.toPage);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        }
        if (request.setupOnly)
            dialog.setWindowTitle(QStringLiteral("Print Setup"));
        PrintDialogResult result;
        if (dialog.exec() != QDialog::Accepted)
            return result;
        result.cancelled = false;
        result.printerName = printer.printerName();
        result.outputFile = printer.outputFileName();
        result.fromPage = printer.fromPage();
        result.toPage = printer.toPage();
        result.copies = printer.copyCount();
        result.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        return result;
    }

    bool OpenDocument(const QUrl& url) override { return OpenWithTheDesktop(url); }
};

std::shared_ptr<Services>& Installed()
{
    static std::shared_ptr<Services> installed;
    return installed;
}

} // namespace

Services& CurrentServices()
{
    if (!Installed())
        Installed() = std::make_shared<QtServices>();
    return *Installed();
}

void SetServices(std::shared_ptr<Services> services) { Installed() = std::move(services); }

ScopedServices::ScopedServices(std::shared_ptr<Services> services) : m_previous(Installed())
{
    SetServices(std::move(services));
}

ScopedServices::~ScopedServices() { SetServices(std::move(m_previous)); }

MsgResult MsgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon, MsgDefault defaultButton)
{
    return CurrentServices().MessageBox({text, title, buttons, icon, defaultButton});
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return CurrentServices().InputBox({prompt, title, defaultText}).value_or(QString());
}

bool OpenDocument(const QUrl& url) { return CurrentServices().OpenDocument(url); }

void ApplyToPrinter(const PrintDialogResult& choice, QPrinter& printer)
{
    if (!choice.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.outputFile);
    } else if (!choice.printerName.isEmpty()) {
        printer.setPrinterName(choice.printerName);
    }
    printer.setCopyCount(choice.copies);
    if (choice.fromPage > 0)
        printer.setFromTo(choice.fromPage, choice.toPage);
    printer.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

namespace {
QString& ProgramPrinter()
{
    static QString name;
    return name;
}
} // namespace

QString ProgramPrinterName() { return ProgramPrinter(); }

void SetProgramPrinterName(const QString& name) { ProgramPrinter() = name; }

PrintDialogResult ProgramPrinterChoice()
{
    PrintDialogResult choice;
    choice.cancelled = false;
    choice.printerName = ProgramPrinterName();
    return choice;
}

QList<MsgResult> ButtonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkOnly: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    }
    return {MsgResult::Ok};
}

QStringList ToQtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty())
                patterns << p.trimmed();
        const QString shown = u'(' + patterns.join(u' ') + u')';
        if (description.isEmpty() || description.endsWith(shown))
            result << (description.isEmpty() ? shown : description);
        else
            result << description + u' ' + shown;
    }
    return result;
}

} // namespace ui
