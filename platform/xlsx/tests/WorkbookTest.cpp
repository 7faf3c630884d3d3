#include "platform/xlsx/Workbook.h"

#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QDir>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

QString Unzipped(const QString& archive, const QString& member)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", archive, member});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

TEST(Workbook, NumbersAreWrittenAsNumbersAndTheRestAsText)
{
    testsupport::TempFolder folder;
    QString path, error;
    ASSERT_TRUE(xlsx::WriteNewWorkbook({{"Name", "", "Value"}, {"Lead & zinc", "", " 1.5 "}, {"7439-92-1", "", "-1E+20"}},
                                       path, error))
        << error.toStdString();
    EXPECT_EQ(QFileInfo(path).dir().absolutePath(), QDir(folder.file("workbooks")).absolutePath());
    const QString sheet = Unzipped(path, "xl/worksheets/sheet1.xml");
    const QString strings = Unzipped(path, "xl/sharedStrings.xml");
    EXPECT_TRUE(sheet.contains(R"(<c r="C2"><v>1.5</v></c>)")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(R"(<c r="C3"><v>-1E+20</v></c>)") || sheet.contains(R"(<c r="C3"><v>-1.0000000000000001E+20</v></c>)"))
        << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(R"(r="B2")"));
    for (const char* text : {"Name", "Value", "Lead &amp; zinc", "7439-92-1"})
        EXPECT_TRUE(strings.contains(text)) << text;

    QString second;
    ASSERT_TRUE(xlsx::WriteNewWorkbook({{"1"}}, second, error));
    EXPECT_NE(second, path);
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
        rows << QStringList{c.cell};
    QString path, error;
    ASSERT_TRUE(xlsx::WriteNewWorkbook(rows, path, error)) << error.toStdString();
    QString complaint;
    const QStringList stored = SharedStrings(Unzipped(path, "xl/sharedStrings.xml"), complaint);
    EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
    ASSERT_EQ(stored.size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(stored[qsizetype(k)], cases[k].stored) << k;
}

TEST(Workbook, ShowingOpensTheNewFileAndAFolderInTheWayIsNamed)
{
    testsupport::TempFolder folder;
    {
        ui::ScriptedAnswererGuard answers;
        answers->AnswerOpenDocument(true);
        QString error;
        EXPECT_TRUE(xlsx::ShowNewWorkbook({{"a"}}, error));
        ASSERT_EQ(answers->Questions().size(), 1u);
        EXPECT_TRUE(answers->Questions()[0].text.contains("/workbooks/Workbook "));
        EXPECT_TRUE(answers->Questions()[0].text.endsWith(".xlsx"));
    }
    testsupport::TempFolder blocked;
    blocked.write("workbooks", "not a folder");
    QString path, error;
    EXPECT_FALSE(xlsx::WriteNewWorkbook({{"a"}}, path, error));
    EXPECT_TRUE(error.contains("workbooks")) << error.toStdString();
}

} // namespace
