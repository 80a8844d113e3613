// SPDX-License-Identifier: MIT
#pragma once

#include <QTextEdit>

namespace zc {

// A read-only, frameless rich-text pane. Tab and a click give it the focus (shown by a ring), and
// with the focus its text is read with the arrow keys and selected to copy with Ctrl+C, so a
// screen reader can read it line by line; Tab goes on to the next control. Its document keeps no
// undo history: the panes are logs that only grow or are rewritten by the program.
class RichPane : public QTextEdit {
    Q_OBJECT

public:
    explicit RichPane(QWidget* parent = nullptr);

    static constexpr qreal kDocumentMargin = 2.0;

signals:
    // Every mouse move over the pane, pressed or not.
    void mouseMoved();
    // A press (doubleClick false) or the second press of a double click (true).
    void mousePressed(Qt::MouseButton button, bool doubleClick);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace zc
