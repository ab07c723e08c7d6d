// Holds the backend that the rest of the game talks to.
#include "ui/ui.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>

namespace {
std::unique_ptr<UiBackend>& backendSlot() {
    static std::unique_ptr<UiBackend> backend;
    return backend;
}

std::function<void()>& programEndHook() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

UiBackend& Ui() {
    auto& backend = backendSlot();
    if (!backend)
        qFatal("No user-interface backend has been set");
    return *backend;
}

void SetUiBackend(std::unique_ptr<UiBackend> backend) {
    backendSlot() = std::move(backend);
}

bool HasUiBackend() {
    return backendSlot() != nullptr;
}

void SetProgramEndHook(std::function<void()> hook) {
    programEndHook() = std::move(hook);
}

void RunProgramEndHook() {
    // Taken out first: the hook runs once, however the program goes on ending.
    const std::function<void()> hook = std::exchange(programEndHook(), nullptr);
    if (hook)
        hook();
}

void UiBackend::exitProgram() {
    RunProgramEndHook();
    endProgram();
    // No backend comes back from its end; one that did would end here all the same.
    std::abort();
}

MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    return Ui().messageBox(text, title, icon, buttons);
}
