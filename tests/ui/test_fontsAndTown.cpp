// The font mapping and the town windows' shared look.
#include "gameFixture.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/townWindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

namespace {

const TownLayout SampleLayout{
    "frmSample",
    4800,
    3600,
    {"lblHeading", u"Магазин", 600, 120, 3000, 495, QColor(255, 255, 0), WinFont::Verdana, 18,
     true},
    30,
    {
        {"cmdBread", u"Хлеб - $5", 480, 960, 2400, 255, QColor(192, 255, 255), WinFont::Tahoma, 10,
         true, true},
        {"lblNote", u"Цены без скидок", 480, 1440, 2400, 255, QColor(192, 255, 192)},
    },
    {"cmdBack", u"Назад", 480, 3120, 1200, 255, QColor(255, 192, 192), WinFont::Tahoma, 10, true,
     true},
};

} // namespace

class TestFontsAndTown : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_backend = &scripted();
        InstallGameFonts();
    }

    void everyFamilyHoldsCyrillic_data() {
        QTest::addColumn<int>("font");
        QTest::newRow("Tahoma") << int(WinFont::Tahoma);
        QTest::newRow("Verdana") << int(WinFont::Verdana);
        QTest::newRow("Arial") << int(WinFont::Arial);
        QTest::newRow("MS Sans Serif") << int(WinFont::MsSansSerif);
        QTest::newRow("Times New Roman") << int(WinFont::TimesNewRoman);
    }
    void everyFamilyHoldsCyrillic() {
        QFETCH(int, font);
        const QFont chosen = GameFont(WinFont(font), 10, false);
        const QString family = QFontInfo(chosen).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family));
        QVERIFY(QFontMetrics(chosen).inFont(QChar(0x0416))); // Ж
    }

    void metricClonesAreUsedWhereInstalled() {
        // On a machine with the clone fonts the designed widths hold.
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
            QCOMPARE(QFontInfo(GameFont(WinFont::Arial, 10, false)).family(),
                     QStringLiteral("Liberation Sans"));
        if (QFontDatabase::families().contains(QStringLiteral("Tahoma")))
            QCOMPARE(QFontInfo(GameFont(WinFont::Tahoma, 8, false)).family(),
                     QStringLiteral("Tahoma"));
        if (QFontDatabase::families().contains(QStringLiteral("Liberation Serif")))
            QCOMPARE(QFontInfo(GameFont(WinFont::TimesNewRoman, 8, false)).family(),
                     QStringLiteral("Liberation Serif"));
    }

    void townWindowLook() {
        TownWindow window(SampleLayout, nullptr);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), QSize(320, 240));
        QLabel* heading = window.text(QStringLiteral("lblHeading"));
        auto* shadow = window.findChild<QLabel*>(QStringLiteral("lblHeadingShadow"));
        QVERIFY(heading && shadow);
        QCOMPARE(heading->text(), shadow->text());
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(255, 255, 0));
        QCOMPARE(shadow->pos(), heading->pos() + QPoint(2, 2));
        // The coloured copy is drawn over the shadow.
        const QObjectList order = window.background()->children();
        QVERIFY(order.indexOf(shadow) < order.indexOf(heading));
        QCOMPARE(window.text(QStringLiteral("cmdBread"))->geometry(), QRect(32, 64, 160, 17));
    }

    void itemsAnswerClicksAndBackHides() {
        TownWindow window(SampleLayout, nullptr);
        window.setPicture(QImage(320, 240, QImage::Format_RGB32));
        QStringList clicked;
        window.onItemClicked = [&](const QString& name) { clicked << name; };
        m_backend->onModal([&](QWidget&) {
            QTest::mouseClick(window.text(QStringLiteral("lblNote")), Qt::LeftButton);
            QTest::mouseClick(window.text(QStringLiteral("cmdBread")), Qt::LeftButton);
            QTest::mouseClick(window.text(QStringLiteral("cmdBack")), Qt::LeftButton);
            QVERIFY(window.isHidden());
        });
        window.ensureLoaded();
        m_backend->showModal(&window);
        QCOMPARE(clicked, QStringList{"cmdBread"});
    }

private:
    ScriptedBackend* m_backend = nullptr;
};

QTEST_MAIN(TestFontsAndTown)
#include "test_fontsAndTown.moc"
