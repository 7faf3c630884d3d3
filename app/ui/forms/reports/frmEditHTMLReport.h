#pragma once

// The report family: the report viewer, the Add New Report dialog and the main window's
// Reports menu.

#include "app/reports/ReportViewerCommands.h"
#include "app/ui/logic/reports/ReportRelevance.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QAction;
class QPlainTextEdit;
class QTextBrowser;
class QToolBar;
class frmGeneralMessageForm;

// The report viewer: a child window of the main window's frame that shows the current report
// of the open-report list as a page and, on demand, its HTML source in an editable box below.
// It has no menu of its own; the main window's Reports menu shows it and calls its commands,
// and it keeps that menu's list of open reports. Closing it only hides it; it is unloaded with
// the workspace state, which holds it.
class frmEditHTMLReport : public QWidget, public reports::ReportViewerView, public uilogic::ReportViewerWindow {
    Q_OBJECT
public:
    explicit frmEditHTMLReport(QWidget* parent = nullptr);
    ~frmEditHTMLReport() override;

    // The viewer the state holds, or null.
    static frmEditHTMLReport* Loaded(const ProgramState& state = State());
    // The state holds the viewer from now on; releasing the state hides and unloads it.
    static void HoldInState(frmEditHTMLReport* viewer, ProgramState& state = State());

    QToolBar* Toolbar1() const { return m_toolbar; }
    // The toolbar button of the key ("CloseViewer", "SaveHTML", "Print", "ViewHTML", "Update").
    QAction* ToolbarButton(const QString& key) const;
    QTextBrowser* ReportViewer() const { return m_viewer; }
    // The source box, filled with the source loaded last.
    QPlainTextEdit* HTMLSourceCodeBox() const;
    reports::ReportViewerCommands& Commands() { return m_commands; }

    // The window has been created: the first report of the list is shown.
    void Load();

    void mnuNewReport_Click() { m_commands.mnuNewReport_Click(); }
    void mnuOpenReport_Click() { m_commands.mnuOpenReport_Click(); }
    void mnuSaveReport_Click() { m_commands.mnuSaveReport_Click(); }
    void mnuSaveAll_Click() { m_commands.mnuSaveAll_Click(); }
    void mnuCloseReport_Click() { m_commands.mnuCloseReport_Click(); }
    void mnuUpdateReport_Click() { m_commands.mnuUpdateReport_Click(); }
    void mnuPrintReport_Click() { m_commands.mnuPrintReport_Click(); }
    void mnuReportName_Click(long index) { m_commands.mnuReportName_Click(index); }
    void mnuCloseReportViewer_Click() { m_commands.mnuCloseReportViewer_Click(); }
    bool CloseReportViewer() { return m_commands.CloseReportViewer(); }
    void LoadTheFile() { m_commands.LoadTheFile(); }
    // Closing really unloads the window now, and it is unloaded.
    void UnloadThisForm();

    // Two stored values; nothing reads them.
    QString FileDirectory;
    QString FileName;

    // The page and the source box as the commands see them.
    QString SourceFile() const override { return m_sourceFile; }
    bool SourceIsEdited() const override { return m_sourceEdited; }
    modHTMLDocumenter::EditedSource EditedText() const override;
    void SetSourceFile(const QString& file) override;
    void ShowPage(const QString& html, const QString& baseFolder, const QString& file) override;
    void ResetPage() override;
    void SetCaption(const QString& caption) override;
    void SetControlsEnabled(bool enabled) override;
    void SetToolbarEnabled(bool closeViewer, bool others) override;
    void SetWindowSizes() override;
    void SetupWindowsMenu() override;
    void BeginLoading() override;
    void EndLoading() override;
    void MainWindowEnablement() override;
    void UncheckShowReportViewer() override;
    void HideViewer() override;
    std::optional<reports::NewReport> AskForNewReport(const QStringList& openDirectories) override;
    bool AskForReportFile(QString& path) override;
    void PrintPage() override;

    // A component has written to the report: the page and the source again.
    void LoadReportPage(const QString& file) override;
    void LoadHtmlSource(const QString& file) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* Frame();
    // The page's link to its whole report opens it in the web browser.
    void OpenWholePage(const QUrl& link);
    void FillSourceBox() const;

    QToolBar* m_toolbar = nullptr;
    QTextBrowser* m_viewer = nullptr;
    QPlainTextEdit* m_source = nullptr;
    reports::ReportViewerCommands m_commands;
    QPointer<frmGeneralMessageForm> m_loading;
    ProgramState* m_heldBy = nullptr;
    // The file the source was loaded from, which is the source until the user edits it.
    QString m_sourceFile;
    // The file's lines end in CR LF: so do the lines of the source the user edits when saved.
    mutable bool m_sourceEndsLinesInCrLf = false;
    // The file of the page shown, which holds every row the page may leave out, and the report
    // file its link names.
    QUrl m_wholePage;
    QUrl m_wholePageLink;
    bool m_sourceEdited = false;
    mutable bool m_settingSource = false;
    // The box has not been given the source loaded last.
    mutable bool m_sourceToFill = false;
    bool mbFormHasBeenPainted = false;
    bool mbUnloadAllowed = false;
    bool m_releasing = false;
};
