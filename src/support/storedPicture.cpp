/*
 * Packs an image into one flat block of bytes and lays an image back over such a block. Writing
 * converts the pixels to one of two 32-bit formats and puts the rows behind a header; reading
 * checks the header against the block's length before it touches a pixel. Both sides rely on the
 * same offsets and the same row length, so a change to one needs the same change in the other.
 */
#include "support/storedPicture.h"

#include <cstring>

namespace {

constexpr char Magic[4] = {'Q', 'M', 'P', 'X'};
constexpr qsizetype HeaderSize = 16;
// Larger than any window of the game at twice its size.
constexpr quint32 LargestSide = 8192;

// Copied out, not read through a cast pointer, since nothing promises that the bytes are aligned;
// the caller has checked the length.
quint32 numberAt(const QByteArray& bytes, qsizetype at) {
    quint32 number = 0;
    std::memcpy(&number, bytes.constData() + at, sizeof number);
    return number;
}

void appendNumber(QByteArray& bytes, quint32 number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

QByteArray StorePicture(const QImage& picture) {
    const QImage shown = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QByteArray bytes(Magic, sizeof Magic);
    appendNumber(bytes, quint32(shown.width()));
    appendNumber(bytes, quint32(shown.height()));
    appendNumber(bytes, quint32(shown.format()));
    const qsizetype row = qsizetype(shown.width()) * 4;
    for (int y = 0; y < shown.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(shown.constScanLine(y)), row);
    return bytes;
}

QImage ReadStoredPicture(const QByteArray& bytes) {
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Magic, sizeof Magic) != 0)
        return QImage();
    const quint32 width = numberAt(bytes, 4);
    const quint32 height = numberAt(bytes, 8);
    const auto format = QImage::Format(numberAt(bytes, 12));
    // The sides are bounded before they are multiplied. The length must match exactly: 2 by 3
    // pixels need 16 + 2 * 3 * 4 = 40 bytes.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        bytes.size() != HeaderSize + qsizetype(width) * height * 4)
        return QImage();
    // The image reads the rows where they are, and holds its own share of them.
    auto* kept = new QByteArray(bytes);
    // The image's cleanup function deletes this share once the last image using the pixels is
    // gone.
    return QImage(
        reinterpret_cast<const uchar*>(kept->constData() + HeaderSize), int(width), int(height),
        qsizetype(width) * 4, format, [](void* share) { delete static_cast<QByteArray*>(share); },
        kept);
}
