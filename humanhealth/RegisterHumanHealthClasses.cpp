#include "humanhealth/RegisterHumanHealthClasses.h"

#include "humanhealth/parameters/ConvSPVOneToSPVTwo.h"
#include "platform/com/ComRegistry.h"

namespace humanhealth {

void RegisterHumanHealthClasses()
{
    com::Registry::Instance().RegisterType<ConvSPVOneToSPVTwo>(QString::fromLatin1(kConvSPVOneToSPVTwoClassId));
}

} // namespace humanhealth
