#pragma once

// The selector controller's calls as the main window makes them: the control panel's check,
// store and set-up, the data layer, the space-definition checks and the map window.

#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mainwindow/ContextSelectors.h"

class frmTheMainForm::SelectorCallsOfMain : public uilogic::SelectorCalls {
public:
    explicit SelectorCallsOfMain(frmTheMainForm& main) : m_main(main) {}

    void HalfwayCheck() override;
    void HalfwayLoad() override;
    void RetrieveDataArraysForAnalysis() override;
    void CheckSpaceDefinitionLayering() override;
    void ConfigureSpatialInclusions() override;
    void Redraw() override;
    void PressToolbarKey(const QString& key) override;
    void ApplyRules() override;
    void Tell(const QString& message) override;
    void UnloadPolygonLineControls() override;
    void PositionPolygonLineControls() override;
    void ResetupTheAnalyzeForm() override;
    void ShowMultipleModelGrid(const std::vector<long>& listedContaminants) override;
    void HideMultipleModelGrid() override;
    void ClearPointInformationGrid() override;
    void ChangeTheAnalysisType(uilogic::SelectorList& analytes) override;
    void FillInTheAnalyteCombobox(uilogic::SelectorList& analytes) override;
    void SetBusyPointer(bool busy) override;

private:
    frmTheMainForm& m_main;
};
