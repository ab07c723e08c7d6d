// School and computer courses: a course of study whose top is reached is
// finished, and stays finished for the rest of the game whatever the values
// do afterwards; the education window shows it so.
#pragma once

#include <functional>

enum class Study { School, Courses };

bool StudyFinished(Study study);
// The month end closes a course of study that has just reached its top, and
// the education window shows it closed.
void FinishStudy(Study study);
// The exact tops (full education, the top rank) finish their courses as the
// education window looks at them: a cheat can push education past full, and
// the school then stays open.
void NoteReachedTops();
// A new game has finished nothing yet.
void ForgetFinishedStudies();

// The education window, which the wiring fills; until then nothing is shown.
struct EducationHooks {
    // A course was finished: the window is loaded, unshown if it is not open,
    // and shows it closed.
    std::function<void()> showFinished;
};

EducationHooks& EducationWindow();
