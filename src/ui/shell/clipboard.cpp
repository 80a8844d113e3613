// SPDX-License-Identifier: MIT
// Copy and paste: the number the solution shows to the clipboard, and one problem typed from it.

#include "core/calculator/paste.h"
#include "ui/display/form_panes.h"
#include "ui/shell/calc_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

namespace zc {

namespace {

/// The separator as one UTF-16 unit, or `fallback` when the locale writes it otherwise.
char16_t separatorUnit(const QString& separator, char16_t fallback) {
    return separator.size() == 1 ? separator.at(0).unicode() : fallback;
}

/// How the user's locale writes numbers: the same locale the turn-back key of the
/// degrees-minutes-seconds conversion writes its decimal separator in.
NumberLocale userNumberLocale() {
    const QLocale locale;
    NumberLocale out;
    out.decimal = separatorUnit(locale.decimalPoint(), out.decimal);
    out.group = separatorUnit(locale.groupSeparator(), out.group);
    return out;
}

} // namespace

void TCalcForm::copySolution() {
    const std::string& number = state().solutionNumber;
    if (!number.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(number));
}

void TCalcForm::pasteText(const QString& text) {
    // The calculator reads only as far as the problem needs, so the text is not copied.
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    // A paste may be a thousand keys: the panes take their texts at once, at the end.
    m_panes->holdAppends();
    m_calc->paste(view, userNumberLocale());
    m_panes->releaseAppends();
}

} // namespace zc
