// SPDX-License-Identifier: MIT
#pragma once
// The extended precision of the floating-point engine, and the build settings the
// core's exact results rely on.

#include "core/engine/double_double.h"

#include <cfloat>
#include <limits>
#include <type_traits>

// Every double operation must round to double at once: with excess precision
// (x87 maths on 32-bit x86) results would depend on where the compiler spills
// registers. Build such targets with SSE2 maths (-msse2 -mfpmath=sse).
static_assert(FLT_EVAL_METHOD == 0, "the core needs double arithmetic without excess precision");

namespace zc {

/// Extended precision used inside one operation; results are rounded to double.
/// long double where it has at least 64 bits of mantissa (x87, quadruple), else
/// (or with ZC_PORTABLE_EXTENDED) the portable double-double type.
#ifdef ZC_PORTABLE_EXTENDED
using Extended = DoubleDouble;
#else
using Extended =
    std::conditional_t<(std::numeric_limits<long double>::digits >= 64), long double, DoubleDouble>;
#endif

} // namespace zc
