// Pictures are decoded straight from the program's memory with TurboJPEG, so
// no temporary file is written anywhere.
#include "support/jpegPicture.h"

#include "support/errors.h"
#include "ui/ui.h"

#include <QFile>

#include <turbojpeg.h>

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
        picture = QImage(width, height, QImage::Format_RGB888);
        if (picture.isNull() ||
            tjDecompress2(handle, data, size, picture.bits(), width,
                          static_cast<int>(picture.bytesPerLine()), height, TJPF_RGB, 0) != 0)
            picture = QImage();
    }
    tjDestroy(handle);
    return picture;
}

QImage LoadJpegPicture(const QString& key) {
    return GuardedResult(QImage(), [&](QImage& picture) {
        QByteArray bytes;
        QFile resource(QStringLiteral(":/JPEGINSIDEDATA/") + key + QStringLiteral("PICTURE"));
        if (resource.open(QIODevice::ReadOnly))
            bytes = resource.readAll();
        if (bytes.isEmpty()) {
            MsgBox(QStringLiteral("Error 48: Picture not Exist or Data Damage Error"),
                   QStringLiteral("JPEGInside Critical Error"), MsgIcon::Critical);
            return;
        }
        // A picture that does not decode leaves the window without its background.
        picture = DecodeJpeg(bytes);
    });
}
