// SPDX-License-Identifier: MIT
#include "toolkit_test_support.h"
#include "ui/toolkit/background_panel.h"
#include "ui/toolkit/sub_panel.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <QRegion>
#include <QSignalSpy>

namespace zc {
namespace {

// Red must reach `atLeast`, with green within 15 of it and blue within 19. For example, (80, 90,
// 95) passes with 70, while a red of 69 fails whatever the other channels are.
bool isGrey(QColor c, int atLeast) {
    return c.red() >= atLeast && std::abs(c.red() - c.green()) < 16 &&
           std::abs(c.red() - c.blue()) < 20;
}

TEST(BackgroundPanel, BlackFaceInsideAGreyFrameAtAnySize) {
    // A large and a small size, so neither the face nor the frame depends on one fixed size.
    for (const QSize size : {QSize(253, 606), QSize(90, 60)}) {
        BackgroundPanel panel;
        panel.resize(size);
        const QImage image = panel.grab().toImage();
        const QColor centre = image.pixelColor(size.width() / 2, size.height() / 2);
        EXPECT_LT(centre.lightness(), 12) << size.width() << "x" << size.height();
        // One pixel in from the left edge at mid-height, and one in from the top at mid-width,
        // both lie in the frame.
        EXPECT_TRUE(isGrey(image.pixelColor(1, size.height() / 2), 70));
        EXPECT_TRUE(isGrey(image.pixelColor(size.width() / 2, 1), 70));
    }
}

// The window's outline is cut in whole pixels; every pixel it keeps must be
// fully painted, or the corners show what lies under the panel.
TEST(BackgroundPanel, EveryPixelInsideTheOutlineIsOpaque) {
    BackgroundPanel panel;
    panel.resize(253, 606);
    const QImage image = panel.grab().toImage();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 253, 606), BackgroundPanel::kCornerRadius,
                        BackgroundPanel::kCornerRadius);
    // Flattened and rounded to integer points, so the region keeps whole pixels only, as a cut
    // window outline does.
    const QRegion outline(path.toFillPolygon().toPolygon());
    int checked = 0;
    // The top-left and bottom-right 30×30 squares, where the rounding bites: 253 - 30 = 223 and
    // 606 - 30 = 576.
    for (const QRect& corner : {QRect(0, 0, 30, 30), QRect(223, 576, 30, 30)}) {
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x) {
                if (!outline.contains(QPoint(x, y))) continue;
                ++checked;
                ASSERT_EQ(image.pixelColor(x, y).alpha(), 255) << x << "," << y;
            }
    }
    // Guards against an empty outline, which would let the loops pass without checking any pixel.
    EXPECT_GT(checked, 0);
}

// On a translucent window the panel draws the outline itself: the corners stay clear, the edge
// between them is painted.
TEST(BackgroundPanel, TransparentCornersLeaveOnlyTheRoundedOutline) {
    for (const bool transparent : {false, true}) {
        BackgroundPanel panel;
        panel.resize(253, 606);
        panel.setTransparentCorners(transparent);
        // Drawn over nothing, as on a translucent window.
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // These points lie in the cut-off corners. They are clear only with transparent corners
        // set; otherwise the full rectangle is painted.
        for (const QPoint corner :
             {QPoint(1, 1), QPoint(251, 1), QPoint(1, 604), QPoint(251, 604), QPoint(4, 4)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), transparent ? 0 : 255)
                << transparent << " " << corner.x() << "," << corner.y();
        // Edge midpoints and a point just inside the curve stay painted in both modes.
        for (const QPoint edge :
             {QPoint(126, 0), QPoint(0, 303), QPoint(252, 303), QPoint(126, 605), QPoint(8, 8)})
            EXPECT_EQ(image.pixelColor(edge).alpha(), 255)
                << transparent << " " << edge.x() << "," << edge.y();
    }
}

TEST(BackgroundPanel, ReportsPressesWithTheirButton) {
    BackgroundPanel panel;
    panel.resize(120, 80);
    test::showExposed(panel);
    QList<Qt::MouseButton> buttons;
    QObject::connect(&panel, &BackgroundPanel::mousePressed,
                     [&](QMouseEvent* e) { buttons.append(e->button()); });
    test::EmitCounter released(&panel, &BackgroundPanel::mouseReleased);
    // Each click is a press and a release, so two clicks give two presses, reported with their
    // buttons in order, and two releases.
    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseClick(panel.windowHandle(), Qt::RightButton, {}, QPoint(60, 40));
    EXPECT_EQ(buttons, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}));
    EXPECT_EQ(released.count(), 2);
}

TEST(SubPanel, IsATransparentContainer) {
    BackgroundPanel panel;
    panel.resize(120, 80);
    SubPanel sub(&panel);
    sub.setGeometry(0, 0, 120, 80);
    EXPECT_FALSE(sub.autoFillBackground());
    // The black face shows through, not the button-face grey of a plain widget.
    EXPECT_LT(panel.grab().toImage().pixelColor(60, 40).lightness(), 12);
}

} // namespace
} // namespace zc
