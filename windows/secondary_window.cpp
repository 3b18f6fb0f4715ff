/*
 * Gives dialogs a common frame: a fixed place, a plain background, a title bar, and helpers that
 * add labels and buttons. A close event is accepted only after closeByButton() has raised its
 * flag, and a closed dialog deletes itself.
 */
#include "windows/secondary_window.h"

#include "windows/window_setup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace duomatch {

SecondaryWindow::SecondaryWindow(const QString& title, const QRect& inside,
                                 const QColor& background, TaskBar taskBar)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      taskBar_(taskBar) {
    // The dialog must therefore be made with new, and a plain pointer to it is no longer good once
    // it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);
    placeInside(this, inside);
}

void SecondaryWindow::setVisible(bool visible) {
    // The window manager reads the task-bar state when the window is mapped, and forgets it
    // when the window is hidden.
    if (visible && taskBar_ == TaskBar::Skipped) {
        keepOffTaskBar(this);
    }
    QDialog::setVisible(visible);
}

void SecondaryWindow::closeByButton() {
    // close() runs closeEvent() before it returns, so the flag has to be up by then.
    closingByButton_ = true;
    close();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    // The window manager puts a close box on every window, and Alt+F4 asks to close too.
    if (closingByButton_) {
        event->accept();
    } else {
        event->ignore();
    }
}

void SecondaryWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    undoMinimising(this, event);
}

QLabel* SecondaryWindow::addLabel(const QString& name, const QRect& place, const QString& text,
                                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QPushButton* SecondaryWindow::addButton(const QString& name, const QRect& place,
                                        const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(place);
    // Qt makes a push button in a dialog auto-default, which would let Enter press it while the
    // focus is on another control.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    // The palette is changed in a copy and set back, leaving its other colours as they were.
    // WindowText colours a label's text; a push button takes its own from ButtonText.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

} // namespace duomatch
