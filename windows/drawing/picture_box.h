#pragma once

#include "windows/drawing/scaled_picture.h"

#include <QWidget>

namespace duomatch {

// A still picture in a box of the window's layout, drawn at its natural size from the top-left
// corner of the box's inside and cut off where the inside ends. On a screen that scales, the
// picture's drawing for that scale is shown. Q_OBJECT gives it a meta-object of its own, so that
// a lookup by type tells picture boxes from other widgets.
class PictureBox : public QWidget {
    Q_OBJECT

  public:
    enum class Frame {
        // Two pixels wide, as round the board's card slots.
        Sunken,
        // One pixel in the window-text colour round the window colour.
        Flat,
    };

    PictureBox(Frame frame, ScaledPicture picture, QWidget* parent);

    // Shows the picture at once, before the caller goes on.
    void setPicture(const ScaledPicture& picture);
    const ScaledPicture& picture() const { return picture_; }
    QRect inside() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Frame frame_;
    ScaledPicture picture_;
};

} // namespace duomatch
