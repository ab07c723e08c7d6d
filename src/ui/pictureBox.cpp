// Draws a window's background picture.
#include "ui/pictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The picture or the fill covers every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    setPicture(QPixmap::fromImage(picture));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the part that needs it: a tick repaints a label's strip, not the window.
    const QRect area = event->rect();
    // The picture's own pixels may be finer than the window's: one drawn at
    // twice the size covers the same area, two of its pixels to one.
    const qreal ratio = m_picture.devicePixelRatio();
    const QRect covered = area & QRect(QPoint(), m_picture.deviceIndependentSize().toSize());
    // Nothing beneath is painted first, so the see-through pixels of a picture
    // with an alpha channel (an icon's corners) would show whatever the
    // surface held: they show the window's background instead.
    if (m_picture.hasAlphaChannel())
        painter.fillRect(covered, palette().color(QPalette::Window));
    if (!covered.isEmpty())
        painter.drawPixmap(
            QRectF(covered), m_picture,
            QRectF(QPointF(covered.topLeft()) * ratio, QSizeF(covered.size()) * ratio));
    const QRegion uncovered = QRegion(area) - covered;
    for (const QRect& rest : uncovered)
        painter.fillRect(rest, palette().color(QPalette::Window));
}
