#include "ecological/benchmarks/BenchmarkWindowLogic.h"
#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/tests/EcoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modScreeningArithmetic;

namespace {

// The range messages of the site constants, each ending with the default that replaces the value.
const QString kHardnessMessage =
    QStringLiteral("Valid Range for Hardness is 25 to 400, Hardness is reset to default value of 100");
const QString kCarbonMessage = QStringLiteral("Valid Range for Organic Carbon Content is 0.0001 to 0.3, Organic "
                                              "Carbon Content is reset to default value of 0.01");
const QString kPHMessage = QStringLiteral("Valid Range for pH is 0 to 14, ph is reset to default value of 7.8");

const QString kDivideByZero = QStringLiteral("Divide by zero error. Ratio will be assigned a value of 9999.");
const QString kNegative = QStringLiteral("Negative concentration detected.  Ratio will be assigned a value of 0.");
const QString kZeroScreen =
    QStringLiteral("Screening concentration of 0 used for screening, screen will return a True value.");

TEST(ScreeningArithmetic, RatioAnswersEveryCaseWithItsMessage)
{
    struct Case {
        double benchmark, concentration, ratio;
        QString message;
    };
    const Case cases[] = {
        {4, 2, 0.5, {}},   {0, 5, 9999, kDivideByZero}, {0, 0, 0, {}}, {-1, 5, 0, {}},
        {2, -3, 0, kNegative}, {0, -3, 0, kNegative},
    };
    for (const Case& c : cases) {
        ecotest::RecordedMessages messages;
        EXPECT_DOUBLE_EQ(CalculateScreeningRatio(c.benchmark, c.concentration), c.ratio)
            << c.benchmark << " " << c.concentration;
        EXPECT_EQ(messages.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.benchmark << " " << c.concentration;
    }
}

TEST(ScreeningArithmetic, ScreenAnswersEveryCaseWithItsMessage)
{
    struct Case {
        double benchmark, concentration;
        bool screen;
        bool message;
    };
    const Case cases[] = {
        {5, 5, true, false}, {5, 4.999, false, false}, {0, 0, true, true},
        {-2, -1, false, false}, {5, 0, false, false}, {-1, 0, true, true},
    };
    for (const Case& c : cases) {
        ecotest::RecordedMessages messages;
        EXPECT_EQ(ScreenConcentration(c.benchmark, c.concentration), c.screen) << c.benchmark << " " << c.concentration;
        EXPECT_EQ(messages.texts, c.message ? QStringList{kZeroScreen} : QStringList())
            << c.benchmark << " " << c.concentration;
    }
}

TEST(ScreeningArithmetic, RoundingKeepsFourDecimalsOrFourSignificantDigits)
{
    struct Case {
        double value, shown;
    };
    const Case cases[] = {
        {12.345678, 12.3457}, {0.00012345, 0.0001},  {0.000012344, 0.00001234}, {999.99996, 1000},
        {1000, 1000},         {1234567, 1235000},    {0.00009, 0.00009},        {0.0000912345, 0.00009123},
        {999.5, 999.5},       {0.0001, 0.0001},      {0, 0},                    {-12345.6, -12350},
        {-0.00123456, -0.0012},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundForDisplay(c.value), c.shown, std::fabs(c.shown) * 1e-12) << c.value;
}

TEST(ScreeningArithmetic, RangeChecksKeepAcceptedValuesAndResetOthersWithTheirMessage)
{
    const QString& hardness = kHardnessMessage;
    const QString& carbon = kCarbonMessage;
    const QString& ph = kPHMessage;
    const QString water = QStringLiteral("Valid Values for Water Type is 0 or 1, (Total or Dissolved) WaterType is "
                                         "reset to default value of 0 (Total)");
    struct Case {
        std::function<double()> check;
        double expected;
        QString message;
    };
    const Case cases[] = {
        {[] { return ValidateHardness(25); }, 25, {}},
        {[] { return ValidateHardness(400); }, 400, {}},
        {[] { return ValidateHardness(24.99); }, 100, hardness},
        {[] { return ValidateHardness(400.01); }, 100, hardness},
        {[] { return ValidateOrganicCarbon(0.3); }, 0.3, {}},
        {[] { return ValidateOrganicCarbon(0.0001); }, 0.0001, {}},
        {[] { return ValidateOrganicCarbon(0.30001); }, 0.01, carbon},
        {[] { return ValidateOrganicCarbon(0); }, 0.01, carbon},
        {[] { return ValidatePH(14); }, 14, {}},
        {[] { return ValidatePH(0.01); }, 0.01, {}},
        {[] { return ValidatePH(14.01); }, 7.8, ph},
        {[] { return ValidatePH(0); }, 7.8, ph},
        {[] { return double(ValidateWaterType(0)); }, 0, {}},
        {[] { return double(ValidateWaterType(1)); }, 1, {}},
        {[] { return double(ValidateWaterType(2)); }, 0, water},
        {[] { return double(ValidateWaterType(-1)); }, 0, water},
    };
    int row = 0;
    for (const Case& c : cases) {
        ecotest::RecordedMessages messages;
        EXPECT_DOUBLE_EQ(c.check(), c.expected) << "case " << row;
        EXPECT_EQ(messages.texts, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << "case " << row;
        ++row;
    }
}

// OK of the physical-parameter editor: a box that is no number, an empty one included, is out of
// range like any other: the check's message, then its default, which the boxes show so that a
// second OK accepts it. Never a silent 0, never a value left out.
TEST(ScreeningArithmetic, TheEditorTakesAnEmptyBoxOrAWordAsOutOfRange)
{
    using ecological::PhysicalParameterEntries;
    using ecological::PhysicalParameters;
    const QString& hardness = kHardnessMessage;
    const QString& ph = kPHMessage;
    const QString& carbon = kCarbonMessage;
    const struct {
        const char* name;
        PhysicalParameterEntries entries;
        bool accepted;
        double hardness, pH, sediment, soil;
        QStringList messages;
    } cases[] = {
        {"all empty", {false, "", " ", "", ""}, false, 100, 7.8, 0.01, 0.01, {hardness, ph, carbon, carbon}},
        {"numbers in range", {true, "50", "7", "0.02", "0.3"}, true, 50, 7, 0.02, 0.3, {}},
        {"empty beside a bad pH", {false, "", "15", "0.02", "0.05"}, false, 100, 7.8, 0.02, 0.05, {hardness, ph}},
        {"a word", {false, "120", "7", "a lot", "0.05"}, false, 120, 7, 0.01, 0.05, {carbon}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ecotest::RecordedMessages messages;
        PhysicalParameters members;
        members.hardness = 300;  // what the editor held before: an empty box does not keep it
        EXPECT_EQ(ecological::ApplyPhysicalParameterEntries(c.entries, members), c.accepted);
        EXPECT_EQ(members.hardness, c.hardness);
        EXPECT_EQ(members.pH, c.pH);
        EXPECT_EQ(members.organicCarbonSediment, c.sediment);
        EXPECT_EQ(members.organicCarbonSoil, c.soil);
        EXPECT_EQ(members.waterType, c.entries.dissolved ? 1 : 0);
        EXPECT_EQ(messages.texts, c.messages);
        // The boxes then show the defaults, and a second OK takes them without a word.
        messages.texts.clear();
        const PhysicalParameterEntries shown = ecological::EntriesOf(members);
        EXPECT_FALSE(shown.hardness.isEmpty());
        EXPECT_FALSE(shown.organicCarbonSoil.isEmpty());
        PhysicalParameters again;
        EXPECT_TRUE(ecological::ApplyPhysicalParameterEntries(shown, again));
        EXPECT_EQ(again.hardness, c.hardness);
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    }
}

}  // namespace
