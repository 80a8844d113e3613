// SPDX-License-Identifier: MIT
// The key tables checked against the engines: every code text a key of the window can enter
// is made of what the engine of each layer it shows in can read.

#include "core/calculator/key_entries.h"
#include "core/engine/postfix.h"
#include "core/programmer/int_engine.h"
#include "ui/shell/keypad.h"

#include <gtest/gtest.h>
#include <string>

namespace zc {
namespace {

bool numberOrBracket(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '(' || c == ')';
}

// What the floating-point engine reads: numbers, brackets and its operator codes.
bool floatAlphabet(char c) {
    return numberOrBracket(c) || isOperatorCode(c);
}

// What the integer engine reads: numbers with digits up to F (a fraction is dropped), brackets
// and its operator codes.
bool intAlphabet(char c) {
    return numberOrBracket(c) || (c >= 'A' && c <= 'F') || isIntOperatorCode(c);
}

// The characters of `code` that the engine of `layer` cannot read.
std::string unreadable(std::string_view code, Layer layer) {
    std::string out;
    for (const char c : code)
        if (!(layer == Layer::Programmer ? intAlphabet(c) : floatAlphabet(c))) out += c;
    return out;
}

TEST(KeyTables, EveryCodeAKeyEntersIsInTheAlphabetOfItsLayersEngine) {
    int checked = 0;
    for (const KeypadKey& key : kKeypad) {
        if (key.key == CalcKey::None) continue;
        const KeyEntry& e = keyEntry(key.key);
        for (int i = 0; i < kLayerCount; ++i) {
            const auto layer = static_cast<Layer>(i);
            if ((keyLayers(key) & layerBit(layer)) == 0) continue;
            // Keys that only work with decimals, and hexadecimal digits outside HEX, enter
            // nothing in the programmer layer; the programmer operators only there.
            if (layer == Layer::Programmer && e.decimalOnly) continue;
            if (layer != Layer::Programmer && e.step == KeyStep::ProgrammerOperator) continue;
            SCOPED_TRACE(std::string(key.name) + " in the " + layerName(layer) + " layer");
            EXPECT_EQ(unreadable(e.code, layer), "");
            EXPECT_EQ(unreadable(e.hypCode, layer), "");
            if (layer != Layer::Programmer) {
                EXPECT_EQ(unreadable(e.startCode, layer), "");
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace zc
