#include "viewer3d/control/tests/OrvexOutputFixture.h"

#include "platform/runtime/Progress.h"
#include "platform/testsupport/TempFolder.h"
#include "platform/ui/ScriptedAnswererGuard.h"
#include "viewer3d/Modules/cPrnDialog.h"
#include "viewer3d/Modules/modAPIRoutines.h"
#include "viewer3d/Modules/modBitMapUtils.h"
#include "viewer3d/control/frmOptions.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace viewer3d;
using viewer3d::outputtests::KeepPicture;
using viewer3d::outputtests::LightPixelsIn;
using viewer3d::outputtests::OutputHost;

namespace {

QImage ClipboardPicture() { return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

QRect InPicture(OutputHost& h, const QWidget* box) { return box->geometry().translated(-h.Picture().pos()); }

ui::PrintDialogResult PdfChoice(const QString& file, const QString& printer = {})
{
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = file;
    choice.printerName = printer;
    return choice;
}

TEST(OrvexOutput, CopyAfterATurnGivesTheCompleteSceneWithBothTitlesAndTwiceTheSame)
{
    OutputHost h;
    h.ShowGrid();
    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_Left);
    ASSERT_TRUE(h.control.SceneIsMoving());
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(h.control.ToolbarButton("Copy"), Qt::LeftButton);
    const QImage copied = ClipboardPicture();
    KeepPicture(copied, "orvex-copied");
    ASSERT_EQ(copied.size(), h.Picture().PixelSize());
    // The live picture goes back to moving; the next paint drops the burned titles.
    EXPECT_TRUE(h.control.SceneIsMoving());
    EXPECT_FALSE(h.Picture().AutoRedraw());

    const QRect mainTitle = InPicture(h, h.control.txtMainTitle());
    const QRect subtitle = InPicture(h, h.control.txtSubTitle());
    EXPECT_GT(LightPixelsIn(copied, mainTitle), 20);
    EXPECT_GT(LightPixelsIn(copied, subtitle), 20);

    // The same turn drawn still: the copy is that picture, the subtitle burned in as well.
    h.control.setSceneIsMoving(false);
    h.control.Refresh();
    const QImage still = h.Picture().Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(still.size(), copied.size());
    int differing = 0;
    for (int y = 0; y < still.height(); ++y)
        for (int x = 0; x < still.width(); ++x)
            differing += !subtitle.contains(x, y) && still.pixel(x, y) != copied.pixel(x, y);
    EXPECT_EQ(differing, 0) << "the complete scene, not its moving form";
    EXPECT_LT(LightPixelsIn(still, subtitle), LightPixelsIn(copied, subtitle));

    h.control.setSceneIsMoving(true);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(h.control.ToolbarButton("Copy"), Qt::LeftButton);
    EXPECT_EQ(ClipboardPicture(), copied) << "a second copy gives the same picture";
}

TEST(OrvexOutput, SaveWritesTheCompletePictureOverAnExistingFileAndCancelWritesNothing)
{
    testsupport::TempFolder folder;
    OutputHost h;
    h.ShowGrid();
    const QString target = folder.write("scene.jpg", "an older picture");
    ui::ScriptedAnswererGuard answers;
    answers->CancelSaveFile().AnswerSaveFile(target).AnswerSaveFile(folder.file("named"));

    QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
    EXPECT_EQ(testsupport::FileBytes(target), "an older picture") << "cancelled";

    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_Right);
    QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
    const QImage saved(target, "jpg");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), h.Picture().PixelSize());
    EXPECT_GT(LightPixelsIn(saved, InPicture(h, h.control.txtSubTitle())), 20) << "with its subtitle";
    // Saved, the scene stays complete.
    EXPECT_FALSE(h.control.SceneIsMoving());
    EXPECT_TRUE(h.Picture().AutoRedraw());

    // A name without its extension gets ".jpg"; nothing but the pictures is left behind.
    QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"named.jpg", "scene.jpg"}));

    ASSERT_EQ(answers->Questions().size(), 3u);
    const ui::Question& asked = answers->Questions()[0];
    EXPECT_EQ(asked.kind, ui::QuestionKind::SaveFile);
    EXPECT_EQ(asked.title, "Save Image to File");
    EXPECT_EQ(asked.filter, "JPEG Image files | *.jpg");
    EXPECT_EQ(asked.defaultText, "*.jpg");
    EXPECT_EQ(h.control.cursor().shape(), Qt::ArrowCursor) << "the default pointer after the command";
}

TEST(OrvexOutput, AFileThatCannotBeWrittenIsToldInABoxAndAnExistingPictureStays)
{
    testsupport::TempFolder folder;
    OutputHost h;
    h.ShowGrid();
    const QString unusable = folder.file("no such folder/scene.jpg");
    ui::ScriptedAnswererGuard answers;
    answers->AnswerSaveFile(unusable).AnswerMessage(ui::MsgResult::Ok,
                                                    "Failed to save the picture to the file: '" + unusable + "' (");
    QTest::mouseClick(h.control.ToolbarButton("Save"), Qt::LeftButton);
    ASSERT_EQ(answers->Questions().size(), 2u);
    EXPECT_EQ(answers->Questions()[1].title, "Error Saving File");
    EXPECT_TRUE(answers->Questions()[1].text.endsWith(").")) << answers->Questions()[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(unusable));

    // The writer checks the picture before it touches the file.
    const QString existing = folder.write("kept.jpg", "the user's picture");
    QString error;
    modBitMapUtils::SavePictureAsJPEG(QImage(), existing, error);
    EXPECT_EQ(error, "Failed to save the picture to the file: '" + existing + "' (the picture is empty).");
    EXPECT_EQ(testsupport::FileBytes(existing), "the user's picture");
}

TEST(OrvexOutput, PrintGoesToTheChosenPrinterAndKeepsItCancelChangesNothingFailuresAreTold)
{
    testsupport::TempFolder folder;
    OutputHost h;
    h.ShowGrid();
    QTest::keyClick(h.control.pbxToDrawOn(), Qt::Key_Up);
    const QImage before = h.Picture().Picture();
    const QString pdf = folder.file("scene.pdf");
    const QString unwritable = folder.file("missing/scene.pdf");
    ui::ScriptedAnswererGuard answers;
    answers->CancelPrint()
        .AnswerPrint(PdfChoice(pdf, "Plotter by the door"))
        .AnswerPrint(PdfChoice(unwritable))
        .AnswerMessage(ui::MsgResult::Ok, "The picture could not be printed: the file");

    QTest::mouseClick(h.control.ToolbarButton("Print"), Qt::LeftButton);
    EXPECT_TRUE(h.control.SceneIsMoving()) << "cancelled: the picture is untouched";
    EXPECT_EQ(h.Picture().Picture(), before);
    EXPECT_FALSE(QFile::exists(pdf));

    QTest::mouseClick(h.control.ToolbarButton("Print"), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testsupport::FileBytes(pdf).startsWith("%PDF"));
    EXPECT_FALSE(h.control.SceneIsMoving()) << "printed, the scene stays complete";
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/orvex-printed.pdf");

    // The printer chosen is where the next dialog starts.
    QTest::mouseClick(h.control.ToolbarButton("Print"), Qt::LeftButton);
    ASSERT_EQ(answers->Questions().size(), 4u);
    EXPECT_EQ(answers->Questions()[2].printerName, "Plotter by the door");
    EXPECT_EQ(cPrnDialog::CurrentPrinterName(), "Plotter by the door");
    EXPECT_FALSE(QFile::exists(unwritable));
}

// A choice that names neither a printer nor a file (no printer installed) goes into the file
// beside the host's workspace that the dialog proposed, and the status bar names it.
TEST(OrvexOutput, APrintWithoutAPrinterGoesBesideTheWorkspaceAndIsNamed)
{
    testsupport::TempFolder folder;
    OutputHost h;
    h.ShowGrid();
    h.control.SetPrintSource([&] { return folder.file("site.pxa"); });
    ui::PrintDialogResult nowhere;
    nowhere.cancelled = false;
    ui::ScriptedAnswererGuard answers;
    answers->AnswerPrint(nowhere);
    auto status = std::make_shared<runtime::RecordingProgressSink>();
    runtime::ScopedProgressSink installed(status);

    QTest::mouseClick(h.control.ToolbarButton("Print"), Qt::LeftButton);
    const QString pdf = folder.file("site picture.pdf");
    ASSERT_EQ(answers->Questions().size(), 1u);
    EXPECT_EQ(answers->Questions()[0].defaultText, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testsupport::FileBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(status->StatusTexts(), QStringList{"The picture was printed to " + QDir::toNativeSeparators(pdf)});
}

TEST(OrvexOutput, TheOptionsWindowsPrintCopyAndSaveRequestsReachTheControl)
{
    testsupport::TempFolder folder;
    OutputHost h;
    h.ShowGrid();
    frmOptions* options = h.control.OptionsDialog();
    const auto press = [options](const char* name) {
        QPushButton* button = options->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    };
    ui::ScriptedAnswererGuard answers;
    answers->AnswerPrint(PdfChoice(folder.file("from options.pdf"))).AnswerSaveFile(folder.file("from options.jpg"));
    QGuiApplication::clipboard()->clear();

    press("cmdPrint");
    EXPECT_TRUE(QFile::exists(folder.file("from options.pdf")));
    press("cmdCopyToClipboard");
    EXPECT_EQ(ClipboardPicture().size(), h.Picture().PixelSize());
    h.control.setCursor(Qt::CrossCursor);
    press("cmdSavetoFile");
    EXPECT_EQ(QImage(folder.file("from options.jpg")).size(), h.Picture().PixelSize());
    EXPECT_EQ(h.control.cursor().shape(), Qt::CrossCursor) << "the pointer the control had comes back";
}

TEST(OrvexPictureOutput, APictureWiderThanThePageIsPrintedAtThePagesWidthOtherwiseAtItsOwnSize)
{
    const struct {
        int printableWidth;
        QSize printed;
    } cases[] = {
        {9000, QSize(5000, 3750)}, // 400 x 300 screen pixels at 96 dpi on a 1200 dpi printer
        {5000, QSize(5000, 3750)},
        {4000, QSize(4000, 3000)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modBitMapUtils::PrintedPictureSize(QSize(400, 300), 96, 96, 1200, 1200, c.printableWidth), c.printed)
            << c.printableWidth;
}

TEST(OrvexPictureOutput, ATitleIsBurnedInFromItselfEvenWhenSomethingCoversIt)
{
    QWidget window;
    window.resize(200, 120);
    QWidget picture(&window);
    picture.setGeometry(10, 30, 180, 80);
    QLineEdit title(QStringLiteral("Lead"), &window);
    title.setFrame(false);
    QPalette palette = title.palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    title.setPalette(palette);
    title.setGeometry(40, 40, 60, 20);
    QWidget cover(&window);
    cover.setGeometry(30, 35, 100, 40);
    cover.setAutoFillBackground(true);
    QPalette red = cover.palette();
    red.setColor(QPalette::Window, Qt::red);
    cover.setPalette(red);
    cover.raise();

    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    modAPIRoutines::CopyTextBoxImageToPicture(image, picture, title);
    const QRect where(30, 10, 60, 20);
    EXPECT_GT(LightPixelsIn(image, where), 10);
    int red_ = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red_ += image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(red_, 0) << "nothing of what covers the title";
    EXPECT_EQ(LightPixelsIn(image, image.rect()), LightPixelsIn(image, where)) << "only at the title's place";

    title.hide();
    QImage untouched(picture.size(), QImage::Format_RGB32);
    untouched.fill(Qt::black);
    const QImage blank = untouched;
    modAPIRoutines::CopyTextBoxImageToPicture(untouched, picture, title);
    EXPECT_EQ(untouched, blank) << "a hidden title is not burned in";
}

} // namespace
