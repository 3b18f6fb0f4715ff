#include "windows/desktop/window_states.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace duomatch {

void refuseStates(QWidget* window, const QEvent* event, Qt::WindowStates refused) {
    // The window manager minimises and restores a window kept above an owner along with it.
    if (window->windowHandle() != nullptr && window->windowHandle()->transientParent() != nullptr) {
        refused &= ~Qt::WindowMinimized;
    }
    if (event->type() != QEvent::WindowStateChange || !(window->windowState() & refused)) {
        return;
    }
    // Through the window state alone: showing the window again would write its task-bar state
    // afresh over the _NET_WM_STATE that the window manager keeps, and drop the modal mark.
    QMetaObject::invokeMethod(
        window, [window, refused] { window->setWindowState(window->windowState() & ~refused); },
        Qt::QueuedConnection);
}

void keepAbove(QWidget* window, const QWidget* owner) {
    // A widget not yet shown has no window handle to name its owner on: asking for its native
    // window makes one now, so that the owner is set before the window manager first maps it.
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void releaseFromOwner(QWidget* window) {
    window->windowHandle()->setTransientParent(nullptr);
}

namespace {

bool keptAbove(const QWindow* window, const QWindow* owner) {
    for (const QWindow* above = window->transientParent(); above != nullptr;
         above = above->transientParent()) {
        if (above == owner) {
            return true;
        }
    }
    return false;
}

} // namespace

void followOwnerMinimised(const QWidget* owner, bool minimised) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QWindow* handle = window->windowHandle();
        if (!window->isVisible() || handle == nullptr ||
            !keptAbove(handle, owner->windowHandle()) || window->isMinimized() == minimised) {
            continue;
        }
        // Through the window state, as the window manager's own minimise: hidden, a modal
        // window would end its event loop.
        window->setWindowState(minimised ? window->windowState() | Qt::WindowMinimized
                                         : window->windowState() & ~Qt::WindowMinimized);
    }
}

} // namespace duomatch
