// Modal windows: each opens over the innermost modal window that is shown, or
// over the owner window, and the backend runs it until it has been hidden.
#pragma once

#include "ui/ui.h"

#include <QPointer>

#include <vector>

class QWidget;

class ModalWindows {
public:
    // Shows the window modally over the innermost modal window (or the owner
    // window) and returns once it has been hidden, no longer the child of
    // the window it stood over. A window that is already open modally is not
    // opened again: the call returns at once.
    void showModal(QWidget* window);

    // The window that message boxes and modal windows belong to when no modal
    // window is open: the main window once a game runs. Forgotten when that
    // window is destroyed.
    void setOwnerWindow(QWidget* owner);
    // The innermost modal window that is shown, or the owner window.
    QWidget* ownerWindow() const;
    bool isOpenModally(const QWidget* window) const;
    int modalDepth() const { return int(m_modalStack.size()); }

private:
    QPointer<QWidget> m_owner;
    std::vector<QWidget*> m_modalStack;
};

ModalWindows& Modals();

// Takes a hidden window off the window it was opened over. Newer versions of
// the toolkit forget that a window was hidden by the program once its parent
// is shown again or restored from minimised, and no longer report it hidden,
// though it stays off the screen: a closed window therefore belongs to none.
void ReleaseFromOwner(QWidget* window);
