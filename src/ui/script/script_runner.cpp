// SPDX-License-Identifier: MIT
#include "ui/script/script_runner.h"

#include "ui/display/rich_text.h"
#include "ui/shell/calc_form.h"
#include "ui/shell/layer_table.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/link_label.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/rich_pane.h"
#include "ui/toolkit/skin_label.h"

#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace zc {

namespace {

// Compact JSON has no line breaks, so each object is written as one output line.
QString jsonLine(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The key, its modifiers and the text that one synthetic key event carries.
struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    QString text;
};

// A character, the key that types it and whether Shift must be held.
struct CharKey {
    char ch;
    Qt::Key key;
    bool shift;
};

// What a US keyboard sends for each printable character under X11.
constexpr CharKey kUsKeys[] = {
    {'*', Qt::Key_Asterisk, true},     {'(', Qt::Key_ParenLeft, true},
    {')', Qt::Key_ParenRight, true},   {'@', Qt::Key_At, true},
    {'%', Qt::Key_Percent, true},      {'^', Qt::Key_AsciiCircum, true},
    {'+', Qt::Key_Plus, true},         {'_', Qt::Key_Underscore, true},
    {'~', Qt::Key_AsciiTilde, true},   {'|', Qt::Key_Bar, true},
    {'!', Qt::Key_Exclam, true},       {'#', Qt::Key_NumberSign, true},
    {'$', Qt::Key_Dollar, true},       {'&', Qt::Key_Ampersand, true},
    {'<', Qt::Key_Less, true},         {'>', Qt::Key_Greater, true},
    {'?', Qt::Key_Question, true},     {':', Qt::Key_Colon, true},
    {'"', Qt::Key_QuoteDbl, true},     {'{', Qt::Key_BraceLeft, true},
    {'}', Qt::Key_BraceRight, true},   {'=', Qt::Key_Equal, false},
    {',', Qt::Key_Comma, false},       {'.', Qt::Key_Period, false},
    {'/', Qt::Key_Slash, false},       {'`', Qt::Key_QuoteLeft, false},
    {'\\', Qt::Key_Backslash, false},  {'-', Qt::Key_Minus, false},
    {';', Qt::Key_Semicolon, false},   {'\'', Qt::Key_Apostrophe, false},
    {'[', Qt::Key_BracketLeft, false}, {']', Qt::Key_BracketRight, false},
    {' ', Qt::Key_Space, false},
};

// The character a US keyboard gives for a key with Shift held.
constexpr const char* kShiftedDigits = ")!@#$%^&*(";
// Only ch is read, and the entry at index i pairs with character i of kShiftedSymbolText: '='
// gives '+' and '[' gives '{'. Both lists hold 11 entries, and their order must stay matched.
constexpr CharKey kShiftedSymbols[] = {
    {'=', Qt::Key_Plus, true},       {',', Qt::Key_Less, true},
    {'.', Qt::Key_Greater, true},    {'/', Qt::Key_Question, true},
    {'`', Qt::Key_AsciiTilde, true}, {'\\', Qt::Key_Bar, true},
    {'-', Qt::Key_Underscore, true}, {';', Qt::Key_Colon, true},
    {'\'', Qt::Key_QuoteDbl, true},  {'[', Qt::Key_BraceLeft, true},
    {']', Qt::Key_BraceRight, true}};
constexpr const char* kShiftedSymbolText = "+<>?~|_:\"{}";

// Digits and lowercase letters use their own key with no modifier. An uppercase letter uses the
// same key as its lowercase form with Shift, and the text keeps the capital, so 'R' gives Key_R,
// Shift, "R". Other characters come from kUsKeys. Anything else, such as a tab, a newline or a
// non-ASCII character, gives false.
bool strokeForChar(QChar c, KeyStroke& out) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        out = {static_cast<Qt::Key>(Qt::Key_0 + (u - '0')), Qt::NoModifier, QString(c)};
        return true;
    }
    if (u >= 'a' && u <= 'z') {
        out = {static_cast<Qt::Key>(Qt::Key_A + (u - 'a')), Qt::NoModifier, QString(c)};
        return true;
    }
    if (u >= 'A' && u <= 'Z') {
        out = {static_cast<Qt::Key>(Qt::Key_A + (u - 'A')), Qt::ShiftModifier, QString(c)};
        return true;
    }
    for (const CharKey& k : kUsKeys) {
        if (u == static_cast<unsigned char>(k.ch)) {
            out = {k.key, k.shift ? Qt::ShiftModifier : Qt::NoModifier, QString(c)};
            return true;
        }
    }
    return false;
}

// A spec is any number of "Shift+" and "Ctrl+" prefixes in any order, followed by a named key, F1
// to F12, Num0 to Num9, or a single character. The length checks strip a prefix only when
// something follows it, so "Shift++" becomes Shift with "+", while "Ctrl+" alone is kept whole and
// is then rejected as an unknown key.
bool strokeForSpec(const QString& specIn, KeyStroke& out) {
    QString spec = specIn;
    Qt::KeyboardModifiers mods;
    for (;;) {
        if (spec.startsWith(QLatin1String("Shift+")) && spec.size() > 6) {
            mods |= Qt::ShiftModifier;
            spec = spec.mid(6);
        } else if (spec.startsWith(QLatin1String("Ctrl+")) && spec.size() > 5) {
            mods |= Qt::ControlModifier;
            spec = spec.mid(5);
        } else {
            break;
        }
    }
    struct Named {
        const char* name;
        Qt::Key key;
        const char* text;
        bool keypad;
    };
    // Keypad entries add KeypadModifier. The text is what the key event carries, and it is empty
    // for navigation keys.
    static const Named kNamed[] = {
        {"Enter", Qt::Key_Return, "\r", false},
        {"Esc", Qt::Key_Escape, "\x1b", false},
        {"Backspace", Qt::Key_Backspace, "\x08", false},
        {"Delete", Qt::Key_Delete, "\x7f", false},
        {"NumMultiply", Qt::Key_Asterisk, "*", true},
        {"NumAdd", Qt::Key_Plus, "+", true},
        {"NumSubtract", Qt::Key_Minus, "-", true},
        {"NumDecimal", Qt::Key_Period, ".", true},
        {"NumDivide", Qt::Key_Slash, "/", true},
        {"NumEnter", Qt::Key_Enter, "\r", true},
        {"Tab", Qt::Key_Tab, "\t", false},
        {"Space", Qt::Key_Space, " ", false},
        {"Up", Qt::Key_Up, "", false},
        {"Down", Qt::Key_Down, "", false},
        {"Left", Qt::Key_Left, "", false},
        {"Right", Qt::Key_Right, "", false},
        {"Home", Qt::Key_Home, "", false},
        {"End", Qt::Key_End, "", false},
        {"Insert", Qt::Key_Insert, "", false},
    };
    for (const Named& n : kNamed) {
        if (spec == QLatin1String(n.name)) {
            out = {n.key, mods | (n.keypad ? Qt::KeypadModifier : Qt::NoModifier),
                   QString::fromLatin1(n.text)};
            // X11 reports Shift+Tab as its own key.
            if (n.key == Qt::Key_Tab && mods.testFlag(Qt::ShiftModifier)) out.key = Qt::Key_Backtab;
            return true;
        }
    }
    // "F0" and "F13" fail the range check here, then fail the later tests, and end up as unknown
    // keys. Function keys carry no text.
    if (spec.size() >= 2 && spec.size() <= 3 && spec.startsWith(QLatin1Char('F'))) {
        bool ok = false;
        const int f = spec.mid(1).toInt(&ok);
        if (ok && f >= 1 && f <= 12) {
            out = {static_cast<Qt::Key>(Qt::Key_F1 + f - 1), mods, QString()};
            return true;
        }
    }
    // Num0 to Num9 give the digit key with KeypadModifier, and the digit as text.
    if (spec.size() == 4 && spec.startsWith(QLatin1String("Num")) && spec.at(3).isDigit()) {
        const int d = spec.at(3).digitValue();
        out = {static_cast<Qt::Key>(Qt::Key_0 + d), mods | Qt::KeypadModifier, QString(spec.at(3))};
        return true;
    }
    if (spec.size() != 1) return false;
    QChar c = spec.at(0);
    // With Shift, the character becomes what a US keyboard types, so the event text matches the
    // key: "Shift+2" gives '@' from kShiftedDigits, "Shift+a" gives 'A' and "Shift+=" gives '+'. A
    // character with no shifted form, such as an uppercase letter, stays as it is.
    if (mods.testFlag(Qt::ShiftModifier)) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            c = QLatin1Char(kShiftedDigits[u - '0']);
        else if (u >= 'a' && u <= 'z')
            c = c.toUpper();
        else {
            for (std::size_t i = 0; i < std::size(kShiftedSymbols); ++i)
                if (u == static_cast<unsigned char>(kShiftedSymbols[i].ch))
                    c = QLatin1Char(kShiftedSymbolText[i]);
        }
    }
    // strokeForChar can add Shift on its own, for 'A' or '@'. The spec's modifiers are then ORed
    // onto that.
    if (!strokeForChar(c, out)) return false;
    out.mods |= mods;
    // With Ctrl, a letter's text becomes its control character, whatever its case: "Ctrl+c" and
    // "Ctrl+C" both give 'c' - 'a' + 1 = 3.
    if (mods.testFlag(Qt::ControlModifier)) {
        const char16_t u = c.toLower().unicode();
        if (u >= 'a' && u <= 'z') out.text = QString(QChar(u - 'a' + 1));
    }
    return true;
}

// Splits the pane's text into [text, colour, raise] runs. The colour is the fragment's foreground,
// or the palette's text colour when the fragment sets none. A missing raise property reads as 0.
QJsonArray runsOf(const QTextEdit* pane) {
    QJsonArray runs;
    QString text;
    quint32 colour = 0;
    int raise = 0;
    bool open = false;
    // Appends the open run only if it has text, then starts afresh.
    auto flush = [&] {
        if (open && !text.isEmpty())
            runs.append(QJsonArray{text, static_cast<double>(colour), raise});
        text.clear();
        open = false;
    };
    bool first = true;
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
        // A block break appends "\n" to the run before it. Before any run exists, it opens one
        // with the current colour and raise (0 and 0 at first), so a leading empty line can form a
        // run of its own.
        if (!first) {
            if (!open) open = true;
            text += QLatin1Char('\n');
        }
        first = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            const QTextCharFormat cf = f.charFormat();
            const quint32 c = cf.hasProperty(QTextFormat::ForegroundBrush)
                                  ? colourValue(cf.foreground().color())
                                  : colourValue(pane->palette().text().color());
            const int r = cf.property(kRaiseTwipsProperty).toInt();
            // Adjacent fragments, even across a block break, share a run until the colour or the
            // raise changes.
            if (!open || c != colour || r != raise) {
                flush();
                colour = c;
                raise = r;
                open = true;
            }
            text += f.text();
        }
    }
    flush();
    return runs;
}

// The texts of all rows and the current row.
QJsonObject listState(const ListBox* list) {
    QJsonArray items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return QJsonObject{{QStringLiteral("items"), items},
                       {QStringLiteral("selected"), list->currentRow()}};
}

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// One output line of the form {"error": message}.
QString errorLine(const QString& message) {
    return jsonLine(QJsonObject{{QStringLiteral("error"), message}});
}

// Stopping Timer1 means its handler runs only on a "tick" command. A quit request marks the runner
// finished, keeps the exit code and queues a quit line, which run returns after the command that
// caused it.
ScriptRunner::ScriptRunner(TCalcForm& form, QObject* parent) : QObject(parent), m_form(form) {
    m_form.Timer1->stop();
    connect(&m_form, &TCalcForm::quitRequested, this, [this](int code) {
        m_finished = true;
        m_exitCode = code;
        m_pending.append(jsonLine(QJsonObject{{QStringLiteral("quit"), code}}));
    });
    // Routes http and https opens to openUrl, which does nothing, so a script never starts a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
}

// Removes the handlers that the constructor registered.
ScriptRunner::~ScriptRunner() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void ScriptRunner::openUrl(const QUrl&) {}

// Three rounds of delivering posted events and processing events, so that work queued while
// handling events also runs before the state is read.
void ScriptRunner::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Turns one script line into output lines. Once finished, every later line gives nothing, and
// blank or '#' lines give nothing either. The command is the first space-separated word; its
// arguments are the remaining words, with repeated spaces skipped. Output order is the dump line,
// then the error, then the queued lines such as quit.
QStringList ScriptRunner::run(const QString& lineIn) {
    QStringList out;
    if (m_finished) return out;
    const QString line = lineIn.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) return out;
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QStringList args =
        line.section(QLatin1Char(' '), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString error;
    if (command == QLatin1String("click")) {
        error = click(args, false);
    } else if (command == QLatin1String("layer")) {
        error = toLayer(args);
    } else if (command == QLatin1String("dblclick")) {
        error = click(args, true);
    } else if (command == QLatin1String("type")) {
        // Everything after the first space is typed, spaces included.
        QString rest = lineIn;
        while (rest.endsWith(QLatin1Char('\n')) || rest.endsWith(QLatin1Char('\r')))
            rest.chop(1);
        // The untrimmed lineIn is used, so that only line ends are removed. The text starts after
        // the first space following the command word, so "type  1 + 2" types " 1 + 2", keeping the
        // second space.
        const int sp = rest.indexOf(QLatin1Char(' '), rest.indexOf(command));
        error = type(sp < 0 ? QString() : rest.mid(sp + 1));
    } else if (command == QLatin1String("press")) {
        // The key spec cannot hold a space, so a space is pressed as "Space".
        error = args.size() == 1 ? press(args.at(0)) : QStringLiteral("press needs one key");
    } else if (command == QLatin1String("tick")) {
        // Runs the timer handler once, directly.
        m_form.Timer1Timer();
    } else if (command == QLatin1String("screenshot")) {
        // The path is rejoined with single spaces, so runs of spaces in it collapse. The file is
        // always written as PNG.
        if (args.isEmpty() || !m_form.grab().save(args.join(QLatin1Char(' ')), "PNG"))
            error = QStringLiteral("cannot write the screenshot");
    } else if (command == QLatin1String("dump")) {
        // Settling first means the dump reflects every event still pending.
        settle();
        out.append(jsonLine(dump()));
    } else {
        error = QStringLiteral("unknown command: ") + command;
    }
    settle();
    if (!error.isEmpty()) out.append(errorLine(error));
    out.append(m_pending);
    m_pending.clear();
    return out;
}

// Clicks each layer's next-layer key until the current layer is the wanted one, settling after
// each click. After kLayerCount clicks it stops; if the wanted layer has not been reached by then,
// it returns no error.
QString ScriptRunner::toLayer(const QStringList& args) {
    bool ok = false;
    const int want = args.size() == 1 ? args.at(0).toInt(&ok) : -1;
    if (!ok || want < 0 || want >= kLayerCount)
        return QStringLiteral("layer needs a layer number from 0 to %1").arg(kLayerCount - 1);
    for (int i = 0; i < kLayerCount && static_cast<int>(m_form.state().currentLayer) != want; ++i) {
        const LayerRow& row = layerRow(m_form.state().currentLayer);
        const QString error = click({QString::fromLatin1(row.nextLayerKey)}, false);
        if (!error.isEmpty()) return error;
        settle();
    }
    return {};
}

// The control must exist and be visible. An index selects the centre of a RadioGroup item or a
// ListBox row; for any other control an index is an error. Without an index the click lands on the
// control's centre.
QString ScriptRunner::click(const QStringList& args, bool doubleClick) {
    if (args.isEmpty() || args.size() > 2)
        return QStringLiteral("click needs a control name and an optional index");
    QWidget* w = m_form.control(args.at(0));
    if (w == nullptr) return QStringLiteral("unknown control: ") + args.at(0);
    if (!w->isVisible()) return QStringLiteral("control not visible: ") + args.at(0);
    QPoint local = w->rect().center();
    if (args.size() == 2) {
        bool ok = false;
        const int index = args.at(1).toInt(&ok);
        if (!ok || index < 0) return QStringLiteral("bad index: ") + args.at(1);
        if (auto* group = qobject_cast<RadioGroup*>(w)) {
            if (index >= group->count()) return QStringLiteral("no such item: ") + args.at(1);
            local = group->itemRect(index).center();
        } else if (auto* list = qobject_cast<ListBox*>(w)) {
            if (index >= list->count()) return QStringLiteral("no such row: ") + args.at(1);
            local = list->rowRect(index).center();
        } else {
            return QStringLiteral("control has no items: ") + args.at(0);
        }
    }
    QWindow* win = m_form.windowHandle();
    if (win == nullptr) return QStringLiteral("the window is not shown");
    // Events go to the form's window, so the point is mapped into the form's coordinates.
    const QPoint pos = w->mapTo(&m_form, local);
    if (doubleClick) {
        QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, pos);
    } else {
        // A single click moves the pointer there first; a double click is sent without a move.
        QTest::mouseMove(win, pos);
        QTest::mouseClick(win, Qt::LeftButton, Qt::NoModifier, pos);
    }
    return {};
}

// Sends each character as a press and a release, settling after each. At the first character that
// cannot be typed it returns an error, with the characters before it already typed. If a key
// caused a quit, it stops without an error.
QString ScriptRunner::type(const QString& text) {
    QWindow* win = m_form.windowHandle();
    if (win == nullptr) return QStringLiteral("the window is not shown");
    for (const QChar c : text) {
        KeyStroke k;
        if (!strokeForChar(c, k)) return QStringLiteral("cannot type: ") + QString(c);
        QTest::sendKeyEvent(QTest::Press, win, k.key, k.text, k.mods);
        QTest::sendKeyEvent(QTest::Release, win, k.key, k.text, k.mods);
        settle();
        if (m_finished) break;
    }
    return {};
}

// No settling here: run settles after every command.
QString ScriptRunner::press(const QString& spec) {
    QWindow* win = m_form.windowHandle();
    if (win == nullptr) return QStringLiteral("the window is not shown");
    KeyStroke k;
    if (!strokeForSpec(spec, k)) return QStringLiteral("unknown key: ") + spec;
    QTest::sendKeyEvent(QTest::Press, win, k.key, k.text, k.mods);
    QTest::sendKeyEvent(QTest::Release, win, k.key, k.text, k.mods);
    return {};
}

// A snapshot of the panes, the entry state, the controls and the lists, as one JSON object.
QJsonObject ScriptRunner::dump() const {
    const TCalcForm& f = m_form;
    QJsonObject o;
    o.insert(QStringLiteral("problem"), f.LOutputREdit->toPlainText());
    o.insert(QStringLiteral("solution"), f.LResultREdit->toPlainText());
    o.insert(QStringLiteral("history"), f.LHistoryREdit->toPlainText());
    o.insert(QStringLiteral("help"), f.LHelpREdit->toPlainText());
    o.insert(QStringLiteral("problemRuns"), runsOf(f.LOutputREdit));
    o.insert(QStringLiteral("expr"), fromStd(f.codeText()));
    o.insert(QStringLiteral("exprLen"), f.state().exprLen);
    o.insert(QStringLiteral("solved"), f.state().solved);
    o.insert(QStringLiteral("ansText"), fromStd(f.state().ansText));
    o.insert(QStringLiteral("resultText"), fromStd(f.state().resultText));
    QJsonArray undo;
    for (const auto& r : f.state().undoStack)
        undo.append(QJsonArray{r.codeChars, r.displayChars});
    o.insert(QStringLiteral("undo"), undo);
    o.insert(QStringLiteral("layer"), static_cast<int>(f.state().currentLayer));
    o.insert(QStringLiteral("helpVisible"), f.state().helpVisible);
    o.insert(QStringLiteral("hypMode"), f.state().hypMode);
    o.insert(QStringLiteral("exponentOpen"), f.state().exponentOpen);
    o.insert(QStringLiteral("textRaise"), f.state().textRaise);
    o.insert(QStringLiteral("angleMode"), f.angleMode());
    o.insert(QStringLiteral("numberSystem"), f.numberSystem());
    QStringList visible;
    QStringList highlighted;
    for (const QString& name : f.controlNames()) {
        const QWidget* w = f.control(name);
        if (w->isVisibleTo(&f)) visible << name;
        // Only skin labels listed in categoryLabels or groupLabels count as highlighted.
        if (const auto* l = qobject_cast<const SkinLabel*>(w); l && l->isHighlighted()) {
            const bool selectable =
                std::find(f.categoryLabels.begin(), f.categoryLabels.end(), l) !=
                    f.categoryLabels.end() ||
                std::find(f.groupLabels.begin(), f.groupLabels.end(), l) != f.groupLabels.end();
            if (selectable) highlighted << name;
        }
    }
    // The names are sorted, so the output does not depend on the order of controlNames.
    visible.sort();
    highlighted.sort();
    o.insert(QStringLiteral("visible"), QJsonArray::fromStringList(visible));
    o.insert(QStringLiteral("highlighted"), QJsonArray::fromStringList(highlighted));
    o.insert(QStringLiteral("link"),
             QJsonObject{{QStringLiteral("caption"), f.WebSiteAccess->text()},
                         {QStringLiteral("hint"), f.WebSiteAccess->hint()},
                         {QStringLiteral("colour"),
                          static_cast<double>(colourValue(f.WebSiteAccess->fontColour()))}});
    o.insert(QStringLiteral("opened"),
             f.lastOpenedUrl.isEmpty() ? QJsonValue() : QJsonValue(f.lastOpenedUrl));
    o.insert(QStringLiteral("closeGlyph"), f.closeGlyphIndex());
    o.insert(QStringLiteral("helpGlyph"), f.helpGlyphIndex());
    o.insert(QStringLiteral("dmsValue"), f.state().dmsValue);
    o.insert(QStringLiteral("dmsShown"), f.state().dmsShown);
    o.insert(QStringLiteral("unitCategory"), static_cast<int>(f.state().unitCategory));
    o.insert(QStringLiteral("lastFromUnit"), static_cast<int>(f.state().lastFromUnit));
    o.insert(QStringLiteral("constGroup"), static_cast<int>(f.state().constGroup));
    o.insert(QStringLiteral("lists"),
             QJsonObject{{QStringLiteral("LListFrom"), listState(f.LListFrom)},
                         {QStringLiteral("LListTo"), listState(f.LListTo)},
                         {QStringLiteral("L4List"), listState(f.L4List)}});
    o.insert(QStringLiteral("tvmTarget"), static_cast<int>(f.state().tvmTarget));
    o.insert(QStringLiteral("tvmPV"), f.state().tvmPV);
    o.insert(QStringLiteral("tvmFV"), f.state().tvmFV);
    o.insert(QStringLiteral("tvmPMT"), f.state().tvmPMT);
    o.insert(QStringLiteral("tvmRate"), f.state().tvmRate);
    o.insert(QStringLiteral("tvmRateGiven"), f.state().tvmRateGiven);
    o.insert(QStringLiteral("tvmNGiven"), f.state().tvmNGiven);
    o.insert(QStringLiteral("tvmPerYear"), f.state().tvmPerYear);
    o.insert(QStringLiteral("tvmN"), f.state().tvmN);
    o.insert(QStringLiteral("helpScroll"), f.LHelpREdit->verticalScrollBar()->value());
    o.insert(QStringLiteral("historyScroll"), f.LHistoryREdit->verticalScrollBar()->value());
    // The named control that has the keyboard focus; empty while the window itself has it.
    QString focus;
    // Walks up from the focused widget and stops at the first one registered as a named control,
    // or at the form.
    for (const QWidget* w = QApplication::focusWidget(); w != nullptr && w != &f;
         w = w->parentWidget()) {
        if (f.control(w->objectName()) == w) {
            focus = w->objectName();
            break;
        }
    }
    o.insert(QStringLiteral("focus"), focus);
    return o;
}

} // namespace zc
