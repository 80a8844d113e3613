// SPDX-License-Identifier: MIT
#pragma once
// The calculator's pane operations on the window's three rich panes.

#include "core/calculator/panes.h"

#include <array>
#include <string>
#include <vector>

class QTextEdit;

namespace zc {

class FormPanes : public PaneSink {
public:
    FormPanes(QTextEdit* history, QTextEdit* problem, QTextEdit* solution);

    void append(Pane pane, std::u16string_view text, int raise) override;
    void insertBeforeEnd(Pane pane, int fromEnd, std::u16string_view text) override;
    void deleteRangeBeforeEnd(Pane pane, int fromEnd, int start, int end) override;
    void deleteLast(Pane pane, int n) override;
    void setText(Pane pane, std::u16string_view text) override;
    void clear(Pane pane) override;
    void scrollToEnd(Pane pane) override;

    /// While held, what is appended to a pane is gathered (one piece per raise) and written at
    /// once on release or before any other operation on that pane: a pane holding a long line
    /// lays it out again on every insertion, so a paste of many keys costs one, not one a key.
    void holdAppends();
    void releaseAppends();

private:
    struct HeldPiece {
        std::u16string text;
        int raise;
    };

    QTextEdit* edit(Pane pane) const;
    /// Writes what is held for the pane.
    void flush(Pane pane);

    bool m_holding = false;
    std::array<std::vector<HeldPiece>, 3> m_held;

    QTextEdit* m_history;
    QTextEdit* m_problem;
    QTextEdit* m_solution;
};

} // namespace zc
