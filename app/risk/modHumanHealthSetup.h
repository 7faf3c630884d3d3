#pragma once

// The program's side of the human-health setup and relink: which contaminants the wizard
// receives, how its registrations become the links of "Human Health Indexes", and which
// contaminants a relink moves to the new "Chemical Parameters" row.

#include "humanhealth/IHumanHealthRiskSetup.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <optional>
#include <vector>

namespace modHumanHealthSetup {

inline const QString kHumanHealthIndexes = QStringLiteral("Human Health Indexes");
inline const QString kGeneralIndexes = QStringLiteral("General Indexes");

// The links of every contaminant 1..n (and the pooled items n+1..n+9), as the index tables
// hold them.
struct ContaminantLinks {
    runtime::Array1<QString> names;
    runtime::Array1<QString> casNumbers;
    runtime::Array1<bool> registered;
    runtime::Array1<long> matchIndexes;
};

// The imported names and CAS numbers from "General Indexes". Failures are raised.
ContaminantLinks ReadImportedLinks(dao::Database& workspace, long n);

// Whether the human-health analysis covers a medium: surface water, soil, groundwater, sediment.
bool IsHumanHealthMedium(long medium);

// Hands the contaminants of the human-health media, in workspace order, to the wizard as
// positions 1..k; returns k.
long PassContaminants(humanhealth::IHumanHealthRiskSetup& wizard, const ContaminantLinks& imported,
                      const runtime::Array1<long>& mediaTypes, long n);

// The links after a setup that reset the toxicological part: each contaminant of the
// human-health media takes its registration (match index 0 when not registered); the others
// keep their imported name and CAS number with match index 0.
ContaminantLinks LinksAfterSetup(const humanhealth::IHumanHealthRiskSetup& wizard, const ContaminantLinks& imported,
                                 const runtime::Array1<long>& mediaTypes, long n);

// The contaminants a relink of the current one moves: when it is registered, every
// contaminant sharing its "Chemical Parameters" row; otherwise every unregistered one of
// exactly the same assigned name.
std::vector<long> ContaminantsToRelink(long current, long n, const runtime::Array1<bool>& registered,
                                       const runtime::Array1<long>& matchIndexes, const runtime::Array1<QString>& names);

// Links the chosen contaminants to the row in memory and in "Human Health Indexes", in one
// transaction. Failures are raised and leave the table as it was.
void WriteRelink(dao::Database& workspace, const std::vector<long>& chosen, const QString& name, const QString& cas,
                 long row, runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                 runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes);

// Assigns the name and CAS number to the chosen contaminants, each linked to row or, where no
// row is given, to its own position: in the index table (one transaction) and then in the
// arrays. Failures are raised and leave the table as it was.
void WriteAssignedLinks(dao::Database& workspace, const QString& table, const std::vector<long>& chosen,
                        const QString& name, const QString& cas, std::optional<long> row,
                        runtime::Array1<QString>& names, runtime::Array1<QString>& casNumbers,
                        runtime::Array1<bool>& registered, runtime::Array1<long>& matchIndexes);

} // namespace modHumanHealthSetup
