// The education window: its captions and disabled buttons as the state has
// them, the two toggles, what a new game keeps, and the month end's reach into
// a window that may never have been opened.
#include "events/events.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/education.h"
#include "places/frmEducation.h"
#include "tableControls.h"
#include "ui/twips.h"

#include <functional>

namespace {

// Opens the window from the main window's "Школа", lets the player act in it,
// then leaves it with "Назад".
void inEducation(const std::function<void(frmEducation&)>& act) {
    // The handler has to be registered before the click, because the click opens the window
    // modally and does not return until the window is left.
    scripted().onModal([act](QWidget& window) {
        auto& education = static_cast<frmEducation&>(window);
        act(education);
        QTest::mouseClick(education.controls().find("Command8"), Qt::LeftButton);
    });
    QTest::mouseClick(mainButton("cmdSchool"), Qt::LeftButton);
}

// A copy of what the two buttons show, taken while the window is open so that it can be compared
// after "Назад" has closed it.
struct Shown {
    QString school, courses;
    bool schoolEnabled, coursesEnabled;
};

Shown shownIn(const frmEducation& window) {
    return {control<QPushButton>(window, "Command1")->text(),
            control<QPushButton>(window, "Command2")->text(),
            control<QPushButton>(window, "Command1")->isEnabled(),
            control<QPushButton>(window, "Command2")->isEnabled()};
}

} // namespace

// Tests the window through real clicks in the main window and reads the result back from the
// buttons and the game state. Two things are kept apart throughout: the caption, which each
// refresh rewrites, and the enabled flag, which a refresh can clear but does not set again.
class TestFrmEducation : public GameTest {
    Q_OBJECT
public:
    TestFrmEducation() : GameTest(From::StoppedGame, Draws::UsedUp) {}

private slots:
    // Every test starts before the window has been created.
    void monthEndReachesAWindowNeverOpened() {
        // The test only means something while no window exists, so this is checked before
        // LifeEvents gets the chance to load one.
        QVERIFY(!detail::formInstance<frmEducation>());
        Game().Courses = True;
        // Rank 7 is one below the top: a month of courses lifts it to 8, which finishes them.
        SetStatus(7);
        SetMoney(1000);
        QueueDraw(1, 25);
        LifeEvents(True);
        QCOMPARE(Game().Status, qint16(8));
        QCOMPARE(scripted().boxes.size(), 1);
        frmEducation* window = LoadedForm<frmEducation>();
        QVERIFY(window);
        // Finishing the courses loads the window without showing it; the empty modalsShown at the
        // end confirms that the player never saw it.
        QVERIFY(window->isHidden());
        // Its refresh ran as it was loaded.
        QCOMPARE(control<QPushButton>(*window, "Command2")->text(),
                 QStringLiteral("Закончил эти курсы!"));
        QVERIFY(!control<QPushButton>(*window, "Command2")->isEnabled());
        QCOMPARE(control<QPushButton>(*window, "Command1")->text(),
                 QStringLiteral("Ходить в школу"));
        QVERIFY(control<QPushButton>(*window, "Command1")->isEnabled());
        QVERIFY(scripted().modalsShown.isEmpty());
    }

    // School is finished at education exactly 100 and the courses at rank 8, and a finished course
    // takes precedence over enrolment. With School true, education 100 gives the disabled
    // "Закончил эту школу!", while 110 still gives the enabled "Бросить эту школу".
    void captionsFollowTheState_data() {
        QTest::addColumn<bool>("school");
        QTest::addColumn<bool>("courses");
        QTest::addColumn<int>("education");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("schoolCaption");
        QTest::addColumn<bool>("schoolEnabled");
        QTest::addColumn<QString>("coursesCaption");
        QTest::addColumn<bool>("coursesEnabled");
        QTest::newRow("fresh start")
            << false << false << 20 << 1 << "Ходить в школу" << true << "Ходить на курсы" << true;
        QTest::newRow("enrolled in both") << true << true << 20 << 1 << "Бросить эту школу" << true
                                          << "Бросить эти курсы" << true;
        QTest::newRow("rank 8 ends the courses while enrolled")
            << false << true << 20 << 8 << "Ходить в школу" << true << "Закончил эти курсы!"
            << false;
        QTest::newRow("rank 8 ends the courses when not enrolled")
            << false << false << 20 << 8 << "Ходить в школу" << true << "Закончил эти курсы!"
            << false;
        QTest::newRow("education 100 ends the school")
            << true << false << 100 << 1 << "Закончил эту школу!" << false << "Ходить на курсы"
            << true;
        QTest::newRow("education 110 is not exactly 100")
            << true << false << 110 << 1 << "Бросить эту школу" << true << "Ходить на курсы"
            << true;
        QTest::newRow("both finished") << true << true << 100 << 8 << "Закончил эту школу!" << false
                                       << "Закончил эти курсы!" << false;
    }
    void captionsFollowTheState() {
        QFETCH(bool, school);
        QFETCH(bool, courses);
        QFETCH(int, education);
        QFETCH(int, status);
        QFETCH(QString, schoolCaption);
        QFETCH(bool, schoolEnabled);
        QFETCH(QString, coursesCaption);
        QFETCH(bool, coursesEnabled);
        // The whole state is set before the window opens, since these tests read what the window
        // makes of it on opening and press no toggle.
        Game().School = ToBool16(school);
        Game().Courses = ToBool16(courses);
        SetEducation(qint16(education));
        SetStatus(qint16(status));
        Shown shown{};
        inEducation([&](frmEducation& window) { shown = shownIn(window); });
        QCOMPARE(shown.school, schoolCaption);
        QCOMPARE(shown.schoolEnabled, schoolEnabled);
        QCOMPARE(shown.courses, coursesCaption);
        QCOMPARE(shown.coursesEnabled, coursesEnabled);
    }

    void togglesSwitchAndCostNothing() {
        // With no money at all, a toggle that charged or asked for a fee would show up as a
        // changed balance, a box or an enrolment that failed.
        SetMoney(0);
        QStringList captions;
        // The captions are gathered in the order of the presses: school on, courses on, school
        // off, courses off. Each is read right after its press, so it also proves that the window
        // refreshed itself.
        inEducation([&](frmEducation& window) {
            QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
            captions << control<QPushButton>(window, "Command1")->text();
            QCOMPARE(Game().School, True);
            QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
            captions << control<QPushButton>(window, "Command2")->text();
            QCOMPARE(Game().Courses, True);
            // The keyboard presses the buttons as well.
            control<QPushButton>(window, "Command1")->setFocus();
            // Space presses a focused push button in Qt, so this second press of Command1 takes
            // School back to False.
            QTest::keyClick(control<QPushButton>(window, "Command1"), Qt::Key_Space);
            captions << control<QPushButton>(window, "Command1")->text();
            QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
            captions << control<QPushButton>(window, "Command2")->text();
        });
        QCOMPARE(captions, QStringList({"Бросить эту школу", "Бросить эти курсы", "Ходить в школу",
                                        "Ходить на курсы"}));
        QCOMPARE(Game().School, False);
        QCOMPARE(Game().Courses, False);
        QCOMPARE(Game().Money, 0);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void aDisabledButtonStaysDisabled() {
        // Education 100 makes the window open with the school button already disabled, which is
        // the starting point the rest of the test needs.
        SetEducation(100);
        Shown afterToggle{}, reopened{};
        inEducation([&](frmEducation& window) {
            QVERIFY(!control<QPushButton>(window, "Command1")->isEnabled());
            // A cheat lifts education past 100; the next refresh rewrites the
            // caption but does not enable the button again.
            scripted().answerInput(QStringLiteral("TULBERANK"));
            // The key makes the main window ask for the cheat word, so the answer has to be
            // scripted before it. Education goes from 100 to 110.
            Form<frmMain>().Form_KeyPress(QLatin1Char('w'));
            QCOMPARE(Game().Education, qint16(110));
            // Toggling the courses is used here for its refresh, which rewrites the captions of
            // both buttons. As 110 is not 100 and School is off, Command1 reads "Ходить в школу"
            // while remaining disabled.
            QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
            afterToggle = shownIn(window);
        });
        // "Назад" only hid the window: opening it again shows it as it was left.
        SetEducation(90);
        inEducation([&](frmEducation& window) { reopened = shownIn(window); });
        QCOMPARE(afterToggle.school, QStringLiteral("Ходить в школу"));
        QVERIFY(!afterToggle.schoolEnabled);
        QCOMPARE(afterToggle.courses, QStringLiteral("Бросить эти курсы"));
        // Education 90 would allow school again, yet the same window object keeps its disabled
        // button across the reopening.
        QCOMPARE(reopened.school, afterToggle.school);
        QVERIFY(!reopened.schoolEnabled);
    }

    void enrolmentOutlivesTheGame() {
        // Finishing the school first gives the old window a disabled button, so that an enabled
        // one after startGame can only come from a window put back to its design state.
        SetEducation(100);
        Shown before{}, after{};
        inEducation([&](frmEducation& window) {
            QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
            before = shownIn(window);
        });
        // School is set directly because Command1 is disabled at education 100 and a click on it
        // would do nothing.
        Game().School = True;
        startGame(QStringLiteral("Второй"));
        // The clock is stopped at once so that no game hours pass during the checks.
        Form<frmMain>().stopClock();
        QCOMPARE(Game().School, True);
        QCOMPARE(Game().Courses, True);
        // The new game's window is back in its design state, refreshed from
        // the kept enrolments.
        inEducation([&](frmEducation& window) { after = shownIn(window); });
        QVERIFY(!before.schoolEnabled);
        QCOMPARE(after.school, QStringLiteral("Бросить эту школу"));
        // Neither the old education of 100 nor the old disabled button reaches the new game; only
        // the two enrolments do.
        QVERIFY(after.schoolEnabled);
        QCOMPARE(after.courses, QStringLiteral("Бросить эти курсы"));
        QVERIFY(after.coursesEnabled);
    }

    // The finished school is forgotten by a new game even where its
    // window, loaded to show it, outlives the game.
    void newGameWithTheWindowLoadedForgetsIt() {
        // The course is finished by the call itself, without education having to reach 100, and
        // the same call loads the window that the next check looks for.
        FinishStudy(Study::School);
        QVERIFY(LoadedForm<frmEducation>());
        QVERIFY(StudyFinished(Study::School));
        startGame();
        QVERIFY(!StudyFinished(Study::School));
    }

    // Counterpart of monthEndReachesAWindowNeverOpened: there the window was loaded by the
    // finishing and refreshed itself, here it is already open and gets no refresh.
    void monthEndOnALoadedWindowOnlyDisables() {
        SetStatus(7);
        // One month of school adds 10, so 90 lands exactly on 100, just as rank 7 lands on 8; both
        // courses end in the same LifeEvents call and each change is checked below.
        SetEducation(90);
        SetMoney(1000);
        Game().School = True;
        Game().Courses = True;
        Shown shown{};
        inEducation([&](frmEducation& window) {
            // The month end comes while the window is open: the courses are
            // over, and so is school.
            QueueDraw(1, 25);
            LifeEvents(True);
            shown = shownIn(window);
        });
        QCOMPARE(Game().Status, qint16(8));
        QCOMPARE(Game().Education, qint16(100));
        QCOMPARE(scripted().boxes.size(), 2);
        // The captions still offer to quit because they were written when the window opened; the
        // month end only disables the buttons. A refresh added to that path would turn them into
        // "Закончил" captions and fail here.
        QCOMPARE(shown.courses, QStringLiteral("Бросить эти курсы"));
        QVERIFY(!shown.coursesEnabled);
        QCOMPARE(shown.school, QStringLiteral("Бросить эту школу"));
        QVERIFY(!shown.schoolEnabled);
    }

    void explanationsAndPlaces() {
        inEducation([](frmEducation& window) {
            auto* label1 = static_cast<QLabel*>(window.controls().find("Label1"));
            auto* label2 = static_cast<QLabel*>(window.controls().find("Label2"));
            // The texts are compared letter for letter, so any correction to the wording has to be
            // made in the window and here together.
            QCOMPARE(label1->text(),
                     QStringLiteral("Если вы начнёте ходить в школу, то Ваш уровень образования "
                                    "будет увеличиваться на 10% каждый месяц. Оплата за обучение "
                                    "взымается ежемесячно по $50."));
            QCOMPARE(label2->text(),
                     QStringLiteral("Если Вы начнёте ходить на компьютерные курсы, то Ваш статус "
                                    "будет увеличиваться на один уровень каждый месяц. Оплата за "
                                    "курсы взымается ежемесячно по $75"));
            QVERIFY(label1->wordWrap());
            // Measures are in twips, 1/1440 of an inch, and pass through the conversion helpers.
            // The two buttons share their left edge, width and height and differ only in their
            // top, 1560 against 3120.
            QCOMPARE(window.size(), TwipsSize(4575, 3975));
            QCOMPARE(control<QPushButton>(window, "Command1")->geometry(),
                     TwipsRect(240, 1560, 4215, 375));
            QCOMPARE(control<QPushButton>(window, "Command2")->geometry(),
                     TwipsRect(240, 3120, 4215, 375));
            // Each button sits under its own explanation.
            QVERIFY(control<QPushButton>(window, "Command1")->geometry().top() >
                    label1->geometry().bottom());
            QVERIFY(label2->geometry().top() >
                    control<QPushButton>(window, "Command1")->geometry().bottom());
            QVERIFY(control<QPushButton>(window, "Command2")->geometry().top() >
                    label2->geometry().bottom());
            // 8.25 has an exact binary form, so the comparison does not suffer from rounding.
            QCOMPARE(control<QPushButton>(window, "Command1")->font().pointSizeF(), 8.25);
        });
    }
};

QTEST_MAIN(TestFrmEducation)
#include "test_frmEducation.moc"
