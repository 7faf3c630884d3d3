#pragma once

// Adding a window's grid to one of the user's open reports: the report is chosen (without a
// question when only one is open), the table appended to its working file, and the report
// noted once among those changed.

#include "platform/com/ReportHandOver.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ostrel::modReportAddition {

struct AdditionSteps {
    // The user's choice among the names (1-based), the given report preselected; nothing on
    // Cancel.
    std::function<std::optional<long>(const QStringList& names, long preselected)> choose;
    // Appends the grid to the file; false with the cause.
    std::function<bool(const QString& file, QString& error)> write;
    std::function<void(const QString& text)> message;
};

// Whether the add button may be pressed: at least one report's file was handed over.
bool MayAddToReport(const com::ReportHandOver& reports);

// reportId is the report last chosen (in and out). True when the table was written; a failed
// write is told and the report is not noted, so the program does not reload a report that did
// not change.
bool AddGridToReport(com::ReportHandOver& reports, long& reportId, const AdditionSteps& steps);

} // namespace ostrel::modReportAddition
