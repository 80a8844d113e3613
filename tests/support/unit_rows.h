// SPDX-License-Identifier: MIT
#pragma once
// Units and categories found by the texts the user sees, so that a test names the
// kilometre by "kilometre(km)" and keeps working when a unit joins its list.

#include "core/units/unit_catalogue.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zc::test {

/// The category whose label reads `caption` ("dist"); -1 when none does.
inline int findUnitCategory(std::string_view caption) {
    for (int k = 0; k < kUnitCategoryCount; ++k)
        if (unitCategoryCaption(k) == caption) return k;
    return -1;
}

/// The row of the unit listed as `listText` in the category; -1 when there is none.
inline int findUnit(int category, std::string_view listText) {
    for (int i = 0; i < unitCount(category); ++i)
        if (unitListText(category, i) == listText) return i;
    return -1;
}

/// As findUnitCategory, failing the running test when no category has the caption.
inline int unitCategory(std::string_view caption) {
    const int k = findUnitCategory(caption);
    if (k < 0) ADD_FAILURE() << "no unit category \"" << caption << "\"";
    return k;
}

/// As findUnit for the category captioned `caption`, failing the running test when
/// the category or the unit is missing.
inline int unitIndex(std::string_view caption, std::string_view listText) {
    const int k = unitCategory(caption);
    const int i = findUnit(k, listText);
    if (k >= 0 && i < 0) ADD_FAILURE() << "no unit \"" << listText << "\" in \"" << caption << "\"";
    return i;
}

/// The list texts of a category's units, in their order.
inline std::vector<std::string> unitListTexts(std::string_view caption) {
    std::vector<std::string> out;
    const int k = findUnitCategory(caption);
    for (int i = 0; i < unitCount(k); ++i)
        out.emplace_back(unitListText(k, i));
    return out;
}

/// The row number of a unit as a script or an expectation writes it. Scenario tables
/// are built before any test runs, so a missing unit gives a word instead of a number:
/// the script's driver rejects it, or the expectation fails to parse, naming the unit.
inline std::string unitRow(std::string_view caption, std::string_view listText) {
    const int i = findUnit(findUnitCategory(caption), listText);
    if (i >= 0) return std::to_string(i);
    std::string word = "no-unit:" + std::string(caption) + ":" + std::string(listText);
    for (char& c : word)
        if (c == ' ' || c == '\n') c = '_';
    return word;
}

/// A script line that clicks the unit's row in `list` (LListFrom or LListTo) of the
/// category captioned `caption`, which must be the category shown.
inline std::string clickUnit(std::string_view list, std::string_view caption,
                             std::string_view listText) {
    return "click " + std::string(list) + " " + unitRow(caption, listText) + "\n";
}

/// Keeps a text built at start-up for as long as the tests run, for the C strings of a
/// scenario table.
inline const char* kept(std::string text) {
    static std::deque<std::string> texts; // a deque never moves what it holds
    return texts.emplace_back(std::move(text)).c_str();
}

} // namespace zc::test
