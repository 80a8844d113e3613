// SPDX-License-Identifier: MIT
#include "core/finance/tvm.h"

#include "core/finance/tvm_detail.h"

#include <cfloat>
#include <cmath>

namespace zc {

using tvm_detail::divide;
using tvm_detail::finite;
using tvm_detail::logGrowth;

namespace {

double periodicRate(double rate, double perYear) {
    return divide(rate * 0.01, perYear);
}

// A(r) = ((1+r)^-n - 1)/r, the present value of a payment of one per period, with its first
// two derivatives in r. `u` is -n ln(1+r), so (1+r)^-n = exp(u).
struct Annuity {
    double value = 0.0;
    double slope = 0.0;
    double curvature = 0.0;
};

// Near r = 0 the closed forms of the derivatives subtract nearly equal terms (the second
// derivative loses all its digits at r = 1e-6), so there A is summed as the binomial series
// sum c_k r^(k-1), c_k = C(-n, k). Its terms shrink at least tenfold where it is used.
constexpr double kSeriesReach = 0.1;
constexpr int kSeriesTerms = 40;

Annuity annuitySeries(double n, double r) {
    Annuity a;
    double c = -n;                                  // c_(m+1), the coefficient of r^m
    double power = 1.0, below1 = 0.0, below2 = 0.0; // r^m, r^(m-1), r^(m-2)
    for (int m = 0; m < kSeriesTerms; ++m) {
        const double term = c * power;
        a.value += term;
        a.slope += m * c * below1;
        a.curvature += m * (m - 1.0) * c * below2;
        if (m > 2 && std::fabs(term) <= 1e-18 * std::fabs(a.value)) break;
        c *= (-n - (m + 1.0)) / (m + 2.0);
        below2 = below1;
        below1 = power;
        power *= r;
    }
    return a;
}

// `order` 0 gives the value only, 1 the slope too, 2 all three.
Annuity annuity(double n, double r, double u, int order) {
    if ((std::fabs(n) + 1.0) * std::fabs(r) <= kSeriesReach) return annuitySeries(n, r);
    Annuity a;
    a.value = divide(std::expm1(u), r);
    if (order == 0) return a;
    // (1+r)^(-n-1) and (1+r)^(-n-2): the derivatives of the power.
    const double q1 = finite(std::exp(u) / (1.0 + r));
    a.slope = divide(-n * q1 - a.value, r);
    if (order == 1) return a;
    const double q2 = finite(q1 / (1.0 + r));
    a.curvature = divide(n * (n + 1.0) * q2 - 2.0 * a.slope, r);
    return a;
}

// Units in the last place a residual may carry from its terms' rounding.
constexpr double kRoundingUnits = 64.0;

} // namespace

double tvmFutureValue(double rate, double n, double pv, double pmt, double perYear) {
    const double i = periodicRate(rate, perYear);
    const double u = finite(n * logGrowth(i));
    const double growth = finite(std::exp(u));
    return finite(-pv * growth - divide(pmt * std::expm1(u), i));
}

double tvmPresentValue(double rate, double n, double fv, double pmt, double perYear) {
    const double i = periodicRate(rate, perYear);
    const double u = finite(-n * logGrowth(i));
    const double discount = finite(std::exp(u));
    return finite(-fv * discount + divide(pmt * std::expm1(u), i));
}

double tvmPayment(double rate, double n, double fv, double pv, double perYear) {
    const double i = periodicRate(rate, perYear);
    const double u = finite(n * logGrowth(i));
    const double numerator = -i * (pv * std::exp(u) + fv);
    if (std::isfinite(numerator)) return divide(numerator, std::expm1(u));
    // (1+i)^n overflows while the payment need not: numerator and denominator divided by it.
    return divide(i * finite(pv + fv * std::exp(-u)), std::expm1(-u));
}

double tvmPeriods(double rate, double fv, double pv, double pmt, double perYear) {
    const double i = periodicRate(rate, perYear);
    // The logarithm's argument minus one, (pmt - i fv)/(pmt + i pv) - 1, written so that it
    // does not cancel when i is small.
    const double excess = divide(-i * finite(fv + pv), finite(pmt + i * pv));
    return divide(logGrowth(excess), logGrowth(i));
}

double tvmResidual(double n, double fv, double pv, double pmt, double r) {
    const double u = finite(-n * logGrowth(r));
    const double q = finite(std::exp(u));
    return finite(-fv * q + pmt * annuity(n, r, u, 0).value - pv);
}

// The present value is a constant term of the residual, so its derivatives do not use it.
double tvmResidualSlope(double n, double fv, double /*pv*/, double pmt, double r) {
    const double u = finite(-n * logGrowth(r));
    const double q1 = finite(std::exp(u) / (1.0 + r));
    return finite(n * fv * q1 + pmt * annuity(n, r, u, 1).slope);
}

double tvmResidualCurvature(double n, double fv, double /*pv*/, double pmt, double r) {
    const double u = finite(-n * logGrowth(r));
    const double q2 = finite(std::exp(u) / ((1.0 + r) * (1.0 + r)));
    return finite(-n * (n + 1.0) * fv * q2 + pmt * annuity(n, r, u, 2).curvature);
}

namespace tvm_detail {

ScaledResidual scaledResidual(double n, double fv, double pv, double pmt, double r) {
    finite(n);
    const double u = n * logGrowth(r); // may overflow to an infinity; exp and expm1 take it
    double terms[3];
    if (u >= 0.0) {
        // (1+r)^-n <= 1: the residual itself.
        terms[0] = -fv * std::exp(-u);
        terms[1] = pmt * (r == 0.0 ? -n : std::expm1(-u) / r);
        terms[2] = -pv;
    } else {
        // (1+r)^n < 1: the residual times it, -fv + pmt (1 - (1+r)^n)/r - pv (1+r)^n.
        terms[0] = -fv;
        terms[1] = -pmt * (std::expm1(u) / r);
        terms[2] = -pv * std::exp(u);
    }
    const double value = finite(terms[0] + terms[1] + terms[2]);
    const double size = finite(std::fabs(terms[0]) + std::fabs(terms[1]) + std::fabs(terms[2]));
    // The power's relative error grows with its exponent; past 800 it has underflowed.
    const double exponent = std::fmin(std::fabs(u), 800.0);
    return {value, kRoundingUnits * DBL_EPSILON * (1.0 + exponent) * size};
}

} // namespace tvm_detail

double tvmScaledResidual(double n, double fv, double pv, double pmt, double r) {
    return tvm_detail::scaledResidual(n, fv, pv, pmt, r).value;
}

double tvmScale(double n, double fv, double pv, double pmt) {
    return finite(std::fabs(pv) + std::fabs(fv) +
                  std::fabs(pmt) * std::fmax(1.0, std::fabs(finite(n))));
}

double tvmBalanceTolerance(double n, double fv, double pv, double pmt) {
    return kRoundingUnits * DBL_EPSILON * tvmScale(n, fv, pv, pmt);
}

} // namespace zc
