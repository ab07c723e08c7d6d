// Holds the backend that the rest of the game talks to.
#include "ui/ui.h"

#include <QWidget>
#include <QtGlobal>

#include <algorithm>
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

void UiBackend::setOwnerWindow(QWidget* owner) {
    m_owner = owner;
}

QWidget* UiBackend::ownerWindow() const {
    // A window that was hidden while its modal wait is still on the stack
    // (a new game closes every window from inside a handler) owns nothing:
    // what opens next stands over the next window out that is still shown.
    for (auto window = m_modalStack.rbegin(); window != m_modalStack.rend(); ++window) {
        if ((*window)->isVisible())
            return *window;
    }
    return m_owner;
}

bool UiBackend::isOpenModally(const QWidget* window) const {
    return std::find(m_modalStack.begin(), m_modalStack.end(), window) != m_modalStack.end();
}

void UiBackend::showModal(QWidget* window) {
    // A window already open further out is not opened again: a nested exec
    // of the same window would return only when the outer one closes.
    if (!window || isOpenModally(window))
        return;
    QWidget* owner = ownerWindow();
    if (owner && owner != window && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags());
    m_modalStack.push_back(window);
    struct Pop {
        std::vector<QWidget*>& stack;
        QWidget* window;
        QPointer<QWidget> alive;
        ~Pop() {
            std::erase(stack, window);
            if (alive && alive->isHidden())
                ReleaseFromOwner(alive);
        }
    } pop{m_modalStack, window, window};
    runModal(window);
}

void ReleaseFromOwner(QWidget* window) {
    if (window->parentWidget())
        window->setParent(nullptr, window->windowFlags());
}

MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) {
    return Ui().messageBox(text, title, icon, buttons);
}
