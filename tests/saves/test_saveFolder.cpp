// Where saved games live, which names may become files, and the order and
// contents of the list of saved games.
#include "gameFixture.h"
#include "saves/saveFolder.h"
#include "support/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void touch(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TestSaveFolder : public QObject {
    Q_OBJECT
private slots:
    void init() { resetGame(); }
    void programFolderFirst() {
        QTemporaryDir program, user;
        const QString chosen = ChooseSaveFolder(program.path(), user.path());
        QCOMPARE(chosen, program.filePath(QStringLiteral("SAVE")));
        QVERIFY(QFileInfo(chosen).isDir());
        // An existing SAVE is used as it is.
        touch(chosen + QStringLiteral("/kept.QZV"));
        QCOMPARE(ChooseSaveFolder(program.path(), user.path()), chosen);
        QVERIFY(QFile::exists(chosen + QStringLiteral("/kept.QZV")));
        QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("SAVE"))));
    }

    void userFolderWhenTheProgramsIsShut() {
        QTemporaryDir program, user;
        // SAVE can't be made where a file stands in the way of the program's folder.
        const QString shut = program.filePath(QStringLiteral("installed"));
        touch(shut);
        const QString userData = user.filePath(QStringLiteral("share/Quillmoret"));
        const QString chosen = ChooseSaveFolder(shut, userData);
        QCOMPARE(chosen, userData + QStringLiteral("/SAVE"));
        QVERIFY(QFileInfo(chosen).isDir());
    }

    void noFolderAtAll() {
        QTemporaryDir dir;
        const QString shut = dir.filePath(QStringLiteral("file"));
        touch(shut);
        int number = 0;
        try {
            ChooseSaveFolder(shut, shut);
        } catch (const GameError& error) {
            number = error.number;
        }
        QCOMPARE(number, int(ErrPathFileAccess));
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "game" << true;
        QTest::newRow("with its own extension") << "game.qzv" << true;
        QTest::newRow("spaces and Cyrillic") << "Мой сейв 1" << true;
        QTest::newRow("a dot-file") << ".hidden" << true;
        QTest::newRow("device name inside a word") << "CONSOLE" << true;
        QTest::newRow("device name then more") << "con game" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("up and out") << "../game" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        QTest::newRow("delete character") << "a\x7F"
                                             "b"
                                          << false;
        QTest::newRow("less than") << "a<b" << false;
        QTest::newRow("greater than") << "a>b" << false;
        QTest::newRow("colon") << "c:game" << false;
        QTest::newRow("quote") << "a\"b" << false;
        QTest::newRow("bar") << "a|b" << false;
        QTest::newRow("question mark") << "what?" << false;
        QTest::newRow("star") << "*" << false;
        QTest::newRow("NUL") << "NUL" << false;
        QTest::newRow("con in small letters") << "con" << false;
        QTest::newRow("device with an extension") << "aux.txt" << false;
        QTest::newRow("device with trailing spaces") << "PRN  " << false;
        QTest::newRow("COM1") << "COM1" << false;
        QTest::newRow("lpt9") << "lpt9" << false;
        QTest::newRow("COM superscript") << "COM\u00B9" << false;
        QTest::newRow("the folder above") << ".." << false;
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("spaces only") << "   " << false;
        QTest::newRow("one space") << " " << false;
        QTest::newRow("ends in a space") << "game " << false;
        QTest::newRow("ends in a no-break space") << "game\u00A0" << false;
        QTest::newRow("ends in a dot") << "game." << false;
        QTest::newRow("ends in dots") << "Ну и ну..." << false;
        QTest::newRow("begins with a space") << " game" << true;
        QTest::newRow("dots inside") << "a..b" << true;
        // 255 bytes a name, less ".QZV" and the 7 of a temporary suffix.
        QTest::newRow("longest that fits") << QString(244, QLatin1Char('x')) << true;
        QTest::newRow("one too long") << QString(245, QLatin1Char('x')) << false;
        QTest::newRow("Cyrillic counts twice") << QString(123, QChar(0x0416)) << false;
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QTemporaryDir dir;
        QCOMPARE(IsSafeSaveName(name, dir.path()), safe);
    }

    void listing() {
        QTemporaryDir dir;
        for (const char* name :
             {"b.qzv", "a.QZV", "A.QZV", "Zeta.Qzv", "арбуз.qzv", "Яблоко.QZV", ".hidden.qzv",
              ".qzv", "game.qzv.QZV", "notes.txt", "qzv", "almost.qzv.bak", "a b.qzv"})
            touch(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.qzv")));
        // Case is folded first, ties go by case, and Cyrillic sorts by its
        // letters rather than by its codes, where "Я" comes before "а".
        const QStringList expected = {".hidden.qzv", ".qzv",      "a b.qzv",      "A.QZV",
                                      "a.QZV",       "b.qzv",     "game.qzv.QZV", "Zeta.Qzv",
                                      "арбуз.qzv",   "Яблоко.QZV"};
        QCOMPARE(SavedGameFiles(dir.path()), expected);
        QVERIFY(SavedGameFiles(dir.filePath(QStringLiteral("none"))).isEmpty());
    }

    void russianAlphabet_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ё after е, before ж")
            << QStringList{"Яблоко.QZV", "ёлка.QZV", "Жук.QZV",  "Ёж.QZV",
                           "Ель.QZV",    "Еда.QZV",  "арбуз.QZV"}
            << QStringList{"арбуз.QZV", "Еда.QZV", "Ель.QZV",   "Ёж.QZV",
                           "ёлка.QZV",  "Жук.QZV", "Яблоко.QZV"};
        QTest::newRow("ё later in a word")
            << QStringList{"пёс.QZV", "пес.QZV", "пж.QZV", "пея.QZV"}
            << QStringList{"пес.QZV", "пея.QZV", "пёс.QZV", "пж.QZV"};
        QTest::newRow("case ties: upper first, Ё too")
            << QStringList{"ёж.QZV", "Ёж.QZV", "еж.QZV", "Еж.QZV"}
            << QStringList{"Еж.QZV", "еж.QZV", "Ёж.QZV", "ёж.QZV"};
        QTest::newRow("Latin before Cyrillic, digits first")
            << QStringList{"Ёлка.QZV", "zebra.QZV", "2004.QZV", "Abc.QZV"}
            << QStringList{"2004.QZV", "Abc.QZV", "zebra.QZV", "Ёлка.QZV"};
    }
    void russianAlphabet() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        // Whatever the machine's locale says, the order is the same.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir dir;
        for (const QString& file : files)
            touch(dir.filePath(file));
        const QStringList listed = SavedGameFiles(dir.path());
        QLocale::setDefault(before);
        QCOMPARE(listed, expected);
    }

    void stripExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("one extension") << "game.QZV"
                                       << "game";
        QTest::newRow("cut at the last dot") << "game.qzv.QZV"
                                             << "game.qzv";
        QTest::newRow("no dot") << "game"
                                << "game";
        QTest::newRow("only an extension") << ".qzv"
                                           << "";
        QTest::newRow("dot-file") << ".hidden.qzv"
                                  << ".hidden";
    }
    void stripExtension() {
        QFETCH(QString, name);
        QFETCH(QString, stripped);
        QCOMPARE(StripExtension(name), stripped);
    }
};

QTEST_MAIN(TestSaveFolder)
#include "test_saveFolder.moc"
