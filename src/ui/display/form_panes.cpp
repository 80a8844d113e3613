// SPDX-License-Identifier: MIT
#include "ui/display/form_panes.h"

#include "ui/display/rich_text.h"

#include <QString>
#include <QTextEdit>

namespace zc {

namespace {

// Passes the view's size with the data, so the view needs no terminator and may hold any UTF-16
// units.
QString qtext(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FormPanes::FormPanes(QTextEdit* history, QTextEdit* problem, QTextEdit* solution)
    : m_history(history), m_problem(problem), m_solution(solution) {}

// Both Pane::Solution and any value outside the three enumerators reach the final return, so every
// path yields one of the three panes.
QTextEdit* FormPanes::edit(Pane pane) const {
    switch (pane) {
    case Pane::History:
        return m_history;
    case Pane::Problem:
        return m_problem;
    case Pane::Solution:
        break;
    }
    return m_solution;
}

void FormPanes::holdAppends() {
    m_holding = true;
}

// Writes what each pane holds, in the order history, problem, solution.
void FormPanes::releaseAppends() {
    m_holding = false;
    for (const Pane pane : {Pane::History, Pane::Problem, Pane::Solution})
        flush(pane);
}

void FormPanes::flush(Pane pane) {
    std::vector<HeldPiece>& held = m_held[static_cast<std::size_t>(pane)];
    for (const HeldPiece& piece : held)
        appendRichText(qtext(piece.text), edit(pane), paneColour(pane), piece.raise);
    held.clear();
}

// Without a hold, text goes straight to the pane, empty text included. While held, empty text is
// dropped and text with the same raise as the last piece joins it. For example, "1" and "2" at
// raise 0 and then "3" at raise 5 give the pieces {"12", 0} and {"3", 5}.
void FormPanes::append(Pane pane, std::u16string_view text, int raise) {
    if (!m_holding) {
        appendRichText(qtext(text), edit(pane), paneColour(pane), raise);
        return;
    }
    if (text.empty()) return;
    std::vector<HeldPiece>& held = m_held[static_cast<std::size_t>(pane)];
    if (held.empty() || held.back().raise != raise)
        held.push_back({std::u16string(text), raise});
    else
        held.back().text += text;
}

// Flushing first matters because fromEnd counts back from the end of the pane's text, and that
// text must already include what is held.
void FormPanes::insertBeforeEnd(Pane pane, int fromEnd, std::u16string_view text) {
    flush(pane);
    zc::insertBeforeEnd(qtext(text), edit(pane), paneColour(pane), fromEnd);
}

void FormPanes::deleteRangeBeforeEnd(Pane pane, int fromEnd, int start, int end) {
    flush(pane);
    zc::deleteRangeBeforeEnd(start, end, edit(pane), fromEnd);
}

void FormPanes::deleteLast(Pane pane, int n) {
    flush(pane);
    deleteLastChars(n, edit(pane));
}

// Without dropping the held pieces, the next flush would append them after the new text.
void FormPanes::setText(Pane pane, std::u16string_view text) {
    m_held[static_cast<std::size_t>(pane)].clear(); // replaced unseen
    setPaneText(edit(pane), qtext(text));
}

void FormPanes::clear(Pane pane) {
    m_held[static_cast<std::size_t>(pane)].clear();
    edit(pane)->clear();
}

void FormPanes::scrollToEnd(Pane pane) {
    flush(pane);
    scrollToBottom(edit(pane));
}

} // namespace zc
