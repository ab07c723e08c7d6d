// The dashboard window: its controls are built from tables in twips, and its
// handlers forward to the game's operations.
#include "core/frmMain.h"

#include "core/cheats.h"
#include "core/clock.h"
#include "core/gameState.h"
#include "core/helpFiles.h"
#include "core/hooks.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "support/frmAbout.h"
#include "support/jpegPicture.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int ClientWidth = 6510;
constexpr int ClientHeight = 6975;

const QColor LightCyan(192, 255, 255);
const QColor LightGreen(192, 255, 192);
// The message line stands out from the values around it.
const QColor LightYellow(255, 255, 160);

enum class Look {
    TopLine,
    Heading,
    Caption,
    ComputerValue,
    TimeLine,
    PlayerValue,
    PlayerCaption,
    MessageLine
};

struct LabelSpec {
    const char* name; // empty for fixed captions
    const char16_t* text;
    int left, top, width, height;
    Look look;
    bool inPlayerPanel;
};

// Computer rows are 240 twips apart; captions at 240, values at 1680.
constexpr int RowHeight = 225;
constexpr int HardTop = 1200;
constexpr int SoftTop = 3840;
constexpr int RowStep = 240;
constexpr int CaptionLeft = 240, CaptionWidth = 1335;
constexpr int ValueLeft = 1680, ValueWidth = 3255;
constexpr int PanelWidth = 1215;

#define ROW(caption, name, text, top)                                                              \
    LabelSpec{"", caption, CaptionLeft, top, CaptionWidth, RowHeight, Look::Caption, false},       \
        LabelSpec {                                                                                \
        name, text, ValueLeft, top, ValueWidth, RowHeight, Look::ComputerValue, false              \
    }
#define PLAYER(name, text, top, caption, captionTop)                                               \
    LabelSpec{name, text, 0, top, PanelWidth, 255, Look::PlayerValue, true}, LabelSpec {           \
        "", caption, 0, captionTop, PanelWidth, 135, Look::PlayerCaption, true                     \
    }

const LabelSpec Labels[] = {
    {"lblGameSpeed", u"Скорость игры: %GameSpeed%", 120, 0, 2805, 195, Look::TopLine, false},
    {"lblGameLevel", u"Сложность игры: %GameLevel%", 3480, 0, 2895, 195, Look::TopLine, false},
    {"lblTime", u"%GAMEDATETIME%", 120, 360, 6135, 255, Look::TimeLine, false},
    {"lblCurrWork", u"%WORK%", 120, 600, 6255, 255, Look::TopLine, false},
    {"", u"Компьютер (Hardware)", 480, 960, 4455, 240, Look::Heading, false},
    ROW(u"Процессор:", "lblhard0", u"%CPU%", HardTop + 0 * RowStep),
    ROW(u"ОЗУ:", "lblhard1", u"%RAM%", HardTop + 1 * RowStep),
    ROW(u"Видеокарта:", "lblhard2", u"%VIDEO%", HardTop + 2 * RowStep),
    ROW(u"Винчестер:", "lblhard3", u"%HDD%", HardTop + 3 * RowStep),
    ROW(u"CD-ROM:", "lblhard4", u"%CDROM%", HardTop + 4 * RowStep),
    ROW(u"Модем:", "lblhard5", u"%COMM%", HardTop + 5 * RowStep),
    ROW(u"Звук:", "lblhard6", u"%SOUND%", HardTop + 6 * RowStep),
    ROW(u"Сканер:", "lblhard7", u"%SCANNER%", HardTop + 7 * RowStep),
    ROW(u"Принтер:", "lblhard8", u"%PRINTER%", HardTop + 8 * RowStep),
    {"", u"Компьютер (Software)", 480, 3600, 4455, 240, Look::Heading, false},
    ROW(u"ОС:", "lblOs", u"%OS%", SoftTop + 0 * RowStep),
    ROW(u"Программ-е:", "lblProg", u"%PROGRAMMING%", SoftTop + 1 * RowStep),
    ROW(u"Антивирус:", "lblAntiv", u"%ANTIVIRUS%", SoftTop + 2 * RowStep),
    ROW(u"Графика:", "lblGraphic", u"%GRAPHIC%", SoftTop + 3 * RowStep),
    ROW(u"Интернет:", "lblInet", u"%BROWSER%", SoftTop + 4 * RowStep),
    ROW(u"Развлечения:", "lblGames", u"%GAMES%", SoftTop + 5 * RowStep),
    ROW(u"Прочее:", "lblOther", u"%SOFTSIZE%", SoftTop + 6 * RowStep),
    PLAYER("lblMoney", u"MONEY", 120, u"Бюджет", 480),
    PLAYER("lblHappy", u"HAPPY", 720, u"Настроение", 1080),
    PLAYER("lblEat", u"EAT LVL", 1320, u"Сытость", 1680),
    PLAYER("lblHealth", u"HEALTH", 1920, u"Здоровье", 2280),
    PLAYER("lblEducation", u"EDUC", 2520, u"Образование", 2880),
    PLAYER("lblStatus", u"STATUS", 3120, u"Статус", 3480),
    PLAYER("lblFamily", u"NO WIFE", 3720, u"Семья", 4080),
    {"lblMessage", u"", 120, 6720, 6285, 195, Look::MessageLine, false},
};

#undef ROW
#undef PLAYER

struct ButtonSpec {
    const char* name;
    const char16_t* caption;
    int left, top;
};

const ButtonSpec Buttons[] = {
    {"cmdHard", u"Железо", 120, 5880},        {"cmdSoft", u"Программы", 1680, 5880},
    {"cmdHappy", u"Развлечения", 3240, 5880}, {"cmdHealth", u"Больница", 4800, 5880},
    {"cmdShop", u"Магазин", 120, 6240},       {"cmdWork", u"Работа", 1680, 6240},
    {"cmdSchool", u"Школа", 3240, 6240},      {"cmdInInet", u"Выход в свет", 4800, 6240},
};

QColor colourOf(Look look) {
    switch (look) {
    case Look::Heading:
    case Look::ComputerValue:
    case Look::TimeLine:
        return LightGreen;
    case Look::MessageLine:
        return LightYellow;
    default:
        return LightCyan;
    }
}

QFont fontOf(Look look) {
    switch (look) {
    case Look::PlayerValue:
        return GameFont(WinFont::Arial, 12, true);
    case Look::PlayerCaption:
        return GameFont(WinFont::Tahoma, 7, false);
    case Look::Heading:
        return GameFont(WinFont::Tahoma, 8, true);
    case Look::Caption:
    case Look::ComputerValue:
        return GameFont(WinFont::MsSansSerif, 8, false);
    default:
        return GameFont(WinFont::Tahoma, 8, false);
    }
}

} // namespace

frmMain::frmMain() : GameForm(this) {
    setObjectName(QStringLiteral("frmMain"));
    m_client = new PictureBox(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(TwipsSize(ClientWidth, ClientHeight));
    setCentralWidget(m_client);
    m_playerPanel = new QWidget(m_client);
    m_playerPanel->setObjectName(QStringLiteral("picPlayer"));
    m_playerPanel->setGeometry(TwipsRect(5160, 1080, PanelWidth, 4455));

    buildLabels();
    buildButtons();
    buildMenus();

    tmrTime = Ui().createTimer(250, [] { tmrTime_Timer(); });
    qApp->installEventFilter(this);
    fixSize();
}

frmMain::~frmMain() {
    if (detail::formInstance<frmMain>() == this)
        detail::formInstance<frmMain>() = nullptr;
}

void frmMain::buildLabels() {
    for (const LabelSpec& row : Labels) {
        auto* label = new QLabel(row.inPlayerPanel ? m_playerPanel : m_client);
        label->setFont(fontOf(row.look));
        // The stand-in fonts are a pixel or two taller than the designed ones:
        // a box too low for its font grows downwards rather than clip its text.
        QRect box = TwipsRect(row.left, row.top, row.width, row.height);
        box.setHeight(std::max(box.height(), label->fontMetrics().height()));
        label->setGeometry(box);
        if (row.inPlayerPanel)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        else
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QString name = QString::fromLatin1(row.name);
        if (!name.isEmpty()) {
            label->setObjectName(name);
            m_labels.insert(name, label);
        }
        // Fixed captions get their text and colour once; named labels again at every load.
        label->setText(QString::fromUtf16(row.text));
        SetTextColour(label, colourOf(row.look));
    }
    lblGameSpeed = label(QStringLiteral("lblGameSpeed"));
    lblGameLevel = label(QStringLiteral("lblGameLevel"));
    lblTime = label(QStringLiteral("lblTime"));
    lblCurrWork = label(QStringLiteral("lblCurrWork"));
    for (int slot = 0; slot < 9; ++slot)
        lblhard[slot] = label(QStringLiteral("lblhard") + QString::number(slot));
    lblOs = label(QStringLiteral("lblOs"));
    lblProg = label(QStringLiteral("lblProg"));
    lblAntiv = label(QStringLiteral("lblAntiv"));
    lblGraphic = label(QStringLiteral("lblGraphic"));
    lblInet = label(QStringLiteral("lblInet"));
    lblGames = label(QStringLiteral("lblGames"));
    lblOther = label(QStringLiteral("lblOther"));
    lblMoney = label(QStringLiteral("lblMoney"));
    lblHappy = label(QStringLiteral("lblHappy"));
    lblEat = label(QStringLiteral("lblEat"));
    lblHealth = label(QStringLiteral("lblHealth"));
    lblEducation = label(QStringLiteral("lblEducation"));
    lblStatus = label(QStringLiteral("lblStatus"));
    lblFamily = label(QStringLiteral("lblFamily"));
    lblMessage = label(QStringLiteral("lblMessage"));
}

void frmMain::buildButtons() {
    for (const ButtonSpec& row : Buttons) {
        auto* button = Place(new QPushButton(QString::fromUtf16(row.caption), m_client), row.name,
                             TwipsRect(row.left, row.top, 1575, 375));
        const QString name = button->objectName();
        button->setFont(GameFont(WinFont::Arial, 8, false));
        m_buttons.insert(name, button);
    }
    cmdHard = button(QStringLiteral("cmdHard"));
    cmdSoft = button(QStringLiteral("cmdSoft"));
    cmdHappy = button(QStringLiteral("cmdHappy"));
    cmdHealth = button(QStringLiteral("cmdHealth"));
    cmdShop = button(QStringLiteral("cmdShop"));
    cmdWork = button(QStringLiteral("cmdWork"));
    cmdSchool = button(QStringLiteral("cmdSchool"));
    cmdInInet = button(QStringLiteral("cmdInInet"));
    connect(cmdInInet, &QPushButton::clicked, this, [this] { cmdInInet_Click(); });
}

void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Новая игра"), this, [] { Silently(NewGame); });
    file->addSeparator();
    file->addAction(QStringLiteral("Сохранить игру..."));
    file->addAction(QStringLiteral("Загрузить игру..."));
    file->addSeparator();
    file->addAction(QStringLiteral("Выход"), this, [this] { Form_Unload(); });

    QMenu* play = menuBar()->addMenu(QStringLiteral("Игра"));
    play->addAction(QStringLiteral("Апгрейд компьютера"));
    play->addAction(QStringLiteral("Установка ПО"));
    play->addAction(QStringLiteral("Развлечения"));
    play->addAction(QStringLiteral("Больница"));
    play->addAction(QStringLiteral("Магазин"));
    play->addAction(QStringLiteral("Центр занятости"));
    // Kept in the menu beside its sister items, but it has no action of its own.
    play->addAction(QStringLiteral("Школа"));
    play->addAction(QStringLiteral("Выход в свет"), this, [this] { cmdInInet_Click(); });

    QMenu* level = menuBar()->addMenu(QStringLiteral("Уровень игры"));
    level->addAction(QStringLiteral("Сложный"), this, [] { SetGameLevel(0); });
    level->addAction(QStringLiteral("Нормальный"), this, [] { SetGameLevel(1); });
    level->addAction(QStringLiteral("Простой"), this, [] { SetGameLevel(2); });

    QMenu* speed = menuBar()->addMenu(QStringLiteral("Скорость игры"));
    speed->addAction(QStringLiteral("Быстрый"), this, [] { SetGameSpeed(60); });
    speed->addAction(QStringLiteral("Нормальный"), this, [] { SetGameSpeed(30); });
    speed->addAction(QStringLiteral("Медленный"), this, [] { SetGameSpeed(15); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Справка"), this, [] {
        ShowHelpFile(QStringLiteral("Readme.txt"), QStringLiteral("Файл справочной информации '"));
    });
    help->addAction(QStringLiteral("Лицензионное соглашение"), this, [] {
        ShowHelpFile(QStringLiteral("License.txt"),
                     QStringLiteral("Файл лицензионного соглашения '"));
    });
    help->addSeparator();
    help->addAction(QStringLiteral("О программе..."), this,
                    [this] { Silently([this] { Ui().showModal(&Form<frmAbout>()); }); });
}

QLabel* frmMain::label(const QString& name) const {
    return m_labels.value(name);
}

QPushButton* frmMain::button(const QString& name) const {
    return m_buttons.value(name);
}

void frmMain::resetToDesign() {
    for (const LabelSpec& row : Labels) {
        QLabel* target = m_labels.value(QString::fromLatin1(row.name));
        if (!target)
            continue;
        target->setText(QString::fromUtf16(row.text));
        SetTextColour(target, colourOf(row.look));
    }
}

QSize frmMain::fixedSize() const {
    const QSize clientSize = TwipsSize(ClientWidth, ClientHeight);
    return {clientSize.width(), clientSize.height() + menuBar()->sizeHint().height()};
}

void frmMain::fixSize() {
    setFixedSize(fixedSize());
}

void frmMain::loadForm() {
    resetToDesign();
    if (!m_centred) {
        CentreOnScreen(this);
        m_centred = true;
    }
    tmrTime->setEnabled(true);
    Form_Load();
}

void frmMain::unloadForm() {
    tmrTime->setEnabled(false);
}

void frmMain::Form_Load() {
    Silently(tmrTime_Timer);
    Silently([this] { m_client->setPicture(LoadJpegPicture(QStringLiteral("MAIN"))); });
}

void frmMain::Form_Resize() {
    Silently([this] {
        if (!isVisible() || isMinimized() || isMaximized())
            return;
        // A window manager may ignore the fixed-size hint; the window snaps back.
        if (size() != fixedSize())
            resize(fixedSize());
    });
}

void frmMain::Form_Unload() {
    if (IsTrue(Game().UnloadingAll))
        return;
    const MsgAnswer answer = MsgBox(QStringLiteral("Сохранить игру сейчас???"),
                                    QStringLiteral("Вопрос"), MsgIcon::Question, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes)
        Silently(GameCommands().saveGame);
    Ui().exitProgram();
}

bool frmMain::Form_KeyPress(QChar key) {
    // By the character typed: the same keys on a Russian layout give "з" and "ц".
    if (key == QLatin1Char('p') || key == QChar(0x0437)) {
        Silently(PauseGame);
        return true;
    }
    if (key == QLatin1Char('w') || key == QChar(0x0446)) {
        Silently(EnterCheat);
        return true;
    }
    return false;
}

void frmMain::cmdInInet_Click() {
    Silently([] {
        const GameState& game = Game();
        if (game.HardLevel[COMM] < 1 || game.SoftLevel[BROWSER] < 1) {
            MsgBox(QStringLiteral("Установи 9600 bps модем, Microsoft Windows 95 и Mirosoft "
                                  "Internet Explorer 3.0"),
                   QStringLiteral("Слабая машинка"), MsgIcon::Information);
            return;
        }
    });
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing cannot be cancelled: the question ends the program either way.
    Form_Unload();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into any control of this window reach its key handler.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && Form_KeyPress(text.at(0)))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
