// SPDX-License-Identifier: MIT
#pragma once
// Pasted text read as the calculator's keys: one problem from the first line that holds one,
// its numbers read in the calculator's own form or in the user's.

#include "core/calculator/key_entries.h"
#include "core/calculator/layer.h"
#include "core/programmer/int_engine.h"

#include <string_view>
#include <vector>

namespace zc {

/// How the user's locale writes numbers: its decimal separator and its digit-group separator.
/// The defaults are the calculator's own form (and English): "1,234.5".
struct NumberLocale {
    char16_t decimal = u'.';
    char16_t group = u',';
};

/// The keys a paste types, and whether a line end closed them ("=" is pressed after them).
struct PasteKeys {
    std::vector<CalcKey> keys;
    bool lineEnded = false;
};

/// Reads `text` as the keys that type one problem in the layer (in the programmer layer, in the
/// number system). Returns no keys when no line holds a character of a problem.
///
/// - Lines without a character of a problem are passed over; the first line with one is the
///   problem. A line break after it (or an "=") ends it: `lineEnded`, the rest is not read.
/// - Characters of a problem: digits, the point, + - * / (also the signs the panes show), the
///   brackets, % (percent; MOD in the programmer layer) and in the programmer layer the digits
///   of its number system (A-F in HEX) and & | ^ ~ < (or "<<") for AND, OR, XOR, NOT and the shift.
///   Everything else, letters and white space among them, is left out: no function is run.
/// - A number is a run of digits with separators (".", ",", the locale's two separators)
///   between them. Its last separator is the decimal point when it occurs only once in the
///   number and either another separator comes before it ("1,234.5", "1.234,5") or it is "."
///   or the locale's decimal separator ("30.5" everywhere, "30,5" in a German locale). Every
///   other separator groups digits and is dropped ("1,234" in English, "1.234.567"). The
///   programmer layer's numbers are integers: all their separators are dropped.
/// - Outside the programmer layer an exponent ("1.5e+20", "1E-6") is typed as the bracketed
///   operand (1.5×10^20), as the calculator enters its own results.
/// - At most as many keys as a problem holds code characters are read (kMaxCodeChars); a line
///   with more is cut there and not ended.
PasteKeys pasteKeys(std::u16string_view text, Layer layer, NumberSystem system,
                    const NumberLocale& locale);

} // namespace zc
