// SPDX-License-Identifier: MIT
// Reading pasted text as keys, and the calculator's paste step.

#include "core/calculator/paste.h"

#include "core/calculator/calculator.h"

#include <algorithm>

namespace zc {

namespace {

using K = CalcKey;

constexpr unsigned kScientific = layerBit(Layer::Scientific);
constexpr unsigned kProgrammer = layerBit(Layer::Programmer);

struct PasteOperator {
    char16_t ch;
    CalcKey key;
    unsigned layers;
};

// clang-format off
// The characters of a problem besides its numbers, with the key each types, in the layers
// where the key enters that operator.
constexpr PasteOperator kOperators[] = {
    {u'+', K::Plus, kEveryLayer},      {u'-', K::Minus, kEveryLayer},
    {u'\u2212', K::Minus, kEveryLayer}, {u'*', K::Multiply, kEveryLayer},
    {u'\u00D7', K::Multiply, kEveryLayer}, {u'/', K::Divide, kEveryLayer},
    {u'\u00F7', K::Divide, kEveryLayer}, {u'(', K::OpenBracket, kEveryLayer},
    {u')', K::CloseBracket, kEveryLayer}, {u'%', K::Percent, kScientific},
    {u'%', K::Mod, kProgrammer},       {u'&', K::And, kProgrammer},
    {u'|', K::Or, kProgrammer},        {u'^', K::Xor, kProgrammer},
    {u'~', K::Not, kProgrammer},       {u'<', K::ShiftLeft, kProgrammer},
};
// clang-format on

static_assert(static_cast<int>(K::Digit9) - static_cast<int>(K::Digit0) == 9 &&
                  static_cast<int>(K::HexA) == static_cast<int>(K::Digit9) + 1 &&
                  static_cast<int>(K::HexF) - static_cast<int>(K::HexA) == 5,
              "the digit keys follow each other, 0 to 9 and then A to F");

bool isLineEnd(char16_t c) {
    // "=" closes the problem as a line break does: "12+3=15" is the problem 12+3.
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' ||
           c == u'\u2028' || c == u'\u2029' || c == u'=';
}

/// The digit's value when it is a digit of the radix, otherwise -1.
int digitValue(char16_t c, int radix) {
    int v = -1;
    if (c >= u'0' && c <= u'9')
        v = c - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c - u'A' + 10;
    return v < radix ? v : -1;
}

CalcKey digitKey(int value) {
    return static_cast<CalcKey>(static_cast<int>(K::Digit0) + value);
}

CalcKey operatorKey(char16_t c, Layer layer) {
    for (const PasteOperator& op : kOperators)
        if (op.ch == c && (op.layers & layerBit(layer)) != 0) return op.key;
    return K::None;
}

/// Reads the first line of a text that holds a problem into the keys that type it.
class PasteReader {
public:
    PasteReader(std::u16string_view text, Layer layer, NumberSystem system,
                const NumberLocale& locale)
        : m_text(text), m_layer(layer), m_locale(locale),
          m_radix(layer == Layer::Programmer ? numberSystemBase(system) : 10) {
        // Most of a long text is letters and spaces: they are passed over by one look-up.
        for (char16_t c = 0; c < kAscii; ++c)
            m_passOver[c] = !isLineEnd(c) && digitValue(c, m_radix) < 0 && !isSeparator(c) &&
                            operatorKey(c, m_layer) == K::None;
    }

    PasteKeys read() {
        PasteKeys out;
        std::size_t i = 0;
        while (i < m_text.size() && out.keys.size() <= static_cast<std::size_t>(kMaxCodeChars)) {
            const char16_t c = m_text[i];
            if (c < kAscii && m_passOver[c]) {
                ++i;
            } else if (isLineEnd(c)) {
                if (!out.keys.empty()) {
                    out.lineEnded = true;
                    break;
                }
                ++i;
            } else if (startsNumber(i)) {
                i = readNumber(i, out.keys);
            } else {
                const CalcKey key = operatorKey(c, m_layer);
                if (key != K::None) out.keys.push_back(key);
                // The problem pane shows the shift as "<<": read back, it is one shift.
                if (key == K::ShiftLeft && i + 1 < m_text.size() && m_text[i + 1] == u'<') ++i;
                ++i;
            }
        }
        // Every key writes at least one code character: more keys than that never fit.
        if (out.keys.size() > static_cast<std::size_t>(kMaxCodeChars)) {
            out.keys.resize(static_cast<std::size_t>(kMaxCodeChars));
            out.lineEnded = false;
        }
        return out;
    }

private:
    bool isDigit(std::size_t i) const {
        return i < m_text.size() && digitValue(m_text[i], m_radix) >= 0;
    }

    bool isSeparator(char16_t c) const {
        return c == u'.' || c == u',' || c == m_locale.decimal || c == m_locale.group;
    }

    bool startsNumber(std::size_t i) const {
        if (isDigit(i)) return true;
        // ".5": a point before a digit starts a number (there are none in the programmer layer).
        const char16_t c = m_text[i];
        return m_layer != Layer::Programmer && (c == u'.' || c == m_locale.decimal) &&
               isDigit(i + 1);
    }

    /// The end of the number's digits and separators from `begin`; a separator belongs to it
    /// only with a digit after it. A number longer than any problem is read in parts.
    std::size_t numberEnd(std::size_t begin) const {
        const std::size_t limit = std::min(m_text.size(), begin + 2 * kMaxCodeChars);
        std::size_t i = begin;
        while (i < limit && (isDigit(i) || (isSeparator(m_text[i]) && isDigit(i + 1))))
            ++i;
        return i;
    }

    /// Where the decimal point of the number [begin, end) is, or `end` when it has none.
    std::size_t decimalPoint(std::size_t begin, std::size_t end) const {
        if (m_layer == Layer::Programmer) return end;
        std::size_t last = end;
        for (std::size_t i = end; i-- > begin;) {
            if (!isDigit(i)) {
                last = i;
                break;
            }
        }
        if (last == end) return end;
        const char16_t sep = m_text[last];
        bool otherBefore = false;
        for (std::size_t i = begin; i < last; ++i) {
            if (isDigit(i)) continue;
            if (m_text[i] == sep) return end; // twice in the number: it groups digits
            otherBefore = true;
        }
        return otherBefore || sep == u'.' || sep == m_locale.decimal ? last : end;
    }

    /// Whether an exponent ("e+20", "E-6", "e5") follows a number ending at i; `digits` is then
    /// where its digits start.
    bool exponentAt(std::size_t i, std::size_t& digits) const {
        if (m_layer == Layer::Programmer || i >= m_text.size()) return false;
        if (m_text[i] != u'e' && m_text[i] != u'E') return false;
        digits = i + 1;
        if (digits < m_text.size() && (m_text[digits] == u'+' || m_text[digits] == u'-')) ++digits;
        return isDigit(digits);
    }

    std::size_t readNumber(std::size_t begin, std::vector<CalcKey>& keys) const {
        const std::size_t end = numberEnd(begin);
        const std::size_t point = decimalPoint(begin, end);
        std::size_t expDigits = 0;
        const bool exponent = exponentAt(end, expDigits);
        // The calculator enters a number with an exponent as one bracketed operand.
        if (exponent) keys.push_back(K::OpenBracket);
        for (std::size_t i = begin; i < end; ++i) {
            if (i == point)
                keys.push_back(K::Point);
            else if (const int v = digitValue(m_text[i], m_radix); v >= 0)
                keys.push_back(digitKey(v));
        }
        if (!exponent) return end;
        keys.push_back(m_text[end + 1] == u'-' ? K::Divide : K::Multiply);
        keys.push_back(K::TenToX);
        std::size_t i = expDigits;
        const std::size_t limit = std::min(m_text.size(), expDigits + kMaxCodeChars);
        for (; i < limit && isDigit(i); ++i)
            keys.push_back(digitKey(digitValue(m_text[i], 10)));
        keys.push_back(K::ExponentDown);
        keys.push_back(K::CloseBracket);
        return i;
    }

    std::u16string_view m_text;
    Layer m_layer;
    NumberLocale m_locale;
    int m_radix;
    static constexpr char16_t kAscii = 128;
    bool m_passOver[kAscii] = {};
};

} // namespace

PasteKeys pasteKeys(std::u16string_view text, Layer layer, NumberSystem system,
                    const NumberLocale& locale) {
    return PasteReader(text, layer, system, locale).read();
}

void Calculator::paste(std::u16string_view text, const NumberLocale& locale) {
    const PasteKeys p = pasteKeys(text, currentLayer, numberSystem, locale);
    for (const CalcKey key : p.keys) {
        // Once a key no longer fits, the rest of the problem is left out, and a problem cut
        // short is not evaluated. The point may need a hidden "0" before it.
        const KeyEntry& e = keyEntry(key);
        const int codeChars =
            static_cast<int>(e.code.size()) + e.reserve + (key == CalcKey::Point ? 1 : 0);
        if (!fitsAfterRule(codeChars, e.rule)) return;
        press(key);
    }
    if (p.lineEnded) press(CalcKey::Equal);
}

} // namespace zc
