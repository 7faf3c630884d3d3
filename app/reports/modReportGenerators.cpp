/*
 * Appends the result now on screen, as HTML sections, to the chosen report's temporary copy.
 * AddComponentsToReport picks the pooled or the per-contaminant generator, and both go through
 * AddToTheReport, which finds the target file, runs the generator inside a PageAddition and tells
 * the user when that cannot be finished. The generators read their values from the shared
 * ProgramState, while the tracker supplies the ticks, the report number and the widgets to picture
 * or tabulate. Sections holds what both generators need for one result and relies on
 * OpenReportTarget having accepted the report list and number first. Section bodies run in
 * separate Quietly calls, so a thrown lookup costs one section.
 */
#include "app/reports/modReportGenerators.h"
#include "app/reports/ReportSectionHelpers.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/reports/ReportViewerCommands.h"
#include "app/reports/modNarrativeSections.h"
#include "app/reports/modResultSections.h"
#include "app/reports/modRiskDocumentation.h"
#include "app/workspace/reports/modOpenReportList.h"
#include "components/quillet/PageAddition.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

namespace modHTMLDocumenter {

namespace {

using namespace sections;

using Component = clsDocumentationTracker::Component;

// A global object a section needs; its absence ends that section only.
template <class T>
T& Required(const std::shared_ptr<T>& object)
{
    // Throwing lets callers use the result at once without a null test of their own, but it also
    // means the call belongs inside a Quietly body or behind a test of the pointer.
    if (!object)
        throw std::runtime_error("a global object is not set");
    return *object;
}

bool IsPicture(const QObject* object)
{
    // The match goes by class name, subclasses included, so renaming either widget class would
    // make this false without a compile error. A null object is no picture.
    return object && (object->inherits("draw::PictureBoxWidget") || object->inherits("draw::FramePictureWidget"));
}

// qobject_cast passes a null pointer through as null, so a result without an object counts as no
// grid.
bool IsGrid(QObject* object) { return qobject_cast<ui::EditableGrid*>(object) != nullptr; }

// The chosen report's temporary copy, ready for appending (a missing copy starts as a new page
// titled with its path). Empty when it cannot be written; the user has been told why.
QString OpenReportTarget(const clsDocumentationTracker& t, const ProgramState& s)
{
    // Without a list there is no report to name in a message, so this one case ends silently; the
    // other refusals below tell the user.
    if (!s.OpenReportList)
        return {};
    const OpenReportList& list = *s.OpenReportList;
    const long id = t.ReportID();
    // Report numbers start at 1: with three reports, 1 to 3 pass while 0 and 4 are refused before
    // the number is used to look up a path.
    if (id < 1 || id > list.alNumberOfReports) {
        Tell(QStringLiteral("Error (Subscript out of range) writing to ."));
        return {};
    }
    const QString file = list.asTemporaryHTMLFiles(id);
    const QFileInfo info(file);
    // The directory is tested before the file because a missing file can be started as a new page
    // below, whereas a missing directory ends the report.
    if (file.isEmpty() || !info.dir().exists()) {
        Tell(QStringLiteral("The report directory ") + QDir::toNativeSeparators(list.asHTMLReportDirectories(id))
             + QStringLiteral(" is missing.  Report generation terminated."));
        return {};
    }
    if (!info.exists()) {
        QString error;
        if (!ReportWriter().StartPage(file, reports::ReportPageTitle(list.asHTMLReportNames(id)), &error)) {
            Tell(QStringLiteral("Error (") + error + QStringLiteral(") writing to ") + QDir::toNativeSeparators(file)
                 + QStringLiteral("."));
            return {};
        }
        return file;
    }
    QFile probe(file);
    // For a directory the open is not even tried, so probe holds no error text and a fixed one is
    // used. The probe is closed when the function returns, before any section is appended.
    if (info.isDir() || !probe.open(QIODevice::ReadOnly)) {
        Tell(QStringLiteral("Error (") + (info.isDir() ? QStringLiteral("Path/File access error") : probe.errorString())
             + QStringLiteral(") writing to ") + QDir::toNativeSeparators(file) + QStringLiteral("."));
        return {};
    }
    return file;
}

// A new picture of the object in the report directory and its image line; a picture name that
// cannot be had is told and nothing is linked.
void WritePicture(QObject* object, const QString& file, const QString& directory)
{
    ProgramState& s = State();
    QString message;
    // The name is settled before anything is written, so that a refusal leaves no image line
    // pointing at a picture that does not exist.
    const QString name = modOpenReportList::NewPictureFileName(s.WorkspaceDatabase, directory, message,
                                                               s.WorkspaceFileName);
    if (name.isEmpty()) {
        if (!message.isEmpty())
            Tell(message);
        return;
    }
    ReportWriter().AddResultToHTML(file, directory, object, name);
}

void WriteCaption(const QString& file, const ReportServices& services)
{
    // Calling an empty std::function would throw, so a service left unset gives an empty caption
    // and the line still appears with its "Figure: " label. The caption is free text and has to be
    // escaped for HTML.
    const QString caption = services.MapWindowCaption ? services.MapWindowCaption() : QString();
    ReportWriter().AddLineOfText(file, QStringLiteral("Figure: ") + Escaped(caption), -1, false, false, true, false);
}

void WriteEmptyParagraph(const QString& file) { ReportWriter().AddLineOfText(file, QString(), 0, false, true); }

LoadedSamples LoadedSamplesOf(const ProgramState& s)
{
    // These values must follow the member order of LoadedSamples. The coordinate and value arrays
    // share one type, so the compiler would not notice a swap.
    return {s.NumberOfData, s.DataX, s.DataY, s.DataZ, s.DataValues, s.DataIsIncluded};
}

QString CurrentSpaceDefinitionName(const ProgramState& s)
{
    const int d = s.CurrentSpaceDefinition;
    // Definitions are numbered from 1; an index outside the range, such as 0, gives an empty name
    // instead of reading past the names.
    return d >= 1 && d <= SpaceDefinitionArrays::MaximumDefinitions ? s.SpaceDefinitions.Name(d) : QString();
}

// Collects the sampling inputs for the current index. Settings kept per contaminant go through
// ElementOr, so an index without an element, which a pooled item may have, falls back to false or
// 0.
SamplingSchemeInputs SamplingOf(const ProgramState& s, bool pooled, const ContaminantList& list)
{
    const long c = s.CurrentContaminantIndex;
    SamplingSchemeInputs d;
    d.Design = s.SampleDesignMethod;
    d.Requested = s.NewSamplesRequested;
    d.Returned = s.NewSamples.Identified;
    d.Separate = ElementOr(s.SeparateNewSamples, c, false);
    d.SeparationDistance = ElementOr(s.NewSampleSeparationDistances, c, 0.0);
    d.Percentile = ElementOr(s.PercentileRankParameters, c, 0.0);
    d.DecisionValue = s.DecisionThreshold;
    d.DesignName = s.JudgmentalDesignName;
    // Analysis 1 is assumed when no analysis types are set, and d.Risk keeps its default when
    // there are no risk parameters, so neither absence ends the section.
    d.SelectedAnalysis = s.AnalysisTypes ? Required(s.AnalysisTypes).SelectedAnalysis() : 1;
    if (s.RiskParameters)
        d.Risk = Required(s.RiskParameters);
    d.Pooled = pooled;
    d.PooledContaminants = list;
    return d;
}

// The sections both generators share, by component.
class Sections {
public:
    // Dereferences the report list unchecked, which holds because AddToTheReport builds this only
    // after OpenReportTarget succeeded. c_ and threeD_ are copies from the start of the run; s_
    // stays a live view of the state.
    Sections(clsDocumentationTracker& t, QString file, const ReportServices& services)
        : t_(t), s_(State()), file_(std::move(file)), services_(services), c_(s_.CurrentContaminantIndex),
          threeD_(s_.ThreeDimensionalFramework)
    {
        const long id = t.ReportID();
        directory_ = State().OpenReportList->asHTMLReportDirectories(id);
    }

    bool Ticked(Component k) const { return t_.DocumentationOptionChecked(k); }

    void GISFiles()
    {
        Quietly([&] { WriteVisibleGISLayers(s_.GISLayers, s_.NumberOfGISLayers, file_); });
    }
    void GridSpecs()
    {
        // Geospatial() throws for a contaminant without parameters, so it is called inside the
        // lambda and not before it.
        Quietly([&] {
            const auto& g = Geospatial();
            WriteGridSpecifications(threeD_, g.XSize(), g.YSize(), g.ZSize(), file_);
        });
    }
    void RiskDocumentation()
    {
        // Three components share this section, so one tick is enough to write it. The test sits
        // here because both generators call the method without asking first.
        if (!Ticked(Component::RiskModelsComponent) && !Ticked(Component::ScenarioParametersComponent)
            && !Ticked(Component::ToxicologicalProfilesComponent))
            return;
        Quietly([&] {
            WriteRiskDocumentation(DocumentsRisk(t_, s_), Ticked(Component::RiskModelsComponent),
                                   Ticked(Component::ScenarioParametersComponent),
                                   Ticked(Component::ToxicologicalProfilesComponent), directory_, file_,
                                   Required(s_.RiskParameters), s_.WorkspaceDatabase, c_, s_.NumberOfContaminants,
                                   s_.NumberOfMediaContaminants, s_.MediaTypeContaminantArray, Required(s_.MediaData),
                                   s_.ContaminantMatchIndices, s_.ContaminantIsRegisteredForCurrentAnalysis,
                                   s_.ContaminantIsIncluded);
        });
    }
    void Cost()
    {
        Quietly([&] { WriteCostInformation(file_, ElementOr(s_.CostPerBlock, c_, -999.0)); });
    }
    void Sampling(bool pooled, const ContaminantList& list)
    {
        Quietly([&] { WriteSamplingScheme(file_, SamplingOf(s_, pooled, list)); });
    }
    void Polygons()
    {
        Quietly([&] {
            WritePolygonStructure(threeD_, s_.SpaceDefinitionToolOn, s_.WorkingPolygons, file_,
                                  CurrentSpaceDefinitionName(s_));
        });
    }
    void Ascii()
    {
        Quietly([&] { WriteAsciiResultTable(file_, s_); });
    }
    // A 3-D picture and the lines that follow it; no picture number is taken without one.
    template <class After>
    void ThreeDResult(After&& after)
    {
        // Picture and following lines run in two Quietly calls, so the lines are written even when
        // there is no 3-D object or its picture fails.
        Quietly([&] {
            if (QObject* object = t_.ThreeDResultObject())
                WritePicture(object, file_, directory_);
        });
        Quietly(after);
    }

    const clsGeospatialParameters& Geospatial() const
    {
        // Turns both a missing collection and a missing entry into one exception. The returned
        // reference is good only as long as the collection keeps that entry.
        const auto g = s_.GeospatialParameters ? Required(s_.GeospatialParameters).Find(Key(c_)) : nullptr;
        if (!g)
            throw std::runtime_error("no geospatial parameters");
        return *g;
    }

    // Members are initialised in this order: c_ and threeD_ are read through s_, which must stay
    // declared above them. They are public because the free functions below use them directly.
    clsDocumentationTracker& t_;
    ProgramState& s_;
    QString file_;
    QString directory_;
    const ReportServices& services_;
    long c_;
    bool threeD_;
};

// Picks the models by what is shown. Picture code 5 documents the one model behind the current
// cut-off, with index 0 meaning ordinary kriging. For other pictures the interpolation scheme
// decides: 3 writes the ordinary kriging model, 4 the indicator models, and another scheme writes
// nothing.
void CorrelationModelsOfContaminant(Sections& w)
{
    const ProgramState& s = w.s_;
    const QString key = Key(w.c_);
    const QString name = NameOf(s, w.c_);
    const auto& models = Required(s.StructuralModels).Item(key)->BasicCorrelationModels();
    // A key without a model is no error; it simply writes nothing.
    auto ordinary = [&](const QString& cutoffKey) {
        if (const auto model = models.BasicModelAssociatedWithCutoffKey(cutoffKey))
            WriteExperimentalModel(name, w.threeD_, *model, w.file_);
    };
    if (s.PictureContent == 5) {
        // Models are keyed by the cut-off's value, not its index, so index 2 is first turned into
        // CutoffValue(2) and then into a key.
        if (s.CurrentCutoffIndex != 0)
            ordinary(modModeling::CutoffKey(Required(s.IndicatorCutoffs).Item(key)->CutoffValue(qint32(s.CurrentCutoffIndex))));
        else
            ordinary(modModeling::OrdinaryKrigingKey());
        return;
    }
    // Asked for only after the code 5 case has returned, since Geospatial() throws without
    // parameters and that case does not need them.
    const qint32 scheme = w.Geospatial().ChosenInterpolationScheme();
    if (scheme == 3)
        ordinary(modModeling::OrdinaryKrigingKey());
    else if (scheme == 4)
        WriteIndicatorExperimentalModels(name, *Required(s.IndicatorCutoffs).Item(key), w.threeD_, models, w.file_);
}

void VariographyOfContaminant(Sections& w)
{
    const ProgramState& s = w.s_;
    const QString key = Key(w.c_);
    const QString name = NameOf(s, w.c_);
    // With picture code 5 the cut-off index alone decides, so scheme stays 0 and Geospatial() is
    // not called. Of the two flags below at most one is true: code 5 with cut-off index 3 gives
    // indicator, scheme 3 under another code gives ordinary.
    const qint32 scheme = s.PictureContent == 5 ? 0 : w.Geospatial().ChosenInterpolationScheme();
    const bool ordinary = s.PictureContent == 5 ? s.CurrentCutoffIndex == 0 : scheme == 3;
    const bool indicator = s.PictureContent == 5 ? s.CurrentCutoffIndex != 0 : scheme == 4;
    if (!ordinary && !indicator)
        return;
    const auto collection = Required(s.VariographyParameterSets).Item(key)->VariographyParameterCollection();
    // Cut-offs are optional for the ordinary case, hence Find and a null test; the parameter sets
    // are not, and their absence ends the section.
    const auto cutoffs = s.IndicatorCutoffs ? Required(s.IndicatorCutoffs).Find(key) : nullptr;
    if (ordinary) {
        // Without cut-offs the value 0 is passed on in their place.
        if (const auto own = collection->VariographyParametersAssociatedWithAKey(modModeling::OrdinaryKrigingKey()))
            WriteVariography(name, 0, cutoffs ? cutoffs->CutoffValue(0) : 0, w.threeD_, *own, w.file_);
        return;
    }
    // Each cut-off with its own parameters, as the indicator section tables them.
    if (cutoffs)
        WriteIndicatorVariography(name, *cutoffs, w.threeD_, *collection, w.file_);
}

bool IsGriddedResult(qint32 code)
{
    // Codes 23 to 31 count as a closed range, so 22 and 32 are outside it while 33 is listed by
    // itself.
    return code == 7 || code == 8 || code == 9 || code == 10 || code == 14 || code == 17 || (code >= 23 && code <= 31)
           || code == 33;
}

// The pooled result's scheme table and, for an area of concern, its volume line.
void PooledSchemeLines(Sections& w, const ContaminantList& list)
{
    const qint32 code = w.s_.PictureContent;
    // Code 7 is gridded but gets no scheme table. Code 10 passes both tests and gets the table
    // first and the volume line after it; code 1 gets neither.
    if (IsGriddedResult(code) && code != 7 && w.s_.GeospatialParameters)
        WriteInterpolationSchemes(list, w.file_, Required(w.s_.GeospatialParameters), w.s_);
    if (code == 10)
        ReportWriter().AddLineOfText(w.file_, QStringLiteral("Area of Concern Volume  = ")
                                                  + runtime::NumberToText(w.s_.AreaToRemediate));
}

} // namespace

bool DocumentsRisk(const clsDocumentationTracker& t, const ProgramState& s)
{
    const QString key = t.Key();
    // Keys 17 and 18 decide on their own, before the state is looked at.
    if (key == QLatin1String("17") || key == QLatin1String("18"))
        return true;
    // Key 12 counts as risk only with analysis 2 selected and the analysis criteria in use.
    // AnalysisTypes is tested first, so Required cannot throw here.
    return key == QLatin1String("12") && s.AnalysisTypes && Required(s.AnalysisTypes).SelectedAnalysis() == 2
           && s.UseAnalysisCriteria;
}

namespace {

// The sections of one result go into the chosen report's copy whole or not at all: a write
// that fails (a full disk) leaves the copy as it was before, and the user is told why.
template <class Write>
void AddToTheReport(clsDocumentationTracker& t, Write&& write)
{
    ProgramState& s = State();
    const QString file = OpenReportTarget(t, s);
    if (file.isEmpty())
        return;
    // Opened before the first section and finished after the last, so that the whole result falls
    // within one addition.
    quillet::PageAddition addition(file);
    write(file);
    QString cause;
    // The message shows the path from ReportFilePath, not file, which is only the temporary copy.
    if (!addition.Finish(&cause))
        Tell(QStringLiteral("Error (") + cause + QStringLiteral(") writing to ")
             + QDir::toNativeSeparators(modOpenReportList::ReportFilePath(*s.OpenReportList, t.ReportID()))
             + QStringLiteral(".  Unable to add to report."));
}

// The order of the blocks is the order on the page. Steps of the figure have a Quietly call each,
// so a picture that fails still gets its caption and scheme.
void WriteContaminantResult(clsDocumentationTracker& t, const QString& file, const ReportServices& services)
{
    ProgramState& s = State();
    Sections w(t, file, services);
    const long c = w.c_;

    if (w.Ticked(Component::ResultComponent)) {
        QObject* object = t.ResultObject();
        Quietly([&] {
            if (IsPicture(object))
                WritePicture(object, file, w.directory_);
        });
        Quietly([&] {
            if (IsGrid(object))
                WriteGridAsHTMLTable(file, QString(), object);
        });
        // Written for a grid too, unlike in the pooled generator, where a grid stands without a
        // caption.
        Quietly([&] { WriteCaption(file, services); });
        Quietly([&] { WriteEmptyParagraph(file); });
        Quietly([&] { WriteInterpolationScheme(file, s); });
    }
    if (w.Ticked(Component::ThreeDResultComponent))
        w.ThreeDResult([&] { WriteInterpolationScheme(file, s); });
    if (w.Ticked(Component::DataComponent))
        Quietly([&] {
            // Whether the table is limited to selected samples depends on the kind of picture,
            // while the geospatial section below reads the contaminant's own flag.
            WriteDataValues(LoadedSamplesOf(s), w.threeD_, SampleColumnNamesOf(s), file, ResultUsesOnlySelectedData(s));
        });
    if (w.Ticked(Component::GISComponent))
        w.GISFiles();
    if (w.Ticked(Component::GridComponent))
        w.GridSpecs();
    if (w.Ticked(Component::GeospatialComponent))
        Quietly([&] {
            WriteGeospatialParameters(w.Geospatial(), file, w.threeD_, ElementOr(s.UseOnlySelectedData, c, false));
        });
    if (w.Ticked(Component::CorrelationModelsComponent))
        Quietly([&] { CorrelationModelsOfContaminant(w); });
    if (w.Ticked(Component::VariographyComponent))
        Quietly([&] { VariographyOfContaminant(w); });
    if (w.Ticked(Component::DecisionComponent))
        Quietly([&] {
            // Analysis types, risk parameters and geospatial parameters are all needed, and
            // lacking one drops the narrative. Ecological parameters may be absent and are passed
            // as a null pointer.
            WriteDecisionNarrative(file, s.DecisionFramework, s.DecisionThreshold, Required(s.AnalysisTypes),
                                   Required(s.RiskParameters), ElementOr(s.RemedialConfidenceLevels, c, -999.0),
                                   s.PictureContent, s.EcologicalRiskParameters.get(), w.Geospatial());
        });
    if (w.Ticked(Component::EcologicalComponent))
        Quietly([&] { WriteEcologicalBenchmark(file); });
    if (w.Ticked(Component::CustomCriteriaComponent))
        Quietly([&] { WriteCustomCriteria(file); });
    // Called without a tick test because the method checks its three components itself.
    w.RiskDocumentation();
    if (w.Ticked(Component::ScreeningComponent))
        Quietly([&] {
            // Only the analysis types are required here. Missing ecological or risk parameters are
            // replaced by empty defaults, so that screening can be documented without them.
            const auto* eco = s.EcologicalRiskParameters.get();
            WriteScreeningInformation(file, Required(s.AnalysisTypes), s.UseAnalysisCriteria,
                                      ElementOr(s.CustomCleanupGoals, c, -999.0),
                                      eco ? eco->BenchmarkChoice() : QString(), eco ? eco->BenchmarkValue() : 0,
                                      s.CustomCriterionFieldName, s.CustomCriterionValue,
                                      s.RiskParameters ? Required(s.RiskParameters) : clsRiskParameters(), s.PictureContent);
        });
    if (w.Ticked(Component::CostComponent))
        w.Cost();
    if (w.Ticked(Component::SamplingComponent))
        w.Sampling(false, {});
    if (w.Ticked(Component::PolygonsComponent))
        w.Polygons();
    if (w.Ticked(Component::AsciiComponent))
        w.Ascii();
}

void WritePooledResult(clsDocumentationTracker& t, const QString& file, const ReportServices& services)
{
    ProgramState& s = State();
    Sections w(t, file, services);

    long count = 0;
    ContaminantList list;
    // The list must be ready before the sections, since several of them take it. Picture code 1
    // lists the medium's included contaminants; other codes need the risk bridge, and without one
    // the list stays empty.
    Quietly([&] {
        if (s.PictureContent == 1)
            ListIncludedContaminantsOfMedium(count, list, s);
        else if (services.Risk)
            ListPooledRiskContaminants(count, list, *services.Risk, s);
    });

    if (w.Ticked(Component::ResultComponent)) {
        QObject* object = t.ResultObject();
        // A grid is written alone; caption, scheme table and volume line belong to the other kinds
        // of result.
        if (IsGrid(object)) {
            Quietly([&] { WriteGridAsHTMLTable(file, QString(), object); });
        } else {
            Quietly([&] {
                if (IsPicture(object))
                    WritePicture(object, file, w.directory_);
            });
            Quietly([&] { WriteCaption(file, services); });
            Quietly([&] { PooledSchemeLines(w, list); });
        }
    }
    if (w.Ticked(Component::ThreeDResultComponent))
        w.ThreeDResult([&] { PooledSchemeLines(w, list); });
    if (w.Ticked(Component::GISComponent))
        w.GISFiles();
    if (w.Ticked(Component::GridComponent))
        w.GridSpecs();
    if (w.Ticked(Component::DataComponent))
        Quietly([&] {
            // The table is complete before WriteTable runs, so an exception while building it
            // leaves nothing half written on the page.
            TextTable table;
            BuildPooledDataTable(list, table, s);
            WriteTable(file, table, QStringLiteral("Data"));
        });
    if (w.Ticked(Component::GeospatialComponent))
        Quietly([&] {
            TextTable table;
            BuildSearchNeighbourhoodTable(list, table, s);
            WriteTable(file, table, QStringLiteral("Geospatial Parameters"));
        });
    if (w.Ticked(Component::CorrelationModelsComponent))
        Quietly([&] {
            WriteExperimentalModelsForContaminants(list, file, Required(s.StructuralModels), Required(s.IndicatorCutoffs), s);
        });
    if (w.Ticked(Component::VariographyComponent))
        Quietly([&] { WriteVariographyForContaminants(list, file, Required(s.GeospatialParameters), s); });
    if (w.Ticked(Component::DecisionComponent))
        Quietly([&] {
            const clsRiskParameters& r = Required(s.RiskParameters);
            // The id picks the target: 1 passes TargetRisk, 2 passes TargetIndex, and with another
            // id no narrative is written.
            if (r.CarcId() == 1 || r.CarcId() == 2)
                WritePooledDecisionNarrative(file, s.DecisionFramework,
                                             r.CarcId() == 1 ? r.TargetRisk() : r.TargetIndex(), r.ScenarioId(),
                                             r.AgeId(), r.PathwayId(), r.CarcId(), s.PictureContent);
        });
    w.RiskDocumentation();
    if (w.Ticked(Component::CostComponent))
        w.Cost();
    if (w.Ticked(Component::SamplingComponent))
        w.Sampling(true, list);
    if (w.Ticked(Component::PolygonsComponent))
        w.Polygons();
    if (w.Ticked(Component::AsciiComponent))
        w.Ascii();
}

} // namespace

void WriteContaminantResultToReport(clsDocumentationTracker& t, const ReportServices& services)
{
    // Capturing by reference works because AddToTheReport runs the lambda before it returns.
    AddToTheReport(t, [&](const QString& file) { WriteContaminantResult(t, file, services); });
}

void WritePooledResultToReport(clsDocumentationTracker& t, const ReportServices& services)
{
    AddToTheReport(t, [&](const QString& file) { WritePooledResult(t, file, services); });
}

void AddComponentsToReport(clsDocumentationTracker& t, const ReportServices& services)
{
    const ProgramState& s = State();
    // Pooled items are numbered after the contaminants: with five contaminants, index 5 is still a
    // single contaminant and index 6 is pooled.
    if (s.CurrentContaminantIndex > s.NumberOfContaminants)
        WritePooledResultToReport(t, services);
    else
        WriteContaminantResultToReport(t, services);
}

} // namespace modHTMLDocumenter
