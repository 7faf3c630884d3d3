#pragma once

// What the four benchmark result windows hold without their widgets: per medium the window's
// texts, its benchmark boxes (each captioned exactly as a benchmark field of the medium's
// table) and where they stand; which fields a set of ticked boxes shows; the grid of a display
// mode; and the reading of a site constant typed into a box.

#include "ecological/benchmarks/modBenchmarkGrids.h"
#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/GridContents.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ecological {

// 0 until a display is opened.
enum class BenchmarkDisplay { None = 0, Values = 1, Ratios = 2, Screens = 3 };

struct BenchmarkBox {
    const char* caption;  // the benchmark field's name
    const char* tooltip;  // empty for none
    int left;             // in twips inside the benchmark frame
    int top;
};

struct BenchmarkWindowLayout {
    qint32 media;
    const char* formName;
    const char* boxName;       // the object name of box i is this followed by "_" and i
    const char* frameCaption;
    int width, height;         // of the window, in twips
    int frameWidth, frameHeight;
    const char* valuesCaption;
    const char* ratiosCaption;
    const char* screensCaption;
    const char* csvName;
    const char* reportTitle;
    const char* noReport;      // said by "AddToReport" when no report was handed over
    // The sources a window of this make is known to show, with their tool tips and places.
    std::vector<BenchmarkBox> boxes;
    // The column of "Ecological Benchmark Hierarchies" that lists the medium's sources.
    const char* choicesColumn;

    QString Caption(BenchmarkDisplay display) const;
};

// The layout of a medium's window (1, 2, 4, 5); null for any other code.
const BenchmarkWindowLayout* BenchmarkWindowLayoutOf(qint32 media);

// The soil TRV window's layout: the same make, its boxes captioned as TRV columns of the soil
// benchmark table, its values display captioned "Soil Ecological TRV Retrieval (mg/kg)".
const BenchmarkWindowLayout& SoilTRVWindowLayout();

// A box as a window shows it: a benchmark column, its tool tip (empty for none) and its place in
// twips inside the benchmark frame.
struct ShownBenchmarkBox {
    QString caption;
    QString tooltip;
    int left = 0;
    int top = 0;
};

struct BenchmarkBoxPlan {
    std::vector<ShownBenchmarkBox> boxes;
    int frameHeight = 0;  // in twips
};

// The boxes of a window over a database: one per benchmark column of the medium's table that
// holds a value (a number above 0) in some row, in the table's column order. The medium's columns
// are those its sources column of "Ecological Benchmark Hierarchies" lists and those the layout
// knows. Without a database, the layout's boxes as they stand.
BenchmarkBoxPlan PlanBenchmarkBoxes(const BenchmarkWindowLayout& layout, dao::Database* database);

// "Analyte" at position 0, then the captions of the ticked boxes in ascending box index.
runtime::Array1<QString> ShownFieldList(const std::vector<ShownBenchmarkBox>& boxes, const std::vector<bool>& ticked);

// The grid of a display: the medium's value, ratio or screen builder with one fixed row and one
// (values) or three (ratios, screens) fixed columns. Display None leaves the grid alone.
void BuildBenchmarkDisplay(BenchmarkDisplay display, qint32 media, const runtime::TextMeasure& measure,
                           dao::Database* database, dao::Recordset& records,
                           const runtime::Array1<double>& concentrations, const runtime::Array1<QString>& analytes,
                           const runtime::Array1<QString>& fieldsToShow, const modBenchmarkGrids::SiteConditions& site,
                           runtime::GridContents& grid);

// Why cells of a display are empty: one line per analyte of the records whose row holds no value
// (Null or an empty text) in a shown benchmark column, naming the medium's benchmark table and
// those columns. Empty when every shown cell has a value. Leaves the records past their last.
QStringList EmptyBenchmarkNotes(qint32 media, dao::Recordset& records, const runtime::Array1<QString>& fieldsToShow);

// The analytes asked for that the records hold no row of, each once, in the order asked: the
// medium's benchmark table holds no benchmark of them, so no window can show one. A row is
// found as the selection finds it, by the name with letter case aside. Leaves the records past
// their last.
QStringList AnalytesWithoutBenchmark(const runtime::Array1<QString>& analytes, dao::Recordset& records);

// The notes' line for each of them, naming the medium and its benchmark table.
QStringList NoBenchmarkNotes(qint32 media, const QStringList& withoutBenchmark);

// What a display says in place of its table when none of the analytes asked for has a benchmark.
QString NoBenchmarkStatement(BenchmarkDisplay display, qint32 media, const QStringList& withoutBenchmark);

// What a site constant that is no number stands as: a box left empty or holding a word, and a
// stored row without a number. Every range check refuses it, so it gets the check's message and
// its default like any value out of range, never a silent 0.
inline constexpr double kSiteConstantNotANumber = -1;

// A site constant typed into a box: its number, or kSiteConstantNotANumber.
double SiteConstantFromText(const QString& text);

// How a number stands in a site-constant box: 100, 7.8, 0.01.
QString SiteConstantText(double value);

// The five site constants as the physical-parameter editor holds them.
struct PhysicalParameters {
    qint32 waterType = 0;
    double hardness = 0;
    double pH = 0;
    double organicCarbonSediment = 0;
    double organicCarbonSoil = 0;
};

// The editor's boxes as the user left them.
struct PhysicalParameterEntries {
    bool dissolved = false;
    QString hardness;
    QString pH;
    QString organicCarbonSediment;
    QString organicCarbonSoil;
};

// OK of the editor: each box in the order hardness, pH, sediment and soil organic carbon goes
// through its range check (a box that is no number counts as out of range), the result into
// the member; the water type from the option. True when every box held exactly its accepted
// value, so the editor may close; otherwise the boxes are to show the members.
bool ApplyPhysicalParameterEntries(const PhysicalParameterEntries& entries, PhysicalParameters& members);

// The boxes showing the members.
PhysicalParameterEntries EntriesOf(const PhysicalParameters& members);

// The editor's output table: "Parameter", "Value", "Units" and a row per constant, the values
// as the boxes stand; each column 1.25 times as wide as its widest text.
void FillPhysicalParameterTable(const PhysicalParameterEntries& entries, const runtime::TextMeasure& measure,
                                runtime::GridContents& grid);

}  // namespace ecological
