// Pictures are decoded straight from the program's memory with TurboJPEG, so
// no temporary file is written anywhere.
#include "support/jpegPicture.h"

#include "support/errors.h"
#include "support/storedPicture.h"
#include "ui/ui.h"

#include <QFile>
#include <QHash>

#include <future>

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

// The pictures cut from others are kept without loss, stored as the screen
// paints them, and so is the warning sign, whose see-through ground lets the
// window's own colour show.
QImage decodePicture(const QByteArray& bytes) {
    if (QImage stored = ReadStoredPicture(bytes); !stored.isNull())
        return stored;
    return DecodeJpeg(bytes);
}

// Ratios between one and two, too, take the larger picture: scaled down it
// stays sharper than the small one scaled up.
QString keptName(const QString& key, qreal devicePixelRatio) {
    const QString name = key + QStringLiteral("PICTURE");
    return devicePixelRatio > 1.0 ? name + QStringLiteral("@2x") : name;
}

// What a window of this ratio shows: the data under the kept name, or the
// plain picture where the larger one is missing, with the ratio it is drawn at.
struct PictureData {
    QByteArray bytes;
    int ratio = 1;
};

PictureData pictureData(const QString& key, qreal devicePixelRatio) {
    const int scale = devicePixelRatio > 1.0 ? 2 : 1;
    PictureData data{resourceBytes(keptName(key, devicePixelRatio)), scale};
    if (data.bytes.isEmpty() && scale != 1)
        data = {resourceBytes(keptName(key, 1.0)), 1};
    return data;
}

// A picture being decoded on another thread, under the name it is kept by.
struct PictureAhead {
    std::shared_future<QImage> image;
    int ratio = 1;
};

QHash<QString, PictureAhead>& picturesAhead() {
    static QHash<QString, PictureAhead> pictures;
    return pictures;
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
    const QString kept = keptName(key, devicePixelRatio);
    if (const auto found = decodedPictures().constFind(kept); found != decodedPictures().cend())
        return *found;
    return GuardedResult(QPixmap(), [&](QPixmap& picture) {
        QImage image;
        int ratio = 1;
        if (const PictureAhead ahead = picturesAhead().take(kept); ahead.image.valid()) {
            image = ahead.image.get();
            ratio = ahead.ratio;
        } else {
            const PictureData data = pictureData(key, devicePixelRatio);
            if (data.bytes.isEmpty()) {
                MsgBox(QStringLiteral("Error 48: Picture not Exist or Data Damage Error"),
                       QStringLiteral("JPEGInside Critical Error"), MsgIcon::Critical);
                return;
            }
            image = decodePicture(data.bytes);
            ratio = data.ratio;
        }
        // A picture that does not decode leaves the window without its
        // background; it is not kept, so the next load tries again.
        picture = QPixmap::fromImage(image);
        picture.setDevicePixelRatio(ratio);
        if (!picture.isNull())
            decodedPictures().insert(kept, picture);
    });
}

void DecodePictureAhead(const QString& key, qreal devicePixelRatio) {
    const QString kept = keptName(key, devicePixelRatio);
    if (decodedPictures().contains(kept) || picturesAhead().contains(kept))
        return;
    PictureData data = pictureData(key, devicePixelRatio);
    // A missing picture is left to its load, which says so.
    if (data.bytes.isEmpty())
        return;
    picturesAhead().insert(
        kept, {std::async(std::launch::async,
                          [bytes = std::move(data.bytes)] { return decodePicture(bytes); })
                   .share(),
               data.ratio});
}

QPixmap PicturePart(const QPixmap& picture, const QRect& part) {
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels(part.topLeft() * ratio, part.size() * ratio);
    QPixmap copy = picture.copy(pixels);
    copy.setDevicePixelRatio(ratio);
    return copy;
}
