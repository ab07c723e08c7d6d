// Paths, files, the code page, the resource pictures and the about box.
#include "gameFixture.h"
#include "gameTest.h"
#include "pictureRows.h"
#include "support/codepage.h"
#include "support/files.h"
#include "support/frmAbout.h"
#include "support/jpegPicture.h"
#include "support/storedPicture.h"
#include "support/systemInfo.h"
#include "tableControls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <turbojpeg.h>

#include <cstring>

namespace {
// The rows below are written with "\" so that one set of them serves every platform. replace()
// works in place, so it is given a copy and the caller's path stays as it was.
QString sep(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), PathSeparator());
}
} // namespace

// The functions ending in "_data" fill the rows for the function of the same name, which then runs
// once per row. The counts of scripted().boxes taken below hold only if that list is empty when a
// function or row begins.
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
        // An empty path still gains a separator, so a caller that adds a file name to the result
        // gets a path from the root. Stripping has nothing to remove and leaves it empty.
        QTest::newRow("empty") << ""
                               << "\\"
                               << "";
        // Neither function tidies up a run of separators: adding sees one at the end and adds
        // none, stripping takes off exactly one.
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

    // Each check is made from both sides: a folder is no file, a file is no folder, and a folder
    // is found with or without its closing separator.
    void fileAndFolderTests() {
        // The folder and the file in it are deleted when this object goes out of scope, also when
        // a failed check returns early.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // QTemporaryDir gives its path with "/" on every platform, while the functions under test
        // work with PathSeparator().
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
        // A lone separator is the root folder, the one path that is nothing but its closing
        // separator.
        QVERIFY(FolderExists(QString(PathSeparator())));
    }

    // The sizes can be compared because each character of the text is one QChar and takes one byte
    // in the code page. Further down, the literal with \x98 is split in two because the "b" would
    // otherwise be read as one more hexadecimal digit.
    void codePageRoundTrip() {
        const QString text = QStringLiteral("Привет, мир! Ёлка №1 — «ура»");
        const QByteArray bytes = ToCp1251(text);
        QCOMPARE(bytes.size(), text.size());
        // The round trip alone would also pass with two conversions that are wrong in matching
        // ways, so one byte is pinned to its known value. The casts keep a signed char from
        // comparing as a negative number.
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
        // The views lie one above the other in their picture: row 0 comes from (0, 200) of the
        // town and row 1 from (440 - 168, 260) = (272, 260). The same numbers serve both ratios.
        const QPoint places[] = {{0, 200}, {440 - size.width(), 260}};
        for (int row = 0; row < 2; ++row) {
            const QImage view =
                PicturePart(views, QRect(QPoint(0, row * size.height()), size)).toImage();
            // The match is exact, with no tolerance, so a change to the town's picture or to how
            // it is decoded means the views have to be cut again.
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
        QTest::newRow("the name dialog's views, kept without loss") << "NAME" << 1.0;
    }
    void pictureDecodedAheadIsThePicture() {
        QFETCH(QString, key);
        QFETCH(qreal, ratio);
        // For MAIN this gives ":/JPEGINSIDEDATA/MAINPICTURE", with "@2x" added at ratio 2.
        QFile file(QStringLiteral(":/JPEGINSIDEDATA/") + key + QStringLiteral("PICTURE") +
                   (ratio > 1.0 ? QStringLiteral("@2x") : QString()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The first four bytes tell which of the two forms the resource has, and so which reader
        // makes the expected image.
        QImage expected = bytes.startsWith("QMPX") ? ReadStoredPicture(bytes) : DecodeJpeg(bytes);
        QVERIFY(!expected.isNull());
        // The readers are given only bytes and no ratio, so it is set here by hand.
        expected.setDevicePixelRatio(ratio);
        DecodePictureAhead(key, ratio);
        const QPixmap picture = LoadJpegPicture(key, ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // A pixmap may hand its image back in the platform's own format, and images of different
        // formats never compare equal.
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected);
        // Decoding ahead again after the load must not replace the kept picture. Equal pixels
        // would not show that, but a pixmap made anew has another cacheKey().
        DecodePictureAhead(key, ratio);
        QCOMPARE(LoadJpegPicture(key, ratio).cacheKey(), picture.cacheKey());
        QVERIFY(scripted().boxes.isEmpty());
    }

    // The pictures kept without loss, the name dialog's views, the warning
    // sign and the window icon, are stored as the screen paints them: each is
    // its source picture, pixel for pixel, in the form it is shown from.
    void storedPicturesAreTheirSources_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("source");
        // The sources are read from the source tree at run time, by a path fixed when the test is
        // compiled.
        const QString sources = QStringLiteral(QUILLMORET_SOURCE_DIR "/resources/");
        for (const char* key : {"NAME", "VIRUS"}) {
            for (const char* suffix : {"", "@2x"}) {
                const QString name = QLatin1String(key) + QLatin1String(suffix);
                QTest::newRow(qPrintable(name))
                    << QStringLiteral(":/JPEGINSIDEDATA/%1PICTURE%2").arg(key, suffix)
                    << sources + QStringLiteral("pictures/") + name + QStringLiteral(".png");
            }
        }
        for (const char* size : {"16", "32", "48", "64"})
            QTest::newRow(size) << QStringLiteral(":/icons/") + QLatin1String(size)
                                << sources + QStringLiteral("icons/quillmoret-%1.png").arg(size);
    }
    void storedPicturesAreTheirSources() {
        QFETCH(QString, path);
        QFETCH(QString, source);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QImage stored = ReadStoredPicture(file.readAll());
        QImage original(source);
        QVERIFY(!original.isNull());
        // Read from a file named "@2x", it would say so; the program marks the ratio itself.
        original.setDevicePixelRatio(1);
        // Opaque sources are expected as RGB32, those with transparency as premultiplied ARGB.
        // Premultiplying rounds the colours, so the original goes through the same conversion
        // before the two are compared.
        const QImage::Format shown =
            original.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        QCOMPARE(stored.format(), shown);
        QCOMPARE(stored, original.convertToFormat(shown));
    }

    // Damaged or foreign data is no picture, and reads nothing beyond its end.
    void damagedStoredPictureIsNone_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Only the layout matters here, so the pixels are left unset. After a 16-byte header come
        // two rows of 3 × 4 = 12 bytes each.
        const QByteArray good = StorePicture(QImage(QSize(3, 2), QImage::Format_RGB32));
        // Gives a copy of the good bytes with one header number overwritten: the width at 4, the
        // height at 8 or the format at 12. The rest stays valid, so a row fails for that number
        // alone.
        auto withNumber = [&](qsizetype at, quint32 number) {
            QByteArray bytes = good;
            std::memcpy(bytes.data() + at, &number, sizeof number);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header alone") << good.left(16);
        QTest::newRow("a row short") << good.chopped(12);
        // The length has to match exactly; surplus bytes are refused like missing ones.
        QTest::newRow("a byte over") << good + '\0';
        QTest::newRow("other mark") << QByteArray("QMPY") + good.mid(4);
        QTest::newRow("no width") << withNumber(4, 0);
        // The rows would need 12 × 2^30 bytes, which is exactly 3 × 2^32, so a product kept in 32
        // bits would come out as 0.
        QTest::newRow("huge height") << withNumber(8, 0x40000000);
        // Read as a signed 32-bit number this width is -1, and four bytes per pixel no longer fit
        // in 32 bits.
        QTest::newRow("sizes overflowing") << withNumber(4, 0xFFFFFFFF);
        // Three RGB888 pixels take 9 bytes, which QImage pads to 12, the same as an RGB32 row. The
        // length cannot give this one away; the format itself has to be checked.
        QTest::newRow("other format") << withNumber(12, quint32(QImage::Format_RGB888));
        QTest::newRow("a JPEG") << QByteArray("\xFF\xD8\xFF\xE0 not really a picture");
    }
    void damagedStoredPictureIsNone() {
        QFETCH(QByteArray, bytes);
        QVERIFY(ReadStoredPicture(bytes).isNull());
    }

    // The stored picture outlives the bytes it was read from.
    void storedPictureKeepsItsRows() {
        QImage picture(QSize(4, 3), QImage::Format_ARGB32_Premultiplied);
        // fill() writes this value as it is. It is a valid premultiplied pixel because no colour
        // exceeds the alpha of 40.
        picture.fill(qRgba(10, 20, 30, 40));
        QImage read;
        {
            QByteArray bytes = StorePicture(picture);
            read = ReadStoredPicture(bytes);
            // If the image merely pointed into this buffer, it would now read zeros, and freed
            // memory after the block. An image holding its own share of the byte array passes too,
            // since fill() detaches first.
            bytes.fill('\0');
        }
        QCOMPARE(read, picture);
    }

    void missingPictureIsReported() {
        // Decoding ahead keeps quiet about a missing picture: the two boxes counted below belong
        // to the two loads.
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
        // The three channels lie far apart, so swapping red and blue would be off by 110, well
        // beyond the tolerance of 3 allowed for JPEG's losses.
        const QColor colour(200, 40, 90);
        QByteArray rgb;
        for (int i = 0; i < side * side; ++i)
            rgb.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        tjhandle encoder = tjInitCompress();
        QVERIFY(encoder);
        // A null pointer with size 0 makes tjCompress2 allocate the buffer itself, which is why it
        // is released with tjFree.
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        const int failed =
            tjCompress2(encoder, reinterpret_cast<const unsigned char*>(rgb.constData()), side,
                        side * 3, side, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0);
        // The bytes are copied out before the buffer is freed, and the result is checked only
        // after the clean-up, because a failing QCOMPARE returns at once and would leave both
        // behind.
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

    // The first bytes are those a real JPEG begins with, so the decoder has to fail on what
    // follows them and not on the signature.
    void damagedJpegGivesNoPicture() {
        QVERIFY(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 not really a picture")).isNull());
        QVERIFY(DecodeJpeg(QByteArray()).isNull());
    }

    void aboutBox() {
        frmAbout& about = Form<frmAbout>();
        QCOMPARE(about.windowTitle(), QStringLiteral("О Quillmoret 1.5"));
        QCOMPARE(about.size(), QSize(355, 316));
        QCOMPARE(control<QLabel>(about, "Label1")->text(), QStringLiteral("Tarnovel"));
        QCOMPARE(control<QLabel>(about, "Label2")->text(), QStringLiteral("Quillmoret 1.5"));
        QVERIFY(control<QPlainTextEdit>(about, "Text2")->isReadOnly());
        QCOMPARE(control<QPushButton>(about, "Command2")->text(), QStringLiteral("О системе..."));
        // The click is delivered synchronously, so the button's handler has already run when the
        // boxes are counted.
        QTest::mouseClick(control(about, "Command2"), Qt::LeftButton);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("General Error"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
        // A child widget counts as visible only once its window is shown, so the scroll bar is
        // looked at after this call.
        about.show();
        // The credits' scroll bar stands there whether or not they need it.
        QVERIFY(control<QPlainTextEdit>(about, "Text2")->verticalScrollBar()->isVisible());
        // Escape unloads the window as well as hiding it. The object itself remains, as the
        // reference is still read afterwards.
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(about.isHidden());
        QVERIFY(!about.isLoaded());
    }
};

QTEST_MAIN(TestSupport)
#include "test_support.moc"
