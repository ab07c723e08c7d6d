// A set of hooks is filled only when every one of its hooks is, whichever is
// left out, and the wiring's sets are all filled once it is done.
#include "core/hookCheck.h"
#include "core/hooks.h"
#include "rulesFixture.h"

#include <QTest>

namespace {

struct ThreeHooks {
    std::function<void()> first;
    std::function<int(int)> second;
    std::function<void(const QString&)> third;
};

} // namespace

class TestHookCheck : public QObject {
    Q_OBJECT
private slots:
    void everyHookMustBeFilled_data() {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<bool>("filled");
        QTest::newRow("none left out") << -1 << true;
        QTest::newRow("the first") << 0 << false;
        QTest::newRow("the middle one") << 1 << false;
        QTest::newRow("the last") << 2 << false;
    }
    void everyHookMustBeFilled() {
        QFETCH(int, leftOut);
        QFETCH(bool, filled);
        ThreeHooks hooks{[] {}, [](int n) { return n; }, [](const QString&) {}};
        if (leftOut == 0)
            hooks.first = nullptr;
        else if (leftOut == 1)
            hooks.second = nullptr;
        else if (leftOut == 2)
            hooks.third = nullptr;
        QCOMPARE(EveryHookFilled(hooks), filled);
    }

    void aSetLeftOutOfTheWiringIsEmpty() {
        // A hook that nobody fills is empty, not a quiet stand-in.
        QVERIFY(!EveryHookFilled(ClockHooks{}));
        QVERIFY(!EveryHookFilled(ChronicleHooks{}));
    }

    void theRulesWiringFillsEverySet() {
        resetRules();
        QVERIFY(EveryHookFilled(TickHooks()));
        QVERIFY(EveryHookFilled(NewGameHooks()));
        QVERIFY(EveryHookFilled(ChronicleEvents()));
        QVERIFY(EveryHookFilled(GameWindows()));
        QVERIFY(EveryHookFilled(EventWindows()));
        QVERIFY(EveryHookFilled(EducationWindow()));
        QVERIFY(EveryHookFilled(VirusWindow()));
    }
};

QTEST_MAIN(TestHookCheck)
#include "test_hookCheck.moc"
