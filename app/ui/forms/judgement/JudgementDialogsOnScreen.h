#pragma once

#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"

#include <QPointer>
#include <QWidget>

// The judgement commands' dialogs as windows: the two modal dialogs owned by the main
// window, messages through ui::MsgBox.
class JudgementDialogsOnScreen : public modProfessionalJudgmentData::JudgementDialogs {
public:
    explicit JudgementDialogsOnScreen(QWidget* owner = nullptr) : m_owner(owner) {}
    bool GetAProfessionalJudgmentName(modProfessionalJudgmentData::NewDataSetEntries& entries,
                                      const modProfessionalJudgmentData::HardDataChoices& choices) override;
    bool ShowChangeSoftModelForm(double& threshold, long& hardDataChemicalId,
                                 const modProfessionalJudgmentData::HardDataChoices& choices) override;
    void Tell(const QString& text) override;

private:
    QPointer<QWidget> m_owner;
};
