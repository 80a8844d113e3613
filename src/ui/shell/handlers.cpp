// SPDX-License-Identifier: MIT
// The keys' handlers: each forwards to the calculator, which writes the panes.

#include "ui/shell/calc_form.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/rich_pane.h"

namespace zc {

// --- operators and functions -----------------------------------------------------

void TCalcForm::L1AnglesGroupChange() {
    m_calc->setAngleMode(static_cast<AngleMode>(L1AnglesGroup->currentIndex()));
    // A click hands the keyboard to the problem pane; a group that has the focus (the arrow keys
    // moving its selection) keeps it.
    if (!L1AnglesGroup->hasFocus()) LOutputREdit->setFocus();
}

// --- degrees, minutes, seconds ------------------------------------------------------

void TCalcForm::L1BtnFromGmsClick() {
    m_calc->press(CalcKey::FromDms);
}

// --- programmer layer ---------------------------------------------------------------

void TCalcForm::L2NumberSysGroupChange(int index) {
    if (!state().helpVisible && !L2NumberSysGroup->hasFocus()) LOutputREdit->setFocus();
    m_calc->changeNumberSystem(static_cast<NumberSystem>(index));
}

// --- financial layer -------------------------------------------------------------------

void TCalcForm::L5BtnPVClick() {
    m_calc->tvmKey(TvmQuantity::PresentValue);
}
void TCalcForm::L5BtnFVClick() {
    m_calc->tvmKey(TvmQuantity::FutureValue);
}
void TCalcForm::L5BtnPMTClick() {
    m_calc->tvmKey(TvmQuantity::Payment);
}
void TCalcForm::L5BtnNClick() {
    m_calc->tvmKey(TvmQuantity::Periods);
}
void TCalcForm::L5BtnI_YRClick() {
    m_calc->tvmKey(TvmQuantity::Rate);
}
void TCalcForm::L5BtnP_YRClick() {
    m_calc->tvmKey(TvmQuantity::PerYear);
}

} // namespace zc
