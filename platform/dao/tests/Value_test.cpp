/*
 * Pins down the conversion rules of dao::Value with a table in which each row gives an input, a
 * target type and either the expected value or an error code. One parameterised test body runs
 * every row, so a further conversion rule needs only a further row. Two plain tests beside the
 * table cover what a table of conversions cannot show: how Null differs from text without
 * characters, and which type a C++ argument gives a Value.
 */
#include "platform/dao/DaoError.h"
#include "platform/dao/Value.h"

#include "DaoFixture.h"

#include <gtest/gtest.h>

using dao::Value;
using dao::ValueType;

namespace {

struct ConversionCase {
    const char* label;
    Value input;
    ValueType target;
    Value expected;  // ignored when error is set
    // Zero means that the conversion must succeed, so rows with a result leave it out.
    int error = 0;
};

class ValueConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ValueConversion, ConvertsOrRaises)
{
    // An error row returns early because its `expected` is just a default Value and must not be
    // compared.
    const auto& c = GetParam();
    if (c.error) {
        EXPECT_DAO_ERROR(c.input.convertedTo(c.target), c.error);
        return;
    }
    const Value got = c.input.convertedTo(c.target);
    // Equality alone would let a wrong type through, since an Integer 3 equals a Double 3.0. The
    // type is taken from `expected` rather than from the target because a Null input stays Null
    // even when the target is Double.
    EXPECT_EQ(got.type(), c.target == ValueType::Null ? ValueType::Null : c.expected.type());
    EXPECT_TRUE(got == c.expected) << c.label << ": got " << got.toString().toStdString();
}

// Day 37623 counted from 1899-12-30. The afternoon constant adds 15:04:05, which is 54245 seconds
// or about 0.628 of a day, and that is the fraction the date-to-Double row works out.
const QDateTime kJan2(QDate(2003, 1, 2), QTime(0, 0));
const QDateTime kJan2Afternoon(QDate(2003, 1, 2), QTime(15, 4, 5));

// Rows sit close to the edges of each rule. 2.5 becomes 2, where rounding halves up would give 3;
// 40000 is past the Integer limit of 32767 and 3e9 past the Long limit of 2147483647. Slashed
// dates read month first, so 1/2/2003 is 2 January.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueConversion,
    ::testing::Values(
        ConversionCase{"text with dot decimal", Value("1.5"), ValueType::Double, Value(1.5)},
        ConversionCase{"exponent text", Value(" 1.5E+03 "), ValueType::Double, Value(1500.0)},
        ConversionCase{"comma is not a decimal mark", Value("1,5"), ValueType::Double, Value(), dao::err::TypeConversion},
        ConversionCase{"nor a thousands separator", Value("1,000"), ValueType::Double, Value(), dao::err::TypeConversion},
        ConversionCase{"the largest Double as its text", Value(dao::doubleText(1.7976931348623157e308)), ValueType::Double,
                       Value(1.7976931348623157e308)},
        ConversionCase{"too small to hold is zero", Value("1e-400"), ValueType::Double, Value(0.0)},
        ConversionCase{"too large to hold", Value("1e400"), ValueType::Double, Value(), dao::err::TypeConversion},
        ConversionCase{"zero-length text is no number", Value(""), ValueType::Double, Value(), dao::err::TypeConversion},
        ConversionCase{"Long rounds halves to even", Value(2.5), ValueType::Long, Value(2)},
        ConversionCase{"Long overflow", Value(3e9), ValueType::Long, Value(), dao::err::NumericOverflow},
        ConversionCase{"Integer overflow", Value(40000), ValueType::Integer, Value(), dao::err::NumericOverflow},
        ConversionCase{"true is -1", Value(true), ValueType::Long, Value(-1)},
        ConversionCase{"-1 is true", Value(-1), ValueType::Boolean, Value(true)},
        ConversionCase{"text True", Value("true"), ValueType::Boolean, Value(true)},
        ConversionCase{"text that is no Boolean", Value("maybe"), ValueType::Boolean, Value(), dao::err::TypeConversion},
        ConversionCase{"Boolean as text", Value(false), ValueType::Text, Value("False")},
        ConversionCase{"Double as text", Value(0.1), ValueType::Text, Value("0.1")},
        ConversionCase{"large Double as text", Value(1.5e20), ValueType::Text, Value("1.5E+20")},
        ConversionCase{"US date text", Value("1/2/2003"), ValueType::Date, Value(kJan2)},
        ConversionCase{"US date with PM", Value("1/2/2003 3:04:05 PM"), ValueType::Date, Value(kJan2Afternoon)},
        ConversionCase{"ISO date text", Value("2003-01-02 15:04:05"), ValueType::Date, Value(kJan2Afternoon)},
        ConversionCase{"two-digit year", Value("1/2/03"), ValueType::Date, Value(kJan2)},
        ConversionCase{"impossible date", Value("2/30/2003"), ValueType::Date, Value(), dao::err::TypeConversion},
        ConversionCase{"stored form with milliseconds", Value("2003-01-02 15:04:05.5"), ValueType::Date,
                       Value(QDateTime(QDate(2003, 1, 2), QTime(15, 4, 5, 500)))},
        ConversionCase{"impossible date in the stored form", Value("2003-02-30 00:00:00"), ValueType::Date, Value(),
                       dao::err::TypeConversion},
        ConversionCase{"date as days since 1899-12-30", Value(kJan2Afternoon), ValueType::Double,
                       Value(37623.0 + (15 * 3600 + 4 * 60 + 5) / 86400.0)},
        ConversionCase{"days as date", Value(37623.5), ValueType::Date, Value(QDateTime(QDate(2003, 1, 2), QTime(12, 0)))},
        ConversionCase{"date as text", Value(kJan2Afternoon), ValueType::Text, Value("1/2/2003 3:04:05 PM")},
        ConversionCase{"Null stays Null", Value(), ValueType::Double, Value()}));

TEST(ValueTest, NullAndZeroLengthTextAreDifferent)
{
    const Value null;
    const Value empty(QString(""));
    // A QString that is itself null still makes a Text value; only the default constructor gives
    // Null.
    const Value emptyFromNullString{QString()};
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(empty.isNull());
    EXPECT_FALSE(emptyFromNullString.isNull());
    EXPECT_FALSE(null == empty);
    EXPECT_EQ(null.toString(), QString());
    EXPECT_DAO_ERROR(null.toDouble(), dao::err::InvalidUseOfNull);
    EXPECT_DAO_ERROR(null.toBool(), dao::err::InvalidUseOfNull);
}

TEST(ValueTest, ConstructorsPickTheExpectedType)
{
    // A pointer turns into bool by a built-in conversion, which C++ prefers to the user-defined
    // one to QString, so a literal would become a Boolean without a constructor for it.
    EXPECT_EQ(Value("x").type(), ValueType::Text);  // not Boolean
    EXPECT_EQ(Value(std::int16_t(3)).type(), ValueType::Integer);
    EXPECT_EQ(Value(3).type(), ValueType::Long);
    // Beyond the 32-bit range of Long, yet held exactly by a Double.
    EXPECT_EQ(Value(5000000000LL).type(), ValueType::Double);
    EXPECT_EQ(Value(QDate(2003, 1, 2)).type(), ValueType::Date);
    // Numbers compare by value across numeric types, but text never equals a number here, even
    // when it spells the same one.
    EXPECT_TRUE(Value(std::int16_t(3)) == Value(3.0));
    EXPECT_FALSE(Value("3") == Value(3));
}

}  // namespace
