// SPDX-License-Identifier: MIT
// The keys' handlers: each forwards to the calculator, which writes the panes.

#include "ui/shell/calc_form.h"
#include "ui/shell/keypad.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/rich_pane.h"

namespace zc {

// --- selections -------------------------------------------------------------------------

void TCalcForm::L1AnglesGroupChange() {
    m_calc->setAngleMode(static_cast<AngleMode>(L1AnglesGroup->currentIndex()));
    // A click hands the keyboard to the problem pane; a group that has the focus (the arrow keys
    // moving its selection) keeps it.
    if (!L1AnglesGroup->hasFocus()) LOutputREdit->setFocus();
}

void TCalcForm::L2NumberSysGroupChange(int index) {
    if (!state().helpVisible && !L2NumberSysGroup->hasFocus()) LOutputREdit->setFocus();
    m_calc->changeNumberSystem(static_cast<NumberSystem>(index));
}

// --- the keys ---------------------------------------------------------------------------

void TCalcForm::keyClicked(const KeypadKey& row) {
    if (const auto quantity = tvmQuantity(row.action)) {
        m_calc->tvmKey(*quantity);
        return;
    }
    switch (row.action) {
    case KeyAction::Press:
        m_calc->press(row.key);
        return;
    case KeyAction::Nothing:
        return;
    case KeyAction::Close:
        LBtnCloseClick();
        return;
    case KeyAction::Help:
        L4BtnHelpClick();
        return;
    case KeyAction::NextLayer:
        LBtnNextLayerClick();
        return;
    case KeyAction::PresentValue: // the financial quantities, above
    case KeyAction::FutureValue:
    case KeyAction::Payment:
    case KeyAction::Periods:
    case KeyAction::Rate:
    case KeyAction::PerYear:
        return;
    }
}

} // namespace zc
