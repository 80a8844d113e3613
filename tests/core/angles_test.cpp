// SPDX-License-Identifier: MIT
// The angle conversions in extended precision, run through both forms of the extended
// type: long double (where it has 64 bits of mantissa) and the portable double-double
// type that stands in for it elsewhere. Both must give the same doubles.

#include "core/engine/angles.h"
#include "core/engine/double_double.h"
#include "platform_maths.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace zc {
namespace {

constexpr AngleMode kDeg = AngleMode::Degrees;
constexpr AngleMode kRad = AngleMode::Radians;
constexpr AngleMode kGrad = AngleMode::Grads;

template <typename E> class ExtendedAngles : public ::testing::Test {
protected:
    void SetUp() override {
        if constexpr (std::is_same_v<E, long double>) {
            if (std::numeric_limits<long double>::digits < 64)
                GTEST_SKIP() << "long double has no extended precision here";
        }
    }
};

using ExtendedTypes = ::testing::Types<DoubleDouble, long double>;
class ExtendedNames {
public:
    template <typename E> static std::string GetName(int) {
        return std::is_same_v<E, DoubleDouble> ? "DoubleDouble" : "LongDouble";
    }
};
TYPED_TEST_SUITE(ExtendedAngles, ExtendedTypes, ExtendedNames);

struct InverseCase {
    const char* name;
    char function; // 'x' arcsine, 'y' arccosine, 'z' arctangent
    double argument;
    AngleMode mode;
    double expected; // compared exactly
};

// clang-format off
const InverseCase kInverseCases[] = {
    {"ArcsineDeg", 'x', 0.5, kDeg, 30},
    {"ArcsineGrad", 'x', 0.5, kGrad, 100.0 / 3},
    {"ArcsineRad", 'x', 0.5, kRad, 0.52359877559829893},
    {"ArcsineOfOneDeg", 'x', 1, kDeg, 90},
    {"ArcsineOfMinusOneDeg", 'x', -1, kDeg, -90},
    {"ArcsineOfZero", 'x', 0, kDeg, 0},
    {"ArccosineDeg", 'y', 0.5, kDeg, 60},
    {"ArccosineOfZeroDeg", 'y', 0, kDeg, 90},
    {"ArccosineOfZeroGrad", 'y', 0, kGrad, 100},
    {"ArccosineOfZeroRad", 'y', 0, kRad, 1.5707963267948966},
    {"ArccosineOfMinusOneDeg", 'y', -1, kDeg, 180},
    {"ArccosineOfMinusHalfDeg", 'y', -0.5, kDeg, 120},
    {"ArccosineOfOne", 'y', 1, kDeg, 0},
    {"ArctangentDeg", 'z', 1, kDeg, 45},
    {"ArctangentGrad", 'z', 1, kGrad, 50},
    {"ArctangentRad", 'z', 1, kRad, 0.78539816339744828},
    {"ArctangentOfMinusOneDeg", 'z', -1, kDeg, -45},
    {"ArctangentHugeDeg", 'z', 1e300, kDeg, 90},
    {"ArctangentTinyRad", 'z', 1e-300, kRad, 1e-300},
    {"ArctangentOfRootThreeDeg", 'z', 1.7320508075688772, kDeg, 60},
};
// clang-format on

template <typename E> E inverse(char function, double argument) {
    using std::acos;
    using std::asin;
    using std::atan;
    switch (function) {
    case 'x':
        return asin(E(argument));
    case 'y':
        return acos(E(argument));
    default:
        return atan(E(argument));
    }
}

TYPED_TEST(ExtendedAngles, InverseFunctionsInTheAngleMode) {
    for (const InverseCase& c : kInverseCases) {
        const auto radians = inverse<TypeParam>(c.function, c.argument);
        EXPECT_EQ(static_cast<double>(radiansInAngleMode(radians, c.mode)), c.expected) << c.name;
    }
}

TYPED_TEST(ExtendedAngles, ConversionsRoundToTheExpectedDoubles) {
    EXPECT_EQ(static_cast<double>(degreesToRadians<TypeParam>(180)), 3.141592653589793);
    EXPECT_EQ(static_cast<double>(degreesToRadians<TypeParam>(90)), 1.5707963267948966);
    EXPECT_EQ(static_cast<double>(degreesToRadians<TypeParam>(30)), 0.52359877559829882);
    EXPECT_EQ(static_cast<double>(degreesToRadians<TypeParam>(45)), 0.78539816339744828);
    EXPECT_EQ(static_cast<double>(gradsToDegrees<TypeParam>(100)), 90);
    EXPECT_EQ(static_cast<double>(gradsToRadians<TypeParam>(200)), 3.141592653589793);
    EXPECT_EQ(static_cast<double>(gradsToRadians<TypeParam>(50)), 0.78539816339744828);
}

TEST(ExtendedAngles, DoubleArithmeticWouldMissThem) {
    // Why the extended type is there: in doubles the degrees are off by a unit.
    EXPECT_NE(std::asin(0.5) * 180 / kPi, 30.0);
    EXPECT_NE(std::atan(1.7320508075688772) * 180 / kPi, 60.0);
}

// The double-double type against long double, which has 64 bits where these tests
// run on x86: every result agrees to 62 bits at least. acos and cos are checked
// only against a C runtime whose long double ones are that exact (not MinGW-w64's).
class DoubleDoublePrecision : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::numeric_limits<long double>::digits < 64)
            GTEST_SKIP() << "no 64-bit long double to compare with";
    }
    static long double value(const DoubleDouble& x) {
        return static_cast<long double>(x.hi()) + static_cast<long double>(x.lo());
    }
    static void expectClose(const DoubleDouble& got, long double want, const char* what, double x) {
        const long double tolerance = std::ldexp(std::fabs(want), -62) + 1e-4930L;
        EXPECT_LE(std::fabs(value(got) - want), tolerance) << what << '(' << x << ')';
    }
};

TEST_F(DoubleDoublePrecision, InverseFunctionsAndRoots) {
    std::mt19937_64 random(64);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 3000; ++i) {
        const double x = unit(random);
        expectClose(asin(DoubleDouble(x)), std::asin(static_cast<long double>(x)), "asin", x);
        if (test::kLongDoubleAcosCosAreReference)
            expectClose(acos(DoubleDouble(x)), std::acos(static_cast<long double>(x)), "acos", x);
        const double t = x * std::pow(10.0, exponent(random));
        expectClose(atan(DoubleDouble(t)), std::atan(static_cast<long double>(t)), "atan", t);
        const double r = std::fabs(t);
        expectClose(sqrt(DoubleDouble(r)), std::sqrt(static_cast<long double>(r)), "sqrt", r);
        // Angles up to 3 radians, exact in both types.
        const DoubleDouble angle = DoubleDouble(x) * 3;
        const long double longAngle = 3 * static_cast<long double>(x);
        expectClose(sinNear(angle), std::sin(longAngle), "sin", 3 * x);
        if (test::kLongDoubleAcosCosAreReference)
            expectClose(cosNear(angle), std::cos(longAngle), "cos", 3 * x);
    }
}

TEST_F(DoubleDoublePrecision, ArithmeticOfDoublesIsExact) {
    // Sums, differences and products of two doubles are exact in a double-double,
    // quotients within a unit of its last place: all agree with long double.
    std::mt19937_64 random(106);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 3000; ++i) {
        const double a = mantissa(random);
        const double b = mantissa(random) * 1e-3;
        const long double la = a;
        const long double lb = b;
        expectClose(DoubleDouble(a) * b, la * lb, "product", a);
        expectClose(DoubleDouble(a) + b, la + lb, "sum", a);
        expectClose(DoubleDouble(a) - b, la - lb, "difference", a);
        expectClose(DoubleDouble(a) / b, la / lb, "quotient", a);
    }
    EXPECT_EQ(static_cast<double>(DoubleDouble(1) / 3 * 3), 1);
    EXPECT_EQ(value(DoubleDouble(50) * (DoubleDouble(1) / 100)), 0.5L);
}

TEST(DoubleDouble, EdgeValues) {
    EXPECT_TRUE(isnan(asin(DoubleDouble(1.0000000000000002))));
    EXPECT_TRUE(isnan(acos(DoubleDouble(-2))));
    EXPECT_TRUE(isnan(DoubleDouble(0) / 0));
    EXPECT_TRUE(std::isinf(static_cast<double>(DoubleDouble(1e308) * 10)));
    EXPECT_TRUE(std::isinf(static_cast<double>(DoubleDouble(1e308) + 1e308)));
    EXPECT_EQ(static_cast<double>(DoubleDouble(1) / 0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(static_cast<double>(trunc(DoubleDouble(-2.5))), -2);
    EXPECT_EQ(static_cast<double>(trunc(DoubleDouble::fromSum(3, -1e-20))), 2);
    EXPECT_EQ(static_cast<double>(trunc(DoubleDouble::fromSum(-3, 1e-20))), -2);
    EXPECT_EQ(static_cast<double>(sqrt(DoubleDouble(0))), 0);
    // Points near 0 and near the double range scale without loss.
    for (const double r : {1e-310, 1e-300, 1e300, 1.7e308})
        EXPECT_EQ(static_cast<double>(atan2(DoubleDouble(r), DoubleDouble(-r))), 3 * kPi / 4) << r;
    EXPECT_TRUE(DoubleDouble::fromSum(1, 1e-20) > 1);
    EXPECT_TRUE(DoubleDouble::fromSum(1, -1e-20) < 1);
    EXPECT_FALSE(DoubleDouble(0.5) >= -1 && DoubleDouble(std::nan("")) <= 1);
}

} // namespace
} // namespace zc
