#pragma once

namespace humanhealth {

// Registers the human-health component's public classes under their identifiers and puts its
// windows behind the computations: the component's messages go to the program's message box,
// the scenario choices show the "Risk Scenario" dialog. The program calls it once at start-up.
void RegisterHumanHealthClasses();

} // namespace humanhealth
