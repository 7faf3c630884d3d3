#pragma once

// The human-health model's procedures over the pathway collection: building it, choosing the
// components of a total, and the display forms of a risk value. The procedures that feed the
// pathway objects and evaluate them for one contaminant follow in the same module.

#include "humanhealth/parameters/colToxicologicalProfiles.h"
#include "humanhealth/pathways/colRiskFunctions.h"
#include "platform/dao/Recordset.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <memory>

namespace humanhealth {
namespace modRiskFunctions {

// Display names by human-health identifier, element 0 empty: media 1..4, land uses 1..5 and
// pathways 1..9 ("All" the total).
struct RiskNameTables {
    runtime::Array1<QString> media;
    runtime::Array1<QString> landUses;
    runtime::Array1<QString> pathways;
};
// The names every owner of a pathway collection uses.
RiskNameTables StandardRiskNameTables();

// The key of a pathway object: the digits of medium, land use and pathway ("213").
QString RiskFunctionKey(qint32 medium, qint32 landUse, qint32 pathway);
// The keys of the food totals every food chain draws on.
inline constexpr const char* kVegetableTotalKey = "6";
inline constexpr const char* kMilkTotalKey = "7";
inline constexpr const char* kBeefTotalKey = "8";

// Replaces the collection by a new one of 183 objects: the food totals "6", "7", "8", then for
// media 1..4, land uses 1..5 and pathways 1..9 one object each, every key in range present
// (the excavation and external water keys, fish on soil, included), each object under one key
// only and holding that key. Objects take the title "<medium> <land use> <pathway>" from the
// names, except those that keep their own: the food totals, the external exposure of the water
// media ("External Exposure") and the fish of the soil media ("Fish Ingestion"); the totals
// (pathway 9) have none.
void BuildCollectionOfRiskFunctions(std::shared_ptr<colRiskFunctions>& collection, const RiskNameTables& names);

// Marks the components of the total of one medium and land use: every entry's Included is
// cleared, then pathway k of 1..8 of that medium and land use is included when the component
// list (read from 1; unallocated counts as empty) holds k, or, for an empty list, when k is the
// pathway choice. Values outside 1..8 select nothing. A land use of 0 means Residential: the
// caller's variable becomes 1. Never fails: keys without an entry are passed over.
void UpdateRiskFunctionIncludedProperties(colRiskFunctions& collection,
                                          const runtime::Array1<qint32>& componentPathways, qint32& landUse,
                                          qint32 medium, qint32 pathwayChoice);

// Sets Included of every profile of the collection to the flag.
void SetIncludePropertyToxicologicalProfilesInACollection(colToxicologicalProfiles& profiles, bool included);

// The profiles of an owner built from the recordset's rows: a new collection, one profile per
// row under its TableIndexer, or none (false) when the rows do not make one: no row at all, a
// row whose TableIndexer is Null, or the same TableIndexer twice. Nothing of the failure leaves
// this procedure but the answer.
bool BuildProfilesOfAnOwner(std::shared_ptr<colToxicologicalProfiles>& profiles, dao::Recordset* records);

// Opens the "Risk Scenario" dialog for the contaminants whose profile keys the index list holds
// (from 1) and writes back what the user confirmed: the analyte type, carcinogenic class, land
// use, pathway and age, and the component list when the user chose components (else the list
// stays as it came). The caption ends with the one contaminant's name, or "Pooled Data" for
// several. False, with nothing changed and no dialog shown, when the list is empty, there are no
// profiles, a key has no profile or no dialog can be shown.
bool SetupHumanHealthScenarios(const colToxicologicalProfiles* profiles,
                               const runtime::Array1<qint32>& toxicologicalIndexes, qint32 medium, qint32& analyteType,
                               qint32& carcinogenicClass, qint32& landUse, qint32& pathway, qint32& age,
                               runtime::Array1<qint32>& componentPathways);

// A linear cancer risk above 0.01 replaced by 1 - exp(-risk); smaller ones unchanged.
double CorrectedCarcinogenicRisk(double risk);

// Rounds the value to two significant digits, halves away from zero (0.000346 -> 0.00035,
// -0.0234 -> -0.023, 9.96 -> 10); 0 stays 0.
void Rounding(double& value);

// The text a risk or goal is shown as: empty for a value not above 0 (unset markers included),
// which stays as it is; otherwise the value is rounded in place (Rounding) and written as
// mantissa digit, point, tenths digit unless 0, "E", sign and exponent digits: 3.456E-5 gives
// "3.5E-5", 1E-6 "1.E-6", 3.5 "3.5E+0".
QString FormattedRiskEntry(double& value);

} // namespace modRiskFunctions
} // namespace humanhealth
