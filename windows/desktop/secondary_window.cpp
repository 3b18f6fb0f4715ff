/*
 * Builds the fixed-frame dialogs that open over the board. SteadyWindow takes the title, colour
 * and task-bar choice and refuses to close until closeOnPurposeIfTakingInput lets a press through.
 * Labels and buttons are made as children, and setTextColour can recolour a label afterwards.
 */
#include "windows/desktop/secondary_window.h"

#include "windows/desktop/x11_window.h"
#include "windows/drawing/colours.h"
#include "windows/drawing/layout.h"
#include "windows/input_guard.h"

#include <QLabel>
#include <QPushButton>

namespace duomatch {

SecondaryWindow::SecondaryWindow(const QString& title, const QRect& inside,
                                 const QColor& background, TaskBar taskBar)
    : SteadyWindow(Qt::Dialog, title, background, taskBar) {
    // An accepted close also deletes the window, so it must be made with new and not used after it
    // has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    placeInside(this, inside);
}

SecondaryWindow::~SecondaryWindow() {
    letXlibCatchUp();
}

void SecondaryWindow::closeOnPurposeIfTakingInput() {
    if (takesInput(this)) {
        closeOnPurpose();
    }
}

QLabel* SecondaryWindow::addLabel(const QString& name, const QRect& place, const QString& text,
                                  Qt::Alignment alignment) {
    // Qualified because the member's own name hides the free function.
    QLabel* label = duomatch::addLabel(this, name, place, text, alignment);
    label->setWordWrap(true);
    keepLightColours(label);
    return label;
}

QPushButton* SecondaryWindow::addButton(const QString& name, const QRect& place,
                                        const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(place);
    // Buttons in a QDialog start out auto-default, so both flags are cleared.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

} // namespace duomatch
