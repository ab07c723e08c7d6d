// A plain widget that draws a background picture at its top-left corner,
// clipped to its size, with child controls drawn over it.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    // Converted once here, not at every repaint.
    void setPicture(const QImage& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
