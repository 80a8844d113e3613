// SPDX-License-Identifier: MIT
#include "core/calculator/shown_text.h"

#include <algorithm>

namespace zc {

// Clamps `at` to the end and inserts one raise entry per character at the same index, which keeps
// m_raise parallel to m_text.
void ShownText::insert(std::size_t at, std::u16string_view text, int raise) {
    if (text.empty()) return;
    at = std::min(at, m_text.size());
    m_text.insert(at, text);
    m_raise.insert(m_raise.begin() + static_cast<std::ptrdiff_t>(at), text.size(), raise);
}

// Does no clipping of its own: callers pass indices already within [0, length]; an empty or
// reversed range changes nothing.
void ShownText::erase(int a, int b) {
    if (b <= a) return;
    m_text.erase(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
    m_raise.erase(m_raise.begin() + a, m_raise.begin() + b);
}

void ShownText::append(std::u16string_view text, int raise) {
    insert(m_text.size(), text, raise);
}

void ShownText::insertBeforeEnd(int fromEnd, std::u16string_view text) {
    insert(static_cast<std::size_t>(std::max(0, length() - fromEnd)), text, 0);
}

// The range is shifted to count from `fromEnd` before the end, e.g. length 10, fromEnd 3, start 0,
// end 2 gives shift 7 and erases [7, 9).
void ShownText::deleteRangeBeforeEnd(int fromEnd, int start, int end) {
    const int len = length();
    const int shift = std::max(0, len - fromEnd);
    erase(std::clamp(start + shift, 0, len), std::clamp(end + shift, 0, len));
}

void ShownText::deleteLast(int n) {
    if (n <= 0) return;
    erase(std::max(0, length() - n), length());
}

void ShownText::set(std::u16string_view text) {
    clear();
    insert(0, text, 0);
}

void ShownText::clear() {
    m_text.clear();
    m_raise.clear();
}

std::vector<RaisedRun> ShownText::runs() const {
    std::vector<RaisedRun> out;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const bool lineBreak = m_text[i] == u'\n';
        // A line break is always unraised, whatever raise it was written with.
        const int raise = lineBreak ? 0 : m_raise[i];
        // Checking the previous run's last character keeps text after a break out of the break's
        // run: "a\nb" at one raise gives "a", "\n", "b".
        const bool joins = !lineBreak && !out.empty() && out.back().raise == raise &&
                           out.back().text.back() != u'\n';
        if (!joins) out.push_back({{}, raise});
        out.back().text += m_text[i];
    }
    return out;
}

} // namespace zc
