// Background pictures stored inside the program as JPEG data, and the small
// ones cut from them, and the virus window's sign, as the screen paints them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

// The picture of the resource key + "PICTURE"; a null pixmap when there is none.
// Each picture is decoded once, on first use, and kept for the program's life
// in the form the screen paints from, so that neither a window's next load
// nor any repaint decodes or converts it again.
// For a window of more than one device pixel per pixel it is the picture drawn
// at twice the size, key + "PICTURE@2x", marked with that ratio so that it
// paints over the same area at full sharpness; the plain one where that is missing.
QPixmap LoadJpegPicture(const QString& key, qreal devicePixelRatio = 1.0);
// Starts decoding that picture on another thread, so that its first
// LoadJpegPicture with the same ratio finds it decoded, or waits only for the
// rest; a picture already decoded or under way is not decoded again.
void DecodePictureAhead(const QString& key, qreal devicePixelRatio = 1.0);
// The part of a picture within a rectangle given in pixels of the window,
// whatever the picture's device pixel ratio.
QPixmap PicturePart(const QPixmap& picture, const QRect& part);
// Decodes a complete JPEG file held in memory into an opaque 32-bit image;
// a null image when it cannot.
QImage DecodeJpeg(const QByteArray& bytes);
