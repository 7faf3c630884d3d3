/*
 * Creates the table of professional-judgement definitions and turns a stored definition into the
 * geometry of a block grid. The definition is read by name into locals, block sizes are worked out
 * from the extent and the counts, and only then is the grid written. The creating procedure raises
 * its failures, so the status it returns is always a success.
 */
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "app/workspace/tables/modTableBuilder.h"

namespace modDatabaseOperations {

TableStatus CreateProfessionalJudgmentManagerTable(dao::Database& db)
{
    using namespace modTableBuilder;
    db.TableDefs().Append(DefineTable(QStringLiteral("Professional Judgment Manager"),
                                      {TextField(QStringLiteral("Name"), true), DoubleField(QStringLiteral("Threshold")),
                                       DoubleField(QStringLiteral("EastingMinimum")),
                                       DoubleField(QStringLiteral("EastingMaximum")),
                                       DoubleField(QStringLiteral("NorthingMinimum")),
                                       DoubleField(QStringLiteral("NorthingMaximum")),
                                       DoubleField(QStringLiteral("VerticalMinimum")),
                                       DoubleField(QStringLiteral("VerticalMaximum")),
                                       LongField(QStringLiteral("EastingBlockResolution")),
                                       LongField(QStringLiteral("NorthingBlockResolution")),
                                       LongField(QStringLiteral("VerticalBlockResolution"))},
                                      QString()));
    return {};
}

void SetGridFromProfessionalJudgmentDefinition(dao::Database& db, const QString& dataSetName,
                                               clsGeospatialParameters& grid)
{
    clsDataSpatialExtent extent;
    qint32 nx = 0;
    qint32 ny = 0;
    qint32 nz = 0;
    double threshold = 0;
    modProfessionalJudgmentDefinitions::ReadProfessionalJudgmentDefinition(db, dataSetName, extent, nx, ny, nz,
                                                                           threshold);
    // Must come before the divisions: dividing a double by a zero count raises nothing but gives
    // infinity or NaN, which would then be set as a block size.
    if (nx == 0 || ny == 0 || nz == 0)
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
    // The range is a double, so the division keeps fractions. Eastings 100 to 500 over 8 blocks
    // give a size of 50.
    const double xSize = (extent.EastingMaximum() - extent.EastingMinimum()) / nx;
    const double ySize = (extent.NorthingMaximum() - extent.NorthingMinimum()) / ny;
    const double zSize = (extent.VerticalMaximum() - extent.VerticalMinimum()) / nz;

    // The grid is changed only from here on, after the reading and the zero test, the steps that
    // can refuse a definition.
    grid.setNumberOfX(nx);
    grid.setNumberOfY(ny);
    grid.setNumberOfZ(nz);
    grid.setXSize(xSize);
    grid.setYSize(ySize);
    grid.setZSize(zSize);
    // The grid begins at the edge of the extent, not at the centre of the first block, so that
    // count times size ends at the maximum: 100 + 8 * 50 = 500.
    grid.setXBegin(extent.EastingMinimum());
    grid.setyBegin(extent.NorthingMinimum());
    grid.setZBegin(extent.VerticalMinimum());
}

}  // namespace modDatabaseOperations
