#pragma once

// The "Output To File" key's export: the result of the picture now shown goes to a
// comma-delimited file through the writer that fits the picture. The writers themselves (file
// layouts, their open-failure message) sit behind ExportWriters.

#include "app/modelling/interpolation/modVariogram.h"
#include "platform/runtime/Array1.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class ProgramState;
class clsPictureProperties;
class clsBasicCorrelationModel;
class clsVariographyParameters;

namespace uilogic {

// What the variography writer is handed besides the file name: the covariance set shown (0
// the ordinary-kriging set, labelled "Ordinary"; 1 to 10 an indicator cut-off, written with
// its threshold), the set's correlation model and variography parameters under the set's key,
// the picture state for the title, and the model curve and experimental variogram of the last
// correlation plot.
struct VariographyExport {
    long CutoffCounter = 0;
    double Threshold = 0;
    QString Key;
    const clsPictureProperties* Picture = nullptr;
    std::shared_ptr<const clsBasicCorrelationModel> Model;
    std::shared_ptr<const clsVariographyParameters> Parameters;
    const runtime::Array1<double>* ModelCurveDistances = nullptr;
    const std::array<std::array<double, 11>, 31>* ModelCurveValues = nullptr;
    long NumberOfModelCurveDirections = 0;
    const modVariogram::VariogramResultTables* Experimental = nullptr;
};

// The export writers; each opens the named file for output and tells the user itself when it
// cannot.
class ExportWriters {
public:
    virtual ~ExportWriters() = default;
    virtual void WriteDataPlotToFile(const QString& fileName) = 0;
    virtual void WriteHistogramToFile(const QString& fileName) = 0;
    virtual void WriteContourGridToFile(const QString& fileName) = 0;
    virtual void WriteBlockStructureToFile(const QString& fileName) = 0;
    virtual void WriteSampleDesignToFile(const QString& fileName) = 0;
    virtual void WriteCostCurveToFile(const QString& fileName) = 0;
    virtual void WriteCostCurveWithConfidenceToFile(const QString& fileName) = 0;
    virtual void WriteVariographyToFile(const VariographyExport& variography, const QString& fileName) = 0;
};

enum class ExportWriter {
    None,
    DataPlot,
    Histogram,
    ContourGrid,
    BlockStructure,
    SampleDesign,
    CostCurve,
    CostCurveWithConfidence,
    Variography,
};

// The writer of a picture: the posted points 1, 18, 19, 20; the histograms 2, 4, 6; the
// contoured maps; the block grid 7; the new samples 13; the cost curve 12 with the confidence
// line at block scale (1), without at site scale (2); the variography 5; none for any other
// picture (point dose 32 among them) or decision framework.
ExportWriter ExportWriterFor(long pictureContent, long decisionFramework);

// The variography of the covariance set shown, as the writer takes it; false when the set's
// cut-off, its variography parameters or its correlation model cannot be found.
bool VariographyExportFor(const ProgramState& s, VariographyExport& variography);

// What the user is told when the variography of the set shown is incomplete.
QString IncompleteVariographyText(const VariographyExport& variography, const QString& fileName);

// Writes the picture now shown into fileName through its writer. Nothing is written for a
// picture without a writer, nor for a variography whose set is incomplete (the user is told
// through tell).
void SetupExport(const QString& fileName, ExportWriters& writers, const ProgramState& s,
                 const std::function<void(const QString&)>& tell);

} // namespace uilogic
