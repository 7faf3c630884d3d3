#pragma once

#include "app/workspace/lifecycle/modNewPrior.h"

#include <QPointer>
#include <QWidget>

// The dialogs of "Add As New Prior" as windows: a fresh "New Prior Name" for every question,
// messages through ui::MsgBox.
class NewPriorDialogsOnScreen : public modNewPrior::NewPriorDialogs {
public:
    explicit NewPriorDialogsOnScreen(QWidget* owner = nullptr) : m_owner(owner) {}
    bool AskNewPriorName(QString& name) override;
    void Tell(const QString& text) override;

private:
    QPointer<QWidget> m_owner;
};
