// SPDX-License-Identifier: MIT
// The calculator's English texts, one row per message.

#include "core/calculator/messages.h"

#include <cstddef>
#include <iterator>

namespace zc {
namespace {

// A message paired with its English text; kEnglish holds one such row per Message.
struct MessageRow {
    Message message;
    std::u16string_view text;
};

// text() picks a row by the Message's numeric value, so the rows must stand in the order of
// Message, as the static_assert below checks.
constexpr MessageRow kEnglish[] = {
    {Message::HistoryTitle, u"History:\n"},
    {Message::ProblemPlaceholder, u"Problem\n"},
    {Message::SolutionPlaceholder, u"Solution\n"},
    {Message::SyntaxError, u"Syntax Error"},
    {Message::CantCalculate, u"Can't calculate "},
    {Message::NotEnoughData, u"Not enough data to solve "},
    {Message::LabelPresentValue, u"[pv] "},
    {Message::LabelFutureValue, u"[fv] "},
    {Message::LabelPayment, u"[pmt] "},
    {Message::LabelPeriods, u"[n] "},
    {Message::LabelRate, u"[i/yr] "},
    {Message::LabelPerYear, u"[p/yr] "},
};

constexpr bool rowsInMessageOrder() {
    for (std::size_t i = 0; i < std::size(kEnglish); ++i)
        if (static_cast<std::size_t>(kEnglish[i].message) != i) return false;
    // LabelPerYear is taken as the last Message: twelve messages, valued 0 to 11, need exactly
    // twelve rows.
    return std::size(kEnglish) == static_cast<std::size_t>(Message::LabelPerYear) + 1;
}
static_assert(rowsInMessageOrder(), "one row per message, in the order of Message");

class EnglishMessages final : public MessageSource {
public:
    std::u16string_view text(Message message) const override {
        // Indexes the table directly by the enum's value, relying on the order proven at compile
        // time.
        return kEnglish[static_cast<std::size_t>(message)].text;
    }
};

} // namespace

const MessageSource& englishMessages() {
    // A function-local static is built once, on the first call, and lives to the program's end, so
    // callers may keep the returned reference.
    static const EnglishMessages messages;
    return messages;
}

} // namespace zc
