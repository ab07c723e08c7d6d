// The joke file reader and the random joke.
#include "online/jokes.h"

#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/random.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <algorithm>

namespace {

// The file as its messages name it.
QString jokeFileNamed(const QString& folder) {
    return AddBackslash(folder) + QStringLiteral("anecdot.dat");
}

QStringList linesOf(LimitedRead read) {
    // A line cut short by a failure or by the limit is not a line read.
    if (!read.complete())
        read.bytes.truncate(read.bytes.lastIndexOf('\n') + 1);
    // The code page keeps CR and LF as they are, so the text splits where the bytes would.
    const QString text = FromCp1251(read.bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            lines.append(text.mid(start));
            break;
        }
        const bool crlf = end > start && text.at(end - 1) == QLatin1Char('\r');
        lines.append(text.mid(start, end - start - (crlf ? 1 : 0)));
        start = end + 1;
    }
    return lines;
}

bool isHeader(const QStringList& lines) {
    return !lines.isEmpty() && (lines.first() == QString::fromUtf16(JokeFileHeader) ||
                                lines.first() == QString::fromUtf16(JokeFileHeaderPlain));
}

} // namespace

QStringList ReadJokeLines(const QString& path) {
    return linesOf(ReadRegularFile(path, JokeFileMaxBytes));
}

QString GetRandomJokeIn(const QString& folder) {
    return GuardedResult<QString>(QString(), [&](QString& joke) {
        const QString path = AddBackslash(folder) + QString::fromUtf16(JokeFileName);
        if (!FileExists(path)) {
            MsgBox(
                DESIGN_STRING("online", "Файл анекдотов '%1' не найден").arg(jokeFileNamed(folder)),
                DESIGN_STRING("online", "Ошибка 541"), MsgIcon::Critical);
            return;
        }
        const LimitedRead read = ReadRegularFile(path, JokeFileMaxBytes);
        const QStringList lines = linesOf(read);
        if (!isHeader(lines))
            MsgBox(
                DESIGN_STRING("online", "Файл анекдотов '%1' повреждён или имеет неверный формат")
                    .arg(jokeFileNamed(folder)),
                DESIGN_STRING("online", "Ошибка 745"), MsgIcon::Critical);
        else if (read.cut)
            // Jokes come from the start of the file only. A file that is no
            // joke file at all has had its message already.
            MsgBox(
                DESIGN_STRING("online", "Файл анекдотов '%1' слишком велик: анекдоты взяты "
                                        "только из его первых %2 МБ")
                    .arg(jokeFileNamed(folder), QString::number(JokeFileMaxBytes / (1024 * 1024))),
                DESIGN_STRING("online", "Внимание"), MsgIcon::Exclamation);
        const qsizetype count = lines.size() - 1;
        if (count <= 0)
            return;
        // Uniform over the jokes, unlike the rounded draws of sizes and events.
        const qsizetype index = std::min(count - 1, qsizetype(Rnd() * double(count)));
        joke = lines.at(1 + index);
        joke.replace(QStringLiteral("<CRLF>"), QStringLiteral("\r\n"));
        if (joke.size() > JokeMaxLength) {
            joke.truncate(JokeMaxLength);
            // A line break is not split in two.
            if (joke.endsWith(QLatin1Char('\r')))
                joke.chop(1);
            joke += QString::fromUtf16(JokeCutBreak) + QString::fromUtf16(JokeCutNote);
        }
    });
}

QString ShownJoke(const QString& joke) {
    const QString note = QString::fromUtf16(JokeCutNote);
    if (!joke.endsWith(QString::fromUtf16(JokeCutBreak) + note))
        return joke;
    return joke.chopped(note.size()) + ShownText(note);
}

QString GetRandomJoke() {
    return GetRandomJokeIn(AppFolder());
}
