/*
 * Fills a graph structure from the program state: histograms for picture codes 2 and 6, the
 * variogram with its model curves for 5 and the cost curve for 12. BuildGraphContent runs the
 * builder for the current code, applies titles and formats, then has ComputeGraphScale measure the
 * points, which is why scaling comes after the lines are filled. The histogram and variogram
 * builders also store their classes and model values in the shared state, replacing the previous
 * ones. Lines, points and classes are numbered from 1.
 */
#include "app/graphics/modGraphContents.h"

#include "app/picture/modApplyTitles.h"
#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "app/workspace/maps/StateTitleKeywords.h"
#include "platform/gis/VariogramModel.h"
#include "platform/runtime/Progress.h"
#include "platform/runtime/RuntimeFault.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modGraphContents {

namespace {

// Marks an entry that holds no value. The binning tests for exact equality, so a rounded copy of
// it would be binned as a real number and stretch the classes enormously.
constexpr double kNoValue = -1E+20;
constexpr draw::Color kBlue = draw::RGB(0, 0, 255);
constexpr draw::Color kGreen = draw::RGB(0, 255, 0);

template <class T>
const T& Existing(const std::shared_ptr<T>& object)
{
    if (!object)
        throw RuntimeFault::Standard(RuntimeFault::ObjectNotSet);
    return *object;
}

// The reach of a used structure: where it comes (near) to its contribution.
double Reach(const clsBaseCorrelationModelParameters& s)
{
    // Depends on the kind of structure: a major range of 10 gives 10 for a spherical one and 30
    // for an exponential one. An unused structure gives 0, which cannot win the maximum taken by
    // the caller.
    switch (s.StructureId()) {
    case clsBaseCorrelationModelParameters::Spherical:
        return s.MajorRange();
    case clsBaseCorrelationModelParameters::Exponential:
        return 3 * s.MajorRange();
    case clsBaseCorrelationModelParameters::Gaussian:
        return std::sqrt(3 * s.MajorRange());
    default:
        return 0;
    }
}

// The id -999 marks an empty structure slot. Callers skip such slots before looking at their
// ranges.
bool Used(const clsBaseCorrelationModelParameters& s) { return s.StructureId() != -999; }

// The scale is the range in the direction wanted, major or minor, chosen by the caller. The nugget
// is not part of the result and is added once for the whole model.
double StructureValue(const clsBaseCorrelationModelParameters& s, double scale, double h)
{
    gis::Structure structure;
    switch (s.StructureId()) {
    case clsBaseCorrelationModelParameters::Spherical:
        // A spherical structure of no range has its contribution from the start.
        if (scale == 0)
            return s.Contribution();
        structure.type = gis::StructureType::Spherical;
        break;
    case clsBaseCorrelationModelParameters::Exponential:
        structure.type = gis::StructureType::Exponential;
        break;
    case clsBaseCorrelationModelParameters::Gaussian:
        structure.type = gis::StructureType::Gaussian;
        break;
    default:
        return 0;
    }
    // Reached with 0 only by exponential and Gaussian structures, since the spherical case has
    // returned above; the fault is raised before the range is handed on.
    if (scale == 0)
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
    structure.range = scale;
    structure.contribution = s.Contribution();
    return gis::StructureVariogram(structure, h);
}

void BuildHistogram(graphics::clsGraphStructure& graph, const runtime::Array1<double>& values,
                    const runtime::Array1<bool>& included)
{
    ProgramState& s = State();
    // The classes go straight into the state, so the data and the result histogram overwrite each
    // other's there.
    const bool any = ComputeHistogramBins(values, included, s.HistogramClassPositions, s.HistogramClassCounts,
                                          s.HistogramClassWidth, s.NumberOfHistogramClasses);
    // Fewer than one class leaves the graph as it came in, while the call above has already
    // emptied the stored classes.
    if (s.NumberOfHistogramClasses < 1)
        return;
    graph.setNumberOfLines(2);
    // Nothing to bin: the frame and titles without bars, never the last histogram's.
    const long classes = any ? s.NumberOfHistogramClasses : 0;
    graph.setNumberOfValues(1, classes);
    for (long j = 1; j <= classes; ++j) {
        graph.setXValues(1, j, s.HistogramClassPositions(j));
        graph.setYValues(1, j, double(s.HistogramClassCounts(j)));
    }
    graph.setLineType(1, 1);
    graph.setLineStyle(1, 0);
    graph.setcolor(1, draw::kBlack);
    graph.setLineWidth(1, 1);
    graph.CreateLegend = false;
}

} // namespace

// Positions run evenly from the smallest to the largest selected value, and a class counts the
// values from the previous position up to its own, its own excluded except for the last. For 0, 1,
// 2, 2 in 3 classes the positions are 0, 1, 2 and the counts 0, 1, 3. Returns false with emptied
// outputs when there is nothing to bin.
bool ComputeHistogramBins(const runtime::Array1<double>& values, const runtime::Array1<bool>& included,
                          runtime::Array1<double>& positions, runtime::Array1<long>& counts, double& width,
                          long classes)
{
    // Clears the outputs on each early exit, so a caller that ignores the result cannot read the
    // classes of an earlier run.
    const auto nothing = [&] {
        positions = {};
        counts = {};
        width = 0;
        return false;
    };
    if (!values.IsAllocated() || classes < 1)
        return nothing();
    // From the values themselves: a start of its own would stand in for the ends of values all
    // beyond it, and their last class would stay empty.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    std::vector<double> selected;
    for (long i = values.LBound(); i <= values.UBound(); ++i) {
        // The flags may cover fewer indexes than the values; a value without a flag counts as not
        // included.
        if (i < included.LBound() || i > included.UBound() || !included(i))
            continue;
        const double v = values(i);
        if (v == kNoValue)
            continue;
        selected.push_back(v);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (selected.empty())
        return nothing();

    // K positions enclose K - 1 steps: from 2 to 10 in 5 classes the width is 2 and the positions
    // are 2, 4, 6, 8, 10. The test keeps a single class from dividing by zero. Equal values give
    // width 0, and with several classes they are then counted in the last one.
    width = classes > 1 ? std::abs(hi - lo) / double(classes - 1) : 0;
    positions.ReDim(0, classes);
    counts.ReDim(0, classes);
    // Holds running totals, not class counts: entry b is the number of values before position b.
    // The extra element lets b index it directly, leaving entry 0 unused.
    std::vector<long> below(std::size_t(classes) + 1, 0);
    for (long b = 1; b <= classes; ++b) {
        // The last class ends at the maximum itself: lo + (K - 1) x W may round above it, and
        // the maximum would then fall below the last position and be counted twice.
        positions(b) = b == classes && classes > 1 ? hi : lo + double(b - 1) * width;
        // The last class closes at the maximum and takes every copy of it: a map's maximum is
        // often repeated, and counting it once left the bars short of the values, which the
        // scaling below then spread over every other class.
        const bool last = b == classes;
        // Scans the selected values once per class, so the values need no sorting and the work
        // grows with classes times values.
        for (const double v : selected)
            if (last ? v <= hi : v < positions(b))
                ++below[std::size_t(b)];
    }
    // Neighbouring totals are subtracted to get each class. Starting at 2 leaves the first class
    // at 0, as no value lies below the minimum.
    for (long b = 2; b <= classes; ++b)
        counts(b) = below[std::size_t(b)] - below[std::size_t(b - 1)];
    long total = 0;
    for (long b = 1; b <= classes; ++b)
        total += counts(b);
    // Keeps the division below from meeting a zero total.
    if (total == 0)
        total = 1;
    // With two or more classes the total equals the number of selected values, so the factor is 1
    // and the counts come through unchanged.
    for (long b = 1; b <= classes; ++b)
        counts(b) = long(std::nearbyint(double(selected.size()) / double(total) * double(counts(b))));
    return true;
}

// Column 1 of the table is the major direction and column 2 the minor one. The tables must already
// have room for n points, as they are filled in place and not resized. With no lines only the
// distances are written.
void EvaluateCorrelationModel(const clsBasicCorrelationModel& model, double maximumDistance, long n,
                              ModelValueTable& modelValues, runtime::Array1<double>& lagDistances, long numberOfLines)
{
    for (long i = 1; i <= n; ++i) {
        // Spreads n points evenly with both ends included: 5 points up to 100 give 0, 25, 50, 75,
        // 100. A single point sits at 0 instead of dividing by zero.
        const double h = n > 1 ? double(i - 1) / double(n - 1) * maximumDistance : 0;
        lagDistances(i) = h;
        for (long k = 1; k <= numberOfLines; ++k) {
            double value = 0;
            for (const auto* s : {&model.FirstModel(), &model.SecondModel()}) {
                if (!Used(*s))
                    continue;
                value += StructureValue(*s, k == 1 ? s->MajorRange() : s->MinorRange(), h);
            }
            // The nugget is added at distance 0 too, so the curve starts at the nugget plus
            // whatever the structures give there.
            modelValues.at(std::size_t(i)).at(std::size_t(k)) = value + model.Nugget();
        }
    }
}

void BuildVariogramModelGraph(graphics::clsGraphStructure& graph)
{
    ProgramState& s = State();
    const QString contaminant = QString::number(s.CurrentContaminantIndex);
    const qint32 slot = qint32(s.CurrentCutoffIndex);
    // Slot 0 stands for ordinary kriging and other slots for an indicator cutoff. The key picks
    // both the variography parameters and the structural model, while the slot number itself
    // indexes the variogram tables; the two must describe the same cutoff.
    const QString key = slot == 0
                            ? modModeling::OrdinaryKrigingKey()
                            : modModeling::CutoffKey(Existing(Existing(s.IndicatorCutoffs).Item(contaminant))
                                                         .CutoffValue(slot));
    const auto& set = Existing(Existing(s.VariographyParameterSets).Item(contaminant));
    const clsVariographyParameters& parameters =
        Existing(Existing(set.VariographyParameterCollection()).VariographyParametersAssociatedWithAKey(key));

    const auto& tables = s.VariogramTables;
    // Indexed by direction, 1 major and 2 minor, to match the tables; element 0 is only padding.
    const bool computed[3] = {false, parameters.MajorDirectionParameterized(),
                              parameters.MinorDirectionParameterized()};
    long experimentalLines = 0;
    double largestLag = 0;
    for (int direction = 1; direction <= 2; ++direction) {
        if (!computed[direction])
            continue;
        ++experimentalLines;
        for (qint32 j = 1; j <= tables.VariogramLagCount[std::size_t(direction)][std::size_t(slot)]; ++j)
            largestLag = std::max(largestLag, tables.VariogramLagDistance(j, direction, slot));
    }

    const clsBasicCorrelationModel& model =
        Existing(Existing(Existing(s.StructuralModels).Item(contaminant)).BasicCorrelationModels()
                     .BasicModelAssociatedWithCutoffKey(key));
    long modelLines = 0;
    double distance = largestLag;
    // An incomplete model draws no curve: modelLines stays 0 and only the experimental points
    // appear.
    if (model.CompleteModelParameters()) {
        double reach = 0;
        for (const auto* structure : {&model.FirstModel(), &model.SecondModel()}) {
            if (!Used(*structure))
                continue;
            // A second line is needed as soon as one structure has different ranges, and the
            // maximum keeps it from being lost. Ranges 80/40 followed by 50/50 give 2 and then
            // still 2; two structures with equal ranges give 1.
            modelLines = structure->MajorRange() != structure->MinorRange() ? 2 : std::max(modelLines, 1L);
            reach = std::max(reach, Reach(*structure));
        }
        // The curve runs a quarter past the data: a largest lag of 200 gives 250. The model's own
        // reach counts only when no direction has experimental points, so a reach of 60 gives 75.
        distance = 1.25 * (experimentalLines > 0 ? largestLag : reach);
    }
    s.NumberOfModelLines = modelLines;
    EvaluateCorrelationModel(model, distance, kModelPoints, s.ModelValues, s.ModelLagDistances, modelLines);

    graph.setNumberOfLines(modelLines + experimentalLines);
    for (long k = 1; k <= modelLines; ++k)
        graph.setNumberOfValues(k, kModelPoints);
    long line = modelLines;
    // Walks the directions in the same order as the filling loop further down; a different order
    // would give a line the point count of the other direction.
    for (int direction = 1; direction <= 2; ++direction)
        if (computed[direction])
            graph.setNumberOfValues(++line, tables.VariogramLagCount[std::size_t(direction)][std::size_t(slot)]);

    for (long k = 1; k <= modelLines; ++k) {
        for (long j = 1; j <= kModelPoints; ++j) {
            graph.setXValues(k, j, s.ModelLagDistances(j));
            graph.setYValues(k, j, s.ModelValues.at(std::size_t(j)).at(std::size_t(k)));
        }
        graph.setLineType(k, 1);
        graph.setLineStyle(k, k - 1);
        graph.setLineWidth(k, 1);
        graph.setLegendName(k, k == 1 ? QStringLiteral("Major") : QStringLiteral("Minor"));
        graph.setcolor(k, k == 1 ? kBlue : kGreen);
    }
    line = modelLines;
    for (int direction = 1; direction <= 2; ++direction) {
        if (!computed[direction])
            continue;
        ++line;
        for (qint32 j = 1; j <= tables.VariogramLagCount[std::size_t(direction)][std::size_t(slot)]; ++j) {
            graph.setXValues(line, j, tables.VariogramLagDistance(j, direction, slot));
            graph.setYValues(line, j, tables.VariogramValue(j, direction, slot));
            if (s.ShowNumberOfPairedPoints)
                graph.setPointText(line, j, QString::number(tables.VariogramPairCount(j, direction, slot)));
        }
        // Line type 0 sets the measured points apart from the curves, which use 1. The colours
        // match the curves by direction.
        graph.setLineType(line, 0);
        graph.setcolor(line, direction == 1 ? kBlue : kGreen);
        graph.setLegendName(line, direction == 1 ? parameters.MajorDirectionCaption()
                                                 : parameters.MinorDirectionCaption());
    }
    graph.CreateLegend = true;
}

void BuildCostBenefitGraph(graphics::clsGraphStructure& graph)
{
    const ProgramState& s = State();
    // The upper bound is taken as the number of points, clamped so an empty curve gives no points
    // and not a negative count. The levels must reach at least as far as the costs.
    const long n = std::max(0L, s.CostCurveCosts.UBound());
    graph.setNumberOfLines(1);
    graph.setNumberOfValues(1, n);
    graph.setLineStyle(1, 0);
    graph.setcolor(1, draw::kBlack);
    graph.setLineType(1, 1);
    // A site-scale curve has a point a block.
    for (long j = 1; j <= n; ++j) {
        graph.setXValues(1, j, s.CostCurveLevels(j));
        graph.setYValues(1, j, s.CostCurveCosts(j));
        runtime::Pulse();
    }
    graph.setLineWidth(1, 1);
    graph.CreateLegend = false;
}

void BuildDataHistogram(graphics::clsGraphStructure& graph)
{
    BuildHistogram(graph, State().DataValues, State().DataIsIncluded);
}

void BuildResultHistogram(graphics::clsGraphStructure& graph)
{
    BuildHistogram(graph, State().ResultValues, State().IncludeFlags);
}

void ComputeGraphScale(graphics::clsGraphStructure& graph, graphics::MapWindowHost* form)
{
    // Starting from opposite infinities lets the first point set both ends, and leaves the minimum
    // above the maximum when there is no point, which is the test used below.
    const double none = std::numeric_limits<double>::infinity();
    double xmin = none, ymin = none, xmax = -none, ymax = -none;
    for (long i = 1; i <= graph.NumberOfLines(); ++i) {
        for (long j = 1; j <= graph.NumberOfValues(i); ++j) {
            xmin = std::min(xmin, graph.XValues(i, j));
            xmax = std::max(xmax, graph.XValues(i, j));
            ymin = std::min(ymin, graph.YValues(i, j));
            ymax = std::max(ymax, graph.YValues(i, j));
        }
    }
    if (xmin > xmax) {  // no point at all
        xmin = ymin = 0;
        xmax = ymax = 1;
    }
    // Points sharing one x would give a scale of zero width.
    if (xmin == xmax)
        xmax += 0.01;
    // The graph's own code wins, and 0 means not set and falls back to the state's current
    // picture.
    const long code = long(graph.PictureContent ? graph.PictureContent : State().PictureContent);
    // Histogram bars stand on zero. This must come before the equality test below, so that bars
    // which are all 0 still get a height while equal bars of 5 keep the span from 0 to 5.
    if (code == 2 || code == 6)
        ymin = 0;
    if (ymin == ymax)
        ymax += 0.01;
    // Makes the scale 1.4 times the data span to leave margins. For x from 0 to 10 and y from 0 to
    // 100 the width is 14, the left edge -1.4 and the right 12.6; the height is -140, the top 121
    // and the bottom -19. The negative height makes y grow upwards.
    graph.ScaleWidth = 1.4 * std::abs(xmax - xmin);
    graph.ScaleHeight = -1.4 * std::abs(ymax - ymin);
    graph.ScaleLeft = xmin - 0.1 * graph.ScaleWidth;
    graph.Scaletop = ymax - 0.15 * graph.ScaleHeight;
    graph.HorizontalPlotMinimum = xmin;
    graph.HorizontalPlotMaximum = xmax;
    graph.VerticalPlotMinimum = ymin;
    graph.VerticalPlotMaximum = ymax;
    graph.Left = graph.ScaleLeft;
    graph.Right = graph.ScaleLeft + graph.ScaleWidth;
    graph.Top = graph.Scaletop;
    graph.Bottom = graph.Scaletop + graph.ScaleHeight;
    // Without a window the scale is still complete, as the graph's own fields are set by now.
    if (!form)
        return;
    try {
        form->setPictureScaleLeft(graph.ScaleLeft);
        form->setPictureScaleHeight(graph.ScaleHeight);
        form->setPictureScaleTop(graph.Scaletop);
        form->setPictureScaleWidth(graph.ScaleWidth);
    } catch (...) {
        // The window keeps its last scale; the graph draws with its own.
    }
}

void BuildGraphContent(graphics::clsGraphStructure& graph, draw::Surface* surface, clsPictureProperties& picture,
                       draw::Surface* sourcePictureBox, graphics::MapWindowHost* form, runtime::ProgressSink* statusBar)
{
    ProgramState& s = State();
    // The code comes from the state and not from the graph, whose own code is only set further
    // down.
    const long code = s.PictureContent;
    // The cost curve's product may say what its risks left out.
    if (statusBar)
        statusBar->SetStatusText(code == 12 ? s.ResultNote : QString(), 2);
    switch (code) {
    case 5:
        BuildVariogramModelGraph(graph);
        break;
    case 12:
        BuildCostBenefitGraph(graph);
        break;
    case 2:
        BuildDataHistogram(graph);
        break;
    case 6:
        BuildResultHistogram(graph);
        break;
    // Other codes add no lines of their own, but still go through the titles and scaling below.
    default:
        break;
    }
    const QString key = QString::number(code);
    graph.TitleInformation = Existing(s.TitleFormats).Item(key);
    graph.AxisFormat = Existing(s.AxisFormats).Item(key);
    const StateTitleKeywords keywords;
    // The title formats can be dereferenced directly here because the lookup above has already
    // raised a fault if they are not set.
    graphics::ApplyGraphTitlesAndFormats(code, graph, *s.TitleFormats, Existing(s.AnalysisTypes).SelectedAnalysis(),
                                         0, Existing(s.EcologicalRiskParameters).DecisionBasis(), keywords);
    // Set before scaling, since ComputeGraphScale reads it to decide whether the vertical axis
    // starts at zero.
    graph.PictureContent = double(code);
    ComputeGraphScale(graph, form);
    graph.ReferenceObject = form;
    graph.PictureBox = surface;
    graph.TheForm = form;
    // A null box leaves the one already in the graph in place instead of clearing it.
    if (sourcePictureBox)
        graph.SourcePictureBox = sourcePictureBox;
    // The paper style in the state's properties takes precedence; the picture passed in is only
    // the fallback.
    graph.PaperStyle = s.PictureProperties ? s.PictureProperties->PaperStyle : picture.PaperStyle;
    if (form && form->ColorLegendBox())
        form->ColorLegendBox()->setVisible(false);
    picture.CurrentXAxisNumberFormat = graph.XAxisFontType;
    picture.CurrentYAxisNumberFormat = graph.YAxisFontType;
    // A graph has two axes, so a depth title left by an earlier picture must not linger.
    picture.CurrentZAxisTitle.clear();
    // The titles are taken from the graph, after the formats were applied, so the picture records
    // the texts as drawn and not the stored templates.
    picture.CurrentYAxisTitle = graph.YAxisTitle;
    picture.CurrentXAxisTitle = graph.XAxisTitle;
    picture.CurrentMainTitle = graph.Maintitle;
}

} // namespace modGraphContents
