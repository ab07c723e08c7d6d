// The chronicle in English: what a life played in Russian recorded is shown
// in English, and the files the chronicle writes are the same in both
// languages.
#include "chronicle/chronicle.h"
#include "chronicle/chronicleChart.h"
#include "chronicle/chronicleControls.h"
#include "chronicle/chronicleFile.h"
#include "chronicle/frmChronicle.h"
#include "chronicle/lives.h"
#include "core/clock.h"
#include "core/hooks.h"
#include "gameFixture.h"
#include "places/jobs.h"
#include "ui/language.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Every text the window shows or tells a screen reader.
QStringList shownTexts(frmChronicle& window) {
    QStringList texts{window.windowTitle()};
    auto* tabs = chronicleControl<QTabWidget>(window, "tabs");
    for (int tab = 0; tab < tabs->count(); ++tab)
        texts << tabs->tabText(tab);
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        texts << button->text();
    auto* range = chronicleControl<QComboBox>(window, "cboRange");
    for (int item = 0; item < range->count(); ++item)
        texts << range->itemText(item);
    auto* log = chronicleControl<QListWidget>(window, "lstLog");
    texts << log->accessibleName();
    for (const QAction* action : log->actions())
        texts << action->text();
    for (int row = 0; row < log->count(); ++row)
        texts << log->item(row)->text();
    auto* lives = chronicleControl<QTableWidget>(window, "grdLives");
    texts << lives->accessibleName();
    for (int column = 0; column < lives->columnCount(); ++column) {
        texts << lives->horizontalHeaderItem(column)->text();
        for (int row = 0; row < lives->rowCount(); ++row)
            texts << lives->item(row, column)->text();
    }
    auto* chart = chronicleControl<ChronicleChart>(window, "chart");
    texts << chart->accessibleName() << chart->accessibleDescription() << chart->readout();
    return texts;
}

// The game's clock text leads each log line and the readout; it is the main
// window's, translated with it, and is left out here.
QString withoutClock(QString text) {
    static const QRegularExpression Clock(
        QStringLiteral("^\\d+ \\S+ \\d+( г\\.)? - \\d\\d:\\d\\d"));
    return text.remove(Clock);
}

QStringList russianIn(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts)
        if (withoutClock(text).contains(Cyrillic))
            found << text;
    return found;
}

// A life's record, kept in a save's chronicle and in the lives file, written
// with the game shown in the language: both files' bytes.
std::pair<QByteArray, QByteArray> writtenIn(Language language) {
    resetGame();
    const auto data = ownDataFolder();
    startStoppedGame();
    SetGameLanguage(language);
    Chronicle() = LifeChronicle();
    Chronicle().days.push_back({QDate(2001, 1, 1), QTime(9, 0), 15, 20, 30, 40, 0});
    Chronicle().days.push_back({QDate(2001, 1, 2), QTime(9, 0), 40, 25, 10, 35, 1});
    Chronicle().log.push_back({QDate(2001, 1, 2), QTime(8, 0), LogKind::MessageBox,
                               DESIGN_STRING("frmChronicle", "Летопись"),
                               DESIGN_STRING("frmChronicle", "Не удалось записать файл %1")
                                   .arg(QStringLiteral("/tmp/a.csv"))});
    const QByteArray chronicle = ComposeChronicleFile(Chronicle(), QByteArrayLiteral("save"));
    for (const LifeEnd end : {LifeEnd::Health, LifeEnd::Victory, LifeEnd::Quit})
        if (!AppendLife(
                {QStringLiteral("Вася"), 1, QDate(2001, 1, 1), QDate(2001, 1, 2), 1, end, 40, 3}))
            return {};
    QFile lives(LivesFilePath());
    const QByteArray livesBytes = lives.open(QIODevice::ReadOnly) ? lives.readAll() : QByteArray();
    SetGameLanguage(Language::Russian);
    return {chronicle, livesBytes};
}

} // namespace

class TestChronicleEnglish : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_data;

private slots:
    void cleanup() { SetGameLanguage(Language::Russian); }

    void russianLifeIsShownInEnglish() {
        SetGameLanguage(Language::English);
        // The catalogue built into the program holds the English.
        QVERIFY(ShownText(QStringLiteral("Летопись")) != QStringLiteral("Летопись"));
        SetGameLanguage(Language::Russian);
        resetGame();
        m_data = ownDataFolder();
        startStoppedGame();
        Chronicle() = LifeChronicle();
        Chronicle().days.push_back({QDate(2001, 1, 1), QTime(9, 0), 15, 20, 30, 40, 0});
        // A box of the chronicle's own, as the log records it.
        Chronicle().log.push_back({QDate(2001, 1, 2), QTime(8, 0), LogKind::MessageBox,
                                   DESIGN_STRING("frmChronicle", "Летопись"),
                                   DESIGN_STRING("frmChronicle", "Не удалось записать файл %1")
                                       .arg(QStringLiteral("/tmp/a.csv"))});
        for (const LifeEnd end : {LifeEnd::Happy, LifeEnd::Health, LifeEnd::EatLevel,
                                  LifeEnd::Victory, LifeEnd::NewGame, LifeEnd::Load, LifeEnd::Quit})
            QVERIFY(AppendLife({QStringLiteral("Vasya"), 1, QDate(2001, 1, 1), QDate(2001, 2, 1),
                                31, end, 100, 3}));
        QStringList russian;
        QStringList english;
        QStringList switched;
        scripted().onModal([&](QWidget& window) {
            auto& chronicle = static_cast<frmChronicle&>(window);
            russian = shownTexts(chronicle);
            // Switched while open, the window shows itself anew.
            SetGameLanguage(Language::English);
            // The toolkit posts the change to each window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            switched = shownTexts(chronicle);
            chronicle.hide();
        });
        mainMenuItem(QStringLiteral("Игра"), QStringLiteral("Летопись..."))->trigger();
        scripted().onModal([&](QWidget& window) {
            english = shownTexts(static_cast<frmChronicle&>(window));
            window.hide();
        });
        menuItem(spokenDesign("&Игра"), spokenDesign("&Летопись..."))->trigger();
        QVERIFY(!russianIn(russian).isEmpty());
        QCOMPARE(russianIn(switched), QStringList());
        QCOMPARE(russianIn(english), QStringList());
        QCOMPARE(switched, english);
        // The player's name stays as he wrote it.
        QVERIFY(english.contains(QStringLiteral("Vasya")));
    }

    void filesAreTheSameInEitherLanguage() {
        const auto [russianChronicle, russianLives] = writtenIn(Language::Russian);
        const auto [englishChronicle, englishLives] = writtenIn(Language::English);
        QVERIFY(!russianChronicle.isEmpty());
        QVERIFY(russianLives.contains("Вася"));
        QCOMPARE(englishChronicle, russianChronicle);
        QCOMPARE(englishLives, russianLives);
    }
};

QTEST_MAIN(TestChronicleEnglish)
#include "test_chronicleEnglish.moc"
