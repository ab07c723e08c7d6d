// The dashboard window: its controls are built from tables in twips, and its
// handlers forward to the game's operations.
#include "core/frmMain.h"

#include "core/cheats.h"
#include "core/clock.h"
#include "core/dateText.h"
#include "core/difficulty.h"
#include "core/frmPause.h"
#include "core/gameState.h"
#include "core/helpFiles.h"
#include "core/hooks.h"
#include "core/messageTicker.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "support/frmAbout.h"
#include "support/jpegPicture.h"
#include "support/palette.h"
#include "support/tableWindow.h"
#include "ui/controls.h"
#include "ui/eventWatch.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/modal.h"
#include "ui/nextFrame.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Builds the dashboard from a table of control rows and passes its buttons, menus and keys on to
// the game's operations. The constructor creates the controls first, then the menus that connect
// to them, then the clock's timer. loadForm prepares the window for a game: it reapplies the
// design, starts the clock and runs one tick at once. Other code puts its values on the window
// through the show methods, which write to the labels and leave the game state alone. Keys arrive
// through an event filter, and both ways of leaving the program meet in Form_Unload.
constexpr int ClientWidth = 6510;
constexpr int ClientHeight = 6975;

// Computer rows are 240 twips apart; captions at 240, values at 1680.
constexpr int RowHeight = 225;
// Nine rows start here: the last one lies at 1200 + 8 * 240 = 3120 and ends at 3345, above the
// software heading at 3600.
constexpr int HardTop = 1200;
// Seven rows start here, the six categories and "Прочее:". The last lies at 3840 + 6 * 240 = 5280
// and ends at 5505, above the buttons at 5880.
constexpr int SoftTop = 3840;
constexpr int RowStep = 240;
constexpr int CaptionLeft = 240, CaptionWidth = 1335;
// The values end at 1680 + 3255 = 4935, short of the player panel, which begins at 5160. A wider
// value column would run under the panel.
constexpr int ValueLeft = 1680, ValueWidth = 3255;
// The panel and the labels inside it share this width, so text centred in a label is centred in
// the panel too.
constexpr int PanelWidth = 1215;

// A fixed caption has no name and no binding, because no member of the window refers to it later.
ControlRow rowCaption(const char16_t* caption, int top) {
    return LabelRow("", nullptr, caption, {CaptionLeft, top, CaptionWidth, RowHeight}, SystemFont,
                    LightCyan);
}

// The caption given here is a placeholder that stands until a show method writes the real value.
ControlRow rowValue(const char* name, ControlBinding bind, const char16_t* caption, int top) {
    return LabelRow(name, bind, caption, {ValueLeft, top, ValueWidth, RowHeight}, SystemFont,
                    LightGreen);
}

// A software row, counted from the top of the software rows: the main window
// lists the programming row above the antivirus row.
ControlRow softCaption(SoftCategory category, int row) {
    // The text is chosen by category and the place by row, two separate numbers. PROGRAMMING is
    // passed with row 1 and so lies at 3840 + 240 = 4080. Its value must be given the same row.
    return rowCaption(SoftCategoryNames[category].row, SoftTop + row * RowStep);
}

ControlRow softValue(const char* name, ControlBinding bind, SoftCategory category, int row) {
    return rowValue(name, bind, SoftCategoryNames[category].placeholder, SoftTop + row * RowStep);
}

// The place counts from the corner of picPlayer, the row's parent: a top of 120 lies at 1080 + 120
// = 1200 in the client area.
ControlRow playerValue(const char* name, ControlBinding bind, const char16_t* caption, int top) {
    ControlRow row = LabelRow(name, bind, caption, {0, top, PanelWidth, 255}, ValueFont, LightCyan);
    row.parent = "picPlayer";
    row.align = TextAlign::Centre;
    // The column is narrow: a value of many digits is drawn narrower rather
    // than lose its first and last ones.
    row.fit = TextFit::Condense;
    return row;
}

ControlRow playerCaption(const char16_t* caption, int top) {
    ControlRow row =
        LabelRow("", nullptr, caption, {0, top, PanelWidth, 135}, CaptionFont, LightCyan);
    row.parent = "picPlayer";
    row.align = TextAlign::Centre;
    return row;
}

} // namespace

// Slot sets the array element, the index and the height together, so a value cannot land on
// another slot's line. hardRow<3> binds lblhard[3] and lies at 1200 + 3 * 240 = 1920.
template <int Slot> ControlRow frmMain::hardRow(const char16_t* caption) {
    ControlRow value = rowValue("lblhard", IntoElement<&frmMain::lblhard, Slot>, caption,
                                HardTop + Slot * RowStep);
    value.index = Slot;
    return value;
}

const ControlRow frmMain::Rows[] = {
    {.kind = ControlKind::Panel, .name = "picPlayer", .place = {5160, 1080, PanelWidth, 4455}},
    LabelRow("lblGameSpeed", Into<&frmMain::lblGameSpeed>,
             DESIGN_TEXT("frmMain", "Скорость игры: %GameSpeed%"), {120, 0, 2805, 195}, TextFont,
             LightCyan),
    LabelRow("lblGameLevel", Into<&frmMain::lblGameLevel>,
             DESIGN_TEXT("frmMain", "Сложность игры: %GameLevel%"), {3480, 0, 2895, 195}, TextFont,
             LightCyan),
    LabelRow("lblTime", Into<&frmMain::lblTime>, u"%GAMEDATETIME%", {120, 360, 6135, 255}, TextFont,
             LightGreen),
    LabelRow("lblCurrWork", Into<&frmMain::lblCurrWork>, u"%WORK%", {120, 600, 6255, 255}, TextFont,
             LightCyan),
    LabelRow("", nullptr, DESIGN_TEXT("frmMain", "Компьютер (Hardware)"), {480, 960, 4455, 240},
             BoldTextFont, LightGreen),
    rowCaption(DESIGN_TEXT("frmMain", "Процессор:"), HardTop + 0 * RowStep),
    hardRow<0>(u"%CPU%"),
    rowCaption(DESIGN_TEXT("frmMain", "ОЗУ:"), HardTop + 1 * RowStep),
    hardRow<1>(u"%RAM%"),
    rowCaption(DESIGN_TEXT("frmMain", "Видеокарта:"), HardTop + 2 * RowStep),
    hardRow<2>(u"%VIDEO%"),
    rowCaption(DESIGN_TEXT("frmMain", "Винчестер:"), HardTop + 3 * RowStep),
    hardRow<3>(u"%HDD%"),
    rowCaption(u"CD-ROM:", HardTop + 4 * RowStep),
    hardRow<4>(u"%CDROM%"),
    rowCaption(DESIGN_TEXT("frmMain", "Модем:"), HardTop + 5 * RowStep),
    hardRow<5>(u"%COMM%"),
    rowCaption(DESIGN_TEXT("frmMain", "Звук:"), HardTop + 6 * RowStep),
    hardRow<6>(u"%SOUND%"),
    rowCaption(DESIGN_TEXT("frmMain", "Сканер:"), HardTop + 7 * RowStep),
    hardRow<7>(u"%SCANNER%"),
    rowCaption(DESIGN_TEXT("frmMain", "Принтер:"), HardTop + 8 * RowStep),
    hardRow<8>(u"%PRINTER%"),
    LabelRow("", nullptr, DESIGN_TEXT("frmMain", "Компьютер (Software)"), {480, 3600, 4455, 240},
             BoldTextFont, LightGreen),
    softCaption(OS, 0),
    softValue("lblOs", Into<&frmMain::lblOs>, OS, 0),
    softCaption(PROGRAMMING, 1),
    softValue("lblProg", Into<&frmMain::lblProg>, PROGRAMMING, 1),
    softCaption(ANTIVIRUS, 2),
    softValue("lblAntiv", Into<&frmMain::lblAntiv>, ANTIVIRUS, 2),
    softCaption(GRAPHIC, 3),
    softValue("lblGraphic", Into<&frmMain::lblGraphic>, GRAPHIC, 3),
    softCaption(BROWSER, 4),
    softValue("lblInet", Into<&frmMain::lblInet>, BROWSER, 4),
    softCaption(GAMES, 5),
    softValue("lblGames", Into<&frmMain::lblGames>, GAMES, 5),
    rowCaption(DESIGN_TEXT("frmMain", "Прочее:"), SoftTop + 6 * RowStep),
    rowValue("lblOther", Into<&frmMain::lblOther>, u"%SOFTSIZE%", SoftTop + 6 * RowStep),
    playerValue("lblMoney", Into<&frmMain::lblMoney>, u"MONEY", 120),
    playerCaption(DESIGN_TEXT("frmMain", "Бюджет"), 480),
    playerValue("lblHappy", Into<&frmMain::lblHappy>, u"HAPPY", 720),
    playerCaption(DESIGN_TEXT("frmMain", "Настроение"), 1080),
    playerValue("lblEat", Into<&frmMain::lblEat>, u"EAT LVL", 1320),
    playerCaption(DESIGN_TEXT("frmMain", "Сытость"), 1680),
    playerValue("lblHealth", Into<&frmMain::lblHealth>, u"HEALTH", 1920),
    playerCaption(DESIGN_TEXT("frmMain", "Здоровье"), 2280),
    playerValue("lblEducation", Into<&frmMain::lblEducation>, u"EDUC", 2520),
    playerCaption(DESIGN_TEXT("frmMain", "Образование"), 2880),
    playerValue("lblStatus", Into<&frmMain::lblStatus>, u"STATUS", 3120),
    playerCaption(DESIGN_TEXT("frmMain", "Статус"), 3480),
    playerValue("lblFamily", Into<&frmMain::lblFamily>, u"NO WIFE", 3720),
    playerCaption(DESIGN_TEXT("frmMain", "Семья"), 4080),
    // The message line keeps its designed size; a long message scrolls within it.
    {.kind = ControlKind::Label,
     .name = "lblMessage",
     .place = {120, 6720, 6285, 195},
     .font = TextFont,
     .fore = MessageYellow,
     .bind = Into<&frmMain::lblMessage>,
     .fit = TextFit::KeepEnd},
    ButtonRow("cmdHard", Into<&frmMain::cmdHard>, DESIGN_TEXT("frmMain", "Железо"),
              {120, 5880, 1575, 375}, ButtonFont),
    ButtonRow("cmdSoft", Into<&frmMain::cmdSoft>, DESIGN_TEXT("frmMain", "Программы"),
              {1680, 5880, 1575, 375}, ButtonFont),
    ButtonRow("cmdHappy", Into<&frmMain::cmdHappy>, DESIGN_TEXT("frmMain", "Развлечения"),
              {3240, 5880, 1575, 375}, ButtonFont),
    ButtonRow("cmdHealth", Into<&frmMain::cmdHealth>, DESIGN_TEXT("frmMain", "Больница"),
              {4800, 5880, 1575, 375}, ButtonFont),
    ButtonRow("cmdShop", Into<&frmMain::cmdShop>, DESIGN_TEXT("frmMain", "Магазин"),
              {120, 6240, 1575, 375}, ButtonFont),
    ButtonRow("cmdWork", Into<&frmMain::cmdWork>, DESIGN_TEXT("frmMain", "Работа"),
              {1680, 6240, 1575, 375}, ButtonFont),
    ButtonRow("cmdSchool", Into<&frmMain::cmdSchool>, DESIGN_TEXT("frmMain", "Школа"),
              {3240, 6240, 1575, 375}, ButtonFont),
    ButtonRow("cmdInInet", Into<&frmMain::cmdInInet>, DESIGN_TEXT("frmMain", "Выход в свет"),
              {4800, 6240, 1575, 375}, ButtonFont),
};

// The rows list programming above the antivirus, so a category's row is
// named here, never counted.
QLabel* frmMain::*const frmMain::SoftRows[] = {
    &frmMain::lblOs,      &frmMain::lblAntiv, &frmMain::lblProg,
    &frmMain::lblGraphic, &frmMain::lblInet,  &frmMain::lblGames,
};

namespace {

// The places of the town: each opens from its button and from its item of the
// "Игра" menu, in the same order. The menu's "Школа" stays without an action,
// beside its button that opens the education window. Each item's text marks
// the letter that picks it in the open menu.
struct TownPlace {
    // A pointer to a member, so the table can exist apart from a window; it is applied to this
    // when the button is connected.
    QPushButton* frmMain::*button;
    const char16_t* menuItem;
    // A plain function pointer: the functions stored here capture nothing and look up what they
    // open when they are called.
    void (*open)();
    bool menuOpens = true;
};

void saveGame() {
    GameSaving().saveGame();
}

void loadGame() {
    GameSaving().loadGame();
}

// The menu items of the level and the speed are picked by their first letters.
QString firstLetterMarked(const char16_t* text) {
    return QLatin1Char('&') + QString::fromUtf16(text);
}

// A menu's text in the language shown. The level's and the speed's items are
// their names with the first letter marked, which the catalogue holds
// unmarked: the translation is marked at its own first letter.
QString shownMenuText(const QString& designText) {
    const QString shown = ShownText(designText);
    if (shown != designText || !designText.startsWith(QLatin1Char('&')))
        return shown;
    const QString name = designText.mid(1);
    const QString translated = ShownText(name);
    return translated == name ? designText : QLatin1Char('&') + translated;
}

} // namespace

frmMain::frmMain() : GameForm(this) {
    setObjectName(QStringLiteral("frmMain"));
    m_client = new PictureBox(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(TwipsSize(ClientWidth, ClientHeight));
    setCentralWidget(m_client);
    m_controls.build(this, m_client, Rows, RunSilentHandler);
    // The time line's box reaches a pixel into the job line's below it. The
    // clock rewrites the time line on every tick, and a transparent label
    // that overlaps another repaints it too, with the picture under both:
    // the time line is shown only down to where the job line begins.
    lblTime->setMask(QRegion(0, 0, lblTime->width(), lblCurrWork->y() - lblTime->y()));
    buildMenus();

    tmrTime = Ui().createTimer(250, [] { tmrTime_Timer(); });
    WatchEvents(this, {QEvent::KeyPress},
                [this](QObject* watched, QEvent* event) { return keyTyped(watched, event); });
    fixSize();
}

// Every menu and item carries the letter that Alt, or the open menu, picks
// it by ("&" before it; a screen reader reads the text without the mark), and
// the commands of the "Файл" menu their usual keys. No letter is one of the
// keys typed for the pause and the cheats, "p"/"з" and "w"/"ц", and no two
// menus or two items of a menu share one.
void frmMain::buildMenus() {
    buildFileMenu();
    buildPlayMenu();
    buildLevelAndSpeedMenus();
    buildHelpMenu();
}

QMenu* frmMain::addMenu(const QString& designText) {
    QMenu* menu = menuBar()->addMenu(shownMenuText(designText));
    m_menuTexts.push_back({menu->menuAction(), designText});
    return menu;
}

QAction* frmMain::addItem(QMenu* menu, const QString& designText) {
    QAction* item = menu->addAction(shownMenuText(designText));
    m_menuTexts.push_back({item, designText});
    return item;
}

void frmMain::showMenusAnew() {
    for (const auto& [item, designText] : m_menuTexts)
        item->setText(shownMenuText(designText));
}

void frmMain::buildFileMenu() {
    QMenu* file = addMenu(DESIGN_STRING("frmMain", "&Файл"));
    QAction* item = addItem(file, DESIGN_STRING("frmMain", "&Новая игра"));
    item->setShortcut(NewGameShortcut);
    connect(item, &QAction::triggered, this, [] { Silently(NewGame); });
    file->addSeparator();
    item = addItem(file, DESIGN_STRING("frmMain", "&Сохранить игру..."));
    item->setShortcut(SaveGameShortcut);
    connect(item, &QAction::triggered, this, [] { Silently(saveGame); });
    item = addItem(file, DESIGN_STRING("frmMain", "З&агрузить игру..."));
    item->setShortcut(LoadGameShortcut);
    connect(item, &QAction::triggered, this, [] { Silently(loadGame); });
    file->addSeparator();
    // The key asks the closing question, as the item and the window's close do.
    item = addItem(file, DESIGN_STRING("frmMain", "&Выход"));
    item->setShortcut(ExitShortcut);
    connect(item, &QAction::triggered, this, [this] { Form_Unload(); });
}

void frmMain::buildPlayMenu() {
    static const TownPlace Places[] = {
        {&frmMain::cmdHard, DESIGN_TEXT("frmMain", "&Апгрейд компьютера"),
         [] { TownPlaces().openHardware(); }},
        {&frmMain::cmdSoft, DESIGN_TEXT("frmMain", "&Установка ПО"),
         [] { TownPlaces().openSoftware(); }},
        {&frmMain::cmdHappy, DESIGN_TEXT("frmMain", "&Развлечения"),
         [] { TownPlaces().openEntertainment(); }},
        {&frmMain::cmdHealth, DESIGN_TEXT("frmMain", "&Больница"),
         [] { TownPlaces().openHospital(); }},
        {&frmMain::cmdShop, DESIGN_TEXT("frmMain", "&Магазин"), [] { TownPlaces().openShop(); }},
        {&frmMain::cmdWork, DESIGN_TEXT("frmMain", "Ц&ентр занятости"),
         [] { TownPlaces().openEmployment(); }},
        {&frmMain::cmdSchool, DESIGN_TEXT("frmMain", "&Школа"),
         [] { TownPlaces().openEducation(); }, false},
        {&frmMain::cmdInInet, DESIGN_TEXT("frmMain", "&Выход в свет"),
         [] { TownPlaces().openNetwork(); }},
    };
    QMenu* play = addMenu(DESIGN_STRING("frmMain", "&Игра"));
    for (const TownPlace& place : Places) {
        auto open = [open = place.open] { Silently(open); };
        connect(this->*place.button, &QPushButton::clicked, this, open);
        QAction* item = addItem(play, QString::fromUtf16(place.menuItem));
        if (place.menuOpens)
            connect(item, &QAction::triggered, this, open);
    }
    play->addSeparator();
    QAction* chronicle = addItem(play, DESIGN_STRING("frmMain", "&Летопись..."));
    chronicle->setShortcut(ChronicleShortcut);
    connect(chronicle, &QAction::triggered, this,
            [] { Silently([] { ChronicleWindow().open(); }); });
}

// The current level and speed carry a check mark, which their view
// operations set: a click on the checked item leaves it checked.
void frmMain::buildLevelAndSpeedMenus() {
    QMenu* level = addMenu(DESIGN_STRING("frmMain", "&Уровень игры"));
    for (qint16 index = 0; index < qint16(Difficulties.size()); ++index) {
        QAction* item = addItem(level, firstLetterMarked(Difficulties[std::size_t(index)].name));
        connect(item, &QAction::triggered, this, [index] { SetGameLevel(index); });
        item->setCheckable(true);
        m_levelItems.push_back(item);
    }

    QMenu* speed = addMenu(DESIGN_STRING("frmMain", "С&корость игры"));
    for (const SpeedRow& row : GameSpeeds) {
        QAction* item = addItem(speed, firstLetterMarked(row.menuItem));
        connect(item, &QAction::triggered, this,
                [minutes = row.minutesPerTick] { SetGameSpeed(minutes); });
        item->setCheckable(true);
        m_speedItems.push_back(item);
    }
}

void frmMain::buildHelpMenu() {
    QMenu* help = addMenu(DESIGN_STRING("frmMain", "&Справка"));
    connect(addItem(help, DESIGN_STRING("frmMain", "&Справка")), &QAction::triggered, this,
            [this] { ShowHelpFile(HelpFile::Readme, this); });
    connect(addItem(help, DESIGN_STRING("frmMain", "&Лицензионное соглашение")),
            &QAction::triggered, this, [this] { ShowHelpFile(HelpFile::License, this); });
    help->addSeparator();
    connect(addItem(help, DESIGN_STRING("frmMain", "&О программе...")), &QAction::triggered, this,
            [] { Silently([] { Modals().showModal(&Form<frmAbout>()); }); });
    buildLanguageMenu(help);
}

// The language's submenu reads the same in both languages, so that a player
// who cannot read the one shown still finds his own.
void frmMain::buildLanguageMenu(QMenu* help) {
    help->addSeparator();
    const QString title = DESIGN_STRING("frmMain", "&Язык / Language");
    QMenu* languages = help->addMenu(ShownText(title));
    m_menuTexts.push_back({languages->menuAction(), title});
    auto* group = new QActionGroup(this);
    const std::pair<Language, QString> choices[] = {
        {Language::Russian, QStringLiteral("&Русский")},
        {Language::English, QStringLiteral("&English")},
    };
    for (const auto& [language, name] : choices) {
        QAction* item = languages->addAction(name);
        item->setCheckable(true);
        item->setChecked(GameLanguage() == language);
        group->addAction(item);
        m_languageItems.push_back({item, language});
        connect(item, &QAction::triggered, this, [chosen = language] { ChooseLanguage(chosen); });
    }
}

namespace {

QString percent(qint16 value) {
    return Dec(value) + QLatin1Char('%');
}

} // namespace

void frmMain::showMoney(qint32 dollars) {
    lblMoney->setText(QLatin1Char('$') + Dec(dollars));
}

void frmMain::showVital(PlayerValue vital, qint16 value, bool alarm) {
    QLabel* label = vital == PlayerValue::Happy    ? lblHappy
                    : vital == PlayerValue::Health ? lblHealth
                                                   : lblEat;
    label->setText(percent(value));
    SetTextColour(label, alarm ? AlarmColour : NormalColour);
}

void frmMain::showEducation(qint16 percentage) {
    lblEducation->setText(percent(percentage));
}

void frmMain::showStatus(qint16 status) {
    lblStatus->setText(ShownText(StatusName(status)));
}

void frmMain::showJob(qint16, const QString& title, qint16 pay) {
    // The rung is the rules' business: the line shows its title and pay.
    lblCurrWork->setText(
        ShownText(DESIGN_STRING("frmMain", "Работа: %1 ($%2/день)").arg(title, Dec(pay))));
}

void frmMain::showFamily(const QString& family) {
    lblFamily->setText(ShownText(family));
}

void frmMain::showHardware(qint16 slot, const QString& device) {
    CheckedAt(lblhard, slot)->setText(ShownText(device));
}

void frmMain::showSoftware(qint16 category, const QString& program) {
    static_assert(std::size(SoftRows) == SoftCategoryCount);
    (this->*CheckedAt(SoftRows, category))->setText(ShownText(program));
}

void frmMain::showDiskUsage(qint16 megabytes) {
    lblOther->setText(ShownText(DESIGN_STRING("frmMain", "%1 Мб").arg(Dec(megabytes))));
}

void frmMain::showGameSpeed(qint16 minutesPerTick, const QString& speed) {
    lblGameSpeed->setText(ShownText(speed));
    for (std::size_t row = 0; row < m_speedItems.size(); ++row)
        m_speedItems[row]->setChecked(GameSpeeds[row].minutesPerTick == minutesPerTick);
}

void frmMain::showGameLevel(qint16 level, const QString& label) {
    lblGameLevel->setText(ShownText(label));
    for (std::size_t row = 0; row < m_levelItems.size(); ++row)
        m_levelItems[row]->setChecked(qint16(row) == level);
}

void frmMain::showTime(const QDate& date, const QTime& time) {
    lblTime->setText(GameTimeText(date, time));
}

void frmMain::showMessageLine(const QString& text) {
    lblMessage->setText(text);
    // The start of a long message has scrolled out of the line: the pointer
    // over it shows the whole message.
    lblMessage->setToolTip(text);
}

void frmMain::showPlayerName(const QString& name) {
    setWindowTitle(QStringLiteral("Tarnovel Quillmoret 1.5 - ") + name);
}

QString frmMain::messageLine() const {
    return lblMessage->text();
}

// ResumeGame and loadForm set the clock going through here.
void frmMain::startClock() {
    tmrTime->setEnabled(true);
}

// Game time stands still from here on, as the timer no longer calls the tick. PauseGame relies on
// this while its window is open.
void frmMain::stopClock() {
    tmrTime->setEnabled(false);
}

bool frmMain::clockRunning() const {
    return tmrTime->isEnabled();
}

void frmMain::showForNewGame() {
    RestoreWindowState(this, m_minimisedBefore);
    m_minimisedBefore = false;
    CentreOnScreen(this);
    show();
    Modals().setOwnerWindow(this);
}

void frmMain::drawAhead() {
    if (FormCreated<frmMain>())
        return;
    frmMain& main = FormObject<frmMain>();
    QTimer::singleShot(0, &main, [&main] {
        if (!main.isVisible())
            main.prepareFirstPaint();
    });
}

void frmMain::resetToDesign() {
    m_controls.applyDesign();
    // As the labels show no level or speed, no item is checked.
    for (QAction* item : m_levelItems)
        item->setChecked(false);
    for (QAction* item : m_speedItems)
        item->setChecked(false);
}

// The whole window is the client area plus the menu bar above it. The bar's size hint is used
// because it can be asked before the window has been shown and laid out.
QSize frmMain::fixedSize() const {
    const QSize clientSize = TwipsSize(ClientWidth, ClientHeight);
    return {clientSize.width(), clientSize.height() + menuBar()->sizeHint().height()};
}

void frmMain::fixSize() {
    setFixedSize(fixedSize());
}

void frmMain::prepareFirstPaint() {
    // Drawn with the texts a new game gives it, so that the glyphs of its
    // first values are ready when it is shown; then back to its design, as
    // its first load expects to find it.
    const bool rehearsed = m_atDesign;
    if (rehearsed)
        RehearseStartingValues(*this);
    const qreal ratio = devicePixelRatio();
    QPixmap canvas(size() * ratio);
    canvas.setDevicePixelRatio(ratio);
    render(&canvas);
    if (rehearsed)
        resetToDesign();
    // The window system's window too, with its icon; it stays unmapped.
    create();
    // Its place on the screen, which its first load would work out.
    centreOnce();
    // The picture is decoded once and kept: its load finds it ready.
    LoadJpegPicture(QStringLiteral("MAIN"), ratio);
}

void frmMain::decodePictureAhead() {
    DecodePictureAhead(QStringLiteral("MAIN"), qApp->devicePixelRatio());
}

void frmMain::afterNextFrame(std::function<void()> action) {
    // The picture fills the client area: every frame of the window paints it.
    RunAfterNextPaint(m_client, std::move(action));
}

void frmMain::loadForm() {
    if (!m_atDesign)
        resetToDesign();
    m_atDesign = false;
    // A new game's window starts at its first button, as the first game's did.
    FocusFirstControl(this);
    centreOnce();
    startClock();
    Form_Load();
}

void frmMain::centreOnce() {
    if (m_centred)
        return;
    CentreOnScreen(this);
    m_centred = true;
}

// Stops the clock and nothing else: the window and its controls stay for the next loadForm.
void frmMain::unloadForm() {
    stopClock();
}

void frmMain::Form_Load() {
    // A full tick, run without waiting for the timer, so that the time line is filled at once. It
    // also moves the game on by one step: at a speed of 60 the clock gains an hour.
    Silently(tmrTime_Timer);
    Silently([this] {
        m_client->setPicture(LoadJpegPicture(QStringLiteral("MAIN"), devicePixelRatio()));
    });
}

// The resize below brings another resize event, which finds the size already right and stops
// there, so the two do not chase each other.
void frmMain::Form_Resize() {
    Silently([this] {
        // A hidden, minimised or maximised window is left alone, since its size then is not one to
        // correct.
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
    m_closeWithdrawn = false;
    // Ticks go on under the question, so a message may begin typing, or a
    // midnight's events wait for a box, while it is open; the answer must end
    // the program as it is given, not once those are done, or the game goes on
    // under a question already answered.
    Ui().askThenAct(DESIGN_STRING("frmMain", "Сохранить игру сейчас???"),
                    DESIGN_STRING("frmMain", "Вопрос"), MsgIcon::Question,
                    [this](MsgAnswer answer) {
                        // A question closed from its title bar asked nothing: the game goes on.
                        if (answer == MsgAnswer::Withdrawn) {
                            m_closeWithdrawn = true;
                            return;
                        }
                        // The program ends whether the save was made, cancelled or failed.
                        if (answer == MsgAnswer::Yes)
                            Silently(saveGame);
                        Ui().exitProgram();
                    });
    if (m_closeWithdrawn)
        return;
    // Closing cannot be cancelled, even by a question that went unanswered.
    Ui().exitProgram();
}

// Returns true for a key that was used, and eventFilter then keeps it from the focused control.
// The comparison is with lower-case letters, so a capital "P" is passed on.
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
    Silently([] { TownPlaces().openNetwork(); });
}

void frmMain::closeEvent(QCloseEvent* event) {
    // Closing cannot be cancelled: each answer to the question ends the
    // program; only a question withdrawn from its title bar leaves it be.
    Form_Unload();
    if (m_closeWithdrawn)
        event->ignore();
    else
        event->accept();
}

void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_minimisedBefore = true;
    // The toolkit's own translation, put in place for a dialog, says so too.
    if (event->type() != QEvent::LanguageChange || GameLanguage() == m_shownLanguage)
        return;
    m_shownLanguage = GameLanguage();
    showMenusAnew();
    for (const auto& [item, language] : m_languageItems)
        item->setChecked(GameLanguage() == language);
    // A window never loaded shows its design yet, which its captions already are.
    if (!m_atDesign)
        ShowWholeRecord();
    showMessageLine(ShownText(MessageLineText()));
}

// Qt's own handling comes first, so the menu bar and the client area are laid out before the size
// is corrected.
void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool frmMain::keyTyped(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    return text.size() == 1 && Form_KeyPress(text.at(0));
}
