// SPDX-License-Identifier: MIT
#include "calc_driver.h"

#include "core/calculator/virtual_keys.h"
#include "core/constants/constants_table.h"
#include "core/text/utf16.h"
#include "core/units/unit_catalogue.h"
#include "ui/shell/keypad.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace zc::test {

namespace {

using Action = std::function<void(Calculator&)>;

// Adapts a no-argument Calculator member into a plain function. The member is fixed by the
// template argument, so `call<&Calculator::helpKey>` converts to an Action without capturing
// anything.
template <void (Calculator::*H)()> void call(Calculator& c) {
    (c.*H)();
}

// One clickable entry of the window as the driver sees it. `layers` is a mask of layerBit values,
// and click() rejects the control in any layer whose bit is clear.
struct Control {
    std::string_view name;
    unsigned layers; // where it shows
    Action action;   // empty: the control does nothing
};

// What a key makes the calculator do; closing needs the window, so it does nothing here.
Action keyAction(const KeypadKey& k) {
    // Financial keys are settled here, before the switch: any action tvmQuantity maps to a
    // quantity goes to tvmKey with that quantity.
    if (const auto quantity = tvmQuantity(k.action))
        return [q = *quantity](Calculator& c) { c.tvmKey(q); };
    switch (k.action) {
    case KeyAction::Press:
        // The key code is copied into the lambda, so the Action does not refer back to the
        // KeypadKey.
        return [key = k.key](Calculator& c) { c.press(key); };
    case KeyAction::Help:
        return call<&Calculator::helpKey>;
    case KeyAction::NextLayer:
        return call<&Calculator::nextLayer>;
    case KeyAction::PresentValue: // the financial quantities, above
    case KeyAction::FutureValue:
    case KeyAction::Payment:
    case KeyAction::Periods:
    case KeyAction::Rate:
    case KeyAction::PerYear:
    case KeyAction::Nothing:
    case KeyAction::Close:
        break;
    }
    // Actions that fall through give an empty Action; click() accepts such a control but calls
    // nothing.
    return {};
}

// The window's keys and labels and the calculator call each makes.
const std::vector<Control>& controls() {
    // The table is built once, on the first call, and reused afterwards. Keypad keys come first,
    // then the 13 category labels, then the 4 constant groups; toLayer's search depends on this
    // order.
    static const std::vector<Control> table = [] {
        std::vector<Control> t;
        for (const KeypadKey& k : kKeypad) {
            const std::string_view name = k.name;
            // Closing needs the window.
            if (name == "LBtnClose") continue;
            // Starts from the keypad's own layer mask for the key; only LBtnNextLayer is narrowed
            // below.
            unsigned layers = keyLayers(k);
            // The conversion and constants bands carry their own next-layer key.
            if (name == "LBtnNextLayer")
                layers &= ~(layerBit(Layer::Conversion) | layerBit(Layer::Constants));
            t.push_back({name, layers, keyAction(k)});
        }
        // The category labels in the order of the unit catalogue.
        static const char* const kCategoryNames[] = {
            "LLabelAngle",  "LLabelTime",  "LLabelData", "LLabelDist",  "LLabelMass",
            "LLabelTemp",   "LLabelArea",  "LLabelVol",  "LLabelSpeed", "LLabelPress",
            "LLabelEnergy", "LLabelPower", "LLabelForce"};
        // The bound must stay equal to the length of kCategoryNames. Each label passes its
        // position, which is its category's index in the unit catalogue, to selectCategory.
        for (int i = 0; i < 13; ++i)
            t.push_back({kCategoryNames[i], layerBit(Layer::Conversion),
                         [i](Calculator& c) { c.selectCategory(i); }});
        static const char* const kGroupNames[] = {"L4LabelUniversal", "L4LabelElectromagnetic",
                                                  "L4LabelAtomicNuclear", "L4LabelPhysChem"};
        // As above: the bound matches kGroupNames, and position i is the group index given to
        // selectConstGroup.
        for (int i = 0; i < 4; ++i)
            t.push_back({kGroupNames[i], layerBit(Layer::Constants),
                         [i](Calculator& c) { c.selectConstGroup(i); }});
        return t;
    }();
    return table;
}

// Linear search of the keypad by control name. It returns nullptr for names that are only labels,
// such as the category and group entries added to the table.
const KeypadKey* keypadKey(std::string_view name) {
    for (const KeypadKey& k : kKeypad)
        if (name == k.name) return &k;
    return nullptr;
}

bool shownIn(unsigned layers, Layer layer) {
    return (layers & layerBit(layer)) != 0;
}

// Accepts 1 to 6 ASCII digits and nothing else, so the largest value, 999999, cannot overflow an
// int. For example, "12" gives 1*10+2 = 12, "007" gives 7, and "-1", "" and "1234567" give
// nullopt.
std::optional<int> parseIndex(const std::string& s) {
    if (s.empty() || s.size() > 6) return std::nullopt;
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The printable characters a US keyboard types: digits, letters and these.
constexpr std::u16string_view kTypeable = u"*()@%^+_~|!#$&<>?:\"{}=,./`\\-;'[] ";

// ASCII only: letters with accents and other non-ASCII characters are never typeable.
bool typeable(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           kTypeable.find(c) != std::u16string_view::npos;
}

// What Shift turns a key's character into on a US keyboard.
char16_t shifted(char16_t c) {
    // kDigits is indexed by the digit's value, so '1' gives '!'. kPlain and kShifted are parallel,
    // so ';' (position 7) gives ':'.
    constexpr std::u16string_view kDigits = u")!@#$%^&*(";
    constexpr std::u16string_view kPlain = u"=,./`\\-;'[]";
    constexpr std::u16string_view kShifted = u"+<>?~|_:\"{}";
    if (c >= u'0' && c <= u'9') return kDigits[c - u'0'];
    // Lower-case letters become upper-case, e.g. 'q' to 'Q'. Characters already shifted,
    // upper-case letters included, fall through unchanged.
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
    const auto i = kPlain.find(c);
    return i == std::u16string_view::npos ? c : kShifted[i];
}

// Pairs a key name used in scripts with its virtual-key code. Enter and NumEnter deliberately
// share kReturn.
struct NamedKey {
    std::string_view name;
    int key;
};

// The keys the scripts name, with the code the window's key map gives them.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", vk::kReturn},
    {"Esc", vk::kEscape},
    {"Backspace", vk::kBack},
    {"Delete", vk::kDelete},
    {"NumMultiply", vk::kMultiply},
    {"NumAdd", vk::kAdd},
    {"NumSubtract", vk::kSubtract},
    {"NumDecimal", vk::kDecimal},
    {"NumDivide", vk::kDivide},
    {"NumEnter", vk::kReturn},
    {"Home", vk::kHome},
    {"End", vk::kEnd},
};

// Keys that act on the focused control (Space presses it): only the window has those.
constexpr std::string_view kWindowKeys[] = {"Tab", "Space", "Up", "Down", "Left", "Right"};

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by another unit is joined with that unit into one code point,
        // and both units are consumed. For example, 0xD83D then 0xDE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, c);
    }
    return out;
}

// m_panes is declared before m_calc, so it is already constructed when the calculator receives it.
// Swapping the two members would hand over an unbuilt object.
CalcDriver::CalcDriver() : m_calc(m_panes) {
    m_calc.start();
}

// Lines are split at '\n', and run() strips any '\r'. A trailing newline adds no extra line,
// because the loop stops once the script is empty.
std::vector<std::string> CalcDriver::runScript(std::string_view script) {
    std::vector<std::string> errors;
    while (!script.empty()) {
        const std::size_t nl = script.find('\n');
        const std::string_view line = script.substr(0, nl);
        if (std::string e = run(line); !e.empty()) errors.push_back(std::move(e));
        if (nl == std::string_view::npos) break;
        script.remove_prefix(nl + 1);
    }
    return errors;
}

std::string CalcDriver::run(std::string_view rawLine) {
    // After Esc has ended the program, every later line is skipped and reports no error.
    if (m_finished) return {};
    while (!rawLine.empty() && (rawLine.back() == '\n' || rawLine.back() == '\r'))
        rawLine.remove_suffix(1);
    std::string_view line = rawLine;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    // Blank lines and lines starting with '#' are comments and do nothing.
    if (line.empty() || line.front() == '#') return {};
    // Only spaces separate words; a tab inside the line stays part of a word.
    const std::size_t sp = line.find(' ');
    const std::string command(line.substr(0, sp));
    std::vector<std::string> args;
    if (sp != std::string_view::npos) {
        std::string_view rest = line.substr(sp + 1);
        while (!rest.empty()) {
            const std::size_t e = rest.find(' ');
            // Repeated spaces give empty pieces (e == 0), which are dropped. So "click  LListTo
            // 3" yields the args LListTo and 3.
            if (e != 0) args.emplace_back(rest.substr(0, e));
            if (e == std::string_view::npos) break;
            rest.remove_prefix(e + 1);
        }
    }
    if (command == "click") return click(args);
    if (command == "layer") return toLayer(args);
    if (command == "type") {
        // Everything after the first space is typed, spaces included.
        const std::size_t at = rawLine.find(command);
        const std::size_t space = rawLine.find(' ', at);
        return type(space == std::string_view::npos ? std::u16string()
                                                    : utf16(rawLine.substr(space + 1)));
    }
    if (command == "press") return args.size() == 1 ? press(args.front()) : "press needs one key";
    if (command == "dblclick") {
        // A double click in the history empties it.
        if (args.size() != 1 || args.front() != "LHistoryREdit")
            return "dblclick needs the history pane";
        m_calc.clearHistory();
        return {};
    }
    // Accepted and ignored: callers read the state through dump().
    if (command == "dump") return {};
    return "unknown command: " + command;
}

std::string CalcDriver::toLayer(const std::vector<std::string>& args) {
    const std::optional<int> want = args.size() == 1 ? parseIndex(args[0]) : std::nullopt;
    // The layer must be a single index below kLayerCount, e.g. 0 to kLayerCount-1.
    if (!want || *want >= kLayerCount)
        return "layer needs a layer number from 0 to " + std::to_string(kLayerCount - 1);
    // At most kLayerCount clicks are made, so a cycle that never shows the wanted layer cannot
    // loop forever.
    for (int i = 0; i < kLayerCount && static_cast<int>(state().currentLayer) != *want; ++i) {
        const auto next = std::find_if(controls().begin(), controls().end(), [&](const Control& c) {
            const KeypadKey* key = keypadKey(c.name);
            return key != nullptr && key->action == KeyAction::NextLayer &&
                   shownIn(c.layers, state().currentLayer);
        });
        if (next == controls().end()) return "no next-layer key in this layer";
        // Goes through click() so that the control's visibility and action are checked as for a
        // scripted click.
        if (std::string e = click({std::string(next->name)}); !e.empty()) return e;
    }
    return {};
}

std::string CalcDriver::click(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return "click needs a control name and an optional index";
    const std::string& name = args[0];
    // The layer is read once, before any action can change it.
    const Layer layer = state().currentLayer;
    std::optional<int> index;
    if (args.size() == 2) {
        index = parseIndex(args[1]);
        if (!index) return "bad index: " + args[1];
    }

    // Radio groups and lists: an item or row by index.
    struct Items {
        std::string_view name;
        unsigned layers;
        int count;
    };
    // List lengths depend on the current unit category and constant group, so they are read again
    // on every click.
    const Items items[] = {
        {"L1AnglesGroup", layerBit(Layer::Scientific), 3},
        {"L2NumberSysGroup", layerBit(Layer::Programmer), 4},
        {"LListFrom", layerBit(Layer::Conversion), unitCount(state().unitCategory)},
        {"LListTo", layerBit(Layer::Conversion), unitCount(state().unitCategory)},
        {"L4List", layerBit(Layer::Constants), constantCount(state().constGroup)},
    };
    for (const Items& it : items) {
        if (it.name != name) continue;
        if (!shownIn(it.layers, layer)) return "control not visible: " + name;
        if (!index) return "click needs an item of " + name;
        // parseIndex never yields a negative value, so only the upper bound needs checking.
        if (*index >= it.count) return "no such item: " + args[1];
        const int i = *index;
        if (name == "L1AnglesGroup") {
            // The item index is taken as the AngleMode value: item 0 is value 0, and so on.
            m_calc.setAngleMode(static_cast<AngleMode>(i));
        } else if (name == "L2NumberSysGroup") {
            // The group reports a click only when it changes the selection.
            if (static_cast<NumberSystem>(i) != state().numberSystem)
                m_calc.changeNumberSystem(static_cast<NumberSystem>(i));
        } else if (name == "LListFrom") {
            // Choosing a From row keeps the current To row, and the To branch keeps From.
            m_calc.setUnitRows(i, state().unitTo);
        } else if (name == "LListTo") {
            m_calc.setUnitRows(state().unitFrom, i);
        } else {
            m_calc.chooseConstant(i);
        }
        return {};
    }

    for (const Control& c : controls()) {
        if (c.name != name) continue;
        // An index on an ordinary control is an error, reported before visibility is checked.
        if (index) return "control has no items: " + name;
        if (!shownIn(c.layers, layer)) return "control not visible: " + name;
        if (c.action) c.action(m_calc);
        return {};
    }
    return "unknown control: " + name;
}

std::string CalcDriver::type(std::u16string_view text) {
    // Characters before the first bad one have already been sent when an error is returned. A
    // character that maps to key code 0 is silently skipped.
    for (const char16_t c : text) {
        if (!typeable(c)) return "cannot type: " + toUtf8(std::u16string_view(&c, 1));
        if (c == u' ') return "key needs the window: Space";
        const bool upper = c >= u'A' && c <= u'Z';
        const VirtualKey k = virtualKeyForCharacter(c, upper);
        if (k.key != 0) keyDown(k.key, k.shift, false);
        if (m_finished) break;
    }
    return {};
}

std::string CalcDriver::press(std::string_view specIn) {
    std::string_view spec = specIn;
    bool shift = false;
    bool ctrl = false;
    for (;;) {
        // Modifiers may come in any order or repeat. The length checks leave a key after the '+',
        // so "Shift++" gives shift with the key "+", while "Shift+" alone stays unstripped and is
        // reported as an unknown key.
        if (spec.starts_with("Shift+") && spec.size() > 6) {
            shift = true;
            spec.remove_prefix(6);
        } else if (spec.starts_with("Ctrl+") && spec.size() > 5) {
            ctrl = true;
            spec.remove_prefix(5);
        } else {
            break;
        }
    }
    for (const std::string_view w : kWindowKeys)
        if (spec == w) return "key needs the window: " + std::string(specIn);
    for (const NamedKey& n : kNamedKeys) {
        if (spec == n.name) {
            keyDown(n.key, shift, ctrl);
            return {};
        }
    }
    if (spec == "Insert") {
        // Shift+Insert pastes, which only the window can do.
        if (shift) return "key needs the window: " + std::string(specIn); // pastes
        keyDown(vk::kInsert, shift, ctrl);
        return {};
    }
    // Accepts F1 to F12. "F0" and "F13" fail the range test, then fall to the single-character
    // check and are reported as unknown keys.
    if (spec.size() >= 2 && spec.size() <= 3 && spec.front() == 'F') {
        const std::optional<int> f = parseIndex(std::string(spec.substr(1)));
        if (f && *f >= 1 && *f <= 12) {
            keyDown(vk::functionKey(*f), shift, ctrl);
            return {};
        }
    }
    if (spec.size() == 4 && spec.starts_with("Num") && spec[3] >= '0' && spec[3] <= '9') {
        keyDown(vk::numpadKey(spec[3] - '0'), shift, ctrl);
        return {};
    }
    if (spec.size() != 1) return "unknown key: " + std::string(specIn);
    // Going through unsigned char maps bytes 0x80 to 0xFF to those values rather than to negative
    // ones; none of them is typeable.
    char16_t c = static_cast<unsigned char>(spec.front());
    // "Shift+1" becomes '!', and "Shift+=" becomes '+', before the typeable check.
    if (shift) c = shifted(c);
    if (!typeable(c)) return "unknown key: " + std::string(specIn);
    // An upper-case letter holds Shift even without a Shift+ prefix, as on a real keyboard.
    const bool shiftHeld = shift || (c >= u'A' && c <= u'Z');
    if (ctrl && (c == u'v' || c == u'V')) return "key needs the window: " + std::string(specIn);
    const VirtualKey k = virtualKeyForCharacter(c, shiftHeld);
    if (k.key != 0) keyDown(k.key, k.shift, ctrl);
    return {};
}

void CalcDriver::keyDown(int key, bool shift, bool ctrl) {
    // Ctrl+C copies; Ctrl changes no other key.
    if (ctrl && key == vk::letterKey('C')) return;
    // Esc never reaches the calculator's key table. It either clears the problem or, when there is
    // nothing to clear, ends the program, after which run() ignores every line.
    if (key == vk::kEscape) {
        // The placeholder alone means there is nothing to clear: Esc then ends the program.
        if (m_calc.problemIsEmpty())
            m_finished = true;
        else
            m_calc.press(CalcKey::AllClear);
        return;
    }
    m_calc.keyDown(key, shift);
}

// Each problem run is written as [text, colour, raise] and each undo entry as [codeChars,
// displayChars]. The std::map keeps the fields sorted by name, not in the order listed.
Json CalcDriver::dump() const {
    const CalcState& s = state();
    std::vector<Json> runs;
    for (const TextRun& r : m_panes.runs(Pane::Problem))
        runs.emplace_back(
            std::vector<Json>{toUtf8(r.text), static_cast<double>(r.colour), r.raise});
    std::vector<Json> undo;
    for (const lastOperandLength& r : s.undoStack)
        undo.emplace_back(std::vector<Json>{r.codeChars, r.displayChars});
    return Json(std::map<std::string, Json>{
        {"problem", toUtf8(m_panes.text(Pane::Problem))},
        {"solution", toUtf8(m_panes.text(Pane::Solution))},
        {"history", toUtf8(m_panes.text(Pane::History))},
        {"problemRuns", std::move(runs)},
        {"expr", s.codeText()},
        {"exprLen", s.exprLen},
        {"solved", s.solved},
        {"ansText", s.ansText},
        {"resultText", s.resultText},
        {"undo", std::move(undo)},
        {"layer", static_cast<int>(s.currentLayer)},
        {"helpVisible", s.helpVisible},
        {"hypMode", s.hypMode},
        {"exponentOpen", s.exponentOpen},
        {"textRaise", s.textRaise},
        {"angleMode", static_cast<int>(s.angleMode)},
        {"numberSystem", static_cast<int>(s.numberSystem)},
        {"dmsValue", s.dmsValue},
        {"dmsShown", s.dmsShown},
        {"unitCategory", s.unitCategory},
        {"lastFromUnit", s.lastFromUnit},
        {"constGroup", s.constGroup},
        {"tvmTarget", static_cast<int>(s.tvmTarget)},
        {"tvmPV", s.tvmPV},
        {"tvmFV", s.tvmFV},
        {"tvmPMT", s.tvmPMT},
        {"tvmRate", s.tvmRate},
        {"tvmRateGiven", s.tvmRateGiven},
        {"tvmNGiven", s.tvmNGiven},
        {"tvmPerYear", s.tvmPerYear},
        {"tvmN", s.tvmN},
    });
}

} // namespace zc::test
