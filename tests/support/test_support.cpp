// Paths, files, the code page, the resource pictures and the about box.
#include "gameFixture.h"
#include "gameTest.h"
#include "pictureRows.h"
#include "support/codepage.h"
#include "support/files.h"
#include "support/frmAbout.h"
#include "support/jpegPicture.h"
#include "support/systemInfo.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

#include <turbojpeg.h>

namespace {
QString sep(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), PathSeparator());
}
} // namespace

class TestSupport : public GameTest {
    Q_OBJECT
public:
    TestSupport() : GameTest(From::ProgramStart) {}

private slots:
    void separators_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("stripped");
        // Written with "\" and turned into the platform's separator.
        QTest::newRow("plain folder") << "a\\b"
                                      << "a\\b\\"
                                      << "a\\b";
        QTest::newRow("already ends in one") << "a\\b\\"
                                             << "a\\b\\"
                                             << "a\\b";
        QTest::newRow("empty") << ""
                               << "\\"
                               << "";
        QTest::newRow("two at the end, one removed") << "a\\\\"
                                                     << "a\\\\"
                                                     << "a\\";
    }
    void separators() {
        QFETCH(QString, path);
        QFETCH(QString, added);
        QFETCH(QString, stripped);
        QCOMPARE(AddBackslash(sep(path)), sep(added));
        QCOMPARE(StripBackslash(sep(path)), sep(stripped));
    }

    void fileAndFolderTests() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = QDir::toNativeSeparators(dir.path());
        const QString file = AddBackslash(folder) + QStringLiteral("a.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("x");
        out.close();
        QVERIFY(FileExists(file));
        QVERIFY(!FileExists(folder));
        QVERIFY(!FileExists(QString()));
        QVERIFY(!FileExists(file + QStringLiteral(".none")));
        QVERIFY(FolderExists(folder));
        QVERIFY(FolderExists(AddBackslash(folder)));
        QVERIFY(!FolderExists(AddBackslash(folder) + QStringLiteral("none")));
        QVERIFY(!FolderExists(file));
        QVERIFY(FolderExists(QString(PathSeparator())));
    }

    void codePageRoundTrip() {
        const QString text = QStringLiteral("Привет, мир! Ёлка №1 — «ура»");
        const QByteArray bytes = ToCp1251(text);
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(quint8(bytes.at(0)), quint8(0xCF)); // П
        QCOMPARE(FromCp1251(bytes), text);
        // A character the code page has no place for becomes "?".
        QCOMPARE(ToCp1251(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
        // The one byte without a character reads as the replacement character.
        QCOMPARE(FromCp1251(QByteArray("a\x98"
                                       "b")),
                 QStringLiteral("a\uFFFDb"));
    }

    void everyPictureIsBuiltIn_data() { addEveryPictureRow(); }
    void everyPictureIsBuiltIn() {
        QFETCH(QString, key);
        QFETCH(QSize, size);
        const QPixmap pixmap = LoadJpegPicture(key);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
        QVERIFY(scripted().boxes.isEmpty());
        // Kept once decoded: a second load hands out the same picture.
        QCOMPARE(LoadJpegPicture(key).cacheKey(), pixmap.cacheKey());
        const QImage picture = pixmap.toImage();
        QVERIFY(!picture.hasAlphaChannel());
        // Decoded, not blank: the corners and the centre differ.
        QVERIFY(picture.pixel(0, 0) != picture.pixel(size.width() / 2, size.height() / 2) ||
                picture.pixel(size.width() - 1, size.height() - 1) != picture.pixel(0, 0));
    }

    // The name dialog's views are cut from the main window's picture, as the
    // program decodes it, at the places the dialog always showed.
    void nameViewsAreTheStreetOfTheTown_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("plain") << 1.0;
        QTest::newRow("sharp") << 2.0;
    }
    void nameViewsAreTheStreetOfTheTown() {
        QFETCH(qreal, ratio);
        const QPixmap town = LoadJpegPicture(QStringLiteral("MAIN"), ratio);
        const QPixmap views = LoadJpegPicture(QStringLiteral("NAME"), ratio);
        QCOMPARE(views.devicePixelRatio(), ratio);
        const QSize size(168, 56);
        const QPoint places[] = {{0, 200}, {440 - size.width(), 260}};
        for (int row = 0; row < 2; ++row) {
            const QImage view =
                PicturePart(views, QRect(QPoint(0, row * size.height()), size)).toImage();
            QCOMPARE(view, PicturePart(town, QRect(places[row], size)).toImage());
        }
    }

    // A picture decoded on another thread ahead of its load is the picture
    // itself, at the ratio asked for, and is kept as a loaded one is.
    void pictureDecodedAheadIsThePicture_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("the town") << "MAIN" << 1.0;
        QTest::newRow("the town, sharp") << "MAIN" << 2.0;
        QTest::newRow("the shop, sharp") << "SHOP" << 2.0;
        QTest::newRow("the name dialog's views, kept as PNG") << "NAME" << 1.0;
    }
    void pictureDecodedAheadIsThePicture() {
        QFETCH(QString, key);
        QFETCH(qreal, ratio);
        QFile file(QStringLiteral(":/JPEGINSIDEDATA/") + key + QStringLiteral("PICTURE") +
                   (ratio > 1.0 ? QStringLiteral("@2x") : QString()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QImage expected = bytes.startsWith("\x89PNG")
                              ? QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32)
                              : DecodeJpeg(bytes);
        QVERIFY(!expected.isNull());
        expected.setDevicePixelRatio(ratio);
        DecodePictureAhead(key, ratio);
        const QPixmap picture = LoadJpegPicture(key, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
        DecodePictureAhead(key, ratio);
        QCOMPARE(LoadJpegPicture(key, ratio).cacheKey(), picture.cacheKey());
        QVERIFY(scripted().boxes.isEmpty());
    }

    // The pictures decoded before the first window shows, the name dialog's
    // views and the window icon, are PNG with every row unfiltered and the
    // data stored uncompressed, as the program holds them: undoing filters
    // and compression at every start cost more than the bytes saved.
    void startUpPicturesAreStoredPlain_data() {
        QTest::addColumn<QString>("path");
        for (const char* name : {"NAMEPICTURE", "NAMEPICTURE@2x"})
            QTest::newRow(name) << QStringLiteral(":/JPEGINSIDEDATA/") + QLatin1String(name);
        for (const char* size : {"16", "32", "48", "64"})
            QTest::newRow(size) << QStringLiteral(":/icons/") + QLatin1String(size) +
                                       QStringLiteral(".png");
    }
    void startUpPicturesAreStoredPlain() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        auto bigEndian = [&](qsizetype at) {
            return quint32(quint8(png[at])) << 24 | quint32(quint8(png[at + 1])) << 16 |
                   quint32(quint8(png[at + 2])) << 8 | quint32(quint8(png[at + 3]));
        };
        quint32 width = 0, height = 0, channels = 0;
        QByteArray data;
        for (qsizetype at = 8; at + 8 <= png.size();) {
            const quint32 length = bigEndian(at);
            const QByteArray kind = png.mid(at + 4, 4);
            if (kind == "IHDR") {
                width = bigEndian(at + 8);
                height = bigEndian(at + 12);
                channels = png[at + 17] == 6 ? 4 : 3;
            } else if (kind == "IDAT") {
                data += png.mid(at + 8, qsizetype(length));
            }
            at += 12 + qsizetype(length);
        }
        QVERIFY(width > 0 && height > 0);
        // A zlib stream of the fastest level whose first block is stored.
        QVERIFY(data.size() > 2);
        QCOMPARE(quint8(data[1]) >> 6, 0);
        QCOMPARE((quint8(data[2]) >> 1) & 3, 0);
        const quint32 stride = width * channels + 1;
        QByteArray sized(4, '\0');
        for (int byte = 0; byte < 4; ++byte)
            sized[byte] = char((stride * height) >> (24 - 8 * byte));
        const QByteArray rows = qUncompress(sized + data);
        QCOMPARE(quint32(rows.size()), stride * height);
        for (quint32 row = 0; row < height; ++row)
            QCOMPARE(int(rows[qsizetype(row * stride)]), 0);
    }

    void missingPictureIsReported() {
        DecodePictureAhead(QStringLiteral("NOSUCH"));
        QVERIFY(LoadJpegPicture(QStringLiteral("NOSUCH")).isNull());
        // Nothing is kept of a missing picture: every load reports it again.
        QVERIFY(LoadJpegPicture(QStringLiteral("NOSUCH")).isNull());
        QCOMPARE(scripted().boxes.size(), 2);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("JPEGInside Critical Error"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Error 48: Picture not Exist or Data Damage Error"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
    }

    void decodedColoursKeepTheirChannels() {
        // A plain picture of one colour, made with the same library.
        const int side = 16;
        const QColor colour(200, 40, 90);
        QByteArray rgb;
        for (int i = 0; i < side * side; ++i)
            rgb.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        tjhandle encoder = tjInitCompress();
        QVERIFY(encoder);
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        const int failed =
            tjCompress2(encoder, reinterpret_cast<const unsigned char*>(rgb.constData()), side,
                        side * 3, side, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
        const QByteArray bytes(reinterpret_cast<const char*>(jpeg), qsizetype(size));
        tjFree(jpeg);
        tjDestroy(encoder);
        QCOMPARE(failed, 0);

        const QImage picture = DecodeJpeg(bytes);
        QCOMPARE(picture.size(), QSize(side, side));
        const QColor decoded = picture.pixelColor(side / 2, side / 2);
        QVERIFY2(qAbs(decoded.red() - colour.red()) <= 3 &&
                     qAbs(decoded.green() - colour.green()) <= 3 &&
                     qAbs(decoded.blue() - colour.blue()) <= 3 && decoded.alpha() == 255,
                 qPrintable(decoded.name(QColor::HexArgb)));
    }

    void damagedJpegGivesNoPicture() {
        QVERIFY(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 not really a picture")).isNull());
        QVERIFY(DecodeJpeg(QByteArray()).isNull());
    }

    void aboutBox() {
        frmAbout& about = Form<frmAbout>();
        QCOMPARE(about.windowTitle(), QStringLiteral("О Quillmoret 1.5"));
        QCOMPARE(about.size(), QSize(355, 316));
        QCOMPARE(about.Label1->text(), QStringLiteral("Tarnovel"));
        QCOMPARE(about.Label2->text(), QStringLiteral("Quillmoret 1.5"));
        QVERIFY(about.Text2->isReadOnly());
        QCOMPARE(about.Command2->text(), QStringLiteral("О системе..."));
        QTest::mouseClick(about.Command2, Qt::LeftButton);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("General Error"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
        about.show();
        // The credits' scroll bar stands there whether or not they need it.
        QVERIFY(about.Text2->verticalScrollBar()->isVisible());
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isHidden());
        QVERIFY(!about.isLoaded());
    }
};

QTEST_MAIN(TestSupport)
#include "test_support.moc"
