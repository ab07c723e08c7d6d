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
    const QRect covered = area & m_picture.rect();
    if (!covered.isEmpty())
        painter.drawPixmap(covered.topLeft(), m_picture, covered);
    const QRegion uncovered = QRegion(area) - covered;
    for (const QRect& rest : uncovered)
        painter.fillRect(rest, palette().color(QPalette::Window));
}
