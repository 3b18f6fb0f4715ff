#include "windows/drawing/scaled_picture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace duomatch {

namespace {

constexpr int LargestScale = 3;

bool nearly(qreal a, qreal b) {
    return std::abs(a - b) < 1e-6;
}

} // namespace

// Shared by every copy of a picture, so that a larger drawing is read and fitted once.
struct ScaledPicture::Larger {
    QString resource;
    // At scales 2 and 3, read when first needed.
    std::array<QImage, LargestScale - 1> drawn;
    // The last picture fitted to a ratio that has no drawing of its own.
    QImage fitted;
    qreal fittedRatio = 0;

    const QImage& drawing(int scale) {
        QImage& image = drawn.at(static_cast<std::size_t>(scale - 2));
        if (image.isNull()) {
            QString name = resource;
            name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
            image = QImage(name);
            image.setDevicePixelRatio(scale);
        }
        return image;
    }
};

ScaledPicture::ScaledPicture(const QString& resource)
    : QImage(resource), larger_(std::make_shared<Larger>()) {
    larger_->resource = resource;
}

QImage ScaledPicture::forRatio(qreal devicePixelRatio) const {
    if (!larger_) {
        return *this;
    }
    const int scale =
        std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 1e-6)), 1, LargestScale);
    const QImage& drawing = scale == 1 ? *this : larger_->drawing(scale);
    if (nearly(devicePixelRatio, scale)) {
        return drawing;
    }
    if (!nearly(larger_->fittedRatio, devicePixelRatio)) {
        const QSize size(qRound(width() * devicePixelRatio), qRound(height() * devicePixelRatio));
        // Scaled in full colour: an indexed picture would be scaled and then dithered back to its
        // palette (and Qt 6.4 crashes on one whose device pixel ratio is not 1).
        const QImage::Format full =
            drawing.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        larger_->fitted = drawing.convertToFormat(full).scaled(size, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
        larger_->fitted.setDevicePixelRatio(devicePixelRatio);
        larger_->fittedRatio = devicePixelRatio;
    }
    return larger_->fitted;
}

void ScaledPicture::draw(QPainter& painter, const QPoint& topLeft) const {
    // The device's pixels to a logical pixel, whether the device is a screen or an image.
    painter.drawImage(topLeft, forRatio(painter.deviceTransform().m11()));
}

} // namespace duomatch
