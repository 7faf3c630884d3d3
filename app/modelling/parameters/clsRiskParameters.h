#pragma once

#include <QtGlobal>

#include <vector>

// The human-health scenario choices handed to the human-health component. Plain stored
// values, no checks; every number starts at 0.
class clsRiskParameters {
public:
    // Pathway identifier of component pathway i (1 to NumberOfComponentPathways). An index
    // outside 0 to the count reads 0 and stores nothing, without a fault.
    qint32 ComponentPathways(qint32 index) const;
    void setComponentPathways(qint32 index, qint32 pathway);

    qint32 NumberOfComponentPathways() const { return numberOfComponentPathways_; }
    // Stores the count and clears the list: every entry reads 0 afterwards, so writers set
    // the count first and the entries after it. A negative count leaves no entries.
    void setNumberOfComponentPathways(qint32 count);

    qint32 RadId() const { return radId_; }
    void setRadId(qint32 v) { radId_ = v; }
    qint32 ScenarioId() const { return scenarioId_; }
    void setScenarioId(qint32 v) { scenarioId_ = v; }
    qint32 CarcId() const { return carcId_; }
    void setCarcId(qint32 v) { carcId_ = v; }
    qint32 AgeId() const { return ageId_; }
    void setAgeId(qint32 v) { ageId_ = v; }
    double TargetRisk() const { return targetRisk_; }
    void setTargetRisk(double v) { targetRisk_ = v; }
    double TargetIndex() const { return targetIndex_; }
    void setTargetIndex(double v) { targetIndex_ = v; }
    qint32 PathwayId() const { return pathwayId_; }
    void setPathwayId(qint32 v) { pathwayId_ = v; }

private:
    bool InList(qint32 index) const { return index >= 0 && std::size_t(index) < componentPathways_.size(); }

    std::vector<qint32> componentPathways_ = std::vector<qint32>(1, 0);
    qint32 numberOfComponentPathways_ = 0;
    qint32 radId_ = 0;
    qint32 scenarioId_ = 0;
    qint32 carcId_ = 0;
    qint32 ageId_ = 0;
    double targetRisk_ = 0;
    double targetIndex_ = 0;
    qint32 pathwayId_ = 0;
};
