#pragma once

#include "windows/desktop/steady_window.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace duomatch {

// The windows that open over the board: a fixed frame with a title bar and nothing else in it,
// closed only by one of their own buttons, which unloads them. They have no parent, so that
// closing the board never takes one of them with it.
class SecondaryWindow : public SteadyWindow<QDialog> {
    Q_OBJECT

  public:
    SecondaryWindow(const QString& title, const QRect& inside, const QColor& background,
                    TaskBar taskBar);

    ~SecondaryWindow() override;

    // Escape would close a dialog this way.
    void reject() override {}

  protected:
    // For the window's own buttons: the one way to close it. A screen reader presses them past
    // the window system, under a modal window too, where no click reaches them: such a press is
    // turned away (see takesInput).
    void closeOnPurposeIfTakingInput();

    // A transparent label on the window's own background, its text from the top left (or
    // centred) and wrapped at its width, in the light palette's colours.
    QLabel* addLabel(const QString& name, const QRect& place, const QString& text,
                     Qt::Alignment alignment = Qt::AlignLeft);
    // A button that Enter never presses.
    QPushButton* addButton(const QString& name, const QRect& place, const QString& text);
};

// Gives the widget's text the colour.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace duomatch
