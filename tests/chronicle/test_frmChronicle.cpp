// The chronicle window: the chart, its ranges, readout and description, the
// log as it grows, the lives before, and the window's keys and buttons.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleChart.h"
#include "chronicle/chronicleControls.h"
#include "chronicle/chronicleCsv.h"
#include "chronicle/frmChronicle.h"
#include "chronicle/lives.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "gameFixture.h"
#include "places/jobs.h"
#include "ui/language.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Builds a sample as it is taken at midnight. The four percentages after the money are mood,
// satiety, health and education, in that order: sample(date, -20, -60, -30, -45, 41) reads out as
// mood -60%, satiety -30%, health -45%, education 41%. They share one type, so a swapped pair
// would still compile.
DaySample sample(const QDate& date, qint32 money, qint16 happy, qint16 eat, qint16 health,
                 qint16 education) {
    return {date, QTime(0, 0), money, happy, eat, health, education};
}

// A sample a day from the first date through the last, the values moving
// with the day's number so that each day differs from the next.
void fillDays(const QDate& first, const QDate& last) {
    // Days are appended, not replaced, so a test can put a sample of its own in first, as
    // rangesChooseTheirDays does. Samples must stay in date order, so the first date has to follow
    // whatever is already there.
    auto& days = Chronicle().days;
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        // The number counts from 0 at the first date. The percentages wrap round (mood is 50 on
        // day 0, falls to -9 on day 59 and is 50 again on day 60), while the money drops by 3 a
        // day without wrapping, so it tells apart days whose percentages agree. It turns negative
        // on day 34: 100 - 102 = -2.
        const auto day = qint16(first.daysTo(date));
        days.push_back(sample(date, 100 - 3 * day, qint16(50 - day % 60), qint16(40 - day % 30),
                              qint16(70 - day % 50), qint16(day % 100)));
    }
}

// The kind follows from the title: without one the entry is a line of the message ticker, with one
// it is a message box. The title is the last argument here but comes before the text in the entry
// itself.
LogEntry entry(const QDate& date, const QTime& time, const QString& text,
               const QString& title = {}) {
    return {date, time, title.isEmpty() ? LogKind::MessageLine : LogKind::MessageBox, title, text};
}

// Keys reach a window only once it is the active one.
bool activate(QWidget& window) {
    // The window system may activate a window some time after it is asked to, so this waits for
    // it. On a timeout the result is false, and callers wrap the call in QVERIFY so that no key is
    // sent to a window that can't take it.
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Runs the check while the window is open over the main window, then closes it.
void whileOpen(const std::function<void(frmChronicle&)>& check) {
    // The handler is set up before the menu item is triggered, because the window is modal and the
    // trigger gives no later chance to act on it. A QVERIFY or QCOMPARE that fails inside the
    // check leaves the check alone: control comes back here, the window is still closed, and the
    // calling test runs on with the failure recorded.
    scripted().onModal([check](QWidget& window) {
        auto& chronicle = static_cast<frmChronicle&>(window);
        // Looked up before the check runs, so the button is at hand for closing whatever page or
        // state the check leaves behind.
        auto* const cmdClose = chronicleControl<QPushButton>(chronicle, "cmdClose");
        check(chronicle);
        // A check may have closed the window itself; a click on the button of a hidden window
        // would then test nothing.
        if (!chronicle.isHidden())
            QTest::mouseClick(cmdClose, Qt::LeftButton);
    });
    // By the time this returns, the handler has run and the window is closed, so tests can look at
    // flags, files and scripted dialogs straight after whileOpen.
    mainMenuItem(spokenDesign("&Игра"), spokenDesign("&Летопись..."))->trigger();
}

// The lines in row order, as plain strings, so that one QCOMPARE covers both the number of rows
// and their texts.
QStringList listed(const QListWidget& list) {
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}

// A file that ends in a newline yields an empty last string, which the expected lists spell out as
// a final "". A file that can't be opened yields an empty list, which differs from those and so
// fails the comparison. The file is read without text translation, so a carriage return would stay
// in the line.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Each cell of the row must have been given an item: QTableWidget returns null for a cell that was
// never set, and the text is read without a check.
QStringList tableRow(const QTableWidget& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.item(row, column)->text();
    return cells;
}

} // namespace

// Each test fills the one global chronicle or the lives file, opens the window through the Game
// menu with whileOpen, and looks at the controls by their object names. Changes made while the
// window is open go into the same chronicle, followed by ChronicleChanged(), which is what makes
// the window catch up.
class TestFrmChronicle : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_data;

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so rows can't see one another's samples, log entries or lives.
    void init() {
        resetGame();
        // Lives of each test's own, in a folder that no other run shares.
        m_data = ownDataFolder();
        // The order matters: the data folder is in place before the game starts, and the chronicle
        // is emptied after it. Were it emptied earlier, anything recorded by the start would upset
        // the counts that the tests compare, and emptyChronicleSaysSo needs a chronicle with no
        // samples at all.
        startStoppedGame();
        // An empty chronicle for each test to fill, with the game still
        // recording into it.
        Chronicle() = LifeChronicle();
    }

    void menuItemEndsTheGameMenuWithItsOwnKey() {
        QMenu* play = menuNamed(QStringLiteral("Игра"));
        QVERIFY(play);
        const QList<QAction*> items = play->actions();
        // Guards the index below: with fewer than two items, size - 2 would be out of range.
        QVERIFY(items.size() >= 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(spokenText(items.last()), QStringLiteral("Летопись..."));
        QCOMPARE(items.last()->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        // The "Файл" menu's commands have keys of their own now; Ctrl+L is
        // this item's alone.
        for (QAction* title : Form<frmMain>().menuBar()->actions())
            for (QAction* item : title->menu()->actions())
                if (item != items.last())
                    QVERIFY2(item->shortcut() != items.last()->shortcut(),
                             qPrintable(spokenText(item)));

        // The key opens the window from the main window, and neither pauses
        // nor asks for a cheat.
        frmMain& main = Form<frmMain>();
        // Shortcuts work in the active window alone, so the main window is shown and activated
        // before the key is sent.
        main.show();
        QVERIFY(activate(main));
        // Set up before the key, since the key press opens the window and doesn't return until the
        // window is gone. Hiding it is enough to end it.
        scripted().onModal([](QWidget& window) { window.hide(); });
        QTest::keyClick(&main, Qt::Key_L, Qt::ControlModifier);
        // The whole list is compared, so the key must open this one window and nothing beside it;
        // the empty list of inputs below shows that no text was asked for.
        QCOMPARE(scripted().modalsShown, QStringList({"frmChronicle"}));
        QVERIFY(scripted().inputs.isEmpty());
        QVERIFY(scriptUsedUp());
    }

    void windowShowsChartLogAndLives() {
        // Eighteen months, 546 samples, so that the default range has something to leave out: the
        // chart must show 365 of them.
        fillDays(QDate(1998, 1, 1), QDate(1999, 6, 30));
        Chronicle().log.push_back(entry(QDate(1998, 1, 2), QTime(8, 0), "Вы нашли на улице $5"));
        Chronicle().log.push_back(
            entry(QDate(1998, 2, 1), QTime(0, 0), "Вам начислена зарплата", "Зарплата"));
        // The numbers are those stored with a life: difficulty 0 is shown as "Сложный" and 2 as
        // "Простой", job 3 as "Инженер" and 12 as "Босс hack-фирмы". The day counts fit the dates:
        // 1 January to 1 March 1990 is 31 + 28 = 59, and the four years from 1991 hold one leap
        // day, 4 * 365 + 1 = 1461.
        QVERIFY(AppendLife(
            {"Вася", 0, QDate(1990, 1, 1), QDate(1990, 3, 1), 59, LifeEnd::Health, 1500, 3}));
        QVERIFY(AppendLife({"Петя", 2, QDate(1991, 1, 1), QDate(1995, 1, 1), 1461, LifeEnd::Victory,
                            2000000, 12}));
        // The checks live inside the handler, so if the window never opened none of them would run
        // and the test would pass. The flag turns that case into a failure.
        bool opened = false;
        whileOpen([&](frmChronicle& window) {
            auto* const cboRange = chronicleControl<QComboBox>(window, "cboRange");
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            auto* const lstLog = chronicleControl<QListWidget>(window, "lstLog");
            auto* const lblDropped = chronicleControl<QLabel>(window, "lblDropped");
            auto* const grdLives = chronicleControl<QTableWidget>(window, "grdLives");
            auto* const lblLivesProblem = chronicleControl<QLabel>(window, "lblLivesProblem");
            opened = true;
            QCOMPARE(window.windowTitle(), QStringLiteral("Летопись"));
            QVERIFY(window.isVisible());
            // The last year by default: 1 July 1998 to 30 June 1999.
            QCOMPARE(cboRange->currentText(), QStringLiteral("Последний год"));
            // The year ends with the newest sample and leaves out the same date a year before: 184
            // days from July to December and 181 from January to June make 365.
            QCOMPARE(int(chart->shownSamples().size()), 365);
            QCOMPARE(chart->shownSamples().front().date, QDate(1998, 7, 1));
            // Before the player points at a day, the readout gives the newest sample.
            QCOMPARE(lblReadout->text(), SampleReadout(Chronicle().days.back()));
            // The two entries show both forms of a line: a ticker message follows the clock text
            // directly, while a message box puts its title and a colon before the text.
            QCOMPARE(listed(*lstLog),
                     QStringList({"2 января 1998 г. - 08:00   Вы нашли на улице $5",
                                  "1 февраля 1998 г. - 00:00   Зарплата: Вам начислена зарплата"}));
            QVERIFY(lblDropped->isHidden());
            // Newest first, with the difficulty, the end and the job in words.
            QCOMPARE(grdLives->rowCount(), 2);
            QCOMPARE(tableRow(*grdLives, 0),
                     QStringList({"Петя", "Простой", "01.01.1991", "01.01.1995", "1461",
                                  LifeEndName(LifeEnd::Victory), "$2000000", "Босс hack-фирмы"}));
            QCOMPARE(tableRow(*grdLives, 1),
                     QStringList({"Вася", "Сложный", "01.01.1990", "01.03.1990", "59",
                                  LifeEndName(LifeEnd::Health), "$1500", "Инженер"}));
            QVERIFY(lblLivesProblem->isHidden());
        });
        QVERIFY(opened);
        QVERIFY(Form<frmChronicle>().isHidden());
        QVERIFY(scriptUsedUp());
    }

    void damagedLivesFileIsSaidInALine() {
        // The test's data folder is fresh and may lack the lives file's own folder, and opening a
        // file for writing doesn't create folders.
        QDir().mkpath(QFileInfo(LivesFilePath()).path());
        QFile file(LivesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not the lives at all\n");
        // Closed so that the bytes are on the disk before the window reads them.
        file.close();
        whileOpen([](frmChronicle& window) {
            auto* const lblLivesProblem = chronicleControl<QLabel>(window, "lblLivesProblem");
            auto* const grdLives = chronicleControl<QTableWidget>(window, "grdLives");
            QVERIFY(!lblLivesProblem->isHidden());
            QVERIFY(!lblLivesProblem->text().isEmpty());
            // No row is made up from the damaged contents: the table stays empty and the line
            // above is all that the player gets.
            QCOMPARE(grdLives->rowCount(), 0);
        });
    }

    void rangesChooseTheirDays_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("count");
        // The samples run from 10 May 1997 to 31 March 1999, after the start's own.
        QTest::newRow("last month") << int(ChartRange::Month) << QDate(1999, 3, 1) << 31;
        // From 31 March 1999 a year back is 31 March 1998; that day is left out, so the range
        // opens on 1 April and holds 365 samples rather than 366.
        QTest::newRow("last year") << int(ChartRange::Year) << QDate(1998, 4, 1) << 365;
        // One sample from the start at noon on 10 May, then one for each midnight from 11 May 1997
        // to 31 March 1999, which are 690: 691 together.
        QTest::newRow("whole life, with the start's sample")
            << int(ChartRange::Life) << QDate(1997, 5, 10) << 691;
    }
    void rangesChooseTheirDays() {
        QFETCH(int, range);
        QFETCH(QDate, first);
        QFETCH(int, count);
        // The start of the life at noon, then the day samples from its midnight on.
        Chronicle().days.push_back({QDate(1997, 5, 10), QTime(12, 0), 200, 0, 0, 0, 0});
        // The first midnight after a start on 10 May belongs to 11 May, so the daily samples begin
        // there and the start's date appears once.
        fillDays(QDate(1997, 5, 11), QDate(1999, 3, 31));
        whileOpen([&](frmChronicle& window) {
            auto* const cboRange = chronicleControl<QComboBox>(window, "cboRange");
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            // The range's number serves as the index in the combo box, so the box must list its
            // items in the order of ChartRange. Changing the index is all it takes for the chart
            // to pick its samples again.
            cboRange->setCurrentIndex(range);
            // A span owns nothing and merely points at samples, so it is taken after the range has
            // changed, not before.
            const std::span<const DaySample> shown = chart->shownSamples();
            QCOMPARE(int(shown.size()), count);
            QCOMPARE(shown.front().date, first);
            QCOMPARE(shown.back().date, QDate(1999, 3, 31));
        });
    }

    void readoutFollowsTheMouseAndTheArrowKeys() {
        Chronicle().days = {sample(QDate(1998, 1, 1), 50, 10, 20, 30, 40),
                            sample(QDate(1998, 1, 2), -20, -60, -30, -45, 41),
                            sample(QDate(1998, 1, 3), 1234, 100, 90, 80, 42)};
        whileOpen([](frmChronicle& window) {
            ChronicleChart& chart = *chronicleControl<ChronicleChart>(window, "chart");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            const auto readout = [lblReadout] { return lblReadout->text(); };
            QCOMPARE(readout(), QStringLiteral("3 января 1998 г. - 00:00: бюджет $1234, настроение "
                                               "100%, сытость 90%, здоровье 80%, образование 42%"));
            // Two pixels off the sample's own position: the chart has to find the sample nearest
            // to the mouse, not wait for an exact hit.
            QTest::mouseMove(&chart, QPoint(chart.xOfSample(1) + 2, chart.height() / 2));
            QCOMPARE(readout(),
                     QStringLiteral("2 января 1998 г. - 00:00: бюджет $-20, настроение "
                                    "-60%, сытость -30%, здоровье -45%, образование 41%"));
            chart.setFocus();
            // The mouse left the cursor on sample 1, so Left goes to 0; the second Left below must
            // stop there instead of running on to -1, which is the value for no sample.
            QTest::keyClick(&chart, Qt::Key_Left);
            QCOMPARE(chart.cursor(), 0);
            QVERIFY(readout().startsWith(QStringLiteral("1 января 1998 г. - 00:00: бюджет $50,")));
            QTest::keyClick(&chart, Qt::Key_Left);
            QCOMPARE(chart.cursor(), 0);
            QTest::keyClick(&chart, Qt::Key_End);
            QCOMPARE(chart.cursor(), 2);
            // Home goes to sample 0 and Right one step on to 1. That also moves the cursor away
            // from the last sample, so the mouse at the right edge below has something to change.
            QTest::keyClick(&chart, Qt::Key_Home);
            QTest::keyClick(&chart, Qt::Key_Right);
            QCOMPARE(chart.cursor(), 1);
            QTest::mouseMove(&chart, QPoint(chart.width() - 1, chart.height() / 2));
            QCOMPARE(chart.cursor(), 2);
        });
    }

    void chartTellsScreenReadersTheRangeAndValues() {
        // The mood runs 10, -60, 5, so its latest, lowest and highest are three different figures
        // taken from three different days. A description that mixed them up couldn't match, as it
        // could where the latest is also the highest.
        Chronicle().days = {sample(QDate(1998, 1, 1), 50, 10, 20, 30, 40),
                            sample(QDate(1998, 1, 2), -20, -60, -30, -45, 41),
                            sample(QDate(1998, 1, 3), 1234, 5, 90, 80, 42)};
        whileOpen([](frmChronicle& window) {
            auto* const cboRange = chronicleControl<QComboBox>(window, "cboRange");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            // All three days fall within the last month, so the range named in the description
            // changes while its dates still cover every sample.
            cboRange->setCurrentIndex(int(ChartRange::Month));
            // Returns null if Qt has no accessible interface for the widget, hence the check
            // below. The interface belongs to Qt's own cache and must not be deleted here.
            QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(
                chronicleControl<ChronicleChart>(window, "chart"));
            QVERIFY(chart);
            QCOMPARE(chart->role(), QAccessible::Chart);
            QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("График жизни"));
            // The value spoken is the readout itself, so a screen reader hears the same day and
            // figures that the label shows.
            QCOMPARE(chart->text(QAccessible::Value), lblReadout->text());
            QCOMPARE(chart->text(QAccessible::Description),
                     QStringLiteral("Промежуток: последний месяц, с 01.01.1998 по 03.01.1998. "
                                    "Бюджет: последнее $1234, наименьшее $-20, наибольшее $1234. "
                                    "Настроение: последнее 5%, наименьшее -60%, наибольшее 10%. "
                                    "Сытость: последнее 90%, наименьшее -30%, наибольшее 90%. "
                                    "Здоровье: последнее 80%, наименьшее -45%, наибольшее 80%. "
                                    "Образование: последнее 42%, наименьшее 40%, наибольшее 42%."));
            // The log is a list to a screen reader.
            QAccessibleInterface* log = QAccessible::queryAccessibleInterface(
                chronicleControl<QListWidget>(window, "lstLog"));
            QVERIFY(log);
            QCOMPARE(log->role(), QAccessible::List);
        });
    }

    void emptyChronicleSaysSo() {
        whileOpen([](frmChronicle& window) {
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            // With no samples there is no valid index, and -1 stands for that.
            QCOMPARE(chart->cursor(), -1);
            QCOMPARE(lblReadout->text(), QStringLiteral("Записей пока нет"));
            QCOMPARE(chart->accessibleDescription(),
                     QStringLiteral("Промежуток: последний год. Записей пока нет."));
            // Grabbing paints the chart, so the drawing code runs once with no samples, where
            // there is no first or last value to scale by. The picture itself isn't looked at.
            chart->grab();
        });
    }

    void logGrowingWhileOpenStaysAtTheNewest() {
        whileOpen([](frmChronicle& window) {
            auto* const tabs = chronicleControl<QTabWidget>(window, "tabs");
            QListWidget& list = *chronicleControl<QListWidget>(window, "lstLog");
            auto* const lblDropped = chronicleControl<QLabel>(window, "lblDropped");
            // The log's page is brought to the front so that the list is laid out and its scroll
            // bar has a real range; on a hidden page the positions compared below would mean
            // little.
            tabs->setCurrentIndex(1);
            // Entry 199 falls on 199 / 24 = 8 days after 1 January, at 199 % 24 = 7 o'clock: 9
            // January, 07:00. The entry added later at 08:00 that day carries on in order.
            for (int hour = 0; hour < 200; ++hour)
                Chronicle().log.push_back(entry(QDate(1998, 1, 1).addDays(hour / 24),
                                                QTime(hour % 24, 0), "Запись " + Dec(hour)));
            // Adding to the log tells the window nothing; this call does. One call must take in
            // all 200 entries at once.
            ChronicleChanged();
            QCOMPARE(list.count(), 200);
            QScrollBar& scroll = *list.verticalScrollBar();
            // Without this the next comparison would also hold for a list too short to scroll,
            // where both values are 0.
            QVERIFY(scroll.maximum() > 0);
            QCOMPARE(scroll.value(), scroll.maximum());

            // The list stands at its end here, and so must move along to keep the new line in
            // view.
            Chronicle().log.push_back(entry(QDate(1998, 1, 9), QTime(8, 0), "Ещё одна"));
            ChronicleChanged();
            QCOMPARE(list.count(), 201);
            QCOMPARE(list.item(200)->text(), QStringLiteral("9 января 1998 г. - 08:00   Ещё одна"));
            QCOMPARE(scroll.value(), scroll.maximum());

            // Scrolled up to read, the player keeps his place.
            scroll.setValue(0);
            // The list is now at the top, not at its end, so the same kind of growth must leave
            // the scroll bar where it is.
            Chronicle().log.push_back(entry(QDate(1998, 1, 9), QTime(9, 0), "И ещё"));
            ChronicleChanged();
            QCOMPARE(list.count(), 202);
            QCOMPARE(scroll.value(), 0);

            // The oldest dropped from the chronicle leave the list too, and a line says so.
            for (int dropped = 0; dropped < 2; ++dropped)
                Chronicle().log.pop_front();
            // The entries are popped by hand, so the count of those dropped has to be set by hand
            // to match. The list goes from 202 lines to 200, and its first line becomes the third
            // one recorded, "Запись 2".
            Chronicle().droppedLogEntries = 2;
            ChronicleChanged();
            QCOMPARE(list.count(), 200);
            QCOMPARE(list.item(0)->text(), LogLine(Chronicle().log.front()));
            QVERIFY(!lblDropped->isHidden());
            QCOMPARE(lblDropped->text(),
                     QStringLiteral("Более ранние записи (2) не сохранены: летопись хранит "
                                    "последние %1.")
                         .arg(MaxLogEntries));

            // A new life's chronicle is listed afresh: the life is a new one
            // by its number, which the chronicle is given as a life begins.
            Chronicle().log = {entry(QDate(2001, 1, 1), QTime(0, 0), "Новая жизнь")};
            // The number of dropped entries belongs to one life. Back at 0, it must also make the
            // line about missing entries disappear.
            Chronicle().droppedLogEntries = 0;
            ++Chronicle().life;
            ChronicleChanged();
            QCOMPARE(listed(list), QStringList({"1 января 2001 г. - 00:00   Новая жизнь"}));
            QVERIFY(lblDropped->isHidden());
        });
    }

    // Two lives may well end in the same line (the same event's message on
    // the same day): the list tells them apart by the life, not by its text.
    void anotherLifeEndingInTheSameLineIsListedAfresh() {
        whileOpen([](frmChronicle& window) {
            auto* const tabs = chronicleControl<QTabWidget>(window, "tabs");
            auto* const lstLog = chronicleControl<QListWidget>(window, "lstLog");
            tabs->setCurrentIndex(1);
            Chronicle().life = 1;
            Chronicle().log = {entry(QDate(2001, 1, 1), QTime(9, 0), "Первая жизнь"),
                               entry(QDate(2001, 1, 2), QTime(9, 0), "Выговор от босса")};
            ChronicleChanged();
            QCOMPARE(lstLog->count(), 2);

            Chronicle().life = 2;
            // Same number of entries and same last line as before; the first line and the life's
            // number are what differ. A list that compared counts or its last line would keep
            // "Первая жизнь".
            Chronicle().log = {entry(QDate(2001, 1, 1), QTime(9, 0), "Вторая жизнь"),
                               entry(QDate(2001, 1, 2), QTime(9, 0), "Выговор от босса")};
            ChronicleChanged();
            QCOMPARE(listed(*lstLog), QStringList({"1 января 2001 г. - 09:00   Вторая жизнь",
                                                   "2 января 2001 г. - 09:00   Выговор от босса"}));

            // The same life growing keeps what is listed and adds the new line.
            QListWidgetItem* first = lstLog->item(0);
            Chronicle().log.push_back(entry(QDate(2001, 1, 3), QTime(9, 0), "Премия"));
            ChronicleChanged();
            QCOMPARE(lstLog->count(), 3);
            // The very same item object, not just an equal text: the list was added to and not
            // rebuilt, which is also what lets a selection and scroll position survive.
            QCOMPARE(lstLog->item(0), first);
        });
    }

    void chartGrowsWithTheDaysWhileOpen() {
        // The game was started stopped, so the speed is set first and the clock then started;
        // without this no time would pass while the window is open.
        SetGameSpeed(60);
        Form<frmMain>().startClock();
        whileOpen([](frmChronicle& window) {
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            // Kept as a number, because the samples behind a span can move as days are added; the
            // span itself is taken afresh after the clock has advanced.
            const auto before = chart->shownSamples().size();
            // Two game days at the fastest speed, the window open all along.
            scripted().advance(2 * 24 * 250);
            // Opening the window must not have stopped the clock, or the advance above would have
            // brought no days.
            QVERIFY(Form<frmMain>().clockRunning());
            const std::span<const DaySample> shown = chart->shownSamples();
            QVERIFY(shown.size() >= before + 2);
            QCOMPARE(shown.back().date, Game().GameDate);
            QCOMPARE(lblReadout->text(), SampleReadout(shown.back()));
        });
    }

    void chosenDayStaysChosenAsTheLifeGrows() {
        fillDays(QDate(1998, 1, 1), QDate(1998, 2, 15));
        whileOpen([](frmChronicle& window) {
            auto* const cboRange = chronicleControl<QComboBox>(window, "cboRange");
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            auto* const lblReadout = chronicleControl<QLabel>(window, "lblReadout");
            // Though the month's first day moves on.
            cboRange->setCurrentIndex(int(ChartRange::Month));
            // With 15 February the newest day, the month opens on 16 January, so index 3 is 19
            // January. Once 16 February arrives the month opens on 17 January and the same day has
            // index 2. The cursor must follow the day, not the index.
            chart->setCursor(3);
            // A copy, not a reference: adding a sample next can move the stored ones, and the
            // chosen day is still needed for the comparison.
            const DaySample chosen = chart->shownSamples()[3];
            Chronicle().days.push_back(sample(QDate(1998, 2, 16), 8, 8, 8, 8, 8));
            ChronicleChanged();
            QCOMPARE(chart->shownSamples().front().date, QDate(1998, 1, 17));
            QCOMPARE(lblReadout->text(), SampleReadout(chosen));
            // Back at the newest, the cursor follows it again.
            QTest::keyClick(chart, Qt::Key_End);
            Chronicle().days.push_back(sample(QDate(1998, 2, 17), 9, 9, 9, 9, 9));
            ChronicleChanged();
            QCOMPARE(lblReadout->text(), SampleReadout(Chronicle().days.back()));
        });
    }

    void logCanBeCopied() {
        Chronicle().log = {entry(QDate(1998, 1, 1), QTime(1, 0), "Первая"),
                           entry(QDate(1998, 1, 1), QTime(2, 0), "Вторая"),
                           entry(QDate(1998, 1, 1), QTime(3, 0), "Третья")};
        whileOpen([](frmChronicle& window) {
            auto* const tabs = chronicleControl<QTabWidget>(window, "tabs");
            auto* const lstLog = chronicleControl<QListWidget>(window, "lstLog");
            // The list can take the keyboard focus and the key only in an active window.
            QVERIFY(activate(window));
            tabs->setCurrentIndex(1);
            lstLog->setFocus();
            // The first and third lines are selected and the second is not, so the list must allow
            // separate selections, and the copy must hold just the selected lines, in list order,
            // with one newline between them and none at the end.
            lstLog->item(0)->setSelected(true);
            lstLog->item(2)->setSelected(true);
            QTest::keyClick(lstLog, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(),
                     QStringLiteral("1 января 1998 г. - 01:00   Первая\n"
                                    "1 января 1998 г. - 03:00   Третья"));
        });
    }

    void csvButtonWritesTheChosenFile_data() {
        QTest::addColumn<QString>("file"); // in a fresh folder; empty: the player cancels
        QTest::addColumn<bool>("written");
        QTest::newRow("written") << "life.csv" << true;
        // Building the path doesn't create its folders, so opening the file for writing fails.
        // This is the case that must end in a message box.
        QTest::newRow("a folder that is not there") << "no/such/folder/life.csv" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void csvButtonWritesTheChosenFile() {
        QFETCH(QString, file);
        QFETCH(bool, written);
        QTemporaryDir folder;
        // An empty name must stay an empty path; joined to the folder it would name the folder
        // itself, which exists, and the cancelled row would look written.
        const QString path = file.isEmpty() ? QString() : QDir(folder.path()).filePath(file);
        Chronicle().days = {sample(QDate(1998, 1, 1), 50, 10, 20, 30, 40),
                            sample(QDate(1998, 1, 2), -20, -60, -30, -45, 41)};
        // Queued before the button is pressed, since the dialog is answered while it is asked. No
        // value stands for the player cancelling.
        scripted().answerSaveFile(path.isEmpty() ? std::nullopt : std::optional<QString>(path));
        whileOpen([](frmChronicle& window) {
            QTest::mouseClick(chronicleControl<QPushButton>(window, "cmdSaveCsv"), Qt::LeftButton);
        });
        // The dialog is asked for once in all three rows, the cancelled one included; there is no
        // second attempt after a failure.
        QCOMPARE(scripted().saveDialogs.size(), 1);
        QCOMPARE(scripted().saveDialogs[0].title, QStringLiteral("Сохранить как CSV"));
        QVERIFY(scripted().saveDialogs[0].suggested.endsWith(QStringLiteral(".csv")));
        QVERIFY(scripted().saveDialogs[0].filter.contains(QStringLiteral("(*.csv)")));
        // For the cancelled row the path is empty, and an empty path doesn't exist, which agrees
        // with written being false.
        QCOMPARE(QFile::exists(path), written);
        if (written) {
            QFile csv(path);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = csv.readAll().split('\n');
            // A heading and two day lines at the least, so that the indexes 1 and 2 below are
            // valid.
            QVERIFY(lines.size() >= 3);
            QVERIFY(lines[1].startsWith("1998-01-01"));
            QVERIFY(lines[2].startsWith("1998-01-02"));
        }
        // A file that could not be written is said in a box, never passed over.
        const bool failed = !path.isEmpty() && !written;
        // Three outcomes, one box: a written file and a cancelled dialog both stay silent, and
        // only the path that was given but couldn't be written is reported.
        QCOMPARE(scripted().boxes.size(), failed ? 1 : 0);
        if (failed) {
            QCOMPARE(scripted().boxes[0].title, QStringLiteral("Летопись"));
            QCOMPARE(scripted().boxes[0].text,
                     "Не удалось записать файл " + QDir::toNativeSeparators(path));
        }
        QVERIFY(scriptUsedUp());
    }

    // Each page saves what it shows, under a name of its own.
    void csvSavesWhatThePageShows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QStringList>("lines");
        // The page numbers are tab indexes. The file is plainer than the screen: dates are year
        // first and money has no dollar sign. Each expected list ends in "" for the newline after
        // the last line.
        QTest::newRow("the chart: its day samples")
            << 0 << "Летопись.csv"
            << QStringList{"Дата,Бюджет,Настроение,Сытость,Здоровье,Образование",
                           "1998-01-01,50,10,20,30,40", "1998-01-02,-20,-60,-30,-45,41", ""};
        // The second text holds a comma and quotes, so its cell is put in quotes and each quote
        // inside is doubled: "нет" becomes ""нет"". The first entry has no title, which leaves an
        // empty cell between two commas.
        QTest::newRow("the log: its entries, commas and quotes kept in their cells")
            << 1 << "События.csv"
            << QStringList{"Дата,Время,Заголовок,Текст", "1998-01-01,08:00,,Вы нашли $5",
                           "1998-01-02,00:05,Шеф,\"Сказал \"\"нет\"\", потом \"\"да\"\"\"", ""};
        // A cell that begins with "=" would be calculated by a spreadsheet, so the name =1+1 is
        // written with an apostrophe before it. The negative numbers in the chart's file need to
        // stay numbers and carry none.
        QTest::newRow("the lives before: newest first, a name never a formula")
            << 2 << "Прежние жизни.csv"
            << QStringList{"Игрок,Сложность,Начало,Конец,Дней,Как окончилась,Макс. "
                           "бюджет,Лучшая работа",
                           "'=1+1,Простой,1991-01-01,1995-01-01,1461,Победа,2000000,Босс "
                           "hack-фирмы",
                           "Вася,Сложный,1990-01-01,1990-03-01,59,выход из игры,1500,Инженер", ""};
    }
    void csvSavesWhatThePageShows() {
        QFETCH(int, page);
        QFETCH(QString, suggested);
        QFETCH(QStringList, lines);
        Chronicle().days = {sample(QDate(1998, 1, 1), 50, 10, 20, 30, 40),
                            sample(QDate(1998, 1, 2), -20, -60, -30, -45, 41)};
        Chronicle().log = {entry(QDate(1998, 1, 1), QTime(8, 0), "Вы нашли $5"),
                           entry(QDate(1998, 1, 2), QTime(0, 5),
                                 QStringLiteral("Сказал \"нет\", потом \"да\""), "Шеф")};
        // The older life is appended first, yet its line is expected last: the file follows the
        // table's order, not that of the lives file.
        QVERIFY(AppendLife(
            {"Вася", 0, QDate(1990, 1, 1), QDate(1990, 3, 1), 59, LifeEnd::Quit, 1500, 3}));
        QVERIFY(AppendLife({"=1+1", 2, QDate(1991, 1, 1), QDate(1995, 1, 1), 1461, LifeEnd::Victory,
                            2000000, 12}));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("page.csv"));
        scripted().answerSaveFile(path);
        whileOpen([page](frmChronicle& window) {
            auto* const tabs = chronicleControl<QTabWidget>(window, "tabs");
            auto* const cmdSaveCsv = chronicleControl<QPushButton>(window, "cmdSaveCsv");
            // The page is chosen before the button is pressed, because the one button serves all
            // three and goes by the page in front.
            tabs->setCurrentIndex(page);
            QTest::mouseClick(cmdSaveCsv, Qt::LeftButton);
        });
        QCOMPARE(scripted().saveDialogs.size(), 1);
        // Just the file's name is compared, as the suggestion may carry a folder that differs from
        // one machine to the next.
        QCOMPARE(QFileInfo(scripted().saveDialogs[0].suggested).fileName(), suggested);
        QCOMPARE(fileLines(path), lines);
        QVERIFY(scripted().boxes.isEmpty());
    }

    // Whatever the axis runs to, the names of the three death limits never
    // cover one another and stay inside the chart, at the window's size and
    // at its smallest; at 200 % too (the test is run at both).
    void limitCaptionsNeverOverlap_data() {
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lowest");
        QTest::newRow("the values as a game shows them") << 100 << -75;
        QTest::newRow("twice the usual percent") << 200 << -75;
        QTest::newRow("a thousand percent of education") << 1000 << -75;
        // The values are 16-bit, so 32767 is the top of what the chart can be given and -32768, in
        // the last row, the bottom. The wider the axis, the closer together in pixels the limits
        // lie, and the more their names have to be moved apart.
        QTest::newRow("the highest a value holds") << 32767 << -75;
        QTest::newRow("far below the limits as well") << 1000 << -3000;
        QTest::newRow("the whole range of a value") << 32767 << -32768;
    }
    void limitCaptionsNeverOverlap() {
        QFETCH(int, highest);
        QFETCH(int, lowest);
        // The lowest value goes in as the mood of the first day and the highest as the education
        // of the second, so both ends of the axis come from different lines. The money is left
        // ordinary.
        Chronicle().days = {sample(QDate(1998, 1, 1), 50, qint16(lowest), 20, 30, 40),
                            sample(QDate(1998, 1, 2), 60, 10, 20, 30, qint16(highest))};
        whileOpen([](frmChronicle& window) {
            ChronicleChart& chart = *chronicleControl<ChronicleChart>(window, "chart");
            // Tried at the full size, at the smallest, and narrow but tall. The list is built
            // before the loop starts, so chart.height() in the third entry is still the original
            // height and not that of an earlier resize.
            for (const QSize size : {chart.size(), chart.minimumSizeHint(),
                                     QSize(chart.minimumSizeHint().width(), chart.height())}) {
                chart.resize(size);
                // Asked for after the resize, since the places of the names depend on the chart's
                // size.
                const std::vector<QRectF> captions = chart.limitCaptions();
                QCOMPARE(captions.size(), std::size_t(3));
                for (std::size_t one = 0; one < captions.size(); ++one) {
                    QVERIFY2(QRectF(chart.rect()).contains(captions[one]),
                             qPrintable(QStringLiteral("caption %1 outside the chart").arg(one)));
                    // Starting at one + 1 compares each pair once (0 with 1, 0 with 2, 1 with 2)
                    // and never a name with itself.
                    for (std::size_t other = one + 1; other < captions.size(); ++other)
                        QVERIFY2(!captions[one].intersects(captions[other]),
                                 qPrintable(QStringLiteral("captions %1 and %2 overlap at %3x%4")
                                                .arg(one)
                                                .arg(other)
                                                .arg(size.width())
                                                .arg(size.height())));
                }
                // Paints the chart at this size as well, so the drawing code runs for each extreme
                // and not just the calculation of the places.
                chart.grab();
            }
        });
    }

    void goalsShowTheWayToVictory_data() {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QStringList>("lines");
        // Shares are cut down, not rounded: $15 of $10000 is 1.5 and gives 1, job 11 of 12 is
        // 916.6 and gives 916, a rating of 20 out of 59 is 338.9 and gives 338.
        QTest::addColumn<QList<int>>("shares"); // per mille of each bar
        // The normal difficulty's goal is $10000.
        QTest::newRow("a new game") << 15 << 0 << 0
                                    << QStringList{"Бюджет: $15\nнужно больше $10000",
                                                   "Работа: Безработный\nнужна «Босс hack-фирмы»",
                                                   "Компьютер: рейтинг 0\nнужен 59"}
                                    << QList<int>{1, 0, 0};
        // The edge of the money goal: it asks for more than $10000, so exactly $10000 must not
        // fill the bar and stops at 999. A full bar has to mean a goal that is met.
        QTest::newRow("the goal's money is not yet more than the goal")
            << 10000 << 11 << 58
            << QStringList{"Бюджет: $10000\nнужно больше $10000",
                           "Работа: Хакер\nнужна «Босс hack-фирмы»",
                           "Компьютер: рейтинг 58\nнужен 59"}
            << QList<int>{999, 916, 983};
        // A debt would make a negative share; the bar stays at 0 while the text still gives the
        // real amount.
        QTest::newRow("in debt") << -500 << 3 << 20
                                 << QStringList{"Бюджет: $-500\nнужно больше $10000",
                                                "Работа: Инженер\nнужна «Босс hack-фирмы»",
                                                "Компьютер: рейтинг 20\nнужен 59"}
                                 << QList<int>{0, 250, 338};
        // One dollar over is enough. All three lines change their wording here, from what is
        // needed to the goal being reached, and all three bars are full.
        QTest::newRow("every goal met") << 10001 << 12 << 59
                                        << QStringList{"Бюджет: $10001\nбольше $10000, цель взята",
                                                       "Работа: Босс hack-фирмы\nвыше некуда",
                                                       "Компьютер: рейтинг 59\nлучше не бывает"}
                                        << QList<int>{1000, 1000, 1000};
    }
    void goalsShowTheWayToVictory() {
        QFETCH(int, money);
        QFETCH(int, job);
        QFETCH(int, rating);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, shares);
        // The clock is stopped: the goals met at once are no victory yet.
        TickHooks().rating = [rating] { return qint16(rating); };
        whileOpen([&](frmChronicle& window) {
            auto* const lblGoalMoney = chronicleControl<QLabel>(window, "lblGoalMoney");
            auto* const lblGoalJob = chronicleControl<QLabel>(window, "lblGoalJob");
            auto* const lblGoalComputer = chronicleControl<QLabel>(window, "lblGoalComputer");
            auto* const prgGoalMoney = chronicleControl<QProgressBar>(window, "prgGoalMoney");
            auto* const prgGoalJob = chronicleControl<QProgressBar>(window, "prgGoalJob");
            auto* const prgGoalComputer = chronicleControl<QProgressBar>(window, "prgGoalComputer");
            auto* const chart = chronicleControl<ChronicleChart>(window, "chart");
            // Changed while the window is open, as a wage or a purchase does.
            SetWork(qint16(job));
            // There is no call to ChronicleChanged() here: setting the job and the money must by
            // itself bring the open window's lines and bars up to date.
            SetMoney(money);
            const QStringList shown = {lblGoalMoney->text(), lblGoalJob->text(),
                                       lblGoalComputer->text()};
            // The design's lines; in English (its fit run) worded otherwise,
            // each with the same figures and no Russian.
            if (GameLanguage() == Language::Russian) {
                QCOMPARE(shown, lines);
            } else {
                static const QRegularExpression russian(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
                // The dollar form is tried first, so "$-500" is taken as one figure, sign
                // included; a bare number such as a rating matches the second half.
                static const QRegularExpression figure(QStringLiteral("\\$-?\\d+|\\d+"));
                for (int line = 0; line < 3; ++line) {
                    QVERIFY2(!shown[line].contains(russian), qPrintable(shown[line]));
                    // The figures are taken from the Russian line and looked for in the one shown.
                    // The job lines hold no digits, so for them this loop does nothing and the
                    // check above is the whole test.
                    for (const QRegularExpressionMatch& number : figure.globalMatch(lines[line]))
                        QVERIFY2(shown[line].contains(number.captured()), qPrintable(shown[line]));
                }
            }
            const QProgressBar* bars[] = {prgGoalMoney, prgGoalJob, prgGoalComputer};
            for (int bar = 0; bar < 3; ++bar) {
                // The maximum of 1000 is what makes a bar's value a share per mille; with another
                // maximum the values below would mean something else.
                QCOMPARE(bars[bar]->maximum(), 1000);
                QCOMPARE(bars[bar]->value(), shares[bar]);
            }
            // Beside the chart, to its right.
            QVERIFY(lblGoalMoney->mapTo(&window, QPoint(0, 0)).x() >=
                    chart->mapTo(&window, QPoint(chart->width(), 0)).x());
        });
    }

    void windowClosesWithEscAndItsButton_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Закрыть") << false;
    }
    void windowClosesWithEscAndItsButton() {
        QFETCH(bool, escape);
        // Not done through whileOpen, which presses the close button itself after the check and
        // would so hide an Esc that does nothing.
        scripted().onModal([escape](QWidget& window) {
            auto& chronicle = static_cast<frmChronicle&>(window);
            auto* const cmdClose = chronicleControl<QPushButton>(chronicle, "cmdClose");
            auto* const chart = chronicleControl<ChronicleChart>(chronicle, "chart");
            QCOMPARE(cmdClose->text(), QStringLiteral("Закрыть"));
            // Esc is sent to the chart, not to the window, so it also has to get past a control
            // that handles keys of its own.
            if (escape)
                QTest::keyClick(chart, Qt::Key_Escape);
            else
                QTest::mouseClick(cmdClose, Qt::LeftButton);
        });
        OpenChronicle();
        QVERIFY(Form<frmChronicle>().isHidden());
        QVERIFY(scriptUsedUp());
    }

    void everyControlIsReachedWithTab() {
        whileOpen([](frmChronicle& window) {
            auto* const tabs = chronicleControl<QTabWidget>(window, "tabs");
            auto* const cmdSaveCsv = chronicleControl<QPushButton>(window, "cmdSaveCsv");
            auto* const cmdClose = chronicleControl<QPushButton>(window, "cmdClose");
            // Without an active window there is no focus widget, and the loop below sends its keys
            // to just that.
            QVERIFY(activate(window));
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QList<QWidget*> expected;
                // Visible to the window leaves out the controls on the other pages. A control with
                // a focus proxy hands the focus on to another widget and would never hold it
                // itself, and a disabled one is skipped by Tab.
                for (QWidget* child : window.findChildren<QWidget*>())
                    if (child->isVisibleTo(&window) && (child->focusPolicy() & Qt::TabFocus) &&
                        !child->focusProxy() && child->isEnabled())
                        expected << child;
                // Makes sure that the filter above found the controls common to all pages; an
                // empty list would let the test pass without checking anything.
                QVERIFY(expected.contains(cmdSaveCsv));
                QVERIFY(expected.contains(cmdClose));
                cmdClose->setFocus();
                QSet<QWidget*> reached;
                // Twice as many steps as controls leaves room for other stops on the way. The
                // start itself isn't recorded, so the close button counts as reached only if Tab
                // comes round to it again.
                for (int step = 0; step < 2 * int(expected.size()); ++step) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    reached << QApplication::focusWidget();
                }
                // Every expected control must have been reached; further stops are allowed, and
                // the order isn't checked. The object name in the message tells which one was
                // missed.
                for (QWidget* control : expected)
                    QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
            }
        });
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFrmChronicle)
#include "test_frmChronicle.moc"
