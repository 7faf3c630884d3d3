#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/frmAbout.h"

#include "platform/testsupport/WindowAnswers.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include "plexa_version.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewer3d;

namespace {

TEST(OrvexAboutBox, NamesTheViewerAndItsVersionAndShowsThePlatformsInformation)
{
    Orvex control;
    ui::ScriptedAnswererGuard answers;
    answers->AnswerMessage(ui::MsgResult::Ok, "Operating system: ");
    bool seen = false;
    testsupport::WindowAnswers::WhenShown<frmAbout>([&](frmAbout* about) {
        seen = true;
        testsupport::Keep(about, "orvex-about");
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->windowTitle(), "About " + frmAbout::ControlTitle());
        EXPECT_EQ(about->lblTitle()->text(), frmAbout::ControlTitle());
        EXPECT_EQ(about->lblVersion()->text(), QStringLiteral("Version " PLEXA_VERSION_STRING));
        EXPECT_EQ(about->lblVersion()->text(), "Version 3.1.84");
        EXPECT_EQ(about->lblDescription()->text(), "");
        EXPECT_EQ(about->lblDisclaimer()->text(), "Warning");
        EXPECT_EQ(about->cmdOK()->text(), "OK");
        EXPECT_TRUE(about->cmdOK()->isDefault());
        EXPECT_EQ(about->cmdSysInfo()->text(), "&System Info...");
        EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(about->size(), about->minimumSize()) << "a fixed frame";
        QTest::mouseClick(about->cmdSysInfo(), Qt::LeftButton);
        QTest::mouseClick(about->cmdOK(), Qt::LeftButton);
    });
    control.ShowAboutBox();
    testsupport::WindowAnswers::EndPolls();
    EXPECT_TRUE(seen);
    EXPECT_EQ(testsupport::WindowAnswers::Shown<frmAbout>(), nullptr) << "gone once closed";

    ASSERT_EQ(answers->Questions().size(), 1u);
    const QString info = answers->Questions()[0].text;
    for (const char* line : {"Kernel: ", "Processor architecture: ", "OpenGL vendor: ", "OpenGL renderer: ",
                             "OpenGL version: "})
        EXPECT_TRUE(info.contains(line)) << line;
    // The display of the run has an OpenGL driver: its strings are named.
    EXPECT_FALSE(info.contains("OpenGL version: not available")) << info.toStdString();
}

} // namespace
