// Measures a save and a load of a full game, round after round: the whole
// file written through the save's commit and read back through every setter.
// Prints the mean and the slowest round trip; fails above 5 ms a round trip.
#include "benchGame.h"
#include "computer/catalogue.h"
#include "computer/hardware.h"
#include "computer/rating.h"
#include "computer/software.h"
#include "core/clock.h"
#include "core/frmMain.h"
#include "core/gameState.h"
#include "places/jobs.h"
#include "saves/saveFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr double LimitMs = 5.0;

// Married, with children, the top of every ladder of the computer.
void fullGame() {
    for (qint16 slot = 0; slot < HardSlotCount; ++slot)
        SetHardware(slot, HardTopLevel(slot), False);
    for (qint16 category = 0; category < SoftCategoryCount; ++category)
        InstallSoftware(category, SoftTopLevel(category));
    SetWork(TopJob);
    SetMoney(-12345);
    SetSoftSize(512);
    GameState& game = Game();
    game.Married = True;
    game.Wife = True;
    game.Sons = 3;
    game.Daughters = 2;
    game.Alimony = 100;
    game.GameDate = QDate(2004, 7, 15);
    game.GameTime = QTime(18, 30);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ScriptedBackend& backend = StartBenchGame(QStringLiteral("Бенчмарк Бенчмаркович"));
    Form<frmMain>().stopClock();
    fullGame();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.QZV"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QElapsedTimer total;
    total.start();
    const std::clock_t cpuStart = std::clock();
    qint64 slowest = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer one;
        one.start();
        WriteSaveFile(path);
        ReadSaveFile(path, QStringLiteral("bench.QZV"));
        slowest = std::max(slowest, one.nsecsElapsed());
    }
    const double meanMs = double(total.nsecsElapsed()) / 1e6 / rounds;
    // The rest of the wall time is the disk's: every save is synced before it replaces the last.
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC / rounds;
    std::printf("%d round trips of a full game's save and load\n", rounds);
    std::printf("mean: %.3f ms, slowest: %.3f ms (limit %.1f ms); processor: %.3f ms\n", meanMs,
                double(slowest) / 1e6, LimitMs, cpuMs);
    if (!backend.boxes.isEmpty()) {
        std::printf("a message appeared: %s\n", qPrintable(backend.boxes.first().text));
        return 1;
    }
    return meanMs < LimitMs ? 0 : 1;
}
