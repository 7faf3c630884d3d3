#pragma once

// One run of the ecological set-up: the benchmark database checked for its reference tables,
// the analyte list of its four benchmark tables built in a scratch file of the work folder,
// the workspace contaminants matched against it, the user's registration taken through the
// caller's presenter, and then, in one workspace transaction, the nine reference tables and
// the registered analytes' rows of the four benchmark tables written. The benchmark database
// is only read; a cancelled or failed run leaves the workspace as it was.

#include "components/risksetup/ContaminantReview.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ecosetup {

using risksetup::MatchCategory;
using risksetup::Matched;
using risksetup::NoMatch;
using risksetup::PartialMatch;

// The benchmark tables in the order the analyte list combines them, and the copy's order.
QStringList BenchmarkTables();
QStringList BenchmarkCopyOrder();
// The nine reference tables copied whole, in copy order.
QStringList ReferenceTables();
// Every ecological table a set-up writes, in the order a removal drops them.
QStringList EcologicalWorkspaceTables();

// Whether the benchmark database can be copied into a workspace: it passes the full integrity
// check, the four benchmark tables have text "casnum" and "Analyte" and every other column of
// numbers (or yes/no, as "Organics"), the soil table has the uptake-model columns, and with
// referenceTablesToo the nine reference tables are there, the physical parameters with
// "Parameter" and "Value" and each species table with "CommonName" and the exposure columns.
// Empty when it can; else the cause as a sentence naming the table and the column.
QString BenchmarkDatabaseProblem(const dao::Database& benchmark, bool referenceTablesToo);

// The tables of the list that the database lacks, in list order.
QStringList MissingTables(const dao::Database& database, const QStringList& tables);
// "The table "A" is missing." or "The tables "A", "B" and "C" are missing."; empty for none.
QString MissingTablesText(const QStringList& missing);
// The four benchmark tables of both databases before a relink: "Error opening " with every table
// the file lacks and " of " the file, then the same for the workspace; empty when all are there.
QString BenchmarkTablesOpeningProblem(const dao::Database& benchmark, const QString& benchmarkPath,
                                      const dao::Database& workspace);

// One record of the analyte list, as the registration offers it ("" where Null).
struct AnalyteChoice {
    QString name;
    QString cas;
    qint32 tableIndexer = 0;
};

// A distinct workspace contaminant name (exact comparison) with its proposal and registration.
struct DistinctContaminant {
    QString name;
    QString cas;              // of its first occurrence
    int category = NoMatch;
    int recommended = -1;     // index into the choices; -1 none
    bool registered = false;
    int chosen = -1;          // index into the choices when registered
};

std::vector<DistinctContaminant> DistinctContaminants(const QStringList& names, const QStringList& casNumbers);

// The choices in ascending analyte order, letter case ignored.
void SortChoices(std::vector<AnalyteChoice>& choices);

// CAS numbers compare by their digits ("71432" is "71-43-2"): the first choice carrying the
// contaminant's whose name equals its name (letter case ignored) is Matched; failing that the
// last choice carrying it is a Partial Match; no choice carries it, No Match. A contaminant
// without a CAS number (empty, or a text that is no number): the first choice of the name
// (letter case ignored) is a Partial Match. Choices are in analyte order.
void MatchContaminant(DistinctContaminant& contaminant, const std::vector<AnalyteChoice>& choices);

// The distinct (casnum, Analyte) pairs of the four benchmark tables, numbered by
// "TableIndexer", built as the named table in a file of the work folder that goes with the
// object: the benchmark database is never written.
class ScratchAnalyteList {
public:
    ScratchAnalyteList(dao::Database& benchmark, const QString& tableName);
    ~ScratchAnalyteList();
    ScratchAnalyteList(const ScratchAnalyteList&) = delete;
    ScratchAnalyteList& operator=(const ScratchAnalyteList&) = delete;

    QString path() const { return path_; }
    // In "TableIndexer" order.
    std::vector<AnalyteChoice>& choices() { return choices_; }

private:
    QString path_;
    std::vector<AnalyteChoice> choices_;
};

// Makes the rows keyed chemicalName in the workspace's four benchmark tables copies of the
// replacement's rows in the benchmark database, all in one transaction. Empty on success, else
// the cause for the user and nothing changed; notes gathers what the user should still know.
QString RelinkBenchmarkRows(dao::Database& workspace, const QString& benchmarkPath, const QString& chemicalName,
                            const QString& replacementName, QStringList& notes);

struct EcoSetupInputs {
    bool resetToxicological = false;
    QString benchmarkDatabase;
    // Per workspace contaminant, in order.
    QStringList names;
    QStringList casNumbers;
};

struct EcoSetupResult {
    bool complete = false;
    // The final status line: "Risk Setup (Finished)" or "Risk Setup (Terminated)".
    QString status;
    // Why the run stopped, for the user; empty when it completed or the user cancelled.
    QString failure;
    // Per workspace contaminant.
    std::vector<bool> registered;
    QStringList resultantNames;
    QStringList resultantCasNumbers;
    std::vector<qint32> tableIndexes;  // ordinal of its registered distinct name; 0 when not registered
};

// Lets the user register the distinct contaminants against the choices; false when cancelled.
using RegistrationPresenter =
    std::function<bool(std::vector<DistinctContaminant>& distinct, const std::vector<AnalyteChoice>& choices)>;

EcoSetupResult RunEcologicalSetup(const EcoSetupInputs& inputs, dao::Database& workspace,
                                  const RegistrationPresenter& presenter,
                                  runtime::ProgressSink& progress = runtime::CurrentProgress());

}  // namespace ecosetup
