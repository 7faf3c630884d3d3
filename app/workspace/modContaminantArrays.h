#pragma once

#include "app/workspace/ProgramState.h"

// Sizing of the per-contaminant arrays. Index layout: 0 carries nothing, 1..N are the
// contaminants (N = NumberOfContaminants), N+m is the pooled item of medium m (1..9), so
// every per-contaminant array runs 0..N+9. N+9 beyond the 32-bit range throws
// std::overflow_error and changes nothing.
namespace modContaminantArrays {

// Creates every per-contaminant array anew (0..N+9, all zero, false or empty), except
// CasNumbers and ContaminantMatchIndices, which opening sizes itself, and
// MediaTypeContaminantArray anew (position 0..N+9 by medium 0..9).
void DimensionContaminantArrays(ProgramState& state = State());

// After NumberOfContaminants has grown: every per-contaminant array except CasNumbers, and
// the positions of MediaTypeContaminantArray, to 0..N+9, keeping every element at its index.
void ResizeContaminantArraysPreserve(ProgramState& state = State());

// After a contaminant has been added as number N (NumberOfContaminants already N and the
// arrays already 0..N+9): the pooled items' entries move up one place, from N..N+8 to
// N+1..N+9, in every per-contaminant array (CasNumbers and ContaminantMatchIndices
// included), and entry N, the new contaminant's, is emptied. MediaTypeContaminantArray is
// not touched: its lists are rebuilt from the media.
void MovePooledEntriesUp(ProgramState& state = State());

// While a new workspace is built from count imported contaminants: ContaminantNames to
// 0..count+9 and CasNumbers to 0..count, both keeping their contents, and
// ContaminantIsRegisteredForCurrentAnalysis anew 0..count, all false. A count not above 0
// changes nothing.
void DimensionImportFlagArrays(double count, ProgramState& state = State());

// The per-medium lists from MediaTypeOfContaminant: names the pooled items ("All" + the
// medium's full name), lists each medium's contaminants in index order with the pooled item
// after them, and zeroes the included counts. A contaminant whose medium is outside 1..9 is
// in no list. Adds to the counts already in NumberOfMediaContaminants, which a fresh state
// has at 0.
void BuildMediaContaminantLists(ProgramState& state = State());

} // namespace modContaminantArrays
