// Which courses of study are finished in the game being played.
#include "places/education.h"

#include "core/gameState.h"

#include <array>

namespace {

// Keeps one finished flag for school (slot 0) and one for courses (slot 1); a flag once raised
// stays up until ForgetFinishedStudies lowers both.
std::array<bool, 2> finished{};

bool& finishedFlag(Study study) {
    return finished[study == Study::School ? 0 : 1];
}

} // namespace

bool StudyFinished(Study study) {
    return finishedFlag(study);
}

void FinishStudy(Study study) {
    finishedFlag(study) = true;
    // Called after the flag is set, because the window's showFinished reads it back through
    // StudyFinished.
    EducationWindow().showFinished();
}

void NoteReachedTops() {
    const GameState& game = Game();
    if (game.Status == TopStatus)
        finishedFlag(Study::Courses) = true;
    if (game.Education == FullEducation)
        finishedFlag(Study::School) = true;
}

void ForgetFinishedStudies() {
    finished = {};
}

EducationHooks& EducationWindow() {
    static EducationHooks hooks;
    return hooks;
}
