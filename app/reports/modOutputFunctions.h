#pragma once

// The comma-delimited files of "Output To File": one writer for each kind of picture, each a
// function of an ExportContext (the snapshot of what the last analysis step left) writing line
// by line to a stream, so a file of a million blocks is never held whole in memory.
//
// Every file is UTF-8 without a byte-order mark, each line ending in CR LF. Label lines carry
// ", " after a label, data lines join their numbers with a bare ",". Numbers are written in
// the general number form ("0.9", "2.5E-07", "-1E+20"; "." whatever the locale). A text field
// (title, contaminant name, space-definition name, direction caption) is quoted only when it
// holds a comma, a double quote or a line break, so that it stays one field.

#include "app/modelling/designs/modSampleNodeQualification.h"
#include "app/modelling/geometry/PolygonLineArrays.h"
#include "app/modelling/interpolation/modVariogram.h"
#include "platform/runtime/Array1.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QIODevice;
class ProgramState;
class clsGeospatialParameters;
class clsBasicCorrelationModel;
class clsVariographyParameters;

namespace modOutputFunctions {

// The variography shown by the correlation plot: the covariance set (0 ordinary kriging, 1 to
// 10 an indicator cut-off with its threshold), its model and parameters, the model curve and
// the experimental variogram.
struct VariographyContent {
    long CutoffCounter = 0;
    double Threshold = 0;
    std::shared_ptr<const clsBasicCorrelationModel> Model;
    std::shared_ptr<const clsVariographyParameters> Parameters;
    const runtime::Array1<double>* ModelCurveDistances = nullptr;            // points 1..21
    const std::array<std::array<double, 11>, 31>* ModelCurveValues = nullptr;  // [point][direction]
    long NumberOfModelCurveDirections = 0;
    const modVariogram::VariogramResultTables* Experimental = nullptr;
};

// What the writers read. Pointers stay null where the state has nothing; a line that needs a
// missing piece is left out.
struct ExportContext {
    QString Title;            // the main title, already expanded
    QString DateText;         // "12/15/2024 4:48:12 PM"
    QString ContaminantName;  // of the current contaminant or pooled item
    long PictureContent = 0;
    bool ThreeDimensional = false;                  // the workspace has depth
    bool RetrievedDataAreThreeDimensional = false;  // the last retrieval carried depth
    bool UsesOnlySelectedData = false;              // the data plot leaves out excluded samples
    bool ItemIsPooled = false;

    // The polygons in force.
    bool SelectToolOn = false;
    bool SpaceDefinitionOn = false;
    QString SpaceDefinitionName;
    const modPolygonalCode::WorkingPolygonArrays* Polygons = nullptr;

    // Grid and search of the current contaminant.
    const clsGeospatialParameters* Parameters = nullptr;

    // Samples 1..NumberOfSamples with the value each posts.
    long NumberOfSamples = 0;
    const runtime::Array1<double>* Eastings = nullptr;
    const runtime::Array1<double>* Northings = nullptr;
    const runtime::Array1<double>* Depths = nullptr;
    const runtime::Array1<double>* PostedValues = nullptr;
    const runtime::Array1<bool>* SampleIsIncluded = nullptr;

    // Blocks by block number (easting fastest, then northing, then depth).
    const runtime::Array1<double>* BlockValues = nullptr;
    const runtime::Array1<bool>* BlockIsIncluded = nullptr;

    long NumberOfHistogramClasses = 0;
    const runtime::Array1<double>* HistogramClassValues = nullptr;
    const runtime::Array1<long>* HistogramClassCounts = nullptr;

    const runtime::Array1<double>* CostCurveSiteGoals = nullptr;
    const runtime::Array1<double>* CostCurveCosts = nullptr;
    long DecisionFramework = 0;        // 1 block scale, 2 site scale
    double BlockScaleConfidence = -999;

    // 1 Estimate Rank, 2 Percentile Rank, 3 Uncertainty, 4 Variance Rank, 5 Adaptive Fill,
    // 6 Judgmental.
    long SampleDesignMethod = 0;
    bool SeparateNewSamples = false;
    double NewSampleSeparationDistance = 0;
    const modSampleNodeQualification::NewSamples* NewSamples = nullptr;

    VariographyContent Variography;
};

// The date and time line: M/d/yyyy and the time with AM or PM ("12/15/2024 4:48:12 PM").
QString ExportDateText(const QDateTime& when);

// The context of the picture now shown: the title expanded for the main-title slot, the date
// of `now`, and the state's arrays and parameters (not copied: the state must outlive it).
ExportContext ExportContextFromState(const ProgramState& s, const QDateTime& now);

// Lines into a device, buffered; a failed write is remembered, never thrown.
class ExportStream {
public:
    explicit ExportStream(QIODevice& device) : device_(device) {}
    ~ExportStream() { Flush(); }
    ExportStream(const ExportStream&) = delete;
    ExportStream& operator=(const ExportStream&) = delete;

    void Line(const QString& text);
    // Writes the line `build` gives; nothing when building it fails (a missing array or
    // object, an index beyond an array).
    void LineOf(const std::function<QString()>& build);
    bool Flush();
    bool Failed() const { return failed_; }

private:
    QIODevice& device_;
    QByteArray buffer_;
    bool failed_ = false;
};

// A number as the files write it.
QString Number(double value);
// A text field as the files write it.
QString Field(const QString& text);

// The wordings of the method line: the short one of the site-scale cost curve, the long one
// elsewhere.
enum class MethodWording { Short, Long };
void WriteMethodLine(const ExportContext& c, ExportStream& out, MethodWording wording);
void WriteBlockSpecification(const ExportContext& c, ExportStream& out);
// The vertical radius label differs: "Z Search Radius= " for the cost curves, "Z Search
// Radius = " for the sample design.
void WriteSearchLines(const ExportContext& c, ExportStream& out, const QString& verticalRadiusLabel);
// "The block structure was modified ..." for the block-structure family, "The results were
// modified ..." for the histogram, which lists its levels after empty lines.
void WriteBlockPolygonalNote(const ExportContext& c, ExportStream& out);

void WriteDataPlot(const ExportContext& c, ExportStream& out);
void WriteContourGrid(const ExportContext& c, ExportStream& out);
void WriteHistogram(const ExportContext& c, ExportStream& out);
void WriteVariography(const ExportContext& c, ExportStream& out);
void WriteBlockStructure(const ExportContext& c, ExportStream& out);
void WriteCostCurve(const ExportContext& c, ExportStream& out);
void WriteCostCurveWithConfidence(const ExportContext& c, ExportStream& out);
void WriteSampleDesign(const ExportContext& c, ExportStream& out);

using Writer = void (*)(const ExportContext&, ExportStream&);

// Creates (or empties) the file and runs the writer into it. When the file cannot be opened,
// tell gets "An error (...) occured while opening your output file.  Terminating export." and
// nothing is written; when a write fails, tell gets "An error (...) occured while writing your
// output file.  The file may be incomplete.". True when the whole file was written.
bool WriteExportFile(const QString& path, const ExportContext& c, Writer writer,
                     const std::function<void(const QString&)>& tell);

// The writers by name, each over a path.
bool WriteDataPlotToFile(const QString& path, const ExportContext& c, const std::function<void(const QString&)>& tell);
bool WriteContourGridToFile(const QString& path, const ExportContext& c,
                            const std::function<void(const QString&)>& tell);
bool WriteHistogramToFile(const QString& path, const ExportContext& c, const std::function<void(const QString&)>& tell);
bool WriteVariographyToFile(const QString& path, const ExportContext& c,
                            const std::function<void(const QString&)>& tell);
bool WriteBlockStructureToFile(const QString& path, const ExportContext& c,
                               const std::function<void(const QString&)>& tell);
bool WriteCostCurveToFile(const QString& path, const ExportContext& c, const std::function<void(const QString&)>& tell);
bool WriteCostCurveWithConfidenceToFile(const QString& path, const ExportContext& c,
                                        const std::function<void(const QString&)>& tell);
bool WriteSampleDesignToFile(const QString& path, const ExportContext& c,
                             const std::function<void(const QString&)>& tell);

} // namespace modOutputFunctions
