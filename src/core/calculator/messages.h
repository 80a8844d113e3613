// SPDX-License-Identifier: MIT
#pragma once
// The texts the calculator writes into its panes besides numbers and the keys' own texts: the
// panes' first lines, the failure reports and the financial quantities' labels. The calculator
// asks a MessageSource for each, so a translation is another source, not another calculator.

#include <string_view>

namespace zc {

enum class Message {
    HistoryTitle,        // "History:\n"
    ProblemPlaceholder,  // "Problem\n"
    SolutionPlaceholder, // "Solution\n"
    SyntaxError,         // "Syntax Error"
    CantCalculate,       // "Can't calculate ", followed by the quantity's label
    NotEnoughData,       // "Not enough data to solve ", followed by the quantity's label
    // The financial quantities' labels, in the order of TvmQuantity.
    LabelPresentValue,
    LabelFutureValue,
    LabelPayment,
    LabelPeriods,
    LabelRate,
    LabelPerYear,
};

/// Where the calculator takes its texts from.
class MessageSource {
public:
    virtual ~MessageSource() = default;
    virtual std::u16string_view text(Message message) const = 0;
};

/// The calculator's own English texts.
const MessageSource& englishMessages();

} // namespace zc
