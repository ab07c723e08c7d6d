// The real Qt backend under the offscreen platform: the real name dialog, the
// real main window, and ticks that keep coming under a real message box.
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/frmPlayerName.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "gameFixture.h"
#include "support/frmAbout.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/qtBackend.h"
#include "wiring.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestQtBackend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUiBackend(std::make_unique<QtBackend>());
        InstallGameFonts();
        WireGame();
    }
    void init() { resetGame(); }
    void cleanup() { WireGame(); }

    void typedNameShowsTheMainWindow() {
        bool dialogSeen = false;
        QTimer::singleShot(100, [&] {
            frmPlayerName& dialog = Form<frmPlayerName>();
            dialogSeen = dialog.isVisible();
            // The prompt is selected, so typing replaces it.
            QTest::keyClicks(dialog.Text1, QStringLiteral("Vasya"));
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        });
        NewGame();
        QVERIFY(dialogSeen);
        QVERIFY(Form<frmPlayerName>().isHidden());
        frmMain& main = Form<frmMain>();
        QVERIFY(main.isVisible());
        QCOMPARE(main.windowTitle(), QStringLiteral("Tarnovel Quillmoret 1.5 - Vasya"));
        QCOMPARE(main.client()->findChild<QLabel*>(QStringLiteral("lblMoney"))->text(),
                 QStringLiteral("$15"));
        Ui().wait(600);
        QVERIFY(Game().GameTime >= QTime(0, 30));
        QCOMPARE(main.client()->findChild<QLabel*>(QStringLiteral("lblTime"))->text(),
                 GameTimeText(Game().GameDate, Game().GameTime));
    }

    void fixedWindowsOfferNoMaximise_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("name dialog") << "name dialog";
        QTest::newRow("about box") << "about box";
        QTest::newRow("message box") << "message box";
        QTest::newRow("input box") << "input box";
    }
    void fixedWindowsOfferNoMaximise() {
        QFETCH(QString, window);
        Qt::WindowFlags flags;
        QSize minimum, maximum;
        auto inspect = [&](QWidget* shown) {
            QVERIFY(shown);
            flags = shown->windowFlags();
            minimum = shown->minimumSize();
            maximum = shown->maximumSize();
        };
        auto inspectAndClose = [&] {
            QTimer::singleShot(50, [&] {
                QWidget* box = QApplication::activeModalWidget();
                inspect(box);
                if (box)
                    box->close();
            });
        };
        if (window == QLatin1String("name dialog")) {
            inspect(&Form<frmPlayerName>());
        } else if (window == QLatin1String("about box")) {
            inspect(&Form<frmAbout>());
        } else if (window == QLatin1String("message box")) {
            inspectAndClose();
            MsgBox(QStringLiteral("Текст"), QStringLiteral("Заголовок"), MsgIcon::Information);
        } else {
            inspectAndClose();
            Ui().inputBox(QStringLiteral("Введите чит:"), QStringLiteral("Quillmoret 1.5"),
                          QString());
        }
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!minimum.isEmpty());
        QCOMPARE(minimum, maximum);
    }

    void ticksGoOnUnderAMessageBoxOpenedByATick() {
        int hours = 0;
        int hoursWhileOpen = -1;
        TickHooks().hourly = [&] {
            if (++hours == 1) {
                QTimer::singleShot(1200, [&] {
                    hoursWhileOpen = hours;
                    if (QWidget* box = QApplication::activeModalWidget())
                        box->close();
                });
                MsgBox(QStringLiteral("Новость"), QStringLiteral("Заголовок"),
                       MsgIcon::Information);
            }
        };
        SetGameSpeed(60);
        Ui().wait(1800);
        QVERIFY2(hoursWhileOpen >= 4, qPrintable(QString::number(hoursWhileOpen)));
    }
};

QTEST_MAIN(TestQtBackend)
#include "test_qtBackend.moc"
