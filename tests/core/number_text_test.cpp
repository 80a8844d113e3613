// SPDX-License-Identifier: MIT
#include "core/text/number_chars.h"
#include "core/text/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace zc {
namespace {

// Each row pairs a text with the code numberTextToCode must make and the record it must return. In
// every row the record's first value is the code's length and the second the text's length:
// "2e-07" has 5 characters and becomes "(2/10p(07))" with 11, giving {11, 5}.
struct NumberCodeCase {
    const char* name;
    const char* text;
    const char* code;
    lastOperandLength record;
};

class NumberTextToCode : public ::testing::TestWithParam<NumberCodeCase> {};

TEST_P(NumberTextToCode, RewritesENotation) {
    const auto& c = GetParam();
    const NumberCode got = numberTextToCode(c.text);
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.record, c.record);
}

// An e-notation number becomes a bracketed product ("*10p(" for a plus exponent) or quotient
// ("/10p(" for a minus one), and its exponent digits stay as written ("07"). A leading minus
// becomes "m". Texts without these, hex digits included, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextToCode,
    ::testing::Values(NumberCodeCase{"Plain", "1234.5", "1234.5", {6, 6}},
                      NumberCodeCase{"Empty", "", "", {0, 0}},
                      NumberCodeCase{"PositiveExponent", "1.5e+20", "(1.5*10p(20))", {13, 7}},
                      NumberCodeCase{"NegativeExponent", "2e-07", "(2/10p(07))", {11, 5}},
                      NumberCodeCase{"NegativeNumber", "-4", "m4", {2, 2}},
                      NumberCodeCase{"NegativeWithExponent", "-1.5e-07", "(m1.5/10p(07))", {14, 8}},
                      NumberCodeCase{"HexDigits", "FF", "FF", {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// nullptr in grouped marks a text for which groupThousands must give no value.
struct GroupCase {
    const char* name;
    const char* text;
    const char* grouped; // nullptr: nothing
};

class GroupThousands : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupThousands, InsertsCommas) {
    const auto& c = GetParam();
    const auto got = groupThousands(c.text);
    // gtest evaluates a streamed message only when the assertion fails, so *got is read only when
    // got holds a value.
    if (c.grouped == nullptr) {
        EXPECT_FALSE(got.has_value()) << *got;
    } else {
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.grouped);
    }
}

// Digits are grouped in threes leftwards from the point whatever the base, a sign stays in front
// and the fraction is left alone. A text whose integer part has three digits or fewer, or that has
// an exponent, gives no value.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupThousands,
    ::testing::Values(GroupCase{"FourDigits", "1234", "1,234"},
                      GroupCase{"WithFraction", "1234567.891", "1,234,567.891"},
                      GroupCase{"Negative", "-1234567", "-1,234,567"},
                      GroupCase{"PlusSign", "+1234", "+1,234"},
                      GroupCase{"ThreeDigits", "123.4567", nullptr},
                      GroupCase{"NegativeThreeDigits", "-123", nullptr},
                      GroupCase{"ENotation", "1e+21", nullptr}, GroupCase{"Hex", "FFFF", "F,FFF"},
                      GroupCase{"Binary", "11111111", "11,111,111"},
                      GroupCase{"SixDigits", "123456", "123,456"}),
    [](const auto& info) { return std::string(info.param.name); });

// These follow "%.20g". 1e-4 has decimal exponent -4 and is still written in fixed form, while
// 1e-5 (exponent -5) and 1e20 (exponent 20, not below the twenty digits) switch to scientific.
// 123456789012345678.0 has exponent 17, so it stays fixed and is rounded to twenty digits as
// 123456789012345680. 99999999999999999999.0 rounds to the double 1e20 itself.
TEST(FormatResult, PrintsTwentySignificantDigits) {
    EXPECT_EQ(formatResult(5.0), "5");
    EXPECT_EQ(formatResult(0.1), "0.10000000000000000555");
    EXPECT_EQ(formatResult(1e20), "1e+20");
    EXPECT_EQ(formatResult(-4.0), "-4");
    EXPECT_EQ(formatResult(2e-7), "1.9999999999999999095e-07");
    // Two exponent digits at least, as the C locale's printf writes them everywhere.
    EXPECT_EQ(formatResult(1e-5), "1.0000000000000000818e-05");
    EXPECT_EQ(formatResult(1e-4), "0.00010000000000000000479");
    EXPECT_EQ(formatResult(1e21), "1e+21");
    EXPECT_EQ(formatResult(99999999999999999999.0), "1e+20");
    EXPECT_EQ(formatResult(123456789012345678.0), "123456789012345680");
    EXPECT_EQ(formatResult(DBL_MAX), "1.7976931348623157081e+308");
    EXPECT_EQ(formatResult(std::numeric_limits<double>::denorm_min()),
              "4.9406564584124654418e-324");
    EXPECT_EQ(formatResult(-0.0), "-0");
    EXPECT_EQ(formatResult(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(formatResult(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(formatResult(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(formatResult(-std::numeric_limits<double>::quiet_NaN()), "-nan");
}

// The C library's "%.20g" in the C locale (the test process's locale) is the reference.
std::string printfText(double value) {
    // snprintf returns the count of characters it wrote, without the terminator, and that count
    // sizes the string.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.20g", value);
    return std::string(buffer, static_cast<std::size_t>(n));
}

// Other C libraries write their own exponents ("1e+020") and not-a-numbers ("nan(ind)").
class FormatResultAsGlibc : public ::testing::Test {
protected:
    // A skip in SetUp keeps the body of every FormatResultAsGlibc test from running when the C
    // library is not glibc.
    void SetUp() override {
#ifndef __GLIBC__
        GTEST_SKIP() << "the reference is glibc's printf";
#endif
    }
};

// The values lie at the borders between fixed and scientific form (around 1e-5/1e-4 and
// 1e20/1e21), at the extremes of the double range, and at infinities and NaNs of both signs.
TEST_F(FormatResultAsGlibc, MatchesPrintfOnEdgeValues) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0,
                             -0.0,
                             1,
                             -1,
                             0.1,
                             0.5,
                             1.0 / 3,
                             2.0 / 3,
                             3.141592653589793,
                             1e-5,
                             1e-4,
                             9.9999999999999991e-5,
                             0.0001000000000000001,
                             1e15,
                             1e16,
                             1e17,
                             99999999999999991611392.0,
                             1e19,
                             99999999999999999999.0,
                             1e20,
                             1e21,
                             1.5e20,
                             123456789012345678.0,
                             1e100,
                             1e-100,
                             1e300,
                             2e-7,
                             -2.5e-7,
                             1234.5,
                             1234567.891,
                             DBL_MAX,
                             -DBL_MAX,
                             DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             DBL_EPSILON,
                             4503599627370495.5,
                             9007199254740993.0,
                             0.30000000000000004,
                             kInf,
                             -kInf,
                             kNan,
                             -kNan};
    for (const double v : values)
        EXPECT_EQ(formatResult(v), printfText(v)) << printfText(v);
}

TEST_F(FormatResultAsGlibc, MatchesPrintfOnEveryExponent) {
    // Both texts for every power of ten and a neighbour of it, then random bit patterns.
    for (int e = -325; e <= 309; ++e) {
        // pow(10, -325) underflows to 0 and pow(10, 309) overflows to infinity, so the loop also
        // checks zero and infinity. nextafter from infinity towards 0 reaches DBL_MAX, and the
        // powers below 1e-308 are denormals.
        const double p = std::pow(10.0, e);
        for (const double v : {p, std::nextafter(p, 0.0), -1.2345678901234567 * p, 5 * p})
            ASSERT_EQ(formatResult(v), printfText(v)) << e;
    }
    // The fixed seed gives the same 20000 patterns on every run. Any 64-bit pattern is a double,
    // so NaNs with payloads, denormals and infinities turn up among ordinary values. ASSERT stops
    // at the first mismatch and prints the bits, which reproduce it.
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        double v = 0;
        static_assert(sizeof v == sizeof bits);
        // memcpy copies the bit pattern into the double without a pointer cast; the static_assert
        // keeps the copy within both objects.
        std::memcpy(&v, &bits, sizeof v);
        ASSERT_EQ(formatResult(v), printfText(v)) << bits;
    }
}

// Twenty significant digits are more than the seventeen any double needs, so reading back the text
// must give exactly v and consume all of it. A mantissa of 1 to 10 times 10^-300..10^300 stays
// among normal doubles.
TEST(FormatResult, ReadsBackToTheSameDouble) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string text = formatResult(v);
        const auto read = readNumberPrefix(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->value, v) << text;
        EXPECT_EQ(read->length, text.size()) << text;
    }
}

// The third argument is the count of digits after the point, and the exponent keeps at least two
// digits as in printf.
TEST(DoubleText, WritesScientificAsPrintf) {
    EXPECT_EQ(doubleText(30.5, std::chars_format::scientific, 14), "3.05000000000000e+01");
    EXPECT_EQ(doubleText(1e-300, std::chars_format::scientific, 2), "1.00e-300");
    EXPECT_EQ(doubleText(0.000001, std::chars_format::scientific, 0), "1e-06");
}

// number is false where readNumberPrefix must give no value; value and length are then not
// checked.
struct PrefixCase {
    const char* name;
    const char* text;
    bool number;
    double value;
    std::size_t length;
};

class ReadNumberPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ReadNumberPrefix, ReadsTheLongestNumber) {
    const auto& c = GetParam();
    const auto got = readNumberPrefix(c.text);
    ASSERT_EQ(got.has_value(), c.number);
    if (!c.number) return;
    EXPECT_EQ(got->value, c.value);
    EXPECT_EQ(got->length, c.length);
}

// The longest prefix forming one number is read. A second point ends it ("5.0." reads 3
// characters), and a comma is no decimal point. A plus sign, inf, nan or a lone minus gives no
// number. An exponent that leaves the double range in either direction is refused, yet a zero
// mantissa with such an exponent reads as 0, and the smallest denormal is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberPrefix,
    ::testing::Values(
        PrefixCase{"Integer", "42", true, 42, 2}, PrefixCase{"SecondPointEnds", "5.0.", true, 5, 3},
        PrefixCase{"ThirdPartIgnored", "1.2.3", true, 1.2, 3},
        PrefixCase{"TrailingPoint", "1.", true, 1, 2},
        PrefixCase{"LeadingPoint", ".5", true, 0.5, 2},
        PrefixCase{"LeadingZeros", "007", true, 7, 3},
        PrefixCase{"Negative", "-2.5e-3", true, -0.0025, 7},
        PrefixCase{"ResultText", "1.5e+20", true, 1.5e20, 7},
        PrefixCase{"NearestDouble", "0.10000000000000000555", true, 0.1, 22},
        PrefixCase{"StopsAtComma", "30,5", true, 30, 2}, PrefixCase{"Empty", "", false, 0, 0},
        PrefixCase{"Letters", "x1", false, 0, 0}, PrefixCase{"PlusSign", "+1", false, 0, 0},
        PrefixCase{"Infinity", "inf", false, 0, 0}, PrefixCase{"NotANumber", "nan", false, 0, 0},
        PrefixCase{"OnlyMinus", "-", false, 0, 0},
        PrefixCase{"BeyondDoubleRange", "1e400", false, 0, 0},
        PrefixCase{"BelowDoubleRange", "1e-400", false, 0, 0},
        PrefixCase{"SmallestDenormal", "4.9e-324", true, 4.9e-324, 8},
        PrefixCase{"ZeroWithExponent", "0.0e-400", true, 0, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ends of int64 round-trip through text. readInteger accepts leading zeros but refuses an
// empty text, a plus sign, a leading space, trailing letters, a fraction and 9223372036854775808,
// which is one above the maximum.
TEST(IntegerText, WritesAndReadsEveryWidth) {
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-30), "-30");
    EXPECT_EQ(integerText(kMin), "-9223372036854775808");
    EXPECT_EQ(integerText(kMax), "9223372036854775807");
    for (const std::int64_t v : {std::int64_t{0}, std::int64_t{-30}, kMin, kMax})
        EXPECT_EQ(readInteger(integerText(v)), v);
    EXPECT_EQ(readInteger("05"), 5);
    for (const char* bad : {"", "+5", "12a", "1.5", "9223372036854775808", " 1"})
        EXPECT_FALSE(readInteger(bad).has_value()) << bad;
}

} // namespace
} // namespace zc
