// SPDX-License-Identifier: MIT
#include "core/text/number_chars.h"

#include <array>
#include <cmath>
#include <system_error>

#ifndef ZC_HAVE_FROM_CHARS_DOUBLE
// Standard libraries without std::from_chars for double (libc++ before 20) read
// with fast_float, which implements the same contract.
#include <fast_float/fast_float.h>
#endif

namespace zc {
namespace {

// "-1.<40 digits>e-308" and its terminator fit with room to spare.
constexpr int kMaxPrecision = 40;
constexpr std::size_t kBufferSize = 64;

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string doubleText(double value, std::chars_format format, int precision) {
    // printf's spelling, which the standard libraries' own spellings of these
    // values ("nan(ind)" and the like) need not follow.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (precision < 0) precision = 0;
    if (precision > kMaxPrecision) precision = kMaxPrecision;
    if (format != std::chars_format::scientific) format = std::chars_format::general;
    std::array<char, kBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec != std::errc{}) return {};
    return std::string(buffer.data(), result.ptr);
}

std::string integerText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<NumberPrefix> readNumberPrefix(std::string_view text) {
    // from_chars also takes "inf" and "nan": only a digit or a point may start a number.
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    if (start >= text.size() || !(isDigit(text[start]) || text[start] == '.')) return std::nullopt;
    const char* const first = text.data();
    const char* const last = first + text.size();
    double value = 0;
#ifdef ZC_HAVE_FROM_CHARS_DOUBLE
    const auto [ptr, ec] = std::from_chars(first, last, value);
#else
    const auto [ptr, ec] = fast_float::from_chars(first, last, value);
    // fast_float rounds a value beyond the range to infinity or 0 where from_chars
    // reports it: a 0 from a mantissa with a digit other than 0 is such a value.
    if (ec == std::errc{} && value == 0) {
        for (const char* p = first; p != ptr && *p != 'e' && *p != 'E'; ++p)
            if (*p >= '1' && *p <= '9') return std::nullopt;
    }
#endif
    if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return NumberPrefix{value, static_cast<std::size_t>(ptr - first)};
}

std::optional<std::int64_t> readInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

} // namespace zc
