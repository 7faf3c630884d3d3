#include "ecological/data/modScreeningArithmetic.h"

#include "ecological/data/modEcoMessages.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"

#include <cmath>

namespace modScreeningArithmetic {

double CalculateScreeningRatio(double benchmark, double concentration)
{
    if (concentration > 0 && benchmark > 0)
        return concentration / benchmark;
    if (concentration > 0 && benchmark == 0) {
        modEcoMessages::ShowMessage(QStringLiteral("Divide by zero error. Ratio will be assigned a value of 9999."));
        return 9999;
    }
    if (concentration < 0) {
        modEcoMessages::ShowMessage(
            QStringLiteral("Negative concentration detected.  Ratio will be assigned a value of 0."));
        return 0;
    }
    return 0;
}

bool ScreenConcentration(double benchmark, double concentration)
{
    if (concentration >= benchmark && concentration > 0)
        return true;
    if (concentration < benchmark)
        return false;
    if (concentration == 0) {
        modEcoMessages::ShowMessage(
            QStringLiteral("Screening concentration of 0 used for screening, screen will return a True value."));
        return true;
    }
    return false;
}

double RoundForDisplay(double value)
{
    const double size = std::fabs(value);
    const QString pattern = size >= 1000 || size < 0.0001 ? QStringLiteral("#.###E-###") : QStringLiteral("###.####");
    double rounded = 0.0;
    if (runtime::TryParseNumber(runtime::Format(value, pattern), rounded))
        return rounded;
    // Only a value the patterns cannot write (not finite) comes here; it is shown as it is.
    return value;
}

double ValidateHardness(double hardness)
{
    if (hardness >= 25 && hardness <= 400)
        return hardness;
    modEcoMessages::ShowMessage(
        QStringLiteral("Valid Range for Hardness is 25 to 400, Hardness is reset to default value of 100"));
    return kDefaultHardness;
}

modEntryChecks::ValueRange OrganicCarbonRange()
{
    return modEntryChecks::Bounded(0.0001, 0.3, QString());
}

double ValidateOrganicCarbon(double fraction)
{
    const modEntryChecks::ValueRange range = OrganicCarbonRange();
    if (modEntryChecks::InRange(range, fraction))
        return fraction;
    modEcoMessages::ShowMessage(QStringLiteral("Valid Range for Organic Carbon Content is ") +
                                modEntryChecks::RangeText(range) +
                                QStringLiteral(", Organic Carbon Content is reset to default value of ") +
                                runtime::GeneralNumberText(kDefaultOrganicCarbon));
    return kDefaultOrganicCarbon;
}

double ValidatePH(double pH)
{
    // The lower bound sits just above 0, so the 0 of a missing entry is replaced; the message
    // keeps telling the user the range as 0 to 14.
    if (pH >= 0.01 && pH <= 14)
        return pH;
    modEcoMessages::ShowMessage(QStringLiteral("Valid Range for pH is 0 to 14, ph is reset to default value of 7.8"));
    return kDefaultPH;
}

qint32 ValidateWaterType(qint32 waterType)
{
    if (waterType == 0 || waterType == 1)
        return waterType;
    modEcoMessages::ShowMessage(QStringLiteral("Valid Values for Water Type is 0 or 1, (Total or Dissolved) WaterType "
                                               "is reset to default value of 0 (Total)"));
    return kDefaultWaterType;
}

double MinOfDoubles(double a, double b)
{
    return a > b ? b : a;
}

double MaxOfDoubles(double a, double b)
{
    return a > b ? a : b;
}

qint32 MinOfLongs(qint32 a, qint32 b)
{
    return a > b ? b : a;
}

qint32 MaxOfLongs(qint32 a, qint32 b)
{
    return a > b ? a : b;
}

}  // namespace modScreeningArithmetic
