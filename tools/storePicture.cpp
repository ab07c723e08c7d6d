// Stores a picture kept without loss in the form the game shows it from.
// Usage: quillmoret_store_picture SOURCE.png STORED
#include "support/storedPicture.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE STORED\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    QFile stored(QString::fromLocal8Bit(argv[2]));
    if (!stored.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        stored.write(StorePicture(source)) < 0 || !stored.flush()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
