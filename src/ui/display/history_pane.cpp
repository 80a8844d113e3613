// SPDX-License-Identifier: MIT
// Emptying the history with a double click.

#include "ui/shell/calc_form.h"

namespace zc {

void TCalcForm::LHistoryREditMouseDown(Qt::MouseButton button, bool doubleClick) {
    if (!doubleClick || button != Qt::LeftButton) return;
    m_calc->clearHistory();
}

} // namespace zc
