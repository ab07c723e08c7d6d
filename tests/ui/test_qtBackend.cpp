// The real Qt backend under the offscreen platform: the real name dialog, the
// real main window, and ticks that keep coming under a real message box.
#include "core/clock.h"
#include "core/dateText.h"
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
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeView>

class TestQtBackend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetUiBackend(std::make_unique<QtBackend>());
        InstallGameFonts();
        WireGame();
    }
    void init() { resetGame(); }
    // ticksGoOnUnderAMessageBoxOpenedByATick replaces the hourly hook with a lambda that refers to
    // its own local variables. Wiring the game again after each test keeps that lambda from being
    // called when they are gone.
    void cleanup() { WireGame(); }

    void typedNameShowsTheMainWindow() {
        bool dialogSeen = false;
        QTimer::singleShot(100, [&] {
            frmPlayerName& dialog = Form<frmPlayerName>();
            dialogSeen = dialog.isVisible();
            // The prompt is selected, so typing replaces it.
            QTest::keyClicks(nameBox(dialog), QStringLiteral("Vasya"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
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
    // The two forms can be inspected without being shown. The message and input boxes exist only
    // while their call is running, so they are inspected from a timer. If the inspection never
    // ran, flags would stay empty and the check for the close button would fail.
    void fixedWindowsOfferNoMaximise() {
        QFETCH(QString, window);
        Qt::WindowFlags flags;
        QSize minimum, maximum;
        // A failed QVERIFY in here leaves only this lambda, not the test.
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
                // Still needed after inspect(), whose QVERIFY does not stop this lambda when there
                // is no box.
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
        // Equal smallest and largest sizes are what fixes the window. Untouched Qt defaults would
        // differ, and the check above rules out two empty sizes.
        QCOMPARE(minimum, maximum);
    }

    void ticksGoOnUnderAMessageBoxOpenedByATick() {
        int hours = 0;
        // Stays at -1 if the timer under the box never fires, so the final check fails then too.
        int hoursWhileOpen = -1;
        TickHooks().hourly = [&] {
            // Only the first tick opens a box. The later ones arrive while it is open and must
            // just count, or each would open another box on top.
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
        // Longer than the 1200 ms the box stays open, with time left for the first tick to come.
        Ui().wait(1800);
        // The first tick opened the box, so 4 means that at least three more ran while its handler
        // was still waiting.
        QVERIFY2(hoursWhileOpen >= 4, qPrintable(QString::number(hoursWhileOpen)));
    }

    // A question of Yes and No waits for one of them; a box of OK alone
    // still closes by Esc or by its title bar.
    void questionIsAnsweredOnlyByItsButtons_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("question, Esc") << true << true;
        QTest::newRow("question, close button") << true << false;
        QTest::newRow("message, Esc") << false << true;
        QTest::newRow("message, close button") << false << false;
    }
    // A question ignores Esc and close(), is still visible afterwards and ends with Yes through
    // its button. A box of OK alone is gone after the same input and returns Ok. The final
    // comparisons therefore follow from question and are the same for both ways of closing.
    void questionIsAnsweredOnlyByItsButtons() {
        QFETCH(bool, question);
        QFETCH(bool, byEscape);
        bool openAfterRefusal = false;
        bool offersClose = true;
        QTimer::singleShot(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            offersClose = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            if (byEscape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            // Lets a close that was accepted take effect before the box is asked whether it is
            // still visible.
            QApplication::processEvents();
            openAfterRefusal = box->isVisible();
            if (openAfterRefusal) {
                // The player answers "Да" in the end.
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                QVERIFY(yes);
                QCOMPARE(yes->text(), QStringLiteral("Да"));
                yes->click();
            }
        });
        const MsgAnswer answer =
            MsgBox(QStringLiteral("Сохранить игру сейчас???"), QStringLiteral("Вопрос"),
                   MsgIcon::Question, question ? MsgButtons::YesNo : MsgButtons::Ok);
        QCOMPARE(openAfterRefusal, question);
        QCOMPARE(offersClose, !question);
        QCOMPARE(answer, question ? MsgAnswer::Yes : MsgAnswer::Ok);
    }

    // The closing question's "Нет", reached by Tab and Enter after an Esc
    // that did nothing, while a message begun under the question still types:
    // the answer is acted on there and then, with the box gone, not seconds
    // later once the message is done.
    void questionIsActedOnAsItIsAnswered() {
        constexpr int MessageMs = 3000;
        bool typing = false;
        QTimer::singleShot(50, [&] {
            typing = true;
            Ui().wait(MessageMs);
            typing = false;
        });
        QString focusedAfterTab;
        bool openAfterEscape = false;
        QTimer::singleShot(300, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QTest::keyClick(box, Qt::Key_Escape);
            openAfterEscape = box->isVisible();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                focusedAfterTab = focused->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QElapsedTimer clock;
        clock.start();
        QList<MsgAnswer> answers;
        bool actedWhileTyping = false;
        bool boxGoneWhenActed = false;
        qint64 actedAfter = -1;
        Ui().askThenAct(QStringLiteral("Сохранить игру сейчас???"), QStringLiteral("Вопрос"),
                        MsgIcon::Question, [&](MsgAnswer answer) {
                            answers << answer;
                            actedWhileTyping = typing;
                            actedAfter = clock.elapsed();
                            boxGoneWhenActed = !QApplication::activeModalWidget();
                        });
        QVERIFY(openAfterEscape);
        QCOMPARE(focusedAfterTab, QStringLiteral("Нет"));
        QCOMPARE(answers, QList<MsgAnswer>{MsgAnswer::No});
        QVERIFY(actedWhileTyping);
        QVERIFY2(actedAfter < MessageMs, qPrintable(QString::number(actedAfter)));
        QVERIFY(boxGoneWhenActed);
        // The box's own wait returns only after the message.
        QVERIFY(clock.elapsed() >= MessageMs);
    }

    // The save dialog's own texts, down to its columns, are Russian while it
    // is up, and the toolkit's translation goes away with it.
    void saveDialogSpeaksRussianOnlyWhileUp() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ru.qm")))
            QSKIP("the toolkit's Russian translation is not installed");
        QStringList columns;
        QString accept;
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (auto* view = dialog->findChild<QTreeView*>()) {
                for (int column = 0; column < view->model()->columnCount(); ++column)
                    columns << view->model()->headerData(column, Qt::Horizontal).toString();
            }
            accept = dialog->findChild<QDialogButtonBox*>()->buttons().constFirst()->text();
            dialog->reject();
        });
        const std::optional<QString> chosen =
            Ui().saveFileName(QStringLiteral("Сохранить как CSV"), QStringLiteral("Летопись.csv"),
                              QStringLiteral("Таблица CSV (*.csv)"));
        QVERIFY(!chosen);
        QCOMPARE(columns.value(0), QStringLiteral("Имя"));
        QCOMPARE(columns.value(1), QStringLiteral("Размер"));
        QVERIFY2(!accept.isEmpty(), "the dialog had no buttons");
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Name"), QStringLiteral("Name"));
    }

    // A box is at least as wide as its title needs in the title bar's font,
    // with room for the frame's buttons, however short its text.
    void boxIsAsWideAsItsTitle_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message") << "message";
        QTest::newRow("question") << "question";
        QTest::newRow("input") << "input";
    }
    void boxIsAsWideAsItsTitle() {
        QFETCH(QString, kind);
        const QString title = QStringLiteral(
            "Желаю тебе счастья, здоровья, денег побольше и стать богатым и тольстым");
        // Stays 0 if the box is never measured, which fails the check at the end.
        int width = 0;
        QTimer::singleShot(100, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            width = box->frameGeometry().width();
            // Uses hide() and not close(), because a question of Yes and No refuses to be closed.
            box->hide();
        });
        if (kind == QLatin1String("input"))
            Ui().inputBox(QStringLiteral("Чит:"), title, QString());
        else
            MsgBox(QStringLiteral("Да"), title, MsgIcon::Information,
                   kind == QLatin1String("question") ? MsgButtons::YesNo : MsgButtons::Ok);
        // Beside the text, the frame's icon and its three buttons, each about as
        // wide as the title bar is high.
        const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
        const int barHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // With a title bar 20 pixels high, for example, the box must be at least 80 pixels wider
        // than the title's text.
        const int needed = titleFont.horizontalAdvance(title) + 4 * barHeight;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    // A window larger than the screen's free area keeps its top-left corner
    // on it; a smaller one is centred.
    void centredWindowKeepsItsCornerOnTheScreen_data() {
        QTest::addColumn<double>("widthShare");
        QTest::addColumn<double>("heightShare");
        QTest::newRow("smaller") << 0.5 << 0.5;
        QTest::newRow("too wide") << 1.5 << 0.5;
        QTest::newRow("too tall") << 0.5 << 1.5;
        QTest::newRow("too large") << 3.0 << 3.0;
    }
    // On an area 800 pixels wide, a share of 0.5 gives a window of 400 with 200 free on each side.
    // A share of 1.5 gives 1200, and centring would put its left edge 200 pixels off the area, so
    // it must start at the area's left edge instead.
    void centredWindowKeepsItsCornerOnTheScreen() {
        QFETCH(double, widthShare);
        QFETCH(double, heightShare);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.resize(int(area.width() * widthShare), int(area.height() * heightShare));
        CentreOnScreen(&window);
        const QRect placed = window.frameGeometry();
        QVERIFY(area.contains(placed.topLeft()));
        // The two directions are judged separately: a window that is too wide is still centred
        // from top to bottom.
        if (widthShare < 1)
            QCOMPARE(placed.center().x(), area.center().x());
        else
            QCOMPARE(placed.left(), area.left());
        if (heightShare < 1)
            QCOMPARE(placed.center().y(), area.center().y());
        else
            QCOMPARE(placed.top(), area.top());
    }

    // A window is placed over its owner's frame, or over its client area
    // where the frame that the toolkit reports does not hold it: a window
    // manager that frames a window anew reports a frame of a pixel for a
    // moment, and the pause window would then stand in the screen's corner.
    void placedOverTheOwnerWhereverItsFrameIs_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QRect>("area");
        const QRect client(183, 88, 434, 484);
        QTest::newRow("a title bar above")
            << QRect(179, 58, 442, 518) << client << QRect(179, 58, 442, 518);
        QTest::newRow("no frame") << client << client << client;
        QTest::newRow("a frame of a pixel") << QRect(183, 88, 1, 1) << client << client;
        QTest::newRow("a frame elsewhere") << QRect(0, 0, 442, 518) << client << client;
    }
    void placedOverTheOwnerWhereverItsFrameIs() {
        QFETCH(QRect, frame);
        QFETCH(QRect, client);
        QFETCH(QRect, area);
        QCOMPARE(OwnerArea(frame, client), area);
        QWidget window;
        window.resize(370, 97);
        CentreWindow(&window, OwnerArea(frame, client));
        QCOMPARE(window.geometry().center(), area.center());
    }
};

QTEST_MAIN(TestQtBackend)
#include "test_qtBackend.moc"
