#include "FormsFixture.h"

#include "app/ui/forms/dataentry/frmShowDuplicateData.h"
#include "app/ui/forms/dataentry/frmShowPooledDataPointInformation.h"
#include "app/ui/forms/dataentry/modPointInformationGrid.h"
#include "app/workspace/tables/modDatabaseOperations_DuplicateNondetect.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Transaction.h"
#include "platform/ui/EditableGrid.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using modPointInformationGrid::PickedPoints;
using modPointInformationGrid::PointInformationContext;

// A soil workspace of three contaminants, 1 "Lead", 2 "Zinc", 3 "Arsenic", listed in the
// medium in the order Zinc, Lead, Arsenic; Arsenic is not included. At (100, 200, 0) Zinc
// has a plain sample, Arsenic one, and Lead a duplicate group (group 2: its first member is
// Lead's second row) of a detected 10 on 5 Jan 2003 and a non-detected 30 on 1 Mar 2003.
// At (300, 300) Lead has group 4 of two non-detects, 4 and 6.
struct PointInformation : FormsFixture {
    dao::Database db;
    PointInformationContext context;
    long rows = 0;

    void SetUp() override
    {
        db = dao::DbEngine::CreateDatabase(folder.file("site.pxa"));
        dao::TableDef t("Selected Data");
        const QStringList names = {"Name", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "SampleDate"};
        t.AppendField(dao::Field("Name", dao::FieldType::Text));
        for (const char* number : {"Easting", "Northing", "Depth"})
            t.AppendField(dao::Field(number, dao::FieldType::Double));
        for (const char* text : {"Value", "Detect", "Media"})
            t.AppendField(dao::Field(text, dao::FieldType::Text).SetAllowZeroLength(true));
        t.AppendField(dao::Field("SampleDate", dao::FieldType::Date));
        for (const char* key : {"DuplicateID", "ChemicalId"})
            t.AppendField(dao::Field(key, dao::FieldType::Long));
        t.AppendField(dao::Field("ContaminantIsIncluded", dao::FieldType::Boolean));
        t.AppendField(dao::Field("TableIndexer", dao::FieldType::Long));
        t.AppendIndex(dao::Index("TableIndexer").SetPrimary(true).AppendField("TableIndexer"));
        db.TableDefs().Append(t);
        modDatabaseOperations::CreateNondetectOptionTable(db);

        SelectedDataLayout& layout = context.Layout;
        layout.TotalNumberOfImportColumns = names.size();
        layout.ImportColumnNames.ReDim(0, names.size());
        for (int i = 0; i < names.size(); ++i)
            layout.ImportColumnNames(i + 1) = names[i];
        // Name, CAS (none), Easting, Northing, Depth, Value, Detect, Media, Date.
        layout.PrimaryDataColumns = runtime::Array1<long>::FromVector({1, 9, 2, 3, 4, 5, 6, 7, 8}, 0);

        context.ThreeDimensional = true;
        context.ThreeDimensionalFramework = true;
        context.NumberOfContaminants = 3;
        context.NumberOfContaminantsInThisMedia = 3;
        context.ContaminantIsIncluded = runtime::Array1<bool>::FromVector({false, true, true, false}, 0);
        context.ContaminantNames = runtime::Array1<QString>::FromVector({"", "Lead", "Zinc", "Arsenic"}, 0);
        context.MediaTypeContaminantArray.ReDim(3);
        context.MediaTypeContaminantArray(1, clsMediaData::Soil) = 2;
        context.MediaTypeContaminantArray(2, clsMediaData::Soil) = 1;
        context.MediaTypeContaminantArray(3, clsMediaData::Soil) = 3;
        context.MediaData.setMediaID(clsMediaData::Soil);
        clsQueryParameters& query = context.QueryParameters;
        query.setBeginningX(-1E+20);
        query.setBeginningY(-1E+20);
        query.setBeginningZ(-1E+20);
        query.setEndingX(1E+20);
        query.setEndingY(1E+20);
        query.setEndingZ(1E+20);

        const QDateTime january(QDate(2003, 1, 5), QTime(0, 0));
        const QDateTime march(QDate(2003, 3, 1), QTime(0, 0));
        Add(1, "Lead", 150, 250, 0, "8", "1", january, 0);
        Add(1, "Lead", 100, 200, 0, "10", "1", january, 2);
        Add(2, "Zinc", 100, 200, 0, "40", "1", january, 0);
        Add(1, "Lead", 100, 200, 0, "30", "0", march, 2);
        Add(3, "Arsenic", 100, 200, 0, "7", "1", january, 0);
        Add(1, "Lead", 300, 300, 0, "4", "0", january, 4); // a group without a detected member
        Add(1, "Lead", 300, 300, 0, "6", "0", march, 4);
    }

    void Add(long chemical, const QString& name, double x, double y, double z, const QString& value,
             const QString& detect, const QDateTime& date, long group)
    {
        db.Execute("INSERT INTO [Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], [Detect], [Media], "
                   "[SampleDate], [DuplicateID], [ChemicalId], [ContaminantIsIncluded], [TableIndexer]) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {name, x, y, z, value, detect, QString("SO"), date, qint32(group), qint32(chemical), true,
                    qint32(++rows)});
    }

    static QStringList RowTexts(const ui::EditableGrid& grid, int row)
    {
        QStringList texts;
        for (int col = 0; col < grid.Cols(); ++col)
            texts << grid.TextMatrix(row, col);
        return texts;
    }
};

TEST_F(PointInformation, PlainSamplesAsStoredAndGroupsAsTheAnalysesResolveThem)
{
    struct Case {
        qint32 reduction;
        qint32 valueOption;
        qint32 nondetect;
        qint32 applied;
        const char* value;
        const char* detect;
    } cases[] = {
        {0, 0, 1, 0, "15", "0"},  // 10 and half of 30: the largest is the non-detect's
        {0, 1, 0, 0, "5", "1"},   // mean of 10 and 0, detected as one member is
        {1, 2, 1, 1, "10", "1"},  // the detected member only
        {2, 0, 1, 2, "10", "1"},  // the latest detected
        {3, 0, 1, 3, "15", "0"},  // the latest regardless of detection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reduction " << c.reduction << ", value option " << c.valueOption);
        modDatabaseOperations::SaveNondetectOption(db, c.nondetect);
        clsDuplicatesData duplicates;
        duplicates.setDuplicateReductionOption(c.reduction);
        duplicates.setValueOption(c.valueOption);
        runtime::Array1<long> rowContaminants;
        ui::EditableGrid grid;
        modPointInformationGrid::PrepareGridColumns(db, grid);
        modPointInformationGrid::FillPointInformationGrid(db, context, PickedPoints::One(100, 200, 0), duplicates,
                                                          rowContaminants, grid);

        ASSERT_EQ(grid.Rows(), 3); // the headings, Zinc, Lead; Arsenic is not included
        EXPECT_EQ(RowTexts(grid, 0),
                  (QStringList{"Name", "Easting", "Northing", "Depth", "Value", "Detect", "Media", "SampleDate"}));
        EXPECT_EQ(RowTexts(grid, 1), (QStringList{"Zinc", "100", "200", "0", "40", "1", "SO", "1/5/2003"}));
        EXPECT_EQ(RowTexts(grid, 2), (QStringList{"Lead", "100", "200", "0", c.value, c.detect, "*****", "*****"}));
        for (int col = 0; col < grid.Cols(); ++col) {
            EXPECT_NE(grid.CellForeColor(1, col), modPointInformationGrid::GroupColor());
            EXPECT_EQ(grid.CellForeColor(2, col), modPointInformationGrid::GroupColor());
        }
        EXPECT_EQ(rowContaminants.UBound(), 2);
        EXPECT_EQ(rowContaminants(0), 2);
        EXPECT_EQ(rowContaminants(1), 1);
        EXPECT_EQ(duplicates.NumberOfData(), 2);
        EXPECT_EQ(duplicates.DuplicateID(0), 0);
        EXPECT_EQ(duplicates.DuplicateID(1), 2);
        EXPECT_EQ(duplicates.DuplicateResolvementID(1), c.applied);
    }
}

TEST_F(PointInformation, OnlyFlaggedLocationsWithSamplesGiveRows)
{
    clsDuplicatesData duplicates;
    duplicates.setDuplicateReductionOption(1); // detected members only, all of them when none is
    runtime::Array1<long> rowContaminants;
    ui::EditableGrid grid;
    modPointInformationGrid::PrepareGridColumns(db, grid);
    PickedPoints points;
    points.Count = 4;
    points.Flags = runtime::Array1<bool>::FromVector({false, true, false, true, true}, 0);
    points.Eastings = runtime::Array1<double>::FromVector({0, 150, 100, 999, 300}, 0);
    points.Northings = runtime::Array1<double>::FromVector({0, 250, 200, 999, 300}, 0);
    points.Depths = runtime::Array1<double>::FromVector({0, 5, 0, 0, 0}, 0);
    context.ThreeDimensional = false; // depth 5 still finds Lead's sample at (150, 250)
    modPointInformationGrid::FillPointInformationGrid(db, context, points, duplicates, rowContaminants, grid);

    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(RowTexts(grid, 1), (QStringList{"Lead", "150", "250", "0", "8", "1", "SO", "1/5/2003"}));
    // Half of each non-detect (the workspace's default option), the larger one.
    EXPECT_EQ(RowTexts(grid, 2), (QStringList{"Lead", "300", "300", "0", "3", "0", "*****", "*****"}));
    EXPECT_EQ(duplicates.DuplicateID(1), 4);
    EXPECT_EQ(duplicates.DuplicateResolvementID(1), 0); // the option applied, not the one asked for
    // Two included contaminants by three listed locations are reserved; two rows were filled.
    EXPECT_EQ(duplicates.NumberOfData(), 6);
    EXPECT_EQ(rowContaminants.UBound(), 6);
    EXPECT_EQ(rowContaminants(0), 1);
    EXPECT_EQ(rowContaminants(1), 1);
    EXPECT_EQ(rowContaminants(2), 0);
}

TEST_F(PointInformation, PooledPointWindowOpensTheGroupOfAClickedRow)
{
    clsDuplicatesData global;
    global.setDuplicateReductionOption(1);
    global.setValueOption(0);
    frmShowPooledDataPointInformation window;
    window.FillPooledDataPoint(db, context, 100, 200, 0, global);
    EXPECT_EQ(window.windowTitle(), "Pooled Data Point");
    EXPECT_EQ(window.Grid()->Rows(), 3);
    EXPECT_EQ(window.RowContaminant(1), 1);
    EXPECT_EQ(window.RowDuplicates().DuplicateResolvementID(1), 1);
    EXPECT_EQ(global.NumberOfData(), 0); // the global object is left as it was

    window.resize(720, 180);
    window.show();
    Flush();
    Keep(&window, "pooled_data_point");

    EXPECT_FALSE(window.Grid_Click(1, 0)); // a plain sample
    EXPECT_FALSE(window.Grid_Click(0, 0)); // the headings

    QString explanation;
    QStringList listed;
    WhenShown<frmShowDuplicateData>([&](frmShowDuplicateData* duplicates) {
        explanation = duplicates->Label1()->text();
        for (int row = 1; row < duplicates->MSFlexGrid1()->Rows(); ++row)
            listed << RowTexts(*duplicates->MSFlexGrid1(), row).join(",");
        duplicates->close();
    });
    EXPECT_TRUE(window.Grid_Click(2, 3));
    EXPECT_EQ(explanation, "Only detected duplicate values were considered. "
                           "If more than one was available, the maximum value was chosen.");
    EXPECT_EQ(listed, QStringList{"Lead,100,200,0,10,1,SO,1/5/2003"});
}

// Many rows over few places beside the fixture's: places repeat within and across contaminants
// (a place's first row is the one shown), coordinates whole, fractional and negative, texts
// empty, Null or not ASCII, dates Null or with a time; picked places listed twice, unflagged
// or without samples, matched with and without depth. Every cell's text and colour, the row
// contaminants and the groups shown, as the grid has always been filled.
TEST_F(PointInformation, ManyRowsFillTheGridAsTheyAlwaysHave)
{
    std::mt19937 random(11);
    const std::vector<double> axis = {-12.5, 0, 0.1, 3, 1e-7, 250.125, 123456789.5, 1e15};
    std::uniform_int_distribution<std::size_t> pick(0, axis.size() - 1);
    std::uniform_int_distribution<int> chemical(1, 3), depth(0, 2), kind(0, 9), day(1, 28);
    const QStringList values = {"", "12.5", "ND", QString::fromUtf8("\xc2\xb5g 3"), "0.001"};
    dao::Transaction added(db);
    for (int i = 0; i < 400; ++i) {
        const long c = chemical(random);
        const double x = axis[pick(random)], y = axis[pick(random)], z = 0.5 * depth(random);
        const int k = kind(random);
        const dao::Value value = k == 0 ? dao::Value() : dao::Value(values[k % values.size()]);
        const dao::Value date = k == 1 ? dao::Value()
                                       : dao::Value(QDateTime(QDate(2001 + k % 3, 1 + k, day(random)),
                                                              k == 2 ? QTime(13, 5, 9) : QTime(0, 0)));
        db.Execute("INSERT INTO [Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], [Detect], [Media], "
                   "[SampleDate], [DuplicateID], [ChemicalId], [ContaminantIsIncluded], [TableIndexer]) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {context.ContaminantNames(c), x, y, z, value, QString(k % 2 ? "1" : "0"), QString("SO"), date,
                    qint32(0), qint32(c), true, qint32(++rows)});
    }
    added.Commit();
    PickedPoints points;
    std::vector<double> e{0}, n{0}, d{0};
    std::vector<bool> f{false};
    for (double x : axis)
        for (double y : axis)
            for (int k = 0; k < 3; ++k) {
                e.push_back(x);
                n.push_back(y);
                d.push_back(0.5 * k);
                f.push_back(kind(random) != 0);
            }
    for (int k = 0; k < 40; ++k) {  // places listed again
        const std::size_t again = 1 + std::size_t(kind(random) * 19 + k) % (e.size() - 1);
        e.push_back(e[again]);
        n.push_back(n[again]);
        d.push_back(d[again]);
        f.push_back(true);
    }
    e.push_back(100);  // the fixture's group
    n.push_back(200);
    d.push_back(0);
    f.push_back(true);
    points.Count = long(e.size()) - 1;
    points.Eastings = runtime::Array1<double>::FromVector(e, 0);
    points.Northings = runtime::Array1<double>::FromVector(n, 0);
    points.Depths = runtime::Array1<double>::FromVector(d, 0);
    points.Flags = runtime::Array1<bool>::FromVector(f, 0);

    struct Case {
        bool threeDimensional;
        int rows;
        quint64 digest;
    } cases[] = {{true, 206, 14119749197979731931ull}, {false, 380, 1903705931876231984ull}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threeDimensional);
        context.ThreeDimensional = c.threeDimensional;
        clsDuplicatesData duplicates;
        runtime::Array1<long> rowContaminants;
        ui::EditableGrid grid;
        modPointInformationGrid::PrepareGridColumns(db, grid);
        modPointInformationGrid::FillPointInformationGrid(db, context, points, duplicates, rowContaminants, grid);
        QByteArray all;
        for (int row = 0; row < grid.Rows(); ++row) {
            all += RowTexts(grid, row).join(QChar(0x1f)).toUtf8() + '\n';
            for (int col = 0; col < grid.Cols(); ++col)
                all += grid.CellForeColor(row, col).name().toLatin1();
        }
        for (long r = 0; r <= rowContaminants.UBound(); ++r)
            all += QByteArray::number(rowContaminants(r)) + ',' + QByteArray::number(duplicates.DuplicateID(qint32(r)))
                   + ',' + QByteArray::number(duplicates.DuplicateResolvementID(qint32(r))) + ';';
        std::uint64_t digest = 14695981039346656037ull;
        for (const char b : all) {
            digest ^= static_cast<unsigned char>(b);
            digest *= 1099511628211ull;
        }
        EXPECT_EQ(grid.Rows(), c.rows);
        EXPECT_EQ(digest, c.digest);
    }
}

// The window lists the members the reduction used: a most-recent-detected group without a
// detected member fell back to the most recent members; a Null field shows a blank cell.
TEST_F(PointInformation, DuplicateWindowListsTheMembersTheAppliedOptionSelects)
{
    db.Execute("INSERT INTO [Selected Data] ([Name], [Easting], [Northing], [Depth], [Value], [Detect], [Media], "
               "[SampleDate], [DuplicateID], [ChemicalId], [ContaminantIsIncluded], [TableIndexer]) "
               "VALUES ('Lead', 400, 400, 0, '5', '0', 'SO', NULL, 8, 1, 1, 8)");
    rows = 8;
    Add(1, "Lead", 400, 400, 0, "9", "1", QDateTime(QDate(2003, 1, 5), QTime(0, 0)), 8);
    struct Case {
        long group;
        qint32 applied;
        const char* explanation;
        QStringList listed;
    } cases[] = {
        {4, 3, "Only the most recent value(s) was considered.", {"Lead,300,300,0,6,0,SO,3/1/2003"}},
        {2, 1, "Only detected duplicate values were considered.", {"Lead,100,200,0,10,1,SO,1/5/2003"}},
        {8, 0, "All duplicate values were considered.", {"Lead,400,400,0,5,0,SO,", "Lead,400,400,0,9,1,SO,1/5/2003"}},
    };
    for (const Case& k : cases) {
        clsDuplicatesData rows;
        rows.setNumberOfData(1);
        rows.setDuplicateID(1, qint32(k.group));
        rows.setDuplicateResolvementID(1, k.applied);
        rows.setValueOption(2);
        frmShowDuplicateData window;
        window.FillDuplicateData(db, 1, context.MediaData, 3, 1, context.QueryParameters, context.Layout, rows);
        EXPECT_EQ(window.Label1()->text(),
                  QString(k.explanation) + " If more than one was available, the minimum value was chosen.");
        QStringList listed;
        for (int row = 1; row < window.MSFlexGrid1()->Rows(); ++row)
            listed << RowTexts(*window.MSFlexGrid1(), row).join(",");
        EXPECT_EQ(listed, k.listed) << k.group;
    }
}

} // namespace
