#include "humanhealth/forms/RegisterHumanHealthClasses.h"

#include "humanhealth/IConvSPVOneToSPVTwo.h"
#include "humanhealth/IHumanHealthModel.h"
#include "humanhealth/IHumanHealthScenarioChoices.h"
#include "humanhealth/forms/HumanHealthRiskSetup.h"
#include "humanhealth/forms/HumanHealthTable.h"
#include "humanhealth/forms/ScenarioParameterEditor.h"
#include "humanhealth/forms/ToxicologicalEditor.h"
#include "humanhealth/forms/frmHumanHealthRiskScenario.h"
#include "humanhealth/model/ComponentServices.h"
#include "humanhealth/model/HumanHealthModel.h"
#include "humanhealth/model/HumanHealthScenarioChoices.h"
#include "humanhealth/parameters/ConvSPVOneToSPVTwo.h"
#include "platform/com/ComRegistry.h"
#include "platform/ui/UiServices.h"

#include <QApplication>

namespace humanhealth {

void RegisterHumanHealthClasses()
{
    SetMessageSink([](const QString& text) {
        ui::MsgBox(text, ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
    });
    SetScenarioDialogPresenter([](RiskScenarioDialogState& state) {
        // The caller may be showing that it is busy; the user chooses with the ordinary pointer.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        frmHumanHealthRiskScenario dialog(state, QApplication::activeWindow());
        dialog.ShowModally();
        QApplication::restoreOverrideCursor();
    });
    com::Registry& registry = com::Registry::Instance();
    registry.RegisterType<ConvSPVOneToSPVTwo>(QString::fromLatin1(kConvSPVOneToSPVTwoClassId));
    registry.RegisterType<HumanHealthModel>(QString::fromLatin1(kHumanHealthModelClassId));
    registry.RegisterType<HumanHealthScenarioChoices>(QString::fromLatin1(kHumanHealthScenarioChoicesClassId));
    registry.RegisterType<HumanHealthRiskSetup>(QString::fromLatin1(kHumanHealthRiskSetupClassId));
    registry.RegisterType<HumanHealthTable>(QString::fromLatin1(kHumanHealthTableClassId));
    registry.RegisterType<ScenarioParameterEditor>(QString::fromLatin1(kScenarioParameterEditorClassId));
    registry.RegisterType<ToxicologicalEditor>(QString::fromLatin1(kToxicologicalEditorClassId));
    registry.RegisterType<SingleToxicologicalRelink>(QString::fromLatin1(kSingleToxicologicalRelinkClassId));
}

} // namespace humanhealth
