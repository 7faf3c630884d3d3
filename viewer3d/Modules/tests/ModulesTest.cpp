#include "viewer3d/Modules/OrvexErrors.h"
#include "viewer3d/Modules/clsCStopWatch.h"
#include "viewer3d/Modules/modColorUtilities.h"
#include "viewer3d/Modules/modFileUtilities.h"
#include "viewer3d/Modules/modUtilities.h"

#include "app/picture/clsGISStructurePrint.h"
#include "platform/testsupport/TempFolder.h"

#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace viewer3d;
using namespace viewer3d::modColorUtilities;
using namespace viewer3d::modUtilities;

constexpr long Rgb(int r, int g, int b) { return r + 256L * g + 65536L * b; }

TEST(ViewerColours, ComplementsFractionsAndBands)
{
    EXPECT_EQ(ComplementColor(Rgb(0, 0, 255)), Rgb(255, 255, 0));
    EXPECT_EQ(ComplementColor(0), Rgb(255, 255, 255));
    EXPECT_EQ(ComplementColor(Rgb(10, 200, 30)), Rgb(245, 55, 225));
    // What stands out on a background: white on the dark ones, black on the light ones, also
    // on the middle grey whose complement is itself.
    const struct {
        long background, readable;
    } readable[] = {{0, 0xFFFFFF},          {Rgb(255, 255, 255), 0},   {Rgb(128, 128, 128), 0},
                    {Rgb(127, 127, 127), 0xFFFFFF}, {Rgb(0, 0, 255), 0xFFFFFF}, {Rgb(255, 255, 0), 0}};
    for (const auto& c : readable)
        EXPECT_EQ(ReadableColorOn(c.background), c.readable) << c.background;
    EXPECT_EQ(RGBFromFractions(1.2, 0.5, 0), Rgb(255, 128, 0)); // above 1 counts as 1; 127.5 rounds to even
    EXPECT_EQ(RGBFromFractions(-0.1, 0.5, 0), 0);
    EXPECT_EQ(RGBFromFractions(std::nan(""), 0.5, 0), 0);
    EXPECT_EQ(GreenOfColor(Rgb(1, 2, 3)), 2);
    EXPECT_EQ(BlueOfColor(Rgb(1, 2, 3)), 3);
    EXPECT_EQ(RedOfColor(Rgb(1, 2, 3)), 1);
    EXPECT_DOUBLE_EQ(BlueFraction(Rgb(0, 0, 51)), 0.2);

    EXPECT_DOUBLE_EQ(ScaleValueToBand(3, 3, 8), 0.1);
    EXPECT_DOUBLE_EQ(ScaleValueToBand(8, 3, 8), 0.9);
    EXPECT_DOUBLE_EQ(ScaleValueToBand(5, 4, 4), 1);
    // Values equal within their rounding stand at the bottom, as in the range an exactly equal
    // map is widened to.
    const double below = std::nextafter(5.0, 0.0), above = std::nextafter(std::nextafter(5.0, 6.0), 6.0);
    EXPECT_DOUBLE_EQ(ScaleValueToBand(5, 5, 5 + 1E-8), 0.1);
    for (const double value : {below, 5.0, above})
        EXPECT_DOUBLE_EQ(ScaleValueToBand(value, below, above), 0.1) << value;

    runtime::Array1<std::uint8_t> bytes;
    StringToByteArray(QStringLiteral("Aé"), bytes);
    EXPECT_EQ(bytes.LBound(), 1);
    EXPECT_EQ(bytes(1), 65);
    EXPECT_EQ(bytes(2), 0xE9);
}

TEST(ViewerNumbers, ModuloLinesAndTheSecondOfEqualValues)
{
    const struct {
        double x, m, result;
    } moduli[] = {{-1, 360, 359}, {-360, 360, 360}, {725, 360, 5}, {42, 0, 0}, {-725, -360, 355}, {0.5, 1, 0.5}};
    for (const auto& c : moduli)
        EXPECT_DOUBLE_EQ(PositiveModulo(c.x, c.m), c.result) << c.x << " mod " << c.m;

    EXPECT_EQ(LineValueAt(2, 2, 0, 5, 9), 1E+20);
    EXPECT_DOUBLE_EQ(LineValueAt(0, 10, 0, 5, 4), 2);
    // Equal values: the second argument comes back (told apart by the sign of zero).
    EXPECT_TRUE(std::signbit(Max(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(Min(0.0, -0.0)));
    EXPECT_EQ(Max(2, 3), 3);
    EXPECT_EQ(Min(2, 3), 2);
    EXPECT_EQ(MaxOfThree(1, 7, 3), 7);
    EXPECT_EQ(MaxLong(4, -4), 4);
    EXPECT_EQ(MinLong(4, -4), -4);
    EXPECT_TRUE(IsWholeNumber(-3));
    EXPECT_FALSE(IsWholeNumber(2.5));
    EXPECT_TRUE(ContainsText("Service Pack 6a", "service pack", true));
    EXPECT_FALSE(ContainsText("Service Pack 6a", "service pack", false));

    QVariantList rows;
    for (int r = 0; r < 3; ++r)
        rows << QVariant(QVariantList{1, 2, 3, 4});
    EXPECT_EQ(NumberDimensionsofVariantArray(rows), 2);
    EXPECT_EQ(NumberDimensionsofVariantArray(QVariant(3.5)), 0);
    EXPECT_EQ(NumberDimensionsofVariantArray(QVariant(QVariantList{})), 1);
}

TEST(ViewerRoutines, DevelopmentRunsAreMarkedByTheEnvironment)
{
    const QByteArray before = qgetenv(kDevelopmentVariable);
    qputenv(kDevelopmentVariable, "1");
    EXPECT_TRUE(IsRunningInDevelopmentEnvironment());
    qputenv(kDevelopmentVariable, "0");
    EXPECT_FALSE(IsRunningInDevelopmentEnvironment());
    qunsetenv(kDevelopmentVariable);
    EXPECT_FALSE(IsRunningInDevelopmentEnvironment());
    if (!before.isNull())
        qputenv(kDevelopmentVariable, before);
}

TEST(ViewerRoutines, StopWatchCountsMillisecondsFromItsReset)
{
    clsCStopWatch watch;
    QThread::msleep(30);
    const qint64 first = watch.Elapsed();
    EXPECT_GE(first, 30);
    EXPECT_DOUBLE_EQ(watch.Elapsed_Seconds() * 1000 >= double(first), true);
    watch.Reset();
    EXPECT_LT(watch.Elapsed(), first);
    EXPECT_GE(watch.MinimumResolution(), 1);
}

TEST(ViewerRoutines, WriteTextToFileAppendsOrOverwritesAndFileExistsSeesFilesOnly)
{
    testsupport::TempFolder folder;
    const QString path = folder.file("trace.out");
    bool failed = true;
    QString error = "x";
    modFileUtilities::WriteTextToFile(path, "one", failed, error, false); // a missing file is made
    EXPECT_FALSE(failed);
    EXPECT_TRUE(error.isEmpty());
    modFileUtilities::WriteTextToFile(path, "two", failed, error, false);
    EXPECT_EQ(testsupport::FileBytes(path), "onetwo");
    modFileUtilities::WriteTextToFile(path, "three", failed, error, true);
    EXPECT_EQ(testsupport::FileBytes(path), "three");
    modFileUtilities::WriteTextToFile(folder.file("no/such/folder.out"), "x", failed, error, false);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(error.isEmpty());

    EXPECT_TRUE(modFileUtilities::FileExists(path));
    EXPECT_FALSE(modFileUtilities::FileExists(folder.path()));
    folder.write(".hidden", "h");
    EXPECT_FALSE(modFileUtilities::FileExists(folder.file(".hidden")));
    EXPECT_FALSE(modFileUtilities::FileExists(folder.file("missing")));
}

TEST(ViewerRoutines, ControlErrorsCarryTheCodesTextAndTheDetail)
{
    EXPECT_EQ(OrvexErrors::getErrorMessage(ERR_ILLEGAL_GRID_SETUP_PARAMETER), "Illegal grid setup parameter");
    EXPECT_EQ(OrvexErrors::getErrorMessage(ERR_UNSUPPORTED_MAPFILE_TYPE), "");
    EXPECT_EQ(OrvexErrors::getErrorMessage(42), "");
    try {
        OrvexErrors::RaiseControlError(ERR_ARRAY_HAS_WRONG_DIMENSIONS, "Orvex", "two dimensions");
        FAIL() << "no error raised";
    } catch (const graphics::ComponentFault& fault) {
        EXPECT_EQ(fault.number(), qint32(0x80040201u));
        EXPECT_EQ(fault.description(), "Array has the wrong number of dimensions;two dimensions");
    }
}

} // namespace
