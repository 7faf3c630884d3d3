#pragma once

// The report generators: one result with the documentation components the user ticked,
// appended to the chosen report's temporary copy. The figure and its caption come first, the
// sections follow in a fixed order; a section that fails ends alone and the next one runs. A
// write that fails (a full disk) leaves the report's copy as it was before the result, and the
// user is told the cause.
// The generators neither mark the report changed nor touch the viewer: "Add to Report" does.

#include "app/modelling/designs/RiskBridge.h"
#include "app/reports/modHTMLDocumenter.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsDocumentationTracker.h"

#include <QString>

#include <functional>

namespace modHTMLDocumenter {

// What the generators and "Add to Report" reach beyond the program state; the main window
// fills it. Every member may be left empty.
struct ReportServices {
    // The map window's caption, written under every figure.
    std::function<QString()> MapWindowCaption;
    // Picks the contaminants of a pooled risk result; without it the list is empty.
    RiskBridge* Risk = nullptr;
    // The report viewer's HTML source box, when the viewer exists: saved into the current
    // report's copy before anything is appended to it.
    const HTMLSourceBox* ViewerSource = nullptr;
    // Shows report r's copy again in the viewer (page and source).
    std::function<void(long report)> ShowReport;
};

// Whether the human-health documentation of the tracker's result documents risk (true) or
// goal values (false).
bool DocumentsRisk(const clsDocumentationTracker& tracker, const ProgramState& state = State());

void WriteContaminantResultToReport(clsDocumentationTracker& tracker, const ReportServices& services = {});
void WritePooledResultToReport(clsDocumentationTracker& tracker, const ReportServices& services = {});

// The pooled generator for a pooled item current, the per-contaminant one otherwise.
void AddComponentsToReport(clsDocumentationTracker& tracker, const ReportServices& services = {});

} // namespace modHTMLDocumenter
