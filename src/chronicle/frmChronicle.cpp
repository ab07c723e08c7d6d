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
#include "ui/modal.h"
#include "ui/pushButton.h"
#include "ui/ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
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

const char16_t* const RangeItems[] = {u"Последний месяц", u"Последний год", u"Вся жизнь"};
constexpr ChartRange DesignRange = ChartRange::Year;

// The page whose table "Сохранить как CSV..." writes, by its index.
enum Page { ChartPage, LogPage, LivesPage };

// The name offered for each page's table.
const char16_t* const PageCsvNames[] = {u"Летопись.csv", u"События.csv", u"Прежние жизни.csv"};

// A bar that shows one goal as the share of it reached, and no text of its
// own: the line above it says it in words.
QProgressBar* goalBar(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    bar->setMaximumHeight(bar->fontMetrics().height() / 2 + 4);
    return bar;
}

// Two lines: where the player stands, and what victory needs.
QLabel* goalLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 2);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The bar filled as far as the value has come toward the goal, full once it is met.
void showShare(QProgressBar* bar, qint64 value, qint64 goal) {
    bar->setRange(0, 1000);
    const qint64 share = goal > 0 ? std::clamp(value, qint64(0), goal) * 1000 / goal : 1000;
    bar->setValue(int(share));
}

QString droppedText(qint64 dropped) {
    return QStringLiteral("Более ранние записи (%1) не сохранены: летопись хранит последние %2.")
        .arg(Dec(dropped), Dec(MaxLogEntries));
}

} // namespace

QString LogLine(const LogEntry& entry) {
    QString text = GameTimeText(entry.date, entry.time) + QStringLiteral("   ");
    if (!entry.title.isEmpty())
        text += entry.title + QStringLiteral(": ");
    return text + entry.text;
}

frmChronicle::frmChronicle() : QDialog(nullptr), GameForm(this) {
    setObjectName(QStringLiteral("frmChronicle"));
    setWindowTitle(QStringLiteral("Летопись"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setFont(GameFont(TextFont.family, TextFont.points, TextFont.bold));

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));

    tabs->addTab(chartPage(), QStringLiteral("График"));
    tabs->addTab(logPage(), QStringLiteral("События"));
    tabs->addTab(livesPage(), QStringLiteral("Прежние жизни"));

    cmdSaveCsv = new PushButton(QStringLiteral("Сохранить как CSV..."));
    cmdSaveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    cmdSaveCsv->setAutoDefault(false);
    cmdClose = new PushButton(QStringLiteral("Закрыть"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSaveCsv);
    buttons->addStretch();
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(cboRange, &QComboBox::currentIndexChanged, this,
            [this](int index) { chart->setRange(ChartRange(index)); });
    connect(cmdSaveCsv, &QPushButton::clicked, this,
            [this] { Guarded([this] { cmdSaveCsv_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    resize(sizeHint());
}

QWidget* frmChronicle::chartPage() {
    // Made inside the window, so that each control has the window's font
    // from the start and measures its lines in it.
    auto* page = new QWidget(this);
    cboRange = new QComboBox(page);
    cboRange->setObjectName(QStringLiteral("cboRange"));
    for (const char16_t* item : RangeItems)
        cboRange->addItem(QString::fromUtf16(item));
    auto* rangeLabel = new QLabel(QStringLiteral("Промежуток:"), page);
    rangeLabel->setBuddy(cboRange);
    chart = new ChronicleChart(page);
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
    chart->setReadoutListener([this](const QString& text) { lblReadout->setText(text); });
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rangeLabel);
    rangeRow->addWidget(cboRange);
    rangeRow->addStretch();
    auto* chartRow = new QHBoxLayout;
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
    panel->setObjectName(QStringLiteral("picGoals"));
    auto* heading = new QLabel(QStringLiteral("До победы"), panel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    lblGoalMoney = goalLabel(panel, QStringLiteral("lblGoalMoney"));
    prgGoalMoney = goalBar(panel, QStringLiteral("prgGoalMoney"));
    lblGoalJob = goalLabel(panel, QStringLiteral("lblGoalJob"));
    prgGoalJob = goalBar(panel, QStringLiteral("prgGoalJob"));
    lblGoalComputer = goalLabel(panel, QStringLiteral("lblGoalComputer"));
    prgGoalComputer = goalBar(panel, QStringLiteral("prgGoalComputer"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    for (auto [label, bar] : {std::pair<QLabel*, QProgressBar*>{lblGoalMoney, prgGoalMoney},
                              {lblGoalJob, prgGoalJob},
                              {lblGoalComputer, prgGoalComputer}}) {
        layout->addSpacing(fontMetrics().height() / 2);
        layout->addWidget(label);
        layout->addWidget(bar);
    }
    layout->addStretch();
    // As wide as the longest job's line, so that the panel keeps its width
    // whatever it says.
    panel->setFixedWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Работа: Спец. по комп. безоп.")) +
        fontMetrics().height());
    return panel;
}

QWidget* frmChronicle::logPage() {
    auto* page = new QWidget(this);
    lblDropped = new QLabel(page);
    lblDropped->setObjectName(QStringLiteral("lblDropped"));
    lblDropped->setTextFormat(Qt::PlainText);
    lblDropped->setWordWrap(true);
    lstLog = new QListWidget(page);
    lstLog->setObjectName(QStringLiteral("lstLog"));
    lstLog->setAccessibleName(QStringLiteral("События жизни"));
    lstLog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstLog->setWordWrap(true);
    lstLog->setTextElideMode(Qt::ElideNone);
    lstLog->setResizeMode(QListView::Adjust);
    lstLog->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* copy = new QAction(QStringLiteral("Копировать"), lstLog);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copyLog(); });
    auto* selectAll = new QAction(QStringLiteral("Выделить всё"), lstLog);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAll, &QAction::triggered, lstLog, &QListWidget::selectAll);
    lstLog->addActions({copy, selectAll});
    // The newest entry stays in view as the log grows, and once the list is
    // laid out, unless the player scrolled up to read; back at the end, it
    // follows again.
    QScrollBar* scroll = lstLog->verticalScrollBar();
    connect(scroll, &QScrollBar::valueChanged, this,
            [this, scroll](int value) { m_followNewest = value >= scroll->maximum(); });
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll](int, int maximum) {
        if (m_followNewest)
            scroll->setValue(maximum);
    });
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
    const QStringList headings = LivesHeadings();
    grdLives = new QTableWidget(0, int(headings.size()), page);
    grdLives->setObjectName(QStringLiteral("grdLives"));
    grdLives->setAccessibleName(QStringLiteral("Прежние жизни"));
    grdLives->setHorizontalHeaderLabels(headings);
    grdLives->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLives->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLives->verticalHeader()->hide();
    grdLives->verticalHeader()->setDefaultSectionSize(grdLives->fontMetrics().height() + 6);
    grdLives->horizontalHeader()->setStretchLastSection(true);
    grdLives->horizontalHeader()->setFont(font());
    grdLives->setWordWrap(false);
    auto* livesLayout = new QVBoxLayout(page);
    livesLayout->addWidget(lblLivesProblem);
    livesLayout->addWidget(grdLives, 1);
    return page;
}

frmChronicle::~frmChronicle() {
    if (isVisible())
        SetChronicleListener(nullptr);
}

void frmChronicle::loadForm() {
    tabs->setCurrentIndex(0);
    cboRange->setCurrentIndex(int(DesignRange));
    chart->setRange(DesignRange);
    lstLog->clear();
    m_listedFrom = 0;
    m_listedLife = 0;
    m_followNewest = true;
    grdLives->setRowCount(0);
    m_lives.clear();
    lblLivesProblem->hide();
    chart->setFocus();
}

void frmChronicle::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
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
    if (!event->spontaneous())
        SetChronicleListener(nullptr);
    QDialog::hideEvent(event);
}

void frmChronicle::refresh() {
    chart->samplesChanged();
    refreshLog();
    refreshGoals();
}

void frmChronicle::refreshGoals() {
    // Victory needs more money than the goal, the top job and the top
    // computer at once; each line says where the player stands.
    const GameState& game = Game();
    const qint64 goal = game.WinMoney;
    lblGoalMoney->setText(QStringLiteral("Бюджет: $") + Dec(game.Money) +
                          (game.Money > goal ? QStringLiteral("\nбольше $") + Dec(goal) +
                                                   QStringLiteral(", цель взята")
                                             : QStringLiteral("\nнужно больше $") + Dec(goal)));
    // Full only past the goal: money equal to it is no victory yet.
    showShare(prgGoalMoney, game.Money > goal ? goal : std::min(qint64(game.Money), goal - 1),
              goal);
    const VictoryThresholds& top = Victory();
    const qint16 topJob = top.topJob.value_or(0);
    lblGoalJob->setText(QStringLiteral("Работа: ") + LifeJobTitle(game.Work) +
                        (game.Work >= topJob ? QStringLiteral("\nвыше некуда")
                                             : QStringLiteral("\nнужна «") + LifeJobTitle(topJob) +
                                                   QStringLiteral("»")));
    showShare(prgGoalJob, game.Work, topJob);
    const qint16 rating = TickHooks().rating();
    const qint16 topRating = top.topRating.value_or(0);
    lblGoalComputer->setText(QStringLiteral("Компьютер: рейтинг ") + Dec(rating) +
                             (rating >= topRating ? QStringLiteral("\nлучше не бывает")
                                                  : QStringLiteral("\nнужен ") + Dec(topRating)));
    showShare(prgGoalComputer, rating, topRating);
}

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
    while (lstLog->count() > 0 && m_listedFrom < dropped) {
        delete lstLog->takeItem(0);
        ++m_listedFrom;
    }
    if (lstLog->count() == 0)
        m_listedFrom = dropped;
    for (qint64 index = m_listedFrom + lstLog->count(); index < total; ++index)
        lstLog->addItem(LogLine(chronicle.log[std::size_t(index - dropped)]));

    lblDropped->setVisible(dropped > 0);
    if (dropped > 0)
        lblDropped->setText(droppedText(dropped));
    if (m_followNewest)
        lstLog->scrollToBottom();
}

void frmChronicle::showLives() {
    const LivesRead read = ReadLives();
    lblLivesProblem->setVisible(!read.problem.isEmpty());
    lblLivesProblem->setText(read.problem);
    m_lives.assign(read.lives.rbegin(), read.lives.rend());
    grdLives->setRowCount(int(m_lives.size()));
    int row = 0;
    for (auto life = m_lives.begin(); life != m_lives.end(); ++life, ++row) {
        const QString cells[] = {life->player,
                                 LifeDifficultyName(life->level),
                                 GameDateText(life->firstDate),
                                 GameDateText(life->lastDate),
                                 Dec(life->daysLived),
                                 LifeEndName(life->end),
                                 QLatin1Char('$') + Dec(life->highestMoney),
                                 LifeJobTitle(life->bestJob)};
        for (int column = 0; column < int(std::size(cells)); ++column)
            grdLives->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    grdLives->resizeColumnsToContents();
}

void frmChronicle::copyLog() {
    QStringList lines;
    for (int row = 0; row < lstLog->count(); ++row)
        if (lstLog->item(row)->isSelected())
            lines << lstLog->item(row)->text();
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void frmChronicle::cmdSaveCsv_Click() {
    // In the player's documents, or at home where there is no such folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const int page = std::clamp(tabs->currentIndex(), int(ChartPage), int(LivesPage));
    const QString suggested = QDir(folder).filePath(QString::fromUtf16(PageCsvNames[page]));
    const std::optional<QString> path = Ui().saveFileName(
        QStringLiteral("Сохранить как CSV"), suggested, QStringLiteral("Таблица CSV (*.csv)"));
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
        written = WriteLivesCsv(*path, m_lives);
        break;
    }
    if (!written)
        MsgBox(QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(*path),
               QStringLiteral("Летопись"), MsgIcon::Exclamation);
}

void OpenChronicle() {
    Modals().showModal(&Form<frmChronicle>());
}
