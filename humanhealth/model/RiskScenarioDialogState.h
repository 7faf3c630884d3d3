#pragma once

// The "Risk Scenario" dialog without its window: the options and boxes a user sees (selected,
// ticked, enabled), the choices they stand for, and the rules that keep the choices consistent
// with one another, with the medium and with the kind of contaminants at hand. The window only
// mirrors this state and hands the user's clicks to it, so a test can drive every rule.
//
// Every rule that selects an option does so as a user's click would: when the option was not
// selected before, the group's click handler runs at once, before the rule goes on; selecting
// the option already selected runs nothing, nor does clearing, ticking or enabling.

#include "humanhealth/model/HumanHealthIds.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

namespace humanhealth {

class RiskScenarioDialogState {
public:
    // The option groups, each inside its own frame; option i of a group stands for id i.
    enum class Group { Analyte, Carcinogenic, Age, Scenario, Pathway };
    static constexpr int OptionCount(Group group)
    {
        return group == Group::Analyte ? 3 : group == Group::Carcinogenic || group == Group::Age ? 2
                                         : group == Group::Scenario                               ? 5
                                                                                                  : 9;
    }
    static constexpr int kComponentBoxes = 8;
    static constexpr qint32 kTotalPathway = kTotalPathwayId;
    // The most component pathways the dialog takes in.
    static constexpr int kMostComponents = 8;

    static QString OptionCaption(Group group, int option);
    static QString GroupCaption(Group group);
    static QString ComponentsCaption();
    static QString ComponentCaption(int box);

    RiskScenarioDialogState();

    // What the caller presets before SetupRiskOptions.
    QString Caption;
    qint32 MediaId = 0;
    qint32 RadID = 0;
    qint32 CarcID = 0;
    qint32 AgeID = 0;
    qint32 ScenarioId = 0;
    qint32 PathwayId = 0;
    bool AllowBothRadAndNonRadSelection = false;
    bool Radionuclide = false;
    bool Carcinogen = false;
    bool Noncarcinogen = false;
    // Set by OK when the choices were accepted.
    bool OK = false;

    // The component pathways, in ascending order once the dialog has read its boxes.
    const std::vector<qint32>& ComponentPathwayIDs() const { return components_; }
    qint32 NumberOfComponentPathways() const { return qint32(components_.size()); }
    // Entries beyond the dialog's eight are dropped.
    void setComponentPathwayIDs(const std::vector<qint32>& ids);

    // Sets every control from the preset choices (run once, before the window shows).
    void SetupRiskOptions();

    // What the window shows.
    bool IsSelected(Group group, int option) const;
    bool IsOptionEnabled(Group group, int option) const;
    bool IsFrameEnabled(Group group) const;
    bool IsTicked(int box) const;
    bool IsBoxEnabled(int box) const;
    bool IsComponentsFrameEnabled() const;

    // The user's actions. A click on an option or box that is disabled, or inside a disabled
    // frame, does nothing and answers false.
    bool ClickOption(Group group, int option);
    bool ClickBox(int box, bool ticked);
    // OK: reads the choices; refuses a total without components, with the message, and
    // answers whether the dialog may close.
    bool PressOK();

    // Where the one message goes; nowhere unless set.
    std::function<void(const QString&)> ShowMessage;

    // Told after any change of what the window shows.
    std::function<void()> Changed;

private:
    struct Option {
        bool selected = false;
        bool enabled = true;
    };
    struct Box {
        bool ticked = false;
        bool enabled = true;
    };
    std::vector<Option>& Options(Group group);
    const std::vector<Option>& Options(Group group) const;
    Option& At(Group group, int option);
    bool InRange(Group group, int option) const;

    void Select(Group group, int option);
    void ClearGroup(Group group);
    void EnableOption(Group group, int option, bool enabled);
    void EnableFrame(Group group, bool enabled);
    void RunHandler(Group group, int option);

    void DetermineRiskIDs();
    void GetTheComponentPathwayValues();
    void SetTheComponentPathwayValues();
    void SetTheAnalyteAndCarcinogenicProperties();
    void SetTheAgeProperties();
    void SetThePathwayOptionProperties(bool abSetCheckboxes);
    void EnableTotalPathwayComponents();
    void DisableTotalPathwayComponents();
    void DisablePathwayOption(int option);
    void DisableAndClearBox(int box);

    void AnalyteClicked(int option);
    void CarcinogenicClicked();
    void ScenarioClicked();
    void PathwayClicked(int option);

    void NotifyChanged();

    std::array<std::vector<Option>, 5> options_;
    std::array<bool, 5> frameEnabled_{true, true, true, true, true};
    std::array<Box, kComponentBoxes + 1> boxes_{};
    bool componentsFrameEnabled_ = true;
    std::vector<qint32> components_;
};

} // namespace humanhealth
