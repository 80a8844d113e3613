// SPDX-License-Identifier: MIT
// Number texts do not follow the process locale: under a locale that writes a decimal
// comma every result, history text and reused result is the same as under "C". Only
// the DMS key's way back writes the separator the window supplies.

#include "core/dms/dms.h"
#include "core/engine/evaluate.h"
#include "core/text/number_chars.h"
#include "core/text/number_text.h"
#include "model_scenario.h"

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>
#include <string>

namespace zc::test {
namespace {

// clang-format off
const Scenario kScripts[] = {
    {"ReusedResult", "type 0.1\npress Enter\ntype +1\npress Enter",
     R"j({"solution":"1.1000000000000000888","ansText":"1.1000000000000000888","history":"History:\n0.1= 0.10000000000000000555)j" SEP R"j(0.10000000000000000555+1= 1.1000000000000000888)j" SEP R"j("})j"},
    {"GroupedResult", "type 1234.5\npress Enter\nclick LBtnAns\ntype *2\npress Enter",
     R"j({"solution":"2,469","ansText":"2469"})j"},
    {"ENotationReused", "type 10\nclick L1BtnXtoY\ntype 20\npress Enter\ntype *4\npress Enter",
     R"j({"solution":"4e+20","ansText":"4e+20"})j"},
    {"DmsAndTurnBack", "type 30.5\nclick L1BtnToGms\nclick L1BtnFromGms",
     R"j({"solution":"30.5","history":"History:\n30.5= 30°30'0\")j" SEP R"j("})j"},
    {"Constant", TO_LAYER3 "click L4List 1\nclick LBtnEqual", nullptr},
    {"Conversion", TO_LAYER2 "type 2.5\nclick LBtnEqual", nullptr},
    {"Finance", TO_LAYER4 "type 1000\nclick L5BtnPV\ntype 5\nclick L5BtnI_YR\ntype 10\nclick L5BtnN\nclick L5BtnFV", nullptr},
};
// clang-format on

// Sets the C and C++ locales to German for one test, if that locale is installed.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedC = std::setlocale(LC_ALL, nullptr);
        try {
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
        }
        // The locale really writes a comma, so the checks below can fail.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
        ASSERT_STREQ(buffer, "0,5");
    }
    void TearDown() override {
        std::locale::global(m_savedGlobal);
        std::setlocale(LC_ALL, m_savedC.c_str());
    }

private:
    std::locale m_savedGlobal;
    std::string m_savedC;
};

Json dumpAfter(const Scenario& s) {
    CalcDriver d;
    for (const std::string& e : d.runScript(s.script))
        ADD_FAILURE() << e;
    return d.dump();
}

TEST_F(CommaLocale, ScenariosGiveTheSameTexts) {
    for (const Scenario& s : kScripts) {
        SCOPED_TRACE(s.name);
        const Json underComma = dumpAfter(s);
        if (s.expect != nullptr) expectState(underComma, s.expect);
        const std::string commaText = underComma.compact();
        std::locale::global(std::locale::classic());
        const std::string cText = dumpAfter(s).compact();
        std::locale::global(std::locale("de_DE.UTF-8"));
        EXPECT_EQ(commaText, cText);
    }
}

TEST_F(CommaLocale, NumberTextsKeepThePoint) {
    EXPECT_EQ(formatResult(0.1), "0.10000000000000000555");
    EXPECT_EQ(formatResult(1.5e20), "1.5e+20");
    EXPECT_EQ(readNumberPrefix("0.5")->value, 0.5);
    EXPECT_EQ(evaluateCode("0.5+0.25", AngleMode::Degrees), 0.75);
    EXPECT_EQ(formatGeneral(30.5), "30.5");
    EXPECT_EQ(formatDms(splitDms(-30.5)), "-30\xC2\xB0-30'0\"");
}

TEST(DecimalSeparator, OnlyTheTurnBackWritesIt) {
    CalcDriver d;
    d.calc().setDecimalSeparator(",");
    for (const std::string& e : d.runScript("type 30.5\nclick L1BtnToGms\nclick L1BtnFromGms"))
        ADD_FAILURE() << e;
    expectState(d.dump(),
                R"j({"solution":"30,5","history":"History:\n30.5= 30°30'0\")j" SEP R"j("})j");
    for (const std::string& e : d.runScript("type 0.1\npress Enter\ntype +1234\npress Enter"))
        ADD_FAILURE() << e;
    expectState(d.dump(),
                R"j({"solution":"1,234.0999999999999091","ansText":"1234.0999999999999091"})j");
    // A separator of more than one byte (U+066B, the Arabic decimal separator).
    d.calc().setDecimalSeparator("\xD9\xAB");
    for (const std::string& e : d.runScript("type 0.25\nclick L1BtnToGms\nclick L1BtnFromGms"))
        ADD_FAILURE() << e;
    expectState(d.dump(), R"j({"solution":"0\u066B25"})j");
}

} // namespace
} // namespace zc::test
