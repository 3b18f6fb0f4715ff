#include "tools/clipped_paths.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

namespace art {

namespace {

// Hands every shape to a painter on the target, cut to the clip of the painter that draws it.
class ClippedPathsEngine : public QPaintEngine {
  public:
    explicit ClippedPathsEngine(QPaintDevice& target)
        : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}

    bool begin(QPaintDevice* /*device*/) override { return out_.begin(&target_); }
    bool end() override { return out_.end(); }
    // The drawing painter's state is read as each shape is drawn.
    void updateState(const QPaintEngineState& /*state*/) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath& path) override { draw(path, true); }

    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + pointCount)));
        if (mode != PolylineMode) {
            path.closeSubpath();
        }
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        draw(path, mode != PolylineMode);
    }

    // Required of every engine; the drawings that come through here paint no pictures, only
    // shapes, so a picture goes on unclipped.
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
        follow();
        out_.drawPixmap(rect, pixmap, source);
    }

  private:
    void follow() {
        out_.setTransform(painter()->transform());
        out_.setRenderHints(painter()->renderHints());
        out_.setOpacity(painter()->opacity());
    }

    void draw(const QPainterPath& path, bool filled) {
        follow();
        const QPainter& drawing = *painter();
        const QBrush brush = filled ? drawing.brush() : QBrush(Qt::NoBrush);
        if (!drawing.hasClipping()) {
            out_.setPen(drawing.pen());
            out_.setBrush(brush);
            out_.drawPath(path);
            return;
        }
        // Both the fill and the outline become shapes of their own, cut to the clip.
        const QPainterPath clip = drawing.clipPath();
        out_.setPen(Qt::NoPen);
        if (brush.style() != Qt::NoBrush) {
            out_.setBrush(brush);
            out_.drawPath(path.intersected(clip));
        }
        if (drawing.pen().style() != Qt::NoPen) {
            out_.setBrush(drawing.pen().brush());
            out_.drawPath(QPainterPathStroker(drawing.pen()).createStroke(path).intersected(clip));
        }
    }

    QPaintDevice& target_;
    QPainter out_;
};

} // namespace

ClippedPaths::ClippedPaths(QPaintDevice& target)
    : target_(target), engine_(std::make_unique<ClippedPathsEngine>(target)) {}

ClippedPaths::~ClippedPaths() = default;

QPaintEngine* ClippedPaths::paintEngine() const {
    return engine_.get();
}

int ClippedPaths::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return target_.width();
    case PdmHeight:
        return target_.height();
    case PdmWidthMM:
        return target_.widthMM();
    case PdmHeightMM:
        return target_.heightMM();
    case PdmNumColors:
        return target_.colorCount();
    case PdmDepth:
        return target_.depth();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return target_.logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return target_.logicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(target_.devicePixelRatio());
    case PdmDevicePixelRatioScaled:
        return qRound(target_.devicePixelRatio() * devicePixelRatioFScale());
    default:
        // Later releases of Qt ask for metrics of their own, which it answers itself.
        break;
    }
    return QPaintDevice::metric(metric);
}

} // namespace art
