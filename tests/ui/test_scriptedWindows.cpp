// The scripted modal windows: a scripted window is played, an unscripted one
// lets the ticks run and closes, and the stack of open windows owns the boxes.
#include "ui/modal.h"
#include "ui/scriptedBackend.h"
#include "ui/scriptedWindows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class TestScriptedWindows : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Modal windows open through the installed backend.
        auto owned = std::make_unique<ScriptedWindowBackend>();
        m_backend = owned.get();
        SetUiBackend(std::move(owned));
        Modals() = ModalWindows();
    }

    void modalWindowsArePlayedFromTheScript() {
        QWidget window;
        window.setObjectName("frmTest");
        bool visibleWhileOpen = false;
        m_backend->onModal([&](QWidget& shown) {
            visibleWhileOpen = shown.isVisible();
            shown.hide();
        });
        Modals().showModal(&window);
        QVERIFY(visibleWhileOpen);
        QVERIFY(window.isHidden());
        QCOMPARE(m_backend->modalsShown, QStringList{"frmTest"});
    }

    void unscriptedWindowLetsTicksRunThenCloses() {
        int ticks = 0;
        auto timer = m_backend->createTimer(250, [&] { ++ticks; });
        timer->setEnabled(true);
        QWidget window;
        Modals().showModal(&window);
        QVERIFY(window.isHidden());
        QCOMPARE(ticks, int(ScriptedBackend::DefaultHoldMs / 250));
    }

    void modalStackOwnsBoxesAndRefusesReentry() {
        QWidget main;
        Modals().setOwnerWindow(&main);
        QWidget outer;
        QWidget inner;
        QWidget* ownerInside = nullptr;
        int innerOpenedAgain = 0;
        QWidget* ownerAfterHide = nullptr;
        QWidget* parentWhileOpen = nullptr;
        m_backend->onModal([&](QWidget& shown) {
            ownerInside = Modals().ownerWindow();
            parentWhileOpen = shown.parentWidget();
            m_backend->onModal([&](QWidget& second) {
                QCOMPARE(second.parentWidget(), &outer);
                // The outer window is open further out: opening it again returns at once.
                Modals().showModal(&outer);
                ++innerOpenedAgain;
                second.hide();
            });
            Modals().showModal(&inner);
            shown.hide();
            // Hidden while its wait is still on the stack: it owns nothing more.
            ownerAfterHide = Modals().ownerWindow();
        });
        Modals().showModal(&outer);
        QCOMPARE(ownerInside, &outer);
        QCOMPARE(ownerAfterHide, &main);
        // Its child while open over it, nobody's once closed.
        QCOMPARE(parentWhileOpen, &main);
        QCOMPARE(outer.parentWidget(), nullptr);
        QCOMPARE(inner.parentWidget(), nullptr);
        QCOMPARE(innerOpenedAgain, 1);
        QCOMPARE(m_backend->modalsShown, QStringList({"", ""}));
        QCOMPARE(Modals().ownerWindow(), &main);
        QCOMPARE(Modals().modalDepth(), 0);
        inner.setParent(nullptr);
        outer.setParent(nullptr);
    }

private:
    ScriptedWindowBackend* m_backend = nullptr;
};

QTEST_MAIN(TestScriptedWindows)
#include "test_scriptedWindows.moc"
