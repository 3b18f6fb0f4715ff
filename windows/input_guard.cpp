/*
 * Answers from Qt's active modal and popup widgets, holding no state.
 */
#include "windows/input_guard.h"

#include <QApplication>
#include <QWidget>

namespace duomatch {

bool takesInput(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    // The modal window itself still takes input.
    return window->isVisible() && !window->isMinimized() && (modal == nullptr || modal == window);
}

bool menuOpen() {
    return QApplication::activePopupWidget() != nullptr;
}

} // namespace duomatch
