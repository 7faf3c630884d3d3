#pragma once

#include "app/ui/forms/dataentry/modPointInformationGrid.h"
#include "app/workspace/query/clsDuplicatesData.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QDialog>

namespace ui {
class EditableGrid;
}

// "Pooled Data Point": for one location of the pooled item of the current medium, the
// sample of each included contaminant of the medium found there, one row per contaminant,
// a duplicate group standing as its pooled value (blue). A click on such a row opens the
// "Duplicate Data" window of the group. The window keeps what that click needs.
class frmShowPooledDataPointInformation : public QDialog {
    Q_OBJECT
public:
    explicit frmShowPooledDataPointInformation(QWidget* parent = nullptr);

    // Fills the grid for the location and shows the window modally.
    void ShowPooledDataPointNew(dao::Database& db, const modPointInformationGrid::PointInformationContext& context,
                                double easting, double northing, double depth,
                                const clsDuplicatesData& globalDuplicates);
    // The same filling, without showing the window. The window's own duplicates object takes
    // the global reduction and value options; the global object is left as it was.
    void FillPooledDataPoint(dao::Database& db, const modPointInformationGrid::PointInformationContext& context,
                             double easting, double northing, double depth,
                             const clsDuplicatesData& globalDuplicates);

    ui::EditableGrid* Grid() const { return m_grid; }
    const clsDuplicatesData& RowDuplicates() const { return m_rowDuplicates; }
    // The contaminant shown in data row r (from 0).
    long RowContaminant(long r) const { return m_rowContaminants(r); }

    // A click on a grid cell: on a data row of a duplicate group, a new "Duplicate Data"
    // window for that group is shown modally. Returns whether one was.
    bool Grid_Click(int gridRow, int gridCol);

private:
    ui::EditableGrid* m_grid;
    dao::Database m_database;
    modPointInformationGrid::PointInformationContext m_context;
    clsDuplicatesData m_rowDuplicates;
    runtime::Array1<long> m_rowContaminants;
};
