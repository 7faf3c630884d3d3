/*
 * Turns geostatistical settings into report sections, each appended to the file named by the
 * caller. Most sections follow one path: a builder fills a 1-based text table, a writer puts out
 * spacer, heading and lines, and the table goes last through the shared report writer.
 * Single-contaminant functions take their parameter objects directly, while the contaminant-list
 * functions look them up by contaminant key and hand them on. The interpolation scheme code steers
 * much of this, since it decides which rows, models and variography apply. Several builders leave
 * the table untouched when there is nothing to show, and the table writer relies on that to skip
 * it.
 */
#include "app/reports/modGeostatisticalSections.h"
#include "app/reports/ReportSectionHelpers.h"

#include "platform/runtime/NumberText.h"

#include <exception>
#include <memory>

namespace modHTMLDocumenter {

namespace {

using namespace sections;

// Structure id that marks a model slot as not in use; BuildCorrelationModelTable drops such slots.
constexpr double kUnset = -999;

// Three number formats with separate jobs: GeneralNumber for most parameter values, Default also
// for cut-off values, Whole for integer counts. Default does more than display: its text is the
// key under which a cut-off's model and variography are looked up, so changing its format would
// make those lookups miss.
QString GeneralNumber(double value) { return runtime::GeneralNumberText(value); }
QString Default(double value) { return runtime::NumberToText(value); }
QString Whole(long value) { return QString::number(value); }

// One parameterized direction is enough for a variography section; the table then has a row for
// that direction alone.
bool Parameterized(const clsVariographyParameters& p)
{
    return p.MajorDirectionParameterized() || p.MinorDirectionParameterized();
}

// Returns text that is already escaped, so callers pass it to the line writers as it is. The
// cut-off is printed with the same conversion that forms its lookup key, so heading and key agree.
QString IndicatorVariographyHeading(double cutoffValue, const QString& name)
{
    return QStringLiteral("Variography Parameters (IK Cutoff = ") + Escaped(Default(cutoffValue))
           + QStringLiteral(").") + QStringLiteral(" for ") + Escaped(name);
}

// Shared tail of both experimental model writers. It expects an escaped heading and checks nothing
// about the model, so whether a model deserves a section is decided by the caller.
void WriteModelBody(const QString& file, const QString& heading, bool threeD, const clsBasicCorrelationModel& model)
{
    WriteSpacer(file);
    WriteSectionHeading(file, heading);
    WriteSmallLine(file, QString());
    WriteBoldBreakLine(file, QStringLiteral("Nugget = ") + GeneralNumber(model.Nugget()));
    WriteBoldBreakLine(file, QStringLiteral("Model Parameters"));
    TextTable table;
    BuildCorrelationModelTable(threeD, model, table);
    WriteTable(file, table);
}

} // namespace

quillet::IQuillet& ReportWriter()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so every section works through the same writer object and whatever state it holds.
    static quillet::Quillet writer;
    return writer;
}

// For headings and lines only. Text bound for a table cell or table title must be passed raw, or
// it would be escaped twice and show entity codes on the page.
QString Escaped(const QString& text) { return quillet::EscapeHtml(text); }

// Callers pass 0 when a contaminant has no parameters, which lands in the default branch and gives
// an empty name rather than an error. The same codes are compared as bare numbers further down (1,
// 2, 3 and 4), so they must stay in step with this list.
QString InterpolationSchemeName(qint32 scheme)
{
    switch (scheme) {
    case 1: return QStringLiteral("Nearest Neighbor");
    case 2: return QStringLiteral("Inverse Distance");
    case 3: return QStringLiteral("Ordinary Kriging");
    case 4: return QStringLiteral("Indicator Kriging");
    case 5: return QStringLiteral("Natural Neighbor");
    default: return {};
    }
}

void WriteSpacer(const QString& file) { Styled(file, QString(), 2, false, true, true); }
void WriteSectionHeading(const QString& file, const QString& heading) { Styled(file, heading, 3, false, false, true); }
void WriteSmallLine(const QString& file, const QString& text) { Styled(file, text, 2, true, false, true); }
void WriteBoldBreakLine(const QString& file, const QString& text) { Styled(file, text, 3, true, false, true); }
void WritePlainLine(const QString& file, const QString& text) { Styled(file, text, 0, true, false, false); }

void WriteTable(const QString& file, const TextTable& table, const QString& title)
{
    // A default-constructed table that its builder left alone is dropped here. Both bounds must be
    // below 1, so a table with columns but no rows still reaches the writer.
    if (table.UpperRow() < 1 && table.UpperCol() < 1)
        return;
    ReportWriter().MakeTableFromArray(file, title, table);
}

void WriteInterpolationScheme(const QString& file, const ProgramState& s)
{
    const qint32 picture = s.PictureContent;
    // Picture codes that get the scheme line; the range 23 to 31 includes both ends. Any other
    // picture writes nothing, not even the blank line.
    const bool gridded = picture == 8 || picture == 9 || picture == 10 || picture == 13 || picture == 14
                         || picture == 17 || (picture >= 23 && picture <= 31) || picture == 33;
    if (!gridded)
        return;
    Quietly([&] {
        WritePlainLine(file, QString());
        // Both the collection and the entry for the current contaminant may be absent. The label
        // is still written then, with an empty scheme name after it.
        const auto parameters =
            s.GeospatialParameters ? s.GeospatialParameters->Find(Key(s.CurrentContaminantIndex)) : nullptr;
        WritePlainLine(file, QStringLiteral("Interpolation Scheme: ")
                                 + InterpolationSchemeName(parameters ? parameters->ChosenInterpolationScheme() : 0));
        // Picture 10 alone gets this second line, with the volume taken from the program state.
        if (picture == 10)
            WritePlainLine(file, QStringLiteral("Area of Concern Volume = ") + Default(s.AreaToRemediate));
    });
}

void WriteGridSpecifications(bool threeD, double xSize, double ySize, double zSize, const QString& file)
{
    // The third row exists only in 3D; in 2D zSize is ignored and the table stops at row 2.
    TextTable table(threeD ? 3 : 2, 2);
    table(1, 1) = QStringLiteral("X Size");
    table(1, 2) = Default(xSize);
    table(2, 1) = QStringLiteral("Y Size");
    table(2, 2) = Default(ySize);
    if (threeD) {
        table(3, 1) = QStringLiteral("Z Size");
        table(3, 2) = Default(zSize);
    }
    WriteSpacer(file);
    WriteSectionHeading(file, QStringLiteral("Grid Specifications"));
    WriteTable(file, table);
}

// For scheme 1 the table is left as it came in, so a caller should pass a fresh one. Otherwise
// there are 6 rows in 2D and 9 in 3D, plus one for the power under scheme 2: a 3D inverse distance
// set-up gives 10.
void BuildSearchParameterTable(const clsGeospatialParameters& p, TextTable& table, bool threeD)
{
    const qint32 scheme = p.ChosenInterpolationScheme();
    if (scheme == 1)
        return;
    // Rows are gathered first because the table's size is fixed when it is constructed, and the
    // count depends on both dimension and scheme.
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(threeD ? QStringLiteral("Major Radius") : QStringLiteral("Radius"),
                      GeneralNumber(p.SearchRadiusAlongMajorAxis()));
    rows.emplace_back(QStringLiteral("Min Data"), GeneralNumber(p.MinimumData()));
    rows.emplace_back(QStringLiteral("Max Data"), GeneralNumber(p.MaximumData()));
    rows.emplace_back(QStringLiteral("XY Angle"), GeneralNumber(p.MajorAxisHorizontalSearchAngle()));
    rows.emplace_back(QStringLiteral("Minor Radius"), GeneralNumber(p.SearchRadiusAlongMinorAxis()));
    rows.emplace_back(QStringLiteral("Octant"), GeneralNumber(p.Octant()));
    if (threeD) {
        rows.emplace_back(QStringLiteral("Z Angle"), GeneralNumber(p.MajorAxisVerticalSearchAngle()));
        rows.emplace_back(QStringLiteral("Z Radius"), GeneralNumber(p.VerticalSearchRadius()));
        rows.emplace_back(QStringLiteral("Rotation"), GeneralNumber(p.RotationAngleAboutMajorAxis()));
    }
    if (scheme == 2)
        rows.emplace_back(QStringLiteral("Power"), GeneralNumber(p.InverseDistancePower()));
    table = TextTable(int(rows.size()), 2);
    // The table counts from 1 and the vector from 0, so table row 1 takes rows[0].
    for (int r = 1; r <= int(rows.size()); ++r) {
        table(r, 1) = rows[size_t(r - 1)].first;
        table(r, 2) = rows[size_t(r - 1)].second;
    }
}

void WriteGeospatialParameters(const clsGeospatialParameters& parameters, const QString& file, bool threeD,
                               bool usesOnlySelectedData)
{
    // Starts empty on purpose: under scheme 1 it stays empty and WriteTable skips it, leaving the
    // heading and, when it applies, the selected-data line.
    TextTable table;
    BuildSearchParameterTable(parameters, table, threeD);
    WriteSpacer(file);
    WriteSectionHeading(file, QStringLiteral("Geospatial Parameters"));
    if (usesOnlySelectedData)
        Styled(file, QStringLiteral("Using only selected data for geospatial analysis."), 3, true, false, false);
    WriteTable(file, table);
}

// One column of labels, then one column for each structure in use. The labels and the values are
// separate lists matched by position, so a row added to one must be added at the same place in the
// other and to the row count.
void BuildCorrelationModelTable(bool threeD, const clsBasicCorrelationModel& model, TextTable& table)
{
    std::vector<const clsBaseCorrelationModelParameters*> used;
    // The pointers refer to the model's own two structures, so they are good only while the model
    // lives. Skipped slots leave no gap: if only the second is in use, it takes column 2.
    for (const clsBaseCorrelationModelParameters* s : {&model.FirstModel(), &model.SecondModel()}) {
        if (s->StructureId() != qint32(kUnset))
            used.push_back(s);
    }
    // One row for the structure names, three for ranges and yaw, one for the contribution, and in
    // 3D three more: 1 + 3 + 1 = 5, or 8. With no structure in use the table holds the label
    // column alone.
    const int rows = threeD ? 8 : 5;
    table = TextTable(rows, 1 + int(used.size()));
    QStringList labels{QString(), QStringLiteral("Range(major)"), QStringLiteral("Range(minor)"),
                       QStringLiteral("XY Angle(Yaw)")};
    if (threeD)
        labels << QStringLiteral("Z Angle(Pitch)") << QStringLiteral("Z Anisotropy") << QStringLiteral("Rotation(Roll)");
    labels << QStringLiteral("Contribution");
    for (int r = 1; r <= rows; ++r)
        table(r, 1) = labels[r - 1];
    for (int c = 0; c < int(used.size()); ++c) {
        const clsBaseCorrelationModelParameters& s = *used[size_t(c)];
        const qint32 id = s.StructureId();
        // An unknown id leaves the column's name blank, but its values are still filled in below.
        table(1, c + 2) = id == 1 ? QStringLiteral("Spherical")
                          : id == 2 ? QStringLiteral("Exponential")
                          : id == 3 ? QStringLiteral("Gaussian")
                                    : QString();
        QStringList values{GeneralNumber(s.MajorRange()), GeneralNumber(s.MinorRange()), GeneralNumber(s.HorizontalAngle())};
        if (threeD)
            values << GeneralNumber(s.VerticalAngle()) << GeneralNumber(s.ZAnisotropy()) << GeneralNumber(s.RotationAboutMajorAxis());
        values << GeneralNumber(s.Contribution());
        // Row 1 already holds the structure name, so row r takes values[r - 2]; in 2D rows 2 to 5
        // use values 0 to 3.
        for (int r = 2; r <= rows; ++r)
            table(r, c + 2) = values[r - 2];
    }
}

void WriteExperimentalModel(const QString& name, bool threeD, const clsBasicCorrelationModel& model,
                            const QString& file)
{
    if (!model.CompleteModelParameters())
        return;
    // The key "OK" marks the single ordinary kriging model. Any other key is taken as a cut-off
    // and quoted in the heading.
    const QString heading = model.lsCutoffKey() == QStringLiteral("OK")
                                ? QStringLiteral("Experimental Model Parameters for ") + Escaped(name)
                                : QStringLiteral("Experimental Model Parameters for IK Cutoff = ")
                                      + Escaped(model.lsCutoffKey()) + QStringLiteral(" for ") + Escaped(name);
    WriteModelBody(file, heading, threeD, model);
}

void WriteIndicatorExperimentalModels(const QString& name, const clsIndicatorCutoffs& cutoffs, bool threeD,
                                      const colBasicCorrelationModels& models, const QString& file)
{
    Quietly([&] {
        for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs(); ++i) {
            const QString key = Default(cutoffs.CutoffValue(i));
            const auto model = models.BasicModelAssociatedWithCutoffKey(key);
            // This return leaves the whole lambda, not just the current pass. With three cut-offs
            // and no model for the second, only the first gets a section.
            if (!model)
                return;
            WriteModelBody(file,
                           QStringLiteral("Experimental Model Parameters for IK Cutoff = ") + Escaped(key)
                               + QStringLiteral(" for ") + Escaped(name),
                           threeD, *model);
        }
    });
}

// Leaves the table untouched when neither direction is parameterized. Otherwise it has a header
// row plus one or two direction rows, with 7 columns in 2D and 10 in 3D.
void BuildVariographyTable(bool threeD, const clsVariographyParameters& p, TextTable& table)
{
    if (!Parameterized(p))
        return;
    QStringList header{"Lag Number", "Lag Distance", "Lag Tolerance", "Angle", "Tol", "Band"};
    if (threeD)
        header << "ZAngle" << "ZTol" << "ZBand";
    header << "Caption";
    std::vector<QStringList> rows{header};
    if (p.MajorDirectionParameterized()) {
        QStringList row{Whole(p.MajorDirectionLagNumber()), GeneralNumber(p.MajorDirectionLagLength()),
                        GeneralNumber(p.MajorDirectionLagTolerance()), GeneralNumber(p.MajorDirectionHorizontalAngle()),
                        GeneralNumber(p.MajorDirectionHorizontalAngleTolerance()),
                        GeneralNumber(p.MajorDirectionHorizontalBandwidth())};
        // The three vertical values must go in before the caption, because each row is matched to
        // the header by position and the caption is the last column in both layouts.
        if (threeD)
            row << GeneralNumber(p.MajorDirectionZAngle()) << GeneralNumber(p.MajorDirectionZAngleTolerance())
                << GeneralNumber(p.MajorDirectionZBandwidth());
        // Passed unescaped, since the report writer escapes table cells.
        row << p.MajorDirectionCaption();
        rows.push_back(row);
    }
    if (p.MinorDirectionParameterized()) {
        QStringList row{Whole(p.MinorDirectionLagNumber()), GeneralNumber(p.MinorDirectionLagLength()),
                        GeneralNumber(p.MinorDirectionLagTolerance()), GeneralNumber(p.MinorDirectionHorizontalAngle()),
                        GeneralNumber(p.MinorDirectionHorizontalAngleTolerance()),
                        GeneralNumber(p.MinorDirectionHorizontalBandwidth())};
        if (threeD)
            row << GeneralNumber(p.MinorDirectionZAngle()) << GeneralNumber(p.MinorDirectionZAngleTolerance())
                << GeneralNumber(p.MinorDirectionZBandwidth());
        row << p.MinorDirectionCaption();
        rows.push_back(row);
    }
    table = TextTable(int(rows.size()), int(header.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        for (int c = 1; c <= int(header.size()); ++c)
            table(r, c) = rows[size_t(r - 1)][c - 1];
    }
}

void WriteVariography(const QString& name, long cutoffNumber, double cutoffValue, bool threeD,
                      const clsVariographyParameters& parameters, const QString& file)
{
    if (!Parameterized(parameters))
        return;
    // A cut-off number below 1 means there is no cut-off: the plain heading is used and
    // cutoffValue is ignored. WriteVariographyForContaminants passes 0 for both under ordinary
    // kriging.
    const QString heading = cutoffNumber < 1
                                ? QStringLiteral("Variography Parameters  for ") + Escaped(name)
                                : IndicatorVariographyHeading(cutoffValue, name);
    WriteSpacer(file);
    WriteSectionHeading(file, heading);
    WriteSmallLine(file, QString());
    TextTable table;
    BuildVariographyTable(threeD, parameters, table);
    WriteTable(file, table);
}

void WriteIndicatorVariography(const QString& name, const clsIndicatorCutoffs& cutoffs, bool threeD,
                               const colVariographyParameters& parameters, const QString& file)
{
    Quietly([&] {
        for (qint32 i = 1; i <= cutoffs.NumberOfCutoffs(); ++i) {
            const double value = cutoffs.CutoffValue(i);
            const QString heading = IndicatorVariographyHeading(value, name);
            const auto own = parameters.VariographyParametersAssociatedWithAKey(Default(value));
            // A cut-off without usable parameters still gets its heading and "(none)", and the
            // loop goes on, so every cut-off reached is accounted for in the report.
            if (!own || !Parameterized(*own)) {
                Styled(file, heading, 2, false, true, true);
                Styled(file, QStringLiteral("(none)"), 2, false, true, true);
                continue;
            }
            WriteSpacer(file);
            WriteSectionHeading(file, heading);
            WriteSmallLine(file, QString());
            WriteSmallLine(file, QStringLiteral("Parameters"));
            TextTable table;
            BuildVariographyTable(threeD, *own, table);
            WriteTable(file, table);
        }
    });
}

void WriteInterpolationSchemes(const ContaminantList& contaminants, const QString& file,
                               const colGeospatialParameters& parameters, const ProgramState& s)
{
    // The table is written only after the loop has filled it, so a failure while looking up a
    // contaminant leaves no partial table in the report.
    Quietly([&] {
        TextTable table(int(contaminants.size()), 2);
        for (int r = 1; r <= int(contaminants.size()); ++r) {
            const long c = contaminants[size_t(r - 1)];
            // A contaminant without parameters keeps its row, with the name and an empty scheme.
            const auto p = parameters.Find(Key(c));
            table(r, 1) = NameOf(s, c);
            table(r, 2) = InterpolationSchemeName(p ? p->ChosenInterpolationScheme() : 0);
        }
        // An empty list still gives the title and an empty table.
        ReportWriter().MakeTableFromArray(file, QStringLiteral("Interpolation Schemes"), table);
    });
}

void BuildSearchNeighbourhoodTable(const ContaminantList& contaminants, TextTable& table, const ProgramState& s)
{
    const bool threeD = s.ThreeDimensionalFramework;
    QStringList header{"Names", "Major Radius", "ID Power", "Min Data", "Max Data", "XY Angle", "Minor Radius",
                       "Octant"};
    if (threeD)
        header << "Z Angle" << "Z Radius" << "Rotation";
    // Row 1 is the header, so the contaminant at index 0 goes to row 2. There are 8 columns in 2D
    // and 11 in 3D.
    table = TextTable(1 + int(contaminants.size()), int(header.size()));
    for (int c = 1; c <= int(header.size()); ++c)
        table(1, c) = header[c - 1];
    for (int r = 2; r <= table.UpperRow(); ++r) {
        const long c = contaminants[size_t(r - 2)];
        table(r, 1) = NameOf(s, c);
        const auto p = s.GeospatialParameters ? s.GeospatialParameters->Find(Key(c)) : nullptr;
        // The row stays with just the name filled in, so the table still lists every contaminant
        // it was given.
        if (!p)
            continue;
        QStringList values{Default(p->SearchRadiusAlongMajorAxis()), Default(p->InverseDistancePower()),
                           Whole(p->MinimumData()), Whole(p->MaximumData()),
                           Default(p->MajorAxisHorizontalSearchAngle()), Default(p->SearchRadiusAlongMinorAxis()),
                           Whole(p->Octant())};
        if (threeD)
            values << Default(p->MajorAxisVerticalSearchAngle()) << Default(p->VerticalSearchRadius())
                   << Default(p->RotationAngleAboutMajorAxis());
        // Column 1 holds the name, so value 0 goes to column 2. The values must keep the header's
        // order.
        for (int k = 0; k < values.size(); ++k)
            table(r, k + 2) = values[k];
    }
}

void WriteExperimentalModelsForContaminants(const ContaminantList& contaminants, const QString& file,
                                            const colStructuralModels& models, const colIndicatorCutoffs& cutoffs,
                                            const ProgramState& s)
{
    const bool threeD = s.ThreeDimensionalFramework;
    // The scheme comes from the program state here, whereas WriteVariographyForContaminants reads
    // it from the collection passed to it. Missing parameters give 0, which matches neither pass.
    auto scheme = [&](long c) {
        const auto p = s.GeospatialParameters ? s.GeospatialParameters->Find(Key(c)) : nullptr;
        return p ? p->ChosenInterpolationScheme() : 0;
    };
    // Two passes over the same list put ordinary kriging models ahead of indicator ones whatever
    // the list order. If the first contaminant has scheme 4 and the second scheme 3, the second is
    // written first.
    for (long c : contaminants) {
        if (scheme(c) != 3 || !models.Contains(Key(c)))
            continue;
        // Wrapped for each contaminant separately, so one that fails does not stop those after it.
        Quietly([&] {
            const auto model = models.Item(Key(c))->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey("OK");
            if (model)
                WriteExperimentalModel(NameOf(s, c), threeD, *model, file);
        });
    }
    for (long c : contaminants) {
        if (scheme(c) != 4 || !models.Contains(Key(c)))
            continue;
        const auto set = cutoffs.Find(Key(c));
        if (set)
            WriteIndicatorExperimentalModels(NameOf(s, c), *set, threeD,
                                             models.Item(Key(c))->BasicCorrelationModels(), file);
    }
}

void WriteVariographyForContaminants(const ContaminantList& contaminants, const QString& file,
                                     const colGeospatialParameters& parameters, const ProgramState& s)
{
    const bool threeD = s.ThreeDimensionalFramework;
    auto scheme = [&](long c) {
        const auto p = parameters.Find(Key(c));
        return p ? p->ChosenInterpolationScheme() : 0;
    };
    // The return type is spelled out because the branches return nullptr and a shared pointer,
    // from which a lambda cannot deduce one type. Null means the contaminant has no variography
    // set.
    auto collectionOf = [&](long c) -> std::shared_ptr<colVariographyParameters> {
        if (!s.VariographyParameterSets || !s.VariographyParameterSets->Contains(Key(c)))
            return nullptr;
        return s.VariographyParameterSets->Item(Key(c))->VariographyParameterCollection();
    };
    // Same order as for the models: scheme 3 first, then scheme 4. Contaminants with another
    // scheme, or with no parameters, write nothing.
    for (long c : contaminants) {
        if (scheme(c) != 3)
            continue;
        Quietly([&] {
            const auto collection = collectionOf(c);
            const auto own = collection ? collection->VariographyParametersAssociatedWithAKey("OK") : nullptr;
            if (own)
                WriteVariography(NameOf(s, c), 0, 0, threeD, *own, file);
        });
    }
    for (long c : contaminants) {
        if (scheme(c) != 4)
            continue;
        Quietly([&] {
            const auto collection = collectionOf(c);
            const auto set = s.IndicatorCutoffs ? s.IndicatorCutoffs->Find(Key(c)) : nullptr;
            // Both are needed: the cut-offs supply the keys and the collection is searched with
            // them. If either is absent the contaminant is passed over without a heading.
            if (collection && set)
                WriteIndicatorVariography(NameOf(s, c), *set, threeD, *collection, file);
        });
    }
}

} // namespace modHTMLDocumenter
