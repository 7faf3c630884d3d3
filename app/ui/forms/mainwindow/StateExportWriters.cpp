#include "app/ui/forms/mainwindow/StateExportWriters.h"

#include "app/reports/modOutputFunctions.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

namespace {

void TellExportFailure(const QString& text) { ui::MsgBox(text); }

} // namespace

StateExportWriters::StateExportWriters(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

#define PLEXA_STATE_EXPORT(name)                                                                           \
    void StateExportWriters::name(const QString& fileName)                                                 \
    {                                                                                                      \
        modOutputFunctions::name(fileName, modOutputFunctions::ExportContextFromState(State(), clock_()), &TellExportFailure); \
    }
PLEXA_STATE_EXPORT(WriteDataPlotToFile)
PLEXA_STATE_EXPORT(WriteHistogramToFile)
PLEXA_STATE_EXPORT(WriteContourGridToFile)
PLEXA_STATE_EXPORT(WriteBlockStructureToFile)
PLEXA_STATE_EXPORT(WriteSampleDesignToFile)
PLEXA_STATE_EXPORT(WriteCostCurveToFile)
PLEXA_STATE_EXPORT(WriteCostCurveWithConfidenceToFile)
#undef PLEXA_STATE_EXPORT

void StateExportWriters::WriteVariographyToFile(const uilogic::VariographyExport& v, const QString& fileName)
{
    modOutputFunctions::ExportContext c = modOutputFunctions::ExportContextFromState(State(), clock_());
    auto& out = c.Variography;
    out.CutoffCounter = v.CutoffCounter;
    out.Threshold = v.Threshold;
    out.Model = v.Model;
    out.Parameters = v.Parameters;
    out.ModelCurveDistances = v.ModelCurveDistances;
    out.ModelCurveValues = v.ModelCurveValues;
    out.NumberOfModelCurveDirections = v.NumberOfModelCurveDirections;
    out.Experimental = v.Experimental;
    modOutputFunctions::WriteVariographyToFile(fileName, c, &TellExportFailure);
}
