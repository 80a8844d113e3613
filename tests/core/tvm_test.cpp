// SPDX-License-Identifier: MIT
// The time-value-of-money formulas and rate solvers against values worked out to 50 digits
// (the inputs taken as the doubles the calculator stores).

#include "core/finance/tvm.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace zc {
namespace {

std::string rowName(const char* name) {
    return name;
}

// Rows print as their names when a case fails.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

struct ClosedFormCase {
    const char* name;
    std::function<double()> compute;
    double expected;
    double relative; // the agreement asked for
};

class TvmClosedForm : public ::testing::TestWithParam<ClosedFormCase> {};

TEST_P(TvmClosedForm, MatchesReference) {
    const auto& c = GetParam();
    EXPECT_NEAR(c.compute(), c.expected, c.relative * std::fabs(c.expected));
}

// Ordinary rates: within a few units of the last place.
constexpr double kLastPlaces = 2e-15;
// Periodic rates down to 1e-12: twelve significant digits, where rounding i into 1 + i
// before the power would keep 16 + log10(i).
constexpr double kTwelveDigits = 1e-12;

INSTANTIATE_TEST_SUITE_P(
    Ordinary, TvmClosedForm,
    ::testing::Values(
        // PV 1000 at 5 % a year for 10 years: -1000 * 1.05^10 exactly.
        ClosedFormCase{"FutureValue", [] { return tvmFutureValue(5, 10, 1000, 0, 1); },
                       -1628.89462677744140625, kLastPlaces},
        ClosedFormCase{"PresentValueInvertsFutureValue",
                       [] { return tvmPresentValue(5, 10, -1628.89462677744140625, 0, 1); }, 1000.0,
                       kLastPlaces},
        // 12 % a year paid monthly: i = 0.01.
        ClosedFormCase{"MonthlyPayment", [] { return tvmPayment(12, 12, 0, 1000, 12); },
                       -88.848788678341707340, kLastPlaces},
        ClosedFormCase{"PaymentWithFutureValue", [] { return tvmPayment(10, 2, -210, 0, 1); },
                       100.0, kLastPlaces},
        // ln(2) / ln(1.1)
        ClosedFormCase{"Periods", [] { return tvmPeriods(10, 0, 1000, -200, 1); },
                       7.2725408973417190833, kLastPlaces},
        ClosedFormCase{"FutureValueOfPayments", [] { return tvmFutureValue(10, 2, 0, -100, 1); },
                       210.0, kLastPlaces}),
    [](const auto& info) { return rowName(info.param.name); });

// 30 years of monthly periods; I/YR = 1200 i with P/YR 12.
INSTANTIATE_TEST_SUITE_P(
    SmallRates, TvmClosedForm,
    ::testing::Values(
        ClosedFormCase{"FutureValue1e4",
                       [] { return tvmFutureValue(0.12, 360, 250000, -1500, 12); },
                       290646.21438791146389, kTwelveDigits},
        ClosedFormCase{"PresentValue1e4",
                       [] { return tvmPresentValue(0.12, 360, 100000, -1500, 12); },
                       433905.35120586860385, kTwelveDigits},
        ClosedFormCase{"Payment1e4", [] { return tvmPayment(0.12, 360, 100000, -250000, 12); },
                       434.23249643112089355, kTwelveDigits},
        ClosedFormCase{"Periods1e4", [] { return tvmPeriods(0.12, 100000, 250000, -1500, 12); },
                       234.52833598559491711, kTwelveDigits},
        ClosedFormCase{"FutureValue1e8",
                       [] { return tvmFutureValue(1.2e-5, 360, 250000, -1500, 12); },
                       290000.0692995411971, kTwelveDigits},
        ClosedFormCase{"PresentValue1e8",
                       [] { return tvmPresentValue(1.2e-5, 360, 100000, -1500, 12); },
                       439999.38530052633772, kTwelveDigits},
        ClosedFormCase{"Payment1e8", [] { return tvmPayment(1.2e-5, 360, 100000, -250000, 12); },
                       416.66841875044999653, kTwelveDigits},
        ClosedFormCase{"Periods1e8", [] { return tvmPeriods(1.2e-5, 100000, 250000, -1500, 12); },
                       233.33345116683144578, kTwelveDigits},
        ClosedFormCase{"FutureValue1e12",
                       [] { return tvmFutureValue(1.2e-9, 360, 250000, -1500, 12); },
                       290000.00000693, kTwelveDigits},
        ClosedFormCase{"PresentValue1e12",
                       [] { return tvmPresentValue(1.2e-9, 360, 100000, -1500, 12); },
                       439999.99993853000001, kTwelveDigits},
        ClosedFormCase{"Payment1e12", [] { return tvmPayment(1.2e-9, 360, 100000, -250000, 12); },
                       416.666666841875, kTwelveDigits},
        ClosedFormCase{"Periods1e12", [] { return tvmPeriods(1.2e-9, 100000, 250000, -1500, 12); },
                       233.33333334511666667, kTwelveDigits},
        // I/YR 1e-9 paid daily: i = 2.7e-14, and the interest is all in the last digits.
        ClosedFormCase{"FutureValueDailyTinyRate",
                       [] { return tvmFutureValue(1e-9, 370, 0, -100, 365); },
                       37000.000000187027397, kTwelveDigits}),
    [](const auto& info) { return rowName(info.param.name); });

// (1+i)^n overflows, the payment does not: it is taken through (1+i)^-n.
INSTANTIATE_TEST_SUITE_P(
    PaymentOverflow, TvmClosedForm,
    ::testing::Values(
        ClosedFormCase{"GrowthOverflows", [] { return tvmPayment(100, 2000, 0, 1000, 1); }, -1000.0,
                       kTwelveDigits},
        // 2^1020 is finite, 1e11 times it is not.
        ClosedFormCase{"ProductOverflows", [] { return tvmPayment(100, 1020, 0, 1e11, 1); }, -1e11,
                       kTwelveDigits},
        ClosedFormCase{"WithFutureValue", [] { return tvmPayment(50, 3000, 5e10, 1e11, 1); }, -5e10,
                       kTwelveDigits}),
    [](const auto& info) { return rowName(info.param.name); });

struct TrapCase {
    const char* name;
    std::function<double()> compute;
};

class TvmFormulaTrap : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TvmFormulaTrap, Throws) {
    EXPECT_THROW(GetParam().compute(), TvmTrap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvmFormulaTrap,
    ::testing::Values(
        TrapCase{"FutureValueRateZero", [] { return tvmFutureValue(0, 10, 1000, 0, 1); }},
        TrapCase{"PresentValueRateZero", [] { return tvmPresentValue(0, 10, 1000, -5, 1); }},
        TrapCase{"PaymentRateZero", [] { return tvmPayment(0, 10, 0, 1000, 1); }},
        TrapCase{"PeriodsRateZero", [] { return tvmPeriods(0, 0, 1000, -200, 1); }},
        TrapCase{"FutureValuePerYearZero", [] { return tvmFutureValue(5, 10, 1000, 0, 0); }},
        TrapCase{"PresentValuePerYearZero", [] { return tvmPresentValue(5, 10, 1000, 0, 0); }},
        TrapCase{"PaymentPerYearZero", [] { return tvmPayment(5, 10, 0, 1000, 0); }},
        TrapCase{"PeriodsPerYearZero", [] { return tvmPeriods(5, 0, 1000, -200, 0); }},
        // (-100) / (-100 + 0.1 * 1000): the payment only covers the interest.
        TrapCase{"PeriodsZeroDenominator", [] { return tvmPeriods(10, 0, 1000, -100, 1); }},
        TrapCase{"PeriodsLogOfNegative", [] { return tvmPeriods(10, 0, 2000, -100, 1); }},
        TrapCase{"PeriodsLogOfZero", [] { return tvmPeriods(10, 0, 1000, 0, 1); }},
        // The answers themselves overflow.
        TrapCase{"FutureValueOverflow", [] { return tvmFutureValue(100, 1e6, 1000, 0, 1); }},
        TrapCase{"PresentValueOverflow", [] { return tvmPresentValue(100, -1e6, 1000, 0, 1); }},
        TrapCase{"PaymentOverflow", [] { return tvmPayment(1e300, 2, 0, 1e300, 1); }},
        TrapCase{"PaymentNoPeriods", [] { return tvmPayment(5, 0, 0, 1000, 1); }},
        TrapCase{"FutureValueRateBelowMinusHundred",
                 [] { return tvmFutureValue(-300, 0.5, 1000, 0, 1); }},
        TrapCase{"FutureValueRateMinusHundred", [] { return tvmFutureValue(-100, 2, 1000, 0, 1); }},
        TrapCase{"ResidualPole", [] { return tvmResidual(10, 2000, -1000, 0, -1); }},
        TrapCase{"ResidualBelowPole", [] { return tvmResidual(10.5, 2000, -1000, 0, -2); }},
        TrapCase{"ResidualOverflow", [] { return tvmResidual(400, 1, 0, 0, -0.99); }},
        TrapCase{"CurvatureOverflow",
                 [] { return tvmResidualCurvature(-1e6, 0, -5000, 0, 0.001); }},
        TrapCase{"ScaledResidualPole", [] { return tvmScaledResidual(10, 1, 1, 1, -1); }},
        TrapCase{"ScaledResidualNotANumber",
                 [] { return tvmScaledResidual(10, kNoRate, 1, 1, 0.1); }},
        TrapCase{"ScaleOverflow", [] { return tvmScale(1e300, 0, 0, 1e300); }}),
    [](const auto& info) { return rowName(info.param.name); });

struct ResidualCase {
    const char* name;
    double n, fv, pv, pmt, r;
    double value, slope, curvature;
};

class TvmResidualDerivatives : public ::testing::TestWithParam<ResidualCase> {};

// The slope and curvature steer Newton's method and decide Fourier's test, so they must hold
// their digits near r = 0, where the closed forms of the derivatives cancel.
TEST_P(TvmResidualDerivatives, MatchReference) {
    const auto& c = GetParam();
    EXPECT_NEAR(tvmResidual(c.n, c.fv, c.pv, c.pmt, c.r), c.value, 1e-13 * std::fabs(c.value));
    EXPECT_NEAR(tvmResidualSlope(c.n, c.fv, c.pv, c.pmt, c.r), c.slope, 1e-11 * std::fabs(c.slope));
    EXPECT_NEAR(tvmResidualCurvature(c.n, c.fv, c.pv, c.pmt, c.r), c.curvature,
                1e-9 * std::fabs(c.curvature));
    const double scaled = tvmScaledResidual(c.n, c.fv, c.pv, c.pmt, c.r);
    EXPECT_EQ(std::signbit(scaled), std::signbit(c.value)) << "the scaled residual keeps the sign";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvmResidualDerivatives,
    ::testing::Values(
        ResidualCase{"NearZeroSeries", 360, 100000, -250000, -1500, 1e-7, 689993.85305263351675,
                     -61468947.332497570864, 10526590048.844575158},
        // The limits: -fv - n pmt - pv, n fv + pmt n(n+1)/2, -n(n+1) fv - pmt n(n+1)(n+2)/3.
        ResidualCase{"ZeroRate", 12, 500, 1200, -100, 0.0, -500, -1800, -5200},
        ResidualCase{"SmallNegative", 52, 5300, 0, -100, -2e-5, -102.75792997907375099,
                     137993.03687247281289, -9657689.5295868909709},
        ResidualCase{"Ordinary", 10, 2000, -1000, 0, 0.05, -227.82650708151871626,
                     11693.585781728749648, -122504.23199906309122},
        ResidualCase{"OrdinaryWithPayments", 360, 100000, -250000, -1500, 0.004,
                     512135.59448484298241, -31004821.739974829502, 5211122510.3493470748},
        ResidualCase{"NegativeHalf", 12, 500, 1000, -80, -0.5, -1393800, 34733760, -926680320},
        ResidualCase{"FractionalPeriods", 7.5, 1500, -1000, 30, 0.3, 704.31709214261733082,
                     1415.6820178192228325, -8755.5538340004795826}),
    [](const auto& info) { return rowName(info.param.name); });

TEST(TvmScaledResidualTest, FiniteWhereTheResidualOverflows) {
    // 1.01^-400... (1 - 0.99)^-400 = 1e800: the residual overflows, its scaled form is
    // -fv - pmt((0.01^400 - 1)/-0.99) - pv 0.01^400 = -1 - 0 - 0.
    EXPECT_EQ(tvmScaledResidual(400, 1, 0, 0, -0.99), -1.0);
    EXPECT_NEAR(tvmScaledResidual(400, 1, 0, -1, -0.99), -1.0 + 1.0 / 0.99, 1e-15);
    EXPECT_EQ(tvmScaledResidual(12, 0, 1200, -100, 0.0), 0.0) << "the limit at r = 0";
}

struct RateCase {
    const char* name;
    double n, fv, pv, pmt, perYear;
    double expected; // I/YR in percent, kNoRate for "Can't calculate"
};

void expectRate(const TvmSolution& s, double expected) {
    if (std::isnan(expected)) {
        EXPECT_FALSE(s.found) << "reported " << s.value;
        return;
    }
    ASSERT_TRUE(s.found);
    if (expected == 0.0)
        EXPECT_LE(std::fabs(s.value), 1e-12); // within 1e-12 % of 0
    else
        EXPECT_NEAR(s.value, expected, 1e-10 * std::fabs(expected)); // ten digits
}

class TvmRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(TvmRate, SolvesToReference) {
    const auto& c = GetParam();
    expectRate(tvmSolveRate(c.n, c.fv, c.pv, c.pmt, c.perYear), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TvmRate,
    ::testing::Values(
        // Problems that once showed a wrong rate.
        RateCase{"LoanRepaidWithLess", 12, 0, 1000, -80, 1, -0.62251067417865738196},
        RateCase{"WeeklySavings", 52, 5300, 0, -100, 52, 3.8730482686297089384},
        RateCase{"DailyDeposit", 365, 1050, -1000, 0, 365, 4.8793425246405727936},
        RateCase{"LargeAmounts", 10, 2e11, -1e11, 0, 1, 7.1773462536293164213},
        RateCase{"SmallAmounts", 10, 2e-6, -1e-6, 0, 1, 7.1773462536293164213},
        RateCase{"NoRate", 10, 0, 1000, 0, 1, kNoRate},
        RateCase{"InterestFree", 12, 0, 1200, -100, 1, 0.0},
        // Loans and savings at the usual periods.
        RateCase{"Doubling", 10, 2000, -1000, 0, 1, 7.1773462536293164213},
        RateCase{"MonthlyLoan", 360, 0, 250000, -1342.05, 12, 4.9999734436146495551},
        RateCase{"WeeklyLoan", 260, 0, 15000, -70, 52, 7.9745289362659906546},
        RateCase{"DailyLoan", 365, 0, 2000, -6, 365, 18.386641098312952275},
        RateCase{"MonthlySavings", 120, 40000, 0, -250, 12, 5.5571780393903694958},
        RateCase{"DailySavings", 365, 2000, 0, -5, 365, 18.094843881292279005},
        RateCase{"QuarterlyLoanWithBalloon", 40, -20000, 50000, -1500, 4, 8.0339193708816773079},
        RateCase{"LargeLoanMonthly", 240, 0, 1e11, -7.5e8, 12, 6.5750819816255898065},
        RateCase{"SmallSavingsDaily", 730, 1.6e-3, 0, -2e-6, 365, 9.0342527265661990815},
        RateCase{"TinyMonthlyRate", 12, 1000.01, -1000, 0, 12, 0.00099999541669503937419},
        RateCase{"FractionalPeriods", 7.5, 1500, -1000, 0, 12, 66.660071333088946932},
        // Negative rates, rates far above 100 % a period, no rate.
        RateCase{"ShrinkingInvestment", 5, 800, -1000, 0, 1, -4.3647500209963014285},
        RateCase{"AboveHundredPercent", 2, 1000, -1, 0, 1, 3062.277660168379332},
        RateCase{"AboveMillionPerPeriod", 1, 1e9, -1, 0, 1, 99999999900.0},
        RateCase{"SameSignsNoRate", 10, 1, 1000, 0, 1, kNoRate},
        // Cash flows that change sign twice: -100, +230, -132 balance at 10 % and 20 %;
        // -1000, +2200, -1187.5 at -5 % and 25 %. The rate nearest 0.1 % is reported.
        RateCase{"TwoRatesNearerAbove", 2, -362, -100, 230, 1, 10.0},
        RateCase{"TwoRatesNearerBelow", 2, -3387.5, -1000, 2200, 1, -5.0},
        // -1000, +2200, -1209.9999: two rates 0.6 % apart; with -1210.0001 none.
        RateCase{"TwoCloseRates", 2, -3409.9999, -1000, 2200, 1, 9.9683772233663342552},
        // -20 % and -19.05 % a period, both between two rates of the search's grid, where the
        // residual dips below zero only between them; Fourier's test fails at 0.1 %, so
        // Newton's method does not look.
        RateCase{"TwoRatesInOneStepOfTheGrid", 12, -349.141294, -1695.283101, 100, 1,
                 -19.047619023233305889},
        // +40134.10 now, 533 payments of -5119.06, then +761470.40: -0.6457 % and 12.75 %.
        // Newton's method from 0.1 % runs to the farther one; the nearer is reported.
        RateCase{"NewtonFindsTheFartherRate", 534, 766589.46, 40134.1, -5119.06, 1,
                 -0.64570353247770719876},
        RateCase{"DipShortOfZero", 2, -3410.0001, -1000, 2200, 1, kNoRate},
        // Every rate balances these: none is reported.
        RateCase{"NothingStored", 10, 0, 0, 0, 1, kNoRate},
        RateCase{"NoPeriods", 0, -1000, 1000, 50, 1, kNoRate},
        RateCase{"NoPeriodsAYear", 10, 2000, -1000, 0, 0, kNoRate}),
    [](const auto& info) { return rowName(info.param.name); });
// clang-format on

struct PerYearCase {
    const char* name;
    double n, fv, pv, pmt, rate;
    double expected; // P/YR, kNoRate for "Can't calculate"
};

class TvmPerYear : public ::testing::TestWithParam<PerYearCase> {};

TEST_P(TvmPerYear, SolvesToReference) {
    const auto& c = GetParam();
    expectRate(tvmSolvePerYear(c.n, c.fv, c.pv, c.pmt, c.rate), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TvmPerYear,
    ::testing::Values(
        PerYearCase{"Monthly", 10, 2000, -1000, 0, 12 * 7.1773462536293164213, 12},
        PerYearCase{"Daily", 365, 1050, -1000, 0, 4.8793425246405727936, 365},
        PerYearCase{"NegativeRate", 12, 0, 1000, -80, -0.62251067417865738196 * 4, 4},
        // The only balancing rate is negative: no positive P/YR gives it from 5 %.
        PerYearCase{"RateOfTheWrongSign", 12, 0, 1000, -80, 5, kNoRate},
        // Of -5 % and 25 % only 25 % can come from 50 % a year: two periods a year.
        PerYearCase{"TwoRatesOneOfTheSign", 2, -3387.5, -1000, 2200, 50, 2},
        PerYearCase{"ZeroRate", 10, 2000, -1000, 0, 0, kNoRate},
        PerYearCase{"NoRate", 10, 0, 1000, 0, 5, kNoRate}),
    [](const auto& info) { return rowName(info.param.name); });
// clang-format on

TEST(TvmSolverTest, WorkedExampleToTheLastPlace) {
    // The rate that doubles the money in ten years, 100 (2^(1/10) - 1).
    const TvmSolution s = tvmSolveRate(10, 2000, -1000, 0, 1);
    ASSERT_TRUE(s.found);
    EXPECT_DOUBLE_EQ(s.value, 7.1773462536293164213);
}

TEST(TvmSolverTest, DoubleRateWithinItsRounding) {
    // -1000 (1 + r)^2 + 2200 (1 + r) - 1210 touches zero at r = 0.1 without crossing it.
    // Within the rounding of the amounts it vanishes over about 1e-8 around it.
    const TvmSolution s = tvmPeriodicRate(2, -3410, -1000, 2200);
    ASSERT_TRUE(s.found);
    EXPECT_NEAR(s.value, 0.1, 1e-7);
}

TEST(TvmSolverTest, PeriodicRateIsTheRootNearestTheStart) {
    // -100, +230, -132: 0.1 and 0.2; the same flows negated balance at the same rates.
    for (const double sign : {1.0, -1.0}) {
        const TvmSolution s = tvmPeriodicRate(2, sign * -362, sign * -100, sign * 230);
        ASSERT_TRUE(s.found);
        EXPECT_NEAR(s.value, 0.1, 1e-13);
    }
}

TEST(TvmSolverTest, OverflowingAnswerTraps) {
    // r = 1e9 - 1 a period; with 1e300 periods a year I/YR overflows.
    EXPECT_THROW(tvmSolveRate(1, 1e9, -1, 0, 1e300), TvmTrap);
    // r = 1e-10 a period, P/YR = 1e302 / 1e-8.
    EXPECT_THROW(tvmSolvePerYear(1, 1 + 1e-10, -1, 0, 1e302), TvmTrap);
}

TEST(TvmSolverTest, NonFiniteAmountsTrap) {
    EXPECT_THROW(tvmSolveRate(10, kNoRate, -1000, 0, 1), TvmTrap);
    EXPECT_THROW(tvmSolveRate(std::numeric_limits<double>::infinity(), 2000, -1000, 0, 1), TvmTrap);
}

} // namespace
} // namespace zc
