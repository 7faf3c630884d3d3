#include "app/reports/modOutputFunctions.h"

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsBaseCorrelationModelParameters.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/clsVariographyParameters.h"
#include "app/reports/modResultSections.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/clsPictureProperties.h"
#include "platform/runtime/DelimitedText.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"

#include <QFile>
#include <QLocale>

#include <stdexcept>

namespace modOutputFunctions {

namespace {

constexpr double kNoValue = -1E+20;
constexpr double kNotSet = -999;
constexpr int kFlushSize = 1 << 16;

template <class T>
const T& Need(const T* p)
{
    if (!p)
        throw std::runtime_error("missing export data");
    return *p;
}

const clsGeospatialParameters& Grid(const ExportContext& c) { return Need(c.Parameters); }

QString WholeNumberText(long value) { return QString::number(value); }

void StandardHeading(const ExportContext& c, ExportStream& out)
{
    out.Line(Field(c.Title));
    out.Line(c.DateText);
    out.Line(Field(c.ContaminantName));
}

QString ColumnHeader(bool depth, bool withValue)
{
    QString header = depth ? QStringLiteral("Easting, Northing, Depth") : QStringLiteral("Easting, Northing");
    if (withValue)
        header += QStringLiteral(", Value");
    return header;
}

// The polygon lines of the levels in force: in three dimensions each level (after `before`,
// which writes its own leading line) lists the start point and lower bound of each line; in
// two dimensions level 1 alone lists start points.
void PolygonVertices(const ExportContext& c, ExportStream& out,
                     const std::function<void(qint32 level)>& before)
{
    const auto& p = Need(c.Polygons);
    const auto vertex = [&](qint32 level, qint32 line, bool depth) {
        out.LineOf([&] {
            const auto& w = p.WorkingPolygon;
            QString text = QStringLiteral("\"(") + Number(w(level, line, modPolygonalCode::LineX1)) + ","
                           + Number(w(level, line, modPolygonalCode::LineY1));
            if (depth)
                text += "," + Number(w(level, line, modPolygonalCode::LineZLow));
            return text + ")\"";
        });
    };
    if (c.ThreeDimensional) {
        const qint32 levels = std::min<qint32>(p.WorkingPolygonNumberOfLevels, modPolygonalCode::MaximumPolygonLevels);
        for (qint32 level = 1; level <= levels; ++level) {
            before(level);
            qint32 lines = 0;
            try {
                lines = p.WorkingPolygonLineCount(level);
            } catch (const std::exception&) {
            }
            for (qint32 line = 1; line <= lines; ++line)
                vertex(level, line, true);
        }
    } else {
        qint32 lines = 0;
        try {
            lines = p.WorkingPolygonLineCount(1);
        } catch (const std::exception&) {
        }
        for (qint32 line = 1; line <= lines; ++line)
            vertex(1, line, false);
    }
}

void PolygonalNote(const ExportContext& c, ExportStream& out, const QString& firstLine,
                   const std::function<void(qint32 level)>& beforeLevel)
{
    if (!c.SelectToolOn && !c.SpaceDefinitionOn)
        return;
    out.Line(firstLine);
    if (c.SpaceDefinitionOn)
        out.Line(Field(c.SpaceDefinitionName));
    out.LineOf([&] {
        const auto& p = Need(c.Polygons);
        return QStringLiteral("NumberofPolygonalLines = ") + WholeNumberText(p.WorkingPolygonLineCount(p.CurrentPolygonLevel));
    });
    try {
        PolygonVertices(c, out, beforeLevel);
    } catch (const std::exception&) {
    }
}

void BlockCentres(const ExportContext& c, ExportStream& out,
                  const std::function<QString(long block, const QString& centre)>& line)
{
    const auto& g = Grid(c);
    const auto& included = Need(c.BlockIsIncluded);
    const long nx = g.NumberOfX(), ny = g.NumberOfY(), nz = g.NumberOfZ();
    long n = 0;
    for (long z = 1; z <= nz; ++z) {
        const QString depth = Number(g.ZBegin() + g.ZSize() / 2 + double(z - 1) * g.ZSize());
        for (long y = 1; y <= ny; ++y) {
            const QString northing = Number(g.yBegin() + g.YSize() / 2 + double(y - 1) * g.YSize());
            for (long x = 1; x <= nx; ++x) {
                ++n;
                bool in = false;
                try {
                    in = included(n);
                } catch (const std::exception&) {
                    continue;
                }
                if (!in)
                    continue;
                QString centre = Number(g.XBegin() + g.XSize() / 2 + double(x - 1) * g.XSize()) + "," + northing;
                if (c.ThreeDimensional)
                    centre += "," + depth;
                out.LineOf([&] { return line(n, centre); });
            }
            // Millions of blocks take seconds to write: the windows go on painting, a row at a
            // time, as they do while the blocks are drawn.
            runtime::Pulse();
        }
    }
}

bool SchemeIsSearched(qint32 scheme)
{
    return scheme == clsGeospatialParameters::OrdinaryKriging || scheme == clsGeospatialParameters::IndicatorKriging
           || scheme == clsGeospatialParameters::InverseDistance;
}

void CostCurvePairs(const ExportContext& c, ExportStream& out)
{
    if (!c.CostCurveCosts)
        return;
    const auto& costs = *c.CostCurveCosts;
    for (long i = 1; i <= costs.UBound(); ++i)
        out.LineOf([&] { return Number(Need(c.CostCurveSiteGoals)(i)) + "," + Number(costs(i)); });
}

void CostCurveHeading(const ExportContext& c, ExportStream& out, MethodWording wording)
{
    StandardHeading(c, out);
    WriteMethodLine(c, out, wording);
    WriteBlockSpecification(c, out);
    WriteSearchLines(c, out, QStringLiteral("Z Search Radius= "));
    WriteBlockPolygonalNote(c, out);
}

void DirectionBlock(const VariographyContent& v, ExportStream& out, int direction)
{
    const auto& p = *v.Parameters;
    const bool major = direction == 1;
    if (!(major ? p.MajorDirectionParameterized() : p.MinorDirectionParameterized()))
        return;
    out.Line(major ? QStringLiteral("Major Direction") : QStringLiteral("Minor Direction"));
    out.Line("Caption, " + Field(major ? p.MajorDirectionCaption() : p.MinorDirectionCaption()));
    out.Line("Lag Length, " + Number(major ? p.MajorDirectionLagLength() : p.MinorDirectionLagLength()));
    out.Line("Lag Number, " + WholeNumberText(major ? p.MajorDirectionLagNumber() : p.MinorDirectionLagNumber()));
    out.Line("Lag Tolerance, " + Number(major ? p.MajorDirectionLagTolerance() : p.MinorDirectionLagTolerance()));
    out.Line("Horizontal Angle, "
             + Number(major ? p.MajorDirectionHorizontalAngle() : p.MinorDirectionHorizontalAngle()));
    out.Line("Horizontal Angle Tolerance, "
             + Number(major ? p.MajorDirectionHorizontalAngleTolerance() : p.MinorDirectionHorizontalAngleTolerance()));
    out.Line("Horizontal Bandwidth, "
             + Number(major ? p.MajorDirectionHorizontalBandwidth() : p.MinorDirectionHorizontalBandwidth()));
    const double zAngle = major ? p.MajorDirectionZAngle() : p.MinorDirectionZAngle();
    const double zTolerance = major ? p.MajorDirectionZAngleTolerance() : p.MinorDirectionZAngleTolerance();
    const double zBandwidth = major ? p.MajorDirectionZBandwidth() : p.MinorDirectionZBandwidth();
    if (zAngle != kNotSet)
        out.Line("Z Angle, " + Number(zAngle));
    if (zTolerance != kNotSet)
        out.Line("Z Angle Tolerance, " + Number(zTolerance));
    if (zBandwidth != kNotSet)
        out.Line("Z Bandwidth, " + Number(zBandwidth));
    out.Line(QStringLiteral("Lag, LagValue"));
    if (!v.Experimental)
        return;
    const auto& e = *v.Experimental;
    const qint32 slot = qint32(v.CutoffCounter);
    long lags = 0;
    try {
        lags = e.VariogramLagCount.at(std::size_t(direction)).at(std::size_t(slot));
    } catch (const std::exception&) {
    }
    for (long i = 1; i <= lags; ++i)
        out.LineOf([&] {
            return Number(e.VariogramLagDistance(qint32(i), direction, slot)) + ","
                   + Number(e.VariogramValue(qint32(i), direction, slot));
        });
}

void StructureBlock(const clsBasicCorrelationModel& model, const clsBaseCorrelationModelParameters& s,
                    ExportStream& out, const QString& name)
{
    if (s.StructureId() == qint32(kNotSet))
        return;
    out.Line(name);
    switch (s.StructureId()) {
    case 1: out.Line(QStringLiteral("Spherical")); break;
    case 2: out.Line(QStringLiteral("Exponential")); break;
    case 3: out.Line(QStringLiteral("Gaussian")); break;
    default: break;
    }
    out.Line("Major Range, " + Number(s.MajorRange()));
    out.Line("Minor Range, " + Number(s.MinorRange()));
    out.Line("Major Direction, " + Number(s.HorizontalAngle()));
    out.Line("Anisotropy, " + Number(s.Anisotropy()));
    if (model.ThreeDimensionalModel()) {
        out.Line("Dip, " + Number(s.VerticalAngle()));
        out.Line("Z Anisotropy, " + Number(s.ZAnisotropy()));
        out.Line("Axis Rotation, " + Number(s.RotationAboutMajorAxis()));
    }
    out.Line("Contribution, " + Number(s.Contribution()));
}

} // namespace

// ---- Stream ----------------------------------------------------------------------------

void ExportStream::Line(const QString& text)
{
    buffer_ += text.toUtf8();
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushSize)
        Flush();
}

void ExportStream::LineOf(const std::function<QString()>& build)
{
    QString text;
    try {
        text = build();
    } catch (const std::exception&) {
        return;
    }
    Line(text);
}

bool ExportStream::Flush()
{
    if (!buffer_.isEmpty()) {
        if (!failed_ && device_.write(buffer_) != buffer_.size())
            failed_ = true;
        buffer_.clear();
    }
    return !failed_;
}

QString Number(double value) { return runtime::GeneralNumberText(value); }

QString Field(const QString& text) { return runtime::CsvField(text); }

QString ExportDateText(const QDateTime& when)
{
    return QLocale::c().toString(when, QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

// ---- Shared blocks ----------------------------------------------------------------------

void WriteMethodLine(const ExportContext& c, ExportStream& out, MethodWording wording)
{
    out.LineOf([&] {
        const qint32 scheme = Grid(c).ChosenInterpolationScheme();
        if (scheme == clsGeospatialParameters::NearestNeighbor && c.ItemIsPooled)
            throw std::runtime_error("no method line");
        QString name = clsGeospatialParameters::SchemeDisplayName(scheme);
        if (name.isEmpty())
            throw std::runtime_error("no method line");
        if (wording == MethodWording::Long
            && (scheme == clsGeospatialParameters::InverseDistance || scheme == clsGeospatialParameters::NearestNeighbor))
            name += QStringLiteral(" Method");
        return name;
    });
}

void WriteBlockSpecification(const ExportContext& c, ExportStream& out)
{
    out.Line(QStringLiteral("Block Specifications"));
    out.Line(QStringLiteral("Begin, Size, Number"));
    out.LineOf([&] {
        const auto& g = Grid(c);
        return "X: " + Number(g.XBegin()) + "," + Number(g.XSize()) + "," + WholeNumberText(g.NumberOfX());
    });
    out.LineOf([&] {
        const auto& g = Grid(c);
        return "Y: " + Number(g.yBegin()) + "," + Number(g.YSize()) + "," + WholeNumberText(g.NumberOfY());
    });
    if (c.ThreeDimensional)
        out.LineOf([&] {
            const auto& g = Grid(c);
            return "Z: " + Number(g.ZBegin()) + "," + Number(g.ZSize()) + "," + WholeNumberText(g.NumberOfZ());
        });
}

void WriteSearchLines(const ExportContext& c, ExportStream& out, const QString& verticalRadiusLabel)
{
    if (!c.Parameters)
        return;
    const auto& g = *c.Parameters;
    out.Line("Search Radius = " + Number(g.SearchRadiusAlongMajorAxis()));
    const qint32 scheme = g.ChosenInterpolationScheme();
    if (SchemeIsSearched(scheme)) {
        out.Line("Search Angle = " + Number(g.MajorAxisHorizontalSearchAngle()));
        if (c.ThreeDimensional) {
            out.Line("Z Search Angle = " + Number(g.MajorAxisVerticalSearchAngle()));
            out.Line("Search Ellipse Rotation = " + Number(g.RotationAngleAboutMajorAxis()));
        }
        out.Line("Minor Search Radius = " + Number(g.SearchRadiusAlongMinorAxis()));
        if (c.ThreeDimensional)
            out.Line(verticalRadiusLabel + Number(g.VerticalSearchRadius()));
        out.Line("Minimum Number of Data/Estimate = " + WholeNumberText(g.MinimumData()));
        out.Line("Maximum Number of Data/Estimate = " + WholeNumberText(g.MaximumData()));
        out.Line("Octant = " + WholeNumberText(g.Octant()));
    }
    if (scheme == clsGeospatialParameters::InverseDistance)
        out.Line("Inverse Distance P value = " + Number(g.InverseDistancePower()));
}

void WriteBlockPolygonalNote(const ExportContext& c, ExportStream& out)
{
    PolygonalNote(c, out, QStringLiteral("The block structure was modified by the following polygonal structure."),
                  [&](qint32 level) {
                      out.LineOf([&] {
                          return "Vertical Depth = "
                                 + Number(Need(c.Polygons).WorkingPolygon(level, 1, modPolygonalCode::LineZLow));
                      });
                  });
}

// ---- Writers -------------------------------------------------------------------------------

void WriteDataPlot(const ExportContext& c, ExportStream& out)
{
    StandardHeading(c, out);
    out.Line(ColumnHeader(c.ThreeDimensional, true));
    for (long i = 1; i <= c.NumberOfSamples; ++i) {
        bool skip = false;
        if (c.UsesOnlySelectedData) {
            try {
                skip = !Need(c.SampleIsIncluded)(i);
            } catch (const std::exception&) {
                skip = true;
            }
        }
        if (skip)
            continue;
        out.LineOf([&] {
            QString line = Number(Need(c.Eastings)(i)) + "," + Number(Need(c.Northings)(i));
            if (c.ThreeDimensional)
                line += "," + Number(Need(c.Depths)(i));
            return line + "," + Number(Need(c.PostedValues)(i));
        });
    }
}

void WriteContourGrid(const ExportContext& c, ExportStream& out)
{
    out.Line(Field(c.Title));
    out.Line(ColumnHeader(c.ThreeDimensional, true));
    try {
        const auto& values = Need(c.BlockValues);
        BlockCentres(c, out, [&](long n, const QString& centre) {
            const double value = values(n);
            QString text;
            if (value == kNoValue)
                text = QStringLiteral("UNEST");
            else if (c.PictureContent == 10)
                text = value == 0 ? QStringLiteral("No") : QStringLiteral("Yes");
            else
                text = Number(value);
            return centre + "," + text;
        });
    } catch (const std::exception&) {
    }
}

void WriteHistogram(const ExportContext& c, ExportStream& out)
{
    StandardHeading(c, out);
    PolygonalNote(c, out, QStringLiteral("The results were modified by the following polygonal structure."),
                  [&](qint32) { out.Line(QString()); });
    for (long k = 1; k <= c.NumberOfHistogramClasses; ++k)
        out.LineOf([&] {
            return Number(Need(c.HistogramClassValues)(k)) + "," + WholeNumberText(Need(c.HistogramClassCounts)(k));
        });
}

void WriteVariography(const ExportContext& c, ExportStream& out)
{
    const VariographyContent& v = c.Variography;
    out.Line(Field(c.Title));
    out.Line(c.DateText);
    out.Line(v.CutoffCounter < 1 ? QStringLiteral("Ordinary") : "Ik Cutoff threshold = " + Number(v.Threshold));
    if (v.Parameters) {
        DirectionBlock(v, out, 1);
        DirectionBlock(v, out, 2);
    }
    if (v.Model) {
        out.Line("Nugget Effect, " + Number(v.Model->Nugget()));
        StructureBlock(*v.Model, v.Model->FirstModel(), out, QStringLiteral("First Model"));
        StructureBlock(*v.Model, v.Model->SecondModel(), out, QStringLiteral("Second Model"));
    }
    out.Line(QStringLiteral("Model Values"));
    out.Line(QStringLiteral("Major Direction"));
    for (long d = 1; d <= std::min<long>(v.NumberOfModelCurveDirections, 2); ++d) {
        if (d == 2)
            out.Line(QStringLiteral("Minor Direction"));
        out.Line(QStringLiteral("Distance, Value"));
        for (long p = 1; p <= 21; ++p)
            out.LineOf([&] {
                return Number(Need(v.ModelCurveDistances)(p)) + ","
                       + Number(Need(v.ModelCurveValues).at(std::size_t(p)).at(std::size_t(d)));
            });
        out.Line(QString());
    }
}

void WriteBlockStructure(const ExportContext& c, ExportStream& out)
{
    StandardHeading(c, out);
    WriteBlockSpecification(c, out);
    WriteBlockPolygonalNote(c, out);
    out.Line(ColumnHeader(c.ThreeDimensional, false));
    try {
        BlockCentres(c, out, [](long, const QString& centre) { return centre; });
    } catch (const std::exception&) {
    }
}

void WriteCostCurve(const ExportContext& c, ExportStream& out)
{
    CostCurveHeading(c, out, MethodWording::Short);
    out.Line(QStringLiteral("Site Goal, Cost"));
    CostCurvePairs(c, out);
}

void WriteCostCurveWithConfidence(const ExportContext& c, ExportStream& out)
{
    CostCurveHeading(c, out, MethodWording::Long);
    const qint32 scheme = c.Parameters ? c.Parameters->ChosenInterpolationScheme() : 0;
    const bool kriged =
        scheme == clsGeospatialParameters::OrdinaryKriging || scheme == clsGeospatialParameters::IndicatorKriging;
    out.Line(kriged && c.DecisionFramework == 1 ? "Confidence = , " + Number(c.BlockScaleConfidence) : QString());
    CostCurvePairs(c, out);
}

void WriteSampleDesign(const ExportContext& c, ExportStream& out)
{
    const long design = c.SampleDesignMethod;
    StandardHeading(c, out);
    if (design != 5 && design != 6)
        WriteMethodLine(c, out, MethodWording::Long);
    if (design != 6) {
        WriteBlockSpecification(c, out);
        if (design != 5)
            WriteSearchLines(c, out, QStringLiteral("Z Search Radius = "));
        WriteBlockPolygonalNote(c, out);
    }
    switch (design) {
    case 1: out.Line(QStringLiteral("Estimate Rank")); break;
    case 2: out.Line(QStringLiteral("Percentile Rank")); break;
    case 3: out.Line(QStringLiteral("Uncertainty Rank")); break;
    case 4: out.Line(QStringLiteral("Variance Rank")); break;
    case 5: out.Line(QStringLiteral("Neighbor Rank")); break;
    default: break;
    }
    out.Line(c.SeparateNewSamples ? "Separation Criteria = " + Number(c.NewSampleSeparationDistance)
                                  : QStringLiteral("Separation Criteria = None"));
    const bool depth = c.RetrievedDataAreThreeDimensional;
    out.Line(ColumnHeader(depth, false));
    if (!c.NewSamples)
        return;
    const auto& s = *c.NewSamples;
    for (long i = 1; i <= s.Identified; ++i)
        out.LineOf([&] {
            QString line = Number(s.Easting(i)) + "," + Number(s.Northing(i));
            if (depth)
                line += "," + Number(s.Depth(i));
            return line;
        });
}

// ---- Files --------------------------------------------------------------------------------

bool WriteExportFile(const QString& path, const ExportContext& c, Writer writer,
                     const std::function<void(const QString&)>& tell)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (tell)
            tell("An error (" + file.errorString() + ") occured while opening your output file.  Terminating export.");
        return false;
    }
    bool ok = false;
    {
        ExportStream out(file);
        writer(c, out);
        ok = out.Flush();
    }
    ok = file.flush() && ok;
    QString error = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    file.close();
    if (file.error() != QFileDevice::NoError) {
        ok = false;
        if (error.isEmpty())
            error = file.errorString();
    }
    if (!ok && tell)
        tell("An error (" + (error.isEmpty() ? QStringLiteral("the disk refused the data") : error)
             + ") occured while writing your output file.  The file may be incomplete.");
    return ok;
}

#define PLEXA_EXPORT_FILE(name, writer)                                                                         \
    bool name(const QString& path, const ExportContext& c, const std::function<void(const QString&)>& tell) \
    {                                                                                                       \
        return WriteExportFile(path, c, &writer, tell);                                                     \
    }
PLEXA_EXPORT_FILE(WriteDataPlotToFile, WriteDataPlot)
PLEXA_EXPORT_FILE(WriteContourGridToFile, WriteContourGrid)
PLEXA_EXPORT_FILE(WriteHistogramToFile, WriteHistogram)
PLEXA_EXPORT_FILE(WriteVariographyToFile, WriteVariography)
PLEXA_EXPORT_FILE(WriteBlockStructureToFile, WriteBlockStructure)
PLEXA_EXPORT_FILE(WriteCostCurveToFile, WriteCostCurve)
PLEXA_EXPORT_FILE(WriteCostCurveWithConfidenceToFile, WriteCostCurveWithConfidence)
PLEXA_EXPORT_FILE(WriteSampleDesignToFile, WriteSampleDesign)
#undef PLEXA_EXPORT_FILE

// ---- The state's context ------------------------------------------------------------------

ExportContext ExportContextFromState(const ProgramState& s, const QDateTime& now)
{
    ExportContext c;
    const long item = s.CurrentContaminantIndex;
    const auto tolerated = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    // The picture's title as drawn: its keywords were expanded when the picture was built, and a
    // "|" that a contaminant's name or a custom title brought in is text by now.
    if (s.PictureProperties)
        c.Title = s.PictureProperties->CurrentMainTitle;
    c.DateText = ExportDateText(now);
    tolerated([&] { c.ContaminantName = s.ContaminantNames(item); });
    c.PictureContent = s.PictureContent;
    c.ThreeDimensional = s.ThreeDimensionalFramework;
    c.RetrievedDataAreThreeDimensional = s.DataIsThreeDimensional;
    tolerated([&] { c.UsesOnlySelectedData = modHTMLDocumenter::ResultUsesOnlySelectedData(s); });
    c.ItemIsPooled = item > s.NumberOfContaminants;

    c.SelectToolOn = s.SelectToolOn;
    c.SpaceDefinitionOn = s.SpaceDefinitionToolOn;
    tolerated([&] {
        if (s.SpaceDefinitionToolOn)
            c.SpaceDefinitionName = s.SpaceDefinitions.Name(s.CurrentSpaceDefinition);
    });
    c.Polygons = &s.WorkingPolygons;

    const QString key = QString::number(item);
    tolerated([&] {
        if (s.GeospatialParameters && s.GeospatialParameters->Contains(key))
            c.Parameters = s.GeospatialParameters->Item(key).get();
    });

    c.NumberOfSamples = s.NumberOfData;
    c.Eastings = &s.DataX;
    c.Northings = &s.DataY;
    c.Depths = &s.DataZ;
    c.PostedValues = &s.DataResultValues;
    c.SampleIsIncluded = &s.DataIsIncluded;
    c.BlockValues = &s.ResultValues;
    c.BlockIsIncluded = &s.IncludeFlags;
    c.NumberOfHistogramClasses = s.NumberOfHistogramClasses;
    c.HistogramClassValues = &s.HistogramClassPositions;
    c.HistogramClassCounts = &s.HistogramClassCounts;
    c.CostCurveSiteGoals = &s.CostCurveLevels;
    c.CostCurveCosts = &s.CostCurveCosts;
    c.DecisionFramework = s.DecisionFramework;
    tolerated([&] { c.BlockScaleConfidence = s.RemedialConfidenceLevels(item); });
    c.SampleDesignMethod = s.SampleDesignMethod;
    tolerated([&] { c.SeparateNewSamples = s.SeparateNewSamples(item); });
    tolerated([&] { c.NewSampleSeparationDistance = s.NewSampleSeparationDistances(item); });
    c.NewSamples = &s.NewSamples;
    return c;
}

} // namespace modOutputFunctions
