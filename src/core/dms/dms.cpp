// SPDX-License-Identifier: MIT
#include "core/dms/dms.h"

#include "core/text/number_chars.h"

#include <cmath>
#include <cstdint>

namespace zc {

DmsParts splitDms(double degrees) {
    if (!std::isfinite(degrees)) throw DmsRangeError("angle is not finite");
    // The angle is m * 2^e with a 53-bit integer m, so its seconds are
    // m * 225 * 2^(e + 4) exactly (3600 = 225 * 16): below 2^61 before the shift.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(degrees), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const std::uint64_t scaled = mantissa * 225;
    const int shift = exponent - 53 + 4;
    constexpr auto kMaxSeconds = static_cast<std::uint64_t>(INT64_MAX);
    std::uint64_t total = 0;
    if (shift >= 0) {
        if (shift > 62 || scaled > kMaxSeconds >> shift)
            throw DmsRangeError("angle too large for degrees, minutes and seconds");
        total = scaled << shift;
    } else if (shift > -64) {
        // Whole seconds, halves rounded up: the first bit shifted out is the half.
        const int drop = -shift;
        total = (scaled >> drop) + ((scaled >> (drop - 1)) & 1);
    }

    const auto seconds = static_cast<std::int64_t>(total);
    const std::int64_t d = seconds / 3600;
    const std::int64_t m = (seconds - 3600 * d) / 60;
    const std::int64_t s = seconds - 3600 * d - 60 * m;
    // Every part carries the sign, so -0.5 degrees shows as 0 and -30 minutes.
    const std::int64_t sign = degrees < 0 ? -1 : 1;
    return {sign * d, sign * m, sign * s};
}

std::string formatDms(const DmsParts& parts) {
    return integerText(parts.degrees) + "\xC2\xB0" + integerText(parts.minutes) + "'" +
           integerText(parts.seconds) + "\"";
}

std::string formatGeneral(double value, std::string_view decimalSeparator) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // Round to 15 significant digits first: the rounded exponent decides the
    // notation, so 999999999999999.9 becomes 1E15.
    const std::string text = doubleText(std::fabs(value), std::chars_format::scientific, 14);
    const std::size_t e = text.find('e');
    std::string digits;
    digits.push_back(text[0]);
    digits.append(text, 2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // The exponent is written with a sign: "e+05", "e-06".
    std::string_view exponentText = std::string_view(text).substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    const std::int64_t exponent = readInteger(exponentText).value_or(0);

    std::string out = value < 0 ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, intDigits);
                out += decimalSeparator;
                out.append(digits, intDigits);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += decimalSeparator;
            out.append(digits, 1);
        }
        out += 'E';
        out += integerText(exponent);
    }
    return out;
}

} // namespace zc
