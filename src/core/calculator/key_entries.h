// SPDX-License-Identifier: MIT
#pragma once
// The calculator's keys, one row per key: the step the calculator takes for each and the texts
// it enters. Where a key sits and how it looks is the window's business.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace zc {

enum class CalcKey {
    None, // no step of the calculator
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    HexA,
    HexB,
    HexC,
    HexD,
    HexE,
    HexF,
    Point,
    TenToX,
    Answer,
    PlusMinus,
    Plus,
    Minus,
    Multiply,
    Divide,
    Power,
    Inverse,
    Square,
    SquareRoot,
    Percent,
    Log,
    Ln,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    OpenBracket,
    CloseBracket,
    ExponentDown,
    Hyp,
    And,
    Xor,
    Mod,
    Or,
    Not,
    ShiftLeft,
    Del,
    AllClear,
    Equal,
    ToDms,
    FromDms,
};

/// The last calculator key: a new key goes before it or takes its place here.
inline constexpr CalcKey kLastCalcKey = CalcKey::FromDms;

/// What an entry key does when the problem on show is already solved.
enum class EntryRule {
    StartValue,         // a new problem: the problem pane and the code text start empty
    ContinueFromResult, // an operator: the new problem starts from the last result
    EnterAnswer,        // Ans: a new problem holding the last result
    NeedOperand,        // needs an operand before it: nothing happens
};

/// The calculator's step for a key.
enum class KeyStep {
    None,
    Enter,              // enters the row's texts under its entry rule
    Digit,              // a digit, refused where the number system has no such digit
    HexDigit,           // a hexadecimal digit, entered only while HEX is selected
    ProgrammerOperator, // the operator rule anywhere; the operator itself in the programmer layer
    CloseExponent,      // the row's texts, only while an exponent is open; lowers the entry
    Point,
    Answer,
    PlusMinus,
    Hyp,
    Del,
    AllClear,
    Equal,
    ToDms,
    FromDms,
};

struct KeyEntry {
    CalcKey key;
    KeyStep step;
    std::u16string_view display = {}; // written to the problem and history panes
    std::string_view code = {};       // appended to the code text
    EntryRule rule = EntryRule::StartValue;
    int raise = 0;   // the display's raise above the text's (twips)
    int reserve = 0; // code characters kept free for a ")" that "=" may add
    // After hyp: the hyperbolic function's texts. A key that has them uses hyp up.
    std::u16string_view hypDisplay = {};
    std::string_view hypCode = {};
    bool opensExponent = false;      // what follows is entered raised, as an exponent
    bool decimalOnly = false;        // ignored in the programmer layer
    std::string_view startCode = {}; // the code written instead at the start of a problem
};

namespace keypad_rows {

using K = CalcKey;
using S = KeyStep;
using R = EntryRule;

// clang-format off
/// One row per calculator key, in the order of CalcKey.
inline constexpr KeyEntry kKeyEntries[] = {
    {K::None, S::None},
    {K::Digit0, S::Digit, u"0", "0"},
    {K::Digit1, S::Digit, u"1", "1"},
    {K::Digit2, S::Digit, u"2", "2"},
    {K::Digit3, S::Digit, u"3", "3"},
    {K::Digit4, S::Digit, u"4", "4"},
    {K::Digit5, S::Digit, u"5", "5"},
    {K::Digit6, S::Digit, u"6", "6"},
    {K::Digit7, S::Digit, u"7", "7"},
    {K::Digit8, S::Digit, u"8", "8"},
    {K::Digit9, S::Digit, u"9", "9"},
    {K::HexA, S::HexDigit, u"A", "A"},
    {K::HexB, S::HexDigit, u"B", "B"},
    {K::HexC, S::HexDigit, u"C", "C"},
    {K::HexD, S::HexDigit, u"D", "D"},
    {K::HexE, S::HexDigit, u"E", "E"},
    {K::HexF, S::HexDigit, u"F", "F"},
    {K::Point, S::Point, u".", "."},
    {.key = K::TenToX, .step = S::Enter, .display = u"10", .code = "10p(", .reserve = 1,
     .opensExponent = true, .decimalOnly = true},
    {K::Answer, S::Answer},
    {K::PlusMinus, S::PlusMinus},
    {K::Plus, S::Enter, u"+", "+", R::ContinueFromResult},
    {.key = K::Minus, .step = S::Enter, .display = u"\u2212", .code = "-",
     .rule = R::ContinueFromResult, .startCode = "m"},
    {K::Multiply, S::Enter, u"\u00D7", "*", R::ContinueFromResult},
    {K::Divide, S::Enter, u"\u00F7", "/", R::ContinueFromResult},
    {.key = K::Power, .step = S::Enter, .display = u"", .code = "p(", .rule = R::NeedOperand,
     .reserve = 1, .opensExponent = true},
    {K::Inverse, S::Enter, u"-1", "i", R::NeedOperand, 60},
    {.key = K::Square, .step = S::Enter, .display = u"2", .code = "q", .rule = R::NeedOperand,
     .raise = 60, .decimalOnly = true},
    {K::SquareRoot, S::Enter, u"\u221A(", "k("},
    {K::Percent, S::Enter, u"%", "%"},
    {K::Log, S::Enter, u"log(", "l("},
    {K::Ln, S::Enter, u"ln(", "n("},
    {K::Sin, S::Enter, u"sin(", "s(", R::StartValue, 0, 0, u"sinh(", "b("},
    {K::Cos, S::Enter, u"cos(", "c(", R::StartValue, 0, 0, u"cosh(", "o("},
    {K::Tan, S::Enter, u"tan(", "t(", R::StartValue, 0, 0, u"tanh(", "r("},
    {K::Asin, S::Enter, u"asin(", "x(", R::StartValue, 0, 0, u"asinh(", "u("},
    {K::Acos, S::Enter, u"acos(", "y(", R::StartValue, 0, 0, u"acosh(", "v("},
    {K::Atan, S::Enter, u"atan(", "z(", R::StartValue, 0, 0, u"atanh(", "w("},
    {K::OpenBracket, S::Enter, u"(", "("},
    {K::CloseBracket, S::Enter, u")", ")"},
    {K::ExponentDown, S::CloseExponent, u"", ")", R::NeedOperand},
    {K::Hyp, S::Hyp},
    {K::And, S::Enter, u"&", "&", R::ContinueFromResult},
    {K::Xor, S::ProgrammerOperator, u"^", "^", R::ContinueFromResult},
    {K::Mod, S::Enter, u" mod ", "%", R::ContinueFromResult},
    {K::Or, S::ProgrammerOperator, u"|", "|", R::ContinueFromResult},
    {K::Not, S::ProgrammerOperator, u"~", "~", R::ContinueFromResult},
    {K::ShiftLeft, S::ProgrammerOperator, u"<<", "<", R::ContinueFromResult},
    {K::Del, S::Del},
    {K::AllClear, S::AllClear},
    {K::Equal, S::Equal},
    {K::ToDms, S::ToDms},
    {K::FromDms, S::FromDms},
};
// clang-format on

} // namespace keypad_rows

using keypad_rows::kKeyEntries;

constexpr bool entriesInKeyOrder() {
    for (std::size_t i = 0; i < std::size(kKeyEntries); ++i)
        if (static_cast<std::size_t>(kKeyEntries[i].key) != i) return false;
    return std::size(kKeyEntries) == static_cast<std::size_t>(kLastCalcKey) + 1;
}
static_assert(entriesInKeyOrder(), "one row per calculator key, in the order of CalcKey");

/// The row of a calculator key.
constexpr const KeyEntry& keyEntry(CalcKey key) {
    return kKeyEntries[static_cast<std::size_t>(key)];
}

} // namespace zc
