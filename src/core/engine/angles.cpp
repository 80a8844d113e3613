// SPDX-License-Identifier: MIT
#include "core/engine/angles.h"

namespace zc {

double angleInDegrees(double value, AngleMode angleMode) {
    switch (angleMode) {
    case AngleMode::Degrees:
        return value;
    case AngleMode::Radians:
        return value * 180.0 / kPi;
    case AngleMode::Grads:
        break;
    }
    return value * kDegreesPerGrad; // grads, and any value outside the enum
}

} // namespace zc
