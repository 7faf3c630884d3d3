#pragma once

// The program's side of the ecological set-up: which contaminants the wizard receives (the
// distinct names of the four ecological media), how its registrations become the links of
// "Ecological Indexes", which contaminants a rematch moves, and the removal of the analysis.

#include "app/risk/modHumanHealthSetup.h"
#include "ecological/IEcologicalRiskSetup.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <vector>

class clsAnalysisTypes;

namespace modEcologicalSetup {

inline constexpr qint32 kEcological = 3;
inline const QString kEcologicalIndexes = QStringLiteral("Ecological Indexes");

using modHumanHealthSetup::ContaminantLinks;

// Surface water, soil, sediment and biota.
bool IsEcologicalMedium(long medium);

// The distinct names (exact comparison) in first-seen order, each with the CAS number of its
// first occurrence.
void CollectUniqueContaminantNames(const QStringList& names, const QStringList& casNumbers, QStringList& uniqueNames,
                                   QStringList& uniqueCasNumbers);

struct SetupInputs {
    ContaminantLinks links;                 // 1..n: the imported names and CAS numbers, the current flags
    runtime::Array1<long> mediaTypes;       // 1..n
    long n = 0;
    QString benchmarkDatabase;              // offered to the user first
    QString installationPath;
};

struct SetupOutcome {
    bool ok = false;        // the wizard completed and the workspace took its tables
    QString failure;        // for the user; empty when the user cancelled or all went well
    ContaminantLinks links; // only meaningful when ok
};

// Runs the wizard and, when it completes, writes "Ecological Indexes", the set-up flag and, on
// the first set-up since the workspace was opened, the default statistics, and saves the
// analysis types. Nothing of the caller's state changes here: the caller copies the links
// after success. setupSinceOpen is set on success.
SetupOutcome SetupEcologicalRisk(ecological::IEcologicalRiskSetup& wizard, dao::Database& workspace,
                                 const SetupInputs& inputs, clsAnalysisTypes& analysisTypes, bool& setupSinceOpen);

// The contaminants a rematch of the current one moves: every contaminant with its registration
// state and exactly its name, so the same chemical in other media follows.
std::vector<long> ContaminantsToRematch(long current, long n, const runtime::Array1<bool>& registered,
                                        const runtime::Array1<QString>& names);

// Stores the replacement for the chosen contaminants in "Ecological Indexes" (one transaction)
// and then in the arrays. Failures are raised and leave the table as it was.
void WriteRematch(dao::Database& workspace, const std::vector<long>& chosen, const QString& name, const QString& cas,
                  runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                  runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes);

// Removes the ecological analysis in one transaction: the component's tables (without its
// question), "Ecological Indexes" and the set-up flag in "AnalysisTypeTable". Empty on
// success, else the cause; the workspace is then unchanged.
QString DeleteEcologicalAnalysisFromWorkspace(ecological::IEcologicalRiskSetup& component, dao::Database& workspace,
                                              clsAnalysisTypes& analysisTypes);

}  // namespace modEcologicalSetup
