// SPDX-License-Identifier: MIT
// Pasting on the calculator alone: which characters of a text are typed, where the problem
// ends, how numbers are read in the calculator's own form and in the user's locale, and the
// bound of a problem.

#include "core/calculator/paste.h"
#include "model_scenario.h"

#include <string>

namespace zc::test {
namespace {

// Each locale gives its decimal separator first and its grouping separator second, as the cases
// bear out: German reads "30,5" as 30.5, French groups with U+202F and Swiss with U+2019.
constexpr NumberLocale kEnglish{u'.', u','};
constexpr NumberLocale kGerman{u',', u'.'};
constexpr NumberLocale kFrench{u',', u'\u202F'};
constexpr NumberLocale kSwiss{u'.', u'\u2019'};

// before is a CalcDriver script run ahead of the paste. expect is a JSON object whose fields are
// the ones compared with the state dumped afterwards.
struct PasteCase {
    const char* name;
    const char* before; // a script run first
    NumberLocale locale;
    const char16_t* clipboard;
    const char* expect; // fields of the state after the paste
};

// gtest finds this overload by argument-dependent lookup and uses it to print a parameter in
// failure messages, so a case shows its name instead of its raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class Paste : public ::testing::TestWithParam<PasteCase> {};

// Errors from the preparing script are reported as failures, but the paste is still performed and
// checked.
TEST_P(Paste, TypesOneProblem) {
    const PasteCase& c = GetParam();
    CalcDriver d;
    for (const std::string& e : d.runScript(c.before))
        ADD_FAILURE() << e;
    d.calc().paste(c.clipboard, c.locale);
    expectState(d.dump(), c.expect);
}

// clang-format off
const PasteCase kWhatIsTyped[] = {
    {"Problem", "", kEnglish, u"2*(3+4)", R"j({"problem":"2×(3+4)","expr":"2*(3+4)","solved":false})j"},
    {"ShownSigns", "", kEnglish, u"7\u00D76\u22122\u00F74", R"j({"expr":"7*6-2/4","problem":"7×6−2÷4"})j"},
    {"LettersRunNoFunction", "", kEnglish, u"s30+C1-sin(l2)+Mn", R"j({"expr":"30+1-(2)+","problem":"30+1−(2)+"})j"},
    {"OtherCharactersLeftOut", "", kEnglish, u"$1 @2 #3 &4 !5 ^6 ~7 |8 <9 _\t\u20AC", R"j({"expr":"123456789"})j"},
    {"PercentInScientific", "", kEnglish, u"200+10%", R"j({"expr":"200+10%"})j"},
    {"PercentNowhereElse", TO_LAYER2, kEnglish, u"200+10%", R"j({"expr":"200+10"})j"},
    {"PointInEveryDecimalLayer", TO_LAYER2, kEnglish, u"2.5", R"j({"expr":"2.5","problem":"2.5"})j"},
    {"LeadingPointHiddenZero", "", kEnglish, u".5", R"j({"expr":"0.5","problem":".5","undo":[[1,0],[1,1],[1,1]]})j"},
    {"PunctuationIsNoPoint", "", kEnglish, u"It costs 12. Or 13, maybe.", R"j({"expr":"1213"})j"},
    {"ContinuesAResult", "type 1+1\npress Enter", kEnglish, u"+5", R"j({"expr":"2+5","problem":"2+5"})j"},
    {"ContinuesTheProblem", "type 4", kEnglish, u"*3", R"j({"expr":"4*3"})j"},
    {"EmptyClipboard", "type 4", kEnglish, u"", R"j({"expr":"4","solved":false})j"},
    {"NothingOfAProblem", "type 4", kEnglish, u"Dear reader,\nthank you!\n", R"j({"expr":"4","solved":false,"solution":"Solution\n"})j"},
};

// Only a line end presses "=". The first line that types anything is the problem, and empty lines
// or lines of letters before it are passed over. "\r\n", U+2028 and "=" also end it, and
// everything after it is ignored. Without a line end the problem stays unsolved.
const PasteCase kLines[] = {
    {"LineBreakEvaluates", "", kEnglish, u"12+3\n", R"j({"problem":"12+3=","solution":"15","solved":true})j"},
    {"RestIgnored", "", kEnglish, u"12\n34\n5*5\n", R"j({"problem":"12=","solution":"12","history":"History:\n12= 12)j" SEP R"j("})j"},
    {"EmptyLinesPassedOver", "", kEnglish, u"\n\nTotal:\r\n7*6\r\nbar", R"j({"problem":"7×6=","solution":"42"})j"},
    {"WindowsLineEnd", "", kEnglish, u"5*5\r\n6", R"j({"problem":"5×5=","solution":"25"})j"},
    {"UnicodeLineSeparator", "", kEnglish, u"5*5\u20286", R"j({"solution":"25"})j"},
    {"EqualsEndsTheProblem", "", kEnglish, u"12+3=15", R"j({"problem":"12+3=","solution":"15"})j"},
    {"LastLineNotEvaluated", "", kEnglish, u"\n12+3", R"j({"problem":"12+3","solved":false})j"},
    {"ContinuedProblemEvaluated", "type 4", kEnglish, u"*3\n", R"j({"problem":"4×3=","solution":"12"})j"},
};

// The calculator's own form reads back as the same number in every locale; a number in the
// user's own form as that number.
const PasteCase kNumbers[] = {
    {"OwnFormEnglish", "", kEnglish, u"0.10000000000000000555", R"j({"expr":"0.10000000000000000555"})j"},
    {"OwnFormGerman", "", kGerman, u"0.10000000000000000555", R"j({"expr":"0.10000000000000000555"})j"},
    {"OwnFormFrench", "", kFrench, u"-1628.8946267774419994", R"j({"expr":"m1628.8946267774419994"})j"},
    {"OwnExponent", "", kGerman, u"1.0000000000000000199e+30",
     R"j({"expr":"(1.0000000000000000199*10p(30))","problemRuns":[["(1.0000000000000000199×10",128,0],["30",128,60],[")",128,0]]})j"},
    {"OwnExponentEvaluated", "", kGerman, u"1.0000000000000000199e+30\n", R"j({"ansText":"1.0000000000000000199e+30"})j"},
    {"NegativeExponent", "", kEnglish, u"2e-07*3", R"j({"expr":"(2/10p(07))*3"})j"},
    {"TurnBackForm", "", kGerman, u"1E-6", R"j({"expr":"(1/10p(6))"})j"},
    {"NoExponentWithoutDigits", "", kEnglish, u"5e+x", R"j({"expr":"5+"})j"},
    {"GermanDecimalComma", "", kGerman, u"30,5", R"j({"expr":"30.5","problem":"30.5"})j"},
    {"GermanGrouped", "", kGerman, u"1.234,5", R"j({"expr":"1234.5"})j"},
    {"GermanOnePointIsOwnForm", "", kGerman, u"1.234", R"j({"expr":"1.234"})j"},
    {"GermanPointsGroup", "", kGerman, u"1.234.567", R"j({"expr":"1234567"})j"},
    {"GermanLeadingComma", "", kGerman, u",5", R"j({"expr":"0.5"})j"},
    {"GermanReadsPaneGrouping", "", kGerman, u"1,234,565.5", R"j({"expr":"1234565.5"})j"},
    {"EnglishGrouped", "", kEnglish, u"1,234.5", R"j({"expr":"1234.5"})j"},
    {"EnglishCommaGroups", "", kEnglish, u"30,5", R"j({"expr":"305"})j"},
    {"EnglishReadsGermanGrouping", "", kEnglish, u"1.234,5", R"j({"expr":"1234.5"})j"},
    {"EnglishLeadingCommaLeftOut", "", kEnglish, u",5", R"j({"expr":"5"})j"},
    {"FrenchGroups", "", kFrench, u"1\u202F234,5", R"j({"expr":"1234.5"})j"},
    {"SwissGroups", "", kSwiss, u"1\u2019234.5", R"j({"expr":"1234.5"})j"},
    {"ListOfNumbers", "", kGerman, u"(1,5 + 2,5)", R"j({"expr":"(1.5+2.5)"})j"},
};

// In the programmer layer, letters are typed only after F5 switches to hex, and digits outside the
// number system (2 after F8) are dropped. Both separators only group, "<<" becomes one "<", and
// there is no point or exponent. The scientific layer drops these operators.
const PasteCase kProgrammer[] = {
    {"HexDigits", TO_LAYER1 "press F5", kEnglish, u"ff+a", R"j({"expr":"FF+A"})j"},
    {"HexOperators", TO_LAYER1 "press F5", kEnglish, u"(ff & 0F) | 1 ^ ~2 % 3 << 4", R"j({"expr":"(FF&0F)|1^~2%3<4"})j"},
    {"LettersOnlyInHex", TO_LAYER1, kEnglish, u"1e3 ab", R"j({"expr":"13"})j"},
    {"BinaryDigitsOnly", TO_LAYER1 "press F8", kEnglish, u"1021", R"j({"expr":"101"})j"},
    {"SeparatorsGroup", TO_LAYER1, kGerman, u"1.000,5", R"j({"expr":"10005"})j"},
    {"NoPointNoExponent", TO_LAYER1, kEnglish, u".5e+3", R"j({"expr":"5+3"})j"},
    {"ScientificOperatorsOnlyHere", "", kEnglish, u"1&2|3^4~5<6", R"j({"expr":"123456"})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(WhatIsTyped, Paste, ::testing::ValuesIn(kWhatIsTyped), scenarioName);
INSTANTIATE_TEST_SUITE_P(Lines, Paste, ::testing::ValuesIn(kLines), scenarioName);
// The calculator's own form reads the same in every locale. In German "1.0000000000000000199e+30"
// becomes "(1.0000000000000000199*10p(30))", whose exponent digits show in their own run, and
// evaluates back to the same text. Where both separators appear, the later one acts as the decimal
// point in either locale ("1.234,5", "1,234,565.5"). One German point before three digits stays a
// point, while an English comma groups, so "30,5" gives 305.
INSTANTIATE_TEST_SUITE_P(Numbers, Paste, ::testing::ValuesIn(kNumbers), scenarioName);
INSTANTIATE_TEST_SUITE_P(Programmer, Paste, ::testing::ValuesIn(kProgrammer), scenarioName);

// A problem holds kMaxCodeChars code characters: the keys stop there, and a line that does not
// fit is not ended.
TEST(PasteBound, KeysStopAtTheProblemsBound) {
    // full holds kMaxCodeChars sevens, exactly the keys one problem can take.
    const std::u16string full(static_cast<std::size_t>(kMaxCodeChars), u'7');
    const auto keys = [](const std::u16string& text) {
        return pasteKeys(text, Layer::Scientific, NumberSystem::Dec, kEnglish);
    };
    PasteKeys p = keys(full + u"\n");
    EXPECT_EQ(p.keys.size(), full.size());
    EXPECT_TRUE(p.lineEnded);
    // " and so on." types nothing, so the bound is not passed and the line still ends.
    p = keys(full + u" and so on.\n");
    EXPECT_TRUE(p.lineEnded) << "what is left out does not cut the line";
    // "+1" would be typed past the bound, so the keys stop at kMaxCodeChars and lineEnded is
    // false; no "=" follows a line that was cut.
    p = keys(full + u"+1\n");
    EXPECT_EQ(p.keys.size(), full.size());
    EXPECT_FALSE(p.lineEnded);
    p = keys(full + full + u"\n");
    EXPECT_EQ(p.keys.size(), full.size());
    EXPECT_FALSE(p.lineEnded);
}

TEST(PasteBound, ACutProblemIsNotEvaluated) {
    CalcDriver d;
    d.run("type 12+");
    // With "12+" already typed, only kMaxCodeChars - 3 sevens fit. The rest is cut, so the line
    // end is not honoured and the problem stays unsolved.
    d.calc().paste(std::u16string(1100, u'7') + u"\n", kEnglish);
    EXPECT_EQ(d.state().exprLen, kMaxCodeChars);
    EXPECT_FALSE(d.state().solved);
    EXPECT_EQ(d.state().codeText(), "12+" + std::string(kMaxCodeChars - 3, '7'));
}

TEST(PasteBound, AProblemThatFitsExactlyIsEvaluated) {
    // Builds "1+1+…+1" until it has kMaxCodeChars characters. The ASSERT holds only for an odd
    // count, and the solution 512 means 512 ones, so the bound is 2·512 − 1 = 1023.
    std::u16string sum = u"1";
    while (sum.size() < static_cast<std::size_t>(kMaxCodeChars))
        sum += u"+1";
    ASSERT_EQ(sum.size(), static_cast<std::size_t>(kMaxCodeChars));
    CalcDriver d;
    d.calc().paste(sum + u"\n", kEnglish);
    EXPECT_EQ(toUtf8(d.panes().text(Pane::Solution)), "512");
}

// A text of any size is read only up to its problem, and a text without one leaves nothing.
TEST(PasteBound, LongTextsLeaveAtMostOneProblem) {
    // About a million characters of repeated lines. The first line types only "12.50", since
    // neither the comma nor the final period is typed, as in PunctuationIsNoPoint. Its line end
    // evaluates it to 12.5, and no later line leaves a trace.
    std::u16string prose;
    while (prose.size() < 1'000'000)
        prose += u"The quick brown fox jumps over the lazy dog for 12.50 dollars, more or less.\n";
    CalcDriver d;
    d.calc().paste(prose, kEnglish);
    EXPECT_EQ(toUtf8(d.panes().text(Pane::Problem)), "12.50=");
    EXPECT_EQ(toUtf8(d.panes().text(Pane::History)),
              "History:\n12.50= 12.5\n_______________________________\n");

    // Two million letters type nothing, so the problem stays empty however long the text is.
    std::u16string letters(2'000'000, u'x');
    CalcDriver e;
    e.calc().paste(letters, kEnglish);
    EXPECT_TRUE(e.calc().problemIsEmpty());
}

// A paste that types nothing presses no "=": in the conversion layer it would convert again.
TEST(PasteLines, NothingTypedPressesNoEqual) {
    CalcDriver d;
    d.runScript(TO_LAYER2 "type 5\npress Enter");
    // The compact dump before the paste must equal the one after, since lines that type nothing
    // press no "=".
    const std::string before = d.dump().compact();
    d.calc().paste(u"\n\nno number here\n", kEnglish);
    EXPECT_EQ(d.dump().compact(), before);
}

// What Ctrl+C copies: the number the solution shows, in the calculator's own form.
TEST(SolutionNumber, IsTheOwnFormOfWhatTheSolutionShows) {
    struct Case {
        const char* script;
        const char* number;
    };
    // clang-format off
    const Case cases[] = {
        {"type 1234.5*2\npress Enter", "2469"},
        {"type 2-1234567\npress Enter", "-1234565"},
        {TO_LAYER2 "type 1234\npress Enter", "1234"},
        {TO_LAYER1 "press F5\ntype ff*ff\npress Enter", "FE01"},
        {TO_LAYER1 "type 255\npress F5", "FF"},
        {"type 30.5\npress g\npress Shift+g", "30.5"},
        {"type 30.5\npress g", ""},
        {"type 1/0\npress Enter", ""},
        {"type 2+3\npress Enter\nclick LBtnAc", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        CalcDriver d;
        // A comma as the displayed decimal separator must not change the copied number, which
        // keeps the own form with a point and without grouping ("2469", "-1234565").
        d.calc().setDecimalSeparator(",");
        for (const std::string& e : d.runScript(c.script))
            ADD_FAILURE() << e;
        // solutionNumber is empty after 1/0, after AC, and after "press g" on 30.5 until "press
        // Shift+g" brings "30.5" back.
        EXPECT_EQ(d.state().solutionNumber, c.number) << c.script;
    }
}

// Copy and paste round trip: the number copied reads back as the same number in any locale.
TEST(SolutionNumber, PastesBackAsTheSameNumber) {
    // Each copied number holds a point, which groups in German and is neither separator in French.
    // It must still read back as the same number in every locale.
    for (const NumberLocale& locale : {kEnglish, kGerman, kFrench, kSwiss}) {
        for (const char* problem : {"0.1", "1234.5*1000", "1/3", "10y25",
                                    "10y25\npress Shift+y\ntype /3", "2y0.5", "0-1/7"}) {
            CalcDriver d;
            d.runScript(std::string("type ") + problem + "\npress Enter");
            const std::string copied = d.state().solutionNumber;
            ASSERT_FALSE(copied.empty()) << problem;
            // AC clears the result, so the paste starts a new problem instead of continuing one.
            d.run("click LBtnAc");
            // Widening each char to one char16_t keeps the text unchanged as long as it is ASCII.
            std::u16string text(copied.begin(), copied.end());
            d.calc().paste(text + u"\n", locale);
            EXPECT_EQ(d.state().ansText, copied) << problem;
        }
    }
}

} // namespace
} // namespace zc::test
