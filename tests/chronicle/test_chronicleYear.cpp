// A year of play at the fastest speed on the virtual clock, then the
// chronicle window as the player opens it: its chart and its log are saved as
// PNG files beside the other screenshots (at 100 % and, run again with
// QT_SCALE_FACTOR=2, at 200 %) and checked for what the player must see.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleChart.h"
#include "chronicle/frmChronicle.h"
#include "chronicle/lives.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "events/events.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "ui/fonts.h"

#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString shotPath(const QString& name, qreal ratio) {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + (ratio > 1 ? "-200.png" : "-100.png"));
}

// How many pixels of the picture have exactly the colour.
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

} // namespace

class TestChronicleYear : public GameTest {
    Q_OBJECT
public:
    TestChronicleYear() : GameTest(From::ProgramStart) {}

protected:
    void setUp() override {
        // The lives of this run alone, whichever scale it runs at.
        m_data = ownDataFolder();
    }

private:
    std::unique_ptr<QTemporaryDir> m_data;
private slots:
    void initTestCase() { InstallGameFonts(); }

    void yearOfPlayInTheWindow() {
        startGame(QStringLiteral("Вася"), 1);
        Form<frmMain>().stopClock();
        SetWork(3);
        SetGameSpeed(60);
        // The player goes to work and, every hour that a value runs low, to
        // the shop, the hospital or out for fun.
        static const auto care = [] {
            if (Game().EatLevel < 20)
                AddToValue(PlayerValue::EatLevel, 50);
            if (Game().Health < 20)
                AddToValue(PlayerValue::Health, 50);
            if (Game().Happy < 10)
                AddToValue(PlayerValue::Happy, 60);
        };
        TickHooks().hourly = [] {
            care();
            HourlyEvents();
        };
        TickHooks().daily = [] {
            care();
            DailyEvents();
        };
        const quint64 generation = GameGeneration();
        Form<frmMain>().startClock();
        scripted().advance(qint64(365) * 24 * 250);
        QCOMPARE(GameGeneration(), generation); // the player lived through the year

        // What the player sees, taken while the window is open and checked
        // once it is closed.
        qreal ratio = 1;
        QSize size;
        std::vector<DaySample> shown;
        QImage chart;
        QImage log;
        int logLines = 0;
        scripted().onModal([&](QWidget& window) {
            auto& chronicle = static_cast<frmChronicle&>(window);
            ratio = chronicle.devicePixelRatioF();
            size = chronicle.size();
            shown.assign(chronicle.chart->shownSamples().begin(),
                         chronicle.chart->shownSamples().end());
            chart = chronicle.grab().toImage();
            chronicle.tabs->setCurrentIndex(1);
            logLines = chronicle.lstLog->count();
            log = chronicle.grab().toImage();
            chronicle.hide();
        });
        mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Летопись..."))->trigger();
        QVERIFY(chart.save(shotPath("chronicle-year", ratio)));
        QVERIFY(log.save(shotPath("chronicle-year-log", ratio)));

        // The last year: from a year before today's date through today's.
        QVERIFY(shown.size() >= 360);
        QCOMPARE(shown.back().date, Game().GameDate);
        QVERIFY(shown.front().date > Game().GameDate.addYears(-1).addDays(-1));
        // Drawn at the screen's own density, each of the five lines in its colour.
        QCOMPARE(chart.size(), size * ratio);
        for (const QColor& colour : {QColor(240, 228, 66), QColor(230, 159, 0), QColor(0, 178, 130),
                                     QColor(204, 121, 167), QColor(86, 180, 233)})
            QVERIFY2(pixelsOf(chart, colour) > 50 * ratio, qPrintable(colour.name()));
        QVERIFY(logLines > 0);

        // Then the player dies, begins again, and finds the year's life among
        // the lives before.
        const QDate died = Game().GameDate;
        Form<frmMain>().stopClock();
        WireGame();
        scriptNameDialog(QStringLiteral("Петя"));
        SetHealth(HealthDeathLimit);
        QCOMPARE(Game().PlayerName, QStringLiteral("Петя"));
        QStringList life;
        QImage lives;
        scripted().onModal([&](QWidget& window) {
            auto& chronicle = static_cast<frmChronicle&>(window);
            chronicle.tabs->setCurrentIndex(2);
            if (chronicle.grdLives->rowCount() > 0)
                for (int column = 0; column < chronicle.grdLives->columnCount(); ++column)
                    life << chronicle.grdLives->item(0, column)->text();
            lives = chronicle.grab().toImage();
            chronicle.hide();
        });
        mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Летопись..."))->trigger();
        QVERIFY(lives.save(shotPath("chronicle-year-lives", ratio)));
        QCOMPARE(life.size(), 8);
        QCOMPARE(life[0], QStringLiteral("Вася"));
        QCOMPARE(life[1], QStringLiteral("Нормальный"));
        QCOMPARE(life[2], QStringLiteral("01.01.2001"));
        QCOMPARE(life[3], died.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(life[5], LifeEndName(LifeEnd::Health));
        QCOMPARE(life[7], QStringLiteral("Инженер"));
        QVERIFY(scriptUsedUp());
        QCOMPARE(errorReports(), 0);
    }
};

QTEST_MAIN(TestChronicleYear)
#include "test_chronicleYear.moc"
