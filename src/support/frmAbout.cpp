// The about box: maker, product, credits, and the system-information button.
#include "support/frmAbout.h"

#include "support/palette.h"
#include "support/systemInfo.h"
#include "ui/language.h"
#include "ui/pictureBox.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds and runs the about box from a static table of controls. The constructor passes the table
// to build(), which fills the control pointers through the rows' bindings, and then paints a logo
// into each of the two picture boxes. Form_Load sets the starting cursor and focus. The buttons
// reach their click handlers through the same table, and closing the window runs the OK handler.
const char16_t* const Credits =
    DESIGN_TEXT("frmAbout", "Quillmoret 1.5 — игра о жизни в большом городе.\n\n"
                            "Идея и сценарий: Tarnovel\n"
                            "Программирование: Tarnovel\n"
                            "Рисунки: мастерская Tarnovel\n"
                            "Тексты и шутки: друзья и игроки\n\n"
                            "Спасибо всем, кто играл в первые версии, находил ошибки и присылал "
                            "идеи.\n\n"
                            "Игра распространяется бесплатно. Условия — в меню «Справка», "
                            "пункт «Лицензионное соглашение».");

// The product's logo: a small monitor with a lit screen, drawn once, in
// pixels as fine as the screen's.
QImage logo(const QSize& size, const QColor& screen, qreal devicePixelRatio) {
    // The image holds physical pixels: a size of 100 by 60 at ratio 2 makes 200 by 120.
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    // Set before the painter starts, so that the painter works in logical units and the shapes
    // below need only w and h, whatever the ratio.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage has undefined contents, so the ground has to be filled before anything is
    // painted on it.
    image.fill(QColor(24, 32, 48));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    // All shapes are fractions of the size. At 100 by 60 the body starts at 15, 6 and measures 70
    // by 36, so it ends at 0.7 of the height, where the stand begins.
    const QRectF body(w * 0.15, h * 0.1, w * 0.7, h * 0.6);
    painter.setBrush(QColor(200, 196, 180));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(body, 4, 4);
    painter.setBrush(screen);
    // The margin below the screen is wider than the one above it: at 100 by 60 the screen is 58 by
    // 25.8, with 4.2 above and 6 below.
    painter.drawRect(body.adjusted(w * 0.06, h * 0.07, -w * 0.06, -h * 0.1));
    painter.setBrush(QColor(200, 196, 180));
    // Stand and foot are both centred: 0.42 + 0.16 / 2 and 0.28 + 0.44 / 2 each give 0.5 of the
    // width.
    painter.drawRect(QRectF(w * 0.42, h * 0.7, w * 0.16, h * 0.1));
    painter.drawRoundedRect(QRectF(w * 0.28, h * 0.8, w * 0.44, h * 0.07), 2, 2);
    return image;
}

// A label row with word wrap on, so that a caption wider than its place goes on to the next line;
// the place must be high enough for the lines.
ControlRow text(const char* name, ControlBinding bind, const char16_t* caption, TwipsPlace place,
                const ControlFont& font = TextFont) {
    ControlRow row = LabelRow(name, bind, caption, place, font);
    row.wordWrap = true;
    return row;
}

} // namespace

// Rows and Table are static because the caller gets a reference and the table refers to the rows:
// both must outlive the call. Being a member lets this function name the private controls in the
// bindings.
const WindowTable& frmAbout::design() {
    // Places are left, top, width and height in twips. The left column starts at 120 and its
    // widest control ends at 1935; the right one runs from 2040 to 2040 + 3135 = 5175, inside the
    // window's 5325. Widening a control means checking these sums again.
    static const ControlRow Rows[] = {
        {.kind = ControlKind::Picture,
         .name = "Image1",
         .place = {120, 120, 1725, 1125},
         .bind = Into<&frmAbout::Image1>},
        {.kind = ControlKind::Picture,
         .name = "Image2",
         .place = {120, 2520, 1725, 1080},
         .bind = Into<&frmAbout::Image2>},
        text("Label1", Into<&frmAbout::Label1>, u"Tarnovel", {2040, 120, 3135, 255}),
        text("Label2", Into<&frmAbout::Label2>, u"Quillmoret 1.5", {2040, 360, 3135, 375},
             ProductFont),
        text("Label3", Into<&frmAbout::Label3>,
             DESIGN_TEXT("frmAbout", "Версия 1.5 для Windows и Linux"), {2040, 840, 3135, 255}),
        {.kind = ControlKind::TextArea,
         .name = "Text2",
         .place = {2040, 1200, 3135, 1695},
         .caption = Credits,
         .font = TextFont,
         .bind = Into<&frmAbout::Text2>},
        text("Label4", Into<&frmAbout::Label4>,
             DESIGN_TEXT("frmAbout", "© 2001–2026 Tarnovel. Все права защищены."),
             {2040, 3000, 3135, 495}),
        text("Label5", Into<&frmAbout::Label5>,
             DESIGN_TEXT("frmAbout",
                         "Tarnovel, ул. Кленовая, 15, г. Кварцевск\nhttp://tarnovel.test"),
             {2040, 3480, 3135, 495}),
        text("Label6", Into<&frmAbout::Label6>,
             DESIGN_TEXT("frmAbout", "Ваши идеи и пожелания присылайте на ideas@tarnovel.test — "
                                     "лучшие войдут в новую версию!"),
             {2040, 4080, 3135, 495}),
        text("Label9", Into<&frmAbout::Label9>,
             DESIGN_TEXT("frmAbout", "Программа:\ncode@tarnovel.test"), {120, 1320, 1695, 495}),
        text("Label7", Into<&frmAbout::Label7>, DESIGN_TEXT("frmAbout", "Рисунки города:"),
             {120, 1920, 1695, 255}),
        text("Label8", Into<&frmAbout::Label8>, u"art@tarnovel.test", {120, 2160, 1695, 255}),
        ButtonRow("Command2", Into<&frmAbout::Command2>, DESIGN_TEXT("frmAbout", "О системе..."),
                  {120, 3720, 1815, 375}, TextFont, On<&frmAbout::Command2_Click>),
        AsDefault(ButtonRow("Command1", Into<&frmAbout::Command1>, u"OK", {120, 4200, 1815, 375},
                            TextFont, On<&frmAbout::Command1_Click>)),
    };

    // Esc and the close button mean OK.
    static const WindowTable Table{.name = "frmAbout",
                                   .caption = DESIGN_TEXT("frmAbout", "О Quillmoret 1.5"),
                                   .width = 5325,
                                   .height = 4740,
                                   .rows = Rows,
                                   .look = WindowLook::Dialog,
                                   .close = CloseRule::Handler,
                                   .onClose = On<&frmAbout::Command1_Click>,
                                   .font = TextFont};
    return Table;
}

frmAbout::frmAbout() {
    // Must come first: the control pointers are null until the table's bindings fill them, and the
    // logos take their size from the built picture boxes.
    build(design());
    // The pictures are drawn, not loaded: they are part of the design.
    Image1->setPicture(logo(Image1->size(), QColor(40, 90, 170), devicePixelRatio()));
    // The same drawing as the first logo, told apart by a green screen instead of a blue one.
    Image2->setPicture(logo(Image2->size(), QColor(60, 140, 80), devicePixelRatio()));
}

// The credits start at their first line, and the focus goes to OK rather than to the text area, so
// the keyboard can close the box at once.
void frmAbout::Form_Load() {
    Text2->moveCursor(QTextCursor::Start);
    Command1->setFocus();
}

// Also the table's onClose handler, so whatever is added here runs for every way of closing that
// the table sends to it, not just for the button.
void frmAbout::Command1_Click() {
    unload();
}

// Does not unload the about box itself.
void frmAbout::Command2_Click() {
    StartSystemInfo();
}
