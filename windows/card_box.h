#pragma once

#include <QImage>
#include <QWidget>

namespace duomatch {

// A 64 x 64 picture box with a sunken frame two pixels wide round a 60 x 60 card picture. A
// click reports the box's slot.
class CardBox : public QWidget {
    Q_OBJECT

  public:
    static constexpr int Size = 64;

    CardBox(int slot, QWidget* parent);

    // Shows the picture at once, before the caller goes on.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

  signals:
    void clicked(int slot);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int slot_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace duomatch
