// SPDX-License-Identifier: MIT
#pragma once
// The few expected results that depend on the C runtime's maths functions.
//
// glibc's (Linux, with libstdc++ or libc++) are correctly rounded in every case
// the tests use. MinGW-w64 links its own x87 versions instead: its sin and cos
// reduce the argument with the x87's 66-bit pi, so cos of the double nearest pi/2
// keeps only four correct digits, and its long double acos and cos lose bits near
// 1 and near pi/2 (its pow, which the engine's powers use, can also be two units
// in the last place off). A row that meets one of them gives glibc's result and,
// named by its platform, that platform's own; both are compared exactly. Every
// other expectation is the same on every platform.

/// `glibc`, or in a MinGW-w64 build `mingw`: two expressions of one type (two
/// doubles, or two string literals, which may then be joined to others).
#if defined(__MINGW32__)
#define ZC_GLIBC_OR_MINGW(glibc, mingw) mingw
#else
#define ZC_GLIBC_OR_MINGW(glibc, mingw) glibc
#endif

namespace zc::test {

/// Whether the C runtime's long double acos and cos are close enough to the exact
/// values to check another type's against (glibc's are, MinGW-w64's are not).
inline constexpr bool kLongDoubleAcosCosAreReference = ZC_GLIBC_OR_MINGW(true, false);

} // namespace zc::test
