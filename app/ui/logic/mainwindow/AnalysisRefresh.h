#pragma once

// Bringing the analysis list, the selectors and the picture up to date after analyses were
// set up, reset or deleted.

#include "app/ui/logic/controlpanel/PanelSetup.h"
#include "app/workspace/ProgramState.h"

#include <functional>

namespace uilogic {

struct AnalysisRefreshCalls {
    std::function<void(const QString& message)> tell;   // a failure reading the analysis list
    std::function<void()> applyRules;                   // the enablement rules
    std::function<void()> redraw;                       // the current picture on the screen
};

// Reloads the analysis list from the workspace (every remembered criterion column back to 0), refills the analyte list for the current
// medium and selects its first entry (running its selection), refills the label list, shows
// the current contaminant ("Pooled Data" for a pooled item), keeps the label choice ("(None)"
// stays "(None)"), applies the rules and redraws.
void RefreshAfterAnalysisChange(MainWindowSelectors& main, const AnalysisRefreshCalls& calls, ProgramState& s = State());

} // namespace uilogic
