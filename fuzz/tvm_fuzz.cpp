// SPDX-License-Identifier: MIT
// The time-value-of-money closed forms and rate solvers on any six doubles: each either
// traps with its own error or gives a finite value, and a rate the solvers report balances
// the quantities: the residual changes sign across it or vanishes within its tolerance.

#include "core/finance/tvm.h"
#include "fuzz_check.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

namespace {

template <typename F> void finiteOrTrap(F f) {
    try {
        ZC_FUZZ_CHECK(std::isfinite(f()));
    } catch (const zc::TvmTrap&) {
    }
}

// Sign change within a relative 1e-9 either side of r (of 1 + r near -1, and at least four
// units in the last place), or a residual within the rounding.
bool balances(double n, double fv, double pv, double pmt, double r) {
    const auto h = [&](double x) { return zc::tvmScaledResidual(n, fv, pv, pmt, x); };
    const double here = h(r);
    if (std::fabs(here) <= zc::tvmBalanceTolerance(n, fv, pv, pmt)) return true;
    const double span = std::fmax(1e-9 * std::fmin(std::fabs(r), 1.0 + r),
                                  4.0 * std::fabs(std::nextafter(r, 2.0) - r));
    if (span == 0.0 || !(r - span > -1.0)) return false;
    const bool below = h(r - span) > 0.0, at = here > 0.0, above = h(r + span) > 0.0;
    return below != at || above != at;
}

// A periodic rate got back from an I/YR or P/YR has lost a few units in the last place; one
// that went through a subnormal number or nearly overflowed on the way cannot be checked.
bool recoverable(double answer, double other, double r) {
    for (const double x : {answer, other, r})
        if (!std::isnormal(x) || std::fabs(x) > 1e300) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zc::fuzz::Input in(data, size);
    in.byte(); // once chose the solver; kept so that stored inputs keep their meaning
    const double rate = in.real(), n = in.real(), pv = in.real(), fv = in.real(), pmt = in.real(),
                 perYear = in.real();
    finiteOrTrap([&] { return zc::tvmFutureValue(rate, n, pv, pmt, perYear); });
    finiteOrTrap([&] { return zc::tvmPresentValue(rate, n, fv, pmt, perYear); });
    finiteOrTrap([&] { return zc::tvmPayment(rate, n, fv, pv, perYear); });
    finiteOrTrap([&] { return zc::tvmPeriods(rate, fv, pv, pmt, perYear); });

    try {
        const zc::TvmSolution s = zc::tvmPeriodicRate(n, fv, pv, pmt);
        if (s.found) {
            ZC_FUZZ_CHECK(s.value > -1.0 && std::isfinite(s.value));
            ZC_FUZZ_CHECK(balances(n, fv, pv, pmt, s.value));
        }
    } catch (const zc::TvmTrap&) {
    }
    try {
        const zc::TvmSolution s = zc::tvmSolveRate(n, fv, pv, pmt, perYear);
        if (s.found) {
            ZC_FUZZ_CHECK(std::isfinite(s.value));
            const double r = s.value / (perYear * 100.0);
            if (recoverable(s.value, perYear, r)) ZC_FUZZ_CHECK(balances(n, fv, pv, pmt, r));
        }
    } catch (const zc::TvmTrap&) {
    }
    try {
        const zc::TvmSolution s = zc::tvmSolvePerYear(n, fv, pv, pmt, rate);
        if (s.found) {
            ZC_FUZZ_CHECK(std::isfinite(s.value) && s.value > 0.0);
            const double r = rate / (s.value * 100.0);
            if (recoverable(s.value, rate, r)) ZC_FUZZ_CHECK(balances(n, fv, pv, pmt, r));
        }
    } catch (const zc::TvmTrap&) {
    }
    return 0;
}
