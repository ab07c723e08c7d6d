// The rows of a data table over every font family the windows are designed in.
#pragma once

#include "ui/fonts.h"

#include <QTest>

inline void addEveryFontRow() {
    QTest::addColumn<int>("font");
    QTest::newRow("Tahoma") << int(WinFont::Tahoma);
    QTest::newRow("Verdana") << int(WinFont::Verdana);
    QTest::newRow("Arial") << int(WinFont::Arial);
    QTest::newRow("MS Sans Serif") << int(WinFont::MsSansSerif);
    QTest::newRow("Times New Roman") << int(WinFont::TimesNewRoman);
}
