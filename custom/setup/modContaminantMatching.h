#pragma once

// Ties every workspace contaminant to one row of a custom values table: a proposal for each
// distinct name by CAS number and by name, the user's registrations in the matching window,
// and per contaminant row whether it was registered, to which row, under which name and CAS.

#include "custom/setup/OstrelPages.h"
#include "platform/dao/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ostrel::modContaminantMatching {

// The workspace's contaminants in the record order of the contaminant table, read as text
// (a Null as empty text) from the fields at the 0-based positions. Raises dao::DaoError.
void ReadContaminantList(dao::Database& workspace, const QString& contaminantTable, qint32 nameFieldIndex,
                         qint32 casNumberFieldIndex, QStringList& names, QStringList& casNumbers);

// The rows of the custom values table in key order, choice k being the row whose TableIndexer
// is k; the CAS number is empty without a CAS column (a negative position). Raises
// dao::DaoError when the table or a column is missing, a key is missing or the table is empty.
std::vector<ecosetup::AnalyteChoice> ReadChoices(dao::Database& workspace, const QString& ostrelName,
                                                  qint32 namesColumn, qint32 casColumn);

// The proposal for each distinct name: by its CAS number when the analysis has a CAS column
// and the number reads as a number, else by name alone.
void SmartMatch(std::vector<ecosetup::DistinctContaminant>& distinct, const std::vector<ecosetup::AnalyteChoice>& choices,
                bool hasCasColumn);

// The matching window's outcome per name (1-based choice numbers, 0 where not registered);
// complete is false when the user cancelled, and then nothing else is set.
struct MatchUpResult {
    bool complete = false;
    std::vector<bool> officiallyMatched;
    qint32 numberOfOfficialMatches = 0;
    std::vector<qint32> officialMatchupResults;
};
MatchUpResult MatchUpContaminantSets(OstrelPages& pages, const QStringList& names, const QStringList& casNumbers,
                                     const QStringList& choiceNames, const QStringList& choiceCasNumbers,
                                     const std::vector<qint32>& smartMatchResults,
                                     const std::vector<qint32>& recommendations);

// The whole matching. On success (true) names and casNumbers of registered rows are replaced by
// the assigned row's; assigned and indexes are sized to the rows. False when the user
// cancelled or the custom values table could not be read (after a message): nothing assigned.
bool ScanAndMatchContaminants(dao::Database& workspace, OstrelPages& pages, const QString& ostrelName,
                              qint32 externalNamesColumn, qint32 externalCasColumn, QStringList& names,
                              QStringList& casNumbers, std::vector<bool>& assigned, std::vector<qint32>& indexes);

} // namespace ostrel::modContaminantMatching
