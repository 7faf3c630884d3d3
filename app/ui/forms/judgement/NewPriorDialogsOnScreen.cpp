#include "app/ui/forms/judgement/NewPriorDialogsOnScreen.h"

#include "app/ui/forms/dialogs/frmNewPriorName.h"
#include "platform/ui/UiServices.h"

bool NewPriorDialogsOnScreen::AskNewPriorName(QString& name)
{
    frmNewPriorName dialog(m_owner);
    dialog.ShowTheForm();
    if (dialog.mbCanceled)
        return false;
    name = dialog.msName;
    dialog.UnloadTheForm();
    return true;
}

void NewPriorDialogsOnScreen::Tell(const QString& text)
{
    ui::MsgBox(text);
}
