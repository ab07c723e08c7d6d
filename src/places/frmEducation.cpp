// The education window's controls, its refresh and its two toggles.
#include "places/frmEducation.h"

#include "core/gameState.h"
#include "places/education.h"
#include "support/townLook.h"
#include "ui/language.h"

#include <QPushButton>

namespace {

// Builds the education window from a table of rows and keeps its two buttons in step with the
// game. A press flips School or Courses in the game state and runs Form_Load again, which chooses
// the captions, notes the tops reached and disables the finished buttons. The chosen captions are
// kept as design texts, so a change of language can translate them anew without looking at the
// game. The finished flags live outside the window, in education.cpp, and are dropped when it is
// unloaded.
ControlRow explanation(const char* name, const char16_t* caption, int top) {
    ControlRow row =
        LabelRow(name, nullptr, caption, {240, top, 4215, 855}, TownTextFont, LightCyan);
    row.wordWrap = true;
    return row;
}

} // namespace

// A static member, not a table local to the file, so that it can name the private Command1 and
// Command2.
const ControlRow frmEducation::Rows[] = {
    TownShadow("Label4", nullptr, DESIGN_TEXT("frmEducation", "Школа... Без неё -- никуда..."),
               {15, 135, 4680, 375}),
    LabelRow("Label3", nullptr, DESIGN_TEXT("frmEducation", "Школа... Без неё -- никуда..."),
             {0, 120, 4695, 375}, TownHeadingFont, LightCyan),
    explanation(
        "Label1",
        DESIGN_TEXT("frmEducation",
                    "Если вы начнёте ходить в школу, то Ваш уровень образования будет "
                    "увеличиваться на 10% каждый месяц. Оплата за обучение взымается ежемесячно "
                    "по $50."),
        600),
    ButtonRow("Command1", Into<&frmEducation::Command1>,
              DESIGN_TEXT("frmEducation", "Ходить в школу - +10 к обр.  - $50"),
              {240, 1560, 4215, 375}, TownTextFont, On<&frmEducation::Command1_Click>),
    explanation("Label2",
                DESIGN_TEXT("frmEducation",
                            "Если Вы начнёте ходить на компьютерные курсы, то Ваш статус будет "
                            "увеличиваться на один уровень каждый месяц. Оплата за курсы взымается "
                            "ежемесячно по $75"),
                2160),
    ButtonRow("Command2", Into<&frmEducation::Command2>,
              DESIGN_TEXT("frmEducation", "Ходить на комп. курсы - +1 к комп. зн. - $75"),
              {240, 3120, 4215, 375}, TownTextFont, On<&frmEducation::Command2_Click>),
    BackItem("Command8", nullptr, {3840, 3600, 615, 240}, LightYellow),
};

frmEducation::frmEducation() {
    static const WindowTable table{.name = "frmEducation",
                                   .caption = DESIGN_TEXT("frmEducation", "Повышение квалификации"),
                                   .width = 4575,
                                   .height = 3975,
                                   .rows = Rows,
                                   .picture = "EDUC"};
    build(table);
}

void frmEducation::Form_Load() {
    const GameState& game = Game();
    m_coursesCaption = IsTrue(game.Courses) ? DESIGN_STRING("frmEducation", "Бросить эти курсы")
                                            : DESIGN_STRING("frmEducation", "Ходить на курсы");
    m_schoolCaption = IsTrue(game.School) ? DESIGN_STRING("frmEducation", "Бросить эту школу")
                                          : DESIGN_STRING("frmEducation", "Ходить в школу");
    // Must run before showFinished below, which reads the flags: a Status that equals TopStatus
    // then closes the courses button in this same refresh.
    NoteReachedTops();
    // Replaces the caption chosen by enrolment, but only while the value is exactly at its top.
    // Once the value has moved away, the next refresh gives the enrolment caption again, while the
    // flag still keeps the button disabled.
    if (game.Status == TopStatus)
        m_coursesCaption = DESIGN_STRING("frmEducation", "Закончил эти курсы!");
    if (game.Education == FullEducation)
        m_schoolCaption = DESIGN_STRING("frmEducation", "Закончил эту школу!");
    showCaptions();
    showFinished();
}

void frmEducation::showCaptions() {
    // Empty means that no refresh has run since the load; setting it would wipe the design caption
    // off the button.
    if (!m_schoolCaption.isEmpty())
        Command1->setText(ShownText(m_schoolCaption));
    if (!m_coursesCaption.isEmpty())
        Command2->setText(ShownText(m_coursesCaption));
}

void frmEducation::languageChanged() {
    // Shown anew as they were chosen, not refreshed: the captions change
    // with the game only when the window opens or a button is pressed.
    showCaptions();
}

void frmEducation::showFinished() {
    // Only ever disables: a finished course stays closed for the game,
    // whatever the values do meanwhile.
    if (StudyFinished(Study::School))
        Command1->setEnabled(false);
    if (StudyFinished(Study::Courses))
        Command2->setEnabled(false);
}

void frmEducation::unloadForm() {
    // Only a new game unloads the window, and it has finished nothing yet.
    ForgetFinishedStudies();
    // Loaded again, it shows its design captions until its refresh runs.
    m_schoolCaption.clear();
    m_coursesCaption.clear();
}

void frmEducation::Command1_Click() {
    // Only the enrolment changes here; no money is taken at the press.
    Game().School = ToBool16(!IsTrue(Game().School));
    Form_Load();
}

void frmEducation::Command2_Click() {
    Game().Courses = ToBool16(!IsTrue(Game().Courses));
    Form_Load();
}

void OpenEducation() {
    ShowModalForm<frmEducation>();
}

void ShowFinishedStudies() {
    // If the window has to be loaded first, its refresh has already disabled the button; this call
    // then repeats it without harm.
    Form<frmEducation>().showFinished();
}
