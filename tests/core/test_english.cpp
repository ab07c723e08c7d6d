// The game in English shows no Russian: every window, its menus, titles,
// captions, lists and tips, and every box and message of a year of play. The
// jokes are data and stay as they are. A game played and saved in English is
// saved byte for byte as the same game played in Russian.
#include "computer/hardware.h"
#include "computer/software.h"
#include "core/frmPause.h"
#include "core/helpFiles.h"
#include "core/hooks.h"
#include "events/events.h"
#include "events/family.h"
#include "gameFixture.h"
#include "gameTest.h"
#include "places/jobs.h"
#include "saves/saveFile.h"
#include "saves/saveFormat.h"
#include "support/frmAbout.h"
#include "ui/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

bool russian(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// Every text that the window and what it holds show the player, each with
// where it stands, that is Russian.
QStringList russianIn(const QWidget& window) {
    QStringList found;
    auto check = [&found](const QObject& where, const QString& text) {
        if (russian(text))
            found << where.objectName() + QStringLiteral(": ") + text;
    };
    check(window, window.windowTitle());
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        // The jokes are the game's data, read from its joke file.
        if (widget->objectName() == QLatin1String("txtJoke"))
            continue;
        check(*widget, widget->toolTip());
        check(*widget, widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check(*widget, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check(*widget, button->text());
        if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            check(*widget, box->text());
        if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget))
            check(*widget, area->toPlainText());
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                check(*widget, list->item(row)->text());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int row = 0; row < combo->count(); ++row)
                check(*widget, combo->itemText(row));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                check(*widget, tabs->tabText(tab));
        if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* head = table->horizontalHeaderItem(column))
                    check(*widget, head->text());
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        check(*widget, item->text());
        }
        // The choice of language names each language in its own tongue,
        // so that a player lost in either finds it.
        const auto bilingual = [](QString text) {
            return text.remove(QLatin1Char('&')).contains(QLatin1String("Language"));
        };
        if (const auto* menu = qobject_cast<const QMenu*>(widget); menu && bilingual(menu->title()))
            continue;
        for (const QAction* action : widget->actions()) {
            if (bilingual(action->text()))
                continue;
            check(*widget, action->text());
            if (const QMenu* menu = action->menu())
                for (const QAction* item : menu->actions())
                    if (!bilingual(item->text()))
                        check(*menu, item->text());
        }
    }
    return found;
}

// A player who reads every window as it opens and closes it, and answers
// every box with its first button.
class Reader : public ScriptedPlayer {
public:
    QStringList found;
    QStringList windows;

    MsgAnswer answerBox(const ScriptedBackend::Box& box) override {
        return box.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> answerInput(const ScriptedBackend::Input&) override {
        return std::nullopt;
    }
    void playModal(QWidget& window) override {
        windows << window.objectName();
        found << russianIn(window);
        window.close();
        if (!window.isHidden())
            window.hide();
    }
    void duringWait() override {}
};

QStringList russianBoxes() {
    QStringList found;
    for (const ScriptedBackend::Box& box : scripted().boxes)
        if (russian(box.text) || russian(box.title))
            found << box.title + QStringLiteral(": ") + box.text;
    return found;
}

// A game that goes the same way in either language, by its setters alone (a
// day's events draw by the clock, and a message types as long as its text
// in the language shown): a name in Latin letters, a job and a rank, a
// computer with its programs, a family, the values, a date.
QByteArray savedScriptedGame(Language language) {
    resetGame();
    SetGameLanguage(language);
    RestartGenerator();
    startGame(QStringLiteral("Vasya"), 1);
    readyForHandDriving();
    SetWork(3);
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        SetHardware(slot, 2, False);
    InstallSoftware(OS, 1);
    InstallSoftware(ANTIVIRUS, 1);
    SetStatus(4);
    SetEducation(55);
    SetMoney(1234);
    SetHappy(-30);
    SetGameSpeed(60);
    Game().Married = True;
    Game().Wife = True;
    Game().Sons = 2;
    UpdateFamilyLabel();
    Game().GameDate = QDate(2003, 7, 14);
    Game().GameTime = QTime(15, 30);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("GAME.QZV"));
    WriteSaveFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestEnglish : public GameTest {
    Q_OBJECT
public:
    TestEnglish() : GameTest(From::ProgramStart) {}

protected:
    void tearDown() override { SetGameLanguage(Language::Russian); }

private slots:
    void everyWindowShowsNoRussian() {
        // The lives before, which the chronicle lists, are this test's own.
        const auto data = ownDataFolder();
        SetGameLanguage(Language::English);
        startGame(QStringLiteral("Vasya"), 1);
        readyForHandDriving();
        Reader reader;
        scripted().setPlayer(&reader);
        QStringList found = russianIn(Form<frmMain>());
        const std::vector<std::function<void()>> openings = {
            TownPlaces().openHardware,
            TownPlaces().openSoftware,
            TownPlaces().openEntertainment,
            TownPlaces().openHospital,
            TownPlaces().openShop,
            TownPlaces().openEmployment,
            TownPlaces().openEducation,
            ChronicleWindow().open,
            [] { Modals().showModal(&Form<frmAbout>()); },
            [] { Modals().showModal(&Form<frmPause>()); }};
        for (const auto& open : openings)
            open();
        found << reader.found << russianBoxes();
        scripted().setPlayer(nullptr);
        QVERIFY2(reader.windows.size() >= int(openings.size()),
                 qPrintable(reader.windows.join(' ')));
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void aYearOfPlayShowsNoRussian() {
        SetGameLanguage(Language::English);
        startGame(QStringLiteral("Vasya"), 1);
        readyForHandDriving();
        for (qint16 slot = 0; slot < HardSlotCount; ++slot)
            SetHardware(slot, 2, False);
        InstallSoftware(OS, 1);
        SetWork(4);
        SetGameSpeed(60);
        Reader reader;
        scripted().setPlayer(&reader);
        QStringList lines;
        // Each morning the player is kept alive, and the main window read.
        TickHooks().daily = [&lines] {
            SetEatLevel(200);
            SetHappy(200);
            SetHealth(200);
            if (Game().Work == 0)
                SetWork(4);
            DailyEvents();
            lines << russianIn(Form<frmMain>());
        };
        View().startClock();
        scripted().advance(qint64(365) * 24 * 250);
        View().stopClock();
        scripted().setPlayer(nullptr);
        testGame().wire();
        QStringList found = lines + reader.found + russianBoxes();
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void aSaveIsTheSameInBothLanguages() {
        const QByteArray inRussian = savedScriptedGame(Language::Russian);
        const auto russianLines = ComposeSaveLines(Game());
        const QByteArray inEnglish = savedScriptedGame(Language::English);
        const auto englishLines = ComposeSaveLines(Game());
        QVERIFY(!inRussian.isEmpty());
        // The file holds the design's texts, which the English game shows
        // translated: the job's title is one.
        QVERIFY(russian(Game().WorkTitle));
        // Line by line first, which says where they part.
        for (std::size_t line = 0; line < russianLines.size(); ++line)
            QCOMPARE(englishLines[line], russianLines[line]);
        QCOMPARE(inEnglish, inRussian);
    }
};

QTEST_MAIN(TestEnglish)
#include "test_english.moc"
