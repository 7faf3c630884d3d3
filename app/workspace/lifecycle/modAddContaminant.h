#pragma once

#include "app/workspace/ProgramState.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Progress.h"

#include <QString>
#include <QStringList>

#include <vector>

// Adding a contaminant to an open workspace of N contaminants: it becomes number M = N + 1
// and the nine pooled items (one per medium, N + m) move one place up to M + m, in the
// workspace tables and in memory alike, so that every pooled item keeps its own parameters.
// Indices, as elsewhere: 1..N the contaminants, N+1..N+9 the pooled items of media 1..9.
namespace modAddContaminant {

// Whether one of the medium's contaminants (positions 1..count of the medium in
// mediaTypeContaminantArray; the pooled item after them is not compared) has exactly that
// name, letter case included.
bool ContaminantNameExistsInMedia(long medium, const QString& name, const runtime::Array1<QString>& names, long count,
                                  const MediaContaminantArray& mediaTypeContaminantArray);

// The same for a CAS number, compared with casNumbers.
bool CasNumberExistsInMedia(long medium, const QString& casNumber, const runtime::Array1<QString>& casNumbers,
                            long count, const MediaContaminantArray& mediaTypeContaminantArray);

// The rows of a table kept while they move: values as read (Null replaced by the fill
// value), field by field, one entry per row.
using PooledRows = std::vector<std::vector<dao::Value>>;

// The nine rows from TableIndexer first upward, each with its TableIndexer raised by one. A
// missing row is raised.
PooledRows ReadPooledRowsAsText(dao::Database& db, const QString& table, long first, double fillValue);
// Appends a row holding value in every field but TableIndexer.
void AddRowWithValueInEveryField(dao::Database& db, const QString& table, double value, long tableIndexer);
// Writes the rows over the rows from TableIndexer firstTarget upward.
void WritePooledRowsAsText(dao::Database& db, const QString& table, const PooledRows& rows, long firstTarget);
// Sets every field of the row but TableIndexer to value.
void SetRowToValueInEveryField(dao::Database& db, const QString& table, double value, long tableIndexer);

// Registers the contaminant (name, CAS number, medium 1..9) in every per-contaminant table of
// a workspace of numberOfContaminants contaminants: the index table of every analysis that is
// set up, "Geospatial Parameters" (new row unset, -999, the pooled rows moved up), "Cutoff
// Table", "Correlation Modeling Table", "Variography Table" (default rows), "Miscellaneous"
// (the count), "Available Media" (media.MediaIsAvailable(medium) becomes true) and "Data
// Summary". One transaction: on a failure nothing has changed (media included) and the
// failure is raised, with its reason, as dao::DaoError.
void AddANewContaminantToTables(const QString& name, const QString& casNumber, dao::Database& db,
                                const clsAnalysisTypes& analysisTypes, long numberOfContaminants, long medium,
                                clsMediaData& media);

// Brings the program state up to the contaminant just added as number N (NumberOfContaminants
// already N): the per-contaminant arrays grow and their pooled entries move up one place, the
// new contaminant gets the name, CAS number and medium and, from the tables, its unset
// parameters; the pooled items' parameter objects move up with their entries; the per-medium
// lists, media availability and included counts follow. The status texts "Loading . . .
// Indicator Parameters." and "Loading . . . Correlation Parameters." and the percentage 70
// go to progress. Returns the empty text, or why nothing was changed.
QString AddContaminantToGlobalState(long medium, const QString& name, const QString& casNumber,
                                    runtime::ProgressSink* progress = nullptr, ProgramState& state = State());

// The tables, then the count, then the state, for the contaminant of the data-editing
// commands. Returns the empty text, or the message for the user (nothing has changed then).
QString AddANewContaminant(const QString& name, const QString& casNumber, long medium,
                           runtime::ProgressSink* progress = nullptr, ProgramState& state = State());

} // namespace modAddContaminant
