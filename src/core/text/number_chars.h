// SPDX-License-Identifier: MIT
#pragma once
// Number texts in the C locale's form, whatever the process locale or the C runtime:
// every number the core writes or reads goes through these helpers.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zc {

/// `value` as printf's "%.<precision>g" (general) or "%.<precision>e" (scientific)
/// writes it in the C locale: "1e+20", "0.10000000000000000555", "1.5e-07". Not-finite
/// values give "inf", "-inf", "nan" or "-nan". Only the general and scientific formats,
/// with a precision of 0 to 40, are supported.
std::string doubleText(double value, std::chars_format format, int precision);

/// The decimal text of an integer: "42", "-7".
std::string integerText(std::int64_t value);

/// A number read from the start of a text, and how many characters it took.
struct NumberPrefix {
    double value = 0;
    std::size_t length = 0;
};

/// Reads the longest prefix of `text` that forms a decimal number in the C locale's
/// form (an optional "-", digits with an optional "." and fraction, an optional
/// exponent): "5.0." gives 5 and the length 3. Nothing when the text starts with no
/// number (including "inf" and "nan") or the value is beyond the double range (too
/// large, or so small that it would round to 0).
std::optional<NumberPrefix> readNumberPrefix(std::string_view text);

/// The whole text as a decimal integer with an optional "-"; nothing when it holds
/// anything else or does not fit.
std::optional<std::int64_t> readInteger(std::string_view text);

} // namespace zc
