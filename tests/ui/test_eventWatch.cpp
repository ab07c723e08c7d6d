// The one filter over the program's events: each rule sees the events of its
// types and no others, in order, for as long as its owner lives; a rule that
// handles an event stops it.
#include "ui/eventWatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <memory>

class TestEventWatch : public QObject {
    Q_OBJECT
private slots:
    void ruleSeesItsTypesAlone() {
        QWidget window;
        QObject owner;
        QSet<QEvent::Type> seen;
        WatchEvents(&owner, {QEvent::Show, QEvent::Hide}, [&](QObject* watched, QEvent* event) {
            if (watched == &window)
                seen << event->type();
            return false;
        });
        window.resize(120, 80);
        window.show();
        window.move(30, 40);
        window.hide();
        QCOMPARE(seen, (QSet<QEvent::Type>{QEvent::Show, QEvent::Hide}));
    }

    // Handled by the first rule, a key reaches neither the next rule nor the control.
    void handledEventStops() {
        QLineEdit edit;
        edit.show();
        QObject owner;
        int later = 0;
        WatchEvents(&owner, {QEvent::KeyPress},
                    [&](QObject* watched, QEvent*) { return watched == &edit; });
        WatchEvents(&owner, {QEvent::KeyPress}, [&](QObject* watched, QEvent*) {
            later += watched == &edit;
            return false;
        });
        QTest::keyClicks(&edit, QStringLiteral("abc"));
        QCOMPARE(edit.text(), QString());
        QCOMPARE(later, 0);
    }

    // An owner gone takes its rule with it, even one destroyed while an event
    // went round; a rule given while one goes round sees it and those after.
    void ownersComeAndGo() {
        QWidget window;
        auto first = std::make_unique<QObject>();
        QObject second;
        int firstSeen = 0, secondSeen = 0, addedSeen = 0;
        bool added = false;
        WatchEvents(first.get(), {QEvent::Resize}, [&](QObject* watched, QEvent*) {
            if (watched != &window)
                return false;
            ++firstSeen;
            if (!added) {
                added = true;
                WatchEvents(&second, {QEvent::Resize}, [&](QObject* seenBy, QEvent*) {
                    addedSeen += seenBy == &window;
                    return false;
                });
                // Destroyed from inside its own rule, while the event goes round.
                first.reset();
            }
            return false;
        });
        WatchEvents(&second, {QEvent::Resize}, [&](QObject* watched, QEvent*) {
            secondSeen += watched == &window;
            return false;
        });
        QResizeEvent resize(QSize(10, 10), QSize(5, 5));
        QApplication::sendEvent(&window, &resize);
        QCOMPARE(firstSeen, 1);
        QCOMPARE(secondSeen, 1);
        QApplication::sendEvent(&window, &resize);
        QCOMPARE(firstSeen, 1);
        QCOMPARE(secondSeen, 2);
        QCOMPARE(addedSeen, 2);
    }
};

QTEST_MAIN(TestEventWatch)
#include "test_eventWatch.moc"
