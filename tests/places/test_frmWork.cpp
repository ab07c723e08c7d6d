// The employment centre's window: its look, how it opens, and its jobs.
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmWork.h"
#include "tableControls.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QMenuBar>

// Checks the employment centre's window as the player meets it: its texts and places, the two ways
// of opening it, and what a click on a job does. The jobs are an array of labels named cmdWork
// with an index, found by name and index. Opening is modal, so each test that opens the window
// registers its handler first, and the handler has to close the window before the opening call
// returns. The job rules themselves only appear here through their effect on the window and the
// main label.
class TestFrmWork : public GameTest {
    Q_OBJECT
public:
    TestFrmWork() : GameTest(From::StoppedGame) {}

private slots:
    void windowLook() {
        frmWork& window = Form<frmWork>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Работа"));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.size(), TwipsSize(5775, 3375));
        QVERIFY(!window.background()->picture().isNull());
        QCOMPARE(control<QLabel>(window, "Label3")->text(),
                 QStringLiteral("Центр занятости населения"));
        // The heading exists twice with one text, in black and in a light colour, so a change of
        // wording has to reach both labels.
        QCOMPARE(control<QLabel>(window, "Label2")->text(),
                 control<QLabel>(window, "Label3")->text());
        QCOMPARE(textColour(control<QLabel>(window, "Label2")), QColor(Qt::black));
        QCOMPARE(textColour(control<QLabel>(window, "Label3")), QColor(192, 255, 255));
        QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("Смена работы"));
        QCOMPARE(control<QLabel>(window, "Command8")->text(), QStringLiteral("Назад"));
        const QStringList captions = {"Дворник - $10",    "Сантехник -$15",
                                      "Инженер - $20",    "Мененджер - $80",
                                      "Дизайнер $95",     "Архитектор - $115",
                                      "Бухгалтер - $125", "Программист - $150",
                                      "Сисадмин - $175",  "Спец. по комп. безоп. $200",
                                      "Хакер - $540",     "Босс hakc-фирмы - $750"};
        // Index 0 stands for job level 1, so index i belongs to level i + 1.
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(control<QLabel>(window, "cmdWork", int(std::size_t(i)))->text(), captions[i]);
            QCOMPARE(control<QLabel>(window, "cmdWork", int(std::size_t(i)))->objectName(),
                     QStringLiteral("cmdWork%1").arg(i));
        }
        // Only the top left corner is compared, so the width and height of 1 given to TwipsRect
        // have no meaning.
        QCOMPARE(control<QLabel>(window, "cmdWork", int(0))->pos(),
                 TwipsRect(240, 840, 1, 1).topLeft());
        QCOMPARE(control<QLabel>(window, "cmdWork", int(6))->pos(),
                 TwipsRect(2880, 720, 1, 1).topLeft());
        QCOMPARE(control<QLabel>(window, "cmdWork", int(11))->pos(),
                 TwipsRect(2880, 2640, 1, 1).topLeft());
    }

    void opensFromButtonAndMenu() {
        int opened = 0;
        auto back = [&](QWidget& window) {
            ++opened;
            QTest::mouseClick(control<QLabel>(static_cast<frmWork&>(window), "Command8"),
                              Qt::LeftButton);
        };
        scripted().onModal(back);
        QTest::mouseClick(mainButton("cmdWork"), Qt::LeftButton);
        QAction* item = mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Центр занятости"));
        QVERIFY(item);
        // The handler is registered again because each registration serves one opening; opened
        // counts both runs.
        scripted().onModal(back);
        item->trigger();
        QCOMPARE(opened, 2);
        QCOMPARE(scripted().modalsShown, QStringList({"frmWork", "frmWork"}));
    }

    void takingAJobKeepsTheWindowOpen() {
        // Education 25 is just enough for level 2 and too little for level 3, which asks for 35,
        // so one click is granted and the next refused.
        SetEducation(25);
        SetMoney(40);
        bool openAfterJob = false;
        // No job has the number -1, so this value would betray a handler that never ran.
        int workAfterRefusal = -1;
        scripted().onModal([&](QWidget& window) {
            auto& work = static_cast<frmWork&>(window);
            QTest::mouseClick(control<QLabel>(work, "cmdWork", int(1)), Qt::LeftButton);
            openAfterJob = work.isVisible();
            QTest::mouseClick(control<QLabel>(work, "cmdWork", int(2)), Qt::LeftButton);
            // The refusal must leave the job taken a moment before, so Work is still 2.
            workAfterRefusal = Game().Work;
            QTest::keyClick(&work, Qt::Key_Escape);
        });
        OpenEmployment();
        QVERIFY(openAfterJob);
        QCOMPARE(workAfterRefusal, 2);
        QCOMPARE(mainLabel("lblCurrWork")->text(), QStringLiteral("Работа: Сантехник ($15/день)"));
        QCOMPARE(Game().Money, 40);
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Нифига!"));
        QCOMPARE(scripted().boxes[0].text,
                 QStringLiteral("Поумнейте до 35% и станьте Юзером с Windows 3.1"));
        QVERIFY(Form<frmWork>().isHidden());
    }
};

QTEST_MAIN(TestFrmWork)
#include "test_frmWork.moc"
