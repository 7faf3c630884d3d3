#pragma once

// The professional-judgement family, window-free half: the entry checks and painting rules of
// the judgement data sets.

#include "app/picture/clsLegend.h"
#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/workspace/lifecycle/modProfessionalJudgmentData.h"
#include "app/workspace/tables/modDatabaseOperations_PriorStorage.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// The rules of the professional-judgement windows that need no widget: the entry checks of
// the new-data-set dialog, the painting window's classes, legends, brush ranges and value
// setting.
namespace uilogic {

// ---- New-data-set dialog.

// The texts of the dialog's boxes as typed.
struct NewDataSetTexts {
    QString Name;
    QString Threshold;
    QString MinimumEasting, MaximumEasting;
    QString MinimumNorthing, MaximumNorthing;
    QString MinimumDepth, MaximumDepth;
    QString EastingResolution, NorthingResolution, DepthResolution;
};

// The first failing rule: its message and the name of the box to focus; ok when none fails.
struct EntryCheck {
    bool ok = true;
    QString message;
    QString focus;
};

// A non-empty text that reads as a number.
bool EntryIsNumeric(const QString& text);

// The eighteen entry rules in order, with the characters a name may not hold after the
// length rule, then the limit on the number of blocks.
EntryCheck CheckTheEntries(const NewDataSetTexts& texts);

// ---- The hard-data lists of both judgement dialogs.

// An entry of a list: its caption and the medium or contaminant index behind it.
struct ListEntry {
    QString caption;
    long id = 0;
};

// "None Yet" (medium 0), then the full name of every available medium but 8, in code order.
std::vector<ListEntry> HardDataMediaEntries(const modProfessionalJudgmentData::HardDataChoices& choices);
// The included contaminants of the medium in its own order; "Not Used" (0) alone for
// medium 0 or a medium without an included contaminant, and then the list is disabled.
std::vector<ListEntry> HardDataContaminantEntries(const modProfessionalJudgmentData::HardDataChoices& choices,
                                                  long medium, bool& enabled);
// The medium whose list holds the contaminant; 0 when none does.
long MediumOfHardData(const modProfessionalJudgmentData::HardDataChoices& choices, long contaminant);

// ---- Painting window.

inline constexpr double kUnpaintedValue = -1E+20;

struct PaintClass {
    const char* caption;
    double value;  // stored in the grid
    int red, green, blue;
    bool windowBackground;  // painted in the window's background colour
};

// Probability classes 0..11 and certainty classes 0..3.
const std::array<PaintClass, 12>& ProbabilityClasses();
const std::array<PaintClass, 4>& CertaintyClasses();
// Brush captions 0..2.
const std::array<const char*, 3>& BrushSizeCaptions();

// The categorical legends the two maps are coloured with.
std::shared_ptr<graphics::clsLegend> DevelopLegendForProbability();
std::shared_ptr<graphics::clsLegend> DevelopLegendForUncertainty();

// A block range, columns and rows 1-based; all 0 when the point lies outside the grid.
struct BlockRange {
    long ColumnStart = 0, ColumnEnd = 0, RowStart = 0, RowEnd = 0;
    bool Empty() const { return ColumnStart < 1 || RowStart < 1; }
};

// The blocks under (x, y) for brush 0 (1 block), 1 (3 x 3) or 2 (4 x 4 from two before).
BlockRange DetermineRowAndColumnIDs(const clsGeospatialParameters& grid, double x, double y, long brushSize);

// Every block of the range in layer z takes the value; an empty range changes nothing.
void UpdateTheProbabilityValue(long z, const BlockRange& range, PriorBlockGrid& probabilities, double value);
void UpdateTheStandardDeviationValue(long z, const BlockRange& range, PriorBlockGrid& standardDeviations,
                                     double value);

// The rectangle a range is painted as, in site units (left, bottom, width, height).
struct SiteRect {
    double left = 0, bottom = 0, width = 0, height = 0;
};
SiteRect BoxOfRange(const clsGeospatialParameters& grid, const BlockRange& range);

// The brush outline over the range: full brush size even where the range is cut at the
// grid's edge; its left edge at the range's first column, its top at the upper edge of the
// range's last row.
struct BrushOutline {
    double left = 0, top = 0, width = 0, height = 0;
};
BrushOutline BrushOutlineOf(const clsGeospatialParameters& grid, const BlockRange& range, long brushSize);

} // namespace uilogic
