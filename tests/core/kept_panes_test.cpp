// SPDX-License-Identifier: MIT
// What the calculator keeps of its panes instead of reading them back: the problem pane's text
// with its raises (for Esc and for the history's double click), checked against the panes it
// wrote.

#include "model_scenario.h"

namespace zc::test {
namespace {

class KeptPanes : public ::testing::TestWithParam<Scenario> {};

TEST_P(KeptPanes, AnswerForThePanes) {
    runScenario(GetParam());
}

// clang-format off
const Scenario kHistoryClear[] = {
    {"EmptiesTheHistory", "type 2+3\npress Enter\ndblclick LHistoryREdit", R"j({"history":"History:\n","problem":"2+3="})j"},
    {"KeepsTheProblemBeingBuilt", "type 2+3\npress Enter\ntype 12+\ndblclick LHistoryREdit\nclick LBtnDel\nclick L1BtnPlusMinus",
     R"j({"history":"History:\n-(12)","problem":"-(12)"})j"},
    {"ThenAc", "type 12+\ndblclick LHistoryREdit\nclick LBtnAc", R"j({"history":"History:\n"})j"},
    {"DelAfterIt", "type 2y31\nclick LBtn10toX\ntype 4\ndblclick LHistoryREdit\nclick LBtnDel\nclick LBtnDel\ntype 5",
     R"j({"history":"History:\n2315","problem":"2315","problemRuns":[["2",128,0],["31",128,60],["5",128,0]]})j"},
};

// Esc quits only while the problem pane shows nothing but its placeholder.
const Scenario kEscape[] = {
    {"AtStartQuits", "press Esc\ntype 5", R"j({"problem":"Problem\n","expr":""})j"},
    {"ClearsFirst", "type 5\npress Esc\ntype 7", R"j({"problem":"7"})j"},
    {"SecondEscQuits", "type 5\npress Esc\npress Esc\ntype 7", R"j({"problem":"Problem\n"})j"},
    {"SolvedProblemClearsFirst", "type 5\npress Enter\npress Esc\ntype 7", R"j({"problem":"7"})j"},
    {"EmptiedByDelClearsFirst", "type 5\npress Backspace\npress Esc\ntype 7", R"j({"problem":"7","history":"History:\n7"})j"},
    {"AfterALayerSwitchQuits", TO_LAYER1 "press Esc\ntype 7", R"j({"problem":"Problem\n","layer":1})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(HistoryClear, KeptPanes, ::testing::ValuesIn(kHistoryClear), scenarioName);
INSTANTIATE_TEST_SUITE_P(Escape, KeptPanes, ::testing::ValuesIn(kEscape), scenarioName);

// The problem written again after the heading keeps its raises; the heading takes the raise of
// the moment.
TEST(KeptProblem, HistoryClearWritesTheRaisesAgain) {
    CalcDriver d;
    d.runScript("type 2y31\nclick LBtn10toX\ntype 4\ndblclick LHistoryREdit");
    const std::vector<TextRun> want = {
        {u"History:\n", 0, 120}, {u"2", 0, 0}, {u"3110", 0, 60}, {u"4", 0, 120}};
    EXPECT_EQ(d.panes().runs(Pane::History), want);
}

// After every step of a mixed session, what the calculator keeps is what its panes show.
TEST(KeptProblem, FollowsTheProblemPane) {
    CalcDriver d;
    const char* steps[] = {
        "type 7+2",
        "click L1BtnPlusMinus",
        "type *3",
        "click L1BtnPlusMinus",
        "click LBtnDel",
        "type 2y3",
        "click L1BtnPlusMinus",
        "press Enter",
        "type .5",
        "click LBtnDel",
        "press Esc",
        TO_LAYER4 "type 100",
        "click L5BtnPV",
        "type 5",
        "click L5BtnPlusMinus",
        "click LBtnAc",
    };
    for (const char* step : steps) {
        for (const std::string& e : d.runScript(step))
            ADD_FAILURE() << e;
        std::vector<RaisedRun> shown;
        for (const TextRun& r : d.panes().runs(Pane::Problem)) {
            // The recording pane joins a line break to the run before it; the kept text gives it
            // a run of its own.
            std::u16string piece;
            for (const char16_t c : r.text) {
                if (c != u'\n') {
                    piece += c;
                    continue;
                }
                if (!piece.empty()) shown.push_back({piece, r.raise});
                shown.push_back({u"\n", 0});
                piece.clear();
            }
            if (!piece.empty()) shown.push_back({piece, r.raise});
        }
        EXPECT_EQ(d.state().problem.text(), d.panes().text(Pane::Problem)) << step;
        EXPECT_EQ(d.state().problem.runs(), shown) << step;
    }
}

} // namespace
} // namespace zc::test
