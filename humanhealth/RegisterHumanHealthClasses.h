#pragma once

namespace humanhealth {

// Registers the human-health component's public classes under their identifiers; the program
// calls it once at start-up, before anything creates them.
void RegisterHumanHealthClasses();

} // namespace humanhealth
