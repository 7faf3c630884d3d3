#include "app/modelling/parameters/modModeling.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Progress.h"

#include <QDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace modModeling {

QString OrdinaryKrigingKey()
{
    return QStringLiteral("OK");
}

QString CutoffKey(double cutoffValue)
{
    return runtime::NumberToText(cutoffValue);
}

QString PlaceholderCutoffKey()
{
    return CutoffKey(NoValueMarker);
}

bool IsUserDefinedAnalysis(qint32 analysisNumber)
{
    return analysisNumber != 1 && analysisNumber != 2 && analysisNumber != 3;
}

QString RemoveApostrophes(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char('\''));
    return result;
}

namespace {

double NumericValue(const QVariant& value)
{
    if (value.typeId() == QMetaType::Nullptr)
        throw RuntimeFault::Standard(RuntimeFault::InvalidUseOfNull);
    if (value.typeId() == QMetaType::QString) {
        double number = 0;
        if (!runtime::TryParseNumber(value.toString(), number))
            throw RuntimeFault::Standard(RuntimeFault::TypeMismatch);
        return number;
    }
    const std::optional<double> number = modMinimumAndMaximum::NumberOfVariant(value);
    if (!number)
        throw RuntimeFault::Standard(RuntimeFault::TypeMismatch);
    return *number;
}

} // namespace

bool IsWholeNumber(const QVariant& value)
{
    const double number = NumericValue(value);
    const double floored = std::floor(number);
    if (!(floored >= double(INT_MIN) && floored <= double(INT_MAX)))
        throw RuntimeFault::Standard(RuntimeFault::Overflow);
    const qint32 whole = qint32(floored);
    return std::fabs(double(whole) - number) <= 0.0;
}

void CalculateLognormalParameters(double m, double v, double& mu, double& sigma2)
{
    if (m == 0.0)
        throw RuntimeFault::Standard(RuntimeFault::DivisionByZero);
    const double ratio = v / (m * m) + 1.0;
    if (!(ratio > 0.0))
        throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
    const double scaledMean = m / std::sqrt(ratio);
    if (!(scaledMean > 0.0))
        throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
    sigma2 = std::log(ratio);
    mu = std::log(scaledMean);
}

void CalculateGridValueStatistics(const runtime::Array1<double>& values, const runtime::Array1<bool>& flags,
                                  runtime::Array1<double>& statistics)
{
    if (statistics.LBound() > 1 || statistics.UBound() < 21)
        statistics.ReDim(1, 21);
    for (long i = 1; i <= 21; ++i)
        statistics(i) = NoValueMarker;

    long collected = 0;
    double sum = 0, smallest = 0, largest = 0;
    for (long node = 1; node <= flags.UBound(); ++node) {
        if (!flags(node))
            continue;
        const double value = values(node);
        if (value == NoValueMarker)
            continue;
        if (collected == 0) {
            smallest = largest = value;
        } else {
            if (value < smallest)
                smallest = value;
            if (value > largest)
                largest = value;
        }
        sum += value;
        ++collected;
    }
    if (collected == 0)
        return;
    statistics(5) = smallest;
    statistics(6) = largest;
    statistics(4) = std::fabs(largest - smallest);
    statistics(1) = sum / double(collected);
}

namespace {

// Input positions 1..n in the order left by inserting each value, in turn, before the first
// value already placed that lies strictly beyond it (greater ascending, smaller descending),
// found without the insertions. Values that are not NaN end stably sorted, since each goes
// after its equals. A NaN lies beyond nothing and nothing lies beyond it: it goes last when
// its turn comes, and a later value goes before it exactly when a value already before it
// lies beyond the later one. So it ends right after every value that came earlier and every
// later value short of the farthest earlier one, a place in the stable order that can only
// move on from one NaN to the next.
std::vector<qint32> InsertionOrder(const std::vector<double>& values, bool ascending)
{
    const auto beyond = [ascending](double a, double b) { return ascending ? a > b : a < b; };
    const qint32 n = qint32(values.size());
    std::vector<qint32> numbers;
    std::vector<qint32> nans;
    numbers.reserve(values.size());
    for (qint32 i = 1; i <= n; ++i)
        (std::isnan(values[size_t(i - 1)]) ? nans : numbers).push_back(i);
    const auto value = [&](qint32 i) { return values[size_t(i - 1)]; };
    std::stable_sort(numbers.begin(), numbers.end(), [&](qint32 a, qint32 b) { return beyond(value(b), value(a)); });
    if (nans.empty())
        return numbers;

    std::vector<qint32> order;
    order.reserve(values.size());
    std::size_t next = 0;
    qint32 seen = 0;
    bool anyEarlier = false;
    double farthest = 0;
    for (const qint32 t : nans) {
        for (; seen < t; ++seen) {
            const double v = values[size_t(seen)];
            if (!std::isnan(v) && (!anyEarlier || beyond(v, farthest))) {
                farthest = v;
                anyEarlier = true;
            }
        }
        const auto before = [&](qint32 e) {
            return anyEarlier && (beyond(farthest, value(e)) || (value(e) == farthest && e < t));
        };
        for (; next < numbers.size() && before(numbers[next]); ++next)
            order.push_back(numbers[next]);
        order.push_back(t);
    }
    order.insert(order.end(), numbers.begin() + std::ptrdiff_t(next), numbers.end());
    return order;
}

// The one sort behind both public sorts; companion and sortedCompanion are null for the
// sort without companion.
void InsertionSort(const runtime::Array1<double>& values, const runtime::Array1<double>* companion, bool ascending,
                   runtime::Array1<double>& sorted, runtime::Array1<double>* sortedCompanion,
                   runtime::Array1<qint32>& index, bool& ok)
{
    ok = false;
    if (!values.IsAllocated())
        return;
    const long n = values.UBound();
    try {
        // The block values of a large grid, millions of them, take a second and more to order:
        // the windows go on painting meanwhile.
        runtime::RunWhilePulsing([&] {
            sorted.ReDim(1, n);
            index.ReDim(1, n);
            if (sortedCompanion)
                sortedCompanion->ReDim(1, n);
            std::vector<double> read;
            read.reserve(size_t(std::max(n, 0L)));
            for (long i = 1; i <= n; ++i)
                read.push_back(values(i));
            const std::vector<qint32> order = InsertionOrder(read, ascending);
            for (long k = 1; k <= n; ++k) {
                const qint32 i = order[size_t(k - 1)];
                sorted(k) = read[size_t(i - 1)];
                index(k) = i;
                if (sortedCompanion)
                    (*sortedCompanion)(k) = (*companion)(i);
            }
        });
        ok = true;
    } catch (const std::exception&) {
        ok = false;
    }
}

} // namespace

void SortWithCompanionAndIndex(const runtime::Array1<double>& values, const runtime::Array1<double>& companion,
                               bool ascending, runtime::Array1<double>& sorted, runtime::Array1<double>& sortedCompanion,
                               runtime::Array1<qint32>& index, bool& ok)
{
    InsertionSort(values, &companion, ascending, sorted, &sortedCompanion, index, ok);
}

void SortWithIndex(const runtime::Array1<double>& values, bool ascending, runtime::Array1<double>& sorted,
                   runtime::Array1<qint32>& index, bool& ok)
{
    InsertionSort(values, nullptr, ascending, sorted, nullptr, index, ok);
}

double LinearlyInterpolate(double xa, double xb, double ya, double yb, double x)
{
    if (xa == xb)
        return VerticalSegmentMarker;
    const double y = yb + (yb - ya) / (xb - xa) * (x - xb);
    if (std::isinf(y))
        throw RuntimeFault::Standard(RuntimeFault::Overflow);
    return y;
}

bool ValidateFileName(const QString& outputFileName, QString& requestedDirectory, QString& message)
{
    message.clear();
    const qsizetype cut = std::max(outputFileName.lastIndexOf(QLatin1Char('\\')), outputFileName.lastIndexOf(QLatin1Char('/')));
    const QString name = outputFileName.mid(cut + 1);
    if (name.isEmpty()) {
        message = QStringLiteral("That is not a valid filename.");
        return false;
    }

    const QString current = QDir::currentPath() + QLatin1Char('/');
    if (cut < 0)
        requestedDirectory = current;
    else if (outputFileName.startsWith(QLatin1Char('\\')))
        requestedDirectory = QDir::currentPath() + outputFileName.left(cut + 1);
    else
        requestedDirectory = outputFileName.left(cut + 1);

    // What the file system refuses in a name: the two directory names, a NUL character and
    // more bytes than a directory entry holds.
    const bool refused = name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0))
        || name.toUtf8().size() > 255;
    if (refused) {
        message = QStringLiteral("Invalid file name.  Check the name and try again.");
        return false;
    }
    return true;
}

} // namespace modModeling
