// The game's only door to the windowing toolkit's blocking calls: message and
// input boxes, modal windows, timed waits, clocks and the repeating timer.
// Two backends sit behind it: the real Qt one and a scripted one for tests.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

enum class MsgIcon { Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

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
    // Empty when the player cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& initial) = 0;
    // A save-file dialog: the path the player chose, empty when he cancels.
    // The filter is in the toolkit's form, "Описание (*.ext)".
    virtual std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                                const QString& filter) = 0;
    // Shows the window modally over the innermost modal window (or the owner
    // window) and returns once it has been hidden, no longer the child of
    // the window it stood over. A window that is already open modally is not
    // opened again: the call returns at once.
    void showModal(QWidget* window);
    // Returns after the given time has passed; events and ticks keep running meanwhile.
    virtual void wait(qint64 ms) = 0;
    virtual qint64 monotonicMs() const = 0;
    virtual QDateTime systemClock() const = 0;
    virtual std::unique_ptr<UiTimer> createTimer(int intervalMs, std::function<void()> onTick) = 0;
    // Ends the program at once.
    [[noreturn]] virtual void exitProgram() = 0;

    // The window that message boxes and modal windows belong to when no modal
    // window is open: the main window once a game runs. Forgotten when that
    // window is destroyed.
    void setOwnerWindow(QWidget* owner);
    // The innermost modal window that is shown, or the owner window.
    QWidget* ownerWindow() const;
    bool isOpenModally(const QWidget* window) const;
    int modalDepth() const { return int(m_modalStack.size()); }

protected:
    // Runs the window modally until it has been hidden.
    virtual void runModal(QWidget* window) = 0;

private:
    QPointer<QWidget> m_owner;
    std::vector<QWidget*> m_modalStack;
};

// Takes a hidden window off the window it was opened over. Newer versions of
// the toolkit forget that a window was hidden by the program once its parent
// is shown again or restored from minimised, and no longer report it hidden,
// though it stays off the screen: a closed window therefore belongs to none.
void ReleaseFromOwner(QWidget* window);

UiBackend& Ui();
void SetUiBackend(std::unique_ptr<UiBackend> backend);
// Whether a backend has been set, which Ui() needs.
bool HasUiBackend();

// Convenience wrappers used all over the game.
MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon,
                 MsgButtons buttons = MsgButtons::Ok);
