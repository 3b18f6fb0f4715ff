#pragma once

#include <QImage>
#include <QWidget>

namespace duomatch {

// A still picture in a box of the window's layout, drawn at its natural size from the top-left
// corner of the box's inside and cut off where the inside ends.
class PictureBox : public QWidget {
  public:
    enum class Frame {
        // Two pixels wide, as round the board's card slots.
        Sunken,
        // One pixel in the window-text colour round the window colour.
        Flat,
    };

    PictureBox(Frame frame, QImage picture, QWidget* parent);

    // Shows the picture at once, before the caller goes on.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    QRect inside() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Frame frame_;
    QImage picture_;
};

} // namespace duomatch
