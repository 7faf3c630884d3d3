/*
 * Lists the data behind the current picture in a grid and sends that list to printer, file,
 * clipboard, Excel or report. InformationRetrieval picks sample rows or block rows from the
 * picture's content code. For sample rows, m_rowDuplicates and m_rowChemicalIds run parallel to
 * the grid, counted from 0 below the caption, so that a click can find the duplicates behind a
 * row. The list on screen ends in empty rows counted by m_emptyRowsShown, which the toolbar
 * commands take off while they run.
 */
#include "app/ui/forms/dataentry/frmInfoGrid.h"

#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "app/ui/forms/dataentry/modPointInformationGrid.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/query/modSelectedDataLayout.h"
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Marks a block without a value. It is compared for exact equality, so only this very number shows
// as "Not Estimated".
constexpr double kNotEstimated = -1E+20;

// One hook shared by all windows of this class, created at first use and empty until
// SetAddToReport fills it.
std::function<void(ui::EditableGrid&)>& AddToReportHook()
{
    static std::function<void(ui::EditableGrid&)> hook;
    return hook;
}

// These content codes list samples, those of IsBlockPicture list blocks; the two sets do not
// overlap, and a code in neither leaves the grid unfilled.
bool IsDataPicture(long content) { return content == 1 || content == 7 || (content >= 18 && content <= 20); }

bool IsBlockPicture(long content)
{
    return content == 8 || content == 9 || content == 10 || content == 14 || content == 17
           || (content >= 23 && content <= 31);
}

QString Number(double value) { return runtime::GeneralNumberText(value); }

// Data rows are counted from 0 below the caption row.
void SetDataRows(ui::EditableGrid& grid, int rows) { grid.SetRows(rows + 1); }
int DataRows(const ui::EditableGrid& grid) { return grid.Rows() - 1; }

// While an output of the window runs, the empty rows that end its list on screen are not part
// of the grid, so the copy, file, printout, workbook and report hold the listed rows alone.
// The grid is not repainted meanwhile (a file dialog may be open over it).
class ListedRowsOnly {
public:
    // Takes off at most emptyRows rows from the bottom, and only while they hold no text. A
    // caption, 5 samples and 1 empty row make 7 rows, which become 6 for as long as this object
    // lives.
    ListedRowsOnly(ui::EditableGrid& grid, int emptyRows) : grid_(grid), rows_(grid.Rows())
    {
        int trimmed = rows_;
        // Stops at the fixed rows, so the caption survives even when the list has nothing in it.
        while (emptyRows-- > 0 && trimmed > grid.FixedRows() && RowIsEmpty(trimmed - 1))
            --trimmed;
        // With nothing to trim, the grid is left alone and the destructor has nothing to restore.
        if (trimmed == rows_)
            return;
        trimmed_ = true;
        grid_.setUpdatesEnabled(false);
        grid_.SetRows(trimmed);
    }
    // Also runs when an output throws, so the screen gets its rows back in that case too.
    ~ListedRowsOnly()
    {
        if (!trimmed_)
            return;
        // The rows come back empty, which loses nothing because only rows without text were
        // removed.
        grid_.SetRows(rows_);
        grid_.setUpdatesEnabled(true);
    }
    // A second copy would restore the same grid twice.
    ListedRowsOnly(const ListedRowsOnly&) = delete;
    ListedRowsOnly& operator=(const ListedRowsOnly&) = delete;

private:
    bool RowIsEmpty(int row) const
    {
        for (int c = 0; c < grid_.Cols(); ++c)
            if (!grid_.TextMatrix(row, c).isEmpty())
                return false;
        return true;
    }
    ui::EditableGrid& grid_;
    // The row count before trimming, which the destructor sets again.
    const int rows_;
    bool trimmed_ = false;
};

} // namespace

frmInfoGrid::frmInfoGrid(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmInfoGrid");
    setWindowTitle("Database Retrieval");
    setModal(true);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("Toolbar1");
    const std::pair<const char*, const char*> buttons[] = {{"PrintTool", "Print"},
                                                           {"CopyToFloppyTool", "Copy to File"},
                                                           {"AddToReport", "Add to Report"},
                                                           {"copy", "Copy To Clipboard"},
                                                           {"excel", "Export to Excel"}};
    for (const auto& [key, tip] : buttons) {
        QAction* action = m_toolbar->addAction(tip);
        // The key is both the name ToolbarButton searches by and the command Toolbar1_ButtonClick
        // compares with, so a change must be made in all these places.
        action->setObjectName(key);
        action->setToolTip(tip);
        // The handler runs long after this loop, so it captures a string of its own.
        const QString k = key;
        connect(action, &QAction::triggered, this, [this, k] { Toolbar1_ButtonClick(k); });
    }
    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName("Grid");
    // Row 0 holds the captions, which is why data rows start at grid row 1 throughout.
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(0);
    m_grid->SetRows(1);
    connect(m_grid, &ui::EditableGrid::cellClicked, this, &frmInfoGrid::Grid_Click);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_grid);
    resize(720, 360);
    // Looked up once, here: the hook must be set before the window is built for the button to
    // appear.
    ToolbarButton("AddToReport")->setVisible(bool(AddToReportHook()));
    modMiscellaneousCode::CenterTheForm(this);
}

frmInfoGrid::~frmInfoGrid() = default;

void frmInfoGrid::SetAddToReport(std::function<void(ui::EditableGrid&)> addToReport)
{
    AddToReportHook() = std::move(addToReport);
}

QAction* frmInfoGrid::ToolbarButton(const QString& key) const
{
    return ui::ActionNamed(*m_toolbar, key);
}

void frmInfoGrid::ShowInformation()
{
    const ProgramState& s = State();
    // A missing report list counts as no reports, and the button is then visible but disabled.
    const long reports = s.OpenReportList ? s.OpenReportList->alNumberOfReports : 0;
    ToolbarButton("AddToReport")->setEnabled(reports > 0);
    // The grid is filled before the window opens, so a failure here reaches the caller without an
    // empty window being shown.
    InformationRetrieval();
    exec();
}

void frmInfoGrid::InformationRetrieval()
{
    ProgramState& s = State();
    // A fresh record for the rows of this list. It takes over the two options of the program's
    // duplicates data, if there is any, but numbers its entries by grid row instead of by sample.
    m_rowDuplicates = std::make_unique<clsDuplicatesData>();
    if (s.DuplicatesData) {
        m_rowDuplicates->setDuplicateReductionOption(s.DuplicatesData->DuplicateReductionOption());
        m_rowDuplicates->setValueOption(s.DuplicatesData->ValueOption());
    }
    m_rowChemicalIds = runtime::Array1<long>(0, 0);
    // Reset here because a picture of neither kind returns below without setting it.
    m_emptyRowsShown = 0;
    setWindowTitle("Information Retrieval");
    if (IsDataPicture(s.PictureContent))
        FillSampleRows(s);
    else if (IsBlockPicture(s.PictureContent))
        FillBlockRows(s);
    else
        return;
    // Each column takes the room of its widest text, known from the filling: the printout
    // follows these widths, and a value given too little room there would lose digits.
    m_grid->FitColumnsToWidestTexts();
}

// Works in two ways. An index past the last contaminant hands the whole filling to
// modPointInformationGrid. Otherwise the included samples are listed in order: those with a table
// key are gathered and read from the table in one query, the others are written straight from the
// program's arrays.
void frmInfoGrid::FillSampleRows(ProgramState& s)
{
    dao::Database& db = s.WorkspaceDatabase;
    const SelectedDataLayout layout = SelectedDataLayout::FromState(s);
    ui::EditableGrid& grid = *m_grid;
    modPointInformationGrid::PrepareGridColumns(db, grid);
    const int shown = grid.Cols();
    const long current = s.CurrentContaminantIndex;
    // The list ends with one empty row.
    m_emptyRowsShown = 1;

    if (current > s.NumberOfContaminants) {
        modPointInformationGrid::PickedPoints points;
        points.Count = s.NumberOfData;
        points.Flags = s.DataIsIncluded;
        points.Eastings = s.DataX;
        points.Northings = s.DataY;
        points.Depths = s.DataZ;
        modPointInformationGrid::FillPointInformationGrid(
            db, modPointInformationGrid::PointInformationContext::FromState(s), points, *m_rowDuplicates,
            m_rowChemicalIds, grid);
        // The filling sized the grid for its own rows, so the empty one is added afterwards: 5
        // data rows become 6.
        SetDataRows(grid, DataRows(grid) + m_emptyRowsShown);
        return;
    }

    // Counted beforehand so that the grid and the parallel arrays are sized once.
    long included = 0;
    for (long i = 1; i <= s.NumberOfData; ++i)
        if (s.DataIsIncluded(i))
            ++included;
    m_rowDuplicates->setNumberOfData(qint32(included));
    // Upper bound included, not included - 1, so the array remains valid when no sample is
    // included.
    m_rowChemicalIds.ReDim(0, included);
    SetDataRows(grid, int(included) + m_emptyRowsShown);

    // The stored samples' rows, by key: read below in one pass of the key's order.
    struct Stored {
        long indexer;
        int row;
    };
    std::vector<Stored> stored;
    // The layout counts columns from 1, the grid from 0.
    auto roleColumn = [&](SelectedDataLayout::Role role) { return int(layout.PrimaryDataColumns(role)) - 1; };
    // Counts listed samples only. If samples 1 and 4 are included, they get r 0 and 1 and the grid
    // rows 1 and 2.
    long r = -1;
    for (long i = 1; i <= s.NumberOfData; ++i) {
        if (!s.DataIsIncluded(i))
            continue;
        ++r;
        m_rowChemicalIds(r) = current;
        const int row = int(r) + 1;
        // A positive key means the sample is a record of the table. It gets duplicate number 0, so
        // a click on its row opens nothing.
        if (s.DataTableIndexer(i) > 0) {
            m_rowDuplicates->setDuplicateID(qint32(r), 0);
            m_rowDuplicates->setDuplicateResolvementID(qint32(r), 0);
            stored.push_back({long(s.DataTableIndexer(i)), row});
            continue;
        }
        // Every cell gets the placeholder first and the known ones are overwritten below, so
        // columns that have no single value for this sample keep it.
        for (int f = 0; f < shown; ++f) {
            grid.SetTextMatrix(row, f, modPointInformationGrid::GroupPlaceholder());
            grid.SetCellForeColor(row, f, modPointInformationGrid::GroupColor());
        }
        grid.SetTextMatrix(row, roleColumn(SelectedDataLayout::NameRole), s.ContaminantNames(current));
        grid.SetTextMatrix(row, roleColumn(SelectedDataLayout::EastingRole), Number(s.DataX(i)));
        grid.SetTextMatrix(row, roleColumn(SelectedDataLayout::NorthingRole), Number(s.DataY(i)));
        // In two dimensions the depth column keeps its placeholder.
        if (s.DataIsThreeDimensional)
            grid.SetTextMatrix(row, roleColumn(SelectedDataLayout::DepthRole), Number(s.DataZ(i)));
        grid.SetTextMatrix(row, roleColumn(SelectedDataLayout::ValueRole), Number(s.DataValues(i)));
        // The program's duplicates data counts samples from 1 and may cover fewer of them than are
        // listed; the row record counts from 0.
        if (s.DuplicatesData && i <= s.DuplicatesData->NumberOfData()) {
            m_rowDuplicates->setDuplicateID(qint32(r), s.DuplicatesData->DuplicateID(qint32(i)));
            m_rowDuplicates->setDuplicateResolvementID(qint32(r), s.DuplicatesData->DuplicateResolvementID(qint32(i)));
        }
    }
    // The query below takes the first and the last key, which an empty list does not have.
    if (stored.empty())
        return;

    // One statement over the keys' span, in key order, met by the wanted keys in the same
    // order: no look-up per sample.
    std::stable_sort(stored.begin(), stored.end(), [](const Stored& a, const Stored& b) { return a.indexer < b.indexer; });
    const QString table = dao::JetSql::bracket("Selected Data");
    const QString key = table + "." + dao::JetSql::bracket("TableIndexer");
    // Reads the whole span between the smallest and the largest key, including records nobody
    // asked for: keys 5, 9 and 30 read everything from 5 to 30.
    dao::Recordset records = db.OpenRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE %2 BETWEEN ? AND ? ORDER BY %2").arg(table, key),
        dao::RecordsetType::ForwardOnly,
        {dao::Value(qint32(stored.front().indexer)), dao::Value(qint32(stored.back().indexer))});
    const int keyField = records.FieldCount() - 1;  // TableIndexer is always the last field
    auto wanted = stored.cbegin();
    // Both sides ascend, so one pass is enough. With wanted keys 5, 9, 9 and records 5, 7, 9,
    // record 5 fills one row, 7 is passed over and 9 fills two rows.
    for (; !records.IsEOF() && wanted != stored.cend(); records.MoveNext()) {
        const long indexer = long(records.Fields(keyField).Value().toLong());
        // Steps over wanted keys that have no record; their rows stay empty.
        while (wanted != stored.cend() && wanted->indexer < indexer)
            ++wanted;
        for (; wanted != stored.cend() && wanted->indexer == indexer; ++wanted)
            for (int f = 0; f < shown; ++f) {
                // A null field leaves its cell empty.
                const dao::Value value = records.Fields(f).Value();
                if (!value.isNull())
                    grid.SetTextMatrix(wanted->row, f, value.toString());
            }
    }
}

// Goes through the blocks twice, first to count those inside and size the grid, then to write
// them. Both passes use the same order and the same test, so the second writes exactly the rows
// counted by the first.
void frmInfoGrid::FillBlockRows(ProgramState& s)
{
    ui::EditableGrid& grid = *m_grid;
    const QStringList captions{"Row", "Column", "Layer", "Easting", "Northing", "Vertical", "Value"};
    grid.SetCols(captions.size());
    grid.SetRows(1);
    // Has to come before the captions, which it would wipe out.
    grid.Clear();
    for (int c = 0; c < captions.size(); ++c)
        grid.SetTextMatrix(0, c, captions[c]);

    const long current = s.CurrentContaminantIndex;
    std::shared_ptr<clsGeospatialParameters> blocks;
    // For this medium the block grid is built from the contaminant's stored definition into an
    // object of its own; other media use the parameters kept in the program's state.
    if (s.MediaData->MediaID() == modProfessionalJudgmentData::kProfessionalJudgmentMedium) {
        blocks = std::make_shared<clsGeospatialParameters>();
        modDatabaseOperations::SetGridFromProfessionalJudgmentDefinition(s.WorkspaceDatabase,
                                                                         s.ContaminantNames(current), *blocks);
    } else {
        blocks = s.GeospatialParameters->Item(QString::number(current));
    }
    const long nx = blocks->NumberOfX(), ny = blocks->NumberOfY(), nz = blocks->NumberOfZ();
    // Blocks are numbered from 1, columns fastest, then rows, then layers. With nx 10 and ny 5,
    // layer 2, row 3, column 4 is 50 + 20 + 4 = 74.
    const auto blockNumber = [&](long layer, long row, long column) {
        return (layer - 1) * nx * ny + (row - 1) * nx + column;
    };
    // A block beyond the end of the flags counts as outside.
    const auto inside = [&](long b) { return b <= s.IncludeFlags.UBound() && s.IncludeFlags(b); };
    long listed = 0;
    for (long layer = 1; layer <= nz; ++layer)
        for (long row = 1; row <= ny; ++row)
            for (long column = 1; column <= nx; ++column)
                listed += inside(blockNumber(layer, row, column)) ? 1 : 0;
    // The list ends with one empty row, two when no block is inside.
    m_emptyRowsShown = listed > 0 ? 1 : 2;
    SetDataRows(grid, int(listed) + m_emptyRowsShown);

    modMiscellaneousCode::CountedStatus status(QStringLiteral("Listing block"), listed);
    int r = 0;
    for (long layer = 1; layer <= nz; ++layer)
        for (long row = 1; row <= ny; ++row)
            for (long column = 1; column <= nx; ++column) {
                const long b = blockNumber(layer, row, column);
                if (!inside(b))
                    continue;
                ++r;
                status.At(r);
                grid.SetTextMatrix(r, 0, QString::number(row));
                grid.SetTextMatrix(r, 1, QString::number(column));
                grid.SetTextMatrix(r, 2, QString::number(layer));
                // The centre of the block: with a start of 100, a size of 20 and column 3 it is 40
                // + 100 + 10 = 150. The next two lines do the same for rows and layers.
                grid.SetTextMatrix(r, 3, Number((column - 1) * blocks->XSize() + blocks->XBegin() + blocks->XSize() / 2));
                grid.SetTextMatrix(r, 4, Number((row - 1) * blocks->YSize() + blocks->yBegin() + blocks->YSize() / 2));
                grid.SetTextMatrix(r, 5, Number((layer - 1) * blocks->ZSize() + blocks->ZBegin() + blocks->ZSize() / 2));
                // The results may be shorter than the block list; a block past their end is shown
                // as not estimated.
                const double value = b <= s.ResultValues.UBound() ? s.ResultValues(b) : kNotEstimated;
                grid.SetTextMatrix(r, 6, value == kNotEstimated ? QStringLiteral("Not Estimated") : Number(value));
            }
}

void frmInfoGrid::Grid_Click(int row, int /*col*/)
{
    ProgramState& s = State();
    // Block lists have no duplicates, and row 0 is the caption.
    if (!IsDataPicture(s.PictureContent) || !m_rowDuplicates || row < 1)
        return;
    const long r = row - 1;
    // Catches the empty row at the end: with 5 samples it is r = 5, one past the last entry.
    if (r >= m_rowDuplicates->NumberOfData() || r > m_rowChemicalIds.UBound())
        return;
    // Numbers of 0 or less mean the row stands for a single sample.
    if (m_rowDuplicates->DuplicateID(qint32(r)) <= 0)
        return;
    frmShowDuplicateData window(this);
    window.ShowDuplicateData(s.WorkspaceDatabase, r, *s.MediaData, s.NumberOfContaminants, m_rowChemicalIds(r),
                             *s.QueryParameters, SelectedDataLayout::FromState(s), *m_rowDuplicates);
}

void frmInfoGrid::Toolbar1_ButtonClick(const QString& key)
{
    ui::EditableGrid& grid = *m_grid;
    // Made before any command and alive until the end of the method, so each output sees the
    // trimmed grid. The Excel range relies on it: 6 rows with 1 caption give the data rows 0 to 4.
    const ListedRowsOnly listed(grid, m_emptyRowsShown);
    if (key == "PrintTool") {
        // Only a printing failure is caught and reported here; other commands let theirs through.
        try {
            modMiscellaneousCode::PrintGridContents(grid);
        } catch (const std::exception&) {
            ui::MsgBox(QStringLiteral("An error occured while printing."));
        }
    } else if (key == "excel")
        modMiscellaneousCode::ExportGridContentsToExcel(grid, 0, grid.Rows() - grid.FixedRows() - 1, 0,
                                                         grid.Cols() - 1);
    else if (key == "CopyToFloppyTool")
        modMiscellaneousCode::WriteGridContentsToFile(grid);
    else if (key == "copy")
        modMiscellaneousCode::CopyGridContentsToClipboard(grid);
    else if (key == "AddToReport" && AddToReportHook())
        AddToReportHook()(grid);
}

void frmInfoGrid::closeEvent(QCloseEvent* event)
{
    // The callback is optional, so an empty one is skipped.
    if (RefreshControlPanel)
        RefreshControlPanel();
    QDialog::closeEvent(event);
}

void ShowInformationWindow(QWidget* parent, const std::function<void()>& showMapWindow,
                           const std::function<void()>& refreshControlPanel)
{
    if (showMapWindow)
        showMapWindow();
    frmInfoGrid window(parent);
    // Has to be set before ShowInformation, which returns only after the window has been closed.
    window.RefreshControlPanel = refreshControlPanel;
    // Covers the filling as well as the time the window is open; the failure's text is shown and
    // the caller goes on as after a normal close.
    try {
        window.ShowInformation();
    } catch (const std::exception& failure) {
        ui::MsgBox(QStringLiteral("An error (%1) occurred while retrieving the information.")
                       .arg(QString::fromUtf8(failure.what())));
    }
}
