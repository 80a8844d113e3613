// SPDX-License-Identifier: MIT
#include "ui/toolkit/announcer.h"

#include <QAccessible>

namespace zc {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Screen readers speak a notification when it starts showing (on AT-SPI the "showing" state
// change), so each announcement is sent as the notification appearing anew.
void Announcer::announce(const QString& text) {
    m_text = text;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    emit announced(text);
}

} // namespace zc
