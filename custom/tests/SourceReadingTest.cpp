#include "custom/setup/modOstrelPages.h"
#include "custom/setup/modSourceReading.h"
#include "custom/tests/OstrelTestSupport.h"

#include <gmock/gmock.h>

using namespace ostrel;
using ostreltest::Workspace;

namespace {

struct Messages {
    QStringList texts;
    std::function<void(const QString&)> sink() { return [this](const QString& t) { texts << t; }; }
};

TEST(OstrelPagesTest, ProposedNameIsTheFileNameCutBeforeItsFirstPeriod)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {{"C:\\data\\limits.old.csv", "limits"}, {"/home/u/limits.csv", "limits"}, {"limits", "limits"}};
    for (const auto& c : cases)
        EXPECT_EQ(modOstrelPages::ProposedNameOfTextSource(QString::fromLatin1(c.path)), QString::fromLatin1(c.name))
            << c.path;
    EXPECT_EQ(modOstrelPages::LocationOfFirstPeriod(QStringLiteral("a.b.c")), 2);
    EXPECT_EQ(modOstrelPages::LocationOfFirstPeriod(QStringLiteral("abc")), 0);
    EXPECT_EQ(modOstrelPages::BrowseStartName(QStringLiteral("C:\\data\\")), QString());
}

TEST(OstrelPagesTest, AMissingOrEmptyPathStaysOnTheFilePageWithItsMessage)
{
    Messages m;
    bool asked = false;
    const TablePicker picker = [&](const QString&, QString&) { return asked = true; };
    EXPECT_FALSE(modOstrelPages::FilePageNext(QStringLiteral("/nowhere/limits.csv"), picker, m.sink()));
    EXPECT_FALSE(modOstrelPages::FilePageNext(QString(), picker, m.sink()));
    EXPECT_THAT(m.texts, testing::ElementsAre("The database you selected was not found.",
                                              "The database you selected was invalid. Try again."));
    EXPECT_FALSE(asked);
}

TEST(OstrelPagesTest, ADatabaseSourceProposesThePickedTableAndStaysWithoutOne)
{
    Workspace source;
    source.db.Close();
    const QString path = source.folder.file(QStringLiteral("site.pxa"));
    QString pickedFrom;
    bool pick = true;
    const TablePicker picker = [&](const QString& file, QString& table) {
        pickedFrom = file;
        table = pick ? QStringLiteral("General Indexes") : QString();
        return pick;
    };
    const std::optional<SourceChoice> chosen = modOstrelPages::FilePageNext(path, picker, {});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->fileType, 1);
    EXPECT_EQ(chosen->analysisName, "General Indexes");
    EXPECT_EQ(chosen->importTableName, "General Indexes");
    EXPECT_EQ(pickedFrom, path);
    pick = false;
    EXPECT_FALSE(modOstrelPages::FilePageNext(path, picker, {}));

    const QString csv = source.Csv(QStringLiteral("limits.old.csv"), "Name,CAS\nLead,7439921\n");
    const std::optional<SourceChoice> text = modOstrelPages::FilePageNext(csv, picker, {});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->fileType, 3);
    EXPECT_EQ(text->analysisName, "limits");
    EXPECT_TRUE(text->importTableName.isEmpty());
}

TEST(OstrelPagesTest, TheCasListEndsWithNoneWhichGivesMinusOne)
{
    const QStringList columns{"Name", "CAS", "Soil"};
    EXPECT_THAT(modOstrelPages::CasEntries(columns), testing::ElementsAre("Name", "CAS", "Soil", "(none)"));
    EXPECT_THAT(modOstrelPages::NameEntries(columns), testing::ElementsAre("Name", "CAS", "Soil"));
    EXPECT_EQ(modOstrelPages::CasNumbersColumnIndexAt(3, 3), -1);
    EXPECT_EQ(modOstrelPages::CasNumbersColumnIndexAt(0, 3), 1);
    EXPECT_EQ(modOstrelPages::NamesColumnIndexAt(0), 1);
}

TEST(SourceHeaderTest, HeaderNamesAreReadAsTheFileReaderReadsARecord)
{
    Workspace ws;
    Messages m;
    QStringList names;
    ASSERT_TRUE(modSourceReading::ReadSourceHeaderNames(ws.Csv("a.csv", "\"Name, full\",CAS,Soil,\n1,2,3,\n"), 3, {},
                                                        names, m.sink()));
    EXPECT_THAT(names, testing::ElementsAre("Name, full", "CAS", "Soil", ""));

    QByteArray wide;
    for (int i = 1; i <= 251; ++i)
        wide += (i > 1 ? "," : "") + QByteArray("c") + QByteArray::number(i);
    QStringList before{"kept"};
    EXPECT_FALSE(modSourceReading::ReadSourceHeaderNames(ws.Csv("wide.csv", wide + "\n"), 3, {}, before, m.sink()));
    EXPECT_THAT(before, testing::ElementsAre("kept"));
    EXPECT_EQ(m.texts.last(), "You cannot have more than 250 columns of data in you data file.");
    wide.truncate(wide.lastIndexOf(','));
    EXPECT_TRUE(modSourceReading::ReadSourceHeaderNames(ws.Csv("w250.csv", wide + "\n"), 3, {}, names, m.sink()));
    EXPECT_EQ(names.size(), 250);

    EXPECT_FALSE(modSourceReading::ReadSourceHeaderNames(ws.folder.file("gone.csv"), 3, {}, names, m.sink()));
    EXPECT_TRUE(m.texts.last().contains("gone.csv")) << m.texts.last().toStdString();
    EXPECT_FALSE(modSourceReading::ReadSourceHeaderNames(ws.db.Name(), 1, "No Such Table", names, m.sink()));
    EXPECT_TRUE(m.texts.last().contains("site.pxa")) << m.texts.last().toStdString();
}

TEST(SourceHeaderTest, EachRuleRefusesWithItsMessage)
{
    const struct {
        QStringList names;
        QString message;  // empty: passes
    } cases[] = {
        {{"Name", "CAS", ""}, "Field Names cannot be null.  Error in column number 3 named .  Note check that no "
                              "quotation marks are in any of the column headers."},
        {{"Name", "TableIndexer"}, "You may not include the field TableIndexer as input. This is a Plexa control "
                                   "field.  Note that plexaCasNumbers is also not a valid field name."},
        {{"plexaCasNumbers"}, "You may not include the field plexaCasNumbers as input. This is a Plexa control "
                              "field.  Note that TableIndexer is also not a valid field name."},
        {{"tableindexer", "PlexaCasNumbers", "Soil", "soil"}, {}},
        {{"1st"}, "The first element of a field cannot be a number.  Error was in column number 1 named 1st."},
        {{"a.b"}, "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
                  "and accent grave (`) or brackets ([]). This occured in field a.b."},
        {{"x]y"}, "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
                  "and accent grave (`) or brackets ([]). This occured in field x]y."},
        {{"A", "B", "C", "D", "B"}, "Field names must be unique.  Columns 5 and 2 both have the name B"},
        {{QString(65, 'n')}, "Header names must be less than 65 characters long.  This violation occured with the "
                             "field " + QString(65, 'n') + "."},
        {{QString(64, 'n'), "it's; ok"}, {}},
    };
    for (const auto& c : cases) {
        Messages m;
        QStringList names = c.names;
        EXPECT_EQ(modSourceReading::CheckSourceHeaderNames(names, m.sink()), c.message.isEmpty()) << c.names.join(',').toStdString();
        EXPECT_EQ(m.texts.value(0), c.message);
        EXPECT_LE(m.texts.size(), 1);
    }
}

TEST(SourceHeaderTest, NamesAreTrimmedInPlaceUpToTheFirstFailure)
{
    QStringList names{"  Name ", " CAS", "", " Soil "};
    Messages m;
    EXPECT_FALSE(modSourceReading::CheckSourceHeaderNames(names, m.sink()));
    EXPECT_THAT(names, testing::ElementsAre("Name", "CAS", "", " Soil "));
}

TEST(SourceHeaderTest, TheScanWantsARecordAfterTheHeader)
{
    Workspace ws;
    EXPECT_FALSE(modSourceReading::ScanCommaDelimitedSource(ws.Csv("h.csv", "Name,CAS\n\n  \n")));
    EXPECT_TRUE(modSourceReading::ScanCommaDelimitedSource(ws.Csv("d.csv", "Name,CAS\nLead,1\n")));
    EXPECT_FALSE(modSourceReading::ScanCommaDelimitedSource(ws.folder.file("none.csv")));
}

TEST(AnalysisNameTest, BuiltInTakenOrMalformedNamesAreRefused)
{
    Workspace ws;
    ws.db.Execute("CREATE TABLE [Taken Indexes] (x TEXT)");
    ws.db.Execute("CREATE VIEW [Query One] AS SELECT * FROM [General Indexes]");
    EXPECT_TRUE(modSourceReading::TableExistsInDatabase(ws.db, "general indexes"));
    EXPECT_TRUE(modSourceReading::TableExistsInDatabase(ws.db, "Query One"));
    EXPECT_FALSE(modSourceReading::TableExistsInDatabase(ws.db, "limits"));
    for (const QString& refused : {QString(), QStringLiteral("General"), QStringLiteral("human health"),
                                   QStringLiteral("ECOLOGICAL"), QStringLiteral("Taken"), QStringLiteral("Query One"),
                                   QStringLiteral("general indexes"), QString(57, 'x'), QStringLiteral("a\tb"),
                                   QStringLiteral("x]y"), QStringLiteral("a.b"), QStringLiteral(" lead")})
        EXPECT_FALSE(modSourceReading::AnalysisNameProblem(ws.db, refused).isEmpty()) << refused.toStdString();
    for (const QString& free : {QStringLiteral("limits"), QStringLiteral("it's; 2"), QString(56, 'x'), QStringLiteral("Général 2")})
        EXPECT_EQ(modSourceReading::AnalysisNameProblem(ws.db, free), QString()) << free.toStdString();
}

} // namespace
