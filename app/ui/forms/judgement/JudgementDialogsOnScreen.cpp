/*
 * Forwards the judgement commands' dialogs and messages to real windows, with m_owner passed on to
 * the dialogs.
 */
#include "app/ui/forms/judgement/JudgementDialogsOnScreen.h"

#include "app/ui/forms/judgement/frmChangeSoftModel.h"
#include "app/ui/forms/judgement/frmProfessionalProbabilisticData.h"
#include "platform/ui/UiServices.h"

bool JudgementDialogsOnScreen::GetAProfessionalJudgmentName(modProfessionalJudgmentData::NewDataSetEntries& entries,
                                                            const modProfessionalJudgmentData::HardDataChoices& choices)
{
    // The leading :: selects the free function; without it the name would resolve to this member.
    return ::GetAProfessionalJudgmentName(entries, choices, m_owner);
}

bool JudgementDialogsOnScreen::ShowChangeSoftModelForm(double& threshold, long& link,
                                                       const modProfessionalJudgmentData::HardDataChoices& choices)
{
    frmChangeSoftModel dialog(m_owner);
    // The result is kept before unloading, and threshold and link are passed on by reference.
    const bool accepted = dialog.ShowChangeSoftModelForm(threshold, link, choices);
    dialog.UnloadTheForm();
    return accepted;
}

void JudgementDialogsOnScreen::Tell(const QString& text)
{
    ui::MsgBox(text);
}
