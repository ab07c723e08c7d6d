// The life of the game's windows: a window the player closes, or that a new
// game unloads from under its own handler, stays closed whatever its owner
// does next.
#include "chronicle/frmChronicle.h"
#include "gameFixture.h"
#include "saves/frmLocGame.h"

#include <QPointer>

namespace {

// Opens one kind of window the way the player does.
void openWindow(const QString& kind) {
    if (kind == "table")
        QTest::mouseClick(mainButton("cmdHealth"), Qt::LeftButton);
    else if (kind == "chronicle")
        OpenChronicle();
    else
        SaveGame();
}

// The owner's next showings: shown again, as a new game shows it, and
// restored after being minimised, as the player restores it.
void showOwnerAgain(QWidget& owner) {
    owner.hide();
    owner.show();
    owner.showMinimized();
    owner.showNormal();
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetGame();
        startStoppedGame();
    }
    void cleanup() {
        WireGame();
        QVERIFY(scriptUsedUp());
    }

    // Every kind of window: one built from its table, the chronicle window
    // and the save dialog. Until the wait of a window unloaded under its own
    // handler ends, what opens next stands over the main window.
    void closedWindowStaysClosed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newGame");
        const char* const kinds[][2] = {
            {"table", "frmHospital"}, {"chronicle", "frmChronicle"}, {"save dialog", "frmLocGame"}};
        for (const auto& [kind, name] : kinds) {
            QTest::addRow("%s closed by the player", kind) << kind << name << false;
            QTest::addRow("%s under a new game from its handler", kind) << kind << name << true;
        }
    }
    void closedWindowStaysClosed() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, newGame);
        QPointer<QWidget> opened;
        QWidget* ownerWhileOpen = nullptr;
        QWidget* ownerAfterNewGame = nullptr;
        bool hiddenAfterNewGame = false;
        scripted().onModal([&](QWidget& window) {
            opened = &window;
            ownerWhileOpen = Ui().ownerWindow();
            if (newGame) {
                scriptNameDialog(QStringLiteral("Второй"));
                NewGame();
                hiddenAfterNewGame = window.isHidden() && !window.isVisible();
                ownerAfterNewGame = Ui().ownerWindow();
            } else {
                window.close();
            }
        });
        openWindow(kind);

        QVERIFY(opened);
        QCOMPARE(opened->objectName(), name);
        QCOMPARE(ownerWhileOpen, opened.data());
        if (newGame) {
            QCOMPARE(Game().PlayerName, QStringLiteral("Второй"));
            QVERIFY(hiddenAfterNewGame);
            QCOMPARE(ownerAfterNewGame, &Form<frmMain>());
        }
        QVERIFY(opened->isHidden());
        showOwnerAgain(Form<frmMain>());
        QVERIFY(Form<frmMain>().isVisible());
        QVERIFY(opened->isHidden());
        QVERIFY(!opened->isVisible());
        QCOMPARE(Ui().ownerWindow(), &Form<frmMain>());
    }
};

QTEST_MAIN(TestForms)
#include "test_forms.moc"
