#include "app/ui/forms/reports/frmEditHTMLReport.h"

#include "app/reports/ReportPageForDisplay.h"
#include "app/reports/ReportSourceText.h"
#include "app/ui/forms/reports/frmAddNewReport.h"
#include "app/ui/forms/dialogs/frmGeneralMessageForm.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "components/quillet/PageProgress.h"
#include "platform/draw/painter/PdfFallback.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/draw/painter/TextDocumentPrint.h"
#include "platform/runtime/Progress.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include <exception>

namespace {

struct ToolbarButtonText {
    const char* key;
    const char* toolTip;
};

constexpr ToolbarButtonText kButtons[] = {
    {"CloseViewer", "Close Report Viewer"}, {"SaveHTML", "Save Report"}, {"Print", "Print Page"},
    {"ViewHTML", "View HTML Source"},       {"Update", "Update Report"},
};

// A sheet coming out of a printer, for the one button the style has no picture for.
QIcon PrinterIcon()
{
    QPixmap tile(24, 24);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 2, 10, 8));
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 15, 10, 7));
    return QIcon(tile);
}

QIcon ButtonIcon(const QWidget* widget, const QString& key)
{
    QStyle* style = widget->style();
    if (key == QLatin1String("CloseViewer"))
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    if (key == QLatin1String("SaveHTML"))
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (key == QLatin1String("ViewHTML"))
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (key == QLatin1String("Update"))
        return style->standardIcon(QStyle::SP_BrowserReload);
    return PrinterIcon();
}

// The report file shown; empty when the list has no current report.
QString CurrentReportFile(const modDatabaseOperations::OpenReportList& list)
{
    const long k = list.alReportId;
    if (k < 1 || k > list.alNumberOfReports)
        return {};
    return QDir(list.asHTMLReportDirectories(k)).filePath(list.asHTMLReportNames(k));
}

} // namespace

frmEditHTMLReport::frmEditHTMLReport(QWidget* parent) : QWidget(parent), m_commands(*this)
{
    setObjectName(QStringLiteral("frmEditHTMLReport"));
    setWindowTitle(QStringLiteral("HTML Report Viewer"));
    // 12060 x 7800 twips.
    resize(804, 520);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButtonText& text : kButtons) {
        const QString key = QString::fromLatin1(text.key);
        const QString toolTip = QString::fromLatin1(text.toolTip);
        QAction* button = m_toolbar->addAction(ButtonIcon(this, key), toolTip);
        button->setObjectName(key);
        button->setData(key);
        button->setToolTip(toolTip);
        connect(button, &QAction::triggered, this, [this, key] { m_commands.Toolbar1_ButtonClick(key); });
        if (key == QLatin1String("CloseViewer") || key == QLatin1String("Print"))
            m_toolbar->addSeparator();
    }

    m_viewer = new QTextBrowser(this);
    m_viewer->setObjectName(QStringLiteral("ReportViewer"));
    // A link in a report must not replace the report in the window the source box belongs to.
    m_viewer->setOpenLinks(false);
    // Words stay whole, as a browser keeps them: a column too narrow for its longest word
    // widens and the page scrolls.
    m_viewer->setWordWrapMode(QTextOption::WordWrap);
    connect(m_viewer, &QTextBrowser::anchorClicked, this, &frmEditHTMLReport::OpenWholePage);

    m_source = new reports::SourceBoxEdit(this);
    m_source->setObjectName(QStringLiteral("HTMLSourceCodeBox"));
    m_source->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_source->hide();
    connect(m_source, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingSource)
            return;
        // What the box holds is the source from now on.
        m_sourceToFill = false;
        m_sourceEdited = true;
        m_commands.SourceEdited();
    });
    SetWindowSizes();
}

frmEditHTMLReport::~frmEditHTMLReport()
{
    // Gone with its frame rather than through the state: the state must not keep it.
    if (!m_releasing) {
        m_releasing = true;
        if (m_heldBy && m_heldBy->ReportViewer.get() == this)
            m_heldBy->ReportViewer.reset();
    }
    if (m_loading)
        m_loading->UnloadMessageBox();
}

frmEditHTMLReport* frmEditHTMLReport::Loaded(const ProgramState& state)
{
    return qobject_cast<frmEditHTMLReport*>(state.ReportViewer.get());
}

void frmEditHTMLReport::HoldInState(frmEditHTMLReport* viewer, ProgramState& state)
{
    viewer->m_heldBy = &state;
    QPointer<frmEditHTMLReport> guard(viewer);
    state.ReportViewer = std::shared_ptr<QObject>(viewer, [guard](QObject*) {
        if (guard && !guard->m_releasing)
            guard->UnloadThisForm();
    });
}

QAction* frmEditHTMLReport::ToolbarButton(const QString& key) const
{
    return m_toolbar->findChild<QAction*>(key, Qt::FindDirectChildrenOnly);
}

QWidget* frmEditHTMLReport::Frame()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return frame;
    return this;
}

void frmEditHTMLReport::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mbFormHasBeenPainted = false;
    mbUnloadAllowed = false;
    m_commands.Load();
    QApplication::restoreOverrideCursor();
}

void frmEditHTMLReport::UnloadThisForm()
{
    mbUnloadAllowed = true;
    // Held by the state: dropping the state's reference brings the unload back here.
    if (!m_releasing && m_heldBy && m_heldBy->ReportViewer.get() == this) {
        m_heldBy->ReportViewer.reset();
        return;
    }
    m_releasing = true;
    QWidget* frame = Frame();
    frame->hide();
    delete frame;
}

modHTMLDocumenter::EditedSource frmEditHTMLReport::EditedText() const
{
    // The raw text keeps non-breaking spaces; its paragraph ends and line separators are the
    // file's line ends.
    return {m_source->document()->toRawText(), m_sourceEndsLinesInCrLf, reports::PieceBreaks(*m_source->document())};
}

void frmEditHTMLReport::SetSourceFile(const QString& file)
{
    m_sourceFile = file;
    m_sourceEdited = false;
    m_sourceEndsLinesInCrLf = false;
    // The box lays out every line of the source, seconds and hundreds of megabytes for a large
    // report: it is filled when it is shown (or asked for), and until then the file is the
    // source.
    m_sourceToFill = true;
    if (m_source->isVisible()) {
        FillSourceBox();
    } else if (!m_source->document()->isEmpty()) {
        m_settingSource = true;
        m_source->clear();
        m_settingSource = false;
    }
}

void frmEditHTMLReport::FillSourceBox() const
{
    if (!m_sourceToFill)
        return;
    m_sourceToFill = false;
    const reports::SourceBoxLook look{m_source->document()->defaultFont(), m_source->document()->defaultTextOption()};
    reports::SourceText source;
    const qint64 size = QFileInfo(m_sourceFile).size();
    // The commands have told the user of a page too large for the box; it stays empty.
    if (!m_sourceFile.isEmpty() && size <= reports::kSourceBoxLimitBytes) {
        const quillet::PageCommand command(State().ReadyStatusText);
        quillet::PageProgress progress(QStringLiteral("Reading the report's source . . ."), size);
        const QString file = m_sourceFile;
        runtime::RunWhilePulsing([&] {
            reports::ReadSourceText(file, look, source, nullptr, [&progress](qint64 read) { progress.Reached(read); });
        });
    }
    if (!source.document)
        source.document = reports::NewSourceDocument(look);
    m_settingSource = true;
    // The box's first document belongs to the box, which deletes it when it takes another; the
    // ones made here belong to the window.
    QTextDocument* previous = m_source->document();
    const bool madeHere = previous->parent() == m_source;
    source.document->setParent(m_source);
    m_source->setDocument(source.document.release());
    if (madeHere)
        delete previous;
    m_sourceEndsLinesInCrLf = source.crlf;
    m_settingSource = false;
}

QPlainTextEdit* frmEditHTMLReport::HTMLSourceCodeBox() const
{
    FillSourceBox();
    return m_source;
}

void frmEditHTMLReport::ShowPage(const QString& html, const QString& baseFolder, const QString& file)
{
    QString folder = QDir::fromNativeSeparators(baseFolder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_wholePage = file.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    const QString report = reports::ReportFileOfCopy(m_commands.List(), file);
    m_wholePageLink = report.isEmpty() ? m_wholePage : QUrl::fromLocalFile(QFileInfo(report).absoluteFilePath());
    m_viewer->document()->setBaseUrl(QUrl::fromLocalFile(folder));
    // The page is laid out with room for the scroll bar a long page needs: else the layout runs
    // again once the bar appears, which doubles the time a large page keeps the window still.
    m_viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_viewer->setHtml(html);
    m_viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void frmEditHTMLReport::OpenWholePage(const QUrl& link)
{
    // Every other link stays where it is, as before: the page must not be replaced under the
    // source box. The link names the report's file; the working copy holds what the page shows,
    // changes not yet saved too.
    if (m_wholePage.isEmpty() || link != m_wholePageLink)
        return;
    if (ui::OpenDocument(m_wholePage))
        return;
    ui::MsgBox("No web browser could be started to show the report.  Its page is " +
               QDir::toNativeSeparators(m_wholePageLink.toLocalFile()) + "; open it in a web browser to see it whole.");
}

void frmEditHTMLReport::ResetPage()
{
    m_wholePage.clear();
    m_wholePageLink.clear();
    m_viewer->clear();
    m_viewer->document()->setBaseUrl(QUrl());
}

void frmEditHTMLReport::SetCaption(const QString& caption) { setWindowTitle(caption); }

void frmEditHTMLReport::SetControlsEnabled(bool enabled)
{
    m_viewer->setEnabled(enabled);
    m_source->setEnabled(enabled);
}

void frmEditHTMLReport::SetToolbarEnabled(bool closeViewer, bool others)
{
    for (QAction* button : m_toolbar->actions()) {
        if (button->isSeparator())
            continue;
        button->setEnabled(button->objectName() == QLatin1String("CloseViewer") ? closeViewer : others);
    }
}

void frmEditHTMLReport::SetWindowSizes()
{
    if (Frame()->isMinimized())
        return;
    const int toolbarHeight = m_toolbar->sizeHint().height();
    m_toolbar->setGeometry(0, 0, width(), toolbarHeight);
    const reports::ReportViewerPlacement place =
        reports::PlaceReportViewer(size(), toolbarHeight, m_commands.ShowHTMLSource());
    m_viewer->setGeometry(place.page);
    if (place.sourceVisible)
        FillSourceBox();
    m_source->setVisible(place.sourceVisible);
    if (place.sourceVisible)
        m_source->setGeometry(place.source);
}

void frmEditHTMLReport::SetupWindowsMenu()
{
    if (frmTheMainForm* main = frmTheMainForm::Instance())
        main->SetupReportNameItems();
}

void frmEditHTMLReport::BeginLoading()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_loading) {
        m_loading = new frmGeneralMessageForm(frmTheMainForm::Instance());
        m_loading->ProgressBar()->hide();
        m_loading->lblMessage()->setText(QStringLiteral("One moment ... setting report viewer."));
        m_loading->setWindowTitle(QStringLiteral("One moment please..."));
    }
    m_loading->show();
    m_loading->repaint();
}

void frmEditHTMLReport::EndLoading()
{
    if (m_loading) {
        m_loading->hide();
        m_loading->UnloadMessageBox();
    }
    QApplication::restoreOverrideCursor();
}

void frmEditHTMLReport::MainWindowEnablement()
{
    if (frmTheMainForm* main = frmTheMainForm::Instance())
        main->ControlMenuAndToolBarPropertiesOfMainForm();
}

void frmEditHTMLReport::UncheckShowReportViewer()
{
    if (frmTheMainForm* main = frmTheMainForm::Instance())
        if (QAction* item = main->MenuItem(QStringLiteral("NoteBookMenu")))
            item->setChecked(false);
}

void frmEditHTMLReport::HideViewer() { Frame()->hide(); }

std::optional<reports::NewReport> frmEditHTMLReport::AskForNewReport(const QStringList& openDirectories)
{
    frmAddNewReport dialog(frmTheMainForm::Instance());
    dialog.setNumberOfExistingReportNames(openDirectories.size());
    for (int i = 0; i < openDirectories.size(); ++i)
        dialog.setReportDirectories(i + 1, openDirectories[i]);
    dialog.exec();
    if (dialog.Cancelled())
        return std::nullopt;
    return reports::NewReport{dialog.NewReportDirectory(), dialog.NewReportName()};
}

bool frmEditHTMLReport::AskForReportFile(QString& path)
{
    return modCommonFileFunctions::ShowFileDialog(true, QStringLiteral("*.html"), path,
                                                  QStringLiteral("HTML (.html)|*.html|All Files (*.*)|*.*|"));
}

void frmEditHTMLReport::PrintPage()
{
    // Starts on the printer chosen in Page Setup, as pictures and grids do; without a printer it
    // proposes the file beside the report.
    const QString withoutPrinter =
        draw::PdfFileWithoutPrinter(CurrentReportFile(m_commands.List()), QStringLiteral("report"));
    ui::PrintDialogRequest request;
    request.printerName = ui::ProgramPrinterName();
    request.proposedFile = withoutPrinter;
    const ui::PrintDialogResult choice = ui::CurrentServices().ChoosePrinter(request);
    if (choice.cancelled)
        return;
    QString failure;
    QString pdfFile;
    try {
        draw::PrinterSurface printer(choice, withoutPrinter);
        pdfFile = printer.OutputFile();
        draw::PrintTextDocument(*m_viewer->document(), printer.Printer());
        if (!pdfFile.isEmpty() && !QFileInfo::exists(pdfFile))
            failure = QStringLiteral("the file ") + QDir::toNativeSeparators(pdfFile)
                      + QStringLiteral(" could not be written");
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        ui::MsgBox(QStringLiteral("An error (") + failure
                   + QStringLiteral(") occurred while printing.  Terminating print job."));
        return;
    }
    draw::TellPrintedFile(pdfFile, QStringLiteral("report"));
}

void frmEditHTMLReport::LoadReportPage(const QString& file)
{
    const quillet::PageCommand command(State().ReadyStatusText);
    reports::DisplayPage page;
    if (reports::ReadPageForDisplay(file, page, nullptr, reports::ReportFileOfCopy(m_commands.List(), file)))
        ShowPage(page.html, QFileInfo(file).absolutePath(), file);
}

void frmEditHTMLReport::LoadHtmlSource(const QString& file)
{
    if (QFile(file).open(QIODevice::ReadOnly))
        SetSourceFile(file);
}

void frmEditHTMLReport::closeEvent(QCloseEvent* event)
{
    if (mbUnloadAllowed) {
        event->accept();
        return;
    }
    // The close box hides the viewer; it stays loaded with its report.
    event->ignore();
    m_commands.CloseReportViewer();
    MainWindowEnablement();
}

void frmEditHTMLReport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetWindowSizes();
}

void frmEditHTMLReport::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!mbFormHasBeenPainted) {
        mbFormHasBeenPainted = true;
        SetWindowSizes();
    }
}
