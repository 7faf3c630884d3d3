/*
 * Exercises the variant minimum and maximum and the modelling helpers: lognormal parameters, grid
 * value statistics, sorts, interpolation and file name checks. Many tests run a table of cases
 * through one function. Outputs passed by reference are often preset to a marker such as 42 or
 * "unchanged", so that a written result can be told from one left alone. The sorts are checked
 * against orders worked out by hand, and one of them also against a plain insertion run on random
 * input. The file name test changes the current directory of the whole process and puts it back at
 * the end.
 */
#include "platform/runtime/RuntimeFault.h"
#include "app/modelling/modMinimumAndMaximum.h"
#include "app/modelling/parameters/modModeling.h"
#include "platform/testsupport/TempFolder.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace {

using runtime::Array1;
using namespace modModeling;
using namespace modMinimumAndMaximum;

// Holds a null pointer value and so differs from a default QVariant(), which holds nothing. The
// functions under test keep the two apart: IsWholeNumber raises 94 for this one and 13 for the
// empty one.
const QVariant Null = QVariant::fromValue(nullptr);

TEST(MinimumAndMaximum, TiesAndNullKeepTheFirst)
{
    struct Case {
        QVariant a, b, minimum, maximum;
    };
    // A comparison with Null never selects the second operand, so the first comes back from both
    // functions: Null for {Null, 5} and 5 for {5, Null}.
    const Case cases[] = {
        {3, 3.0, 3, 3},
        {3, 5, 3, 5},
        {Null, 5, Null, Null},
        {5, Null, 5, 5},
        {QString("b"), QString("a"), QString("a"), QString("b")},
        {7, QString("1"), 7, QString("1")},            // a number is below any text
        {QVariant(), -2, -2, QVariant()},              // empty counts as 0 against a number
        {QString("x"), QVariant(), QVariant(), QString("x")}, // and as "" against a text
        {true, 0, true, 0},                            // true is -1
        {QDate(2001, 5, 1), QDate(2000, 1, 1), QDate(2000, 1, 1), QDate(2001, 5, 1)},
    };
    for (const Case& c : cases) {
        // QVariant equality converts between numeric types, so 3 and 3.0 pass as equal here. Which
        // operand was returned shows only in the typeId check after the loop.
        EXPECT_EQ(MinimumOfTwo(c.a, c.b), c.minimum) << c.a.toString().toStdString() << " " << c.b.toString().toStdString();
        EXPECT_EQ(MaximumOfTwo(c.a, c.b), c.maximum) << c.a.toString().toStdString() << " " << c.b.toString().toStdString();
    }
    // The first of two equal values is the one returned, also across kinds.
    EXPECT_EQ(MinimumOfTwo(QVariant(3), QVariant(3.0)).typeId(), QMetaType::Int);
    EXPECT_EQ(MinimumOfTwo(2.0, 1.5), 1.5);
    EXPECT_EQ(MaximumOfTwo(-1.0, 0.0), 0.0);
    EXPECT_EQ(MinimumOfTwoDoubles(1.0, 2.0), 1.0);
    EXPECT_EQ(MaximumOfTwoDoubles(1.0, 2.0), 2.0);
}

TEST(modModeling, SmallPredicates)
{
    // Both 0 and 4 count as user defined while 3 does not, so the test cannot be reduced to a
    // single comparison with zero.
    EXPECT_TRUE(IsUserDefinedAnalysis(0));
    EXPECT_FALSE(IsUserDefinedAnalysis(3));
    EXPECT_TRUE(IsUserDefinedAnalysis(4));
    EXPECT_EQ(RemoveApostrophes(QStringLiteral("O'Brien's")), QStringLiteral("OBriens"));

    struct Case {
        QVariant value;
        bool whole;
    };
    // Text is read as a number, blanks around it included: " 4.5 " is a number that is not whole,
    // not a fault. The negative cases check that the sign does not matter.
    const Case cases[] = {{2, true}, {-3, true}, {2.5, false}, {-2.5, false}, {QString("4"), true}, {QString(" 4.5 "), false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsWholeNumber(c.value), c.whole) << c.value.toString().toStdString();

    struct Fault {
        QVariant value;
        qint32 number;
    };
    // Text that is no number and an empty variant raise 13, Null raises 94, and a number outside
    // the signed 32-bit range raises 6. 3e9 lies above 2147483647 and -2147483649.5 below
    // -2147483648.
    const Fault faults[] = {{QString("four"), 13}, {QVariant(), 13}, {Null, 94}, {3e9, 6}, {-2147483649.5, 6}};
    for (const Fault& f : faults) {
        // The fault is caught by hand because EXPECT_THROW checks only the type, and the number
        // has to be compared too.
        try {
            IsWholeNumber(f.value);
            ADD_FAILURE() << "no fault for " << f.value.toString().toStdString();
        } catch (const RuntimeFault& e) {
            EXPECT_EQ(e.number(), f.number);
        }
    }
    // The lowest 32-bit value itself is still accepted, which fixes the edge of the range from the
    // inside.
    EXPECT_TRUE(IsWholeNumber(-2147483648.0));
}

TEST(modModeling, LognormalParameters)
{
    // Starting from -1 shows that both zeros are really written. A mean of 1 with no variance
    // gives sigma2 = ln(1 + 0) = 0 and mu = ln 1 - 0 = 0.
    double mu = -1, sigma2 = -1;
    CalculateLognormalParameters(1, 0, mu, sigma2);
    EXPECT_EQ(mu, 0);
    EXPECT_EQ(sigma2, 0);

    // The inverse of the back-transform: mean exp(mu + s2/2), variance exp(2mu + s2)(exp(s2) - 1).
    CalculateLognormalParameters(std::exp(0.75), std::exp(1.5) * (std::exp(0.5) - 1), mu, sigma2);
    // The variance over the squared mean is exp(0.5) - 1, so sigma2 = ln(exp(0.5)) = 0.5 and mu =
    // 0.75 - 0.5 / 2 = 0.5. Rounding in the exponentials calls for a tolerance.
    EXPECT_NEAR(mu, 0.5, 1e-12);
    EXPECT_NEAR(sigma2, 0.5, 1e-12);

    // A mean of zero or below and a negative variance are refused before either output is written,
    // so both keep 42 through all three calls.
    mu = sigma2 = 42;
    EXPECT_THROW(CalculateLognormalParameters(0, 1, mu, sigma2), RuntimeFault);
    EXPECT_THROW(CalculateLognormalParameters(1, -2, mu, sigma2), RuntimeFault);
    EXPECT_THROW(CalculateLognormalParameters(-1, 1, mu, sigma2), RuntimeFault);
    EXPECT_EQ(mu, 42);
    EXPECT_EQ(sigma2, 42);
}

TEST(modModeling, GridValueStatistics)
{
    // The -1e20 entry is left out although its flag is true, and 100 is left out because its flag
    // is false. Only 4 and 8 remain, with a mean of (4 + 8) / 2 = 6.
    auto values = Array1<double>::FromVector({4, -1e20, 8, 100});
    Array1<bool> flags{true, true, true, false};
    Array1<double> stats(0, 21);
    CalculateGridValueStatistics(values, flags, stats);
    EXPECT_EQ(stats(1), 6);
    EXPECT_EQ(stats(4), 4);
    EXPECT_EQ(stats(5), 4);
    EXPECT_EQ(stats(6), 8);
    for (int e : {2, 3, 7, 16, 20, 21})
        EXPECT_EQ(stats(e), -1e20);

    // With no value selected, the same stats array is passed again, so the results of the first
    // call must be overwritten with -1e20 in elements 1 to 21.
    Array1<bool> none{false, false, false, false};
    CalculateGridValueStatistics(values, none, stats);
    for (int e = 1; e <= 21; ++e)
        EXPECT_EQ(stats(e), -1e20);
}

TEST(modModeling, StableInsertionSorts)
{
    struct Case {
        std::vector<double> values;
        bool ascending;
        std::vector<double> sorted;
        std::vector<qint32> index;
    };
    // The index holds, for each sorted place, the 1-based place in the input. Descending {2, 1, 2}
    // gives {1, 3, 2}: the two equal values keep their input order in the descending direction as
    // well.
    const Case cases[] = {
        {{3, 1, 2}, true, {1, 2, 3}, {2, 3, 1}},
        {{3, 1, 2}, false, {3, 2, 1}, {1, 3, 2}},
        {{2, 1, 2}, false, {2, 2, 1}, {1, 3, 2}},
        {{2, 1, 2, 1}, true, {1, 1, 2, 2}, {2, 4, 1, 3}},
    };
    for (const Case& c : cases) {
        const auto values = Array1<double>::FromVector(c.values);
        Array1<double> companion;
        for (double v : c.values)
            companion.Append(10 * v);
        Array1<double> sorted, sortedCompanion;
        Array1<qint32> index;
        bool ok = false;
        SortWithCompanionAndIndex(values, companion, c.ascending, sorted, sortedCompanion, index, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(sorted.ToVector(), c.sorted);
        EXPECT_EQ(index.ToVector(), c.index);
        // The companion must move with its value, so each sorted companion equals the input
        // companion at the place the index names.
        for (long k = 1; k <= sorted.UBound(); ++k)
            EXPECT_EQ(sortedCompanion(k), companion(index(k)));

        ok = false;
        SortWithIndex(values, c.ascending, sorted, index, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(sorted.ToVector(), c.sorted);
        EXPECT_EQ(index.ToVector(), c.index);
    }

    Array1<double> sorted, sortedCompanion;
    Array1<qint32> index;
    // Here ok starts as true, because the sorts have to clear it themselves when the input is
    // empty or the companion has another length than the values.
    bool ok = true;
    SortWithIndex(Array1<double>(), true, sorted, index, ok);
    EXPECT_FALSE(ok);
    ok = true;
    SortWithCompanionAndIndex(Array1<double>{1, 2, 3}, Array1<double>{1}, true, sorted, sortedCompanion, index, ok);
    EXPECT_FALSE(ok);
}

// The insertion the sorts stand for: each value goes before the first value already placed
// that lies strictly beyond it.
void InsertionReference(const std::vector<double>& values, bool ascending, std::vector<double>& sorted,
                        std::vector<qint32>& index)
{
    sorted.clear();
    index.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        size_t p = 0;
        // Any comparison with a NaN is false, so the scan walks past a NaN already placed, and a
        // NaN being inserted runs to the end. Equal values, -0.0 and 0.0 among them, are passed
        // too, which keeps them in input order.
        while (p < sorted.size() && !(ascending ? sorted[p] > v : sorted[p] < v))
            ++p;
        sorted.insert(sorted.begin() + std::ptrdiff_t(p), v);
        index.insert(index.begin() + std::ptrdiff_t(p), qint32(i + 1));
    }
}

// Compares doubles by their bits, since == would call a NaN unequal to itself and could not tell
// -0.0 from 0.0.
std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (double v : values)
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

TEST(modModeling, SortsKeepTheInsertionOrderWithNaNsEqualsAndSignedZeros)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // By hand: a NaN stays after the values that came before it; later values pass it only
    // when one of those lies beyond them.
    {
        Array1<double> sorted;
        Array1<qint32> index;
        bool ok = false;
        // Step by step: 5; 5 NaN; 3 goes before 5; 7 finds nothing larger and goes last; 4 goes
        // before 5. The result is 3 4 5 NaN 7, from input places 3, 5, 1, 2, 4.
        SortWithIndex(Array1<double>{5, nan, 3, 7, 4}, true, sorted, index, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(index.ToVector(), (std::vector<qint32>{3, 5, 1, 2, 4}));
        // Descending, 3 goes before the first 2 and so passes the second NaN but not the first.
        // The last 2 stops only at 1, which gives NaN 3 2 NaN 2 1.
        SortWithIndex(Array1<double>{nan, 2, nan, 1, 3, 2}, false, sorted, index, ok);
        EXPECT_EQ(index.ToVector(), (std::vector<qint32>{1, 5, 2, 3, 6, 4}));
    }

    const double palette[] = {nan, -inf, -1, -0.0, 0.0, 1, 2, 2.5, inf};
    // The fixed seed repeats the same trials in every run. Up to 23 values drawn from nine choices
    // make ties frequent, and a length of zero also occurs.
    std::mt19937 random(7);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<double> values(random() % 24);
        for (double& v : values)
            v = palette[random() % std::size(palette)];
        for (const bool ascending : {true, false}) {
            std::vector<double> expectedSorted;
            std::vector<qint32> expectedIndex;
            InsertionReference(values, ascending, expectedSorted, expectedIndex);
            Array1<double> companion;
            for (size_t i = 0; i < values.size(); ++i)
                companion.Append(double(100 + i));
            Array1<double> sorted, sortedCompanion;
            Array1<qint32> index;
            bool ok = false;
            SortWithCompanionAndIndex(Array1<double>::FromVector(values), companion, ascending, sorted,
                                      sortedCompanion, index, ok);
            ASSERT_EQ(ok, !values.empty());
            if (values.empty())
                continue;
            // This has to stop the test on a mismatch, because the loop below uses the index
            // entries as places in the companion.
            ASSERT_EQ(index.ToVector(), expectedIndex) << "trial " << trial << (ascending ? " up" : " down");
            EXPECT_EQ(Bits(sorted.ToVector()), Bits(expectedSorted));
            // The companion holds 100 + i for a 0-based i, which is 99 + j for the 1-based place
            // j: index 3 must bring 102. These values are distinct, so swapped ties would show.
            for (long k = 1; k <= index.UBound(); ++k)
                EXPECT_EQ(sortedCompanion(k), 99 + index(k));
        }
    }
}

TEST(modModeling, LinearlyInterpolate)
{
    // Inside the interval, 10 + 5 / 10 * (20 - 10) = 15. Positions outside it are extrapolated
    // along the same line and not clamped, so 20 gives 30 and -10 gives 0.
    EXPECT_EQ(LinearlyInterpolate(0, 10, 10, 20, 5), 15);
    EXPECT_EQ(LinearlyInterpolate(0, 10, 10, 20, 20), 30);
    EXPECT_EQ(LinearlyInterpolate(0, 10, 10, 20, -10), 0);
    // Two equal positions define no slope, and the result is then 1e20 instead of a fault. A slope
    // too large for a double, as in the last call, does raise one.
    EXPECT_EQ(LinearlyInterpolate(3, 3, 10, 20, 5), 1e20);
    const double big = std::numeric_limits<double>::max();
    EXPECT_THROW(LinearlyInterpolate(0, 1e-300, 0, big, big), RuntimeFault);
}

TEST(modModeling, ValidateFileNameChecksWithoutCreatingAFile)
{
    testsupport::TempFolder folder;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Read back after the change, because the system may spell the path differently from
    // folder.path(), for instance with links resolved.
    const QString current = QDir::currentPath();

    struct Case {
        QString path;
        bool passed;
        QString directory;
        QString message;
    };
    const QString invalid = QStringLiteral("Invalid file name.  Check the name and try again.");
    // Both slashes separate folders and are returned as written. A leading backslash is placed
    // under the current directory, while a leading slash stays absolute. A path with no name after
    // its last separator fails before directory is touched; a bad name fails after it has been
    // set.
    const Case cases[] = {
        {"results.csv", true, current + "/", ""},
        {"out\\results.csv", true, "out\\", ""},
        {"\\out\\results.csv", true, current + "\\out\\", ""},
        {"/data/site/results.csv", true, "/data/site/", ""},
        {"C:\\work\\", false, "unchanged", "That is not a valid filename."},
        {"out/..", false, "out/", invalid},
        {"out/" + QString(300, 'x'), false, "out/", invalid},
    };
    for (const Case& c : cases) {
        QString directory = QStringLiteral("unchanged");
        QString message;
        EXPECT_EQ(ValidateFileName(c.path, directory, message), c.passed) << c.path.toStdString();
        EXPECT_EQ(directory, c.directory) << c.path.toStdString();
        EXPECT_EQ(message, c.message) << c.path.toStdString();
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "the check leaves no file behind";
    // Without this, later tests in the same process would resolve relative paths against the
    // temporary folder.
    QDir::setCurrent(previous);
}

} // namespace
