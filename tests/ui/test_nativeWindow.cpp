// The display platform a session gets, and the titles as X11's WM_NAME
// carries them in any locale.
#include "ui/displayText.h"

#include <QTest>

// Both functions under test take plain values and return plain values, so every session and title
// can be tried without a display.
class TestNativeWindow : public QObject {
    Q_OBJECT
private slots:
    void displayPlatform_data() {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<bool>("x11");
        QTest::addColumn<QByteArray>("expected");
        // The one combination that yields a platform list: Qt tries xcb first and wayland if that
        // fails. An empty result in the other rows names no platform.
        QTest::newRow("Wayland with XWayland goes through X11")
            << false << true << true << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone is native") << false << true << false << QByteArray();
        QTest::newRow("X11 alone is the toolkit's") << false << false << true << QByteArray();
        QTest::newRow("the player's choice stands on Wayland with XWayland")
            << true << true << true << QByteArray();
        QTest::newRow("no session is the toolkit's") << false << false << false << QByteArray();
    }
    void displayPlatform() {
        QFETCH(bool, chosen);
        QFETCH(bool, wayland);
        QFETCH(bool, x11);
        QFETCH(QByteArray, expected);
        QCOMPARE(DisplayPlatformFor(chosen, wayland, x11), expected);
    }

    void legacyTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray("STRING") << QByteArray();
        QTest::newRow("ASCII") << QStringLiteral("Tarnovel Quillmoret 1.5 - Tester")
                               << QByteArray("STRING")
                               << QByteArray("Tarnovel Quillmoret 1.5 - Tester");
        QTest::newRow("Latin-1 in its own bytes")
            << QStringLiteral("Fran\u00e7ois") << QByteArray("STRING") << QByteArray("Fran\xe7ois");
        // The escape ESC - L designates the right half of ISO 8859-5, where И (U+0418) is byte B8.
        // The space stays plain ASCII and needs no further escape.
        QTest::newRow("Cyrillic in ISO 8859-5")
            << QStringLiteral("Имя игрока") << QByteArray("COMPOUND_TEXT")
            << QByteArray("\x1b-L\xb8\xdc\xef \xd8\xd3\xe0\xde\xda\xd0");
        // Ё and ё follow the same offset as the other letters (U+0401 to A1, U+0451 to F1), but
        // the numero sign U+2116 has its own place at F0.
        QTest::newRow("Ё, ё and the numero sign")
            << QStringLiteral("Ёё\u2116") << QByteArray("COMPOUND_TEXT")
            << QByteArray("\x1b-L\xa1\xf1\xf0");
        // Я is CF under ISO 8859-5, which has no é, so ESC - A switches to Latin-1 before E9.
        QTest::newRow("Latin-1 after Cyrillic designates Latin-1 again")
            << QStringLiteral("Я\u00e9") << QByteArray("COMPOUND_TEXT")
            << QByteArray("\x1b-L\xcf\x1b-A\xe9");
        // The emoji is a surrogate pair, two units in a QString, yet gives one question mark. The
        // type is COMPOUND_TEXT although the resulting bytes are all ASCII.
        QTest::newRow("what neither holds is a question mark")
            << QStringLiteral("a\u20acb\U0001F600") << QByteArray("COMPOUND_TEXT")
            << QByteArray("a?b?");
        QTest::newRow("control characters are not carried")
            << QStringLiteral("a\u0001b") << QByteArray("COMPOUND_TEXT") << QByteArray("a?b");
    }
    void legacyTitle() {
        QFETCH(QString, title);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, bytes);
        const LegacyTitle legacy = LegacyTitleOf(title);
        // The type is checked with the bytes because it tells a reader how to decode them.
        QCOMPARE(legacy.type, type);
        QCOMPARE(legacy.bytes, bytes);
    }
};

QTEST_GUILESS_MAIN(TestNativeWindow)
#include "test_nativeWindow.moc"
