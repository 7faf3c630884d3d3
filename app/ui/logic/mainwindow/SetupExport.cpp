/*
 * Exports the current picture by mapping its content number to one writer and calling that writer
 * with the file name. Variography alone needs data gathered from the program state first, and an
 * incomplete set produces a message instead of a file. A picture without a writer ends the export
 * silently.
 */
#include "app/ui/logic/mainwindow/SetupExport.h"

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/mapcommands/MapCommandRunner.h"
#include "app/workspace/ProgramState.h"

namespace uilogic {

ExportWriter ExportWriterFor(long pictureContent, long decisionFramework)
{
    switch (pictureContent) {
    case 1: case 18: case 19: case 20:
        return ExportWriter::DataPlot;
    case 2: case 4: case 6:
        return ExportWriter::Histogram;
    case 7:
        return ExportWriter::BlockStructure;
    case 13:
        return ExportWriter::SampleDesign;
    // Content 12 also depends on the decision framework: 1 adds the confidence, 2 gives the plain
    // curve, and any other value exports nothing.
    case 12:
        return decisionFramework == 1   ? ExportWriter::CostCurveWithConfidence
               : decisionFramework == 2 ? ExportWriter::CostCurve
                                        : ExportWriter::None;
    case 5:
        return ExportWriter::Variography;
    default:
        return IsAContouredMap(pictureContent) ? ExportWriter::ContourGrid : ExportWriter::None;
    }
}

// Fills v with pointers into s, so s must outlive v and stay unchanged while v is in use. On
// false, v is only partly filled, yet its counter and key still serve the message text.
bool VariographyExportFor(const ProgramState& s, VariographyExport& v)
{
    const QString item = QString::number(s.CurrentContaminantIndex);
    v.CutoffCounter = s.CurrentCutoffIndex;
    v.Picture = s.PictureProperties.get();
    v.ModelCurveDistances = &s.ModelLagDistances;
    v.ModelCurveValues = &s.ModelValues;
    v.NumberOfModelCurveDirections = s.NumberOfModelLines;
    v.Experimental = &s.VariogramTables;
    // The key must be settled before the lookups below, which use it to find both the parameters
    // and the model.
    v.Key = v.CutoffCounter == 0 ? modModeling::OrdinaryKrigingKey() : QString();

    // The threshold is read from the set's slot, slot 0 for the ordinary-kriging set too.
    const auto cutoffs = s.IndicatorCutoffs && s.IndicatorCutoffs->Contains(item) ? s.IndicatorCutoffs->Item(item)
                                                                                 : nullptr;
    const bool slotExists = v.CutoffCounter >= 0 && v.CutoffCounter <= clsIndicatorCutoffs::HighestSlot;
    if (cutoffs && slotExists) {
        v.Threshold = cutoffs->CutoffValue(qint32(v.CutoffCounter));
        if (v.CutoffCounter != 0)
            v.Key = modModeling::CutoffKey(v.Threshold);
    } else if (v.CutoffCounter != 0) {
        // An indicator set without a stored threshold has no key to look up. Set 0 carries on, as
        // its key does not depend on one.
        return false;
    }

    if (s.VariographyParameterSets && s.VariographyParameterSets->Contains(item)) {
        const auto& set = s.VariographyParameterSets->Item(item);
        if (set && set->VariographyParameterCollection())
            v.Parameters = set->VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(v.Key);
    }
    if (s.StructuralModels && s.StructuralModels->Contains(item)) {
        const auto& models = s.StructuralModels->Item(item);
        if (models)
            v.Model = models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(v.Key);
    }
    return v.Parameters && v.Model;
}

QString IncompleteVariographyText(const VariographyExport& v, const QString& fileName)
{
    // An empty key means the threshold was not found, so the counter stands in: counter 3 reads
    // "indicator cut-off 3".
    const QString set = v.CutoffCounter == 0 ? QStringLiteral("the ordinary kriging set")
                        : v.Key.isEmpty()    ? QStringLiteral("indicator cut-off %1").arg(v.CutoffCounter)
                                             : QStringLiteral("the indicator cut-off %1").arg(v.Key);
    // Passing both texts in one arg call keeps a percent sign in the file name from being taken as
    // a placeholder.
    return QStringLiteral("The variography of %1 is incomplete, so nothing was written to %2.")
        .arg(set, fileName);
}

void SetupExport(const QString& fileName, ExportWriters& writers, const ProgramState& s,
                 const std::function<void(const QString&)>& tell)
{
    switch (ExportWriterFor(s.PictureContent, s.DecisionFramework)) {
    case ExportWriter::DataPlot:
        writers.WriteDataPlotToFile(fileName);
        return;
    case ExportWriter::Histogram:
        writers.WriteHistogramToFile(fileName);
        return;
    case ExportWriter::ContourGrid:
        writers.WriteContourGridToFile(fileName);
        return;
    case ExportWriter::BlockStructure:
        writers.WriteBlockStructureToFile(fileName);
        return;
    case ExportWriter::SampleDesign:
        writers.WriteSampleDesignToFile(fileName);
        return;
    case ExportWriter::CostCurve:
        writers.WriteCostCurveToFile(fileName);
        return;
    case ExportWriter::CostCurveWithConfidence:
        writers.WriteCostCurveWithConfidenceToFile(fileName);
        return;
    // The braces give the local variable its own scope, without which the jump to the next case
    // label would not compile. The test of tell matters because calling an empty std::function
    // throws.
    case ExportWriter::Variography: {
        VariographyExport variography;
        if (VariographyExportFor(s, variography))
            writers.WriteVariographyToFile(variography, fileName);
        else if (tell)
            tell(IncompleteVariographyText(variography, fileName));
        return;
    }
    case ExportWriter::None:
        return;
    }
}

} // namespace uilogic
