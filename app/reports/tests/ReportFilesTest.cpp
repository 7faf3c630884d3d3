#include "app/reports/modHTMLDocumenter.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using modDatabaseOperations::OpenReportList;
using ui::MsgResult;
namespace doc = modHTMLDocumenter;

// A source the user has edited.
struct TextBox : doc::HTMLSourceBox {
    QString text;
    explicit TextBox(QString t) : text(std::move(t)) {}
    QString SourceFile() const override { return {}; }
    bool SourceIsEdited() const override { return true; }
    doc::EditedSource EditedText() const override { return {text}; }
};

// A source as it was loaded from its file.
struct FileSource : doc::HTMLSourceBox {
    QString file;
    explicit FileSource(QString f) : file(std::move(f)) {}
    QString SourceFile() const override { return file; }
    bool SourceIsEdited() const override { return false; }
    doc::EditedSource EditedText() const override { return {}; }
};

// One report "site.html" in dir, its copy tmp1.html beside it, current and changed.
class ReportFiles : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    dao::Database db = dao::DbEngine::CreateMemoryDatabase();
    OpenReportList list;

    void UseReport(const QString& dir, const QString& name)
    {
        QDir().mkpath(dir);
        list = OpenReportList();
        list.alNumberOfReports = 1;
        list.alReportId = 1;
        list.asHTMLReportDirectories.ReDim(1, 1);
        list.asHTMLReportNames.ReDim(1, 1);
        list.asTemporaryHTMLFiles.ReDim(1, 1);
        list.abHTMLFileHasChanged.ReDim(1, 1);
        list.asHTMLReportDirectories(1) = dir;
        list.asHTMLReportNames(1) = name;
        list.asTemporaryHTMLFiles(1) = dir + "/tmp1.html";
        list.abHTMLFileHasChanged(1) = true;
        QFile copy(dir + "/tmp1.html");
        if (copy.open(QIODevice::WriteOnly))
            copy.write("edited");
    }

    QStringList StoredNames()
    {
        QStringList names;
        dao::Recordset rs = modTableBuilder::OpenIndexed(db, "HTMLReports");
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            if (rs.Fields("TableIndexer").Value().toLong() > 2)
                names << rs.Fields("ReportNames").Value().toString();
        }
        return names;
    }
};

TEST_F(ReportFiles, TheSourceBoxReplacesTheCurrentCopyInTheReportsEncoding)
{
    UseReport(folder.path(), "site.html");
    bool ok = false;
    doc::UpdateTemporaryReportFile(list, ok, TextBox(QString::fromUtf8("<p>Blei \u00e4 \u2264 5 \U0001F600</p>\r\n")), db);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testsupport::FileBytes(folder.file("tmp1.html")),
              QByteArray("<p>Blei \xe4 &#8804; 5 &#55357;&#56832;</p>\r\n"));
}

// The source loaded from the copy is the copy: writing it back leaves the file as it is; written
// anywhere else it is the file's bytes; gone with its file, it is told.
TEST_F(ReportFiles, TheLoadedSourceIsItsFile)
{
    UseReport(folder.path(), "site.html");
    const QByteArray bytes("<p>Blei \xe4 &#8804;</p>\r\n<p>Zink</p>");
    const QString copy = folder.write("tmp1.html", bytes);
    const FileSource loaded(copy);
    bool ok = false;
    doc::UpdateTemporaryReportFile(list, ok, loaded, db);
    EXPECT_TRUE(ok);
    EXPECT_EQ(testsupport::FileBytes(copy), bytes);
    QString cause;
    ASSERT_TRUE(doc::WriteSource(loaded, folder.file("other.html"), &cause)) << cause.toStdString();
    EXPECT_EQ(testsupport::FileBytes(folder.file("other.html")), bytes);
    ASSERT_TRUE(QFile::remove(copy));
    EXPECT_FALSE(doc::WriteSource(loaded, copy, &cause));
    EXPECT_TRUE(cause.contains("tmp1.html")) << cause.toStdString();
}

// The recovery copy sits beside the temporary file even when the directory has a dot in its
// name, and takes the copy's place; when it cannot be written either, the report stays on the
// list with its copy as it was, and the user is told the report's file and the cause.
TEST_F(ReportFiles, AFailedUpdateIsReroutedBesideTheCopyOrKeptForTheNextSave)
{
    const QString dir = folder.file("My.Reports");
    UseReport(dir, "site.html");
    QFile::remove(dir + "/tmp1.html");
    QDir().mkpath(dir + "/tmp1.html"); // the copy cannot be replaced
    {
        ui::ScriptedAnswererGuard user;
        user->AnswerMessage(MsgResult::Ok, ") occured while updating the temporary file for site.html.  Plexa will try")
            .AnswerMessage(MsgResult::Ok, "Update to the temporary file has been successful.");
        bool ok = false;
        doc::UpdateTemporaryReportFile(list, ok, TextBox("<p>new</p>"), db);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(list.asTemporaryHTMLFiles(1), dir + "/tmp1rec.html");
    EXPECT_EQ(testsupport::FileBytes(dir + "/tmp1rec.html"), "<p>new</p>");
    EXPECT_FALSE(QFileInfo::exists(folder.file("Myrec.html")));

    QDir(dir).removeRecursively();
    {
        ui::ScriptedAnswererGuard user;
        user->AnswerMessage(MsgResult::Ok, "occured while updating the temporary file for site.html")
            .AnswerMessage(MsgResult::Ok, "The changes to the report " + QDir::toNativeSeparators(dir + "/site.html")
                                              + " could not be written (");
        bool ok = true;
        doc::UpdateTemporaryReportFile(list, ok, TextBox("<p>newer</p>"), db);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(list.alNumberOfReports, 1);
    EXPECT_EQ(list.alReportId, 1);
    EXPECT_EQ(list.asTemporaryHTMLFiles(1), dir + "/tmp1rec.html");
}

TEST_F(ReportFiles, ASaveReplacesTheReportAndClearsTheChange)
{
    UseReport(folder.path(), "site.html");
    folder.write("site.html", "old");
    long position = 1;
    bool ok = false;
    doc::SaveReportFromTemporaryFile(position, list, db, ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(list.abHTMLFileHasChanged(1));
    EXPECT_EQ(testsupport::FileBytes(folder.file("site.html")), "edited");
}

// A report file that cannot be replaced (here a directory holds its name) is offered the
// alternative name; the answers decide.
TEST_F(ReportFiles, AFailedSaveOffersTheAlternativeName)
{
    struct Case {
        const char* name;
        std::vector<const char*> blocked;              // names that cannot be written
        std::vector<std::pair<MsgResult, const char*>> answers;
        bool ok;
        const char* finalName;
    };
    const std::vector<Case> cases{
        {"site.html", {"site.html"}, {{MsgResult::Yes, "The report will be saved as siteSafelySaved.html and Plexa"}}, true,
         "siteSafelySaved.html"},
        {"site.html",
         {"site.html", "siteSafelySaved.html"},
         {{MsgResult::Yes, "saved as siteSafelySaved.html"},
          {MsgResult::No, "saving siteSafelySaved.html.  The report will be saved as siteSafelySavedSafelySaved.html"},
          {MsgResult::Ok, "Report not saved."}},
         false,
         "siteSafelySaved.html"},
        {"site", {"site"}, {{MsgResult::Yes, "saved as SafelySaved.html"}}, true, "SafelySaved.html"},
        {"site.html", {"site.html"}, {{MsgResult::No, "siteSafelySaved"}, {MsgResult::Ok, "Report not saved."}}, false,
         "site.html"},
        {"site.html",
         {"site.html"},
         {{MsgResult::Cancel, "siteSafelySaved"}, {MsgResult::Ok, "Save canceled.  Report not saved."}},
         false,
         "site.html"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k);
        const QString dir = folder.file(QString::number(k++));
        UseReport(dir, c.name);
        for (const char* blocked : c.blocked)
            QDir().mkpath(dir + "/" + blocked);
        modDatabaseOperations::SaveHTMLReportsTable(db, list);
        ui::ScriptedAnswererGuard user;
        for (const auto& [answer, text] : c.answers)
            user->AnswerMessage(answer, text);
        long position = 1;
        bool ok = !c.ok;
        doc::SaveReportFromTemporaryFile(position, list, db, ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(list.asHTMLReportNames(1), c.finalName);
        EXPECT_EQ(list.abHTMLFileHasChanged(1), !c.ok);
        if (c.ok) {
            EXPECT_EQ(testsupport::FileBytes(dir + "/" + c.finalName), "edited");
            EXPECT_EQ(StoredNames(), QStringList{c.finalName});
        }
    }
}

// The workspace save goes through the same operations; a failure the user was told about
// adds no second message.
TEST_F(ReportFiles, TheWorkspaceSaveUsesTheReportWriter)
{
    UseReport(folder.path(), "site.html");
    QDir().mkpath(folder.file("site.html"));
    TextBox viewer("<p>from the viewer</p>");
    long reloaded = 0;
    doc::ReportFiles files(list, db, &viewer, [&](long report) { reloaded = report; });
    ui::ScriptedAnswererGuard user;
    user->AnswerMessage(MsgResult::Cancel, "siteSafelySaved.html").AnswerMessage(MsgResult::Ok, "Save canceled.");
    const TableStatus status = modDatabaseOperations::SaveHTMLReports(db, list, &files);
    EXPECT_TRUE(status.message().isEmpty()) << status.message().toStdString();
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(testsupport::FileBytes(folder.file("tmp1.html")), "<p>from the viewer</p>");
    EXPECT_EQ(StoredNames(), QStringList{"site.html"});
}

} // namespace
