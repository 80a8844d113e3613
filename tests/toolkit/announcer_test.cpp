// SPDX-License-Identifier: MIT
#include "toolkit_test_support.h"
#include "ui/toolkit/accessibility.h"
#include "ui/toolkit/announcer.h"

#include <QAccessible>
#include <QSignalSpy>

namespace zc {
namespace {

// A notification that takes no room, no focus and no clicks, and is read by its latest text each
// time it is announced, the same text again included.
TEST(Announcer, AppearsAsANotificationWithItsText) {
    installToolkitAccessibility();
    QWidget panel;
    panel.resize(100, 60);
    auto* announcer = new Announcer(&panel);
    test::showExposed(panel);
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(i->role(), QAccessible::Notification);
    EXPECT_TRUE(i->state().invisible);
    QSignalSpy announced(announcer, &Announcer::announced);
    announcer->announce(QStringLiteral("9"));
    EXPECT_EQ(i->text(QAccessible::Name), "9");
    announcer->announce(QStringLiteral("9"));
    announcer->announce(QStringLiteral("programmer layer"));
    EXPECT_EQ(i->text(QAccessible::Name), "programmer layer");
    ASSERT_EQ(announced.count(), 3);
    EXPECT_EQ(announced.at(1).at(0).toString(), "9");
}

} // namespace
} // namespace zc
