// Measures the clock: game years of ticks with no events on the scripted
// backend, beside a bare loop that does the same date arithmetic and writes
// the same text into a label. Prints ticks per second for both.
#include "benchGame.h"
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/gameState.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 TicksPerYear = 365 * 48;

double bareLoop(qint64 ticks) {
    QLabel label;
    label.resize(400, 20);
    label.show();
    QDate date(2001, 1, 1);
    int hour = 0, minute = 0;
    QElapsedTimer timer;
    timer.start();
    for (qint64 i = 0; i < ticks; ++i) {
        minute += 30;
        if (minute >= 60) {
            minute -= 60;
            if (++hour > 23) {
                hour = 0;
                date = date.addDays(1);
            }
        }
        label.setText(GameTimeText(date, QTime(hour, minute)));
    }
    return ticks / (timer.nsecsElapsed() / 1e9);
}

double gameClock(ScriptedBackend& backend, qint64 ticks) {
    QElapsedTimer timer;
    timer.start();
    backend.advance(ticks * 250);
    return ticks / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptedBackend& backend = StartBenchGame(QStringLiteral("Бенчмарк"));

    const int years = argc > 1 ? std::atoi(argv[1]) : 20;
    const qint64 ticks = years * TicksPerYear;
    // Alternating rounds, best of each, so that a busy moment of the machine
    // does not count against one side only.
    double bare = 0, game = 0;
    for (int round = 0; round < 3; ++round) {
        bare = std::max(bare, bareLoop(ticks));
        game = std::max(game, gameClock(backend, ticks));
    }
    std::printf("%d game years, %lld ticks per round\n", years, static_cast<long long>(ticks));
    std::printf("bare loop:  %.0f ticks/s\n", bare);
    std::printf("game clock: %.0f ticks/s (%.0f%% of the bare loop)\n", game, 100.0 * game / bare);
    std::printf("reached %s\n", qPrintable(Form<frmMain>().lblTime->text()));
    return 0;
}
