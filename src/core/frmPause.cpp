// The pause window, its engraved caption and its three buttons.
#include "core/frmPause.h"

#include "core/clock.h"
#include "core/frmMain.h"
#include "support/errors.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

frmPause* instance = nullptr;

struct ButtonSpec {
    QPushButton* frmPause::*member;
    const char* name;
    const char16_t* caption;
    int left;
};

const ButtonSpec Buttons[] = {
    {&frmPause::Command3, "Command3", u"Свернуть игру", 120},
    {&frmPause::Command1, "Command1", u"Продолжить", 1920},
    {&frmPause::Command2, "Command2", u"Сохранить игру", 3720},
};

} // namespace

frmPause& PauseForm() {
    if (!instance)
        instance = new frmPause(&MainForm());
    instance->ensureLoaded();
    return *instance;
}

frmPause::frmPause(QWidget* owner) : QDialog(owner), GameForm(this) {
    setObjectName(QStringLiteral("frmPause"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
    setWindowTitle(QString());
    setFixedSize(TwipsSize(5550, 1455));

    // Drawn twice for an engraved look: the highlight copy lies over the
    // shadow copy, 25 twips lower and further right.
    const QRect textRect = TwipsRect(120, 120, 5310, 735);
    const QFont font = GameFont(WinFont::TimesNewRoman, 24, true);
    Label1 = new QLabel(QStringLiteral("Игра приостановлена"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Игра приостановлена"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    const std::pair<QLabel*, QPalette::ColorRole> copies[] = {{Label1, QPalette::Dark},
                                                              {Label2, QPalette::Light}};
    for (const auto& [label, role] : copies) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, palette.color(role));
        label->setPalette(palette);
    }
    Label1->setGeometry(textRect);
    Label2->setGeometry(textRect.translated(TwipsToPixels(25), TwipsToPixels(25)));

    for (const ButtonSpec& spec : Buttons) {
        auto* button = new QPushButton(QString::fromUtf16(spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(TwipsRect(spec.left, 960, 1695, 375));
        this->*spec.member = button;
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmPause::loadForm() {
    if (QWidget* owner = parentWidget()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(owner->geometry().center());
        move(frame.topLeft());
    }
}

void frmPause::Command1_Click() {
    ResumeGame();
}

void frmPause::Command3_Click() {
    Silently([] { MainForm().showMinimized(); });
}

void frmPause::reject() {
    // Esc resumes rather than leaving the game paused with no window to resume it.
    Command1_Click();
}

void frmPause::closeEvent(QCloseEvent* event) {
    event->ignore();
    Command1_Click();
}
