// SPDX-License-Identifier: MIT
// The window's layout: every control at the place and size the layout gives it, keys inside
// the panel or band that carries them, and no two keys of one band on top of each other.

#include "scenario.h"

#include <QAbstractButton>
#include <QRect>
#include <algorithm>
#include <iterator>

namespace zc::test {
namespace {

// Checks the window's fixed layout against a table of expected rectangles in window client
// coordinates. windowRect maps a control's origin up through its parents to the form, so a control
// inside an offset band is compared in the same frame as the table. The first test looks up each
// table name on a fresh shown Window and compares position and size exactly. The second collects
// every button the form names, checks that each lies inside its parent's rectangle and overlaps no
// sibling key by more than an edge line. Only the listed clipped keys are held to their top-left
// corner alone.
struct Placed {
    const char* name;
    int x, y, w, h; // window client coordinates
};

// clang-format off
const Placed kLayout[] = {
    // The frame, the title and the panes.
    {"Layer1Panel", 0, 0, 253, 606},
    {"LMDLabel1", 9, 7, 205, 15},
    {"LHistoryREdit", 3, 26, 245, 89},
    {"LOutputREdit", 3, 120, 245, 53},
    {"LResultREdit", 3, 178, 245, 50},
    {"LHelpREdit", 3, 26, 245, 202},
    {"L1AnglesGroup", 20, 232, 115, 33},
    {"L2NumberSysGroup", 12, 232, 129, 33},
    {"WebSiteAccess", 0, 580, 250, 13},
    // The layers' bands.
    {"L1SubPanel", -7, 275, 257, 137},
    {"L2SubPanel", -7, 272, 265, 137},
    {"L3SubPanel", -12, 232, 265, 185},
    {"L4SubPanel", -4, 232, 265, 185},
    {"L5SubPanel", -5, 252, 249, 161},
    // The conversion layer's labels and lists.
    {"LLabelAngle", 5, 248, 47, 17},
    {"LLabelTime", 53, 248, 47, 17},
    {"LLabelData", 101, 248, 47, 17},
    {"LLabelDist", 5, 266, 47, 17},
    {"LLabelMass", 53, 266, 47, 17},
    {"LLabelTemp", 101, 266, 47, 17},
    {"LLabelArea", 149, 266, 47, 17},
    {"LLabelVol", 197, 266, 47, 17},
    {"LLabelSpeed", 5, 284, 47, 17},
    {"LLabelPress", 53, 284, 47, 17},
    {"LLabelEnergy", 101, 284, 47, 17},
    {"LLabelPower", 149, 284, 47, 17},
    {"LLabelForce", 197, 284, 47, 17},
    {"LLabelFrom", 40, 301, 31, 18},
    {"LLabelTo", 160, 301, 16, 18},
    {"LListFrom", 12, 320, 113, 89},
    {"LListTo", 136, 320, 109, 89},
    // The constants layer's labels and list.
    {"L4LabelUniversal", 12, 268, 113, 17},
    {"L4LabelElectromagnetic", 126, 268, 113, 17},
    {"L4LabelAtomicNuclear", 12, 286, 113, 17},
    {"L4LabelPhysChem", 126, 286, 113, 17},
    {"L4List", 12, 314, 225, 97},
    // The keys.
    {"LBtnClose", 208, 5, 28, 20},
    {"LBtnHelp", 148, 232, 34, 27},
    {"LBtnNextLayer", 181, 234, 72, 25},
    {"LBtn7", 9, 418, 40, 35},
    {"LBtn8", 59, 418, 40, 35},
    {"LBtn9", 109, 418, 40, 35},
    {"LBtnDel", 159, 418, 40, 35},
    {"LBtnAc", 209, 418, 40, 35},
    {"LBtn4", 9, 458, 40, 35},
    {"LBtn5", 59, 458, 40, 35},
    {"LBtn6", 109, 458, 40, 35},
    {"LBtnMul", 159, 458, 40, 35},
    {"LBtnDiv", 209, 458, 40, 35},
    {"LBtn1", 9, 498, 40, 35},
    {"LBtn2", 59, 498, 40, 35},
    {"LBtn3", 109, 498, 40, 35},
    {"LBtnPlus", 159, 498, 40, 35},
    {"LBtnMinus", 209, 498, 40, 35},
    {"LBtn0", 9, 538, 40, 35},
    {"LBtnDot", 59, 538, 40, 35},
    {"LBtn10toX", 109, 538, 40, 35},
    {"LBtnAns", 159, 538, 40, 35},
    {"LBtnEqual", 209, 538, 39, 35},
    {"L1BtnInverse", 10, 284, 41, 32},
    {"L1BtnSqr", 60, 284, 41, 32},
    {"L1BtnPercent", 109, 284, 41, 32},
    {"L1BtnToGms", 159, 284, 41, 32},
    {"L1BtnFromGms", 209, 284, 41, 32},
    {"L1BtnLog", 10, 316, 41, 32},
    {"L1BtnLn", 60, 316, 41, 32},
    {"L1BtnBrStart", 109, 316, 41, 32},
    {"L1BtnBrEnd", 159, 316, 41, 32},
    {"L1BtnXtoY", 209, 316, 41, 32},
    {"L1BtnSqrt", 10, 348, 41, 32},
    {"L1BtnPlusMinus", 60, 348, 41, 32},
    {"L1BtnSin", 109, 348, 41, 32},
    {"L1BtnCos", 159, 348, 41, 32},
    {"L1BtnTan", 209, 348, 41, 32},
    {"L1BtnDown", 10, 380, 41, 32},
    {"L1BtnHyp", 60, 380, 41, 32},
    {"L1BtnAsin", 109, 380, 41, 32},
    {"L1BtnAcos", 159, 380, 41, 32},
    {"L1BtnAtan", 209, 380, 41, 32},
    {"L2BtnBrStart", 10, 281, 41, 32},
    {"L2BtnBrEnd", 60, 281, 41, 32},
    {"L2BtnBlusMinus", 109, 281, 41, 32},
    {"L2BtnMod", 159, 281, 41, 32},
    {"L2BtnAnd", 210, 281, 41, 32},
    {"L2BtnHexA", 10, 329, 41, 32},
    {"L2BtnHexB", 60, 329, 41, 32},
    {"L2BtnHexC", 109, 329, 41, 32},
    {"L2BtnOr", 159, 329, 41, 32},
    {"L2BtnXor", 210, 329, 41, 32},
    {"L2BtnHexD", 10, 377, 41, 32},
    {"L2BtnHexE", 60, 377, 41, 32},
    {"L2BtnHexF", 109, 377, 41, 32},
    {"L2BtnLsh", 159, 377, 41, 32},
    {"L2BtnNot", 210, 377, 41, 32},
    {"L3BtnHelp", 148, 232, 34, 27},
    {"L3BtnNextLayer", 181, 234, 72, 26},
    {"L4BtnHelp", 148, 232, 34, 27},
    {"L4BtnNextLayer", 181, 234, 72, 26},
    {"L5BtnPV", 3, 261, 121, 32},
    {"L5BtnFV", 3, 301, 121, 32},
    {"L5BtnPMT", 3, 333, 121, 48},
    {"L5BtnI_YR", 139, 260, 113, 33},
    {"L5BtnP_YR", 139, 301, 113, 32},
    {"L5BtnN", 139, 341, 113, 32},
    {"L5BtnBraketStart", 12, 381, 41, 32},
    {"L5BtnBraketEnd", 70, 381, 41, 32},
    {"L5BtnPlusMinus", 145, 381, 41, 32},
    {"L5BtnRight", 203, 381, 41, 32},
};
// clang-format on

QRect windowRect(const TCalcForm& form, const QWidget* w) {
    // mapTo adds the offsets of every parent up to the form, so a band at -7,275 holding a key at
    // 17,9 of its own gives 10,284, the L1BtnInverse entry; the size needs no mapping.
    return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
}

// Every table row gets a fresh lookup on one shown window; an ASSERT inside the loop returns from
// the whole test, so one unknown name leaves the later rows unchecked.
TEST(Layout, EveryControlWhereTheLayoutPutsIt) {
    Window w;
    for (const Placed& p : kLayout) {
        // The control's name is attached to any failure below, since all rows share one test.
        SCOPED_TRACE(p.name);
        const QWidget* c = w.form->control(QString::fromLatin1(p.name));
        ASSERT_NE(c, nullptr);
        // The comparison covers position and size together, so a control of the right size one
        // pixel off still fails.
        EXPECT_EQ(windowRect(*w.form, c), QRect(p.x, p.y, p.w, p.h));
    }
}

// The right-hand quantity keys of the financial layer reach 8 pixels past its band, which clips
// them; the layout gives them so.
const char* const kClippedByTheirBand[] = {"L5BtnI_YR", "L5BtnP_YR", "L5BtnN"};

// Only controls that qobject_cast accepts as QAbstractButton are collected; labels, lists, panes
// and bands yield null and are skipped.
TEST(Layout, KeysLieInsideTheirPanelAndApart) {
    Window w;
    std::vector<const QWidget*> keys;
    for (const QString& name : w.form->controlNames())
        if (auto* k = qobject_cast<const QAbstractButton*>(w.form->control(name)))
            keys.push_back(k);
    // Without this guard an empty name list would let both loops pass having checked nothing.
    ASSERT_FALSE(keys.empty());
    for (const QWidget* k : keys) {
        const std::string name = k->objectName().toStdString();
        SCOPED_TRACE(name);
        // A parent's rect() starts at 0,0 in its own coordinates, the same frame as the child's
        // geometry(), so no mapping is needed for the containment test.
        const QRect panel = k->parentWidget()->rect();
        // For L5BtnI_YR the band's right edge is -5+249-1 = 243 and the key's is 139+113-1 = 251
        // in window terms, 8 pixels outside, so only its top-left corner is required to lie
        // inside.
        if (std::find(std::begin(kClippedByTheirBand), std::end(kClippedByTheirBand), name) ==
            std::end(kClippedByTheirBand))
            EXPECT_TRUE(panel.contains(k->geometry()));
        else
            EXPECT_TRUE(panel.contains(k->geometry().topLeft()));
        // Neighbours may share their edge pixels (the help and next-layer keys do), no more.
        for (const QWidget* other : keys) {
            // Keys under different parents sit on separate bands that may share screen space, so
            // only siblings are compared; each pair is checked twice, once from each side.
            if (other == k || other->parentWidget() != k->parentWidget()) continue;
            // QRect edges are inclusive, so LBtnHelp spanning x 148..181 and LBtnNextLayer
            // starting at 181 meet in a strip one pixel wide.
            const QRect both = k->geometry().intersected(other->geometry());
            // A one-pixel strip in either direction passes; any wider or taller common area is
            // reported with the other key's name.
            EXPECT_TRUE(both.isEmpty() || both.width() == 1 || both.height() == 1)
                << "overlaps " << other->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace zc::test
