// SPDX-License-Identifier: MIT
#include "core/engine/double_double.h"

#include <cmath>
#include <limits>

namespace zc {
namespace {

struct Parts {
    double hi;
    double lo;
};

// a + b = hi + lo exactly, for any a and b.
Parts twoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b = hi + lo exactly, when |a| >= |b| or a is 0.
Parts quickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b = hi + lo exactly (barring underflow): the fused multiply-add gives the
// rounding error of the product.
Parts twoProduct(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

constexpr DoubleDouble kHalfPi = DoubleDouble::fromSum(0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54);

// Sine and cosine of |r| <= pi/4 by their Taylor series: the terms fall below
// 2^-106 of the first one by the 15th.
void sinCosReduced(const DoubleDouble& r, DoubleDouble& s, DoubleDouble& c) {
    const DoubleDouble r2 = r * r;
    DoubleDouble term = r;
    s = r;
    for (int n = 1; n <= 15; ++n) {
        term = -(term * r2) / static_cast<double>((2 * n) * (2 * n + 1));
        s = s + term;
    }
    term = 1.0;
    c = 1.0;
    for (int n = 1; n <= 15; ++n) {
        term = -(term * r2) / static_cast<double>((2 * n - 1) * (2 * n));
        c = c + term;
    }
}

// Sine and cosine of x: x less the nearest multiple of pi/2, then the quadrant.
void sinCos(const DoubleDouble& x, DoubleDouble& s, DoubleDouble& c) {
    const double k = std::nearbyint(x.hi() / kHalfPi.hi());
    DoubleDouble rs;
    DoubleDouble rc;
    sinCosReduced(x - kHalfPi * k, rs, rc);
    switch (static_cast<int>(std::fmod(k, 4.0) + 4) % 4) {
    case 0:
        s = rs;
        c = rc;
        break;
    case 1:
        s = rc;
        c = -rs;
        break;
    case 2:
        s = -rs;
        c = -rc;
        break;
    default:
        s = -rc;
        c = rs;
        break;
    }
}

// sqrt(1 - x^2), with 1 - x^2 written as (1 - x)(1 + x) so that it keeps its digits near 1.
DoubleDouble cosineFromSine(const DoubleDouble& x) {
    return sqrt((DoubleDouble(1) - x) * (DoubleDouble(1) + x));
}

DoubleDouble notANumber() {
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b) {
    const Parts s = twoSum(a.m_hi, b.m_hi);
    // An overflow or a not-a-number stays what it is; its error term means nothing.
    if (!std::isfinite(s.hi)) return s.hi;
    const Parts t = twoSum(a.m_lo, b.m_lo);
    Parts r = quickTwoSum(s.hi, s.lo + t.hi);
    r = quickTwoSum(r.hi, r.lo + t.lo);
    if (!std::isfinite(r.hi)) return r.hi;
    return {r.hi, r.lo};
}

DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b) {
    const Parts p = twoProduct(a.m_hi, b.m_hi);
    if (!std::isfinite(p.hi)) return p.hi;
    const Parts r = quickTwoSum(p.hi, p.lo + (a.m_hi * b.m_lo + a.m_lo * b.m_hi));
    if (!std::isfinite(r.hi)) return r.hi;
    return {r.hi, r.lo};
}

DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b) {
    // Three quotient digits, each from the remainder of the ones before.
    const double q1 = a.m_hi / b.m_hi;
    if (!std::isfinite(q1) || q1 == 0) return q1;
    DoubleDouble r = a - b * q1;
    const double q2 = r.m_hi / b.m_hi;
    r = r - b * q2;
    const double q3 = r.m_hi / b.m_hi;
    return DoubleDouble::fromSum(q1, q2) + q3;
}

bool isnan(const DoubleDouble& x) {
    return std::isnan(x.hi());
}

DoubleDouble trunc(const DoubleDouble& x) {
    const double t = std::trunc(x.hi());
    if (t != x.hi()) return t;
    // hi is whole: lo decides whether the value lies just below or above it.
    return DoubleDouble::fromSum(t, x.hi() >= 0 ? std::floor(x.lo()) : std::ceil(x.lo()));
}

DoubleDouble sqrt(const DoubleDouble& x) {
    if (!(x.hi() > 0) || !std::isfinite(x.hi())) return std::sqrt(x.hi());
    // One Newton step from the double root: s + (x - s^2) / 2s.
    const double s = std::sqrt(x.hi());
    const Parts square = twoProduct(s, s);
    const DoubleDouble remainder = x - DoubleDouble::fromSum(square.hi, square.lo);
    return DoubleDouble::fromSum(s, remainder.hi() / (2 * s));
}

DoubleDouble atan2(const DoubleDouble& y, const DoubleDouble& x) {
    if (isnan(x) || isnan(y) || !std::isfinite(x.hi()) || !std::isfinite(y.hi()))
        return std::atan2(y.hi(), x.hi());
    if (x.hi() == 0 && y.hi() == 0) return std::atan2(y.hi(), x.hi());
    // Scaled by a power of two, exactly, so that the squares below neither
    // overflow nor underflow.
    int exponent = 0;
    std::frexp(std::fmax(std::fabs(x.hi()), std::fabs(y.hi())), &exponent);
    const auto scaled = [exponent](const DoubleDouble& v) {
        return DoubleDouble::fromSum(std::ldexp(v.hi(), -exponent), std::ldexp(v.lo(), -exponent));
    };
    const DoubleDouble xs = scaled(x);
    const DoubleDouble ys = scaled(y);
    const DoubleDouble radius = sqrt(xs * xs + ys * ys);
    const DoubleDouble cosine = xs / radius;
    const DoubleDouble sine = ys / radius;

    // One Newton step from the double angle doubles its correct digits. It
    // solves for the sine where the cosine is the larger of the two, and for the
    // cosine elsewhere, so that it never divides by a value near 0.
    DoubleDouble z = std::atan2(y.hi(), x.hi());
    DoubleDouble s;
    DoubleDouble c;
    sinCos(z, s, c);
    if (std::fabs(cosine.hi()) > std::fabs(sine.hi())) {
        z = z + (sine - s) / c;
    } else {
        z = z - (cosine - c) / s;
    }
    return z;
}

DoubleDouble asin(const DoubleDouble& x) {
    if (!(x >= -1 && x <= 1)) return notANumber();
    return atan2(x, cosineFromSine(x));
}

DoubleDouble acos(const DoubleDouble& x) {
    if (!(x >= -1 && x <= 1)) return notANumber();
    return atan2(cosineFromSine(x), x);
}

DoubleDouble atan(const DoubleDouble& x) {
    return atan2(x, 1);
}

DoubleDouble sinNear(const DoubleDouble& x) {
    DoubleDouble s;
    DoubleDouble c;
    sinCos(x, s, c);
    return s;
}

DoubleDouble cosNear(const DoubleDouble& x) {
    DoubleDouble s;
    DoubleDouble c;
    sinCos(x, s, c);
    return c;
}

DoubleDouble sin(const DoubleDouble& x) {
    return std::sin(x.hi());
}
DoubleDouble cos(const DoubleDouble& x) {
    return std::cos(x.hi());
}
DoubleDouble tan(const DoubleDouble& x) {
    return std::tan(x.hi());
}
DoubleDouble sinh(const DoubleDouble& x) {
    return std::sinh(x.hi());
}
DoubleDouble cosh(const DoubleDouble& x) {
    return std::cosh(x.hi());
}
DoubleDouble tanh(const DoubleDouble& x) {
    return std::tanh(x.hi());
}
DoubleDouble log(const DoubleDouble& x) {
    return std::log(x.hi());
}
DoubleDouble log10(const DoubleDouble& x) {
    return std::log10(x.hi());
}
DoubleDouble pow(const DoubleDouble& base, const DoubleDouble& exponent) {
    return std::pow(base.hi(), exponent.hi());
}

} // namespace zc
