// SPDX-License-Identifier: MIT
// The next-layer keys: the cycle of five layers, what each shows and what survives a switch.

#include "scenario.h"
#include "ui/shell/layer_table.h"
#include "ui/toolkit/image_key.h"
#include "ui/toolkit/key_glyph.h"
#include "ui/toolkit/rich_pane.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace zc::test {
namespace {

// The controls of the middle band, whose visibility depends on the layer.
const char* const kBandControls[] = {
    "L1SubPanel",     "L1AnglesGroup", "L2SubPanel",     "L2NumberSysGroup", "L3SubPanel",
    "L4SubPanel",     "L5SubPanel",    "LBtnNextLayer",  "LBtnHelp",         "L3BtnHelp",
    "L3BtnNextLayer", "L4BtnHelp",     "L4BtnNextLayer", "LHelpREdit",
};

// Shown in every layer.
const char* const kCommonControls[] = {
    "LMDLabel1", "LBtnClose", "LHistoryREdit", "LOutputREdit", "LResultREdit", "WebSiteAccess",
    "LBtn0",     "LBtn7",     "LBtnDel",       "LBtnAc",       "LBtnDot",      "LBtnEqual",
};

// One row per layer. nextKey and helpKey are the keys that a click at the centre of the main
// next-layer and help keys must reach, and band is the exact set of middle-band controls the dump
// must list as visible.
struct LayerView {
    int layer;
    const char* nextKey;        // the next-layer key the user sees
    const char* helpKey;        // the help key the user sees
    std::set<std::string> band; // visible middle-band controls
};

// clang-format off
const LayerView kViews[] = {
    {0, "LBtnNextLayer", "LBtnHelp", {"L1SubPanel", "L1AnglesGroup", "LBtnNextLayer", "LBtnHelp"}},
    {1, "LBtnNextLayer", "LBtnHelp", {"L2SubPanel", "L2NumberSysGroup", "LBtnNextLayer", "LBtnHelp"}},
    // The sub-panels of layers 2 and 3 lie over the main help key, which stays where it is.
    {2, "L3BtnNextLayer", "L3BtnHelp", {"L3SubPanel", "L3BtnHelp", "L3BtnNextLayer", "LBtnHelp"}},
    {3, "L4BtnNextLayer", "L4BtnHelp", {"L4SubPanel", "L4BtnHelp", "L4BtnNextLayer", "LBtnHelp"}},
    {4, "LBtnNextLayer", "LBtnHelp", {"L5SubPanel", "LBtnNextLayer", "LBtnHelp"}},
};
// clang-format on

std::set<std::string> visibleBand(const QJsonObject& state) {
    // Only the names in kBandControls are kept from the dump's "visible" array, so the common
    // controls never affect the comparison with a view's band.
    std::set<std::string> out;
    const QJsonArray visible = state.value(QLatin1String("visible")).toArray();
    for (const char* name : kBandControls)
        if (visible.contains(QLatin1String(name))) out.insert(name);
    return out;
}

// The control a click at the centre of `name` reaches.
QWidget* topmostAt(const TCalcForm& form, const char* name) {
    const QWidget* w = form.control(QLatin1String(name));
    // The control's centre is mapped into form coordinates, and childAt returns the visible child
    // widget under that point, which is a covering sub-panel's own key wherever one lies over the
    // main key.
    return form.childAt(w->mapTo(&form, w->rect().center()));
}

// The next-layer key in use moves on to the following layer, and after the last to the first;
// each of the five layers shows its own band, group and keys.
TEST(Layers, NextLayerKeysCycleThroughEveryLayer) {
    Window w;
    // The loop runs to kLayerCount inclusive, so the last press wraps around: with 5 layers, step
    // 5 returns to layer 0.
    for (int step = 0; step <= kLayerCount; ++step) {
        const int layer = step % kLayerCount;
        SCOPED_TRACE("after " + std::to_string(step) + " presses");
        if (step > 0) {
            // The key clicked is the next-layer key of the layer being left, step - 1, taken from
            // the layer table rather than always LBtnNextLayer.
            const char* next = layerRow(static_cast<Layer>(step - 1)).nextLayerKey;
            const QStringList out = w.run(std::string("click ") + next);
            // Empty output means the click was accepted; a refused click prints something, as the
            // next test relies on.
            EXPECT_TRUE(out.isEmpty()) << out.join(QLatin1Char(' ')).toStdString();
        }
        const QJsonObject state = w.state();
        EXPECT_EQ(state.value(QLatin1String("layer")).toInt(), layer);
        const auto view = std::find_if(std::begin(kViews), std::end(kViews),
                                       [&](const LayerView& v) { return v.layer == layer; });
        // A layer without a view row skips the view checks but keeps the layer check above.
        if (view == std::end(kViews)) continue;
        EXPECT_STREQ(layerRow(static_cast<Layer>(layer)).nextLayerKey, view->nextKey);
        EXPECT_EQ(visibleBand(state), view->band);
        const QJsonArray visible = state.value(QLatin1String("visible")).toArray();
        for (const char* name : kCommonControls)
            EXPECT_TRUE(visible.contains(QLatin1String(name))) << name;
        // In layers 2 and 3 the click at the main key's centre lands on the sub-panel's own key,
        // as each view's nextKey and helpKey state.
        EXPECT_EQ(topmostAt(*w.form, "LBtnNextLayer"),
                  w.form->control(QLatin1String(view->nextKey)));
        EXPECT_EQ(topmostAt(*w.form, "LBtnHelp"), w.form->control(QLatin1String(view->helpKey)));
    }
}

TEST(Layers, MainNextLayerKeyHiddenInConversionAndConstants) {
    Window w;
    w.run("click LBtnNextLayer\nclick LBtnNextLayer");
    // The main next-layer key is hidden in Conversion, so clicking it is refused and the layer
    // stays Conversion.
    EXPECT_FALSE(w.run("click LBtnNextLayer").isEmpty()); // refused: not visible
    EXPECT_EQ(w.form->state().currentLayer, Layer::Conversion);
    w.run("click L3BtnNextLayer");
    EXPECT_FALSE(w.run("click LBtnNextLayer").isEmpty());
    // In Constants both the main key and the Conversion panel's key are refused; only
    // L4BtnNextLayer moves on, to Financial.
    EXPECT_FALSE(w.run("click L3BtnNextLayer").isEmpty());
    EXPECT_EQ(w.form->state().currentLayer, Layer::Constants);
    w.run("click L4BtnNextLayer");
    EXPECT_EQ(w.form->state().currentLayer, Layer::Financial);
}

class LayerSwitch : public ::testing::TestWithParam<Scenario> {};

TEST_P(LayerSwitch, LightsTheSelectedLabel) {
    runScenario(GetParam());
}

// What a switch leaves in the calculator runs on the calculator alone; the window lights the
// label of the category or group it enters with.
// clang-format off
const Scenario kSwitches[] = {
    {"ConversionEntersDistance", TO_LAYER2,
     R"j({"highlighted":["LLabelDist"]})j"},
    {"ConversionAgainAfterMass",
     TO_LAYER2 "click LLabelMass\n" ROUND,
     R"j({"highlighted":["LLabelDist"]})j"},
    {"ConstantsEnterUniversal", TO_LAYER3,
     R"j({"highlighted":["L4LabelUniversal"]})j"},
    {"ConstantsAgainAfterOtherGroup",
     TO_LAYER3 "click L4LabelPhysChem\n" TO_LAYER(0) TO_LAYER3,
     R"j({"highlighted":["L4LabelUniversal"]})j"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Switch, LayerSwitch, ::testing::ValuesIn(kSwitches), scenarioName);

TEST(Layers, ConversionAgainRefillsDistanceUnits) {
    Window w;
    w.run("click LBtnNextLayer\nclick LBtnNextLayer");
    const QJsonValue distance = w.state().value(QLatin1String("lists"));
    w.run("click LLabelMass");
    // This guards that Mass really changed the lists; otherwise the later equality with the
    // Distance lists would prove nothing.
    ASSERT_NE(w.state().value(QLatin1String("lists")), distance);
    w.run(ROUND);
    const QJsonObject state = w.state();
    const QJsonObject lists = state.value(QLatin1String("lists")).toObject();
    const QJsonObject first = distance.toObject();
    // After ROUND the window is back in Conversion, and both unit lists must hold the Distance
    // items again.
    EXPECT_EQ(lists.value(QLatin1String("LListFrom")).toObject().value(QLatin1String("items")),
              first.value(QLatin1String("LListFrom")).toObject().value(QLatin1String("items")));
    EXPECT_EQ(lists.value(QLatin1String("LListTo")).toObject().value(QLatin1String("items")),
              first.value(QLatin1String("LListTo")).toObject().value(QLatin1String("items")));
    // The Mass label is still shown after the round.
    EXPECT_FALSE(w.form->control(QLatin1String("LLabelMass"))->isHidden());
}

// Five help pages of their own in a working directory of the test's own, long enough to scroll.
class LayersHelp : public ::testing::Test {
protected:
    // The pages are written and the working directory is switched before the window is made, so
    // the help files named by the layer table are found in the temporary directory.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const char* file = layerRow(static_cast<Layer>(layer)).helpFile;
            QFile f(QDir(m_dir.path()).filePath(QLatin1String(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // A minimal RTF page of 60 lines of the form "Page N line M", long enough for the help
            // pane to scroll.
            QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
            for (int line = 0; line < 60; ++line)
                rtf += QByteArray("Page ") + QByteArray::number(layer) + " line " +
                       QByteArray::number(line) + "\\par ";
            rtf += "}";
            f.write(rtf);
        }
        // The previous directory is kept so that TearDown can restore it.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
        m_window = std::make_unique<Window>();
    }
    void TearDown() override {
        // The window is destroyed before the directory is restored, while its help files are still
        // current.
        m_window.reset();
        QDir::setCurrent(m_previous);
    }

    static std::string firstLine(const QJsonObject& state) {
        return state.value(QLatin1String("help"))
            .toString()
            .section(QLatin1Char('\n'), 0, 0)
            .toStdString();
    }

    QTemporaryDir m_dir;
    QString m_previous;
    std::unique_ptr<Window> m_window;
};

TEST_F(LayersHelp, ShownPageFollowsTheLayerFromTheTop) {
    Window& w = *m_window;
    w.run("click LBtnHelp");
    ASSERT_TRUE(w.form->state().helpVisible);
    EXPECT_EQ(firstLine(w.state()), "Page 0 line 0");
    QScrollBar* bar = w.form->LHelpREdit->verticalScrollBar();
    // Steps 1 to kLayerCount visit every other layer and end back on layer 0.
    for (int step = 1; step <= kLayerCount; ++step) {
        const int layer = step % kLayerCount;
        SCOPED_TRACE("layer " + std::to_string(layer));
        bar->setValue(bar->maximum());
        // The pane is first scrolled to the bottom, and the assertion confirms it really moved, so
        // that the zero checked below shows a reset.
        ASSERT_GT(bar->value(), 0);
        w.run(toLayer(layer));
        const QJsonObject state = w.state();
        EXPECT_EQ(firstLine(state), "Page " + std::to_string(layer) + " line 0");
        EXPECT_TRUE(state.value(QLatin1String("helpVisible")).toBool());
        EXPECT_TRUE(w.form->LHelpREdit->isVisible());
        // A layer switch shows the new page from its top, with help still open.
        EXPECT_EQ(bar->value(), 0);
    }
}

// Each layer's page is one of the help folder's, and the folder holds no page no layer shows.
TEST(LayerTable, EveryLayerHasItsPageInTheHelpFolder) {
    std::set<std::string> pages;
    // Every .rtf file in the help folder next to the fixtures counts as a page.
    for (const QString& name : QDir(QStringLiteral(ZC_TEST_FIXTURES "/../../help"))
                                   .entryList({QStringLiteral("*.rtf")}, QDir::Files))
        pages.insert(name.toStdString());
    std::set<std::string> shown;
    for (int layer = 0; layer < kLayerCount; ++layer)
        shown.insert(layerRow(static_cast<Layer>(layer)).helpFile);
    // The set has one entry per layer only if no two layers name the same file.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(kLayerCount)) << "a page shared by two layers";
    // Exact equality: no layer's page is missing from the folder, and the folder holds no page
    // that no layer shows.
    EXPECT_EQ(shown, pages);
}

TEST_F(LayersHelp, HiddenPageIsReloadedToo) {
    Window& w = *m_window;
    w.run("click LBtnNextLayer\nclick LBtnNextLayer\nclick L3BtnHelp");
    // Help is opened only in Conversion, yet page 2 is what it shows, so pages are reloaded on
    // every switch even while help is hidden.
    EXPECT_EQ(firstLine(w.state()), "Page 2 line 0");
}

TEST_F(LayersHelp, GlyphFollowsTheStateAcrossLayers) {
    Window& w = *m_window;
    const auto glyphs = [&] {
        // The three help keys' glyphs are gathered together, so one comparison checks that they
        // agree.
        return std::vector<KeyGlyph>{w.form->LBtnHelp->glyph(), w.form->L3BtnHelp->glyph(),
                                     w.form->L4BtnHelp->glyph()};
    };
    const std::vector<KeyGlyph> open(3, KeyGlyph::HelpYellow);
    const std::vector<KeyGlyph> closed(3, KeyGlyph::HelpWhite);
    EXPECT_EQ(glyphs(), closed);

    w.run("click LBtnHelp\nclick LBtnNextLayer\nclick LBtnNextLayer");
    // With help open the dump reports helpGlyph 4 and all three keys are yellow; once closed it
    // reports 3 and they turn white.
    EXPECT_EQ(w.state().value(QLatin1String("helpGlyph")).toInt(), 4);
    EXPECT_EQ(glyphs(), open);

    w.run("type 12\nclick L3BtnHelp"); // closing discards what was typed meanwhile
    expectState(w.state(), R"j({"helpVisible":false,"helpGlyph":3,"problem":"Problem\n"})j");
    EXPECT_EQ(glyphs(), closed);

    // Reopening help from the Constants panel turns all three keys yellow again.
    w.run("click L3BtnNextLayer\nclick L4BtnHelp");
    EXPECT_EQ(glyphs(), open);
    w.run("click L4BtnNextLayer");
    // Moving on to Financial keeps help open.
    expectState(w.state(), R"j({"layer":4,"helpVisible":true,"helpGlyph":4})j");
    w.run("click LBtnHelp\n" TO_LAYER(2));
    // Help closed in Financial stays closed after the switch to layer 2.
    expectState(w.state(), R"j({"layer":2,"helpVisible":false,"helpGlyph":3})j");
    EXPECT_EQ(glyphs(), closed);
}

} // namespace
} // namespace zc::test
