#pragma once

#include "windows/picture_box.h"

namespace duomatch {

// A card slot of the board: a 64 x 64 picture box with a sunken frame round a 60 x 60 card
// picture. A click reports the box's slot.
class CardBox : public PictureBox {
    Q_OBJECT

  public:
    CardBox(int slot, QWidget* parent);

  signals:
    void clicked(int slot);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int slot_;
    bool pressed_ = false;
};

} // namespace duomatch
