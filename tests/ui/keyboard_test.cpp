// SPDX-License-Identifier: MIT
// The keyboard, through key events sent to the window as X11 delivers them.

#include "scenario.h"
#include "ui/toolkit/rich_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QWindow>
#include <vector>

namespace zc::test {
namespace {

// Each Scenario is handed whole to runScenario, which runs its script and compares the resulting
// state with its expected JSON.
class Keyboard : public ::testing::TestWithParam<Scenario> {};

TEST_P(Keyboard, KeysRunTheirHandlers) {
    runScenario(GetParam());
}

// clang-format off
const Scenario kScientific[] = {
    {"CtrlCEntersNothing", "type 1\npress Ctrl+c\npress Ctrl+Shift+c", R"j({"expr":"1","problem":"1"})j"},
    {"KeysOutsideTheTable", "type 1[]{};:'\" \npress F1\npress F9", R"j({"expr":"1","problem":"1","angleMode":0})j"},
};

// F5 switches the programmer layer to HEX, where C is a digit; the expected expr of "1" shows that
// Ctrl+c did not enter that digit.
const Scenario kProgrammer[] = {
    {"CtrlCEntersNothing", TO_LAYER1 "press F5\ntype 1\npress Ctrl+c", R"j({"expr":"1"})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scientific, Keyboard, ::testing::ValuesIn(kScientific), scenarioName);
// scenarioName gives each instantiated case the name from its Scenario, so failures are reported
// by case name.
INSTANTIATE_TEST_SUITE_P(Programmer, Keyboard, ::testing::ValuesIn(kProgrammer), scenarioName);

// One key event exactly as X11 delivers it.
struct RawKey {
    // Holds a Qt::Key value as an int; it is cast back to Qt::Key when sent.
    int key;
    Qt::KeyboardModifiers mods;
    // The Latin-1 text the event carries: empty for a bare modifier key, or a control character
    // such as "\x03" for Ctrl+C.
    const char* text;
};

// One raw case: the name used for printing and naming the test, the keys sent in order, and the
// JSON fields expected afterwards.
struct RawCase {
    const char* name;
    std::vector<RawKey> keys;
    const char* expect;
};

// Lets googletest print a case by its name rather than by its bytes.
void PrintTo(const RawCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyboardRawEvents : public ::testing::TestWithParam<RawCase> {};

// Presses and releases each key on the window, as a real keyboard would.
void sendKeys(QWindow* win, const std::vector<RawKey>& keys) {
    for (const RawKey& k : keys) {
        const QString text = QString::fromLatin1(k.text);
        // Each press is followed at once by the release with the same key, text and modifiers, so
        // no key is ever left held across the next one.
        QTest::sendKeyEvent(QTest::Press, win, static_cast<Qt::Key>(k.key), text, k.mods);
        QTest::sendKeyEvent(QTest::Release, win, static_cast<Qt::Key>(k.key), text, k.mods);
    }
    // Events are processed once, after all the keys are sent, so whatever they queued has run
    // before the state is read.
    QCoreApplication::processEvents();
}

TEST_P(KeyboardRawEvents, ActLikeTheKeys) {
    const RawCase& c = GetParam();
    Window w;
    // Events go to the form's native window, not to a particular widget, so Qt's own routing to
    // the focused widget is what gets tested.
    sendKeys(w.form->windowHandle(), c.keys);
    expectState(w.state(), c.expect);
}

constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// clang-format off
const RawCase kRawCases[] = {
    {"ShiftPressThenAsterisk",
     {{Qt::Key_2, {}, "2"}, {Qt::Key_Shift, kShift, ""}, {Qt::Key_Asterisk, kShift, "*"}, {Qt::Key_3, {}, "3"}, {Qt::Key_Return, {}, "\r"}},
     R"j({"problem":"2×3=","solution":"6"})j"},
    {"NumLockOffKeypadDoesNothing",
     {{Qt::Key_7, {}, "7"}, {Qt::Key_End, kPad, ""}, {Qt::Key_Clear, kPad, ""}, {Qt::Key_Insert, kPad, ""}, {Qt::Key_End, kShift | kPad, ""}},
     R"j({"expr":"7","problem":"7"})j"},
    {"NumLockOffKeypadDecimalIsDel",
     {{Qt::Key_7, {}, "7"}, {Qt::Key_8, {}, "8"}, {Qt::Key_Delete, kPad, ""}},
     R"j({"expr":"7","problem":"7"})j"},
    {"ShiftKeypadStaysKeypad",
     {{Qt::Key_4, {}, "4"}, {Qt::Key_Asterisk, kShift | kPad, "*"}, {Qt::Key_2, kPad, "2"}, {Qt::Key_Enter, kPad, "\r"}},
     R"j({"solution":"8"})j"},
    {"CtrlKeypadPlusIsPlus",
     {{Qt::Key_1, kPad, "1"}, {Qt::Key_Control, Qt::ControlModifier, ""}, {Qt::Key_Plus, Qt::ControlModifier | kPad, "+"}, {Qt::Key_2, kPad, "2"}, {Qt::Key_Enter, kPad, "\r"}},
     R"j({"problem":"1+2=","solution":"3"})j"},
    {"CapsLockLetterWithoutShift", {{Qt::Key_C, {}, "C"}}, R"j({"expr":"c("})j"},
    {"CapsLockLetterWithShift", {{Qt::Key_Shift, kShift, ""}, {Qt::Key_S, kShift, "s"}}, R"j({"expr":"x("})j"},
    {"AltIsIgnored", {{Qt::Key_T, Qt::AltModifier, "t"}}, R"j({"expr":"t("})j"},
    {"DeleteWithDelCharacter", {{Qt::Key_1, {}, "1"}, {Qt::Key_2, {}, "2"}, {Qt::Key_Delete, {}, "\x7f"}}, R"j({"expr":"1"})j"},
    {"CtrlShiftC", {{Qt::Key_1, {}, "1"}, {Qt::Key_C, Qt::ControlModifier | kShift, "\x03"}}, R"j({"expr":"1"})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(X11, KeyboardRawEvents, ::testing::ValuesIn(kRawCases), scenarioName);

bool printedQuit(const QStringList& out) {
    // A quit is recognised only by the exact output line {"quit":0}.
    return out.contains(QStringLiteral("{\"quit\":0}"));
}

class KeyboardEsc : public ::testing::TestWithParam<int> {};

TEST_P(KeyboardEsc, ClearsTheProblemThenQuits) {
    Window w;
    w.run(toLayer(GetParam()));
    // The layer is asserted first, so the Esc checks below do not silently run in the wrong layer.
    ASSERT_EQ(w.form->state().currentLayer, static_cast<Layer>(GetParam()));
    w.run("type 7+1");
    EXPECT_FALSE(printedQuit(w.run("press Esc")));
    EXPECT_FALSE(w.runner->finished());
    // The first Esc empties the problem and history panes and leaves a zero-length expression with
    // no undo records, without quitting.
    expectState(w.state(),
                R"j({"problem":"Problem\n","history":"History:\n","exprLen":0,"undo":[]})j");
    // The second Esc, with nothing left to clear, prints the quit line, ends the runner and exits
    // with code 0.
    EXPECT_TRUE(printedQuit(w.run("press Esc")));
    EXPECT_TRUE(w.runner->finished());
    EXPECT_EQ(w.runner->exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, KeyboardEsc, ::testing::Range(0, kLayerCount));

TEST(KeyboardEscape, AtStartQuits) {
    Window w;
    // With nothing entered, a single Esc quits.
    EXPECT_TRUE(printedQuit(w.run("press Esc")));
}

TEST(KeyboardEscape, AfterResultClearsFirst) {
    Window w;
    w.run("type 2+3\npress Enter");
    EXPECT_FALSE(printedQuit(w.run("press Esc")));
    // After a result, Esc empties the problem, while the history keeps the solved line "2+3= 5"
    // followed by SEP.
    expectState(w.state(), R"j({"problem":"Problem\n","history":"History:\n2+3= 5)j" SEP R"j("})j");
    EXPECT_TRUE(printedQuit(w.run("press Esc")));
}

TEST(KeyboardEscape, EmptiedProblemIsClearedFirst) {
    Window w;
    w.run("type 1\npress Backspace");
    EXPECT_FALSE(printedQuit(w.run("press Esc")));
    // A problem emptied by Backspace still counts as something to clear, so the quit only comes on
    // the second Esc.
    EXPECT_TRUE(printedQuit(w.run("press Esc")));
}

// Ctrl+C goes on to the focused pane, which copies its selection.
TEST(KeyboardCopy, CtrlCCopiesHistorySelection) {
    Window w;
    // The window must be active so that focus and key events reach it; otherwise the focus
    // assertion below could not hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    w.run("type 12+3\npress Enter");
    // The clipboard is cleared first, so leftover text cannot satisfy the copy check.
    QApplication::clipboard()->clear();
    RichPane* history = w.form->LHistoryREdit;
    QTextCursor cursor = history->document()->find(QStringLiteral("12+3"));
    // find returns a null cursor when the text is absent; the selection below relies on it being
    // found.
    ASSERT_FALSE(cursor.isNull());
    history->setTextCursor(cursor);
    history->setFocus();
    QCoreApplication::processEvents();
    // Key events follow the focus, so the history pane has to hold focus for Ctrl+C to reach it.
    ASSERT_EQ(QApplication::focusWidget(), history);
    const QJsonObject before = w.state();
    sendKeys(w.form->windowHandle(), {{Qt::Key_Control, Qt::ControlModifier, ""},
                                      {Qt::Key_C, Qt::ControlModifier, "\x03"}});
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "12+3");
    const QJsonObject after = w.state();
    // Each field is compared with its value before the copy, so copying changes nothing in the
    // calculator.
    for (const char* field : {"problem", "solution", "history", "expr", "undo", "solved"})
        EXPECT_EQ(after.value(QLatin1String(field)), before.value(QLatin1String(field))) << field;
}

TEST(KeyboardCopy, CtrlCInProgrammerLayerKeepsProblem) {
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    // In HEX, typing "ab" enters the digits AB.
    w.run(TO_LAYER1 "press F5\ntype ab");
    QApplication::clipboard()->clear();
    RichPane* history = w.form->LHistoryREdit;
    // Selecting all takes in the pane's header as well, which is why the copied text begins with
    // "History:\n".
    history->selectAll();
    history->setFocus();
    // Here Ctrl+C is sent without a separate Control press before it, unlike the previous test.
    sendKeys(w.form->windowHandle(), {{Qt::Key_C, Qt::ControlModifier, "\x03"}});
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "History:\nAB");
    // The problem still reads AB, so the C of Ctrl+C was not entered as a hexadecimal digit.
    expectState(w.state(), R"j({"expr":"AB","problem":"AB"})j");
}

} // namespace
} // namespace zc::test
