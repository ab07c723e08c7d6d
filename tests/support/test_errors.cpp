// The central error reporter and the ways game code meets a failure.
#include "computer/rating.h"
#include "rulesFixture.h"
#include "gameTest.h"
#include "support/errors.h"

// Raises errors by number inside Guarded, GuardedResult and Silently, then checks what is left of
// the operation: the boxes the scripted backend recorded, the statements that were skipped and the
// value handed back. The tests count boxes from zero, so that list has to be empty when each one
// begins.
class TestErrors : public GameTest {
    Q_OBJECT
public:
    TestErrors() : GameTest(From::ProgramStart) {}

private slots:
    void reportedTexts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("out of memory")
            << 7
            << QStringLiteral("Системная ошибка: Недостаточно памяти для выполнения команды. "
                              "Закройте часть приложений и повторите попытку");
        QTest::newRow("type mismatch")
            << 13
            << QStringLiteral("Ошибка приложения или системная ошибка: Несовпадение типов "
                              "данных! Обратитесь к разработчику! Программа может работать "
                              "некорректно.");
        // 6 has a description but no message of its own, as 7 and 13 have, so number and
        // description are put into the general text.
        QTest::newRow("overflow, general message")
            << 6
            << QStringLiteral("Возникла непредвиденная ошибка № 6 : Переполнение. Программа "
                              "может некорректно работать. Обратитесь к разработчику!");
        // With no description the general text keeps its frame and the gap stays empty, which
        // gives the odd " : . " after the number.
        QTest::newRow("number without a description")
            << 1234
            << QStringLiteral("Возникла непредвиденная ошибка № 1234 : . Программа может "
                              "некорректно работать. Обратитесь к разработчику!");
    }
    void reportedTexts() {
        QFETCH(int, number);
        QFETCH(QString, text);
        Guarded([&] { RaiseError(number); });
        QCOMPARE(scripted().boxes.size(), 1);
        const auto& box = scripted().boxes.first();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
    }

    // Each run adds "before" and is cut off at the error, so "after" must never appear. The second
    // run shows that one failure does not stop later operations, and that each failure gets its
    // own box.
    void failureEndsOnlyTheOperation() {
        QStringList done;
        auto operation = [&] {
            Guarded([&] {
                done << "before";
                RaiseError(ErrSubscript);
                done << "after";
            });
        };
        operation();
        done << "caller goes on";
        operation();
        QCOMPARE(done, QStringList({"before", "caller goes on", "before"}));
        QCOMPARE(scripted().boxes.size(), 2);
    }

    // The callback works on the result by reference, starting from the first argument. What it
    // holds when the error strikes is returned: 0 if nothing was assigned, 42 if that was stored
    // just before.
    void resultHeldAtTheFailureIsReturned() {
        const int untouched = GuardedResult(0, [](int&) { RaiseError(ErrInvalidCall); });
        QCOMPARE(untouched, 0);
        const int partly = GuardedResult(0, [](int& result) {
            result = 42;
            RaiseError(ErrInvalidCall);
        });
        QCOMPARE(partly, 42);
    }

    // A bad_alloc carries no game error number. The opening words tell the text for 7 from the one
    // for 13 and from the general one, which begin differently.
    void outOfMemoryIsReportedAsSeven() {
        Guarded([] { throw std::bad_alloc(); });
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.startsWith(QStringLiteral("Системная ошибка")));
    }

    void statementsOfHandlersFailSilently() {
        int next = 0;
        Silently([] { RaiseError(ErrOverflow); });
        Silently([&] { next = 1; });
        QCOMPARE(next, 1);
        QVERIFY(scripted().boxes.isEmpty());
    }

    void ratingThatOverflowsReportsAndGivesZero() {
        Game().HardLevel.fill(32767);
        const qint16 rating = ComputerRating();
        // Put back before the checks, because a failing QCOMPARE leaves the function at once and
        // would skip the reset.
        Game().HardLevel.fill(0);
        QCOMPARE(rating, qint16(0));
        QCOMPARE(scripted().boxes.size(), 1);
        QVERIFY(scripted().boxes.first().text.contains(QStringLiteral("№ 6 :")));
    }
};

QTEST_MAIN(TestErrors)
#include "test_errors.moc"
