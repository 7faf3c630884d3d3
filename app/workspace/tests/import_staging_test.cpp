/*
 * Drives the staging half of the import on small text files: a file is scanned for its row count,
 * copied as text into "Original Data", sorted by contaminant, and then written with typed columns
 * into "Selected Data". Scan runs the steps up to the contaminant lists and Build adds the last
 * one, so each step works on what the one before left in the database, the program state and the
 * fixture's fields. The tests read the tables back through Column and compare them, along with the
 * returned results, to values worked out by hand. Two tests call the scan and the conversion
 * directly, to check refusals and plain text copying without the later steps.
 */
#include "app/workspace/import/modContaminantScan.h"
#include "app/workspace/import/modImportStaging.h"
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/query/modDataQuery.h"
#include "import_fixture.h"
#include "platform/runtime/Dates.h"
#include "platform/testsupport/TimeZoneScope.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

using namespace modImportStaging;

// The fields carry one import from step to step. Scan fills them, and ConstructSelectedData then
// changes total, names and primary in place when it adds derived columns, so a test that looks at
// them after Build sees the widened layout and not the one it passed in.
class ImportStaging : public ImportFixture {
protected:
    // Stages the text, scans it and builds "Selected Data" with the given roles.
    // With fromKept, "Selected Data" is built from the rows kept as they were copied.
    SelectedDataResult Build(const QString& csv, const QStringList& header, std::vector<long> roles,
                             bool fromKept = false)
    {
        // Scan has to finish before the next statement, which reads the total, names, primary and
        // kept rows it sets, and takes the contaminant count from the program state after the
        // scan.
        const modContaminantScan::ImportedSamples samples = Scan(csv, header, std::move(roles), fromKept);
        return ConstructSelectedData(db, State().NumberOfContaminants, samples, total, names, primary,
                                     runtime::ProgressReport(), fromKept ? &kept : nullptr);
    }

    // Stages the text and lists the rows of each contaminant.
    modContaminantScan::ImportedSamples Scan(const QString& csv, const QStringList& header, std::vector<long> roles,
                                             bool keep = false)
    {
        path = WriteCsv(QStringLiteral("data.csv"), csv);
        total = header.size();
        names = namesOf(header);
        // The lower bound of 0 keeps the roles at indexes 0 to 8, in the order name, CAS number,
        // easting, northing, depth, value, detection, media, date. A test can therefore ask for
        // primary(8) to get the date column.
        primary = runtime::Array1<long>::FromVector(roles, 0);
        // The count includes the header line, and it is handed on to the conversion in that form.
        long rows = 0;
        EXPECT_TRUE(ScanImportTextFile(path, total, rows, runtime::ProgressReport()).ok);
        // The 3 is the source type that stands for a text file, and the empty argument before
        // total is the table name, which a text file does not have.
        converted = ConvertImportIntoOriginalData(db, path, {}, total, names, rows, 3, QStringLiteral("Original Data"),
                                                  runtime::ProgressReport(), {}, keep ? &kept : nullptr);
        EXPECT_TRUE(converted.ok);
        ProgramState& s = State();
        // The registry is made from the contaminant members of the program state, the same state
        // from which Build reads NumberOfContaminants afterwards.
        modContaminantScan::ContaminantRegistry registry{s.NumberOfContaminants, s.ContaminantNames,
                                                         s.MediaTypeOfContaminant, s.CasNumbers,
                                                         s.ContaminantIsLogTransformed};
        modContaminantScan::ImportedSamples samples;
        EXPECT_TRUE(modContaminantScan::ScanContaminantNames(db, *s.MediaData, total, primary, registry, samples,
                                                             runtime::ProgressReport())
                        .ok);
        return samples;
    }

    // The number of columns, starting as the header's size. It grows with derived columns, for
    // example from 4 to 6 when depth and media are both missing.
    long total = 0;
    runtime::Array1<QString> names;
    // Maps each role to a column number counted from 1. A role without a column holds total + 1,
    // so with four columns a 5 means "not in the file"; the marker has to move when total grows.
    runtime::Array1<long> primary;
    QString path;
    // Kept after the scan because its lines are needed later to turn row numbers into line numbers
    // of the file.
    StagingResult converted;
    // Filled when Scan is asked to keep the rows; Build then passes it on in place of having the
    // rows read back from "Original Data".
    StagedRows kept;
};

TEST_F(ImportStaging, ScanCountsTheHeaderAndRefusesShortRowsByLine)
{
    long rows = 0;
    // Three data rows and the header give 4, and the CRLF line ends add no rows of their own.
    EXPECT_TRUE(ScanImportTextFile(WriteCsv("a.csv", "n,x\r\na,1\r\nb,2\r\nc,3\r\n"), 2, rows, runtime::ProgressReport()).ok);
    EXPECT_EQ(rows, 4);

    const StagingResult headerOnly = ScanImportTextFile(WriteCsv("b.csv", "n,x\n"), 2, rows, runtime::ProgressReport());
    EXPECT_FALSE(headerOnly.ok);
    // A file with a header and no data fails without a message, so a caller has to test ok and
    // cannot take an empty list as success.
    EXPECT_TRUE(headerOnly.messages.isEmpty());

    // A short row must not borrow the next row's values: it is refused with its line.
    const StagingResult shortRow =
        ScanImportTextFile(WriteCsv("c.csv", "n,x,y\na,1,2\nb,1\nc,1,2\nd,1,2\n"), 3, rows, runtime::ProgressReport());
    EXPECT_FALSE(shortRow.ok);
    ASSERT_EQ(shortRow.messages.size(), 1);
    EXPECT_TRUE(shortRow.messages.first().startsWith(QStringLiteral("Line 3 of the data file has 2 values")))
        << shortRow.messages.first().toStdString();
}

TEST_F(ImportStaging, AQuoteLeftOpenInALargeFileIsRefusedWithItsLine)
{
    QByteArray text = "n,x\na,1\nb,\"open\n";
    while (text.size() < 3'000'000)
        text += "c,1\n";
    const QString path = folder.write(QStringLiteral("open.csv"), text);
    // The 3 is the line on which the record begins, not the line where reading gave up. The last
    // argument is true because a quote is open; the header without line ends in the validation
    // tests passes false.
    const QString expected = modImportValidation::RecordTooLongMessage(path, 3, true);
    long rows = 0;
    const StagingResult scanned = ScanImportTextFile(path, 2, rows, runtime::ProgressReport());
    EXPECT_FALSE(scanned.ok);
    EXPECT_EQ(scanned.messages, QStringList{expected});
    // The conversion is called with a row count of 0, as the scan gave none, and must find the
    // same fault itself with the same message.
    const StagingResult converted = ConvertImportIntoOriginalData(db, path, {}, 2, namesOf({"n", "x"}), 0, 3,
                                                                  QStringLiteral("Original Data"), runtime::ProgressReport());
    EXPECT_FALSE(converted.ok);
    EXPECT_EQ(converted.messages, QStringList{expected});
    EXPECT_TRUE(expected.contains(QStringLiteral("Line 3 of the data file ") + QDir::toNativeSeparators(path)));
}

TEST_F(ImportStaging, OriginalDataKeepsEveryValueAsTextNumberedInSourceOrder)
{
    // Each row tests one way a value could be altered: a comma inside quotes, spaces around an
    // unquoted name next to an empty value, and leading zeros. The expected results are 1,5 as one
    // value, Zinc without its spaces, an empty text, and 007 with its zeros.
    const QString path = WriteCsv("d.csv", "Name,Value\nLead,\"1,5\"\n Zinc ,\n\"Cu\",007\n");
    ProgressLog log;
    const StagingResult r = ConvertImportIntoOriginalData(db, path, {}, 2, namesOf({"Name", "Value"}), 4, 3,
                                                          QStringLiteral("Original Data"), runtime::ProgressReport(&log));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Column("SELECT [Name] FROM [Original Data] ORDER BY [TableIndexer]"),
              (QStringList{"Lead", "Zinc", "Cu"}));
    EXPECT_EQ(Column("SELECT [Value] FROM [Original Data] ORDER BY [TableIndexer]"), (QStringList{"1,5", "", "007"}));
    EXPECT_EQ(Column("SELECT [TableIndexer] FROM [Original Data] ORDER BY [TableIndexer]"),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(log.texts.first(), QStringLiteral("Converting information 0%"));
    EXPECT_EQ(log.texts.last(), QStringLiteral("Converting information 100%"));
}

TEST_F(ImportStaging, FourColumnsGetDerivedDepthAndMedia)
{
    // The roles name columns 1, 2, 3 and 4 for name, easting, northing and value; every 5 marks a
    // role the file lacks. Depth and media are among these and get columns of their own, while CAS
    // number, detection and date stay absent.
    const SelectedDataResult r = Build("name,easting,northing,value\nLead,10,20,1.5E-03\nZinc,1.5E+03,20,2\n"
                                       "Lead,30,20,3\n",
                                       {"name", "easting", "northing", "value"}, {1, 5, 2, 3, 5, 4, 5, 5, 5});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(total, 6);
    EXPECT_EQ(names(5), QStringLiteral("PlexaDepth1"));
    EXPECT_EQ(names(6), QStringLiteral("PlexaMedia1"));
    // Depth now points to column 5 and media to column 6. The roles still missing moved from 5 to
    // 7, since 5 is a real column once total is 6.
    EXPECT_EQ(primary.ToVector(), (std::vector<long>{1, 7, 2, 3, 5, 4, 7, 6, 7}));
    EXPECT_EQ(Column("SELECT [PlexaDepth1] FROM [Selected Data]"), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(Column("SELECT [PlexaMedia1] FROM [Selected Data]"), (QStringList{"Basic", "Basic", "Basic"}));
    // Contaminant order, then source order; the value stays text, easting becomes a number.
    EXPECT_EQ(Column("SELECT [value] FROM [Selected Data] ORDER BY [TableIndexer]"),
              (QStringList{"1.5E-03", "3", "2"}));
    EXPECT_EQ(Column("SELECT [ChemicalId] FROM [Selected Data] ORDER BY [TableIndexer]"), (QStringList{"1", "1", "2"}));
    auto rs = db.OpenRecordset("SELECT [easting] FROM [Selected Data] WHERE [ChemicalId] = 2");
    EXPECT_EQ(rs.Fields(0).Value().toDouble(), 1500.0);
    EXPECT_EQ(Column("SELECT [ContaminantIsIncluded] FROM [Selected Data]"), (QStringList{"-1", "-1", "-1"}));
    // Plain samples carry DuplicateID 0, which retrieval selects; the duplicate search numbers groups.
    EXPECT_EQ(Column("SELECT [DuplicateID] FROM [Selected Data]"), (QStringList{"0", "0", "0"}));
    EXPECT_FALSE(r.ThreeDimensional);
    EXPECT_EQ(r.Extent.EastingMinimum, 10.0);
    EXPECT_EQ(r.Extent.EastingMaximum, 1500.0);
    // All three northings are 20, which would give an extent of no height, so it is widened by
    // 0.01 on each side. Easting already spans 10 to 1500 and is left alone, and the derived depth
    // stays at 0 to 0.
    EXPECT_DOUBLE_EQ(r.Extent.NorthingMinimum, 19.99);
    EXPECT_DOUBLE_EQ(r.Extent.NorthingMaximum, 20.01);
    EXPECT_EQ(r.Extent.DepthMinimum, 0.0);
    EXPECT_EQ(r.Extent.DepthMaximum, 0.0);
    EXPECT_EQ(r.RowsWithUnconvertedValues, 0);
}

TEST_F(ImportStaging, DerivedNamesAvoidExistingColumnsWhateverTheirCase)
{
    const auto existing = namesOf({"PlexaDepth1", "plexadepth2", "PlexaMedia2"});
    // The name gets the lowest number that is free, ignoring letter case. Depth 1 and 2 are taken,
    // the second in lower case, which gives 3; for media 2 is taken but 1 is free, which gives 1.
    EXPECT_EQ(DerivedColumnName(QStringLiteral("PlexaDepth"), existing, 3), QStringLiteral("PlexaDepth3"));
    EXPECT_EQ(DerivedColumnName(QStringLiteral("PlexaMedia"), existing, 3), QStringLiteral("PlexaMedia1"));

    // The file's own PlexaDepth1 column has no role, so a depth column is still derived. It takes
    // the next free name and lands behind the five columns of the file, at position 6.
    const SelectedDataResult r = Build("n,e,nn,v,PlexaDepth1\nA,1,2,3,x\n", {"n", "e", "nn", "v", "PlexaDepth1"},
                                       {1, 6, 2, 3, 6, 4, 6, 6, 6});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(names(6), QStringLiteral("PlexaDepth2"));
}

TEST_F(ImportStaging, CoordinatesAndDatesThatDoNotConvertAreCountedAndReported)
{
    // Row 2 has an easting that is no number and row 3 a date that is no date. Row 4 writes its
    // date year first and still converts, so two rows are counted.
    const SelectedDataResult r =
        Build("n,e,nn,d,v,t\nA,1,2,0,3,1/2/2003\nA,x,2,5,3,1/3/2003\nA,1,2,1,3,someday\nA,4,5,2,3,2003-01-04\n",
              {"n", "e", "nn", "d", "v", "t"}, {1, 7, 2, 3, 4, 5, 7, 7, 6});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.RowsWithUnconvertedValues, 2);
    EXPECT_EQ(r.UnconvertedRowNumbers.ToVector(), (std::vector<long>{2, 3}));
    EXPECT_TRUE(r.Warning.contains(QStringLiteral("rows 2, 3"))) << r.Warning.toStdString();
    // A row that lost a value stays in the table with that field empty; the build as a whole still
    // succeeds.
    EXPECT_EQ(Column("SELECT [e] FROM [Selected Data] ORDER BY [TableIndexer]"), (QStringList{"1", "", "1", "4"}));
    EXPECT_TRUE(r.ThreeDimensional);
    // The 5 comes from row 2, whose easting was not read: the coordinates that did convert still
    // count towards the extent.
    EXPECT_EQ(r.Extent.DepthMaximum, 5.0);
    EXPECT_EQ(r.Extent.EastingMaximum, 4.0);
}

// Rows are converted in their new (contaminant) order, yet each row that lost a value is
// counted and listed once, in source order.
TEST_F(ImportStaging, UnconvertedRowsAndExtentDoNotDependOnTheNewOrder)
{
    // The new order is A's rows 1, 3, 5 and then B's rows 2, 4. Row 5 is therefore converted
    // before row 4, yet the list must read 4, 5, and row 4 counts once although both its easting
    // and its date fail. The -0 is expected back as plain 0.
    const SelectedDataResult r =
        Build("n,e,nn,d,v,t\nA,5,2,0,3,1/2/2003\nB,-0,2,5,3,1/3/2003\nA,0,5,2,3,2003-01-04\nB,x,2,1,3,someday\n"
              "A,y,2,1,3,1/3/2003\n",
              {"n", "e", "nn", "d", "v", "t"}, {1, 7, 2, 3, 4, 5, 7, 7, 6});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.RowsWithUnconvertedValues, 2);
    EXPECT_EQ(r.UnconvertedRowNumbers.ToVector(), (std::vector<long>{4, 5}));
    EXPECT_EQ(Column("SELECT [e] FROM [Selected Data] ORDER BY [TableIndexer]"), (QStringList{"5", "0", "", "0", ""}));
    EXPECT_EQ(r.Extent.EastingMinimum, 0.0);
    EXPECT_EQ(r.Extent.EastingMaximum, 5.0);
}

// The first and last sample day are learned while the dates are read, and agree with a look
// at the finished table; a date that did not convert leaves the range to that look (which
// then refuses it), and data without a date column have none.
TEST_F(ImportStaging, TheDateRangeIsKnownOnlyWhenEveryDateWasRead)
{
    struct Case {
        const char* csv;
        bool known;
        const char* earliest;
        const char* latest;
    };
    // The first case mixes two contaminants, two date formats and a time of day, with the earliest
    // day in the second row, so neither row order nor contaminant order gives the answer. The
    // other two lose a date to unreadable text and to an empty value.
    const Case cases[] = {
        {"n,e,nn,d,v,t\nA,1,2,0,3,3/1/2003 14:30\nB,1,2,0,3,12/31/1999\nA,1,2,0,3,2003-01-04\nB,1,2,0,3,3/1/2003\n",
         true, "12/31/1999", "3/1/2003"},
        {"n,e,nn,d,v,t\nA,1,2,0,3,1/2/2003\nA,1,2,0,3,someday\n", false, "", ""},
        {"n,e,nn,d,v,t\nA,1,2,0,3,1/2/2003\nA,1,2,0,3,\n", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.csv);
        const SelectedDataResult r =
            Build(QString::fromLatin1(c.csv), {"n", "e", "nn", "d", "v", "t"}, {1, 7, 2, 3, 4, 5, 7, 7, 6});
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(r.EarliestDate.isValid(), c.known);
        // Without a known range there is nothing to compare, and the query below would refuse a
        // table in which a date is missing.
        if (!c.known)
            continue;
        EXPECT_EQ(runtime::ShortDateText(r.EarliestDate), QString::fromLatin1(c.earliest));
        EXPECT_EQ(runtime::ShortDateText(r.LatestDate), QString::fromLatin1(c.latest));
        QString earliest, latest;
        // primary(8) is the date column. The query works out the range from the finished table,
        // independently of the days noted during the build.
        modDataQuery::DetermineDataDateRange(db, primary(8), earliest, latest);
        EXPECT_EQ(earliest, runtime::ShortDateText(r.EarliestDate));
        EXPECT_EQ(latest, runtime::ShortDateText(r.LatestDate));
    }
    const SelectedDataResult undated = Build("n,e,nn,d,v\nA,1,2,0,3\n", {"n", "e", "nn", "d", "v"}, {1, 6, 2, 3, 4, 5, 6, 6, 6});
    ASSERT_TRUE(undated.ok);
    EXPECT_FALSE(undated.EarliestDate.isValid());
}

// Sample dates are wall-clock dates without a zone: a time in the hour the machine's zone skips
// in spring, or a plain date of a day whose midnight it skips, is read, stored and shown as it
// is under UTC, and no row is lost from the count of those that did not convert.
TEST_F(ImportStaging, DatesInAnHourTheLocalZoneSkipsAreStoredAndShownAsUnderUtc)
{
    // UTC skips no hour and serves as the control. New York skips 2:30 on 10 March 2024, Berlin
    // 2:30 on 31 March, Santiago midnight on 8 September and Havana midnight on 10 March, so each
    // of the other zones makes one of the dates in the data impossible as a local time.
    const char* const zones[] = {"UTC", "America/New_York", "Europe/Berlin", "America/Santiago", "America/Havana"};
    const QString csv = QStringLiteral("n,e,nn,d,v,t\nA,1,2,0,3,3/10/2024 2:30 AM\nA,1,2,0,3,3/31/2024 2:30 AM\n"
                                       "A,1,2,0,3,9/8/2024\nA,1,2,0,3,3/10/2024\nA,1,2,0,3,3/31/2024 3:15:20 PM\n");
    const QStringList stored = {"=2024-03-10 02:30:00", "=2024-03-31 02:30:00", "=2024-09-08 00:00:00",
                                "=2024-03-10 00:00:00", "=2024-03-31 15:15:20"};
    const QStringList shown = {"3/10/2024 2:30:00 AM", "3/31/2024 2:30:00 AM", "9/8/2024", "3/10/2024",
                               "3/31/2024 3:15:20 PM"};
    const std::pair<QDate, QTime> skipped[] = {{QDate(2024, 3, 10), QTime(2, 30)}, {QDate(2024, 3, 31), QTime(2, 30)},
                                               {QDate(2024, 9, 8), QTime(0, 0)}, {QDate(2024, 3, 10), QTime(0, 0)}};
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        testsupport::TimeZoneScope inZone(zone);
        // The zone is in effect: outside UTC one of these local times does not exist.
        const bool skips = std::any_of(std::begin(skipped), std::end(skipped),
                                       [](const auto& at) { return !QDateTime(at.first, at.second).isValid(); });
        // If a zone did not take effect, its pass would run like the one for UTC and prove
        // nothing, so the test stops here.
        ASSERT_EQ(skips, std::strcmp(zone, "UTC") != 0);

        const SelectedDataResult r = Build(csv, {"n", "e", "nn", "d", "v", "t"}, {1, 7, 2, 3, 4, 5, 7, 7, 6});
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.RowsWithUnconvertedValues, 0);
        EXPECT_EQ(runtime::ShortDateText(r.EarliestDate).toStdString(), "3/10/2024");
        EXPECT_EQ(runtime::ShortDateText(r.LatestDate).toStdString(), "9/8/2024");
        // Joining the date to "=" inside the query turns it into text there, which shows the
        // stored form with its full time. The plain query further down gives the display form,
        // which drops a midnight time: 2024-09-08 00:00:00 is shown as 9/8/2024.
        EXPECT_EQ(Column("SELECT '=' & [t] FROM [Selected Data] ORDER BY [TableIndexer]").join(" | ").toStdString(),
                  stored.join(" | ").toStdString());
        EXPECT_EQ(Column("SELECT [t] FROM [Selected Data] ORDER BY [TableIndexer]").join(" | ").toStdString(),
                  shown.join(" | ").toStdString());
    }
}

// A staged row that no contaminant lists has no place in "Selected Data": the build fails
// naming it and writes no row, rather than numbering it after the others.
TEST_F(ImportStaging, AStagedRowNoContaminantListsFailsTheBuild)
{
    modContaminantScan::ImportedSamples samples =
        Scan("n,e,nn,d,v\nA,1,2,0,3\nB,1,2,0,3\nA,4,2,0,3\n", {"n", "e", "nn", "d", "v"}, {1, 7, 2, 3, 4, 5, 7, 7, 7});
    ASSERT_EQ(samples.SampleRows(1).ToVector(), (std::vector<long>{1, 3}));
    // Shortening the count to 1 hides row 3 from the first contaminant while the row itself stays
    // in "Original Data", which makes it a row that no list covers.
    samples.SampleCounts(1) = 1;
    try {
        // This failure arrives as an exception and not as a result with ok false, so a normal
        // return is itself an error here.
        ConstructSelectedData(db, State().NumberOfContaminants, samples, total, names, primary, runtime::ProgressReport());
        ADD_FAILURE() << "the build went through";
    } catch (const dao::DaoError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Row 3 "))) << e.description().toStdString();
    }
    // The query also needs the table to exist: the failed build leaves it behind, but empty.
    EXPECT_TRUE(Column("SELECT [n] FROM [Selected Data]").isEmpty());
}

// A value the data editor's check refuses is not written: its row is left out, named with its
// reason, and every other row goes in, whether the rows come from the table or were kept.
TEST_F(ImportStaging, ValuesTheDataCheckRefusesLeaveOutTheirRowWithTheReason)
{
    struct Case {
        const char* text;
        const char* reason;  // a part of the reason; none for a text the check accepts
    };
    const Case cases[] = {
        {"1,000", "a comma is not read in a number"},
        {"5%", "a percent sign"},
        {"ND", "a nondetect is entered as its detection limit"},
        {"\u22125", "<U+2212>, not the hyphen-minus"},
        {"", "it is empty"},
        {"5\u200B", "does not show (<U+200B>)"},
        {"1.8E+308", "too large"},
        {"12.5", nullptr},
        {" 7 ", nullptr},
        {"-5", nullptr},
        {".5", nullptr},
        {"1.5E-03", nullptr},
        {"1.79769313486232E+308", nullptr},
    };
    QString csv = QStringLiteral("n,e,nn,v\n");
    QStringList accepted;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The quotes keep 1,000 together as one value. The easting is the case's number, which
        // lets a refused row be matched to its case.
        csv += QStringLiteral("Zinc,%1,2,\"%2\"\n").arg(i + 1).arg(QString::fromUtf8(cases[i].text));
        if (!cases[i].reason)
            accepted << QString::fromUtf8(cases[i].text);
    }
    for (const bool fromKept : {false, true}) {
        SCOPED_TRACE(fromKept ? "rows kept" : "rows read back");
        db.Execute(QStringLiteral("DROP TABLE IF EXISTS [Selected Data]"));
        const SelectedDataResult r = Build(csv, {"n", "e", "nn", "v"}, {1, 5, 2, 3, 5, 4, 5, 5, 5}, fromKept);
        ASSERT_TRUE(r.ok);
        // Accepted texts are expected exactly as written, including the spaces around the 7.
        EXPECT_EQ(Column("SELECT [v] FROM [Selected Data] ORDER BY [TableIndexer]"), accepted);
        // The numbering runs from 1 to 6 without gaps, though the accepted rows were 8 to 13 in
        // the source.
        EXPECT_EQ(Column("SELECT [TableIndexer] FROM [Selected Data] ORDER BY [TableIndexer]"),
                  (QStringList{"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(r.RowsWritten, accepted.size());
        // Entry 0 is 0 and entry 1 is the last row written for the first contaminant. It counts
        // the 6 rows that went in, not the 13 that were staged.
        EXPECT_EQ(r.ContaminantEnds, (std::vector<long>{0, 6}));
        EXPECT_EQ(r.RowsRefused, 7);
        ASSERT_EQ(r.RefusedValues.size(), 7u);
        for (std::size_t i = 0; i < r.RefusedValues.size(); ++i) {
            const RefusedValue& row = r.RefusedValues[i];
            // The key is the row's number in the source, so it does not shift when rows are left
            // out.
            EXPECT_EQ(row.Key, long(i + 1));
            EXPECT_EQ(row.Text, QString::fromUtf8(cases[i].text));
            EXPECT_EQ(row.Name, QStringLiteral("Zinc"));
            EXPECT_EQ(row.Easting, QString::number(i + 1));
            EXPECT_TRUE(row.Reason.contains(QString::fromUtf8(cases[i].reason))) << row.Reason.toStdString();
        }
    }
}

// The report names each row by the line of the file it stands on, which a blank line and a value
// spanning lines move away from its row number, and shows a long text cut and an invisible
// character as its code.
TEST_F(ImportStaging, TheReportOfRefusedValuesNamesLineSampleTextAndReason)
{
    const QString longText = QString(5001, u'9') + u'x';
    const QString csv = QStringLiteral("n,e,nn,v\nLead,1,2,3\n\nLead,1,2,\"4\n\"\nZinc,181072,333611,\"1,000\"\n"
                                       "Zinc,1,2,5\u200B\nZinc,1,2,%1\n")
                            .arg(longText);
    const SelectedDataResult r = Build(csv, {"n", "e", "nn", "v"}, {1, 5, 2, 3, 5, 4, 5, 5, 5});
    ASSERT_TRUE(r.ok);
    const QString message = RefusedValuesMessage(r, path, &converted.lines, {});
    const QStringList lines = message.split(u'\n');
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("3 row(s) of the data file ") + QDir::toNativeSeparators(path)
                                         + QStringLiteral(" were not imported")))
        << message.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Line 6: the Zinc sample at 181072, 333611 has the value \"1,000\": a comma "
                                              "is not read in a number: write it without thousands separators, with a "
                                              "point as the decimal mark.")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Line 7: the Zinc sample at 1, 2 has the value \"5<U+200B>\"")));
    // The x at the very end is what makes the text no number, although the 40 characters shown are
    // all nines; the length of 5,002 includes it.
    EXPECT_TRUE(message.contains(QStringLiteral("Line 8: the Zinc sample at 1, 2 has the value \"") + QString(40, u'9')
                                 + QStringLiteral("...\" (5,002 characters in all): it is not a number.")))
        << message.toStdString();
    // The bound proves that the long value is not repeated in full anywhere in the message.
    EXPECT_LT(message.size(), 1500);
}

}  // namespace
