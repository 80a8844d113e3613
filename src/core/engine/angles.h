// SPDX-License-Identifier: MIT
#pragma once
// Angle units: the value of pi every conversion uses, and the conversions
// between degrees, radians and grads. The conversions in extended precision are
// templates over the extended type so that both of its forms can be checked.

#include "core/engine/extended.h"

namespace zc {

/// The unit angles are read and written in, in the order of the angle group.
enum class AngleMode : int { Degrees, Radians, Grads };

/// Pi as a double.
inline constexpr double kPi = 3.141592653589793;

/// Degrees in one grad, as a double.
inline constexpr double kDegreesPerGrad = 0.9;

/// x * pi * (1/180), the last factor in extended precision.
template <typename E = Extended> E degreesToRadians(double x) {
    return E(x) * kPi * (E(1) / 180);
}

/// x * 0.9.
template <typename E = Extended> E gradsToDegrees(double x) {
    return E(x) * kDegreesPerGrad;
}

/// degreesToRadians of gradsToDegrees(x) rounded to double.
template <typename E = Extended> E gradsToRadians(double x) {
    return degreesToRadians<E>(static_cast<double>(gradsToDegrees<E>(x)));
}

/// An angle in radians in the unit of the angle mode, in extended precision:
/// times 180 / pi for degrees, times 200 / pi for grads (and any value outside the enum).
template <typename E = Extended> E radiansInAngleMode(const E& radians, AngleMode angleMode) {
    switch (angleMode) {
    case AngleMode::Degrees:
        return radians * 180 / kPi;
    case AngleMode::Radians:
        return radians;
    case AngleMode::Grads:
        break;
    }
    return radians * 200 / kPi;
}

/// A value read in the angle mode as degrees, in double arithmetic: radians
/// times 180 divided by pi, grads (and any value outside the enum) times 0.9.
double angleInDegrees(double value, AngleMode angleMode);

} // namespace zc
