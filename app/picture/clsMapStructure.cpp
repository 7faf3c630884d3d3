/*
 * Holds the state behind one map picture and enforces the rules that plain fields could not. Scale
 * setters store a value and pass it to the drawing surface. Count setters size the arrays that
 * element accessors then read and write, so a count has to come before its elements. Those
 * accessors go through a shared bounds check or an offset function, and a bad index throws before
 * anything is touched. The two plot limits feed one cached range, which is kept away from exact
 * zero.
 */
#include "app/picture/clsMapStructure.h"

#include "platform/runtime/RuntimeFault.h"

#include <cstdint>
#include <limits>

namespace graphics {

namespace {

// Replaces a range of exactly 0, which arises when both plot limits are equal, so that dividing by
// the range stays defined.
constexpr double kSmallestRange = 1E-11;
constexpr long kDataColumns = 7;     // 0..6
constexpr long kNewDataColumns = 4;  // 0..3

[[noreturn]] void SubscriptOutOfRange()
{
    throw RuntimeFault(RuntimeFault::SubscriptOutOfRange,
                       RuntimeFault::StandardDescription(RuntimeFault::SubscriptOutOfRange));
}

void CheckCount(qint32 value)
{
    // Zero passes: the arrays then keep just row 0.
    if (value < 0)
        SubscriptOutOfRange();
}

template <class T>
void CheckIndex(const runtime::Array1<T>& array, long i)
{
    // The allocation test comes first so that the bounds are read only from an array that has
    // them.
    if (!array.IsAllocated() || i < array.LBound() || i > array.UBound())
        SubscriptOutOfRange();
}

} // namespace

clsMapStructure::clsMapStructure()
{
    // Gives the labels an element 0 from the start, so the later ReDimPreserve works on an
    // existing array.
    m_labelInformation.ReDim(0, 0);
}

// ---- Coordinate system ----

void clsMapStructure::setScaleLeft(double value)
{
    m_scaleLeft = value;
    if (!m_pictureBox)
        throw RuntimeFault(RuntimeFault::ObjectNotSet, RuntimeFault::StandardDescription(RuntimeFault::ObjectNotSet));
    m_pictureBox->setScaleLeft(value);
}

void clsMapStructure::setScaletop(double value)
{
    m_scaleTop = value;
    if (!m_pictureBox)
        throw RuntimeFault(RuntimeFault::ObjectNotSet, RuntimeFault::StandardDescription(RuntimeFault::ObjectNotSet));
    m_pictureBox->setScaleTop(value);
}

void clsMapStructure::setScaleWidth(double value)
{
    m_scaleWidth = value;
    if (!m_pictureBox)
        return;
    try {
        // Only exceptions derived from std::exception are swallowed here; anything else still
        // reaches the caller.
        m_pictureBox->setScaleWidth(value);
    } catch (const std::exception&) {
        // A surface may refuse a width (0 on a picture box); the structure keeps what it was told.
    }
}

void clsMapStructure::setScaleHeight(double value)
{
    m_scaleHeight = value;
    if (!m_pictureBox)
        return;
    try {
        m_pictureBox->setScaleHeight(value);
    } catch (const std::exception&) {
        // As for the width.
    }
}

// ---- Block grid ----

void clsMapStructure::setNumberOfHorizontalBlocks(qint32 value)
{
    m_horizontalBlocks = value;
    ReDimBlocks();
}

void clsMapStructure::setNumberOfVerticalBlocks(qint32 value)
{
    m_verticalBlocks = value;
    ReDimBlocks();
}

void clsMapStructure::ReDimBlocks()
{
    // Multiplied in 64 bits so the range test sees the true product: 50000 x 50000 is 2500000000,
    // which a 32-bit result could not hold.
    const std::int64_t product = std::int64_t(m_horizontalBlocks) * std::int64_t(m_verticalBlocks);
    if (product > std::numeric_limits<qint32>::max() || product < std::numeric_limits<qint32>::min())
        throw RuntimeFault(RuntimeFault::Overflow, RuntimeFault::StandardDescription(RuntimeFault::Overflow));
    if (product < 0)
        SubscriptOutOfRange();
    // Runs after either count changes. With counts starting at 0, setting 20 columns gives bounds
    // 0..0, and then setting 10 rows gives 0..200.
    m_blockValue.ReDim(0, long(product));
    m_includeTheBlock.ReDim(0, long(product));
}

double clsMapStructure::BlockValue(long i) const
{
    CheckIndex(m_blockValue, i);
    return m_blockValue(i);
}

void clsMapStructure::setBlockValue(long i, double value)
{
    CheckIndex(m_blockValue, i);
    m_blockValue(i) = value;
}

bool clsMapStructure::IncludeTheBlock(long i) const
{
    CheckIndex(m_includeTheBlock, i);
    return m_includeTheBlock(i);
}

void clsMapStructure::setIncludeTheBlock(long i, bool value)
{
    CheckIndex(m_includeTheBlock, i);
    m_includeTheBlock(i) = value;
}

// ---- Posted data ----

void clsMapStructure::setNumberOfData(qint32 value)
{
    // Checked before anything is stored, so a rejected count leaves the previous data and labels
    // in place.
    CheckCount(value);
    m_numberOfData = value;
    // Row 0 is allocated as well, so a count of 3 gives 4 rows of 7, or 28 zeros.
    m_dataStructure.assign(std::size_t(value + 1) * kDataColumns, 0.0);
    m_dataDimensioned = true;
    m_labelInformation.ReDimPreserve(value);
}

std::size_t clsMapStructure::DataOffset(long i, long j) const
{
    // The flag matters because the count starts at 0: without it, row 0 would pass the test while
    // the vector is still empty.
    if (!m_dataDimensioned || i < 0 || i > m_numberOfData || j < 0 || j >= kDataColumns)
        SubscriptOutOfRange();
    // Rows lie one after another, so point 2, column 4 is element 2 x 7 + 4 = 18.
    return std::size_t(i) * kDataColumns + std::size_t(j);
}

double clsMapStructure::DataStructure(long i, long j) const
{
    return m_dataStructure[DataOffset(i, j)];
}

void clsMapStructure::setDataStructure(long i, long j, double value)
{
    m_dataStructure[DataOffset(i, j)] = value;
}

QString clsMapStructure::LabelInformation(long i) const
{
    CheckIndex(m_labelInformation, i);
    return m_labelInformation(i);
}

void clsMapStructure::setLabelInformation(long i, const QString& value)
{
    CheckIndex(m_labelInformation, i);
    m_labelInformation(i) = value;
}

// ---- New sample locations ----

void clsMapStructure::setNumberOfNewSamples(qint32 value)
{
    CheckCount(value);
    m_numberOfNewSamples = value;
    m_newDataStructure.assign(std::size_t(value + 1) * kNewDataColumns, 0.0);
    m_newDataDimensioned = true;
}

std::size_t clsMapStructure::NewDataOffset(long i, long j) const
{
    if (!m_newDataDimensioned || i < 0 || i > m_numberOfNewSamples || j < 0 || j >= kNewDataColumns)
        SubscriptOutOfRange();
    // Same row layout with a stride of 4: location 2, column 3 is element 11.
    return std::size_t(i) * kNewDataColumns + std::size_t(j);
}

double clsMapStructure::NewDataStructure(long i, long j) const
{
    return m_newDataStructure[NewDataOffset(i, j)];
}

void clsMapStructure::setNewDataStructure(long i, long j, double value)
{
    m_newDataStructure[NewDataOffset(i, j)] = value;
}

// ---- Value range ----

void clsMapStructure::setDataPlotMinimum(double value)
{
    m_dataPlotMinimum = value;
    // Uses whatever maximum is stored now. Setting minimum 5 while the maximum is still 0 gives -5
    // until the maximum follows.
    m_dataPlotRange = m_dataPlotMaximum - m_dataPlotMinimum;
    if (m_dataPlotRange == 0)
        m_dataPlotRange = kSmallestRange;
}

void clsMapStructure::setDataPlotMaximum(double value)
{
    m_dataPlotMaximum = value;
    m_dataPlotRange = m_dataPlotMaximum - m_dataPlotMinimum;
    if (m_dataPlotRange == 0)
        m_dataPlotRange = kSmallestRange;
}

double clsMapStructure::DataPlotRange() const
{
    // Covers a read before either limit was set, when the field still holds its initial 0; the
    // field is mutable so this const method can store the replacement.
    if (m_dataPlotRange == 0)
        m_dataPlotRange = kSmallestRange;
    return m_dataPlotRange;
}

} // namespace graphics
