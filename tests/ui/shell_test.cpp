// SPDX-License-Identifier: MIT
// The window's own behaviours: the link line, the close key, the outline, the help pages.

#include "scenario.h"
#include "ui/shell/platform.h"
#include "ui/toolkit/background_panel.h"
#include "ui/toolkit/image_key.h"
#include "ui/toolkit/key_glyph.h"
#include "ui/toolkit/link_label.h"
#include "ui/toolkit/rich_pane.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWindow>

namespace zc::test {
namespace {

// Tests the window's own behaviours on a fresh Window each, partly through script commands and
// partly by calling TCalcForm's handlers and fields directly. The link line is stepped by tick
// commands and checked through the dumped state. The close key's picture index follows mouse moves
// over named controls. The window mask and title drag are checked on the real form, and window
// placement through initialWindowPosition alone. Help tests set helpSearchDirs before calling
// loadLayerHelp, and the working-directory case changes the current directory before the Window is
// built.
struct Tick {
    int tick;
    const char* caption;
    quint32 colour;
};

// Each tick command advances the link line one step; the caption alternates starting with the
// second site, and the colour list repeats after ten steps, so tick 11 matches tick 1.
TEST(LinkLine, TenStepColourCycleAndAlternatingSites) {
    Window w;
    const QString zentorix = QStringLiteral("Zentorix - Best Math Tools On Earth!");
    const QString pellinor = QStringLiteral("Pellinor - 160+ Currencies Converter");
    // Before any tick the first site's caption shows with an empty hint.
    EXPECT_EQ(w.form->WebSiteAccess->text(), zentorix);
    EXPECT_TRUE(w.form->WebSiteAccess->hint().isEmpty());
    const Tick ticks[] = {{1, "P", 0x00FFFF},  {2, "Z", 0x808000}, {3, "P", 0xFF00FF},
                          {4, "Z", 0x0000FF},  {5, "P", 0x00FF00}, {6, "Z", 0x800080},
                          {7, "P", 0x008080},  {8, "Z", 0x000080}, {9, "P", 0xFF0000},
                          {10, "Z", 0xFF0000}, {11, "P", 0x00FFFF}};
    for (const Tick& t : ticks) {
        w.run("tick");
        const QJsonObject link = w.state().value(QStringLiteral("link")).toObject();
        // The Tick caption is only read by its first letter to choose which site's caption and
        // hint to expect.
        const bool currency = t.caption[0] == 'P';
        EXPECT_EQ(link.value(QStringLiteral("caption")).toString(), currency ? pellinor : zentorix)
            << "tick " << t.tick;
        EXPECT_EQ(link.value(QStringLiteral("hint")).toString(),
                  currency ? QStringLiteral("Click to access to Pellinor web site")
                           : QStringLiteral("Click to access to Zentorix web site"))
            << "tick " << t.tick;
        // The dumped colour is compared as a plain integer with the table's quint32 value.
        EXPECT_EQ(link.value(QStringLiteral("colour")).toInteger(), t.colour) << "tick " << t.tick;
    }
}

// A click records the opened address and sets colour 32768 with the hint cleared.
TEST(LinkLine, ClickOpensTheNamedSiteAndTurnsGreen) {
    Window w;
    w.run("click WebSiteAccess");
    expectState(
        w.state(),
        R"j({"opened":"https://zentorix.example/","link":{"caption":"Zentorix - Best Math Tools On Earth!","hint":"","colour":32768}})j");
    // After one tick the second site is the one opened.
    w.run("tick\nclick WebSiteAccess");
    EXPECT_EQ(w.state().value(QStringLiteral("opened")).toString(),
              QStringLiteral("https://pellinor.example/"));
    // The next tick shows 0x808000, the table's tick-2 colour, so clicking does not restart the
    // cycle's count.
    w.run("tick");
    EXPECT_EQ(w.state()
                  .value(QStringLiteral("link"))
                  .toObject()
                  .value(QStringLiteral("colour"))
                  .toInteger(),
              0x808000);
}

// The close picture index is 2 at rest and 1 while the pointer is over the key, with closeHot set.
TEST(CloseKey, HoverPictureChangesOncePerEntryAndExit) {
    Window w;
    EXPECT_EQ(w.form->closeGlyphIndex(), 2);
    w.form->LBtnCloseMouseMove();
    EXPECT_EQ(w.form->closeGlyphIndex(), 1);
    EXPECT_TRUE(w.form->closeHot);
    // The problem pane does not restore the picture; the history pane does.
    w.form->LHistoryREditMouseMove();
    EXPECT_EQ(w.form->closeGlyphIndex(), 2);
    w.form->LBtnCloseMouseMove();
    // A move over the help pane also returns the index to 2.
    w.form->LHelpREditMouseMove();
    EXPECT_EQ(w.form->closeGlyphIndex(), 2);
    w.form->LBtnCloseMouseMove();
    // A move over the background panel clears closeHot.
    w.form->Layer1PanelMouseMove();
    EXPECT_FALSE(w.form->closeHot);
}

// The mask covers 253 by 606, matching Layer1Panel; points 2 pixels in from the corners fall
// outside, while (22,22) and the top middle at (126,0) fall inside.
TEST(Outline, RoundedCornersOf45Pixels) {
    Window w;
    w.form->FormActivate();
    const QRegion mask = w.form->mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 253, 606));
    EXPECT_FALSE(mask.contains(QPoint(2, 2)));
    EXPECT_FALSE(mask.contains(QPoint(250, 603)));
    EXPECT_TRUE(mask.contains(QPoint(22, 22)));
    EXPECT_TRUE(mask.contains(QPoint(126, 0)));
}

// The mask cuts the outline where the window system honours it; on Wayland it only limits input,
// so the window is translucent there and draws the outline too.
TEST(Outline, DrawnTranslucentOnWaylandOnly) {
    // The answer depends only on the platform name: the three Wayland names give true, and the
    // other names tried give false.
    for (const char* name : {"xcb", "offscreen", "windows"})
        EXPECT_FALSE(outlineDrawnTranslucent(QLatin1String(name))) << name;
    for (const char* name : {"wayland", "wayland-egl", "wayland-generic"})
        EXPECT_TRUE(outlineDrawnTranslucent(QLatin1String(name))) << name;
    // The tests run on a platform that is not Wayland, so the form is neither translucent nor
    // drawing transparent corners.
    Window w;
    EXPECT_FALSE(w.form->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(w.form->Layer1Panel->hasTransparentCorners());
}

// The mask is already cut on a form that was only constructed.
TEST(Outline, CutBeforeTheFirstShow) {
    TCalcForm form; // never shown, never activated
    const QRegion mask = form.mask();
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 253, 606));
    EXPECT_FALSE(mask.contains(QPoint(2, 2)));
    EXPECT_TRUE(mask.contains(QPoint(126, 303)));
}

// The title line passes the mouse to the background beneath it.
TEST(TitleLine, PressDragsTheWindowAndMovingOntoItClearsTheCloseKey) {
    // Moving from the close key onto the title returns its picture to 2 and clears closeHot.
    Window w;
    QWindow* win = w.form->windowHandle();
    const QWidget* title = w.form->control(QStringLiteral("LMDLabel1"));
    ASSERT_NE(title, nullptr);
    const QPoint onTitle = title->mapTo(w.form.get(), title->rect().center());
    const QWidget* close = w.form->control(QStringLiteral("LBtnClose"));
    QTest::mouseMove(win, close->mapTo(w.form.get(), close->rect().center()));
    ASSERT_EQ(w.form->closeGlyphIndex(), 1);
    QTest::mouseMove(win, onTitle);
    EXPECT_EQ(w.form->closeGlyphIndex(), 2);
    EXPECT_FALSE(w.form->closeHot);

    const QPoint before = w.form->pos();
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, onTitle);
    // The move carries both local and global positions with the left button held, offset 30,20
    // from the press point.
    QMouseEvent drag(QEvent::MouseMove, QPointF(onTitle + QPoint(30, 20)),
                     QPointF(w.form->mapToGlobal(onTitle) + QPoint(30, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // The drag is sent straight to the background panel, since the title passes the mouse to it;
    // sendEvent delivers it at once.
    QCoreApplication::sendEvent(w.form->control(QStringLiteral("Layer1Panel")), &drag);
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, onTitle);
    // The window must have moved by exactly the drag offset.
    EXPECT_EQ(w.form->pos(), before + QPoint(30, 20));
}

struct PlacementCase {
    const char* name;
    QRect available;
    QSize window;
    QPoint expected;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// Centred: x = (1920-253)/2 = 833, y = (1080-606)/2 = 237. TallerThanTheArea: y = 28+(512-606)/2 =
// -19, held at the area's top, 28.
TEST_P(Placement, CentredButNeverAboveTheArea) {
    const auto& c = GetParam();
    EXPECT_EQ(initialWindowPosition(c.available, c.window), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Placement,
    ::testing::Values(
        PlacementCase{"Centred", QRect(0, 0, 1920, 1080), QSize(253, 606), QPoint(833, 237)},
        PlacementCase{"BelowAPanel", QRect(0, 40, 1920, 1040), QSize(253, 606), QPoint(833, 257)},
        // Scale 2 on 1920 x 1080: 540 logical pixels with a 28-pixel top panel.
        PlacementCase{"TallerThanTheArea", QRect(0, 28, 960, 512), QSize(253, 606),
                      QPoint(353, 28)},
        PlacementCase{"SecondScreen", QRect(1920, 0, 1280, 1024), QSize(253, 606),
                      QPoint(2433, 209)}),
    scenarioName);

// With help shown the glyph index is 4 and the help pane is listed as visible.
TEST(HelpPages, ToggleShowsPageAndClosingClearsTheProblem) {
    Window w;
    w.run("click LBtnHelp\ntype 12");
    expectState(w.state(), R"j({"helpVisible":true,"helpGlyph":4})j");
    EXPECT_TRUE(w.state()
                    .value(QStringLiteral("visible"))
                    .toArray()
                    .contains(QStringLiteral("LHelpREdit")));
    EXPECT_TRUE(
        w.state().value(QStringLiteral("help")).toString().contains(QLatin1String("Scientific")));
    // Closing help brings the glyph back to 3 and empties both problem and history, including the
    // line Enter just added.
    w.run("press Enter\nclick LBtnHelp");
    expectState(
        w.state(),
        R"j({"helpVisible":false,"helpGlyph":3,"problem":"Problem\n","history":"History:\n"})j");
}

TEST(HelpPages, MissingFileSaysSo) {
    QTemporaryDir empty;
    Window w;
    // The first load finds a page in the default directories, so the pane holds real text before
    // the failing load.
    w.form->loadLayerHelp(); // a page found beside the program first
    QTextDocument* pane = w.form->LHelpREdit->document();
    // Searching only an empty directory must replace the page with the not-found message.
    w.form->helpSearchDirs = {empty.path()};
    w.form->loadLayerHelp();
    EXPECT_EQ(w.form->LHelpREdit->toPlainText(), QStringLiteral("Can't find help file."));
    // The pane keeps its own document and its own 16-pixel face.
    EXPECT_EQ(w.form->LHelpREdit->document(), pane);
    EXPECT_EQ(pane->defaultFont().pixelSize(), 16);
}

// A file with the right name but no rich-text content gives the same message as a missing one.
TEST(HelpPages, MalformedFileSaysSo) {
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("firstLayerHelp.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a rich-text document");
    f.close();
    Window w;
    w.form->helpSearchDirs = {dir.path()};
    w.form->loadLayerHelp();
    EXPECT_EQ(w.form->LHelpREdit->toPlainText(), QStringLiteral("Can't find help file."));
}

// The current directory is changed before the Window is built, since the constructor loads the
// page, and restored right after so later tests see the old directory.
TEST(HelpPages, WorkingDirectoryComesFirst) {
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("firstLayerHelp.rtf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi Local page\\par}");
    f.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    Window w;
    QDir::setCurrent(before);
    EXPECT_EQ(w.form->LHelpREdit->toPlainText(), QStringLiteral("Local page"));
}

// Both the first show and a hide-and-show after scrolling to the bottom must leave helpScroll at
// 0; the ASSERT makes sure the page can scroll at all.
TEST(HelpPages, OpensAtTheTopEveryTime) {
    Window w;
    w.run("click LBtnHelp");
    EXPECT_EQ(w.state().value(QStringLiteral("helpScroll")).toInt(), 0) << "first show";
    QScrollBar* bar = w.form->LHelpREdit->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page should be longer than the pane";
    bar->setValue(bar->maximum());
    w.run("click LBtnHelp\nclick LBtnHelp");
    EXPECT_EQ(w.state().value(QStringLiteral("helpScroll")).toInt(), 0) << "reopened";
}

// Switching layers with help open loads a different page, scrolled to the top, and help stays
// visible.
TEST(HelpPages, ReloadedAtTheTopOnLayerSwitch) {
    Window w;
    w.run("click LBtnHelp");
    w.form->LHelpREdit->verticalScrollBar()->setValue(
        w.form->LHelpREdit->verticalScrollBar()->maximum());
    const QString first = w.form->LHelpREdit->toPlainText();
    w.run("click LBtnNextLayer");
    EXPECT_NE(w.form->LHelpREdit->toPlainText(), first);
    EXPECT_EQ(w.form->LHelpREdit->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(w.form->state().helpVisible);
}

} // namespace
} // namespace zc::test
