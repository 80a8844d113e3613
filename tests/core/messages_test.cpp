// SPDX-License-Identifier: MIT
// The calculator writes its own texts only through its message source: with another source,
// none of the English texts appear, and each message appears as the source gives it.

#include "core/calculator/calculator.h"
#include "recording_panes.h"

#include <gtest/gtest.h>
#include <string>

namespace zc {
namespace {

// Every text in brackets with a tag of its own: "<3:Syntax Error>".
class TaggedMessages final : public MessageSource {
public:
    std::u16string_view text(Message message) const override {
        const int i = static_cast<int>(message);
        if (m_texts[i].empty()) {
            const std::u16string_view english = englishMessages().text(message);
            m_texts[i] = u"<" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u":" +
                         std::u16string(english) + u">";
        }
        return m_texts[i];
    }

private:
    mutable std::u16string m_texts[static_cast<int>(Message::LabelPerYear) + 1];
};

struct Session {
    test::RecordingPanes panes;
    TaggedMessages messages;
    Calculator calc{panes, messages};

    std::u16string all() const {
        return panes.text(Pane::History) + panes.text(Pane::Problem) + panes.text(Pane::Solution);
    }
};

TEST(Messages, EveryTextComesFromTheSource) {
    Session s;
    s.calc.start();
    const MessageSource& tagged = s.messages;
    EXPECT_NE(s.all().find(tagged.text(Message::HistoryTitle)), std::u16string::npos);
    EXPECT_EQ(s.panes.text(Pane::Problem), tagged.text(Message::ProblemPlaceholder));
    EXPECT_EQ(s.panes.text(Pane::Solution), tagged.text(Message::SolutionPlaceholder));

    s.calc.press(CalcKey::Divide);
    s.calc.press(CalcKey::Digit1);
    s.calc.press(CalcKey::Equal); // "/1" cannot be worked out
    EXPECT_EQ(s.panes.text(Pane::Solution), tagged.text(Message::SyntaxError));

    for (int i = 0; i < 4; ++i)
        s.calc.nextLayer(); // the financial layer
    // PV 5 stored, then FV asked with neither I/YR nor N.
    s.calc.press(CalcKey::Digit5);
    s.calc.tvmKey(TvmQuantity::PresentValue);
    s.calc.tvmKey(TvmQuantity::FutureValue);
    EXPECT_EQ(s.panes.text(Pane::Solution),
              std::u16string(tagged.text(Message::NotEnoughData)) +
                  std::u16string(tagged.text(Message::LabelFutureValue)));

    // PV -1000, N 10, I/YR asked: no rate balances a present value alone.
    for (const CalcKey k :
         {CalcKey::Minus, CalcKey::Digit1, CalcKey::Digit0, CalcKey::Digit0, CalcKey::Digit0})
        s.calc.press(k);
    s.calc.tvmKey(TvmQuantity::PresentValue);
    s.calc.press(CalcKey::Digit1);
    s.calc.press(CalcKey::Digit0);
    s.calc.tvmKey(TvmQuantity::Periods);
    s.calc.tvmKey(TvmQuantity::Rate);
    EXPECT_EQ(s.panes.text(Pane::Solution), std::u16string(tagged.text(Message::CantCalculate)) +
                                                std::u16string(tagged.text(Message::LabelRate)));

    // No English text of the calculator's own is left anywhere.
    const std::u16string all = s.all();
    for (int i = 0; i <= static_cast<int>(Message::LabelPerYear); ++i) {
        const std::u16string english(englishMessages().text(static_cast<Message>(i)));
        std::u16string stripped = all;
        // The tagged texts carry the English inside them; take them out first.
        for (int j = 0; j <= static_cast<int>(Message::LabelPerYear); ++j)
            for (std::size_t at; (at = stripped.find(tagged.text(static_cast<Message>(j)))) !=
                                 std::u16string::npos;)
                stripped.erase(at, tagged.text(static_cast<Message>(j)).size());
        EXPECT_EQ(stripped.find(english), std::u16string::npos) << "message " << i;
    }
}

} // namespace
} // namespace zc
