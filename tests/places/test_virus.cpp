// The virus: the day's draw that opens its window, the window itself, and
// what each way out costs.
#include "events/events.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/frmVirus.h"
#include "places/virus.h"
#include "support/storedPicture.h"
#include "tableControls.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// A style whose warning icon is not the game's sign, as a newer toolkit draws
// its own: a window that took the style's icon would show this one.
class OtherWarningIcon : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the style it is given, so the Fusion base needs no deletion
    // of its own. Whatever isn't overridden here is answered by that base.
    OtherWarningIcon() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Other icons still come from Fusion; the override reaches no further than the warning
        // sign.
        if (icon != SP_MessageBoxWarning)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap sign(32, 32);
        // One flat colour is enough: the image has to differ from the stored sign, not look like a
        // warning.
        sign.fill(Qt::darkCyan);
        return QIcon(sign);
    }
};

// The sign as the game keeps it, read straight from the program's resources.
QImage storedSign() {
    QFile file(QStringLiteral(":/JPEGINSIDEDATA/VIRUSPICTURE"));
    // A failed open yields a null image. The style test checks for that first, because two null
    // images would compare as equal.
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // QImage equality compares formats as well as pixels, so the images compared with this one are
    // converted to the same premultiplied format.
    return ReadStoredPicture(file.readAll()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture drawn over the colour, as a window shows it.
QImage over(const QImage& picture, const QColor& colour) {
    // RGB32 has no transparency, so the result is opaque like a grabbed window, and see-through
    // parts of the picture take the fill colour.
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

// The player presses one of the virus window's buttons.
void pressInVirusWindow(const QString& button) {
    // This only leaves an action for the next modal window, so it has to be called before the rule
    // that opens the virus window. The button's name is captured by value because the action runs
    // after this function has returned.
    scripted().onModal([button](QWidget& window) {
        auto& virus = static_cast<frmVirus&>(window);
        // Anything other than "kill" presses Command2; "let go" is just the word the tests use for
        // it.
        QTest::mouseClick(button == QLatin1String("kill") ? control<QPushButton>(virus, "Command1")
                                                          : control<QPushButton>(virus, "Command2"),
                          Qt::LeftButton);
    });
}

} // namespace

// Drives the virus through the scripted backend. A test sets the game's state, queues the draws,
// scripts the button and the message box, and then calls VirusAttack or DailyEvents, which run
// that script before they return. The checks follow on the records and on the money.
class TestVirus : public GameTest {
    Q_OBJECT
public:
    TestVirus() : GameTest(From::StoppedGame, Draws::UsedUp) {}

protected:
    // Without an operating system draw 21 opens no window, so the tests that don't set one
    // themselves depend on this.
    void setUp() override { Game().SoftLevel[OS] = 1; }

private slots:
    void windowLook() {
        frmVirus& window = Form<frmVirus>();
        QCOMPARE(window.windowTitle(), QStringLiteral("Внимание! Вирус!"));
        QCOMPARE(window.size(), TwipsSize(4785, 1230));
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(control<QLabel>(window, "Label1")->text(),
                 QStringLiteral("На Вашем компьютере обнаружен злой вирус!"));
        QCOMPARE(control<QPushButton>(window, "Command1")->text(),
                 QStringLiteral("Убить антивирусником"));
        QCOMPARE(control<QPushButton>(window, "Command2")->text(),
                 QStringLiteral("Отпустить на волю"));
        QCOMPARE(control<QPushButton>(window, "Command1")->geometry(),
                 TwipsRect(120, 720, 2175, 375));
        QCOMPARE(control<QPushButton>(window, "Command2")->geometry(),
                 TwipsRect(2520, 720, 2175, 375));
        // At 15 twips to the pixel, 480 twips make a sign 32 pixels square, which is why the next
        // test takes the point 16, 16 as its middle.
        QCOMPARE(control<PictureBox>(window, "Image1")->geometry(), TwipsRect(120, 120, 480, 480));
        QVERIFY(!control<PictureBox>(window, "Image1")->picture().isNull());
        QVERIFY(window.background()->picture().isNull());
    }

    void warningSignStandsOnTheWindowBackground() {
        frmVirus& window = Form<frmVirus>();
        window.show();
        const QImage shot = window.grab().toImage();
        // Read from the window's palette rather than written as a fixed colour, so the check holds
        // under whatever palette the window has.
        const QColor background = window.palette().color(QPalette::Window);
        const QRect sign = control<PictureBox>(window, "Image1")->geometry();
        // The sign's corners are see-through: they show the window, not black.
        for (const QPoint corner :
             {sign.topLeft(), sign.topRight(), sign.bottomLeft(), sign.bottomRight()})
            QCOMPARE(shot.pixelColor(corner), background);
        // Its middle is the sign itself.
        QVERIFY(shot.pixelColor(sign.topLeft() + QPoint(16, 16)) != background);
        // All of it, pixel for pixel, over the window's colour.
        QCOMPARE(shot.copy(sign).convertToFormat(QImage::Format_RGB32),
                 over(storedSign(), background));
        window.hide();
    }

    // The forms are deleted after the style is set, because a window loaded earlier would have its
    // picture already and would prove nothing about this style.
    void warningSignIsTheGamesOwnWhateverTheStyle() {
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new OtherWarningIcon);
        const QImage stylesSign = QApplication::style()
                                      ->standardIcon(QStyle::SP_MessageBoxWarning)
                                      .pixmap(32, 32)
                                      .toImage()
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A window made and loaded under that style.
        DeleteAllForms();
        const QImage shown = control<PictureBox>(Form<frmVirus>(), "Image1")
                                 ->picture()
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The style is put back before the checks, since a failed one returns from the function at
        // once and would leave the odd style to later tests.
        QApplication::setStyle(styleName);
        QVERIFY(!storedSign().isNull());
        QCOMPARE(shown, storedSign());
        // Shows that the two signs can be told apart; otherwise the comparison above would pass
        // even for a window that took the style's icon.
        QVERIFY(shown != stylesSign);
    }

    void strikesOnDraw21WithAnOs_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("os");
        QTest::addColumn<bool>("strikes");
        // One row meets both conditions, and the two after it each break one: the system is
        // missing, or the draw is one short.
        QTest::newRow("21 with Windows 3.1") << 21 << 1 << true;
        QTest::newRow("21 without an OS") << 21 << 0 << false;
        QTest::newRow("20 with an OS") << 20 << 1 << false;
    }
    void strikesOnDraw21WithAnOs() {
        QFETCH(int, draw);
        QFETCH(int, os);
        QFETCH(bool, strikes);
        Game().SoftLevel[OS] = qint16(os);
        Game().Money = 100;
        Game().WorkPay = 20;
        QueueDraw(draw, 50);
        QueueDraw(8, 25);
        // The action is scripted only where a window is expected, as an unused one would stay
        // behind for some later window.
        if (strikes)
            pressInVirusWindow("let go");
        DailyEvents();
        QCOMPARE(scripted().modalsShown, strikes ? QStringList{"frmVirus"} : QStringList{});
        // The loss is a twentieth of the money before the day's pay: 100 / 20 = 5, so 100 - 5 + 20
        // = 115. Paid first, it would be 120 / 20 = 6 and leave 114.
        QCOMPARE(Game().Money, strikes ? 100 - 5 + 20 : 120);
        QVERIFY(Form<frmVirus>().isHidden());
    }

    void losses_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("antivirus");
        QTest::addColumn<int>("chance");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("moneyAfter");
        // 50 / 20 = 2.5 goes to the even 2. With the next row, where 30 / 20 = 1.5 goes up to 2,
        // this tells the rounding from cutting off, which gives 1 there, and from rounding halves
        // up, which gives 3 here.
        QTest::newRow("let go of $50 rounds half to even")
            << "let go" << 0 << -1 << 50 << "Вирус сожрал 2 баксов!" << 48;
        QTest::newRow("let go of $30 rounds half to even")
            << "let go" << 1 << -1 << 30 << "Вирус сожрал 2 баксов!" << 28;
        QTest::newRow("let go of $9 costs nothing")
            << "let go" << 0 << -1 << 9 << "Вирус сожрал 0 баксов!" << 9;
        // -100 / 20 = -5, and taking away a negative loss adds it back: -100 + 5 = -95.
        QTest::newRow("let go of debts moves them toward zero")
            << "let go" << 0 << -1 << -100 << "Вирус сожрал -5 баксов!" << -95;
        QTest::newRow("no antivirus even on a lucky draw")
            << "kill" << 0 << 10 << 50 << "Нет у вас антивируса! Вирус сожрал 2 баксов!" << 48;
        // 6 is the lowest draw shown to kill, and the row with 5 stands just below it. The rows
        // use antivirus levels 1, 2 and 3, with the draw deciding and not the level.
        QTest::newRow("killed on 6") << "kill" << 1 << 6 << 50 << "Поздравляю! Вирус убит!" << 50;
        QTest::newRow("killed on 10 by any antivirus")
            << "kill" << 3 << 10 << 50 << "Поздравляю! Вирус убит!" << 50;
        QTest::newRow("fails on 5")
            << "kill" << 2 << 5 << 50 << "Не повезло! Он сожрал 2 баксов!" << 48;
    }
    void losses() {
        QFETCH(QString, button);
        QFETCH(int, antivirus);
        QFETCH(int, chance);
        QFETCH(int, money);
        QFETCH(QString, message);
        QFETCH(int, moneyAfter);
        Game().SoftLevel[ANTIVIRUS] = qint16(antivirus);
        SetMoney(money);
        // A chance of -1 marks a row that queues no draw.
        if (chance >= 0)
            QueueDraw(chance, 10);
        int moneyWhileOpen = 0;
        // The money is read while the box is still open, which is how the test sees that nothing
        // has been deducted by then.
        scripted().answerBox(MsgAnswer::Ok, 0, [&] { moneyWhileOpen = Game().Money; });
        pressInVirusWindow(button);
        VirusAttack();
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes[0].text, message);
        QCOMPARE(scripted().boxes[0].title, QStringLiteral("Сообщение"));
        QCOMPARE(scripted().boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(moneyWhileOpen, money); // the message comes first
        QCOMPARE(Game().Money, moneyAfter);
        QCOMPARE(mainLabel("lblMoney")->text(), QStringLiteral("$%1").arg(moneyAfter));
        QVERIFY(Form<frmVirus>().isHidden());
    }

    // The message is worked out from 50, a loss of 2. The box's callback then raises the money to
    // 200, and the deduction is a twentieth of that: 200 - 10 = 190, not 198.
    void lossIsWorkedOutAgainForTheDeduction() {
        SetMoney(50);
        scripted().answerBox(MsgAnswer::Ok, 0, [] { Game().Money = 200; });
        pressInVirusWindow("let go");
        VirusAttack();
        QCOMPARE(scripted().boxes[0].text, QStringLiteral("Вирус сожрал 2 баксов!"));
        QCOMPARE(Game().Money, 190);
    }

    void noWayOutButTheButtons() {
        SetMoney(100);
        bool openAfterEsc = false, openAfterClose = false;
        // The results are kept in flags and checked afterwards, because a failed check inside the
        // action would return from the action alone. The last click is the way out that lets
        // VirusAttack return.
        scripted().onModal([&](QWidget& window) {
            auto& virus = static_cast<frmVirus&>(window);
            QTest::keyClick(&virus, Qt::Key_Escape);
            openAfterEsc = virus.isVisible();
            virus.close();
            openAfterClose = virus.isVisible();
            QTest::mouseClick(control<QPushButton>(virus, "Command2"), Qt::LeftButton);
        });
        VirusAttack();
        QVERIFY(openAfterEsc);
        QVERIFY(openAfterClose);
        QCOMPARE(Game().Money, 95);
    }

    void secondVirusWhileOpenIsSkipped() {
        SetMoney(100);
        Game().WorkPay = 20;
        scripted().onModal([](QWidget& window) {
            // Midnight comes while the player thinks: the day goes on without a second window.
            QueueDraw(21, 50);
            QueueDraw(8, 25);
            DailyEvents();
            QTest::mouseClick(control<QPushButton>(static_cast<frmVirus&>(window), "Command2"),
                              Qt::LeftButton);
        });
        VirusAttack();
        QCOMPARE(scripted().modalsShown, QStringList{"frmVirus"});
        // The day passes inside the open window and pays 20 first, so the click that follows costs
        // a twentieth of 120: 120 - 6 = 114.
        QCOMPARE(Game().Money, 120 - 6);
    }
};

QTEST_MAIN(TestVirus)
#include "test_virus.moc"
