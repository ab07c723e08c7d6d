// Where saved games live, which names may become files, and the order and
// contents of the list of saved games.
#include "rulesFixture.h"
#include "gameTest.h"
#include "saves/player.h"
#include "saves/saveFolder.h"
#include "support/codepage.h"
#include "support/errors.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Creates an empty file, or empties one that exists; the QFile destructor closes it. A failed
// QVERIFY2 returns from this helper alone, so the calling test is marked as failed but runs on.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// A file whose name is the bytes as they are, UTF-8 or not.
void touchBytes(const QByteArray& path) {
    // The POSIX call takes the bytes unchanged, while a QFile would build the name from a QString
    // and could not produce one that isn't valid in the system's encoding.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(descriptor >= 0, path.constData());
    ::close(descriptor);
}

// scriptedAccountHome takes no arguments, so the row's account home reaches it through this
// variable. It has to be set before UserDataFolder is called with that function.
QString g_accountHome;
QString scriptedAccountHome() {
    return g_accountHome;
}

// "@" in a row's path stands for the row's fresh folder; "-" for an unset variable.
QByteArray rowValue(const QString& value, const QString& root) {
    // The null array means "unset", which is a different case from a variable that is set but
    // empty; the rows test both.
    if (value == QLatin1String("-"))
        return QByteArray();
    // The QString copy is needed because replace() works in place and the row's value is const.
    // With root /tmp/x, "@/home" becomes the bytes of /tmp/x/home.
    return QFile::encodeName(QString(value).replace(QLatin1Char('@'), root));
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name; that slot then runs once per row. The tests work in temporary folders
// that are deleted when their QTemporaryDir goes out of scope.
class TestSaveFolder : public GameTest {
    Q_OBJECT
public:
    TestSaveFolder() : GameTest(From::ProgramStart) {}

private slots:
    void programFolderFirst() {
        QTemporaryDir program, user;
        const QString chosen = ChooseSaveFolder(program.path(), user.path());
        QCOMPARE(chosen, program.filePath(QStringLiteral("SAVE")));
        QVERIFY(QFileInfo(chosen).isDir());
        // An existing SAVE is used as it is.
        touch(chosen + QStringLiteral("/kept.QZV"));
        // The second call finds SAVE already there and must return the same path without emptying
        // it, which the kept file proves.
        QCOMPARE(ChooseSaveFolder(program.path(), user.path()), chosen);
        QVERIFY(QFile::exists(chosen + QStringLiteral("/kept.QZV")));
        // The second choice must stay untouched when the first works: no empty SAVE may be left in
        // the user's folder as a side effect.
        QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("SAVE"))));
    }

    void userFolderWhenTheProgramsIsShut() {
        QTemporaryDir program, user;
        // SAVE can't be made where a file stands in the way of the program's folder.
        const QString shut = program.filePath(QStringLiteral("installed"));
        // A plain file blocks even the superuser, whom permission bits would not stop, so the test
        // gives the same result whoever runs it.
        touch(shut);
        // Neither share nor Quillmoret exists yet, so the fallback has to make the whole chain of
        // folders down to SAVE, not just the last one.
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
            // The same blocked path serves as both choices, so neither can hold a SAVE and the
            // call has to throw. If it returned normally, number would stay 0 and reach the
            // comparison below that way.
            ChooseSaveFolder(shut, shut);
        } catch (const GameError& error) {
            number = error.number;
        }
        QCOMPARE(number, int(ErrPathFileAccess));
    }

    // The rows fix the order of preference: an absolute XDG_DATA_HOME, then HOME if it is absolute
    // and an existing folder, then the account's home if that exists, and otherwise an empty
    // result. The first gets /Quillmoret added directly; the two homes get
    // /.local/share/Quillmoret.
    void userDataFolder_data() {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");
        // The test never creates @/data, so this row also shows that XDG_DATA_HOME need not exist
        // yet, unlike HOME and the account's home.
        QTest::newRow("an absolute XDG_DATA_HOME") << "@/data"
                                                   << "@/home"
                                                   << "@/account"
                                                   << "@/data/Quillmoret";
        QTest::newRow("a relative XDG_DATA_HOME is ignored") << "relative/dir"
                                                             << "@/home"
                                                             << "@/account"
                                                             << "@/home/.local/share/Quillmoret";
        QTest::newRow("XDG_DATA_HOME empty") << ""
                                             << "@/home"
                                             << "@/account"
                                             << "@/home/.local/share/Quillmoret";
        QTest::newRow("XDG_DATA_HOME unset") << "-"
                                             << "@/home"
                                             << "@/account"
                                             << "@/home/.local/share/Quillmoret";
        QTest::newRow("HOME unset: the account's home") << "-"
                                                        << "-"
                                                        << "@/account"
                                                        << "@/account/.local/share/Quillmoret";
        QTest::newRow("HOME empty: the account's home") << "-"
                                                        << ""
                                                        << "@/account"
                                                        << "@/account/.local/share/Quillmoret";
        QTest::newRow("HOME relative: the account's home") << "relative/dir"
                                                           << "home"
                                                           << "@/account"
                                                           << "@/account/.local/share/Quillmoret";
        // The path is absolute and well formed, but the test makes no folder "gone", so HOME is
        // passed over for the account's home.
        QTest::newRow("HOME a missing folder: the account's home")
            << "-"
            << "@/gone"
            << "@/account"
            << "@/account/.local/share/Quillmoret";
        QTest::newRow("no home anywhere") << "-"
                                          << "-"
                                          << ""
                                          << "";
        // The account's home is held to the same rule as HOME: a folder that isn't there gives no
        // result, rather than a path nobody could use.
        QTest::newRow("the account's home is missing") << "-"
                                                       << "-"
                                                       << "@/nonexistent"
                                                       << "";
        QTest::newRow("no home, but XDG_DATA_HOME") << "@/data"
                                                    << "-"
                                                    << ""
                                                    << "@/data/Quillmoret";
    }
    void userDataFolder() {
        QFETCH(QString, dataHome);
        QFETCH(QString, home);
        QFETCH(QString, account);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // Just these two folders are made; the rows naming @/gone or @/nonexistent depend on those
        // staying absent.
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("home")));
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("account")));
        // Both variables are held by named objects, so they last until the comparison below is
        // done. An unnamed object would be destroyed at the end of its own statement.
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", rowValue(dataHome, root.path()));
        const ScopedVariable homeVariable("HOME", rowValue(home, root.path()));
        g_accountHome = QString(account).replace(QLatin1Char('@'), root.path());
        QCOMPARE(UserDataFolder(scriptedAccountHome),
                 QString(expected).replace(QLatin1Char('@'), root.path()));
    }

    // Checks AccountHome against an independent source, the getent command, which has to be
    // installed for the test to pass. It also exercises UserDataFolder with its default source for
    // the account's home instead of the scripted one.
    void accountHomeIsTheUserDatabases() {
        QProcess getent;
        getent.start(QStringLiteral("getent"),
                     {QStringLiteral("passwd"), QString::number(getuid())});
        QVERIFY(getent.waitForFinished());
        const QString entry = QString::fromLocal8Bit(getent.readAllStandardOutput()).trimmed();
        // A passwd entry is split at colons and counted from 0, so field 5 is the home:
        // user:x:1000:1000::/home/user:/bin/sh gives /home/user, the empty field 4 being counted
        // too. If the user has no entry the output is empty, and so is the expected home.
        const QString expected = entry.section(QLatin1Char(':'), 5, 5);
        QCOMPARE(AccountHome(), expected);
        {
            // A user the database doesn't know has no home there.
            const OtherUser unknown(UnknownUserId);
            // Where the switch to the other user didn't take effect, this check is passed over
            // without failing the test. The surrounding braces end the switch object's life before
            // the checks that follow.
            if (unknown.active())
                QCOMPARE(AccountHome(), QString());
        }
        const ScopedVariable dataHome("XDG_DATA_HOME", QByteArray());
        const ScopedVariable home("HOME", QByteArray());
        // UserDataFolder gives nothing for a home that doesn't exist, as the table above shows, so
        // the path can be predicted only when the account's home is a real folder.
        if (!expected.isEmpty() && QFileInfo(expected).isDir())
            QCOMPARE(UserDataFolder(), expected + QStringLiteral("/.local/share/Quillmoret"));
    }

    // Where a save goes and which folders are listed, for the SAVE beside the
    // program and the player's own data folder.
    void foldersForSavingAndLoading_data() {
        QTest::addColumn<QString>("beside");   // writable, read-only, blocked, missing
        QTest::addColumn<QString>("userData"); // a folder, or none without a home
        QTest::addColumn<QString>("writable");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("beside the program, written") << "writable"
                                                     << "a folder"
                                                     << "program" << QStringList{"program"};
        QTest::newRow("beside the program, made") << "missing"
                                                  << "a folder"
                                                  << "program" << QStringList{"program"};
        // The order of the list matters: the player's folder comes first, and
        // sameNameInBothFolders shows that the first folder's file hides one of the same name in
        // the second.
        QTest::newRow("read-only beside: saved in the player's, both listed")
            << "read-only"
            << "a folder"
            << "user" << QStringList{"user", "program"};
        QTest::newRow("can't be made beside: the player's alone") << "blocked"
                                                                  << "a folder"
                                                                  << "user" << QStringList{"user"};
        // Being unable to save must not hide the old games: the writable folder is empty, yet the
        // read-only one is still listed.
        QTest::newRow("read-only beside, no home: listed, not saved")
            << "read-only"
            << "none"
            << "" << QStringList{"program"};
        QTest::newRow("nothing at all") << "blocked"
                                        << "none"
                                        << "" << QStringList{};
    }
    void foldersForSavingAndLoading() {
        QFETCH(QString, beside);
        QFETCH(QString, userData);
        QFETCH(QString, writable);
        QFETCH(QStringList, listed);
        QTemporaryDir root;
        // Another user walks through the fresh folders, and owns the player's.
        QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
        // Not const, because the "blocked" rows point it at a plain file further down. besideSave
        // keeps the path worked out from the first value, which in those rows is never created.
        QString program = root.filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(program));
        const QString besideSave = program + QStringLiteral("/SAVE");
        if (beside == "writable" || beside == "missing") {
            if (beside == "writable")
                QVERIFY(QDir().mkpath(besideSave));
            // When run by the superuser, the folders belong to root, and the other user could not
            // write there without this change of owner. In the "missing" rows SAVE doesn't exist
            // and is skipped; owning the program folder is what lets that user create it.
            for (const QString& folder : {program, besideSave})
                if (geteuid() == 0 && QFileInfo::exists(folder))
                    QCOMPARE(chown(QFile::encodeName(folder).constData(), NobodyId, NobodyId), 0);
        } else if (beside == "read-only") {
            // The old game goes in before the write permission is taken away; the other way round,
            // an ordinary user could not create it. This branch leaves the owner unchanged, so for
            // a superuser's run the other user has just the read and enter rights.
            QVERIFY(QDir().mkpath(besideSave));
            touch(besideSave + QStringLiteral("/old.QZV"));
            QVERIFY(QFile::setPermissions(besideSave, QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        } else if (beside == "blocked") {
            program = root.filePath(QStringLiteral("installed"));
            touch(program);
        }
        const QString user = root.filePath(QStringLiteral("user"));
        QVERIFY(QDir().mkpath(user));
        if (geteuid() == 0)
            QCOMPARE(chown(QFile::encodeName(user).constData(), NobodyId, NobodyId), 0);
        SaveFolders folders;
        {
            // Permission bits don't hold back the superuser, so a run as root has to look for the
            // folders as somebody else, or the read-only rows would find SAVE writable. An
            // ordinary user's run can go on without the switch.
            const OtherUser player(NobodyId);
            if (geteuid() == 0 && !player.active())
                QSKIP("the superuser can't become another user here");
            // The test opened up its own temporary folder, but a folder further up may still be
            // closed to others. That says nothing about FindSaveFolders, so the row is skipped
            // instead of failed.
            if (player.active() && !player.reaches(QFile::encodeName(root.path())))
                QSKIP("another user can't reach the temporary folder on this system");
            // The result goes into a variable declared outside the block, so it outlives the
            // switch of user and is checked after that object is gone. "none" is passed on as a
            // null QString.
            folders = FindSaveFolders(program, userData == "none" ? QString() : user);
        }
        // Turns the table's short names into real paths. It captures by reference and so sees the
        // final value of program; an empty name gives an empty path, which compares equal to "no
        // writable folder".
        const auto place = [&](const QString& which) {
            return which.isEmpty()      ? QString()
                   : which == "program" ? program + QStringLiteral("/SAVE")
                                        : user + QStringLiteral("/SAVE");
        };
        QCOMPARE(folders.writable, place(writable));
        QStringList expected;
        for (const QString& which : listed)
            expected << place(which);
        QCOMPARE(folders.listed, expected);
        // homeless tells why there may be nowhere to save: it follows from the missing data folder
        // alone, even though "read-only, no home" still has a folder to list.
        QCOMPARE(folders.homeless, userData == "none");
        // Deleting a file needs write permission on its folder, so the owner gets it back before
        // the temporary folder is removed with old.QZV inside. Where SAVE was never made the call
        // changes nothing, and its result is ignored.
        QFile::setPermissions(besideSave, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void sameNameInBothFolders_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("files");   // as listed
        QTest::addColumn<QStringList>("folders"); // where each is
        QTest::newRow("the first folder's file hides the second's")
            << QStringList{"game.QZV"} << QStringList{"game.QZV", "old.QZV"}
            << QStringList{"game.QZV", "old.QZV"} << QStringList{"first", "second"};
        // Names are matched exactly when deciding what is hidden, so these two both stay. The sort
        // then treats them as a tie and puts upper case first.
        QTest::newRow("another case is another file")
            << QStringList{"game.QZV"} << QStringList{"game.qzv"}
            << QStringList{"game.QZV", "game.qzv"} << QStringList{"first", "second"};
        // The expected folders alternate, first, second, first, second, which listing one folder
        // after the other could not give: the order has to be worked out over both folders
        // together.
        QTest::newRow("one order for both folders")
            << QStringList{"Ёлка.QZV", "Арбуз.QZV"} << QStringList{"Дача.QZV", "Яблоко.QZV"}
            << QStringList{"Арбуз.QZV", "Дача.QZV", "Ёлка.QZV", "Яблоко.QZV"}
            << QStringList{"first", "second", "first", "second"};
    }
    void sameNameInBothFolders() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QTemporaryDir one, two;
        for (const QString& file : first)
            touch(one.filePath(file));
        for (const QString& file : second)
            touch(two.filePath(file));
        QStringList listedFiles, listedFolders;
        // The order of the arguments is the order of precedence. The folder in each result is
        // compared with the string passed in, so anything other than the first path counts as
        // "second".
        for (const SavedGame& game : SavedGames({one.path(), two.path()})) {
            listedFiles << game.file;
            listedFolders << (game.folder == one.path() ? "first" : "second");
            QCOMPARE(game.path, QFile::encodeName(game.folder + QLatin1Char('/') + game.file));
        }
        QCOMPARE(listedFiles, files);
        QCOMPARE(listedFolders, folders);
    }

    void namesInWindowsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("file");
        // In Windows-1251 "Дача" is the bytes C4 E0 F7 E0. C4 opens a two-byte UTF-8 sequence but
        // E0 can't continue it, so the name isn't valid UTF-8 and has to be read as Windows-1251.
        QTest::newRow("Russian in Windows-1251")
            << ToCp1251(QStringLiteral("Дача Ёжика.QZV")) << "Дача Ёжика.QZV";
        // Nearly any bytes can be read as Windows-1251, so UTF-8 has to be tried first; otherwise
        // this name would turn into a string of wrong letters.
        QTest::newRow("UTF-8 stays UTF-8") << QStringLiteral("Дача.QZV").toUtf8() << "Дача.QZV";
        QTest::newRow("Windows-1251 lower-case extension")
            << ToCp1251(QStringLiteral("ёлка.qzv")) << "ёлка.qzv";
    }
    void namesInWindowsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + bytes;
        touchBytes(path);
        // A second file without the games' extension makes the count below meaningful: exactly one
        // of the two may be listed.
        touchBytes(QFile::encodeName(dir.path()) + '/' + ToCp1251(QStringLiteral("notes.txt")));
        const QList<SavedGame> games = SavedGames({dir.path()});
        QCOMPARE(games.size(), 1);
        QCOMPARE(games[0].file, file);
        // The path keeps the bytes found on disk, although the shown name is decoded. Encoding the
        // decoded Russian name as UTF-8 would give different bytes, and so a file that isn't
        // there.
        QCOMPARE(games[0].path, path);
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "game" << true;
        QTest::newRow("with its own extension") << "game.qzv" << true;
        QTest::newRow("spaces and Cyrillic") << "Мой сейв 1" << true;
        QTest::newRow("a dot-file") << ".hidden" << true;
        // Device names are refused only as the whole name or the part before an extension: CONSOLE
        // and "con game" pass, while NUL, con and aux.txt don't.
        QTest::newRow("device name inside a word") << "CONSOLE" << true;
        QTest::newRow("device name then more") << "con game" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("up and out") << "../game" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("line feed") << "a\nb" << false;
        // The literal is split because a hex escape takes in as many hex digits as follow, and b
        // is one; unsplit, it would read as the single escape 7Fb.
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
        // There is no slash here to give it away, so the two dot names need refusing in their own
        // right.
        QTest::newRow("the folder above") << ".." << false;
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("spaces only") << "   " << false;
        QTest::newRow("one space") << " " << false;
        // Windows drops spaces and dots at the end of a file name, so such a name would not come
        // back as typed. A space at the start and dots inside are kept, and the rows below allow
        // them.
        QTest::newRow("ends in a space") << "game " << false;
        QTest::newRow("ends in a no-break space") << "game\u00A0" << false;
        QTest::newRow("ends in a dot") << "game." << false;
        QTest::newRow("ends in dots") << "Ну и ну..." << false;
        QTest::newRow("begins with a space") << " game" << true;
        QTest::newRow("dots inside") << "a..b" << true;
        // 255 bytes a name, less ".QZV" and the 7 of a temporary suffix.
        QTest::newRow("longest that fits") << QString(244, QLatin1Char('x')) << true;
        // 245 + 4 for the extension + 7 for the suffix is 256, one byte over the limit of 255; 244
        // gives exactly 255.
        QTest::newRow("one too long") << QString(245, QLatin1Char('x')) << false;
        // The limit is in encoded bytes, not characters. This letter takes two in UTF-8, so 123 of
        // them are 246 bytes, and with the other 11 that makes 257; 122 would just fit.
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
        // The extension counts in any mix of cases but must be last and have its dot, so qzv and
        // almost.qzv.bak stay out, while dot-files and a bare .qzv are listed. Making both a.QZV
        // and A.QZV needs a file system that tells case apart.
        for (const char* name :
             {"b.qzv", "a.QZV", "A.QZV", "Zeta.Qzv", "арбуз.qzv", "Яблоко.QZV", ".hidden.qzv",
              ".qzv", "game.qzv.QZV", "notes.txt", "qzv", "almost.qzv.bak", "a b.qzv"})
            touch(dir.filePath(QString::fromUtf8(name)));
        // The name fits but it is a folder, so it must not show up as a game.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.qzv")));
        // Case is folded first, ties go by case, and Cyrillic sorts by its
        // letters rather than by its codes, where "Я" comes before "а".
        const QStringList expected = {".hidden.qzv", ".qzv",      "a b.qzv",      "A.QZV",
                                      "a.QZV",       "b.qzv",     "game.qzv.QZV", "Zeta.Qzv",
                                      "арбуз.qzv",   "Яблоко.QZV"};
        QCOMPARE(SavedGameFiles(dir.path()), expected);
        // A folder that doesn't exist gives an empty list, not an error.
        QVERIFY(SavedGameFiles(dir.filePath(QStringLiteral("none"))).isEmpty());
    }

    void russianAlphabet_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // By character code Ё (U+0401) comes before А and ё (U+0451) after я, so sorting by code
        // would put them at opposite ends. Here they count as one letter between е and ж, and Ёж
        // precedes ёлка because ж precedes л.
        QTest::newRow("ё after е, before ж")
            << QStringList{"Яблоко.QZV", "ёлка.QZV", "Жук.QZV",  "Ёж.QZV",
                           "Ель.QZV",    "Еда.QZV",  "арбуз.QZV"}
            << QStringList{"арбуз.QZV", "Еда.QZV", "Ель.QZV",   "Ёж.QZV",
                           "ёлка.QZV",  "Жук.QZV", "Яблоко.QZV"};
        // ё is a letter in its own right, not an accented е that matters only in ties. So пея
        // comes before пёс: the second letters, е and ё, decide before the third are looked at.
        QTest::newRow("ё later in a word")
            << QStringList{"пёс.QZV", "пес.QZV", "пж.QZV", "пея.QZV"}
            << QStringList{"пес.QZV", "пея.QZV", "пёс.QZV", "пж.QZV"};
        // Case is looked at only once the letters are equal, so both forms of еж come before both
        // forms of ёж.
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
        // English has no rule of its own for the Russian alphabet, so a sort leaning on the
        // default locale could not be relied on for the expected order.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QTemporaryDir dir;
        for (const QString& file : files)
            touch(dir.filePath(file));
        const QStringList listed = SavedGameFiles(dir.path());
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed locale to the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(listed, expected);
    }

    void stripExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("one extension") << "game.QZV"
                                       << "game";
        // One extension is removed per call, so the inner .qzv remains as part of the game's name.
        QTest::newRow("cut at the last dot") << "game.qzv.QZV"
                                             << "game.qzv";
        QTest::newRow("no dot") << "game"
                                << "game";
        // A dot in first place is cut like any other, leaving an empty name; callers have to
        // expect that, since SavedGameFiles does list such a file.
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

// Supplies main(), which builds the test object and runs its slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file, so its generated code must be
// compiled here, after the class.
QTEST_MAIN(TestSaveFolder)
#include "test_saveFolder.moc"
