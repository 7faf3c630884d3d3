#include "app/workspace/lifecycle/modWorkspaceFiles.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using modDatabaseOperations::OpenReportList;
namespace rl = modOpenReportList;

// A list of (directory, name) entries as the workspace table gives it: no temporary files yet.
OpenReportList ListOf(const std::vector<std::pair<QString, QString>>& entries)
{
    OpenReportList list;
    const long n = long(entries.size());
    list.alNumberOfReports = n;
    list.asHTMLReportDirectories.ReDim(1, n);
    list.asHTMLReportNames.ReDim(1, n);
    for (long i = 1; i <= n; ++i) {
        list.asHTMLReportDirectories(i) = entries[size_t(i - 1)].first;
        list.asHTMLReportNames(i) = entries[size_t(i - 1)].second;
    }
    return list;
}

class ReportList : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    QString dir() const { return folder.path(); }
    // The path of this process's copy number n in the folder.
    QString copy(long n) const { return dir() + "/" + modWorkspaceFiles::ReportCopyName(n); }
};

TEST_F(ReportList, OpeningDropsUnreadableReportsWithOneMessageAndMakesTheLastCurrent)
{
    folder.write("a.html", "A");
    folder.write("c.html", "C");
    OpenReportList list = ListOf({{dir(), "a.html"}, {dir(), "b.html"}, {dir(), "c.html"}});
    const QStringList messages = rl::PrepareOpenedReportList(list);
    ASSERT_EQ(list.alNumberOfReports, 2);
    EXPECT_EQ(list.asHTMLReportNames(2), "c.html");
    EXPECT_EQ(list.alReportId, 2);
    EXPECT_EQ(testsupport::FileBytes(list.asTemporaryHTMLFiles(1)), "A");
    EXPECT_EQ(testsupport::FileBytes(list.asTemporaryHTMLFiles(2)), "C");
    EXPECT_EQ(list.asTemporaryHTMLFiles(2), copy(2));
    EXPECT_FALSE(list.abHTMLFileHasChanged(1) || list.abHTMLFileHasChanged(2));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("b.html")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("a.html"));

    OpenReportList gone = ListOf({{dir(), "x.html"}, {dir() + "/nowhere", "y.html"}});
    const QStringList goneMessages = rl::PrepareOpenedReportList(gone);
    EXPECT_EQ(gone.alNumberOfReports, 0);
    EXPECT_EQ(gone.alReportId, 0);
    ASSERT_EQ(goneMessages.size(), 1);
    EXPECT_TRUE(goneMessages[0].contains("x.html") && goneMessages[0].contains("y.html"));
}

// Copies take this process's first free copy number in their directory: a user's file of
// that name, a report named like a copy and a copy left by a closed report are never
// overwritten, and neither is a file named as the copies once were.
TEST_F(ReportList, TemporaryCopiesNeverTakeAnExistingFile)
{
    const QString reportLikeACopy = modWorkspaceFiles::ReportCopyName(2);
    folder.write(modWorkspaceFiles::ReportCopyName(1), "user's own");
    folder.write(reportLikeACopy, "report named like a copy");
    folder.write("tmp1.html", "named as copies once were");
    folder.write("r.html", "R");
    OpenReportList list = ListOf({{dir(), reportLikeACopy}, {dir(), "r.html"}});
    ASSERT_TRUE(rl::PrepareOpenedReportList(list).isEmpty());
    EXPECT_EQ(list.asTemporaryHTMLFiles(1), copy(3));
    EXPECT_EQ(list.asTemporaryHTMLFiles(2), copy(4));
    EXPECT_EQ(testsupport::FileBytes(copy(1)), "user's own");

    // Closing a report leaves its copy; the next report opened there gets a new one.
    long current = 1;
    bool ok = false;
    rl::RemoveReportFromList(current, list, ok);
    folder.write("s.html", "S");
    rl::AddReportToList(dir(), "s.html", list, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(list.alNumberOfReports, 2);
    EXPECT_EQ(list.asTemporaryHTMLFiles(2), copy(5));
    EXPECT_EQ(testsupport::FileBytes(copy(3)), "report named like a copy");
    EXPECT_EQ(testsupport::FileBytes(list.asTemporaryHTMLFiles(2)), "S");

    // The release takes the copies of the list and nothing else.
    rl::ReleaseReportList(list);
    EXPECT_EQ(list.alNumberOfReports, 0);
    EXPECT_EQ(list.alReportId, 0);
    EXPECT_FALSE(list.asHTMLReportNames.IsAllocated());
    EXPECT_FALSE(QFileInfo::exists(copy(4)) || QFileInfo::exists(copy(5)));
    for (const QString& kept : {copy(1), copy(2), copy(3), dir() + "/tmp1.html", dir() + "/r.html", dir() + "/s.html"})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
}

// A workspace may list one file twice (saved while the file was open twice): it opens once,
// with one copy, however the second entry spells it.
TEST_F(ReportList, OpeningKeepsOneEntryForAFileListedTwice)
{
    folder.write("a.html", "A");
    folder.write("b.html", "B");
    QDir().mkpath(folder.file("sub"));
    OpenReportList list = ListOf({{dir(), "a.html"}, {dir(), "b.html"}, {dir() + "/sub/..", "a.html"}, {dir(), "a.html"}});
    ASSERT_TRUE(rl::PrepareOpenedReportList(list).isEmpty());
    ASSERT_EQ(list.alNumberOfReports, 2);
    EXPECT_EQ(list.asHTMLReportNames(1), "a.html");
    EXPECT_EQ(list.asHTMLReportNames(2), "b.html");
    EXPECT_EQ(list.alReportId, 2);
    EXPECT_EQ(QDir(dir()).entryList({"tmp*"}, QDir::Files).size(), 2);
    EXPECT_EQ(rl::FindOpenReport(list, dir() + "/sub/../b.html"), 2);
    EXPECT_EQ(rl::FindOpenReport(list, dir() + "/c.html"), 0);
}

TEST_F(ReportList, RemovingAReportMovesTheOthersWithTheirCopies)
{
    OpenReportList list = ListOf({{dir(), "1.html"}, {dir(), "2.html"}, {dir(), "3.html"}});
    list.asTemporaryHTMLFiles.ReDim(1, 3);
    list.abHTMLFileHasChanged.ReDim(1, 3);
    for (long i = 1; i <= 3; ++i)
        list.asTemporaryHTMLFiles(i) = dir() + QStringLiteral("/tmp%1.html").arg(i);
    list.abHTMLFileHasChanged(3) = true;
    list.alReportId = 1;
    bool ok = false;
    rl::RemoveReportFromList(list.alReportId, list, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(list.alNumberOfReports, 2);
    EXPECT_EQ(list.alReportId, 1);
    EXPECT_EQ(list.asHTMLReportNames(1), "2.html");
    EXPECT_EQ(list.asTemporaryHTMLFiles(1), dir() + "/tmp2.html");
    EXPECT_EQ(list.asTemporaryHTMLFiles(2), dir() + "/tmp3.html");
    EXPECT_TRUE(list.abHTMLFileHasChanged(2));
    EXPECT_EQ(list.asTemporaryHTMLFiles.UBound(), 2);
    rl::RemoveReportFromList(list.alReportId, list, ok);
    rl::RemoveReportFromList(list.alReportId, list, ok);
    EXPECT_EQ(list.alNumberOfReports, 0);
    EXPECT_EQ(list.alReportId, 0);
}

// A report whose copy cannot be made leaves the list with its message; the others open.
TEST_F(ReportList, AReportThatCannotBeCopiedIsClosedOutWithItsMessage)
{
    folder.write("ok.html", "OK");
    folder.write("file", "a regular file");
    OpenReportList list = ListOf({{dir(), "ok.html"}, {"/proc/self", "status"}});
    const QStringList messages = rl::PrepareOpenedReportList(list);
    ASSERT_EQ(list.alNumberOfReports, 1);
    EXPECT_EQ(list.asHTMLReportNames(1), "ok.html");
    EXPECT_EQ(list.alReportId, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("An error has occured while incorporating previously created reports. The "
                                       "error ("));
    EXPECT_TRUE(messages[0].contains(") for report (status). This report will be closed out for now."));

    // A copy onto a path whose parent is a file fails and says why; the source stays.
    bool ok = true;
    QString cause;
    rl::CopyFileQuietly(dir() + "/ok.html", dir() + "/file/copy.html", ok, &cause);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(cause.isEmpty());
    EXPECT_EQ(testsupport::FileBytes(dir() + "/file"), "a regular file");
}

class PictureNames : public ReportList {
protected:
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();

    std::vector<std::pair<QString, qint32>> Rows()
    {
        std::vector<std::pair<QString, qint32>> rows;
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, "JPEGIndices");
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rows.emplace_back(rs.Fields("Values").Value().toString(), rs.Fields("TableIndexer").Value().toLong());
        return rows;
    }
};

TEST_F(PictureNames, NamesCountUpAndPassTakenFiles)
{
    QString message;
    EXPECT_EQ(rl::NewPictureFileName(db, dir(), message), "PlexaPic1.jpg");
    EXPECT_TRUE(message.isEmpty());
    folder.write("PlexaPic2.jpg", "taken");
    EXPECT_EQ(rl::NewPictureFileName(db, dir(), message), "PlexaPic3.jpg");
    const std::vector<std::pair<QString, qint32>> expected{{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}};
    EXPECT_EQ(Rows(), expected);
}

// Numbers go on past the old 16-bit limit; a last number that cannot be continued gives the
// message and no name rather than "-1" or a name reused.
TEST_F(PictureNames, TheCounterGoesPastSixteenBitsAndStopsOnDamage)
{
    QString message;
    rl::NextJPEGName(db, "Pic", message);
    modTableBuilder::AppendRows(db, "JPEGIndices", {{{"Values", dao::Value("32767")}, {"TableIndexer", dao::Value(32767)}}});
    EXPECT_EQ(rl::NextJPEGName(db, "Pic", message), "PlexaPic32768.jpg");

    modTableBuilder::AppendRows(db, "JPEGIndices", {{{"Values", dao::Value("x")}, {"TableIndexer", dao::Value(40000)}}});
    EXPECT_EQ(rl::NewPictureFileName(db, dir(), message), "");
    EXPECT_TRUE(message.startsWith("Error accessing :memory:: ")) << message.toStdString();
}

TEST_F(PictureNames, TheNamePickerGivesUpInsteadOfLoopingForEver)
{
    QString message;
    for (int n = 1; n <= rl::kPictureNameAttempts + 1; ++n)
        QFile(dir() + QStringLiteral("/PlexaPic%1.jpg").arg(n)).open(QIODevice::WriteOnly);
    EXPECT_EQ(rl::NewPictureFileName(db, dir(), message), "");
    EXPECT_TRUE(message.startsWith("An error (")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("has occured while obtaining a new JPEG name for exporting graphical results to "
                                 "HTML. Terminating process."));
}

} // namespace
