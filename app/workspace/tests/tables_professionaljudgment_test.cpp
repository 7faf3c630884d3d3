/*
 * Keeps named block definitions, each with a threshold, a spatial extent and a block count per
 * axis, in one manager table and turns them into grid parameters. Names are compared without
 * regard to case, and apostrophes in them must survive the queries. Creating the table reports
 * through a TableStatus or throws, whereas the reading calls throw. A call that fails must leave
 * the caller's extent, counts and grid as they were.
 */
#include "app/workspace/tables/modDatabaseOperations_ProfessionalJudgment.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/workspace/query/clsDataSpatialExtent.h"
#include "app/workspace/tables/modProfessionalJudgmentDefinitions.h"
#include "app/workspace/tests/DisplayTablesFixture.h"

#include <optional>

using namespace modDatabaseOperations;
using namespace modProfessionalJudgmentDefinitions;

namespace {

// Arguments go in pairs of minimum and maximum, for easting, northing and vertical in that order.
clsDataSpatialExtent Extent(double e0, double e1, double n0, double n1, double v0, double v1)
{
    clsDataSpatialExtent x;
    x.setEastingMinimum(e0);
    x.setEastingMaximum(e1);
    x.setNorthingMinimum(n0);
    x.setNorthingMaximum(n1);
    x.setVerticalMinimum(v0);
    x.setVerticalMaximum(v1);
    return x;
}

// The manager table exists before each test body runs, so a further create call meets an existing
// table.
struct ProfessionalJudgmentTables : DisplayTablesFixture {
    ProfessionalJudgmentTables()
    {
        EXPECT_TRUE(CreateProfessionalJudgmentManagerTable(db).ok());
    }
};

TEST_F(ProfessionalJudgmentTables, EmptyTableWithFieldsInOrder)
{
    const dao::TableDef table = db.TableDefs().Item("Professional Judgment Manager");
    ASSERT_EQ(table.Fields().size(), 11u);
    EXPECT_EQ(table.Fields()[0].Name(), "Name");
    EXPECT_EQ(table.Fields()[1].Name(), "Threshold");
    EXPECT_EQ(table.Fields()[8].Name(), "EastingBlockResolution");
    EXPECT_EQ(table.Fields()[10].Type(), dao::FieldType::Long);
    EXPECT_TRUE(table.Indexes().empty());
    EXPECT_EQ(RowCount("Professional Judgment Manager"), 0);
    // The status is held in an optional because the second create throws before anything is
    // assigned; it must therefore still be empty afterwards.
    std::optional<TableStatus> again;
    EXPECT_THROW(again = CreateProfessionalJudgmentManagerTable(db), dao::DaoError);
    EXPECT_FALSE(again && again->ok());
}

TEST_F(ProfessionalJudgmentTables, DefinitionsRoundTripByNameWithApostrophes)
{
    AddProfessionalJudgmentDefinition(db, "Smith's prior", 5.5, Extent(0, 100, 50, 150, 2, 2), 10, 5, 1);
    // This name is the beginning of the other one, so a match on a prefix or a name cut at the
    // apostrophe would pick the wrong row.
    AddProfessionalJudgmentDefinition(db, "Smith", 7, Extent(1, 2, 3, 4, 5, 6), 3, 3, 3);
    UpdateProfessionalJudgmentThreshold(db, "smith's PRIOR", 6.25);
    // Updating a name that is not in the table changes no row and raises no error.
    UpdateProfessionalJudgmentThreshold(db, "Nobody", 1);

    clsDataSpatialExtent extent;
    qint32 nx = 0, ny = 0, nz = 0;
    double threshold = 0;
    ReadProfessionalJudgmentDefinition(db, "Smith's prior", extent, nx, ny, nz, threshold);
    EXPECT_EQ(threshold, 6.25);
    EXPECT_EQ(extent.NorthingMaximum(), 150);
    EXPECT_EQ(extent.VerticalMinimum(), 2);
    EXPECT_EQ(extent.VerticalMaximum(), 2);
    EXPECT_EQ((std::vector<qint32>{nx, ny, nz}), (std::vector<qint32>{10, 5, 1}));

    clsGeospatialParameters grid;
    // Not part of a definition, so it must still be 2 after the grid has been filled.
    grid.setInverseDistancePower(2);
    // Block size is extent divided by block count: (100 - 0) / 10 = 10 along x and (150 - 50) / 5
    // = 20 along y. The vertical extent is flat, so one block of size 0 is the accepted result.
    SetGridFromProfessionalJudgmentDefinition(db, "Smith's prior", grid);
    EXPECT_EQ(grid.NumberOfX(), 10);
    EXPECT_EQ(grid.XSize(), 10);
    EXPECT_EQ(grid.XBegin(), 0);
    EXPECT_EQ(grid.NumberOfY(), 5);
    EXPECT_EQ(grid.YSize(), 20);
    EXPECT_EQ(grid.yBegin(), 50);
    EXPECT_EQ(grid.NumberOfZ(), 1);
    EXPECT_EQ(grid.ZSize(), 0);
    EXPECT_EQ(grid.ZBegin(), 2);
    EXPECT_EQ(grid.InverseDistancePower(), 2);

    SetGridFromProfessionalJudgmentDefinition(db, "Smith", grid);
    EXPECT_EQ(grid.NumberOfX(), 3);
}

TEST_F(ProfessionalJudgmentTables, ANameThatDiffersOnlyInCaseIsTheSameDataSet)
{
    AddProfessionalJudgmentDefinition(db, "Lead Prior", 1, Extent(0, 1, 0, 1, 0, 0), 1, 1, 1);
    EXPECT_TRUE(ProfessionalJudgmentDefinitionExists(db, "LEAD prior"));
    // The error number is checked as well as the type, since only DuplicateKey shows that the name
    // was the reason.
    try {
        AddProfessionalJudgmentDefinition(db, "lead prior", 2, Extent(0, 1, 0, 1, 0, 0), 1, 1, 1);
        FAIL() << "a second definition under the same name was accepted";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::err::DuplicateKey);
    }
    EXPECT_EQ(RowCount("Professional Judgment Manager"), 1);
}

TEST_F(ProfessionalJudgmentTables, FailuresChangeNothing)
{
    clsDataSpatialExtent extent = Extent(9, 9, 9, 9, 9, 9);
    qint32 nx = 4, ny = 4, nz = 4;
    double threshold = 4;
    EXPECT_THROW(ReadProfessionalJudgmentDefinition(db, "Missing", extent, nx, ny, nz, threshold), dao::DaoError);
    EXPECT_EQ(extent.EastingMinimum(), 9);
    EXPECT_EQ(nx, 4);

    clsGeospatialParameters grid;
    // Marker values, checked at the end after three failing calls on the same grid.
    grid.setNumberOfX(7);
    grid.setXSize(3);
    EXPECT_THROW(SetGridFromProfessionalJudgmentDefinition(db, "Missing", grid), dao::DaoError);

    // Zero northing blocks leave no valid block size, which ends in a RuntimeFault rather than a
    // database error.
    AddProfessionalJudgmentDefinition(db, "Flat", 1, Extent(0, 10, 0, 10, 0, 0), 5, 0, 1);
    EXPECT_THROW(SetGridFromProfessionalJudgmentDefinition(db, "Flat", grid), RuntimeFault);

    // The block count is made valid, so that the Null maximum is now what fails, this time as a
    // DaoError. The grid must not have taken over the easting values before that.
    db.Execute("UPDATE [Professional Judgment Manager] SET [EastingMaximum] = NULL, [NorthingBlockResolution] = 2");
    EXPECT_THROW(SetGridFromProfessionalJudgmentDefinition(db, "Flat", grid), dao::DaoError);
    EXPECT_EQ(grid.NumberOfX(), 7);
    EXPECT_EQ(grid.XSize(), 3);
}

}  // namespace
