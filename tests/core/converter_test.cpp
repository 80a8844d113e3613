// SPDX-License-Identifier: MIT
#include "../support/unit_rows.h"
#include "core/units/unit_catalogue.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace zc::test {
namespace {

/// Converts between two units of a category, each named by its list text.
double convert(const char* caption, double value, const char* from, const char* to) {
    return convertUnits(unitCategory(caption), value, unitIndex(caption, from),
                        unitIndex(caption, to));
}

struct CategoryInfo {
    const char* caption;
    const char* base; // the list text of the category's base unit
    double sample;    // a value in the base unit
};

// Temperatures start from 300 K so that every scale sees an ordinary value.
constexpr CategoryInfo kCategoryInfo[kUnitCategoryCount] = {
    {"angle", "degree(\u00B0)", 123.456},
    {"time", "second(s)", 123.456},
    {"data", "Byte(B)", 123.456},
    {"dist", "kilometre(km)", 123.456},
    {"mass", "gram(g)", 123.456},
    {"temp", "Kelvin(K)", 300.0},
    {"area", "m^2", 123.456},
    {"vol", "m^3", 123.456},
    {"speed", "m/s", 123.456},
    {"press", "pascal(Pa)", 123.456},
    {"energy", "joule(J)", 123.456},
    {"power", "watt(W)", 123.456},
    {"force", "Newton(N)", 123.456},
};

struct UnitRef {
    int category;
    int index;
};

std::vector<UnitRef> allUnits() {
    std::vector<UnitRef> out;
    for (int k = 0; k < kUnitCategoryCount; ++k)
        for (int i = 0; i < unitCount(k); ++i)
            out.push_back({k, i});
    return out;
}

std::string unitName(const ::testing::TestParamInfo<UnitRef>& info) {
    return std::string(unitCategoryCaption(info.param.category)) + "_" +
           std::to_string(info.param.index);
}

class EveryUnit : public ::testing::TestWithParam<UnitRef> {};

TEST_P(EveryUnit, RoundTripThroughBaseComesBack) {
    const auto [k, i] = GetParam();
    const CategoryInfo& c = kCategoryInfo[k];
    ASSERT_EQ(unitCategoryCaption(k), c.caption);
    const int base = unitIndex(c.caption, c.base);
    ASSERT_GE(base, 0);
    const double there = convertUnits(k, c.sample, base, i);
    const double back = convertUnits(k, there, i, base);
    EXPECT_TRUE(std::isfinite(there));
    EXPECT_NEAR(back, c.sample, 1e-12 * c.sample);
}

// A unit converted into itself is handed back untouched, even where a trip
// through the base unit would round or overflow.
TEST_P(EveryUnit, SelfConversionIsBitExact) {
    const auto [k, i] = GetParam();
    for (double x :
         {0.1, -273.15, 7.7, 1e300, -0.0, 3.9, std::numeric_limits<double>::denorm_min()}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(convertUnits(k, x, i, i)),
                  std::bit_cast<std::uint64_t>(x))
            << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryUnit, ::testing::ValuesIn(allUnits()), unitName);

struct ConversionCase {
    const char* name;
    const char* category;
    double value;
    const char* from;
    const char* to;
    double expected; // compared exactly
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesExactDouble) {
    const auto& c = GetParam();
    EXPECT_EQ(convert(c.category, c.value, c.from, c.to), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, Conversion,
    ::testing::Values(
        // Angle: the radian rule, factors in both senses, two-step routes.
        ConversionCase{"DegreeToRadian", "angle", 180, "degree(\u00B0)", "radian(rad)",
                       3.141592653589793},
        ConversionCase{"RadianToDegree", "angle", 1, "radian(rad)", "degree(\u00B0)",
                       57.29577951308232},
        ConversionCase{"RadianToMinute", "angle", 1, "radian(rad)", "minute(')", 3437.746770784939},
        ConversionCase{"SignToDegree", "angle", 1, "sign", "degree(\u00B0)", 30},
        ConversionCase{"DegreeToSecond", "angle", 1, "degree(\u00B0)", "second(\")", 3600},
        ConversionCase{"MilToDegree", "angle", 1, "mil", "degree(\u00B0)", 0.05625},
        // Units of one equal-unit group keep the value even where the trip
        // through degrees would not (3.9 * 0.9 / 0.9 is 3.8999999999999995).
        ConversionCase{"GradToGon", "angle", 3.9, "grad(^g)", "gon", 3.9},
        ConversionCase{"GonToGrad", "angle", 3.9, "gon", "grad(^g)", 3.9},
        ConversionCase{"CircleToTurn", "angle", 763.7746189766141, "circle", "turn",
                       763.7746189766141},
        ConversionCase{"RevolutionToCircle", "angle", 763.7746189766141, "revolution(r)", "circle",
                       763.7746189766141},
        ConversionCase{"TurnToRevolution", "angle", 763.7746189766141, "turn", "revolution(r)",
                       763.7746189766141},
        ConversionCase{"RightAngleToQuadrant", "angle", 495.43508709194094, "right angle",
                       "quadrant", 495.43508709194094},
        ConversionCase{"QuadrantToRightAngle", "angle", 495.43508709194094, "quadrant",
                       "right angle", 495.43508709194094},
        ConversionCase{"GradToDegree", "angle", 3.9, "grad(^g)", "degree(\u00B0)", 3.51},
        ConversionCase{"QuadrantToSextant", "angle", 2, "quadrant", "sextant", 3},
        // Time.
        ConversionCase{"JulianYearToDays", "time", 1, "year(Julian)", "day(d)", 365.25},
        ConversionCase{"YearToDays", "time", 1, "year(y)", "day(d)", 365},
        ConversionCase{"MonthToSeconds", "time", 1, "month", "second(s)", 2628000},
        ConversionCase{"HourToMinutes", "time", 1, "hour(h)", "minute(min)", 60},
        ConversionCase{"SecondToShakes", "time", 1, "second(s)", "shake", 100000000},
        // Data: the base is the Byte, not the bit.
        ConversionCase{"GigaByteToBits", "data", 1, "gigaByte(GB)", "bit(b)", 8589934592},
        ConversionCase{"BitsToGigaByte", "data", 8589934592, "bit(b)", "gigaByte(GB)", 1},
        ConversionCase{"BlockToBytes", "data", 1, "block", "Byte(B)", 4},
        ConversionCase{"ByteToNibbles", "data", 1, "Byte(B)", "nibble", 2},
        ConversionCase{"KilobitToBits", "data", 1, "kilobit(kb)", "bit(b)", 1024},
        // Distance: the base is the kilometre.
        ConversionCase{"KilometreToMillimetres", "dist", 1, "kilometre(km)", "millimetre(mm)",
                       1000000},
        ConversionCase{"MileToMetres", "dist", 1, "mile", "metre(m)", 1609.3439798948},
        ConversionCase{"InchToMillimetres", "dist", 1, "inch(in)", "millimetre(mm)",
                       25.400000025908},
        // Mass: the base is the gram.
        ConversionCase{"KilogramToMilligrams", "mass", 1, "kilogram(kg)", "milligram(mg)", 1000000},
        ConversionCase{"GramToCarats", "mass", 1, "gram(g)", "carat", 5},
        ConversionCase{"TonneToKilograms", "mass", 1, "tonne", "kilogram(kg)", 1000},
        // Area.
        ConversionCase{"SquareMetreToSquareMillimetres", "area", 1, "m^2", "mm^2", 1000000},
        ConversionCase{"SquareMillimetreToSquareMetres", "area", 1, "mm^2", "m^2", 0.000001},
        ConversionCase{"HectareToSquareMetres", "area", 1, "hectare", "m^2", 10000},
        // Volume.
        ConversionCase{"CubicMetreToCubicMillimetres", "vol", 1, "m^3", "mm^3", 1000000000},
        ConversionCase{"CubicKilometreToCubicMetres", "vol", 1, "km^3", "m^3", 1000000000},
        // Speed.
        ConversionCase{"MetrePerSecondToKilometresPerHour", "speed", 1, "m/s", "km/h", 3.6},
        ConversionCase{"MachToMetresPerSecond", "speed", 1, "Mach", "m/s", 343.6},
        // Pressure: equal factors still go through the pascal.
        ConversionCase{"MmHgToTorrGoesThroughPascal", "press", 1, "mm of mercury", "torr",
                       0.9999999999999999},
        ConversionCase{"AtmosphereToPascals", "press", 1, "standard atmosphere(atm)", "pascal(Pa)",
                       101325},
        ConversionCase{"AtmosphereToBar", "press", 1, "standard atmosphere(atm)", "bar", 1.01325},
        // Energy, power, force.
        ConversionCase{"KilogramForceMetreToJoules", "energy", 1, "kgf*m", "joule(J)", 9.80665},
        ConversionCase{"JouleToErgs", "energy", 1, "joule(J)", "erg", 10000000},
        ConversionCase{"WattToMetricHorsepower", "power", 1, "watt(W)", "horsepower(metric)",
                       0.00135962},
        ConversionCase{"NewtonToDynes", "force", 1, "Newton(N)", "dyne(dyn)", 100000},
        // Temperature: the formulas run through the kelvin in the order written.
        ConversionCase{"CelsiusToKelvin", "temp", 0, "Celcius(\u00B0C)", "Kelvin(K)", 273.15},
        ConversionCase{"KelvinToFahrenheit", "temp", 0, "Kelvin(K)", "Fahrenheit(\u00B0F)",
                       -459.67},
        ConversionCase{"FahrenheitMinus40ToCelsius", "temp", -40, "Fahrenheit(\u00B0F)",
                       "Celcius(\u00B0C)", -40},
        ConversionCase{"FahrenheitBoilingToCelsius", "temp", 212, "Fahrenheit(\u00B0F)",
                       "Celcius(\u00B0C)", 100.00000000000006},
        ConversionCase{"ReaumurToCelsius", "temp", 80, "Reaumur(\u00B0R)", "Celcius(\u00B0C)", 100},
        ConversionCase{"CelsiusToReaumur", "temp", 100, "Celcius(\u00B0C)", "Reaumur(\u00B0R)", 80},
        ConversionCase{"RankineToCelsius", "temp", 491.67, "Rankine(\u00B0R)", "Celcius(\u00B0C)",
                       0},
        ConversionCase{"CelsiusToRankine", "temp", 100, "Celcius(\u00B0C)", "Rankine(\u00B0R)",
                       671.67},
        ConversionCase{"BelowAbsoluteZero", "temp", -500, "Kelvin(K)", "Celcius(\u00B0C)", -773.15},
        ConversionCase{"NegativeLength", "dist", -2, "kilometre(km)", "metre(m)", -2000}),
    [](const auto& info) { return std::string(info.param.name); });

// Factors checked against the units' definitions rather than against the
// table itself: a slip in a factor shows here in the fourth or fifth digit.
struct DefinitionCase {
    const char* name;
    const char* category;
    const char* from;
    const char* to;
    double expected; // one unit of `from` in units of `to`, by definition
};

class AgreesWithDefinition : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(AgreesWithDefinition, WithinOnePartInAMillion) {
    const auto& c = GetParam();
    EXPECT_NEAR(convert(c.category, 1, c.from, c.to), c.expected, 1e-6 * c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Factors, AgreesWithDefinition,
    ::testing::Values(
        // 1 pc = 648000/pi AU; the kilometre is the distance base.
        DefinitionCase{"ParsecInKilometres", "dist", "parsec(pc)", "kilometre(km)",
                       30856775814913.673},
        DefinitionCase{"ParsecInAstronomicalUnits", "dist", "parsec(pc)", "AU", 206264.80624709636},
        // 1 mi/min = 1609.344 m / 60 s.
        DefinitionCase{"MilePerMinuteInMetresPerSecond", "speed", "mi/min", "m/s", 26.8224},
        DefinitionCase{"MilePerHourInMilesPerMinute", "speed", "mi/h", "mi/min", 1.0 / 60.0},
        // 1 ft*lbf = 0.3048 m * 4.4482216152605 N.
        DefinitionCase{"FootPoundForceInJoules", "energy", "ft*bf", "joule(J)", 1.3558179483314004},
        DefinitionCase{"FootPoundForceInErgs", "energy", "ft*bf", "erg", 13558179.483314004}),
    [](const auto& info) { return std::string(info.param.name); });

// 0 C passes through 273.15 K, which is not exact in binary, so the freezing
// point lands a hair below 32 F rather than on it.
TEST(TemperatureConversion, FreezingPointIsJustBelow32F) {
    const double f = convert("temp", 0, "Celcius(\u00B0C)", "Fahrenheit(\u00B0F)");
    EXPECT_LT(f, 32.0);
    EXPECT_LT(32.0 - f, 1e-13);
}

TEST(TemperatureConversion, BoilingPointIsJustBelow212F) {
    const double f = convert("temp", 100, "Celcius(\u00B0C)", "Fahrenheit(\u00B0F)");
    EXPECT_LT(f, 212.0);
    EXPECT_LT(212.0 - f, 1e-12);
}

TEST(CategoryOutOfRange, GivesZero) {
    for (int k : {-1, kUnitCategoryCount})
        EXPECT_EQ(convertUnits(k, 5.0, 0, 0), 0.0) << k;
}

// Stands for the first index past the end of the category's list.
constexpr int kPastTheEnd = std::numeric_limits<int>::min();

struct RangeCase {
    const char* name;
    const char* category;
    int from; // an index, or kPastTheEnd
    int to;
};

class OutOfRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(OutOfRange, GivesZero) {
    const auto& c = GetParam();
    const int k = unitCategory(c.category);
    const auto index = [&](int i) { return i == kPastTheEnd ? unitCount(k) : i; };
    EXPECT_EQ(convertUnits(k, 5.0, index(c.from), index(c.to)), 0.0);
}

// A past-the-end index of "power" is a valid index of "dist".
INSTANTIATE_TEST_SUITE_P(
    Converter, OutOfRange,
    ::testing::Values(RangeCase{"NegativeFrom", "dist", -1, 2},
                      RangeCase{"NegativeTo", "dist", 2, -1},
                      RangeCase{"FromPastTheEnd", "dist", kPastTheEnd, 2},
                      RangeCase{"ToPastTheEnd", "dist", 2, kPastTheEnd},
                      RangeCase{"SameIndexPastTheEnd", "temp", kPastTheEnd, kPastTheEnd},
                      RangeCase{"IndexValidElsewhere", "power", kPastTheEnd, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zc::test
