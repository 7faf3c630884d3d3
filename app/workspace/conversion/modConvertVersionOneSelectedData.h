#pragma once

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QtGlobal>

class ConversionLog;

// The sample table of a version-1 workspace brought to the current form. Version 1 links a
// sample to its contaminant only through the numbered "Pointer Table k" tables (one column
// per contaminant, named by its number, listing "TableIndexer" values of "Selected Data");
// the current table carries the link in every row. The old "Miscellaneous", "Data Summary"
// and pointer tables are read and left for the later converters.
namespace modConvertVersionOneSelectedData {

// n / d rounded up, for n >= 0 and d > 0: the number of old tables of at most d item columns
// that n items fill (0 for no items).
qint32 RoundUpQuotient(qint32 n, qint32 d);

// Elements 0 to 7 of the role column numbers (name, CAS, easting, northing, depth, value,
// detect, media) from rows 1 to 8 of the old "Miscellaneous" table's second field; element 8
// is left as it is.
void ReadOldMiscellaneousCodes(dao::Database& db, runtime::Array1<qint32>& roles);

// "Data Summary" rows whose "MediaType" is 0 (a number, or text reading as one) get 9,
// Basic; an empty MediaType stays empty.
void SetUnassignedMediaTypes(dao::Database& db);

// Rebuilds "Selected Data": the data fields in their old order (coordinates as Double,
// `plexaCasNumbers` dropped), "PlexaDepth<n>" and "PlexaMedia<n>" when the old data had no
// depth or media column, then DuplicateID, ChemicalID, ContaminantIsIncluded and
// TableIndexer renumbered 1, 2, ... in the old key order; writes "Primary Columns" and
// gives contaminants without a medium the medium Basic. All or nothing: a failure
// (ConversionFault, dao::DaoError) leaves the database as it was. Samples listed under two
// contaminants keep the last one listed and are counted in the log.
void RebuildVersionOneSelectedData(dao::Database& db, ConversionLog* log = nullptr);

}  // namespace modConvertVersionOneSelectedData
