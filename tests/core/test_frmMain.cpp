// The dashboard: its layout in twips, its design texts and colours, its keys,
// menus, closing question, help viewers and the online check.
#include "core/clock.h"
#include "core/frmPause.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "support/codepage.h"
#include "support/files.h"
#include "support/frmAbout.h"
#include "support/palette.h"
#include "tableControls.h"
#include "ui/fittedLabel.h"
#include "ui/language.h"
#include "ui/pictureBox.h"
#include "ui/textViewer.h"
#include "ui/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QFile>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Moves a file of the program's folder out of the way for as long as it lives.
class FileAway {
public:
    // An existing file is not overwritten by a rename, so whatever stands at the side name is
    // removed first. Where the path holds no file, nothing is moved, and the destructor then
    // merely clears the path.
    explicit FileAway(const QString& path) : m_path(path), m_away(path + ".away") {
        QFile::remove(m_away);
        if (QFile::exists(m_path))
            QFile::rename(m_path, m_away);
    }
    // The order matters: the file the test wrote in place of the original goes first, because the
    // rename back would fail while it still holds the name. The destructor runs as well when a
    // QVERIFY leaves the test early, so the original comes back on that path too.
    ~FileAway() {
        QFile::remove(m_path);
        if (QFile::exists(m_away))
            QFile::rename(m_away, m_path);
    }
    // Asked straight after construction. It tells a failed rename, since the file would then still
    // be there, but it is also true when there was no file to move. Once the test has written its
    // own file under the name, it turns false.
    bool isAway() const { return !QFile::exists(m_path); }

private:
    QString m_path;
    QString m_away;
};

// Which view operation a row of a table shows its value through.
enum class Shown { Money, Happy, Health, EatLevel, Education, Status, Family, DiskUsage, Job };

// The control alone, over a black ground.
QImage paintedOn(QWidget& control) {
    // The ground is filled before drawing so that the pixels the control leaves alone have a known
    // value. Two images can then be compared as wholes, and a difference comes from what the
    // controls drew.
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // DrawChildren without DrawWindowBackground: the control's own background is left out, and its
    // letters stand on the black.
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Form<>() gives the one window of its type, loaded if need be, so calling this for its effect
// alone is a way to load the window. A name that is neither of the first two gives the name
// dialog; a new window needs its own branch before the last return.
TableWindow& windowNamed(const QString& name) {
    if (name == QLatin1String("frmPause"))
        return Form<frmPause>();
    if (name == QLatin1String("frmAbout"))
        return Form<frmAbout>();
    return Form<frmPlayerName>();
}

// The control has to be a label, a push button or a line edit. The kinds are tried in that order
// and the last cast is not checked, so another kind of control needs its own branch here and in
// setTextOf.
QString textOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    return qobject_cast<const QLineEdit*>(control)->text();
}

void setTextOf(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        button->setText(text);
    else
        qobject_cast<QLineEdit*>(control)->setText(text);
}

// Every key of the menus, in the order of the menu bar: a menu's own row has
// no item. The letter is what Alt (on the menu bar) or the open menu takes.
struct MenuKey {
    const char* menu;
    const char* item;
    // One capital letter: QKeySequence::mnemonic answers in upper case, and the test compares it
    // with Alt and this letter's Unicode value taken as a Qt key.
    const char* letter;
    // The shortcut in the form QKeySequence parses, plain Latin letters. Empty text makes an empty
    // sequence, which equals the shortcut of an action that has none.
    const char* keys;
};
// Two tests read this table. everyMenuKey checks one row for each entry, and
// menuKeysCollideWithNothing counts the menus and items that exist and compares the number with
// the table's length: 5 menus and 23 items, 28 entries. A menu item added to the window therefore
// needs an entry here, while a separator has none.
const MenuKey MenuKeys[] = {
    {"Файл", "", "Ф", ""},
    {"Файл", "Новая игра", "Н", "Ctrl+N"},
    {"Файл", "Сохранить игру...", "С", "Ctrl+S"},
    {"Файл", "Загрузить игру...", "А", "Ctrl+O"},
    {"Файл", "Выход", "В", "Ctrl+Q"},
    {"Игра", "", "И", ""},
    {"Игра", "Апгрейд компьютера", "А", ""},
    {"Игра", "Установка ПО", "У", ""},
    {"Игра", "Развлечения", "Р", ""},
    {"Игра", "Больница", "Б", ""},
    {"Игра", "Магазин", "М", ""},
    {"Игра", "Центр занятости", "Е", ""},
    {"Игра", "Школа", "Ш", ""},
    {"Игра", "Выход в свет", "В", ""},
    {"Игра", "Летопись...", "Л", "Ctrl+L"},
    {"Уровень игры", "", "У", ""},
    {"Уровень игры", "Сложный", "С", ""},
    {"Уровень игры", "Нормальный", "Н", ""},
    {"Уровень игры", "Простой", "П", ""},
    {"Скорость игры", "", "К", ""},
    {"Скорость игры", "Быстрый", "Б", ""},
    {"Скорость игры", "Нормальный", "Н", ""},
    {"Скорость игры", "Медленный", "М", ""},
    {"Справка", "", "С", ""},
    {"Справка", "Справка", "С", ""},
    {"Справка", "Лицензионное соглашение", "Л", ""},
    {"Справка", "О программе...", "О", ""},
    // The language's submenu, added with the English translation.
    {"Справка", "Язык / Language", "Я", ""},
};

} // namespace

// Qt Test runs the private slots that return nothing and take no arguments, once for each row
// added by the slot's _data twin where there is one. Modal windows and message boxes are scripted:
// a test tells scripted() beforehand what to answer, and afterwards asks it what was shown. A
// failed check returns from the test at once, which is why many tests read their results into
// variables, put the shared windows and values back, and compare last.
class TestFrmMain : public GameTest {
    Q_OBJECT
public:
    TestFrmMain() : GameTest(From::RunningGame) {}

private slots:
    void geometryFromTwips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("pixels");
        // Left, top and width as designed, at 15 twips per pixel.
        QTest::newRow("speed line") << "lblGameSpeed" << QRect(8, 0, 187, 0);
        QTest::newRow("difficulty line") << "lblGameLevel" << QRect(232, 0, 193, 0);
        QTest::newRow("time line") << "lblTime" << QRect(8, 24, 409, 17);
        QTest::newRow("last hardware row") << "lblhard8" << QRect(112, 208, 217, 0);
        // geometry() is relative to the parent widget, so the rows inside a panel are measured
        // from the panel's corner and not from the window's: this label starts 8 pixels below the
        // top of a panel that itself starts at 72.
        QTest::newRow("money, inside its panel") << "lblMoney" << QRect(0, 8, 81, 17);
        QTest::newRow("family, inside its panel") << "lblFamily" << QRect(0, 248, 81, 17);
        QTest::newRow("player panel") << "picPlayer" << QRect(344, 72, 81, 297);
        QTest::newRow("message line") << "lblMessage" << QRect(8, 448, 419, 0);
        QTest::newRow("first button") << "cmdHard" << QRect(8, 392, 105, 25);
        QTest::newRow("online button") << "cmdInInet" << QRect(320, 416, 105, 25);
    }
    void geometryFromTwips() {
        QFETCH(QString, control);
        QFETCH(QRect, pixels);
        // The search by object name goes down through the panels, so the table needs no parent. A
        // mistyped name gives null, which the check below reports before the pointer is used.
        auto* widget = Form<frmMain>().findChild<QWidget*>(control);
        QVERIFY(widget);
        const QRect geometry = widget->geometry();
        QCOMPARE(geometry.topLeft(), pixels.topLeft());
        QCOMPARE(geometry.width(), pixels.width());
        // A zero height in the table: the box may grow to its font's height.
        if (pixels.height() > 0)
            QCOMPARE(geometry.height(), pixels.height());
        // A label has to be at least one line of its font tall, or its letters would be cut.
        // Panels and buttons are let off by the second half of the condition.
        QVERIFY(geometry.height() >= widget->fontMetrics().height() ||
                !qobject_cast<QLabel*>(widget));
        QCOMPARE(Form<frmMain>().client()->size(), QSize(434, 465));
    }

    // Every value the game can hold reads whole in its label; an ordinary
    // value keeps the designed look.
    void extremeValuesFitTheirLabels_data() {
        // The operation travels through the table as a plain int and is cast back to Shown in the
        // switch, so the enum needs no registration with the toolkit's type system.
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("condensed");
        QTest::newRow("money, ordinary") << int(Shown::Money) << 15 << "lblMoney"
                                         << "$15" << false;
        QTest::newRow("money, ten digits") << int(Shown::Money) << 2147483000 << "lblMoney"
                                           << "$2147483000" << true;
        QTest::newRow("money, the most") << int(Shown::Money) << 2147483647 << "lblMoney"
                                         << "$2147483647" << true;
        // The least 32-bit value is written as a difference because 2147483648 alone does not fit
        // an int, and the minus sign would be applied only after the literal was read.
        QTest::newRow("money, the least") << int(Shown::Money) << int(-2147483647 - 1) << "lblMoney"
                                          << "$-2147483648" << true;
        QTest::newRow("money, a debt") << int(Shown::Money) << -235 << "lblMoney"
                                       << "$-235" << false;
        QTest::newRow("mood, ordinary") << int(Shown::Happy) << 25 << "lblHappy"
                                        << "25%" << false;
        // -32768 and 32767 are the ends of qint16, the type the values other than money are cast
        // to before they reach the view.
        QTest::newRow("mood, the least") << int(Shown::Happy) << -32768 << "lblHappy"
                                         << "-32768%" << false;
        QTest::newRow("health, the most") << int(Shown::Health) << 32767 << "lblHealth"
                                          << "32767%" << false;
        QTest::newRow("satiety, the least") << int(Shown::EatLevel) << -32768 << "lblEat"
                                            << "-32768%" << false;
        QTest::newRow("education, the least") << int(Shown::Education) << -32768 << "lblEducation"
                                              << "-32768%" << false;
        QTest::newRow("the longest rank") << int(Shown::Status) << 5 << "lblStatus"
                                          << "PROG-ER" << false;
        QTest::newRow("a family of three children") << int(Shown::Family) << 3 << "lblFamily"
                                                    << "PRST:3:3" << false;
        // The number appears twice in the shown text, so this row needs 18 letters in a label 81
        // pixels wide and is expected in the condensed font. The row with three children,
        // PRST:3:3, keeps the designed one.
        QTest::newRow("a family past its limits") << int(Shown::Family) << -32768 << "lblFamily"
                                                  << "LEFT:-32768:-32768" << true;
        QTest::newRow("disk usage, the most") << int(Shown::DiskUsage) << 32767 << "lblOther"
                                              << "32767 Мб" << false;
        QTest::newRow("disk usage, the least") << int(Shown::DiskUsage) << -32768 << "lblOther"
                                               << "-32768 Мб" << false;
        // The text column stays empty: the expected line depends on the job table and is put
        // together in the test itself.
        QTest::newRow("the longest job at the least pay")
            << int(Shown::Job) << -32768 << "lblCurrWork"
            << "" << false;
    }
    void extremeValuesFitTheirLabels() {
        QFETCH(int, shown);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, condensed);
        // The fonts come before the first measurement, since the widths compared below depend on
        // the font that is really used.
        InstallGameFonts();
        frmMain& main = Form<frmMain>();
        switch (Shown(shown)) {
        case Shown::Money:
            main.showMoney(value);
            break;
        case Shown::Happy:
            // The last argument is the alarm flag. It is false here, so that this test is about
            // width alone; vitalAlarmIsRed covers the flag.
            main.showVital(PlayerValue::Happy, qint16(value), false);
            break;
        case Shown::Health:
            main.showVital(PlayerValue::Health, qint16(value), false);
            break;
        case Shown::EatLevel:
            main.showVital(PlayerValue::EatLevel, qint16(value), false);
            break;
        case Shown::Education:
            main.showEducation(qint16(value));
            break;
        case Shown::Status:
            main.showStatus(qint16(value));
            break;
        case Shown::Family:
            // The view is given the finished text, so the test builds it. A single arg() call
            // fills both %1 marks: 3 gives PRST:3:3, and -32768 gives LEFT:-32768:-32768.
            main.showFamily((value < 0 ? QStringLiteral("LEFT") : QStringLiteral("PRST")) +
                            QStringLiteral(":%1:%1").arg(value));
            break;
        case Shown::DiskUsage:
            main.showDiskUsage(qint16(value));
            break;
        case Shown::Job: {
            // Lengths are compared in letters of the text as shown, but the design's own title is
            // what is kept, because showJob is given that one and the whole expected line is put
            // into the shown language further down. Of two equally long titles the first stays.
            QString longest;
            // The longest as it is shown, in the language shown.
            for (const JobRow& job : JobTable)
                if (ShownText(QString::fromUtf16(job.title)).size() > ShownText(longest).size())
                    longest = QString::fromUtf16(job.title);
            main.showJob(0, longest, qint16(value));
            text = QStringLiteral("Работа: ") + longest + QStringLiteral(" ($-32768/день)");
            break;
        }
        }
        // The design's text, as the language shown words it.
        text = ShownText(text);
        auto* control = main.client()->findChild<QLabel*>(label);
        QVERIFY(control);
        QCOMPARE(control->text(), text);
        // A fitted label may paint in another font than the one it was given, and shownFont()
        // tells which. A plain label paints in its own font. Measuring the wrong one of the two
        // would make the width check below meaningless.
        const auto* fitted = qobject_cast<const FittedLabel*>(control);
        const QFont font = fitted ? fitted->shownFont() : control->font();
        QVERIFY2(QFontMetrics(font).horizontalAdvance(text) <= control->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 is %2 pixels wide, its label %3")
                                .arg(text)
                                .arg(QFontMetrics(font).horizontalAdvance(text))
                                .arg(control->contentsRect().width())));
        // Condensed means that the painted font differs from the label's own. For a plain label
        // the two are the same by construction, so a row that expects true can pass only on a
        // fitted label.
        QCOMPARE(font != control->font(), condensed);
        if (fitted)
            QCOMPARE(fitted->visibleText(), text);
        // Condensed, yet of the designed family, weight and size.
        QCOMPARE(font.family(), control->font().family());
        QCOMPARE(font.bold(), control->font().bold());
        QCOMPARE(font.pointSizeF(), control->font().pointSizeF());
    }

    // What a fitted line shows is worked out once for its text, font and
    // width, and again as soon as any of them changes.
    void fittedLineFollowsItsChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a longer text") << "text";
        QTest::newRow("a larger font") << "font";
        QTest::newRow("a narrower line") << "width";
    }
    // Each change is made after the line has already worked out and painted its answer, so an
    // answer kept too long would show up as the old text. The width, font and text seen by the
    // checks are read after the change.
    void fittedLineFollowsItsChanges() {
        QFETCH(QString, change);
        InstallGameFonts();
        frmMain& main = Form<frmMain>();
        auto* line = main.client()->findChild<FittedLabel*>(QStringLiteral("lblMessage"));
        QVERIFY(line);
        const QString shortText = QStringLiteral("Вы уволены!!!");
        main.showMessageLine(shortText);
        QCOMPARE(line->visibleText(), shortText);
        // Painted once, which works its answer out.
        line->grab();
        QString message = shortText;
        if (change == QLatin1String("text")) {
            // The letters are put in front, so the message still ends as before and the line has
            // to drop its beginning. Two hundred of the widest Latin letter are far more than 419
            // pixels hold.
            message = QString(200, QLatin1Char('W')) + shortText;
            main.showMessageLine(message);
        } else if (change == QLatin1String("font")) {
            QFont larger = line->font();
            // Eight times the size makes even this text of thirteen letters too wide for the line,
            // without touching the text.
            larger.setPointSizeF(larger.pointSizeF() * 8);
            line->setFont(larger);
        } else {
            line->setFixedWidth(40);
        }
        const QString visible = line->visibleText();
        const QFontMetrics metrics(line->font());
        const int room = line->contentsRect().width();
        // Something must have been dropped before the last check means anything: message.right()
        // with one letter more than is visible asks for a longer ending only while the message is
        // longer than that. Together the four checks say that the line shows the longest ending
        // that fits.
        QVERIFY(visible.size() < message.size());
        QVERIFY(message.endsWith(visible));
        QVERIFY(metrics.horizontalAdvance(visible) <= room);
        QVERIFY(metrics.horizontalAdvance(message.right(visible.size() + 1)) > room);
    }

    // A vital that the rules call alarming is written in red, and back in
    // the designed colour once it is not.
    void vitalAlarmIsRed_data() {
        QTest::addColumn<int>("vital");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("mood") << int(PlayerValue::Happy) << "lblHappy" << -101 << "-101%";
        QTest::newRow("health") << int(PlayerValue::Health) << "lblHealth" << -31 << "-31%";
        QTest::newRow("satiety") << int(PlayerValue::EatLevel) << "lblEat" << -21 << "-21%";
    }
    // The colour follows the flag and not the number: the same value is sent with the flag on,
    // off, off and on again, and the text has to stay the same while the colour changes. The
    // values in the table are examples of alarming ones; the view is not expected to judge them.
    void vitalAlarmIsRed() {
        QFETCH(int, vital);
        QFETCH(QString, label);
        QFETCH(int, value);
        QFETCH(QString, text);
        frmMain& main = Form<frmMain>();
        const auto* control = main.client()->findChild<QLabel*>(label);
        QVERIFY(control);
        main.showVital(PlayerValue(vital), qint16(value), true);
        QCOMPARE(control->text(), text);
        // The colours are compared by name, in the form #rrggbb: a failure then prints readable
        // values, and the way a QColor is stored inside does not count.
        QCOMPARE(textColour(control).name(), AlarmColour.name());
        main.showVital(PlayerValue(vital), qint16(value), false);
        QCOMPARE(control->text(), text);
        QCOMPARE(textColour(control).name(), NormalColour.name());
        // Told again what it shows already, it keeps its colour; and turns
        // red again from there.
        main.showVital(PlayerValue(vital), qint16(value), false);
        QCOMPARE(textColour(control).name(), NormalColour.name());
        main.showVital(PlayerValue(vital), qint16(value), true);
        QCOMPARE(textColour(control).name(), AlarmColour.name());
    }

    void longMessagesEndInView_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("end");
        // Tells whether the message is wider than the line in the game's font. The table pins both
        // sides: the robbery has to lose its beginning, while the assault has to be shown whole.
        QTest::addColumn<bool>("overflows");
        QTest::newRow("robbery")
            << "Сообщение от Майора Милиции Сазонова Е.К.: Мне очень жаль, но к вам "
               "пробрались грабители и стащили 11 долларов."
            << "стащили 11 долларов." << true;
        QTest::newRow("tax")
            << "Сообщение от Налогового Инспектора: Пора платить налоги!!! Вы заплатили 1037 "
               "долларов"
            << "Вы заплатили 1037 долларов" << true;
        QTest::newRow("a ten-digit tax")
            << "Сообщение от Налогового Инспектора: Пора платить налоги!!! Вы заплатили "
               "-1073741824 долларов"
            << "-1073741824 долларов" << true;
        QTest::newRow("assault, whole")
            << "Сообщение от хирурга Лисова П.Р.: Кто-то напал на Вас и сломал ребро!"
            << "сломал ребро!" << false;
        QTest::newRow("a short one, whole") << "Вы уволены!!!"
                                            << "Вы уволены!!!" << false;
        QTest::newRow("empty line") << ""
                                    << "" << false;
    }
    void longMessagesEndInView() {
        QFETCH(QString, message);
        QFETCH(QString, end);
        QFETCH(bool, overflows);
        InstallGameFonts();
        frmMain& main = Form<frmMain>();
        main.showMessageLine(message);
        auto* line = main.client()->findChild<FittedLabel*>(QStringLiteral("lblMessage"));
        QVERIFY(line);
        // The line keeps its designed size.
        QCOMPARE(line->width(), 419);
        const QString visible = line->visibleText();
        // Measured in the line's own font: unlike the money label, which narrows its font, the
        // message line keeps the font and leaves out letters at the start.
        const QFontMetrics metrics(line->font());
        const int room = line->contentsRect().width();
        QVERIFY(message.endsWith(visible));
        // The row of the empty message names no ending, so it passes here whatever is shown; the
        // comparison of visible with message below then requires the line to be empty.
        QVERIFY(visible.endsWith(end) || end.isEmpty());
        QVERIFY(metrics.horizontalAdvance(visible) <= room);
        // As much of it as fits: one more letter would not.
        QCOMPARE(visible != message, overflows);
        if (overflows)
            QVERIFY(metrics.horizontalAdvance(message.right(visible.size() + 1)) > room);
        // The whole message, for the pointer and for screen readers.
        QCOMPARE(line->text(), message);
        QCOMPARE(line->toolTip(), message);
        // The accessible name is asked for as a screen reader would ask, so a line that painted
        // its ending but also reported only that ending would fail here.
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), message);
        // What is painted is that end, against the right edge, in the line's look.
        QLabel shown;
        // An ordinary label with the same font, palette and size serves as the model, so that a
        // difference in the pixels can come only from the text or its place. A message that fits
        // keeps the line's own alignment; one that was cut is pushed to the right edge.
        shown.setFont(line->font());
        shown.setPalette(line->palette());
        shown.setFixedSize(line->size());
        shown.setAlignment(overflows ? (Qt::AlignRight | Qt::AlignTop) : line->alignment());
        shown.setText(visible);
        QCOMPARE(paintedOn(*line), paintedOn(shown));
    }

    // A text with angle brackets, a message or a player's name, reads as
    // written: a label never takes it for markup.
    void markupIsShownAsWritten() {
        InstallGameFonts();
        frmMain& main = Form<frmMain>();
        const QString message = QStringLiteral("<b>Вы уволены!!!</b>");
        main.showMessageLine(message);
        auto* line = main.client()->findChild<FittedLabel*>(QStringLiteral("lblMessage"));
        QVERIFY(line);
        // Paints the same message in an ordinary label under a given text format. The message is
        // short enough to be shown whole, so the line's own alignment applies and the pictures can
        // be compared pixel by pixel.
        auto shownAs = [&](Qt::TextFormat format) {
            QLabel shown;
            shown.setFont(line->font());
            shown.setPalette(line->palette());
            shown.setFixedSize(line->size());
            shown.setAlignment(line->alignment());
            shown.setTextFormat(format);
            shown.setText(message);
            return paintedOn(shown);
        };
        const QImage painted = paintedOn(*line);
        QCOMPARE(painted, shownAs(Qt::PlainText));
        // Shows that the comparison above can tell the two apart: read as markup, the tags would
        // vanish and the words between them turn bold. Without this check, two blank pictures
        // would pass as equal.
        QVERIFY(painted != shownAs(Qt::RichText));
    }

    void aTickRepaintsOnlyTheTimeLine() {
        frmMain& main = Form<frmMain>();
        // Paints what is due at once, as the toolkit does when the screen is ready.
        auto paintWhatIsDue = [&] {
            // UpdateRequest is the event on which a top-level window paints the regions marked as
            // due. Sent directly, it is handled before the call returns, so the test need not wait
            // for the screen.
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&main, &request);
        };
        // The window system's news (the window is on the screen) is delivered.
        QCoreApplication::processEvents();
        // What was already due is painted before the filters are installed. Otherwise those
        // regions would be logged as if the tick had caused them.
        paintWhatIsDue();
        // Gathers the painted regions by object name, adding up repeated paints. The filter
        // returns false so that the painting itself still takes place, and a widget without a name
        // is logged under the empty name and so is not overlooked.
        struct PaintLog : QObject {
            QMap<QString, QRegion> painted;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    painted[watched->objectName()] += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } log;
        for (QWidget* widget : main.client()->findChildren<QWidget*>())
            widget->installEventFilter(&log);
        // findChildren gives the descendants but not the widget it is called on, so the client
        // gets its filter separately.
        main.client()->installEventFilter(&log);
        tmrTime_Timer();
        paintWhatIsDue();
        QVERIFY(log.painted.contains("lblTime"));
        log.painted.remove("lblTime");
        // The picture under it, and nothing else.
        const QRegion picture = log.painted.take("client");
        QVERIFY(labelOf(main, "lblTime")->geometry().contains(picture.boundingRect()));
        // Comparing the names with an empty list, rather than asking whether the log is empty,
        // makes a failure print which controls were repainted.
        QCOMPARE(log.painted.keys(), QStringList{});
    }

    void textsAndColoursAfterNewGame() {
        frmMain& main = Form<frmMain>();
        const QColor green(192, 255, 192);
        QCOMPARE(labelOf(main, "lblhard", CPU)->text(), QStringLiteral("Нет вооще"));
        QCOMPARE(labelOf(main, "lblhard", PRINTER)->text(), QStringLiteral("Нет вооще"));
        QCOMPARE(labelOf(main, "lblOther")->text(), QStringLiteral("0 Мб"));
        QCOMPARE(textColour(labelOf(main, "lblhard", RAM)), green);
        QCOMPARE(textColour(labelOf(main, "lblOs")), green);
        QCOMPARE(textColour(labelOf(main, "lblTime")), green);
        QCOMPARE(textColour(labelOf(main, "lblGameSpeed")), NormalColour);
        QCOMPARE(textColour(labelOf(main, "lblMoney")), NormalColour);
        QVERIFY(labelOf(main, "lblMoney")->font().bold());
        // The ground picture belongs to the client, and the money label must not fill its own
        // background, or it would cover its part of that picture.
        QVERIFY(!main.client()->picture().isNull());
        QVERIFY(!labelOf(main, "lblMoney")->autoFillBackground());
    }

    void softwareRowsNameTheirCategories_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        // The programming row stands above the antivirus row.
        QTest::newRow("OS") << "lblOs" << 0 << "ОС:";
        QTest::newRow("programming") << "lblProg" << 1 << "Программ-е:";
        QTest::newRow("antivirus") << "lblAntiv" << 2 << "Антивирус:";
        QTest::newRow("graphics") << "lblGraphic" << 3 << "Графика:";
        QTest::newRow("internet") << "lblInet" << 4 << "Интернет:";
        QTest::newRow("games") << "lblGames" << 5 << "Развлечения:";
    }
    void softwareRowsNameTheirCategories() {
        QFETCH(QString, label);
        QFETCH(int, row);
        QFETCH(QString, caption);
        frmMain& main = Form<frmMain>();
        const auto* value = main.findChild<QLabel*>(label);
        QVERIFY(value);
        // The rows are 240 twips apart from 3840 on. At 15 twips per pixel that is 256 + 16 * row,
        // so the antivirus row, number 2, stands at 288.
        QCOMPARE(value->y(), TwipsToPixels(3840 + 240 * row));
        // Gathers the labels of the same parent that stand at the same height and to the left of
        // the value. Comparing the list with one caption also catches a row with two captions,
        // with none, or with its neighbour's.
        QStringList besideIt;
        for (const QLabel* other : main.findChildren<QLabel*>())
            if (other != value && other->parentWidget() == value->parentWidget() &&
                other->y() == value->y() && other->x() < value->x())
                besideIt << other->text();
        QCOMPARE(besideIt, QStringList{caption});
    }

    // The Cyrillic letters are those of the same physical keys on the Russian layout: з where p
    // is, ц where w is. The keys therefore work whichever layout is on.
    void keys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pauses");
        QTest::addColumn<bool>("asksCheat");
        QTest::newRow("p pauses") << "p" << true << false;
        QTest::newRow("Cyrillic з pauses") << "з" << true << false;
        QTest::newRow("capital P does nothing") << "P" << false << false;
        QTest::newRow("w asks for a cheat") << "w" << false << true;
        QTest::newRow("Cyrillic ц asks for a cheat") << "ц" << false << true;
        QTest::newRow("capital W does nothing") << "W" << false << false;
        QTest::newRow("another letter") << "q" << false << false;
    }
    // The key event carries Key_unknown and only its text tells which letter was typed, so the
    // window has to go by the text. That is also what lets the rows tell p from P.
    void keys() {
        QFETCH(QString, typed);
        QFETCH(bool, pauses);
        QFETCH(bool, asksCheat);
        // The pause window is modal, so its answer must be ready before the key is sent. The
        // handler presses the button that goes on with the game. In the other rows no handler is
        // set, because no window may open.
        if (pauses)
            scripted().onModal([](QWidget& window) {
                QTest::mouseClick(control(static_cast<frmPause&>(window), "Command1"),
                                  Qt::LeftButton);
            });
        // Typed while a button, not the window, has the focus.
        QTest::sendKeyEvent(QTest::Click, mainButton("cmdShop"), Qt::Key_unknown, typed,
                            Qt::NoModifier);
        QCOMPARE(scripted().modalsShown, pauses ? QStringList{"frmPause"} : QStringList{});
        QCOMPARE(scripted().inputs.size(), asksCheat ? 1 : 0);
        // Holds for all the rows: the clock either went on after the pause or was not stopped at
        // all.
        QVERIFY(Form<frmMain>().clockRunning());
    }

    // At the normal speed a tick adds 30 minutes, and advancing by 250 gives one tick: 10:00
    // becomes 10:30 after the pause. The 5000 passed during the pause would be twenty ticks, ten
    // hours of the game, so a clock left running could not go unnoticed.
    void pauseStopsTheClock() {
        Game().GameTime = QTime(10, 0);
        QTime duringPause;
        scripted().onModal([&](QWidget& window) {
            scripted().advance(5000);
            duringPause = Game().GameTime;
            QTest::mouseClick(control(static_cast<frmPause&>(window), "Command1"), Qt::LeftButton);
        });
        PauseGame();
        QCOMPARE(scripted().modalsShown, QStringList{"frmPause"});
        QCOMPARE(duringPause, QTime(10, 0));
        QVERIFY(Form<frmPause>().isHidden());
        scripted().advance(250);
        QCOMPARE(Game().GameTime, QTime(10, 30));
    }

    void pauseWindowStaysOpenUntilResumed() {
        // The answer is kept in a variable and checked after PauseGame() returns: a QVERIFY inside
        // the handler would leave only the handler, with the pause window still waiting.
        bool stillOpenAfterSave = false;
        scripted().onModal([&](QWidget& window) {
            auto& pause = static_cast<frmPause&>(window);
            QTest::mouseClick(control(pause, "Command2"), Qt::LeftButton);
            // Read between the two clicks: saving must leave the window open and the clock
            // stopped, and only Command1 may end the pause.
            stillOpenAfterSave = pause.isVisible() && !Form<frmMain>().clockRunning();
            QTest::mouseClick(control(pause, "Command1"), Qt::LeftButton);
        });
        PauseGame();
        // The save dialog opened over the pause window.
        QCOMPARE(scripted().modalsShown, QStringList({"frmPause", "frmLocGame"}));
        QVERIFY(stillOpenAfterSave);
        QVERIFY(Form<frmMain>().clockRunning());
    }

    void pauseWindowGoesOnWithTheKeysOfGoingOn_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void pauseWindowGoesOnWithTheKeysOfGoingOn() {
        // The focus is put on another button first, so that the test fails if the window merely
        // keeps the focus it had. Both keys press the focused button, which makes the focus at
        // opening decide what they do.
        QFETCH(int, key);
        // Whatever had the focus when the window last closed.
        control(Form<frmPause>(), "Command3")->setFocus();
        QWidget* focused = nullptr;
        scripted().onModal([&](QWidget& window) {
            // focusWidget() tells which child has the focus within its window even if that window
            // is not the active one. Should there be none, the key goes to the window itself and
            // the comparison below reports the null.
            focused = window.focusWidget();
            QTest::keyClick(focused ? focused : &window, Qt::Key(key));
        });
        PauseGame();
        QCOMPARE(focused, control(Form<frmPause>(), "Command1"));
        QVERIFY(Form<frmPause>().isHidden());
        QVERIFY(!Form<frmMain>().isMinimized());
        QVERIFY(Form<frmMain>().clockRunning());
    }

    void pauseHeadingIsEngravedOnAClassicFace() {
        frmPause& pause = Form<frmPause>();
        const QColor face(192, 192, 192);
        QCOMPARE(pause.palette().color(QPalette::Window), face);
        QLabel* shadow = control<QLabel>(pause, "Label1");
        QLabel* highlight = control<QLabel>(pause, "Label2");
        // The shadow copy below, the white highlight copy on top of it.
        QCOMPARE(textColour(shadow), QColor(128, 128, 128));
        QCOMPARE(textColour(highlight), QColor(Qt::white));
        QCOMPARE(highlight->pos(), shadow->pos() + QPoint(2, 2));
        // Siblings are listed in the order they are stacked, the later one over the earlier. The
        // index therefore tells which copy is painted on top; if it were the other way round, the
        // grey would cover the white.
        const QObjectList order = shadow->parentWidget()->children();
        QVERIFY(order.indexOf(shadow) < order.indexOf(highlight));
    }

    void windowsReloadToTheirDesign_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("design");
        // An invalid colour, QColor(), means that the row does not name one. Such a row is still
        // checked against the red that the test puts in.
        QTest::addColumn<QColor>("colour");
        QTest::newRow("pause window's highlight copy")
            << "frmPause"
            << "Label2"
            << "Игра приостановлена" << QColor(Qt::white);
        QTest::newRow("pause window's button") << "frmPause"
                                               << "Command2"
                                               << "Сохранить игру" << QColor();
        QTest::newRow("name dialog's text box") << "frmPlayerName"
                                                << "Text1"
                                                << "Введите Ваше имя" << QColor();
        QTest::newRow("name dialog's label") << "frmPlayerName"
                                             << "Label1"
                                             << "Введите Ваше имя:" << QColor();
        QTest::newRow("about box's label") << "frmAbout"
                                           << "Label3"
                                           << "Версия 1.5 для Windows и Linux" << QColor();
    }
    // Spoils a control in three ways, its text, its enabled state and its colour, then starts a
    // new game and expects the design back. The pointer is read again after the new game, so the
    // reload has to restore the same control and not put another in its place.
    void windowsReloadToTheirDesign() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, design);
        QFETCH(QColor, colour);
        QWidget* changed = windowNamed(window).controls().find(qPrintable(control));
        QVERIFY(changed);
        setTextOf(changed, QStringLiteral("changed"));
        changed->setEnabled(false);
        QPalette red = changed->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        changed->setPalette(red);

        QString text;
        bool enabled = false;
        QColor shownColour;
        // Kept as a function because the moment differs. The name dialog has to be looked at while
        // it is open, before the test types a name into it; the other windows are looked at after
        // the new game has begun.
        auto look = [&] {
            text = textOf(changed);
            enabled = changed->isEnabled();
            shownColour = changed->palette().color(QPalette::WindowText);
        };
        scripted().onModal([&](QWidget& shown) {
            // The new game's name dialog, loaded afresh.
            if (window == QLatin1String("frmPlayerName"))
                look();
            auto& dialog = static_cast<frmPlayerName&>(shown);
            nameBox(dialog)->setText(QStringLiteral("Вася"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        NewGame();
        if (window != QLatin1String("frmPlayerName")) {
            // Called for its effect: asking for the window loads it again if the new game unloaded
            // it, before its control is read.
            windowNamed(window);
            look();
        }
        QCOMPARE(text, design);
        QVERIFY(enabled);
        // Covers the rows without a colour of their own: whatever the design says, the red must be
        // gone.
        QVERIFY(shownColour != QColor(Qt::red));
        if (colour.isValid())
            QCOMPARE(shownColour, colour);
    }

    void closingAsksAndEnds_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saves");
        QTest::newRow("yes offers the save dialog, then ends") << int(MsgAnswer::Yes) << true;
        QTest::newRow("no ends without saving") << int(MsgAnswer::No) << false;
    }
    // The question is answered from the script, so the answer is set before the window is asked to
    // close. For Yes, the save dialog that follows is simply closed, which shows that giving up
    // the saving does not stop the program from ending.
    void closingAsksAndEnds() {
        QFETCH(int, answer);
        QFETCH(bool, saves);
        scripted().answerBox(MsgAnswer(answer));
        // Yes offers the save dialog; the program ends all the same.
        if (MsgAnswer(answer) == MsgAnswer::Yes)
            scripted().onModal([](QWidget& window) { window.close(); });
        // The scripted program ends by throwing ProgramExit, which lets the test go on and look at
        // what was asked on the way.
        QVERIFY_THROWS_EXCEPTION(ProgramExit, Form<frmMain>().Form_Unload());
        QCOMPARE(scripted().modalsShown, saves ? QStringList{"frmLocGame"} : QStringList{});
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Вопрос"));
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Сохранить игру сейчас???"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Question);
        QCOMPARE(scripted().boxes.first().buttons, MsgButtons::YesNo);
    }

    void resizingSnapsBack() {
        frmMain& main = Form<frmMain>();
        const QSize fixed = main.size();
        QCOMPARE(fixed.width(), 434);
        // A window manager that ignores the fixed-size hint: the limits are
        // lifted so that the resize reaches the window, which must size itself back.
        main.setMinimumSize(0, 0);
        main.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        main.resize(fixed + QSize(60, 40));
        QCoreApplication::sendPostedEvents();
        // The size is noted before fixSize() puts the limits back, and compared only afterwards. A
        // failed comparison leaves the test at once, and the window would otherwise stay resizable
        // for the tests that follow.
        const QSize after = main.size();
        main.fixSize();
        QCOMPARE(after, fixed);
    }

    // The help menu's language items show the open window in the language
    // at once, its menus and every value, and keep the choice for the next start.
    void languageItemsRetranslateAtOnce() {
        // A text without a translation comes back unchanged, so a changed one shows that the
        // catalogue is there. The result is checked only after Russian is back, so that a failure
        // here does not leave the other tests in English.
        SetGameLanguage(Language::English);
        const bool catalogueFilled = ShownText(QStringLiteral("&Файл")) != u"&Файл";
        SetGameLanguage(Language::Russian);
        QCoreApplication::sendPostedEvents();
        // The catalogue built into the program holds the English.
        QVERIFY(catalogueFilled);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        // The choice of language is written to the user's configuration. Pointing XDG_CONFIG_HOME
        // to a temporary folder keeps the test from changing the settings of whoever runs it.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        frmMain& main = Form<frmMain>();
        QMenu* help = menuNamed(QStringLiteral("Справка"));
        QVERIFY(help);
        // The language's submenu is found as the help menu's item that has a menu of its own. It
        // holds Russian first and English second, and the check mark is expected to follow the
        // choice.
        QAction* languages = nullptr;
        for (QAction* action : help->actions())
            if (action->menu())
                languages = action;
        QVERIFY(languages);
        const QList<QAction*> choices = languages->menu()->actions();
        QCOMPARE(choices.size(), 2);
        QVERIFY(choices[0]->isChecked());
        // Remembered before the switch and compared at the end, to show that going there and back
        // gives the same text letter for letter, with the values in it.
        const QString russianSpeed = mainLabel("lblGameSpeed")->text();
        const QString russianTime = mainLabel("lblTime")->text();
        QVERIFY(russianSpeed.startsWith(QStringLiteral("Скорость игры: ")));

        // The toolkit tells the windows of the change once the event loop runs.
        choices[1]->trigger();
        QCoreApplication::sendPostedEvents();
        // Set up right after the switch, because each check below may leave the test. The guard
        // runs on those paths as well and gives the following tests their language and
        // configuration back.
        const auto backToRussian = qScopeGuard([&] {
            SetGameLanguage(Language::Russian);
            QCoreApplication::sendPostedEvents();
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        QCOMPARE(GameLanguage(), Language::English);
        // Two separate things: GameLanguage() is the language in use now, RememberedLanguage() the
        // one a later start would take up. A switch that changed only the first would be lost when
        // the program ends.
        QCOMPARE(RememberedLanguage(), Language::English);
        QVERIFY(choices[1]->isChecked());
        QVERIFY(!choices[0]->isChecked());
        QCOMPARE(main.menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
        QVERIFY(menuNamed(QStringLiteral("Help")));
        QVERIFY(mainMenuItem(QStringLiteral("File"), QStringLiteral("Exit")));
        QVERIFY2(mainLabel("lblGameSpeed")->text().startsWith(QStringLiteral("Game speed: ")),
                 qPrintable(mainLabel("lblGameSpeed")->text()));
        QVERIFY2(mainLabel("lblGameLevel")->text().startsWith(QStringLiteral("Difficulty: ")),
                 qPrintable(mainLabel("lblGameLevel")->text()));
        QVERIFY2(mainLabel("lblCurrWork")->text().startsWith(QStringLiteral("Job: ")),
                 qPrintable(mainLabel("lblCurrWork")->text()));
        QVERIFY2(mainLabel("lblTime")->text().contains(QStringLiteral(" 2001 - ")),
                 qPrintable(mainLabel("lblTime")->text()));
        QVERIFY(mainLabel("lblOther")->text().endsWith(QStringLiteral(" Mb")));
        // The caption of a row the design names in English stays as it is.
        QCOMPARE(choices[0]->text(), QStringLiteral("&Русский"));

        // The way back goes through the menu item too, not through the setter, so both items are
        // tried. The items are the same objects as before, found while the menus were still in
        // Russian.
        choices[0]->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(GameLanguage(), Language::Russian);
        QCOMPARE(RememberedLanguage(), Language::Russian);
        QVERIFY(menuNamed(QStringLiteral("Файл")));
        QCOMPARE(mainLabel("lblGameSpeed")->text(), russianSpeed);
        QCOMPARE(mainLabel("lblTime")->text(), russianTime);
    }

    void menusHaveEveryItem() {
        // An empty text stands for a separator, whose action has none. The lists thus fix the
        // grouping as well as the order: six entries of the first menu are four items and two
        // separators.
        const QList<std::pair<QString, QStringList>> menus = {
            {"Файл", {"Новая игра", "", "Сохранить игру...", "Загрузить игру...", "", "Выход"}},
            {"Игра",
             {"Апгрейд компьютера", "Установка ПО", "Развлечения", "Больница", "Магазин",
              "Центр занятости", "Школа", "Выход в свет", "", "Летопись..."}},
            {"Уровень игры", {"Сложный", "Нормальный", "Простой"}},
            {"Скорость игры", {"Быстрый", "Нормальный", "Медленный"}},
            // The language's submenu came with the English translation.
            {"Справка",
             {"Справка", "Лицензионное соглашение", "", "О программе...", "", "Язык / Language"}},
        };
        QStringList titles;
        for (QAction* action : Form<frmMain>().menuBar()->actions())
            titles << spokenText(action);
        QStringList expectedTitles;
        for (const auto& [title, items] : menus) {
            expectedTitles << title;
            // A menu that is not found stops the test here, before its items are asked for. The
            // titles are compared last and catch what this loop cannot: a menu too many, or a
            // wrong order on the bar.
            QMenu* menu = menuNamed(title);
            QVERIFY(menu);
            QStringList texts;
            for (QAction* action : menu->actions())
                texts << spokenText(action);
            QCOMPARE(texts, items);
        }
        QCOMPARE(titles, expectedTitles);
    }

    void speedMenu_data() {
        QTest::addColumn<QString>("item");
        // The value expected in Game().GameSpeed: the minutes of game time that pass with one tick
        // of the clock.
        QTest::addColumn<int>("minutes");
        // Given in full because the words differ from the item's: the menu says Быстрый, the label
        // Быстрая, to agree with the noun before it.
        QTest::addColumn<QString>("label");
        QTest::newRow("fast") << "Быстрый" << 60 << "Скорость игры: Быстрая";
        QTest::newRow("normal") << "Нормальный" << 30 << "Скорость игры: Нормальная";
        QTest::newRow("slow") << "Медленный" << 15 << "Скорость игры: Медленная";
    }
    void speedMenu() {
        QFETCH(QString, item);
        QFETCH(int, minutes);
        QFETCH(QString, label);
        // From a speed other than the row's, so that both the field and the label move.
        SetGameSpeed(minutes == 60 ? 15 : 60);
        QAction* action = menuItem(QStringLiteral("Скорость игры"), item);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(Game().GameSpeed, qint16(minutes));
        QCOMPARE(mainLabel("lblGameSpeed")->text(), label);
    }

    // The current level and speed carry the check mark, whichever way they
    // were set: a new game, the menu, the load of a game (through the same
    // setters), a click on the item already checked.
    void levelAndSpeedAreChecked_data() {
        QTest::addColumn<QString>("menu");
        // The change itself is the data, a function run by the test, so that clicks, direct
        // setters and a whole new game can stand in one table.
        QTest::addColumn<std::function<void()>>("change");
        QTest::addColumn<QString>("checked");
        // The item is looked up when the test runs and not while the table is built. The captured
        // pointers are to string literals, which live as long as the program, so keeping them
        // without a copy is enough.
        const auto pick = [](const char* menu, const char* item) {
            return std::function<void()>([menu, item] {
                menuItem(QString::fromUtf8(menu), QString::fromUtf8(item))->trigger();
            });
        };
        const std::function<void()> nothing = [] {};
        QTest::newRow("a new game's speed") << "Скорость игры" << nothing << "Нормальный";
        QTest::newRow("a new game's level") << "Уровень игры" << nothing << "Нормальный";
        QTest::newRow("fast from the menu")
            << "Скорость игры" << pick("Скорость игры", "Быстрый") << "Быстрый";
        QTest::newRow("the checked speed clicked again")
            << "Скорость игры" << pick("Скорость игры", "Нормальный") << "Нормальный";
        QTest::newRow("slow as a load sets it")
            << "Скорость игры" << std::function<void()>([] { SetGameSpeed(15); }) << "Медленный";
        // 45 is none of the speeds on the menu, which are 60, 30 and 15. The mark stays with the
        // speed it was on, just as the label keeps its text.
        QTest::newRow("a speed the menu does not offer leaves the check, as the label")
            << "Скорость игры" << std::function<void()>([] { SetGameSpeed(45); }) << "Нормальный";
        QTest::newRow("easy from the menu")
            << "Уровень игры" << pick("Уровень игры", "Простой") << "Простой";
        QTest::newRow("the checked level clicked again")
            << "Уровень игры" << pick("Уровень игры", "Нормальный") << "Нормальный";
        QTest::newRow("hard as a load sets it")
            << "Уровень игры" << std::function<void()>([] { SetGameLevel(0); }) << "Сложный";
        QTest::newRow("the next new game's speed") << "Скорость игры" << std::function<void()>([] {
            SetGameSpeed(60);
            startGame();
        }) << "Нормальный";
        // Starts from level 0, the hard one, and asks the new game for 2, the easy one, so that a
        // mark left over from before would be seen.
        QTest::newRow("the next new game's level") << "Уровень игры" << std::function<void()>([] {
            SetGameLevel(0);
            startGame(QStringLiteral("Петя"), 2);
        }) << "Простой";
    }
    void levelAndSpeedAreChecked() {
        QFETCH(QString, menu);
        QFETCH(std::function<void()>, change);
        QFETCH(QString, checked);
        change();
        // The names of the marked items are gathered into a list, so the comparison fails for two
        // marks or for none, and not just for a wrong one.
        QStringList marked;
        for (QAction* item : menuNamed(menu)->actions()) {
            QVERIFY(item->isCheckable());
            if (item->isChecked())
                marked << spokenText(item);
        }
        QCOMPARE(marked, QStringList{checked});
    }

    // Every key of the menus: the letter that picks a menu with Alt or an
    // item in the open menu, and the keys of the commands, as the menus
    // show them.
    void everyMenuKey_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QKeySequence>("keys");
        for (const MenuKey& key : MenuKeys)
            QTest::addRow("%s %s", key.menu, key.item)
                << QString::fromUtf8(key.menu) << QString::fromUtf8(key.item)
                << QString::fromUtf8(key.letter) << QKeySequence(QString::fromLatin1(key.keys));
    }
    void everyMenuKey() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, letter);
        QFETCH(QKeySequence, keys);
        // An entry without an item means the menu itself, whose own action carries the title and
        // its letter.
        QAction* action = item.isEmpty() ? menuNamed(menu)->menuAction() : menuItem(menu, item);
        QVERIFY(action);
        // The letter after the ampersand becomes Alt with that letter: the title &Файл gives
        // Alt+Ф. For letters outside Latin the toolkit's key code is the Unicode value, so the
        // table's letter can be cast straight to a key.
        QCOMPARE(QKeySequence::mnemonic(action->text()),
                 QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.at(0).unicode()))));
        QCOMPARE(action->shortcut(), keys);
        // The menu shows the key beside its item, as a screen reader tells it.
        if (!keys.isEmpty()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menuNamed(menu));
            QVERIFY(shown);
            // The accessible children are counted like the menu's actions, separators included, so
            // the index in the full list is the one to use.
            const int index = int(menuNamed(menu)->actions().indexOf(action));
            QCOMPARE(shown->child(index)->text(QAccessible::Accelerator),
                     keys.toString(QKeySequence::NativeText));
        }
    }

    // The list above is every key there is, and no two share one: not two
    // menus, not two items of a menu, not two commands; and none is a key
    // that the main window takes as typed, for the pause or the cheats.
    void menuKeysCollideWithNothing() {
        // The letters of the keys() test. They are listed in lower case, which is why the letters
        // of the menus are lowered before they are looked up here.
        const QList<QChar> typed = {u'p', u'з', u'w', u'ц'};
        QList<QKeySequence> commands;
        int listed = 0;
        // Gives the letter of a title or an item in lower case, or a null character where the text
        // has no ampersand. The checks below refuse that, so an item without a letter cannot slip
        // through.
        auto letterOf = [](QAction* action) {
            const QKeySequence alt = QKeySequence::mnemonic(action->text());
            return alt.isEmpty() ? QChar() : QChar(char16_t(alt[0].key())).toLower();
        };
        QSet<QChar> titleLetters;
        for (QAction* title : Form<frmMain>().menuBar()->actions()) {
            ++listed;
            const QChar letter = letterOf(title);
            QVERIFY2(!letter.isNull(), qPrintable(spokenText(title)));
            QVERIFY2(!typed.contains(letter), qPrintable(spokenText(title)));
            QVERIFY2(!titleLetters.contains(letter), qPrintable(spokenText(title)));
            titleLetters.insert(letter);
            // A fresh set for each menu: item letters count only in the open menu, so two menus
            // may use the same one. Shortcuts work with the menus closed, which is why commands is
            // kept across the whole bar.
            QSet<QChar> itemLetters;
            for (QAction* item : title->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                ++listed;
                const QChar itemLetter = letterOf(item);
                QVERIFY2(!itemLetter.isNull(), qPrintable(spokenText(item)));
                QVERIFY2(!typed.contains(itemLetter), qPrintable(spokenText(item)));
                QVERIFY2(!itemLetters.contains(itemLetter), qPrintable(spokenText(item)));
                itemLetters.insert(itemLetter);
                if (item->shortcut().isEmpty())
                    continue;
                QVERIFY2(!commands.contains(item->shortcut()), qPrintable(spokenText(item)));
                commands << item->shortcut();
                // The key without its modifiers: Ctrl+N is looked up as n. A shortcut on p or w is
                // refused even with Ctrl held.
                const int key = item->shortcut()[0].key();
                QVERIFY2(!typed.contains(QChar(char16_t(key)).toLower()),
                         qPrintable(spokenText(item)));
            }
        }
        // Separators were skipped in the count, as they are in the table. An item that has a
        // letter but no entry in MenuKeys passes the checks above and is caught here.
        QCOMPARE(listed, int(std::size(MenuKeys)));
    }

    // The keys of the "Файл" menu do what its items do, Ctrl+Q through the
    // closing question; the window has to be the active one. The key is
    // caught as it reaches its item, which is then triggered as the key
    // would: the end of the program, scripted as an exception, must not
    // unwind through the toolkit's key handling.
    void fileKeysDoWhatTheirItemsDo_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("done");
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "Новая игра"
                                << "new game";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "Сохранить игру..."
                                << "save";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "Загрузить игру..."
                                << "load";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << "Выход"
                                << "closing question";
    }
    void fileKeysDoWhatTheirItemsDo() {
        QFETCH(int, key);
        QFETCH(QString, item);
        QFETCH(QString, done);
        // Notes which item a key reached and returns true for the shortcut event, which stops the
        // item from being triggered. Other events pass through. The cast relies on the filter
        // being installed on actions alone, as the loop below does.
        class KeyCatcher : public QObject {
        public:
            QAction* reached = nullptr;

        protected:
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() != QEvent::Shortcut)
                    return false;
                reached = static_cast<QAction*>(watched);
                return true;
            }
        } catcher;
        for (QAction* action : menuNamed(QStringLiteral("Файл"))->actions())
            action->installEventFilter(&catcher);
        frmMain& main = Form<frmMain>();
        main.show();
        // Shortcuts are handed out only in the active window, so the key is sent once the window
        // system has made this one active.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(catcher.reached);
        QCOMPARE(spokenText(catcher.reached), item);

        QStringList seen;
        // Saving and loading are replaced by functions that merely note the call, so that no
        // dialog opens and no file is touched.
        GameSaving().saveGame = [&] { seen << QStringLiteral("save"); };
        GameSaving().loadGame = [&] { seen << QStringLiteral("load"); };
        if (done == QStringLiteral("new game"))
            scriptNameDialog(QStringLiteral("Петя"));
        if (done == QStringLiteral("closing question"))
            scripted().answerBox(MsgAnswer::No);
        for (QAction* action : menuNamed(QStringLiteral("Файл"))->actions())
            action->removeEventFilter(&catcher);
        try {
            catcher.reached->trigger();
        } catch (const ProgramExit&) {
            seen << QStringLiteral("exit");
        }
        // A new game is recognised by its effect: the name given to the scripted dialog has become
        // the player's.
        if (Game().PlayerName == QStringLiteral("Петя"))
            seen << QStringLiteral("new game");
        for (const ScriptedBackend::Box& box : scripted().boxes)
            if (box.text == QStringLiteral("Сохранить игру сейчас???"))
                seen << QStringLiteral("closing question");
        // The order is that of the noting, not of the events. The end of the program is noted as
        // the exception is caught, and the question is found only afterwards, when the boxes shown
        // are gone through.
        const QStringList expected = done == QStringLiteral("closing question")
                                         ? QStringList{"exit", done}
                                         : QStringList{done};
        QCOMPARE(seen, expected);
    }

    void exitMenuAsksLikeClosing() {
        scripted().answerBox(MsgAnswer::No);
        // Triggered directly and not by its key, so the exception passes through the call of
        // trigger() alone and can be caught here.
        QVERIFY_THROWS_EXCEPTION(ProgramExit, menuItem("Файл", "Выход")->trigger());
        QCOMPARE(scripted().boxes.first().text, QStringLiteral("Сохранить игру сейчас???"));
    }

    // The three ways of lacking at least one of the two. The modem without a browser and the
    // browser without a modem show that one alone is not enough.
    void onlineNeedsModemAndBrowser_data() {
        QTest::addColumn<int>("modem");
        QTest::addColumn<int>("browser");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("modem without a browser") << 1 << 0;
        QTest::newRow("browser without a modem") << 0 << 1;
    }
    void onlineNeedsModemAndBrowser() {
        QFETCH(int, modem);
        QFETCH(int, browser);
        Game().HardLevel[COMM] = qint16(modem);
        Game().SoftLevel[BROWSER] = qint16(browser);
        QTest::mouseClick(mainButton("cmdInInet"), Qt::LeftButton);
        // Set back before the checks, since a failed comparison would leave the test with the
        // modem or browser still installed.
        Game().HardLevel[COMM] = 0;
        Game().SoftLevel[BROWSER] = 0;
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Слабая машинка"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Установи 9600 bps модем, Microsoft Windows 95 и Mirosoft "
                                "Internet Explorer 3.0"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Information);
    }

    void missingHelpFileIsReported() {
        const QString path = AddBackslash(AppFolder()) + QStringLiteral("Readme.txt");
        {
            FileAway away(path);
            QVERIFY(away.isAway());
            menuItem("Справка", "Справка")->trigger();
        }
        QCOMPARE(scripted().boxes.size(), 1);
        QCOMPARE(scripted().boxes.first().title, QStringLiteral("Ошибка"));
        QCOMPARE(scripted().boxes.first().text,
                 QStringLiteral("Файл справочной информации '") + path +
                     QStringLiteral("' не найден или ошибка доступа!"));
        QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
    }

    void helpFileIsShownFromItsCodePage() {
        const QString path = AddBackslash(AppFolder()) + QStringLiteral("License.txt");
        {
            // The licence is replaced by a short text of known bytes. It is closed before the menu
            // item is triggered, so that its contents are on disk by then. The block ends once the
            // viewer holds the text, and the original returns.
            FileAway away(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ToCp1251(QStringLiteral("Лицензия\r\nСвободно для всех\r\n")));
            file.close();
            menuItem("Справка", "Лицензионное соглашение")->trigger();
        }
        QVERIFY(scripted().boxes.isEmpty());
        TextViewer& viewer = TextViewerFor(QStringLiteral("License.txt"));
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.view()->isReadOnly());
        // The file's line ends, CR LF, arrive as single line feeds, and the Cyrillic bytes as
        // letters: the first line is followed directly by \n and the second. A viewer that took
        // the bytes for UTF-8 would not show these words.
        QVERIFY(viewer.view()->toPlainText().startsWith(QStringLiteral("Лицензия\nСвободно")));
        viewer.hide();
    }

    // "Справка" with the main window at the screen's left edge, or centred.
    static TextViewer& openReadme(bool atLeftEdge) {
        frmMain& main = Form<frmMain>();
        if (atLeftEdge)
            main.move(main.screen()->availableGeometry().topLeft());
        else
            CentreOnScreen(&main);
        menuItem("Справка", "Справка")->trigger();
        return TextViewerFor(QStringLiteral("Readme.txt"));
    }

    // The viewer goes where the placement rule puts it for this screen and
    // this window: never over the menu bar, never off the screen.
    void helpViewerLeavesTheMenuBarFree_data() {
        QTest::addColumn<bool>("atLeftEdge");
        QTest::newRow("the window at the screen's left edge") << true;
        QTest::newRow("the window centred") << false;
    }
    void helpViewerLeavesTheMenuBarFree() {
        QFETCH(bool, atLeftEdge);
        frmMain& main = Form<frmMain>();
        const QRect area = main.screen()->availableGeometry();
        TextViewer& viewer = openReadme(atLeftEdge);
        QVERIFY(viewer.isVisible());
        const QRect menuBar(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
        const QRect viewerFrame = viewer.frameGeometry();
        // The expected place is worked out by the same rule from what is measured on the screen,
        // so the test holds for whatever screen it runs on. The two checks at the end do not
        // depend on the rule: they would fail even if the rule itself were wrong.
        ViewerPlace place;
        place.area = area;
        place.anchor = main.frameGeometry();
        // bottom() is the last row inside the rectangle, so one more gives the first free row: a
        // bar 22 high starting at 100 ends at 121, and the viewer may begin at 122.
        place.belowMenuBar = menuBar.bottom() + 1;
        // The width and height of the window's borders and title: the outer size less the inner
        // one. The main window's are used for the viewer too.
        place.frame = main.frameGeometry().size() - main.size();
        place.wanted = QSize(viewer.fullWidth(), 480);
        // Hidden and centred again before the comparisons, so that a failure leaves the windows as
        // the next test expects them.
        viewer.hide();
        CentreOnScreen(&main);
        QCOMPARE(viewerFrame, PlaceViewer(place));
        QVERIFY(!viewerFrame.intersects(menuBar));
        QVERIFY(area.contains(viewerFrame));
    }

    // A help file is shown as written: its lines are never broken again, in
    // a fixed-pitch font, wide enough for its longest line where the screen
    // leaves room for it, else as wide as the screen with a horizontal scroll bar.
    void helpFileLinesAsWritten_data() {
        QTest::addColumn<bool>("atLeftEdge");
        QTest::addColumn<int>("addedLine");
        QTest::addColumn<bool>("wholeLines");
        QTest::newRow("over the centred window") << false << 0 << true;
        QTest::newRow("from the window at the left edge") << true << 0 << true;
        QTest::newRow("a line wider than the screen: a scroll bar") << false << 300 << false;
    }
    void helpFileLinesAsWritten() {
        QFETCH(bool, atLeftEdge);
        QFETCH(int, addedLine);
        QFETCH(bool, wholeLines);
        frmMain& main = Form<frmMain>();
        const QRect area = main.screen()->availableGeometry();
        const QString path = AddBackslash(AppFolder()) + QStringLiteral("Readme.txt");
        QFile shipped(path);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The shipped text with one more line of so many letters. With 0 the added line is empty
        // and the longest line is the file's own.
        const QByteArray bytes = shipped.readAll() + QByteArray(addedLine, 'x') + "\r\n";
        shipped.close();
        // A pointer, because the viewer is opened inside the block that holds the replaced file
        // but is examined after the original is back.
        TextViewer* shown = nullptr;
        {
            FileAway away(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            shown = &openReadme(atLeftEdge);
        }
        TextViewer& viewer = *shown;
        QPlainTextEdit* view = viewer.view();
        // Lets the waiting layout and resize events be handled, so that the widths and the scroll
        // bar read below are the final ones.
        QCoreApplication::processEvents();
        const QFontMetrics metrics(view->font());
        const int column = metrics.horizontalAdvance(QLatin1Char('M'));
        // The room for letters: the visible part of the view less the document's margin on the
        // left and on the right.
        const int textWidth =
            view->viewport()->width() - 2 * int(view->document()->documentMargin());
        // Read while the viewer is still on the screen: isVisible() is false for a child of a
        // hidden window, and the viewer is hidden before the checks.
        const bool scrollBarShown = view->horizontalScrollBar()->isVisible();
        const int frameWidth = viewer.frameGeometry().width();
        // Every line of the file is one line on the screen, at the width shown.
        int longest = 0;
        int brokenLines = 0;
        QAbstractTextDocumentLayout* layout = view->document()->documentLayout();
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            // Called for its effect: the plain text layout breaks a block into lines only when it
            // is asked for the block's rectangle. Without this, a block outside the visible part
            // could have no lines yet and be counted as broken.
            layout->blockBoundingRect(block);
            brokenLines += block.layout()->lineCount() != 1;
            longest = std::max(longest, int(block.text().size()));
        }
        viewer.hide();
        CentreOnScreen(&main);

        QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(QFontInfo(view->font()).fixedPitch());
        // A narrow letter is as wide as a broad one. Only then is the number of letters times the
        // column width the width of a line, which the checks below rely on.
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), column);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QCOMPARE(brokenLines, 0);
        // Makes sure that a text of real width was read; with very short lines the width checks
        // would say nothing.
        QVERIFY(longest > 60);
        if (wholeLines) {
            // A condition on the machine that runs the test rather than on the viewer: on a screen
            // narrower than the text, whole lines cannot be shown.
            QVERIFY2(viewer.fullWidth() <= area.width(), "the screen is too narrow for the text");
            QVERIFY(textWidth >= longest * column);
            QVERIFY(!scrollBarShown);
        } else {
            // The added line must be the longest one for this row to mean anything. At 8 pixels a
            // letter, for example, its 300 letters need 2400 pixels, and the viewer stops at the
            // width of the screen.
            QCOMPARE(longest, addedLine);
            QCOMPARE(frameWidth, area.width());
            QVERIFY(textWidth < longest * column);
            QVERIFY(scrollBarShown);
        }
    }

    void escapeClosesTheHelpViewer() {
        TextViewer& viewer = openReadme(false);
        QVERIFY(viewer.isVisible());
        // The key goes to the text view, where it would land while someone is reading, so the
        // viewer has to act on it from there.
        QTest::keyClick(viewer.view(), Qt::Key_Escape);
        // Read before hide(), which would make it true in any case. The viewer is thus put away
        // even when the check fails.
        const bool closed = viewer.isHidden();
        viewer.hide();
        QVERIFY(closed);
    }

    void shippedHelpFilesAreRussianText() {
        for (const char* name : {"Readme.txt", "License.txt"}) {
            QFile file(AddBackslash(AppFolder()) + QString::fromLatin1(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = file.readAll();
            // Windows-1251 with CR LF: every line feed follows a carriage return,
            // and the Cyrillic text comes back whole.
            QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
            // A file without line feeds would pass the comparison above as zero against zero, so a
            // real number of lines is required as well.
            QVERIFY(bytes.count('\n') > 10);
            QVERIFY(FromCp1251(bytes).contains(QStringLiteral("Quillmoret 1.5")));
            QVERIFY(FromCp1251(bytes).contains(QStringLiteral("игр")));
        }
    }
};

// Makes the main function with a QApplication, which the widgets need. The generated file included
// below holds the meta-object code of the class, as the class is declared in a source file and not
// in a header.
QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
