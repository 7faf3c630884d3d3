#pragma once

// "Add to Report": the four entry points that fill the tracker of the result's kind with the
// open reports, the result object and what the analysis state lets the user tick, then show
// the "Update Reports" dialog; and what the dialog's "Add to Report" does with the chosen
// report.

#include "app/reports/modReportGenerators.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsDocumentationTracker.h"

#include <QObject>
#include <QString>

class QWidget;

namespace modHTMLDocumenter {

// The tracker's report list from the open reports (the current one chosen when there is
// one), and its result objects.
void OfferReports(clsDocumentationTracker& tracker, const OpenReportList& reports);

// The enabled flags each entry point sets from the analysis state of the moment. A pooled
// item never offers the three components the pooled generator does not write ("Screening
// Information", "Ecological Benchmark", "Custom Criteria").
void EnableForResult(clsDocumentationTracker& tracker, const QString& key, const ProgramState& state = State());
void EnableForBayesianMap(clsDocumentationTracker& tracker, const ProgramState& state = State());
void EnableForPriorMap(clsDocumentationTracker& tracker, const ProgramState& state = State());
void EnableForCorrelationPlot(clsDocumentationTracker& tracker, const ProgramState& state = State());

// The dialog's "Add to Report" once the ticks are read: the chosen report (from 1) becomes the
// tracker's, the viewer's source is saved into it when it is the current report, it is marked
// changed, the ticked components are appended, and the viewer shows the current report again.
// A report that cannot be chosen or saved gets "Error (…).  Unable to add to report." and
// nothing is appended.
void AddChosenComponents(clsDocumentationTracker& tracker, long chosenReport, OpenReportList& reports,
                         const ReportServices& services);

// The entry points: each returns when the dialog has been dismissed. The tracker is the one
// of key in trackers; callingWindow (may be null) is brought to the front before writing.
void AddResultToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                       QObject* resultObject, QWidget* callingWindow, const ReportServices& services = {});
void AddBayesianMapToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                            QObject* resultObject, QObject* threeDResultObject, QWidget* callingWindow,
                            const ReportServices& services = {});
void AddPriorMapToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                         QObject* resultObject, QObject* threeDResultObject, QWidget* callingWindow,
                         const ReportServices& services = {});
void AddCorrelationPlotToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                                QObject* resultObject, QObject* threeDResultObject, QWidget* callingWindow,
                                const ReportServices& services = {});

} // namespace modHTMLDocumenter
