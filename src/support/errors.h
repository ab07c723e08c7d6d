// The game's run-time errors and the one way of meeting them: a game operation
// runs its body under Guarded, which reports a failure and ends the operation;
// the main window's handlers and the clock skip a failing statement Silently.
#pragma once

#include <QString>

#include <new>
#include <utility>

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrTypeMismatch = 13,
    ErrDiskFull = 61,
    // A path longer than the system takes, however short each of its names.
    ErrPathTooLong = 64,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
};

struct GameError {
    int number;
    QString description;
};

// The short description that goes with a number; empty for numbers the game does not name.
QString ErrorDescription(int number);
[[noreturn]] void RaiseError(int number);
[[noreturn]] void RaiseError(int number, const QString& description);

// Shows the message for the error and returns when the player has closed it.
void ReportError(int number);
void ReportError(int number, const QString& description);

namespace detail {
template <class F> bool runCatching(F&& body, GameError& caught) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (const GameError& error) {
        caught = error;
    } catch (const std::bad_alloc&) {
        caught = {ErrOutOfMemory, ErrorDescription(ErrOutOfMemory)};
    }
    return false;
}
} // namespace detail

// Runs a game operation's body; a failure is reported and ends the body.
template <class F> void Guarded(F&& body) {
    GameError error;
    if (!detail::runCatching(std::forward<F>(body), error))
        ReportError(error.number, error.description);
}

// For an operation with a result: the body sets `result` as it goes, and on a
// failure the caller gets whatever it held by then.
template <class R, class F> R GuardedResult(R result, F&& body) {
    Guarded([&] { body(result); });
    return result;
}

// Runs one statement of a window handler or of the clock; a failure is skipped.
template <class F> void Silently(F&& statement) {
    GameError ignored;
    detail::runCatching(std::forward<F>(statement), ignored);
}
