// SPDX-License-Identifier: MIT
#pragma once
// The window's keys as data, one row per key: its control name, its legend, the cell of the
// grid it sits on, what a click does, and what a screen reader and a tool tip say of it. Each
// grid lays out one block of keys (the main keypad, a layer's band ...) in window client
// coordinates, so a key is placed by its row and column and never by pixels of its own.
// No Qt here: the scenario tests of the calculator read the same rows.

#include "core/calculator/key_entries.h"
#include "core/calculator/layer.h"
#include "core/calculator/modes.h"
#include "ui/toolkit/glyphs.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace zc {

/// The blocks of keys, each laid out by one grid.
enum class Pad { Window, Main, Scientific, Programmer, Conversion, Constants, Financial };

/// What a click on a key does. `Press` presses the calculator key of its row; the others are
/// the window's own steps.
enum class KeyAction {
    Press,
    Nothing,
    Close,
    Help,
    NextLayer,
    PresentValue,
    FutureValue,
    Payment,
    Periods,
    Rate,
    PerYear,
};

/// The financial quantity a key's action stores or solves, or none.
constexpr std::optional<TvmQuantity> tvmQuantity(KeyAction action) {
    switch (action) {
    case KeyAction::PresentValue:
        return TvmQuantity::PresentValue;
    case KeyAction::FutureValue:
        return TvmQuantity::FutureValue;
    case KeyAction::Payment:
        return TvmQuantity::Payment;
    case KeyAction::Periods:
        return TvmQuantity::Periods;
    case KeyAction::Rate:
        return TvmQuantity::Rate;
    case KeyAction::PerYear:
        return TvmQuantity::PerYear;
    default:
        return std::nullopt;
    }
}

inline constexpr int kGridLines = 6;

/// A grid: the left edges of its columns and the top edges of its rows, in window client
/// coordinates, and the size of a key on it.
struct KeyGrid {
    Pad pad;
    bool onBand; // whether its keys lie on the band of `layer`; otherwise on the main panel
    Layer layer; // with onBand: the layer whose band carries the keys
    int cols[kGridLines];
    int rows[kGridLines];
    int w, h;
};

/// Where a key sits: a cell of a grid, optionally wider than one column, optionally with a size
/// of its own.
struct Cell {
    Pad pad;
    int row, col;
    int w = 0, h = 0; // 0: the grid's key size
    int span = 1;     // columns covered
};

/// A key of the window.
struct KeypadKey {
    const char* name; // the control's name
    KeyGlyph glyph;
    Cell at;
    KeyAction action;
    const char* spoken;           // the name assistive technology reads
    const char* does;             // what it does; the tool tip adds the keyboard keys
    CalcKey key;                  // the calculator key it is; None: the window's own key
    const char* handler;          // the name its click handler goes by, or nullptr
    const char* legend = nullptr; // with the Text glyph: the word on the key (UTF-8)
};

struct KeyRect {
    int x, y, w, h;
};

namespace keypad_layout {

using A = KeyAction;
using G = KeyGlyph;
using K = CalcKey;
using L = Layer;
using P = Pad;

// clang-format off
/// One grid per block, in the order of Pad.
inline constexpr KeyGrid kKeyGrids[] = {
    {P::Window, false, L::Scientific, {148, 181, 208}, {5, 232, 234}, 34, 27},
    {P::Main, false, L::Scientific, {9, 59, 109, 159, 209}, {418, 458, 498, 538}, 40, 35},
    {P::Scientific, true, L::Scientific, {10, 60, 109, 159, 209}, {284, 316, 348, 380}, 41, 32},
    {P::Programmer, true, L::Programmer, {10, 60, 109, 159, 210}, {281, 329, 377}, 41, 32},
    {P::Conversion, true, L::Conversion, {148, 181}, {232, 234}, 34, 27},
    {P::Constants, true, L::Constants, {148, 181}, {232, 234}, 34, 27},
    {P::Financial, true, L::Financial, {3, 12, 70, 139, 145, 203}, {260, 261, 301, 333, 341, 381}, 41, 32},
};

/// The window's keys.
inline constexpr KeypadKey kKeypad[] = {
    // Window-level keys.
    {"LBtnClose", G::CloseNormal, {P::Window, 0, 2, 28, 20}, A::Close, "close",
     "Close the calculator", K::None, "LBtnCloseClick"},
    {"LBtnHelp", G::HelpWhite, {P::Window, 1, 0}, A::Help, "help",
     "Show or hide the help page", K::None, "L4BtnHelpClick"},
    {"LBtnNextLayer", G::FunctionTab, {P::Window, 2, 1, 72, 25}, A::NextLayer, "next layer",
     "Next layer", K::None, "LBtnNextLayerClick"},
    // The common keypad.
    {"LBtn7", G::Digit7, {P::Main, 0, 0}, A::Press, "7",
     "Digit 7", K::Digit7, "LBtn7Click"},
    {"LBtn8", G::Digit8, {P::Main, 0, 1}, A::Press, "8",
     "Digit 8", K::Digit8, "LBtn8Click"},
    {"LBtn9", G::Digit9, {P::Main, 0, 2}, A::Press, "9",
     "Digit 9", K::Digit9, "LBtn9Click"},
    {"LBtnDel", G::Del, {P::Main, 0, 3}, A::Press, "delete",
     "Delete the last entry", K::Del, "LBtnDelClick"},
    {"LBtnAc", G::Ac, {P::Main, 0, 4}, A::Press, "clear all",
     "Clear the problem", K::AllClear, "LBtnAcClick"},
    {"LBtn4", G::Digit4, {P::Main, 1, 0}, A::Press, "4",
     "Digit 4", K::Digit4, "LBtn4Click"},
    {"LBtn5", G::Digit5, {P::Main, 1, 1}, A::Press, "5",
     "Digit 5", K::Digit5, "LBtn5Click"},
    {"LBtn6", G::Digit6, {P::Main, 1, 2}, A::Press, "6",
     "Digit 6", K::Digit6, "LBtn6Click"},
    {"LBtnMul", G::Multiply, {P::Main, 1, 3}, A::Press, "multiply",
     "Multiply", K::Multiply, "LBtnMulClick"},
    {"LBtnDiv", G::Divide, {P::Main, 1, 4}, A::Press, "divide",
     "Divide", K::Divide, "LBtnDivClick"},
    {"LBtn1", G::Digit1, {P::Main, 2, 0}, A::Press, "1",
     "Digit 1", K::Digit1, "LBtn1Click"},
    {"LBtn2", G::Digit2, {P::Main, 2, 1}, A::Press, "2",
     "Digit 2", K::Digit2, "LBtn2Click"},
    {"LBtn3", G::Digit3, {P::Main, 2, 2}, A::Press, "3",
     "Digit 3", K::Digit3, "LBtn3Click"},
    {"LBtnPlus", G::Plus, {P::Main, 2, 3}, A::Press, "plus",
     "Add", K::Plus, "LBtnPlusClick"},
    {"LBtnMinus", G::Minus, {P::Main, 2, 4}, A::Press, "minus",
     "Subtract", K::Minus, "LBtnMinusClick"},
    {"LBtn0", G::Digit0, {P::Main, 3, 0}, A::Press, "0",
     "Digit 0", K::Digit0, "LBtn0Click"},
    {"LBtnDot", G::Dot, {P::Main, 3, 1}, A::Press, "decimal point",
     "Decimal point", K::Point, "LBtnDotClick"},
    {"LBtn10toX", G::TenToX, {P::Main, 3, 2}, A::Press, "ten to the power x",
     "Ten to the power x", K::TenToX, "LBtn10toXClick"},
    {"LBtnAns", G::Ans, {P::Main, 3, 3}, A::Press, "answer",
     "The last answer", K::Answer, "LBtnAnsClick"},
    {"LBtnEqual", G::Equal, {P::Main, 3, 4, 39, 35}, A::Press, "equals",
     "Work out the problem", K::Equal, "LBtnEqualClick"},
    // Scientific sub-panel.
    {"L1BtnInverse", G::Inverse, {P::Scientific, 0, 0}, A::Press, "reciprocal",
     "Reciprocal", K::Inverse, "L1BtnInverseClick"},
    {"L1BtnSqr", G::Square, {P::Scientific, 0, 1}, A::Press, "square",
     "Square", K::Square, "L1BtnSqrClick"},
    {"L1BtnPercent", G::Percent, {P::Scientific, 0, 2}, A::Press, "percent",
     "Percent", K::Percent, "L1BtnPercentClick"},
    {"L1BtnToGms", G::ToDms, {P::Scientific, 0, 3}, A::Press, "to degrees minutes seconds",
     "To degrees, minutes and seconds", K::ToDms, "L1BtnToGmsClick"},
    {"L1BtnFromGms", G::FromDms, {P::Scientific, 0, 4}, A::Press, "from degrees minutes seconds",
     "Back from degrees, minutes and seconds", K::FromDms, "L1BtnFromGmsClick"},
    {"L1BtnLog", G::Log, {P::Scientific, 1, 0}, A::Press, "logarithm",
     "Common logarithm", K::Log, "L1BtnLogClick"},
    {"L1BtnLn", G::Ln, {P::Scientific, 1, 1}, A::Press, "natural logarithm",
     "Natural logarithm", K::Ln, "L1BtnLnClick"},
    {"L1BtnBrStart", G::BracketOpen, {P::Scientific, 1, 2}, A::Press, "opening bracket",
     "Opening bracket", K::OpenBracket, "L1BtnBrStartClick"},
    {"L1BtnBrEnd", G::BracketClose, {P::Scientific, 1, 3}, A::Press, "closing bracket",
     "Closing bracket", K::CloseBracket, "L1BtnBrEndClick"},
    {"L1BtnXtoY", G::XToY, {P::Scientific, 1, 4}, A::Press, "x to the power y",
     "X to the power y", K::Power, "L1BtnXtoYClick"},
    {"L1BtnSqrt", G::Sqrt, {P::Scientific, 2, 0}, A::Press, "square root",
     "Square root", K::SquareRoot, "L1BtnSqrtClick"},
    {"L1BtnPlusMinus", G::PlusMinus, {P::Scientific, 2, 1}, A::Press, "change sign",
     "Change the sign", K::PlusMinus, "L1BtnPlusMinusClick"},
    {"L1BtnSin", G::Sin, {P::Scientific, 2, 2}, A::Press, "sine",
     "Sine", K::Sin, "L1BtnSinClick"},
    {"L1BtnCos", G::Cos, {P::Scientific, 2, 3}, A::Press, "cosine",
     "Cosine", K::Cos, "L1BtnCosClick"},
    {"L1BtnTan", G::Tan, {P::Scientific, 2, 4}, A::Press, "tangent",
     "Tangent", K::Tan, "L1BtnTanClick"},
    {"L1BtnDown", G::RightArrow, {P::Scientific, 3, 0}, A::Press, "close exponent",
     "Close the exponent", K::ExponentDown, "L1BtnDownClick"},
    {"L1BtnHyp", G::Hyp, {P::Scientific, 3, 1}, A::Press, "hyperbolic",
     "Hyperbolic: the next sine, cosine or tangent key enters the hyperbolic function", K::Hyp, "L1BtnHypClick"},
    {"L1BtnAsin", G::Asin, {P::Scientific, 3, 2}, A::Press, "arc sine",
     "Arc sine", K::Asin, "L1BtnAsinClick"},
    {"L1BtnAcos", G::Acos, {P::Scientific, 3, 3}, A::Press, "arc cosine",
     "Arc cosine", K::Acos, "L1BtnAcosClick"},
    {"L1BtnAtan", G::Atan, {P::Scientific, 3, 4}, A::Press, "arc tangent",
     "Arc tangent", K::Atan, "L1BtnAtanClick"},
    // Programmer sub-panel.
    {"L2BtnBrStart", G::BracketOpen, {P::Programmer, 0, 0}, A::Press, "opening bracket",
     "Opening bracket", K::OpenBracket, "L2BtnBrStartClick"},
    {"L2BtnBrEnd", G::BracketClose, {P::Programmer, 0, 1}, A::Press, "closing bracket",
     "Closing bracket", K::CloseBracket, "L2BtnBrEndClick"},
    {"L2BtnBlusMinus", G::PlusMinus, {P::Programmer, 0, 2}, A::Nothing, "change sign",
     "Change the sign: not available with integers", K::None, nullptr},
    {"L2BtnMod", G::Mod, {P::Programmer, 0, 3}, A::Press, "modulo",
     "Remainder of a division (MOD)", K::Mod, "L2BtnModClick"},
    {"L2BtnAnd", G::And, {P::Programmer, 0, 4}, A::Press, "AND",
     "Bitwise AND", K::And, "L2BtnAndClick"},
    {"L2BtnHexA", G::HexA, {P::Programmer, 1, 0}, A::Press, "hex digit A",
     "Hexadecimal digit A", K::HexA, "L2BtnHexAClick"},
    {"L2BtnHexB", G::HexB, {P::Programmer, 1, 1}, A::Press, "hex digit B",
     "Hexadecimal digit B", K::HexB, "L2BtnHexBClick"},
    {"L2BtnHexC", G::HexC, {P::Programmer, 1, 2}, A::Press, "hex digit C",
     "Hexadecimal digit C", K::HexC, "L2BtnHexCClick"},
    {"L2BtnOr", G::Or, {P::Programmer, 1, 3}, A::Press, "OR",
     "Bitwise OR", K::Or, "L2BtnOrClick"},
    {"L2BtnXor", G::Xor, {P::Programmer, 1, 4}, A::Press, "XOR",
     "Bitwise exclusive OR", K::Xor, "L2BtnXorClick"},
    {"L2BtnHexD", G::HexD, {P::Programmer, 2, 0}, A::Press, "hex digit D",
     "Hexadecimal digit D", K::HexD, "L2BtnHexDClick"},
    {"L2BtnHexE", G::HexE, {P::Programmer, 2, 1}, A::Press, "hex digit E",
     "Hexadecimal digit E", K::HexE, "L2BtnHexEClick"},
    {"L2BtnHexF", G::HexF, {P::Programmer, 2, 2}, A::Press, "hex digit F",
     "Hexadecimal digit F", K::HexF, "L2BtnHexFClick"},
    {"L2BtnLsh", G::Lsh, {P::Programmer, 2, 3}, A::Press, "shift left",
     "Shift left", K::ShiftLeft, "L2BtnLshClick"},
    {"L2BtnNot", G::Not, {P::Programmer, 2, 4}, A::Press, "NOT",
     "Bitwise NOT", K::Not, "L2BtnNotClick"},
    // Conversion and constants sub-panels carry their own help and next-layer keys.
    {"L3BtnHelp", G::HelpWhite, {P::Conversion, 0, 0}, A::Help, "help",
     "Show or hide the help page", K::None, "L4BtnHelpClick"},
    {"L3BtnNextLayer", G::FunctionTab, {P::Conversion, 1, 1, 72, 26}, A::NextLayer, "next layer",
     "Next layer", K::None, "L3BtnNextLayerClick"},
    {"L4BtnHelp", G::HelpWhite, {P::Constants, 0, 0}, A::Help, "help",
     "Show or hide the help page", K::None, "L4BtnHelpClick"},
    {"L4BtnNextLayer", G::FunctionTab, {P::Constants, 1, 1, 72, 26}, A::NextLayer, "next layer",
     "Next layer", K::None, "L3BtnNextLayerClick"},
    // Financial sub-panel.
    {"L5BtnPV", G::PresentValue, {P::Financial, 1, 0, 121, 32}, A::PresentValue, "present value",
     "Present value (PV)", K::None, "L5BtnPVClick"},
    {"L5BtnFV", G::FutureValue, {P::Financial, 2, 0, 121, 32}, A::FutureValue, "future value",
     "Future value (FV)", K::None, "L5BtnFVClick"},
    {"L5BtnPMT", G::Payment, {P::Financial, 3, 0, 121, 48}, A::Payment, "payment",
     "Periodical payment (PMT)", K::None, "L5BtnPMTClick"},
    {"L5BtnI_YR", G::InterestPerYear, {P::Financial, 0, 3, 113, 33}, A::Rate, "interest per year",
     "Interest per year (I/YR)", K::None, "L5BtnI_YRClick"},
    {"L5BtnP_YR", G::PeriodsPerYear, {P::Financial, 2, 3, 113, 32}, A::PerYear, "periods per year",
     "Periods per year (P/YR)", K::None, "L5BtnP_YRClick"},
    {"L5BtnN", G::Periods, {P::Financial, 4, 3, 113, 32}, A::Periods, "periods",
     "Number of periods (N)", K::None, "L5BtnNClick"},
    {"L5BtnBraketStart", G::BracketOpen, {P::Financial, 5, 1}, A::Press, "opening bracket",
     "Opening bracket", K::OpenBracket, "L1BtnBrStartClick"},
    {"L5BtnBraketEnd", G::BracketClose, {P::Financial, 5, 2}, A::Press, "closing bracket",
     "Closing bracket", K::CloseBracket, "L1BtnBrEndClick"},
    {"L5BtnPlusMinus", G::PlusMinus, {P::Financial, 5, 4}, A::Press, "change sign",
     "Change the sign", K::PlusMinus, "L1BtnPlusMinusClick"},
    {"L5BtnRight", G::RightArrow, {P::Financial, 5, 5}, A::Press, "close exponent",
     "Close the exponent", K::ExponentDown, "L1BtnDownClick"},
};
// clang-format on

} // namespace keypad_layout

using keypad_layout::kKeyGrids;
using keypad_layout::kKeypad;

constexpr const KeyGrid& keyGrid(Pad pad) {
    return kKeyGrids[static_cast<std::size_t>(pad)];
}

/// The key's place and size in window client coordinates.
constexpr KeyRect keyRect(const KeypadKey& key) {
    const KeyGrid& g = keyGrid(key.at.pad);
    const int w = key.at.w != 0 ? key.at.w : g.w;
    const int h = key.at.h != 0 ? key.at.h : g.h;
    const int x = g.cols[key.at.col];
    return {x, g.rows[key.at.row], g.cols[key.at.col + key.at.span - 1] - x + w, h};
}

/// The layers a key shows in: every layer on the main panel, one on a band.
constexpr unsigned keyLayers(const KeypadKey& key) {
    const KeyGrid& g = keyGrid(key.at.pad);
    return g.onBand ? layerBit(g.layer) : kEveryLayer;
}

constexpr bool gridsInPadOrder() {
    for (std::size_t i = 0; i < std::size(kKeyGrids); ++i)
        if (static_cast<std::size_t>(kKeyGrids[i].pad) != i) return false;
    return true;
}
static_assert(gridsInPadOrder(), "one grid per pad, in the order of Pad");

// Every key on a cell of its grid; the window's own keys name no calculator key and the others
// press theirs.
constexpr bool keysOnTheirGrids() {
    for (const KeypadKey& k : kKeypad) {
        const KeyGrid& g = keyGrid(k.at.pad);
        if (k.at.row < 0 || k.at.col < 0 || k.at.span < 1 || k.at.col + k.at.span > kGridLines ||
            k.at.row >= kGridLines)
            return false;
        if (g.rows[k.at.row] == 0 && k.at.row > 0) return false;
        if (g.cols[k.at.col + k.at.span - 1] == 0 && k.at.col + k.at.span > 1) return false;
        if ((k.action == KeyAction::Press) != (k.key != CalcKey::None)) return false;
    }
    return true;
}
static_assert(keysOnTheirGrids(), "every key on a cell of its grid");

} // namespace zc
