// SPDX-License-Identifier: MIT
#include "core/dms/dms.h"
#include "core/engine/angles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace zc {
namespace {

// One split row: a name that becomes the test's suffix, an angle in decimal degrees, and the
// degree, minute and second parts that splitDms must return.
struct SplitCase {
    const char* name;
    double degrees;
    DmsParts parts;
};

class SplitDms : public ::testing::TestWithParam<SplitCase> {};

// The split works through whole seconds. For example, 359.99999 times 3600 is 1295999.964, which
// rounds to 1296000 and so carries into 360 degrees, 0 minutes and 0 seconds rather than giving 60
// seconds.
TEST_P(SplitDms, GivesParts) {
    const auto& c = GetParam();
    const DmsParts got = splitDms(c.degrees);
    // Each part is streamed after the comparison, so a failing row prints the three numbers that
    // splitDms actually gave.
    EXPECT_EQ(got, c.parts) << got.degrees << ' ' << got.minutes << ' ' << got.seconds;
}

// OneRadian traces as 57.29578 degrees, or 206264.806 seconds, which rounds to 206265 and leaves
// 57 degrees, 17 minutes and 45 seconds. LargestWholeDegrees times 3600 is 9223372036854774000,
// just under the signed 64-bit maximum of 9223372036854775807. Negative rows carry the sign on
// every nonzero part, while a zero part stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDms,
    ::testing::Values(
        SplitCase{"HalfDegree", 30.5, {30, 30, 0}},
        SplitCase{"SecondsRounded", 12.3456789, {12, 20, 44}},
        SplitCase{"RoundingCarriesIntoDegrees", 359.99999, {360, 0, 0}},
        SplitCase{"NegativeSignOnEveryPart", -30.5, {-30, -30, 0}},
        SplitCase{"NegativeBelowOneDegree", -0.5, {0, -30, 0}}, SplitCase{"Zero", 0, {0, 0, 0}},
        SplitCase{"OneRadian", angleInDegrees(1, AngleMode::Radians), {57, 17, 45}},
        SplitCase{"HundredGrads", angleInDegrees(100, AngleMode::Grads), {90, 0, 0}},
        SplitCase{"DegreesUnchanged", angleInDegrees(30.5, AngleMode::Degrees), {30, 30, 0}},
        // 0.03125 degrees are exactly 112.5 seconds: halves round up
        SplitCase{"HalfSecondRoundsUp", 0.03125, {0, 1, 53}},
        SplitCase{"NegativeHalfSecondRoundsAway", -0.03125, {0, -1, -53}},
        // exactly a little under 1.5 seconds, though the product 3600 * x in doubles is 1.5
        SplitCase{"JustBelowHalfSecondRoundsDown", 0.00041666666666666664, {0, 0, 1}},
        // beyond 32-bit seconds, still fine in 64 bits
        SplitCase{"BeyondThirtyTwoBits", 1e6, {1000000, 0, 0}},
        SplitCase{"LargestWholeDegrees", 2562047788015215.0, {2562047788015215, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    double degrees;
};

class SplitDmsRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SplitDmsRange, Throws) {
    EXPECT_THROW(splitDms(GetParam().degrees), DmsRangeError);
}

// 2562047788015216 degrees is one more than the largest accepted value: times 3600 it gives
// 9223372036854777600, past the signed 64-bit maximum. Huge finite values of either sign are
// rejected, and so are infinity and not-a-number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDmsRange,
    ::testing::Values(RangeCase{"SecondsPastSixtyFourBits", 2562047788015216.0},
                      RangeCase{"NegativeHuge", -1e300},
                      RangeCase{"Largest", std::numeric_limits<double>::max()},
                      RangeCase{"Infinity", std::numeric_limits<double>::infinity()},
                      RangeCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// formatDms writes each part with its own sign and no padding, followed in turn by the degree
// mark, an apostrophe and a double quote; the mark is given here once as a universal character
// name and then as its two UTF-8 bytes.
TEST(FormatDms, WritesSignsAndMarks) {
    EXPECT_EQ(formatDms({30, 30, 0}), "30\u00B0"
                                      "30'0\"");
    EXPECT_EQ(formatDms({-30, -30, 0}), "-30\xC2\xB0-30'0\"");
    EXPECT_EQ(formatDms({0, -30, 0}), "0\xC2\xB0-30'0\"");
    // The literal is split after the escapes because a hexadecimal escape would otherwise swallow
    // the digits 2 and 0 that follow it.
    EXPECT_EQ(formatDms(splitDms(12.3456789)), "12\xC2\xB0"
                                               "20'44\"");
}

struct GeneralCase {
    const char* name;
    double value;
    const char* separator;
    const char* text;
};

class FormatGeneral : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneral, Writes) {
    const auto& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneral,
    ::testing::Values(
        GeneralCase{"Zero", 0, ".", "0"}, GeneralCase{"NegativeZero", -0.0, ".", "0"},
        GeneralCase{"Fraction", 30.5, ".", "30.5"},
        GeneralCase{"CommaSeparator", 30.5, ",", "30,5"}, GeneralCase{"Integer", 100, ".", "100"},
        GeneralCase{"Negative", -1234.5, ".", "-1234.5"}, GeneralCase{"PointOne", 0.1, ".", "0.1"},
        GeneralCase{"FifteenDigits", 1.0 / 3, ".", "0.333333333333333"},
        GeneralCase{"FifteenDigitsRoundedUp", 2.0 / 3, ".", "0.666666666666667"},
        GeneralCase{"SmallestPlain", 0.00001, ".", "0.00001"},
        GeneralCase{"SmallPlain", 0.000123, ".", "0.000123"},
        GeneralCase{"RoundsUpToSmallestPlain", 9.9999999999999995e-6, ".", "0.00001"},
        GeneralCase{"BelowSmallestPlain", 9.99999999999999e-6, ".", "9.99999999999999E-6"},
        GeneralCase{"Micro", 0.000001, ".", "1E-6"},
        GeneralCase{"NegativeSmall", -2.5e-7, ".", "-2.5E-7"},
        GeneralCase{"NegativeSmallComma", -2.5e-7, ",", "-2,5E-7"},
        GeneralCase{"LargestPlain", 999999999999999, ".", "999999999999999"},
        GeneralCase{"Fourteenth", 1e14, ".", "100000000000000"},
        GeneralCase{"RoundsUpToScientific", 999999999999999.9, ".", "1E15"},
        GeneralCase{"FifteenthPower", 1e15, ".", "1E15"},
        GeneralCase{"Large", 1.5e20, ".", "1.5E20"},
        GeneralCase{"LargeRounded", 123456789012345678.0, ".", "1.23456789012346E17"},
        GeneralCase{"ThreeDigitExponent", 1e100, ".", "1E100"},
        GeneralCase{"LargestDouble", std::numeric_limits<double>::max(), ".",
                    "1.79769313486232E308"},
        GeneralCase{"Denormal", std::numeric_limits<double>::denorm_min(), ".",
                    "4.94065645841247E-324"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zc
