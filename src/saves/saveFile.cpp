// The saved-game file on the disk: writing through a file that replaces the
// old one only once it is complete, and reading that applies a save to the
// game only once every line of it has been converted.
#include "saves/saveFile.h"

#include "chronicle/chronicle.h"
#include "chronicle/chronicleFile.h"
#include "saves/saveFolder.h"

#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/newGame.h"
#include "core/view.h"
#include "events/family.h"
#include "places/jobs.h"
#include "support/errors.h"
#include "support/files.h"
#include "ui/language.h"

#include <QFile>

#include <cerrno>
#include <climits>

#include <sys/stat.h>

namespace {

// How a converted line reaches the game when it is not stored directly.
using Apply = void (*)(qint64 value);

template <class F> struct SetterArgument;
template <class T> struct SetterArgument<void (*)(T)> { using Type = T; };
// A setter as a line's Apply; the value already fits the setter's width.
template <auto Setter>
constexpr Apply Through = [](qint64 value) {
    Setter(static_cast<typename SetterArgument<decltype(Setter)>::Type>(value));
};

// The lines that reach the game through their setters, which show them and
// keep the game's rules on them; every other line is stored in its field as
// it is. A save is applied line by line in file order, setters and stores alike.
struct LineSetter {
    int line;
    Apply apply;
};
const LineSetter LineSetters[] = {
    {LineMoney, Through<SetMoney>},         {LineHappy, Through<SetHappy>},
    {LineHealth, Through<SetHealth>},       {LineEatLevel, Through<SetEatLevel>},
    {LineStatus, Through<SetStatus>},       {LineEducation, Through<SetEducation>},
    {LineGameLevel, Through<SetGameLevel>}, {LineGameSpeed, Through<SetGameSpeed>},
    {LineSoftSize, Through<SetSoftSize>},
};

Apply setterOf(int line) {
    for (const LineSetter& setter : LineSetters)
        if (setter.line == line)
            return setter.apply;
    return nullptr;
}

void (*savePointHook)(SavePoint) = nullptr;

void reachSavePoint(SavePoint point) {
    if (savePointHook)
        savePointHook(point);
}

struct ErrorCause {
    int systemError;
    int number;
};
const ErrorCause ErrorCauses[] = {
    {ENOSPC, ErrDiskFull},          {EDQUOT, ErrDiskFull},       {EFBIG, ErrDiskFull},
    {EACCES, ErrPathFileAccess},    {EPERM, ErrPathFileAccess},  {EROFS, ErrPathFileAccess},
    {ETXTBSY, ErrPathFileAccess},   {EISDIR, ErrPathFileAccess}, {EWOULDBLOCK, ErrPathFileAccess},
    {ENAMETOOLONG, ErrPathTooLong}, {ENOENT, ErrPathNotFound},   {ENOTDIR, ErrPathNotFound},
};

// How long a save waits for another program that saves in the same folder.
constexpr int FolderWaitMs = 5000;

QByteArray folderPart(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

[[noreturn]] void raiseSaveError(const QByteArray& path, bool atWrite) {
    const int systemError = errno;
    struct stat status {};
    const bool folderExists =
        ::stat(folderPart(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
    RaiseError(SaveErrorNumber(systemError, atWrite, folderExists));
}

// A game that began while loading waited (a death in a setter, or in a tick
// under a refusal box) is the new game: nothing more of the file belongs on it.
class GameWatch {
public:
    bool gameEnded() const { return GameGeneration() != m_generation; }

private:
    quint64 m_generation = GameGeneration();
};

// False when a new game began while the file was being applied.
bool applySave(const SaveRecord& record) {
    const GameWatch watch;
    for (int line = LineMoney; line <= SaveLineCount; ++line) {
        const std::optional<SaveValue>& value = record.valueOf(line);
        if (!value)
            continue;
        if (const Apply apply = setterOf(line))
            apply(std::get<qint64>(*value));
        else
            StoreSaveValue(Game(), line, *value);
        if (watch.gameEnded())
            return false;
    }
    for (int slot = 0; slot < HardSlotCount; ++slot) {
        if (const std::optional<qint64> level = record.numberOf(HardLine(slot))) {
            SetHardware(qint16(slot), qint16(*level), False);
            if (watch.gameEnded())
                return false;
        }
    }
    for (int category = 0; category < SoftCategoryCount; ++category) {
        if (const std::optional<qint64> level = record.numberOf(SoftLine(category))) {
            const Bool16 installed = InstallSoftware(qint16(category), qint16(*level));
            if (watch.gameEnded())
                return false;
            // A refused program stays installed, as it was when the game was saved
            // (a breakdown takes hardware and leaves the software): its name is shown.
            if (!IsTrue(installed))
                View().showSoftware(qint16(category), SoftName(qint16(category), qint16(*level)));
        }
    }
    UpdateFamilyLabel();
    if (watch.gameEnded())
        return false;
    SetWork(Game().Work);
    if (watch.gameEnded())
        return false;
    ShowPlayerInCaption();
    return true;
}

} // namespace

int SaveErrorNumber(int systemError, bool atWrite, bool folderExists) {
    for (const ErrorCause& cause : ErrorCauses) {
        if (cause.systemError == systemError)
            return cause.number;
    }
    // No telling code: a missing folder, then what fails where.
    if (!folderExists)
        return ErrPathNotFound;
    return atWrite ? ErrDiskFull : ErrPathFileAccess;
}

void SetSavePointHook(void (*hook)(SavePoint)) {
    savePointHook = hook;
}

void WriteSaveFile(const QString& path) {
    WriteSaveFile(QFile::encodeName(path));
}

void WriteSaveFile(const QByteArray& path) {
    Guarded([&] {
        const QByteArray bytes = ComposeSaveFile(Game());
        // The path of each file as it is being written must be one the
        // system takes, however short the name alone is.
        if (path.size() + TemporarySuffixLength >= PATH_MAX)
            RaiseError(ErrPathTooLong);
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        errno = 0;
        const FolderLock folder(folderPart(path), FolderWaitMs);
        if (!folder.locked())
            raiseSaveError(path, false);
        TidySaveFolder(folder.handle());
        // The chronicle first, complete on the disk under its temporary name.
        // It may fail: the save is whole without it, and the chronicle of the
        // save before, which no longer matches, is never taken for this one.
        ReplacingFile chronicle(folder.handle(), ChronicleFilePath(name));
        const bool chronicleReady = chronicle.open() &&
                                    chronicle.write(RecordedChronicleFile(bytes)) &&
                                    chronicle.prepare();
        // Written beside the old file and renamed over it when complete, so a
        // crash or a full disk never leaves half a save, nor destroys the last
        // one; and a link of that name is replaced, never written through.
        ReplacingFile file(folder.handle(), name);
        errno = 0;
        if (!file.open())
            raiseSaveError(path, false);
        reachSavePoint(SavePoint::AfterOpening);
        errno = 0;
        const bool written = file.write(bytes);
        reachSavePoint(SavePoint::AfterWriting);
        if (!written) {
            const int systemError = errno;
            file.cancel();
            errno = systemError;
            raiseSaveError(path, true);
        }
        reachSavePoint(SavePoint::BeforeCommitting);
        errno = 0;
        // The bytes reach the disk before the new file takes the name: a file
        // cut short by a full disk never takes the old one's place.
        if (!file.commit())
            raiseSaveError(path, true);
        reachSavePoint(SavePoint::BeforeChronicle);
        if (chronicleReady)
            chronicle.commit();
    });
}

namespace {

// The save's bytes applied to the game; the chronicle beside the file at
// path, when there is a path, comes with them if it belongs to these bytes.
void loadSave(const QByteArray& bytes, const QByteArray& path) {
    Guarded([&] {
        const ParsedSave parsed = ParseSaveFile(bytes);
        switch (parsed.check) {
        case SaveCheck::TooLarge:
        case SaveCheck::TooManyLines:
            return;
        case SaveCheck::WrongVersion:
            MsgBox(DESIGN_STRING("saves", "Некорректная версия"),
                   DESIGN_STRING("saves", "Загрузка игры"), MsgIcon::Critical);
            return;
        case SaveCheck::Readable:
            break;
        }
        // The game that the save replaces ends here, and its chronicle with it.
        RecordLifeReplaced(EndingNow(LifeEnd::Load));
        if (applySave(parsed.record))
            RecordLoadDone(LifeStartingNow(), path, bytes);
    });
}

} // namespace

void ReadSaveFile(const QString& path, const QString& fileName) {
    ReadSaveFile(QFile::encodeName(path), fileName);
}

void ReadSaveFile(const QByteArray& path, const QString& fileName) {
    Guarded([&] {
        if (!FileExists(path)) {
            MsgBox(DESIGN_STRING("saves", "Файл игры %1 не найден!").arg(fileName),
                   DESIGN_STRING("saves", "Ошибка"), MsgIcon::Critical);
            return;
        }
        // A file that can't be read to its end is left alone without a word,
        // and so is one larger than any save, of which no more is read.
        const LimitedRead read = ReadRegularFile(path, MaxSaveFileBytes());
        if (!read.complete())
            return;
        loadSave(read.bytes, path);
    });
}

void ReadSaveBytes(const QByteArray& bytes) {
    loadSave(bytes, QByteArray());
}
