#pragma once

// The scenario choices of a human-health risk or goal map, confirmed by the user in the "Risk
// Scenario" dialog. The caller presets the six choices and the component pathways, hands over
// the profiles and the profile keys of the contaminants in view, shows the dialog and reads the
// choices back. The object keeps its choices and lists until it is released.

#include "humanhealth/IHumanHealthScenarioChoices.h"
#include "humanhealth/parameters/colToxicologicalProfiles.h"
#include "platform/runtime/Array1.h"

#include <QObject>

#include <memory>

namespace humanhealth {

class HumanHealthScenarioChoices : public QObject, public IHumanHealthScenarioChoices {
    Q_OBJECT
public:
    HumanHealthScenarioChoices() = default;

    qint32 MediaChoice() const override { return media_; }
    void setMediaChoice(qint32 value) override { media_ = value; }
    qint32 AgeChoice() const override { return age_; }
    void setAgeChoice(qint32 value) override { age_ = value; }
    qint32 AnatypeChoice() const override { return anatype_; }
    void setAnatypeChoice(qint32 value) override { anatype_ = value; }
    qint32 CarcinogenicChoice() const override { return carcinogenic_; }
    void setCarcinogenicChoice(qint32 value) override { carcinogenic_ = value; }
    qint32 PathwayChoice() const override { return pathway_; }
    void setPathwayChoice(qint32 value) override { pathway_ = value; }
    qint32 ScenarioChoice() const override { return scenario_; }
    void setScenarioChoice(qint32 value) override { scenario_ = value; }

    qint32 NumberOfComponentPathways() const override;
    qint32 ComponentPathways(qint32 alIndex) const override;
    void setComponentPathways(qint32 alIndex, qint32 value) override;

    bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles) override;
    void setToxicologicalIndex(qint32 alContaminantIndex, qint32 value) override;

    bool ShowScenarioChoices() override;

private:
    qint32 media_ = 0;
    qint32 age_ = 0;
    qint32 anatype_ = 0;
    qint32 carcinogenic_ = 0;
    qint32 pathway_ = 0;
    qint32 scenario_ = 0;
    runtime::Array1<qint32> componentPathways_;
    runtime::Array1<qint32> toxicologicalIndexes_;
    std::shared_ptr<colToxicologicalProfiles> profiles_;
};

} // namespace humanhealth
