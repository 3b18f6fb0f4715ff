#pragma once

#include "windows/drawing/picture_box.h"

namespace duomatch {

// A card slot of the board: a 64 x 64 picture box with a sunken frame round a 60 x 60 card
// picture. A click on it, Space or Enter while it has the focus, and a screen reader's press all
// report the box's slot the same way. The arrow keys ask the board to move the focus on.
class CardBox : public PictureBox {
    Q_OBJECT

  public:
    CardBox(int slot, QWidget* parent);

    int slot() const { return slot_; }

    // The card's face, with the name of its picture for a screen reader.
    void showFace(const ScaledPicture& face, const QString& name);
    // The card's back, which tells nothing about the card.
    void showBack(const ScaledPicture& back);
    bool isFaceUp() const { return !faceName_.isEmpty(); }
    // The name of the picture while the card is face up, else nothing.
    const QString& faceName() const { return faceName_; }

    // What a screen reader calls the box: its place on the board, and the name of the picture
    // while the card is face up.
    QString spokenName() const;

    // Reports the box's slot as clicked: a click, Space or Enter and a screen reader's press all
    // come through here.
    void press();

    // Whether the box draws the focus mark on its frame while it has the focus.
    void setFocusMarkShown(bool shown);

  signals:
    void clicked(int slot);
    void arrowPressed(int slot, Qt::Key key);
    // The player moved the focus or pressed a key on the board.
    void keyboardUsed();
    void mousePressed();
    // The box is being hidden while it has the focus.
    void leavingWithFocus(int slot);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void tellNameChanged();
    void repaintFocusMark();

    int slot_;
    bool pressed_ = false;
    bool focusMarkShown_ = false;
    QString faceName_;
};

} // namespace duomatch
