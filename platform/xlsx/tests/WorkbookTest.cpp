#include "platform/xlsx/Workbook.h"

#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>

#include <locale.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Unzipped(const QString& archive, const QString& member)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", archive, member});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(Workbook, NumbersAreStoredWholeAndShownAsTheGridShowedThem)
{
    testsupport::TempFolder folder;
    const QString path = folder.file("out.xlsx");
    QString error;
    const xlsx::Cells rows{{"Name", "", "Value"},
                           {"Lead & zinc", "", xlsx::Cell("75", 75.1234)},
                           {"7439-92-1", "", "-1E+20"},
                           {"Cadmium", "", xlsx::Cell("1.8E+3", 1834.5)}};
    ASSERT_TRUE(xlsx::WriteWorkbook(rows, path, error)) << error.toStdString();
    const QString sheet = Unzipped(path, "xl/worksheets/sheet1.xml");
    const QString styles = Unzipped(path, "xl/styles.xml");
    const QString strings = Unzipped(path, "xl/sharedStrings.xml");
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="C2"( s="\d+")?><v>75.1234</v></c>)"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="C4" s="\d+"><v>1834.5</v></c>)"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="C3"( s="\d+")?><v>-1(\.0+1)?E\+20</v></c>)")))
        << sheet.toStdString();
    // The shown forms are the cells' number formats.
    EXPECT_TRUE(styles.contains(R"(formatCode="0.0E+0")")) << styles.toStdString();
    EXPECT_TRUE(styles.contains(R"(formatCode="0E+00")")) << styles.toStdString();
    EXPECT_FALSE(sheet.contains(R"(r="B2")"));
    for (const char* text : {"Name", "Value", "Lead &amp; zinc", "7439-92-1"})
        EXPECT_TRUE(strings.contains(text)) << text;
}

// The process in a decimal-comma locale, as the program is under LC_ALL=de_DE.UTF-8 (its
// start-up hands the environment's locale to the C library), for the object's lifetime. The
// locale is the one the build makes, so no machine needs it installed.
class DecimalCommaLocale {
public:
    DecimalCommaLocale()
        : saved_(std::setlocale(LC_ALL, nullptr)), path_(qgetenv("LOCPATH")), hadPath_(qEnvironmentVariableIsSet("LOCPATH"))
    {
        qputenv("LOCPATH", PLEXA_TEST_LOCALES);
        held_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && std::string(localeconv()->decimal_point) == ",";
        // The locale is loaded: the path goes back at once, as the program's users have it. The C
        // library's newlocale keeps a little of a LOCPATH it read, which the leak check would
        // otherwise lay at the writer's door.
        RestorePath();
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool held() const { return held_; }

private:
    void RestorePath() const
    {
        if (hadPath_)
            qputenv("LOCPATH", path_);
        else
            qunsetenv("LOCPATH");
    }

    std::string saved_;
    QByteArray path_;
    bool hadPath_;
    bool held_ = false;
};

// What the C library makes of a number, in the locale of the moment.
std::string Printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The parts of the workbook that could hold a number (not its creation time).
QStringList Members(const QString& path)
{
    QStringList members;
    for (const char* member : {"_rels/.rels", "xl/_rels/workbook.xml.rels", "xl/workbook.xml", "xl/worksheets/sheet1.xml",
                               "xl/styles.xml", "xl/sharedStrings.xml", "xl/theme/theme1.xml", "docProps/app.xml"})
        members << Unzipped(path, member);
    return members;
}

// Spreadsheet programs read a decimal point only: a workbook written while the process runs in
// a decimal-comma locale is the workbook written in the "C" one, its cells and page margins
// with points, and the caller's locale is still in place afterwards, also when the writing
// failed.
TEST(Workbook, NumbersAreWrittenWithAPointWhateverTheLocale)
{
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {154.972, "154.972"}, {-0.0338160381384454, "-0.0338160381384454"}, {1.5E-07, "1.5E-07"},
        {-1E+20, "-1E+20"},   {75, "75"},
    };
    xlsx::Cells rows;
    for (const auto& c : cases)
        rows << xlsx::Row{"Lead", xlsx::Cell("0.00", c.value)};
    testsupport::TempFolder folder;
    const QString inC = folder.file("c.xlsx");
    const QString inComma = folder.file("comma.xlsx");
    const QString refused = folder.file("refused.xlsx");
    QString error;
    ASSERT_TRUE(xlsx::WriteWorkbook(rows, inC, error)) << error.toStdString();
    {
        DecimalCommaLocale comma;
        ASSERT_TRUE(comma.held()) << "the locale built in " PLEXA_TEST_LOCALES " could not be set";
        ASSERT_TRUE(xlsx::WriteWorkbook(rows, inComma, error)) << error.toStdString();
        EXPECT_EQ(Printed(2.5), "2,5");
        // More than a cell holds: the library refuses it half way through.
        EXPECT_FALSE(xlsx::WriteWorkbook({{QString(40000, QLatin1Char('x'))}}, refused, error));
        EXPECT_TRUE(error.contains("could not be written")) << error.toStdString();
        EXPECT_EQ(Printed(2.5), "2,5");
        EXPECT_EQ(uselocale(locale_t(0)), LC_GLOBAL_LOCALE);
    }
    const QString sheet = Unzipped(inComma, "xl/worksheets/sheet1.xml");
    for (int r = 0; r < int(std::size(cases)); ++r)
        EXPECT_TRUE(sheet.contains(QString(R"(<c r="B%1" s="1"><v>%2</v></c>)").arg(r + 1).arg(cases[r].written)))
            << cases[r].written << "\n" << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"))
        << sheet.toStdString();
    const QStringList expected = Members(inC), written = Members(inComma);
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(written[k].toStdString(), expected[k].toStdString());
}

// A number that is not finite leaves its cell empty, with the text shown for it; a note shown
// over it stays as text.
TEST(Workbook, ANonFiniteNumberLeavesAnEmptyCell)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    testsupport::TempFolder folder;
    const QString path = folder.file("nonfinite.xlsx");
    QString error;
    const xlsx::Cells rows{{"Lead", xlsx::Cell("NaN", nan), xlsx::Cell("Inf", inf), xlsx::Cell("-Inf", -inf),
                            xlsx::Cell("75", inf), xlsx::Cell(" -inf ", -inf), xlsx::Cell("+Infinity", inf), xlsx::Cell("nan", nan),
                            xlsx::Cell("Not computed", nan), xlsx::Cell("1.5", 1.5)}};
    ASSERT_TRUE(xlsx::WriteWorkbook(rows, path, error)) << error.toStdString();
    const QString sheet = Unzipped(path, "xl/worksheets/sheet1.xml");
    const QString strings = Unzipped(path, "xl/sharedStrings.xml");
    ASSERT_TRUE(sheet.contains(R"(r="A1")")) << sheet.toStdString();
    for (const char* empty : {"B1", "C1", "D1", "E1", "F1", "G1", "H1"})
        EXPECT_FALSE(sheet.contains(QString(R"(r="%1")").arg(empty))) << empty << "\n" << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="I1" t="s"><v>\d+</v></c>)"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QRegularExpression(R"(<c r="J1"( s="\d+")?><v>1.5</v></c>)"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QRegularExpression("nan|inf", QRegularExpression::CaseInsensitiveOption)))
        << sheet.toStdString();
    EXPECT_FALSE(strings.contains(QRegularExpression("nan|inf", QRegularExpression::CaseInsensitiveOption)))
        << strings.toStdString();
    EXPECT_TRUE(strings.contains("Not computed")) << strings.toStdString();
}

TEST(Workbook, TheNumberFormatFollowsTheShapeOfTheText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"75", "0"},          {"75.10", "0.00"},    {"7.5E+1", "0.0E+0"}, {"1.23E-05", "0.00E+00"},
        {"1,234.5", "#,##0.0"}, {"-0.5", "0.0"},    {".25", "#.00"},      {"3e7", "0e-0"},
        {"Lead", ""},         {"", ""},             {"12 mg", ""},        {"1,23", ""},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(xlsx::DisplayedNumberFormat(text), format) << text;
}

TEST(Workbook, AFailedWriteLeavesTheFileThatWasThere)
{
    testsupport::TempFolder folder;
    const QString path = folder.write("kept.xlsx", "the user's file");
    QString error;
    xlsx::Cells tooWide{xlsx::Row(16385, xlsx::Cell("x"))};
    EXPECT_FALSE(xlsx::WriteWorkbook(tooWide, path, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::FileBytes(path), QByteArray("the user's file"));
    EXPECT_FALSE(xlsx::WriteWorkbook({{"a"}}, folder.path(), error));
    EXPECT_TRUE(error.contains("is a folder")) << error.toStdString();
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.xlsx"});
}

TEST(Workbook, ABlockBeyondASheetIsToldByItsSize)
{
    struct Case {
        qint64 rows, columns;
        const char* fault;
    };
    const Case cases[] = {
        {1048576, 16384, ""},
        {1048577, 1, "1048577 rows are more than a sheet holds"},
        {4002001, 7, "4002001 rows are more than a sheet holds"},
        {1, 16385, "16385 columns are more than a sheet holds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xlsx::BeyondASheet(c.rows, c.columns), QString(c.fault)) << c.rows << " x " << c.columns;
}

// A workbook saved over a symbolic link replaces the file the link names; the link stays.
TEST(Workbook, AWorkbookSavedThroughALinkReplacesTheFileItNames)
{
    testsupport::TempFolder folder;
    QDir().mkpath(folder.file("kept"));
    const QString file = folder.write("kept/goals.xlsx", "the user's old workbook");
    ASSERT_TRUE(QFile::link(file, folder.file("goals.xlsx")));
    QString error;
    ASSERT_TRUE(xlsx::WriteWorkbook({{"Lead"}}, folder.file("goals.xlsx"), error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(folder.file("goals.xlsx")).isSymLink());
    EXPECT_TRUE(Unzipped(file, "xl/sharedStrings.xml").contains("Lead"));
    EXPECT_EQ(QDir(folder.file("kept")).entryList(QDir::Files | QDir::Hidden), QStringList{"goals.xlsx"});
}

// An export killed while it builds its workbook (most of its time) leaves nothing beside the
// user's file: the workbook is built in the work folder, which the next start-up sweeps, and
// only a whole one, once on the disk, takes the user's file's place.
TEST(Workbook, AnExportKilledWhileItBuildsLeavesNothingBesideTheWorkbook)
{
    testsupport::TempFolder folder;
    const QString work = folder.file("work");
    const QString site = folder.file("site");
    QDir().mkpath(site);
    xlsx::SetBuildFolder([&] { return work; });
    const auto entries = [](const QString& path) { return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    const auto listed = [&](const QString& path) { return entries(path).join(", ").toStdString(); };

    QString error;
    ASSERT_TRUE(xlsx::WriteWorkbook({{"a"}}, folder.file("site/first.xlsx"), error)) << error.toStdString();
    EXPECT_EQ(listed(work), "");
    const QString path = folder.write("site/goals.xlsx", "the user's old workbook");

    // Long to build (seconds), quick to make: one row shared by them all.
    const xlsx::Cells rows(200'000, xlsx::Row{"Location", xlsx::Cell("1.5", 1.5), "Lead"});
    const pid_t child = ::fork();
    if (child == 0) {
        QString ignored;
        xlsx::WriteWorkbook(rows, path, ignored);
        ::_exit(0);
    }
    // Killed as soon as anything of the export appears.
    bool begun = false;
    for (int waited = 0; waited < 20'000 && !begun; ++waited) {
        begun = !entries(work).isEmpty() || entries(site).size() > 2;
        if (!begun)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    xlsx::SetBuildFolder({});
    ASSERT_TRUE(begun);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the export ended before it was killed";
    EXPECT_EQ(listed(site), "first.xlsx, goals.xlsx");
    EXPECT_EQ(testsupport::FileBytes(path), QByteArray("the user's old workbook"));
    EXPECT_EQ(entries(work).size(), 1);
}

// The texts of the shared strings in their order; the parser's complaint when the XML is
// not well-formed.
QStringList SharedStrings(const QString& xml, QString& complaint)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("t"))
            texts << reader.readElementText();
    complaint = reader.hasError() ? reader.errorString() : QString();
    return texts;
}

TEST(Workbook, EveryTextCellIsWellFormedXmlAndReadsBackAsWritten)
{
    struct Case {
        QString cell;
        QString stored;  // as the shared strings hold it
    };
    const QChar nul(0), high(0xD800);
    const Case cases[] = {
        {QString("A") + nul + "B", "AB"},
        {QString("p") + QChar(0xFFFE) + "q" + QChar(0xFFFF) + "r", "pqr"},
        {"x_x0041_y", "x_x005F_x0041_y"},
        {"_x00e9_ but _xZZ00_ and _x12_", "_x005F_x00e9_ but _xZZ00_ and _x12_"},
        {QString("a") + QChar(1) + "b", "a_x0001_b"},
        {high + QString("lone"), "lone"},
        {QString::fromUtf8("Pb \xF0\x9F\x98\x80 ok"), QString::fromUtf8("Pb \xF0\x9F\x98\x80 ok")},
    };
    testsupport::TempFolder folder;
    xlsx::Cells rows;
    for (const Case& c : cases)
        rows << xlsx::Row{c.cell};
    const QString path = folder.file("texts.xlsx");
    QString error;
    ASSERT_TRUE(xlsx::WriteWorkbook(rows, path, error)) << error.toStdString();
    QString complaint;
    const QStringList stored = SharedStrings(Unzipped(path, "xl/sharedStrings.xml"), complaint);
    EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    ASSERT_EQ(stored.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(stored[qsizetype(k)], cases[k].stored) << k;
}

// A text with no number behind it is the user's own: one that spells a value that is no number
// (a sampling location called "INF") is kept as it stands, beside the numbers of its row.
TEST(Workbook, EveryTextIsKeptWhateverItSpells)
{
    const QStringList texts{"INF", "NaN", "Infinity", "-inf", "nan", "+Infinity", "-NaN", "inf", "Inf."};
    testsupport::TempFolder folder;
    xlsx::Cells rows;
    for (const QString& text : texts)
        rows << xlsx::Row{text, xlsx::Cell("2.5", 2.5)};
    const QString path = folder.file("locations.xlsx");
    QString error;
    ASSERT_TRUE(xlsx::WriteWorkbook(rows, path, error)) << error.toStdString();
    QString complaint;
    EXPECT_EQ(SharedStrings(Unzipped(path, "xl/sharedStrings.xml"), complaint).join(" | ").toStdString(),
              texts.join(" | ").toStdString());
    EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    const QString sheet = Unzipped(path, "xl/worksheets/sheet1.xml");
    for (int r = 1; r <= texts.size(); ++r) {
        EXPECT_TRUE(sheet.contains(QRegularExpression(QString(R"(<c r="A%1" t="s"><v>\d+</v></c>)").arg(r))))
            << texts[r - 1].toStdString() << "\n" << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(QRegularExpression(QString(R"(<c r="B%1"( s="\d+")?><v>2.5</v></c>)").arg(r))));
    }
}

// A saved workbook has the permissions any file the user saves there gets, not those of the
// temporary file it was made in; one written over keeps its own.
TEST(Workbook, ASavedWorkbookHasTheUsersPermissions)
{
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    testsupport::TempFolder folder;
    struct Case {
        const char* label;
        mode_t umask;
        int existing;  // the mode of the file written over; -1 for a new one
        int expected;
    };
    const Case cases[] = {
        {"new, umask 022", 022, -1, 0644},
        {"new, umask 002", 002, -1, 0664},
        {"new, umask 077", 077, -1, 0600},
        {"written over, 0640", 022, 0640, 0640},
        {"written over, 0664", 077, 0664, 0664},
        {"written over, 0600", 002, 0600, 0600},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = folder.file(QStringLiteral("mode%1.xlsx").arg(++n));
        if (c.existing >= 0) {
            folder.write(QFileInfo(path).fileName(), "the user's old workbook");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.existing)), 0);
        }
        const mode_t previous = ::umask(c.umask);
        QString error;
        const bool written = xlsx::WriteWorkbook({{"Location", "Lead"}, {"INF", xlsx::Cell("75", 75.0)}}, path, error);
        ::umask(previous);
        ASSERT_TRUE(written) << error.toStdString();
        EXPECT_EQ(QString::number(modeOf(path), 8).toStdString(), QString::number(c.expected, 8).toStdString());
        EXPECT_TRUE(Unzipped(path, "xl/sharedStrings.xml").contains("INF"));
    }
}

TEST(Workbook, SavingAsksWhereStartingInTheFolderGivenAndSaysWhereItWent)
{
    testsupport::TempFolder folder;
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerSaveFile(folder.file("goals"));
        answers->AnswerOpenDocument(false);
        answers->AnswerMessage(ui::MsgResult::Ok, "The workbook was saved as \"" + folder.file("goals.xlsx") + "\".  No "
                                                  "program opened it");
        const xlsx::SaveOutcome saved = xlsx::SaveWorkbook({{"a"}}, folder.path(), "site table.xlsx");
        EXPECT_FALSE(saved.cancelled);
        EXPECT_EQ(saved.path, folder.file("goals.xlsx"));
        EXPECT_TRUE(saved.error.isEmpty());
        ASSERT_GE(answers->Questions().size(), 1u);
        EXPECT_EQ(answers->Questions()[0].initialFolder, folder.path());
        EXPECT_EQ(answers->Questions()[0].defaultText, "site table.xlsx");
        EXPECT_TRUE(QFileInfo::exists(folder.file("goals.xlsx")));
    }
    {
        ui::ScriptedAnswererGuard answers;
        answers->CancelSaveFile();
        EXPECT_TRUE(xlsx::SaveWorkbook({{"a"}}, folder.path(), "x.xlsx").cancelled);
    }
}

} // namespace
