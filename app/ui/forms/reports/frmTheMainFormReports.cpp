// The main window's Reports menu: every command shows the report viewer and forwards to it;
// the list of open reports under the menu follows the open-report list.

#include "app/graphics/MasterGraphControl.h"
#include "app/risk/ProgramRiskBridge.h"
#include "app/reports/modAddToReport.h"
#include "app/ui/forms/reports/frmEditHTMLReport.h"
#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/dataentry/frmStatisticsDisplay.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/logic/mainwindow/PictureCommands.h"
#include "platform/ui/EditableGrid.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mainwindow/RuleControls.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// ConnectReportsMenu, SetupReportNameItems and ReportNameMenuItem find the list's items by this
// object name alone, so item 3 must be called exactly "mnuReportName(3)" wherever it is made.
QString ReportNameObjectName(int index) { return QStringLiteral("mnuReportName(%1)").arg(index); }

// The search goes through the children of the window at all depths and gives null while no such
// menu exists, which the callers test for.
QMenu* ReportsMenu(const frmTheMainForm& main) { return main.findChild<QMenu*>(QStringLiteral("mnureportsItems")); }

// A check item's click has flipped its mark already; the command decides the mark itself.
void Undo(QAction* item, bool checked)
{
    // Qt flips a checkable action before it emits triggered, so the mark before the click was the
    // opposite of the argument: a click on an unmarked item arrives with true and is set back to
    // false. Signals are blocked so that putting the mark back is not announced as another change.
    const QSignalBlocker blocker(item);
    item->setChecked(!checked);
}

} // namespace

// Null means that the menu or the item does not exist. The loops below use that null to find the
// end of the list, so the item numbers must run on without a gap.
QAction* frmTheMainForm::ReportNameMenuItem(int index) const
{
    QMenu* menu = ReportsMenu(*this);
    return menu ? menu->findChild<QAction*>(ReportNameObjectName(index), Qt::FindDirectChildrenOnly) : nullptr;
}

// Each call adds connections and separators without looking for earlier ones, so a second call
// would make one click run its command twice.
void frmTheMainForm::ConnectReportsMenu()
{
    QMenu* menu = ReportsMenu(*this);
    if (!menu)
        return;
    // Connects the item if the menu has it and hands it back, or null, so that the separators are
    // only placed next to items that exist.
    const auto bind = [this](const char* name, void (frmTheMainForm::*command)()) {
        if (QAction* item = MenuItem(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, command);
        return MenuItem(QString::fromLatin1(name));
    };
    bind("mnuNewReport", &frmTheMainForm::mnuNewReport_Click);
    bind("mnuOpenReport", &frmTheMainForm::mnuOpenReport_Click);
    bind("mnuSaveReport", &frmTheMainForm::mnuSaveReport_Click);
    QAction* saveAll = bind("mnuSaveAllReports", &frmTheMainForm::mnuSaveAllReports_Click);
    QAction* close = bind("mnuCloseReport", &frmTheMainForm::mnuCloseReport_Click);
    QAction* update = bind("mnuUpdateReportWindow", &frmTheMainForm::mnuUpdateReportWindow_Click);
    bind("mnuPrintReport", &frmTheMainForm::mnuPrintReport_Click);
    // Close Report stands apart from the saves, and the window commands from it.
    if (saveAll && close)
        menu->insertSeparator(close);
    if (close && update)
        menu->insertSeparator(update);

    if (QAction* show = MenuItem(QStringLiteral("NoteBookMenu"))) {
        show->setCheckable(true);
        // NoteBookMenu_Click flips the mark itself. Without Undo the two flips would cancel out: a
        // click on the unmarked item would arrive marked, be unmarked again and close the viewer
        // instead of showing it.
        connect(show, &QAction::triggered, this, [this, show](bool checked) {
            Undo(show, checked);
            NoteBookMenu_Click();
        });
    }
    if (QAction* separator = MenuItem(QStringLiteral("mnuReportNameSeparator")))
        separator->setVisible(false);
    // Item 0 gets no command, as SetupReportNameItems keeps it hidden. Items from
    // ReportNameItemCount on are connected where they are created.
    for (int i = 1; i < uilogic::ReportNameItemCount; ++i) {
        if (QAction* item = ReportNameMenuItem(i))
            connect(item, &QAction::triggered, this, [this, item, i](bool checked) {
                // mnuReportName_Click returns early for a marked item, so the mark Qt has just set
                // must be gone first, or choosing another report would do nothing.
                Undo(item, checked);
                mnuReportName_Click(i);
            });
    }
    // The rule pass knows the first items only; those the list has grown beyond follow the
    // same rule whenever the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        // The first item stands for the whole list: if it is hidden, the items beyond the first
        // ones are hidden and disabled too, whatever the number of reports.
        const QAction* first = ReportNameMenuItem(1);
        const bool listed = first && first->isVisible();
        const auto& reports = State().OpenReportList;
        const long n = reports ? reports->alNumberOfReports : 0;
        const long current = reports ? reports->alReportId : 0;
        // The loop ends at the first number without an item. Items left over from a longer list
        // are still visited, and i <= n hides them.
        for (int i = uilogic::ReportNameItemCount; QAction* item = ReportNameMenuItem(i); ++i) {
            item->setVisible(listed && i <= n);
            item->setEnabled(listed && i <= n);
            item->setChecked(i == current);
        }
    });
}

// Brings the menu items in line with the open-report list. Items are added when the list outgrows
// them and never removed, only hidden: with 12 items and 9 reports, items 10 to 12 stay in the
// menu unseen and are used again when the list grows.
void frmTheMainForm::SetupReportNameItems()
{
    QMenu* menu = ReportsMenu(*this);
    if (!menu)
        return;
    const auto& reports = State().OpenReportList;
    const long n = reports ? reports->alNumberOfReports : 0;
    int last = 0;
    // Counts the items from 1 upwards, so that only the missing ones are created and no item is
    // connected twice.
    while (ReportNameMenuItem(last + 1))
        ++last;
    for (int i = last + 1; i <= n; ++i) {
        QAction* item = menu->addAction(QStringLiteral("Report Name"));
        item->setObjectName(ReportNameObjectName(i));
        item->setCheckable(true);
        // The number is captured by value and stays with the item for good; the report it opens is
        // whichever one holds that place in the list at the time of the click.
        connect(item, &QAction::triggered, this, [this, item, i](bool checked) {
            Undo(item, checked);
            mnuReportName_Click(i);
        });
        last = i;
    }
    for (int i = 1; i <= last; ++i)
        ReportNameMenuItem(i)->setVisible(false);
    // The loop above has made every item up to n, so the lookup needs no null test here.
    for (int i = 1; i <= n; ++i) {
        QAction* item = ReportNameMenuItem(i);
        item->setText(reports->asHTMLReportNames(i));
        item->setVisible(true);
    }
    if (QAction* item = ReportNameMenuItem(0))
        item->setVisible(false);
    if (QAction* separator = MenuItem(QStringLiteral("mnuReportNameSeparator")))
        separator->setVisible(n > 0);
}

// Marks the item of the given report and unmarks the others; a number outside 1 to n, such as 0,
// leaves no mark. Setting a mark from code does not emit triggered, so no report command runs.
void frmTheMainForm::SetTheCheckPropertyOnReportNames(long alReportId)
{
    const auto& reports = State().OpenReportList;
    const long n = reports ? reports->alNumberOfReports : 0;
    for (int i = 1; i <= n; ++i) {
        QAction* item = ReportNameMenuItem(i);
        // The list can be longer than the menu until SetupReportNameItems has run.
        if (!item)
            break;
        item->setEnabled(true);
        item->setChecked(i == alReportId);
    }
}

void frmTheMainForm::ShowTheReportViewer()
{
    frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded();
    const bool made = !viewer;
    if (made) {
        viewer = new frmEditHTMLReport;
        // The viewer is created without a parent; addSubWindow wraps it in a subwindow, which
        // becomes its parent and is the frame that is sized, moved and raised.
        QMdiSubWindow* frame = m_mdiArea->addSubWindow(viewer);
        // At the top left of the frame's client area, as large as designed where it fits.
        const QSize client = m_mdiArea->viewport()->size();
        // The larger of hint and viewer size, cut to the client area: a hint of 300 x 200, a
        // viewer of 800 x 600 and an area of 700 x 500 give 700 x 500. While the area is still
        // empty the viewer's own size is the limit, so the frame does not shrink to nothing.
        frame->resize(frame->sizeHint().expandedTo(viewer->size()).boundedTo(client.isEmpty() ? viewer->size() : client));
        frame->move(0, 0);
        // From here on Loaded() finds this viewer, so the next call reuses it, and ShownViewer
        // relies on it as well.
        frmEditHTMLReport::HoldInState(viewer);
    }
    QWidget* frame = viewer->parentWidget() ? viewer->parentWidget() : viewer;
    // Frame and viewer are shown separately because showing a parent does not bring back a child
    // that was hidden explicitly.
    frame->show();
    viewer->show();
    frame->raise();
    // Shown first, the page is laid out once, at the size it is shown at.
    if (made)
        viewer->Load();
}

void frmTheMainForm::NoteBookMenu_Click()
{
    QAction* show = MenuItem(QStringLiteral("NoteBookMenu"));
    if (!show)
        return;
    // The mark is flipped first and then decides the action, so each call switches between showing
    // and closing. Callers who want the viewer shown must check the mark beforehand.
    show->setChecked(!show->isChecked());
    if (show->isChecked())
        ShowTheReportViewer();
    else if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
        viewer->CloseReportViewer();
    ControlMenuAndToolBarPropertiesOfMainForm();
}

namespace {

// Every Reports command starts the same way: the viewer is to be seen.
frmEditHTMLReport& ShownViewer(frmTheMainForm& main)
{
    // The mark is set directly and not through NoteBookMenu_Click, which would close a viewer that
    // is already shown.
    if (QAction* show = main.MenuItem(QStringLiteral("NoteBookMenu")))
        show->setChecked(true);
    main.ShowTheReportViewer();
    // The state must hold the viewer by now, which ShowTheReportViewer sees to; the result is
    // dereferenced without a test.
    return *frmEditHTMLReport::Loaded();
}

} // namespace

void frmTheMainForm::mnuNewReport_Click() { ShownViewer(*this).mnuNewReport_Click(); }

void frmTheMainForm::mnuOpenReport_Click() { ShownViewer(*this).mnuOpenReport_Click(); }

void frmTheMainForm::mnuSaveReport_Click() { ShownViewer(*this).mnuSaveReport_Click(); }

void frmTheMainForm::mnuSaveAllReports_Click() { ShownViewer(*this).mnuSaveAll_Click(); }

void frmTheMainForm::mnuCloseReport_Click() { ShownViewer(*this).mnuCloseReport_Click(); }

void frmTheMainForm::mnuUpdateReportWindow_Click() { ShownViewer(*this).mnuUpdateReport_Click(); }

void frmTheMainForm::mnuPrintReport_Click() { ShownViewer(*this).mnuPrintReport_Click(); }

void frmTheMainForm::mnuReportName_Click(int index)
{
    // The marked report is the current one, so choosing it again does nothing, not even bring the
    // viewer forward.
    const QAction* item = ReportNameMenuItem(index);
    if (item && item->isChecked())
        return;
    ShownViewer(*this).mnuReportName_Click(index);
    ControlMenuAndToolBarPropertiesOfMainForm();
}

namespace {

// "Add to Report" of the main toolbar: the picture shown goes to a report through the
// documentation trackers, and the viewer shows the report appended to.
class PictureReportsOfMain : public uilogic::PictureReports {
public:
    explicit PictureReportsOfMain(frmTheMainForm& main) : m_main(main) {}

    void AddResultToReport(const QString& key, uilogic::ReportPicture picture) override
    {
        ProgramState& s = State();
        // Both the report list and the documentation objects are dereferenced below; if either is
        // absent the command ends without adding anything.
        if (!Ready(s))
            return;
        modHTMLDocumenter::AddResultToReport(key, *s.OpenReportList, *s.DocumentationObjects, Picture(picture),
                                             m_main.MapWindow(), Services());
    }
    void AddBayesianMapToReport(const QString& key, uilogic::ReportPicture twoDimensional,
                                uilogic::ReportPicture threeDimensional) override
    {
        ProgramState& s = State();
        if (!Ready(s))
            return;
        modHTMLDocumenter::AddBayesianMapToReport(key, *s.OpenReportList, *s.DocumentationObjects,
                                                  Picture(twoDimensional), Picture(threeDimensional),
                                                  m_main.MapWindow(), Services());
    }
    void AddPriorMapToReport(const QString& key, uilogic::ReportPicture twoDimensional,
                             uilogic::ReportPicture threeDimensional) override
    {
        ProgramState& s = State();
        if (!Ready(s))
            return;
        modHTMLDocumenter::AddPriorMapToReport(key, *s.OpenReportList, *s.DocumentationObjects,
                                               Picture(twoDimensional), Picture(threeDimensional), m_main.MapWindow(),
                                               Services());
    }
    void AddCorrelationPlotToReport(const QString& key, uilogic::ReportPicture picture) override
    {
        ProgramState& s = State();
        if (!Ready(s))
            return;
        modHTMLDocumenter::AddCorrelationPlotToReport(key, *s.OpenReportList, *s.DocumentationObjects,
                                                      Picture(picture), nullptr, m_main.MapWindow(), Services());
    }
    bool mnuNewReport_Click() override
    {
        m_main.mnuNewReport_Click();
        const ProgramState& s = State();
        // Tells whether any report is open after the command, not whether one was added: with two
        // reports open beforehand and none added, the answer is still true.
        return s.OpenReportList && s.OpenReportList->alNumberOfReports > 0;
    }
    bool ReportViewerIsShown() override
    {
        const QAction* item = m_main.MenuItem(QStringLiteral("NoteBookMenu"));
        return item && item->isChecked();
    }
    void NoteBookMenu_Click() override { m_main.NoteBookMenu_Click(); }

    // The information window's grid, with no calling window; the viewer shows the report after.
    // A grid window's table: "InformationTable" of the information window, "StatisticalTable"
    // of the statistics window.
    void AddGridToReport(const QString& key, ui::EditableGrid& grid)
    {
        ProgramState& s = State();
        if (!Ready(s))
            return;
        modHTMLDocumenter::AddResultToReport(key, *s.OpenReportList,
                                             *s.DocumentationObjects, &grid, nullptr, Services());
        // NoteBookMenu_Click toggles, so it is called only while the viewer is not marked as
        // shown; otherwise it would close the viewer.
        if (!ReportViewerIsShown())
            NoteBookMenu_Click();
    }

private:
    static bool Ready(const ProgramState& s) { return s.OpenReportList && s.DocumentationObjects; }

    // Turns the kind of picture into the object that holds it, or null when there is no map window
    // or no picture is wanted.
    QObject* Picture(uilogic::ReportPicture picture) const
    {
        switch (picture) {
        case uilogic::ReportPicture::TwoDimensional:
            return m_main.MapWindow() ? static_cast<QObject*>(m_main.MapWindow()->GraphicsPictureBox()) : nullptr;
        case uilogic::ReportPicture::ThreeDimensional:
            // The scene of the map window's 3-D view; none (and no picture number taken) where
            // the viewer cannot show one.
            return m_main.MapWindow() && m_main.Drawing().ThreeDViewer()
                       ? static_cast<QObject*>(m_main.MapWindow()->pbxToDrawOn())
                       : nullptr;
        case uilogic::ReportPicture::None:
            break;
        }
        return nullptr;
    }

    // Built anew for each command, so that the viewer is the one loaded at that moment, or null.
    // The functions and the risk pointer refer to this object and must not be used after it is
    // gone.
    modHTMLDocumenter::ReportServices Services()
    {
        modHTMLDocumenter::ReportServices services;
        services.MapWindowCaption = [this] { return m_main.MapWindow() ? m_main.MapWindow()->windowTitle() : QString(); };
        services.Risk = &m_risk;
        services.ViewerSource = frmEditHTMLReport::Loaded();
        // The viewer is looked up when the function is called, not when it is made, so one loaded
        // in the meantime is found and a missing one is passed over.
        services.ShowReport = [](long report) {
            if (frmEditHTMLReport* viewer = frmEditHTMLReport::Loaded())
                viewer->Commands().ReloadReport(report);
        };
        return services;
    }

    frmTheMainForm& m_main;
    ProgramRiskBridge m_risk;
};

} // namespace

void frmTheMainForm::ConnectPictureReports()
{
    auto reports = std::make_shared<PictureReportsOfMain>(*this);
    m_pictureReports = reports;
    // This is a plain pointer that keeps nothing alive; it stays valid only as long as
    // m_pictureReports holds the object.
    PictureCommandParts().Reports = reports.get();
    // The grid windows' callbacks are set through static functions and can outlast this window.
    // They hold the object weakly, so once it is gone a call does nothing.
    std::weak_ptr<PictureReportsOfMain> held = reports;
    frmInfoGrid::SetAddToReport([held](ui::EditableGrid& grid) {
        if (const auto r = held.lock())
            r->AddGridToReport(QStringLiteral("InformationTable"), grid);
    });
    frmStatisticsDisplay::SetAddToReport([held](ui::EditableGrid& grid) {
        if (const auto r = held.lock())
            r->AddGridToReport(QStringLiteral("StatisticalTable"), grid);
    });
}
