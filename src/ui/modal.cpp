// The stack of modal windows over the owner window.
#include "ui/modal.h"

#include <QWidget>

#include <algorithm>

ModalWindows& Modals() {
    static ModalWindows windows;
    return windows;
}

void ModalWindows::setOwnerWindow(QWidget* owner) {
    m_owner = owner;
}

QWidget* ModalWindows::ownerWindow() const {
    // A window that was hidden while its modal wait is still on the stack
    // (a new game closes every window from inside a handler) owns nothing:
    // what opens next stands over the next window out that is still shown.
    for (auto window = m_modalStack.rbegin(); window != m_modalStack.rend(); ++window) {
        if ((*window)->isVisible())
            return *window;
    }
    return m_owner;
}

bool ModalWindows::isOpenModally(const QWidget* window) const {
    return std::find(m_modalStack.begin(), m_modalStack.end(), window) != m_modalStack.end();
}

void ModalWindows::showModal(QWidget* window) {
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
    Ui().runModal(window);
}

void ReleaseFromOwner(QWidget* window) {
    if (window->parentWidget())
        window->setParent(nullptr, window->windowFlags());
}
