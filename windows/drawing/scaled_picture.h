#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>

class QPainter;

namespace duomatch {

// A picture as the program carries it: drawn at its natural size and again at two and three
// times that size for screens that scale. To whatever takes it as a QImage it is the picture at
// its natural size; drawn with draw(), it shows the drawing that suits the screen's scale.
class ScaledPicture : public QImage {
  public:
    ScaledPicture() = default;
    // The picture of a resource such as ":/cards/back.png". The larger drawings lie beside it
    // ("back@2x.png", "back@3x.png") and are read when a screen of their scale first needs one.
    explicit ScaledPicture(const QString& resource);

    // Draws the picture at its natural size, counted in the painter's logical pixels, from the
    // top-left corner given: on a device of ratio 1 the natural picture itself, pixel for pixel;
    // else the picture for the device's ratio, its pixels one to one on the device's.
    void draw(QPainter& painter, const QPoint& topLeft) const;

    // The picture for a device with this many pixels to a logical pixel: the drawing of that
    // scale where there is one, else the next larger drawing (or at most the largest) scaled
    // smoothly to that size. Its device pixel ratio is set, so that it covers the natural size.
    QImage forRatio(qreal devicePixelRatio) const;

  private:
    struct Larger;
    std::shared_ptr<Larger> larger_;
};

} // namespace duomatch
