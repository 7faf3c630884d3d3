/*
 * Checks the rules a source must pass before it is imported, in the order an import meets them:
 * whether the file can be opened and what type it is, how many columns it has, whether their names
 * are allowed, and whether a single value suits the role of its column. Many tests compare whole
 * messages or error numbers, so a changed wording shows up here. The source type found by the
 * first check is an input to the column count, which fills the list of names that the name rules
 * then work on.
 */
#include "app/workspace/import/modImportValidation.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "import_fixture.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace modImportValidation;

// Gives "ok" or the message, so that accepted and refused headers fit in one table of cases. The
// names the rules trim stay in the local array and are lost here.
QString headerCheck(const QStringList& list)
{
    auto names = namesOf(list);
    const CheckResult r = ValidateImportFieldNames(names);
    return r.ok ? QStringLiteral("ok") : r.message;
}

TEST(ImportValidation, ColumnCountReadsQuotedHeaderAndRefuses251)
{
    testsupport::TempFolder folder;
    long total = 0;
    runtime::Array1<QString> names;
    const QString quoted = folder.write(QStringLiteral("q.csv"), "a,\"b,c\",d\n1,2,3\n");
    ASSERT_TRUE(CheckNumberOfImportColumns(quoted, 3, {}, total, names).ok);
    EXPECT_EQ(total, 3);
    // The array starts at 0 but the columns count from 1, so names(2) is the second header, with
    // the comma its quotes protected.
    EXPECT_EQ(names.LBound(), 0);
    EXPECT_EQ(names(2), QStringLiteral("b,c"));

    // 250 columns are the most allowed; the two files differ by one column and so test both sides
    // of the limit.
    QStringList many;
    for (int i = 1; i <= 251; ++i)
        many << QStringLiteral("c%1").arg(i);
    const QString h250 = folder.write(QStringLiteral("250.csv"), many.mid(0, 250).join(u',').toUtf8() + "\n");
    const QString h251 = folder.write(QStringLiteral("251.csv"), many.join(u',').toUtf8() + "\n");
    EXPECT_TRUE(CheckNumberOfImportColumns(h250, 3, {}, total, names).ok);
    EXPECT_EQ(total, 250);
    const CheckResult refused = CheckNumberOfImportColumns(h251, 3, {}, total, names);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, QStringLiteral("You cannot have more than 250 columns of data in your data file."));
    // The names are still those of the file with 250 columns read just before, so a refusal does
    // not leave a half-filled list behind.
    EXPECT_EQ(names.UBound(), 250) << "a refused count leaves the names";

    const QString empty = folder.write(QStringLiteral("empty.csv"), "");
    EXPECT_FALSE(CheckNumberOfImportColumns(empty, 3, {}, total, names).ok);
}

// What is not a file of text lines is refused for what it is, naming the file, before any
// header rule reads its bytes as column names.
TEST(ImportValidation, ASourceThatIsNotTextOrHasNoLineEndsIsRefusedForWhatItIs)
{
    testsupport::TempFolder folder;
    // The literal is split because E and F are hex digits and would otherwise be read as part of
    // the \x7F escape. The length of 7 is given outright, and the 64 zero bytes added next are
    // what the message reports.
    QByteArray program("\x7F" "ELF\x02\x01\x01", 7);
    program += QByteArray(64, '\0') + "\x03\x00>\x00\x01\x00\x00\x00" + QByteArray(200, '\xA0');
    const QString binary = folder.write(QStringLiteral("samples.csv"), program);
    qint32 type = 0;
    const CheckResult opened = CheckImportFileCanBeOpened(binary, type);
    EXPECT_FALSE(opened.ok);
    // The type is set even though the file is refused, which lets the next check be called with
    // it.
    EXPECT_EQ(type, 3);
    EXPECT_TRUE(opened.message.startsWith(QStringLiteral("The file ") + QDir::toNativeSeparators(binary)
                                          + QStringLiteral(" is not a text file (it holds NUL bytes")))
        << opened.message.toStdString();
    long total = 0;
    runtime::Array1<QString> names;
    // The column count repeats the check itself and gives the same message, so it does not depend
    // on the caller having opened the file first.
    EXPECT_EQ(CheckNumberOfImportColumns(binary, type, {}, total, names).message, opened.message);

    // A header without line ends is one record of the whole file, refused at the bound.
    const QString endless = folder.write(QStringLiteral("endless.csv"), QByteArray(3'000'000, 'h'));
    // The file holds no NUL bytes and passes the first check; its missing line ends are noticed
    // when the header is read.
    ASSERT_TRUE(CheckImportFileCanBeOpened(endless, type).ok);
    const CheckResult header = CheckNumberOfImportColumns(endless, type, {}, total, names);
    EXPECT_FALSE(header.ok);
    EXPECT_EQ(header.message, RecordTooLongMessage(endless, 1, false));
    EXPECT_TRUE(header.message.startsWith(QStringLiteral("Line 1 of the data file ") + QDir::toNativeSeparators(endless)))
        << header.message.toStdString();
}

TEST(ImportValidation, ColumnCountOfADatabaseTable)
{
    testsupport::TempFolder folder;
    const QString path = folder.file(QStringLiteral("source.db"));
    {
        dao::Database db = dao::DbEngine::CreateDatabase(path);
        modTableBuilder::CreateTable(db, modTableBuilder::DefineTable(QStringLiteral("Samples"),
                                                                      {modTableBuilder::TextField(QStringLiteral("Name")),
                                                                       modTableBuilder::DoubleField(QStringLiteral("X")),
                                                                       modTableBuilder::TextField(QStringLiteral("plexaCasNumbers"))},
                                                                      QString()));
        db.Close();
    }
    qint32 type = 0;
    ASSERT_TRUE(CheckImportFileCanBeOpened(path, type).ok);
    // Type 1 is a database, for which the column count needs a table name; type 3 is a text file.
    EXPECT_EQ(type, 1);
    long total = 0;
    runtime::Array1<QString> names;
    ASSERT_TRUE(CheckNumberOfImportColumns(path, type, QStringLiteral("Samples"), total, names).ok);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(names(3), QStringLiteral("plexaCasNumbers"));
    EXPECT_FALSE(CheckNumberOfImportColumns(path, type, QStringLiteral("Missing"), total, names).ok);

    // The type was 1 before this call, so the 3 below shows that a missing file still gets a type.
    EXPECT_FALSE(CheckImportFileCanBeOpened(folder.file(QStringLiteral("nowhere.csv")), type).ok);
    EXPECT_EQ(type, 3);
}

TEST(ImportValidation, FieldNameRulesAndTheirMessages)
{
    const QString n40(40, u'a'), n41(41, u'a'), n65(65, u'a');
    struct Case {
        QStringList names;
        QString expected;
    };
    // Names of 40, 41 and 65 characters show where each length rule takes over. For a repeated
    // name the later column is given first: the X in column 5 repeats the one in column 2.
    // Reserved names are matched without regard to case, and the message shows them in their own
    // spelling.
    const Case cases[] = {
        {{n40}, "ok"},
        {{n41}, "Field names may not exceed 64 characters.  Error was in column number 1 named " + n41 + "."},
        {{n65}, "Header names must be less than 65 characters long.  This violation occured with the field " + n65 + "."},
        {{"a", "X", "b", "c", "X"}, "Field names must be unique.  Columns 5 and 2 both have the name X"},
        // Letter case does not make two field names different for the database.
        {{"Lead", "lead"}, "Field names must be unique.  Columns 2 and 1 both have the name lead"},
        {{"tableindexer"}, "You may not include the field TableIndexer as input. This is the name of a Plexa controlled field."},
        {{"DuplicateID"}, "You may not include the field DuplicateID as input. This is the name of a Plexa controlled field."},
        {{"a", ""}, "Field Names cannot be null.  Error in column number 2 named .  Note check that no quotation marks "
                    "are in any of the column headers."},
        {{"1st"}, "The first element of a field cannot be a number.  Error was in column number 1 named 1st."},
        {{"a.b"}, "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" and "
                  "accent grave (`) or brackets ([]). This occured in field a.b."},
        {{"  Easting  ", "Value"}, "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(headerCheck(c.names), c.expected) << c.names.join(u'|').toStdString();

    // The array is changed in place: both names come back trimmed although the second is refused
    // for its leading digit. Callers go on with the trimmed names.
    auto names = namesOf({QStringLiteral("  Easting "), QStringLiteral(" 9bad")});
    EXPECT_FALSE(ValidateImportFieldNames(names).ok);
    EXPECT_EQ(names(1), QStringLiteral("Easting"));
    EXPECT_EQ(names(2), QStringLiteral("9bad"));
}

TEST(ImportValidation, ValueRulesByRole)
{
    // Roles: name 1, CAS 2, easting 3, northing 4, depth 5, value 6, detect 7, media 8, time 9.
    const runtime::Array1<long> primary = runtime::Array1<long>::FromVector({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    struct Case {
        const char* value;
        long column;
        qint32 error;
    };
    // Error 0 means accepted. The other numbers belong to the rule that failed and are not role
    // numbers: a bad northing in column 4 gives 3. Detection is compared as a number, so 1.0
    // passes as 1, while media codes must match in case, so SO passes and so does not. The date
    // 13/45/2001 fails because it has no valid month or day.
    const Case cases[] = {
        {"0", 7, 0},     {"1", 7, 0},     {"1.0", 7, 0},    {"2", 7, 6},      {"", 7, 6},     {"yes", 7, 6},
        {"so", 8, 7},    {"SO", 8, 0},    {"AIR", 8, 0},    {"PJ", 8, 7},     {"Basic", 8, 0}, {" ", 1, 0},
        {"", 1, 1},      {"12.5", 3, 0},  {"1.5E+03", 4, 0}, {"abc", 4, 3},   {"", 5, 4},     {"1.5E-03", 6, 0},
        {"n/a", 6, 5},   {"anything", 2, 0}, {"3/15/2001", 9, 0}, {"", 9, 8},  {"13/45/2001", 9, 8},
        {"x", 10, 0},
    };
    for (const Case& c : cases) {
        const ValueCheck r = ValidateDataValue(QString::fromUtf8(c.value), c.column, primary);
        EXPECT_EQ(r.errorNumber, c.error) << c.value << " in column " << c.column;
        EXPECT_EQ(r.ok, c.error == 0) << c.value;
    }
    // An empty date and an unreadable one share error number 8 and can be told apart by their
    // messages alone.
    EXPECT_EQ(ValidateDataValue({}, 9, primary).message, QStringLiteral("Date value is empty."));
    EXPECT_EQ(ValidateDataValue(QStringLiteral("soon"), 9, primary).message, QStringLiteral("Invalid Date Entry"));
    // A refused media code lists every code the rule accepts, and only those.
    const QString mediaMessage = ValidateDataValue(QStringLiteral("PJ"), 8, primary).message;
    EXPECT_EQ(mediaMessage, MediaCodeMessage());
    // The list mixes accepted and refused codes, so the message is checked both for what it must
    // name and for what it must not. The space before the code and the dash after it keep SO from
    // being found inside SOFT.
    for (const char* code : {"Basic", "SO", "SD", "SW", "GW", "BIO", "AIR", "SOFT", "PJ"})
        EXPECT_EQ(mediaMessage.contains(QStringLiteral(" %1 - ").arg(QLatin1String(code))),
                  IsAcceptedMediaCode(QLatin1String(code)))
            << code;
    EXPECT_EQ(ValidateDataValue(QStringLiteral("2"), 7, primary).message,
              QStringLiteral("Values of 0 (non-detect) and 1 (detect)are expected for detection qualifiers."));
}

}  // namespace
