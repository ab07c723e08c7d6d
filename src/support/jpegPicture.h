// Background pictures stored inside the program as JPEG data.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture of the resource key + "PICTURE"; a null image when there is none.
QImage LoadJpegPicture(const QString& key);
// Decodes a complete JPEG file held in memory; a null image when it cannot.
QImage DecodeJpeg(const QByteArray& bytes);
