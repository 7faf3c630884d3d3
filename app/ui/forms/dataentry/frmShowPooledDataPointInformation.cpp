/*
 * Lists the samples found at one picked point and opens the duplicate window for a clicked row
 * that belongs to a group. FillPooledDataPoint stores the database, the context and the per-row
 * duplicate and contaminant data, which Grid_Click reads later, so filling must come before any
 * click.
 */
#include "app/ui/forms/dataentry/frmShowPooledDataPointInformation.h"

#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/EditableGrid.h"

#include <QVBoxLayout>

frmShowPooledDataPointInformation::frmShowPooledDataPointInformation(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmShowPooledDataPointInformation");
    setWindowTitle("Pooled Data Point");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::EditableGrid;
    m_grid->setObjectName("Grid");
    layout->addWidget(m_grid);
    connect(m_grid, &ui::EditableGrid::cellClicked, this, [this](int row, int col) { Grid_Click(row, col); });
    resize(555, 235);
    modMiscellaneousCode::CenterTheForm(this);
}

void frmShowPooledDataPointInformation::FillPooledDataPoint(
    dao::Database& db, const modPointInformationGrid::PointInformationContext& context, double easting,
    double northing, double depth, const clsDuplicatesData& globalDuplicates)
{
    m_database = db;
    m_context = context;
    // Starts afresh so that groups from an earlier filling do not linger. Just the two options are
    // taken over from globalDuplicates; the groups are indexed by this grid's own rows.
    m_rowDuplicates = clsDuplicatesData();
    m_rowDuplicates.setDuplicateReductionOption(globalDuplicates.DuplicateReductionOption());
    m_rowDuplicates.setValueOption(globalDuplicates.ValueOption());
    modPointInformationGrid::PrepareGridColumns(db, *m_grid);
    modPointInformationGrid::FillPointInformationGrid(db, m_context,
                                                      modPointInformationGrid::PickedPoints::One(easting, northing, depth),
                                                      m_rowDuplicates, m_rowContaminants, *m_grid);
    m_grid->resizeColumnsToContents();
}

void frmShowPooledDataPointInformation::ShowPooledDataPointNew(
    dao::Database& db, const modPointInformationGrid::PointInformationContext& context, double easting,
    double northing, double depth, const clsDuplicatesData& globalDuplicates)
{
    FillPooledDataPoint(db, context, easting, northing, depth, globalDuplicates);
    exec();
}

bool frmShowPooledDataPointInformation::Grid_Click(int gridRow, int gridCol)
{
    // Turns a grid row into a data row counted from 0: with one fixed row, grid row 3 is data row
    // 2. A click on the headings gives a negative r and is refused below, before r is used as an
    // index.
    const int r = gridRow - m_grid->FixedRows();
    const int filled = m_grid->Rows() - m_grid->FixedRows();
    if (r < 0 || r >= filled || gridCol < 0 || gridCol >= m_grid->Cols())
        return false;
    // An ID of 0 or less means the row has no duplicate group to show.
    if (m_rowDuplicates.DuplicateID(r) <= 0)
        return false;
    frmShowDuplicateData window(this);
    // Passes the row's own contaminant and no whereClause, so the criteria are built for that
    // contaminant. The call returns once the window is closed.
    window.ShowDuplicateData(m_database, r, m_context.MediaData, m_context.NumberOfContaminants,
                             m_rowContaminants(r), m_context.QueryParameters, m_context.Layout, m_rowDuplicates);
    return true;
}
