#include "app/modelling/parameters/modModeling.h"

#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberText.h"

#include <QDir>

#include <climits>
#include <cmath>
#include <stdexcept>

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

// The one insertion sort behind both public sorts; companion and sortedCompanion are null
// for the sort without companion.
void InsertionSort(const runtime::Array1<double>& values, const runtime::Array1<double>* companion, bool ascending,
                   runtime::Array1<double>& sorted, runtime::Array1<double>* sortedCompanion,
                   runtime::Array1<qint32>& index, bool& ok)
{
    ok = false;
    if (!values.IsAllocated())
        return;
    const long n = values.UBound();
    try {
        sorted.ReDim(1, n);
        index.ReDim(1, n);
        if (sortedCompanion)
            sortedCompanion->ReDim(1, n);
        for (long i = 1; i <= n; ++i) {
            const double v = values(i);
            long p = 1;
            while (p < i && !(ascending ? sorted(p) > v : sorted(p) < v))
                ++p;
            for (long k = i; k > p; --k) {
                sorted(k) = sorted(k - 1);
                index(k) = index(k - 1);
                if (sortedCompanion)
                    (*sortedCompanion)(k) = (*sortedCompanion)(k - 1);
            }
            sorted(p) = v;
            index(p) = qint32(i);
            if (sortedCompanion)
                (*sortedCompanion)(p) = (*companion)(i);
        }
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
