// The job setter and the employment centre's rules, read from the job tables.
#include "places/jobs.h"

#include "core/gameState.h"
#include "core/view.h"
#include "support/errors.h"
#include "ui/ui.h"

#include <iterator>

// Gives the player a job from the shared tables. TakeJob finds the level's row and asks
// JobRequirementsMet, which compares it with the game state; only then does SetWork store the job
// and show it. SetWork itself tests nothing but the range 0 to TopJob, so it can also set
// unemployment.
const qint16 TopJob = qint16(std::size(JobTable) - 1);

static_assert(std::size(JobRequirements) == std::size(JobTable) - 1,
              "every job but unemployment has its requirements");

void SetWork(qint16 level) {
    Guarded([&] {
        GameState& game = Game();
        // A level off the ladder keeps the old job; the label is written all the same.
        if (level >= 0 && level <= TopJob) {
            const JobRow& job = JobTable[level];
            game.WorkPay = job.pay;
            game.WorkTitle = QString::fromUtf16(job.title);
            game.Work = level;
        }
        View().showJob(game.Work, game.WorkTitle, game.WorkPay);
    });
}

bool JobRequirementsMet(qint16 level) {
    return GuardedResult(false, [&](bool& met) {
        // The requirements have no row for level 0, so level 12 reads row 11.
        const JobRequirement& row = CheckedAt(JobRequirements, qint64(level) - 1);
        const GameState& game = Game();
        // All bounds must hold together; one set to NoBound passes whatever the value.
        met = game.Status >= row.status && game.Education >= row.education &&
              game.SoftLevel[OS] >= row.os && game.SoftLevel[GRAPHIC] >= row.graphic &&
              game.HardLevel[SCANNER] >= row.scanner && game.HardLevel[COMM] >= row.comm;
    });
}

void TakeJob(qint16 level) {
    Guarded([&] {
        const JobRequirement& row = CheckedAt(JobRequirements, qint64(level) - 1);
        if (JobRequirementsMet(level))
            SetWork(level);
        else
            MsgBox(QString::fromUtf16(row.refusal), DESIGN_STRING("jobs", "Нифига!"),
                   MsgIcon::Information);
    });
}
