// SPDX-License-Identifier: MIT
// The scientific layer on the real window: what a double click on the history pane
// does to a problem. The keys themselves are tested on the calculator in tests/core.

#include "scenario.h"

#include <QLocale>

namespace zc::test {
namespace {

class Scientific : public ::testing::TestWithParam<Scenario> {};

TEST_P(Scientific, KeysBuildAndEvaluate) {
    runScenario(GetParam());
}

// clang-format off
const Scenario kEditing[] = {
    {"DoubleClickEmptiesHistory", "type 2+3\npress Enter\ndblclick LHistoryREdit", R"j({"history":"History:\n"})j"},
    {"DoubleClickKeepsProblemBeingBuilt", "type 2+3\npress Enter\ntype 12+\ndblclick LHistoryREdit\nclick LBtnDel\nclick L1BtnPlusMinus",
     R"j({"history":"History:\n-(12)","problem":"-(12)"})j"},
    {"DoubleClickThenAc", "type 12+\ndblclick LHistoryREdit\nclick LBtnAc", R"j({"history":"History:\n"})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Editing, Scientific, ::testing::ValuesIn(kEditing), scenarioName);

// The DMS key's way back writes the user's own decimal separator, by the key and by
// the keyboard alike; the results keep the point.
TEST(DmsTurnBack, WritesTheSystemDecimalSeparator) {
    const std::string turnedBack = "30" + QLocale().decimalPoint().toStdString() + "5";
    for (const char* back : {"click L1BtnFromGms", "press Shift+G"}) {
        SCOPED_TRACE(back);
        Window w;
        w.run("type 30.5\nclick L1BtnToGms");
        w.run(back);
        EXPECT_EQ(w.state().value("solution").toString().toStdString(), turnedBack);
        w.run("type 0.5+1\npress Enter");
        EXPECT_EQ(w.state().value("solution").toString().toStdString(), "1.5");
    }
}

} // namespace
} // namespace zc::test
