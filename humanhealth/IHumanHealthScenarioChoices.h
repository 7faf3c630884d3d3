#pragma once

// The human-health scenario a risk or goal map is computed for, confirmed by the user in the
// "Risk Scenario" dialog: the caller presets the choices and the contaminants of the view,
// shows the dialog and reads back what the user confirmed. The identifiers are those of
// IHumanHealthModel.

#include "humanhealth/IToxicologicalProfileTable.h"

#include <QtGlobal>

namespace humanhealth {

inline constexpr const char* kHumanHealthScenarioChoicesClassId = "HumanHealth.HumanHealthScenarioChoices";

class IHumanHealthScenarioChoices : public IToxicologicalProfileTable {
public:
    virtual qint32 MediaChoice() const = 0;
    virtual void setMediaChoice(qint32 value) = 0;
    virtual qint32 AgeChoice() const = 0;
    virtual void setAgeChoice(qint32 value) = 0;
    virtual qint32 AnatypeChoice() const = 0;
    virtual void setAnatypeChoice(qint32 value) = 0;
    virtual qint32 CarcinogenicChoice() const = 0;
    virtual void setCarcinogenicChoice(qint32 value) = 0;
    virtual qint32 PathwayChoice() const = 0;
    virtual void setPathwayChoice(qint32 value) = 0;
    virtual qint32 ScenarioChoice() const = 0;
    virtual void setScenarioChoice(qint32 value) = 0;

    // The component pathways of the total, from 1; 0 entries while none was ever given.
    virtual qint32 NumberOfComponentPathways() const = 0;
    // Entry alIndex; 0 for an index outside the list.
    virtual qint32 ComponentPathways(qint32 alIndex) const = 0;
    // Stores entry alIndex (1 or more), growing the list to hold it.
    virtual void setComponentPathways(qint32 alIndex, qint32 value) = 0;

    // The profile key of contaminant alContaminantIndex (1 or more) of the view.
    virtual void setToxicologicalIndex(qint32 alContaminantIndex, qint32 value) = 0;

    // Shows the dialog over the preset choices and keeps what the user confirmed. False, with no
    // choice changed and no dialog shown, when the contaminants cannot be told: no contaminant
    // given, no profiles set, or a contaminant whose profile is not among them.
    virtual bool ShowScenarioChoices() = 0;
};

} // namespace humanhealth
