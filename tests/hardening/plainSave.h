// Saved games kept as plain text: lines 2 to 38 of the file, without the title
// line and unscrambled, so that they can be read and edited by hand.
#pragma once

#include "saves/saveFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The file that the game writes for such a text: the title line in front,
// then the whole scrambled.
inline QByteArray SaveFromPlainText(const QByteArray& plain) {
    return EncodeSaveText(SaveTitle.toLatin1() + QByteArrayLiteral("\r\n") + plain);
}

// The plain texts committed beside the tests, by file name.
inline QString PlainSavePath(const QString& name) {
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/hardening/saves/") + name;
}

inline QByteArray ReadPlainSave(const QString& name) {
    QFile file(PlainSavePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No plain save %s", qPrintable(name));
    return file.readAll();
}
