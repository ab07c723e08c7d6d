// The pause window, its engraved caption and its three buttons.
#include "core/frmPause.h"

#include "core/clock.h"
#include "core/frmMain.h"
#include "core/hooks.h"
#include "support/errors.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

struct ButtonSpec {
    QPushButton* frmPause::*member;
    const char* name;
    const char16_t* caption;
    int left;
    void (frmPause::*handler)();
};

// "Сохранить игру" leaves the game paused: only "Продолжить" resumes.
const ButtonSpec Buttons[] = {
    {&frmPause::Command3, "Command3", u"Свернуть игру", 120, &frmPause::Command3_Click},
    {&frmPause::Command1, "Command1", u"Продолжить", 1920, &frmPause::Command1_Click},
    {&frmPause::Command2, "Command2", u"Сохранить игру", 3720, &frmPause::Command2_Click},
};

} // namespace

frmPause::frmPause() : QDialog(nullptr), GameForm(this) {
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
        SetTextColour(label, label->palette().color(role));
    }
    Label1->setGeometry(textRect);
    Label2->setGeometry(textRect.translated(TwipsToPixels(25), TwipsToPixels(25)));

    for (const ButtonSpec& row : Buttons)
        this->*row.member =
            AddButton(this, row.name, QString::fromUtf16(row.caption),
                      TwipsRect(row.left, 960, 1695, 375), [this, handler = row.handler] {
                          if (handler)
                              (this->*handler)();
                      });
}

void frmPause::loadForm() {
    if (QWidget* owner = parentWidget())
        CentreWindow(this, owner->geometry());
}

void frmPause::Command1_Click() {
    ResumeGame();
}

void frmPause::Command2_Click() {
    SaveGame();
}

void frmPause::Command3_Click() {
    Silently([] { Form<frmMain>().showMinimized(); });
}

void frmPause::reject() {
    // Esc resumes rather than leaving the game paused with no window to resume it.
    Command1_Click();
}

void frmPause::closeEvent(QCloseEvent* event) {
    event->ignore();
    Command1_Click();
}
