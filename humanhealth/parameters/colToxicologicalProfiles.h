#pragma once

#include "humanhealth/parameters/CaselessObjectCollection.h"
#include "humanhealth/parameters/clsToxicologicalProfile.h"

namespace humanhealth {

// The toxicological profiles of one calculation, each under the decimal text of its row's
// TableIndexer (the profile's Key), in the order they were added.
class colToxicologicalProfiles : public CaselessObjectCollection<clsToxicologicalProfile> {};

} // namespace humanhealth
