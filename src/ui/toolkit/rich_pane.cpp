// SPDX-License-Identifier: MIT
#include "ui/toolkit/rich_pane.h"

#include "ui/toolkit/focus_ring.h"

#include <QMouseEvent>
#include <QPainter>

namespace zc {

RichPane::RichPane(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(kDocumentMargin);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

// Mouse events end here: passed on, they would reach the background, which reads a move as the
// pointer having left the close key and a press as the start of a window drag.
void RichPane::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(viewport());
    paintFocusRing(p, QRectF(viewport()->rect()), 2.0);
}

void RichPane::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    viewport()->update();
}

void RichPane::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    viewport()->update();
}

void RichPane::mouseMoveEvent(QMouseEvent* event) {
    QTextEdit::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

void RichPane::mousePressEvent(QMouseEvent* event) {
    QTextEdit::mousePressEvent(event);
    event->accept();
    emit mousePressed(event->button(), false);
}

void RichPane::mouseDoubleClickEvent(QMouseEvent* event) {
    QTextEdit::mouseDoubleClickEvent(event);
    event->accept();
    emit mousePressed(event->button(), true);
}

} // namespace zc
