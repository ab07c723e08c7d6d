// Pictures are decoded straight from the program's memory with TurboJPEG, so
// no temporary file is written anywhere.
#include "support/jpegPicture.h"

#include "support/errors.h"
#include "ui/ui.h"

#include <QFile>
#include <QHash>

#include <turbojpeg.h>

namespace {

// The byte order of QImage::Format_RGB32 in memory, with the unused byte at 0xFF.
constexpr int NativePixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

QHash<QString, QPixmap>& decodedPictures() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

QByteArray resourceBytes(const QString& name) {
    QFile resource(QStringLiteral(":/JPEGINSIDEDATA/") + name);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

// The pictures cut from others are kept without loss, as PNG.
QImage decodePicture(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    return DecodeJpeg(bytes);
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return QImage();
    auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    QImage picture;
    if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colourspace) == 0 &&
        width > 0 && height > 0) {
        picture = QImage(width, height, QImage::Format_RGB32);
        if (picture.isNull() || tjDecompress2(handle, data, size, picture.bits(), width,
                                              static_cast<int>(picture.bytesPerLine()), height,
                                              NativePixelFormat, 0) != 0)
            picture = QImage();
    }
    tjDestroy(handle);
    return picture;
}

QPixmap LoadJpegPicture(const QString& key, qreal devicePixelRatio) {
    // Ratios between one and two, too, take the larger picture: scaled down it
    // stays sharper than the small one scaled up.
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    const QString name = key + QStringLiteral("PICTURE");
    const QString kept = scale == 1 ? name : name + QStringLiteral("@2x");
    if (const auto found = decodedPictures().constFind(kept); found != decodedPictures().cend())
        return *found;
    return GuardedResult(QPixmap(), [&](QPixmap& picture) {
        QByteArray bytes = resourceBytes(kept);
        int ratio = scale;
        if (bytes.isEmpty() && scale != 1) {
            bytes = resourceBytes(name);
            ratio = 1;
        }
        if (bytes.isEmpty()) {
            MsgBox(QStringLiteral("Error 48: Picture not Exist or Data Damage Error"),
                   QStringLiteral("JPEGInside Critical Error"), MsgIcon::Critical);
            return;
        }
        // A picture that does not decode leaves the window without its
        // background; it is not kept, so the next load tries again.
        picture = QPixmap::fromImage(decodePicture(bytes));
        picture.setDevicePixelRatio(ratio);
        if (!picture.isNull())
            decodedPictures().insert(kept, picture);
    });
}

QPixmap PicturePart(const QPixmap& picture, const QRect& part) {
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels(part.topLeft() * ratio, part.size() * ratio);
    QPixmap copy = picture.copy(pixels);
    copy.setDevicePixelRatio(ratio);
    return copy;
}
