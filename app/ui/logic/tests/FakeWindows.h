#pragma once

#include "app/ui/logic/mainwindow/WindowInterface.h"
#include "app/workspace/ProgramState.h"

#include <QStringList>

#include <deque>

// The windows as the logic sees them: records every call, answers questions from a script and
// names a new definition as the new-name dialog would.
struct FakeWindows : uilogic::WindowInterface {
    QStringList calls;
    QStringList questions;
    std::deque<uilogic::QuestionAnswer> answers;
    QString nameToType = QStringLiteral("Typed name");
    QStringList checkedMenus;

    void PressToolbarKey(const QString& key) override { calls << "key " + key; }
    void ApplyRules() override { calls << "rules"; }
    void Redraw(bool twoDimensionalOnly) override { calls << (twoDimensionalOnly ? "redraw 2d" : "redraw"); }
    bool MenuIsChecked(const QString& menu) const override { return checkedMenus.contains(menu); }
    void WithdrawAddToReport() override { calls << "report off"; }
    void RefreshControlPanel() override { calls << "panel"; }
    void TurnOffSpaceDefinitionManagerForNewDataQuery() override { calls << "manager off"; }
    void TurnOffSelectToolForNewDataQuery() override { calls << "select off"; }
    uilogic::QuestionAnswer Ask(const QString& text, uilogic::QuestionButtons) override
    {
        questions << text;
        if (answers.empty())
            return uilogic::QuestionAnswer::Ok;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void AskForNewDefinitionName() override
    {
        calls << "name";
        State().SpaceDefinitions.Name(State().CurrentSpaceDefinition) = nameToType;
    }
    void UpdateSpaceDefinitionForm() override { calls << "manager list"; }
};
