// The about box: maker, product, credits, and the system-information button.
#include "support/frmAbout.h"

#include "support/systemInfo.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct TextSpec {
    QLabel* frmAbout::*member;
    const char* name;
    const char16_t* text;
    int left, top, width, height;
};

const TextSpec Texts[] = {
    {&frmAbout::Label1, "Label1", u"Tarnovel", 2040, 120, 3135, 255},
    {&frmAbout::Label2, "Label2", u"Quillmoret 1.5", 2040, 360, 3135, 375},
    {&frmAbout::Label3, "Label3", u"Версия 1.5 для Windows и Linux", 2040, 840, 3135, 255},
    {&frmAbout::Label4, "Label4", u"© 2001–2026 Tarnovel. Все права защищены.", 2040, 3000, 3135,
     495},
    {&frmAbout::Label5, "Label5", u"Tarnovel, ул. Кленовая, 15, г. Кварцевск\nhttp://tarnovel.test",
     2040, 3480, 3135, 495},
    {&frmAbout::Label6, "Label6",
     u"Ваши идеи и пожелания присылайте на ideas@tarnovel.test — лучшие войдут в новую версию!",
     2040, 4080, 3135, 495},
    {&frmAbout::Label9, "Label9", u"Программа:\ncode@tarnovel.test", 120, 1320, 1695, 495},
    {&frmAbout::Label7, "Label7", u"Рисунки города:", 120, 1920, 1695, 255},
    {&frmAbout::Label8, "Label8", u"art@tarnovel.test", 120, 2160, 1695, 255},
};

const char16_t* const Credits =
    u"Quillmoret 1.5 — игра о жизни в большом городе.\n\n"
    u"Идея и сценарий: Tarnovel\n"
    u"Программирование: Tarnovel\n"
    u"Рисунки: мастерская Tarnovel\n"
    u"Тексты и шутки: друзья и игроки\n\n"
    u"Спасибо всем, кто играл в первые версии, находил ошибки и присылал идеи.\n\n"
    u"Игра распространяется бесплатно. Условия — в меню «Справка», "
    u"пункт «Лицензионное соглашение».";

// The product's logo: a small monitor with a lit screen, drawn once.
QImage logo(const QSize& size, const QColor& screen) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(24, 32, 48));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    const QRectF body(w * 0.15, h * 0.1, w * 0.7, h * 0.6);
    painter.setBrush(QColor(200, 196, 180));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(body, 4, 4);
    painter.setBrush(screen);
    painter.drawRect(body.adjusted(w * 0.06, h * 0.07, -w * 0.06, -h * 0.1));
    painter.setBrush(QColor(200, 196, 180));
    painter.drawRect(QRectF(w * 0.42, h * 0.7, w * 0.16, h * 0.1));
    painter.drawRoundedRect(QRectF(w * 0.28, h * 0.8, w * 0.44, h * 0.07), 2, 2);
    return image;
}

} // namespace

frmAbout::frmAbout() : QDialog(nullptr), GameForm(this) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О Quillmoret 1.5"));
    setWindowFlags(FixedDialogFlags);
    setFixedSize(TwipsSize(5325, 4740));
    setFont(GameFont(WinFont::Tahoma, 8, false));

    Image1 = Place(new PictureBox(this), "Image1", TwipsRect(120, 120, 1725, 1125));
    Image1->setPicture(logo(Image1->size(), QColor(40, 90, 170)));
    Image2 = Place(new PictureBox(this), "Image2", TwipsRect(120, 2520, 1725, 1080));
    Image2->setPicture(logo(Image2->size(), QColor(60, 140, 80)));

    for (const TextSpec& row : Texts) {
        auto* label = Place(new QLabel(QString::fromUtf16(row.text), this), row.name,
                            TwipsRect(row.left, row.top, row.width, row.height));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        this->*row.member = label;
    }
    Label2->setFont(GameFont(WinFont::TimesNewRoman, 14, true));

    Text2 = Place(new QPlainTextEdit(QString::fromUtf16(Credits), this), "Text2",
                  TwipsRect(2040, 1200, 3135, 1695));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Command2 = AddButton(this, "Command2", QStringLiteral("О системе..."),
                         TwipsRect(120, 3720, 1815, 375), [this] { Command2_Click(); });
    Command2->setAutoDefault(false);
    Command1 = AddButton(this, "Command1", QStringLiteral("OK"), TwipsRect(120, 4200, 1815, 375),
                         [this] { Command1_Click(); });
    Command1->setDefault(true);
}

void frmAbout::loadForm() {
    Text2->moveCursor(QTextCursor::Start);
    Command1->setFocus();
    if (QWidget* owner = parentWidget())
        CentreWindow(this, owner->geometry());
}

void frmAbout::Command1_Click() {
    unload();
}

void frmAbout::Command2_Click() {
    StartSystemInfo();
}

void frmAbout::reject() {
    // Esc, like Enter, means OK.
    Command1_Click();
}
