// SPDX-License-Identifier: MIT
#pragma once
// A double-double number: an unevaluated sum hi + lo of two doubles with |lo| at most
// half a unit in the last place of hi, about 106 bits of mantissa. It stands in for
// long double where that type has fewer than 64 bits (Microsoft's compiler, Apple's
// arm64), and carries only the operations the floating-point engine uses.

namespace zc {

class DoubleDouble {
public:
    constexpr DoubleDouble() = default;
    // Implicit, as long double is: the engine mixes its extended values with doubles.
    constexpr DoubleDouble(double x) : m_hi(x) {}

    /// The sum hi + lo, normalised; the caller's parts may overlap.
    static constexpr DoubleDouble fromSum(double hi, double lo) {
        const double s = hi + lo;
        const double bb = s - hi;
        return {s, (hi - (s - bb)) + (lo - bb)};
    }

    constexpr double hi() const { return m_hi; }
    constexpr double lo() const { return m_lo; }
    /// The value rounded to double.
    explicit constexpr operator double() const { return m_hi; }

    friend DoubleDouble operator-(const DoubleDouble& x) { return {-x.m_hi, -x.m_lo}; }
    friend DoubleDouble operator+(const DoubleDouble& a, const DoubleDouble& b);
    friend DoubleDouble operator-(const DoubleDouble& a, const DoubleDouble& b) { return a + -b; }
    friend DoubleDouble operator*(const DoubleDouble& a, const DoubleDouble& b);
    friend DoubleDouble operator/(const DoubleDouble& a, const DoubleDouble& b);

    friend constexpr bool operator==(const DoubleDouble& a, const DoubleDouble& b) {
        return a.m_hi == b.m_hi && a.m_lo == b.m_lo;
    }
    friend constexpr bool operator<(const DoubleDouble& a, const DoubleDouble& b) {
        return a.m_hi < b.m_hi || (a.m_hi == b.m_hi && a.m_lo < b.m_lo);
    }
    friend constexpr bool operator>(const DoubleDouble& a, const DoubleDouble& b) { return b < a; }
    friend constexpr bool operator<=(const DoubleDouble& a, const DoubleDouble& b) {
        return a.m_hi < b.m_hi || (a.m_hi == b.m_hi && a.m_lo <= b.m_lo);
    }
    friend constexpr bool operator>=(const DoubleDouble& a, const DoubleDouble& b) {
        return b <= a;
    }

private:
    constexpr DoubleDouble(double hi, double lo) : m_hi(hi), m_lo(lo) {}

    double m_hi = 0;
    double m_lo = 0;
};

/// Whether the value is not a number.
bool isnan(const DoubleDouble& x);
/// The integer part, rounded toward zero.
DoubleDouble trunc(const DoubleDouble& x);
/// The square root to full precision; not a number below 0.
DoubleDouble sqrt(const DoubleDouble& x);

/// The angle of the point (x, y) in radians, in -pi..pi, to full precision.
DoubleDouble atan2(const DoubleDouble& y, const DoubleDouble& x);
/// Arcsine, arccosine and arctangent in radians to full precision; not a number
/// outside -1..1 for the first two.
DoubleDouble asin(const DoubleDouble& x);
DoubleDouble acos(const DoubleDouble& x);
DoubleDouble atan(const DoubleDouble& x);
/// Sine and cosine to full precision for |x| up to about 2 pi (the range of the
/// inverse functions' results); further out the reduction loses digits.
DoubleDouble sinNear(const DoubleDouble& x);
DoubleDouble cosNear(const DoubleDouble& x);

// The engine rounds the results of these straight to double and only ever passes
// them doubles: they give the math library's double result for hi.
DoubleDouble sin(const DoubleDouble& x);
DoubleDouble cos(const DoubleDouble& x);
DoubleDouble tan(const DoubleDouble& x);
DoubleDouble sinh(const DoubleDouble& x);
DoubleDouble cosh(const DoubleDouble& x);
DoubleDouble tanh(const DoubleDouble& x);
DoubleDouble log(const DoubleDouble& x);
DoubleDouble log10(const DoubleDouble& x);
DoubleDouble pow(const DoubleDouble& base, const DoubleDouble& exponent);

} // namespace zc
