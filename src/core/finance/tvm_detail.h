// SPDX-License-Identifier: MIT
#pragma once
// Checked arithmetic and the scaled residual's parts, shared by the financial formulas and
// the rate solver.

#include "core/finance/tvm.h"

#include <cmath>

namespace zc::tvm_detail {

// The calculator's arithmetic traps division by zero, invalid operations and overflow, so
// every operation that could produce an infinity or a not-a-number is checked instead of
// letting one reach a result. Underflow to zero stays silent.
inline double finite(double value) {
    if (!std::isfinite(value)) throw TvmTrap("invalid operation or overflow");
    return value;
}

inline double divide(double numerator, double denominator) {
    finite(numerator);
    if (finite(denominator) == 0.0) throw TvmTrap("division by zero");
    return finite(numerator / denominator);
}

// ln(1 + r) without rounding r into 1 + r. Minus infinity at r = -1 and a not-a-number
// below it both trap: the growth factor must be positive.
inline double logGrowth(double r) {
    return finite(std::log1p(r));
}

// The scaled residual at r with the rounding it carries there: a few units in the last place
// of the terms it adds up, more where the power's exponent n ln(1+r) is large. A rounding of
// zero means every term underflowed, and the value says nothing about the sign.
struct ScaledResidual {
    double value;
    double rounding;
};
ScaledResidual scaledResidual(double n, double fv, double pv, double pmt, double r);

} // namespace zc::tvm_detail
