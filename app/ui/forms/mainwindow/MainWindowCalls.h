#pragma once

#include "app/ui/logic/mainwindow/WindowInterface.h"

#include <QPointer>

#include <functional>

class frmTheMainForm;

// The windows' side of uilogic::WindowInterface: questions through ui::MsgBox, the new-name
// dialog of a space definition, the main window's rule pass and its toolbar keys. The
// redraw, the panel refresh, the withdrawal of "AddToReport" and the polygon tools' releases
// default to the main window's own,
// the Space Definition Manager's list to the manager while it is loaded; a registered
// function takes their place.
class MainWindowCalls : public uilogic::WindowInterface {
public:
    explicit MainWindowCalls(frmTheMainForm* main);

    std::function<void(bool)> redraw;
    std::function<void()> refreshControlPanel;
    std::function<void()> updateSpaceDefinitionForm;
    // The map window's tool releases, registered by the window that owns the tools.
    std::function<void()> turnOffSpaceDefinitionManager;
    std::function<void()> turnOffSelectTool;
    // The add-to-report command's withdrawal in place of the main window's.
    std::function<void()> withdrawAddToReport;

    void PressToolbarKey(const QString& key) override;
    void ApplyRules() override;
    void Redraw(bool twoDimensionalOnly) override;
    bool MenuIsChecked(const QString& menu) const override;
    void WithdrawAddToReport() override;
    void RefreshControlPanel() override;
    void TurnOffSpaceDefinitionManagerForNewDataQuery() override;
    void TurnOffSelectToolForNewDataQuery() override;
    uilogic::QuestionAnswer Ask(const QString& text, uilogic::QuestionButtons buttons) override;
    void AskForNewDefinitionName() override;
    void UpdateSpaceDefinitionForm() override;

private:
    QPointer<frmTheMainForm> m_main;
};
