// SPDX-License-Identifier: MIT
// The entry rules, editing, evaluation and the steps of every layer.

#include "core/calculator/calculator.h"

#include "core/constants/constants_table.h"
#include "core/dms/dms.h"
#include "core/engine/evaluate.h"
#include "core/finance/tvm.h"
#include "core/programmer/int_engine.h"
#include "core/text/utf16.h"
#include "core/units/unit_catalogue.h"

#include <algorithm>
#include <cmath>

namespace zc {

namespace {

// Counts UTF-16 code units, not characters, so a character outside the basic plane counts as two;
// the display lengths kept in the undo records are counted this way.
int lengthOf(std::u16string_view text) {
    return static_cast<int>(text.size());
}

/// The "(" of the code text that have no matching ")".
int unclosedBrackets(std::string_view code) {
    // A ")" with no "(" before it is skipped, so the count never goes below zero: "(1+2))*(3"
    // gives 1, the second ")" being ignored and the last "(" left open.
    int open = 0;
    for (const char c : code) {
        if (c == '(')
            ++open;
        else if (c == ')' && open > 0)
            --open;
    }
    return open;
}

/// The number text as the solution pane shows it: grouped in thousands where it can be.
std::u16string shownNumber(const std::string& text) {
    // When groupThousands gives nothing back, the number text is shown exactly as it came.
    const auto grouped = groupThousands(text);
    return utf16(grouped ? *grouped : text);
}

/// The category the conversion layer opens with: distances.
constexpr int kFirstUnitCategory = 3;

} // namespace

Calculator::Calculator(PaneSink& panes, const MessageSource& messages)
    : m_panes(panes), m_messages(messages) {}

// The problem and solution panes open with their placeholder texts; problemIsEmpty and
// solutionIsEmpty treat "empty" as showing these texts, not as having length zero.
void Calculator::start() {
    appendTo(Pane::History, text(Message::HistoryTitle), 0);
    setProblemText(text(Message::ProblemPlaceholder));
    setSolution(text(Message::SolutionPlaceholder));
}

bool Calculator::problemIsEmpty() const {
    return problem.text() == text(Message::ProblemPlaceholder);
}

bool Calculator::solutionIsEmpty() const {
    return solutionText == text(Message::SolutionPlaceholder);
}

// The title is written again at the current raise. While a problem is still being built, its runs
// are copied back, so the history keeps the unfinished entry that DEL and AC later trim from its
// end.
void Calculator::clearHistory() {
    m_panes.clear(Pane::History);
    appendTo(Pane::History, text(Message::HistoryTitle), static_cast<int>(textRaise));
    if (solved) return;
    for (const RaisedRun& run : problem.runs())
        appendTo(Pane::History, run.text, run.raise);
}

// --- pane writes ---------------------------------------------------------

void Calculator::appendTo(Pane pane, std::u16string_view text, int raise) {
    // Empty text is dropped here, so no pane and neither mirror ever receives a zero-length
    // append.
    if (text.empty()) return;
    m_panes.append(pane, text, raise);
    // Problem pane writes also go into the `problem` mirror and solution writes into solutionText,
    // so the model can read back what the panes show without asking them.
    if (pane == Pane::Problem) problem.append(text, raise);
    if (pane == Pane::Solution) solutionText += text;
}

void Calculator::appendBoth(std::u16string_view text, double raise) {
    // The raise is a double here and is cut toward zero by the casts.
    appendTo(Pane::Problem, text, static_cast<int>(raise));
    appendTo(Pane::History, text, static_cast<int>(raise));
}

void Calculator::clearProblem() {
    m_panes.clear(Pane::Problem);
    problem.clear();
}

void Calculator::setProblemText(std::u16string_view text) {
    m_panes.setText(Pane::Problem, text);
    problem.set(text);
}

// solutionNumber keeps the plain number apart from the shown text, which may be grouped or carry a
// unit or label suffix; calls with the text alone use the default number.
void Calculator::setSolution(std::u16string_view text, std::string_view number) {
    m_panes.setText(Pane::Solution, text);
    solutionText = text;
    solutionNumber = number;
}

void Calculator::insertBeforeEnd(Pane pane, int fromEnd, std::u16string_view text) {
    m_panes.insertBeforeEnd(pane, fromEnd, text);
    // Only the problem pane has a mirror to keep in step; history edits go to the pane alone.
    if (pane == Pane::Problem) problem.insertBeforeEnd(fromEnd, text);
}

void Calculator::deleteRangeBeforeEnd(Pane pane, int fromEnd, int start, int end) {
    m_panes.deleteRangeBeforeEnd(pane, fromEnd, start, end);
    if (pane == Pane::Problem) problem.deleteRangeBeforeEnd(fromEnd, start, end);
}

void Calculator::deleteLast(Pane pane, int n) {
    // A zero or negative count deletes nothing, so a record with no display characters, such as
    // the point key's hidden zero, leaves both panes untouched.
    if (n <= 0) return;
    m_panes.deleteLast(pane, n);
    if (pane == Pane::Problem) problem.deleteLast(n);
}

// --- what every entry key shares ----------------------------------------

void Calculator::appendCode(std::string_view code) {
    // expr is first cut back to exprLen, because DEL only lowers exprLen: with "12+3" stored and
    // exprLen 3 after deleting the "3", appending "4" gives "12+4".
    expr.resize(static_cast<std::size_t>(exprLen));
    expr.append(code);
    exprLen = static_cast<int>(expr.size());
}

void Calculator::pushRecord(int codeChars, int displayChars) {
    // One record per entry pairs its code and display lengths, so DEL can take both back together.
    undoStack.push_back({codeChars, displayChars});
}

void Calculator::startValueRule() {
    // Only a solved problem is discarded: a value key then starts a fresh problem instead of
    // writing after the shown result.
    if (!solved) return;
    clearProblem();
    exprLen = 0;
    // A new problem starts with no records: those of an earlier problem would
    // make DEL and AC cut into the history's earlier entries.
    undoStack.clear();
}

// After a result, an operator continues from it: the answer text goes into both panes and its code
// and record into the problem, so a "+" after a result of 5 gives "5+".
void Calculator::operatorRule() {
    if (!solved) return;
    clearProblem();
    exprLen = 0;
    undoStack.clear();
    appendBoth(utf16(ansText), textRaise);
    appendNumberText(ansText);
    solved = false;
}

bool Calculator::fitsAfterRule(int codeChars, EntryRule rule) const {
    // The bound is checked against the length the problem will have after the rule. StartValue and
    // EnterAnswer discard a solved problem (base 0); ContinueFromResult replaces it with the
    // answer's code; every other case builds on exprLen.
    int base = exprLen;
    if (solved) {
        if (rule == EntryRule::StartValue || rule == EntryRule::EnterAnswer) base = 0;
        if (rule == EntryRule::ContinueFromResult)
            base = static_cast<int>(numberTextToCode(ansText).code.size());
    }
    return base + codeChars <= kMaxCodeChars;
}

void Calculator::appendNumberText(std::string_view text) {
    // numberTextToCode gives the whole number a single record, so one DEL takes the entire number
    // back.
    const NumberCode nc = numberTextToCode(text);
    appendCode(nc.code);
    undoStack.push_back(nc.record);
}

bool Calculator::enterKey(const KeyEntry& e, bool programmerOnly) {
    // Keys marked decimal-only are refused in the programmer layer before any state changes.
    if (e.decimalOnly && currentLayer == Layer::Programmer) return false;
    // The hyperbolic variant is used only when the key has one; otherwise hypMode stays set for a
    // later key.
    const bool hyperbolic = hypMode && !e.hypCode.empty();
    const std::u16string_view display = hyperbolic ? e.hypDisplay : e.display;
    std::string_view code = hyperbolic ? e.hypCode : e.code;
    if (e.rule == EntryRule::NeedOperand && solved) return false;
    // The bound is checked before the rule runs, so a refused key leaves a solved problem and its
    // panes untouched; e.reserve counts toward the bound but is never appended.
    if (!fitsAfterRule(static_cast<int>(code.size()) + e.reserve, e.rule)) return false;
    if (e.rule == EntryRule::StartValue) startValueRule();
    if (e.rule == EntryRule::ContinueFromResult) operatorRule();
    // The previous result is re-entered first; the operator itself only in its own layer.
    if (programmerOnly && currentLayer != Layer::Programmer) return false;
    // A key that opens an empty problem writes its startCode instead of its usual code.
    if (exprLen == 0 && !e.startCode.empty()) code = e.startCode;
    solved = false;
    appendBoth(display, textRaise + e.raise);
    appendCode(code);
    pushRecord(static_cast<int>(code.size()), lengthOf(display));
    // Text after an exponent key is drawn 60 higher; exponentDown lowers it one level at a time.
    if (e.opensExponent) {
        textRaise += 60;
        exponentOpen = true;
    }
    // hyp is used up by the one function it could have made hyperbolic.
    if (!e.hypCode.empty()) hypMode = false;
    return true;
}

void Calculator::reportFailure(std::u16string_view message, std::u16string_view lead, int raise) {
    // solved is set and the records dropped, so the next key starts a fresh problem and DEL cannot
    // cut into the failed entry now in the history; lead comes before the message there.
    setSolution(message);
    appendTo(Pane::History, lead, raise);
    appendTo(Pane::History, message, raise);
    appendTo(Pane::History, kHistorySeparator, raise);
    m_panes.scrollToEnd(Pane::History);
    undoStack.clear();
    solved = true;
}

void Calculator::reportSyntaxError() {
    reportFailure(text(Message::SyntaxError), u"\n", 0);
}

// --- number entry --------------------------------------------------------

void Calculator::digit(const KeyEntry& e) {
    const char d = e.code.front();
    if (currentLayer == Layer::Programmer) {
        // In binary, every digit from '2' up is refused; in octal, only '8' and '9'.
        if (numberSystem == NumberSystem::Bin && d >= '2') return;
        if (numberSystem == NumberSystem::Oct && (d == '8' || d == '9')) return;
    }
    enterKey(e);
}

void Calculator::hexDigit(const KeyEntry& e) {
    // Hex digit keys work only in the hexadecimal system.
    if (numberSystem != NumberSystem::Hex) return;
    enterKey(e);
}

void Calculator::point() {
    if (currentLayer == Layer::Programmer) return;
    // The engine reads ".5" only as "0.5": the hidden "0" lives in the code text alone.
    const int base = solved ? 0 : exprLen;
    const char last = base > 0 ? expr[static_cast<std::size_t>(base - 1)] : '\0';
    // A hidden zero is needed at the start of a problem or after any non-digit, so "2+" then the
    // point gives the code "2+0." while the panes show only the point.
    const bool hiddenZero = base == 0 || last < '0' || last > '9';
    if (!fitsAfterRule(hiddenZero ? 2 : 1, EntryRule::StartValue)) return;
    startValueRule();
    solved = false;
    const KeyEntry& e = keyEntry(CalcKey::Point);
    appendBoth(e.display, textRaise);
    if (hiddenZero) {
        appendCode("0");
        // The zero gets its own record with no display characters: a first DEL removes the point,
        // and a second removes the "0" from the code alone.
        pushRecord(1, 0);
    }
    appendCode(e.code);
    pushRecord(static_cast<int>(e.code.size()), lengthOf(e.display));
}

void Calculator::answer() {
    // The answer's code length is checked under EnterAnswer, so after a result it must fit from an
    // empty problem.
    if (!fitsAfterRule(static_cast<int>(numberTextToCode(ansText).code.size()),
                       EntryRule::EnterAnswer))
        return;
    if (solved) {
        clearProblem();
        exprLen = 0;
        undoStack.clear();
    }
    solved = false;
    appendBoth(utf16(ansText), textRaise);
    appendNumberText(ansText);
}

void Calculator::plusMinus() {
    // Nothing to negate once the problem is solved, even if a DEL that found
    // nothing to delete left a hidden record behind.
    if (undoStack.empty() || solved) return;
    // In the financial layer the stored values stay as they are: only what was
    // typed since the last stored value (after its label record) is negated.
    const bool finance = currentLayer == Layer::Financial;
    // prefix is the index just past the last label record ({0, n > 0}, pushed by tvmKey); if
    // nothing was typed after that label, there is nothing to negate.
    std::size_t prefix = 0;
    if (finance) {
        for (std::size_t i = undoStack.size(); i-- > 0;) {
            if (undoStack[i].codeChars == 0 && undoStack[i].displayChars > 0) {
                prefix = i + 1;
                break;
            }
        }
        if (prefix == undoStack.size()) return;
    }
    const auto tailBegin = undoStack.begin() + static_cast<std::ptrdiff_t>(prefix);
    const std::string code = codeText();
    const std::size_t saved = negateSaved.size();
    // wrapper is the exact code the last negation built, "m(" + saved + ")".
    const std::string wrapper = "m(" + negateSaved + ")";
    const std::size_t tail = undoStack.size() - prefix;
    // Un-negate only while the wrapper of the last negation is still in place,
    // so that no other problem is ever rebuilt from the saved text.
    const bool wrapped =
        !code.empty() && code.size() >= wrapper.size() &&
        code.compare(0, wrapper.size(), wrapper) == 0 && code.back() == ')' &&
        tail >= negateStack.size() + 2 && *tailBegin == lastOperandLength{2, 2} &&
        tailBegin[static_cast<std::ptrdiff_t>(negateStack.size() + 1)] == lastOperandLength{1, 1};
    // n is the display length of the part to negate, used to find where "-(" goes in the panes.
    const int n = displayCharsOf(tailBegin, undoStack.end());
    // Wrapping adds three code characters, "m(" and ")", so it is refused when they would pass the
    // bound.
    if (!wrapped && exprLen + 3 > kMaxCodeChars) return;
    exponentOpen = false;
    // Where the negated part begins: n characters before the history's end, and in the
    // problem pane at its start, or (financial layer) also n characters before its end.
    const auto partStart = [&](Pane pane, int fromEnd) {
        return pane == Pane::Problem && !finance ? problem.length() : fromEnd;
    };
    // Wrapping: the tail's records move to negateStack and come back between a {2,2} record for
    // "m("/"-(" and a {1,1} for ")". Typing 1, 2 then ± gives code "m(12)", display "-(12)" and
    // records {2,2},{1,1},{1,1},{1,1}.
    if (!wrapped) {
        const int L = exprLen;
        negateSaved = code;
        expr = "m(" + code + ")";
        negatePos = L;
        exprLen = L + 3;
        negateStack.assign(tailBegin, undoStack.end());
        undoStack.erase(tailBegin, undoStack.end());
        insertBeforeEnd(Pane::Problem, partStart(Pane::Problem, n), u"-(");
        insertBeforeEnd(Pane::History, n, u"-(");
        // The wrapper's bracket closes whatever exponent was open.
        textRaise = 0;
        appendBoth(u")", 0);
        undoStack.push_back({2, 2});
        undoStack.insert(undoStack.end(), negateStack.begin(), negateStack.end());
        undoStack.push_back({1, 1});
        return;
    }
    // Unwrapping keeps whatever was typed after the closing ")" and puts it back after the saved
    // code.
    const std::string after = code.size() > saved + 3 ? code.substr(saved + 3) : std::string();
    expr = negateSaved + after;
    exprLen = static_cast<int>(expr.size());
    const int ds = displayCharsOf(negateStack.begin(), negateStack.end());
    for (const Pane pane : {Pane::Problem, Pane::History}) {
        // First the ")" after the ds characters of the negated part is deleted, then the "-(" one
        // character nearer the end, since the ")" is already gone.
        deleteRangeBeforeEnd(pane, partStart(pane, n), 2 + ds, 3 + ds);
        deleteRangeBeforeEnd(pane, partStart(pane, n - 1), 0, 2);
    }
    // The records are rebuilt as prefix, the saved tail, then whatever followed the {1,1},
    // dropping the two wrapper records.
    std::vector<lastOperandLength> rebuilt(undoStack.begin(), tailBegin);
    rebuilt.insert(rebuilt.end(), negateStack.begin(), negateStack.end());
    rebuilt.insert(rebuilt.end(), tailBegin + static_cast<std::ptrdiff_t>(negateStack.size() + 2),
                   undoStack.end());
    undoStack = std::move(rebuilt);
    negateStack.clear();
}

// --- operators and functions ---------------------------------------------

void Calculator::exponentDown(const KeyEntry& e) {
    // Works only while an exponent is open and the key was accepted; each accepted key lowers the
    // raise one level of 60, and at zero the exponent counts as closed.
    if (!exponentOpen || !enterKey(e)) return;
    if (textRaise > 0) textRaise -= 60;
    if (textRaise == 0) exponentOpen = false;
}

// --- editing and evaluation ------------------------------------------------

void Calculator::del() {
    // Every DEL returns the text to the base line.
    textRaise = 0;
    if (exprLen == 0) return;
    // With nothing to take back, DEL only marks the problem solved, so the next key starts a new
    // one; the panes are not touched.
    if (undoStack.empty() || solved || problem.length() == 0) {
        solved = true;
        exponentOpen = false;
    } else {
        const lastOperandLength top = undoStack.back();
        undoStack.pop_back();
        deleteLast(Pane::Problem, top.displayChars);
        deleteLast(Pane::History, top.displayChars);
        // Only exprLen shrinks; the code characters stay in expr until appendCode cuts them.
        exprLen = std::max(0, exprLen - top.codeChars);
    }
    if (problem.length() == 0) exponentOpen = false;
}

void Calculator::allClear() {
    textRaise = 0;
    exponentOpen = false;
    // The records measure exactly the unfinished entry, so only that much is taken off the
    // history; a solved entry stays there whole.
    const int d = displayCharsOf(undoStack.begin(), undoStack.end());
    undoStack.clear();
    if (!solved) {
        deleteLast(Pane::History, d);
        deleteLast(Pane::Problem, d);
    }
    setProblemText(text(Message::ProblemPlaceholder));
    setSolution(text(Message::SolutionPlaceholder));
    solved = true;
    ansText.clear();
    exprLen = 0;
}

// The missing ")" go only to the panes; the code text is left as it is.
void Calculator::balanceBrackets(std::string_view code) {
    const int open = unclosedBrackets(code);
    for (int i = 0; i < open; ++i) {
        appendTo(Pane::History, u")", 0);
        appendTo(Pane::Problem, u")", 0);
    }
}

void Calculator::equal() {
    textRaise = 0;
    if (exprLen == 0 || helpVisible) return;
    const bool conversion = currentLayer == Layer::Conversion;
    // Outside the conversion layer a second "=" does nothing but drop the records; in the
    // conversion layer it converts the same problem again to the units now selected.
    if (solved && !conversion) {
        undoStack.clear();
        return;
    }
    if (exponentOpen) {
        // Close the exponent only if its bracket is still there: DEL may have
        // taken the "p(" back, and a ")" without its "(" would fail the problem.
        // A full code text is evaluated as it stands: the engine closes an
        // open bracket at the end, and the text never grows past its bound.
        if (expr[static_cast<std::size_t>(exprLen - 1)] != ')' &&
            unclosedBrackets(codeText()) > 0 && exprLen < kMaxCodeChars)
            appendCode(")");
    } else if (!(conversion && solved)) {
        // A problem converted again was closed on screen by its first "=".
        balanceBrackets(codeText());
    }
    // The code is read before exprLen is reset. The conversion layer keeps exprLen so that a
    // further "=" can convert the same problem again.
    const std::string code = codeText();
    if (!conversion) exprLen = 0;
    // The source unit is written before the "=" reaches the history.
    if (conversion) sourceUnitStep();
    if (!conversion) appendTo(Pane::Problem, u"=", 0);
    appendTo(Pane::History, u"=", 0);
    solved = true;
    exponentOpen = false;

    std::string output;
    bool evaluated = false;
    try {
        if (currentLayer == Layer::Programmer) {
            output = evaluateIntProblem(code, numberSystem);
        } else {
            double value = evaluateCode(code, angleMode);
            // resultText keeps the value before conversion, which sourceUnitStep writes to the
            // history when the problem is converted again.
            resultText = formatResult(value);
            evaluated = true;
            if (conversion) {
                value = conversionStep(value);
                // A converted value beyond the double range is a failure, not an infinity.
                if (!std::isfinite(value)) throw EvaluationError("conversion out of range");
            }
            output = formatResult(value);
        }
    } catch (...) {
        // A problem that has no value leaves none for a repeated conversion to show.
        if (conversion && !evaluated) resultText.clear();
        reportSyntaxError();
        return;
    }

    appendTo(Pane::History, u" ", 0);
    m_panes.clear(Pane::Solution);
    const std::u16string shown = shownNumber(output);
    setSolution(shown, output);
    appendTo(Pane::History, shown, 0);
    // ansText takes the unformatted output, the same text kept as solutionNumber, for Ans and for
    // continuing with an operator.
    ansText = output;
    if (conversion) targetUnitStep();
    appendTo(Pane::History, kHistorySeparator, 0);
    m_panes.scrollToEnd(Pane::History);
    undoStack.clear();
}

// --- degrees, minutes, seconds -------------------------------------------

void Calculator::toDms() {
    if (helpVisible) return;
    // With no problem, the key only drops the records.
    if (exprLen == 0) {
        undoStack.clear();
        return;
    }
    if (problem.length() == 0) return;
    const std::string code = codeText();
    const int raise = static_cast<int>(textRaise);
    DmsParts parts;
    double value = 0.0;
    try {
        value = evaluateCode(code, angleMode);
        // The value is turned into degrees by the current angle mode before it is split.
        parts = splitDms(angleInDegrees(value, angleMode));
    } catch (...) {
        reportFailure(text(Message::SyntaxError), u"=\n", raise);
        return;
    }
    // The evaluated value, not the degrees, is kept for fromDms.
    dmsValue = value;
    const std::u16string shown = utf16(formatDms(parts));
    m_panes.clear(Pane::Solution);
    setSolution(shown);
    // For a problem already solved, its code text is written to the history again ahead of the
    // "=".
    if (solved) appendTo(Pane::History, utf16(code), raise);
    appendTo(Pane::History, u"= ", raise);
    appendTo(Pane::History, shown, raise);
    appendTo(Pane::History, kHistorySeparator, raise);
    m_panes.scrollToEnd(Pane::History);
    solved = true;
    dmsShown = true;
    undoStack.clear();
}

void Calculator::fromDms() {
    // Works only right after toDms has shown a value; a value of zero is never shown back as a
    // decimal.
    if (!dmsShown || dmsValue == 0.0 || exprLen == 0) return;
    // The pane writes the user's decimal separator; the number kept for copying is the own form.
    setSolution(utf16(formatGeneral(dmsValue, m_decimalSeparator)), formatGeneral(dmsValue, "."));
    dmsShown = false;
}

// --- selections and layers ---------------------------------------------------

void Calculator::setAngleMode(AngleMode mode) {
    angleMode = mode;
}

void Calculator::changeNumberSystem(NumberSystem system) {
    numberSystem = system;
    // While the help page shows, the new system is only recorded as the previous one, so nothing
    // is later converted from the old system.
    if (helpVisible) {
        previousNumberSystem = system;
        return;
    }
    const NumberSystem from = previousNumberSystem;
    const NumberSystem to = system;
    // Only a problem still being built is converted: one whose change failed is finished.
    if (exprLen > 0 && !solved) {
        std::string converted;
        try {
            // The whole problem is evaluated in the old system and the value rewritten in the new
            // one, so the problem becomes a single number.
            const std::string value = evaluateIntProblem(codeText(), from);
            converted = convertNumberText(value, from, to);
        } catch (...) {
            // The problem and the number system its digits are written in stay as they were.
            reportSyntaxError();
            return;
        }
        expr = converted;
        const std::u16string text = utf16(converted);
        setProblemText(text);
        setSolution(shownNumber(converted), converted);
        const auto hist = [this](std::u16string_view s) { appendTo(Pane::History, s, 0); };
        hist(u"[");
        hist(utf16(numberSystemName(from)));
        hist(u"]");
        hist(u"= ");
        hist(text);
        hist(u"[");
        hist(utf16(numberSystemName(to)));
        hist(u"]");
        // The conversion is a finished history entry; the converted number then opens the next
        // one.
        hist(kHistorySeparator);
        m_panes.scrollToEnd(Pane::History);
        hist(text);
        exprLen = static_cast<int>(converted.size());
    }
    previousNumberSystem = system;
    undoStack.clear();
    // A single record covers all of the problem, so one DEL removes the whole converted number;
    // display and code lengths match because both are the same text.
    undoStack.push_back({exprLen, exprLen});
}

void Calculator::nextLayer() {
    textRaise = 0;
    // allClear runs before the layer changes; the new layer's defaults are set next, and
    // currentLayer is switched last.
    allClear();
    const Layer next = zc::nextLayer(currentLayer);
    switch (next) {
    case Layer::Conversion:
        selectCategory(kFirstUnitCategory);
        break;
    case Layer::Constants:
        selectConstGroup(0);
        break;
    case Layer::Financial:
        tvmReset();
        break;
    default:
        break;
    }
    currentLayer = next;
}

void Calculator::helpKey() {
    if (helpVisible) {
        // Whatever was typed while the page was showing is discarded.
        allClear();
        helpVisible = false;
    } else {
        helpVisible = true;
    }
}

// --- conversion layer ----------------------------------------------------------

void Calculator::selectCategory(int category) {
    // Out-of-range categories are ignored and keep the current one.
    if (category < 0 || category >= kUnitCategoryCount) return;
    unitCategory = category;
    // The lists are filled anew with their first row selected.
    unitFrom = 0;
    unitTo = 0;
}

void Calculator::setUnitRows(int from, int to) {
    // Negative rows are raised to 0; no upper bound is applied here.
    unitFrom = std::max(0, from);
    unitTo = std::max(0, to);
}

void Calculator::sourceUnitStep() {
    const int from = unitFrom;
    // solved still holds the state from before this "=", as equal sets it only afterwards.
    if (!solved) lastFromUnit = from;
    const std::u16string suffix = utf16(unitSuffix(unitCategory, from));
    // On a first "=" the source suffix and "=" go into the problem pane; on a repeated "=" only
    // when the source unit has changed since.
    if (from != lastFromUnit || !solved) {
        appendTo(Pane::Problem, suffix, 0);
        appendTo(Pane::Problem, u"=", 0);
        lastFromUnit = from;
    }
    // A repeated conversion starts its history entry with the unconverted value, since the problem
    // text is not written there again.
    if (solved) appendTo(Pane::History, utf16(resultText), 0);
    appendTo(Pane::History, suffix, 0);
}

double Calculator::conversionStep(double value) const {
    return convertUnits(unitCategory, value, unitFrom, unitTo);
}

void Calculator::targetUnitStep() {
    const std::u16string suffix = utf16(unitSuffix(unitCategory, unitTo));
    // The number is copied first, so the view passed to setSolution does not point into the string
    // that setSolution assigns.
    const std::string number = solutionNumber;
    // The target suffix is added to the shown solution only; the kept number stays plain for
    // copying.
    setSolution(solutionText + suffix, number);
    appendTo(Pane::History, suffix, 0);
}

// --- constants layer -----------------------------------------------------------

void Calculator::selectConstGroup(int group) {
    if (group < 0 || group >= kConstantGroupCount) return;
    constGroup = group;
}

void Calculator::chooseConstant(int row) {
    if (row < 0 || row >= constantCount(constGroup)) return;
    // The constant enters as its formatted text, exactly as a typed number would.
    const std::string text = formatResult(constantValue(constGroup, row));
    const int codeChars = static_cast<int>(numberTextToCode(text).code.size());
    const char last = exprLen > 0 ? expr[static_cast<std::size_t>(exprLen - 1)] : '\0';
    const bool after = !solved && exprLen > 0 && ((last >= '0' && last <= '9') || last == ')');
    // The bound counts one extra character for the implied multiply: after "2" a constant is
    // entered as "2×c".
    if ((solved ? 0 : exprLen) + codeChars + (after ? 1 : 0) > kMaxCodeChars) return;
    if (solved) {
        clearProblem();
        exprLen = 0;
        undoStack.clear();
    }
    solved = false;
    // A constant right after a number or a closing bracket multiplies it.
    if (after) press(CalcKey::Multiply);
    appendNumberText(text);
    appendBoth(utf16(text), textRaise);
}

// --- financial layer -------------------------------------------------------------

void Calculator::tvmReset() {
    tvmFV = 0;
    tvmPV = 0;
    tvmPMT = 0;
    tvmRate = 0;
    tvmN = 0;
    tvmRateGiven = false;
    tvmNGiven = false;
    tvmPerYear = 1.0;
    // A reset marks the problem solved with no code, so the next key starts a fresh one.
    solved = true;
    exprLen = 0;
}

// Label messages are found by adding the quantity's index to LabelPresentValue; the check covers
// only the distance to PerYear, the last quantity.
static_assert(static_cast<int>(Message::LabelPerYear) -
                      static_cast<int>(Message::LabelPresentValue) ==
                  static_cast<int>(TvmQuantity::PerYear),
              "one label per financial quantity, in the order of TvmQuantity");

void Calculator::tvmKey(TvmQuantity quantity) {
    // The target is noted even when the key is then refused.
    tvmTarget = quantity;
    if (solved || helpVisible) return;
    const std::u16string label(text(static_cast<Message>(
        static_cast<int>(Message::LabelPresentValue) + static_cast<int>(quantity))));
    const std::u16string cantCalculate = std::u16string(text(Message::CantCalculate)) + label;
    const int raise = static_cast<int>(textRaise);
    const auto toHistory = [&](std::u16string_view s) { appendTo(Pane::History, s, raise); };
    const auto toProblem = [&](std::u16string_view s) { appendTo(Pane::Problem, s, raise); };
    // Every failure ends the financial problem: the stored quantities go too.
    const auto fail = [&](std::u16string_view message, std::u16string_view lead) {
        reportFailure(message, lead, raise);
        tvmReset();
    };
    const auto syntaxError = [&] { fail(text(Message::SyntaxError), u"\n"); };

    // With a value typed, the key stores it under the quantity; with none, it solves for that
    // quantity.
    if (exprLen > 0) {
        double value = 0.0;
        try {
            value = evaluateCode(codeText(), angleMode);
        } catch (...) {
            syntaxError();
            return;
        }
        switch (quantity) {
        case TvmQuantity::PresentValue:
            tvmPV = value;
            break;
        case TvmQuantity::FutureValue:
            tvmFV = value;
            break;
        case TvmQuantity::Payment:
            tvmPMT = value;
            break;
        case TvmQuantity::Periods:
            tvmN = value;
            tvmNGiven = true;
            break;
        case TvmQuantity::Rate:
            tvmRate = value;
            tvmRateGiven = true;
            break;
        case TvmQuantity::PerYear:
            tvmPerYear = value;
            break;
        }
        appendBoth(label, textRaise);
        // The label gets a record with no code characters: DEL removes it from the panes alone,
        // and plusMinus negates only what follows it.
        pushRecord(0, lengthOf(label));
        // exprLen goes to 0 so the next value is evaluated on its own.
        exprLen = 0;
        return;
    }

    // Rate and periods must both have been given unless one of them is the target; PV, FV and PMT
    // count as 0 until entered.
    if ((!tvmRateGiven && quantity != TvmQuantity::Rate) ||
        (!tvmNGiven && quantity != TvmQuantity::Periods)) {
        fail(std::u16string(text(Message::NotEnoughData)) + label, u"= ");
        return;
    }

    double result = 0.0;
    try {
        switch (quantity) {
        case TvmQuantity::PresentValue:
            result = tvmPresentValue(tvmRate, tvmN, tvmFV, tvmPMT, tvmPerYear);
            break;
        case TvmQuantity::FutureValue:
            result = tvmFutureValue(tvmRate, tvmN, tvmPV, tvmPMT, tvmPerYear);
            break;
        case TvmQuantity::Payment:
            result = tvmPayment(tvmRate, tvmN, tvmFV, tvmPV, tvmPerYear);
            break;
        case TvmQuantity::Periods:
            result = tvmPeriods(tvmRate, tvmFV, tvmPV, tvmPMT, tvmPerYear);
            break;
        case TvmQuantity::Rate:
        // Rate and per-year have no closed form here; they are found by the solvers below.
        case TvmQuantity::PerYear:
            break;
        }
    } catch (...) {
        syntaxError();
        return;
    }
    if (quantity == TvmQuantity::Rate || quantity == TvmQuantity::PerYear) {
        TvmSolution s;
        try {
            s = quantity == TvmQuantity::Rate
                    ? tvmSolveRate(tvmN, tvmFV, tvmPV, tvmPMT, tvmPerYear)
                    : tvmSolvePerYear(tvmN, tvmFV, tvmPV, tvmPMT, tvmRate);
        } catch (...) {
            toProblem(u"= " + cantCalculate);
            fail(cantCalculate, u"= ");
            return;
        }
        // A solver that finds no rate ends the problem with the same message as one that traps.
        if (!s.found) {
            toProblem(u"= ");
            fail(cantCalculate, u"= ");
            return;
        }
        result = s.value;
    }

    // The quantities are cleared before the result is written, so each financial problem starts
    // from nothing; a quantity is never carried over from the last result.
    tvmReset();
    const std::string text = formatResult(result);
    setSolution(shownNumber(text) + label, text);
    toProblem(u"= ");
    toProblem(utf16(text));
    toProblem(label);
    toHistory(u"= ");
    toHistory(utf16(text));
    toHistory(label);
    toHistory(kHistorySeparator);
    m_panes.scrollToEnd(Pane::History);
}

// --- the keys ----------------------------------------------------------------------

void Calculator::press(CalcKey key) {
    const KeyEntry& e = keyEntry(key);
    switch (e.step) {
    case KeyStep::None:
        break;
    case KeyStep::Enter:
        enterKey(e);
        break;
    case KeyStep::Digit:
        digit(e);
        break;
    case KeyStep::HexDigit:
        hexDigit(e);
        break;
    case KeyStep::ProgrammerOperator:
        enterKey(e, true);
        break;
    case KeyStep::CloseExponent:
        exponentDown(e);
        break;
    case KeyStep::Point:
        point();
        break;
    case KeyStep::Answer:
        answer();
        break;
    case KeyStep::PlusMinus:
        plusMinus();
        break;
    case KeyStep::Hyp:
        // Hyp only sets the mode; the next key that has a hyperbolic variant uses it up.
        hypMode = true;
        break;
    case KeyStep::Del:
        del();
        break;
    case KeyStep::AllClear:
        allClear();
        break;
    case KeyStep::Equal:
        equal();
        break;
    case KeyStep::ToDms:
        toDms();
        break;
    case KeyStep::FromDms:
        fromDms();
        break;
    }
}

} // namespace zc
