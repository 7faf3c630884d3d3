#include "ecological/forms/EcologicalClasses.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/data/modEcoMessages.h"
#include "ecological/forms/EcoChoiceForms.h"
#include "ecological/forms/EcologicalRiskSetup.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"

namespace ecological {

void RegisterEcologicalClasses()
{
    modEcoMessages::SetMessageSink([](const QString& text) { ui::MsgBox(text); });
    com::Registry& registry = com::Registry::Instance();
    registry.RegisterType<EcoBenchmarkScreening>(QString::fromLatin1(kEcoBenchmarkScreeningClassId));
    registry.RegisterType<EcoRisk>(QString::fromLatin1(kEcoRiskClassId));
    registry.RegisterType<EcologicalRiskSetup>(QString::fromLatin1(kEcologicalRiskSetupClassId));
}

}  // namespace ecological
