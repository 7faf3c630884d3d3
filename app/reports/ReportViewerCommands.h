#pragma once

// What the report viewer does with the open-report list: which report it shows, how its
// temporary copy is loaded, written, saved, switched, closed and added to. The window holds
// the widgets and answers ReportViewerView; everything here runs without one.

#include "app/reports/ReportPageForDisplay.h"
#include "app/reports/modHTMLDocumenter.h"
#include "app/workspace/ProgramState.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// A report the new-report dialog has made (or found) and hands back.
struct NewReport {
    QString directory;
    QString name;
};

// The window as the commands need it. The source box's source is the HTMLSourceBox's.
class ReportViewerView : public modHTMLDocumenter::HTMLSourceBox {
public:
    // The source box's source is the file from now on (none when empty); a load, not an edit of
    // the user's.
    virtual void SetSourceFile(const QString& file) = 0;
    // The page shows html, the page made for display from file (PageForDisplay); relative
    // picture names resolve in baseFolder. file holds the document whole, for a page too large
    // to show whole.
    virtual void ShowPage(const QString& html, const QString& baseFolder, const QString& file) = 0;
    // The page shows nothing and resolves nothing.
    virtual void ResetPage() = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The page and the source box.
    virtual void SetControlsEnabled(bool enabled) = 0;
    // The toolbar: the close button and the four others.
    virtual void SetToolbarEnabled(bool closeViewer, bool others) = 0;
    virtual void SetWindowSizes() = 0;
    // The main window's list of open reports, one item per name in order.
    virtual void SetupWindowsMenu() = 0;
    // The small "one moment" window while a report loads.
    virtual void BeginLoading() = 0;
    virtual void EndLoading() = 0;
    // The main window's enablement rules.
    virtual void MainWindowEnablement() = 0;
    // The main window's "Show Report Viewer" loses its check mark.
    virtual void UncheckShowReportViewer() = 0;
    // The window is hidden (it stays loaded).
    virtual void HideViewer() = 0;
    // The new-report dialog over the directories of the open reports; nothing on Cancel.
    virtual std::optional<NewReport> AskForNewReport(const QStringList& openDirectories) = 0;
    // The open dialog for a report file; false on Cancel.
    virtual bool AskForReportFile(QString& path) = 0;
    // Prints the page shown.
    virtual void PrintPage() = 0;
};

// Where the page and the source box sit in the window's inner area under a toolbar of the
// given height: with the source hidden the page takes all below one and a half toolbar
// heights; with it shown the page starts right under the toolbar and keeps 0.8 of that
// height, the source box the 0.2 below it.
struct ReportViewerPlacement {
    QRect page;
    QRect source;
    bool sourceVisible = false;
};
ReportViewerPlacement PlaceReportViewer(const QSize& inner, int toolbarHeight, bool showSource);

// What the user is told when the source box is asked for a page larger than it holds
// (kSourceBoxLimitBytes): the report's file and its size.
QString SourceTooLargeMessage(const QString& reportFile, qint64 bytes);

// The page of a report file as the viewer shows it (PageForDisplay), read piece by piece beside
// the user-interface thread while it pulses and the status bar says how far the reading has
// got; its notes of what it leaves out name reportFile (path when empty), the file a user can
// open, also on paper, when path is the working copy. False, with the cause, when the file
// cannot be read.
bool ReadPageForDisplay(const QString& path, DisplayPage& page, QString* cause = nullptr,
                        const QString& reportFile = {});

// The report file of the open report whose working copy is copy; empty when none is.
QString ReportFileOfCopy(const modDatabaseOperations::OpenReportList& list, const QString& copy);

class ReportViewerCommands {
public:
    explicit ReportViewerCommands(ReportViewerView& view, ProgramState& state = State());

    modDatabaseOperations::OpenReportList& List();

    // The window has been created: no report current, then the first report shown.
    void Load();

    // The menu commands.
    void mnuNewReport_Click();
    void mnuOpenReport_Click();
    void mnuSaveReport_Click();
    void mnuSaveAll_Click();
    void mnuCloseReport_Click();
    void mnuUpdateReport_Click();
    void mnuPrintReport_Click();
    void mnuReportName_Click(long index);
    void mnuCloseReportViewer_Click() { CloseReportViewer(); }

    // The toolbar, by key: "CloseViewer", "SaveHTML", "Print", "ViewHTML", "Update".
    void Toolbar1_ButtonClick(const QString& key);

    // Writes the current source into its temporary file; when that works, or no report is
    // current, "Show Report Viewer" is unchecked and the viewer hidden. False when it stays.
    bool CloseReportViewer();

    // Report alReportId into the page and the source box.
    void LoadTheFile(bool& abOk);
    void LoadTheFile()
    {
        bool ok = false;
        LoadTheFile(ok);
    }
    // Saves the current report: its source into the temporary file, that over the report
    // file. abOk is True only when the report file now holds it.
    void SaveTheFile(bool& abOk);
    // The edited source becomes the page; the first report is then shown.
    void UpdateViewer(bool& abOk);
    // The window shows the first report of the list, or no report.
    void SetupTheReportForm();
    // Adds the report to the list and shows it.
    void UpdateNewReportInformation(const QString& directory, const QString& name, bool& abOk);
    // The toolbar's enablement: the close button needs a report, the others follow abEnabled.
    void ToolAndMenuEnablement(bool abEnabled);
    // Report's temporary file into the page and the source box (a component has written to it).
    void ReloadReport(long report);

    // The user has edited the source: the current report has changed.
    void SourceEdited();
    bool ShowHTMLSource() const { return mbShowHTMLSource; }

    // True when the file (directory, "/", name) can be opened for reading.
    static bool TheReportExists(const QString& asReportName, const QString& asReportDirectory);

private:
    bool HasCurrentReport();
    // Writes the source into the current report's temporary file. When that fails and the
    // recovery has closed the report, the window no longer shows the report it holds and
    // is reset to the list.
    bool UpdateTemporaryFile();
    // The current temporary file into the page only; a report gone while it was read sets the
    // window up for the list as it is.
    bool LoadPage(QString* cause);
    // The report's temporary file into the page: Failed, with the cause, when it cannot be
    // read; Outlived, showing nothing, when the report was closed or moved to another copy while
    // it was read.
    enum class PageRead { Shown, Failed, Outlived };
    PageRead ShowReportPage(long report, QString* cause);
    void ReportLoadFailure(const QString& cause);
    QString BarePath(long report);
    // What the user is told when the source box cannot hold the report's page; empty when it can.
    QString SourceBoxRefusal(long report);
    // The source box shown is about to take the report's page: hidden when it cannot hold it;
    // what the user is to be told then.
    QString KeepSourceBoxWithinLimit(long report);

    ReportViewerView& m_view;
    ProgramState& m_state;
    bool mbShowHTMLSource = false;
};

// The title of a report's page: the report's name without its extension ("site" for
// "site.html"), never a path.
QString ReportPageTitle(const QString& reportName);

// The new-report dialog's OK: the name checked, the report's own folder inside folder made,
// and its page started, titled with the report's name, unless the file is there already. An
// empty message means success.
struct NewReportOutcome {
    QString message;
    NewReport report;
};
NewReportOutcome CreateNewReport(const QString& folder, const QString& name);

} // namespace reports
