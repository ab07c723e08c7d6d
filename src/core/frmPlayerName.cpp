// The name dialog: fixed size, centred, its text selected whenever it gets the focus.
#include "core/frmPlayerName.h"

#include "support/jpegPicture.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"
#include "ui/ui.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int DialogWidth = 5400;
constexpr int DialogHeight = 3240;
} // namespace

frmPlayerName::frmPlayerName() : GameForm(this) {
    setObjectName(QStringLiteral("frmPlayerName"));
    setWindowTitle(QStringLiteral("Имя игрока"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsSize(DialogWidth, DialogHeight));
    setFont(GameFont(WinFont::Tahoma, 8, false));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(120, 120, 2520, 840));
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(TwipsRect(2760, 120, 2520, 840));

    Label2 = new QLabel(
        QStringLiteral("Введите Ваше имя и выберите уровень сложности, нажмите ОК и играйте!"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setGeometry(TwipsRect(120, 1080, 5160, 435));

    Label1 = new QLabel(QStringLiteral("Введите Ваше имя:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(120, 1650, 1740, 255));

    Text1 = Place(new QLineEdit(this), "Text1", TwipsRect(1920, 1590, 3360, 330));
    Text1->installEventFilter(this);
    // A name pasted with its line break would split the saved game's lines.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
            return;
        QString oneLine = text;
        oneLine.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        Text1->setText(oneLine);
    });

    Combo1 = Place(new QComboBox(this), "Combo1", TwipsRect(1920, 2070, 3360, 330));
    Combo1->addItems(
        {QStringLiteral("Сложный"), QStringLiteral("Нормальный"), QStringLiteral("Простой")});

    Command1 = AddButton(this, "Command1", QStringLiteral("OK"), TwipsRect(1920, 2640, 1575, 375),
                         [this] { Command1_Click(); });
    Command1->setDefault(true);
    Command2 = AddButton(this, "Command2", QStringLiteral("Отмена"),
                         TwipsRect(3705, 2640, 1575, 375), [this] { Command2_Click(); });
}

void frmPlayerName::loadForm() {
    // Two views of the town's street at night, from the main window's picture.
    const QImage street = LoadJpegPicture(QStringLiteral("MAIN"));
    if (!street.isNull()) {
        const QSize size = Image1->size();
        Image1->setPicture(street.copy(QRect(QPoint(0, 200), size * 1)));
        Image2->setPicture(street.copy(QRect(QPoint(street.width() - size.width(), 260), size)));
    }
    Text1->setText(QStringLiteral("Введите Ваше имя"));
    Combo1->setCurrentIndex(1);
    Text1->setFocus();
    CentreOnScreen(this);
}

void frmPlayerName::Command1_Click() {
    hide();
}

void frmPlayerName::Command2_Click() {
    Ui().exitProgram();
}

void frmPlayerName::reject() {
    // Esc must not throw away the name being typed; only "Отмена" ends the game.
}

void frmPlayerName::closeEvent(QCloseEvent* event) {
    // The title bar's close button means the same as "Отмена".
    event->ignore();
    Command2_Click();
}

bool frmPlayerName::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // Selected after the focus change has finished, or a mouse click that
        // brought the focus would at once put the cursor down instead.
        QTimer::singleShot(0, Text1, [this] { Text1->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}
