// The game on a screen of two device pixels per pixel: run with QT_SCALE_FACTOR=2.
#include "fontRows.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

class TestHighDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Without the doubled screen every check below would pass for nothing.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        InstallGameFonts();
    }

    void everyFamilyIsAnOutlineFont_data() { addEveryFontRow(); }
    void everyFamilyIsAnOutlineFont() {
        QFETCH(int, font);
        const QString family = QFontInfo(GameFont(WinFont(font), 8, false)).family();
        QVERIFY2(QFontDatabase::isSmoothlyScalable(family), qPrintable(family));
    }
};

QTEST_MAIN(TestHighDensity)
#include "test_highDensity.moc"
