// Paths and files.
#include "support/files.h"

#include "support/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QChar PathSeparator() {
    return QDir::separator();
}

QString AddBackslash(const QString& path) {
    if (path.endsWith(PathSeparator()))
        return path;
    return path + PathSeparator();
}

QString StripBackslash(const QString& path) {
    if (path.endsWith(PathSeparator()))
        return path.chopped(1);
    return path;
}

bool FileExists(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.close();
    return true;
}

bool FolderExists(const QString& path) {
    if (path.isEmpty())
        return false;
    // The root folder is the one whose stripped path would be empty.
    const QString stripped = StripBackslash(path);
    return QFileInfo(stripped.isEmpty() ? path : stripped).isDir();
}

QString AppFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(ErrPathNotFound, file.errorString());
    return file.readAll();
}
