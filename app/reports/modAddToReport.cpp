/*
 * Lets the user add parts of a displayed result to one of the open reports. Each entry point finds
 * the result's documentation tracker by key, gives it the result objects and the report list, sets
 * which components may be ticked from the program state, and runs the dialog. The dialog's add
 * button calls back into AddChosenComponents, which brings the report's working copy up to date,
 * appends the ticked components and shows the report again if it is the current one. The enabling
 * rules must run before the dialog is built, because its boxes copy the tracker's flags then.
 */
#include "app/reports/modAddToReport.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/reports/frmDocumentationOptions.h"
#include "components/quillet/PageProgress.h"
#include "platform/runtime/OneOf.h"
#include "platform/ui/UiServices.h"

#include <exception>
#include <initializer_list>
#include <optional>

namespace modHTMLDocumenter {

namespace {

using C = clsDocumentationTracker::Component;

using runtime::OneOf;

// An index past the last contaminant stands for the pooled item: with 5 contaminants, index 6 is
// pooled.
bool Pooled(const ProgramState& s) { return s.CurrentContaminantIndex > s.NumberOfContaminants; }

bool ShowingGIS(const ProgramState& s) { return s.PictureProperties && s.PictureProperties->ShowingGIS; }

bool SelectionTool(const ProgramState& s) { return s.SelectToolOn || s.SpaceDefinitionToolOn; }

qint32 CurrentScheme(const ProgramState& s)
{
    // Parameters are looked up under the contaminant index as text. Without any, the result is 0,
    // which EnableForResult treats as neither scheme 1 nor a scheme with correlation models.
    const auto g =
        s.GeospatialParameters ? s.GeospatialParameters->Find(QString::number(s.CurrentContaminantIndex)) : nullptr;
    return g ? g->ChosenInterpolationScheme() : 0;
}

void Enable(clsDocumentationTracker& t, std::initializer_list<C> components, bool enabled)
{
    // Components not listed keep the flag they already have in the tracker.
    for (C k : components)
        t.setDocumentationOptionEnabled(k, enabled);
}

// The pooled generator writes none of these: a pooled item does not offer them.
void WithoutWhatPooledItemsLeaveOut(clsDocumentationTracker& t, const ProgramState& s)
{
    // Callers run this last, so that its false stands over whatever their earlier lines have
    // enabled.
    if (Pooled(s))
        Enable(t, {C::ScreeningComponent, C::EcologicalComponent, C::CustomCriteriaComponent}, false);
}

void Fail(const QString& description)
{
    ui::MsgBox(QStringLiteral("Error (") + description + QStringLiteral(").  Unable to add to report."),
               ui::MsgButtons::OkOnly);
}

std::shared_ptr<clsDocumentationTracker> TrackerOf(const QString& key, clsDocumentationObjects& trackers)
{
    // A key the collection rejects by throwing becomes null, which OfferTheDialog takes as nothing
    // to offer.
    try {
        return trackers.Item(key);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void ShowDialog(clsDocumentationTracker& t, QWidget* callingWindow, OpenReportList& reports,
                const ReportServices& services)
{
    // exec blocks until the dialog is dismissed. Its result is not needed, because the add button
    // has done the appending by then.
    frmDocumentationOptions dialog(t, reports, services, callingWindow);
    dialog.exec();
}

} // namespace

void OfferReports(clsDocumentationTracker& t, const OpenReportList& reports)
{
    const long n = reports.alNumberOfReports;
    t.setNumberOfReportNames(n);
    for (long i = 1; i <= n; ++i) {
        t.setReportDirectories(i, reports.asHTMLReportDirectories(i));
        t.setReportNames(i, reports.asHTMLReportNames(i));
    }
    // With no open reports the tracker keeps its earlier report number.
    if (n > 0)
        t.setReportID(reports.alReportId);
}

void EnableForResult(clsDocumentationTracker& t, const QString& key, const ProgramState& s)
{
    const qint32 code = s.PictureContent;
    const qint32 scheme = CurrentScheme(s);
    const qint32 design = s.SampleDesignMethod;
    // Without analysis types the analysis counts as 1, which meets neither the risk test (2) nor
    // the ecological one (3).
    const qint32 analysis = s.AnalysisTypes ? s.AnalysisTypes->SelectedAnalysis() : 1;
    const bool pooled = Pooled(s);
    const bool basedOnAnalysis = s.UseAnalysisCriteria;
    const bool table = key == QLatin1String("RiskTable") || key == QLatin1String("PRGTable")
                       || key == QLatin1String("ScreenTable");
    // These pictures count as analysis results by their code alone, whereas 9, 10, 12 and 13 are
    // tested together with UseAnalysisCriteria in the rules below.
    const bool riskPicture = OneOf(code, {17, 18, 19});
    const bool uncertaintyDesign = basedOnAnalysis && code == 13 && design == 3;
    const bool fillDesign = code == 13 && (design == 5 || design == 6);

    t.setEnableThreeDResult(s.ThreeDViewIsOn);
    t.setEnableGIS(ShowingGIS(s));
    t.setEnablePolygons(SelectionTool(s));
    // A fill design rules this out even for a pooled item. Otherwise scheme 1 alone rules it out,
    // and pooling overrides that.
    const bool geospatial = (scheme != 1 || pooled) && !fillDesign;
    t.setEnableGeospatial(geospatial);
    // Narrower than geospatial: scheme 2 on an unpooled item gives geospatial but no models,
    // scheme 3 gives both, and a pooled item gets both under any scheme unless it is a fill
    // design.
    const bool models = geospatial && (scheme == 3 || scheme == 4 || pooled);
    t.setEnableCorrelationModels(models);
    t.setEnableExperimentalVariography(models);
    // For analysis 2, a pooled item qualifies whatever the picture. An unpooled picture 9
    // qualifies only while UseAnalysisCriteria is on, and picture 13 also needs design 3.
    const bool risk = analysis == 2
                      && (table || riskPicture || pooled || (basedOnAnalysis && OneOf(code, {9, 10, 12}))
                          || uncertaintyDesign);
    Enable(t, {C::RiskModelsComponent, C::ScenarioParametersComponent, C::ToxicologicalProfilesComponent}, risk);
    // Depends on the picture code alone, not on the selected analysis.
    t.setEnableScreeningParameters(code == 19 || code == 20);
    t.setEnableGrid(!fillDesign);
    t.setEnableEcologial(analysis == 3
                         && (table || riskPicture || (basedOnAnalysis && OneOf(code, {9, 12}))
                             || (code == 10 && (basedOnAnalysis || pooled)) || uncertaintyDesign));
    t.setEnableCustomCriteria(modModeling::IsUserDefinedAnalysis(analysis)
                              && (table || riskPicture || (basedOnAnalysis && OneOf(code, {9, 10, 12}))
                                  || uncertaintyDesign));
    WithoutWhatPooledItemsLeaveOut(t, s);
}

void EnableForBayesianMap(clsDocumentationTracker& t, const ProgramState& s)
{
    t.setEnableThreeDResult(s.ThreeDViewIsOn);
    t.setEnableGIS(ShowingGIS(s));
    // Switched on without looking at the interpolation scheme, unlike in EnableForResult.
    Enable(t, {C::GeospatialComponent, C::CorrelationModelsComponent, C::VariographyComponent}, true);
    t.setEnablePolygons(SelectionTool(s));
    WithoutWhatPooledItemsLeaveOut(t, s);
}

void EnableForPriorMap(clsDocumentationTracker& t, const ProgramState& s)
{
    t.setEnableThreeDResult(s.ThreeDViewIsOn);
    t.setEnableGIS(ShowingGIS(s));
    // Leaves the 3-D view, GIS and polygons as the components that follow the program state. The
    // three that pooled items leave out are already in this list, so no separate pooled step is
    // needed.
    Enable(t,
           {C::GridComponent, C::GeospatialComponent, C::CorrelationModelsComponent, C::VariographyComponent,
            C::DataComponent, C::RiskModelsComponent, C::ScenarioParametersComponent,
            C::ToxicologicalProfilesComponent, C::ScreeningComponent, C::EcologicalComponent,
            C::CustomCriteriaComponent},
           false);
    t.setEnablePolygons(SelectionTool(s));
}

void EnableForCorrelationPlot(clsDocumentationTracker& t, const ProgramState&)
{
    // The state parameter is unused: what a correlation plot offers is the same whatever else is
    // on screen.
    Enable(t,
           {C::ThreeDResultComponent, C::GISComponent, C::GridComponent, C::GeospatialComponent, C::DecisionComponent,
            C::RiskModelsComponent, C::ScenarioParametersComponent, C::ToxicologicalProfilesComponent,
            C::PolygonsComponent, C::SamplingComponent, C::CostComponent, C::AsciiComponent, C::ScreeningComponent,
            C::EcologicalComponent, C::CustomCriteriaComponent},
           false);
    Enable(t, {C::CorrelationModelsComponent, C::VariographyComponent, C::DataComponent}, true);
}

void AddChosenComponents(clsDocumentationTracker& t, long chosen, OpenReportList& reports,
                         const ReportServices& services)
{
    const quillet::PageCommand command(State().ReadyStatusText);
    // Reports count from 1. An empty combo has index -1 and so arrives as 0, which is refused
    // before the tracker is touched.
    if (chosen < 1 || chosen > reports.alNumberOfReports) {
        Fail(QStringLiteral("Subscript out of range"));
        return;
    }
    t.setReportID(chosen);
    t.setSelectedReportDirectory(reports.asHTMLReportDirectories(chosen));
    // The selected name is the working copy's path, not the report's own name, so the components
    // go into the temporary file.
    t.setSelectedReportName(reports.asTemporaryHTMLFiles(chosen));
    const bool current = chosen == reports.alReportId;
    // The source box may hold edits not yet in the working copy. They are written first, or the
    // append would build on older text and the reload below would replace them. If the write
    // fails, nothing is appended and the report is not marked as changed.
    if (current && services.ViewerSource) {
        QString cause;
        if (!WriteSource(*services.ViewerSource, reports.asTemporaryHTMLFiles(chosen), &cause)) {
            Fail(cause);
            return;
        }
    }
    // Marked before the append, so the report counts as changed even if the append stops partway.
    reports.abHTMLFileHasChanged(chosen) = true;
    AddComponentsToReport(t, services);
    // A report that is not current is not on show, so the viewer is left as it is.
    if (current && services.ShowReport)
        services.ShowReport(chosen);
}

namespace {

// The common steps of the entry points on the key's tracker: its objects, its reports, what may
// be ticked, then the dialog.
template <class Enabling>
void OfferTheDialog(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                    QObject* resultObject, std::optional<QObject*> threeDResultObject, QWidget* callingWindow,
                    const ReportServices& services, Enabling&& enable)
{
    // This shared pointer keeps the tracker alive while the dialog holds a reference to it.
    const auto t = TrackerOf(key, trackers);
    if (!t)
        return;
    t->setResultObject(resultObject);
    // An empty optional leaves the tracker's 3-D object untouched, while an optional holding a
    // null pointer overwrites it with null.
    if (threeDResultObject)
        t->setThreeDResultObject(*threeDResultObject);
    OfferReports(*t, reports);
    enable(*t);
    ShowDialog(*t, callingWindow, reports, services);
}

} // namespace

void AddResultToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                       QObject* resultObject, QWidget* callingWindow, const ReportServices& services)
{
    // The key is used twice: to find the tracker, and in EnableForResult to recognise the three
    // table results.
    OfferTheDialog(key, reports, trackers, resultObject, std::nullopt, callingWindow, services,
                   [&](clsDocumentationTracker& t) { EnableForResult(t, key); });
}

void AddBayesianMapToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                            QObject* resultObject, QObject* threeDResultObject, QWidget* callingWindow,
                            const ReportServices& services)
{
    // The 3-D object is handed on even when null, so one left from an earlier call does not remain
    // in the tracker.
    OfferTheDialog(key, reports, trackers, resultObject, threeDResultObject, callingWindow, services,
                   [](clsDocumentationTracker& t) { EnableForBayesianMap(t); });
}

void AddPriorMapToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                         QObject* resultObject, QObject* threeDResultObject, QWidget* callingWindow,
                         const ReportServices& services)
{
    OfferTheDialog(key, reports, trackers, resultObject, threeDResultObject, callingWindow, services,
                   [](clsDocumentationTracker& t) { EnableForPriorMap(t); });
}

// A correlation plot has no 3-D view: the 3-D object is not kept.
void AddCorrelationPlotToReport(const QString& key, OpenReportList& reports, clsDocumentationObjects& trackers,
                                QObject* resultObject, QObject*, QWidget* callingWindow,
                                const ReportServices& services)
{
    OfferTheDialog(key, reports, trackers, resultObject, std::nullopt, callingWindow, services,
                   [](clsDocumentationTracker& t) { EnableForCorrelationPlot(t); });
}

} // namespace modHTMLDocumenter
