// Pictures kept without loss, stored in the program as the screen paints
// them: showing one decodes nothing. The form: "QMPX", the width, the height
// and the image format as four-byte numbers in the machine's order, then the
// rows, four bytes a pixel, one after another.
#pragma once

#include <QByteArray>
#include <QImage>

// The picture in the form the screen paints from: opaque 32-bit, or
// premultiplied 32-bit where any pixel lets the ground show through.
QByteArray StorePicture(const QImage& picture);
// The stored picture, sharing the bytes; a null image when they are not one.
QImage ReadStoredPicture(const QByteArray& bytes);
