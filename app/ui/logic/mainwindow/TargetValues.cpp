#include "app/ui/logic/mainwindow/TargetValues.h"


#include "platform/runtime/NumberText.h"

namespace uilogic {

QString InvalidTargetValuesText()
{
    return QStringLiteral("Invalid entry.  The target index must be greater than zero and the target risk must be "
                          "in the range [0,1]");
}

bool CheckTargetValues(const QString& indexText, const QString& riskText, double& targetIndex, double& targetRisk)
{
    double index = 0, risk = 0;
    if (!runtime::TryParseNumber(indexText, index) || !runtime::TryParseNumber(riskText, risk))
        return false;
    if (!(index > 0) || risk < 0 || risk > 1)
        return false;
    targetIndex = index;
    targetRisk = risk;
    return true;
}

} // namespace uilogic
