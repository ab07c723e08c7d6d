// The game reads its pictures and its window icon with the toolkit's own PNG
// reader and the JPEG decoder it links: none of the toolkit's image plugins
// is loaded or asked for them, which cost start-up time for nothing the
// player sees.
#include "support/jpegPicture.h"
#include "support/pictureRows.h"
#include "ui/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

namespace {

// The image plugins this process has loaded, from the kernel's list of its mappings.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromUtf8(line.mid(at))))
            plugins << QString::fromUtf8(line.mid(at));
    }
    return plugins;
}

} // namespace

class TestImagePlugins : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no list of the process's mappings to look at");
        SetUpApplication();
    }

    // The icon is up in every built-in size, and read as it stands.
    void iconIsReadWithoutPlugins() {
        const QIcon icon = QApplication::windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().size(), QSize(32, 32));
        QCOMPARE(loadedImagePlugins(), QStringList());
    }

    void picturesAreReadWithoutPlugins_data() { addEveryPictureRow(); }
    void picturesAreReadWithoutPlugins() {
        QFETCH(QString, key);
        QFETCH(QSize, size);
        QCOMPARE(LoadJpegPicture(key, 1.0).size(), size);
        QCOMPARE(LoadJpegPicture(key, 2.0).size(), size * 2);
        QCOMPARE(loadedImagePlugins(), QStringList());
    }

    // The check itself sees a plugin once one is loaded.
    void cleanupTestCase() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            return;
        // Data of no format the toolkit reads itself: it asks its plugins.
        QImage probe;
        QVERIFY(!probe.loadFromData(QByteArrayLiteral("GIF89a")));
        QVERIFY(!loadedImagePlugins().isEmpty());
    }
};

QTEST_MAIN(TestImagePlugins)
#include "test_imagePlugins.moc"
