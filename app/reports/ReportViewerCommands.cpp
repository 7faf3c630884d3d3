/*
 * Carries out the report viewer's menu and toolbar commands on a list of open reports, each worked
 * on through a temporary copy that reaches the report's own file only by a save. Before the viewer
 * moves to another report, the source box's text is written into the current copy by
 * UpdateTemporaryFile; LoadTheFile then shows the copy of the report now current. Reports are
 * numbered from 1, and a current number of 0 means none. Reading a page lets events run, so the
 * list may change under it and is checked again afterwards. A load that fails leads through
 * ReportLoadFailure to SetupTheReportForm, which starts over with the first report left.
 */
#include "app/reports/ReportViewerCommands.h"

#include "app/reports/ReportSourceText.h"
#include "app/reports/modGeostatisticalSections.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "components/quillet/PageProgress.h"
#include "platform/files/FileChecks.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace reports {

namespace {

using modDatabaseOperations::OpenReportList;

void Tell(const QString& text) { ui::MsgBox(text, ui::MsgButtons::OkOnly); }

// A plain file name: no folder in it, nothing that climbs out of the chosen folder, nothing
// hidden, nothing a file name cannot hold.
bool IsPlainReportName(const QString& name)
{
    // Two dots together are refused anywhere, so "a..b" fails too. An empty name passes, and
    // CreateNewReport turns it away before asking here.
    return !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':')) && !name.contains(QLatin1Char('/'))
        && !name.contains(QStringLiteral("..")) && !name.startsWith(QLatin1Char('.'))
        && !name.contains(QChar(u'\0'));
}

} // namespace

// One and a half toolbar heights are taken off before the rest is shared out. With a toolbar of 40
// and a window 660 high, 600 remain: the page alone stands at 60 and fills them, while with the
// source shown it stands at 40 with 480, and the source follows at 520 with 120.
ReportViewerPlacement PlaceReportViewer(const QSize& inner, int toolbarHeight, bool showSource)
{
    const double t = toolbarHeight;
    // A window lower than its toolbar would give a negative height; the page keeps at least one
    // pixel.
    const double h = std::max(1.0, inner.height() - 1.5 * t);
    const int width = inner.width();
    ReportViewerPlacement placement;
    placement.sourceVisible = showSource;
    if (!showSource) {
        placement.page = QRect(0, int(std::lround(1.5 * t)), width, int(std::lround(h)));
        return placement;
    }
    const int pageTop = toolbarHeight;
    const int pageHeight = int(std::lround(0.8 * h));
    placement.page = QRect(0, pageTop, width, pageHeight);
    placement.source = QRect(0, pageTop + pageHeight, width, int(std::lround(0.2 * h)));
    return placement;
}

QString SourceTooLargeMessage(const QString& reportFile, qint64 bytes)
{
    // The numbers are written the same way whatever the user's locale. The exact byte count stands
    // beside the rounded one because 100,000,001 bytes would otherwise read as 100.0 MB against a
    // limit of 100 MB.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("The report ") + QDir::toNativeSeparators(reportFile) + QStringLiteral(" is ")
           + english.toString(double(bytes) / 1e6, 'f', 1) + QStringLiteral(" MB (") + english.toString(bytes)
           + QStringLiteral(" bytes), more than the ") + english.toString(double(kSourceBoxLimitBytes) / 1e6, 'f', 0)
           + QStringLiteral(" MB the HTML source box holds.  Open the report in a text editor to see or change its "
                            "source.");
}

bool ReadPageForDisplay(const QString& path, DisplayPage& page, QString* cause, const QString& reportFile)
{
    // The page is read from path, often a temporary copy, but its note about rows left out should
    // lead to the report itself, so reportFile is preferred for the link. The path is made
    // absolute because a file URL has no current folder to start from.
    const QString named = reportFile.isEmpty() ? path : reportFile;
    const QUrl whole = named.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(named).absoluteFilePath());
    quillet::PageProgress progress(QStringLiteral("Reading the report . . ."), QFileInfo(path).size());
    bool read = false;
    // The cause is gathered in a local string, as the caller may pass no place for it.
    QString failure;
    runtime::RunWhilePulsing([&] {
        read = PageForDisplayOfFile(path, page, whole, &failure,
                                    [&progress](qint64 done, qint64) { progress.Reached(done); });
    });
    if (!read && cause)
        *cause = failure;
    return read;
}

// Finds the report a temporary copy belongs to. An empty name matches nothing, even if a report in
// the list has no copy; the answer is then empty, as it is for an unknown copy.
QString ReportFileOfCopy(const OpenReportList& list, const QString& copy)
{
    for (long i = 1; i <= list.alNumberOfReports; ++i)
        if (!copy.isEmpty() && list.asTemporaryHTMLFiles(i) == copy)
            return modOpenReportList::ReportFilePath(list, i);
    return {};
}

// Both are kept as references and must outlive this object.
ReportViewerCommands::ReportViewerCommands(ReportViewerView& view, ProgramState& state) : m_view(view), m_state(state)
{
}

// The list is made on first use and belongs to the program state, so other holders of the state
// see the same one.
OpenReportList& ReportViewerCommands::List()
{
    if (!m_state.OpenReportList)
        m_state.OpenReportList = std::make_shared<OpenReportList>();
    return *m_state.OpenReportList;
}

bool ReportViewerCommands::HasCurrentReport()
{
    const OpenReportList& list = List();
    return list.alReportId >= 1 && list.alReportId <= list.alNumberOfReports;
}

QString ReportViewerCommands::BarePath(long report)
{
    return QDir::toNativeSeparators(modOpenReportList::ReportFilePath(List(), report));
}

void ReportViewerCommands::Load()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    mbShowHTMLSource = false;
    // With no report current, nothing the window still holds can be written into a copy; the
    // set-up below picks the first report if there is one.
    List().alReportId = 0;
    SetupTheReportForm();
}

bool ReportViewerCommands::UpdateTemporaryFile()
{
    OpenReportList& list = List();
    // No current report counts as a failure here. Callers for whom an empty viewer is fine ask
    // HasCurrentReport first.
    if (!HasCurrentReport())
        return false;
    // The count tells two failures apart: if it is unchanged, the report is still open and the
    // window is left alone.
    const long before = list.alNumberOfReports;
    bool ok = false;
    modHTMLDocumenter::UpdateTemporaryReportFile(list, ok, m_view, m_state.WorkspaceDatabase);
    // The recovery closed the report: what the window holds belongs to no report any more,
    // and writing it again would land in another report's copy.
    if (!ok && list.alNumberOfReports < before)
        SetupTheReportForm();
    return ok;
}

// A report that went away while it was read is no failure of the page: the window is set up again
// and the answer is true. Callers can therefore blame the current report for a false answer after
// a read.
bool ReportViewerCommands::LoadPage(QString* cause)
{
    if (!HasCurrentReport())
        return false;
    const PageRead read = ShowReportPage(List().alReportId, cause);
    if (read == PageRead::Outlived)
        SetupTheReportForm();
    return read != PageRead::Failed;
}

ReportViewerCommands::PageRead ReportViewerCommands::ShowReportPage(long report, QString* cause)
{
    // The copy's name identifies the report across the read, since its number may by then belong
    // to another one.
    const QString file = List().asTemporaryHTMLFiles(report);
    DisplayPage page;
    const bool read = ReadPageForDisplay(file, page, cause, modOpenReportList::ReportFilePath(List(), report));
    // The read handles events as it goes: the list is taken again, and what was read for a
    // report that has gone meanwhile is not shown, nor held against the one now in its place.
    const OpenReportList& list = List();
    // The number is compared with the count first, as the list may have grown shorter and the
    // element may not exist.
    if (report > list.alNumberOfReports || list.asTemporaryHTMLFiles(report) != file)
        return PageRead::Outlived;
    if (!read)
        return PageRead::Failed;
    m_view.ShowPage(page.html, list.asHTMLReportDirectories(report), file);
    return PageRead::Shown;
}

// An empty answer means the box may hold the report. A copy of exactly 100,000,000 bytes still
// fits, and one that does not exist has size 0 and is not refused here.
QString ReportViewerCommands::SourceBoxRefusal(long report)
{
    const qint64 bytes = QFileInfo(List().asTemporaryHTMLFiles(report)).size();
    return bytes > kSourceBoxLimitBytes ? SourceTooLargeMessage(BarePath(report), bytes) : QString();
}

// Hides the source box if the report is too large for it and hands back the message instead of
// showing it, so that the caller can finish its own work on the window first.
QString ReportViewerCommands::KeepSourceBoxWithinLimit(long report)
{
    if (!mbShowHTMLSource)
        return {};
    QString refusal = SourceBoxRefusal(report);
    if (!refusal.isEmpty()) {
        // The flag changes before the window is laid out, so that the new sizes are those without
        // the source box.
        mbShowHTMLSource = false;
        m_view.SetWindowSizes();
    }
    return refusal;
}

void ReportViewerCommands::ReportLoadFailure(const QString& cause)
{
    OpenReportList& list = List();
    bool ok = false;
    // The handler gets the current number and the list and may change both, so the window is then
    // set up from whatever the list holds.
    modHTMLDocumenter::ReportTemporaryFileFailure(list.alReportId, list, ok, cause);
    SetupTheReportForm();
}

// Shows the current report and sets the caption. The answer is true only if this very report was
// shown: when it failed or went away, SetupTheReportForm may have loaded another one, and abOk is
// still false.
void ReportViewerCommands::LoadTheFile(bool& abOk)
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    abOk = false;
    if (!HasCurrentReport())
        return;
    // The number is held in a local, as the current one may change while events run during the
    // read.
    const long k = List().alReportId;
    m_view.BeginLoading();
    QString cause;
    const PageRead read = ShowReportPage(k, &cause);
    QString refusal;
    if (read == PageRead::Shown) {
        // The size is checked before the source file is set, so a visible box is already hidden
        // when a file too large for it arrives.
        refusal = KeepSourceBoxWithinLimit(k);
        m_view.SetSourceFile(List().asTemporaryHTMLFiles(k));
    }
    // Loading ends on each outcome before a message or another load, so that a nested LoadTheFile
    // does not begin inside this one's loading state.
    m_view.EndLoading();
    if (read == PageRead::Outlived) {
        SetupTheReportForm();
        return;
    }
    if (!refusal.isEmpty())
        Tell(refusal);
    if (read == PageRead::Failed) {
        ReportLoadFailure(cause);
        return;
    }
    m_view.SetCaption(QStringLiteral("Report - ") + BarePath(k) + QStringLiteral("."));
    m_view.SetControlsEnabled(List().alNumberOfReports > 0);
    abOk = true;
}

// Shows a report's copy again without touching the current number or the caption. A failed read is
// passed over in silence and leaves the view as it was.
void ReportViewerCommands::ReloadReport(long report)
{
    OpenReportList& list = List();
    if (report < 1 || report > list.alNumberOfReports)
        return;
    if (ShowReportPage(report, nullptr) != PageRead::Shown)
        return;
    const QString refusal = KeepSourceBoxWithinLimit(report);
    // The list is asked again here because the read above may have let it change.
    m_view.SetSourceFile(List().asTemporaryHTMLFiles(report));
    if (!refusal.isEmpty())
        Tell(refusal);
}

// Starts the window over from the list: empty if no report is open, otherwise with the first
// report, whichever was current before. It does not write the source box's text back, so a caller
// that wants the edits kept must call UpdateTemporaryFile first.
void ReportViewerCommands::SetupTheReportForm()
{
    OpenReportList& list = List();
    // The tools are off while the window is between two states and come on again only once a
    // report is there to act on.
    ToolAndMenuEnablement(false);
    m_view.SetupWindowsMenu();
    if (list.alNumberOfReports < 1) {
        // The number may still point at a report that is gone; 0 makes HasCurrentReport false for
        // what follows.
        list.alReportId = 0;
        m_view.SetCaption(QStringLiteral("Report - (None)"));
        m_view.SetControlsEnabled(false);
        m_view.SetSourceFile(QString());
        m_view.ResetPage();
        return;
    }
    // The number is set before LoadTheFile, which takes the report to show from it.
    list.alReportId = 1;
    ToolAndMenuEnablement(true);
    bool ok = false;
    LoadTheFile(ok);
    // A failed load has set the window up again for what is left.
    if (!ok)
        return;
    m_view.SetControlsEnabled(true);
    m_view.SetWindowSizes();
}

void ReportViewerCommands::ToolAndMenuEnablement(bool abEnabled)
{
    m_view.SetToolbarEnabled(List().alNumberOfReports > 0, abEnabled);
}

// Writes the source box into the current copy, then the copy into the report's file. abOk tells
// how the save went and not the reload after it, so a page that cannot be shown again does not
// turn a good save into a failure.
void ReportViewerCommands::SaveTheFile(bool& abOk)
{
    OpenReportList& list = List();
    abOk = false;
    // Only the user's edits make the page other than the one shown.
    const bool edited = m_view.SourceIsEdited();
    if (!UpdateTemporaryFile())
        return;
    long k = list.alReportId;
    const QString nameBefore = list.asHTMLReportNames(k);
    bool saved = false;
    modHTMLDocumenter::SaveReportFromTemporaryFile(k, list, m_state.WorkspaceDatabase, saved);
    // A save under the recovery's other name renames the report.
    if (!saved || list.asHTMLReportNames(k) != nameBefore) {
        m_view.SetupWindowsMenu();
        m_view.SetCaption(BarePath(k));
    }
    abOk = saved;
    // Without edits the page on show still matches the copy, and a large report is spared a second
    // reading.
    if (!edited)
        return;
    QString cause;
    if (!LoadPage(&cause))
        ReportLoadFailure(cause);
}

// Writes the edits into the current copy, checks that it opens, and goes back to the first report.
// abOk says that the current copy could be opened, not that the first report loaded.
void ReportViewerCommands::UpdateViewer(bool& abOk)
{
    abOk = false;
    if (!UpdateTemporaryFile())
        return;
    // The first report is shown next: of the current one it is enough to know that it reads.
    const QString file = List().asTemporaryHTMLFiles(List().alReportId);
    QFile page(file);
    // An empty name is tested first, as it gets a cause of its own instead of the file system's
    // message.
    if (file.isEmpty() || !page.open(QIODevice::ReadOnly)) {
        ReportLoadFailure(file.isEmpty() ? QStringLiteral("the report has no temporary file") : page.errorString());
        return;
    }
    page.close();
    SetupTheReportForm();
    abOk = true;
}

// Adds a report to the list and shows it. When adding fails, the entry is still in the list at the
// last place: the cause is worked out from it, and only then is it removed. abOk tells of the
// adding alone.
void ReportViewerCommands::UpdateNewReportInformation(const QString& directory, const QString& name, bool& abOk)
{
    OpenReportList& list = List();
    modOpenReportList::AddReportToList(directory, name, list, abOk);
    const long n = list.alNumberOfReports;
    if (!abOk) {
        const QString temporary = list.asTemporaryHTMLFiles(n);
        QString cause;
        // The tests go from the report to its copy: first whether the file can be read at all,
        // then whether the copy has a name, and what remains is a copy that could not be filled.
        if (!TheReportExists(name, directory))
            cause = QFileInfo::exists(modOpenReportList::ReportFilePath(list, n))
                        ? QStringLiteral("the file cannot be read")
                        : QStringLiteral("the file does not exist");
        else if (temporary.isEmpty())
            cause = QStringLiteral("no temporary file could be made in ") + QDir::toNativeSeparators(directory);
        else
            cause = QStringLiteral("the temporary file ") + QDir::toNativeSeparators(temporary)
                    + QStringLiteral(" could not be written");
        // The empty file was made for this copy alone.
        if (!temporary.isEmpty() && QFileInfo(temporary).size() == 0)
            QFile::remove(temporary);
        Tell(QStringLiteral("An error occured (") + cause
             + QStringLiteral(") while adding this report to Plexa.  Plexa will now remove this report until the "
                              "problem can be resolved."));
        long position = n;
        bool removed = false;
        modOpenReportList::RemoveReportFromList(position, list, removed);
        return;
    }
    m_view.SetupWindowsMenu();
    ToolAndMenuEnablement(true);
    // The box still holds the report shown before. Its text must be written while that report's
    // number is current, or it would land in the copy of the new one.
    if (HasCurrentReport() && !UpdateTemporaryFile())
        return;
    // The report just added stands last in the list.
    list.alReportId = list.alNumberOfReports;
    LoadTheFile();
}

void ReportViewerCommands::mnuNewReport_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    OpenReportList& list = List();
    QStringList directories;
    // The dialog is given the folders already taken by open reports.
    for (long i = 1; i <= list.alNumberOfReports; ++i)
        directories << list.asHTMLReportDirectories(i);
    const std::optional<NewReport> report = m_view.AskForNewReport(directories);
    if (report) {
        for (long i = 1; i <= list.alNumberOfReports; ++i) {
            // This compares the folders as spelt, and catches another report in the same folder as
            // well as the same one.
            if (report->directory == list.asHTMLReportDirectories(i)) {
                Tell(QStringLiteral("A report in this directory (") + list.asHTMLReportNames(i)
                     + QStringLiteral(") is already open.  There should be only one report per report directory.  "
                                      "Otherwise references to graphic images can become unpredictable."));
                return;
            }
        }
        // The same folder spelt another way: the report is open already.
        if (const long open = modOpenReportList::FindOpenReport(list, report->directory + QLatin1Char('/') + report->name);
            open > 0) {
            mnuReportName_Click(open);
        } else {
            bool ok = false;
            UpdateNewReportInformation(report->directory, report->name, ok);
        }
    }
    // Reached after a cancelled dialog too, so the main window's controls are brought up to date
    // either way.
    m_view.MainWindowEnablement();
}

void ReportViewerCommands::mnuOpenReport_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    QString path;
    if (m_view.AskForReportFile(path)) {
        const QString chosen = QDir::fromNativeSeparators(path);
        const qsizetype slash = chosen.lastIndexOf(QLatin1Char('/'));
        // Without a slash there is no folder, and with one at the end there is no file name.
        // Otherwise "/data/Site/Site.html" is split into "/data/Site" and "Site.html".
        if (slash < 0 || slash == chosen.size() - 1) {
            Tell(QStringLiteral("Error opening this report."));
            return;
        }
        // A second copy of a report already open would be saved too, and whichever is saved
        // last puts its text over the other's edits: the open one is shown instead.
        if (const long open = modOpenReportList::FindOpenReport(List(), chosen); open > 0) {
            mnuReportName_Click(open);
        } else {
            bool ok = false;
            UpdateNewReportInformation(chosen.left(slash), chosen.mid(slash + 1), ok);
        }
    }
    m_view.MainWindowEnablement();
}

void ReportViewerCommands::mnuSaveReport_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    bool ok = false;
    SaveTheFile(ok);
    m_view.MainWindowEnablement();
}

// Saves the current report first, since its edits may still be only in the source box, and then
// goes through all the copies in the list, the current one included. The first that cannot be
// saved ends the run.
void ReportViewerCommands::mnuSaveAll_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    OpenReportList& list = List();
    bool ok = false;
    SaveTheFile(ok);
    bool renamed = false;
    for (long i = 1; i <= list.alNumberOfReports; ++i) {
        const QString nameBefore = list.asHTMLReportNames(i);
        long position = i;
        bool saved = false;
        modHTMLDocumenter::SaveReportFromTemporaryFile(position, list, m_state.WorkspaceDatabase, saved);
        // Noted over the whole loop, so that the windows menu is built once at the end however
        // many names changed.
        renamed = renamed || list.asHTMLReportNames(i) != nameBefore;
        if (!saved) {
            m_view.SetupWindowsMenu();
            if (HasCurrentReport())
                m_view.SetCaption(BarePath(list.alReportId));
            Tell(QStringLiteral("Save all operations are now terminated.  Some reports may not have been saved."));
            // The menu was set up just above, with the names changed so far, and need not be built
            // again below.
            renamed = false;
            break;
        }
    }
    if (renamed)
        m_view.SetupWindowsMenu();
    m_view.MainWindowEnablement();
}

// Asks about unsaved changes, then takes the report off the list and shows the first of those
// left. Cancel changes nothing; No goes on without writing the edits to the report's file.
void ReportViewerCommands::mnuCloseReport_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    OpenReportList& list = List();
    if (!HasCurrentReport())
        return;
    if (list.abHTMLFileHasChanged(list.alReportId)) {
        const ui::MsgResult answer =
            ui::MsgBox(list.asHTMLReportNames(list.alReportId)
                           + QStringLiteral(" has been changed. Do you wish to save your changes before closing?"),
                       ui::MsgButtons::YesNoCancel, {}, ui::MsgIcon::Question);
        if (answer == ui::MsgResult::Cancel)
            return;
        if (answer == ui::MsgResult::Yes) {
            bool saved = false;
            SaveTheFile(saved);
            // Closing now would leave the changes in a copy nobody opens again.
            if (!saved)
                return;
        }
    }
    if (!HasCurrentReport())
        return;
    bool ok = false;
    modOpenReportList::RemoveReportFromList(list.alReportId, list, ok);
    SetupTheReportForm();
    m_view.MainWindowEnablement();
}

void ReportViewerCommands::mnuUpdateReport_Click()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    bool ok = false;
    UpdateViewer(ok);
    m_view.MainWindowEnablement();
}

void ReportViewerCommands::mnuPrintReport_Click()
{
    if (HasCurrentReport())
        m_view.PrintPage();
}

// Switches to the report with this number, also on behalf of the New and Open commands when their
// report is already open. If the current edits cannot be written, the switch does not take place.
void ReportViewerCommands::mnuReportName_Click(long index)
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    // A number outside the list is ignored before the current copy is touched.
    if (index < 1 || index > List().alNumberOfReports)
        return;
    if (HasCurrentReport() && !UpdateTemporaryFile())
        return;
    List().alReportId = index;
    LoadTheFile();
}

// Hides the viewer once the edits are in the temporary copy; the reports stay in the list. False
// means that the copy could not be written and the viewer is still on show.
bool ReportViewerCommands::CloseReportViewer()
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    if (HasCurrentReport() && !UpdateTemporaryFile())
        return false;
    m_view.UncheckShowReportViewer();
    m_view.HideViewer();
    return true;
}

void ReportViewerCommands::Toolbar1_ButtonClick(const QString& key)
{
    const quillet::PageCommand command(m_state.ReadyStatusText);
    if (key == QLatin1String("CloseViewer")) {
        m_view.UncheckShowReportViewer();
        CloseReportViewer();
        m_view.MainWindowEnablement();
    } else if (key == QLatin1String("ViewHTML")) {
        // A page too large for the box is named before anything of it is built.
        if (!mbShowHTMLSource && HasCurrentReport()) {
            if (const QString refusal = SourceBoxRefusal(List().alReportId); !refusal.isEmpty()) {
                Tell(refusal);
                return;
            }
        }
        mbShowHTMLSource = !mbShowHTMLSource;
        m_view.SetWindowSizes();
    } else if (key == QLatin1String("Print")) {
        m_view.PrintPage();
    } else if (key == QLatin1String("SaveHTML")) {
        bool ok = false;
        SaveTheFile(ok);
    } else if (key == QLatin1String("Update")) {
        bool ok = false;
        UpdateViewer(ok);
    }
}

void ReportViewerCommands::SourceEdited()
{
    // The mark is what mnuCloseReport_Click asks for before it offers to save. An edit with no
    // report current has nothing to mark.
    if (HasCurrentReport())
        List().abHTMLFileHasChanged(List().alReportId) = true;
}

// True only for a regular file that can be read. A folder of that name or a file without read
// permission gives false, so callers that must tell those from a missing file ask
// QFileInfo::exists as well.
bool ReportViewerCommands::TheReportExists(const QString& asReportName, const QString& asReportDirectory)
{
    QString directory = QDir::fromNativeSeparators(asReportDirectory);
    // A folder such as "/" already ends in a slash and gets no second one.
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return files::IsReadableRegularFile(QFile::encodeName(directory + asReportName).toStdString());
}

QString ReportPageTitle(const QString& reportName)
{
    const QFileInfo name(QDir::fromNativeSeparators(reportName));
    const QString suffix = name.suffix().toLower();
    // Only an html or htm ending is dropped, in capitals or not: "Site.v2.html" gives "Site.v2",
    // while "Site.txt" stays whole.
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ? name.completeBaseName()
                                                                              : name.fileName();
}

// Makes a folder named after the report inside the chosen one and starts the page in it: "Site" in
// "/data" becomes "/data/Site/Site.html". The name and folder are checked before anything is
// created. On failure the outcome carries a message and no report; on success it carries the
// folder and file name.
NewReportOutcome CreateNewReport(const QString& folder, const QString& name)
{
    NewReportOutcome outcome;
    if (name.isEmpty()) {
        outcome.message = QStringLiteral("You must enter a report name.");
        return outcome;
    }
    if (!IsPlainReportName(name)) {
        outcome.message = QStringLiteral(
            "Invalid report name.  Please enter just your report name into the entry box without any path "
            "information.  Your path information should be entered in the drive and folder boxes below.");
        return outcome;
    }
    QString fileName = name;
    // The folder takes the name up to the first dot, so "Site.v2.html" goes into "Site". The dot
    // cannot be at 0, as a name that starts with one was refused above. Any dot counts as an
    // ending, and "Site.v2" gets no ".html".
    qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        dot = fileName.size();
        fileName += QStringLiteral(".html");
    }
    if (folder.trimmed().isEmpty()) {
        outcome.message = QStringLiteral("You must choose the folder the report goes into.");
        return outcome;
    }
    // The list keeps whole paths, whatever the current folder is later.
    QString base = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    // The root already ends in a slash; adding another would give "//Site".
    const QString directory = (base == QLatin1String("/") ? base : base + QLatin1Char('/')) + fileName.left(dot);
    const QString page = directory + QLatin1Char('/') + fileName;

    // A folder already there is used as it is. Something else with its name is reported as
    // existing, without an attempt to create the folder.
    if (!QFileInfo(directory).isDir()) {
        std::error_code error;
        if (QFileInfo::exists(directory))
            error = std::make_error_code(std::errc::file_exists);
        else
            std::filesystem::create_directory(std::filesystem::path(directory.toStdU16String()), error);
        // The folder is looked at again even without an error, and that case is the one named as
        // an unknown cause.
        if (error || !QFileInfo(directory).isDir()) {
            outcome.message = QStringLiteral("The folder ") + QDir::toNativeSeparators(directory)
                              + QStringLiteral(" for the report could not be created (")
                              + QString::fromLocal8Bit(error ? error.message() : std::string("unknown cause"))
                              + QStringLiteral(").  Choose another folder or name.");
            return outcome;
        }
    }
    // A readable report already there is opened with its contents; StartPage runs only when
    // nothing has the page's name, so no existing file is written over.
    if (!ReportViewerCommands::TheReportExists(fileName, directory)) {
        if (QFileInfo::exists(page)) {
            outcome.message = QStringLiteral("The report ") + QDir::toNativeSeparators(page)
                              + QStringLiteral(" is there but cannot be read.  Choose another name.");
            return outcome;
        }
        QString error;
        if (!modHTMLDocumenter::ReportWriter().StartPage(page, ReportPageTitle(fileName), &error)) {
            outcome.message = QStringLiteral("The report ") + QDir::toNativeSeparators(page)
                              + QStringLiteral(" could not be started (") + error + QStringLiteral(").");
            return outcome;
        }
    }
    outcome.report = {directory, fileName};
    return outcome;
}

} // namespace reports
