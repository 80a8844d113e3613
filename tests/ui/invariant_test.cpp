// SPDX-License-Identifier: MIT
// Long random key sequences over every layer: no crash, and while a problem is
// being built its records add up to the code text and to the problem pane, and
// the history ends with the problem.

#include "scenario.h"
#include "ui/display/rich_text.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/rich_pane.h"

#include <QAbstractButton>
#include <numeric>
#include <random>

namespace zc::test {
namespace {

using Action = void (*)(TCalcForm&, std::mt19937&);

// A click on the named key, shown or not.
void clickKey(TCalcForm& f, const char* name) {
    // The looked-up control is used as a QAbstractButton, so every name handed to clickKey has to
    // be one of the form's button controls.
    static_cast<QAbstractButton*>(f.control(QString::fromLatin1(name)))->click();
}

// The leading + turns the capture-free lambda into a plain function pointer, so it fits the Action
// type stored in kActions; the generator argument is ignored.
#define KEY(name) +[](TCalcForm& f, std::mt19937&) { clickKey(f, name); }
// The quantity keys exist only on the financial layer's panel.
#define FINANCIAL(name)                                                                            \
    +[](TCalcForm& f, std::mt19937&) {                                                             \
        if (f.state().currentLayer == Layer::Financial) clickKey(f, name);                         \
    }

void changeNumberSystem(TCalcForm& f, std::mt19937& rng) {
    // rng() % 4 picks one of the four group indices 0 to 3.
    const int ns = static_cast<int>(rng() % 4);
    f.L2NumberSysGroup->setCurrentIndex(ns);
    // The handler is called after the index is set, so the calculator's number system follows the
    // radio group in the same step.
    f.L2NumberSysGroupChange(ns);
}

void changeAngle(TCalcForm& f, std::mt19937& rng) {
    // Only the angle group's index is set here, to 0, 1 or 2; no handler is called by this action.
    f.L1AnglesGroup->setCurrentIndex(static_cast<int>(rng() % 3));
}

void pickConstant(TCalcForm& f, std::mt19937& rng) {
    // Nothing happens outside the Constants layer, and the empty-list check also keeps the modulo
    // below from dividing by zero.
    if (f.state().currentLayer != Layer::Constants || f.L4List->count() == 0) return;
    // The row is taken modulo the list size: with 7 constants and rng() giving 23, row 2 is picked
    // before the click handler runs.
    f.L4List->setCurrentRow(static_cast<int>(rng() % static_cast<unsigned>(f.L4List->count())));
    f.L4ListClick();
}

void pickUnits(TCalcForm& f, std::mt19937& rng) {
    // Like pickConstant, this acts only in the Conversion layer and only when the source list has
    // entries.
    if (f.state().currentLayer != Layer::Conversion || f.LListFrom->count() == 0) return;
    f.LListFrom->setCurrentRow(
        static_cast<int>(rng() % static_cast<unsigned>(f.LListFrom->count())));
    f.LListTo->setCurrentRow(static_cast<int>(rng() % static_cast<unsigned>(f.LListTo->count())));
}

void clearHistory(TCalcForm& f, std::mt19937&) {
    // Calls the history pane's mouse-down handler directly, with the left button and the flag
    // argument set to true.
    f.LHistoryREditMouseDown(Qt::LeftButton, true);
}

// clang-format off
const Action kActions[] = {
    KEY("LBtn0"), KEY("LBtn1"), KEY("LBtn2"),
    KEY("LBtn3"), KEY("LBtn5"), KEY("LBtn8"),
    KEY("LBtn9"), KEY("LBtnDot"), KEY("LBtn10toX"),
    KEY("LBtnAns"), KEY("L1BtnPlusMinus"), KEY("L1BtnPlusMinus"),
    KEY("LBtnPlus"), KEY("LBtnMinus"), KEY("LBtnMul"),
    KEY("LBtnDiv"), KEY("L1BtnXtoY"), KEY("L1BtnInverse"),
    KEY("L1BtnSqr"), KEY("L1BtnSqrt"), KEY("L1BtnPercent"),
    KEY("L1BtnLog"), KEY("L1BtnSin"), KEY("L1BtnAcos"),
    KEY("L1BtnBrStart"), KEY("L1BtnBrEnd"), KEY("L1BtnDown"),
    KEY("L1BtnHyp"), KEY("LBtnDel"), KEY("LBtnDel"),
    KEY("LBtnAc"), KEY("LBtnEqual"), KEY("LBtnEqual"),
    KEY("L1BtnToGms"), KEY("L1BtnFromGms"), KEY("L2BtnHexA"),
    KEY("L2BtnHexF"), KEY("L2BtnAnd"), KEY("L2BtnMod"),
    KEY("L2BtnNot"), KEY("L2BtnLsh"), KEY("L2BtnXor"),
    KEY("LBtnNextLayer"), KEY("LBtnHelp"), FINANCIAL("L5BtnPV"),
    FINANCIAL("L5BtnN"), FINANCIAL("L5BtnI_YR"), FINANCIAL("L5BtnFV"),
    +[](TCalcForm& f, std::mt19937&) { f.selectCategory(5); }, changeNumberSystem, changeAngle, pickConstant, pickUnits, clearHistory,
};
// clang-format on

int total(const std::vector<lastOperandLength>& records, int lastOperandLength::*field) {
    // Sums the one int member chosen by the pointer-to-member over every record, starting from 0.
    // An empty undo stack therefore totals 0, and records with codeChars 2 and 1 total 3.
    return std::accumulate(records.begin(), records.end(), 0,
                           [field](int s, const lastOperandLength& r) { return s + r.*field; });
}

TEST(EntryInvariant, HoldsOverRandomSessions) {
    // Twenty fixed seeds, each with a new window and 400 steps, so any failure can be replayed
    // from the seed and step printed with it.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Window w;
        TCalcForm& f = *w.form;
        // The same generator picks the actions and is passed into them, so an action's own choices
        // are also fixed by the seed.
        std::mt19937 rng(seed);
        std::vector<std::size_t> trail;
        for (int step = 0; step < 400; ++step) {
            // The index is taken modulo the table size. Keys listed twice, such as LBtnDel,
            // LBtnEqual and L1BtnPlusMinus, come up twice as often.
            const std::size_t a = rng() % std::size(kActions);
            trail.push_back(a);
            kActions[a](f, rng);
            // The length bound is checked on every step, before the solved and financial cases are
            // skipped below.
            ASSERT_LE(f.state().exprLen, kMaxCodeChars) << "seed " << seed << " step " << step;
            // The financial layer keeps its stored values' labels in the problem,
            // outside the code text; there the records cover more than the code.
            if (f.state().solved || f.state().currentLayer == Layer::Financial) continue;
            // The problem pane's plain text is read once per step, both for the failure message
            // and for the history check.
            const QString problem = f.LOutputREdit->toPlainText();
            // While a problem is being built, the undo records' code characters must add up
            // exactly to the length of the expression.
            ASSERT_EQ(total(f.state().undoStack, &lastOperandLength::codeChars), f.state().exprLen)
                << "seed " << seed << " step " << step << " action " << a;
            // Their display characters must add up to the length of the problem pane as paneLength
            // measures it.
            ASSERT_EQ(total(f.state().undoStack, &lastOperandLength::displayChars),
                      paneLength(f.LOutputREdit))
                << "seed " << seed << " step " << step << " action " << a << " problem "
                << problem.toStdString();
            // The history pane's text must end with the problem under way, so the history always
            // shows the current entry last.
            ASSERT_TRUE(f.LHistoryREdit->toPlainText().endsWith(problem))
                << "seed " << seed << " step " << step << " action " << a;
        }
    }
}

} // namespace
} // namespace zc::test
