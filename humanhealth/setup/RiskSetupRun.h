#pragma once

// One run of the human-health setup's processing: the smart match, the review (through the
// caller's presenter), "Chemical Parameters" and the scenario tables written into the
// workspace, and for every workspace contaminant its registration.

#include "humanhealth/setup/MatchReview.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace humanhealth::setup {

struct RiskSetupInputs {
    bool resetToxicological = false;
    bool resetScenario = false;
    QString chemicalDatabase;
    QString scenarioDatabase;
    dao::Database workspace;
    // 1..n as lists from 0; only read when the toxicological part is reset.
    QStringList names;
    QStringList casNumbers;
    bool namesGiven = false;
};

struct RiskSetupResult {
    bool complete = false;
    // Per workspace contaminant, in input order.
    std::vector<bool> registered;
    QStringList resultantNames;
    QStringList resultantCasNumbers;
    std::vector<qint32> tableIndexes;  // its row in "Chemical Parameters"; 0 when not registered
};

// Shows the review over the state; true when the user ended it with Next.
using ReviewPresenter = std::function<bool(MatchReview& review)>;
// The processing window's label and the progress bar's share (0..1).
using StatusSink = std::function<void(const QString& label, double fraction)>;

// The matching of the distinct contaminants against the records read once, with the labels
// of both scans; the toxicological database's errors reach the caller.
void SmartMatchContaminants(const QString& chemicalDatabase, std::vector<DistinctContaminant>& distinct,
                            std::vector<ToxicologicalChoice>& choices, const StatusSink& status = {});

RiskSetupResult RunRiskSetup(RiskSetupInputs inputs, const ReviewPresenter& review, const StatusSink& status = {});

} // namespace humanhealth::setup
