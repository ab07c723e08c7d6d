// The chronicle window and its three pages.
#include "chronicle/frmChronicle.h"

#include "chronicle/chronicle.h"
#include "chronicle/chronicleChart.h"
#include "chronicle/chronicleCsv.h"
#include "chronicle/lives.h"
#include "core/dateText.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "support/palette.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/modal.h"
#include "ui/pushButton.h"
#include "ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Builds and runs a dialog of three tabs: a chart with goal bars, a log list and a table of past
// lives. The constructor makes the controls without texts and showTexts() fills them in, so a
// change of language repeats only that step and the listings. While the window is shown, a
// listener set in showEvent() calls refresh() as the chronicle changes; hideEvent() or the
// destructor takes it away. The log grows by its new entries alone, whereas the lives are read
// once per opening and kept in m_lives, which also supplies their CSV.
const char16_t* const RangeItems[] = {DESIGN_TEXT("frmChronicle", "Последний месяц"),
                                      DESIGN_TEXT("frmChronicle", "Последний год"),
                                      DESIGN_TEXT("frmChronicle", "Вся жизнь")};
// Used both as a range and, cast to int, as an index into the combo box, so RangeItems must stay
// in the order of ChartRange's values.
constexpr ChartRange DesignRange = ChartRange::Year;

// The page whose table "Сохранить как CSV..." writes, by its index.
enum Page { ChartPage, LogPage, LivesPage };

// The name offered for each page's table.
const char16_t* const PageCsvNames[] = {DESIGN_TEXT("frmChronicle", "Летопись.csv"),
                                        DESIGN_TEXT("frmChronicle", "События.csv"),
                                        DESIGN_TEXT("frmChronicle", "Прежние жизни.csv")};

// A bar that shows one goal as the share of it reached, and no text of its
// own: the line above it says it in words.
QProgressBar* goalBar(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    // Half a line of text plus 4 pixels: a font 16 pixels high gives a bar of at most 12.
    bar->setMaximumHeight(bar->fontMetrics().height() / 2 + 4);
    return bar;
}

// Two lines: where the player stands, and what victory needs.
QLabel* goalLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Room for both lines from the start, so the bars below stay put when a text becomes shorter.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The bar filled as far as the value has come toward the goal, full once it is met.
void showShare(QProgressBar* bar, qint64 value, qint64 goal) {
    // The bar counts in thousandths, which keeps large goals out of its int range. The value is
    // clamped to 0..goal before it is multiplied, so a negative one shows empty and one past the
    // goal shows full. Division rounds down: 999999 of 1000000 gives 999, just short of full. A
    // goal of 0 or less is treated as met, which also avoids dividing by zero.
    bar->setRange(0, 1000);
    const qint64 share = goal > 0 ? std::clamp(value, qint64(0), goal) * 1000 / goal : 1000;
    bar->setValue(int(share));
}

// Both numbers go into one arg() call, which fills %1 and %2 together.
QString droppedText(qint64 dropped) {
    return translate("frmChronicle",
                     "Более ранние записи (%1) не сохранены: летопись хранит последние %2.")
        .arg(Dec(dropped), Dec(MaxLogEntries));
}

} // namespace

QString LogLine(const LogEntry& entry) {
    // The entry keeps the design's texts; the line shows them in the language shown.
    QString text = ShownText(GameTimeText(entry.date, entry.time)) + QStringLiteral("   ");
    // An entry without a title goes straight from the time to its text, with no stray colon.
    if (!entry.title.isEmpty())
        text += ShownText(entry.title) + QStringLiteral(": ");
    return text + ShownText(entry.text);
}

frmChronicle::frmChronicle() : QDialog(nullptr), GameForm(this) {
    setObjectName(QStringLiteral("frmChronicle"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setFont(GameFont(TextFont.family, TextFont.points, TextFont.bold));

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));

    // The pages must be added in the order of Page, whose values serve as tab indexes in
    // showTexts() and cmdSaveCsv_Click(). Their labels stay empty until showTexts().
    tabs->addTab(chartPage(), QString());
    tabs->addTab(logPage(), QString());
    tabs->addTab(livesPage(), QString());

    cmdSaveCsv = new PushButton(QString());
    cmdSaveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in another
    // control would then click one of them.
    cmdSaveCsv->setAutoDefault(false);
    cmdClose = new PushButton(QString());
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveCsv);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    // Must come after all three pages and both buttons are made, since it uses their pointers, and
    // before sizeHint() below, which has to measure the real texts.
    showTexts();

    // Connected only now because a combo box selects its first item by itself when it is filled,
    // and that must not reach the chart as a choice. The item's index is the ChartRange value.
    connect(cboRange, &QComboBox::currentIndexChanged, this,
            [this](int index) { chart->setRange(ChartRange(index)); });
    connect(cmdSaveCsv, &QPushButton::clicked, this,
            [this] { Guarded([this] { cmdSaveCsv_Click(); }); });
    // Closing only hides the window, so its controls survive for the next opening, and hideEvent()
    // drops the listener.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    resize(sizeHint());
}

QWidget* frmChronicle::chartPage() {
    // Made inside the window, so that each control has the window's font
    // from the start and measures its lines in it.
    auto* page = new QWidget(this);
    cboRange = new QComboBox(page);
    cboRange->setObjectName(QStringLiteral("cboRange"));
    // Empty places for now: showTexts() sets the texts by index, which works only on items that
    // exist.
    for (std::size_t item = 0; item < std::size(RangeItems); ++item)
        cboRange->addItem(QString());
    lblRange = new QLabel(page);
    lblRange->setBuddy(cboRange);
    chart = new ChronicleChart(page);
    // The chart gets the address of the chronicle's own list of days, so refresh() later only says
    // that the samples changed and does not hand them over again.
    chart->setSamples(&Chronicle().days);
    lblReadout = new QLabel(page);
    lblReadout->setObjectName(QStringLiteral("lblReadout"));
    // The labels show their texts as written: a problem line may quote a
    // file's name, and no text of the chronicle is markup.
    lblReadout->setTextFormat(Qt::PlainText);
    lblReadout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblReadout->setWordWrap(true);
    // Two lines' room, so that a long readout does not move the chart.
    lblReadout->setMinimumHeight(lblReadout->fontMetrics().lineSpacing() * 2);
    lblReadout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // lblReadout has to exist before this, as the listener writes to it whenever the chart calls.
    chart->setReadoutListener([this](const QString& text) { lblReadout->setText(text); });
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(lblRange);
    rangeRow->addWidget(cboRange);
    rangeRow->addStretch();
    auto* chartRow = new QHBoxLayout;
    // The chart takes the spare width; the goals panel beside it has a fixed one.
    chartRow->addWidget(chart, 1);
    chartRow->addWidget(goalsPanel(page));
    auto* chartLayout = new QVBoxLayout(page);
    chartLayout->addLayout(rangeRow);
    chartLayout->addLayout(chartRow, 1);
    chartLayout->addWidget(lblReadout);
    return page;
}

QWidget* frmChronicle::goalsPanel(QWidget* page) {
    auto* panel = new QWidget(page);
    // Kept before anything else because fitGoalsPanel(), called at the end of this method, sizes
    // the panel through this member.
    picGoals = panel;
    panel->setObjectName(QStringLiteral("picGoals"));
    lblGoalsHeading = new QLabel(panel);
    QFont bold = lblGoalsHeading->font();
    bold.setBold(true);
    lblGoalsHeading->setFont(bold);
    lblGoalMoney = goalLabel(panel, QStringLiteral("lblGoalMoney"));
    prgGoalMoney = goalBar(panel, QStringLiteral("prgGoalMoney"));
    lblGoalJob = goalLabel(panel, QStringLiteral("lblGoalJob"));
    prgGoalJob = goalBar(panel, QStringLiteral("prgGoalJob"));
    lblGoalComputer = goalLabel(panel, QStringLiteral("lblGoalComputer"));
    prgGoalComputer = goalBar(panel, QStringLiteral("prgGoalComputer"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblGoalsHeading);
    for (auto [label, bar] : {std::pair<QLabel*, QProgressBar*>{lblGoalMoney, prgGoalMoney},
                              {lblGoalJob, prgGoalJob},
                              {lblGoalComputer, prgGoalComputer}}) {
        layout->addSpacing(fontMetrics().height() / 2);
        layout->addWidget(label);
        layout->addWidget(bar);
    }
    // Takes up the spare height, so the three goals stay together at the top.
    layout->addStretch();
    fitGoalsPanel();
    return panel;
}

// Called when the panel is built and again from showTexts(), because the measured line has another
// length in another language. One line height is added as slack.
void frmChronicle::fitGoalsPanel() {
    // As wide as the longest job's line, so that the panel keeps its width
    // whatever it says.
    picGoals->setFixedWidth(fontMetrics().horizontalAdvance(
                                translate("frmChronicle", "Работа: Спец. по комп. безоп.")) +
                            fontMetrics().height());
}

QWidget* frmChronicle::logPage() {
    auto* page = new QWidget(this);
    lblDropped = new QLabel(page);
    lblDropped->setObjectName(QStringLiteral("lblDropped"));
    lblDropped->setTextFormat(Qt::PlainText);
    lblDropped->setWordWrap(true);
    lstLog = new QListWidget(page);
    lstLog->setObjectName(QStringLiteral("lstLog"));
    lstLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstLog->setWordWrap(true);
    lstLog->setTextElideMode(Qt::ElideNone);
    lstLog->setResizeMode(QListView::Adjust);
    lstLog->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    actCopy = new QAction(lstLog);
    actCopy->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while the list itself has the focus, so Ctrl+C pressed elsewhere, as
    // in the selectable readout of the chart, is not taken by the log.
    actCopy->setShortcutContext(Qt::WidgetShortcut);
    connect(actCopy, &QAction::triggered, this, [this] { copyLog(); });
    actSelectAll = new QAction(lstLog);
    actSelectAll->setShortcut(QKeySequence::SelectAll);
    actSelectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(actSelectAll, &QAction::triggered, lstLog, &QListWidget::selectAll);
    lstLog->addActions({actCopy, actSelectAll});
    // The newest entry stays in view as the log grows, and once the list is
    // laid out, unless the player scrolled up to read; back at the end, it
    // follows again.
    QScrollBar* scroll = lstLog->verticalScrollBar();
    // This pair of connections carries the rule. With the bar at 100 of 100, new entries raise the
    // maximum to 120 without moving the value, so the flag is still true and the second handler
    // moves on to 120. Had the player gone up to 60, the flag would be false and the view would
    // stay there.
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { m_followNewest = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (m_followNewest)
            scroll->setValue(maximum);
    });
    // The list's own actions, added above, become its right-click menu.
    lstLog->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* logLayout = new QVBoxLayout(page);
    logLayout->addWidget(lblDropped);
    logLayout->addWidget(lstLog, 1);
    return page;
}

QWidget* frmChronicle::livesPage() {
    auto* page = new QWidget(this);
    lblLivesProblem = new QLabel(page);
    lblLivesProblem->setObjectName(QStringLiteral("lblLivesProblem"));
    lblLivesProblem->setTextFormat(Qt::PlainText);
    lblLivesProblem->setWordWrap(true);
    // The headings decide the number of columns, while listLives() places its cells by position,
    // so the two must agree in number and order.
    grdLives = new QTableWidget(0, int(LivesHeadings().size()), page);
    grdLives->setObjectName(QStringLiteral("grdLives"));
    grdLives->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLives->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLives->verticalHeader()->hide();
    grdLives->verticalHeader()->setDefaultSectionSize(grdLives->fontMetrics().height() + 6);
    // After resizeColumnsToContents() in listLives(), the last column still fills the width that
    // is left.
    grdLives->horizontalHeader()->setStretchLastSection(true);
    grdLives->horizontalHeader()->setFont(font());
    grdLives->setWordWrap(false);
    auto* livesLayout = new QVBoxLayout(page);
    livesLayout->addWidget(lblLivesProblem);
    livesLayout->addWidget(grdLives, 1);
    return page;
}

void frmChronicle::showTexts() {
    setWindowTitle(translate("frmChronicle", "Летопись"));
    tabs->setTabText(ChartPage, translate("frmChronicle", "График"));
    tabs->setTabText(LogPage, translate("frmChronicle", "События"));
    tabs->setTabText(LivesPage, translate("frmChronicle", "Прежние жизни"));
    cmdSaveCsv->setText(translate("frmChronicle", "Сохранить как CSV..."));
    cmdClose->setText(translate("frmChronicle", "Закрыть"));
    lblRange->setText(translate("frmChronicle", "Промежуток:"));
    // The items are renamed in place rather than rebuilt, so the chosen range stays selected and
    // the chart gets no signal.
    for (int item = 0; item < int(std::size(RangeItems)); ++item)
        cboRange->setItemText(item, ShownText(QString::fromUtf16(RangeItems[item])));
    lblGoalsHeading->setText(translate("frmChronicle", "До победы"));
    fitGoalsPanel();
    lstLog->setAccessibleName(translate("frmChronicle", "События жизни"));
    actCopy->setText(translate("frmChronicle", "Копировать"));
    actSelectAll->setText(translate("frmChronicle", "Выделить всё"));
    grdLives->setAccessibleName(translate("frmChronicle", "Прежние жизни"));
    grdLives->setHorizontalHeaderLabels(LivesHeadings());
}

void frmChronicle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        // What the pages list, anew in the language chosen; the chart and
        // its readout hear of the change themselves.
        if (isVisible()) {
            // The goal lines are put together from translated pieces, so they have to be composed
            // again in full.
            refreshGoals();
            // refreshLog() adds only entries that are not listed yet, so old lines would keep
            // their former language. Once the list is empty, it starts again from the oldest entry
            // kept.
            lstLog->clear();
            refreshLog();
            lblLivesProblem->setText(ShownText(m_livesProblem));
            listLives();
        }
    }
    QDialog::changeEvent(event);
}

// The listener holds this window's pointer, so it must not outlive it. A window destroyed while
// visible cannot rely on hideEvent(): by the time the base class hides it, calls no longer reach
// this class's override. A hidden window has already dropped its listener.
frmChronicle::~frmChronicle() {
    if (isVisible())
        SetChronicleListener(nullptr);
}

// Puts the window back to its starting state: first tab, default range, empty lists. The counters
// of the log are reset together with the list, since they describe its rows.
void frmChronicle::loadForm() {
    tabs->setCurrentIndex(0);
    cboRange->setCurrentIndex(int(DesignRange));
    // The combo box signals only when its index changes, so the chart is told directly as well, in
    // case the default range was already selected.
    chart->setRange(DesignRange);
    lstLog->clear();
    m_listedFrom = 0;
    m_listedLife = 0;
    // Set after the list is cleared, so an opening starts at the newest entry even if the player
    // had scrolled up the last time.
    m_followNewest = true;
    grdLives->setRowCount(0);
    m_lives.clear();
    lblLivesProblem->hide();
    chart->setFocus();
}

void frmChronicle::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They must not read the lives again or move the window back to the centre.
    if (!event->spontaneous()) {
        // Set before the first refresh(); from here on, changes in the chronicle reach the open
        // window.
        SetChronicleListener([this] { refresh(); });
        refresh();
        showLives();
        if (QWidget* owner = parentWidget())
            CentreWindow(this, OwnerArea(*owner));
        else
            CentreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void frmChronicle::hideEvent(QHideEvent* event) {
    // A window hidden by the system, as when minimised, keeps its listener, because showEvent()
    // ignores the matching return and would not set it again.
    if (!event->spontaneous())
        SetChronicleListener(nullptr);
    QDialog::hideEvent(event);
}

// Runs at opening and then from the listener. The past lives are left out, as showLives() reads
// them only when the window opens.
void frmChronicle::refresh() {
    chart->samplesChanged();
    refreshLog();
    refreshGoals();
}

void frmChronicle::refreshGoals() {
    // Victory needs more money than the goal, the top job and the top
    // computer at once; each line says where the player stands.
    const GameState& game = Game();
    // Widened to 64 bits, so that goal - 1 below cannot overflow and both arguments of std::min
    // have one type.
    const qint64 goal = game.WinMoney;
    lblGoalMoney->setText(translate("frmChronicle", "Бюджет: $") + Dec(game.Money) +
                          (game.Money > goal
                               ? translate("frmChronicle", "\nбольше $") + Dec(goal) +
                                     translate("frmChronicle", ", цель взята")
                               : translate("frmChronicle", "\nнужно больше $") + Dec(goal)));
    // Full only past the goal: money equal to it is no victory yet.
    showShare(prgGoalMoney, game.Money > goal ? goal : std::min(qint64(game.Money), goal - 1),
              goal);
    const VictoryThresholds& top = Victory();
    // With no top job known the goal becomes 0: a Work of 0 or more then reads as met, and
    // showShare() fills the bar for a goal of 0.
    const qint16 topJob = top.topJob.value_or(0);
    // Reaching the top job is enough here (>=), unlike money, which must exceed its goal.
    lblGoalJob->setText(translate("frmChronicle", "Работа: ") + ShownText(LifeJobTitle(game.Work)) +
                        (game.Work >= topJob ? translate("frmChronicle", "\nвыше некуда")
                                             : translate("frmChronicle", "\nнужна «") +
                                                   ShownText(LifeJobTitle(topJob)) +
                                                   translate("frmChronicle", "»")));
    showShare(prgGoalJob, game.Work, topJob);
    const qint16 rating = TickHooks().rating();
    // A missing top rating is handled like a missing top job: the goal is 0 and the bar is full.
    const qint16 topRating = top.topRating.value_or(0);
    lblGoalComputer->setText(translate("frmChronicle", "Компьютер: рейтинг ") + Dec(rating) +
                             (rating >= topRating
                                  ? translate("frmChronicle", "\nлучше не бывает")
                                  : translate("frmChronicle", "\nнужен ") + Dec(topRating)));
    showShare(prgGoalComputer, rating, topRating);
}

// Brings the list up to date without rebuilding it. Entries are numbered from the start of the
// life, dropped ones included, so a number stays valid when the log loses its oldest. Say rows 0
// to 2 are listed, then 2 entries have been dropped and 3 are kept, making a total of 5: two rows
// go, m_listedFrom becomes 2, one row remains, and entries 3 and 4 are added from log[1] and
// log[2].
void frmChronicle::refreshLog() {
    const LifeChronicle& chronicle = Chronicle();
    const qint64 dropped = chronicle.droppedLogEntries;
    const qint64 total = dropped + qint64(chronicle.log.size());
    // A list begun by another life is listed afresh.
    if (chronicle.life != m_listedLife) {
        lstLog->clear();
        m_listedFrom = dropped;
        m_listedLife = chronicle.life;
    }
    // Removes from the top the rows whose entries the chronicle no longer holds. takeItem() hands
    // the item over to the caller, hence the delete.
    while (lstLog->count() > 0 && m_listedFrom < dropped) {
        delete lstLog->takeItem(0);
        ++m_listedFrom;
    }
    // When every listed row was dropped, the loop above stops early: rows 0 to 2 with 10 dropped
    // leave m_listedFrom at 3. It has to jump to 10, or index - dropped below would be negative
    // and wrap round to a huge position.
    if (lstLog->count() == 0)
        m_listedFrom = dropped;
    for (qint64 index = m_listedFrom + lstLog->count(); index < total; ++index)
        lstLog->addItem(LogLine(chronicle.log[std::size_t(index - dropped)]));

    lblDropped->setVisible(dropped > 0);
    if (dropped > 0)
        lblDropped->setText(droppedText(dropped));
    // A player who has scrolled up to read is left where he is.
    if (m_followNewest)
        lstLog->scrollToBottom();
}

void frmChronicle::showLives() {
    const LivesRead read = ReadLives();
    lblLivesProblem->setVisible(!read.problem.isEmpty());
    // Kept untranslated, so that changeEvent() can show it again in another language without
    // reading the lives anew.
    m_livesProblem = read.problem;
    lblLivesProblem->setText(ShownText(m_livesProblem));
    // Reversed here once, so the table and the CSV made from m_lives share one order.
    m_lives.assign(read.lives.rbegin(), read.lives.rend());
    listLives();
}

// Fills the table from m_lives alone, so a change of language can repeat it without reading
// anything. setItem() gives the item to the table, which deletes the one it replaces.
void frmChronicle::listLives() {
    grdLives->setRowCount(int(m_lives.size()));
    int row = 0;
    for (auto life = m_lives.begin(); life != m_lives.end(); ++life, ++row) {
        // The cells follow the order of LivesHeadings(). The player's name goes in as it is, while
        // names that come from the design pass through ShownText().
        const QString cells[] = {life->player,
                                 ShownText(LifeDifficultyName(life->level)),
                                 GameDateText(life->firstDate),
                                 GameDateText(life->lastDate),
                                 Dec(life->daysLived),
                                 ShownText(LifeEndName(life->end)),
                                 QLatin1Char('$') + Dec(life->highestMoney),
                                 ShownText(LifeJobTitle(life->bestJob))};
        for (int column = 0; column < int(std::size(cells)); ++column)
            grdLives->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Done last, as the widths depend on the texts just set.
    grdLives->resizeColumnsToContents();
}

void frmChronicle::copyLog() {
    QStringList lines;
    // Walks the rows from top to bottom, so the copied lines keep the order of the log whatever
    // order they were selected in.
    for (int row = 0; row < lstLog->count(); ++row)
        if (lstLog->item(row)->isSelected())
            lines << lstLog->item(row)->text();
    // With nothing selected, the clipboard keeps what it had.
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void frmChronicle::cmdSaveCsv_Click() {
    // In the player's documents, or at home where there is no such folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The page is fixed before the dialog opens, so the suggested name and the table written
    // belong together. The clamp keeps the index within PageCsvNames, even for the -1 that a tab
    // widget gives when it has no current page.
    const int page = std::clamp(tabs->currentIndex(), int(ChartPage), int(LivesPage));
    const QString suggested =
        QDir(folder).filePath(ShownText(QString::fromUtf16(PageCsvNames[page])));
    const std::optional<QString> path =
        Ui().saveFileName(translate("frmChronicle", "Сохранить как CSV"), suggested,
                          translate("frmChronicle", "Таблица CSV (*.csv)"));
    // No path means there is nothing to write, and no message is shown.
    if (!path)
        return;
    // The log may have grown while the dialog was open: it is written as it is now.
    bool written = false;
    switch (Page(page)) {
    case ChartPage:
        written = WriteChronicleCsv(*path);
        break;
    case LogPage:
        written = WriteLogCsv(*path);
        break;
    case LivesPage:
        // Writes the lives as read when the window opened, which are those in the table.
        written = WriteLivesCsv(*path, m_lives);
        break;
    }
    // The one place where a failed write from any of the three pages is reported, with the path in
    // the platform's own separators.
    if (!written)
        MsgBox(DESIGN_STRING("frmChronicle", "Не удалось записать файл %1")
                   .arg(QDir::toNativeSeparators(*path)),
               DESIGN_STRING("frmChronicle", "Летопись"), MsgIcon::Exclamation);
}

// Takes the window from Form() instead of making one here, in keeping with a Close button that
// only hides it.
void OpenChronicle() {
    Modals().showModal(&Form<frmChronicle>());
}
