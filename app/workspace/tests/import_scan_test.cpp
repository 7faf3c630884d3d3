/*
 * Runs small CSV texts through staging and the contaminant scan, then checks the contaminants,
 * sample rows, messages and progress that come out. The fixture's helper writes the CSV, stages it
 * as the table "Original Data" and scans that table, so staging has to come first. Results arrive
 * in several places: the returned ScanResult, the global state, and the samples and log kept in
 * the fixture. The last test goes on from a scan to the default levels and boundaries, which it
 * reads back from the database.
 */
#include "app/workspace/import/modContaminantScan.h"
#include "app/workspace/tables/modDatabaseOperations_Levels.h"
#include "app/workspace/tables/modDatabaseOperations_Boundaries.h"
#include "app/workspace/tables/modDatabaseOperations_Miscellaneous.h"
#include "app/workspace/import/modImportStaging.h"
#include "app/workspace/import/modImportValidation.h"
#include "import_fixture.h"

#include <optional>

namespace {

using namespace modContaminantScan;

// Adds the staging and scanning steps to the base fixture, whose SetUp gives each test a fresh
// global state and database. Results not returned by the helper stay in the members, where the
// test can read them afterwards.
class ImportScan : public ImportFixture {
protected:
    // Stages name, CAS and (optionally) media columns and scans them.
    // alsoMedia names a role that the media column plays as well.
    ScanResult Scan(const QString& csv, bool withMedia, std::optional<int> alsoMedia = std::nullopt)
    {
        const QStringList header = withMedia ? QStringList{"Name", "CAS", "Media"} : QStringList{"Name", "CAS"};
        runtime::Array1<QString> names(0, header.size());
        for (int i = 0; i < header.size(); ++i)
            names(i + 1) = header.at(i);
        total = header.size();
        // Gives the column for each role, with total + 1, one past the last column, for a role
        // that has none. With media there are 3 columns and unused roles get 4; without media
        // there are 2 and they get 3.
        primary = runtime::Array1<long>::FromVector({1, 2, total + 1, total + 1, total + 1, total + 1, total + 1,
                                                     withMedia ? 3 : total + 1, total + 1},
                                                    0);
        // Column 3 is the media column only when the CSV has one; without it, 3 is the value for
        // "no column".
        if (alsoMedia)
            primary(*alsoMedia) = 3;
        // An ASSERT macro needs a function returning void, so a failed staging is only recorded
        // here and the scan still runs.
        EXPECT_TRUE(modImportStaging::ConvertImportIntoOriginalData(db, WriteCsv("s.csv", csv), {}, total, names, 0, 3,
                                                                    QStringLiteral("Original Data"), runtime::ProgressReport())
                        .ok);
        ProgramState& s = State();
        // Built from the fields of the global state, which is where the tests look for the
        // contaminants found.
        ContaminantRegistry registry{s.NumberOfContaminants, s.ContaminantNames, s.MediaTypeOfContaminant,
                                     s.CasNumbers, s.ContaminantIsLogTransformed};
        return ScanContaminantNames(db, *s.MediaData, total, primary, registry, samples, runtime::ProgressReport(&log));
    }

    long total = 0;
    runtime::Array1<long> primary;
    ImportedSamples samples;
    ProgressLog log;
};

TEST_F(ImportScan, ContaminantsArePairsOfNameAndMediumInOrderOfFirstRow)
{
    // Rows 1 and 6 are Zinc in SO, 2 and 5 Lead in GW, 3 Zinc in GW and 4 lead in GW. That makes
    // four contaminants: medium and letter case separate them, a different or empty CAS number
    // does not.
    const ScanResult r = Scan("Name,CAS,Media\nZinc,7440-66-6,SO\nLead,7439-92-1,GW\nZinc,other,GW\nlead,,GW\n"
                              "Lead,x,GW\nZinc,,SO\n",
                              true);
    ASSERT_TRUE(r.ok);
    const ProgramState& s = State();
    ASSERT_EQ(s.NumberOfContaminants, 4);
    EXPECT_EQ(s.ContaminantNames(1), QStringLiteral("Zinc"));
    EXPECT_EQ(s.ContaminantNames(2), QStringLiteral("Lead"));
    EXPECT_EQ(s.ContaminantNames(3), QStringLiteral("Zinc"));
    EXPECT_EQ(s.ContaminantNames(4), QStringLiteral("lead"));
    EXPECT_EQ(s.MediaTypeOfContaminant(1), 2);
    EXPECT_EQ(s.MediaTypeOfContaminant(3), 3);
    EXPECT_EQ(s.CasNumbers(2), QStringLiteral("7439-92-1")) << "the first row's CAS number is kept";
    // The names go on past the counted four with entries for whole media, such as index 6 here, so
    // the array is longer than NumberOfContaminants says.
    EXPECT_EQ(s.ContaminantNames(4 + 2), QStringLiteral("AllSoil"));
    EXPECT_EQ(s.ContaminantNames(4 + 6), QStringLiteral("AllSoft Data"));
    EXPECT_EQ(samples.SampleRows(1).ToVector(), (std::vector<long>{1, 6}));
    EXPECT_EQ(samples.SampleRows(2).ToVector(), (std::vector<long>{2, 5}));
    // The four contaminants have 2, 2, 1 and 1 rows, so the largest count is 2.
    EXPECT_EQ(samples.LargestSampleCount, 2);
    EXPECT_EQ(log.texts.first(), QStringLiteral("Scanning in contaminants 0%"));
    EXPECT_EQ(log.texts.last(), QStringLiteral("Scanning in contaminants 100%"));
}

TEST_F(ImportScan, WithoutMediaEveryContaminantIsBasic)
{
    // The two rows of A merge although their CAS numbers differ, and both contaminants get medium
    // 9, which must then be marked as available.
    ASSERT_TRUE(Scan("Name,CAS\nA,1\nB,2\nA,3\n", false).ok);
    const ProgramState& s = State();
    EXPECT_EQ(s.NumberOfContaminants, 2);
    EXPECT_EQ(s.MediaTypeOfContaminant(1), 9);
    EXPECT_EQ(s.MediaTypeOfContaminant(2), 9);
    EXPECT_TRUE(s.MediaData->MediaIsAvailable(9));
}

TEST_F(ImportScan, ApostrophesAreKeptSoNamesThatDifferByOneStayApart)
{
    // The quotes keep the commas inside the names. If apostrophes were dropped, rows 1, 2 and 4
    // would become one contaminant and the count would be 2 instead of 3.
    const ScanResult r =
        Scan("Name,CAS\n\"4,4'-DDT\",50-29-3\n\"4,4-DDT\",789-02-6\nO'Brien's acid,1\n\"4,4'-DDT\",50-29-3\n", false);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.isEmpty());
    const ProgramState& s = State();
    ASSERT_EQ(s.NumberOfContaminants, 3);
    EXPECT_EQ(s.ContaminantNames(1), QStringLiteral("4,4'-DDT"));
    EXPECT_EQ(s.ContaminantNames(2), QStringLiteral("4,4-DDT"));
    EXPECT_EQ(s.ContaminantNames(3), QStringLiteral("O'Brien's acid"));
    EXPECT_EQ(s.CasNumbers(2), QStringLiteral("789-02-6"));
    EXPECT_EQ(samples.SampleRows(1).ToVector(), (std::vector<long>{1, 4}));
    // The staged table must hold the names unchanged too, not just the list of contaminants.
    EXPECT_EQ(Column("SELECT [Name] FROM [Original Data] ORDER BY [TableIndexer]"),
              (QStringList{"4,4'-DDT", "4,4-DDT", "O'Brien's acid", "4,4'-DDT"}));
}

TEST_F(ImportScan, AnUnknownMediaCodeIsRefusedWithItsRowAndEveryValidCode)
{
    // The media column alone, and also marked as the date column (whose rule would be
    // checked first by a check by column).
    for (const std::optional<int> also : {std::optional<int>(), std::optional<int>(modImportValidation::DateRole)}) {
        SCOPED_TRACE(also ? "media column also the date column" : "media column alone");
        // PJ stands on the third line of the text but is reported as row 2, because the header is
        // not counted.
        const ScanResult r = Scan("Name,CAS,Media\nA,1,SO\nB,2,PJ\n", true, also);
        EXPECT_FALSE(r.ok);
        // Stops here if there is no message, since first() needs a list that is not empty.
        ASSERT_EQ(r.messages.size(), 1);
        EXPECT_TRUE(r.messages.first().startsWith(QStringLiteral("Row 2 of the data has the media identifier \"PJ\".")));
        // The space before and the dash after each code keep a short one such as SO from matching
        // inside a longer word.
        for (const char* code : {"Basic", "SO", "SD", "SW", "GW", "BIO", "AIR", "SOFT"})
            EXPECT_TRUE(r.messages.first().contains(QStringLiteral(" %1 - ").arg(QLatin1String(code))))
                << code << ": " << r.messages.first().toStdString();
    }
}

TEST_F(ImportScan, DefaultLevelsAndBoundaries)
{
    ASSERT_TRUE(Scan("Name,CAS\nA,1\n", false).ok);
    ASSERT_TRUE(modDatabaseOperations::CreateMiscellaneousTable(db).ok());
    modDatabaseOperations::CreateGlobalBoundariesTable(db);
    // The ranges come back as five even levels: 0 to 100 in steps of 100 / 4 = 25, and 10 to 50 in
    // steps of 40 / 4 = 10.
    CreateDefaultDataLevels(db, 1, 3, 3, 0, 100, 10, 50);
    runtime::Array1<double> x, y, z;
    modDatabaseOperations::LoadXLevels(db, x);
    modDatabaseOperations::LoadYLevels(db, y);
    modDatabaseOperations::LoadZLevels(db, z);
    // The leading 0 in these vectors is element 0; the levels themselves start at element 1.
    EXPECT_EQ(x.ToVector(), (std::vector<double>{0, 0, 25, 50, 75, 100}));
    EXPECT_EQ(y.ToVector(), (std::vector<double>{0, 10, 20, 30, 40, 50}));
    // Equal lower and upper limits still give two levels, both 3.
    EXPECT_EQ(z.ToVector(), (std::vector<double>{0, 3, 3}));
    double e0 = 0, e1 = 0, n0 = 0, n1 = 0, d0 = 0, d1 = 0;
    modDatabaseOperations::LoadGlobalBoundaries(db, e0, e1, n0, n1, d0, d1);
    EXPECT_EQ(std::vector<double>({e0, e1, n0, n1, d0, d1}), (std::vector<double>{0, 100, 10, 50, 3, 3}));
    // The staged table can still be queried after a scan, as the apostrophe test does, so it is a
    // call made after the scan here that removes it.
    EXPECT_FALSE(db.TableDefs().Contains(QStringLiteral("Original Data")));
}

}  // namespace
