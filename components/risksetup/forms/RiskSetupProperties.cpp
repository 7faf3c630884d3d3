#include "components/risksetup/forms/RiskSetupProperties.h"

#include "platform/ui/UiServices.h"

namespace risksetup {

bool ContaminantListsGiven(const QStringList& names, const QStringList& casNumbers)
{
    if (names.isEmpty()) {
        ui::MsgBox(QStringLiteral("Property SetOfContaminantNames has not been properly set."));
        return false;
    }
    if (casNumbers.isEmpty()) {
        ui::MsgBox(QStringLiteral("Property SetOfCasNumbers has not been properly set."));
        return false;
    }
    return true;
}

} // namespace risksetup
