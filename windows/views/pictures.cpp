#include "windows/views/pictures.h"

#include "windows/drawing/icon_sizes.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace duomatch {

namespace {

// The program's icon at every size it is drawn at, each read from the resources when asked for
// and not kept: a window system takes a window's icon once, when it is set.
class DrawnIcon : public QIconEngine {
  public:
    QIconEngine* clone() const override { return new DrawnIcon; }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const int size : IconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    // The drawing that fits the size, else the next larger one scaled down smoothly.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int wanted = std::min(size.width(), size.height());
        const auto* const drawn = std::lower_bound(IconSizes.begin(), IconSizes.end(), wanted);
        const int side = drawn == IconSizes.end() ? IconSizes.back() : *drawn;
        QImage image(QStringLiteral(":/icons/%1.png").arg(side));
        if (side > wanted) {
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(image);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }
};

ScaledPicture resourceImage(const QString& name) {
    return ScaledPicture(QStringLiteral(":/") + name);
}

} // namespace

Pictures::Pictures()
    : back_(resourceImage(QStringLiteral("cards/back.png"))),
      background_(resourceImage(QStringLiteral("background.png"))), icon_(new DrawnIcon) {
    setWindowTitle(QStringLiteral("Pictures"));
    for (Card card = 0; card < PictureCards; ++card) {
        faces_.emplace(
            card, resourceImage(QStringLiteral("cards/face-%1.png").arg(card, 2, 10, QChar('0'))));
    }
    for (const Card wild : {FirstWild, SecondWild}) {
        faces_.emplace(wild, resourceImage(QStringLiteral("cards/wild-%1.png").arg(wild)));
    }
}

const ScaledPicture& Pictures::CardSource(Card card) const {
    return faces_.at(card);
}

} // namespace duomatch
