// SPDX-License-Identifier: MIT
#pragma once
// What the scenario tables of the calculator and of the window share: the row, and texts
// their scripts and expectations are built from.

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zc::test {

/// A row of a scenario table: a script, then the state fields it must leave.
struct Scenario {
    const char* name;
    const char* script; // commands, one a line
    const char* expect; // a JSON object with the fields to compare, named as in the dump
};

inline void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

/// The script that moves on from the scientific layer to layer n.
inline std::string toLayer(int n) {
    return "layer " + std::to_string(n) + "\n";
}

/// Names a parameterised case after its row's name, for any table whose rows have one.
inline constexpr auto scenarioName = [](const auto& info) { return std::string(info.param.name); };

} // namespace zc::test

// The history separator as it stands inside a JSON string of an expectation.
#define SEP "\\n_______________________________\\n"

// A script that moves on with the next-layer keys to layer n (0: scientific, 1: programmer ...).
#define TO_LAYER(n) "layer " #n "\n"
#define TO_LAYER1 TO_LAYER(1)
#define TO_LAYER2 TO_LAYER(2)
#define TO_LAYER3 TO_LAYER(3)
#define TO_LAYER4 TO_LAYER(4)

// From the conversion layer once round the cycle back to it.
#define ROUND TO_LAYER(3) TO_LAYER(2)
