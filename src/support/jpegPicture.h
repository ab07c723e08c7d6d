// Background pictures stored inside the program as JPEG data.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture of the resource key + "PICTURE"; a null pixmap when there is none.
// Each picture is decoded once, on first use, and kept for the program's life
// in the form the screen paints from, so that neither a window's next load
// nor any repaint decodes or converts it again.
QPixmap LoadJpegPicture(const QString& key);
// Decodes a complete JPEG file held in memory into an opaque 32-bit image;
// a null image when it cannot.
QImage DecodeJpeg(const QByteArray& bytes);
