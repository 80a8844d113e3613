// SPDX-License-Identifier: MIT
#pragma once
// What the calculator wrote into a pane, kept on its side: the text and the raise of each
// character. It follows the pane's operations with the same clipping, so the calculator can
// answer for the pane without reading it back.

#include <string>
#include <string_view>
#include <vector>

namespace zc {

/// A stretch of text written with one raise (twips).
struct RaisedRun {
    std::u16string text;
    int raise = 0;

    friend bool operator==(const RaisedRun&, const RaisedRun&) = default;
};

class ShownText {
public:
    const std::u16string& text() const { return m_text; }
    int length() const { return static_cast<int>(m_text.size()); }

    /// Appends text raised by `raise` twips.
    void append(std::u16string_view text, int raise);
    /// Inserts unraised text `fromEnd` characters before the end (at the start when shorter).
    void insertBeforeEnd(int fromEnd, std::u16string_view text);
    /// Deletes [start, end) counted from `fromEnd` characters before the end, clipped.
    void deleteRangeBeforeEnd(int fromEnd, int start, int end);
    /// Deletes the last n characters (all when shorter, nothing for n <= 0).
    void deleteLast(int n);
    /// Replaces everything with unraised text.
    void set(std::u16string_view text);
    void clear();

    /// The text as runs of one raise, in order; each line break is a run of its own, unraised.
    std::vector<RaisedRun> runs() const;

private:
    void insert(std::size_t at, std::u16string_view text, int raise);
    void erase(int a, int b);

    std::u16string m_text;
    std::vector<int> m_raise; // one per character of m_text
};

} // namespace zc
