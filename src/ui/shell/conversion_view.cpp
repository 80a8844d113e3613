// SPDX-License-Identifier: MIT
// The conversion layer's controls: the category labels and the two unit lists.

#include "core/units/unit_catalogue.h"
#include "ui/shell/calc_form.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/skin_label.h"

namespace zc {

// Unlights the previous label before lighting the new one, so at most one label shows highlighted;
// nullptr just clears the highlight.
void TCalcForm::setActiveLabel(SkinLabel* label) {
    if (activeLabel != nullptr) activeLabel->setHighlighted(false);
    activeLabel = label;
    if (activeLabel != nullptr) activeLabel->setHighlighted(true);
}

// Row i of the list is unit i of the category, in catalogue order.
void TCalcForm::fillUnitList(ListBox* list, int category) {
    QStringList items;
    const int count = unitCount(category);
    for (int i = 0; i < count; ++i) {
        const std::string_view t = unitListText(category, i);
        items << QString::fromUtf8(t.data(), static_cast<int>(t.size()));
    }
    list->fill(items);
}

void TCalcForm::selectCategory(int category) {
    m_calc->selectCategory(category);
    enterConversionLayer();
}

// The category comes from the calculator's state, not from an argument, so both lists show
// whatever category the calculator holds; `at` throws on an id outside the labels.
void TCalcForm::enterConversionLayer() {
    const int category = state().unitCategory;
    setActiveLabel(categoryLabels.at(static_cast<std::size_t>(category)));
    fillUnitList(LListFrom, category);
    fillUnitList(LListTo, category);
}

} // namespace zc
