#pragma once

// The program's side of a custom analysis' set-up: the component imports the values and
// writes the two tables; the program then records the analysis in its list, saves the list
// and gives the analysis its own picture titles and legend number formats.

#include "custom/OstrelComponent.h"
#include "platform/dao/Database.h"

#include <QString>

#include <functional>
#include <vector>

class clsAnalysisTypes;
namespace graphics {
class colTitles;
class colAxisFormats;
} // namespace graphics

namespace modCustomAnalysis {

inline const QString kGeneralIndexes = QStringLiteral("General Indexes");

struct SetupOutcome {
    bool ok = false;
    qint32 analysis = 0;     // the new analysis' number
    QString failure;         // for the user, when the program could not record the analysis
};

// Runs the component's import over "General Indexes" and, when it succeeds, adds the analysis
// as the next number (names and CAS columns stored plus 1, set up, exposure 20, screening 16)
// and saves the list. A cancelled or failed import leaves the list alone and drops nothing: the
// component leaves no table behind. When the list cannot be saved the new tables are removed
// again and the list stays as it was.
SetupOutcome SetupNewCustomCriteriaAnalysis(ostrel::ISetupOstrel& setup, ostrel::IDeleteAnalysis& deletion,
                                            dao::Database& workspace, clsAnalysisTypes& analysisTypes);

// The rows of the selected custom analysis' values table that "Custom Values Table" shows: the
// current contaminant's row, or for a pooled item the rows of the medium's registered
// contaminants (each row once). Identifiers bracketed, keys bound.
struct CustomValuesQuery {
    QString sql;
    std::vector<dao::Value> keys;
    QString caption;
    std::vector<qint32> fixedFields;     // from 0: the name column, then the CAS column if any
};
// current: the current contaminant (above n a pooled item); mediumContaminants: the
// contaminants of the current medium, in order. Empty sql (and a message) when no row can be
// shown.
CustomValuesQuery BuildCustomValuesQuery(const clsAnalysisTypes& analysisTypes, long current, long n,
                                         const std::vector<long>& mediumContaminants,
                                         const std::function<bool(long)>& registered,
                                         const std::function<long(long)>& matchIndex, QString& message);

// What the single-contaminant matching component is told for a rematch in the selected custom
// analysis: the 0-based name and CAS positions (the CAS one below 0 without a CAS column).
struct RematchSettings {
    QString caption;
    QString casNumber;
    QString chemicalName;
    qint32 casField = -1;
    qint32 nameField = 0;
    bool thereIsACasNumberColumn = false;
    QString sourceRecordSetName;
};
RematchSettings CustomRematchSettings(const clsAnalysisTypes& analysisTypes, const QString& contaminantName,
                                      const QString& assignedCasNumber);

// Records the chosen row for contaminant c in the analysis' index table (registered, its name,
// CAS number and key), in one transaction; raises dao::DaoError and changes nothing on failure.
void WriteCustomRematch(dao::Database& workspace, const QString& analysisName, long contaminant, const QString& name,
                        const QString& casNumber, qint32 key);

// Whether a detect column was assigned at import (the detect role's position among the import
// columns): the statistics that need detect flags are offered only then.
bool DetectFlagsAreAvailable(long detectPosition, long totalImportColumns);

// Removes the human-health analysis in one transaction: "Chemical Parameters" and "Human Health
// Indexes" go (the scenario tables stay), the analysis keeps its number 2 and is marked not set
// up, and the list is saved. Empty on success, else the cause; nothing changed then.
QString DeleteHumanHealthAnalysisFromWorkspace(dao::Database& workspace, clsAnalysisTypes& analysisTypes);

// The nine texts a new custom analysis k (its number less 3) shows in its pictures.
void AddAnalysisTitleEntries(graphics::colTitles& titles, graphics::colAxisFormats& axisFormats, qint32 k);

// Takes custom analysis first's texts out of the nine lists: the analyses after it, up to last,
// move down by one key and the key last goes.
void RemoveAnalysisTitleEntries(graphics::colTitles& titles, graphics::colAxisFormats& axisFormats, qint32 first,
                                qint32 last);

// Removes custom analysis number `analysis` (4 or more) in one transaction: its two tables
// through the component, its entry in the list, the later analyses moving down by one, and the
// list saved, so what the user changed in memory is kept. Empty on success, else the message
// for the user ("Removal of analysis interrupted." when the component could not drop both
// tables); the workspace and the list are then as they were.
QString DeleteCustomAnalysisFromWorkspace(ostrel::IDeleteAnalysis& deletion, dao::Database& workspace,
                                          clsAnalysisTypes& analysisTypes, qint32 analysis);

// The 0-based positions of "Assigned Contaminant Names" and "Assigned CasNumbers" in "General
// Indexes" (-1 when absent); false with the cause when the table cannot be read.
bool GeneralIndexPositions(dao::Database& workspace, qint32& namePosition, qint32& casPosition, QString& failure);

// Redoes the contaminant matching of an existing custom analysis through the component: the
// source index table gives the workspace's contaminants (names and CAS numbers by 0-based
// position), the analysis' own name and CAS columns are 0-based too. ok false when the component
// is missing, the user cancelled or the index table could not be rewritten (it is then as it was).
void ResetCustomCriteriaAnalysis(dao::Database& workspace, const QString& sourceIndexTable, qint32 namesPosition,
                                 qint32 casPosition, const QString& analysisName, qint32 customNamesColumn,
                                 qint32 customCasColumn, bool& ok);

// Copies into a new table the rows of a table whose index field holds one of the given values.
// Identifiers are bracketed and the values bound; a failure leaves nothing and is not told, as
// the copy is a convenience for whoever asks for it.
void CreateASubsetTableForOstrel(dao::Database& workspace, const QString& tableToQuery, const QString& resultingTable,
                                 const std::vector<long>& indexesToQueryWith, const QString& indexFieldName);

} // namespace modCustomAnalysis
