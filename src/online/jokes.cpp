// The joke file reader and the random joke.
#include "online/jokes.h"

#include "support/codepage.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/random.h"
#include "ui/ui.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// The bytes of the file up to the limit; `complete` tells whether they are all of it.
QByteArray readLimited(const QString& path, bool& complete) {
    complete = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data;
    while (data.size() < JokeFileMaxBytes) {
        const QByteArray chunk = file.read(std::min(ChunkBytes, JokeFileMaxBytes - data.size()));
        if (chunk.isEmpty()) {
            complete = file.error() == QFileDevice::NoError && file.atEnd();
            return data;
        }
        data += chunk;
    }
    // At the limit: the file is complete only if nothing follows.
    char extra;
    complete = file.read(&extra, 1) == 0;
    return data;
}

QString folderMessage(const QString& folder, const char16_t* ending) {
    return QStringLiteral("Файл анекдотов '") + AddBackslash(folder) +
           QStringLiteral("anecdot.dat") + QString::fromUtf16(ending);
}

} // namespace

QStringList ReadJokeLines(const QString& path) {
    bool complete = false;
    QByteArray data = readLimited(path, complete);
    // A line cut short by a failure or by the limit is not a line read.
    if (!complete)
        data.truncate(data.lastIndexOf('\n') + 1);
    // The code page keeps CR and LF as they are, so the text splits where the bytes would.
    const QString text = FromCp1251(data);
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

QString GetRandomJokeIn(const QString& folder) {
    return GuardedResult<QString>(QString(), [&](QString& joke) {
        const QString path = AddBackslash(folder) + QString::fromUtf16(JokeFileName);
        if (!FileExists(path)) {
            MsgBox(folderMessage(folder, u"' не найден"), QStringLiteral("Ошибка 541"),
                   MsgIcon::Critical);
            return;
        }
        const QStringList lines = ReadJokeLines(path);
        if (lines.isEmpty() || lines.first() != QString::fromUtf16(JokeFileHeader))
            MsgBox(folderMessage(folder, u"' повреждён или имеет неверный формат"),
                   QStringLiteral("Ошибка 745"), MsgIcon::Critical);
        const qsizetype count = lines.size() - 1;
        if (count <= 0)
            return;
        // Uniform over the jokes, unlike the rounded draws of sizes and events.
        const qsizetype index = std::min(count - 1, qsizetype(Rnd() * double(count)));
        joke = lines.at(1 + index);
        joke.replace(QStringLiteral("<CRLF>"), QStringLiteral("\r\n"));
    });
}

QString GetRandomJoke() {
    return GetRandomJokeIn(AppFolder());
}
