#include "app/ui/forms/dataentry/frmStatisticsDisplay.h"

#include "app/ui/forms/dialogs/frmNumberFormat.h"
#include "app/ui/forms/dialogs/frmGeneralMessageForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

std::function<void(ui::EditableGrid&)>& StatisticsReportHook()
{
    static std::function<void(ui::EditableGrid&)> hook;
    return hook;
}

long& FormatStatisticOfProgram()
{
    static long statistic = -1;
    return statistic;
}

// The "Options" items, in the order of the statistics.
const char* const kOptionItems[uilogic::StatisticCount] = {
    "Mean", "Variance", "UCL95", "Range", "Minimum Value", "Maximum Value", "Easting Minimum",
    "Easting Maximum", "Northing Minimum", "Northing Maximum", "Vertical Minimum", "Vertical Maximum",
    "Maximum Detect Easting", "Maximum Detect Northing", "Maximum Detect Vertical", "Maximum Detect Value",
    "Back Transformed Mean", "Back Transformed UCL95", "Back Transformed Variance", "Number of Data",
    "Number of Detects"};

bool IsSelected(int statistic)
{
    const auto& selected = State().StatisticIsSelected;
    return statistic >= selected.LBound() && statistic <= selected.UBound() && selected(statistic);
}

} // namespace

frmStatisticsDisplay::frmStatisticsDisplay(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmStatisticsDisplay");
    setWindowTitle("Statistics");
    setModal(true);
    m_menuBar = new QMenuBar(this);
    QMenu* options = m_menuBar->addMenu("Options");
    options->setObjectName("TopStatisticsMenu");
    for (int i = 1; i <= uilogic::StatisticCount; ++i) {
        QAction* item = options->addAction(kOptionItems[i - 1]);
        item->setObjectName(QStringLiteral("StatisticsMenu%1").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, i] { StatisticsMenu_Click(i); });
        m_items[i - 1] = item;
    }
    QMenu* format = m_menuBar->addMenu("Format");
    format->setObjectName("mnuFormat");
    m_number = format->addAction("Number");
    m_number->setObjectName("mnuNumber");
    connect(m_number, &QAction::triggered, this, &frmStatisticsDisplay::mnuNumber_Click);

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("Toolbar1");
    const std::pair<const char*, const char*> buttons[] = {{"PrintTool", "Print"},
                                                           {"CopyToFloppyTool", "Copy to File"},
                                                           {"AddToReport", "Add To Report"},
                                                           {"copy", "Copy to Clipboard"},
                                                           {"ExportToExcel", "Export To Excel"}};
    for (const auto& [key, text] : buttons) {
        QAction* action = m_toolbar->addAction(text);
        action->setObjectName(key);
        action->setToolTip(text);
        const QString k = key;
        connect(action, &QAction::triggered, this, [this, k] { Toolbar1_ButtonClick(k); });
    }
    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName("SGGrid1");
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    m_grid->SetRows(1);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_grid, &ui::EditableGrid::cellClicked, this, [this](int row, int col) {
        if (row < m_grid->FixedRows())
            HeadingClicked(col);
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &frmStatisticsDisplay::HeadingClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_grid);
    resize(541, 344);
    ToolbarButton("AddToReport")->setVisible(bool(StatisticsReportHook()));
}

frmStatisticsDisplay::~frmStatisticsDisplay() = default;

long frmStatisticsDisplay::FormatStatistic() { return FormatStatisticOfProgram(); }

void frmStatisticsDisplay::SetAddToReport(std::function<void(ui::EditableGrid&)> addToReport)
{
    StatisticsReportHook() = std::move(addToReport);
}

QAction* frmStatisticsDisplay::ToolbarButton(const QString& key) const
{
    return ui::ActionNamed(*m_toolbar, key);
}

void frmStatisticsDisplay::ShowStatistics()
{
    modMiscellaneousCode::CenterTheForm(this);
    const ProgramState& s = State();
    const long reports = s.OpenReportList ? s.OpenReportList->alNumberOfReports : 0;
    ToolbarButton("AddToReport")->setEnabled(reports > 0);
    FillTheGrid();
    exec();
}

void frmStatisticsDisplay::FillTheGrid()
{
    ProgramState& s = State();
    uilogic::StatisticsFilling filling;
    if (m_gridContent == 2) {
        QApplication::restoreOverrideCursor();
        frmGeneralMessageForm progress(parentWidget());
        progress.setWindowTitle("Calculating Statistics");
        progress.lblMessage()->setText("Calculating for each contaminant ...");
        progress.ProgressBar()->setRange(0, 0);
        progress.show();
        filling = uilogic::ComputeStatistics(s, 2, m_table, [&progress](long done, long total) {
            progress.ProgressBar()->setMaximum(int(total));
            if (done % 2 == 0) {
                progress.ProgressBar()->setValue(int(done));
                progress.repaint();
            }
        });
        progress.UnloadMessageBox();
    } else {
        filling = uilogic::ComputeStatistics(s, 1, m_table);
    }
    for (int i = 1; i <= uilogic::StatisticCount; ++i) {
        m_items[i - 1]->setEnabled(filling.OptionsEnabled);
        m_items[i - 1]->setChecked(IsSelected(i));
    }
    WriteResultsToGrid();
}

void frmStatisticsDisplay::WriteResultsToGrid()
{
    const ProgramState& s = State();
    const QStringList captions = uilogic::StatisticsCaptions(s);
    const std::vector<long> items = uilogic::StatisticsRowItems(s, m_gridContent);
    ui::EditableGrid& grid = *m_grid;
    grid.SetRows(1);
    grid.SetCols(int(captions.size()));
    grid.SetRows(1 + int(items.size()));
    for (int col = 0; col < captions.size(); ++col)
        grid.SetTextMatrix(0, col, captions[col]);
    const auto tell = [](const QString& text) { ui::MsgBox(text); };
    for (int r = 0; r < int(items.size()); ++r) {
        std::vector<std::optional<double>> numbers;
        const QStringList cells = uilogic::StatisticsRowCells(s, m_table, items[std::size_t(r)], tell, &numbers);
        for (int col = 0; col < cells.size(); ++col) {
            // A statistic keeps its full value behind the digits shown, for the workbook.
            if (numbers[std::size_t(col)])
                grid.SetCellNumber(1 + r, col, *numbers[std::size_t(col)], cells[col]);
            else
                grid.SetTextMatrix(1 + r, col, cells[col]);
        }
    }
    grid.resizeColumnsToContents();
}

void frmStatisticsDisplay::StatisticsMenu_Click(int statistic)
{
    ProgramState& s = State();
    const bool anyLeft = uilogic::ToggleStatistic(s.StatisticIsSelected, statistic);
    if (!anyLeft)
        ui::MsgBox(uilogic::NoStatisticSelectedText());
    for (int i = 1; i <= uilogic::StatisticCount; ++i)
        m_items[i - 1]->setChecked(IsSelected(i));
    WriteResultsToGrid();
}

void frmStatisticsDisplay::HeadingClicked(int col)
{
    FormatStatisticOfProgram() = uilogic::StatisticOfHeading(State().StatisticIsSelected, col + 1,
                                                             FormatStatisticOfProgram());
}

void frmStatisticsDisplay::mnuNumber_Click()
{
    const long statistic = FormatStatisticOfProgram();
    if (statistic < 1 || statistic > uilogic::StatisticCount)
        return;
    ProgramState& s = State();
    if (s.StatisticalFormats.UBound() < uilogic::StatisticCount)
        s.StatisticalFormats.ReDimPreserve(uilogic::StatisticCount);
    QString format = s.StatisticalFormats(statistic);
    frmNumberFormat dialog(this);
    dialog.ShowNumberFormat(format);
    dialog.UnloadThisForm();
    s.StatisticalFormats(statistic) = format;
    FillTheGrid();
}

void frmStatisticsDisplay::Toolbar1_ButtonClick(const QString& key)
{
    ui::EditableGrid& grid = *m_grid;
    if (key == "PrintTool")
        modMiscellaneousCode::PrintGridContents(grid);
    else if (key == "CopyToFloppyTool")
        modMiscellaneousCode::WriteGridContentsToFile(grid);
    else if (key == "AddToReport" && StatisticsReportHook())
        StatisticsReportHook()(grid);
    else if (key == "copy")
        modMiscellaneousCode::CopyGridContentsToClipboard(grid);
    else if (key == "ExportToExcel")
        modMiscellaneousCode::ExportGridContentsToExcel(grid, 0, grid.Rows() - grid.FixedRows() - 1, 0,
                                                         grid.Cols() - 1);
}

void frmStatisticsDisplay::closeEvent(QCloseEvent* event)
{
    ProgramState& s = State();
    if (s.StatisticIsSelected.UBound() < uilogic::StatisticCount)
        s.StatisticIsSelected.ReDimPreserve(uilogic::StatisticCount);
    for (int i = 1; i <= uilogic::StatisticCount; ++i)
        s.StatisticIsSelected(i) = m_items[i - 1]->isChecked();
    QDialog::closeEvent(event);
}

void StatisticsWindowOfMain::ShowStatistics(long gridContent)
{
    if (m_showMapWindow)
        m_showMapWindow();
    frmStatisticsDisplay window(m_parent);
    window.SetGridContent(gridContent);
    try {
        window.ShowStatistics();
    } catch (const std::exception& failure) {
        ui::MsgBox(QStringLiteral("An error (%1) occurred while calculating the statistics.")
                       .arg(QString::fromUtf8(failure.what())));
    }
}
