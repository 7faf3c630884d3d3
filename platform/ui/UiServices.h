#pragma once

#include <QColor>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QPrinter;

// Every question the program puts to the user goes through one replaceable service, so
// that tests answer from a script instead of waiting for a person.
namespace ui {

enum class MsgButtons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// Which of the offered buttons (left to right) is the default.
enum class MsgDefault { First, Second, Third };
enum class MsgResult { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title; // empty: the program's name
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    MsgDefault defaultButton = MsgDefault::First;
};

struct InputBoxRequest {
    QString prompt;
    QString title; // empty: the program's name
    QString defaultText;
};

struct FileDialogRequest {
    QString title;
    // Pairs of description and pattern separated by "|": "Workspace (*.pxa)|*.pxa|All Files|*.*";
    // several patterns of one pair are separated by ";".
    QString filter;
    int filterIndex = 1;     // the 1-based pair shown first
    QString defaultName;     // file name (or path) offered first
    QString initialFolder;   // empty: the current directory
};

struct FileDialogResult {
    bool cancelled = true;
    QString fileName;        // full path of the chosen file
    int filterIndex = 1;     // 1-based pair in use when the user confirmed
};

struct FolderDialogRequest {
    QString title;
    QString initialFolder;   // empty: the current directory
};

struct ColorDialogRequest {
    QString title;
    QColor initial = Qt::black;
};

struct FontChoice {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

struct FontDialogRequest {
    QString title;
    FontChoice initial;
};

struct PrintDialogRequest {
    bool setupOnly = false; // printer set-up rather than a print job's choices
    QString printerName;    // the printer the dialog starts on; empty: the default printer
    bool landscape = false; // the orientation the dialog starts with
    // The PDF file the dialog proposes where no printer is installed, so that the file it
    // offers is the one a print without a printer goes into; empty: the dialog's own proposal.
    QString proposedFile;
    int fromPage = 0;       // 0: no page range offered
    int toPage = 0;
    int minPage = 1;
    int maxPage = 1;
    int copies = 1;
};

struct PrintDialogResult {
    bool cancelled = true;
    QString printerName;    // empty: the default printer
    QString outputFile;     // non-empty: print into this PDF file
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    bool landscape = false;
};

// The questions. The real implementation shows Qt dialogs, modal to the active window.
class Services {
public:
    virtual ~Services() = default;
    virtual MsgResult MessageBox(const MessageBoxRequest& request) = 0;
    // The text entered, or nothing when the user cancelled.
    virtual std::optional<QString> InputBox(const InputBoxRequest& request) = 0;
    virtual FileDialogResult OpenFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult SaveFile(const FileDialogRequest& request) = 0;
    // The chosen folder (an existing one, full path), or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFolder(const FolderDialogRequest& request) = 0;
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<QColor> ChooseColor(const ColorDialogRequest& request) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontDialogRequest& request) = 0;
    virtual PrintDialogResult ChoosePrinter(const PrintDialogRequest& request) = 0;
    // Opens a web page or a document with the desktop's application for it; false when none
    // could be started.
    virtual bool OpenDocument(const QUrl& url) = 0;
};

// The Qt services' way of opening a document: the desktop's opener (xdg-open, or the program
// given) watched for a moment, false when it could not start or gave up (no browser, no program
// for the file) rather than true whenever it could be asked.
bool OpenWithTheDesktop(const QUrl& url, const QString& opener = {});

// The process-wide service: the Qt dialogs unless a replacement is installed.
Services& CurrentServices();
// Installs a replacement; nullptr restores the Qt dialogs.
void SetServices(std::shared_ptr<Services> services);

// Installs a service for the lifetime of the object and restores the previous one.
class ScopedServices {
public:
    explicit ScopedServices(std::shared_ptr<Services> services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    std::shared_ptr<Services> m_previous;
};

// Shortcuts through the current service.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly, const QString& title = {},
                 MsgIcon icon = MsgIcon::None, MsgDefault defaultButton = MsgDefault::First);
// The text entered; "" when the user cancelled, as an input box has always answered.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
bool OpenDocument(const QUrl& url);

// Applies the choices of a print dialog to a printer.
void ApplyToPrinter(const PrintDialogResult& choice, QPrinter& printer);

// The printer the program prints on, as Page Setup chose it for the rest of the run; empty
// for the system's default printer.
QString ProgramPrinterName();
void SetProgramPrinterName(const QString& name);
// A print job's choices where nobody is asked: the program's printer, one copy.
PrintDialogResult ProgramPrinterChoice();

// The buttons a message box offers, left to right.
QList<MsgResult> ButtonsOf(MsgButtons buttons);

// A "Desc|*.ext|Desc|*.*" filter as the list of Qt name filters ("Desc (*.ext)"); a
// description that already shows its patterns in parentheses is kept as it is.
QStringList ToQtNameFilters(const QString& filter);

} // namespace ui
