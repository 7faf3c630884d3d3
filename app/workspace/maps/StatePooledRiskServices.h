#pragma once

// The workspace side of the pooled risk computations: each contaminant's samples read from the
// workspace with the current medium, query and duplicate options (the state's own arrays stay as
// they are), the "Results Table" and the hand-over of the summary window and status texts to
// whatever window runs the map.

#include "app/modelling/designs/modPooledContaminantSelection.h"

#include <functional>

class ProgramState;

class StatePooledRiskServices final : public modPooledContaminantSelection::PooledRiskServices {
public:
    using SummaryWindow = std::function<void(const std::vector<std::array<QString, 3>>& rows)>;
    using StatusPanel = std::function<void(int panel, const QString& text)>;

    explicit StatePooledRiskServices(SummaryWindow summary = {}, StatusPanel status = {})
        : summary_(std::move(summary)), status_(std::move(status))
    {
    }

    bool RetrieveDataArraysForAnalysis(qint32 contaminantIndex, modPooledContaminantSelection::ContaminantSamples& samples,
                                       QString& failure) override;
    QString CreateResultsTable(dao::Database& db, qint32 n, bool& ok) override;
    void ShowSummedRiskReport(const std::vector<std::array<QString, 3>>& rows) override;
    void SetStatusText(int panel, const QString& text) override;

private:
    SummaryWindow summary_;
    StatusPanel status_;
};
