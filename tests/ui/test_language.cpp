// The language the game starts in: the desktop's, unless the player chose one.
#include "ui/language.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Variables = QHash<QString, QString>;

// The lookup is handed in as a function, so these rows never touch the process's real environment.
// A name missing from the table comes back as an empty value, just as one set to "" does.
Language languageOf(const Variables& variables) {
    return LanguageFromEnvironment(
        [&](const char* name) { return variables.value(QString::fromLatin1(name)).toUtf8(); });
}

} // namespace

// Two levels are checked: the pure choice from a table of variables, and the whole path through
// the process environment and a settings file on disk. The rows of the second kind each point the
// settings at a fresh temporary directory, so neither the player's own file nor an earlier row can
// decide the outcome.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void fromEnvironment_data() {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<Language>("expected");
        QTest::newRow("LANGUAGE=en") << Variables{{"LANGUAGE", "en"}} << Language::English;
        // LANGUAGE is a list parted by colons: "ru:en" gives Russian from its first entry, and the
        // English LANG is not reached.
        QTest::newRow("LANGUAGE=ru:en, the first wanted")
            << Variables{{"LANGUAGE", "ru:en"}, {"LANG", "en_GB.UTF-8"}} << Language::Russian;
        QTest::newRow("LANGUAGE empty, LANG=en_GB.UTF-8")
            << Variables{{"LANGUAGE", ""}, {"LANG", "en_GB.UTF-8"}} << Language::English;
        // LC_ALL outranks LANG even when it names no real language: C counts as an answer and
        // gives Russian, so the English LANG is not consulted.
        QTest::newRow("LC_ALL=C over an English LANG")
            << Variables{{"LC_ALL", "C"}, {"LANG", "en_GB.UTF-8"}} << Language::Russian;
        QTest::newRow("LANG=C.UTF-8") << Variables{{"LANG", "C.UTF-8"}} << Language::Russian;
        QTest::newRow("LANG=POSIX") << Variables{{"LANG", "POSIX"}} << Language::Russian;
        // A real language without a translation falls to English, unlike C, POSIX or no setting at
        // all, which fall to Russian.
        QTest::newRow("de_DE, a language without a translation")
            << Variables{{"LANG", "de_DE.UTF-8"}} << Language::English;
        QTest::newRow("nothing set") << Variables{} << Language::Russian;
        QTest::newRow("LANGUAGE empty, LC_MESSAGES=ru_RU over an English LANG")
            << Variables{{"LANGUAGE", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "en_US.UTF-8"}}
            << Language::Russian;
        QTest::newRow("LC_MESSAGES=en_US over a Russian LANG")
            << Variables{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}
            << Language::English;
    }
    void fromEnvironment() {
        QFETCH(Variables, variables);
        QFETCH(Language, expected);
        QCOMPARE(languageOf(variables), expected);
    }

    // The player's choice is kept in his own settings and wins over the desktop.
    void rememberedChoiceOverridesTheDesktop_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<Language>("chosen");
        QTest::newRow("English chosen on a Russian desktop")
            << QByteArray("ru_RU.UTF-8") << Language::English;
        QTest::newRow("Russian chosen on an English desktop")
            << QByteArray("en_GB.UTF-8") << Language::Russian;
    }
    void rememberedChoiceOverridesTheDesktop() {
        QFETCH(QByteArray, desktop);
        QFETCH(Language, chosen);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // These three rank above LANG, so a value inherited from the shell running the test would
        // otherwise decide the desktop's language.
        qputenv("LANGUAGE", "");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", desktop);
        QCOMPARE(RememberedLanguage(), std::nullopt);
        const Language desktopLanguage = DesktopLanguage();
        // Were the two equal, the last comparison of StartingLanguage would pass even if the
        // remembered choice were ignored.
        QVERIFY(desktopLanguage != chosen);
        QCOMPARE(StartingLanguage(), desktopLanguage);
        RememberLanguage(chosen);
        QCOMPARE(RememberedLanguage(), chosen);
        QCOMPARE(StartingLanguage(), chosen);
        QVERIFY(QFile::exists(config.path() + QStringLiteral("/quillmoret/quillmoret.conf")));
    }

    // The settings file as an earlier run of the game left it, read by a
    // start that has not written it itself.
    void settingsFileLeftByAnEarlierRun_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<std::optional<Language>>("remembered");
        // QTest matches the type of a streamed value against its column, so a bare Language has to
        // be wrapped in the optional.
        QTest::newRow("English") << QByteArray("[General]\nlanguage=en\n")
                                 << std::optional<Language>(Language::English);
        QTest::newRow("Russian") << QByteArray("[General]\nlanguage=ru\n")
                                 << std::optional<Language>(Language::Russian);
        QTest::newRow("no choice in it") << QByteArray("[General]\n") << std::optional<Language>();
        QTest::newRow("an unknown language")
            << QByteArray("[General]\nlanguage=de\n") << std::optional<Language>();
    }
    void settingsFileLeftByAnEarlierRun() {
        QFETCH(QByteArray, contents);
        QFETCH(std::optional<Language>, remembered);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        // Opening a file for writing does not create its directory.
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("quillmoret")));
        QFile file(config.path() + QStringLiteral("/quillmoret/quillmoret.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
        // The write is buffered; closing puts the contents on disk before the settings are read.
        file.close();
        QCOMPARE(RememberedLanguage(), remembered);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
