// The game's only door to the windowing toolkit's blocking calls: message and
// input boxes, timed waits, clocks and the repeating timer; it needs no more
// of the toolkit than its core, so the rules run without a window. Modal
// windows open through ui/modal.h, which stands on this.
// Two backends sit behind it: the real Qt one and a scripted one for tests.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
// Withdrawn: a question of Yes and No closed from a title bar that shows a
// close button whatever the window asks (the toolkit's own, on Wayland).
enum class MsgAnswer { Ok, Yes, No, Withdrawn };

// A repeating timer. Its tick may run nested inside any wait of the game,
// including one started by an earlier tick of the same timer.
class UiTimer {
public:
    virtual ~UiTimer() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

class UiBackend {
public:
    virtual ~UiBackend() = default;

    virtual MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // A question of Yes and No whose answer is acted on the moment it is
    // given: from inside whatever began while the question was open and still
    // waits (a message typing under it, a midnight's events), not once all of
    // that has ended. For an answer that must not let the game go on.
    virtual void askThenAct(const QString& text, const QString& title, MsgIcon icon,
                            const std::function<void(MsgAnswer)>& act) = 0;
    // Empty when the player cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& initial) = 0;
    // A save-file dialog: the path the player chose, empty when he cancels.
    // The filter is in the toolkit's form, "Описание (*.ext)".
    virtual std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                                const QString& filter) = 0;
    // Returns after the given time has passed; events and ticks keep running meanwhile.
    virtual void wait(qint64 ms) = 0;
    virtual qint64 monotonicMs() const = 0;
    virtual QDateTime systemClock() const = 0;
    virtual std::unique_ptr<UiTimer> createTimer(int intervalMs, std::function<void()> onTick) = 0;
    // Ends the program at once, after the work set to be done at its end.
    [[noreturn]] void exitProgram();

protected:
    friend class ModalWindows;
    // Runs the window modally until it has been hidden (see ui/modal.h).
    virtual void runModal(QWidget* window) = 0;
    [[noreturn]] virtual void endProgram() = 0;
};

UiBackend& Ui();
void SetUiBackend(std::unique_ptr<UiBackend> backend);
// Whether a backend has been set, which Ui() needs.
bool HasUiBackend();

// The work to be done as the program ends, however it ends: from the game's
// exitProgram, or by the toolkit's loop coming to its end. It runs once; an
// empty function, or none set, does nothing.
void SetProgramEndHook(std::function<void()> hook);
void RunProgramEndHook();

// Convenience wrappers used all over the game.
MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon,
                 MsgButtons buttons = MsgButtons::Ok);
