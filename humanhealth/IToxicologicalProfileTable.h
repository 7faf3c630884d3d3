#pragma once

// The one member every human-health class that works on a set of contaminants offers: it takes
// the contaminants' rows of "Chemical Parameters" as its toxicological profiles. The program
// selects those rows once, with one routine, for whichever of these classes it holds.

#include "platform/dao/Recordset.h"

#include <memory>

namespace humanhealth {

class IToxicologicalProfileTable {
public:
    virtual ~IToxicologicalProfileTable() = default;

    // Reads every row of the recordset into the object's profiles, which it replaces. False when
    // the rows do not make a set of profiles (no row at all, a row whose "TableIndexer" is
    // Null, the same "TableIndexer" twice); the object then holds no profiles, as if none had
    // been set, so nothing is computed or shown for contaminants it was not given.
    virtual bool setTableOfToxicologicalProfiles(std::shared_ptr<dao::Recordset> profiles) = 0;
};

} // namespace humanhealth
