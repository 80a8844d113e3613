// SPDX-License-Identifier: MIT
#pragma once
// The calculator: its whole state and every rule that changes it. The window
// forwards each key, click and key press here and shows what the calculator
// writes through its PaneSink.

#include "core/calculator/key_entries.h"
#include "core/calculator/layer.h"
#include "core/calculator/messages.h"
#include "core/calculator/modes.h"
#include "core/calculator/panes.h"
#include "core/calculator/shown_text.h"
#include "core/text/number_text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zc {

struct NumberLocale;

/// Longest code text a problem may hold (the buffer keeps one more for its end).
inline constexpr int kMaxCodeChars = 1023;

/// Written to the history after every evaluation and every error report.
inline constexpr const char16_t* kHistorySeparator = u"\n_______________________________\n";

/// Everything the calculator knows. The panes show it; nothing here is read back from them.
struct CalcState {
    Layer currentLayer = Layer::Scientific;
    std::string expr; // code text; only the first exprLen characters are in use
    int exprLen = 0;
    bool solved = true;
    std::string ansText;
    std::string resultText;
    double textRaise = 0.0;
    bool exponentOpen = false;
    bool hypMode = false;
    // The undo records and the +/- state.
    std::vector<lastOperandLength> undoStack;
    std::vector<lastOperandLength> negateStack;
    std::string negateSaved;
    int negatePos = 0;
    // Selections.
    AngleMode angleMode = AngleMode::Degrees;
    NumberSystem numberSystem = NumberSystem::Dec;
    NumberSystem previousNumberSystem = NumberSystem::Dec;
    bool helpVisible = false;
    // Degrees, minutes, seconds.
    double dmsValue = 0.0;
    bool dmsShown = false;
    // Conversion layer: the category and the rows selected in the two unit lists.
    int unitCategory = 0;
    int unitFrom = 0;
    int unitTo = 0;
    int lastFromUnit = 0;
    // Constants layer.
    int constGroup = 0;
    // Financial layer.
    TvmQuantity tvmTarget = TvmQuantity::PresentValue;
    double tvmPV = 0.0;
    double tvmFV = 0.0;
    double tvmPMT = 0.0;
    double tvmRate = 0.0;
    double tvmN = 0.0;
    double tvmPerYear = 0.0;
    bool tvmRateGiven = false;
    bool tvmNGiven = false;
    // What the problem and solution panes hold, and the number the solution shows in the
    // calculator's own form ("." as the point, no grouping, no suffix; empty when it shows none).
    ShownText problem;
    std::u16string solutionText;
    std::string solutionNumber;

    /// The code text in use (the first exprLen characters of expr).
    std::string codeText() const { return expr.substr(0, static_cast<std::size_t>(exprLen)); }
};

class Calculator : private CalcState {
public:
    /// Writes through `panes`, with the texts of `messages`.
    explicit Calculator(PaneSink& panes, const MessageSource& messages = englishMessages());

    const CalcState& state() const { return *this; }

    /// Writes the panes' first texts: "History:", "Problem" and "Solution".
    void start();

    /// The step of a calculator key, as its row in kKeyEntries says; nothing for CalcKey::None.
    void press(CalcKey key);

    // --- selections and layers
    void setAngleMode(AngleMode mode);
    /// The number system group changed to `system`: a problem being built is converted.
    void changeNumberSystem(NumberSystem system);
    void nextLayer();
    /// The help key: opening the page only marks it shown; closing it clears the problem.
    void helpKey();
    void selectCategory(int category);
    void setUnitRows(int from, int to);
    void selectConstGroup(int group);
    /// Enters the value of the constant in the row (of the selected group).
    void chooseConstant(int row);
    void tvmKey(TvmQuantity quantity);
    /// The decimal separator (UTF-8) the DMS key's way back writes: the user's own, which
    /// the window supplies; "." until then. Every other number text keeps ".".
    void setDecimalSeparator(std::string separator) { m_decimalSeparator = std::move(separator); }

    /// A key of the key table: a Windows virtual-key code with the Shift state. Returns
    /// whether a row of the table took it (the key may still have changed nothing).
    bool keyDown(int key, bool shift);

    /// Types one problem from pasted text (see pasteKeys), its numbers read in the calculator's
    /// own form or the locale's, and presses "=" when a line end closed it. A problem that
    /// does not fit is entered as far as it fits and not evaluated.
    void paste(std::u16string_view text, const NumberLocale& locale);

    /// True while the problem pane shows nothing but its placeholder (at start, after AC).
    bool problemIsEmpty() const;
    /// True while the solution pane shows nothing but its placeholder.
    bool solutionIsEmpty() const;

    /// Empties the history down to its heading; a problem being built is written again after
    /// it, so that DEL, AC and +/- still find it at the history's end.
    void clearHistory();

private:
    // Pane writes; what the problem and solution panes show is kept here.
    void appendTo(Pane pane, std::u16string_view text, int raise);
    void appendBoth(std::u16string_view text, double raise);
    void clearProblem();
    void setProblemText(std::u16string_view text);
    /// Shows the text in the solution pane; `number` is the number it shows, if any.
    void setSolution(std::u16string_view text, std::string_view number = {});
    void insertBeforeEnd(Pane pane, int fromEnd, std::u16string_view text);
    void deleteRangeBeforeEnd(Pane pane, int fromEnd, int start, int end);
    void deleteLast(Pane pane, int n);

    void startValueRule();
    void operatorRule();
    bool fitsAfterRule(int codeChars, EntryRule rule) const;
    void appendCode(std::string_view code);
    void pushRecord(int codeChars, int displayChars);
    void appendNumberText(std::string_view text);
    /// Enters the row's texts under its entry rule (the hyperbolic texts while hyp is on).
    /// With `programmerOnly` the operator rule runs in every layer but the texts are entered
    /// only in the programmer layer. Returns whether the texts were entered.
    bool enterKey(const KeyEntry& e, bool programmerOnly = false);
    void digit(const KeyEntry& e);
    void hexDigit(const KeyEntry& e);
    void point();
    void answer();
    void plusMinus();
    void exponentDown(const KeyEntry& e);
    void del();
    void allClear();
    void equal();
    void toDms();
    void fromDms();
    void reportFailure(std::u16string_view message, std::u16string_view lead, int raise);
    void reportSyntaxError();
    void balanceBrackets(std::string_view code);
    void sourceUnitStep();
    double conversionStep(double value) const;
    void targetUnitStep();
    /// The financial layer starts afresh: every quantity cleared, one period a year, no problem.
    void tvmReset();

    std::u16string_view text(Message message) const { return m_messages.text(message); }

    PaneSink& m_panes;
    const MessageSource& m_messages;
    std::string m_decimalSeparator = ".";
};

} // namespace zc
