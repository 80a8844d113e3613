// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace zc {

// Speaks to assistive technology without taking the focus: a hidden notification whose text a
// screen reader reads out each time it is announced, whatever control has the focus. It takes
// no room and draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    // Sets the text and tells assistive technology that the notification appeared.
    void announce(const QString& text);
    QString text() const { return m_text; }

signals:
    // Each announcement, after assistive technology was told.
    void announced(const QString& text);

private:
    QString m_text;
};

} // namespace zc
