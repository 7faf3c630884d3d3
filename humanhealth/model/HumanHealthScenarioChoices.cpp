#include "humanhealth/model/HumanHealthScenarioChoices.h"

#include "humanhealth/model/modRiskFunctions.h"

namespace humanhealth {

namespace {

// Stores the value at index (1 or more), growing the 1-based list to hold it.
void StoreGrowing(runtime::Array1<qint32>& list, qint32 index, qint32 value)
{
    if (index < 1)
        return;
    if (!list.IsAllocated())
        list = runtime::Array1<qint32>(1, index);
    else if (list.UBound() < index)
        list.ReDimPreserve(index);
    list(index) = value;
}

} // namespace

qint32 HumanHealthScenarioChoices::NumberOfComponentPathways() const
{
    return componentPathways_.IsAllocated() ? qint32(componentPathways_.UBound()) : 0;
}

qint32 HumanHealthScenarioChoices::ComponentPathways(qint32 alIndex) const
{
    if (!componentPathways_.IsAllocated() || alIndex < componentPathways_.LBound() || alIndex > componentPathways_.UBound())
        return 0;
    return componentPathways_(alIndex);
}

void HumanHealthScenarioChoices::setComponentPathways(qint32 alIndex, qint32 value)
{
    StoreGrowing(componentPathways_, alIndex, value);
}

bool HumanHealthScenarioChoices::setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles)
{
    return modRiskFunctions::BuildProfilesOfAnOwner(profiles_, profiles.get());
}

void HumanHealthScenarioChoices::setToxicologicalIndex(qint32 alContaminantIndex, qint32 value)
{
    StoreGrowing(toxicologicalIndexes_, alContaminantIndex, value);
}

bool HumanHealthScenarioChoices::ShowScenarioChoices()
{
    return modRiskFunctions::SetupHumanHealthScenarios(profiles_.get(), toxicologicalIndexes_, media_, anatype_,
                                                       carcinogenic_, scenario_, pathway_, age_, componentPathways_);
}

} // namespace humanhealth
