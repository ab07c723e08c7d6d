// The name dialog's controls; its text is selected whenever it gets the focus.
#include "core/frmPlayerName.h"

#include "core/difficulty.h"
#include "core/startUp.h"

#include "support/errors.h"
#include "support/jpegPicture.h"
#include "support/palette.h"
#include "ui/language.h"
#include "ui/modal.h"
#include "ui/pictureBox.h"
#include "ui/printableText.h"
#include "ui/printableTextValidator.h"
#include "ui/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

ControlRow picture(const char* name, ControlBinding bind, int left) {
    return {
        .kind = ControlKind::Picture, .name = name, .place = {left, 120, 2520, 840}, .bind = bind};
}

ControlRow box(ControlKind kind, const char* name, ControlBinding bind, int top,
               const char16_t* caption = u"") {
    ControlRow row = LabelRow(name, bind, caption, {1920, top, 3360, 330}, TextFont);
    row.kind = kind;
    return row;
}

ControlRow wrapped(ControlRow row) {
    row.wordWrap = true;
    return row;
}

// The name box's design text, which no name may contain: in English, neither
// the prompt shown nor the design's own.
const char16_t* const NamePrompt = DESIGN_TEXT("frmPlayerName", "Введите Ваше имя");

bool holdsPrompt(const QString& name) {
    const QString prompt = QString::fromUtf16(NamePrompt);
    return name.contains(prompt) || name.contains(ShownText(prompt));
}

} // namespace

const WindowTable& frmPlayerName::design() {
    static const ControlRow Rows[] = {
        picture("Image1", Into<&frmPlayerName::Image1>, 120),
        picture("Image2", Into<&frmPlayerName::Image2>, 2760),
        wrapped(LabelRow("Label2", Into<&frmPlayerName::Label2>,
                         DESIGN_TEXT("frmPlayerName", "Введите Ваше имя и выберите уровень "
                                                      "сложности, нажмите ОК и играйте!"),
                         {120, 1080, 5160, 435}, TextFont)),
        LabelRow("Label1", Into<&frmPlayerName::Label1>,
                 DESIGN_TEXT("frmPlayerName", "Введите Ваше имя:"), {120, 1650, 1740, 255},
                 TextFont),
        box(ControlKind::TextBox, "Text1", Into<&frmPlayerName::Text1>, 1590, NamePrompt),
        box(ControlKind::ComboBox, "Combo1", Into<&frmPlayerName::Combo1>, 2070),
        AsDefault(ButtonRow("Command1", Into<&frmPlayerName::Command1>, u"OK",
                            {1920, 2640, 1575, 375}, TextFont, On<&frmPlayerName::Command1_Click>)),
        ButtonRow("Command2", Into<&frmPlayerName::Command2>,
                  DESIGN_TEXT("frmPlayerName", "Отмена"), {3705, 2640, 1575, 375}, TextFont,
                  On<&frmPlayerName::Command2_Click>),
    };

    // Esc and the title bar's close button mean "Отмена", as in any dialog.
    static const WindowTable Table{.name = "frmPlayerName",
                                   .caption = DESIGN_TEXT("frmPlayerName", "Имя игрока"),
                                   .width = 5400,
                                   .height = 3240,
                                   .rows = Rows,
                                   .look = WindowLook::Dialog,
                                   .close = CloseRule::Handler,
                                   .onClose = On<&frmPlayerName::Command2_Click>,
                                   .font = TextFont};
    return Table;
}

frmPlayerName::frmPlayerName() {
    build(design());
    Text1->installEventFilter(this);
    Text1->setValidator(new PrintableTextValidator(Text1));
    Text1->setMaxLength(PlayerNameMaxLength);
}

void frmPlayerName::Form_Load() {
    // Two views of the town's street at night, cut from the main window's
    // picture, one above the other.
    const QPixmap views = LoadJpegPicture(QStringLiteral("NAME"), devicePixelRatio());
    if (!views.isNull()) {
        const QSize size = Image1->size();
        Image1->setPicture(PicturePart(views, QRect(QPoint(0, 0), size)));
        Image2->setPicture(PicturePart(views, QRect(QPoint(0, size.height()), size)));
    }
    // The list's index is the level.
    for (const Difficulty& level : Difficulties)
        Combo1->addItem(ShownText(QString::fromUtf16(level.name)));
    Combo1->setCurrentIndex(NormalLevel);
    Text1->setFocus();
}

void frmPlayerName::Command1_Click() {
    hide();
}

void frmPlayerName::Command2_Click() {
    Ui().exitProgram();
}

void frmPlayerName::releaseWindow() {
    destroy();
    forgetObject();
    // Deleting its controls and pictures is no work for the moment between
    // OK and the main window's first frame.
    MainWindow().afterNextFrame([dialog = QPointer<frmPlayerName>(this)] {
        if (dialog)
            dialog->deleteLater();
    });
}

bool frmPlayerName::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        // Selected after the focus change has finished, or a mouse click that
        // brought the focus would at once put the cursor down instead.
        QTimer::singleShot(0, Text1, [this] { Text1->selectAll(); });
    }
    return TableWindow::eventFilter(watched, event);
}

QString frmPlayerName::playerName() const {
    // The box drops what the player types or pastes of these; text put
    // there some other way is cleaned all the same.
    return PrintableText(Text1->text());
}

qint16 frmPlayerName::level() const {
    // The list's index is the level.
    return qint16(Combo1->currentIndex());
}

void frmPlayerName::selectName() {
    Text1->selectAll();
}

PlayerChoice AskPlayerByDialog() {
    frmPlayerName& dialog = Form<frmPlayerName>();
    for (;;) {
        Silently([&] { dialog.selectName(); });
        Silently([&] { Modals().showModal(&dialog); });
        const QString name = dialog.playerName();
        if (holdsPrompt(name) || name.isEmpty()) {
            MsgBox(DESIGN_STRING("frmPlayerName", "Введите корректное имя"),
                   DESIGN_STRING("frmPlayerName", "Внимание"), MsgIcon::Exclamation);
            continue;
        }
        const PlayerChoice choice{name, dialog.level()};
        // Nothing more is read from it: it would only stay hidden all game.
        dialog.releaseWindow();
        return choice;
    }
}
