#include "app/ui/logic/judgement/ProfessionalJudgmentRules.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace uilogic {

namespace {

bool IsWhole(const QString& text)
{
    double value = 0;
    return runtime::TryParseNumber(text, value) && std::floor(value) == value;
}

double Number(const QString& text)
{
    double value = 0;
    runtime::TryParseNumber(text, value);
    return value;
}

bool NameCanNameATable(const QString& name)
{
    if (name.at(0).isSpace())
        return false;
    for (QChar c : name)
        if (c.unicode() < 32 || QStringLiteral(".!`[]").contains(c))
            return false;
    return true;
}

EntryCheck Fail(const char* message, const char* focus)
{
    return {false, QString::fromLatin1(message), QString::fromLatin1(focus)};
}

// The 1-based block holding coordinate v: a point on a boundary belongs to the lower block;
// 0 outside.
long BlockIndex(double v, double begin, double size, long count)
{
    if (v < begin || size <= 0)
        return 0;
    const double n = std::ceil((v - begin) / size);
    long block = std::max(1L, long(std::min(n, double(count) + 1)));
    // Rounding of (v - begin) / size must not move a boundary point into the next block.
    while (block > 1 && begin + double(block - 1) * size >= v)
        --block;
    while (block <= count && begin + double(block) * size < v)
        ++block;
    return block <= count ? block : 0;
}

void SetRange(long z, const BlockRange& range, PriorBlockGrid& grid, double value)
{
    if (range.Empty())
        return;
    for (long c = range.ColumnStart; c <= range.ColumnEnd; ++c)
        for (long r = range.RowStart; r <= range.RowEnd; ++r)
            grid(qint32(c), qint32(r), qint32(z)) = value;
}

} // namespace

bool EntryIsNumeric(const QString& text)
{
    double value = 0;
    return !text.isEmpty() && runtime::TryParseNumber(text, value);
}

EntryCheck CheckTheEntries(const NewDataSetTexts& t)
{
    if (t.Name.isEmpty())
        return Fail("You must enter a valid name.", "txtName");
    if (t.Name.size() > 40)
        return Fail("Name cannot exceed 40 characters.", "txtName");
    // The name also names the data set's storage table, and a table name may not hold these.
    if (!NameCanNameATable(t.Name))
        return Fail("The name cannot begin with a blank or contain any of the characters . ! ` [ ]", "txtName");
    if (!EntryIsNumeric(t.MaximumDepth))
        return Fail("Invalid maximum depth value.", "txtMaximumDepth");
    if (!EntryIsNumeric(t.MaximumEasting))
        return Fail("Invalid maximum easting value.", "txtMaximumEasting");
    if (!EntryIsNumeric(t.MaximumNorthing))
        return Fail("Invalid maximum northing value.", "txtMaximumNorthing");
    if (!EntryIsNumeric(t.MinimumDepth))
        return Fail("Invalid minimum depth value.", "txtMinimumDepth");
    if (!EntryIsNumeric(t.MinimumEasting))
        return Fail("Invalid minimum easting value.", "txtMinimumEasting");
    if (!EntryIsNumeric(t.MinimumNorthing))
        return Fail("Invalid minimum northing value.", "txtMinimumNorthing");
    if (!EntryIsNumeric(t.Threshold))
        return Fail("Invalid threshold value.", "txtThreshold");
    if (!EntryIsNumeric(t.NorthingResolution) || !IsWhole(t.NorthingResolution))
        return Fail("Invalid number for northing resolution.", "txtNorthingResolution");
    if (!EntryIsNumeric(t.EastingResolution) || !IsWhole(t.EastingResolution))
        return Fail("Invalid number for easting resolution.", "txtEastingResolution");
    if (!EntryIsNumeric(t.DepthResolution) || !IsWhole(t.DepthResolution))
        return Fail("Invalid number for depth resolution.", "txtDepthResolution");
    const double nx = Number(t.EastingResolution), ny = Number(t.NorthingResolution), nz = Number(t.DepthResolution);
    if (!(ny > 0))
        return Fail("Invalid number for northing resolution.", "txtNorthingResolution");
    if (!(nz > 0))
        return Fail("Invalid number for depth resolution.", "txtDepthResolution");
    if (!(nx > 0))
        return Fail("Invalid number for easting resolution.", "txtEastingResolution");
    if (Number(t.MinimumDepth) > Number(t.MaximumDepth))
        return Fail("Maximum Depth must be greater than or equal to Minimum Depth.", "txtMaximumDepth");
    if (!(Number(t.MinimumEasting) < Number(t.MaximumEasting)))
        return Fail("Maximum Easting must be greater than Minimum Easting.", "txtMaximumEasting");
    if (!(Number(t.MinimumNorthing) < Number(t.MaximumNorthing)))
        return Fail("Maximum Northing must be greater than Minimum Northing.", "txtMaximumNorthing");
    // The blocks are numbered by a Long: a grid beyond its range could be neither stored nor held.
    if (nx * ny * nz > double(std::numeric_limits<qint32>::max()))
        return Fail("The grid has too many blocks.", "txtEastingResolution");
    return {};
}

namespace {

long MediumCount(const modProfessionalJudgmentData::HardDataChoices& c, long medium)
{
    if (!c.NumberOfMediaContaminants || medium < c.NumberOfMediaContaminants->LBound() ||
        medium > c.NumberOfMediaContaminants->UBound() || !c.MediaTypeContaminantArray ||
        !c.MediaTypeContaminantArray->IsAllocated())
        return 0;
    return std::min((*c.NumberOfMediaContaminants)(medium), c.MediaTypeContaminantArray->UBoundPosition());
}

bool Included(const modProfessionalJudgmentData::HardDataChoices& c, long index)
{
    return c.ContaminantIsIncluded && index >= c.ContaminantIsIncluded->LBound() &&
           index <= c.ContaminantIsIncluded->UBound() && (*c.ContaminantIsIncluded)(index);
}

} // namespace

std::vector<ListEntry> HardDataMediaEntries(const modProfessionalJudgmentData::HardDataChoices& c)
{
    std::vector<ListEntry> entries{{QStringLiteral("None Yet"), 0}};
    if (!c.Media)
        return entries;
    for (qint32 m = 1; m <= 9; ++m)
        if (m != modProfessionalJudgmentData::kProfessionalJudgmentMedium && c.Media->MediaIsAvailable(m))
            entries.push_back({c.Media->FullMediaName(m), m});
    return entries;
}

std::vector<ListEntry> HardDataContaminantEntries(const modProfessionalJudgmentData::HardDataChoices& c, long medium,
                                                  bool& enabled)
{
    std::vector<ListEntry> entries;
    if (medium > 0 && c.ContaminantNames) {
        const long count = MediumCount(c, medium);
        for (long k = 1; k <= count; ++k) {
            const long index = (*c.MediaTypeContaminantArray)(k, medium);
            if (Included(c, index) && index <= c.ContaminantNames->UBound())
                entries.push_back({(*c.ContaminantNames)(index), index});
        }
    }
    enabled = !entries.empty();
    if (entries.empty())
        entries.push_back({QStringLiteral("Not Used"), 0});
    return entries;
}

long MediumOfHardData(const modProfessionalJudgmentData::HardDataChoices& c, long contaminant)
{
    if (contaminant <= 0)
        return 0;
    for (long m = 1; m <= 9; ++m) {
        if (m == modProfessionalJudgmentData::kProfessionalJudgmentMedium)
            continue;
        const long count = MediumCount(c, m);
        for (long k = 1; k <= count; ++k)
            if ((*c.MediaTypeContaminantArray)(k, m) == contaminant)
                return m;
    }
    return 0;
}

const std::array<PaintClass, 12>& ProbabilityClasses()
{
    static const std::array<PaintClass, 12> classes = {{
        {"<.1", 0.01, 0, 0, 192, false},
        {".1", 0.1, 0, 0, 255, false},
        {".2", 0.2, 128, 128, 255, false},
        {".3", 0.3, 0, 128, 0, false},
        {".4", 0.4, 0, 192, 0, false},
        {".5", 0.5, 0, 255, 0, false},
        {".6", 0.6, 255, 255, 128, false},
        {".7", 0.7, 255, 255, 0, false},
        {".8", 0.8, 255, 192, 128, false},
        {".9", 0.9, 255, 128, 0, false},
        {">.9", 0.99, 255, 0, 0, false},
        {"Erase", kUnpaintedValue, 255, 255, 255, true},
    }};
    return classes;
}

const std::array<PaintClass, 4>& CertaintyClasses()
{
    static const std::array<PaintClass, 4> classes = {{
        {"Erase", kUnpaintedValue, 255, 255, 255, true},
        {"Certain", 0.1, 0, 0, 192, false},
        {"Confident", 0.2, 0, 255, 0, false},
        {"Uncertain", 0.3, 255, 0, 0, false},
    }};
    return classes;
}

const std::array<const char*, 3>& BrushSizeCaptions()
{
    static const std::array<const char*, 3> captions = {"1x1", "2x2", "4x4"};
    return captions;
}

std::shared_ptr<graphics::clsLegend> DevelopLegendForProbability()
{
    auto legend = std::make_shared<graphics::clsLegend>();
    legend->setNumberOfCategories(12);
    for (int i = 1; i <= 11; ++i) {
        const PaintClass& c = ProbabilityClasses()[std::size_t(i - 1)];
        legend->setCategoryColor(i, graphics::RGBNumber(c.red, c.green, c.blue));
        legend->setCategoryThreshold(i, c.value - 1E-10);
    }
    legend->setCategoryColor(12, graphics::RGBNumber(255, 255, 255));
    legend->setCategoryThreshold(12, 2);
    legend->setVirtualCategoryTop(1);
    legend->setStyle(graphics::LS_CATEGORICAL);
    return legend;
}

std::shared_ptr<graphics::clsLegend> DevelopLegendForUncertainty()
{
    auto legend = std::make_shared<graphics::clsLegend>();
    legend->setNumberOfCategories(4);
    for (int i = 1; i <= 3; ++i) {
        const PaintClass& c = CertaintyClasses()[std::size_t(i)];
        legend->setCategoryColor(i, graphics::RGBNumber(c.red, c.green, c.blue));
        legend->setCategoryThreshold(i, c.value - 1E-10);
    }
    legend->setCategoryColor(4, graphics::RGBNumber(255, 255, 255));
    legend->setCategoryThreshold(4, 1);
    legend->setVirtualCategoryTop(1);
    legend->setStyle(graphics::LS_CATEGORICAL);
    return legend;
}

BlockRange DetermineRowAndColumnIDs(const clsGeospatialParameters& grid, double x, double y, long brushSize)
{
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    const long n = BlockIndex(x, grid.XBegin(), grid.XSize(), nx);
    const long m = BlockIndex(y, grid.yBegin(), grid.YSize(), ny);
    if (n < 1 || m < 1)
        return {};
    BlockRange r;
    switch (brushSize) {
    case 1:
        r = {std::max(n - 1, 1L), std::min(n + 1, nx), std::max(m - 1, 1L), std::min(m + 1, ny)};
        break;
    case 2: {
        const long c1 = std::max(n - 2, 1L), r1 = std::max(m - 2, 1L);
        r = {c1, std::min(c1 + 3, nx), r1, std::min(r1 + 3, ny)};
        break;
    }
    default:
        r = {n, n, m, m};
    }
    return r;
}

void UpdateTheProbabilityValue(long z, const BlockRange& range, PriorBlockGrid& probabilities, double value)
{
    SetRange(z, range, probabilities, value);
}

void UpdateTheStandardDeviationValue(long z, const BlockRange& range, PriorBlockGrid& standardDeviations, double value)
{
    SetRange(z, range, standardDeviations, value);
}

SiteRect BoxOfRange(const clsGeospatialParameters& grid, const BlockRange& range)
{
    if (range.Empty())
        return {};
    return {grid.XBegin() + double(range.ColumnStart - 1) * grid.XSize(),
            grid.yBegin() + double(range.RowStart - 1) * grid.YSize(),
            double(range.ColumnEnd - range.ColumnStart + 1) * grid.XSize(),
            double(range.RowEnd - range.RowStart + 1) * grid.YSize()};
}

BrushOutline BrushOutlineOf(const clsGeospatialParameters& grid, const BlockRange& range, long brushSize)
{
    const double blocks = brushSize == 1 ? 3 : brushSize == 2 ? 4 : 1;
    return {grid.XBegin() + double(range.ColumnStart - 1) * grid.XSize(),
            grid.yBegin() + double(range.RowEnd) * grid.YSize(), blocks * grid.XSize(), blocks * grid.YSize()};
}

} // namespace uilogic
