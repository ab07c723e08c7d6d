// Which courses of study are finished, without the education window: the
// exact tops finish them, a finished course stays so whatever the values do
// afterwards, the month end's finishing is shown, and a new game forgets it.
#include "places/education.h"
#include "rulesFixture.h"

class TestEducation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetRules();
        startStoppedGame();
        EducationWindow() = {.showFinished = [this] { ++m_shown; }};
        m_shown = 0;
    }

    void exactTopsFinish_data() {
        QTest::addColumn<int>("education");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("school");
        QTest::addColumn<bool>("courses");
        QTest::newRow("neither top") << 90 << 7 << false << false;
        QTest::newRow("full education") << 100 << 0 << true << false;
        QTest::newRow("past full, by a cheat, stays open") << 110 << 0 << false << false;
        QTest::newRow("the top rank") << 0 << int(TopStatus) << false << true;
        QTest::newRow("both") << 100 << int(TopStatus) << true << true;
    }
    void exactTopsFinish() {
        QFETCH(int, education);
        QFETCH(int, status);
        QFETCH(bool, school);
        QFETCH(bool, courses);
        Game().Education = qint16(education);
        Game().Status = qint16(status);
        NoteReachedTops();
        QCOMPARE(StudyFinished(Study::School), school);
        QCOMPARE(StudyFinished(Study::Courses), courses);
        QCOMPARE(m_shown, 0);
    }

    void finishedStaysUntilANewGameForgetsIt() {
        FinishStudy(Study::Courses);
        QCOMPARE(m_shown, 1);
        QVERIFY(StudyFinished(Study::Courses));
        QVERIFY(!StudyFinished(Study::School));
        // A loaded game with a lower rank leaves the course finished.
        Game().Status = 0;
        NoteReachedTops();
        QVERIFY(StudyFinished(Study::Courses));
        ForgetFinishedStudies();
        QVERIFY(!StudyFinished(Study::Courses));
    }

private:
    int m_shown = 0;
};

QTEST_MAIN(TestEducation)
#include "test_education.moc"
