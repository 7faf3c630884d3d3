#include "viewer3d/Modules/modErrorHandling.h"

#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace viewer3d::modErrorHandling;

TEST(ReportUntrappedError, OneLogPerRunEachReportFollowedByTwoEmptyLines)
{
    testsupport::TempFolder folder;
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Procedure: 'Max'.");
    ReportUntrappedError("Modules\\modUtilities", "Max(X As Double, Y As Doubl", "Overflow", 6, 0);
    // Quiet for 440: the log only, no message.
    ReportUntrappedError("modFileUtilities", "strGetFileNameUseCommonDialog", "Automation error", 440, 12, true);
    answers->AnswerMessage(ui::MsgResult::Ok, "Error 440 In Line 3");
    ReportUntrappedError("modFileUtilities", "strGetFileNameUseCommonDialog", "Automation error", 440, 3, false);

    const QStringList logs = QDir(folder.path()).entryList({"ErrorFile for run at *.log"}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.front(), ErrorLogFileName());
    const QByteArray log = testsupport::FileBytes(ErrorLogPath());
    const QByteArray first = "Error 6\r\nOverflow\r\nForm/File Name: Modules\\modUtilities\r\nProcedure: 'Max'.\r\n"
                             "Error 6\r\n\r\n";
    EXPECT_TRUE(log.startsWith(first)) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\n\r\nError 440 In Line 12\r\nAutomation error\r\n"));
    EXPECT_TRUE(log.endsWith("Procedure: 'strGetFileNameUseCommonDialog'.\r\nError 440\r\n\r\n"));
    EXPECT_EQ(log.count("Form/File Name:"), 3);
    ASSERT_EQ(answers->Questions().size(), 2u);
    EXPECT_EQ(answers->Questions()[0].title, "Orvex");
    EXPECT_TRUE(answers->Questions()[0].text.contains("The error message will be logged to the file '" + ErrorLogFileName()));
}

TEST(ReportUntrappedError, ALineNumberOfZeroIsLeftOut)
{
    EXPECT_EQ(UntrappedErrorReport("m", "p", "d", 5, 0), "Error 5\r\nd\r\nForm/File Name: m\r\nProcedure: 'p'.\r\nError 5");
    EXPECT_TRUE(UntrappedErrorReport("m", "p", "d", 5, 7).startsWith("Error 5 In Line 7\r\n"));
}

} // namespace
