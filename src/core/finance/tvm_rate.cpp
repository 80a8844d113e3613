// SPDX-License-Identifier: MIT
// The rate solvers: Newton's method from 0.001 where Fourier's condition promises it, and a
// bracketing search over every periodic rate that checks it and finds what it cannot.

#include "core/finance/tvm.h"
#include "core/finance/tvm_detail.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace zc {

using tvm_detail::divide;
using tvm_detail::finite;

namespace {

constexpr double kStart = 0.001;
constexpr int kNewtonSteps = 100;
// A step this small against the rate leaves only rounding to remove.
constexpr double kNewtonStop = 4.0 * DBL_EPSILON;
// A reported rate is checked for a sign change of the residual this close on either side.
constexpr double kCheckSpan = 1e-12;
// Two rates this close are one root found twice.
constexpr double kSameRoot = 1e-9;

// The search's rates, ascending: log-spaced towards -1 (as 1 + r), towards 0 from either
// side, and upwards to 1e15, four to a decade, with 0 and -0.5 where the families meet.
// Between two neighbours the residual has a sign change, a dip towards zero or nothing.
constexpr int kPerDecade = 4;
constexpr int kDecadesToMinusOne = 15; // 1 + r down to 1e-15
constexpr int kDecadesToZero = 12;     // |r| down to 1e-12
constexpr int kDecadesUp = 15;         // r up to 1e15

std::vector<double> makeGrid() {
    std::vector<double> grid;
    for (int k = kDecadesToMinusOne * kPerDecade; k > 0; --k) {
        const double r = -1.0 + std::pow(10.0, -static_cast<double>(k) / kPerDecade);
        if (r < -0.5) grid.push_back(r);
    }
    grid.push_back(-0.5);
    for (int k = 1; k <= kDecadesToZero * kPerDecade; ++k) {
        const double r = -std::pow(10.0, -static_cast<double>(k) / kPerDecade);
        if (r > -0.5) grid.push_back(r);
    }
    grid.push_back(0.0);
    for (int k = -kDecadesToZero * kPerDecade; k <= kDecadesUp * kPerDecade; ++k)
        grid.push_back(std::pow(10.0, static_cast<double>(k) / kPerDecade));
    return grid;
}

const std::vector<double>& searchGrid() {
    static const std::vector<double> grid = makeGrid();
    return grid;
}

struct RateProblem {
    double n, fv, pv, pmt;
    double tolerance; // tvmBalanceTolerance
    tvm_detail::ScaledResidual at(double r) const {
        return tvm_detail::scaledResidual(n, fv, pv, pmt, r);
    }
    double balance(double r) const { return at(r).value; }
    // Within the rounding, both of the scaled residual where it is and of the amounts as a
    // whole. The first keeps a residual that only fades, towards -1 or very large rates,
    // from passing for a root.
    bool vanishes(const tvm_detail::ScaledResidual& h) const {
        return std::fabs(h.value) <= std::fmin(tolerance, h.rounding);
    }
};

int signOf(double v) {
    return (v > 0.0) - (v < 0.0);
}

double distanceFromStart(double r) {
    return std::fabs(r - kStart);
}

// Does the residual balance at r: a sign change within a relative 1e-12 of it (of 1 + r near
// -1), or a value within the rounding?
bool balancesAt(const RateProblem& p, double r) {
    const tvm_detail::ScaledResidual at = p.at(r);
    if (p.vanishes(at)) return at.rounding > 0.0;
    const double h = at.value;
    // Near -1 the growth factor 1 + r is what must keep its digits, as far as the rates
    // next to r can tell.
    const double span = std::fmax(kCheckSpan * std::fmin(std::fabs(r), 1.0 + r),
                                  4.0 * std::fabs(std::nextafter(r, 2.0) - r));
    if (!(r - span > -1.0) || span == 0.0) return false;
    const int below = signOf(p.balance(r - span));
    const int above = signOf(p.balance(r + span));
    return below * signOf(h) <= 0 || above * signOf(h) <= 0;
}

// Newton's method from 0.001, taken only where Fourier's condition (residual and curvature
// of one sign) says it approaches a root from one side. It stops when a step is small
// against the rate, on an exact zero, or after kNewtonSteps steps; a rate that does not
// balance, leaves the domain or traps is no answer, and the search takes over.
std::optional<double> newtonFromStart(const RateProblem& p) {
    try {
        double x = kStart;
        double f = tvmResidual(p.n, p.fv, p.pv, p.pmt, x);
        if (!(f * tvmResidualCurvature(p.n, p.fv, p.pv, p.pmt, x) > 0.0)) return std::nullopt;
        for (int k = 0; k < kNewtonSteps; ++k) {
            const double step = divide(f, tvmResidualSlope(p.n, p.fv, p.pv, p.pmt, x));
            x = finite(x - step);
            if (!(x > -1.0)) return std::nullopt;
            if (std::fabs(step) <= kNewtonStop * std::fabs(x)) break;
            f = tvmResidual(p.n, p.fv, p.pv, p.pmt, x);
            if (f == 0.0) break;
        }
        if (balancesAt(p, x)) return x;
    } catch (const TvmTrap&) {
    }
    return std::nullopt;
}

struct Sample {
    double r;
    double h;
};

// Brent's method on a bracket whose ends have residuals of opposite signs: inverse quadratic
// or linear interpolation where it makes progress, bisection where it does not. Ends when
// the bracket is a few units in the last place wide. Should interpolation stall, plain
// bisection takes over: some 60 halvings from a bracket within a factor of two, at most
// 1100 from one that reaches across 0.
constexpr int kBrentSteps = 100;
constexpr int kBisectionSteps = 1100;

double brent(const RateProblem& p, Sample lo, Sample hi) {
    double a = lo.r, fa = lo.h, b = hi.r, fb = hi.h;
    double c = a, fc = fa, d = b - a, e = d;
    const auto tolerance = [](double x) {
        return 2.0 * DBL_EPSILON * std::fabs(x) + std::numeric_limits<double>::denorm_min();
    };
    for (int k = 0; k < kBrentSteps; ++k) {
        if (signOf(fb) == signOf(fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = tolerance(b);
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0) return b;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double s = fb / fa, num, den;
            if (a == c) {
                num = 2.0 * m * s;
                den = 1.0 - s;
            } else {
                const double qa = fa / fc, qb = fb / fc;
                num = s * (2.0 * m * qa * (qa - qb) - (b - a) * (qb - 1.0));
                den = (qa - 1.0) * (qb - 1.0) * (s - 1.0);
            }
            if (num > 0.0) den = -den;
            num = std::fabs(num);
            if (2.0 * num < std::min(3.0 * m * den - std::fabs(tol * den), std::fabs(e * den))) {
                e = d;
                d = num / den;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : std::copysign(tol, m);
        fb = p.balance(b);
    }
    // b and c still bracket the root.
    if (signOf(fb) == signOf(fc)) {
        c = a;
        fc = fa;
    }
    for (int k = 0; k < kBisectionSteps && fb != 0.0; ++k) {
        const double m = b + 0.5 * (c - b);
        if (!(std::fabs(c - b) > tolerance(b)) || m == b || m == c) break;
        const double fm = p.balance(m);
        if (signOf(fm) == signOf(fb)) {
            b = m;
            fb = fm;
        } else {
            c = m;
            fc = fm;
        }
    }
    return std::fabs(fb) <= std::fabs(fc) ? b : c;
}

// A bracket with one end at 0 spans every magnitude down to the smallest double, too many
// for Brent's method to halve through. It is first narrowed by the exponent, by bisecting
// geometrically, until its ends are within a factor of two. kNoRoot when the root is
// smaller than the smallest normal double.
constexpr double kNoRoot = std::numeric_limits<double>::quiet_NaN();

double refineBracket(const RateProblem& p, Sample lo, Sample hi) {
    if (lo.r == 0.0 || hi.r == 0.0) {
        Sample& zero = lo.r == 0.0 ? lo : hi;
        Sample& away = lo.r == 0.0 ? hi : lo;
        if (std::fabs(away.r) > 4.0 * DBL_MIN) {
            const double tinyRate = std::copysign(DBL_MIN, away.r);
            const Sample tiny{tinyRate, p.balance(tinyRate)};
            if (tiny.h == 0.0) return tiny.r;
            // The sign changes between 0 and the smallest normal rate, where no rate can be
            // told from its neighbours: no root that could be shown.
            if (signOf(tiny.h) != signOf(zero.h)) return kNoRoot;
            zero = tiny;
            while (std::fabs(away.r) > 2.0 * std::fabs(zero.r)) {
                const double r = std::copysign(
                    std::sqrt(std::fabs(away.r)) * std::sqrt(std::fabs(zero.r)), away.r);
                const Sample mid{r, p.balance(r)};
                if (mid.h == 0.0) return mid.r;
                (signOf(mid.h) == signOf(zero.h) ? zero : away) = mid;
            }
        }
    }
    return brent(p, lo, hi);
}

// Golden-section search for the lowest point of a dip: three rates whose residuals have one
// sign, the middle one nearest zero. Either the residual crosses zero inside (two roots,
// each refined by Brent's method), or touches it within the rounding (a double root), or
// neither.
constexpr double kGolden = 0.3819660112501051; // 2 - the golden ratio
constexpr int kDipSteps = 120;

void refineDip(const RateProblem& p, Sample left, Sample mid, Sample right,
               std::vector<double>& roots) {
    const int sign = signOf(mid.h);
    const auto depth = [&](const Sample& s) { return sign * s.h; };
    for (int k = 0; k < kDipSteps; ++k) {
        if (right.r - left.r <= 1e-10 * std::fabs(mid.r)) break;
        // The new rate goes into the wider of the two parts.
        const bool leftWider = mid.r - left.r > right.r - mid.r;
        const double r =
            leftWider ? mid.r - kGolden * (mid.r - left.r) : mid.r + kGolden * (right.r - mid.r);
        const Sample probe{r, p.balance(r)};
        if (depth(probe) <= 0.0) {
            if (probe.h == 0.0) {
                roots.push_back(r);
                return;
            }
            roots.push_back(refineBracket(p, left, probe));
            roots.push_back(refineBracket(p, probe, right));
            return;
        }
        if (depth(probe) < depth(mid)) {
            (leftWider ? right : left) = mid;
            mid = probe;
        } else {
            (leftWider ? left : right) = probe;
        }
    }
    const tvm_detail::ScaledResidual bottom = p.at(mid.r);
    if (bottom.rounding > 0.0 && p.vanishes(bottom)) roots.push_back(mid.r);
}

// A place the search has to look closer at: a zero of the grid, a sign change between two
// neighbours or a dip over three.
struct Lead {
    enum Kind { Zero, Bracket, Dip } kind;
    std::size_t at; // the grid index of its first rate
    double nearest; // the least distance from the start any root inside can have
};

constexpr int kDipsRefined = 8;

// The root in (lo, hi) nearest the start, looked for from the nearest lead outwards until no
// lead can hold a nearer one. Newton's root, when it is one, stands unless another root is
// nearer; the search does not refine it a second time.
TvmSolution searchRate(const RateProblem& p, double lo, double hi, std::optional<double> newton) {
    // A rate where every term underflowed tells nothing about the sign and is left out.
    std::vector<Sample> s;
    bool flat = true;
    for (const double r : searchGrid()) {
        const tvm_detail::ScaledResidual h = p.at(r);
        if (h.rounding == 0.0) continue;
        s.push_back({r, h.value});
        flat = flat && p.vanishes(h);
    }
    // Every rate balances: nothing decides between them.
    if (flat) return {};

    const auto span = [&](std::size_t from, std::size_t to) {
        const double a = s[from].r, b = s[to].r;
        return kStart < a ? a - kStart : kStart > b ? kStart - b : 0.0;
    };
    std::vector<Lead> leads;
    int dips = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const int here = signOf(s[k].h);
        if (here == 0) {
            leads.push_back({Lead::Zero, k, distanceFromStart(s[k].r)});
            continue;
        }
        if (k + 1 < s.size() && here * signOf(s[k + 1].h) < 0)
            leads.push_back({Lead::Bracket, k, span(k, k + 1)});
        if (k > 0 && k + 1 < s.size() && signOf(s[k - 1].h) == here && signOf(s[k + 1].h) == here &&
            std::fabs(s[k].h) < std::fabs(s[k - 1].h) && std::fabs(s[k].h) < std::fabs(s[k + 1].h))
            leads.push_back({Lead::Dip, k - 1, span(k - 1, k + 1)});
    }
    std::stable_sort(leads.begin(), leads.end(),
                     [](const Lead& x, const Lead& y) { return x.nearest < y.nearest; });

    std::optional<double> best = newton;
    // A root outside the domain, or none (kNoRoot), is passed over.
    const auto consider = [&](double r) {
        if (!(r > lo && r < hi)) return;
        if (newton && std::fabs(r - *newton) <= kSameRoot * std::fabs(*newton)) return;
        if (!best || distanceFromStart(r) < distanceFromStart(*best)) best = r;
    };
    const auto holdsNewton = [&](std::size_t from, std::size_t to) {
        return newton && s[from].r <= *newton && *newton <= s[to].r;
    };
    std::vector<double> roots;
    for (const Lead& lead : leads) {
        if (best && lead.nearest >= distanceFromStart(*best)) break;
        const std::size_t k = lead.at;
        switch (lead.kind) {
        case Lead::Zero:
            if (k == 0 || k + 1 == s.size() || !holdsNewton(k - 1, k + 1)) consider(s[k].r);
            break;
        case Lead::Bracket:
            if (!holdsNewton(k, k + 1)) consider(refineBracket(p, s[k], s[k + 1]));
            break;
        case Lead::Dip:
            if (dips++ >= kDipsRefined) break;
            roots.clear();
            refineDip(p, s[k], s[k + 1], s[k + 2], roots);
            for (const double r : roots)
                consider(r);
            break;
        }
    }
    if (!best) return {};
    return {true, *best};
}

TvmSolution periodicRate(double n, double fv, double pv, double pmt, double lo, double hi) {
    const RateProblem p{n, fv, pv, pmt, tvmBalanceTolerance(n, fv, pv, pmt)};
    std::optional<double> newton = newtonFromStart(p);
    if (newton && !(*newton > lo && *newton < hi)) newton.reset();
    return searchRate(p, lo, hi, newton);
}

} // namespace

TvmSolution tvmPeriodicRate(double n, double fv, double pv, double pmt) {
    return periodicRate(n, fv, pv, pmt, -1.0, HUGE_VAL);
}

TvmSolution tvmSolveRate(double n, double fv, double pv, double pmt, double perYear) {
    // With no periods in a year no nominal rate gives a periodic one.
    if (finite(perYear) == 0.0) return {};
    TvmSolution s = tvmPeriodicRate(n, fv, pv, pmt);
    if (s.found) s.value = finite(s.value * perYear * 100.0);
    return s;
}

TvmSolution tvmSolvePerYear(double n, double fv, double pv, double pmt, double rate) {
    // A positive number of periods a year gives the periodic rate the sign of the nominal
    // rate, so only rates of that sign are looked for; a zero rate fits no such number.
    if (finite(rate) == 0.0) return {};
    TvmSolution s = rate > 0.0 ? periodicRate(n, fv, pv, pmt, 0.0, HUGE_VAL)
                               : periodicRate(n, fv, pv, pmt, -1.0, 0.0);
    if (!s.found) return s;
    s.value = divide(rate, s.value * 100.0);
    // A P/YR so small it underflows to zero is no number of periods.
    if (!(s.value > 0.0)) return {};
    return s;
}

} // namespace zc
